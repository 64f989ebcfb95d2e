#pragma once
// The search box of search screens, menus and pickers: a search icon (or a
// label), the text, a clear button that can take the focus, and an optional
// shortcut hint at the end.
//
//   auto *search = new GlobalTextFieldSearchWidget({
//       .onSubmitted = [cubit](const QString &text) { cubit->search(text); },
//       .onCleared = [cubit] { cubit->search({}); },
//       .onChanged = [cubit](const QString &text) { cubit->queryChanged(text); },
//       .hintText = t().search(),
//   });
//
// The clear button is there only while the text is not empty and onCleared
// is given; pressing it empties the text and calls onCleared (never
// onChanged).

#include "data/support/validators/form_validator.h"
#include "ui/keys/key_router.h"
#include "ui/keys/scan_burst.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalShortcutHintTextWidget;
class KitIconButton;
class KitIconWidget;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;

class GlobalTextFieldSearchWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        std::function<void(const QString &)> onSubmitted = {};
        std::function<void()> onCleared = {};
        std::function<void(const QString &)> onChanged = {};
        QString initialValue = {};
        bool autofocus = false;
        bool isRequired = false;
        bool moveFocusOnArrowLeft = false;
        bool moveFocusOnArrowRight = false;
        std::function<void()> onArrowLeft = {};
        QString hintText = {};
        std::optional<QString> labelText = std::nullopt;
        // Owned by the field.
        GlobalShortcutHintTextWidget *shortcutHint = nullptr;
        bool compact = false;
        bool skipClearButtonInTraversal = false;
        // The accessible name; the label, else the hint, when empty.
        QString accessibleName = {};
    };

    explicit GlobalTextFieldSearchWidget(Args args, QWidget *parent = nullptr);

    QString text() const;
    // Replaces the text without onChanged (the clear button follows).
    void setText(const QString &text);
    QLineEdit *lineEdit() const { return m_line; }
    KitIconButton *clearButton() const { return m_clear; }
    bool hasSearchIcon() const { return m_icon != nullptr; }

    // Required and blank gives the required text; shown under the field.
    ValidationResult errorText();
    std::optional<QString> shownError() const { return m_error; }

    void setOnSubmitted(std::function<void(const QString &)> onSubmitted);
    // A hint in another language; the accessible name follows when it is
    // the hint.
    void setHintText(const QString &hintText);
    void setOnChanged(std::function<void(const QString &)> onChanged);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    KeyResult onKey(const QKeyEvent &event);
    void clear();
    void refresh();

    Args m_args;
    QLabel *m_label = nullptr;
    QFrame *m_box = nullptr;
    KitIconWidget *m_icon = nullptr;
    QLineEdit *m_line = nullptr;
    KitIconButton *m_clear = nullptr;
    QLabel *m_errorLine = nullptr;
    std::optional<QString> m_error;
    bool m_autofocused = false;
    ScanBurst m_burst;
};
