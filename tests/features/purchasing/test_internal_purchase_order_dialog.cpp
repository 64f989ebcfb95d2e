// The internal purchase order dialog and its parts: the actions offered per
// order, the table's columns per status, the whole-unit quantity rule, the
// add-product row worked with real keys, which status changes keep the
// dialog open, and an order that cannot be read.

#include "features/purchasing/internal_purchase_orders/internal_purchase_order_actions.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_add_product_row.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_dialog.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_items_table.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_open_cubit.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_quantity.h"
// The statuses' debug output, declared before their metatype is made here:
// a unity build compiles this file with the cubit's filter, which prints a
// list of statuses with it.
#include "features/purchasing/internal_purchase_orders/internal_purchase_orders_cubit.h"
#include "internal_purchase_orders_test_support.h"
#include "test_registry.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/tables/global_editable_table_cell.h"
#include "ui/tables/global_table.h"
#include "ui/tables/global_table_cells.h"
#include "ui/widgets/global_button.h"
#include "wait_until.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>

using namespace testing;

namespace {

using S = InternalPurchaseOrderStatusENUM;
using A = InternalPurchaseOrderOpenActionENUM;

// Builds an order in memory with no uid or number, so it suits functions that take the order
// itself, not the dialog, which loads by uid. Quantities are in hundredths of a unit: 100 is one
// whole unit, as a typed 2 later goes out as 200. With sent true a line is fully sent (100 of
// 100), else nothing has left (0 of 100).
InternalPurchaseOrder orderOf(S status, QList<S> allowed, int lines, bool sent, QString note = {})
{
    InternalPurchaseOrder o;
    o.status = status;
    o.allowedStatuses = allowed;
    o.note = note;
    for (int i = 0; i < lines; ++i) {
        InternalPurchaseOrderItem line;
        line.quantityOrdered = 100;
        line.quantitySent = sent ? 100 : 0;
        o.items << line;
    }
    return o;
}

// Keeps the entries' order, so comparing the result with a row's list checks the sequence of the
// menu as well as its content.
QList<A> actionsOf(const QList<InternalPurchaseOrderActionEntry> &entries)
{
    QList<A> out;
    for (const auto &e : entries)
        out << e.action;
    return out;
}

// Picks the greyed-out entries in menu order. They also appear in actionsOf, since a disabled
// action is still listed.
QList<A> disabledOf(const QList<InternalPurchaseOrderActionEntry> &entries)
{
    QList<A> out;
    for (const auto &e : entries) {
        if (e.disabled)
            out << e.action;
    }
    return out;
}

// A data function runs before init() makes the harness that switches to
// English, so the texts it expects are taken in English too.
struct EnglishTexts {
    // The member initialiser runs before the constructor's body, so this holds the language from
    // before the switch to English. The destructor puts it back, which is why users need a named
    // local: a temporary would restore the language at the end of its own statement.
    const QString before = Localization::instance().languageCode();
    EnglishTexts() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    ~EnglishTexts() { Localization::instance().setLanguageCode(before); }
};

} // namespace

// addColumn and QFETCH carry these types through QVariant, which needs them known as metatypes.
// The macro specialises a Qt template, so it stands at global scope, after the unnamed namespace
// has closed and before the class that uses the types.
Q_DECLARE_METATYPE(InternalPurchaseOrder)
Q_DECLARE_METATYPE(QList<InternalPurchaseOrderOpenActionENUM>)
Q_DECLARE_METATYPE(InternalPurchaseOrderStatusENUM)

class TestInternalPurchaseOrderDialog : public QObject {
    Q_OBJECT

private:
    // Owns the window that the order dialogs are built on, and the backend that records their
    // requests. It is null while a data function runs, so the rows are made from plain values and
    // never reach through it.
    std::unique_ptr<InternalOrdersHarness> h;

