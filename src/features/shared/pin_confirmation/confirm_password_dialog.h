#pragma once
// The one gate before a sale is started and before goods are credited: when
// the tenant's app settings ask for it, the signed-in user types the PIN
// again. A PIN typed at sign-in, confirmed here or changed counts as just
// typed for ten seconds (PasswordWindow), so the first sale right after the
// sign-in and a second step of the same routine do not ask again.
//
//   if (!co_await onConfirmPassword(this, /*returnMode=*/false))
//       co_return;   // no sale without the PIN
//
// The shell installs the two things this layer cannot know, the name shown
// for the signed-in user and the sign-out behind "Change user", as
// SharedLinks' signedInUserName and changeUser.

#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

#include <functional>
#include <optional>

class GlobalButtonPrimary;
class GlobalButtonSecondary;
class PincodeFormFieldWidget;
class QLabel;

class ConfirmPasswordDialog : public GlobalDialog {
    Q_OBJECT
public:
    explicit ConfirmPasswordDialog(QWidget *parent = nullptr);

    // True when the PIN matched; nothing when closed.
    static QCoro::Task<std::optional<bool>> open(QWidget *context);

    PincodeFormFieldWidget *pinField() const { return m_pin; }
    QLabel *errorLabel() const { return m_error; }
    QLabel *userLabel() const { return m_user; }
    void verify();

private:
    PincodeFormFieldWidget *m_pin = nullptr;
    QLabel *m_error = nullptr;
    QLabel *m_user = nullptr;
};

// The tenant's requirePinCodeForCredit (returnMode) or requirePinCodeForSale;
// true at once when it is off or the window of a recent PIN is open.
QCoro::Task<bool> onConfirmPassword(QWidget *context, bool returnMode);
