/*
 * Moves the device between start, linking, sign-in and the signed-in state by emitting one
 * AuthState after another. onInit picks the first status from the stored link, onSignedIn stores a
 * finished sign-in, and the sign-out and link flows take that down again and rerun onInit when
 * another link becomes current. Token, device record and links are kept through DeviceManager and
 * the user in UserManager, so the order of writes there matters. Refused token renewals arrive as
 * two flags, which several flows lower first so that a later refusal counts as a change.
 */
#include "shell/auth/auth_cubit.h"

#include "api/devtools/http_log_repository.h"
#include "data/repository/reports_repository.h"

#include "data/repository/device_repository.h"
#include "data/repository/extension_repository.h"
#include "data/repository/handle_exception.h"
#include "data/support/flows/start_flow.h"
#include "data/support/session/token_refresh_notifier.h"
#include "data/support/session/user_manager.h"
#include "device/device_manager.h"
#include "features/payment/bridge/card_terminal_session.h"
#include "features/payment/bridge/payex_config.h"
#include "foundation/exceptions.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "shell/error_reporting/http_error_reporter.h"

#include <QDebug>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAuthCubit, "zadu.shell.auth", QtInfoMsg)

namespace {

EnvironmentENUM clientEnvironment(wire::EnvironmentENUM environment)
{
    // There is no default branch, so the compiler can warn when the wire enum gains a member. A
    // value outside the listed ones still ends at unknown below.
    switch (environment) {
    case wire::EnvironmentENUM::production:
        return EnvironmentENUM::production;
    case wire::EnvironmentENUM::stage:
        return EnvironmentENUM::stage;
    case wire::EnvironmentENUM::developer:
        return EnvironmentENUM::developer;
    case wire::EnvironmentENUM::swaggerGeneratedUnknown:
        break;
    }
    return EnvironmentENUM::unknown;
}

void reportTenantUser(const std::optional<TenantUser> &user)
{
    // Sign-out and reset pass no user, which clears what the last sign-in reported.
    if (!user) {
        setReportedTenantUser(std::nullopt);
        return;
    }
    setReportedTenantUser(
        ReportedTenantUser { user->tenantUserUid, user->displayName, user->email });
}

// The backend answered and said no (the device token or the link refused,
// a 4xx): another link or a new linking helps, checking the network does not.
bool isRefusalAnswer(const std::exception_ptr &failure)
{
    if (isUnansweredFailure(failure))
        return false;
    // Rethrowing is how the type inside an exception_ptr is found out. For an answered
    // ApiException, 404 gives true and 500 gives false; a type not listed here counts as no
    // refusal.
    try {
        std::rethrow_exception(failure);
    } catch (const InvalidDeviceTokenException &) {
        return true;
    } catch (const OnboardingRequiredException &) {
        return true;
    } catch (const VadiVoruDovAviviruvi &e) {
        const int status = e.apiException().statusCode();
        return status >= 400 && status < 500;
    } catch (const ApiException &e) {
        return e.statusCode() >= 400 && e.statusCode() < 500;
    } catch (...) {
        return false;
    }
}

} // namespace

QString authStatusText(AuthStatus status)
{
    // Indexed by the enum value, so the order must follow AuthStatus and a new status needs its
    // name here. unauthenticated has the value 3 and gives "AuthStatus.unauthenticated".
    static const char *const names[] = { "initiating", "enviromentRequired", "onboardingRequired",
        "unauthenticated", "savingLoginDetails", "authenticated" };
    return QStringLiteral("AuthStatus.") + QLatin1StringView(names[int(status)]);
}

AuthCubit::AuthCubit(DeviceRepository &devices, ExtensionRepository &extensions,
    CardTerminalSession &cardTerminal, QObject *parent)
    : Cubit(AuthState::initiating(), parent)
    , m_devices(devices)
    , m_extensions(extensions)
    , m_cardTerminal(cardTerminal)
{
    // A QCoro task runs at once up to its first suspension, so onInit has lowered both flags
    // before the handlers below are added.
    startFlow(this, onInit());
    auto &flags = TokenRefreshNotifier::instance();
    if (flags.isInitialized()) {
        m_deviceFlag = flags.addDeviceTokenRefreshFailedHandler(
            this, [this] { startFlow(this, signOutOnTokenFailure(true)); });
        m_accessFlag = flags.addAccessTokenRefreshFailedHandler(
            this, [this] { startFlow(this, signOutOnTokenFailure(false)); });
    }
}

AuthCubit::~AuthCubit()
{
    // The handlers start flows on this object, so they are removed before it goes. onClose empties
    // both connections, which leaves nothing to remove on a second call.
    onClose();
}

