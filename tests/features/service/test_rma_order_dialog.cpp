// The RMA order dialog worked with real keys against the stand-in: the close
// confirmation (naming the order), Continue only while the order may move on, the row keys on
// editable and locked lines, the banner of a refused in-place edit, the
// stock withdrawal sent once from the sent-to-supplier dialog, and the
// e-mail's body.

#include "rma_test_support.h"
#include "test_paths.h"

#include "dialog_keys.h"
#include "features/service/rma/rma_order_items_table.h"
#include "features/service/rma/rma_order_open_cubit.h"
#include "features/service/rma/rma_order_open_dialog.h"
#include "features/service/rma/rma_orders_page.h"
#include "features/service/rma/rma_status_dialogs.h"
#include "features/service/rma/send_rma_to_email_dialog.h"
#include "layout_faults.h"
#include "recording_file_save_dialog.h"
#include "test_registry.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/tables/global_editable_table_cell.h"
#include "ui/tables/global_lines_table.h"
#include "ui/tables/global_table.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/global_button.h"

#include <QAccessible>
#include <QCheckBox>
#include <QJsonArray>
#include <QLineEdit>

using namespace testing;

// Each test starts the dialog as a running flow, drives it with keys or clicks, ends it with
// closeWithoutResult() or a confirming key, and then waits for the flow's answer to be done. That
// last wait matters: a flow left running would still hold a modal dialog over the harness's window
// when cleanup() takes the harness down.
class RmaOrderDialogTest : public QObject {
    Q_OBJECT

private:
    // Rebuilt by init() before each test function and each data row, so request logs and ledger
    // counts start afresh and can be compared with absolute numbers such as one finalize.
    std::unique_ptr<RmaHarness> h;

    // The two ends of one open dialog: the flow's answer, whose done flag tells that open() has
    // returned, and the dialog itself. The pointer is not owned here and is null when no dialog
    // appeared, which is why each test verifies it before use.
    struct Opened {
        std::shared_ptr<dialogs::Answer<bool>> answer;
        RmaOrderOpenDialog *dialog = nullptr;
    };
    // Turns the dialog's own flow into one with a bool answer, as dialogs::start() takes it here.
    // The answer is true however the dialog ended, so tests look at done and not at the value. The
    // screens and the uid are taken by value because the coroutine's frame must keep them after
    // the caller's temporaries are gone.
    static QCoro::Task<std::optional<bool>> run(QWidget *context, RmaScreens screens, QString uid)
    {
        co_await RmaOrderOpenDialog::open(context, std::move(screens), std::move(uid));
        co_return true;
    }
    // Returns once the order has loaded, so that tests can read the cubit's state and the table
    // straight away.
    Opened open(const char *uid)
    {
        Opened o;
        o.answer = dialogs::start(run(h->window.get(), h->rma(), QString::fromLatin1(uid)));
        o.dialog = dialogs::shownDialog<RmaOrderOpenDialog>();
        // Polls up to 500 times with 10 ms between, about five seconds. Running out of time is not
        // reported here; the dialog is returned with its data still incomplete and the test's own
        // checks fail on it.
        for (int i = 0; o.dialog && i < 500 && !o.dialog->cubit()->state().data.isComplete(); ++i)
            QTest::qWait(10);
        return o;
    }

private Q_SLOTS:
    void init() { h = std::make_unique<RmaHarness>(); }
    void cleanup()
    {
        // The harness and its window go first, then the save dialog a test may have installed.
        // That instance is global, so left in place it would answer for the next test.
        h.reset();
        FileSaveDialog::setInstance(nullptr);
    }

