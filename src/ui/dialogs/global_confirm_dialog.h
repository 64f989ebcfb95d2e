#pragma once
// The yes/no question of most user actions. Its kind names the confirm and
// cancel buttons and whether confirming is drawn destructive; an optional
// third button ("Delete", "Close without saving") answers to a bare letter.
//
//   const std::optional<bool> sure = co_await GlobalConfirmDialog::open(
//       this, GlobalConfirmDialogType::delete_, { .title = t().deleteOrder() });
//   if (sure.value_or(false)) ...
//
// It answers true for confirm (its button, the activator with Enter or the
// keypad's Enter), false for cancel (its button, or Esc) and nothing when it
// was dismissed (the header's close button, the window's close button, or
// after the extra option when popOnExtraOptionPressed is set).

#include "ui/dialogs/global_dialog.h"

#include <QList>

enum class GlobalConfirmDialogType {
    confirm,
    delete_,
    cancel,
    force,
    add,
    parkOrder,
    confirmOrder,
    remove,
    reset,
    yesNo,
    close,
    saveAndClose,
    continueWarning,
    returnOrSell,
    edit,
    archive,
    complete,
    update,
    updateDestructive,
    none,
};

enum class GlobalConfirmDialogExtraOption {
    delete_,
    closeAsOngoingOrNew,
    returnOrSell,
    add,
    closeWithoutSaving,
};

namespace GlobalConfirmDialogTypeX {
// Empty for none, which has no confirm button.
QString confirmLabel(GlobalConfirmDialogType type);
bool isDestructive(GlobalConfirmDialogType type);
QString cancelLabel(GlobalConfirmDialogType type);
} // namespace GlobalConfirmDialogTypeX

namespace GlobalConfirmDialogExtraOptionX {
QString label(GlobalConfirmDialogExtraOption option);
// Pressed alone, without the activator; X without an extra option.
Qt::Key key(std::optional<GlobalConfirmDialogExtraOption> option);
bool isDestructive(GlobalConfirmDialogExtraOption option);
} // namespace GlobalConfirmDialogExtraOptionX

struct GlobalConfirmDialogOptions {
    QString title = {};
    std::optional<QString> bodyText = {};
    QWidget *bodyContent = nullptr; // taken over
    std::optional<GlobalConfirmDialogExtraOption> extraOption = {};
    bool includeCancelButton = true;
    bool autofocusCancelButton = false;
    bool barrierDismissible = true;
    std::function<void()> onExtraOptionPressed = {};
    bool popOnExtraOptionPressed = false;
    std::optional<int> width = {}; // 400 when absent
};

class GlobalConfirmDialog : public GlobalDialog {
    Q_OBJECT
public:
    static constexpr int kDefaultWidth = 400;

    // onConfirm and onCancel are what its buttons and keys run; open() makes
    // them answer true and false. autofocus lets the confirm button take the
    // first focus (dialogs around input fields of their own clear it).
    GlobalConfirmDialog(GlobalConfirmDialogType type, GlobalConfirmDialogOptions options,
        std::function<void()> onConfirm, std::function<void()> onCancel, bool autofocus = true,
        QWidget *parent = nullptr);

    static QCoro::Task<std::optional<bool>> open(
        QWidget *context, GlobalConfirmDialogType type, GlobalConfirmDialogOptions options = {});

    GlobalConfirmDialogType type() const { return m_type; }
    // The buttons in their order, top to bottom (absent ones are null).
    QWidget *confirmButton() const { return m_confirm; }
    QWidget *extraButton() const { return m_extra; }
    QWidget *cancelButton() const { return m_cancel; }

private:
    GlobalConfirmDialogType m_type;
    QWidget *m_confirm = nullptr;
    QWidget *m_extra = nullptr;
    QWidget *m_cancel = nullptr;
};
