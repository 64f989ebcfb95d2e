// The payment flow's steps over a session loaded from the demo store: the
// first step, choosing a method, leaving the input step, a settlement
// finished or cancelled, and ending the flow, where a settled session ends
// as settled however it is left.

#include "features/payment/flow/payment_flow_cubit.h"
#include "payment_test_support.h"
#include "test_registry.h"

#include <QTest>

using namespace testing;

namespace {

// Uids of the demo store's methods, which the harness looks up on an order and which a settlement
// can name directly.
const QString kFlowCash = QStringLiteral("demo-payment-cash");
const QString kCard = QStringLiteral("demo-payment-card");

// The kinds of the stack's steps, bottom first, for readable comparisons.
QStringList kinds(const PaymentFlowStack &stack)
{
    // Indexed by the variant's index, so the names must stand in the same order as the
    // alternatives of PaymentFlowState. An alternative added in the middle without its name here
    // would shift every later name.
    static const QStringList names { QStringLiteral("statuses"), QStringLiteral("prePayments"),
        QStringLiteral("select"), QStringLiteral("input"), QStringLiteral("process"),
        QStringLiteral("completed"), QStringLiteral("prePaymentCompleted"),
        QStringLiteral("exited") };
    QStringList out;
    for (const PaymentFlowState &state : stack.states) {
        QString name = names[int(state.index())];
        // The exited step also carries whether the order was settled. Writing it into the name
        // lets one comparison check both the step and the outcome.
        if (const auto *exited = std::get_if<PaymentFlowExitedState>(&state))
            name += exited->isOrderSettleStateComplete ? QStringLiteral("(true)")
                                                       : QStringLiteral("(false)");
        out << name;
    }
    return out;
}

} // namespace

