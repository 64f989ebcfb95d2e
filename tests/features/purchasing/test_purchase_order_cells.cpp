// The small cells of the purchase order: the chips of the product search's
// rows (whole units on order, purchase not allowed) and the receipt-history
// cell of a line, pressable only with receipts, opening the history of its
// own line with real keys.

#include "data/models/products/store_product_model.h"
#include "data/support/flows/start_flow.h"
#include "features/purchasing/purchase_order_open/purchase_order_add_product_button.h"
#include "features/purchasing/purchase_order_open/purchase_order_dialog.h"
#include "features/purchasing/purchase_order_open/purchase_order_items_table.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/purchasing/purchasing_links.h"
#include "purchasing_test_support.h"
#include "test_registry.h"
#include "ui/display/plain_tool_tip.h"
#include "ui/tables/global_table.h"
#include "wait_until.h"

#include <QHelpEvent>
#include <QToolTip>

#include <memory>

using namespace testing;

namespace {

// Quantities are hundredths of a unit. The uid is the product's with the quantity behind it:
// "the-product" and 100 give "the-product100". Two lines of one product therefore need different
// quantities to keep their uids apart.
PurchaseOrderItem lineOf(const QString &productUid, qint64 quantityOrdered)
{
    PurchaseOrderItem item;
    item.purchaseOrderItemUid = productUid + QString::number(quantityOrdered);
    item.productUid = productUid;
    item.quantityOrdered = quantityOrdered;
    return item;
}

// Takes ownership: each chip is deleted once its name is read, so the caller's pointers are dead
// afterwards.
QStringList chipNames(const QList<QWidget *> &chips)
{
    QStringList out;
    for (QWidget *chip : chips) {
        out << chip->accessibleName();
        delete chip;
    }
    return out;
}

} // namespace

class TestPurchaseOrderCells : public QObject {
    Q_OBJECT

private:
    // Made anew by init() and dropped by cleanup() around each test function and each data row, so
    // no order changes carry over in it.
    std::unique_ptr<PurchasingHarness> h;

    PurchaseOrderDialog *open(const QString &uid)
    {
        auto *dialog = PurchaseOrderDialog::build(
            h->window.get(), h->repositories(), uid, DemoTenant::store());
        startFlow(h->window.get(), shown(dialog));
        // The QTRY macros leave a function with a bare return, which one returning a pointer can't
        // hold, hence the lambdas. A wait that times out marks the test failed but leaves only its
        // lambda, and open() goes on.
        [&] { QTRY_VERIFY(dialog->isVisible()); }();
        [&] { QTRY_VERIFY(dialog->cubit()->state().purchaseOrder.isComplete()); }();
        // historyOf() and the tests use the table without a null check, so it has to exist before
        // the dialog is handed out.
        [&] { QTRY_VERIFY(dialog->table()); }();
        QApplication::setActiveWindow(dialog);
        return dialog;
    }
    // Stays suspended until the dialog ends, while open() carries on with its waits. The result is
    // dropped: these tests look only at the cells.
    static QCoro::Task<> shown(PurchaseOrderDialog *dialog)
    {
        auto end = GlobalDialog::awaitResult<PurchaseOrderDialogResult>(dialog);
        co_await std::move(end);
    }
    // The history cell of a line, found by its accessible name.
    static QModelIndex historyOf(PurchaseOrderDialog *dialog, const QString &name)
    {
        const PurchaseOrderLinesModel *model = dialog->table()->model();
        const int column = model->columnOf(PurchaseOrderLineColumn::history);
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex cell = model->index(row, column);
            if (cell.data(Qt::AccessibleTextRole).toString() == QStringLiteral("History ") + name)
                return cell;
        }
        // An invalid index when no line has that name; callers check it before reading roles.
        return {};
    }

