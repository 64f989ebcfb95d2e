// The step that settles an order's remaining pre-payment first, inside the
// payment dialog against the demo store and worked with real keys: Pay
// settles what is left of it (on a receipt of selected lines no more than
// the receipt's remainder), and the step moves on as done only for a
// settlement that completed: one still running is followed on the
// processing page, and one that failed keeps the step with Pay again.

#include "data/models/settlements/settlement_request_model.h"
#include "features/payment/dialog/payment_dialog.h"
#include "features/payment/flow/payment_flow_cubit.h"
#include "features/payment/input/payment_use_pre_payments.h"
#include "manual_payment_timer.h"
#include "payment_test_support.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "wire/sales/settlement_schemas.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace testing;

namespace {

// One run of the dialog over an order with a pre-payment. The member order matters: the window is
// destroyed before the timers and the harness, whose repositories the dialog is given by pointer.
struct PrePaidRun {
    PaymentHarness h;
    ManualPaymentTimers timers;
    QWidget window;
    Order order;
    std::shared_ptr<dialogs::Answer<OrderPaymentModalResult>> answer;
    // Becomes null by itself when the dialog is deleted, which is why the destructor, step() and
    // pay() test it before use.
    QPointer<PaymentDialog> dialog;

    // Two cups (298,00) with 200,00 paid ahead in cash.
    PrePaidRun()
    {
        order = h.openOrder({ 100, 100 });
        SettlementCreate ahead;
        ahead.amount = 20000;
        ahead.settlementCode = QStringLiteral("CASH");
        await(h.orders.createOrderPrePaymentSettlement(ahead, order.orderUid, store(), tenant()));
        // The order from openOrder was read before the pre-payment, so it is read again. It now
        // has 20000 paid ahead and 9800 left after that.
        order = await(h.orders.getOrder(order.orderUid, store(), tenant()));
        window.resize(1280, 800);
        window.show();
    }
    // A test may end, or fail early, with the dialog still open. It is closed here and its answer
    // awaited, so that the pending call finishes while the window and the repositories still
    // exist. A run that never opened has no answer to wait for.
    ~PrePaidRun()
    {
        if (dialog)
            dialog->closeWithoutResult();
        QTRY_VERIFY(!answer || answer->done);
    }

    // Starts the dialog without waiting for its result, which arrives later in answer. The dialog
    // is given the order's uid, not the order, so it has to read the order itself. Returns false
    // when no dialog is shown.
    bool open(PaymentDialogOptions options = {})
    {
        answer = dialogs::start(PaymentDialog::open(&window,
            { .orders = &h.orders,
                .receipts = &h.receipts,
                .customers = &h.customers,
                .timers = timers.factory() },
            std::move(options), order.orderUid, order.storeUid));
        dialog = dialogs::shownDialog<PaymentDialog>();
        return dialog != nullptr;
    }
    // Null unless the step's view exists and is visible, so a test can poll it with QTRY_VERIFY
    // until the step is reached, and again to see that it stayed.
    PaymentUsePrePaymentsView *step() const
    {
        auto *view = dialog ? dialog->findChild<PaymentUsePrePaymentsView *>() : nullptr;
        return view && view->isVisible() ? view : nullptr;
    }
    QWidget *pay() const
    {
        return dialog ? dialog->findChild<QWidget *>(QStringLiteral("prePaymentPay")) : nullptr;
    }
    // Pay, from the keyboard: the button has the first focus.
    void pressPay() const
    {
        // focusWidget() needs an active window, which a test run does not get from the desktop for
        // certain. The call that sets it is deprecated in Qt, hence the silenced warning.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(dialog);
        QT_WARNING_POP
        QTRY_COMPARE(QApplication::focusWidget(), pay());
        // Sent to the focused widget and not to the button directly, so the press goes the way a
        // real key would, with Ctrl+Return.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    }
    QString ordersPath(const QString &tail = {}) const
    {
        return h.demo.path(QStringLiteral("/tenants/demo-tenant/stores/demo-store/orders/")
            + order.orderUid + tail);
    }
    // The bodies of the POST requests recorded for exactly this path. The tests also use the size
    // as a count: a body that is not a JSON object still adds an empty entry.
    QList<QJsonObject> bodiesTo(const QString &path) const
    {
        QList<QJsonObject> out;
        for (const auto &request : h.demo.d.backend.requests("POST", path))
            out << QJsonDocument::fromJson(request.body).object();
        return out;
    }
};

// A pre-payment settlement as the backend answers it, in a state of its own.
QByteArray answeredSettlement(wire::SettlementStateENUM state, wire::SettlementStatusENUM status)
{
    // The uid is fixed because the test of the processing page compares it, to prove that the page
    // follows this very answer. The amount is the whole pre-payment, as Pay asks for.
    wire::SettlementResponseSchema s;
    s.settlementUid = QStringLiteral("demo-prepayment-answer");
    s.amount = 20000;
    s.settlementCode = QStringLiteral("PREPAYMENT");
    s.settlementName = QStringLiteral("Forskudd");
    s.storePaymentMethodUid = QStringLiteral("demo-payment-prepayment");
    s.storeUid = QStringLiteral("demo-store");
    s.state = state;
    s.status = status;
    return s.toJson().toText();
}

} // namespace

class TestPaymentUsePrePayments : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void payUsesWhatIsLeftOfThePrePayment()
    {
        PrePaidRun run;
        QVERIFY(run.open());
        QTRY_VERIFY(run.step());
        run.pressPay();
        // The request leaves from the event loop after the key press, so its arrival is polled
        // for.
        QTRY_COMPARE(run.bodiesTo(run.ordersPath(QStringLiteral("/settlements"))).size(), 1);
        const QJsonObject body
            = run.bodiesTo(run.ordersPath(QStringLiteral("/settlements"))).first();
        // What is left of the pre-payment, 20000, is less than the order's 29800, so all of it is
        // used.
        QCOMPARE(body.value(u"amount").toInteger(), qint64(20000));
        QCOMPARE(body.value(u"storePaymentMethodUid").toString(),
            QStringLiteral("demo-payment-prepayment"));
        // The rest of the order is paid as usual.
        QTRY_VERIFY(run.dialog->flow()->state().topAs<PaymentFlowSelectPaymentMethodState>());
        // Read from the backend and not from the dialog, so the check covers what was really
        // settled: 29800 less 20000 leaves 9800.
        const Order now = await(run.h.orders.getOrder(run.order.orderUid, store(), tenant()));
        QCOMPARE(now.settlementTotals.remainingPrePayment, qint64(0));
        QCOMPARE(now.settlementTotals.remaining, qint64(9800));
        // With 9800 still to pay the dialog must stay open without a result.
        QVERIFY(!run.answer->done);
    }

