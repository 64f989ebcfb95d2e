// The processing step against the demo store, its timers under the test's
// hand: a cash payment made at once, a payment in progress polled with the
// status check at the tenth tick, one check at a time, a settlement whose
// answer was lost followed instead of made twice, a cancelled status that
// ends the payment although its state still reads in progress, the
// cancel sequence that deletes only what a fresh read shows still running,
// and, while the backend does not answer, slower polls and a cancel kept
// until it answers.

#include "demo_card_outcome.h"
#include "device/network_manager.h"
#include "device_test_support.h"
#include "features/payment/processing/payment_processing_cubit.h"
#include "l10n/localizations.h"
#include "manual_payment_timer.h"
#include "payment_test_support.h"
#include "requests_under_way.h"
#include "test_registry.h"

#include <QTest>
#include <QUrlQuery>

using namespace testing;

namespace {

const QString kProcessingCash = QStringLiteral("demo-payment-cash");
const QString kProcessingCard = QStringLiteral("demo-payment-card");

// A payment under way on an opened order. The constructor loads the session, and start() builds
// the cubit, which sets the payment going without a further call. Time does not pass by itself:
// polling and the force-delete wait move on when a test fires their timers. Tests usually wait for
// state().order to complete before they fire, as the settlement exists and is followed from then
// on. The timers stand before the cubit, so they outlive the object that uses them.
struct Processing {
    PaymentHarness h;
    Order order;
    ManualPaymentTimers timers;
    std::unique_ptr<PaymentProcessingCubit> cubit;

    explicit Processing(QList<qint64> quantities = { 100 })
    {
        order = h.openOrder(std::move(quantities));
        await(h.open(order).loadData());
    }

    // A payment that stays on the backend while the customer acts, through
    // no card terminal of this machine (a mobile payment).
    OrderPaymentMethod mobile()
    {
        // Built from the demo store's card method, with the payment code changed, so that the
        // outcome set with setDemoCardOutcome() governs its settlement on the backend.
        OrderPaymentMethod method = h.method(order, kProcessingCard);
        method.paymentCode = PaymentMethodCodeENUM::vipps;
        return method;
    }

    // Without an amount the cubit settles what the order has left. Set the demo outcome and any
    // override for the create before this call, since the create request follows from it.
    void start(OrderPaymentMethod method, std::optional<qint64> amount = std::nullopt)
    {
        cubit = std::make_unique<PaymentProcessingCubit>(*h.session, h.orders, h.receipts, nullptr,
            PaymentProcessingArgs {
                .paymentMethod = std::move(method), .inputArgs = PaymentInputArgs { {}, amount } },
            timers.factory());
    }
    // Dereferences the cubit, so it may be used only after start().
    const PaymentProcessingState &state() const { return cubit->state(); }

    // The path with this order's real uid, for finding recorded requests. The overrides in the
    // tests use the template form with {o} and {u}, which matches any order and settlement.
    QString settlementsPath() const
    {
        return QStringLiteral("/tenants/demo-tenant/stores/demo-store/orders/") + order.orderUid
            + QStringLiteral("/settlements");
    }
    // Reads of this one settlement, in the order sent, whether a poll or a cancel made them; reads
    // of the order are not among them. Needs a settlement in the state, as its uid is part of the
    // path.
    QList<standin::Request> settlementReads() const
    {
        return h.demo.d.backend.requests(
            "GET", h.demo.path(settlementsPath() + u'/' + state().settlement.data->settlementUid));
    }
    // One entry for each delete sent, in order: "false" for a plain cancel and "true" for a forced
    // one. A refused delete is listed too.
    QStringList deletesSeen() const
    {
        QStringList out;
        for (const auto &r : h.demo.d.backend.requests("DELETE",
                 h.demo.path(settlementsPath() + u'/' + state().settlement.data->settlementUid)))
            out << r.query.queryItemValue(QStringLiteral("forceDelete"));
        return out;
    }
    // One tick of the polling timer, and its check answered.
    void tick()
    {
        // Two waits, because pollingState is not in progress before the read starts either:
        // waiting for that alone could end before anything was sent. The request count shows that
        // the poll went out. Do not use this with a held read, since the answer it waits for does
        // not come.
        const qsizetype before = h.demo.d.backend.requests().size();
        timers.polling().fire();
        QTRY_VERIFY(h.demo.d.backend.requests().size() > before);
        QTRY_VERIFY(!state().pollingState.isInProgress());
    }
};

} // namespace

