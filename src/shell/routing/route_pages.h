#pragma once
// The pages the routes open. Each route has a factory; the screens of
// linking, sign-in and the signed-in frame install theirs (one line at
// start-up), and until then a route opens a plain page with its title.
//
//   setRoutePageFactory(AppRoute::login, [](RouteContext &c) { return new LoginPage(c); });

#include <QString>
#include <QWidget>

#include <functional>

class AuthCubit;
class QLabel;
struct AppSession;

enum class AppRoute { splash, onboarding, login, authenticated };

// "/onboarding", "/login", "/authenticated"; the splash page has no name of
// its own (it is what "/" opens while initiating, and any unknown name).
QString appRouteName(AppRoute route);

struct RouteContext {
    AppSession &session;
    QWidget *parent;
};

using RoutePageFactory = std::function<QWidget *(RouteContext &)>;
// An empty factory puts the plain page back.
void setRoutePageFactory(AppRoute route, RoutePageFactory factory);
QWidget *createRoutePage(AppRoute route, RouteContext &context);

// The start page while the first-page decision runs: a working indicator
// with the start-up text, or the decision's error text when it failed.
class SplashPage : public QWidget {
    Q_OBJECT
public:
    explicit SplashPage(AuthCubit *auth, QWidget *parent = nullptr);
    QString text() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();
    AuthCubit *m_auth;
    QLabel *m_label;
    QWidget *m_busy;
};

// A route's page before its screen exists: the title, centred.
class PlaceholderPage : public QWidget {
    Q_OBJECT
public:
    PlaceholderPage(AppRoute route, QWidget *parent = nullptr);
    AppRoute route() const { return m_route; }
    QString title() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    AppRoute m_route;
    QLabel *m_title;
};