private Q_SLOTS:
    void init() { h = std::make_unique<PurchasingHarness>(); }
    void cleanup()
    {
        // The links are shared beyond this object: left set, a later test would still call this
        // test's lambda.
        screenLinks<PurchasingLinks>().openReceivementHistory = {};
        h.reset();
    }

    void theSearchRowsChips_data()
    {
        QTest::addColumn<QList<qint64>>("onOrder"); // the product's lines, hundredths
        QTest::addColumn<bool>("allowPurchase");
        QTest::addColumn<QStringList>("chips");
        QTest::newRow("not on the order") << QList<qint64> {} << true << QStringList {};
        // 99 hundredths hold no whole unit, so there is no chip rather than "0x on order".
        QTest::newRow("less than a unit shows nothing")
            << QList<qint64> { 99 } << true << QStringList {};
        // 150 hundredths are cut down to 1, not rounded up to 2.
        QTest::newRow("one and a half units read as one")
            << QList<qint64> { 150 } << true << QStringList { "1x on order" };
        QTest::newRow("two lines add up")
            << QList<qint64> { 100, 200 } << true << QStringList { "3x on order" };
        QTest::newRow("not to be purchased")
            << QList<qint64> {} << false << QStringList { "Purchase not allowed" };
        // The lists are compared in order: the quantity comes before the refusal.
        QTest::newRow("on order and no longer to be purchased")
            << QList<qint64> { 500 } << false
            << QStringList { "5x on order", "Purchase not allowed" };
    }
    void theSearchRowsChips()
    {
        QFETCH(QList<qint64>, onOrder);
        QFETCH(bool, allowPurchase);
        QFETCH(QStringList, chips);
        PurchaseOrder order;
        // A line of another product must not count: were it added in, the first row would read "9x
        // on order" instead of showing nothing.
        order.items << lineOf(QStringLiteral("other-product"), 900);
        for (qint64 quantity : onOrder)
            order.items << lineOf(QStringLiteral("the-product"), quantity);
        StoreProduct product;
        product.productUid = QStringLiteral("the-product");
        product.allowPurchase = allowPurchase;
        QCOMPARE(chipNames(purchaseOrderProductChips(order, product)), chips);
    }

    void theHistoryCellOpensItsLinesReceiptsOnly()
    {
        // Shared with the lambda, which stays in the links until cleanup(), after this function's
        // locals are gone, even when a check ends the test early.
        auto opened = std::make_shared<QStringList>();
        screenLinks<PurchasingLinks>().openReceivementHistory
            = [opened](QWidget *, const PurchaseOrder &,
                  const PurchaseOrderItem &item) -> QCoro::Task<> {
            *opened << item.productName;
            // Makes the lambda a coroutine that ends at once, so a press is only noted and no
            // history is opened.
            co_return;
        };
        auto *dialog = open(QStringLiteral("demo-po-partial"));
        PurchaseOrderItemsTableWidget *table = dialog->table();
        const QModelIndex received = historyOf(dialog, QStringLiteral("Desk lamp"));
        const QModelIndex nothing = historyOf(dialog, QStringLiteral("Desk mat"));
        // Needed before the roles: an invalid index reads as 0 and false, and the checks on the
        // line without receipts would pass on a cell that was not found.
        QVERIFY(received.isValid() && nothing.isValid());
        QCOMPARE(received.data(PurchaseOrderLinesModel::ReceiptCountRole).toInt(), 1);
        QCOMPARE(nothing.data(PurchaseOrderLinesModel::ReceiptCountRole).toInt(), 0);
        QVERIFY(received.data(PurchaseOrderLinesModel::FocusableRole).toBool());
        QVERIFY(!nothing.data(PurchaseOrderLinesModel::FocusableRole).toBool());
        const auto uidOf = [](const QModelIndex &cell) {
            return cell.data(PurchaseOrderLinesModel::LineUidRole).toString();
        };
        // Without receipts the cell takes no focus, so Enter never reaches it.
        QVERIFY(!table->focusCell(uidOf(nothing), PurchaseOrderLineColumn::history));

        QVERIFY(table->focusCell(uidOf(received), PurchaseOrderLineColumn::history));
        QTest::keyClick(table->view(), Qt::Key_Return);
        QTRY_COMPARE(*opened, QStringList { QStringLiteral("Desk lamp") });
        // visualRect() is in viewport coordinates, so the click goes to the viewport, not to the
        // view.
        QTest::mouseClick(table->view()->viewport(), Qt::LeftButton, {},
            table->view()->visualRect(nothing).center());
        // The count is already 1, so a retrying compare would pass at once. Queued work has to run
        // first for a wrongly opened history to show up.
        QVERIFY(waitForQueuedWork());
        QCOMPARE(opened->size(), 1);
        QTest::mouseClick(table->view()->viewport(), Qt::LeftButton, {},
            table->view()->visualRect(received).center());
        QTRY_COMPARE(opened->size(), 2);
    }

    // A text cut by its column reads whole as the cell's tooltip; a text
    // shown whole has none.
    void aCutLineTextReadsWholeAsItsTooltip()
    {
        PurchaseOrderItem line = lineOf(QStringLiteral("the-product"), 100);
        line.productName = QStringLiteral("Desk lamp");
        line.note = QStringLiteral("Deliver to the back door of the warehouse, ring twice");
        PurchaseOrderLinesModel model;
        using C = PurchaseOrderLineColumn;
        // Only these two columns are laid out, so name is column 0 and note column 1 in the widths
        // and indexes below.
        model.setLines({ line }, { true }, { .columns = { C::name, C::note } });
        GlobalLinesView view(&model, QStringLiteral("lines"));
        view.resize(400, 200);
        view.setColumnWidth(0, 200);
        view.setColumnWidth(1, 70);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Sends the help event straight to the viewport, without the hover delay; it is handled
        // before sendEvent() returns, so the tooltip can be read at once.
        const auto tipAt = [&view](const QModelIndex &cell) {
            const QPoint at = view.visualRect(cell).center();
            QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
            QApplication::sendEvent(view.viewport(), &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        // The name goes first, while no tooltip is up: QToolTip has one tip for the whole
        // application, and the note's could be taken for the name's.
        const QModelIndex name = model.index(0, 0);
        QCOMPARE(view.shownLines(name), QStringList { line.productName });
        QCOMPARE(tipAt(name), QString());
        const QModelIndex note = model.index(0, 1);
        // Makes sure that 70 pixels really cut the note; otherwise the tooltip check would prove
        // nothing.
        QVERIFY(view.shownLines(note).join(u' ') != line.note);
        QCOMPARE(tipAt(note), plainToolTipMarkup(line.note));
    }
};

ZADU_TEST(TestPurchaseOrderCells)
#include "test_purchase_order_cells.moc"
