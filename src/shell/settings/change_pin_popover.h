#pragma once
// The signed-in user's own PIN change, in a popover below the user's name:
// the current PIN, the new one and the new one again. The current PIN is
// checked against the signed-in user before anything is sent; the new PIN
// goes to the account and, once the backend took it, becomes the user's
// password. The PINs are never logged, and the fields are emptied when the
// popover goes.
//
//   auto *popover = ChangePinPopover::show(nameLabel, tenants);

#include <QPointer>
#include <QWidget>

#include <optional>

class AppSettingsFormCubit;
class GlobalPopover;
class GlobalTextFieldWidget;
class GlobalLoadingOverlayWidgetState;
class QLabel;
class TenantRepository;
struct AppSettingsFormState;

class ChangePinPopover : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 250;

    // The form saves through cubit, which the popover takes over.
    explicit ChangePinPopover(AppSettingsFormCubit *cubit, QWidget *parent = nullptr);
    ~ChangePinPopover() override;

    // Opens the popover below anchor for the user signed in now and returns
    // at once; the popover goes when the change succeeded or the user
    // closes it.
    static GlobalPopover *show(QWidget *anchor, TenantRepository &repository);

    AppSettingsFormCubit *cubit() const { return m_cubit; }
    GlobalTextFieldWidget *currentPinField() const { return m_current; }
    GlobalTextFieldWidget *newPinField() const { return m_new; }
    GlobalTextFieldWidget *repeatPinField() const { return m_repeat; }
    QWidget *confirmButton() const { return m_confirm; }
    // The error under the fields; empty when none shows.
    QString errorText() const;

    void submit();

Q_SIGNALS:
    // The PIN was changed: the popover's holder closes it.
    void changed();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setErrorText(const QString &text);
    void onSaveChanged(const AppSettingsFormState &previous, const AppSettingsFormState &current);

    AppSettingsFormCubit *m_cubit;
    GlobalTextFieldWidget *m_current = nullptr;
    GlobalTextFieldWidget *m_new = nullptr;
    GlobalTextFieldWidget *m_repeat = nullptr;
    QLabel *m_error = nullptr;
    QWidget *m_confirm = nullptr;
    QPointer<GlobalLoadingOverlayWidgetState> m_overlay;
    bool m_focused = false;
};
