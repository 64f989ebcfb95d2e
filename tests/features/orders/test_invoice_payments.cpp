// Payments on the demo's invoice: the registration with its date rules,
// one registration whose answer was lost registered once, the amount field
// read as hundredths, and the payments list.

#include "features/orders/order_details_open/invoice_payments/invoice_payments_dialogs.h"
#include "features/paging/global_list_item.h"
#include "orders_test_support.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/widgets/global_button.h"

#include <QLabel>
#include <QTextDocument>

using namespace testing;

// Drives the payment cubits and dialogs against an in-process demo backend that a new harness
// brings up for every test. Some tests submit through RegisterPaymentCubit alone, others open the
// real dialog and work it by keys and clicks. Outcomes are checked from both ends: the POST
// requests the backend received, and the payments it hands back when read. Failures are staged
// with overrides on the payments path, so the order of override and read matters, since a read
// made by the test itself can use up an override too.
class TestInvoicePayments : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<OrdersHarness> h;
    // Copies taken in init. They are not refreshed when a payment is registered, so the invoice's
    // balance stays the one from before the test.
    Order order;
    Settlement invoice;

    // Counts sends, not successes: a request whose connection was dropped, or which was refused,
    // is meant to show up here as well. Comparing it with stored() tells a repeated send from a
    // repeated payment.
    QList<standin::Request> registrations() const
    {
        return h->sent("POST",
            QStringLiteral("/settlements/") + invoice.settlementUid + QStringLiteral("/payments"));
    }
    // Reads through the same repository and path as the code under test, so a GET override still
    // in force applies to this call as well.
    QList<SettlementPayment> stored()
    {
        return await(h->orders.listPaymentsForSettlement(
            order.orderUid, invoice.settlementUid, order.storeUid, DemoTenant::tenant()));
    }
    QString paymentsPath() const
    {
        return h->demo.path(
            QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/settlements/{u}/payments"));
    }

private Q_SLOTS:
    // Qt Test runs this before every test function and every data row, so payments registered by
    // one row are gone in the next.
    void init()
    {
        h = std::make_unique<OrdersHarness>();
        order = await(h->orders.getOrder(
            QStringLiteral("search-invoice-1"), DemoTenant::store(), DemoTenant::tenant()));
        // Dereferenced directly, so the order fetched above has to be one with an invoice
        // settlement.
        invoice = *order.invoiceSettlement();
    }
    void cleanup() { h.reset(); }

    void theFormStartsWithTheBalancePaidToday()
    {
        RegisterPaymentCubit cubit(order, invoice, h->orders);
        QCOMPARE(cubit.state().amount, invoice.balanceAmount());
        QCOMPARE(cubit.state().paidAt, std::optional<QDate>(QDate::currentDate()));
        // The reference starts as no value at all, not as an empty string.
        QVERIFY(!cubit.state().externalReference);
    }

    void theRequestCarriesWhatWasEntered_data()
    {
        QTest::addColumn<bool>("clearDate");
        QTest::addColumn<bool>("typeReference");
        QTest::newRow("date and reference") << false << true;
        QTest::newRow("date cleared, no reference") << true << false;
    }
    void theRequestCarriesWhatWasEntered()
    {
        QFETCH(bool, clearDate);
        QFETCH(bool, typeReference);
        RegisterPaymentCubit cubit(order, invoice, h->orders);
        // Amounts are whole hundredths, so this is 123,45 and goes into the body as the integer
        // 12345.
        cubit.onAmountChanged(12345);
        // Clearing the date is passed on as nullopt, which has to leave the paidAt key out of the
        // body altogether.
        cubit.onPaidAtDateChanged(clearDate ? std::nullopt : std::optional(QDate(2026, 3, 5)));
        if (typeReference)
            cubit.onExternalReferenceChanged(QStringLiteral("BANK-77"));
        await(cubit.onSubmitted());
        QVERIFY(cubit.state().registerPaymentState.isComplete());
        QCOMPARE(registrations().size(), 1);
        const QJsonObject body = OrdersHarness::bodyOf(registrations().first());
        QCOMPARE(body.value("amount").toInt(), 12345);
        // The chosen day at midnight, marked as UTC.
        QCOMPARE(body.contains("paidAt"), !clearDate);
        if (!clearDate)
            QVERIFY(
                body.value("paidAt").toString().startsWith(QStringLiteral("2026-03-05T00:00:00")));
        QCOMPARE(body.contains("externalReference"), typeReference);
        // The body carries no payment id, so a second send could not be matched to the first by
        // one.
        QVERIFY(!body.contains("paymentUid"));
    }

    void aRegistrationWhoseAnswerWasLostIsRegisteredOnce()
    {
        RegisterPaymentCubit cubit(order, invoice, h->orders);
        const qsizetype before = stored().size();
        // Stored, then the connection drops before the answer.
        h->backend().setOverride("POST", paymentsPath(), { .dropConnection = true, .times = 1 });
        await(cubit.onSubmitted());
        // The lost answer still ends as complete: the payment is found by reading the list again,
        // and its amount is the untouched starting balance.
        QVERIFY(cubit.state().registerPaymentState.isComplete());
        QCOMPARE(cubit.state().registerPaymentState.data->amount, invoice.balanceAmount());
        QCOMPARE(registrations().size(), 1);
        QCOMPARE(stored().size(), before + 1);
    }

    // The first submit reads, sends, loses the answer and then fails to read back, so it can't
    // tell whether the payment exists and ends in error. The second submit must read first and
    // find it; sending blindly would give two POSTs and two payments.
    void aLostAnswerThatCouldNotBeCheckedIsCheckedBeforeTheNextSend()
    {
        RegisterPaymentCubit cubit(order, invoice, h->orders);
        const qsizetype before = stored().size();
        h->backend().setOverride("POST", paymentsPath(), { .dropConnection = true, .times = 1 });
        // The read before the send passes; the read after it fails.
        h->backend().setOverride("GET", paymentsPath(), { .status = 503, .times = 1, .after = 1 });
        await(cubit.onSubmitted());
        QVERIFY(cubit.state().registerPaymentState.isError());
        // Both overrides are used up by now, so this submit meets a backend that answers normally.
        await(cubit.onSubmitted());
        QVERIFY(cubit.state().registerPaymentState.isComplete());
        QCOMPARE(registrations().size(), 1);
        QCOMPARE(stored().size(), before + 1);
    }

    // A failed read of the payments before the send used to refuse the
    // registration itself, with activator+Enter giving only an error.
    void aFailedReadOfThePaymentsDoesNotBlockTheRegistration()
    {
        // Counted before the override is set; otherwise this read would take the single 503 and
        // the dialog would never meet it.
        const qsizetype before = stored().size();
        h->backend().setOverride("GET", paymentsPath(), { .status = 503, .times = 1 });
        // Starts the dialog's coroutine without waiting for it. The answer turns done when the
        // dialog closes, and its value is empty if nothing was registered.
        auto answer = dialogs::start(
            RegisterPaymentDialog::open(h->window.get(), order, invoice, h->orders));
        auto *dialog = dialogs::shownDialog<RegisterPaymentDialog>();
        QVERIFY(dialog);
        dialog->findChild<GlobalAmountTextFieldWidget *>()->editor()->setFocus();
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value);
        QCOMPARE(registrations().size(), 1);
        QCOMPARE(stored().size(), before + 1);
    }

    // The order's line names its document number once it has one, and no
    // empty brackets before.
    void theOrderLineNamesTheDocumentNumberWhenThereIsOne_data()
    {
        QTest::addColumn<QString>("voucher");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no document number yet") << ""
                                                << "300006";
        // A number of only spaces counts as none, so no brackets are shown for it.
        QTest::newRow("blank") << " "
                               << "300006";
        QTest::newRow("a document number") << "F-1042"
                                           << "300006 (F-1042)";
    }
    void theOrderLineNamesTheDocumentNumberWhenThereIsOne()
    {
        QFETCH(QString, voucher);
        QFETCH(QString, shown);
        Order numbered = order;
        numbered.voucherNumber = voucher;
        auto answer = dialogs::start(
            RegisterPaymentDialog::open(h->window.get(), numbered, invoice, h->orders));
        auto *dialog = dialogs::shownDialog<RegisterPaymentDialog>();
        QVERIFY(dialog);
        auto *number = dialog->findChild<QLabel *>(QStringLiteral("registerPaymentOrderNumber"));
        QVERIFY(number);
        // The label holds rich text. Passing it through a document drops the markup, so only the
        // words the user reads are compared.
        QTextDocument document;
        document.setHtml(number->text());
        QCOMPARE(document.toPlainText(), shown);
        // Closed and awaited before the test returns, because the dialog works on the repository
        // that cleanup destroys with the harness.
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
    }

    void aRefusedRegistrationKeepsTheValues()
    {
        RegisterPaymentCubit cubit(order, invoice, h->orders);
        cubit.onAmountChanged(500);
        h->backend().setOverride("POST", paymentsPath(), { .status = 400, .times = 1 });
        await(cubit.onSubmitted());
        QVERIFY(cubit.state().registerPaymentState.isError());
        QCOMPARE(cubit.state().amount, qint64(500));
        // An edit clears the error.
        cubit.onExternalReferenceChanged(QStringLiteral("x"));
        QVERIFY(cubit.state().registerPaymentState.isIdle());
    }

    void theAmountFieldIsReadAsHundredths_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("blank thousands") << "1 234,50" << qint64(123450) << true;
        // "12.5" is read as 12,5: 12 whole and 50 hundredths, giving 1250.
        QTest::newRow("a point becomes the comma") << "12.5" << qint64(1250) << true;
        QTest::newRow("zero") << "0" << qint64(0) << false;
        // An emptied field gives 0 rather than falling back to the balance, and 0 can't be
        // registered.
        QTest::newRow("emptied") << "" << qint64(0) << false;
    }
    void theAmountFieldIsReadAsHundredths()
    {
        QFETCH(QString, typed);
        QFETCH(qint64, amount);
        QFETCH(bool, enabled);
        auto answer = dialogs::start(
            RegisterPaymentDialog::open(h->window.get(), order, invoice, h->orders));
        auto *dialog = dialogs::shownDialog<RegisterPaymentDialog>();
        QVERIFY(dialog);
        auto *field = dialog->findChild<GlobalAmountTextFieldWidget *>(
            QStringLiteral("registerPaymentAmountField"));
        QVERIFY(field->editor()->hasFocus());
        // The field opens filled with the balance. Select all and Backspace empty it first, which
        // the row that types nothing depends on.
        QTest::keyClick(field->editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field->editor(), Qt::Key_Backspace);
        QTest::keyClicks(field->editor(), typed);
        QCOMPARE(dialog->cubit()->state().amount, amount);
        auto *button = dialog->findChild<QWidget *>(QStringLiteral("registerPaymentButton"));
        QCOMPARE(button->isEnabled(), enabled);
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
        QVERIFY(!answer->value);
    }

    void aDateBeforeTheInvoiceIsRefusedAndActivatorEnterRegisters()
    {
        auto answer = dialogs::start(
            RegisterPaymentDialog::open(h->window.get(), order, invoice, h->orders));
        auto *dialog = dialogs::shownDialog<RegisterPaymentDialog>();
        QVERIFY(dialog);
        // The limit is a local calendar day. An invoice created at 23:30 UTC on the 5th belongs to
        // the 6th in a zone one hour ahead.
        const QDate created = invoice.createdAt.toLocalTime().date();
        dialog->cubit()->onPaidAtDateChanged(created.addDays(-1));
        auto *date = dialog->findChild<GlobalDateFieldWidget *>(
            QStringLiteral("registerPaymentPaidAtField"));
        // The cubit and the field are set separately to the same day: the field shows the date
        // error, the cubit holds the value to be sent.
        date->setInitialDate(created.addDays(-1));
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(date->shownError().value_or(QString()).startsWith(
            QStringLiteral("The earliest the date can be is ")));
        QVERIFY(registrations().isEmpty());
        // The invoice's own day is accepted, so the lower limit is inclusive.
        date->setInitialDate(created);
        dialog->cubit()->onPaidAtDateChanged(created);
        dialog->findChild<GlobalAmountTextFieldWidget *>()->editor()->setFocus();
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value);
        QCOMPARE(registrations().size(), 1);
    }

    void thePaymentsListInTheBackendsOrder()
    {
        PaymentsListCubit cubit(order, h->orders, invoice);
        // No load is called here; creating the cubit is enough to start it.
        QTRY_VERIFY(cubit.state().payments.isComplete());
        const QList<SettlementPayment> expected = stored();
        QCOMPARE(cubit.state().payments.data->size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i)
            QCOMPARE(cubit.state().payments.data->at(i).paymentUid, expected[i].paymentUid);
    }

    // A failed load shows the error panel; its retry lists the payments in
    // place of it, and Esc closes the list.
    void thePaymentsListRetriesAFailedLoad()
    {
        for (const qint64 amount : { 10000, 2550 }) {
            SettlementPaymentCreate payment;
            payment.amount = amount;
            await(h->orders.addPaymentForSettlement(payment, order.orderUid, invoice.settlementUid,
                order.storeUid, DemoTenant::tenant()));
        }
        // Without a times limit this failure lasts until clearOverrides, so the load can't recover
        // before the retry is pressed.
        h->backend().setOverride("GET", paymentsPath(), { .status = 500 });
        // Wraps a dialog that gives no result in a task with one, so that start can report when it
        // is done. Everything comes in as parameters, which are copied into the coroutine's frame;
        // captures would be lost with the temporary lambda at the first suspension.
        auto done
            = dialogs::start([](QWidget *context, Order o, Settlement s,
                                 OrderRepository *orders) -> QCoro::Task<std::optional<bool>> {
                  co_await PaymentsListDialog::open(context, std::move(o), std::move(s), *orders);
                  co_return true;
              }(h->window.get(), order, invoice, &h->orders));
        auto *dialog = dialogs::shownDialog<PaymentsListDialog>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->findChild<GlobalErrorWidget *>());
        QVERIFY(dialog->findChildren<GlobalListItem *>().isEmpty());
        h->backend().clearOverrides();
        // value(0) gives null when the panel has no buttons, which the next check catches instead
        // of reading past the end.
        auto *retry = dialog->findChild<GlobalErrorWidget *>()->buttons().value(0);
        QVERIFY(retry);
        QTest::mouseClick(retry, Qt::LeftButton);
        QTRY_VERIFY(dialog->cubit()->state().payments.isComplete());
        const QList<SettlementPayment> expected = stored();
        // The two payments added above are the whole list, so the demo invoice starts with none.
        QCOMPARE(expected.size(), 2);
        // Waited for, since the rows may be built a moment after the cubit's state is complete.
        QTRY_COMPARE(dialog->findChildren<GlobalListItem *>().size(), expected.size());
        // The panel may be deleted or merely hidden; either counts as gone.
        QTRY_VERIFY(!dialog->findChild<GlobalErrorWidget *>()
            || !dialog->findChild<GlobalErrorWidget *>()->isVisible());
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(done->done);
    }
};

ZADU_TEST(TestInvoicePayments)
#include "test_invoice_payments.moc"
