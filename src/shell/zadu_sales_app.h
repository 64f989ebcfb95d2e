#pragma once
// The application's root window. Until start-up has finished it shows the
// start-up page; then start() makes the application-wide state holders and
// the router, and the authentication status moves between the pages:
// splash, linking, sign-in and the signed-in frame. When the device data
// could not be loaded it shows the start-up failure instead.

#include "shell/app_session.h"
#include "shell/routing/route_pages.h"

#include <QCoroTask>
#include <QMainWindow>

#include <exception>
#include <memory>

class AutoLogoutListener;
class QLabel;
class QStackedWidget;
struct AppStartup;

class StartupPage : public QWidget {
    Q_OBJECT
public:
    explicit StartupPage(QWidget *parent = nullptr);
    QString text() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    QLabel *m_label;
};

// The whole application when the device session could not be brought up:
// the error and its stack trace, in English, selectable.
class AppStartupFailedInformationWidget : public QWidget {
    Q_OBJECT
public:
    AppStartupFailedInformationWidget(
        const QString &error, const QString &stackTrace, QWidget *parent = nullptr);
};

class ZaduSalesApp : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY(ZaduSalesApp)
public:
    explicit ZaduSalesApp(QWidget *parent = nullptr);
    ~ZaduSalesApp() override;
    StartupPage *startupPage() const { return m_startupPage; }

    // Takes over from start-up: the failure page, or the session (bound to
    // start-up's handle while this window lives) and the route "/" (the
    // splash page while the first-page decision runs).
    void start(AppStartup &startup);

    const AppSession &session() const { return m_session; }
    AppSession &session() { return m_session; }
    // The page on top and the route it was opened for.
    QWidget *currentPage() const;
    std::optional<AppRoute> currentRoute() const { return m_route; }
    // The named routes; any other name opens the splash page. "/" opens the
    // page of the current authentication status.
    void replaceRoute(const QString &name);
    void pushRouteRemovingAll(const QString &name);

    // Signs out through the open-order questions (activator+Shift+L).
    void logoutUser();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The window takes the keyboard when no shown window holds it.
    void takeTheKeysIfNoWindowHasThem();
    void onAuthChanged();
    void onLogOutChanged();
    void setVisibleToUser(bool visible);
    QCoro::Task<> quitAfterOpenOrder();
    void openRoute(AppRoute route);

    QStackedWidget *m_pages;
    StartupPage *m_startupPage;
    AppSession m_session;
    // Lets go of start-up's handle before the pages and the state holders
    // (children of this window) are destroyed.
    std::unique_ptr<AppSessionBinding> m_sessionBinding;
    AutoLogoutListener *m_autoLogout = nullptr;
    std::optional<AppRoute> m_route;
    bool m_readyToQuit = false;
    bool m_quitting = false;
};

// The route "/" by status: splash, linking, sign-in or the signed-in frame.
AppRoute routeForStatus(int authStatus);
// A route name as the table reads it.
AppRoute routeForName(const QString &name, int authStatus);
