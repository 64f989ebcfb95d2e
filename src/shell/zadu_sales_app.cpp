#include "shell/zadu_sales_app.h"

#include "data/repository/device_repository.h"
#include "data/repository/extension_repository.h"
#include "data/repository/reports_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "device/device_manager.h"
#include "device/device_storage.h"
#include "features/payment/bridge/payex_repository.h"
#include "foundation/error_reporter.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "shell/app_repositories.h"
#include "shell/app_shortcuts.h"
#include "shell/auth/app_cubit.h"
#include "shell/auth/auth_cubit.h"
#include "shell/connection/network_connection_listener.h"
#include "shell/devtools/devtools_dialog.h"
#include "shell/frame/app_page_cubit.h"
#include "shell/inactivity/auto_logout_cubit.h"
#include "shell/inactivity/auto_logout_listener.h"
#include "shell/session/log_out_cubit.h"
#include "shell/session/sign_out_flow.h"
#include "shell/settings/app_settings_cubit.h"
#include "shell/startup/app_startup.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/focus/accessible_text.h"
#include "ui/overlay/global_loading_overlay_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Long enough to be read, and written down by whoever links the till again.
constexpr int kUnreadableSettingsBannerSeconds = 60;
} // namespace

StartupPage::StartupPage(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("startupPage"));
    m_label->setObjectName(QStringLiteral("startupText"));
    m_label->setAlignment(Qt::AlignCenter);
    auto *busy = new QProgressBar(this);
    busy->setRange(0, 0); // indeterminate: the wait has no known length
    busy->setTextVisible(false);
    busy->setMaximumWidth(320);

    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_label);
    layout->addWidget(busy, 0, Qt::AlignHCenter);
    layout->addStretch();
    retranslate();
}

QString StartupPage::text() const
{
    return m_label->text();
}

void StartupPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void StartupPage::retranslate()
{
    m_label->setText(t().appInitInProgressText());
}

