// Copies of an order's documents against the demo tenant: the button rules,
// the store and body of every request (an order of another store included),
// the question to update the customer's address, the saved PDF reported only
// once written, the delayed close, and the receipts list.

#include "data/repository/receipt_repository.h"
#include "data/support/flows/start_flow.h"
#include "demo_customer_extras.h"
#include "fake_order_pdf_printer.h"
#include "features/orders/order_receipt_copy/order_receipt_copy_dialog.h"
#include "features/orders/order_receipt_copy/order_receipts/order_receipts_dialog.h"
#include "manual_delays.h"
#include "orders_test_support.h"
#include "recording_file_save_dialog.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/fields/global_text_field_widget.h"

#include <QTemporaryDir>

using namespace testing;

namespace {

// A save dialog that notes whether the download was still in progress
// when it was asked, and cancels.
class AskingSaveDialog final : public FileSaveDialog {
public:
    // The dialog only borrows the cubit, but shares the list. FileSaveDialog::setInstance takes
    // the dialog over, so the test keeps its own pointer to the list to read what was noted.
    AskingSaveDialog(OrderReceiptCopyCubit *cubit, std::shared_ptr<QList<bool>> seen)
        : m_cubit(cubit)
        , m_seen(std::move(seen))
    {
    }
    // Each call adds one entry, so a download that asks once with nothing in progress leaves {
    // false }. The empty optional stands for a cancelled dialog, and no file is written here.
    QCoro::Task<std::optional<QString>> save(SaveFileRequest) override
    {
        *m_seen << m_cubit->state().downloadPdfState.isInProgress();
        co_return std::nullopt;
    }

private:
    // Not owned: the cubit must stay alive for as long as this dialog can still be asked.
    OrderReceiptCopyCubit *m_cubit;
    std::shared_ptr<QList<bool>> m_seen;
};

} // namespace

// The tests act through a cubit or an opened dialog, then check the cubit's state and the requests
// that the harness recorded under h->sent. Since these checks count requests, they rely on init()
// building a new harness each time.
class TestOrderReceiptCopies : public QObject {
    Q_OBJECT

private:
    // The receipt repository is built on this harness's API, so the harness is declared first and
    // destroyed last.
    std::unique_ptr<OrdersHarness> h;
    std::unique_ptr<ReceiptRepository> receipts;
    // Kept as a member because repositories() hands out its address. init() assigns a fresh value
    // to it, which leaves that address unchanged.
    FakeOrderPdfPrinter printer;

