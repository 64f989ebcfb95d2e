/*
 * Asks the signed-in user for the PIN before a sale or a credit goes on, when the tenant's
 * settings demand it. onConfirmPassword() is the gate: it skips the dialog when no PIN is required
 * or the password window is still open, and otherwise waits for the dialog's answer. Inside the
 * dialog, the PIN field and the confirm button both lead to verify(), which closes with true on a
 * match and otherwise keeps the dialog open for another try.
 */
#include "features/shared/pin_confirmation/confirm_password_dialog.h"

#include "data/support/session/password_window.h"
#include "data/support/session/user_manager.h"
#include "features/shared/device_context.h"
#include "features/shared/pin_confirmation/pincode_form_field_widget.h"
#include "features/shared/shared_links.h"
#include "l10n/localizations.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

ConfirmPasswordDialog::ConfirmPasswordDialog(QWidget *parent)
    : GlobalDialog({ .title = t().confirmPinCodeDialogTitle(), .width = 350 }, parent)
{
    setObjectName(QStringLiteral("confirmPasswordDialog"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const auto userName = screenLinks<SharedLinks>().signedInUserName;
    // The link may be unset, in which case the name comes from the user manager.
    const QString name = userName ? userName() : UserManager::instance().user().username;
    m_user = new QLabel(name);
    m_user->setObjectName(QStringLiteral("confirmPasswordUser"));
    m_user->setTextFormat(Qt::PlainText);
    m_user->setAlignment(Qt::AlignCenter);
    setTextStyle(m_user, TextStyleRole::titleMedium);
    column->addWidget(m_user);
    column->addSpacing(20);
    m_pin = new PincodeFormFieldWidget({
        .autofocus = true,
        .onSubmitted = [this](const QString &) { verify(); },
        .isRequired = false,
    });
    column->addWidget(new GlobalKeyboardTraversalWidget(m_pin, {}), 0, Qt::AlignHCenter);
    // Created with its text but hidden; verify() shows it after the first mismatch, and it stays
    // visible until the dialog closes.
    m_error = new QLabel(t().wrongPinCode());
    m_error->setObjectName(QStringLiteral("confirmPasswordError"));
    m_error->setProperty("role", QStringLiteral("fieldError"));
    m_error->setTextFormat(Qt::PlainText);
    m_error->setAlignment(Qt::AlignCenter);
    m_error->hide();
    column->addSpacing(16);
    column->addWidget(m_error);
    column->addSpacing(20);
    auto *confirm = new GlobalButtonPrimary(
        { .label = t().confirm(), .fixedWidth = 200 }, [this] { verify(); });
    confirm->setObjectName(QStringLiteral("confirmPasswordButton"));
    column->addWidget(confirm, 0, Qt::AlignHCenter);
    column->addSpacing(20);
    auto *change = new GlobalButtonSecondary(
        { .label = t().changeUserButtonLabel(), .fixedWidth = 200 }, [this] {
            // The link and the parent are read before closing, so the user change runs on the
            // parent widget and needs nothing from the dialog afterwards.
            const auto changeUser = screenLinks<SharedLinks>().changeUser;
            QWidget *context = parentWidget();
            closeWithoutResult();
            if (changeUser)
                changeUser(context);
        });
    change->setObjectName(QStringLiteral("changeUserButton"));
    column->addWidget(change, 0, Qt::AlignHCenter);
    setContent(body);
}

void ConfirmPasswordDialog::verify()
{
    // The text is copied before the field is cleared, so each attempt starts from an empty field
    // whatever the outcome.
    const QString typed = m_pin->text();
    m_pin->clear();
    // A match also restarts the password window.
    if (UserManager::instance().validatePassword(typed)) {
        closeWith(true);
        return;
    }
    m_error->show();
    // Focus goes back to the editor because the confirm button may have taken it, and the next PIN
    // can be typed at once.
    m_pin->editor()->setFocus(Qt::OtherFocusReason);
}

QCoro::Task<std::optional<bool>> ConfirmPasswordDialog::open(QWidget *context)
{
    co_return co_await GlobalDialog::awaitResult<bool>(new ConfirmPasswordDialog(context));
}

// returnMode picks the credit setting instead of the sale setting, so a tenant can demand the PIN
// for one and not the other.
QCoro::Task<bool> onConfirmPassword(QWidget *context, bool returnMode)
{
    const auto settings = shared_device::info().tenant.appSettings;
    const bool required
        = returnMode ? settings.requirePinCodeForCredit : settings.requirePinCodeForSale;
    if (!required || PasswordWindow::isOpen())
        co_return true;
    const auto confirmed = co_await ConfirmPasswordDialog::open(context);
    // Closing the dialog without a result, which changing the user also does, counts as not
    // confirmed.
    co_return confirmed.value_or(false);
}
