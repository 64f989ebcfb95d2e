// The sale's neighbouring screens as start-up installs them: every entry
// has an opener, and one whose domain has no screen yet shows the
// not-in-this-version notice under its name and answers no result.

#include "features/orders/order_details_open/order_details_actions.h"
#include "features/shared/delivery_opener.h"
#include "test_registry.h"

#include "features/products/product_info_dialog/product_info_dialog.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/reports/warehouse_history_openers.h"
#include "features/sale/sale_neighbours.h"
#include "l10n/localizations.h"
#include "shell/menu/page_not_available_dialog.h"
#include "shell/startup/sale_neighbour_screens.h"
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
    void cleanup() { removeSaleNeighbourScreens(); }

    void everyEntryIsInstalled()
    {
        for (const SaleNeighbour each : allSaleNeighbours())
            QVERIFY(!hasSaleNeighbour(each));
        installSaleNeighbourScreens();
        for (const SaleNeighbour each : allSaleNeighbours())
            QVERIFY2(hasSaleNeighbour(each), qPrintable(saleNeighbourTitle(each)));
        // The purchasing screens' seams come with them.
        QVERIFY(purchasingSignedInUserReaderInstalled());
        QVERIFY(bool(ProductCardOpeners::purchaseOrderSearch()));
        QVERIFY(bool(warehouseHistoryDocumentOpeners().openPurchaseOrder));
        // So do the order details' actions.
        QVERIFY(orderDetailsNeighbours().sale && orderDetailsNeighbours().payInvoice
            && orderDetailsNeighbours().repositories);
        // The ticket's delivery line opens its delivery.
        QVERIFY(bool(deliveryOpener()));
        // And the order dialogs the sale opens over a sold order.
        QVERIFY(saleOrderDialogs().openCredit && saleOrderDialogs().openReceipts
            && saleOrderDialogs().openDelivery);
        removeSaleNeighbourScreens();
        for (const SaleNeighbour each : allSaleNeighbours())
            QVERIFY(!hasSaleNeighbour(each));
    }

    void aMissingScreenShowsTheNotice()
    {
        installSaleNeighbourScreens();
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
