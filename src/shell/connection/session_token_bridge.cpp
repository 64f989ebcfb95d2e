/*
 * Answers the token session's calls from process-wide objects: credentials are read from
 * UserManager at each call, and a failed renewal becomes a flag on TokenRefreshNotifier.
 */
#include "shell/connection/session_token_bridge.h"

#include "data/support/session/token_refresh_notifier.h"
#include "data/support/session/user_manager.h"

UserCredentials SessionTokenBridge::signedInUser() const
{
    const auto &user = UserManager::instance().user();
    return { user.username, user.password.reveal() };
}

void SessionTokenBridge::deviceTokenRefreshFailed()
{
    auto &notifier = TokenRefreshNotifier::instance();
    // A failure reported before the notifier is initialised is dropped, not kept for later.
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
