// Creating RMA orders against the stand-in: the bodies of the three ways in,
// the line requests that follow, a retry after a failed line that keeps the
// one order, and a submit that runs once; then the select-products dialog
// worked with real keys.

#include "rma_test_support.h"

#include "data/support/flows/start_flow.h"
#include "features/products/select_products/select_products_dialog.h"
#include "features/service/rma/create_rma_order_cubit.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/tables/global_editable_table_cell.h"
#include "ui/widgets/choices/global_checkbox_widget.h"
#include "ui/widgets/global_button.h"

#include <QJsonArray>
#include <QLineEdit>

using namespace testing;

namespace {

// Carries its own supplier, which is why the tests that start from it never call
// onSupplierChanged() and still expect demo-supplier-kaffe in the request.
PurchaseOrder receivedOrder()
{
    PurchaseOrder order;
    order.purchaseOrderUid = QStringLiteral("demo-po-received");
    order.purchaseNumber = QStringLiteral("6104");
    order.storeUid = DemoTenant::store();
    order.supplierUid = QStringLiteral("demo-supplier-kaffe");
    return order;
}

// Quantities and unit costs differ from line to line, so lines sent in another order, or with
// values mixed between them, fail the comparison in createBodies().
QList<ProductQuantityDetails> threeLines()
{
    return { { QStringLiteral("demo-product-cable"), QStringLiteral("Cable"), QStringLiteral("CAB"),
                 200, 9900 },
        { QStringLiteral("demo-product-lamp"), QStringLiteral("Desk lamp"), QStringLiteral("LMP"),
            100, 24900 },
        { QStringLiteral("demo-product-mat"), QStringLiteral("Desk mat"), QStringLiteral("MAT"),
            300, 12000 } };
}

} // namespace

// Drives CreateRmaOrderCubit directly, with no screen in between. init() builds a new harness for
// each test and each data row, and the exact request counts below rely on starting from none.
class CreateRmaOrderTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RmaHarness> h;

    // Line requests also have /rma-orders inside their path, so the counts of one depend on sent()
    // telling the two apart: three lines sent after one create must still give one entry here.
    QList<standin::Request> creates() const
    {
        return h->sent("POST", QStringLiteral("/rma-orders"));
    }
    QList<standin::Request> lineRequests() const
    {
        return h->sent("POST", QStringLiteral("/items"));
    }

