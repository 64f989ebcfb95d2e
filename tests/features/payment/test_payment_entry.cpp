// The routes into the payment: which kinds of payment open the dialog, what
// a closed till whose opening is cancelled gives on each, and what the sale
// is told afterwards, over the real sale state holder against the demo
// store with the dialog and the till's opening answered by the test.

#include "../sale/sale_test_support.h"
#include "features/payment/entry/payment_entry.h"
#include "test_registry.h"

#include <QTest>

using namespace testing;

// Needed for the enum to travel through the test tables, which store a column's values as Qt meta
// types.
Q_DECLARE_METATYPE(PaymentTypeENUM)

namespace {

// -1 for none, else the flag.
int encoded(const std::optional<bool> &value)
{
    // An absent flag and a false one must stay apart: nothing gives -1, false gives 0 and true
    // gives 1, so one int column can expect any of the three.
    return value ? int(*value) : -1;
}
// The reverse of encoded for the table's values: -1 becomes no answer, 0 false and 1 true.
std::optional<bool> decoded(int value)
{
    return value < 0 ? std::nullopt : std::optional<bool>(value == 1);
}

// One attempt to open the payment, with both questions to the cashier answered from the fields
// below. The callbacks made in context() hold a pointer to this object, so it has to outlive the
// awaited call, and the answers must be set before pay() runs.
struct EntryRun {
    SaleHarness sale;
    QWidget window;
    // No value plays a cancelled opening, false a refused one and true an opened till.
    std::optional<bool> tillAnswer;
    std::optional<bool> dialogAnswer;
    int tillAsked = 0;
    QList<PaymentDialogOptions> opened;

    // A static coroutine that takes the run as a parameter: the pointer is copied into the
    // coroutine's own frame, so it stays valid even when the callback that started it is gone.
    static QCoro::Task<std::optional<bool>> openTill(EntryRun *run)
    {
        ++run->tillAsked;
        co_return run->tillAnswer;
    }
    static QCoro::Task<std::optional<OrderPaymentModalResult>> openDialog(
        EntryRun *run, PaymentDialogOptions options)
    {
        // Recorded before the answer is looked at, so a dialog that closes without a result still
        // counts as opened.
        run->opened << options;
        if (!run->dialogAnswer)
            co_return std::nullopt;
        co_return OrderPaymentModalResult { *run->dialogAnswer };
    }

    PaymentEntryContext context()
    {
        PaymentEntryContext entry;
        entry.sale = sale.cubit.get();
        entry.openTill = [this](QWidget *, TillCubit *) { return openTill(this); };
        entry.openDialog
            = [this](QWidget *, PaymentDialogRepositories, PaymentDialogOptions options, QString,
                  QString) { return openDialog(this, std::move(options)); };
        return entry;
    }

    // Waits for the whole route to end, so a test can check the counters and the sale straight
    // after it. The options are taken by value, which leaves the caller's copy unchanged.
    std::optional<bool> pay(PaymentDialogOptions options)
    {
        // Replaces whatever a test may have set. Doing nothing here means a stop for a missing
        // customer shows only in the returned value and the empty list of opened dialogs.
        options.onCustomerRequired = [] {};
        return await(onOpenPaymentDialog(&window, context(), std::move(options)));
    }
};

} // namespace

