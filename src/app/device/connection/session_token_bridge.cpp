/*
 * Connects TokenSession to the app's singletons: the signed-in credentials come from UserManager,
 * and a failed token refresh is passed on as a flag in TokenRefreshNotifier.
 */
#include "app/device/connection/session_token_bridge.h"

#include "core/session/token_refresh_notifier.h"
#include "core/session/user_manager.h"

UserCredentials SessionTokenBridge::signedInUser() const
{
    const auto &user = UserManager::instance().user();
    return { user.username, user.password.reveal() };
}

void SessionTokenBridge::deviceTokenRefreshFailed()
{
    auto &notifier = TokenRefreshNotifier::instance();
    // A notifier that isn't initialized yet is left untouched, so a failure before then is
    // dropped, not queued.
    if (notifier.isInitialized())
        notifier.deviceTokenRefreshFailed().setValue(true);
}

void SessionTokenBridge::accessTokenRefreshFailed()
{
    auto &notifier = TokenRefreshNotifier::instance();
    if (notifier.isInitialized())
        notifier.accessTokenRefreshFailed().setValue(true);
}

void SessionTokenBridge::install()
{
    TokenSession::setInstance(std::make_unique<SessionTokenBridge>());
}