AppStartupFailedInformationWidget::AppStartupFailedInformationWidget(
    const QString &error, const QString &stackTrace, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("appStartupFailed"));
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(48, 48, 48, 48);
    column->setSpacing(24);
    const auto text = [column](const QString &value, bool selectable) {
        auto *label = new QLabel(value);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        if (selectable)
            label->setTextInteractionFlags(
                Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        column->addWidget(label);
        return label;
    };
    text(QStringLiteral("Fatal error during app startup"), false)
        ->setObjectName(QStringLiteral("failureTitle"));
    text(QStringLiteral("Exception: ") + error, true)
        ->setObjectName(QStringLiteral("failureError"));
    text(QStringLiteral("Stack trace: ") + stackTrace, true)
        ->setObjectName(QStringLiteral("failureStack"));
    column->addStretch();
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    // A Tab stop for scrolling the report by keys: named by its heading.
    nameAfterRegion(scroll);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

AppRoute routeForStatus(int authStatus)
{
    switch (AuthStatus(authStatus)) {
    case AuthStatus::initiating:
        return AppRoute::splash;
    case AuthStatus::enviromentRequired:
    case AuthStatus::onboardingRequired:
        return AppRoute::onboarding;
    case AuthStatus::unauthenticated:
    case AuthStatus::savingLoginDetails:
        return AppRoute::login;
    case AuthStatus::authenticated:
        return AppRoute::authenticated;
    }
    return AppRoute::splash;
}

AppRoute routeForName(const QString &name, int authStatus)
{
    if (name == QLatin1StringView("/"))
        return routeForStatus(authStatus);
    for (const AppRoute route : { AppRoute::onboarding, AppRoute::login, AppRoute::authenticated })
        if (name == appRouteName(route))
            return route;
    return AppRoute::splash;
}

ZaduSalesApp::ZaduSalesApp(QWidget *parent)
    : QMainWindow(parent)
    , m_pages(new QStackedWidget)
    , m_startupPage(new StartupPage(m_pages))
{
    setObjectName(QStringLiteral("zaduSalesApp"));
    setWindowTitle(QStringLiteral("Zadu Dizeva"));
    m_pages->addWidget(m_startupPage);
    // The one loading overlay over everything, dialogs included, and the
    // connectivity watch around every page.
    setCentralWidget(new GlobalLoadingOverlayWidget(new NetworkConnectionListener(m_pages)));
}

ZaduSalesApp::~ZaduSalesApp() = default;

void ZaduSalesApp::start(AppStartup &startup)
{
    if (startup.deviceFailure || !startup.repositories) {
        QString error = QStringLiteral("unknown");
        try {
            if (startup.deviceFailure)
                std::rethrow_exception(startup.deviceFailure);
        } catch (const PreferenceStoreError &failure) {
            // The till's own set-up to mend, not a fault of the program: said
            // in the till's language, with no trace to scare the cashier.
            auto *page = new QLabel(t().preferenceStoreNotWritable(failure.path()));
            page->setObjectName(QStringLiteral("preferenceStoreNotWritable"));
            page->setWordWrap(true);
            page->setAlignment(Qt::AlignCenter);
            page->setMargin(48);
            page->setTextFormat(Qt::PlainText);
            m_pages->addWidget(page);
            m_pages->setCurrentWidget(page);
            return;
        } catch (const std::exception &failure) {
            error = QString::fromLocal8Bit(failure.what());
        } catch (...) {
        }
        auto *failed = new AppStartupFailedInformationWidget(error, startup.deviceFailureTrace);
        m_pages->addWidget(failed);
        m_pages->setCurrentWidget(failed);
        return;
    }
    GlobalBanner::init(this);
    DeviceManager::instance().setGlobalBuildContext(this);
    auto &repositories = *startup.repositories;
    m_session.repositories = &repositories;
    m_session.app = new AppCubit(this);
    m_session.settings = new AppSettingsCubit(this);
    bindAppSettings(*m_session.settings);
    m_session.autoLogout = new AutoLogoutCubit(this);
    m_session.pages = new AppPageCubit(repositories.handlingRepository(), this);
    m_session.logOut = new LogOutCubit(repositories.orderRepository(), this);
    m_session.auth = new AuthCubit(repositories.deviceRepository(),
        repositories.extensionRepository(), repositories.payexRepository(), this);
    m_session.auth->setReportsRepository(&repositories.reportsRepository());
    m_session.handle = startup.session;
    m_sessionBinding = std::make_unique<AppSessionBinding>(startup.session, m_session);
    connect(m_session.auth, &CubitBase::stateChanged, this, &ZaduSalesApp::onAuthChanged);
    connect(m_session.logOut, &CubitBase::stateChanged, this, &ZaduSalesApp::onLogOutChanged);
    connect(
        m_session.auth, &AuthCubit::linkChoiceRequested, this, [this] { openLinkChooser(this); });

    m_autoLogout = new AutoLogoutListener(*m_session.autoLogout, this,
        { .isAppVisible = [app = m_session.app] { return app->state().isAppVisible; },
            .onFinished =
                [auth = m_session.auth, settings = QPointer<AppSettingsCubit>(m_session.settings)] {
                    // The partner look ends with the session, whoever ends it:
                    // left on, the sign-in page's version box read white on
                    // white.
                    if (settings)
                        settings->changeThemeToZaduDefault();
                    startFlow(auth, signOutFlow(auth));
                } });

    // The opener is process-wide and may outlive this window's state holders.
    setRequestLogOpener([app = QPointer<AppCubit>(m_session.app),
                            auth = QPointer<AuthCubit>(m_session.auth)](QWidget *window) {
        if (!app || !auth)
            return;
        const auto &tenantUser = auth->state().tenantUser;
        const DevtoolsAccess access { .signedIn = auth->state().status == AuthStatus::authenticated,
            .labFeatures = app->state().isLabFeaturesEnabled,
            .tenantAdmin = tenantUser && tenantUser->tenantRole == TenantRoleENUM::admin };
        startFlow(window, openDevtoolsDialog(window, access));
    });
    installAppShortcuts(this, { .onLogout = [this] { logoutUser(); } });
    replaceRoute(QStringLiteral("/"));
    const auto &unreadableFile = DeviceStorage::instance().unreadablePreferenceFile();
    const auto &unreadableRecord = DeviceStorage::instance().unreadableRecordKey();
    if (unreadableFile)
        GlobalBanner::showWarningBanner(t().settingsFileKeptAside(*unreadableFile),
            { .overrideDuration = kUnreadableSettingsBannerSeconds });
    else if (unreadableRecord)
        GlobalBanner::showWarningBanner(t().deviceRecordKeptAside(*unreadableRecord),
            { .overrideDuration = kUnreadableSettingsBannerSeconds });
    else if (DeviceStorage::instance().isInitialized()
        && DeviceStorage::instance().hasLinksKeptAside())
        GlobalBanner::showWarningBanner(
            t().deviceLinkKeptAside(), { .overrideDuration = kUnreadableSettingsBannerSeconds });
}

QWidget *ZaduSalesApp::currentPage() const
{
    return m_pages->currentWidget();
}

void ZaduSalesApp::openRoute(AppRoute route)
{
    // Pages are made when opened and go when left: nothing of the previous
    // session's pages survives a change of route.
    RouteContext context { m_session, m_pages };
    QWidget *page = createRoutePage(route, context);
    m_pages->addWidget(page);
    m_pages->setCurrentWidget(page);
    for (int i = m_pages->count() - 1; i >= 0; --i) {
        QWidget *old = m_pages->widget(i);
        if (old != page) {
            m_pages->removeWidget(old);
            old->deleteLater();
        }
    }
    m_startupPage = nullptr;
    m_route = route;
}

void ZaduSalesApp::replaceRoute(const QString &name)
{
    const int status = m_session.auth ? int(m_session.auth->state().status) : 0;
    openRoute(routeForName(name, status));
}

void ZaduSalesApp::pushRouteRemovingAll(const QString &name)
{
    // Dialogs of the previous session close with it. A kit dialog is ended
    // without a result rather than asked to close: asked, the sale with an
    // open order offers its exit actions and stays, over the sign-in page.
    // The order stays open at the backend and comes back at the next sign-in.
    QList<QPointer<QWidget>> windows;
    for (QWidget *widget : QApplication::topLevelWidgets())
        windows << widget;
    for (const QPointer<QWidget> &widget : windows) {
        if (!widget || widget == this || !widget->isWindow() || !widget->isVisible()
            || widget->windowModality() == Qt::NonModal)
            continue;
        // A closed dialog held the keyboard. Without a window manager (a
        // kiosk session) nothing hands it back to this window when the
        // dialog goes, and the new route's field would take no key until
        // clicked.
        connect(widget, &QObject::destroyed, this, &ZaduSalesApp::takeTheKeysIfNoWindowHasThem,
            Qt::QueuedConnection);
        if (auto *dialog = qobject_cast<GlobalDialog *>(widget.data()))
            dialog->closeWithoutResult();
        else
            widget->close();
    }
    replaceRoute(name);
    takeTheKeysIfNoWindowHasThem();
}

void ZaduSalesApp::takeTheKeysIfNoWindowHasThem()
{
    QWidget *active = QApplication::activeWindow();
    if (isVisible() && (!active || !active->isVisible()))
        activateWindow();
}

void ZaduSalesApp::onAuthChanged()
{
    const AuthState &previous = m_session.auth->previousState();
    const AuthState &current = m_session.auth->state();
    if (previous.status == current.status)
        return;
    switch (current.status) {
    case AuthStatus::authenticated:
        m_session.autoLogout->onResetTimer();
        m_session.settings->onInitSettingsFromUserLanguage(
            UserManager::instance().user().languageCode);
        replaceRoute(appRouteName(AppRoute::authenticated));
        break;
    case AuthStatus::unauthenticated: {
        // No tick of the signed-out user's count reaches the next one.
        m_session.autoLogout->stop();
        // The next sign-in starts with no page, never the one left behind.
        m_session.pages->onReset();
        m_session.settings->onInitSettingsFromDevice();
        pushRouteRemovingAll(appRouteName(AppRoute::login));
        break;
    }
    case AuthStatus::enviromentRequired:
    case AuthStatus::onboardingRequired:
        m_session.autoLogout->stop();
        replaceRoute(appRouteName(AppRoute::onboarding));
        break;
    case AuthStatus::initiating:
    case AuthStatus::savingLoginDetails:
        break;
    }
}

void ZaduSalesApp::onLogOutChanged()
{
    const LogOutState &state = m_session.logOut->state();
    auto &overlay = GlobalLoadingOverlayWidget::of(this);
    if (state.isInProgress()) {
        overlay.show();
        return;
    }
    overlay.hide();
    if (state.isComplete())
        startFlow(this, signOutFlow(m_session.auth, state.data.value_or(std::nullopt)));
    else if (state.isError())
        GlobalBanner::showErrorBanner(state.error.value_or(t().somethingWentWrong()));
}

void ZaduSalesApp::logoutUser()
{
    if (!m_session.auth)
        return;
    // The question about an open order opens over the sale dialog the
    // cashier signs out from, not behind it.
    startFlow(this,
        onLogoutUser({ m_session.auth, m_session.logOut, m_session.sale, m_session.settings },
            topmostWindowOver(this)));
}

void ZaduSalesApp::closeEvent(QCloseEvent *event)
{
    if (m_readyToQuit || !m_session.auth || !hasOpenOrderToKeep(m_session.sale)) {
        QMainWindow::closeEvent(event);
        return;
    }
    // The host waits for the answer: the open order is kept first, then
    // the window closes for good.
    event->ignore();
    if (!m_quitting)
        startFlow(this, quitAfterOpenOrder());
}

QCoro::Task<> ZaduSalesApp::quitAfterOpenOrder()
{
    QPointer<ZaduSalesApp> self(this);
    m_quitting = true;
    co_await handleOpenOrder(m_session.sale);
    if (!self)
        co_return;
    m_readyToQuit = true;
    // The keeping may end before the refused close event has returned, and
    // Qt drops a close() made from inside one: close from the event loop.
    QTimer::singleShot(0, this, [this] { close(); });
}

void ZaduSalesApp::setVisibleToUser(bool visible)
{
    if (!m_session.app)
        return;
    m_session.app->onAppVisibilityChanged(visible);
    if (!visible)
        m_session.autoLogout->onAppHidden();
}

void ZaduSalesApp::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange)
        setVisibleToUser(!isMinimized());
    QMainWindow::changeEvent(event);
}

void ZaduSalesApp::hideEvent(QHideEvent *event)
{
    setVisibleToUser(false);
    QMainWindow::hideEvent(event);
}

void ZaduSalesApp::showEvent(QShowEvent *event)
{
    if (m_session.app) {
        m_session.app->onAppVisibilityChanged(true);
        m_session.app->onAppResumedFromBackground();
    }
    QMainWindow::showEvent(event);
}
