/*
 * Shows the page that links a device to a backend: a form over an animated sky, then a success
 * view that leads to the login. The form sends its edits and its submit to the cubit, either for
 * the production backend or for an address chosen in a dialog. The page listens to the cubit's
 * state and turns its changes into the loading overlay, an error banner or the success view. It
 * can stand alone or be opened in a dialog, where an onLinked callback closes that dialog.
 */
#include "shell/onboarding/onboarding_page.h"

#include "data/support/flows/start_flow.h"
#include "data/support/input_formatters/input_formatters.h"
#include "features/shared/pin_confirmation/pincode_form_field_widget.h"
#include "l10n/localizations.h"
#include "shell/app_repositories.h"
#include "shell/app_session.h"
#include "shell/auth/auth_cubit.h"
#include "shell/onboarding/connect_to_other_server_dialog.h"
#include "shell/onboarding/onboarding_cubit.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/display/animations.h"
#include "ui/display/images_and_logos.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QLabel>
#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <memory>

Q_LOGGING_CATEGORY(lcOnboarding, "zadu.shell.onboarding", QtInfoMsg)

namespace {

constexpr int kDeviceCodeLength = 8;

// A new text is taken only when it is at most eight letters and digits; it
// is then shown in upper case. Anything else keeps the previous text.
class DeviceCodeInputFormatter final : public TextInputFormatter {
public:
    TextEditingValue formatEditUpdate(
        const TextEditingValue &oldValue, const TextEditingValue &newValue) const override
    {
        static const QRegularExpression allowed(QStringLiteral("^[a-zA-Z0-9]*$"));
        // A refused edit is dropped whole, not trimmed: pasting "AB12-CD34" leaves the field as it
        // was, while "ab12cd34" becomes "AB12CD34". Empty text matches the pattern, so the field
        // can be cleared.
        if (newValue.text.size() > kDeviceCodeLength || !allowed.match(newValue.text).hasMatch())
            return oldValue;
        TextEditingValue upper = newValue;
        upper.text = newValue.text.toUpper();
        return upper;
    }
};

ValidationResult validateDeviceCode(const QString &text)
{
    if (text.isEmpty())
        return t().fieldIsRequired();
    // Only the lower bound is tested, since the formatter already refuses edits beyond eight
    // characters. Seven characters give the error, eight pass.
    if (text.size() < kDeviceCodeLength)
        return t().onboardingLinkDeviceDeviceCodeValidationMustBe8CharactersErrorText();
    return std::nullopt;
}

// Puts the content at a fixed width in the middle of a new holder widget. The layout makes the
// holder the content's parent, and the page depends on this when it looks up a stack entry through
// parentWidget().
QWidget *centredBox(QWidget *content, int width)
{
    content->setFixedWidth(width);
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->addStretch(1);
    layout->addWidget(content, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return holder;
}

} // namespace

LinkPhysicalDeviceForm::LinkPhysicalDeviceForm(OnboardingCubit &cubit, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
{
    setObjectName(QStringLiteral("linkPhysicalDeviceForm"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    column->addWidget(new GlobalZaduLogoMarkWidget(100), 0, Qt::AlignHCenter);
    auto *title = new QLabel(t().onboardingWelcomeTitle());
    title->setObjectName(QStringLiteral("onboardingWelcomeTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    setTextStyle(title, TextStyleRole::headlineSmall);
    column->addWidget(title);

    m_deviceCode = new GlobalTextFieldWidget({
        .autofocus = true,
        .labelText = t().onboardingLinkDeviceDeviceCodeLabelText(),
        .helperText = t().onboardingLinkDeviceDeviceCodeHelperText(),
        .onChanged = [this](const QString &text) { m_cubit.onDeviceCodeChanged(text); },
        .inputFormatters = { std::make_shared<DeviceCodeInputFormatter>() },
        .validator = validateDeviceCode,
        .textInputAction = FieldInputAction::next,
    });
    column->addWidget(m_deviceCode);

    m_userCode = new GlobalTextFieldWidget({
        .labelText = t().username(),
        .onChanged = [this](const QString &text) { m_cubit.onUserCodeChanged(text); },
        .keyboardType = FieldInputKind::visiblePassword,
        .textInputAction = FieldInputAction::next,
    });
    column->addWidget(m_userCode);

    // The PIN is optional and the username has no validator, so either may be sent empty; the
    // backend's answer decides then.
    m_pin = new PincodeFormFieldWidget({
        .onSubmitted = [this](const QString &) { submit(); },
        .onChanged = [this](const QString &text) { m_cubit.onUserPasswordChanged(text); },
        .isRequired = false,
        .expandWidth = true,
    });
    column->addWidget(m_pin);

    m_connect = new GlobalButtonPrimary(
        { .label = t().connect(), .expandWidth = true }, [this] { submit(); });
    m_connect->setObjectName(QStringLiteral("onboardingConnectButton"));
    column->addWidget(m_connect);
    m_otherServer
        = new GlobalButtonText({ .label = t().onboardingLinkDeviceConnectToOtherServerLabelText() },
            [this] { startFlow(this, connectToOtherServer()); });
    column->addWidget(m_otherServer, 0, Qt::AlignHCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The shortcut wrapper lets the whole form be submitted from the keyboard; the button and the
    // PIN field end in the same submit().
    layout->addWidget(new GlobalFormShortcuts(
        new GlobalKeyboardTraversalWidget(body, {}), { .onSubmit = [this] { submit(); } }));
}

void LinkPhysicalDeviceForm::submit()
{
    submitWith(std::nullopt);
}

// Both ways of linking pass here, so an address chosen in the dialog does not get round the device
// code check. Without an address the cubit takes the production backend.
void LinkPhysicalDeviceForm::submitWith(std::optional<QString> customUrl)
{
    if (m_deviceCode->errorText())
        return;
    startFlow(this, m_cubit.onLinkDevice(std::move(customUrl)));
}

QCoro::Task<> LinkPhysicalDeviceForm::connectToOtherServer()
{
    // The form can be destroyed while the dialog is open, so members may be touched after the
    // co_await only when self is still set.
    const QPointer<LinkPhysicalDeviceForm> self(this);
    try {
        auto chosen = co_await ConnectToOtherServerDialog::open(this, m_lastUrl);
        if (!self || !chosen)
            co_return;
        // Kept before submitting: if the device code is incomplete or the link fails, the dialog
        // opens next time with the same address filled in.
        m_lastUrl = *chosen;
        submitWith(*chosen);
    } catch (const std::exception &error) {
        qCWarning(lcOnboarding).noquote() << "The other-server dialog failed:" << error.what();
    }
}

OnboardingSuccessWidget::OnboardingSuccessWidget(std::function<void()> onContinue, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("onboardingSuccess"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(24);
    auto *check = new KitIconWidget(KitIcon::checkCircle, 128);
    check->setColor(FixedColors::successGreen);
    column->addWidget(check, 0, Qt::AlignHCenter);
    auto *text = new QLabel(t().onboardingSuccessText());
    text->setObjectName(QStringLiteral("onboardingSuccessText"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setTextStyle(text, TextStyleRole::titleMedium);
    column->addWidget(text);
    m_continue = new GlobalButtonPrimary(
        { .label = t().continueToLogin(), .autofocus = true, .expandWidth = true },
        std::move(onContinue));
    m_continue->setObjectName(QStringLiteral("continueToLoginButton"));
    column->addWidget(m_continue);
}

// Leaves onLinked unset; open() adds it when the page stands in a dialog.
OnboardingPage::Args OnboardingPage::Args::of(AppSession &session)
{
    return { session.repositories->onboardingRepository(), session.repositories->deviceRepository(),
        session.auth };
}

// The cubit is built from m_args, so m_args has to be initialised before m_cubit. The page is the
// cubit's parent and deletes it.
OnboardingPage::OnboardingPage(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
    , m_cubit(new OnboardingCubit(m_args.onboarding, m_args.devices, this))
{
    setObjectName(QStringLiteral("onboardingPage"));
    // The sky lets every press through, and so would every widget inside
    // it: the pages stand on a layer of their own above it.
    auto *layers = new QStackedLayout(this);
    // StackAll keeps both layers visible at once, where the default mode would show just the
    // current one.
    layers->setStackingMode(QStackedLayout::StackAll);
    auto *front = new QWidget;
    layers->addWidget(front);
    m_sky = new GlobalAnimatedSkyBackgroundWidget;
    layers->addWidget(m_sky);
    // Puts the layer with the pages on top of the sky, which was added after it.
    front->raise();
    m_stack = new QStackedLayout(front);
    m_form = new LinkPhysicalDeviceForm(*m_cubit);
    m_sky->keepLayerAbove(m_form);
    m_stack->addWidget(centredBox(m_form, 360));
    m_cubit->listen(this, [this](const OnboardingState &previous, const OnboardingState &current) {
        onStateChanged(previous, current);
    });
}

// The stack holds the centring holder and not the success view itself, hence the comparison with
// its parent.
bool OnboardingPage::showsSuccess() const
{
    return m_success && m_stack->currentWidget() == m_success->parentWidget();
}

// Compares the two states so that an effect happens on a change and not on every emission. Going
// from in progress to error hides the overlay and shows one banner; the next edit goes from error
// to idle and does neither.
void OnboardingPage::onStateChanged(const OnboardingState &previous, const OnboardingState &current)
{
    const auto &was = previous.linkDeviceState;
    const auto &now = current.linkDeviceState;
    auto &overlay = GlobalLoadingOverlayWidget::of(this);
    if (now.isInProgress() && !was.isInProgress())
        overlay.show();
    else if (!now.isInProgress() && was.isInProgress())
        overlay.hide();
    if (now.isError() && !was.isError())
        GlobalBanner::showErrorBanner(now.error.value_or(t().somethingWentWrong()));
    // The success view is made at most once. It is added to the stack before it is made current,
    // because QStackedLayout ignores a request for a widget it does not contain.
    if (now.isComplete() && !m_success) {
        m_success = new OnboardingSuccessWidget([this] { continueToLogin(); });
        m_sky->keepLayerAbove(m_success);
        m_stack->addWidget(centredBox(m_success, 400));
        m_stack->setCurrentWidget(m_success->parentWidget());
        m_success->continueButton()->setFocus(Qt::OtherFocusReason);
    }
}

void OnboardingPage::continueToLogin()
{
    // Both can end this page: take what they need first.
    const QPointer<AuthCubit> auth(m_args.auth);
    // A copy, so that the callback itself stays alive if calling it destroys the page and m_args
    // with it.
    const auto onLinked = m_args.onLinked;
    if (onLinked)
        onLinked();
    // The guarded pointer is tested again after the callback, which may have ended the session's
    // objects too. The flow is started on the auth cubit and not on this page, since the page may
    // be gone by now.
    if (auth) {
        startFlow(auth, auth->onOnboarded());
    }
}

// Shows the page in a dialog and waits for it. The result is true after Continue on the success
// view and empty when the dialog closes without a result.
QCoro::Task<std::optional<bool>> OnboardingPage::open(QWidget *context, AppSession &session)
{
    // The page needs a callback that closes the dialog, but the dialog is made after the page and
    // takes it as content. The shared holder bridges this: the callback keeps it, and it is filled
    // once the dialog exists. Its QPointer turns null when the dialog is deleted, so a late call
    // does nothing.
    auto holder = std::make_shared<QPointer<GlobalDialog>>();
    Args args = Args::of(session);
    args.onLinked = [holder] {
        if (*holder)
            (*holder)->closeWith(true);
    };
    auto *page = new OnboardingPage(std::move(args));
    page->setMinimumSize(560, 640);
    auto *dialog = new GlobalDialog({ .title = t().onboardingDialogTitle(),
                                        .width = 640,
                                        .contentPadding = {},
                                        .barrierDismissible = false,
                                        .content = page },
        context);
    *holder = dialog;
    co_return co_await GlobalDialog::awaitResult<bool>(dialog);
}