    void onAReceiptNoMoreThanItsRemainderIsUsed()
    {
        PrePaidRun run;
        PaymentDialogOptions options;
        // One line of 14900 is less than the 20000 paid ahead, so here the receipt sets the limit
        // and not the pre-payment.
        options.orderItems = QList<OrderItem> { run.order.items.first() }; // 149,00
        QVERIFY(run.open(std::move(options)));
        QTRY_VERIFY(run.step());
        run.pressPay();
        // Compared without polling: the receipt must have been made by the time the step is shown
        // and Pay pressed, and just once.
        QCOMPARE(run.h.demo.d.backend
                     .requests("POST",
                         run.h.demo.path(
                             QStringLiteral("/tenants/demo-tenant/stores/demo-store/receipts")))
                     .size(),
            1);
        // The receipt's uid is not known to the test, so its settlements are found by the shape of
        // the path.
        const auto onReceipts = [&run] {
            QList<QJsonObject> out;
            for (const auto &request : run.h.demo.d.backend.requests()) {
                if (request.method == "POST" && request.path.endsWith(u"/settlements")
                    && request.path.contains(u"/receipts/"))
                    out << QJsonDocument::fromJson(request.body).object();
            }
            return out;
        };
        QTRY_VERIFY(!onReceipts().isEmpty());
        const QList<QJsonObject> made = onReceipts();
        QCOMPARE(made.size(), 1);
        QCOMPARE(made.first().value(u"amount").toInteger(), qint64(14900));
        QCOMPARE(made.first().value(u"settlementCode").toString(), QStringLiteral("PREPAYMENT"));
        // The selected line is paid in full by it.
        QTRY_VERIFY(run.dialog->flow()->state().topAs<PaymentFlowSettlementCompletedState>());
        const Order now = await(run.h.orders.getOrder(run.order.orderUid, store(), tenant()));
        // 20000 less the 14900 used leaves 5100 for the order's other line.
        QCOMPARE(now.settlementTotals.remainingPrePayment, qint64(5100));
    }

