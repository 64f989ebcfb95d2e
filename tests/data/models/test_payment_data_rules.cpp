// The money rules of a payment session: what each method is offered to
// settle (rounding, the minimum amounts of other methods, refunds and
// invoice payments), whether the amount is capped or may be zero, the
// settle state and grand total the dialog shows, and which methods are
// offered at all.

#include "data/models/payments/payment_data.h"
#include "test_registry.h"

#include <QtTest/QtTest>

// Builds payment sessions in memory and compares the amounts, flags and states that PaymentData
// derives from them. Small factories make an order, a settlement and a payment method with only
// the fields the rules need, and dataFor joins the dialog options and the order into one session.
// Two slots run from tables, one for the amount to settle and one for the method filter; the
// others spell out their cases. Sessions are changed through copyWith, which returns a new value,
// so a base session can be reused for several checks. The metatype declarations let the enums be
// used as table columns.
Q_DECLARE_METATYPE(PaymentTypeENUM)
Q_DECLARE_METATYPE(PaymentMethodCodeENUM)
Q_DECLARE_METATYPE(OrderSettleStateENUM)

namespace {

// Callers fill this by position, so the order of the fields matters: exact remainder, rounded
// remainder, remaining pre-payment.
struct Totals {
    qint64 remaining = 0;
    qint64 remainingRounded = 0;
    qint64 remainingPrePayment = 0;
};

Order orderWith(Totals totals, QList<Settlement> settlements = {})
{
    Order order;
    order.orderUid = QStringLiteral("o1");
    // Fixed on purpose and unrelated to the remainders, so a test can tell whether a grand total
    // came from the order or from somewhere else.
    order.orderTotals.grandTotal = 12000;
    order.settlementTotals.remaining = totals.remaining;
    order.settlementTotals.remainingRounded = totals.remainingRounded;
    order.settlementTotals.remainingPrePayment = totals.remainingPrePayment;
    order.settlements = std::move(settlements);
    // A state that stands out: a session reporting anything but inProgress has not taken it from
    // the order.
    order.settleState = OrderSettleStateENUM::inProgress;
    return order;
}

// Gives a finished, captured settlement; a test that needs a running or partly paid one changes
// the returned value.
Settlement settlement(const QString &uid, SettlementCodeENUM code, qint64 amount)
{
    Settlement s;
    s.settlementUid = uid;
    s.settlementCode = code;
    s.amount = amount;
    s.state = SettlementStateENUM::complete;
    s.status = SettlementStatusENUM::captured;
    return s;
}

OrderPaymentMethod method(PaymentMethodCodeENUM code, qint64 ownMinimum = 0,
    qint64 othersMinimum = 0, bool rounding = false)
{
    OrderPaymentMethod m;
    m.paymentCode = code;
    m.name = QStringLiteral("method");
    m.minimumPaymentAmount = ownMinimum;
    m.useRounding = rounding;
    // Zero adds no entry at all, so the list is really empty and not a list with a minimum of 0.
    // The entry always carries the invoice code, whatever the code of the method itself.
    if (othersMinimum != 0)
        m.minimumPaymentAmountOnOthers.items << MinimumPaymentAmount { QStringLiteral("other"),
            PaymentMethodCodeENUM::invoice, othersMinimum };
    return m;
}

PaymentData dataFor(PaymentDialogOptions options, Order order)
{
    // The options go in through the constructor and the order through copyWith. Empty options keep
    // the default payment type, which the tests below treat as a normal sale.
    return PaymentData(std::move(options)).copyWith({ .order = std::move(order) });
}

} // namespace

class TestPaymentDataRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void remainingAmount_data()
    {
        // Each row gives its values in the order of these columns, and QFETCH finds them by these
        // names, so both must change together.
        QTest::addColumn<PaymentTypeENUM>("type");
        QTest::addColumn<bool>("rounding");
        QTest::addColumn<qint64>("remaining");
        QTest::addColumn<qint64>("remainingRounded");
        QTest::addColumn<qint64>("remainingPrePayment");
        QTest::addColumn<qint64>("othersMinimum");
        QTest::addColumn<qint64>("ownMinimum");
        QTest::addColumn<qint64>("expected");
        const auto order = PaymentTypeENUM::openOrder;
        // This row and the next differ only in the rounding flag: the same remainders give 1100
        // with it and 1099 without.
        QTest::newRow("rounding takes the rounded remainder")
            << order << true << qint64(1099) << qint64(1100) << qint64(0) << qint64(0) << qint64(0)
            << qint64(1100);
        QTest::newRow("without rounding the exact remainder")
            << order << false << qint64(1099) << qint64(1100) << qint64(0) << qint64(0) << qint64(0)
            << qint64(1099);
        // 5000 remaining less the 2000 reserved for another method leaves 3000.
        QTest::newRow("other methods' minimums are kept back")
            << order << false << qint64(5000) << qint64(5000) << qint64(0) << qint64(2000)
            << qint64(0) << qint64(3000);
        // With a remainder of 0 the amount does not stay 0 but becomes the method's own minimum,
        // here 10000.
        QTest::newRow("nothing left: the own minimum")
            << order << false << qint64(0) << qint64(0) << qint64(0) << qint64(0) << qint64(10000)
            << qint64(10000);
        // 2000 less 2000 is 0, so the own minimum of 500 applies. The fallback is therefore
        // decided after the others' minimums are taken off, not on the raw remainder.
        QTest::newRow("minimums of others exactly use up the remainder")
            << order << false << qint64(2000) << qint64(2000) << qint64(0) << qint64(2000)
            << qint64(500) << qint64(500);
        // The amount must not be clamped to 0, or -4000 owed to the customer would be lost.
        QTest::newRow("money due back stays negative")
            << order << false << qint64(-4000) << qint64(-4000) << qint64(0) << qint64(0)
            << qint64(0) << qint64(-4000);
        // 10000 less the 3000 of remainingPrePayment gives 7000.
        QTest::newRow("a pre-payment leaves out what is pre-paid")
            << PaymentTypeENUM::prePayment << false << qint64(10000) << qint64(10000)
            << qint64(3000) << qint64(0) << qint64(0) << qint64(7000);
        // The sign of -30000 is turned to give 30000. The order's remainder of 10000 and both
        // minimums play no part; taking off the 2000 would give 28000.
        QTest::newRow("a refund without its settlement pays back the pre-paid remainder")
            << PaymentTypeENUM::prePaymentRefund << false << qint64(10000) << qint64(10000)
            << qint64(-30000) << qint64(2000) << qint64(500) << qint64(30000);
    }
    void remainingAmount()
    {
        QFETCH(PaymentTypeENUM, type);
        QFETCH(bool, rounding);
        QFETCH(qint64, remaining);
        QFETCH(qint64, remainingRounded);
        QFETCH(qint64, remainingPrePayment);
        QFETCH(qint64, othersMinimum);
        QFETCH(qint64, ownMinimum);
        QFETCH(qint64, expected);
        const PaymentData data = dataFor(
            { .type = type }, orderWith({ remaining, remainingRounded, remainingPrePayment }));
        // The method is cash in every row, so the differences come from the amounts, the payment
        // type and the rounding flag alone.
        QCOMPARE(data.getTotalRemainingAmount(
                     method(PaymentMethodCodeENUM::cash, ownMinimum, othersMinimum, rounding)),
            expected);
    }

    void refundAndInvoiceAmounts()
    {
        // The order alone would suggest a refund of 30000; the refund settlement below says 20000,
        // so the two sources can be told apart.
        Order order = orderWith({ 0, 0, -30000 },
            { settlement(QStringLiteral("pre"), SettlementCodeENUM::prePayment, -30000) });
        // The refund settlement, when given, decides both amounts.
        Settlement refund
            = settlement(QStringLiteral("pre"), SettlementCodeENUM::prePayment, 20000);
        const PaymentData withRefund = dataFor(
            { .type = PaymentTypeENUM::prePaymentRefund, .refundSettlement = refund }, order);
        QCOMPARE(withRefund.getTotalRemainingAmount(method(PaymentMethodCodeENUM::cash)), 20000);
        // The amount to settle is positive while the grand total of a refund is negative, as money
        // leaves the store.
        QCOMPARE(withRefund.grandTotal(), -20000);
        const PaymentData withoutRefund
            = dataFor({ .type = PaymentTypeENUM::prePaymentRefund }, order);
        QCOMPARE(withoutRefund.grandTotal(), -order.totalPrePaidAmount());
        // The comparison above would also hold if both sides were 0; this makes sure there is a
        // pre-paid amount and that it shows as negative.
        QVERIFY(withoutRefund.grandTotal() < 0);

        Settlement invoice = settlement(QStringLiteral("inv"), SettlementCodeENUM::invoice, 50000);
        // 20000 of the 50000 is already paid, leaving 30000 open.
        invoice.paymentAmount = 20000;
        Order invoiced = orderWith({ 0, 0, 0 }, { invoice });
        const PaymentData paying
            = dataFor({ .type = PaymentTypeENUM::invoicePayment, .settlement = invoice }, invoiced);
        // The other method's minimum of 2000 is not kept back for an invoice payment, or the
        // result would be 28000.
        QCOMPARE(
            paying.getTotalRemainingAmount(method(PaymentMethodCodeENUM::cash, 0, 2000)), 30000);
        // A partly paid invoice still counts as not started, although the order itself is in
        // progress.
        QCOMPARE(paying.settleState(), OrderSettleStateENUM::notStarted);
        // Only the settlement inside the order changes; the one in the options still says 20000
        // paid. Reaching complete shows that the state is read from the order's current
        // settlements.
        invoiced.settlements[0].paymentAmount = 50000;
        QCOMPARE(
            paying.copyWith({ .order = invoiced }).settleState(), OrderSettleStateENUM::complete);
    }

    void cappedAndZeroAmounts()
    {
        // All remainders are 0, so the differences below come from the payment type and the method
        // alone.
        const Order nothingLeft = orderWith({ 0, 0, 0 });
        const PaymentData sale = dataFor({}, nothingLeft);
        const PaymentData unlinked
            = dataFor({ .type = PaymentTypeENUM::unlinkedPayment }, nothingLeft);
        // Zero is allowed for cash in a sale with nothing left to pay. The next checks change one
        // condition each, the payment type, the method and the own minimum, and each is enough to
        // forbid it.
        QVERIFY(sale.allowZeroAmount(method(PaymentMethodCodeENUM::cash)));
        QVERIFY(!unlinked.allowZeroAmount(method(PaymentMethodCodeENUM::cash)));
        QVERIFY(!sale.allowZeroAmount(method(PaymentMethodCodeENUM::payexCard)));
        // A minimum of its own makes the cash amount non-zero.
        QVERIFY(!sale.allowZeroAmount(method(PaymentMethodCodeENUM::cash, 100)));

        OrderPaymentMethod cashback = method(PaymentMethodCodeENUM::payexCard);
        // Cashback lets a customer pay more than is due, so in a sale this flag lifts the cap.
        cashback.allowCashback = true;
        QVERIFY(!sale.hasMaxAmountToSettle(cashback));
        QVERIFY(sale.hasMaxAmountToSettle(method(PaymentMethodCodeENUM::cash)));
        // The same cashback method is capped again for a pre-payment and for an invoice payment,
        // so the payment type outweighs the flag.
        QVERIFY(dataFor({ .type = PaymentTypeENUM::prePayment }, nothingLeft)
                    .hasMaxAmountToSettle(cashback));
        QVERIFY(dataFor(
            { .type = PaymentTypeENUM::invoicePayment,
                .settlement = settlement(QStringLiteral("i"), SettlementCodeENUM::invoice, 100) },
            nothingLeft)
                    .hasMaxAmountToSettle(cashback));
        // An unlinked payment has no amount to cap against, so even cash without cashback is
        // unlimited.
        QVERIFY(!unlinked.hasMaxAmountToSettle(method(PaymentMethodCodeENUM::cash)));
    }

    void settleStateAndGrandTotal()
    {
        // A session without an order must still answer, with notStarted.
        QCOMPARE(PaymentData().settleState(), OrderSettleStateENUM::notStarted);
        Order order = orderWith({ 100, 100, 0 });
        const PaymentData plain = dataFor({}, order);
        QCOMPARE(plain.settleState(), OrderSettleStateENUM::inProgress);
        QCOMPARE(plain.grandTotal(), 12000);
        // A receipt being paid speaks for itself, whatever the order says.
        ReceiptResponse receipt;
        receipt.grandTotal = 4000;
        // Differs from the order's remainder of 100, so the 4000 expected below can only come from
        // the receipt.
        receipt.settlementTotals.remaining = 4000;
        receipt.settleState = ReceiptStateENUM::complete;
        const PaymentData lines = plain.copyWith({ .orderReceipt = receipt });
        QCOMPARE(lines.settleState(), OrderSettleStateENUM::complete);
        QCOMPARE(lines.grandTotal(), 4000);
        QCOMPARE(lines.getTotalRemainingAmount(method(PaymentMethodCodeENUM::cash)), 4000);
        // An unknown receipt state is passed on as unknown; it does not fall back to the order's
        // inProgress.
        receipt.settleState = ReceiptStateENUM::unknown;
        QCOMPARE(plain.copyWith({ .orderReceipt = receipt }).settleState(),
            OrderSettleStateENUM::unknown);
    }

    void methodFilter_data()
    {
        QTest::addColumn<PaymentTypeENUM>("type");
        QTest::addColumn<bool>("payingInvoice");
        QTest::addColumn<PaymentMethodCodeENUM>("code");
        QTest::addColumn<bool>("allowPrepayment");
        QTest::addColumn<qint64>("remaining");
        QTest::addColumn<qint64>("remainingPrePayment");
        QTest::addColumn<qint64>("ownMinimum");
        QTest::addColumn<qint64>("othersMinimum");
        QTest::addColumn<qint64>("paidWithIt");
        QTest::addColumn<bool>("offered");
        const auto sale = PaymentTypeENUM::openOrder;
        const auto cash = PaymentMethodCodeENUM::cash;
        const auto invoice = PaymentMethodCodeENUM::invoice;
        // The 500 reserved for others exceeds the 100 left, yet the method is offered: others'
        // minimums count in the filter only when nothing remains.
        QTest::newRow("something left: offered")
            << sale << false << cash << false << qint64(100) << qint64(0) << qint64(0)
            << qint64(500) << qint64(0) << true;
        QTest::newRow("an invoice payment hides invoice")
            << PaymentTypeENUM::invoicePayment << true << invoice << false << qint64(100)
            << qint64(0) << qint64(0) << qint64(0) << qint64(0) << false;
        QTest::newRow("an invoice payment hides the second invoice kind")
            << PaymentTypeENUM::invoicePayment << true << PaymentMethodCodeENUM::twoInvoice << false
            << qint64(100) << qint64(0) << qint64(0) << qint64(0) << qint64(0) << false;
        // This row and the next differ only in allowPrepayment, which alone decides the result.
        QTest::newRow("a pre-payment hides methods without pre-payment")
            << PaymentTypeENUM::prePayment << false << cash << false << qint64(100) << qint64(0)
            << qint64(0) << qint64(0) << qint64(0) << false;
        QTest::newRow("a pre-payment keeps methods with pre-payment")
            << PaymentTypeENUM::prePayment << false << cash << true << qint64(100) << qint64(0)
            << qint64(0) << qint64(0) << qint64(0) << true;
        // Here the order's remainder is 0 and the remaining pre-payment 100; the next row swaps
        // them and the method disappears. For this method only the remaining pre-payment counts.
        QTest::newRow("the pre-payment method while pre-payment remains")
            << sale << false << PaymentMethodCodeENUM::prePayment << false << qint64(0)
            << qint64(100) << qint64(0) << qint64(0) << qint64(0) << true;
        QTest::newRow("the pre-payment method without")
            << sale << false << PaymentMethodCodeENUM::prePayment << false << qint64(100)
            << qint64(0) << qint64(0) << qint64(0) << qint64(0) << false;
        // An order with nothing to pay still has to be closed with some method, so cash stays
        // offered when no other method demands a minimum.
        QTest::newRow("nothing left and no minimums elsewhere")
            << sale << false << cash << false << qint64(0) << qint64(0) << qint64(0) << qint64(0)
            << qint64(0) << true;
        QTest::newRow("nothing left, others' minimums, none of its own: hidden")
            << sale << false << cash << false << qint64(0) << qint64(0) << qint64(0) << qint64(2000)
            << qint64(0) << false;
        // 1999 of 2000 is paid, so one unit is still owed and the method stays. The next row pays
        // exactly 2000 and hides it, which fixes the limit as inclusive.
        QTest::newRow("nothing left, its own minimum unpaid: offered")
            << sale << false << invoice << false << qint64(0) << qint64(0) << qint64(2000)
            << qint64(500) << qint64(1999) << true;
        QTest::newRow("nothing left, its own minimum paid: hidden")
            << sale << false << invoice << false << qint64(0) << qint64(0) << qint64(2000)
            << qint64(500) << qint64(2000) << false;
    }
    void methodFilter()
    {
        QFETCH(PaymentTypeENUM, type);
        QFETCH(bool, payingInvoice);
        QFETCH(PaymentMethodCodeENUM, code);
        QFETCH(bool, allowPrepayment);
        QFETCH(qint64, remaining);
        QFETCH(qint64, remainingPrePayment);
        QFETCH(qint64, ownMinimum);
        QFETCH(qint64, othersMinimum);
        QFETCH(qint64, paidWithIt);
        QFETCH(bool, offered);
        QList<Settlement> paid;
        // The payment is booked under the invoice code, so it counts towards a minimum only in the
        // rows whose method is invoice.
        if (paidWithIt != 0)
            paid << settlement(QStringLiteral("paid"), SettlementCodeENUM::invoice, paidWithIt);
        PaymentDialogOptions options { .type = type };
        // The settlement is set only for rows that pay an invoice; in all others the option stays
        // empty.
        if (payingInvoice)
            options.settlement
                = settlement(QStringLiteral("inv"), SettlementCodeENUM::invoice, 100);
        // The exact and the rounded remainder get the same value, so rounding cannot influence the
        // filter here.
        const PaymentData data
            = dataFor(options, orderWith({ remaining, remaining, remainingPrePayment }, paid));
        OrderPaymentMethod m = method(code, ownMinimum, othersMinimum);
        m.allowPrepayment = allowPrepayment;
        QCOMPARE(data.passesPaymentMethodFilter(m), offered);
    }

    void minimumCountsEveryStateOfItsOwnCode()
    {
        Settlement running = settlement(QStringLiteral("a"), SettlementCodeENUM::invoice, 1500);
        // A settlement still in progress counts as well; without it only 500 would be found.
        running.state = SettlementStateENUM::inProgress;
        const PaymentData data = dataFor({},
            orderWith({ 0, 0, 0 },
                { running, settlement(QStringLiteral("b"), SettlementCodeENUM::invoice, 500),
                    settlement(QStringLiteral("c"), SettlementCodeENUM::cash, 9000) }));
        // 1500 and 500 add up to 2000, which just meets the minimum, while 2001 fails. The cash
        // settlement of 9000 has another code and must be left out, or both checks would pass.
        QVERIFY(data.minimumPaymentAmountIsSettled(method(PaymentMethodCodeENUM::invoice, 2000)));
        QVERIFY(!data.minimumPaymentAmountIsSettled(method(PaymentMethodCodeENUM::invoice, 2001)));
    }

    void copyWithNeverClearsAndKeepsTheOptions()
    {
        const PaymentDialogOptions options { .type = PaymentTypeENUM::prePayment };
        const PaymentData loaded = PaymentData(options).copyWith({ .isSettlementInProgress = true,
            .loyaltyPointsBalanceOnOrder = 7,
            .order = orderWith({ 1, 1, 0 }) });
        // Only the order status is given. A field left out of copyWith means keep the old value,
        // so the order, the flag and the 7 points must all survive.
        const PaymentData next = loaded.copyWith({ .orderStatus = OrderStatus {} });
        QVERIFY(next.order());
        QVERIFY(next.isSettlementInProgress());
        QCOMPARE(next.loyaltyPointsBalanceOnOrder(), 7);
        QCOMPARE(next.options(), options);
        // Everything else was carried over, so the order status has to take part in the equality
        // of sessions.
        QVERIFY(next != loaded);
        // The callback takes no part in the options' equality.
        PaymentDialogOptions withCallback = options;
        // The callback is the only difference between the two option values.
        withCallback.onCustomerRequired = [] {};
        QCOMPARE(withCallback, options);
    }
};

// As the Q_OBJECT class lives in a source file, its moc output is included right after this.
ZADU_TEST(TestPaymentDataRules)
#include "test_payment_data_rules.moc"
