#include "api/http/token_session.h"
#include "data/repository/device_repository.h"
#include "data/support/files/file_save_dialog.h"
#include "data/support/session/token_refresh_notifier.h"
#include "device/device_manager.h"
#include "device/network_manager.h"
#include "device_test_support.h"
#include "features/payment/payment_links.h"
#include "features/products/product_links.h"
#include "foundation/error_reporter.h"
#include "shell/app_repositories.h"
#include "shell/connection/session_token_bridge.h"
#include "shell/error_reporting/http_error_reporter.h"
#include "shell/startup/app_startup.h"
#include "shell/startup/client_screens.h"
#include "test_registry.h"

#include "features/purchasing/purchasing_links.h"
#include "features/service/service_links.h"
#include "ui/files/host_file_save_dialog.h"
#include "ui/theme/app_theme.h"

#include <QApplication>

#include "features/orders/order_links.h"
#include "features/orders/ui_functions/order_search_entries.h"
#include "features/payment/entry/payment_entry.h"
#include "features/products/product_info_dialog/product_info_dialog.h"
#include "features/sale/sale_links.h"
#include "features/shared/shared_links.h"
#include "shell/menu/customer_search_handover.h"
#include "shell/products/product_dialogs.h"
#include <QJsonDocument>

#include <QJsonObject>
#include <QTest>

using namespace testing;

