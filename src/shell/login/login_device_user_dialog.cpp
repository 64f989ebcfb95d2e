/*
 * Asks one device user for the PIN and signs that user in. The number pad and the dialog's keys
 * change the field through the same two methods, and signIn empties it and passes the PIN to a
 * LoginCubit that belongs to this dialog, not to the page's. That cubit's status changes come back
 * to onLoginChanged, which drives the loading overlay, the error banner and the closing. On
 * success the dialog closes first and then hands the token and user to AuthCubit.
 */
#include "data/repository/auth_repository.h"

#include "data/repository/device_repository.h"
#include "data/support/flows/start_flow.h"
#include "l10n/localizations.h"
#include "shell/app_repositories.h"
#include "shell/app_session.h"
#include "shell/auth/auth_cubit.h"
#include "shell/login/login_cubit.h"
#include "shell/login/login_page.h"
#include "shell/login/vexarex_mascot.h"
#include "ui/banner/global_banner.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/key_events.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/touch/global_touch_numpad_widget.h"
#include "ui/widgets/global_button.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// A shorter PIN is not sent: with three digits signIn does nothing, with four it goes ahead.
constexpr int kMinimumPinLength = 4;

// The light-blue field the mascot stands on.
class MascotField : public QWidget {
public:
    explicit MascotField(QWidget *child)
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(child, 0, Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), FixedColors::powderBlue);
    }
};

} // namespace

QString LoginDeviceUserDialog::titleFor(const DeviceUser &user)
{
    // Trimmed because a missing first name would leave a leading space: "" and "Berg" give "Berg".
    const QString name = user.displayName.isEmpty()
        ? (user.firstname + u' ' + user.lastname).trimmed()
        : user.displayName;
    return t().login() + u' ' + name;
}

LoginDeviceUserDialog::LoginDeviceUserDialog(AppSession *session, DeviceUser user, QWidget *parent)
    : GlobalDialog(
        { .title = titleFor(user), .width = 700, .height = 600, .contentPadding = {} }, parent)
    , m_session(session)
    , m_user(std::move(user))
{
    // Without a session or its auth cubit the dialog still opens, but signIn sends nothing. The
    // cubit is a child of the dialog and goes with it; it reads the device information anew, which
    // the success branch later needs.
    if (session && session->auth)
        m_cubit = new LoginCubit(*session->auth, session->repositories->authRepository(),
            session->repositories->deviceRepository(), this);
    setObjectName(QStringLiteral("loginDeviceUserDialog"));
    auto *body = new QWidget;
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Shares of 2 and 3: a content width of 700 gives the mascot about 280 and the PIN column 420.
    row->addWidget(new MascotField(new VexarexPasswordEyesClosedWidget(220)), 2);

    auto *right = new QWidget;
    auto *column = new QVBoxLayout(right);
    column->addStretch(1);
    auto *inner = new QWidget;
    inner->setFixedWidth(300);
    auto *stack = new QVBoxLayout(inner);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    m_pin = new GlobalTextFieldWidget({
        .labelText = t().pin(),
        .inputFormatters = { std::make_shared<IntegerInputFormatter>() },
        .validator = FormValidator::ensureNumber,
        .keyboardType = FieldInputKind::number,
        .textAlign = Qt::AlignHCenter,
        .obscureText = true,
        .isRequired = true,
    });
    // Typed through the pad or the dialog's keys only.
    m_pin->editor()->setFocusPolicy(Qt::NoFocus);
    stack->addWidget(m_pin);
    stack->addSpacing(20);
    stack->addWidget(new GlobalTouchNumpadWidget(
                         [this](int digit) { appendDigit(digit); }, [this] { removeLast(); }),
        0, Qt::AlignHCenter);
    stack->addSpacing(20);
    // The button takes the first focus, as the PIN field accepts none.
    m_signIn = new GlobalButtonPrimary(
        { .label = t().login(), .autofocus = true, .expandWidth = true }, [this] { signIn(); });
    m_signIn->setObjectName(QStringLiteral("deviceUserSignInButton"));
    stack->addWidget(m_signIn);
    stack->addSpacing(8);
    stack->addWidget(loginForgotPinCodeButton(), 0, Qt::AlignHCenter);
    column->addWidget(inner, 0, Qt::AlignHCenter);
    column->addStretch(1);
    row->addWidget(right, 3);
    setContent(body);

    setDialogKeys([this](const QKeyEvent &event) { return onKey(event); });
    if (m_cubit)
        m_cubit->listen(this, [this](const LoginState &previous, const LoginState &current) {
            onLoginChanged(previous, current);
        });
}

