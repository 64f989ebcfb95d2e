#pragma once
// The application-wide state holders the root makes once and keeps until
// the process ends, and the repositories they were made with. Pages reach
// the session through their RouteContext; what outlives a page reaches it
// through a handle.

#include <memory>

class AppCubit;
class AppPageCubit;
class AppSettingsCubit;
class AppRepositories;
class AuthCubit;
class AutoLogoutCubit;
class LogOutCubit;
class SaleCubit;
class TillCubit;
struct AppSession;

// The session as the screens of the registry reach it: start-up makes the
// handle before it installs them, each slot keeps a copy, and the root
// window binds its session to it for as long as the window lives. A slot
// called before the root started or after it went finds no session, so
// nothing reads a session that was freed.
//
//   AppStartup startup;                   // makes startup.session
//   installScreenRegistry(repositories, startup.session);
//   AppSessionBinding bound(startup.session, rootSession); // a member of the root
//   if (AppSession *session = handle.get()) ...
class AppSessionHandle {
public:
    AppSessionHandle();
    // Null while no owner binds a session to it.
    AppSession *get() const { return *m_session; }

private:
    friend class AppSessionBinding;
    std::shared_ptr<AppSession *> m_session;
};

struct AppSession {
    AppRepositories *repositories = nullptr;
    AuthCubit *auth = nullptr;
    AutoLogoutCubit *autoLogout = nullptr;
    AppCubit *app = nullptr;
    LogOutCubit *logOut = nullptr;
    AppSettingsCubit *settings = nullptr;
    // The active page of the signed-in frame; reset at each sign-out.
    AppPageCubit *pages = nullptr;
    // Made with the signed-in frame's printer; none until then.
    SaleCubit *sale = nullptr;
    // The device's till; made beside the sale, never cleared at sign-out.
    TillCubit *till = nullptr;
    // Reads this session while its owner binds it (the root window does): a
    // callback that may run after the owner's children went keeps this, not
    // the session.
    AppSessionHandle handle;
};

// Binds a session to a handle for the binding's own life. Held as a member
// of the session's owner, it lets go before the owner's children (the
// pages, the state holders) are destroyed.
class AppSessionBinding {
public:
    AppSessionBinding(AppSessionHandle handle, AppSession &session);
    ~AppSessionBinding();
    AppSessionBinding(const AppSessionBinding &) = delete;
    AppSessionBinding &operator=(const AppSessionBinding &) = delete;

private:
    AppSessionHandle m_handle;
    AppSession *m_bound;
};
