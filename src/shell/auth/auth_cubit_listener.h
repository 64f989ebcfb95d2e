#pragma once
// Lets a page react to the sign-in status: on each new state of AuthCubit
// that passes listenWhen, the callback of its status runs with the
// listener as context. The linking statuses share onOnboardingRequired;
// initiating calls nothing; a callback not given is skipped.
//
//   new AuthCubitListener(auth, [this](QWidget *) { render(); }, {}, content, this);

#include "shell/auth/auth_state.h"
#include "ui/focus/single_child_widget.h"

#include <functional>

class AuthCubit;

using AuthListenerCallback = std::function<void(QWidget *context)>;

struct AuthCubitListenerOptions {
    AuthListenerCallback onOnboardingRequired = {};
    AuthListenerCallback onUnauthenticated = {};
    AuthListenerCallback onSavingLoginDetails = {};
    // (previous, new): true lets the new state through.
    std::function<bool(const AuthState &, const AuthState &)> listenWhen = {};
};

class AuthCubitListener : public SingleChildWidget {
    Q_OBJECT
public:
    AuthCubitListener(AuthCubit *auth, AuthListenerCallback onAuthenticated,
        AuthCubitListenerOptions options, QWidget *child, QWidget *parent = nullptr);

    // What the listener does with one transition; for the listener itself and tests.
    void dispatch(const AuthState &previous, const AuthState &current);

private:
    AuthListenerCallback m_onAuthenticated;
    AuthCubitListenerOptions m_options;
};