    // Needs init() to have run, since h and receipts are empty before it. The printer goes in by
    // address, so what a cubit prints can be read from the member afterwards.
    OrderReceiptCopyRepositories repositories()
    {
        return { h->orders, *receipts, h->customers, &printer };
    }
    Order demoOrder(const QString &uid, const QString &store = DemoTenant::store())
    {
        return await(h->orders.getOrder(uid, store, DemoTenant::tenant()));
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so request
    // counts start from nothing. Resetting the printer also clears the hold that one of the tests
    // switches on.
    void init()
    {
        h = std::make_unique<OrdersHarness>();
        receipts = std::make_unique<ReceiptRepository>(h->demo.api());
        printer = {};
    }
    // Runs after a failed check too. The save dialog is installed for the whole process, so
    // without the last line a test's dialog would still be there for the next test.
    void cleanup()
    {
        receipts.reset();
        h.reset();
        FileSaveDialog::setInstance(nullptr);
    }

    // The first row is the only one that shows the print button. Each of the others changes one
    // thing from it: the order is not settled, the code is an invoice or a second invoice, or the
    // device has no printers. A failing row therefore names the rule that broke.
    void theButtonRules_data()
    {
        QTest::addColumn<QString>("settlementCode"); // of the order's one settlement
        QTest::addColumn<bool>("settled");
        QTest::addColumn<bool>("printers");
        QTest::addColumn<bool>("printReceipt");
        QTest::newRow("settled in cash") << "cash" << true << true << true;
        QTest::newRow("not settled") << "cash" << false << true << false;
        QTest::newRow("an invoice") << "invoice" << true << true << false;
        QTest::newRow("a second invoice") << "twoInvoice" << true << true << false;
        QTest::newRow("no receipt printer") << "cash" << true << false << false;
    }
    void theButtonRules()
    {
        QFETCH(QString, settlementCode);
        QFETCH(bool, settled);
        QFETCH(bool, printers);
        QFETCH(bool, printReceipt);
        // The device info starts from the script's own profile and loses nothing but its printers.
        // It is set in each row, so no row depends on what another left in the shared
        // DeviceManager.
        QJsonObject info = standin::TenantProfileScript {}.deviceInfo();
        if (!printers)
            info.insert(QStringLiteral("printers"), QJsonArray {});
        await(DeviceManager::instance().setDeviceInfo(
            wire::DeviceInfoResponseSchema::fromJson(info)));
        Order order;
        order.settleState
            = settled ? OrderSettleStateENUM::complete : OrderSettleStateENUM::inProgress;
        Settlement s;
        // Whatever is neither "cash" nor "invoice" becomes twoInvoice, so a row with a further
        // code needs its own branch here.
        s.settlementCode = settlementCode == u"cash" ? SettlementCodeENUM::cash
            : settlementCode == u"invoice"           ? SettlementCodeENUM::invoice
                                                     : SettlementCodeENUM::twoInvoice;
        // The first row expects the button even so: the order's settle state decides, not that of
        // the settlement.
        s.state = SettlementStateENUM::inProgress; // in any state
        order.settlements = { s };
        OrderReceiptCopyCubit cubit(order, repositories());
        QCOMPARE(cubit.state().showPrintReceiptButton(), printReceipt);
        // None of the rows holds a gift card, so both gift card buttons stay away throughout.
        QVERIFY(!cubit.state().showSendGiftcardButton());
        QVERIFY(!cubit.state().showPrintGiftcardButton());
    }

    // Every request goes to the store that holds the order.
    void anotherStoresOrderIsCopiedInItsOwnStore()
    {
        const Order order = demoOrder(
            QStringLiteral("search-other-store-1"), QStringLiteral("demo-store-bergen"));
        // QTemporaryDir deletes its folder when it goes out of scope, so it has to outlive the
        // download.
        QTemporaryDir folder;
        auto saved = RecordingFileSaveDialog::install(
            RecordingFileSaveDialog::Answer::write, folder.path());
        // The address passed here is the one the mail goes to, because onSendReceipt() below is
        // given none.
        OrderReceiptCopyCubit cubit(order, repositories(), QStringLiteral("kunde@example.no"));
        await(cubit.onPrintOrder(OrderPrintTypeENUM::receipt));
        QVERIFY(cubit.state().printState.isComplete());
        await(cubit.onDownloadOrderAsPdf());
        // On failure the cubit's own error text is reported; value_or covers a state that carries
        // no error.
        QVERIFY2(cubit.state().downloadPdfState.isComplete(),
            qPrintable(cubit.state().downloadPdfState.error.value_or(QString())));
        await(cubit.onPrintOrderAsPdf());
        QVERIFY(cubit.state().printAsPdfState.isComplete());
        await(cubit.onSendReceipt(OrderEmailTypeENUM::receipt, std::nullopt));
        QVERIFY(cubit.state().sendState.isComplete());
        const QString store
            = QStringLiteral("/stores/demo-store-bergen/orders/search-other-store-1/");
        const auto print = h->sent("POST", store + QStringLiteral("print"));
        QCOMPARE(print.size(), 1);
        QCOMPARE(OrdersHarness::bodyOf(print.first()), (QJsonObject { { "type", "RECEIPT" } }));
        // Two requests, because saving and printing each fetch the PDF anew; the second does not
        // reuse the first document.
        QCOMPARE(h->sent("POST", store + QStringLiteral("pdf")).size(), 2);
        const auto mail = h->sent("POST", store + QStringLiteral("email"));
        QCOMPARE(mail.size(), 1);
        QCOMPARE(OrdersHarness::bodyOf(mail.first()),
            (QJsonObject { { "type", "RECEIPT" }, { "email", "kunde@example.no" } }));
        // Saved under "Order " and the number, with the backend's extension.
        QCOMPARE(saved->requests.size(), 1);
        QCOMPARE(saved->requests.first().baseName, QStringLiteral("Order ") + order.orderNumber);
        QCOMPARE(saved->requests.first().extension, QStringLiteral("pdf"));
        QCOMPARE(printer.printed.size(), 1);
        QCOMPARE(
            printer.printed.first().documentName, QStringLiteral("Order ") + order.orderNumber);
    }

    // The fourth argument picks a single receipt, and a value of blanks counts as none, which
    // falls back to printing the order. The last count is taken after both prints, so its 1 also
    // proves that the first cubit sent nothing to the order's path.
    void aReceiptUidPrintsThatReceiptAlone()
    {
        const Order order = demoOrder(QStringLiteral("search-settled-2"));
        OrderReceiptCopyCubit one(
            order, repositories(), std::nullopt, QStringLiteral("search-receipt-2b"));
        await(one.onPrintOrder(OrderPrintTypeENUM::receipt));
        QCOMPARE(h->sent("POST", QStringLiteral("/receipts/search-receipt-2b/print")).size(), 1);
        OrderReceiptCopyCubit blank(order, repositories(), std::nullopt, QStringLiteral("  "));
        await(blank.onPrintOrder(OrderPrintTypeENUM::receipt));
        QCOMPARE(h->sent("POST", QStringLiteral("/orders/search-settled-2/print")).size(), 1);
    }

    // The answer travels as an int and is cast back to the enum in the test; the status is a word
    // that the test maps to AsyncStatus.
    void theSavedPdfIsReportedOnlyOnceWritten_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("status"); // idle, complete or error
        QTest::newRow("cancelled") << int(RecordingFileSaveDialog::Answer::cancel) << "idle";
        QTest::newRow("written") << int(RecordingFileSaveDialog::Answer::write) << "complete";
        QTest::newRow("failed") << int(RecordingFileSaveDialog::Answer::fail) << "error";
    }
    void theSavedPdfIsReportedOnlyOnceWritten()
    {
        QFETCH(int, answer);
        QFETCH(QString, status);
        QTemporaryDir folder;
        RecordingFileSaveDialog::install(RecordingFileSaveDialog::Answer(answer), folder.path());
        OrderReceiptCopyCubit cubit(demoOrder(QStringLiteral("search-settled-1")), repositories());
        QList<int> seen;
        // Listening starts before the download does, so the first status noted is inProgress and
        // the idle state of a new cubit is not in the list.
        cubit.listen(
            &cubit, [&seen](const OrderReceiptCopyState &, const OrderReceiptCopyState &now) {
                seen << int(now.downloadPdfState.status);
            });
        await(cubit.onDownloadOrderAsPdf());
        const AsyncStatus expected = status == u"idle" ? AsyncStatus::idle
            : status == u"complete"                    ? AsyncStatus::complete
                                                       : AsyncStatus::error;
        // Fetched, the download is no longer in progress while the save
        // dialog is the user's: the loading overlay left it in peace.
        QList<int> steps { int(AsyncStatus::inProgress), int(AsyncStatus::idle) };
        // Written gives { inProgress, idle, complete } and failed gives { inProgress, idle, error
        // }. Cancelled stops at { inProgress, idle }, with no further state after the dialog.
        if (expected != AsyncStatus::idle)
            steps << int(expected);
        // Comparing the whole list also catches a status that comes too early or twice, which a
        // look at the final state would miss.
        QCOMPARE(seen, steps);
        if (expected == AsyncStatus::error)
            QCOMPARE(
                *cubit.state().downloadPdfState.error, QStringLiteral("No space left on device"));
    }

