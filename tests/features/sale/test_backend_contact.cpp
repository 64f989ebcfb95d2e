// The sale says when the backend does not answer: a strip with the "no
// contact" text shows above the sale while its requests get no answer, and
// goes at the first answer. Without it a scan that reached nobody looked
// like a scan that did nothing.

#include "sale_test_support.h"
#include "test_registry.h"

#include "device/network_manager.h"
#include "features/sale/keyboard/open_sale_dialog.h"
#include "features/sale/keyboard/open_sale_view.h"
#include "features/sale/keyboard/sale_keyboard_mode_view.h"
#include "l10n/localizations.h"
#include "ui/status/backend_contact_banner.h"

#include <QApplication>

using namespace testing;

class TestBackendContact : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void theSaleShowsNoContactWhileRequestsGetNoAnswer_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::newRow("the connection dropped") << true;
        QTest::newRow("a gateway's 503") << false;
    }
    void theSaleShowsNoContactWhileRequestsGetNoAnswer()
    {
        QFETCH(bool, dropped);
        SaleHarness sale;
        QWidget window;
        window.resize(1200, 800);
        auto *home = new SaleKeyboardModeView(*sale.cubit, {}, &window);
        home->resize(1200, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *banner = home->findChild<BackendContactBanner *>();
        QVERIFY(banner);
        QVERIFY(!banner->isVisible());

        // A scan in the fresh sale starts with the new order.
        const QString orders
            = sale.demo.path(QStringLiteral("/tenants/demo-tenant/stores/demo-store/orders"));
        sale.backend().setOverride("POST", orders, dropped ? testing::dropped() : answerWith(503));
        await(sale.cubit->onCreateNewOrder(false, false));
        QVERIFY(!sale.state().hasOpenOrder());
        QVERIFY(banner->isVisible());
        QCOMPARE(banner->accessibleName(), t().backendNoContactBanner());
        QCOMPARE(banner->text(), t().backendNoContactBanner());

        // A sale opened meanwhile says it from its first frame.
        OpenSaleView view(*sale.cubit, {});
        auto *inSale = view.findChild<BackendContactBanner *>();
        QVERIFY(inSale);
        QVERIFY(!inSale->isHidden());

        sale.backend().clearOverrides();
        await(sale.cubit->onCreateNewOrder(false, false));
        QVERIFY(sale.state().hasOpenOrder());
        QVERIFY(!banner->isVisible());
        QVERIFY(inSale->isHidden());
    }
};

ZADU_TEST(TestBackendContact)
#include "test_backend_contact.moc"
