// The sale's handlings, line reservations and purchase orders from the
// marked lines, against the demo tenant: the handling the order ends with
// and the requests that get it there, the reservation change flags, and the
// marked lines added to a purchase order with their reservations pointed at
// the new purchase-order lines.

#include "purchase_order_test_support.h"
#include "test_registry.h"

#include "l10n/localizations.h"

#include <QJsonArray>

using namespace testing;

namespace {

const QString kPickup = QStringLiteral("demo-handling-pickup");
const QString kMount = QStringLiteral("demo-handling-mount");
const QString kHandlingsKanne = QStringLiteral("demo-order-product-kanne");

Handling handlingNamed(const QString &uid)
{
    Handling handling;
    handling.handlingUid = uid;
    return handling;
}

QStringList handlingsOf(const Order &order)
{
    QStringList uids;
    for (const auto &each : order.orderhandlings)
        uids << each.handlingUid;
    return uids;
}

PurchaseOrderItemCreate purchaseLine(const QString &productUid, qint64 quantity = 100)
{
    PurchaseOrderItemCreate create;
    create.productUid = productUid;
    create.quantityOrdered = quantity;
    return create;
}

// An open order whose lines are reserved from the store's stock: lines that
// can be delivered.
Order reservedFromStock(SaleHarness &sale, const QStringList &productUids)
{
    sale.openOrderWith({});
    for (const auto &uid : productUids)
        await(sale.cubit->onProductAdded(productNamed(uid), {}, 1, std::nullopt, false, true));
    sale.backend().clearRequests();
    return *sale.state().openOrder();
}

} // namespace

