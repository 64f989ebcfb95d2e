// The no-internet dialog over a real window, driven through the built
// connectivity watch: it opens when the connection drops while a user works
// or a request is refused offline, once however many reasons arrive, closes
// by itself when the internet is back, and opens again on the next loss.

#include "api/http/http_client_with_middleware.h"
#include "api/http/middlewares.h"
#include "device/network_manager.h"
#include "device_test_support.h"
#include "l10n/localizations.h"
#include "manual_reachability_checker.h"
#include "shell/connection/app_network_connection_cubit.h"
#include "shell/connection/network_connection_listener.h"
#include "test_registry.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {
using Status = ReachabilityChecker::Status;

QList<NoInternetConnectionDialog *> openDialogs()
{
    QList<NoInternetConnectionDialog *> out;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<NoInternetConnectionDialog *>(top);
            dialog && dialog->isVisible())
            out << dialog;
    }
    return out;
}

// A window whose page sits inside the listener, as the root places it.
struct Window {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    NetworkConnectionListener *listener = nullptr;
    NetworkConnectionBuilder *cloud = nullptr;

    Window()
    {
        auto *page = new QWidget;
        auto *column = new QVBoxLayout(page);
        cloud = new NetworkConnectionBuilder(
            new QLabel(QStringLiteral("online")), new QLabel(QStringLiteral("offline")));
        column->addWidget(cloud);
        listener = new NetworkConnectionListener(page);
        (new QVBoxLayout(window.get()))->addWidget(listener);
        window->resize(900, 700);
    }
    bool show()
    {
        window->show();
        // Active: the application's return to the front (which checks the
        // reachability at once) is behind it.
        return QTest::qWaitForWindowActive(window.get());
    }
};
} // namespace

class TestNoInternetDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    void init()
    {
        NetworkManager::reset();
        auto checker = std::make_unique<ManualReachabilityChecker>(
            Status { true, ConnectivityResult::wifi });
        m_checker = checker.get();
        NetworkManager::instance().init(std::move(checker));
    }
    void cleanup()
    {
        for (NoInternetConnectionDialog *dialog : openDialogs())
            dialog->closeWithoutResult();
        QCoreApplication::processEvents();
        NetworkManager::reset();
    }

    void opensWhenTheConnectionDropsAndClosesWhenItReturns()
    {
        Window w;
        QVERIFY(w.show());
        QVERIFY(openDialogs().isEmpty());
        QVERIFY(w.cloud->showsConnected());

        m_checker->set({ false, ConnectivityResult::wifi });
        QTRY_COMPARE(openDialogs().size(), 1);
        NoInternetConnectionDialog *dialog = openDialogs().first();
        QCOMPARE(dialog->windowTitle(), t().noInternetConnectionDialogTitle());
        QVERIFY(w.listener->isDialogOpen());
        QVERIFY(!w.cloud->showsConnected());
        // On a Wi-Fi without internet there is no "no network" line.
        QVERIFY(!dialog->noNetworkWarning()->isVisible());

        m_checker->set({ true, ConnectivityResult::wifi });
        QTRY_VERIFY(openDialogs().isEmpty());
        QTRY_VERIFY(!w.listener->isDialogOpen());
        QVERIFY(w.cloud->showsConnected());

        m_checker->set({ false, ConnectivityResult::ethernet });
        QTRY_COMPARE(openDialogs().size(), 1);
    }

    void noNetworkAtAllShowsTheWarningLine()
    {
        Window w;
        QVERIFY(w.show());
        m_checker->set({ false, ConnectivityResult::none });
        QTRY_COMPARE(openDialogs().size(), 1);
        NoInternetConnectionDialog *dialog = openDialogs().first();
        QVERIFY(dialog->noNetworkWarning()->isVisible());
        // The line follows the link while the dialog stays.
        m_checker->set({ false, ConnectivityResult::wifi });
        QTRY_VERIFY(!dialog->noNetworkWarning()->isVisible());
        QCOMPARE(openDialogs().size(), 1);
    }

    void refusedRequestsOpenOneDialogAndAgainAfterItWasClosed()
    {
        Window w;
        QVERIFY(w.show());
        m_checker->set({ false, ConnectivityResult::wifi });
        QTRY_COMPARE(openDialogs().size(), 1);
        NetworkManager::instance().notifyFailedHttpRequest();
        NetworkManager::instance().notifyFailedHttpRequest();
        QCoreApplication::processEvents();
        QCOMPARE(openDialogs().size(), 1);

        // Closed by hand (Esc) while still unable to reach the backend.
        NoInternetConnectionDialog *dialog = openDialogs().first();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(openDialogs().isEmpty());
        QTRY_VERIFY(!w.listener->isDialogOpen());

        NetworkManager::instance().notifyFailedHttpRequest();
        QTRY_COMPARE(openDialogs().size(), 1);
    }

    void nothingOpensBeforeTheWindowIsShown()
    {
        Window w;
        m_checker->set({ false, ConnectivityResult::wifi });
        QCoreApplication::processEvents();
        QVERIFY(openDialogs().isEmpty());
        QVERIFY(!w.listener->isDialogOpen());
        // Starting offline: shown, the window tells the user at once.
        QVERIFY(w.show());
        QTRY_COMPARE(openDialogs().size(), 1);
    }

    void nothingOpensBeforeTheWatchHasAskedTheHost()
    {
        NetworkManager::reset();
        Window w;
        QVERIFY(w.show());
        QCoreApplication::processEvents();
        QVERIFY(openDialogs().isEmpty());
    }

    // A backend that does not answer is no connection either: the cloud
    // shows it at the first exchange without an answer and comes back at the
    // first answer, while the host's network never changed (and so no
    // blocking dialog opens).
    void theCloudFollowsTheBackendsAnswers()
    {
        standin::Backend backend;
        QVERIFY(backend.start() != 0);
        Window w;
        QVERIFY(w.show());
        QVERIFY(w.cloud->showsConnected());
        auto client = HttpClientWithMiddleware::build(
            { std::make_shared<EnsureInternetConnectionHTTPMiddleware>() });
        const QUrl health(backend.baseUrl().toString() + QStringLiteral("/health"));

        backend.setOverride("GET", QStringLiteral("/v2/health"), testing::dropped());
        QVERIFY_THROWS_EXCEPTION(
            NoInternetConnectionException, testing::await(client->get(health)));
        QVERIFY(!w.cloud->showsConnected());
        QVERIFY(!NetworkManager::instance().isBackendAnswering());
        QVERIFY(openDialogs().isEmpty());

        backend.clearOverrides();
        testing::await(client->get(health));
        QVERIFY(w.cloud->showsConnected());
        QVERIFY(NetworkManager::instance().isBackendAnswering());
        HttpClientWithMiddleware::resetNetwork();
    }

private:
    ManualReachabilityChecker *m_checker = nullptr;
};

ZADU_TEST(TestNoInternetDialog)
#include "test_no_internet_dialog.moc"