    // The save and print dialogs opened while the download was still in
    // progress, under the loading overlay, and took no key: the program had
    // to be killed. Each opens once the document is in.
    void noDownloadIsInProgressWhileTheHostDialogIsOpen()
    {
        OrderReceiptCopyCubit cubit(demoOrder(QStringLiteral("search-settled-1")), repositories());
        auto whileAsked = std::make_shared<QList<bool>>();
        FileSaveDialog::setInstance(std::make_unique<AskingSaveDialog>(&cubit, whileAsked));
        await(cubit.onDownloadOrderAsPdf());
        // Exactly one false: the dialog was asked once and the download was not in progress. An
        // empty list fails as well, so the test cannot pass without the dialog being asked.
        QCOMPARE(*whileAsked, QList<bool> { false });
        // The installed dialog points at the local cubit, so it is taken out before that cubit
        // goes away.
        FileSaveDialog::setInstance(nullptr);

        // With the hold on, the print dialog stays open until answer() is called. The flow is
        // started rather than awaited, because awaiting it here would block before the test could
        // answer.
        printer.holds = true;
        startFlow(&cubit, cubit.onPrintOrderAsPdf());
        QTRY_VERIFY(printer.isOpen());
        QVERIFY(!cubit.state().printAsPdfState.isInProgress());
        QVERIFY(printer.answer());
        QTRY_VERIFY(cubit.state().printAsPdfState.isComplete());
    }