    // Opens the dialog on the order's uid alone: what it shows is read through the repositories,
    // not taken from the object passed in. Returns once the order is complete or 5 seconds have
    // passed. A timeout is not reported here, so it surfaces in the caller's own checks.
    InternalPurchaseOrderOpenDialog *shown(const InternalPurchaseOrder &order)
    {
        auto *dialog = InternalPurchaseOrderOpenDialog::build(h->window.get(),
            h->internalRepositories(), InternalOrdersHarness::trondheimStore(),
            order.internalPurchaseOrderUid, InternalOrdersHarness::bergenStore());
        // open() returns at once, unlike exec(), so the test can go on sending keys. The qualified
        // name picks QDialog's version whatever the derived dialog declares.
        dialog->QDialog::open();
        h->activate();
        // qWaitFor keeps the event loop running while it polls, which lets the read finish. The
        // predicate is tried again until it holds or the time is up.
        [[maybe_unused]] const bool loaded = QTest::qWaitFor(
            [dialog] { return dialog->cubit()->state().order.isComplete(); }, 5000);
        return dialog;
    }

private Q_SLOTS:
    // Qt Test runs init() and cleanup() around every data row, not just around every function, so
    // no requests or orders carry over from one row to the next.
    void init() { h = std::make_unique<InternalOrdersHarness>(); }
    void cleanup() { h.reset(); }

