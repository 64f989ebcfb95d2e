// Money paid ahead on an order, as the stand-in books it and the payment
// reads it: a pre-payment keeps the order's remaining amount and adds to its
// remaining pre-payment, using it settles the order, and neither a use nor
// a refund may take more than is left.

#include "payment_test_support.h"
#include "test_registry.h"

#include "data/models/settlements/settlement_request_model.h"

using namespace testing;

namespace {

Settlement prePay(PaymentHarness &h, const Order &order, qint64 amount)
{
    SettlementCreate create;
    create.amount = amount;
    create.settlementCode = QStringLiteral("CASH");
    return await(
        h.orders.createOrderPrePaymentSettlement(create, order.orderUid, store(), tenant()));
}

Order reread(PaymentHarness &h, const Order &order)
{
    return await(h.orders.getOrder(order.orderUid, store(), tenant()));
}

} // namespace

class TestPrePaymentBook : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aPrePaymentIsKeptUntilUsed()
    {
        PaymentHarness h;
        const Order order = h.openOrder({ 200 }); // 298,00
        const Settlement paid = prePay(h, order, 10000);
        QCOMPARE(paid.amount, qint64(10000));
        Order now = reread(h, order);
        QCOMPARE(now.settlementTotals.remaining, qint64(29800));
        QCOMPARE(now.settlementTotals.remainingPrePayment, qint64(10000));
        QVERIFY(now.hasPrePaymentSettlement());
        QCOMPARE(now.totalPrePaidAmount(), qint64(10000));

        // More than is left of it is refused.
        OrderSettlementCreate use;
        use.storePaymentMethodUid = QStringLiteral("demo-payment-prepayment");
        use.amount = 10001;
        QVERIFY(failureOf(h.orders.createOrderSettlement(use, order.orderUid, store(), tenant())));
        use.amount = 10000;
        await(h.orders.createOrderSettlement(use, order.orderUid, store(), tenant()));
        now = reread(h, order);
        QCOMPARE(now.settlementTotals.remaining, qint64(19800));
        QCOMPARE(now.settlementTotals.remainingPrePayment, qint64(0));
    }

    void aRefundPaysBackWhatIsLeft()
    {
        PaymentHarness h;
        const Order order = h.openOrder();
        const Settlement paid = prePay(h, order, 5000);
        SettlementRefundCreate refund;
        refund.amount = 5001;
        refund.settlementCode = QStringLiteral("CASH");
        QVERIFY(failureOf(h.orders.createOrderPrePaymentRefundSettlement(
            refund, order.orderUid, store(), tenant())));
        refund.amount = 5000;
        refund.referencingSettlementUid = reread(h, order).prePaymentSettlement()->settlementUid;
        const Settlement back = await(h.orders.createOrderPrePaymentRefundSettlement(
            refund, order.orderUid, store(), tenant()));
        QCOMPARE(back.amount, qint64(-5000));
        const Order now = reread(h, order);
        QCOMPARE(now.settlementTotals.remainingPrePayment, qint64(0));
        QCOMPARE(now.settlementTotals.remaining, qint64(14900));
        QVERIFY(now.completedPrePaymentSettlements().isEmpty());
        Q_UNUSED(paid);
    }
};

ZADU_TEST(TestPrePaymentBook)
#include "test_pre_payment_book.moc"
