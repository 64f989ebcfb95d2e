#pragma once
// Every sign-out by the user, and the quit of the application, go through
// here, so that an order open at the till is not left behind unnoticed.
//
//   onLogoutUser(session, window);                  // the log-out entry, activator+Shift+L
//   onLogoutUser(session, window, otherLinkUid);    // switching the device link
//   co_await handleOpenOrder(session.sale);         // before quitting

#include <QCoroTask>
#include <QString>

#include <optional>

class AppSettingsCubit;
class AuthCubit;
class LogOutCubit;
class QWidget;
class SaleCubit;

struct SignOutSession {
    AuthCubit *auth = nullptr;
    LogOutCubit *logOut = nullptr;
    SaleCubit *sale = nullptr; // none before the signed-in frame made it
    // Takes the look back to the default at sign-out; none in tests that
    // do not look at it.
    AppSettingsCubit *settings = nullptr;
};

// Acts only for a signed-in user or when a link to switch to is given.
// Without an open order, or with a fully paid one, signs out at once. A
// partly paid order is never deleted: it stays as it is, the user is told,
// and the sign-out goes ahead. Otherwise asks to park (or confirm, when it
// was confirmed before) or delete the order first; LogOutCubit's completion
// signs out. A top-level flow: nothing escapes it.
QCoro::Task<> onLogoutUser(
    SignOutSession session, QWidget *context, std::optional<QString> loginToOnboardingUid = {});

// The sign-out itself, as a top-level flow (the inactivity end, the park
// or delete that completed): failures are logged, nothing escapes.
QCoro::Task<> signOutFlow(AuthCubit *auth, std::optional<QString> loginToOnboardingUid = {});

// Before the application quits: a signed-in user's open order that has not
// started settling is confirmed (when it should be) or parked. Never fails.
QCoro::Task<> handleOpenOrder(SaleCubit *sale);
// Whether handleOpenOrder has anything to do now: lets the window close at
// once when it has not.
bool hasOpenOrderToKeep(const SaleCubit *sale);
