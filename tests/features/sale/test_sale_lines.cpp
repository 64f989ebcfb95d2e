// The sale's line operations against the demo tenant: quantity steps, the
// search input's quantity prefix, concurrent changes, line deletion with its
// delivery, and the gift card CVC kept out of every text.

#include "recording_error_reporter.h"
#include "recording_request_log.h"
#include "sale_test_support.h"
#include "test_registry.h"
#include "wait_until.h"

#include "data/models/deliveries/delivery_service_model.h"

#include <QJsonArray>

using namespace testing;

// Runs the sale cubit's line operations and compares what the backend received with what the state
// shows. Each test that touches an order builds its own SaleHarness, starts a cubit call and
// awaits it, then reads the recorded requests and the resulting state. Requests can be held
// unanswered to keep a change in flight, or refused to drive the error path, and both must be
// arranged before the call they are meant for. Tests with a _data function run once for each row
// of it.
class TestSaleLines : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Quantities are in hundredths, so 100 is one piece. A step is a whole piece and keeps the
    // fraction: 250 becomes 350. Going down from 100 would give 0, which is skipped, so -100 is
    // sent; going up from -100 skips it the same way.
    void quantityStep_data()
    {
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<bool>("increase");
        QTest::addColumn<qint64>("sent");
        QTest::newRow("1 down passes zero to -1") << qint64(100) << false << qint64(-100);
        QTest::newRow("-1 up passes zero to 1") << qint64(-100) << true << qint64(100);
        QTest::newRow("2 down") << qint64(200) << false << qint64(100);
        QTest::newRow("2.5 up") << qint64(250) << true << qint64(350);
    }
    void quantityStep()
    {
        QFETCH(qint64, quantity);
        QFETCH(bool, increase);
        QFETCH(qint64, sent);
        SaleHarness sale;
        const Order order = sale.openOrderWith({ kKaffe });
        OrderItem item = order.items.first();
        // Only this copy is changed, not the order on the backend. The row that expects 100 from
        // 200 thus proves that the step counts from the item passed in.
        item.quantityOrdered = quantity;
        // Drops the requests made while opening the order, so the one PUT counted below comes from
        // the step.
        sale.backend().clearRequests();
        if (increase)
            await(sale.cubit->onOrderItemQuantityIncreased(item));
        else
            await(sale.cubit->onOrderItemQuantityDecreased(item));
        const auto puts = sale.sent("PUT", QStringLiteral("/items/") + item.orderItemUid);
        QCOMPARE(puts.size(), 1);
        QCOMPARE(puts.first().json().toObject().value(u"quantityOrdered"_qs).toInteger(), sent);
        QVERIFY(sale.state().orderItemUpdateState.isComplete());
        // The update state is compared with the item as it was passed in, before the step, not
        // with one holding the sent quantity.
        QCOMPARE(sale.state().orderItemUpdateState.data->orderItem, item);
    }

    void searchInputQuantityPrefix_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("quantity"); // 0 for none
        QTest::newRow("three of a word") << "3*kabel"
                                         << "kabel" << 3;
        QTest::newRow("ten of a word") << "10*kabel"
                                       << "kabel" << 10;
        // A prefix that gives no usable quantity is not cut off: the text keeps both the digits
        // and the star.
        QTest::newRow("zero is no quantity") << "0*kabel"
                                             << "0*kabel" << 0;
        QTest::newRow("no number") << "*kabel"
                                   << "*kabel" << 0;
        QTest::newRow("nothing after") << "5*"
                                       << "5*" << 0;
        QTest::newRow("plain text") << "kabel"
                                    << "kabel" << 0;
    }
    void searchInputQuantityPrefix()
    {
        QFETCH(QString, input);
        QFETCH(QString, text);
        QFETCH(int, quantity);
        const auto parsed = ProductSearchInput::parse(input);
        QCOMPARE(parsed.text, text);
        // Folds a missing quantity and a parsed 0 into the same value. The text check above tells
        // them apart for the zero row, where the prefix has to stay in the text.
        QCOMPARE(parsed.quantity.value_or(0), quantity);
    }

    void addingWithoutAnOrderCreatesItFirst_data()
    {
        QTest::addColumn<bool>("creationFails");
        QTest::newRow("created") << false;
        QTest::newRow("creation refused") << true;
    }
    void addingWithoutAnOrderCreatesItFirst()
    {
        QFETCH(bool, creationFails);
        SaleHarness sale;
        // The refusal has to be in place before the add, because the add itself sends the request
        // that creates the order.
        if (creationFails)
            sale.refuse("POST", QStringLiteral("/stores/demo-store/orders"));
        await(sale.cubit->onProductAdded(productNamed(kKaffe), {}, 2));
        // With no order there is nothing to put a line on, so a refused creation must stop the add
        // before any line is posted.
        QCOMPARE(sale.count("POST", QStringLiteral("/items")), creationFails ? 0 : 1);
        // The failure is read from the order state. The checks further down need an added line and
        // a posted body, and neither exists in this case, hence the return.
        if (creationFails) {
            QVERIFY(sale.state().order.isError());
            return;
        }
        QVERIFY(sale.state().productAddState.isComplete());
        // The add was given 2 as a count of pieces; the line holds it in hundredths, 2 * 100 =
        // 200.
        QCOMPARE(sale.state().productAddState.data->orderItem.quantityOrdered, 200);
        QVERIFY(sale.state().initState.isComplete());
        const auto body = sale.sent("POST", QStringLiteral("/items")).first().json().toObject();
        // No price was passed to the add, and the key must then be absent, not sent as zero or
        // null.
        QVERIFY(!body.contains(u"itemPrice"_qs));
        QCOMPARE(body.value(u"reservationType"_qs).toString(), u"NONE"_qs);
    }

    // Two scans in quick succession while no order is open: the second waits
    // for the first to create the order and lands on it.
    void concurrentAddsLandOnOneOrder()
    {
        SaleHarness sale;
        // Keeps the creation unanswered, so the second add starts while there is still no order to
        // use.
        sale.hold("POST", QStringLiteral("/stores/demo-store/orders"));
        auto first = sale.cubit->onProductAdded(productNamed(kKaffe), {}, 1);
        auto second = sale.cubit->onProductAdded(productNamed(kKopp), {}, 1);
        QVERIFY(waitUntil(
            [&] { return sale.count("POST", QStringLiteral("/stores/demo-store/orders")) == 1; }));
        // Gives the second add a turn of the event loop, in which it could send a creation of its
        // own, before the first is answered.
        QCoreApplication::processEvents();
        sale.backend().releaseHeld();
        // Awaited only after the release: neither add can finish while the creation is held.
        await(std::move(first));
        await(std::move(second));
        QCOMPARE(sale.count("POST", QStringLiteral("/stores/demo-store/orders")), 1);
        // The two products differ, so both adds show as separate lines on the one order.
        QCOMPARE(sale.state().openOrder()->items.size(), 2);
    }

    // A change started while another is in flight runs after it, so the
    // state ends with the order of the last change, never an older one.
    void changesWaitForTheOneInFlight()
    {
        SaleHarness sale;
        const Order order = sale.openOrderWith({ kKaffe });
        const OrderItem item = order.items.first();
        const QString tail = QStringLiteral("/items/") + item.orderItemUid;
        sale.backend().clearRequests();
        // The hold takes the route with its placeholders, while the counts below use the tail with
        // the real line uid.
        sale.hold(
            "PUT", QStringLiteral("/stores/demo-store/orders/{orderUid}/items/{orderItemUid}"));
        QList<qint64> shown;
        sale.cubit->listen(this, [&](const SaleState &, const SaleState &now) {
            // A state without a loaded order or without lines has no first line to read.
            if (!now.order.isComplete() || now.order.data->items.isEmpty())
                return;
            const qint64 quantity = now.order.data->items.first().quantityOrdered;
            // Repeated states with the same quantity are recorded once, but a step back is not
            // hidden: 300 shown again after 500 would give 100, 300, 500, 300 and fail the
            // comparison.
            if (shown.isEmpty() || shown.last() != quantity)
                shown << quantity;
        });
        auto first = sale.cubit->onOrderItemQuantityChanged(item, 300);
        // The first change must have reached the backend before the second starts, or the test
        // would not show a change waiting for one in flight.
        QVERIFY(waitUntil([&] { return sale.count("PUT", tail) == 1; }));
        auto second = sale.cubit->onOrderItemQuantityChanged(item, 500);
        // Proving that something does not happen needs a bound: a second
        // request sent at once arrives within it on loopback.
        [[maybe_unused]] const bool sentAtOnce
            = QTest::qWaitFor([&] { return sale.count("PUT", tail) == 2; }, 1000);
        // This count decides the matter; the result of the wait above is deliberately unused.
        QCOMPARE(sale.count("PUT", tail), 1);
        sale.backend().releaseHeld();
        await(std::move(first));
        await(std::move(second));
        QCOMPARE(sale.count("PUT", tail), 2);
        QCOMPARE(shown, (QList<qint64> { 100, 300, 500 }));
        QCOMPARE(sale.state().openOrder()->items.first().quantityOrdered, 500);
    }

    void deletingALineOfADelivery_data()
    {
        // The order holds only the delivery's lines, so after deleting one of them linesOnDelivery
        // - 1 are left: none in the first row, one in the second.
        QTest::addColumn<int>("linesOnDelivery");
        QTest::addColumn<bool>("deliveryRemoved");
        QTest::newRow("the only line removes the delivery") << 1 << true;
        QTest::newRow("one of two keeps it") << 2 << false;
    }
    void deletingALineOfADelivery()
    {
        QFETCH(int, linesOnDelivery);
        QFETCH(bool, deliveryRemoved);
        SaleHarness sale;
        const auto [order, deliveryUid] = sale.orderWithDelivery(linesOnDelivery);
        await(sale.cubit->onOrderItemDeleted(order.items.first()));
        QVERIFY(sale.state().orderItemRemoveState.isComplete());
        QCOMPARE(sale.state().openOrder()->items.size(), linesOnDelivery - 1);
        // The state and the backend are checked separately, since a delivery could disappear from
        // one and remain in the other.
        QCOMPARE(sale.state().getDelivery(deliveryUid).has_value(), !deliveryRemoved);
        QCOMPARE(deliveriesOnBackend(sale, order).size(), deliveryRemoved ? 0 : 1);
    }

    void failedLineDeletionLeavesNothingHalfDone_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<int>("linesAfter");
        // The rows show the order of the two deletions. A refused line stops everything and the
        // line remains; a refused delivery comes after the line is already gone, so no lines are
        // left but the delivery is.
        QTest::newRow("the line is refused")
            << QByteArray("DELETE") << "/items/{orderItemUid}" << 1;
        QTest::newRow("the delivery is refused")
            << QByteArray("DELETE") << "/deliveries/{deliveryUid}" << 0;
    }
    // The only line of a delivery: when its deletion is refused the delivery
    // must still be there, and whatever happened, the state shows what the
    // backend holds.
    void failedLineDeletionLeavesNothingHalfDone()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, refused);
        QFETCH(int, linesAfter);
        SaleHarness sale;
        const auto [order, deliveryUid] = sale.orderWithDelivery(1);
        sale.refuse(method, QStringLiteral("/stores/demo-store/orders/{orderUid}") + refused);
        await(sale.cubit->onOrderItemDeleted(order.items.first()));
        // Both rows end as an error, also the one where the line itself was deleted.
        QVERIFY(sale.state().orderItemRemoveState.isError());
        QCOMPARE(deliveriesOnBackend(sale, order).size(), 1);
        QVERIFY(sale.state().getDelivery(deliveryUid).has_value());
        QCOMPARE(sale.state().openOrder()->items.size(), linesAfter);
        // Read afresh from the backend, so that the state's line count is held against the real
        // one and not against itself.
        const Order onBackend
            = await(sale.orders().getOrder(order.orderUid, order.storeUid, tenant()));
        QCOMPARE(onBackend.items.size(), linesAfter);
    }

    void giftCardCvcStaysSecret_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("line added") << false;
        QTest::newRow("backend echoes it in its refusal") << true;
    }
    void giftCardCvcStaysSecret()
    {
        QFETCH(bool, refused);
        const QString cvc = QStringLiteral("4711");
        SaleHarness sale;
        // Opened without lines, so the add below posts to an existing order and the refusal hits
        // the line, not the creation.
        sale.openOrderWith({});
        auto *reports = RecordingErrorReporter::install();
        auto *log = RecordingRequestLog::install();
        // The refusal text carries the code, so the error message built from it is one more place
        // where it could leak.
        if (refused)
            sale.refuse("POST", QStringLiteral("/stores/demo-store/orders/{orderUid}/items"),
                QStringLiteral("Ugyldig CVC %1 for kortet").arg(cvc));
        const QList<OrderProductLineProperty> properties
            = { { QStringLiteral("PAYEX_GIFTCARD_NUMBER"), QStringLiteral("7013370000000001") },
                  { QStringLiteral("PAYEX_GIFTCARD_CVC"), cvc } };
        await(sale.cubit->onProductAdded(productNamed(kKaffe), properties, 1, qint64(50000)));

        // It went to the backend, and nowhere else.
        QVERIFY(sale.sent("POST", QStringLiteral("/items")).first().body.contains(cvc.toUtf8()));
        QCOMPARE(sale.state().productAddState.isError(), refused);
        if (refused)
            QVERIFY(!sale.state().productAddState.error->message.contains(cvc));
        QVERIFY2(!sale.state().toText().contains(cvc), qPrintable(sale.state().toText()));
        QString debugText;
        // The debug operator is a separate way out from toText(). The temporary QDebug ends with
        // this statement, so debugText is complete on the next line.
        QDebug(&debugText) << sale.state();
        QVERIFY(!debugText.contains(cvc));
        for (const auto &report : reports->reports)
            QVERIFY(!report.description.contains(cvc));
        for (const auto &request : log->requests) {
            // The recorded body is a variant, and only its text form is searched.
            if (const auto *text = std::get_if<QString>(&request.body))
                QVERIFY2(!text->contains(cvc), qPrintable(*text));
        }
        // A backend that echoes the code in its refusal is answered in the
        // developer log as it said it; the client's own texts stay clean.
        for (const auto &response : log->responses)
            QVERIFY(refused || !response.body.contains(cvc));
        // The loops above read through both recorders, so they are uninstalled after them.
        RecordingRequestLog::uninstall();
        RecordingErrorReporter::uninstall();
    }

private:
    // Asks the repository instead of the cubit's state, which lets the tests compare the two.
    static QList<OrderDelivery> deliveriesOnBackend(SaleHarness &sale, const Order &order)
    {
        return await(
            sale.orders().listDeliveriesForAnOrder(order.orderUid, order.storeUid, tenant()))
            .items;
    }
};

ZADU_TEST(TestSaleLines)
#include "test_sale_lines.moc"
