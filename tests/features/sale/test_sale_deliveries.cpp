// The sale's delivery operations against the demo tenant: handing a line
// over now (its emptied delivery goes with it) and removing a delivery
// (its lines go back to the store's stock), with the requests that get
// there and what a refusal leaves.

#include "sale_test_support.h"
#include "test_registry.h"

#include <QJsonArray>

using namespace testing;

namespace {

const QString kDefaultWarehouse = QStringLiteral("demo-warehouse"); // the device store's

int deliveriesOnBackend(SaleHarness &sale, const Order &order)
{
    return int(
        await(sale.orders().listDeliveriesForAnOrder(order.orderUid, order.storeUid, tenant()))
            .items.size());
}

} // namespace

class TestSaleDeliveries : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void handingOverNow_data()
    {
        QTest::addColumn<int>("linesOnDelivery");
        QTest::addColumn<bool>("deliveryRemoved");
        QTest::newRow("the only line removes its delivery") << 1 << true;
        QTest::newRow("one of two keeps it") << 2 << false;
    }
    // The line is sent with its quantity, the serial number, the warehouse
    // and no delivery, reservation or purchase-order line; the sale then
    // shows the order and deliveries as the backend holds them.
    void handingOverNow()
    {
        QFETCH(int, linesOnDelivery);
        QFETCH(bool, deliveryRemoved);
        SaleHarness sale;
        const auto [order, deliveryUid] = sale.orderWithDelivery(linesOnDelivery);
        const OrderItem item = order.items.first();
        await(sale.cubit->onOrderItemDeliverySetToNow(
            item, QStringLiteral("SN-1"), kDefaultWarehouse));
        const auto puts = sale.sent("PUT", QStringLiteral("/items/") + item.orderItemUid);
        QCOMPARE(puts.size(), 1);
        QCOMPARE(puts[0].json().toObject(),
            (QJsonObject { { u"quantityOrdered"_qs, 100 }, { u"serialnumber"_qs, u"SN-1"_qs },
                { u"warehouseUid"_qs, kDefaultWarehouse }, { u"deliveryUid"_qs, QString() },
                { u"reservationType"_qs, u"NONE"_qs },
                { u"purchaseOrderItemUid"_qs, QString() } }));
        QCOMPARE(sale.count("DELETE", QStringLiteral("/deliveries/") + deliveryUid),
            deliveryRemoved ? 1 : 0);
        // After a removal the order is read again and replaces the answer.
        QCOMPARE(sale.count("GET", QStringLiteral("/orders/") + order.orderUid),
            deliveryRemoved ? 1 : 0);
        QVERIFY(sale.state().orderItemUpdateState.isComplete());
        QCOMPARE(deliveriesOnBackend(sale, order), deliveryRemoved ? 0 : 1);
        QCOMPARE(sale.state().deliveries.data->size(), deliveryRemoved ? 0 : 1);
        QVERIFY(sale.state().openOrder()->items.first().deliveryUid.isEmpty());
    }

    // Three lines go back to the store's default warehouse one by one, then
    // the delivery goes, then deliveries and order are read once each.
    void removingADeliveryWithThreeLines()
    {
        SaleHarness sale;
        const auto [order, deliveryUid] = sale.orderWithDelivery(3);
        await(sale.cubit->onDeleteDelivery(deliveryUid));
        QStringList sequence;
        for (const auto &request : sale.demo.d.backend.requests()) {
            if (request.method == "PUT" && request.path.contains(u"/items/"_qs)) {
                QCOMPARE(request.json().toObject(),
                    (QJsonObject { { u"warehouseUid"_qs, kDefaultWarehouse },
                        { u"deliveryUid"_qs, QString() },
                        { u"reservationType"_qs, u"WAREHOUSE"_qs } }));
                sequence << u"line"_qs;
            } else if (request.method == "DELETE") {
                sequence << u"delivery"_qs;
            } else if (request.method == "GET" && request.path.endsWith(u"/deliveries"_qs)) {
                sequence << u"deliveries"_qs;
            } else if (request.method == "GET" && request.path.endsWith(order.orderUid)) {
                sequence << u"order"_qs;
            }
        }
        QCOMPARE(
            sequence, (QStringList { "line", "line", "line", "delivery", "deliveries", "order" }));
        QVERIFY(sale.state().orderDeliveryDeleteState.isComplete());
        QVERIFY(sale.state().deliveries.data->isEmpty());
        for (const auto &item : sale.state().openOrder()->items) {
            QVERIFY(item.deliveryUid.isEmpty());
            QCOMPARE(item.reservationType, SalesReservationTypeENUM::warehouse);
        }
    }

    // The second line is refused: the first stays moved, the delivery is
    // not removed, and the status carries the message.
    void aRefusedLineStopsTheRemoval()
    {
        SaleHarness sale;
        const auto [order, deliveryUid] = sale.orderWithDelivery(3);
        const QString refused = order.items[1].orderItemUid;
        sale.refuse("PUT", QStringLiteral("/stores/demo-store/orders/{orderUid}/items/") + refused,
            QStringLiteral("Linjen er plukket"));
        await(sale.cubit->onDeleteDelivery(deliveryUid));
        QVERIFY(sale.state().orderDeliveryDeleteState.isError());
        QCOMPARE(*sale.state().orderDeliveryDeleteState.error, u"Linjen er plukket"_qs);
        QCOMPARE(sale.count("DELETE", QStringLiteral("/deliveries/") + deliveryUid), 0);
        QCOMPARE(deliveriesOnBackend(sale, order), 1);
        const Order onBackend
            = await(sale.orders().getOrder(order.orderUid, order.storeUid, tenant()));
        // The lines sent before the refused one stay moved; none after it
        // was tried.
        int sentBefore = 0;
        for (const auto &request : sale.demo.d.backend.requests()) {
            if (request.method != "PUT")
                continue;
            if (request.path.endsWith(refused))
                break;
            ++sentBefore;
        }
        QCOMPARE(sale.count("PUT", QStringLiteral("/items/") + refused), 1);
        int moved = 0;
        for (const auto &item : onBackend.items) {
            if (item.orderItemUid == refused)
                QCOMPARE(item.deliveryUid, deliveryUid);
            moved += item.deliveryUid.isEmpty();
        }
        QCOMPARE(moved, sentBefore);
        int sentAll = 0;
        for (const auto &request : sale.demo.d.backend.requests())
            sentAll += request.method == "PUT";
        QCOMPARE(sentAll, sentBefore + 1);
    }

    // An empty uid, and a second removal while one runs, do nothing.
    void removalIsNotStartedTwice()
    {
        SaleHarness sale;
        const auto [order, deliveryUid] = sale.orderWithDelivery(1);
        await(sale.cubit->onDeleteDelivery(QString()));
        QVERIFY(sale.demo.d.backend.requests().isEmpty());
        sale.hold("DELETE",
            QStringLiteral("/stores/demo-store/orders/{orderUid}/deliveries/{deliveryUid}"));
        auto first = sale.cubit->onDeleteDelivery(deliveryUid);
        QVERIFY(sale.state().orderDeliveryDeleteState.isInProgress());
        await(sale.cubit->onDeleteDelivery(deliveryUid));
        QTRY_VERIFY_WITH_TIMEOUT(
            sale.count("DELETE", QStringLiteral("/deliveries/") + deliveryUid) == 1, 20000);
        sale.backend().releaseHeld();
        await(std::move(first));
        QCOMPARE(sale.count("DELETE", QStringLiteral("/deliveries/") + deliveryUid), 1);
        QVERIFY(sale.state().orderDeliveryDeleteState.isComplete());
    }

    // A removal waiting behind another operation counts as asked for: a
    // second press while it waits queues nothing.
    void aWaitingRemovalIsNotAskedTwice()
    {
        SaleHarness sale;
        const auto [order, deliveryUid] = sale.orderWithDelivery(2);
        sale.hold("GET", QStringLiteral("/handlings"));
        auto reading = sale.cubit->onFetchHandlings();
        QTRY_COMPARE(sale.count("GET", QStringLiteral("/handlings")), 1);
        auto first = sale.cubit->onDeleteDelivery(deliveryUid);
        auto second = sale.cubit->onDeleteDelivery(deliveryUid);
        QVERIFY(!sale.state().orderDeliveryDeleteState.isInProgress());
        sale.backend().releaseHeld();
        await(std::move(reading));
        await(std::move(first));
        await(std::move(second));
        QVERIFY(sale.state().orderDeliveryDeleteState.isComplete());
        QCOMPARE(sale.count("DELETE", QStringLiteral("/deliveries/") + deliveryUid), 1);
        QCOMPARE(sale.count("PUT", QStringLiteral("/items/") + order.items[0].orderItemUid), 1);
        QCOMPARE(sale.count("PUT", QStringLiteral("/items/") + order.items[1].orderItemUid), 1);
        // Once it ended, the next removal may be asked for again.
        const auto [other, otherDelivery] = sale.orderWithDelivery(1);
        await(sale.cubit->onDeleteDelivery(otherDelivery));
        QCOMPARE(sale.count("DELETE", QStringLiteral("/deliveries/") + otherDelivery), 1);
    }
};

ZADU_TEST(TestSaleDeliveries)
#include "test_sale_deliveries.moc"
