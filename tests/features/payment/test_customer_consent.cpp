// The recurring-payment consent against the stand-in's scripted answers:
// an answer without items keeps waiting, acceptance after some polls closes
// the dialog with true, fifteen answered polls time out (failed ones do not
// count), no two reads are out at once, and closing stops the payment.

#include "demo_payment_input.h"
#include "features/payment/entry/customer_consent_dialog.h"
#include "manual_payment_timer.h"
#include "payment_test_support.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"

#include <QApplication>
#include <QTest>

using namespace testing;

// Runs the consent cubit, alone or inside its dialog, against the demo backend with timers fired
// by hand, so a poll happens when a test asks for it and not by the clock. The first read goes out
// without a tick; further ones follow fire(). A tick during a read is lost, so the tests wait
// until a read has ended before firing again, and compare the requests the backend saw with the
// cubit's own count. The declaration lets QFETCH carry the answer type.
Q_DECLARE_METATYPE(OrderConsentListResponse)

namespace {

const QString kOrderUid = QStringLiteral("consent-order");
const QString kLine = QStringLiteral("consent-line-1");

// Two lines, of which only the first carries the consent property. The plain line appears in no
// scripted answer, so it also shows that a line without the property holds nothing up.
Order consentOrder()
{
    Order order;
    order.orderUid = kOrderUid;
    order.storeUid = QStringLiteral("demo-store");
    OrderItem line;
    line.orderItemUid = kLine;
    line.name = QStringLiteral("Abonnement");
    line.sku = QStringLiteral("ABO-1");
    line.quantityOrdered = 100;
    OrderProductLinePropertyResponse consent;
    consent.key = OrderItemPropertyKeys::customerConsentForRecurringPayment.toString();
    consent.value = QStringLiteral("PENDING");
    line.properties << consent;
    OrderItem plain;
    plain.orderItemUid = QStringLiteral("plain-line");
    plain.quantityOrdered = 100;
    order.items << line << plain;
    return order;
}

// Counts what reached the backend, so a failed or held read is in the number although pollCount()
// leaves it out.
int consentReads(PaymentHarness &h)
{
    return int(h.backend()
                   .requests("GET",
                       h.demo.path(QStringLiteral("/tenants/demo-tenant/stores/demo-store/orders/")
                           + kOrderUid + QStringLiteral("/consents")))
                   .size());
}

} // namespace