class TestPaymentProcessing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cashIsSettledWithOneRequestAndNoTimer()
    {
        Processing p;
        p.start(p.h.method(p.order, kProcessingCash));
        // The settlement completes first and the order is read again after it; both are awaited so
        // that the session checks below see the paid order.
        QTRY_VERIFY(p.state().settlement.isComplete() && p.state().order.isComplete());
        QCOMPARE(p.state().settlement.data->state, SettlementStateENUM::complete);
        const auto creates
            = p.h.demo.d.backend.requests("POST", p.h.demo.path(p.settlementsPath()));
        QCOMPARE(creates.size(), 1);
        // No amount was given to start(), so 14900 is the whole sum of the order, which is also
        // why its settle state ends as complete.
        QCOMPARE(
            creates.first().json().toObject().value(QStringLiteral("amount")).toInteger(), 14900);
        // The create's own answer already says complete, so there is nothing to follow.
        QCOMPARE(p.timers.polling().starts(), 0);
        QVERIFY(!p.h.session->paymentData().isSettlementInProgress());
        QCOMPARE(p.h.session->paymentData().settleState(), OrderSettleStateENUM::complete);
    }

    void aRunningPaymentIsPolledWithAStatusCheckAtTheTenthTick()
    {
        Processing p;
        // 100 is simply more reads than the test makes, so the payment cannot finish while the
        // ticks are counted.
        standin::setDemoCardOutcome(p.h.backend(), { .readsInProgress = 100 });
        p.start(p.mobile());
        QTRY_VERIFY(p.state().order.isComplete());
        QVERIFY(p.state().isSettlementInProgress());
        QCOMPARE(p.timers.polling().starts(), 1);
        QCOMPARE(p.timers.polling().interval(), 3000);
        QVERIFY(p.h.session->paymentData().isSettlementInProgress());
        for (int i = 0; i < 10; ++i)
            p.tick();
        // Reads 0 to 8 are plain and read 9 carries checkStatus=true. At an interval of 3000 that
        // is one status check for every 30000 of polling.
        const auto reads = p.settlementReads();
        QCOMPARE(reads.size(), 10);
        for (int i = 0; i < 9; ++i)
            QVERIFY(reads[i].query.queryItemValue(QStringLiteral("checkStatus")) != u"true");
        QCOMPARE(
            reads[9].query.queryItemValue(QStringLiteral("checkStatus")), QStringLiteral("true"));
        // A new cycle, counted from its start.
        QTRY_COMPARE(p.timers.polling().starts(), 2);
        QVERIFY(p.timers.polling().isActive());
        // The eleventh read is plain again, so the tick count went back to zero with the restart
        // and did not just stay past ten.
        p.tick();
        QCOMPARE(p.settlementReads().last().query.queryItemValue(QStringLiteral("checkStatus"))
                == u"true",
            false);
    }

    void aTickWhileACheckIsOutSendsNoSecondRead()
    {
        Processing p;
        standin::setDemoCardOutcome(p.h.backend(), { .readsInProgress = 100 });
        p.start(p.mobile());
        QTRY_VERIFY(p.state().order.isComplete());
        const QString uid = p.state().settlement.data->settlementUid;
        // Holds the answer to one read until releaseHeld(), which keeps the check under way for as
        // long as the test needs.
        p.h.backend().setOverride("GET",
            p.h.demo.path(QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/settlements/{u}")),
            standin::Override { .held = true, .times = 1 });
        // Fired directly and not through tick(), which would wait for the held answer.
        p.timers.polling().fire();
        QTRY_COMPARE(p.settlementReads().size(), 1);
        p.timers.polling().fire();
        p.timers.polling().fire();
        // A second read sent by mistake could still be on its way. Waiting until what was sent has
        // arrived makes the count of one below mean something.
        QVERIFY(waitForSentRequests(p.h.backend()));
        QCOMPARE(p.settlementReads().size(), 1);
        p.h.backend().releaseHeld();
        QTRY_VERIFY(p.state().pollingState.isComplete());
        // The ticks skipped meanwhile are not made up for: after the answer, one tick gives one
        // more read, two in all.
        p.tick();
        QCOMPARE(p.settlementReads().size(), 2);
        QCOMPARE(p.state().settlement.data->settlementUid, uid);
    }

    void aCancelledStatusEndsThePaymentWhileItsStateReadsInProgress()
    {
        Processing p;
        // With no reads in progress, the first poll already gets the end result: state inProgress
        // together with status cancelledByUser. Code that looked at the state alone would poll on
        // for ever.
        standin::setDemoCardOutcome(p.h.backend(),
            { .readsInProgress = 0,
                .endState = wire::SettlementStateENUM::inProgress,
                .endStatus = wire::SettlementStatusENUM::cancelledByUser,
                .message = QStringLiteral("Avbrutt av kunden") });
        p.start(p.mobile());
        QTRY_VERIFY(p.state().order.isComplete());
        p.timers.polling().fire();
        QTRY_VERIFY(p.state().settlementCompleteOrCancelledRefreshOrderState.isComplete());
        QVERIFY(p.state().isSettlementFinished());
        QCOMPARE(p.state().settlement.data->status, SettlementStatusENUM::cancelledByUser);
        // Both must be let go: a timer still active would keep reading a finished payment, and a
        // session still in progress would count the settlement as running.
        QVERIFY(!p.timers.polling().isActive());
        QVERIFY(!p.h.session->paymentData().isSettlementInProgress());
    }

    void aCreateWhoseAnswerWasLostIsFollowedNotMadeAgain()
    {
        Processing p;
        // The request reaches the backend and the settlement is made, but the connection drops
        // before the answer. To the cubit this looks like a failure, although the order is now
        // paid.
        p.h.backend().setOverride("POST",
            p.h.demo.path(QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/settlements")),
            standin::Override { .dropConnection = true, .times = 1 });
        p.start(p.h.method(p.order, kProcessingCash));
        QTRY_VERIFY(p.state().settlement.isComplete() && p.state().order.isComplete());
        // The transport itself may send the request once more on the dropped
        // connection; the backend refuses that one, as the order is paid.
        const Order now = await(p.h.orders.getOrder(p.order.orderUid, store(), tenant()));
        // Read straight from the backend, not from the cubit. The matching uid shows that the
        // cubit found the settlement already made and took it over.
        QCOMPARE(now.settlements.size(), 1);
        QCOMPARE(p.state().settlement.data->settlementUid, now.settlements.first().settlementUid);
        QCOMPARE(now.settleState, OrderSettleStateENUM::complete);
    }

    void aCreateLostBeforeTheBackendMadeItMayBeTriedAgain()
    {
        Processing p;
        // Refused with a gateway error before anything was made.
        p.h.backend().setOverride("POST",
            p.h.demo.path(QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/settlements")),
            standin::Override { .status = 502, .times = 1 });
        p.start(p.h.method(p.order, kProcessingCash));
        QTRY_VERIFY(p.state().settlement.isError());
        // The gateway error left no settlement behind, so the session must not count one as
        // running. That is what allows a retry here, unlike after a lost answer, where a
        // settlement exists.
        QVERIFY(!p.h.session->paymentData().isSettlementInProgress());
        await(p.cubit->onRetryInit());
        QTRY_VERIFY(p.state().settlement.isComplete() && p.state().order.isComplete());
        const Order now = await(p.h.orders.getOrder(p.order.orderUid, store(), tenant()));
        // The refused attempt left nothing, so the retry made the only settlement.
        QCOMPARE(now.settlements.size(), 1);
    }

    void cancelFirstPlainThenForcedAfterTheQuestion()
    {
        Processing p;
        standin::setDemoCardOutcome(p.h.backend(), { .readsInProgress = 100 });
        p.start(p.mobile());
        QTRY_VERIFY(p.state().order.isComplete());
        // The backend accepts the plain cancel but the terminal goes on.
        p.h.backend().setOverride("DELETE",
            p.h.demo.path(QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/settlements/{u}")),
            standin::Override { .status = 204, .times = 1 });
        // An accepted delete is no proof that the payment ended. The override answers 204 without
        // touching the settlement, so the cancel stays in progress and the force-delete timer
        // starts its wait of 4000.
        await(p.cubit->onUserCanceledPayment());
        QCOMPARE(p.deletesSeen(), QStringList { QStringLiteral("false") });
        QVERIFY(p.state().cancelSettlementState.isInProgress());
        QVERIFY(p.timers.forceDelete().isActive());
        QCOMPARE(p.timers.forceDelete().interval(), 4000);
        // A second press while it works does nothing.
        await(p.cubit->onUserCanceledPayment());
        QCOMPARE(p.deletesSeen().size(), 1);
        // When the wait runs out with the payment still running, the cancel goes back to idle and
        // canForceDelete is set. Idle is needed for the next press to be accepted, as a press
        // during a cancel is ignored.
        p.timers.forceDelete().fire();
        QVERIFY(p.state().canForceDelete);
        QVERIFY(p.state().cancelSettlementState.isIdle());
        // The override was good for one delete, so this one reaches the demo store and really ends
        // the settlement.
        await(p.cubit->onUserCanceledPayment(true));
        QCOMPARE(
            p.deletesSeen(), (QStringList { QStringLiteral("false"), QStringLiteral("true") }));
        QTRY_VERIFY(p.state().isSettlementFinished());
        QCOMPARE(p.state().settlement.data->status, SettlementStatusENUM::cancelledForce);
    }

    void aCancelOfAPaymentThatCompletedDeletesNothing()
    {
        Processing p;
        // The next read of the settlement will say complete, but the cubit has not polled yet and
        // still shows it in progress.
        standin::setDemoCardOutcome(p.h.backend(), { .readsInProgress = 0 });
        p.start(p.mobile());
        QTRY_VERIFY(p.state().order.isComplete());
        QVERIFY(p.state().isSettlementInProgress());
        // The customer paid meanwhile; the cashier presses Cancel.
        await(p.cubit->onUserCanceledPayment());
        // The cancel reads the settlement before it deletes. That read finds it complete, so the
        // sequence turns into a normal finish with the order read again and no delete sent.
        QTRY_VERIFY(p.state().settlementCompleteOrCancelledRefreshOrderState.isComplete());
        QCOMPARE(p.deletesSeen(), QStringList {});
        QCOMPARE(p.state().settlement.data->state, SettlementStateENUM::complete);
        QCOMPARE(p.h.session->paymentData().settleState(), OrderSettleStateENUM::complete);
    }

    void aRefusedPlainCancelIsNotForcedOverACompletedPayment()
    {
        Processing p;
        // In progress at the cancel's own read, complete at the next.
        standin::setDemoCardOutcome(p.h.backend(), { .readsInProgress = 1 });
        p.start(p.mobile());
        QTRY_VERIFY(p.state().order.isComplete());
        p.h.backend().setOverride("DELETE",
            p.h.demo.path(QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/settlements/{u}")),
            standin::Override { .status = 400, .times = 1 });
        // Three steps: the read finds the payment in progress, the plain delete is refused with
        // 400, and the next read finds it complete. The refusal must lead to that second read and
        // not to a forced delete, which would cancel money already paid.
        await(p.cubit->onUserCanceledPayment());
        QTRY_VERIFY(p.state().settlementCompleteOrCancelledRefreshOrderState.isComplete());
        QCOMPARE(p.deletesSeen(), QStringList { QStringLiteral("false") });
        QCOMPARE(p.state().settlement.data->state, SettlementStateENUM::complete);
        const Order now = await(p.h.orders.getOrder(p.order.orderUid, store(), tenant()));
        QCOMPARE(now.settleState, OrderSettleStateENUM::complete);
    }

    // While the backend does not answer, the polls come slower (never
    // stopping), the process knows the backend is away, and the first answer
    // brings back the pace and the contact.
    void pollingBacksOffWhileUnansweredAndResumes()
    {
        Processing p;
        standin::setDemoCardOutcome(p.h.backend(), { .readsInProgress = 100 });
        p.start(p.mobile());
        QTRY_VERIFY(p.state().order.isComplete());
        QCOMPARE(p.timers.polling().interval(), 3000);
        // NetworkManager is one instance for the whole process, so the starting state is checked
        // before the errors begin.
        QVERIFY(NetworkManager::instance().isBackendAnswering());
        // Only reads of the settlement fail, and they do so until clearOverrides().
        p.h.backend().setOverride("GET",
            p.h.demo.path(QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/settlements/{u}")),
            answerWith(503));
        // The interval doubles from 3000 with each unanswered poll: 6000, 12000, 24000, and then
        // 30000 in place of 48000. The repeated 30000 shows that the limit holds.
        for (const int slower : { 6000, 12000, 24000, 30000, 30000 }) {
            p.tick();
            QVERIFY(p.state().pollingState.isError());
            QCOMPARE(p.timers.polling().interval(), slower);
            QVERIFY(p.timers.polling().isActive());
            QVERIFY(!NetworkManager::instance().isBackendAnswering());
        }
        // Five failed polls say nothing about the payment itself, so it still counts as running.
        QVERIFY(p.state().isSettlementInProgress());
        p.h.backend().clearOverrides();
        // One answer is enough to go straight back to 3000; the interval does not shrink step by
        // step.
        p.tick();
        QVERIFY(p.state().pollingState.isComplete());
        QCOMPARE(p.timers.polling().interval(), 3000);
        QVERIFY(p.timers.polling().isActive());
        QVERIFY(NetworkManager::instance().isBackendAnswering());
    }

    void aCancelWithoutAnswerKeepsTheSettlement_data()
    {
        QTest::addColumn<int>("readsInProgress");
        QTest::addColumn<bool>("completedMeanwhile");
        // The first number decides what the backend says once it answers again: 100 keeps the
        // payment running, 0 makes it complete at the first read.
        QTest::newRow("still running when the backend answers: cancelled then") << 100 << false;
        QTest::newRow("paid meanwhile: completed, nothing deleted") << 0 << true;
    }
    // Cancel while the backend is away says so and concludes nothing: the
    // settlement stays shown and followed, and once the backend answers it
    // is cancelled, or shown completed. Never a second settlement.
    void aCancelWithoutAnswerKeepsTheSettlement()
    {
        QFETCH(int, readsInProgress);
        QFETCH(bool, completedMeanwhile);
        Processing p;
        standin::setDemoCardOutcome(p.h.backend(), { .readsInProgress = readsInProgress });
        p.start(p.mobile());
        QTRY_VERIFY(p.state().order.isComplete());
        const QString uid = p.state().settlement.data->settlementUid;
        const QString one
            = p.h.demo.path(QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/settlements/{u}"));
        // Both requests would fail, but the cancel's own read comes first. Without its answer no
        // delete is sent, which the empty list after the loop confirms.
        p.h.backend().setOverride("GET", one, answerWith(503));
        p.h.backend().setOverride("DELETE", one, answerWith(503));

        // Pressed twice, since the first press must not wear anything out: it fails with the same
        // message, counts no attempt, leaves the polling on and does not start the force-delete
        // wait. If attempts were counted here, a later cancel could come out as a forced one.
        for (int press = 0; press < 2; ++press) {
            await(p.cubit->onUserCanceledPayment());
            QVERIFY(p.state().cancelSettlementState.isError());
            QCOMPARE(*p.state().cancelSettlementState.error, t().paymentCancelNoContact());
            QCOMPARE(p.state().settlementCancelAttempts, 0);
            QCOMPARE(p.state().settlement.data->settlementUid, uid);
            QVERIFY(p.state().isSettlementInProgress());
            QVERIFY(p.timers.polling().isActive());
            QVERIFY(!p.timers.forceDelete().isActive());
        }
        QCOMPARE(p.deletesSeen(), QStringList {});

        p.h.backend().clearOverrides();
        // No third press is made. This one poll gets the first answer, and that answer decides
        // what becomes of the kept cancel.
        p.timers.polling().fire();
        if (completedMeanwhile) {
            QTRY_VERIFY(p.state().settlementCompleteOrCancelledRefreshOrderState.isComplete());
            QCOMPARE(p.state().settlement.data->state, SettlementStateENUM::complete);
            QCOMPARE(p.deletesSeen(), QStringList {});
        } else {
            // The kept cancel is made at the answer, as the plain one it was.
            QTRY_VERIFY(p.timers.forceDelete().isActive());
            // Two presses were kept as one plain cancel: a single delete with "false".
            QCOMPARE(p.deletesSeen(), QStringList { QStringLiteral("false") });
            // The delete alone does not finish the payment in the state; the next poll reads the
            // cancelled status and ends it.
            p.timers.polling().fire();
            QTRY_VERIFY(p.state().isSettlementFinished());
            QCOMPARE(p.state().settlement.data->status, SettlementStatusENUM::cancelledByMerchant);
        }
        // In both rows the order has one settlement with the uid from the start, so neither the
        // failed cancels nor the return of the backend led to a new one.
        const Order now = await(p.h.orders.getOrder(p.order.orderUid, store(), tenant()));
        QCOMPARE(now.settlements.size(), 1);
        QCOMPARE(now.settlements.first().settlementUid, uid);
    }
};

ZADU_TEST(TestPaymentProcessing)
#include "test_payment_processing.moc"