class TestPaymentEntry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The till, dialog and expected columns use the -1, 0, 1 coding of encoded and decoded.
    void routes_data()
    {
        QTest::addColumn<PaymentTypeENUM>("type");
        QTest::addColumn<int>("till"); // what the opening dialog answers
        QTest::addColumn<int>("dialog"); // what the payment dialog closes with
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("dialogOpened");
        QTest::addColumn<bool>("saleCleared");
        using T = PaymentTypeENUM;
        // The dialog column is 1 although the dialog must not open: were the till's answer
        // ignored, the route would return 1 instead of -1.
        QTest::newRow("open order, till opening cancelled: none")
            << T::openOrder << -1 << 1 << -1 << false << false;
        QTest::newRow("open order, till opening refused: none")
            << T::openOrder << 0 << 1 << -1 << false << false;
        // The same cancelled till as for an open order, but this caller gets false rather than no
        // answer.
        QTest::newRow("invoice, till opening cancelled: false")
            << T::invoicePayment << -1 << 1 << 0 << false << false;
        QTest::newRow("pre-payment, till opening cancelled: false")
            << T::prePayment << -1 << 1 << 0 << false << false;
        // Both answers are favourable, so the false can only come from the check made before
        // either question is asked.
        QTest::newRow("unlinked without its information: false at once")
            << T::unlinkedPayment << 1 << 1 << 0 << false << false;
        // The one row in which the sale loses its order: an open order, paid in full.
        QTest::newRow("open order paid: the sale is cleared")
            << T::openOrder << 1 << 1 << 1 << true << true;
        QTest::newRow("open order not paid: refreshed, false")
            << T::openOrder << 1 << 0 << 0 << true << false;
        QTest::newRow("open order dialog without result: none")
            << T::openOrder << 1 << -1 << -1 << true << false;
        // The sale holds an open order here too, and it must survive the payment of the invoice.
        QTest::newRow("invoice paid: its flag, the sale untouched")
            << T::invoicePayment << 1 << 1 << 1 << true << false;
        QTest::newRow("invoice dialog without result: false")
            << T::invoicePayment << 1 << -1 << 0 << true << false;
    }
    void routes()
    {
        QFETCH(PaymentTypeENUM, type);
        QFETCH(int, till);
        QFETCH(int, dialog);
        QFETCH(int, expected);
        QFETCH(bool, dialogOpened);
        QFETCH(bool, saleCleared);
        EntryRun run;
        // Every route starts with an open order in the sale, so a route that clears it by mistake
        // is noticed.
        const Order order = run.sale.openOrderWith({ kKopp });
        run.tillAnswer = decoded(till);
        run.dialogAnswer = decoded(dialog);
        PaymentDialogOptions options;
        options.type = type;
        if (type == PaymentTypeENUM::invoicePayment)
            options.order = order;
        QCOMPARE(encoded(run.pay(options)), expected);
        QCOMPARE(run.opened.size(), dialogOpened ? 1 : 0);
        // The unlinked row stops before the till; the other rows ask exactly once, whatever the
        // answer.
        QCOMPARE(run.tillAsked, type == PaymentTypeENUM::unlinkedPayment ? 0 : 1);
        QCOMPARE(run.sale.state().openOrder() == nullptr, saleCleared);
    }

    // Covers a sale with no order and orders with no lines, for which the caller gets no answer
    // rather than false.
    void nothingToPayOpensNothing_data()
    {
        QTest::addColumn<PaymentTypeENUM>("type");
        QTest::addColumn<bool>("withOrder");
        QTest::newRow("open order without an order") << PaymentTypeENUM::openOrder << false;
        QTest::newRow("open order without lines") << PaymentTypeENUM::openOrder << true;
        QTest::newRow("pre-payment without lines") << PaymentTypeENUM::prePayment << true;
    }
    void nothingToPayOpensNothing()
    {
        QFETCH(PaymentTypeENUM, type);
        QFETCH(bool, withOrder);
        EntryRun run;
        if (withOrder)
            run.sale.openOrderWith({});
        // With both answers set to true, a route that went on would return 1, so the -1 below
        // proves an early stop.
        run.tillAnswer = true;
        run.dialogAnswer = true;
        PaymentDialogOptions options;
        options.type = type;
        QCOMPARE(encoded(run.pay(options)), -1);
        QVERIFY(run.opened.isEmpty());
        // Having nothing to pay is found out before the till is asked for, so the cashier is not
        // made to open it in vain.
        QCOMPARE(run.tillAsked, 0);
    }

    // Paying one of two lines must not clear the sale as a full payment does, since the other line
    // is still owed.
    void paidSelectedLinesKeepTheOrderOpen()
    {
        EntryRun run;
        const Order order = run.sale.openOrderWith({ kKopp, kKopp });
        run.tillAnswer = true;
        run.dialogAnswer = true;
        PaymentDialogOptions options;
        options.orderItems = QList<OrderItem> { order.items.first() };
        QCOMPARE(encoded(run.pay(options)), 1);
        QCOMPARE(run.opened.size(), 1);
        QCOMPARE(run.opened.first().orderItems->size(), 1);
        QVERIFY(run.sale.state().openOrder() != nullptr);
        // The uid is compared as well, because a new order put in place of the old one would pass
        // the null check.
        QCOMPARE(run.sale.state().openOrder()->orderUid, order.orderUid);
    }

    // The same sale with a cancelled till gives false in routes(), after one question to the till.
    // Here the till opens and the result is none, so the two stops can be told apart by their
    // value.
    void aPrePaymentWithoutCustomerStopsBeforeTheDialog()
    {
        EntryRun run;
        run.sale.openOrderWith({ kKopp });
        run.tillAnswer = true;
        run.dialogAnswer = true;
        PaymentDialogOptions options;
        options.type = PaymentTypeENUM::prePayment;
        QCOMPARE(encoded(run.pay(options)), -1);
        QVERIFY(run.opened.isEmpty());
    }
};

ZADU_TEST(TestPaymentEntry)
#include "test_payment_entry.moc"
