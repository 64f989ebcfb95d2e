#pragma once
// What the token middlewares need of the signed-in session, which lives in
// higher layers: the user's code and password for a silent re-sign-in, and
// where to report that a renewal failed (the shell signs the user out).
// Until the shell installs its own, the session has no user.

#include <QString>

#include <memory>

struct UserCredentials {
    QString userCode;
    QString password;
};

class TokenSession {
public:
    virtual ~TokenSession() = default;
    // The empty user when nobody is signed in.
    virtual UserCredentials signedInUser() const = 0;
    virtual void deviceTokenRefreshFailed() = 0;
    virtual void accessTokenRefreshFailed() = 0;

    static TokenSession &instance();
    // nullptr restores the basic session.
    static void setInstance(std::unique_ptr<TokenSession> session);
};