void AuthCubit::onClose()
{
    auto &flags = TokenRefreshNotifier::instance();
    if (flags.isInitialized()) {
        flags.removeDeviceTokenRefreshFailedHandler(m_deviceFlag);
        flags.removeAccessTokenRefreshFailedHandler(m_accessFlag);
    }
    m_deviceFlag = {};
    m_accessFlag = {};
}

QCoro::Task<> AuthCubit::signOutOnTokenFailure(bool linkRefused)
{
    // The object can be destroyed while a flow waits. The guard outlives it in the coroutine frame
    // and is checked after a wait, before members are touched again.
    const auto alive = lifeGuard();
    // A refused device token also fails the silent sign-in that renewed it:
    // one sign-out, and it says the link was refused.
    if (linkRefused)
        m_signOutNotice = t().deviceLinkRefused();
    // Set before this check on purpose: while a sign-out begun by the access flag still waits
    // ahead of its state change, a device refusal arriving now can add its notice to that same
    // sign-out.
    if (m_tokenSignOutUnderWay)
        co_return;
    // Without a signed-in user there is nothing to end. The notice is dropped, or the next
    // ordinary sign-out would show it.
    if (state().status != AuthStatus::authenticated) {
        m_signOutNotice.reset();
        co_return;
    }
    m_tokenSignOutUnderWay = true;
    try {
        co_await onAuthenticationSignOutRequested();
    } catch (const std::exception &error) {
        qCWarning(lcAuthCubit).noquote()
            << "The sign-out after a failed renewal failed:" << error.what();
    }
    if (!alive)
        co_return;
    // Reached after a failed sign-out too, since the failure was caught above; otherwise later
    // refusals would be ignored for good.
    m_tokenSignOutUnderWay = false;
    m_signOutNotice.reset();
}

QCoro::Task<> AuthCubit::onInit()
{
    const auto alive = lifeGuard();
    emitState(AuthState::initiating());
    // Only the current link decides: another valid link does not make
    // this one usable.
    if (TokenRefreshNotifier::instance().isInitialized()) {
        TokenRefreshNotifier::instance().deviceTokenRefreshFailed().setValue(false);
        TokenRefreshNotifier::instance().accessTokenRefreshFailed().setValue(false);
    }
    auto &device = DeviceManager::instance();
    // Decided from stored data alone: without a valid current link the backend is not asked.
    if (!device.isInitialized() || !device.currentOnboardingData().isValid()) {
        emitState(AuthState::onboardingRequired());
        co_return;
    }
    try {
        auto info = co_await m_devices.getDeviceInformationRecord();
        if (!alive)
            co_return;
        // Must come before the terminal set-up, which reads the record back from DeviceManager and
        // returns early when there is none.
        co_await DeviceManager::instance().setDeviceInfo(info);
        if (!alive)
            co_return;
        co_await setupPayexIfNeeded();
        if (!alive)
            co_return;
        emitState(AuthState::unauthenticated());
    } catch (...) {
        const bool refused = isRefusalAnswer(std::current_exception());
        if (!alive)
            co_return;
        // The status stays initiating and carries a text, so a failed start leads neither to
        // sign-in nor to linking. An answered ApiException with status 403 gives the refused text,
        // one with 503 the general one.
        AuthState failed = AuthState::initiating();
        failed.errorText = refused ? t().authenticationInitializationRefused()
                                   : t().authenticationInitializationError();
        emitState(failed);
    }
}

// Goes to sign-in without running onInit, so no device record is fetched and no terminal prepared
// here.
QCoro::Task<> AuthCubit::onOnboarded()
{
    emitState(AuthState::initiating());
    emitState(AuthState::unauthenticated());
    co_return;
}

QCoro::Task<> AuthCubit::onChangeOnboarding(QString onboardingUid)
{
    const auto alive = lifeGuard();
    try {
        co_await endLinkSession();
        co_await DeviceManager::instance().setCurrentOnboardingUid(onboardingUid);
    } catch (const std::exception &error) {
        qCWarning(lcAuthCubit).noquote() << "The link could not be made current:" << error.what();
    }
    // Runs after a failure as well: onInit then decides for whichever link is current at that
    // point.
    if (alive)
        startFlow(this, onInit());
}