    void theUpdateQuestion_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("answer"); // 1 yes, 0 no, -1 dismissed
        QTest::addColumn<bool>("updated");
        // The address check takes no capital right before the at sign nor in
        // the domain.
        QTest::newRow("same up to case and blanks") << " KUNDe@example.no " << false << -1 << false;
        QTest::newRow("another, yes") << "ny@example.no" << true << 1 << true;
        QTest::newRow("another, no") << "ny@example.no" << true << 0 << false;
        QTest::newRow("another, dismissed") << "ny@example.no" << true << -1 << false;
    }
    void theUpdateQuestion()
    {
        QFETCH(QString, typed);
        QFETCH(bool, asked);
        QFETCH(int, answer);
        QFETCH(bool, updated);
        Order order = demoOrder(QStringLiteral("search-invoice-1"));
        // Both addresses are set by hand, so the row's comparison does not hang on the demo data:
        // one known customer address and no invoice address.
        order.customerAddress.email = QStringLiteral("kunde@example.no");
        order.invoiceAddress.email.clear();
        // Everything the coroutine needs comes in as a parameter and nothing is captured.
        // Parameters are copied into the coroutine, while captures would live in the lambda, which
        // is gone once this statement ends and the dialog is still open.
        auto done = dialogs::start([](QWidget *context, OrderReceiptCopyRepositories r,
                                       Order o) -> QCoro::Task<std::optional<bool>> {
            co_await OrderReceiptSendReceiptToEmailView::openAsDialog(
                context, r, std::move(o), OrderEmailTypeENUM::receipt);
            co_return true;
        }(h->window.get(), repositories(), order));
        auto *dialog = dialogs::shownDialog<QDialog>();
        QVERIFY(dialog);
        auto *field
            = dialog->findChild<GlobalTextFieldWidget *>(QStringLiteral("receiptEmailField"));
        QVERIFY(field);
        // Selecting all first makes the typed text replace whatever the field already holds.
        QTest::keyClick(field->editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field->editor(), typed);
        QTest::keyClick(field->editor(), Qt::Key_Return);
        // The three answers are Ctrl+Return for yes, Escape for no, and closing without a result.
        // None of them stops the mail: the check below expects one in each row.
        if (asked) {
            auto *question = dialogs::shownDialog<GlobalConfirmDialog>();
            QVERIFY(question);
            if (answer == 1)
                pressInDialog(Qt::Key_Return, Qt::ControlModifier);
            else if (answer == 0)
                pressInDialog(Qt::Key_Escape);
            else
                question->closeWithoutResult();
        }
        QTRY_COMPARE(h->sent("POST", QStringLiteral("/orders/search-invoice-1/email")).size(), 1);
        // The address goes without the blanks around it.
        QCOMPARE(OrdersHarness::bodyOf(
                     h->sent("POST", QStringLiteral("/orders/search-invoice-1/email")).first())
                     .value("email")
                     .toString(),
            typed.trimmed());
        // The dialog closes itself 2 seconds after success.
        QTRY_VERIFY_WITH_TIMEOUT(done->done, 5000);
        // Counted only after the dialog has closed, so an update sent after the mail is still
        // included.
        const auto customerUpdates
            = h->sent("PUT", QStringLiteral("/customers/") + order.customerUid);
        QCOMPARE(customerUpdates.size(), updated ? 1 : 0);
        if (updated)
            QCOMPARE(OrdersHarness::bodyOf(customerUpdates.first()).value("email").toString(),
                QStringLiteral("ny@example.no"));
    }

    void theDelayedCloseLeavesADialogClosedBeforeIt()
    {
        // Set up before the dialog opens so that its closing delay is caught. The test then ends
        // the delay by name instead of waiting.
        ManualDelays delays;
        auto first = dialogs::start([](QWidget *context, OrderReceiptCopyRepositories r,
                                        Order o) -> QCoro::Task<std::optional<bool>> {
            co_await OrderReceiptPrintOrderView::openAsDialog(
                context, r, std::move(o), OrderPrintTypeENUM::receipt);
            co_return true;
        }(h->window.get(), repositories(), demoOrder(QStringLiteral("search-settled-1"))));
        auto *dialog = dialogs::shownDialog<QDialog>();
        QVERIFY(dialog);
        // The delay belongs to the success view, so the test waits for that view before asking
        // whether the delay runs.
        QTRY_VERIFY(dialog->findChild<QWidget *>(QStringLiteral("receiptCopySuccess")));
        const QString close = QStringLiteral("receiptCopyClose");
        QVERIFY(delays.isRunning(close));
        QCOMPARE(delays.lastLength(close), 2000);
        pressInDialog(Qt::Key_Escape);
        QTRY_VERIFY(first->done);
        // Another dialog opened within the 2 seconds stays when they end.
        auto second = dialogs::start(GlobalConfirmDialog::open(h->window.get(),
            GlobalConfirmDialogType::yesNo, { .title = QStringLiteral("Still here") }));
        QVERIFY(dialogs::shownDialog<GlobalConfirmDialog>());
        // The delay now ends with its own dialog already gone. A close aimed at whichever dialog
        // is on top would hit the second one.
        delays.end(close);
        // Lets queued work run first; otherwise the next check could pass merely because a close
        // was still waiting its turn.
        QVERIFY(waitForQueuedWork());
        QVERIFY(!second->done);
        QVERIFY(dialogs::shownDialog<GlobalConfirmDialog>());
        pressInDialog(Qt::Key_Escape);
        QTRY_VERIFY(second->done);
    }

    void theReceiptsAreSearchedAndPrintedInTheirStores()
    {
        const Order order = demoOrder(QStringLiteral("search-settled-2"));
        // The repository goes in as a pointer and is not copied into the coroutine; the member
        // behind it lives until cleanup().
        auto done = dialogs::start([](QWidget *context, Order o,
                                       ReceiptRepository *r) -> QCoro::Task<std::optional<bool>> {
            co_await OrderReceiptsDialog::open(context, std::move(o), *r);
            co_return true;
        }(h->window.get(), order, receipts.get()));
        auto *dialog = dialogs::shownDialog<OrderReceiptsDialog>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->cubit()->state().receipts.isComplete());
        // The search is made for the whole tenant, so its path names no store, unlike the print
        // request further down.
        const auto searches
            = h->sent("POST", QStringLiteral("/tenants/demo-tenant/receipts/search"));
        QCOMPARE(searches.size(), 1);
        QCOMPARE(OrdersHarness::bodyOf(searches.first()).value("orderNumber").toString(),
            order.orderNumber);
        // first() on an empty list is not allowed, so this check has to come before the next line.
        QVERIFY(!dialog->cubit()->state().receipts.data->isEmpty());
        const ReceiptResponse first = dialog->cubit()->state().receipts.data->first();
        // The first row has the focus; the activator with P prints it.
        const QString firstRow = t().receipt() + QStringLiteral(" ") + first.voucherNumber;
        // The focus may sit on a widget inside the row, so the walk goes from the focused widget
        // up through its parents. It stops below the dialog, and with no focused widget it returns
        // false.
        const auto firstRowFocused = [dialog, firstRow] {
            for (QWidget *w = dialog->focusWidget(); w && w != dialog; w = w->parentWidget()) {
                if (w->accessibleName() == firstRow)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY(firstRowFocused());
        pressInDialog(Qt::Key_P, Qt::ControlModifier);
        // The path uses the store and uid that the receipt itself carries, not the store of the
        // order or the device.
        QTRY_COMPARE(h->sent("POST",
                          QStringLiteral("/stores/") + first.storeUid + QStringLiteral("/receipts/")
                              + first.orderReceiptUid + QStringLiteral("/print"))
                         .size(),
            1);
        pressInDialog(Qt::Key_Escape);
        QTRY_VERIFY(done->done);
    }
};

// The test class has Q_OBJECT inside a .cpp file, so its generated moc code has to be included at
// the end, after the class is complete.
ZADU_TEST(TestOrderReceiptCopies)
#include "test_order_receipt_copies.moc"
