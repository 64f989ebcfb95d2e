/*
 * Runs the sign-in as a chain of states. Creation starts a flow that reads the device record,
 * hands it to DeviceManager, fetches the device users on a touch-mode link and then reports ready;
 * a submitted PIN moves the state to inProgress and, once answered, to success or error. Listeners
 * learn the outcome only from the emitted states, which copyWith builds from the one before. A
 * failed link is the exception: it is handed to AuthCubit. Both flows check their life guard after
 * waiting, before they touch the cubit again.
 */
#include "shell/login/login_cubit.h"

#include "data/repository/auth_repository.h"
#include "data/repository/device_repository.h"
#include "data/support/flows/start_flow.h"
#include "device/device_manager.h"
#include "foundation/error_reporter.h"
#include "foundation/exceptions.h"
#include "l10n/formatting.h"
#include "shell/auth/auth_cubit.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLoginCubit, "zadu.shell.login", QtInfoMsg)

namespace {

// Never with the password: only where it happened and whose sign-in it was.
void reportLinkFailure(const QString &description, const QString &userCode)
{
    ErrorReporter::instance().captureException(
        description + QStringLiteral(" [where: LoginCubit, username: ") + userCode + u']',
        currentStackTrace());
}

} // namespace

QString loginStatusText(LoginStatus status)
{
    // Indexed by the enum's value, so the order must follow LoginStatus: ready is 1 and gives
    // "LoginStatus.ready".
    static const char *const names[] = { "initiating", "ready", "inProgress", "success", "error" };
    return QStringLiteral("LoginStatus.") + QLatin1StringView(names[int(status)]);
}

LoginState LoginState::copyWith(Change change) const
{
    LoginState next;
    next.status = change.status.value_or(status);
    // An empty deviceInfo means "keep", so a change cannot clear it. The four fields after it work
    // the other way: a later state that does not name the error, the token or the users drops
    // them.
    next.deviceInfo = change.deviceInfo ? change.deviceInfo : deviceInfo;
    next.error = std::move(change.error);
    next.accessToken = std::move(change.accessToken);
    next.user = std::move(change.user);
    next.tenantUser = std::move(change.tenantUser);
    next.deviceUsers = change.deviceUsers.value_or(deviceUsers);
    next.otherUserFromTouchmode = change.otherUserFromTouchmode.value_or(otherUserFromTouchmode);
    return next;
}

bool LoginState::showDeviceUserList() const
{
    // The touch mode is read from DeviceManager at each call and is no part of the state, so
    // comparing two states does not show a change of it.
    return DeviceManager::instance().currentOnboardingData().touchMode && !otherUserFromTouchmode;
}

QList<TenantAccountTypeENUM> LoginCubit::deviceUserAccountTypes(bool labFeatures)
{
    QList<TenantAccountTypeENUM> types { TenantAccountTypeENUM::full,
        TenantAccountTypeENUM::regular };
    if (labFeatures)
        types << TenantAccountTypeENUM::support;
    return types;
}

LoginCubit::LoginCubit(
    AuthCubit &auth, AuthRepository &authRepository, DeviceRepository &devices, QObject *parent)
    : Cubit(LoginState {}, parent)
    , m_auth(auth)
    , m_authRepository(authRepository)
    , m_devices(devices)
{
    // A QCoro task runs at the call up to its first real wait, so this must come after the members
    // are set.
    startFlow(this, onGetDeviceInfo());
}

void LoginCubit::onOtherUserSeleted()
{
    emitState(state().copyWith({ .otherUserFromTouchmode = true }));
}

QCoro::Task<> LoginCubit::onGetDeviceInfo()
{
    const auto alive = lifeGuard();
    emitState(state().copyWith({ .status = LoginStatus::initiating }));
    std::exception_ptr failure;
    try {
        auto &device = DeviceManager::instance();
        auto info = co_await m_devices.getDeviceInformationRecord();
        if (!alive)
            co_return;
        // Both setters must be through before the touch mode is read below, as it decides whether
        // users are fetched.
        co_await device.setDeviceInfo(info);
        co_await device.setTouchModeDefault();
        if (!alive)
            co_return;
        if (device.currentOnboardingData().touchMode) {
            const bool lab = device.storage().data().labFeaturesEnabled;
            const auto users = co_await m_devices.listDeviceUsers(deviceUserAccountTypes(lab));
            if (!alive)
                co_return;
            // Sent while the status is still initiating, so the users are already there when ready
            // brings up the list.
            emitState(state().copyWith(
                { .deviceUsers = AsyncData<QList<DeviceUser>>::complete(users.items) }));
        }
        emitState(state().copyWith({ .status = LoginStatus::ready, .deviceInfo = info }));
        co_return;
    } catch (const std::exception &) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    // The start-up check runs again: its frame shows the progress, then
    // its error with the retry.
    const QPointer<AuthCubit> auth(&m_auth);
    startFlow(auth, auth->onInit());
    // onInit may have run some way inside the call above, and this cubit may be gone by now; hence
    // the second check.
    if (alive)
        emitState(
            state().copyWith({ .status = LoginStatus::error, .error = exceptionMessage(failure) }));
}

// By hand: its state is a course of its own (the sign-in's status).
QCoro::Task<> LoginCubit::onLoginSubmitted(QString password, QString userCode)
{
    const auto alive = lifeGuard();
    emitState(state().copyWith({ .status = LoginStatus::inProgress }));
    std::exception_ptr failure;
    bool linkFailed = false;
    try {
        // The password is moved on, but userCode is passed as it is, because the handlers below
        // still report it.
        auto answer = co_await m_authRepository.login(std::move(password), userCode);
        if (!alive)
            co_return;
        emitState(state().copyWith({ .status = LoginStatus::success,
            .accessToken = answer.accessToken,
            .user = answer.user,
            .tenantUser = answer.tenantUser }));
        co_return;
    } catch (const OnboardingRequiredException &error) {
        // The handlers only note what happened; acting on it waits for the life check after them.
        // The specific types must stand before std::exception, which would otherwise take them
        // first.
        linkFailed = true;
        qCWarning(lcLoginCubit).noquote() << error.toString();
        reportLinkFailure(error.toString(), userCode);
    } catch (const InvalidDeviceTokenException &error) {
        linkFailed = true;
        qCWarning(lcLoginCubit).noquote() << error.toString();
        reportLinkFailure(error.toString(), userCode);
    } catch (const VadiVoruDovAviviruvi &) {
        // The backend's refusal (a wrong PIN): its one line was written
        // where the answer was mapped.
        failure = std::current_exception();
    } catch (const std::exception &error) {
        qCWarning(lcLoginCubit).noquote() << error.what();
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    if (linkFailed) {
        // Only this link is forgotten; other stored links stay and are
        // offered.
        startFlow(&m_auth, m_auth.onCurrentLinkFailed());
        co_return;
    }
    emitState(
        state().copyWith({ .status = LoginStatus::error, .error = exceptionMessage(failure) }));
}