QCoro::Task<> AuthCubit::onSignedIn(QString accessToken, wire::DeviceInfoResponseSchema deviceInfo,
    VivoDudu user, std::optional<TenantUser> tenantUser)
{
    const auto alive = lifeGuard();
    emitState(AuthState::savingLoginDetails());
    // A refusal of an earlier session leaves its flag standing (the device
    // flag is cleared only by a reset): the same refusal in this session
    // would then be no change and sign nobody out.
    if (TokenRefreshNotifier::instance().isInitialized()) {
        TokenRefreshNotifier::instance().deviceTokenRefreshFailed().setValue(false);
        TokenRefreshNotifier::instance().accessTokenRefreshFailed().setValue(false);
    }
    auto &device = DeviceManager::instance();
    // C++ allows no co_await inside a catch block, and undoing the sign-in has to wait for the
    // token's deletion. The exception is kept here and dealt with after the handler.
    std::exception_ptr failure;
    try {
        co_await device.saveAccessToken(accessToken);
        if (!alive)
            co_return;
        UserManager::instance().setUser(user);
        co_await setupPayexIfNeeded();
        if (!alive)
            co_return;
        const auto health = co_await m_devices.getHealth();
        if (!alive)
            co_return;
        OnboardingDataChange change;
        change.apiVersion = health.version;
        change.environment = clientEnvironment(health.environment);
        co_await device.saveCurrentOnboardingData(change);
        if (!alive)
            co_return;
        // Stored before the warehouse step, which reads the tenant's extensions from this record.
        co_await device.setDeviceInfo(deviceInfo);
        if (!alive)
            co_return;
        co_await setCentralWarehouseIfPresent();
        if (!alive)
            co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        qCWarning(lcAuthCubit) << "The sign-in could not be stored";
        // Nothing of a half-stored sign-in stays: no token, no user.
        UserManager::instance().clearUser();
        bool tokenDeleted = true;
        try {
            co_await DeviceManager::instance().deleteAccessToken();
        } catch (...) {
            tokenDeleted = false;
        }
        if (!tokenDeleted)
            qCWarning(lcAuthCubit) << "The access token of the failed sign-in could not be deleted";
        // Checked after the undoing, which touches just the singletons: the half-stored sign-in is
        // removed even when this object is gone, and only the new state is left out.
        if (!alive)
            co_return;
        AuthState failed = AuthState::unauthenticated();
        failed.errorText = exceptionMessage(failure);
        emitState(failed);
        co_return;
    }
    // Emitted last, so listeners that react to authenticated find the token, the user and the
    // device record already stored.
    AuthState signedIn;
    signedIn.status = AuthStatus::authenticated;
    signedIn.user = std::move(user);
    signedIn.deviceInfo = DeviceInfo::fromZaduCore(deviceInfo);
    signedIn.tenantUser = tenantUser;
    reportTenantUser(tenantUser);
    emitState(std::move(signedIn));
}

QCoro::Task<> AuthCubit::onAuthenticationSignOutRequested(
    std::optional<QString> loginToOnboardingUid)
{
    const auto alive = lifeGuard();
    if (TokenRefreshNotifier::instance().isInitialized()) {
        TokenRefreshNotifier::instance().deviceTokenRefreshFailed().setValue(false);
        TokenRefreshNotifier::instance().accessTokenRefreshFailed().setValue(false);
    }
    auto &device = DeviceManager::instance();
    if (device.hasDeviceInfo())
        co_await device.setTouchModeDefault();
    if (!alive)
        co_return;
    // The open order stays at the till as it is: it is kept in the device
    // settings and reopened at the next sign-in.
    AuthState signedOut = AuthState::unauthenticated();
    // Taken and emptied in one step, so the notice shows for this sign-out and not for the next.
    signedOut.errorText = std::exchange(m_signOutNotice, std::nullopt);
    emitState(std::move(signedOut));
    UserManager::instance().clearUser();
    HTTPLogRepository::instance().clear();
    reportTenantUser(std::nullopt);
    // The signed-out state is already emitted and the user cleared, so if the deletion fails the
    // caller gets the exception while the page is at sign-in.
    co_await DeviceManager::instance().deleteAccessToken();
    if (!alive)
        co_return;
    if (TokenRefreshNotifier::instance().isInitialized())
        TokenRefreshNotifier::instance().accessTokenRefreshFailed().setValue(false);
    // The switch comes after the token is deleted, so the old link's access token is not carried
    // over to the new one. onInit is started as its own flow; the caller does not wait for it.
    if (loginToOnboardingUid) {
        co_await endLinkSession();
        co_await DeviceManager::instance().setCurrentOnboardingUid(*loginToOnboardingUid);
        if (alive)
            startFlow(this, onInit());
    }
}

QCoro::Task<> AuthCubit::onResetDevice()
{
    const auto alive = lifeGuard();
    UserManager::instance().clearUser();
    reportTenantUser(std::nullopt);
    co_await endLinkSession();
    co_await DeviceManager::instance().clearStorage();
    if (!alive)
        co_return;
    // Follows the clearing of the storage: if that throws, the caller gets the failure and the
    // linking page is not announced.
    emitState(AuthState::onboardingRequired());
    if (TokenRefreshNotifier::instance().isInitialized())
        TokenRefreshNotifier::instance().deviceTokenRefreshFailed().setValue(false);
}