private Q_SLOTS:
    void init() { h = std::make_unique<RmaHarness>(); }
    void cleanup() { h.reset(); }

    // Each row gives the complete create body. References that were never filled are expected as
    // empty strings, not left out, and the warehouse appears in no row because it belongs to the
    // lines.
    void createBodies_data()
    {
        QTest::addColumn<bool>("fromPurchaseOrder");
        QTest::addColumn<bool>("fromServiceOrder");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("lines");
        QTest::newRow("empty, references left empty")
            << false << false
            << QJsonObject { { QStringLiteral("storeUid"), QStringLiteral("demo-store") },
                   { QStringLiteral("supplierUid"), QStringLiteral("demo-supplier-nordic") },
                   { QStringLiteral("supplierReference"), QString() },
                   { QStringLiteral("ourReference"), QString() },
                   { QStringLiteral("reason"), QStringLiteral("Defekt vare") } }
            << 0;
        QTest::newRow("from a purchase order, three lines")
            << true << false
            << QJsonObject { { QStringLiteral("storeUid"), QStringLiteral("demo-store") },
                   { QStringLiteral("supplierUid"), QStringLiteral("demo-supplier-kaffe") },
                   { QStringLiteral("supplierReference"), QStringLiteral("KG-1") },
                   { QStringLiteral("ourReference"), QString() },
                   { QStringLiteral("reason"), QStringLiteral("Defekt vare") } }
            << 3;
        QTest::newRow("from a service order without purchase order")
            << false << true
            << QJsonObject { { QStringLiteral("storeUid"), QStringLiteral("demo-store") },
                   { QStringLiteral("supplierUid"), QStringLiteral("demo-supplier-nordic") },
                   { QStringLiteral("supplierReference"), QString() },
                   { QStringLiteral("ourReference"), QString() },
                   { QStringLiteral("reason"), QStringLiteral("Defekt vare") } }
            << 1;
    }
    void createBodies()
    {
        QFETCH(bool, fromPurchaseOrder);
        QFETCH(bool, fromServiceOrder);
        QFETCH(QJsonObject, body);
        QFETCH(int, lines);
        // With both flags false the two optionals stay empty, which is the plain creation. Its row
        // expects 0 lines, so the loop below never dereferences the empty products.
        std::optional<PurchaseOrder> order;
        std::optional<QList<ProductQuantityDetails>> products;
        if (fromPurchaseOrder) {
            order = receivedOrder();
            products = threeLines();
        } else if (fromServiceOrder) {
            // Only the product's uid, name and number are given here. Quantity and cost come from
            // the factory, and the loop below compares the sent line with whatever it filled in.
            products = QList { ProductQuantityDetails::fromServiceOrderProduct(
                QStringLiteral("demo-product-lamp"), QStringLiteral("Desk lamp"),
                QStringLiteral("LMP")) };
        }
        CreateRmaOrderCubit cubit(h->rmaOrders, order, products, DemoTenant::store());
        cubit.onReasonChanged(QStringLiteral("Defekt vare"));
        // An order brings its own supplier, so that way in fills the supplier's reference instead.
        // Without an order the supplier must be chosen here.
        if (!order)
            cubit.onSupplierChanged(QStringLiteral("demo-supplier-nordic"));
        else
            cubit.onSuppliersReferenceChanged(QStringLiteral("KG-1"));
        // Set for all three ways in, even the one without lines, so the body comparison also shows
        // that the warehouse stays out of the create request.
        cubit.onWarehouseChanged(QStringLiteral("demo-warehouse"));
        await(cubit.onSubmit());
        QVERIFY(cubit.state().createRmaOrderState.isComplete());
        QCOMPARE(creates().size(), 1);
        // Compares whole objects, so an extra key fails the test just as a missing or wrong one
        // does.
        QCOMPARE(ServiceHarness::bodyOf(creates().first()), body);
        const auto sentLines = lineRequests();
        QCOMPARE(sentLines.size(), lines);
        for (int i = 0; i < lines; ++i) {
            const QJsonObject line = ServiceHarness::bodyOf(sentLines.at(i));
            // Sent line i is matched with product i, so the lines must go out in list order.
            const ProductQuantityDetails expected = products->at(i);
            QCOMPARE(line.value(u"productUid").toString(), expected.productUid);
            QCOMPARE(line.value(u"requestedQuantity").toInteger(), expected.quantity);
            QCOMPARE(line.value(u"requestedUnitPrice").toInteger(), expected.unitCost);
            QCOMPARE(line.value(u"warehouseUid").toString(), QStringLiteral("demo-warehouse"));
            // Unlike the empty references in the create body, these two keys must be missing
            // altogether when there is nothing to send.
            QVERIFY(!line.contains(u"serialNumber"));
            QVERIFY(!line.contains(u"note"));
        }
        // The answer is the order as created, before its lines.
        QVERIFY(cubit.state().createRmaOrderState.data->items.isEmpty());
    }

    // Submits twice on one cubit. The first run creates the order, stores the cable line and fails
    // on the lamp; the second must remember both the created order and the stored line, and send
    // only the lamp and the mat.
    void aRetryAfterAFailedLineKeepsTheOneOrder()
    {
        CreateRmaOrderCubit cubit(h->rmaOrders, receivedOrder(), threeLines(), DemoTenant::store());
        cubit.onReasonChanged(QStringLiteral("Defekt vare"));
        cubit.onWarehouseChanged(QStringLiteral("demo-warehouse"));
        // Lets one line request through and then fails exactly one: cable is accepted, lamp gets
        // the 500, and the lamp sent by the retry is accepted again.
        standin::Override second;
        second.status = 500;
        second.after = 1;
        second.times = 1;
        // The path holds a {uid} placeholder because the order's uid is not known until the create
        // request has been answered.
        h->backend().setOverride("POST", h->rmaPath(QStringLiteral("/{uid}/items")), second);
        await(cubit.onSubmit());
        QVERIFY(cubit.state().createRmaOrderState.isError());
        QCOMPARE(creates().size(), 1);
        await(cubit.onSubmit());
        QVERIFY(cubit.state().createRmaOrderState.isComplete());
        QCOMPARE(creates().size(), 1);
        // The cubit's order is the answer to the create request and has no lines, so the stored
        // order is fetched again to see what the backend really holds.
        const RMAOrder created = *cubit.state().createRmaOrderState.data;
        const RMAOrder stored
            = await(h->rmaOrders.getRMAOrder(created.rmaOrderUid, DemoTenant::tenant()));
        QCOMPARE(stored.items.size(), 3);
        QStringList products;
        for (const auto &item : stored.items)
            products << item.productUid;
        // Checks order as well as content: a cable line sent again by the retry would already give
        // four items above, and a skipped lamp would give two.
        QCOMPARE(products,
            (QStringList { QStringLiteral("demo-product-cable"),
                QStringLiteral("demo-product-lamp"), QStringLiteral("demo-product-mat") }));
    }

    // The second submit starts while the first is still under way, as with a double click, and
    // must not create another order. Without products there are no line requests to wait for.
    void twoQuickSubmitsGiveOneOrder()
    {
        CreateRmaOrderCubit cubit(h->rmaOrders, std::nullopt, std::nullopt, DemoTenant::store());
        cubit.onReasonChanged(QStringLiteral("Overskudd"));
        cubit.onSupplierChanged(QStringLiteral("demo-supplier-nordic"));
        startFlow(&cubit, cubit.onSubmit());
        startFlow(&cubit, cubit.onSubmit());
        QTRY_VERIFY(cubit.state().createRmaOrderState.isComplete());
        // The state can be complete while a wrongly started second request is still on its way, so
        // the count is only taken once the requests have been sent.
        QVERIFY(waitForSentRequests(h->backend()));
        QCOMPARE(creates().size(), 1);
    }
};