    // Two rounds on the same order: Escape in the question keeps the order open and its flow
    // pending, and Ctrl+Return confirms, which ends the flow with no further step.
    void closingAsksFirst()
    {
        auto o = open(standin::kDemoRmaNew);
        QVERIFY(o.dialog);
        o.dialog->requestClose();
        auto *question = dialogs::shownDialog<GlobalConfirmDialog>();
        QVERIFY(question);
        QCOMPARE(question->type(), GlobalConfirmDialogType::saveAndClose);
        // It names the order it closes: its header was an empty strip.
        const QString number = o.dialog->cubit()->state().rmaOrder().rmaNumber;
        QVERIFY(!number.isEmpty());
        QVERIFY2(
            question->accessibleName().contains(number), qPrintable(question->accessibleName()));
        // Only faults about a missing title fail the test. Other layout faults are let through,
        // though the failure message prints the whole list.
        const QStringList faults = layoutFaults(question);
        QVERIFY2(faults.filter(QStringLiteral("without a title")).isEmpty(),
            qPrintable(faults.join(u'\n')));
        dialogs::press(Qt::Key_Escape);
        // Escape must take away the question alone, so the order dialog becomes the active modal
        // again and its flow is still not done.
        QTRY_VERIFY(QApplication::activeModalWidget() == o.dialog);
        QVERIFY(!o.answer->done);
        // Closes without asking, which ends the first round so that the order can be opened anew
        // for the second.
        o.dialog->closeWithoutResult();
        QTRY_VERIFY(o.answer->done);
        o = open(standin::kDemoRmaNew);
        QVERIFY(o.dialog);
        o.dialog->requestClose();
        question = dialogs::shownDialog<GlobalConfirmDialog>();
        QVERIFY(question);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(o.answer->done);
    }

    // Both the status and the lines count: a new order opens Continue with lines and not without
    // them, while a declined one does not open it at all.
    void continueOnlyWhileTheOrderMayMoveOn_data()
    {
        QTest::addColumn<QByteArray>("order");
        QTest::addColumn<bool>("opens");
        QTest::newRow("new without lines") << QByteArray(standin::kDemoRmaEmpty) << false;
        QTest::newRow("new with lines") << QByteArray(standin::kDemoRmaNew) << true;
        QTest::newRow("declined") << QByteArray(standin::kDemoRmaDeclined) << false;
        QTest::newRow("sent to supplier") << QByteArray(standin::kDemoRmaSent) << true;
    }
    // Checks the button and the shortcut separately, since Ctrl+Return reaches the dialog without
    // going through a click on the button.
    void continueOnlyWhileTheOrderMayMoveOn()
    {
        QFETCH(QByteArray, order);
        QFETCH(bool, opens);
        auto o = open(order.constData());
        QVERIFY(o.dialog);
        QCOMPARE(o.dialog->continueButton()->isEnabled(), opens);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        RMAOrderContinueDialog *continued = nullptr;
        if (opens) {
            // The assignment sits inside the polled condition, so each try looks up the active
            // modal again and the last, successful one leaves the dialog in the variable for the
            // closing step below.
            QTRY_VERIFY((continued
                = qobject_cast<RMAOrderContinueDialog *>(QApplication::activeModalWidget())));
        } else {
            // A key that should do nothing leaves no change to poll for. Waiting on the requests
            // first gives a wrongly opened dialog time to show before its absence is checked.
            QVERIFY(waitForSentRequests(h->backend()));
            QVERIFY(!qobject_cast<RMAOrderContinueDialog *>(QApplication::activeModalWidget()));
        }
        // The upper dialog has to go first; the order dialog is closed only after it is the active
        // modal again.
        if (continued) {
            continued->closeWithoutResult();
            QTRY_VERIFY(QApplication::activeModalWidget() == o.dialog);
        }
        o.dialog->closeWithoutResult();
        QTRY_VERIFY(o.answer->done);
    }

