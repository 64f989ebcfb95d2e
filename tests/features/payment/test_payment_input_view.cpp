// The input step inside the payment dialog, against the demo store and
// worked with real keys: a typed percentage turned into an amount, Enter
// moving on to Pay, a refused amount that blocks paying, Esc leaving, cash
// denominations pressed in turn and paid with the activator and Enter, a
// gift card found and paid, and an unknown card that cannot be paid.

#include "data/repository/config_repository.h"
#include "data/repository/currency_repository.h"
#include "data/repository/giftcard_repository.h"
#include "demo_notifications.h"
#include "demo_payment_input.h"
#include "features/payment/dialog/payment_dialog.h"
#include "features/payment/flow/payment_flow_cubit.h"
#include "features/payment/input/payment_amount_input_widget.h"
#include "features/payment/input/payment_input_cubit.h"
#include "features/payment/input/payment_method_input_view.h"
#include "features/payment/payment_links.h"
#include "manual_payment_timer.h"
#include "payment_test_support.h"
#include "requests_under_way.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/display/small_displays.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace testing;

namespace {

// Drives the payment dialog for one order from outside, and checks what it shows, what its cubit
// holds and which settlement requests reach the demo backend. InputRun carries one run: open()
// puts its repositories into the shared PaymentLinks and starts the dialog, the finders reach into
// the widgets, and settlementBodies() reads back what was posted. Its destructor must close the
// dialog and clear those links, because they point at members that die with the run. Amounts are
// compared twice, as the text in the field and as whole hundredths in the state or the request, so
// 298,00 is 29800.
struct InputRun {
    PaymentHarness h;
    ManualPaymentTimers timers;
    // The repositories take their api from h, so h has to stay declared above them: it is then
    // built first and destroyed last.
    GiftcardRepository giftcards { h.demo.api() };
    CurrencyRepository currencies { h.demo.api() };
    ConfigRepository config { h.demo.api() };
    QWidget window;
    Order order;
    std::shared_ptr<dialogs::Answer<OrderPaymentModalResult>> answer;
    QPointer<PaymentDialog> dialog;

    // The tests here all take the default quantities, which give an order with 298,00 to pay.
    explicit InputRun(QList<qint64> quantities = { 200 })
    {
        order = h.openOrder(std::move(quantities));
        window.resize(1280, 800);
        window.show();
    }
    // Runs before any member is destroyed. A dialog still open is closed first, since otherwise
    // the wait for its answer could not end; a run that never called open() has no answer and
    // passes straight through.
    ~InputRun()
    {
        if (dialog)
            dialog->closeWithoutResult();
        QTRY_VERIFY(!answer || answer->done);
        screenLinks<PaymentLinks>().inputRepositories = {};
    }

    // Returns false when no dialog is up right after the start. The step inside it may still be on
    // its way then, so callers go on to wait for view().
    bool open(const char *methodUid)
    {
        // Set before the dialog starts, so the links are already filled when the input step asks
        // for them. The lambda holds a copy of the struct, but the pointers in it lead to this
        // run's own members.
        screenLinks<PaymentLinks>().inputRepositories
            = [r = PaymentInputRepositories {
                   .giftcards = &giftcards, .currencies = &currencies, .config = &config }] {
                  return r;
              };
        PaymentDialogOptions options;
        // The method is fixed up front, so the tests start at the input step without choosing a
        // method in the dialog.
        options.paymentMethod = h.method(order, QString::fromLatin1(methodUid));
        answer = dialogs::start(PaymentDialog::open(&window,
            { .orders = &h.orders,
                .receipts = &h.receipts,
                .customers = &h.customers,
                .timers = timers.factory() },
            std::move(options), order.orderUid, order.storeUid));
        dialog = dialogs::shownDialog<PaymentDialog>();
        return dialog != nullptr;
    }
    // Looked up afresh on each call instead of being kept, so it gives null before the step is
    // built and after the dialog is gone, and not a stale pointer.
    PaymentMethodInputView *view() const
    {
        return dialog ? dialog->findChild<PaymentMethodInputView *>() : nullptr;
    }
    // QApplication::focusWidget() answers for the active window alone. Making the dialog active
    // lets focusedLine() find a field even where the window system has not activated it. The call
    // is deprecated in Qt, hence the warning guards.
    void refocus() const
    {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(dialog);
        QT_WARNING_POP
    }
    // Null both when nothing has the focus and when the focus is on something other than a line
    // edit, such as the Pay button. Tests wait for it before sending keys.
    QLineEdit *focusedLine() const
    {
        return qobject_cast<QLineEdit *>(QApplication::focusWidget());
    }
    // The number of bodies is the number of payments posted for this order, so an empty list means
    // that nothing was paid.
    QList<QJsonObject> settlementBodies() const
    {
        QList<QJsonObject> out;
        for (const auto &request : h.demo.d.backend.requests("POST",
                 h.demo.path(QStringLiteral("/tenants/demo-tenant/stores/demo-store/orders/")
                     + order.orderUid + QStringLiteral("/settlements"))))
            out << QJsonDocument::fromJson(request.body).object();
        return out;
    }
    // A label such as "500" may also be the accessible name of a widget elsewhere in the dialog,
    // so a match counts only with the denominations block among its ancestors. Needs an open
    // dialog; gives null when no badge has the label.
    QWidget *denomination(const QString &label) const
    {
        for (QWidget *each : dialog->findChildren<QWidget *>()) {
            if (each->accessibleName() != label)
                continue;
            for (QWidget *up = each->parentWidget(); up; up = up->parentWidget())
                if (up->objectName() == u"paymentCashDenominations")
                    return each;
        }
        return nullptr;
    }
};

} // namespace