// Needs no harness or backend: the dialog gets its products as an argument and gives the chosen
// ones back through the answer. Rows are addressed by their index in products().
class SelectProductsDialogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> window;

    // The second product has quantity 0 on purpose, for the case in enterMovesOn() where Enter
    // must not select the row.
    QList<ProductQuantityDetails> products() const
    {
        return { { QStringLiteral("p1"), QStringLiteral("First"), QStringLiteral("S1"), 200, 100 },
            { QStringLiteral("p2"), QStringLiteral("Second"), QStringLiteral("S2"), 0, 200 },
            { QStringLiteral("p3"), QStringLiteral("Third"), QStringLiteral("S3"), 500, 300 } };
    }
    // Starts the dialog without waiting for it to close and returns it once shown. The caller
    // keeps the answer, whose done turns true when the dialog ends and whose value is set only if
    // it was confirmed.
    SelectProductsDialog *openOver(QList<ProductQuantityDetails> list,
        std::shared_ptr<dialogs::Answer<QList<ProductQuantityDetails>>> *answer)
    {
        *answer = dialogs::start(SelectProductsDialog::open(window.get(), std::move(list)));
        return dialogs::shownDialog<SelectProductsDialog>();
    }
    // Ctrl+A marks the text already in the cell so the typed text replaces it: 3 over 200 gives 3,
    // not 2003. The cell must already be in editing, since the keys go to whichever widget has
    // focus.
    static void type(const QString &text)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