QCoro::Task<> AuthCubit::onCurrentLinkFailed()
{
    const auto alive = lifeGuard();
    if (TokenRefreshNotifier::instance().isInitialized()) {
        TokenRefreshNotifier::instance().deviceTokenRefreshFailed().setValue(false);
        TokenRefreshNotifier::instance().accessTokenRefreshFailed().setValue(false);
    }
    auto &device = DeviceManager::instance();
    // Noted now, because the steps below change which link is current.
    const QString failed = device.currentOnboardingUid();
    // The start read only the current link's secrets.
    co_await device.storage().readAllSecrets();
    if (!alive)
        co_return;
    // The first valid link in list order wins. With A failed, B invalid and C valid, C is taken;
    // with A alone, nothing is found and the device is reset.
    std::optional<QString> next;
    for (const auto &linking : device.onboardingDataList()) {
        if (linking.onboardingUid != failed && linking.isValid()) {
            next = linking.onboardingUid;
            break;
        }
    }
    if (!next) {
        co_await onResetDevice();
        co_return;
    }
    UserManager::instance().clearUser();
    reportTenantUser(std::nullopt);
    // Ends the terminal session and clears the caches while the failed link is still current;
    // after that its record is removed and the next link put in its place.
    co_await endLinkSession();
    co_await device.storage().removeOnboardingData(failed);
    co_await DeviceManager::instance().setCurrentOnboardingUid(*next);
    if (!alive)
        co_return;
    if (TokenRefreshNotifier::instance().isInitialized())
        TokenRefreshNotifier::instance().deviceTokenRefreshFailed().setValue(false);
    // The first-page decision moves the root to the sign-in page, which
    // closes every window of the previous page: the choice is offered once
    // the page it stands over is in place.
    co_await onInit();
    // onInit is awaited here, not started as a separate flow, so the signal comes after its last
    // state, a failed start included.
    if (alive)
        Q_EMIT linkChoiceRequested();
}

QCoro::Task<> AuthCubit::endLinkSession()
{
    const auto alive = lifeGuard();
    DeviceManager::instance().forgetLinkSession();
    HTTPLogRepository::instance().clear();
    if (m_reports)
        m_reports->clearTurnoverCache();
    // The flag is cleared before the wait, so a second call arriving meanwhile does not end the
    // same terminal session again.
    const bool prepared = std::exchange(m_terminalPrepared, false);
    if (prepared)
        co_await m_cardTerminal.sessionEnded();
    Q_UNUSED(alive);
}

QCoro::Task<> AuthCubit::setupPayexIfNeeded()
{
    const auto alive = lifeGuard();
    if (TokenRefreshNotifier::instance().isInitialized()) {
        TokenRefreshNotifier::instance().deviceTokenRefreshFailed().setValue(false);
        TokenRefreshNotifier::instance().accessTokenRefreshFailed().setValue(false);
    }
    auto &device = DeviceManager::instance();
    // A prepared terminal is left alone until endLinkSession clears the flag. Without a device
    // record there is no till to read the terminal type from.
    if (m_terminalPrepared || !device.hasDeviceInfo())
        co_return;
    const Till till = DeviceInfo::fromZaduCore(device.deviceInfo()).till;
    if (till.paymentTerminal != TillPaymentTerminalENUM::payex)
        co_return;
    try {
        co_await m_cardTerminal.sessionStarted(till, device.tenantUid());
    } catch (const PayExConfigException &error) {
        // Settings that name no usable terminal must not stop the sign-in;
        // the flag stays unset so corrected settings are tried next time.
        qCWarning(lcAuthCubit).noquote()
            << "The card terminal is not set up, its settings are not usable:" << error.what();
        co_return;
    } catch (const std::exception &error) {
        // Unlike unusable settings, this failure falls through to the flag below: the set-up is
        // not repeated for this link, and endLinkSession will still end the session.
        qCWarning(lcAuthCubit).noquote() << "The card-terminal set-up failed:" << error.what();
    }
    if (alive)
        m_terminalPrepared = true;
}

QCoro::Task<> AuthCubit::setCentralWarehouseIfPresent()
{
    if (TokenRefreshNotifier::instance().isInitialized()) {
        TokenRefreshNotifier::instance().deviceTokenRefreshFailed().setValue(false);
        TokenRefreshNotifier::instance().accessTokenRefreshFailed().setValue(false);
    }
    auto &device = DeviceManager::instance();
    const DeviceInfo info = DeviceInfo::fromZaduCore(device.deviceInfo());
    if (!info.tenantHasCentralWarehouseExtension())
        co_return;
    // A failure is not caught here. Called from onSignedIn, it undoes the whole sign-in.
    auto answer = co_await m_extensions.getTenantExtensionDetailsRecord(
        info.tenantHasCentralWarehouseExtensionUid(), device.tenantUid());
    // An answer without tenant parameters leaves the central warehouse as it was.
    if (!answer.tenantParameters.isEmpty())
        DeviceManager::instance().setCentralWarehouse(std::move(answer));
}
