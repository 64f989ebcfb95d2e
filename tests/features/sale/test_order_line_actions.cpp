// The warehouse choice of one order line against the demo tenant, answered
// with real keys and clicks: handing a line on a delivery over now asks
// first, and an emptied delivery is removed exactly once.

#include "sale_test_support.h"
#include "test_registry.h"

#include "../../ui/dialogs/dialog_driver.h"
#include "data/repository/stock_repository.h"
#include "data/repository/warehouse_repository.h"
#include "features/sale/add_product/sale_flow_repositories.h"
#include "features/sale/order_line_actions.h"
#include "features/sale/sale_links.h"
#include "features/shared/serialnumbers/serialnumber_input_dialog.h"
#include "features/shared/warehouses/select_warehouse_with_access_dialog.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/global_list_tile_widget.h"

#include <QApplication>
#include <QLabel>

using namespace testing;

namespace {

// Runs the warehouse choice for a line on a delivery and checks the question asked, the requests
// sent and how often the delivery is deleted. Each row builds an order with one delivery, puts one
// or two lines on it, opens the choice and clicks a warehouse tile, which tileNamed finds by its
// accessible name among the visible tiles. The confirm dialog is then answered by key, and a
// serial number dialog may follow on yes. The test counts requests only after the dialogs have
// closed and the running action has ended.
GlobalListTileWidget *tileNamed(QWidget *dialog, const QString &name)
{
    for (auto *tile : dialog->findChildren<GlobalListTileWidget *>()) {
        if (tile->isVisible() && tile->accessibleName() == name)
            return tile;
    }
    return nullptr;
}

// Takes in every label below the dialog, hidden ones too, so the caller can look for the question
// without knowing which label holds it and can print them all when it is missing.
QStringList labelTexts(QWidget *dialog)
{
    QStringList out;
    for (auto *label : dialog->findChildren<QLabel *>())
        out << label->text();
    return out;
}

} // namespace

class TestOrderLineActions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void deliverNowFromDelivery_data()
    {
        QTest::addColumn<int>("linesOnDelivery");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("deletions");
        // Read from the translations here, after initTestCase has set the language, so the
        // expected texts are in the language the dialog will use.
        const QString only = t().orderDeliveryChangingToDeliverNowDeleteExistingDeliveryWarning();
        const QString plain = t().orderDeliveryChangingToDeliverNowWarning();
        QTest::newRow("the only line, yes: one removal") << 1 << true << only << 1;
        QTest::newRow("the only line, no: nothing") << 1 << false << only << 0;
        QTest::newRow("one of two, yes: the delivery stays") << 2 << true << plain << 0;
    }
    // The question names the delivery's removal only for its last line; on
    // yes the line is handed over once and the emptied delivery removed once.
    void deliverNowFromDelivery()
    {
        QFETCH(int, linesOnDelivery);
        QFETCH(bool, answerYes);
        QFETCH(QString, question);
        QFETCH(int, deletions);
        SaleHarness sale;
        StockRepository stock { sale.demo.api() };
        WarehouseRepository warehouses { sale.demo.api() };
        // The lambda keeps its own copy of the struct, but the pointers inside lead to
        // repositories that are locals of this test. The link is therefore emptied again at the
        // end.
        screenLinks<SaleLinks>().flowRepositories =
            [r = SaleFlowRepositories { &sale.repos.products, &stock, &warehouses }] { return r; };
        QWidget window;
        window.resize(1200, 800);
        window.show();
        activate(&window);
        // The jacket has stock in the store's own warehouses to choose from.
        const Order created = sale.openOrderWith({});
        const QString tenant = QString::fromLatin1(standin::kDemoTenant);
        const QString deliveryUid
            = await(sale.repos.orders.createOrderDelivery(
                        OrderDeliveryCreate {}, created.orderUid, created.storeUid, tenant))
                  .deliveryUid;
        for (int i = 0; i < linesOnDelivery; ++i) {
            OrderItemCreate line;
            line.productUid = QStringLiteral("demo-product-bergans-letto-jakke");
            // Quantities are in hundredths, so 100 is one piece.
            line.quantityOrdered = 100;
            line.deliveryUid = deliveryUid;
            await(sale.repos.orders.createOrderItem(
                line, created.orderUid, created.storeUid, tenant));
        }
        // The delivery and its lines were created straight through the repository, so the sale
        // does not know them until it reads the order again. Only then does its state have an item
        // to take.
        await(sale.cubit->onRefreshOrder());
        sale.backend().clearRequests();
        const OrderItem item = sale.state().openOrder()->items.first();
        auto running = onOpenOrderItemSelectWarehouseDialog(&window, sale.cubit.get(), true, item);
        auto *choice = dialogs::shownDialog<SelectWarehouseWithAccessDialog>();
        QVERIFY(choice);
        // The warehouses come from the backend.
        QTRY_VERIFY(tileNamed(choice, QStringLiteral("Bakrom")));
        QTest::mouseClick(tileNamed(choice, QStringLiteral("Bakrom")), Qt::LeftButton);
        auto *confirm = dialogs::shownDialog<GlobalConfirmDialog>();
        QVERIFY(confirm);
        QVERIFY2(labelTexts(confirm).contains(question), qPrintable(labelTexts(confirm).join('|')));
        if (answerYes)
            dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        else
            dialogs::press(Qt::Key_Escape);
        // A line that may carry a serial number is asked for one, left empty.
        if (answerYes && dialogs::shownDialog<SerialnumberInputDialog>())
            dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        // No modal dialog may be left before the action is awaited, since an unanswered one would
        // keep the action from ending.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        await(std::move(running));
        const int handedOver = answerYes ? 1 : 0;
        QTRY_COMPARE(int(sale.sent("PUT", QStringLiteral("/items/") + item.orderItemUid).size()),
            handedOver);
        QTRY_VERIFY(!sale.state().orderItemUpdateState.isInProgress());
        // Counting deletions at once could miss one still under way. After this wait, zero means
        // none was sent, and one means it was not sent twice.
        QVERIFY(waitForSentRequests(sale.backend()));
        QCOMPARE(sale.count("DELETE", QStringLiteral("/deliveries/") + deliveryUid), deletions);
        screenLinks<SaleLinks>().flowRepositories = {};
    }
};

ZADU_TEST(TestOrderLineActions)
#include "test_order_line_actions.moc"
