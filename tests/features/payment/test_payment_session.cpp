// The payment session against the demo store: loading in its order,
// answers applied in the order their reads started, publishing after the
// step and never after dispose, and the removal of a payment line judged
// on a fresh read.

#include "features/payment/session/order_payment_cubit.h"
#include "payment_test_support.h"
#include "test_registry.h"
#include "wait_until.h"

#include <QTest>

using namespace testing;

namespace {

QStringList pathsSeen(standin::Backend &backend, qsizetype from)
{
    QStringList seen;
    const auto &requests = backend.requests();
    for (qsizetype i = from; i < requests.size(); ++i)
        seen << QString::fromLatin1(requests[i].method) + u' '
                + requests[i].path.section(QStringLiteral("/demo-store"), 1);
    return seen;
}

} // namespace

class TestPaymentSession : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadsInItsOrderAndPublishesEachStep()
    {
        PaymentHarness h;
        const Order order = h.openOrder({ 100, 200 });
        auto &session = h.open(order);
        QSignalSpy published(&session, &PaymentSessionRepository::paymentDataPublished);
        const qsizetype from = h.backend().requests().size();
        const PaymentData data = await(session.loadData());
        const QString path = QStringLiteral("/orders/") + order.orderUid;
        // No customer on the order: no customer read, no loyalty balance.
        QCOMPARE(pathsSeen(h.backend(), from),
            (QStringList { QStringLiteral("GET ") + path + QStringLiteral("/status"),
                QStringLiteral("GET ") + path,
                QStringLiteral("GET ") + path + QStringLiteral("/payment-methods") }));
        QVERIFY(data.order());
        QCOMPARE(data.order()->orderTotals.grandTotal, 44700);
        QVERIFY(data.paymentMethods());
        QVERIFY(!data.paymentMethods()->items.isEmpty());
        QVERIFY(!session.settlementInProgress());
        QTRY_COMPARE(published.size(), 3);
        QCOMPARE(published.last().first().value<PaymentData>(), data);
    }

    void selectedLinesGetOneReceiptAcrossARetry()
    {
        PaymentHarness h;
        const Order order = h.openOrder({ 100, 200 });
        PaymentDialogOptions options;
        options.orderItems = QList<OrderItem> { order.items.first() };
        auto &session = h.open(order, options);
        const QString receipts = QStringLiteral("/tenants/demo-tenant/stores/demo-store/receipts");
        // The first load fails after the receipt was made; the retry uses it.
        h.backend().setOverride("GET",
            h.demo.path(QStringLiteral("/tenants/demo-tenant/stores/demo-store/orders/")
                + order.orderUid + QStringLiteral("/payment-methods")),
            { .status = 503, .times = 1 });
        QVERIFY_THROWS_EXCEPTION(std::exception, await(session.loadData()));
        const PaymentData data = await(session.loadData());
        QCOMPARE(h.requestsTo("POST", receipts), 1);
        QVERIFY(data.orderReceipt());
        QVERIFY(!data.orderReceipt()->orderReceiptUid.isEmpty());
        QCOMPARE(data.orderReceipt()->items.size(), 1);
        QCOMPARE(data.orderReceipt()->items.first().orderItemUid, order.items.first().orderItemUid);
        // The receipt's own total is what this payment settles.
        QCOMPARE(data.grandTotal(), data.orderReceipt()->grandTotal);

        // Once the receipt exists, a load that fails on a later read and
        // its retry keep that receipt: nothing is made again.
        const QString made = data.orderReceipt()->orderReceiptUid;
        h.backend().setOverride("GET",
            h.demo.path(
                QStringLiteral("/tenants/demo-tenant/stores/demo-store/orders/") + order.orderUid),
            { .status = 503, .times = 1 });
        QVERIFY_THROWS_EXCEPTION(std::exception, await(session.loadData()));
        QCOMPARE(session.paymentData().orderReceipt()->orderReceiptUid, made);
        const PaymentData again = await(session.loadData());
        QCOMPARE(h.requestsTo("POST", receipts), 1);
        QVERIFY(again.orderReceipt());
        QCOMPARE(again.orderReceipt()->orderReceiptUid, made);
        QVERIFY(session.madeOrderReceipt());
    }

    void anOlderOrderAnswerNeverReplacesANewerOne()
    {
        PaymentHarness h;
        const Order order = h.openOrder({ 100 });
        auto &session = h.open(order);
        await(session.loadData());
        // A read leaves, its answer held back; the till is paid meanwhile,
        // and a second read comes back first.
        h.backend().setOverride("GET",
            h.demo.path(QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}")),
            standin::Override { .held = true, .times = 1 });
        auto slow = session.getOrder();
        QTRY_COMPARE(
            h.requestsTo("GET",
                QStringLiteral("/tenants/demo-tenant/stores/demo-store/orders/") + order.orderUid),
            2);
        h.payCash(order, 14900);
        const Order fresh = await(session.getOrder());
        QCOMPARE(fresh.settlementTotals.remaining, 0);
        h.backend().releaseHeld();
        const Order late = await(std::move(slow));
        QCOMPARE(late.settlementTotals.remaining, 0);
        QCOMPARE(session.paymentData().order()->settlementTotals.remaining, 0);
        QCOMPARE(session.paymentData().settleState(), OrderSettleStateENUM::complete);
    }

    void nothingIsPublishedAfterDispose()
    {
        PaymentHarness h;
        const Order order = h.openOrder();
        auto &session = h.open(order);
        QSignalSpy published(&session, &PaymentSessionRepository::paymentDataPublished);
        auto load = session.loadData();
        session.dispose();
        const PaymentData data = await(std::move(load));
        // A publication is queued: what was queued by now has run.
        QVERIFY(testing::waitForQueuedWork());
        QCOMPARE(published.size(), 0);
        // The snapshot still follows what finished.
        QVERIFY(session.paymentData().order());
        QVERIFY(data.order());
    }

    void aPaymentLineIsRemovedOnlyWhileAFreshReadAllowsIt()
    {
        PaymentHarness h;
        const Order order = h.openOrder({ 200 });
        auto &session = h.open(order);
        await(session.loadData());
        const Settlement part = h.payCash(order, 10000);
        await(session.getOrder());
        await(session.deleteOrderSettlement(part));
        QCOMPARE(session.paymentData().order()->settlements.size(), 0);
        QCOMPARE(session.paymentData().order()->settlementTotals.remaining, 29800);

        // Settled at the till since the ticket was shown: the line stays.
        const Settlement all = h.payCash(order, 29800);
        QVERIFY(failureOf(session.deleteOrderSettlement(all)));
        const int deletes = h.requestsTo("DELETE",
            QStringLiteral("/tenants/demo-tenant/stores/demo-store/orders/") + order.orderUid
                + QStringLiteral("/settlements/") + all.settlementUid);
        QCOMPARE(deletes, 0);
        QCOMPARE(session.paymentData().settleState(), OrderSettleStateENUM::complete);
    }

    void theDialogStateFollowsTheSessionUntilClosed()
    {
        PaymentHarness h;
        const Order order = h.openOrder({ 200 });
        auto &session = h.open(order);
        OrderPaymentCubit payment(session);
        QTRY_VERIFY(payment.state().initState.isComplete());
        QVERIFY(payment.state().canExitPayment());
        QVERIFY(payment.state().canEditCustomer());
        // A snapshot the session publishes later reaches the dialog.
        h.payCash(order, 10000);
        await(session.getOrder());
        QTRY_COMPARE(payment.state().paymentData->settleState(), OrderSettleStateENUM::inProgress);
        QVERIFY(!payment.state().canExitPayment());
        payment.close();
        QVERIFY(session.isDisposed());
        QSignalSpy emitted(&payment, &CubitBase::stateChanged);
        h.payCash(order, 19800);
        await(session.getOrder());
        QVERIFY(testing::waitForQueuedWork());
        QCOMPARE(emitted.size(), 0);
    }
};

ZADU_TEST(TestPaymentSession)
#include "test_payment_session.moc"