    // A pre-payment whose answer was lost is found among the order's
    // settlements and taken as made, at once or, when they could not be
    // read then either, at the next press; it is never used twice.
    void aPrePaymentWhoseAnswerWasLostIsUsedOnce_data()
    {
        QTest::addColumn<bool>("lookFails");
        QTest::newRow("looked for at once") << false;
        QTest::newRow("looked for at the next press") << true;
    }
    // Both cases lose the answer to the first POST. They differ in whether the order can be read
    // right afterwards, and must end alike: one POST, no pre-payment left and 9800 to pay.
    void aPrePaymentWhoseAnswerWasLostIsUsedOnce()
    {
        QFETCH(bool, lookFails);
        PrePaidRun run;
        const QString settlements = run.ordersPath(QStringLiteral("/settlements"));
        QVERIFY(run.open());
        QTRY_VERIFY(run.step());
        // Holds for one request, so a second POST would get through and show up in the count
        // below.
        run.h.backend().setOverride("POST",
            run.h.demo.path(QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/settlements")),
            standin::Override { .dropConnection = true, .times = 1 });
        // No number of times is given here: the reads have to keep failing until the overrides are
        // cleared, whatever the number of attempts.
        if (lookFails)
            run.h.backend().setOverride("GET",
                run.h.demo.path(QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}")),
                standin::Override { .status = 503, .dropConnection = true });
        run.pressPay();
        if (lookFails) {
            // The error has to show before the overrides are cleared; cleared earlier, a read
            // could succeed and the second press would no longer be what finds the settlement.
            QTRY_VERIFY(run.step() && run.step()->cubit().state().submitState.isError());
            run.h.backend().clearOverrides();
            run.pressPay();
        }
        QTRY_VERIFY(run.dialog->flow()->state().topAs<PaymentFlowSelectPaymentMethodState>());
        // Counts over both presses: the second one must find the settlement by reading and send no
        // POST of its own.
        QCOMPARE(run.bodiesTo(settlements).size(), 1);
        const Order now = await(run.h.orders.getOrder(run.order.orderUid, store(), tenant()));
        QCOMPARE(now.settlementTotals.remainingPrePayment, qint64(0));
        QCOMPARE(now.settlementTotals.remaining, qint64(9800));
    }

    void theStepMovesOnOnlyForACompletedSettlement_data()
    {
        // The enums travel through the table as int and are cast back where the answer is built.
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("status");
        // What follows: "process" (the processing page follows it) or "stay".
        QTest::addColumn<QString>("then");
        QTest::newRow("still in progress")
            << int(wire::SettlementStateENUM::inProgress)
            << int(wire::SettlementStatusENUM::processing) << QStringLiteral("process");
        QTest::newRow("failed") << int(wire::SettlementStateENUM::terminated)
                                << int(wire::SettlementStatusENUM::failed)
                                << QStringLiteral("stay");
    }
    void theStepMovesOnOnlyForACompletedSettlement()
    {
        QFETCH(int, state);
        QFETCH(int, status);
        QFETCH(QString, then);
        PrePaidRun run;
        // The request itself succeeds with 201 in both cases, so the step has to judge by the
        // state in the body and not by the HTTP status. Set before the dialog opens and used up by
        // the one press.
        run.h.backend().setOverride("POST",
            run.h.demo.path(QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/settlements")),
            standin::Override { .status = 201,
                .body = answeredSettlement(
                    wire::SettlementStateENUM(state), wire::SettlementStatusENUM(status)),
                .times = 1 });
        QVERIFY(run.open());
        QTRY_VERIFY(run.step());
        run.pressPay();
        if (then == u"process") {
            const PaymentFlowProcessPaymentState *process = nullptr;
            // The pointer is assigned inside the polled condition, so it comes from the last,
            // successful look at the state. It points into that state and is read at once, before
            // more events can replace it.
            QTRY_VERIFY(
                (process = run.dialog->flow()->state().topAs<PaymentFlowProcessPaymentState>())
                != nullptr);
            QVERIFY(process->settlement);
            QCOMPARE(process->settlement->settlementUid, QStringLiteral("demo-prepayment-answer"));
            QVERIFY(!run.dialog->flow()->state().topAs<PaymentFlowSettlementCompletedState>());
        } else {
            // A failed settlement shows as an error on the same step, and the button must be
            // enabled again for another try.
            QTRY_VERIFY(run.step() && run.step()->cubit().state().submitState.isError());
            QVERIFY(run.pay()->isEnabled());
            // Nothing runs: the dialog may be left.
            QVERIFY(!run.dialog->session().paymentData().isSettlementInProgress());
            QVERIFY(run.dialog->flow()->state().topAs<PaymentFlowUsePrePaymentsState>());
        }
        // Neither case may end the dialog: one is still followed, the other waits for the user.
        QVERIFY(!run.answer->done);
    }
};

ZADU_TEST(TestPaymentUsePrePayments)
#include "test_payment_use_pre_payments.moc"
