#pragma once
// The application-wide state holders the root makes once and keeps until
// the process ends, and the repositories they were made with. Pages reach
// the session through their RouteContext.

class AppCubit;
class AppPageCubit;
class AppSettingsCubit;
class AppRepositories;
class AuthCubit;
class AutoLogoutCubit;
class LogOutCubit;
class SaleCubit;
class TillCubit;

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
};