class TestSaleHandlingsAndPurchaseOrders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    // The tenant's handlings are read once; after a failure the next call
    // reads them again.
    void handlingsAreReadOnce()
    {
        SaleHarness sale;
        sale.backend().setOverride("GET",
            sale.demo.path(QStringLiteral("/tenants/demo-tenant/handlings")),
            answerWith(
                503, standin::Reply::error(503, u"ErrUnavailable"_qs, u"Prøv igjen"_qs).body, 1));
        await(sale.cubit->onFetchHandlings());
        QVERIFY(sale.state().handlings.isError());
        sale.backend().clearRequests();
        await(sale.cubit->onFetchHandlings());
        await(sale.cubit->onFetchHandlings());
        QCOMPARE(sale.count("GET", QStringLiteral("/handlings")), 1);
        QVERIFY(sale.state().handlings.isComplete());
        QCOMPARE(sale.state().handlings.data->size(), 2);
    }

    void choosingTheHandling_data()
    {
        QTest::addColumn<QString>("before"); // empty for none
        QTest::addColumn<QString>("chosen"); // empty for none
        QTest::addColumn<int>("deletes");
        QTest::addColumn<int>("creates");
        QTest::newRow("a first one") << QString() << kPickup << 0 << 1;
        QTest::newRow("the one it has") << kPickup << kPickup << 0 << 0;
        QTest::newRow("another one") << kPickup << kMount << 1 << 1;
        QTest::newRow("none") << kPickup << QString() << 1 << 0;
    }
    // The order ends with at most the chosen handling, the order is read
    // again and shown.
    void choosingTheHandling()
    {
        QFETCH(QString, before);
        QFETCH(QString, chosen);
        QFETCH(int, deletes);
        QFETCH(int, creates);
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        if (!before.isEmpty())
            await(sale.cubit->onUpdateHandlingOnOrder(handlingNamed(before)));
        QCOMPARE(handlingsOf(*sale.state().openOrder()),
            before.isEmpty() ? QStringList {} : QStringList { before });
        sale.backend().clearRequests();
        sale.record();
        await(sale.cubit->onUpdateHandlingOnOrder(
            chosen.isEmpty() ? std::nullopt : std::optional(handlingNamed(chosen))));
        const QString handlings
            = QStringLiteral("/orders/") + sale.state().openOrder()->orderUid + u"/handlings"_qs;
        int deleted = 0;
        for (const auto &request : sale.demo.d.backend.requests())
            deleted += request.method == "DELETE" && request.path.contains(handlings + u'/');
        QCOMPARE(deleted, deletes);
        const auto created = sale.sent("POST", handlings);
        QCOMPARE(created.size(), creates);
        if (creates)
            QCOMPARE(created[0].json().toObject(), (QJsonObject { { u"handlingUid"_qs, chosen } }));
        QVERIFY(sale.outcome(&SaleState::orderHandlingUpdateState).isComplete());
        QCOMPARE(handlingsOf(*sale.state().openOrder()),
            chosen.isEmpty() ? QStringList {} : QStringList { chosen });
    }

    // The new handling is refused after the old one went: the status says
    // so, the old one stays deleted, the sale keeps the order it showed.
    void aRefusedHandlingKeepsWhatWasDone()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        await(sale.cubit->onUpdateHandlingOnOrder(handlingNamed(kPickup)));
        const Order shown = *sale.state().openOrder();
        sale.refuse("POST", QStringLiteral("/stores/demo-store/orders/{orderUid}/handlings"),
            QStringLiteral("Håndteringen kan ikke velges"));
        await(sale.cubit->onUpdateHandlingOnOrder(handlingNamed(kMount)));
        QVERIFY(sale.state().orderHandlingUpdateState.isError());
        QCOMPARE(*sale.state().orderHandlingUpdateState.error,
            QStringLiteral("Håndteringen kan ikke velges"));
        QCOMPARE(*sale.state().openOrder(), shown);
        const Order onBackend
            = await(sale.orders().getOrder(shown.orderUid, shown.storeUid, tenant()));
        QVERIFY(onBackend.orderhandlings.isEmpty());
    }

    void reservationFlags_data()
    {
        using R = SalesReservationTypeENUM;
        QTest::addColumn<R>("from");
        QTest::addColumn<R>("to");
        QTest::addColumn<bool>("toRequest");
        QTest::addColumn<bool>("toPurchaseOrder");
        QTest::newRow("requested again")
            << R::requestPurchaseorder << R::requestPurchaseorder << false << false;
        QTest::newRow("from a purchase order to requested")
            << R::purchaseorder << R::requestPurchaseorder << true << false;
        QTest::newRow("from stock to a purchase order")
            << R::warehouse << R::purchaseorder << false << true;
        QTest::newRow("to stock") << R::requestPurchaseorder << R::warehouse << false << false;
    }
    // The flags compare the line as it was passed with the new type; the
    // update sends the type and only the values given.
    void reservationFlags()
    {
        QFETCH(SalesReservationTypeENUM, from);
        QFETCH(SalesReservationTypeENUM, to);
        QFETCH(bool, toRequest);
        QFETCH(bool, toPurchaseOrder);
        SaleHarness sale;
        OrderItem item = sale.openOrderWith({ kKaffe }).items.first();
        item.reservationType = from;
        sale.backend().clearRequests();
        await(sale.cubit->onOrderItemReservationChanged(item, to, std::nullopt));
        const auto puts = sale.sent("PUT", QStringLiteral("/items/") + item.orderItemUid);
        QCOMPARE(puts.size(), 1);
        QCOMPARE(puts[0].json().toObject().keys(), QStringList { "reservationType" });
        const auto &update = sale.state().orderItemUpdateState;
        QVERIFY(update.isComplete());
        QCOMPARE(update.data->orderItem, item);
        QCOMPARE(update.data->reservationChangedToRequestPurchaseOrder, toRequest);
        QCOMPARE(update.data->reservationChangedToPurchaseOrder, toPurchaseOrder);
        QCOMPARE(sale.state().openOrder()->items.first().reservationType, to);
    }

    // Kopp is refused: the other lines are still marked to be ordered later,
    // the batch completes, and the refusal is what the line status holds at
    // its end (the line after Kopp had set it again).
    void batchToOrderLaterWithOneLineRefused()
    {
        SaleHarness sale;
        const Order order = reservedFromStock(sale, { kKaffe, kKopp, kHandlingsKanne });
        const QString refused = order.items[1].orderItemUid;
        sale.refuse("PUT", QStringLiteral("/stores/demo-store/orders/{orderUid}/items/") + refused);
        sale.backend().clearRequests();
        sale.record();
        await(sale.cubit->onBatchUpdateReservationTypeOnItemsToRequestPurchase());
        QCOMPARE(sale.count("PUT", QStringLiteral("/items/") + order.items[0].orderItemUid), 1);
        QCOMPARE(sale.count("PUT", QStringLiteral("/items/") + refused), 1);
        QCOMPARE(sale.count("PUT", QStringLiteral("/items/") + order.items[2].orderItemUid), 1);
        using R = SalesReservationTypeENUM;
        const auto &items = sale.state().openOrder()->items;
        QCOMPARE(items[0].reservationType, R::requestPurchaseorder);
        QCOMPARE(items[1].reservationType, order.items[1].reservationType);
        QCOMPARE(items[2].reservationType, R::requestPurchaseorder);
        const auto batch = sale.state().batchUpdateReservationTypeOnItemsToRequestPurchaseState;
        QVERIFY(batch.isComplete());
        const auto line = sale.state().orderItemUpdateState;
        QVERIFY(line.isError());
        QCOMPARE(*line.error, QStringLiteral("Ikke tillatt nå"));
    }

    void batchToOrderLaterMarksEveryLine()
    {
        SaleHarness sale;
        reservedFromStock(sale, { kKaffe, kKopp });
        await(sale.cubit->onBatchUpdateReservationTypeOnItemsToRequestPurchase());
        QVERIFY(sale.state().batchUpdateReservationTypeOnItemsToRequestPurchaseState.isComplete());
        for (const auto &item : sale.state().openOrder()->items)
            QCOMPARE(item.reservationType, SalesReservationTypeENUM::requestPurchaseorder);
    }

    // Two marked lines and one purchase-order line: nothing is sent.
    void mismatchedListsSendNothing()
    {
        SaleHarness sale;
        const Order order = sale.openOrderWith({ kKaffe, kKopp });
        const PurchaseOrder purchaseOrder = seededPurchaseOrder(sale);
        sale.backend().clearRequests();
        await(sale.cubit->onAddSelectedOrderItemsToExistingPurchaseOrder(
            order.items, purchaseOrder, { purchaseLine(kKaffe) }));
        QVERIFY(sale.state().purchaseOrderFromSelectedItemsState.isError());
        QCOMPARE(*sale.state().purchaseOrderFromSelectedItemsState.error,
            QStringLiteral("Order items and purchase order items do not match"));
        QCOMPARE(sale.state().purchaseOrderFromSelectedItemsFailedItemCount, 0);
        QVERIFY(sale.demo.d.backend.requests().isEmpty());
    }

    // Three marked lines, one of which the purchase order refuses: the two
    // others are added and their sale lines reserved on the new
    // purchase-order lines; the state completes with the purchase order, a
    // failed count of 1 and no marked lines.
    void threeMarkedLinesOneRefused()
    {
        SaleHarness sale;
        const Order order = sale.openOrderWith({ kKaffe, kKopp, kHandlingsKanne });
        for (const auto &line : sale.state().getOrderLines())
            sale.cubit->onOrderItemSelected(line);
        QCOMPARE(sale.state().selectedOrderItemUids.size(), 3);
        const PurchaseOrder purchaseOrder = seededPurchaseOrder(sale);
        const int linesBefore = int(purchaseOrder.items.size());
        sale.backend().clearRequests();
        // A line without a quantity is refused by the purchase order.
        await(sale.cubit->onAddSelectedOrderItemsToExistingPurchaseOrder(order.items, purchaseOrder,
            { purchaseLine(kKaffe), purchaseLine(kKopp, 0), purchaseLine(kHandlingsKanne) }));
        const auto &status = sale.state().purchaseOrderFromSelectedItemsState;
        QVERIFY2(status.isComplete(), qPrintable(status.error.value_or(QString())));
        QCOMPARE(sale.state().purchaseOrderFromSelectedItemsFailedItemCount, 1);
        QVERIFY(sale.state().selectedOrderItemUids.isEmpty());
        QCOMPARE(status.data->items.size(), linesBefore + 2);
        QCOMPARE(sale.count("POST", QStringLiteral("/purchase-order-items")), 3);
        const auto reservations = sale.sent("POST", QStringLiteral("/orders/reservations"));
        QCOMPARE(reservations.size(), 2);
        const QString firstNew = status.data->items[linesBefore].purchaseOrderItemUid;
        QCOMPARE(reservations[0].json().toObject(),
            (QJsonObject { { u"uid"_qs, firstNew }, { u"reservationType"_qs, u"PURCHASEORDER"_qs },
                { u"orders"_qs,
                    QJsonArray { QJsonObject { { u"orderUid"_qs, order.orderUid },
                        { u"orderItemUid"_qs, order.items[0].orderItemUid } } } } }));
        // The sale shows the order as read afterwards: two lines reserved.
        const auto &items = sale.state().openOrder()->items;
        QCOMPARE(items[0].reservationType, SalesReservationTypeENUM::purchaseorder);
        QCOMPARE(items[1].reservationType, SalesReservationTypeENUM::none);
        QCOMPARE(items[2].reservationType, SalesReservationTypeENUM::purchaseorder);
        QCOMPARE(sale.count("GET", QStringLiteral("/orders/") + order.orderUid), 1);
    }

    void existingPurchaseOrderIsReadAgain_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("chosen from the search: read again") << true;
        QTest::newRow("just created: as the adding returned it") << false;
    }
    void existingPurchaseOrderIsReadAgain()
    {
        QFETCH(bool, existing);
        SaleHarness sale;
        const Order order = sale.openOrderWith({ kKaffe });
        const PurchaseOrder purchaseOrder = seededPurchaseOrder(sale);
        sale.backend().clearRequests();
        if (existing)
            await(sale.cubit->onAddSelectedOrderItemsToExistingPurchaseOrder(
                order.items, purchaseOrder, { purchaseLine(kKaffe) }));
        else
            await(sale.cubit->onLinkSelectedOrderItemsToPurchaseOrder(
                order.items, purchaseOrder, { purchaseLine(kKaffe) }));
        QVERIFY(sale.state().purchaseOrderFromSelectedItemsState.isComplete());
        QCOMPARE(sale.count("GET", QStringLiteral("/purchase-orders/") + kSeededPurchaseOrder),
            existing ? 1 : 0);
        QCOMPARE(sale.state().purchaseOrderFromSelectedItemsState.data->items.size(),
            purchaseOrder.items.size() + 1);
    }

    // Reading the purchase order again fails: the state is an error, the
    // count stays 0 and the marked lines stay marked.
    void aFailedReadKeepsTheMarks()
    {
        SaleHarness sale;
        const Order order = sale.openOrderWith({ kKaffe });
        sale.cubit->onOrderItemSelected(sale.state().getOrderLines().first());
        const PurchaseOrder purchaseOrder = seededPurchaseOrder(sale);
        sale.refuse("GET", QStringLiteral("/stores/demo-store/purchase-orders/{purchaseOrderUid}"),
            QStringLiteral("Innkjøpsordren er låst"));
        await(sale.cubit->onAddSelectedOrderItemsToExistingPurchaseOrder(
            order.items, purchaseOrder, { purchaseLine(kKaffe) }));
        QVERIFY(sale.state().purchaseOrderFromSelectedItemsState.isError());
        QCOMPARE(*sale.state().purchaseOrderFromSelectedItemsState.error,
            QStringLiteral("Innkjøpsordren er låst"));
        QCOMPARE(sale.state().purchaseOrderFromSelectedItemsFailedItemCount, 0);
        QCOMPARE(sale.state().selectedOrderItemUids.size(), 1);
    }

private:
};

ZADU_TEST(TestSaleHandlingsAndPurchaseOrders)
#include "test_sale_handlings_and_purchase_orders.moc"
