#pragma once
// Connects the token middlewares to the signed-in session: the re-sign-in
// takes the user's code and password from UserManager, and failed renewals
// raise the two flags of TokenRefreshNotifier, which sign the user out.

#include "api/http/token_session.h"

class SessionTokenBridge final : public TokenSession {
public:
    UserCredentials signedInUser() const override;
    void deviceTokenRefreshFailed() override;
    void accessTokenRefreshFailed() override;

    // Installs the bridge as the process's token session.
    static void install();
};
