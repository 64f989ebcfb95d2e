#pragma once
// Linking this device to a tenant, store and till: the device code that the
// admin portal made, the user code and the PIN, sent to the production
// backend or to one chosen in the connect-to-another-server dialog. The
// page is the linking route's page, and the content of the dialog that adds
// a further link from the link choice.
//
//   setRoutePageFactory(AppRoute::onboarding, [](RouteContext &c) {
//       return new OnboardingPage(OnboardingPage::Args::of(c.session), c.parent); });
//   const auto linked = co_await OnboardingPage::open(window, session);   // true, or nothing

#include <QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>

class AuthCubit;
class DeviceRepository;
class GlobalButtonPrimary;
class GlobalButtonText;
class GlobalTextFieldWidget;
class OnboardingCubit;
class OnboardingRepository;
class PincodeFormFieldWidget;
class QStackedLayout;
struct AppSession;
struct OnboardingState;

// The form of the link page (a box 360 wide): logo and welcome, device
// code, user code, PIN, Connect and Connect to another server.
class LinkPhysicalDeviceForm : public QWidget {
    Q_OBJECT
public:
    LinkPhysicalDeviceForm(OnboardingCubit &cubit, QWidget *parent = nullptr);

    GlobalTextFieldWidget *deviceCodeField() const { return m_deviceCode; }
    GlobalTextFieldWidget *userCodeField() const { return m_userCode; }
    PincodeFormFieldWidget *pinField() const { return m_pin; }
    GlobalButtonPrimary *connectButton() const { return m_connect; }

    // Validates and links against the production backend.
    void submit();
    // The other-server dialog, then a link against the address it gave.
    QCoro::Task<> connectToOtherServer();

private:
    void submitWith(std::optional<QString> customUrl);

    OnboardingCubit &m_cubit;
    GlobalTextFieldWidget *m_deviceCode = nullptr;
    GlobalTextFieldWidget *m_userCode = nullptr;
    PincodeFormFieldWidget *m_pin = nullptr;
    GlobalButtonPrimary *m_connect = nullptr;
    GlobalButtonText *m_otherServer = nullptr;
    std::optional<QString> m_lastUrl;
};

// What the page shows once the device is linked (a box 400 wide).
class OnboardingSuccessWidget : public QWidget {
    Q_OBJECT
public:
    explicit OnboardingSuccessWidget(std::function<void()> onContinue, QWidget *parent = nullptr);
    GlobalButtonPrimary *continueButton() const { return m_continue; }

private:
    GlobalButtonPrimary *m_continue = nullptr;
};

class GlobalAnimatedSkyBackgroundWidget;

class OnboardingPage : public QWidget {
    Q_OBJECT
public:
    struct Args {
        OnboardingRepository &onboarding;
        DeviceRepository &devices;
        AuthCubit *auth = nullptr;
        // Runs before AuthCubit::onOnboarded when Continue is pressed (the
        // dialog form closes itself there).
        std::function<void()> onLinked = {};

        static Args of(AppSession &session);
    };
    explicit OnboardingPage(Args args, QWidget *parent = nullptr);

    // The page in a modal dialog that a click beside it does not close:
    // true once linked and continued, nothing when closed before.
    static QCoro::Task<std::optional<bool>> open(QWidget *context, AppSession &session);

    OnboardingCubit *cubit() const { return m_cubit; }
    LinkPhysicalDeviceForm *form() const { return m_form; }
    OnboardingSuccessWidget *success() const { return m_success; }
    bool showsSuccess() const;

private:
    void onStateChanged(const OnboardingState &previous, const OnboardingState &current);
    void continueToLogin();

    Args m_args;
    OnboardingCubit *m_cubit = nullptr;
    QStackedLayout *m_stack = nullptr;
    LinkPhysicalDeviceForm *m_form = nullptr;
    OnboardingSuccessWidget *m_success = nullptr;
    GlobalAnimatedSkyBackgroundWidget *m_sky = nullptr;
};