// Start-up installs the real seams, not the placeholders the lower layers
// fall back to, and a request made through what it built reaches the
// backend.
class TestAppStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        HttpClientWithMiddleware::resetNetwork();
        NetworkManager::reset();
        TokenRefreshNotifier::reset();
        backend.start();
        backend.route("POST", QStringLiteral("/v2/error-reports"),
            [](const standin::Request &, const standin::PathParams &) {
                return standin::Reply::empty(202);
            });
        // A device linked to the stand-in, as an earlier run left it stored.
        DeviceManager::reset();
        await(DeviceManager::instance().init(sandbox.options()));
        const auto linking = linkingTo(
            backend.baseUrl(), QStringLiteral("1700000000001"), backend.mintDeviceToken(3600));
        storeOnlyLink(linking);
        DeviceManager::reset();
    }
    void cleanup()
    {
        stopApplication();
        wipeStorage();
        HttpClientWithMiddleware::resetNetwork();
    }
    // Start-up installs the seams the sale and the order screens open each
    // other through.
    void clientScreensInstallTheirSeams()
    {
        installClientScreens();
        AppStartup startup;
        startAgainstTheStandIn(startup);
        // The marked lines' purchase orders and payment, and the customer
        // the central warehouse asks for before a payment.
        QVERIFY(screenLinks<SaleLinks>().selectedLines.choosePurchaseOrder
            && screenLinks<SaleLinks>().selectedLines.createPurchaseOrder
            && screenLinks<SaleLinks>().selectedLines.payLines);
        QVERIFY(screenLinks<PaymentLinks>().entryChecks.customerForCentralWarehouse);
        QVERIFY(bool(screenLinks<SharedLinks>().openPurchaseOrder));
        QVERIFY(bool(screenLinks<OrderLinks>().openHandling));
        QVERIFY(screenLinks<SaleLinks>().payment.featured && screenLinks<SaleLinks>().payment.pay);
        // The product card's reservations tab embeds the order search.
        QVERIFY(screenLinks<ProductLinks>().reservationSearch);
    }

    void installsEveryRealSeam()
    {
        AppStartup startup;
        startAgainstTheStandIn(startup);

        QVERIFY(startup.finished);
        QVERIFY(!startup.deviceFailure);
        QVERIFY(DeviceManager::instance().isInitialized());
        QVERIFY(DeviceManager::instance().hasOnboardingData());
        QVERIFY(dynamic_cast<HostReachabilityChecker *>(NetworkManager::instance().checker()));
        QVERIFY(NetworkManager::instance().currentState().hasInternetConnection);
        QVERIFY(TokenRefreshNotifier::instance().isInitialized());
        QVERIFY(!qApp->styleSheet().isEmpty());
        QCOMPARE(QApplication::palette().color(QPalette::Window),
            ThemeController::instance().colors().background);
        QVERIFY(dynamic_cast<SessionTokenBridge *>(&TokenSession::instance()));
        QVERIFY(dynamic_cast<HostFileSaveDialog *>(&FileSaveDialog::instance()));
        QVERIFY(dynamic_cast<ShellTypeaheadDialogs *>(&TypeaheadDialogs::instance()));
        const SaleLinks::Products &products = screenLinks<SaleLinks>().products;
        QVERIFY(products.productSearch && products.variantSearch && products.productCard
            && products.packageSlots && products.productFilter);
        QVERIFY(screenLinks<ProductLinks>().addAddon);
        QVERIFY(hasCustomerSearchOpener());
        QVERIFY(screenLinks<SaleLinks>().customers.searchCustomer
            && screenLinks<SaleLinks>().customers.editCustomer
            && screenLinks<SaleLinks>().customers.updateCustomer);
        QVERIFY(screenLinks<SaleLinks>().customers.openCustomerCard
            && screenLinks<SaleLinks>().customers.selectCustomerContact);
        QVERIFY(bool(screenLinks<SharedLinks>().openCustomerCard));
        QVERIFY(bool(screenLinks<SharedLinks>().openServiceOrder));
        QVERIFY(screenLinks<ServiceLinks>().openOrderAtTill);
        QVERIFY(screenLinks<PurchasingLinks>().openReceivement
            && screenLinks<PurchasingLinks>().openReceivementList
            && screenLinks<PurchasingLinks>().openReceivementCreatedOptions
            && screenLinks<PurchasingLinks>().openReceivementHistory);
        QVERIFY(screenLinks<PurchasingLinks>().openReservations);
        QVERIFY(screenLinks<PurchasingLinks>().createRmaFromPurchaseOrder);
        QVERIFY(
            screenLinks<ServiceLinks>().createRmaOrder && screenLinks<ServiceLinks>().openRmaOrder);
        const SharedLinks &shared = screenLinks<SharedLinks>();
        QVERIFY(shared.openSellerReport && shared.openQuickTotals && shared.openWarehouseHistory);
        const auto *reporter = dynamic_cast<HttpErrorReporter *>(&ErrorReporter::instance());
        QVERIFY(reporter);
        QVERIFY(reporter->isSending());
        QVERIFY(startup.clients && startup.repositories);

        // Through the repositories, the connectivity guard and the device
        // token, to the stand-in.
        const auto health = await(startup.repositories->deviceRepository().getHealth());
        Q_UNUSED(health);
        QCOMPARE(backend.requests("GET", QStringLiteral("/v2/health")).size(), 1);
    }

    void reportsCarryTheSessionTagsAndNoSecret()
    {
        AppStartup startup;
        startAgainstTheStandIn(startup);

        ErrorReporter::instance().captureException(
            QStringLiteral("boom password=hunter2 Bearer abc.def.ghi"), QStringLiteral("frame 1"));
        QTRY_COMPARE(backend.requests("POST", QStringLiteral("/v2/error-reports")).size(), 1);
        const QByteArray sent
            = backend.requests("POST", QStringLiteral("/v2/error-reports")).constFirst().body;
        QVERIFY(!sent.contains("hunter2"));
        QVERIFY(!sent.contains("abc.def.ghi"));
        const auto body = QJsonDocument::fromJson(sent).object();
        QVERIFY(body.value(u"message").toString().startsWith(u"boom"));
        QCOMPARE(body.value(u"stackTrace").toString(), QStringLiteral("frame 1"));
        QCOMPARE(
            body.value(u"environment").toString(), DeviceManager::instance().environmentName());
        const auto tags = body.value(u"tags").toObject();
        QCOMPARE(
            tags.value(u"environmentUrl").toString(), DeviceManager::instance().environmentUrl());
        QCOMPARE(tags.value(u"environmentVersion").toString(), QStringLiteral("v2"));
        // Before the device information is read, its facts are absent.
        for (const char *key :
            { "deviceIdentifier", "tenantName", "tenantUid", "storeName", "storeUid", "tillName",
                "tillUid", "tillNumber", "tenantUserUid", "tenantUserName", "tenantUserEmail" })
            QCOMPARE(tags.value(QLatin1StringView(key)).toString(), QStringLiteral("null"));
    }

    void aFailedDeviceSessionEndsStartUpBeforeAnyRequest()
    {
        AppStartup startup;
        AppStartupOptions options;
        options.storage = sandbox.options();
        options.storage.openPreferences = []() -> std::unique_ptr<QSettings> {
            throw std::runtime_error("The preference store cannot be opened");
        };
        DeviceManager::reset();
        backend.clearRequests();
        await(startApplication(startup, options));
        QVERIFY(startup.finished);
        QVERIFY(startup.deviceFailure);
        QVERIFY(!startup.clients);
        QVERIFY(!startup.updates);
        QVERIFY(!dynamic_cast<HttpErrorReporter *>(&ErrorReporter::instance()));
        QCoreApplication::processEvents();
        QVERIFY(backend.requests().isEmpty());
    }

    void reportsNeverTravelInTheClear_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<bool>("sending");
        QTest::newRow("https") << u"https://reports.example.com/api"_qs << true;
        QTest::newRow("http to this machine") << u"http://127.0.0.1:9/r"_qs << true;
        QTest::newRow("http elsewhere") << u"http://reports.example.com/api"_qs << false;
        QTest::newRow("none") << QString() << false;
        QTest::newRow("not a web address") << u"file:///tmp/reports"_qs << false;
    }
    void reportsNeverTravelInTheClear()
    {
        QFETCH(QString, endpoint);
        QFETCH(bool, sending);
        QCOMPARE(HttpErrorReporter(QUrl(endpoint)).isSending(), sending);
    }

private:
    // Start-up over the stored link, reporting errors to the stand-in.
    void startAgainstTheStandIn(AppStartup &startup)
    {
        AppStartupOptions options;
        options.storage = sandbox.options();
        options.errorReportEndpoint
            = QUrl(backend.baseUrl().toString() + QStringLiteral("/error-reports"));
        await(startApplication(startup, options));
    }

    standin::Backend backend;
    StorageSandbox sandbox;
};

ZADU_TEST(TestAppStartup)
#include "test_app_startup.moc"