    // The confirmation names the two stores by labels of their own: Finnish
    // once read its time word from ("Alkaen myymälä") before the sender.
    void theConfirmationNamesTheStoresInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("receiver");
        QTest::newRow("en") << u"en"_qs << u"From store"_qs << u"To store"_qs;
        QTest::newRow("nb") << u"nb"_qs << u"Fra butikk"_qs << u"Til butikk"_qs;
        QTest::newRow("fi") << u"fi"_qs << QString::fromUtf8("Lähettävä myymälä")
                            << QString::fromUtf8("Vastaanottava myymälä");
    }
    void theConfirmationNamesTheStoresInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, sender);
        QFETCH(QString, receiver);
        const QString before = Localization::instance().languageCode();
        Localization::instance().setLanguageCode(language);
        // A failed QVERIFY or QCOMPARE returns from the function on the spot, so a plain call at
        // the end would be skipped and the shared language would stay, say, Finnish for later
        // tests. Declared before the dialog, the guard also runs after the dialog is destroyed.
        const auto restore
            = qScopeGuard([before] { Localization::instance().setLanguageCode(before); });
        InternalPurchaseOrder order;
        order.internalPurchaseOrderNumber = u"1003"_qs;
        const Store from = InternalOrdersHarness::trondheimStore();
        const Store to = InternalOrdersHarness::bergenStore();
        // Built without a parent, so the unique_ptr is its sole owner. The dialog is read without
        // being opened.
        std::unique_ptr<GlobalDialog> dialog(
            InternalPurchaseOrderDialogs::buildReadyForConfirmation(nullptr, from, order, to));
        auto *info = dialog->findChild<QWidget *>(u"readyForConfirmationInfo"_qs);
        QVERIFY(info);
        QStringList read;
        // Direct children keep widgets nested inside a cell from adding names of their own. They
        // come in the order they were added to the parent, so the list reads label, value, label,
        // value.
        for (const QWidget *cell : info->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            read << cell->accessibleName();
        // The store labels are the row's literals rather than t() calls, so a wrong translation
        // fails here instead of matching itself. In the "en" row the list is the number label,
        // 1003, "From store", the first store's name, "To store", the second store's name.
        QCOMPARE(read,
            QStringList(
                { t().internalPurchaseOrderConfirmReadyForConfirmationDialogPurchaseNumberLabel(),
                    u"1003"_qs, sender, from.name, receiver, to.name }));
    }

    void theActionsFollowTheOrder_data()
    {
        QTest::addColumn<InternalPurchaseOrder>("order");
        QTest::addColumn<bool>("labelPrinter");
        QTest::addColumn<QList<A>>("listed");
        QTest::addColumn<QList<A>>("disabled");
        // Without lines the step to confirmation is listed but disabled, and the PDF actions are
        // missing altogether. The empty note gives addNote.
        QTest::newRow("new without lines")
            << orderOf(S::new_, { S::readyForConfirmation }, 0, false) << true
            << QList<A> { A::saveAndClose, A::readyForConfirmation, A::addNote, A::printLabels,
                   A::delete_ }
            << QList<A> { A::readyForConfirmation };
        // One line enables the confirmation step and brings the PDF actions; a note turns addNote
        // into editNote. Without a label printer printLabels stays in its place, disabled.
        QTest::newRow("new with a line and a note, no label printer")
            << orderOf(S::new_, { S::readyForConfirmation }, 1, false, QStringLiteral("n")) << false
            << QList<A> { A::saveAndClose, A::readyForConfirmation, A::editNote, A::downloadPdf,
                   A::printPdf, A::printLabels, A::delete_ }
            << QList<A> { A::printLabels };
        // The allowed statuses decide the steps offered: preparingForShipment appears as
        // confirmFromStore and cancelled as cancel. Delete, listed for a new order, is gone.
        QTest::newRow("waiting for confirmation")
            << orderOf(S::readyForConfirmation, { S::preparingForShipment, S::cancelled }, 1, false)
            << true
            << QList<A> { A::saveAndClose, A::confirmFromStore, A::addNote, A::downloadPdf,
                   A::printPdf, A::printLabels, A::cancel }
            << QList<A> {};
        // The line has 0 of 100 sent, so readyToSend is listed for the allowed inTransit but
        // cannot be chosen yet.
        QTest::newRow("prepared, nothing sent yet")
            << orderOf(S::preparingForShipment, { S::inTransit, S::cancelled }, 1, false) << true
            << QList<A> { A::saveAndClose, A::readyToSend, A::addNote, A::downloadPdf, A::printPdf,
                   A::printLabels, A::cancel }
            << QList<A> { A::readyToSend };
        // The allowed complete appears as receiveItemsToWarehouse, so finishing an arrived order
        // goes through receiving its items.
        QTest::newRow("arrived") << orderOf(S::arrived, { S::complete, S::cancelled }, 1, true)
                                 << true
                                 << QList<A> { A::saveAndClose, A::receiveItemsToWarehouse,
                                        A::addNote, A::downloadPdf, A::printPdf, A::printLabels,
                                        A::cancel }
                                 << QList<A> {};
        // An empty allowed list takes away the status steps, cancel included. Saving, the note,
        // the PDF actions and the labels remain, as they do not depend on a next status.
        QTest::newRow("nothing allowed")
            << orderOf(S::complete, {}, 1, true) << true
            << QList<A> { A::saveAndClose, A::addNote, A::downloadPdf, A::printPdf, A::printLabels }
            << QList<A> {};
    }
    void theActionsFollowTheOrder()
    {
        QFETCH(InternalPurchaseOrder, order);
        QFETCH(bool, labelPrinter);
        QFETCH(QList<A>, listed);
        QFETCH(QList<A>, disabled);
        const auto entries = internalPurchaseOrderActions(order, labelPrinter);
        // The listed and the disabled actions are compared apart, so a failure tells whether an
        // entry is missing or misplaced, or merely has the wrong state.
        QCOMPARE(actionsOf(entries), listed);
        QCOMPARE(disabledOf(entries), disabled);
        for (const auto &e : entries) {
            // The text explains why labels cannot be printed, so with a printer connected it has
            // to be empty.
            if (e.action == A::printLabels)
                QCOMPARE(e.disabledText, labelPrinter ? QString() : t().noLabelPrinterConnected());
        }
    }

    void theColumnsFollowTheStatus_data()
    {
        // Has to live to the end of the function: the headers below are fetched as the rows are
        // built and stored as finished strings, then compared in a test that runs in English.
        const EnglishTexts english;
        QTest::addColumn<InternalPurchaseOrderStatusENUM>("status");
        QTest::addColumn<QStringList>("headers");
        const QString received = t().orderItemReceiveWarehousePrefixLabelReceived();
        // A new order's first column has an empty header, so the list starts with an empty string.
        // Leaving it out would shift the rest by one.
        QTest::newRow("new") << S::new_
                             << QStringList { QString(), t().ordered(), t().name(), t().sku() };
        QTest::newRow("ready") << S::readyForConfirmation
                               << QStringList { t().ordered(), t().name(), t().sku() };
        // While the order is being prepared the warehouse and the quantity to send stand between
        // the ordered quantity and the name; these are the cells worked with keys further down.
        QTest::newRow("preparing") << S::preparingForShipment
                                   << QStringList { t().ordered(), t().isSentFrom(), t().quantity(),
                                          t().name(), t().sku() };
        QTest::newRow("arrived") << S::arrived
                                 << QStringList { t().ordered(), t().sent(), t().name(), t().sku(),
                                        t().sentFromWarehouse(), t().costPrice(), t().total() };
        // Differs from "arrived" by one column: what was received, placed between the sending
        // warehouse and the cost price.
        QTest::newRow("complete") << S::complete
                                  << QStringList { t().ordered(), t().sent(), t().name(), t().sku(),
                                         t().sentFromWarehouse(), received, t().costPrice(),
                                         t().total() };
    }
    void theColumnsFollowTheStatus()
    {
        QFETCH(InternalPurchaseOrderStatusENUM, status);
        QFETCH(QStringList, headers);
        QCOMPARE(internalPurchaseOrderColumnHeaders(status), headers);
    }

    void theQuantityRuleTakesWholeUnits_data()
    {
        const EnglishTexts english;
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("allowZero");
        // -1 is this table's own mark for "no upper limit" and is not passed to the rule; 0 is a
        // real limit.
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("error");
        // The comma is read as a decimal sign, so 1,5 counts as a number that is not whole and
        // gets the integer message, not the one for invalid numbers that "abc" gets.
        QTest::newRow("a fraction") << "1,5" << false << -1 << t().amountMustBeInteger();
        QTest::newRow("a fraction with a dot") << "2.5" << true << -1 << t().amountMustBeInteger();
        QTest::newRow("empty") << "" << false << -1 << t().fieldIsRequired();
        QTest::newRow("not a number") << "abc" << false << -1 << t().invalidNumber();
        QTest::newRow("zero ordered") << "0" << false << -1 << t().cantBeZero();
        // Zero is refused when ordering but accepted when sending, where a line may send nothing.
        // An empty expected error means the text passes.
        QTest::newRow("zero sent") << "0" << true << 5 << QString();
        // Allowing zero does not let values below it through: -1 is still refused, with a message
        // of its own.
        QTest::newRow("negative") << "-1" << true << -1 << t().mustExceedZero();
        QTest::newRow("above the stock")
            << "6" << true << 5 << t().quantityMustBeAtMost(QStringLiteral("5"));
        // A limit of 0 still binds: 1 is above it and is refused with "at most 0", unlike -1 in
        // this column, which would let 1 pass.
        QTest::newRow("no stock read at all")
            << "1" << true << 0 << t().quantityMustBeAtMost(QStringLiteral("0"));
        // The space groups the digits, so the text is read as 1200 and passes as a whole number.
        QTest::newRow("grouped thousands") << "1 200" << false << -1 << QString();
    }
    void theQuantityRuleTakesWholeUnits()
    {
        QFETCH(QString, text);
        QFETCH(bool, allowZero);
        QFETCH(int, max);
        QFETCH(QString, error);
        WholeQuantityRules rules { .allowZero = allowZero };
        // maxQuantity stays unset for -1, so the rule has no upper bound. Testing for > 0 instead
        // would drop the limit of 0 and let the row without stock pass.
        if (max >= 0)
            rules.maxQuantity = max;
        // No value from the rule means the text is accepted; value_or turns that into the empty
        // string the rows use for it.
        QCOMPARE(ensureWholeQuantity(text, rules).value_or(QString()), error);
    }

    // Before the mend 1,5 passed the cell and the line was added with 1.
    void theAddRowRefusesAFractionAndAddsWhatItShows()
    {
        const InternalPurchaseOrder order = h->orderIn(S::new_, {});
        auto *dialog = shown(order);
        InternalPurchaseOrderAddProductRow *row = dialog->addProductRow();
        QVERIFY(row);
        QVERIFY(!row->addButton()->isEnabled());
        // Activator with Enter without a product does nothing.
        QWidget *focused = QApplication::focusWidget();
        // keyClick needs a widget to send to, and focusWidget() is null when nothing in the
        // application has the focus. The dialog takes the key then.
        QTest::keyClick(focused ? focused : static_cast<QWidget *>(dialog), Qt::Key_Return,
            Qt::ControlModifier);
        QVERIFY(h->sent("POST", QStringLiteral("/items")).isEmpty());
        StoreProduct product;
        product.productUid = QStringLiteral("demo-product-swix-v40");
        product.name = QStringLiteral("V40 blå festevoks");
        // Hands the product over directly, as if picked, so the test needs no search dialog.
        row->onProductPicked(product);
        // The cell is tested for null first because the condition is polled, and may be tried
        // before the cell exists.
        QTRY_VERIFY(row->quantityCell() && row->quantityCell()->isEditing());
        QLineEdit *editor = row->quantityCell()->editor();
        // Typing replaces the selected text; without this the keys would be mixed into the
        // quantity already in the field.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("1,5"));
        // The message is there while typing, before the activator with Enter has been pressed.
        QCOMPARE(
            row->quantityCell()->errorMessage().value_or(QString()), t().amountMustBeInteger());
        QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
        // Waiting comes before the check on purpose: looked at straight after the key press, the
        // list could be empty just because a request had not gone out yet.
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(h->sent("POST", QStringLiteral("/items")).isEmpty());
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("2"));
        QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(h->sent("POST", QStringLiteral("/items")).size(), 1);
        const QJsonObject body
            = InternalOrdersHarness::bodyOf(h->sent("POST", QStringLiteral("/items")).first());
        // The typed 2 is sent in hundredths: 2 * 100 = 200.
        QCOMPARE(body.value(u"quantityOrdered").toInteger(), 200);
        // Empty again, the search taking the focus.
        QTRY_VERIFY(row->searchField());
        // The focus may sit on the search field itself or on a widget inside it; both count as the
        // search having it.
        QTRY_VERIFY(QApplication::focusWidget() == row->searchField()
            || row->searchField()->isAncestorOf(QApplication::focusWidget()));
        QTRY_COMPARE(dialog->cubit()->state().items().size(), 1);
        dialog->closeWithoutResult();
    }

    // A product picked in the search dialog arrives while that dialog hands
    // the activation back to the order's dialog, before any queued event
    // has run: what the window then gives the focus to is its focus widget,
    // which must be the quantity and shown already (a hidden one makes the
    // window pass the focus on, out of the row). The keys typed next reach
    // the quantity.
    void aProductPickedAsTheDialogComesBackFocusesTheQuantity()
    {
        const InternalPurchaseOrder order = h->orderIn(S::new_, {});
        auto *dialog = shown(order);
        InternalPurchaseOrderAddProductRow *row = dialog->addProductRow();
        QVERIFY(row);
        QTRY_VERIFY(row->searchField() && row->searchField()->isVisible());
        // Makes the search field the dialog's own focus widget before another window takes over.
        // That is the state the pick has to change, since a window gives the focus back to its
        // focus widget when it is activated again.
        row->searchField()->setFocus(Qt::OtherFocusReason);
        // The search dialog over it is the active window meanwhile.
        auto picker = std::make_unique<QWidget>();
        picker->show();
        QApplication::setActiveWindow(picker.get());
        // Activation arrives through the event loop, so it is waited for; picking earlier would
        // test a dialog that is still active.
        QTRY_COMPARE(QApplication::activeWindow(), picker.get());
        StoreProduct product;
        product.productUid = QStringLiteral("demo-product-swix-v40");
        product.name = QStringLiteral("V40 blå festevoks");
        row->onProductPicked(product);
        // Asks the dialog, not the application: while the picker is active the application's focus
        // is not in this window, but the dialog still knows which widget gets it next. The checks
        // down to isVisible() are plain QVERIFYs, since a QTRY one would run the event loop and
        // let queued events hide a focus set too late.
        QWidget *taking = dialog->focusWidget();
        QVERIFY(taking);
        QVERIFY(taking == row->quantityCell() || row->quantityCell()->isAncestorOf(taking));
        QVERIFY(taking->isVisible());
        // The picker goes before the dialog is activated, in the order in which a closing search
        // dialog hands over.
        picker.reset();
        h->activate();
        QApplication::setActiveWindow(dialog);
        QTRY_VERIFY(row->quantityCell()->isEditing());
        QLineEdit *editor = row->quantityCell()->editor();
        QTRY_COMPARE(dialog->focusWidget(), static_cast<QWidget *>(editor));
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("3"));
        QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(h->sent("POST", QStringLiteral("/items")).size(), 1);
        const QJsonObject body
            = InternalOrdersHarness::bodyOf(h->sent("POST", QStringLiteral("/items")).first());
        QCOMPARE(body.value(u"quantityOrdered").toInteger(), 300);
        dialog->closeWithoutResult();
    }

    // The hint under a new order's lines promises the activator with X: it
    // removes the focused line, wherever in the row the focus is.
    void theActivatorWithXRemovesTheFocusedLine()
    {
        const InternalPurchaseOrder order = h->orderIn(S::new_, { 2, 1 });
        auto *dialog = shown(order);
        InternalPurchaseOrderItemsTable *table = dialog->table();
        QTRY_COMPARE(table->rowCount(), 2);
        // Keys below are sent to QApplication::focusWidget(), which follows the active window, so
        // the dialog has to be that window first.
        QApplication::setActiveWindow(dialog);
        QVERIFY(table->focusFirstRow());
        QTRY_COMPARE(table->focusedRow(), 0);
        const int removeColumn = table->columnOf(InternalPurchaseOrderLineColumn::remove);
        QVERIFY(removeColumn >= 0);
        // The cell's accessible text is what a screen reader reads for it, so it has to name the
        // action.
        QCOMPARE(table->lines()->model()->index(0, removeColumn).data(Qt::AccessibleTextRole),
            QVariant(t().removeProduct()));
        QVERIFY(table->focusCell(0, InternalPurchaseOrderLineColumn::remove));
        QTRY_COMPARE(table->lines()->focusedColumn(), std::optional<int>(removeColumn));
        // Pressed from the remove cell rather than from the line as a whole, to show that the key
        // works from inside the row too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
        // Counts DELETE requests whose path goes on after "/items/", that is, those for a single
        // line. The condition is a bool and adds 0 or 1.
        const auto removals = [this] {
            qsizetype count = 0;
            for (const auto &request : h->backend().requests())
                count += request.method == "DELETE" && request.path.contains(u"/items/");
            return count;
        };
        QTRY_COMPARE(removals(), qsizetype(1));
        QTRY_COMPARE(dialog->cubit()->state().items().size(), 1);
        dialog->closeWithoutResult();
    }

    // The focus of a deleted line goes to the line now in its place: the
    // next, else the previous; with the last line gone, to the product
    // search (the add button takes no focus before a product is chosen).
    void aDeletedLineHandsTheFocusToTheLineInItsPlace_data()
    {
        QTest::addColumn<int>("deleted");
        QTest::addColumn<int>("takesTheFocus");
        QTest::newRow("the first: to the next") << 0 << 1;
        QTest::newRow("the middle one: to the next") << 1 << 2;
        QTest::newRow("the last: to the previous") << 2 << 1;
    }
    void aDeletedLineHandsTheFocusToTheLineInItsPlace()
    {
        QFETCH(int, deleted);
        QFETCH(int, takesTheFocus);
        auto *dialog = shown(h->orderIn(S::new_, { 1, 2, 3 }));
        QTRY_COMPARE(dialog->table()->rowCount(), 3);
        QApplication::setActiveWindow(dialog);
        // Lines are followed by name because row numbers shift when one is removed.
        const auto namesShown = [dialog] {
            QStringList names;
            for (int row = 0; row < dialog->table()->rowCount(); ++row)
                names << dialog->table()->lineNameAt(row);
            return names;
        };
        // focusedRow() is negative when no line has the focus; the empty string stands for that,
        // so it cannot match a line's name. The return type is spelled out so that both branches
        // yield a QString.
        const auto rowWithFocus = [dialog]() -> QString {
            const int row = dialog->table()->focusedRow();
            return row >= 0 ? dialog->table()->lineNameAt(row) : QString();
        };
        const QStringList before = namesShown();
        const QString heir = before.at(takesTheFocus);
        QVERIFY(dialog->table()->focusRow(deleted));
        QTRY_COMPARE(rowWithFocus(), before.at(deleted));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
        QTRY_COMPARE(namesShown().size(), 2);
        QVERIFY(!namesShown().contains(before.at(deleted)));
        QTRY_COMPARE(rowWithFocus(), heir);
        // The delete hint stays, and the keys of the line work at once.
        QVERIFY(dialog->table()->hintBar()->isVisible());
        // No line is focused by the test in between: the key goes to whatever holds the focus now,
        // so it works only if the heir really took it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
        QTRY_COMPARE(namesShown().size(), 1);
        QTRY_VERIFY(!rowWithFocus().isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
        QTRY_COMPARE(dialog->table()->rowCount(), 0);
        auto *add = dialog->findChild<InternalPurchaseOrderAddProductRow *>();
        QVERIFY(add);
        QTRY_VERIFY(add->searchField());
        QTRY_VERIFY(QApplication::focusWidget() == add->searchField()
            || add->searchField()->isAncestorOf(QApplication::focusWidget()));
        dialog->closeWithoutResult();
    }

    // A prepared line's cells: the warehouse, then what is sent from it, each
    // with its widget only while it holds the focus; Tab goes on to the next
    // line and Shift+Tab back. What is sent is bounded by the warehouse's
    // stock: above it nothing goes out, within it the send does.
    void aPreparedLineWalksItsCellsWithOneEditorAtATime()
    {
        const InternalPurchaseOrder order = h->orderIn(S::preparingForShipment, { 4, 2 });
        auto *dialog = shown(order);
        InternalPurchaseOrderItemsTable *table = dialog->table();
        QTRY_COMPARE(table->rowCount(), 2);
        QApplication::setActiveWindow(dialog);
        QWidget *viewport = table->lines()->view()->viewport();
        // Counts the cell widgets lying on the viewport. Direct children leave out the parts
        // inside an editor, and isVisibleTo() asks about visibility relative to the viewport, so
        // hidden leftovers do not count.
        const auto editors = [viewport] {
            int shown = 0;
            for (QWidget *w :
                viewport->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                shown += w->isVisibleTo(viewport);
            return shown;
        };
        const auto editorName
            = [table] { return table->editor() ? table->editor()->objectName() : QString(); };
        using C = InternalPurchaseOrderLineColumn;
        // The warehouse is painted while focused; Enter opens its dropdown.
        QVERIFY(table->focusFirstRow());
        QCOMPARE(table->lines()->focusedColumn(), std::optional<int>(table->columnOf(C::shipFrom)));
        // Focusing the warehouse creates no widget, as the cell is merely painted; Enter below
        // puts the dropdown over it.
        QCOMPARE(editors(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(editorName(), QStringLiteral("shipFromWarehouseDropdown"));
        auto *dropdown = qobject_cast<DropdownButtonCore *>(table->editor());
        QVERIFY(dropdown);
        QTRY_VERIFY(dropdown->isMenuOpen());
        // Esc closes the menu back onto its face, still over the cell.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!dropdown->isMenuOpen());
        // Esc went to the menu alone: the dropdown's face is still the one widget on the table.
        QCOMPARE(editors(), 1);
        // The line focused again: the cell is painted, its dropdown gone.
        QVERIFY(table->focusRow(0));
        QTRY_COMPARE(editors(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(table->lines()->focusedColumn(), std::optional<int>(table->columnOf(C::send)));
        // Unlike the warehouse, the quantity opens its editor as soon as Tab reaches it, without
        // Enter.
        QCOMPARE(editorName(), QStringLiteral("sendQuantityCell"));
        QTRY_COMPARE(editors(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(table->focusedRow(), 1);
        // Tab from the last cell lands on the next line as a whole: no column is focused, hence
        // nullopt, and no editor is open.
        QCOMPARE(table->lines()->focusedColumn(), std::nullopt);
        QVERIFY(!table->editor());
        QTRY_COMPARE(editors(), 0);
        // Qt reports Shift+Tab as Key_Backtab with the shift modifier. Going back enters the
        // previous line at its last cell, the quantity, with its editor open again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(table->focusedRow(), 0);
        auto *send = qobject_cast<GlobalEditableTableCellWidget *>(table->editor());
        QVERIFY(send);
        QTRY_VERIFY(send->isEditing());
        // The limit depends on stock that may arrive after the order. Typed before that, even 1
        // could be measured against a limit of 0 and refused.
        QTRY_VERIFY(dialog->cubit()->state().getMaxQuantityToSend(order.items.first()) > 0);
        // Drops the requests made so far, so the counts below cover what the typed quantities
        // cause.
        h->backend().clearRequests();
        QLineEdit *editor = send->editor();
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("600"));
        // 600 is above the stock, so the cell shows an error and the Enter that follows must not
        // send. With 1 the error clears and the same key sends 100 hundredths.
        QVERIFY(send->errorMessage().has_value());
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(h->sent("PUT", QStringLiteral("/send")).isEmpty());
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("1"));
        QVERIFY(!send->errorMessage().has_value());
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(h->sent("PUT", QStringLiteral("/send")).size(), 1);
        QCOMPARE(InternalOrdersHarness::bodyOf(h->sent("PUT", QStringLiteral("/send")).first())
                     .value(u"quantitySent")
                     .toInteger(),
            100);
        // The line read back shows what goes out; the focus stays on its cell.
        QTRY_COMPARE(table->lines()->textAt(0, table->columnOf(C::send)), QStringLiteral("1"));
        QTRY_COMPARE(table->lines()->focusedColumn(), std::optional<int>(table->columnOf(C::send)));
        QCOMPARE(table->focusedRow(), 0);
        dialog->closeWithoutResult();
    }

    void whichStatusChangesKeepTheDialogOpen_data()
    {
        QTest::addColumn<InternalPurchaseOrderStatusENUM>("from");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("to preparing stays") << S::readyForConfirmation << true;
        QTest::newRow("to arrived stays") << S::inTransit << true;
        QTest::newRow("to ready for confirmation closes") << S::new_ << false;
    }
    void whichStatusChangesKeepTheDialogOpen()
    {
        QFETCH(InternalPurchaseOrderStatusENUM, from);
        QFETCH(bool, staysOpen);
        const InternalPurchaseOrder order = h->orderIn(from, { 1 }, { 100 });
        auto *dialog = shown(order);
        // Connected before the status changes, since a spy records nothing emitted earlier and the
        // dialog may close during the await.
        QSignalSpy finished(dialog, &QDialog::finished);
        auto *cubit = dialog->cubit();
        // The starting status selects the change to run: readyForConfirmation goes to preparing,
        // inTransit to arrived, and the default serves the row that starts from new_.
        switch (from) {
        case S::readyForConfirmation:
            await(cubit->onSetStatusToConfirmedByStore());
            break;
        case S::inTransit:
            await(cubit->onSetStatusToArrived());
            break;
        default:
            await(cubit->onSetStatusToReadyForConfirmation());
            break;
        }
        // The two outcomes need different waits. A closing dialog is waited for through its
        // finished signal; one that stays open emits nothing, so the requests are waited out
        // first, or the check below would pass before the dialog had a chance to close.
        QVERIFY(staysOpen ? waitForSentRequests(h->backend())
                          : waitUntil([&] { return !finished.isEmpty(); }));
        QCOMPARE(finished.isEmpty(), staysOpen);
        // A dialog that has already finished is not closed a second time.
        if (staysOpen)
            dialog->closeWithoutResult();
    }

    void anOrderThatCannotBeReadOffersRetryAndEscCloses()
    {
        // Built here rather than through shown(), which would spend its 5 seconds waiting for an
        // order that never becomes complete.
        auto *dialog = InternalPurchaseOrderOpenDialog::build(h->window.get(),
            h->internalRepositories(), InternalOrdersHarness::trondheimStore(),
            QStringLiteral("demo-ipo-missing"), InternalOrdersHarness::bergenStore());
        QSignalSpy finished(dialog, &QDialog::finished);
        dialog->QDialog::open();
        h->activate();
        QTRY_VERIFY(dialog->findChild<QWidget *>(QStringLiteral("internalPurchaseOrderLoadError")));
        QVERIFY(dialog->findChild<QWidget *>(QStringLiteral("loadErrorRetry")));
        QVERIFY(dialog->findChild<QWidget *>(QStringLiteral("loadErrorClose")));
        // The view says what failed above the backend's message.
        QWidget *heading = dialog->findChild<QWidget *>(QStringLiteral("loadErrorTitle"));
        QVERIFY(heading);
        QCOMPARE(heading->accessibleName(), t().internalPurchaseOrderLoadFailedTitle());
        QApplication::setActiveWindow(dialog);
        QTest::keyClick(
            QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Escape);
        // Exactly one signal: Esc closes the dialog from the error view, and does so once.
        QTRY_COMPARE(finished.size(), 1);
    }
};

// The .moc include that follows is needed because a Q_OBJECT class is defined in a .cpp file, and
// it has to come after the class it refers to.
ZADU_TEST(TestInternalPurchaseOrderDialog)
#include "test_internal_purchase_order_dialog.moc"