private Q_SLOTS:
    void init()
    {
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        window = std::make_unique<QWidget>();
        window->resize(1200, 900);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    // The selection follows the quantity: a typed amount above 0 selects the row, and 0 takes a
    // selected row out again.
    void quantityRules_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("preselect");
        QTest::addColumn<bool>("selected");
        QTest::newRow("quantity typed into an unselected row")
            << 0 << QStringLiteral("3") << false << true;
        QTest::newRow("0 in a selected row") << 0 << QStringLiteral("0") << true << false;
    }
    void quantityRules()
    {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(bool, preselect);
        QFETCH(bool, selected);
        std::shared_ptr<dialogs::Answer<QList<ProductQuantityDetails>>> answer;
        auto *dialog = openOver(products(), &answer);
        QVERIFY(dialog);
        // Rows start unselected, so one toggle selects the row.
        if (preselect)
            dialog->toggle(row);
        dialog->quantityCell(row)->cell()->setFocus();
        // Editing may begin only after the focus event has been handled, so the test waits for it
        // before typing.
        QTRY_VERIFY(dialog->quantityCell(row)->cell()->isEditing());
        type(typed);
        // Checked straight after typing, without Enter or leaving the cell, so the selection has
        // to react to the text as it changes.
        QCOMPARE(dialog->selection().contains(row), selected);
        // Ends the open dialog before cleanup() destroys the window under it, and the wait lets
        // its flow finish first.
        dialog->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    // Row 0 holds quantity 200 and row 1 holds 0. The last row is left out because the test looks
    // for focus in the row below.
    void enterMovesOn_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("selected");
        QTest::newRow("with a quantity, it selects") << 0 << true;
        QTest::newRow("with 0, it only moves on") << 1 << false;
    }
    void enterMovesOn()
    {
        QFETCH(int, row);
        QFETCH(bool, selected);
        std::shared_ptr<dialogs::Answer<QList<ProductQuantityDetails>>> answer;
        auto *dialog = openOver(products(), &answer);
        QVERIFY(dialog);
        dialog->quantityCell(row)->cell()->setFocus();
        QTRY_VERIFY(dialog->quantityCell(row)->cell()->isEditing());
        dialogs::press(Qt::Key_Return);
        QCOMPARE(dialog->selection().contains(row), selected);
        // Focus may rest on the next cell itself or on an editor inside it, and either counts as
        // having moved on.
        QTRY_VERIFY(dialog->quantityCell(row + 1)->cell()->isAncestorOf(QApplication::focusWidget())
            || dialog->quantityCell(row + 1)->cell() == QApplication::focusWidget());
        dialog->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    // Ctrl+A fills a partial selection instead of inverting it: with row 1 marked, all 3 end up
    // marked. Only when all are marked does it clear them, giving 0.
    void markAll_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("confirmFocused");
        QTest::newRow("some marked") << QList<int> { 1 } << 3 << true;
        QTest::newRow("all marked") << QList<int> { 0, 1, 2 } << 0 << false;
    }
    void markAll()
    {
        QFETCH(QList<int>, before);
        QFETCH(int, after);
        QFETCH(bool, confirmFocused);
        std::shared_ptr<dialogs::Answer<QList<ProductQuantityDetails>>> answer;
        auto *dialog = openOver(products(), &answer);
        QVERIFY(dialog);
        for (int i : before)
            dialog->toggle(i);
        dialogs::press(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(dialog->selection().size(), after);
        // After clearing, the confirm button has nothing to confirm and is disabled, so focus is
        // checked only for the row that ends with a selection.
        if (confirmFocused) {
            QTRY_COMPARE(
                QApplication::focusWidget(), static_cast<QWidget *>(dialog->confirmButton()));
            QVERIFY(!dialog->hintsShown());
        }
        dialog->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    // Covers both sides of the confirm rule: nothing marked keeps the dialog open, and a selection
    // is returned in the list's order whatever order it was marked in.
    void submitsOnlyWithASelectionInListOrder()
    {
        std::shared_ptr<dialogs::Answer<QList<ProductQuantityDetails>>> answer;
        auto *dialog = openOver(products(), &answer);
        QVERIFY(dialog);
        QVERIFY(!dialog->confirmButton()->isEnabled());
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        // Lets queued work run first; otherwise a dialog about to close wrongly would still look
        // open at the next check.
        QVERIFY(waitForQueuedWork());
        QVERIFY(!answer->done);
        // Row 2 is marked before row 0, yet the answer must be p1, then p3. Row 0 is never
        // toggled: changing its quantity to 150 is what selects it, and 150 is the quantity
        // returned.
        dialog->toggle(2);
        dialog->changeQuantity(0, 150);
        QVERIFY(dialog->confirmButton()->isEnabled());
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value);
        QCOMPARE(answer->value->size(), 2);
        QCOMPARE(answer->value->at(0).productUid, QStringLiteral("p1"));
        QCOMPARE(answer->value->at(0).quantity, 150);
        QCOMPARE(answer->value->at(1).productUid, QStringLiteral("p3"));
    }

    // With no rows, "all marked" holds trivially and the box shows it, but confirm depends on
    // having a selection and stays disabled. Escape then ends the dialog without a value.
    void anEmptyListShowsAllMarkedAndNoConfirm()
    {
        std::shared_ptr<dialogs::Answer<QList<ProductQuantityDetails>>> answer;
        auto *dialog = openOver({}, &answer);
        QVERIFY(dialog);
        QVERIFY(dialog->selectAllBox()->value());
        QVERIFY(!dialog->confirmButton()->isEnabled());
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
        QVERIFY(!answer->value);
    }
};

// The Q_OBJECT classes are defined in this .cpp, so the moc output has to be included below them.
ZADU_TEST(CreateRmaOrderTest)
ZADU_TEST(SelectProductsDialogTest)
#include "test_create_rma_order.moc"