QString LoginDeviceUserDialog::pin() const
{
    return m_pin->text();
}

void LoginDeviceUserDialog::appendDigit(int digit)
{
    m_pin->setText(m_pin->text() + QString::number(digit));
}

void LoginDeviceUserDialog::removeLast()
{
    // chopped must not be asked for more characters than there are, hence the test for an empty
    // text.
    const QString text = m_pin->text();
    if (!text.isEmpty())
        m_pin->setText(text.chopped(1));
}

void LoginDeviceUserDialog::signIn()
{
    // Copied before the field is emptied. A PIN that is too short stays in the field, so the user
    // can type on.
    const QString typed = m_pin->text();
    if (typed.size() < kMinimumPinLength)
        return;
    // Emptied at once: the PIN is not kept while the answer is awaited.
    m_pin->setText(QString());
    if (!m_cubit)
        return;
    startFlow(this, m_cubit->onLoginSubmitted(typed, m_user.userCode));
}

KeyResult LoginDeviceUserDialog::onKey(const QKeyEvent &event)
{
    // While a sign-in is running the keys must not fill the field or send a second request.
    if (GlobalLoadingOverlayWidget::of(this).isShowing())
        return KeyResult::ignored;
    // A key held down counts once, so it cannot fill in a row of digits.
    if (event.type() != QEvent::KeyPress || event.isAutoRepeat())
        return KeyResult::ignored;
    // Shift and the keypad flag are not in this mask, so digits from the numeric keypad pass.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return KeyResult::ignored;
    const int key = event.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        signIn();
        return KeyResult::handled;
    }
    if (key == Qt::Key_Backspace) {
        removeLast();
        return KeyResult::handled;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Qt's digit keys are consecutive: Key_7 minus Key_0 is 7.
        appendDigit(key - Qt::Key_0);
        return KeyResult::handled;
    }
    return KeyResult::ignored;
}

void LoginDeviceUserDialog::onLoginChanged(const LoginState &previous, const LoginState &current)
{
    // The cubit also emits without a change of status, for example when the device users arrive
    // during initiating.
    if (previous.status == current.status)
        return;
    auto &overlay = GlobalLoadingOverlayWidget::of(this);
    switch (current.status) {
    case LoginStatus::inProgress:
        overlay.show();
        break;
    case LoginStatus::error:
        overlay.hide();
        GlobalBanner::showErrorBanner(current.error.value_or(t().somethingWentWrong()));
        break;
    case LoginStatus::success: {
        overlay.hide();
        // Closing may take the dialog down, and with it the cubit that holds the state behind
        // current. What is needed afterwards is therefore copied first, and nothing below the
        // close touches this object.
        const QPointer<AuthCubit> auth(m_session ? m_session->auth : nullptr);
        const LoginState done = current;
        closeWithoutResult();
        if (auth && done.accessToken && done.user && done.deviceInfo) {
            // The flow is tied to the auth cubit, since the dialog is on its way out.
            startFlow(auth,
                auth->onSignedIn(*done.accessToken, *done.deviceInfo, *done.user, done.tenantUser));
        }
        break;
    }
    case LoginStatus::initiating:
    case LoginStatus::ready:
        break;
    }
}

QCoro::Task<> LoginDeviceUserDialog::open(QWidget *context, AppSession &session, DeviceUser user)
{
    // The wait brings back no result: a sign-in reaches the rest of the program through AuthCubit.
    co_await GlobalDialog::showAndWait(
        new LoginDeviceUserDialog(&session, std::move(user), context));
}
