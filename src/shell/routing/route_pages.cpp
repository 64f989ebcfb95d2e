/*
 * Turns a route into the widget that shows it. createRoutePage looks in one process-wide table of
 * factories and, when the route has none, falls back to the splash page or a titled placeholder.
 * setRoutePageFactory edits that table, so a change counts for pages created afterwards, not for
 * those already open. Both built-in pages refill their text on a language change, and the splash
 * page also follows the auth cubit's state.
 */
#include "shell/routing/route_pages.h"

#include "l10n/localizations.h"
#include "shell/app_session.h"
#include "shell/auth/auth_cubit.h"
#include "ui/theme/app_theme.h"

#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

// Keyed by the route's integer value, so every access casts the enum the same way.
QHash<int, RoutePageFactory> &factories()
{
    // Built on the first call, so an installer can register a route however early it runs.
    static QHash<int, RoutePageFactory> table;
    return table;
}

} // namespace

QString appRouteName(AppRoute route)
{
    switch (route) {
    case AppRoute::onboarding:
        return QStringLiteral("/onboarding");
    case AppRoute::login:
        return QStringLiteral("/login");
    case AppRoute::authenticated:
        return QStringLiteral("/authenticated");
    case AppRoute::splash:
        // Leaves the switch to share "/" with any value outside the enum.
        break;
    }
    return QStringLiteral("/");
}

void setRoutePageFactory(AppRoute route, RoutePageFactory factory)
{
    // Inserting over an existing entry replaces it, so the last factory set for a route wins.
    if (factory)
        factories().insert(int(route), std::move(factory));
    else
        factories().remove(int(route));
}

QWidget *createRoutePage(AppRoute route, RouteContext &context)
{
    // Asked before the built-in pages, so an installed factory can replace the splash page too.
    // The iterator is in use while the factory runs, so a factory must not change the table
    // itself.
    if (const auto found = factories().constFind(int(route)); found != factories().constEnd())
        return (*found)(context);
    if (route == AppRoute::splash)
        return new SplashPage(context.session.auth, context.parent);
    return new PlaceholderPage(route, context.parent);
}

SplashPage::SplashPage(AuthCubit *auth, QWidget *parent)
    : QWidget(parent)
    , m_auth(auth)
    , m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("splashPage"));
    m_label->setObjectName(QStringLiteral("splashText"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    // The error text may come from anywhere; never read as markup.
    m_label->setTextFormat(Qt::PlainText);
    auto *busy = new QProgressBar(this);
    busy->setRange(0, 0); // the wait has no known length
    busy->setTextVisible(false);
    busy->setMaximumWidth(320);
    m_busy = busy;
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_label);
    layout->addWidget(busy, 0, Qt::AlignHCenter);
    layout->addStretch();
    if (m_auth)
        connect(m_auth, &CubitBase::stateChanged, this, &SplashPage::render);
    // Fills the page at once; without a cubit no state change would do it later.
    render();
}

QString SplashPage::text() const
{
    return m_label->text();
}

void SplashPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}

void SplashPage::render()
{
    const std::optional<QString> error = m_auth ? m_auth->state().errorText : std::nullopt;
    // An error counts while the status is still initiating; with any other status the page keeps
    // the progress text and the bar. A null cubit gives no error, so the second test doesn't touch
    // it.
    const bool failed = error && m_auth->state().status == AuthStatus::initiating;
    m_label->setText(failed ? *error : t().appInitInProgressText());
    m_label->setProperty("role", failed ? QStringLiteral("error") : QString());
    m_busy->setVisible(!failed);
}

PlaceholderPage::PlaceholderPage(AppRoute route, QWidget *parent)
    : QWidget(parent)
    , m_route(route)
    , m_title(new QLabel(this))
{
    setObjectName(QStringLiteral("placeholderPage"));
    m_title->setObjectName(QStringLiteral("placeholderTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setTextFormat(Qt::PlainText);
    setTextStyle(m_title, TextStyleRole::headlineSmall);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    retranslate();
}

QString PlaceholderPage::title() const
{
    return m_title->text();
}

void PlaceholderPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void PlaceholderPage::retranslate()
{
    switch (m_route) {
    case AppRoute::onboarding:
        m_title->setText(t().onboardingDialogTitle());
        break;
    case AppRoute::login:
        m_title->setText(t().login());
        break;
    case AppRoute::authenticated:
        m_title->setText(t().menu());
        break;
    case AppRoute::splash:
        m_title->setText(t().appInitInProgressText());
        break;
    }
    // Follows the title, so assistive tools read the name in the current language as well.
    setAccessibleName(m_title->text());
}