class TestCustomerConsent : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void acceptance_data()
    {
        QTest::addColumn<OrderConsentListResponse>("answer");
        QTest::addColumn<bool>("given");
        const auto answer = [](QList<std::pair<QString, OrderConsentResponseTypeENUM>> items) {
            OrderConsentListResponse out;
            for (const auto &[uid, status] : items)
                out.items << OrderConsent { uid, QStringLiteral("ABO-1"),
                    OrderConsentENUM::subscription, status };
            return out;
        };
        using S = OrderConsentResponseTypeENUM;
        // A check for all items accepted would be true of an empty list; here the order's own line
        // decides, and it is missing.
        QTest::newRow("no items is no consent") << answer({}) << false;
        QTest::newRow("the line accepted") << answer({ { kLine, S::accept } }) << true;
        QTest::newRow("the line pending") << answer({ { kLine, S::pending } }) << false;
        QTest::newRow("the line rejected") << answer({ { kLine, S::reject } }) << false;
        QTest::newRow("another line accepted, ours missing")
            << answer({ { QStringLiteral("other"), S::accept } }) << false;
    }
    void acceptance()
    {
        QFETCH(OrderConsentListResponse, answer);
        QFETCH(bool, given);
        QCOMPARE(allConsentsGiven(consentOrder(), answer), given);
    }

    void anEmptyAnswerKeepsWaiting()
    {
        PaymentHarness h;
        standin::consentScripts(h.backend())
            .byOrder.insert(kOrderUid, { .orderItemUids = { kLine }, .emptyAnswer = true });
        ManualPaymentTimers timers;
        // Declared last so that it is destroyed first, while the harness and timers it was given
        // still exist.
        CustomerConsentCubit cubit(consentOrder(), h.orders, timers.factory());
        QTRY_VERIFY(cubit.state().orderConsents.isComplete());
        QVERIFY(!cubit.isAccepted());
        QVERIFY(timers.polling().isActive());
        QCOMPARE(timers.polling().interval(), 2000);
        QCOMPARE(standin::consentScripts(h.backend()).byOrder[kOrderUid].asks, 1);
    }

    void acceptedAfterSomePollsClosesWithTrue()
    {
        PaymentHarness h;
        standin::consentScripts(h.backend())
            .byOrder.insert(kOrderUid, { .orderItemUids = { kLine }, .acceptAfterReads = 3 });
        ManualPaymentTimers timers;
        QWidget window;
        window.show();
        auto answer = dialogs::start(
            CustomerConsentDialog::open(&window, consentOrder(), h.orders, timers.factory()));
        auto *dialog = dialogs::shownDialog<CustomerConsentDialog>();
        QVERIFY(dialog);
        QTRY_COMPARE(consentReads(h), 1);
        // polling() is touched only once a timer was made, and a tick before the read has ended
        // would be skipped.
        QTRY_VERIFY(!timers.made.isEmpty() && !dialog->cubit().isReading());
        // Four reads in all: the first at opening and three by tick, which fits acceptAfterReads =
        // 3.
        for (int read = 2; read <= 4; ++read) {
            timers.polling().fire();
            QTRY_COMPARE(consentReads(h), read);
            // done is tested first, because the dialog may be gone once it has given its answer.
            QTRY_VERIFY(answer->done || !dialog->cubit().isReading());
        }
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value.has_value());
        QVERIFY(*answer->value);
    }

    void fifteenAnsweredPollsTimeOutAndFailedOnesDoNotCount()
    {
        PaymentHarness h;
        standin::consentScripts(h.backend())
            .byOrder.insert(kOrderUid, { .orderItemUids = { kLine }, .acceptAfterReads = -1 });
        ManualPaymentTimers timers;
        QWidget window;
        window.show();
        auto answer = dialogs::start(
            CustomerConsentDialog::open(&window, consentOrder(), h.orders, timers.factory()));
        auto *dialog = dialogs::shownDialog<CustomerConsentDialog>();
        QVERIFY(dialog);
        CustomerConsentCubit &cubit = dialog->cubit();
        QTRY_VERIFY(cubit.state().orderConsents.isComplete());
        // Two failed reads on the way.
        standin::Override fail;
        fail.status = 500;
        fail.times = 2;
        fail.after = 3;
        h.backend().setOverride("GET",
            h.demo.path(
                QStringLiteral("/tenants/demo-tenant/stores/demo-store/orders/{o}/consents")),
            fail);
        int reads = consentReads(h);
        // The loop should end at 18 reads; the limit of 40 stops it if the time-out never comes.
        while (!cubit.state().pollingTimedOut && reads < 40) {
            timers.polling().fire();
            QTRY_COMPARE(consentReads(h), reads + 1);
            ++reads;
            QTRY_VERIFY(!cubit.isReading());
        }
        QVERIFY(cubit.state().pollingTimedOut);
        QCOMPARE(cubit.pollCount(), CustomerConsentCubit::kMaxPolls);
        // The first read is no poll and the two failures are not counted, so 1 + 15 + 2 gives 18
        // requests.
        QCOMPARE(reads, 1 + CustomerConsentCubit::kMaxPolls + 2);
        QVERIFY(!timers.polling().isActive());
        auto *retry = dialog->findChild<QWidget *>(QStringLiteral("consentRetry"));
        QVERIFY(retry && retry->isVisible());
        // A widget gets the focus only in the active window, which a test run cannot count on, so
        // the dialog is made active. The call is deprecated, hence the warnings turned off around
        // it.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(dialog);
        QT_WARNING_POP
        QTRY_COMPARE(QApplication::focusWidget(), retry);
        // Try again asks anew and counts from 0.
        QTest::keyClick(retry, Qt::Key_Return);
        // asks is 2 after far more reads than that: it counts the asking, not the polls.
        QTRY_COMPARE(standin::consentScripts(h.backend()).byOrder[kOrderUid].asks, 2);
        QTRY_VERIFY(timers.polling().isActive());
        QVERIFY(!cubit.state().pollingTimedOut);
        QCOMPARE(cubit.pollCount(), 0);
        dialog->closeWithoutResult();
        QTRY_VERIFY(answer->done);
        QVERIFY(!answer->value.has_value());
        QVERIFY(!timers.polling().isActive());
    }

    void aTickDuringAReadIsSkipped()
    {
        PaymentHarness h;
        standin::consentScripts(h.backend())
            .byOrder.insert(kOrderUid, { .orderItemUids = { kLine }, .acceptAfterReads = -1 });
        ManualPaymentTimers timers;
        CustomerConsentCubit cubit(consentOrder(), h.orders, timers.factory());
        // The first read must be over before the override is set, or the one held request would be
        // that read.
        QTRY_VERIFY(cubit.state().orderConsents.isComplete());
        standin::Override hold;
        hold.held = true;
        hold.times = 1;
        h.backend().setOverride("GET",
            h.demo.path(
                QStringLiteral("/tenants/demo-tenant/stores/demo-store/orders/{o}/consents")),
            hold);
        timers.polling().fire();
        QTRY_COMPARE(consentReads(h), 2);
        QVERIFY(cubit.isReading());
        timers.polling().fire();
        timers.polling().fire();
        h.backend().releaseHeld();
        // Three ticks, one poll: the two that came during the held read are not made up for after
        // it.
        QTRY_COMPARE(cubit.pollCount(), 1);
        // The two ticks during the read sent nothing.
        QCOMPARE(consentReads(h), 2);
        // A skipped tick must not stop the polling, so the next one has to read again.
        timers.polling().fire();
        QTRY_COMPARE(consentReads(h), 3);
    }
};

ZADU_TEST(TestCustomerConsent)
#include "test_customer_consent.moc"
