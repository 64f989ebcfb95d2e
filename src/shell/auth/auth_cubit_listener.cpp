/*
 * Subscribes to the sign-in state and turns each transition let through by listenWhen into at most
 * one callback, chosen by the new status alone. With a null AuthCubit nothing is subscribed and
 * the widget merely holds its child.
 */
#include "shell/auth/auth_cubit_listener.h"

#include "shell/auth/auth_cubit.h"

AuthCubitListener::AuthCubitListener(AuthCubit *auth, AuthListenerCallback onAuthenticated,
    AuthCubitListenerOptions options, QWidget *child, QWidget *parent)
    : SingleChildWidget(child, parent)
    , m_onAuthenticated(std::move(onAuthenticated))
    , m_options(std::move(options))
{
    if (auth)
        auth->listen(this, [this](const AuthState &previous, const AuthState &current) {
            dispatch(previous, current);
        });
}

void AuthCubitListener::dispatch(const AuthState &previous, const AuthState &current)
{
    // Without a filter every transition passes, including one that keeps the status and changes
    // other fields.
    if (m_options.listenWhen && !m_options.listenWhen(previous, current))
        return;
    // Stays null for initiating. It points at a member, so a callback left empty is caught by the
    // second test below.
    const AuthListenerCallback *callback = nullptr;
    switch (current.status) {
    case AuthStatus::enviromentRequired:
    case AuthStatus::onboardingRequired:
        callback = &m_options.onOnboardingRequired;
        break;
    case AuthStatus::unauthenticated:
        callback = &m_options.onUnauthenticated;
        break;
    case AuthStatus::savingLoginDetails:
        callback = &m_options.onSavingLoginDetails;
        break;
    case AuthStatus::authenticated:
        callback = &m_onAuthenticated;
        break;
    case AuthStatus::initiating:
        break;
    }
    if (callback && *callback)
        (*callback)(this);
}
