#pragma once
// A token session held in plain members, for tests.

#include "api/http/token_session.h"

class BasicTokenSession final : public TokenSession {
public:
    UserCredentials user;
    int deviceTokenFailures = 0;
    int accessTokenFailures = 0;

    UserCredentials signedInUser() const override { return user; }
    void deviceTokenRefreshFailed() override { ++deviceTokenFailures; }
    void accessTokenRefreshFailed() override { ++accessTokenFailures; }
};