// Tests that type follow one order: open, wait for the view, refocus, wait for a focused line
// edit, then send keys. Skipping a wait would send keys to a null widget.
class TestPaymentInputView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aPercentageTurnsIntoTheAmountOnEnter()
    {
        InputRun run;
        QVERIFY(run.open("demo-payment-invoice"));
        QTRY_VERIFY(run.view());
        run.refocus();
        QTRY_VERIFY(run.focusedLine());
        // The field already holds a suggested amount; selecting it lets the typed keys replace it
        // instead of adding to it.
        run.focusedLine()->selectAll();
        QTest::keyClicks(run.focusedLine(), QStringLiteral("33,3%"));
        QTest::keyClick(run.focusedLine(), Qt::Key_Return);
        // 33,3 % of 298,00, truncated to hundredths.
        QCOMPARE(run.view()->amountInput()->text(), QStringLiteral("99,23"));
        // 29800 * 0.333 is 9923.4, and the fraction of a hundredth is dropped. The state has the
        // new amount as soon as the key press returns, so no waiting is needed.
        QCOMPARE(run.view()->cubit().state().amountToSettle, qint64(9923));
        // Enter on an amount goes on to Pay.
        QTest::keyClick(run.focusedLine(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("paymentInputPay"));
        // Enter has moved the focus without paying: that takes a further key press.
        QCOMPARE(run.settlementBodies().size(), 0);
    }

    void aRefusedAmountBlocksPaying()
    {
        InputRun run;
        QVERIFY(run.open("demo-payment-invoice"));
        QTRY_VERIFY(run.view());
        run.refocus();
        QTRY_VERIFY(run.focusedLine());
        run.focusedLine()->selectAll();
        QTest::keyClicks(run.focusedLine(), QStringLiteral("150%"));
        QTest::keyClick(run.focusedLine(), Qt::Key_Return);
        // 150 % of 298,00 would be 447,00, more than is due. The text staying as typed shows that
        // it was not turned into an amount.
        QCOMPARE(run.view()->amountInput()->text(), QStringLiteral("150%"));
        QTest::keyClick(run.focusedLine(), Qt::Key_Return, Qt::ControlModifier);
        // Submitting is decided at once: the step stays.
        QVERIFY(run.dialog->flow()->state().topAs<PaymentFlowPaymentMethodInputState>());
        QCOMPARE(run.settlementBodies().size(), 0);
    }

    // 298,00 in cash: the 500 note replaces the suggestion, the 200 note
    // and the 5 coin add to it; the customer gives 705,00.
    void denominationsAddUpAndPay()
    {
        InputRun run;
        QVERIFY(run.open("demo-payment-cash"));
        QTRY_VERIFY(run.view());
        QTRY_VERIFY(run.denomination(QStringLiteral("500")));
        // The suggestion is the amount due, written without decimals when it is whole.
        QCOMPARE(run.view()->amountInput()->text(), QStringLiteral("298"));
        // The field goes 298, 500, 700, 705. Had the first press added to the suggestion, the end
        // would be 1003. Mouse clicks need no active window, so refocus() waits until the keys
        // below.
        for (const char *label : { "500", "200", "5" }) {
            QWidget *press = run.denomination(QString::fromLatin1(label));
            QVERIFY2(press, label);
            QTest::mouseClick(press, Qt::LeftButton);
        }
        QCOMPARE(run.view()->amountInput()->text(), QStringLiteral("705"));
        QCOMPARE(run.view()->cubit().state().amountToSettle, qint64(70500));
        run.refocus();
        QTRY_VERIFY(run.focusedLine());
        QTest::keyClick(run.focusedLine(), Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(run.settlementBodies().size(), 1);
        const QJsonObject body = run.settlementBodies().first();
        // What is sent is the cash handed over, not the 29800 due.
        QCOMPARE(body.value(u"amount").toInteger(), qint64(70500));
        // The method chosen before the dialog opened is the one paid with.
        QCOMPARE(
            body.value(u"storePaymentMethodUid").toString(), QStringLiteral("demo-payment-cash"));
    }

    // The notes, then 16 below the coins: each group's lines are centred in
    // the pane and a line ends only where the next badge would not fit. A
    // till with eight coins shows them on one line where they fit.
    void theDenominationsWrapCentredInThePane()
    {
        InputRun run;
        wire::DeviceInfoResponseSchema device
            = standin::demoDeviceInfo(standin::DemoDeviceVariant::drawer);
        for (const qint64 coin : { 50, 200, 300, 5000 })
            device.currencyDenominations
                << wire::DeviceCurrencyDenominationSchema { QStringLiteral("NOK"), coin,
                       wire::CurrencyDenominationMaterialENUM::coin };
        // Awaited before the dialog opens, so the pane is built from the extended list of coins.
        await(DeviceManager::instance().setDeviceInfo(device));
        QVERIFY(run.open("demo-payment-cash"));
        QTRY_VERIFY(run.view());
        QTRY_VERIFY(run.denomination(QStringLiteral("500")));
        auto *block = run.dialog->findChild<QWidget *>(QStringLiteral("paymentCashDenominations"));
        QVERIFY(block);
        // Geometry means nothing until the layout has run, so wait for a real width before
        // measuring.
        QTRY_VERIFY(block->isVisible() && block->width() > 0);
        QList<QRect> groups;
        for (const char *name : { "paymentCashNotes", "paymentCashCoins" }) {
            auto *group = block->findChild<QWidget *>(QLatin1String(name));
            QVERIFY2(group, name);
            // The groups are measured in the block's coordinates, to compare them with each other
            // at the end, while badges are measured within their own group.
            groups << QRect(group->mapTo(block, QPoint()), group->size());
            QList<QRect> badges;
            for (QWidget *badge : group->findChildren<GlobalDenominationWidget *>())
                badges << QRect(badge->mapTo(group, QPoint()), badge->size());
            QVERIFY(!badges.isEmpty());
            // findChildren() follows the object tree, not the screen. Sorting by top and then left
            // gives reading order, which the line-by-line walk below relies on.
            std::sort(badges.begin(), badges.end(), [](const QRect &a, const QRect &b) {
                return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
            });
            int start = 0;
            // start is the first badge of the current line. i runs one past the end so that the
            // last line is checked too: with eight badges, five on the first line, the checks run
            // at i = 5 and i = 8.
            for (int i = 1; i <= badges.size(); ++i) {
                if (i < badges.size() && badges[i].top() == badges[start].top()) {
                    // QRect::right() is the last column inside the rectangle, so a badge at 0 that
                    // is 60 wide ends at 59 and its neighbour must start at 60, with no gap.
                    QCOMPARE(badges[i].left(), badges[i - 1].right() + 1);
                    continue;
                }
                const int left = badges[start].left();
                const int right = group->width() - 1 - badges[i - 1].right();
                // In a group 300 wide, a line covering 30 to 269 leaves 30 on the left and 300 - 1
                // - 269 = 30 on the right. An odd number of spare pixels cannot be split evenly,
                // so a difference of one passes.
                QVERIFY2(std::abs(left - right) <= 1,
                    qPrintable(
                        QStringLiteral("%1: %2 left, %3 right").arg(name).arg(left).arg(right)));
                // The line's width plus the next badge must exceed the group. At 300 wide, a line
                // of 240 may end before a badge of 80 (320), but not before one of 60, which fits
                // exactly. The last line has no next badge to test.
                if (i < badges.size())
                    QVERIFY2(badges[i - 1].right() - badges[start].left() + 1 + badges[i].width()
                            > group->width(),
                        qPrintable(QStringLiteral("%1: a line ended at %2 of %3 with room left")
                                       .arg(name)
                                       .arg(i - start)
                                       .arg(badges.size())));
                start = i;
            }
        }
        // bottom() is also inclusive: notes ending at 99 and coins starting at 116 are 16 apart.
        QCOMPARE(groups[1].top() - groups[0].bottom() - 1, 16);
    }

    void aFoundGiftCardIsPaid_data()
    {
        QTest::addColumn<bool>("withOtherCardDemos");
        QTest::newRow("alone") << false;
        // As the stand-in program serves it: the notification demo's gift
        // card route answers every other number, and leaves this one alone.
        QTest::newRow("beside the other card demos") << true;
    }

    // The card of 300,00 pays the whole 298,00: the amount follows the card.
    void aFoundGiftCardIsPaid()
    {
        QFETCH(bool, withOtherCardDemos);
        InputRun run;
        // Registered before the dialog opens, so both sets of routes are in place when the card is
        // looked up.
        if (withOtherCardDemos)
            standin::registerNotificationDemo(run.h.backend());
        QVERIFY(run.open(standin::kDemoPaymentGiftcard));
        QTRY_VERIFY(run.view());
        run.refocus();
        QTRY_VERIFY(run.focusedLine());
        QTest::keyClicks(run.focusedLine(), QString::fromLatin1(standin::kDemoInputGiftcard));
        // No Enter is sent: typing the number is enough to start the lookup, and its answer
        // arrives later.
        QTRY_VERIFY(run.view()->cubit().state().giftcardDetails.isComplete());
        QCOMPARE(run.view()->cubit().state().giftcardDetails.data->balance, qint64(30000));
        // The card holds 300,00 but 298,00 is due, so the smaller of the two becomes the amount.
        QTRY_COMPARE(run.view()->amountInput()->text(), QStringLiteral("298"));
        // Its last day in the till's own date form, not the host's short one.
        auto *validTo = run.view()->findChild<QLabel *>(QStringLiteral("paymentGiftcardValidTo"));
        QVERIFY(validTo);
        QCOMPARE(validTo->text(), QStringLiteral("31.12.2030"));
        QTest::keyClick(run.focusedLine(), Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(run.settlementBodies().size(), 1);
        const QJsonObject body = run.settlementBodies().first();
        QCOMPARE(body.value(u"amount").toInteger(), qint64(29800));
        // The card number travels as the value of the settlement's first parameter.
        QCOMPARE(body.value(u"parameters").toArray().first().toObject().value(u"value").toString(),
            QString::fromLatin1(standin::kDemoInputGiftcard));
    }

    // Shares the rows above, so the number must also stay unknown beside the other card demos.
    void anUnknownCardCannotBePaid_data() { aFoundGiftCardIsPaid_data(); }
    void anUnknownCardCannotBePaid()
    {
        QFETCH(bool, withOtherCardDemos);
        InputRun run;
        if (withOtherCardDemos)
            standin::registerNotificationDemo(run.h.backend());
        QVERIFY(run.open(standin::kDemoPaymentGiftcard));
        QTRY_VERIFY(run.view());
        run.refocus();
        QTRY_VERIFY(run.focusedLine());
        QTest::keyClicks(run.focusedLine(), QString::fromLatin1(standin::kDemoInputUnknownCard));
        QTRY_VERIFY(run.view()->cubit().state().giftcardDetails.isError());
        QVERIFY(!run.view()->cubit().state().canSubmit());
        QTest::keyClick(run.focusedLine(), Qt::Key_Return, Qt::ControlModifier);
        // A count of zero right after the key press could just mean that a request is still on its
        // way, so let the requests finish before counting.
        QVERIFY(waitForSentRequests(run.h.backend()));
        QVERIFY(run.dialog->flow()->state().topAs<PaymentFlowPaymentMethodInputState>());
        QCOMPARE(run.settlementBodies().size(), 0);
    }

    void escLeavesTheStep()
    {
        InputRun run;
        QVERIFY(run.open("demo-payment-cash"));
        QTRY_VERIFY(run.view());
        run.refocus();
        QTRY_VERIFY(run.focusedLine());
        QTest::keyClick(run.focusedLine(), Qt::Key_Escape);
        // Esc has to complete the answer by itself, before the destructor gets a chance to close
        // the dialog.
        QTRY_VERIFY(run.answer->done);
        QCOMPARE(run.settlementBodies().size(), 0);
    }
};

ZADU_TEST(TestPaymentInputView)
#include "test_payment_input_view.moc"
