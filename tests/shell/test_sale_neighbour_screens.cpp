// The sale's neighbouring screens as start-up installs them: every entry
// has an opener, and one whose domain has no screen yet shows the
// not-in-this-version notice under its name and answers no result.

#include "features/orders/order_details_open/order_details_actions.h"
#include "features/orders/order_links.h"
#include "features/products/product_links.h"
#include "features/shared/shared_links.h"
#include "test_registry.h"

#include "features/products/product_info_dialog/product_info_dialog.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/purchasing/purchasing_links.h"
#include "features/reports/report_links.h"
#include "features/sale/sale_links.h"
#include "l10n/localizations.h"
#include "shell/app_session.h"
#include "shell/menu/page_not_available_dialog.h"
#include "shell/orders/order_screens.h"
#include "shell/purchasing/purchasing_screens.h"
#include "shell/startup/sale_neighbour_screens.h"
#include "shell/startup/screen_registry.h"
#include "ui/dialogs/dialog_driver.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {

QCoro::Task<> collect(SaleNeighbour neighbour, QWidget *context, std::shared_ptr<int> answer)
{
    *answer = (co_await openSaleNeighbour(neighbour, context)) ? 1 : 0;
}

} // namespace

class TestSaleNeighbourScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    void cleanup() { clearScreenRegistry(); }

    void everyEntryIsInstalled()
    {
        for (const SaleNeighbour each : allSaleNeighbours())
            QVERIFY(!bool(screenLinks<SaleLinks>().neighbour(each)));
        installSaleScreens(AppSessionHandle());
        installOrderScreens(AppSessionHandle());
        installPurchasingScreens(AppSessionHandle());
        for (const SaleNeighbour each : allSaleNeighbours())
            QVERIFY2(bool(screenLinks<SaleLinks>().neighbour(each)),
                qPrintable(saleNeighbourTitle(each)));
        // The purchasing screens' seams come with theirs.
        QVERIFY(bool(screenLinks<PurchasingLinks>().signedInUser));
        QVERIFY(bool(screenLinks<ProductLinks>().purchaseOrderSearch));
        QVERIFY(bool(screenLinks<ReportLinks>().openPurchaseOrder));
        // So do the order details' actions.
        QVERIFY(screenLinks<OrderLinks>().sale && screenLinks<OrderLinks>().payInvoice
            && screenLinks<OrderLinks>().repositories);
        // The ticket's delivery line opens its delivery.
        QVERIFY(bool(screenLinks<SharedLinks>().openDelivery));
        // And the order dialogs the sale opens over a sold order.
        QVERIFY(screenLinks<SaleLinks>().orders.openCredit
            && screenLinks<SaleLinks>().orders.openReceipts
            && screenLinks<SaleLinks>().orders.openDelivery);
        clearScreenRegistry();
        for (const SaleNeighbour each : allSaleNeighbours())
            QVERIFY(!bool(screenLinks<SaleLinks>().neighbour(each)));
    }

    void aMissingScreenShowsTheNotice()
    {
        installSaleScreens(AppSessionHandle());
        QWidget window;
        window.resize(900, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto answer = std::make_shared<int>(-1);
        // The till's screens install themselves after these at start-up, so
        // until then its entry answers with the notice.
        auto opening = collect(SaleNeighbour::till, &window, answer);
        auto *notice = dialogs::shownDialog<PageNotAvailableDialog>();
        QVERIFY(notice);
        bool named = false;
        for (auto *label : notice->findChildren<QLabel *>())
            named = named || label->text() == saleNeighbourTitle(SaleNeighbour::till);
        QVERIFY(named);
        dialogs::press(Qt::Key_Escape);
        QTRY_COMPARE(*answer, 0);
        Q_UNUSED(opening);
    }
};

ZADU_TEST(TestSaleNeighbourScreens)
#include "test_sale_neighbour_screens.moc"