// The tests share a pattern: the harness makes an order, the session loads it, and only then is
// the cubit built, since it picks its first step from the loaded data. After a payment made behind
// the session's back, getOrder() has to run before the flow can know of it.
class TestPaymentFlow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The stack starts with a single step, so a preselected method has no list beneath it to go
    // back to.
    void firstStep_data()
    {
        QTest::addColumn<QString>("preselected");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no method chosen: the list") << QString() << QStringList { "select" };
        QTest::newRow("a featured card starts at once") << kCard << QStringList { "process" };
        QTest::newRow("featured cash asks for the amount") << kFlowCash << QStringList { "input" };
    }
    void firstStep()
    {
        QFETCH(QString, preselected);
        QFETCH(QStringList, expected);
        PaymentHarness h;
        // Each 100 comes to 14900, so the two lines make the 29800 expected below.
        const Order order = h.openOrder({ 100, 100 });
        PaymentDialogOptions options;
        if (!preselected.isEmpty())
            options.paymentMethod = h.method(order, preselected);
        auto &session = h.open(order, options);
        await(session.loadData());
        PaymentFlowCubit flow(session);
        QCOMPARE(kinds(flow.state()), expected);
        // Only the card row ends in processing; for the others topAs gives null and the check is
        // skipped. A missing amount reads as 0 and fails the comparison instead of being
        // dereferenced.
        if (const auto *process = flow.state().topAs<PaymentFlowProcessPaymentState>())
            QCOMPARE(process->inputArgs->amount.value_or(0), 29800);
    }

    void aRunningSettlementIsFollowedFirst()
    {
        PaymentHarness h;
        const Order order = h.openOrder();
        OrderSettlementCreate card;
        // The whole of the default order, so nothing else is left to pay while this settlement
        // runs.
        card.amount = 14900;
        card.storePaymentMethodUid = kCard;
        // Created before the session is opened, as if an earlier dialog had left it running.
        const Settlement running
            = await(h.orders.createOrderSettlement(card, order.orderUid, store(), tenant()));
        // Cash is preselected on purpose: alone it would lead to the input step, so ending in
        // processing shows that the running settlement goes first.
        auto &session = h.open(order, { .paymentMethod = h.method(order, kFlowCash) });
        await(session.loadData());
        PaymentFlowCubit flow(session);
        QCOMPARE(kinds(flow.state()), QStringList { "process" });
        // The step has to follow the settlement that already exists; a new one would charge the
        // order twice.
        QCOMPARE(flow.state().topAs<PaymentFlowProcessPaymentState>()->settlement->settlementUid,
            running.settlementUid);
        QVERIFY(session.paymentData().isSettlementInProgress());
        // While a settlement is running its outcome is open, so the flow may not be left.
        QVERIFY(!flow.canExitPayment());
    }

    void choosingAndLeavingSteps()
    {
        PaymentHarness h;
        const Order order = h.openOrder();
        auto &session = h.open(order);
        await(session.loadData());
        PaymentFlowCubit flow(session);
        // A featured method without parameters goes straight to processing
        // with the amount of its tile; a cancel there returns to the list.
        flow.onValidPaymentMethodSelected(h.method(order, kFlowCash), 10000);
        // The list stays beneath the processing step, which is what makes the return to it
        // possible.
        QCOMPARE(kinds(flow.state()), (QStringList { "select", "process" }));
        QCOMPARE(flow.state().topAs<PaymentFlowProcessPaymentState>()->inputArgs->amount, 10000);
        await(flow.onSettlementCanceled());
        QCOMPARE(kinds(flow.state()), QStringList { "select" });
        // A listed method asks for input; leaving it without a preselected
        // method goes back.
        OrderPaymentMethod listed = h.method(order, kFlowCash);
        // Only this copy changes. The method is otherwise the one that went straight to processing
        // above, so its visibility alone accounts for the input step.
        listed.visibility = PaymentMethodVisibilityENUM::listed;
        flow.onValidPaymentMethodSelected(listed);
        QCOMPARE(kinds(flow.state()), (QStringList { "select", "input" }));
        flow.onCancelPaymentMethodInput();
        QCOMPARE(kinds(flow.state()), QStringList { "select" });
        // The last step is never popped: a pop on a single step leaves the stack as it was.
        flow.popState();
        QCOMPARE(kinds(flow.state()), QStringList { "select" });
    }

    void leavingThePreselectedInput()
    {
        PaymentHarness h;
        const Order order = h.openOrder({ 200 });
        auto &session = h.open(order, { .paymentMethod = h.method(order, kFlowCash) });
        await(session.loadData());
        PaymentFlowCubit flow(session);
        // The input is the only step and nothing is paid yet, so leaving it ends the flow, and as
        // not settled.
        flow.onCancelPaymentMethodInput();
        QCOMPARE(kinds(flow.state()), QStringList { "exited(false)" });

        // Part paid meanwhile: the list alone, the dialog stays.
        h.payCash(order, 10000);
        await(session.getOrder());
        // A second cubit over the same session, because the first has already exited. It reads the
        // refreshed order, with 10000 of 29800 paid.
        PaymentFlowCubit again(session);
        QCOMPARE(kinds(again.state()), QStringList { "input" });
        // The same call as before, with another result: money has been taken, so the flow falls
        // back to the list for the rest instead of exiting.
        again.onCancelPaymentMethodInput();
        QCOMPARE(kinds(again.state()), QStringList { "select" });
        // Neither way out is open while the order is part paid; otherwise 19800 would stay owed
        // with the dialog gone.
        QVERIFY(!again.canExitPayment());
        QVERIFY(!again.closeLeavesAtOnce());
    }

    void aPreselectedCardCancelledResetsTheFlow()
    {
        PaymentHarness h;
        const Order order = h.openOrder();
        auto &session = h.open(order, { .paymentMethod = h.method(order, kCard) });
        await(session.loadData());
        PaymentFlowCubit flow(session);
        // The card starts processing as the bottom step. Starting over with the preselected method
        // would launch the card again, so the cancel has to end at the list.
        await(flow.onSettlementCanceled());
        QCOMPARE(kinds(flow.state()), QStringList { "select" });
    }

    void completedThenFinished()
    {
        PaymentHarness h;
        const Order order = h.openOrder({ 200 });
        auto &session = h.open(order);
        await(session.loadData());
        PaymentFlowCubit flow(session);
        // A part of the order only: 10000 of 29800.
        flow.onValidPaymentMethodSelected(h.method(order, kFlowCash), 10000);
        const Settlement part = h.payCash(order, 10000);
        // The harness pays past the session, so the session must fetch the order before the flow
        // judges what remains.
        await(session.getOrder());
        await(flow.onSettlementCompleted(part));
        // The completed step is put on top of processing; the stack is cut back only when the step
        // is finished.
        QCOMPARE(kinds(flow.state()), (QStringList { "select", "process", "completed" }));
        // Not settled yet: finishing starts over at the list.
        await(flow.onResetOrExitPaymentFlow());
        QCOMPARE(kinds(flow.state()), QStringList { "select" });
        // The rest: 29800 less the 10000 already paid.
        h.payCash(order, 19800);
        await(session.getOrder());
        // The same call as after the first part. Now that nothing remains it exits instead of
        // returning to the list.
        await(flow.onResetOrExitPaymentFlow());
        QCOMPARE(kinds(flow.state()), QStringList { "exited(true)" });
        // The value the dialog would close with, read through the stack rather than from the top
        // step.
        QCOMPARE(flow.state().exitedWith(), true);
    }

    // Leaving through the header's close once everything is paid must still
    // say settled, so the sale is cleared rather than paid again.
    void closingASettledSessionEndsAsSettled()
    {
        PaymentHarness h;
        const Order order = h.openOrder();
        auto &session = h.open(order);
        await(session.loadData());
        PaymentFlowCubit flow(session);
        // Paid without the flow taking part, so no completed step exists and the result must come
        // from the order itself.
        h.payCash(order, 14900);
        await(session.getOrder());
        // Nothing remains and nothing is running, so the close needs no further step, unlike for
        // the part paid order above.
        QVERIFY(flow.closeLeavesAtOnce());
        await(flow.onExitPaymentFlow());
        QCOMPARE(kinds(flow.state()), QStringList { "exited(true)" });
    }

    // Leaving unpaid removes a receipt the dialog made for the lines it
    // pays; one it was given to continue was there before and stays.
    void leavingUnpaidDeletesOnlyAReceiptItMade_data()
    {
        QTest::addColumn<bool>("continued");
        QTest::newRow("made for the selected lines") << false;
        QTest::newRow("given to be continued") << true;
    }
    void leavingUnpaidDeletesOnlyAReceiptItMade()
    {
        QFETCH(bool, continued);
        PaymentHarness h;
        const Order order = h.openOrder({ 100, 200 });
        PaymentDialogOptions options;
        // One of two lines, which is what calls for a receipt of its own.
        options.orderItems = QList<OrderItem> { order.items.first() };
        if (continued) {
            // The continued row makes its receipt through the repository before the session
            // exists, so it is plainly not the dialog's.
            ReceiptCreateRequest request;
            request.orderItemUids << order.items.first().orderItemUid;
            options.orderReceipt
                = await(h.receipts.createReceiptOnOrder(request, store(), tenant()));
        }
        const QString receipts = QStringLiteral("/tenants/demo-tenant/stores/demo-store/receipts");
        // Counted after the receipt above is made, so its own POST is left out and only those of
        // the session show in the difference.
        const int madeBefore = h.requestsTo("POST", receipts);
        auto &session = h.open(order, options);
        await(session.loadData());
        // Ends the test here on failure, before the receipt is dereferenced.
        QVERIFY(session.orderReceipt());
        // Kept now, since after the exit it is needed to name the deleted or surviving receipt.
        const QString receiptUid = session.orderReceipt()->orderReceiptUid;
        // Loading is what makes the receipt: one request for the selected lines, none when a
        // receipt was given.
        QCOMPARE(h.requestsTo("POST", receipts) - madeBefore, continued ? 0 : 1);
        PaymentFlowCubit flow(session);
        await(flow.onExitPaymentFlow());
        QCOMPARE(kinds(flow.state()), QStringList { "exited(false)" });
        // The path names this very receipt, so deleting another one would not satisfy the check.
        QCOMPARE(h.requestsTo("DELETE", receipts + u'/' + receiptUid), continued ? 0 : 1);
        if (continued) {
            // Fetching it again shows that the receipt still exists at the backend, beyond the
            // absence of a DELETE request.
            const ReceiptResponse kept
                = await(h.receipts.getReceipt(receiptUid, store(), tenant()));
            QCOMPARE(kept.orderReceiptUid, receiptUid);
        }
    }
};

ZADU_TEST(TestPaymentFlow)
#include "test_payment_flow.moc"