    void rowKeysActOnEditableLinesOnly_data()
    {
        QTest::addColumn<QByteArray>("order");
        QTest::addColumn<bool>("editable");
        QTest::newRow("new") << QByteArray(standin::kDemoRmaNew) << true;
        QTest::newRow("waiting for approval") << QByteArray(standin::kDemoRmaWaiting) << false;
    }
    // Runs the same keys on both orders: Ctrl+P to edit the price and Ctrl+X to delete the line.
    // On the locked order neither may have an effect.
    void rowKeysActOnEditableLinesOnly()
    {
        QFETCH(QByteArray, order);
        QFETCH(bool, editable);
        auto o = open(order.constData());
        QVERIFY(o.dialog);
        auto *table = o.dialog->itemsTable();
        QVERIFY(table && table->rowCount() > 0);
        const int before = int(o.dialog->cubit()->state().rmaOrder().items.size());
        // A locked line takes the focus too, so the keys do reach it and their lack of effect is
        // not just a lack of focus. What tells the two apart on screen is the hint bar.
        QVERIFY(table->focusPriceCell(0));
        QTRY_VERIFY(QApplication::focusWidget());
        QTRY_COMPARE(table->hintBar()->isVisible(), editable);
        dialogs::press(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(table->priceCell(0)->cell()->isEditing(), editable);
        // Ends the price editor before the next shortcut. While a text field holds the keyboard,
        // Ctrl+X is its usual key for cutting text, not for deleting the line.
        if (editable)
            dialogs::press(Qt::Key_Return);
        dialogs::press(Qt::Key_X, Qt::ControlModifier);
        if (editable)
            QTRY_COMPARE(o.dialog->cubit()->state().rmaOrder().items.size(), before - 1);
        else {
            // For the locked line the request log is the proof: no DELETE on an item may have
            // left, even after the requests have settled.
            QVERIFY(waitForSentRequests(h->backend()));
            QCOMPARE(h->sent("DELETE", QStringLiteral("/items/")).size(), 0);
        }
        o.dialog->closeWithoutResult();
        QTRY_VERIFY(o.answer->done);
    }

    // Traces three lines A, B, C with the focus on row 1. Deleting B leaves A, C with row 1 now C;
    // deleting C leaves A with row 0; deleting A leaves the table empty and the focus on the
    // button for adding products.
    void aDeletedLineHandsTheFocusToTheLineInItsPlace()
    {
        auto o = open(standin::kDemoRmaNew);
        QVERIFY(o.dialog);
        // In the order the table shows them.
        const auto lines = [&o] {
            QStringList out;
            for (int i = 0; i < o.dialog->itemsTable()->rowCount(); ++i)
                out << o.dialog->itemsTable()->lineUidAt(i);
            return out;
        };
        const QStringList before = lines();
        QCOMPARE(before.size(), 3);
        // Fetches the table on each call and allows for null, as it is polled while a deletion is
        // changing the dialog.
        const auto focusIsIn = [&o](int row) {
            auto *table = o.dialog->itemsTable();
            return table && table->focusedRow() == row;
        };
        QVERIFY(o.dialog->itemsTable()->focusPriceCell(1));
        QTRY_VERIFY(focusIsIn(1));
        // The middle line: the next takes its place and the focus.
        dialogs::press(Qt::Key_X, Qt::ControlModifier);
        // Polled, since the deletion has to pass through the backend before the table shows it.
        // The whole list is compared, so deleting the wrong line fails as well as deleting none.
        QTRY_COMPARE(lines(), (QStringList { before.at(0), before.at(2) }));
        QTRY_VERIFY(focusIsIn(1));
        QTRY_VERIFY(o.dialog->itemsTable()->hintBar()->isVisible());
        // The last line: the previous one.
        dialogs::press(Qt::Key_X, Qt::ControlModifier);
        QTRY_COMPARE(lines(), QStringList { before.at(0) });
        QTRY_VERIFY(focusIsIn(0));
        // No line left: adding products.
        dialogs::press(Qt::Key_X, Qt::ControlModifier);
        QTRY_VERIFY(lines().isEmpty());
        // Null is turned into an empty name, so a focus lost altogether fails the comparison
        // instead of crashing the test.
        QTRY_COMPARE(
            QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
            QStringLiteral("rmaAddProductsButton"));
        o.dialog->closeWithoutResult();
        QTRY_VERIFY(o.answer->done);
    }

    // Tab walks the line and each of its cells, then the next line; only the
    // cell holding the focus has a widget, and only while it holds it. A
    // screen reader finds each cell by its name through the table.
    void tabWalksTheCellsWithOneEditorAtATime()
    {
        auto o = open(standin::kDemoRmaNew);
        QVERIFY(o.dialog);
        RMAOrderItemsTableWidget *table = o.dialog->itemsTable();
        QVERIFY(table && table->rowCount() > 1);
        // The key clicks below go to QApplication::focusWidget(), which is null unless a window of
        // the application is active.
        QApplication::setActiveWindow(o.dialog);
        QWidget *viewport = table->lines()->view()->viewport();
        // Counts the cell widgets that exist now: the viewport's direct children that are not
        // hidden, each adding one. Children deeper inside an editor are left out, so one editor
        // counts as one.
        const auto editors = [viewport] {
            int shown = 0;
            for (QWidget *w :
                viewport->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                shown += w->isVisibleTo(viewport);
            return shown;
        };
        using C = RMAOrderLineColumn;
        const QString name = o.dialog->cubit()->state().rmaOrderItems().first().name;
        QAccessibleInterface *lines = QAccessible::queryAccessibleInterface(table->lines()->view());
        QVERIFY(lines && lines->tableInterface());
        // Asks the table's accessible interface for a cell of the first line, as a screen reader
        // would. This works for cells that have no widget at the time.
        const auto nameOf = [lines](int column) {
            QAccessibleInterface *cell = lines->tableInterface()->cellAt(0, column);
            return cell ? cell->text(QAccessible::Name) : QString();
        };
        // The name is the column's label, a space and the product's name, so that the same column
        // can be told apart from line to line.
        QCOMPARE(nameOf(int(C::price)), t().price() + u' ' + name);
        QCOMPARE(nameOf(int(C::warehouse)), t().warehouse() + u' ' + name);
        QCOMPARE(nameOf(int(C::remove)), t().removeProduct() + u' ' + name);
        // Focuses the line as a whole, with no cell chosen; the first Tab then lands on its remove
        // cell.
        QVERIFY(table->focusLine(0));
        QCOMPARE(editors(), 0);
        // The dropdown opens as it takes the focus; the amounts on Enter.
        const QList<std::pair<C, QString>> walk { { C::remove, QString() },
            { C::quantity, QString() }, { C::name, QString() }, { C::sku, QString() },
            { C::note, QString() }, { C::warehouse, QStringLiteral("rmaWarehouseDropdown") },
            { C::price, QString() }, { C::total, QString() } };
        // Eight tabs, one for each column listed, all within row 0. Only the warehouse cell brings
        // an editor, so the count goes to 1 there and back to 0 on the price cell after it.
        for (const auto &[column, editorName] : walk) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(table->focusedRow(), 0);
            QCOMPARE(table->lines()->focusedColumn().value_or(-1), int(column));
            QWidget *editor = table->lines()->editor();
            QCOMPARE(editor ? editor->objectName() : QString(), editorName);
            QTRY_COMPARE(editors(), editorName.isEmpty() ? 0 : 1);
        }
        // The ninth Tab leaves the total cell for row 1 as a whole, again with no column. Backtab
        // from there goes to the last cell of row 0, the total, and not to the line itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(table->focusedRow(), 1);
        QCOMPARE(table->lines()->focusedColumn(), std::nullopt);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(table->focusedRow(), 0);
        QCOMPARE(table->lines()->focusedColumn(), std::optional<int>(int(C::total)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(table->lines()->focusedColumn(), std::optional<int>(int(C::price)));
        QCOMPARE(editors(), 0);
        // Enter edits the price in its editor, the only one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // priceCell() gives a cell only while the price has its widget: it is set here during the
        // edit and null again after Down has moved the focus on.
        QVERIFY(table->priceCell(0));
        QTRY_VERIFY(table->priceCell(0)->cell()->isEditing());
        QTRY_COMPARE(editors(), 1);
        // Down lands on the next line's quantity and ends the price's editor.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(table->focusedRow(), 1);
        QCOMPARE(table->lines()->focusedColumn(), std::optional<int>(int(C::quantity)));
        QVERIFY(!table->priceCell(0));
        QTRY_COMPARE(editors(), 0);
        o.dialog->closeWithoutResult();
        QTRY_VERIFY(o.answer->done);
    }

    void aRefusedInPlaceEditShowsItsBanner()
    {
        auto o = open(standin::kDemoRmaNew);
        QVERIFY(o.dialog);
        // Set up once the order is open. The two placeholders in the path let the refusal match
        // whichever order and line the edit is sent for.
        h->demo.refuse("PUT", QStringLiteral("/tenants/demo-tenant/rma-orders/{a}/items/{b}"), 409,
            QStringLiteral("ErrLocked"), QStringLiteral("Linjen er låst"));
        auto *quantity = o.dialog->itemsTable()->focusQuantityCell(0);
        QVERIFY(quantity);
        auto *cell = quantity->cell();
        cell->setFocus();
        dialogs::press(Qt::Key_Return);
        QTRY_VERIFY(cell->isEditing());
        // Selecting the old text makes the typed 9 replace it. Without this the digit would be
        // added to what the editor already holds.
        cell->editor()->selectAll();
        QTest::keyClicks(cell->editor(), QStringLiteral("9"));
        dialogs::press(Qt::Key_Return);
        // The error state marks the end of the refused request; reading the cell earlier could
        // find it still in the middle of the edit.
        QTRY_VERIFY(o.dialog->cubit()->state().updateRMAOrderItemState.isError());
        // The row shows the line as the backend kept it.
        QCOMPARE(
            o.dialog->itemsTable()->textAt(0, RMAOrderLineColumn::quantity), QStringLiteral("3"));
        o.dialog->closeWithoutResult();
        QTRY_VERIFY(o.answer->done);
    }

    // Presses three times in all, two clicks on save and one Ctrl+Return at the window beneath,
    // and expects a single withdrawal of stock. The cubit lives on this stack frame and the dialog
    // points to it, so the answer has to be done before the function returns.
    void saveAndClosePressedTwiceFinalizesOnce()
    {
        // Finalizing offers a report to save. The recording dialog answers that with a cancel, so
        // no real file dialog opens and waits.
        RecordingFileSaveDialog::install(RecordingFileSaveDialog::Answer::cancel);
        RMAOrderOpenCubit cubit(QString::fromLatin1(standin::kDemoRmaSent), h->rma());
        await(cubit.onInit());
        auto *dialog = new RMAStatusUpdatedToSentToSupplierDialog(&cubit, h->window.get());
        auto answer = dialogs::start(GlobalDialog::awaitResult<bool>(dialog));
        QVERIFY(dialogs::shownDialog<RMAStatusUpdatedToSentToSupplierDialog>());
        // Ticking the stock box is what makes saving finalize the order through /complete, rather
        // than leave the stock alone.
        dialog->adjustStockBox()->tile()->click();
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        // The first press closed the dialog. A desktop hands the keyboard
        // back to the window beneath; the offscreen platform leaves no window
        // active once the dialog that had it is gone, so the key would have
        // nowhere to go.
        h->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(h->window.get()));
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QTRY_COMPARE(cubit.state().rmaOrder().status, RMAOrderStatusResponseENUM::complete);
        // Lets any late second request arrive before counting. The log then shows what was sent
        // and the ledger what the backend carried out, and both must be one.
        QVERIFY(waitForSentRequests(h->backend()));
        QCOMPARE(h->sent("POST", QStringLiteral("/complete")).size(), 1);
        QCOMPARE(h->ledger->finalizes, 1);
    }

    void theEmailBody_data()
    {
        QTest::addColumn<bool>("untick");
        QTest::newRow("with the PDF") << false;
        QTest::newRow("without the PDF") << true;
    }
    // Sends the form with Ctrl+Return and reads the body from the ledger as the backend received
    // it. The PDF box starts ticked, so the row that unticks it needs one click.
    void theEmailBody()
    {
        QFETCH(bool, untick);
        RMAOrder order = await(h->rmaOrders.getRMAOrder(
            QString::fromLatin1(standin::kDemoRmaWaiting), DemoTenant::tenant()));
        auto *dialog = new SendRMAToEmailDialog(
            order, QStringLiteral("retur@nordic.example"), h->rmaOrders, h->window.get());
        auto answer = dialogs::start(GlobalDialog::awaitResult<bool>(dialog));
        QVERIFY(dialogs::shownDialog<SendRMAToEmailDialog>());
        if (untick)
            dialog->includePdfBox()->tile()->click();
        QCOMPARE(dialog->cubit()->state().includePDF, !untick);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QCOMPARE(h->ledger->emails.size(), 1);
        const QJsonObject body = h->ledger->emails.first();
        // The body's key is spelled recepients. Looked up under another spelling the value would
        // be undefined, read as an empty array and fail here.
        QCOMPARE(body.value(u"recepients").toArray(),
            (QJsonArray { QStringLiteral("retur@nordic.example") }));
        QCOMPARE(body.value(u"subject").toString(), QStringLiteral("Feillevering"));
        // Checked apart from the value: a missing key also reads as false, so the row without the
        // PDF would pass even if the field were never sent.
        QVERIFY(body.contains(u"includePDF"));
        QCOMPARE(body.value(u"includePDF").toBool(), !untick);
        QCOMPARE(body.value(u"attachments").toArray(), QJsonArray());
    }

    // With an empty address submit() must neither send nor close. The dialog stays open with its
    // answer pending, so the test closes it itself.
    void anInvalidRecipientSendsNothing()
    {
        RMAOrder order = await(h->rmaOrders.getRMAOrder(
            QString::fromLatin1(standin::kDemoRmaWaiting), DemoTenant::tenant()));
        auto *dialog = new SendRMAToEmailDialog(order, QString(), h->rmaOrders, h->window.get());
        auto answer = dialogs::start(GlobalDialog::awaitResult<bool>(dialog));
        QVERIFY(dialogs::shownDialog<SendRMAToEmailDialog>());
        dialog->submit();
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(!answer->done);
        QVERIFY(h->ledger->emails.isEmpty());
        dialog->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }
};

// Drives the list's cubit directly, without the page's widgets, and checks both the query it sends
// and the orders it keeps.
class RmaOrdersPageTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RmaHarness> h;

private Q_SLOTS:
    void init() { h = std::make_unique<RmaHarness>(); }
    void cleanup() { h.reset(); }

    void theListAsksForTheStoresOrdersNewestFirst()
    {
        RMAOrdersCubit cubit(h->rmaOrders);
        await(cubit.onFetchFirstPage());
        const auto lists = h->sent("GET", QStringLiteral("/rma-orders"));
        // One fetch of the first page must be one request; the query is then read from that same
        // request.
        QCOMPARE(lists.size(), 1);
        const QUrlQuery &query = lists.first().query;
        QCOMPARE(query.queryItemValue(QStringLiteral("rmaOrderStoreUid")), DemoTenant::store());
        QCOMPARE(query.queryItemValue(QStringLiteral("pageNumber")), QStringLiteral("1"));
        QCOMPARE(query.queryItemValue(QStringLiteral("pageSize")), QStringLiteral("20"));
        QCOMPARE(query.queryItemValue(QStringLiteral("sortBy")), QStringLiteral("createdAt"));
        QCOMPARE(query.queryItemValue(QStringLiteral("sortDirection")), QStringLiteral("DESC"));
        const auto &items = cubit.state().result.items;
        QStringList numbers;
        for (const RMAOrder &order : items)
            numbers << order.rmaNumber;
        // Newest first, and nothing of the other store.
        QCOMPARE(numbers,
            (QStringList { QStringLiteral("RMA-1001"), QStringLiteral("RMA-1002"),
                QStringLiteral("RMA-1003"), QStringLiteral("RMA-1004"), QStringLiteral("RMA-1005"),
                QStringLiteral("RMA-1006") }));
        // The sum over the lines of units times unit price: 19800 + 24900 + 36000 = 80700. The
        // second order has nothing to add up and gives 0.
        QCOMPARE(items.first().totalRequestedAmount(), 2 * 9900 + 24900 + 3 * 12000);
        QCOMPARE(items.at(1).totalRequestedAmount(), 0);
    }
};

// Registers the class with the test runner. The moc include that follows is needed because classes
// with Q_OBJECT are declared in this .cpp and not in a header.
ZADU_TEST(RmaOrderDialogTest)
ZADU_TEST(RmaOrdersPageTest)
#include "test_rma_order_dialog.moc"
