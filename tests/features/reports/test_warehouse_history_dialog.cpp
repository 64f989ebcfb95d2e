// The stock history dialog against the stand-in, with real keys and clicks:
// store, warehouse and log pages with Enter, Esc and Backspace, a
// breadcrumb jump, the arrows between the filters and the table, the
// product filter hiding the type filter, every kind of reference opening
// its document (through recording openers), a failed lookup, and the
// inventory and cost cells.

#include "test_registry.h"

#include "data/repository/internal_purchase_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/repository_test_support.h"
#include "data/repository/stock_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "dialog_keys.h"
#include "features/paging/list_search_page_layout.h"
#include "features/reports/report_links.h"
#include "features/reports/reports_date_range_form_widget.h"
#include "features/reports/reports_select_store_widget.h"
#include "features/reports/warehouse_history_dialog.h"
#include "features/shared/warehouses/warehouse_dropdowns.h"
#include "fixed_clock.h"
#include "l10n/localizations.h"
#include "requests_under_way.h"
#include "time_zone.h"
#include "ui/banner/global_banner.h"
#include "ui/dropdowns/dropdown_menu.h"
#include "ui/dropdowns/dropdown_test_support.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/dropdowns/global_dropdown_button_without_items.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>

using namespace testing;

namespace {

// One entry per opener call, in call order. The storeUid default lets the openers that receive no
// store fill in two values; the data rows then expect an empty store.
struct Opened {
    QString kind;
    QString uid;
    QString storeUid = {};
};

// Member order matters here. The repositories are built from demo, so it comes first, and window
// comes after them, so it is destroyed before them, along with any dialog still parented to it.
struct HistoryDialogHarness {
    DemoTenant demo;
    // Fixes what counts as today: the default period is expected to start on 2026-03-10, and the
    // row order in the data table below relies on that day's rows.
    ScopedFixedClock clock { QDateTime(QDate(2026, 3, 10), QTime(18, 30)) };
    StoreRepository stores { demo.api() };
    WarehouseRepository warehouses { demo.api() };
    StockRepository stock { demo.api() };
    ProductRepository products { demo.api() };
    OrderRepository orders { demo.api() };
    InternalPurchaseRepository internal { demo.api() };
    QWidget window;
    QList<Opened> opened;
    // A copy of the shared links, taken before the constructor body replaces them, so the
    // destructor can put them back.
    ReportLinks saved = screenLinks<ReportLinks>();

    HistoryDialogHarness()
    {
        UserManager::instance().setUser({ .tenantUid = DemoTenant::tenant() });
        window.resize(1400, 1000);
        window.show();
        GlobalBanner::init(&window);
        auto &openers = screenLinks<ReportLinks>();
        // Emptied first, so an opener that is not set below stays empty instead of keeping the
        // application's own.
        openers = {};
        // This opener receives a whole order, so the record holds its order number ("100041") and
        // not a uid.
        openers.openOrder = [this](QWidget *, const Order &order) {
            opened << Opened { QStringLiteral("order"), order.orderNumber };
        };
        openers.openServiceOrder = [this](QWidget *, const QString &uid, const QString &store) {
            opened << Opened { QStringLiteral("service"), uid, store };
        };
        openers.openPurchaseOrder = [this](QWidget *, const QString &uid, const QString &store) {
            opened << Opened { QStringLiteral("purchase"), uid, store };
        };
        openers.openRmaOrder = [this](QWidget *, const QString &uid) {
            opened << Opened { QStringLiteral("rma"), uid };
        };
        // Packs the order number and both store names into uid, for example "IO-301 Demo Store
        // Bergen>Demo Store Oslo", so a test comparing that text also fails if the two stores
        // change places.
        openers.openInternalPurchaseOrder
            = [this](QWidget *, const Store &from, const InternalPurchaseOrder &order,
                  const Store &to) {
                  opened << Opened { QStringLiteral("internal"),
                      order.internalPurchaseOrderNumber + u' ' + from.name + u'>' + to.name };
              };
    }
    // The recording openers capture this harness, so they must leave the shared links before it
    // goes away. The body runs before the members are destroyed, so window still exists when the
    // banner is cleared.
    ~HistoryDialogHarness()
    {
        screenLinks<ReportLinks>() = saved;
        GlobalBanner::clearBanner();
    }

    // The window owns the dialog, and the QPointer turns null if the dialog is deleted on closing.
    QPointer<WarehouseHistoryDialog> open()
    {
        auto *dialog = new WarehouseHistoryDialog(
            { stores, warehouses, stock, products, orders, internal, DemoTenant::tenant(),
                QStringLiteral("demo-organization") },
            &window);
        // QDialog::open() shows the dialog and returns at once, so the test can go on sending
        // keys; exec() would block here in its own event loop.
        dialog->QDialog::open();
        return dialog;
    }

    // Store list, then the demo shop's first warehouse, by keys; the caller
    // checks that the log page was reached.
    QPointer<WarehouseHistoryDialog> openStockLog()
    {
        QPointer<WarehouseHistoryDialog> dialog = open();
        // Waits up to five seconds for the given condition, then presses Enter. Pressing before a
        // row has the focus would send the key elsewhere, so a timeout gives false and no key is
        // sent.
        auto enterWhen = [&dialog](auto ready) {
            if (!dialog || !QTest::qWaitFor(ready, 5000))
                return false;
            keyToWindow(dialog, Qt::Key_Return);
            return true;
        };
        // The && stops the walk at the first step that fails. The second step also checks
        // warehouseList() for null, since that page is only there once the store has been chosen.
        const bool walked = enterWhen([&] {
            return focusedRow(dialog->storeList()->list()) == 0;
        }) && enterWhen([&] {
            return dialog->warehouseList() && focusedRow(dialog->warehouseList()->list()) == 0;
        });
        if (walked)
            (void)QTest::qWaitFor(
                [&] {
                    // The cubit is tested first because it is null outside the log page; a
                    // complete item list means the first search has been answered.
                    return dialog->historyCubit()
                        && dialog->historyCubit()->state().itemList.isComplete();
                },
                5000);
        return dialog;
    }

    // Tests call this right after openStockLog(), which returns the dialog even when the walk
    // stopped halfway. A deleted dialog gives false and is not dereferenced.
    static bool onStockLog(const QPointer<WarehouseHistoryDialog> &dialog)
    {
        return dialog && dialog->stockLog()
            && dialog->historyCubit()->state().itemList.isComplete();
    }

    // Matches both forms of the log search, across a warehouse and for one product, since both
    // paths end the same way. The list is built anew on each call, so a test compares its size
    // before and after an action and reads last() for the newest body.
    QList<standin::Request> searches() const
    {
        QList<standin::Request> found;
        for (const auto &r : demo.d.backend.requests()) {
            if (r.method == "POST" && r.path.endsWith(u"/logs/search"))
                found << r;
        }
        return found;
    }

    // Index of the row that has the focus itself or contains the focused widget, or -1 when there
    // is none or the list is null. It asks the window for its focus widget, which is remembered
    // even while the window is inactive, so most tests need no activation.
    static int focusedRow(ListSearchPageLayoutWidget *list)
    {
        const QWidget *focus = list ? list->window()->focusWidget() : nullptr;
        const auto rows = list ? list->rows() : QList<GlobalTableRowWidget *> {};
        for (int i = 0; i < rows.size(); ++i) {
            if (focus && (rows.at(i) == focus || rows.at(i)->isAncestorOf(focus)))
                return i;
        }
        return -1;
    }

    // QVERIFY leaves the function it stands in with a plain return, so this helper must return
    // void. On a null dialog it records the failure and returns to the test without sending the
    // key.
    static void press(QWidget *dialog, Qt::Key key)
    {
        QVERIFY(dialog);
        keyToWindow(dialog, key);
    }
};

// Asks about focus, not visibility: true when the window's focus is in the given area.
bool shownInsideDialog(const QWidget *area)
{
    return holdsWindowFocus(area);
}

// Looks a breadcrumb up by its accessible name, not its visible text. The first match wins and no
// match gives nullptr, so callers verify the result before clicking.
QWidget *crumb(QWidget *trail, const QString &name)
{
    for (auto *label : trail->findChildren<QLabel *>()) {
        if (label->accessibleName() == name)
            return label;
    }
    return nullptr;
}

} // namespace

// Qt Test runs each private slot as a test, between initTestCase and cleanupTestCase, and repeats
// a slot with a matching _data function once per row. Each test that opens the dialog builds its
// own harness, so the tests do not depend on their order.
class TestWarehouseHistoryDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Pinned so that the dates in the request bodies do not depend on the machine's own zone.
        pinTimeZone("Europe/Oslo");
        // The expected labels, such as "Stock taking: ", are English. The language sits in a
        // shared instance, so cleanupTestCase sets it to "nb" for whatever runs afterwards.
        Localization::instance().setLanguageCode(QStringLiteral("en"));
    }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void enterWalksInAndEscWalksOut()
    {
        HistoryDialogHarness h;
        QPointer<WarehouseHistoryDialog> dialog = h.openStockLog();
        QVERIFY(HistoryDialogHarness::onStockLog(dialog));
        QCOMPARE(dialog->page(), WarehouseHistoryDialog::Page::stockLog);
        // Today in the demo shop's first warehouse, every type.
        const QJsonObject body = h.searches().last().json().toObject();
        QCOMPARE(body.value(u"warehouseUids").toArray(), QJsonArray { "demo-warehouse" });
        // The day is sent as its own midnight marked Z, without a shift from Oslo time. A
        // conversion would give 2026-03-09T23:00:00.000Z.
        QCOMPARE(
            body.value(u"fromDateTime").toString(), QStringLiteral("2026-03-10T00:00:00.000Z"));
        // No type chosen means no restriction. toArray() also gives an empty array for a missing
        // key, so this holds whether the body has an empty list or leaves the key out.
        QVERIFY(body.value(u"transactionTypes").toArray().isEmpty());
        QVERIFY(crumb(dialog->breadcrumbs(), QStringLiteral("Hovedlager")));
        // The type filter has the focus when the page opens.
        QTRY_VERIFY(shownInsideDialog(dialog->stockLog()->transactionTypeField()));

        // Each Esc or Backspace goes back one page: log to warehouses, then warehouses to stores.
        HistoryDialogHarness::press(dialog, Qt::Key_Escape);
        QTRY_COMPARE(dialog->page(), WarehouseHistoryDialog::Page::warehouses);
        // The cubit goes away with the log page, so a pointer to it must not be used after
        // leaving.
        QVERIFY(!dialog->historyCubit());
        // Wait for a focused row before the next key, or Backspace could arrive before the list
        // can take it.
        QTRY_VERIFY(HistoryDialogHarness::focusedRow(dialog->warehouseList()->list()) >= 0);
        HistoryDialogHarness::press(dialog, Qt::Key_Backspace);
        QTRY_COMPARE(dialog->page(), WarehouseHistoryDialog::Page::stores);
        HistoryDialogHarness::press(dialog, Qt::Key_Escape);
        // On the first page Esc closes the dialog. Either outcome counts: deleted, which makes the
        // QPointer null, or merely hidden.
        QTRY_VERIFY(!dialog || !dialog->isVisible());
    }

    void theStoresBreadcrumbReturnsToTheWarehouseList()
    {
        HistoryDialogHarness h;
        QPointer<WarehouseHistoryDialog> dialog = h.openStockLog();
        QVERIFY(HistoryDialogHarness::onStockLog(dialog));
        // The crumb with the store's name leads to that store's warehouses, one step back from the
        // log, and not to the list of stores.
        QWidget *store = crumb(dialog->breadcrumbs(), QStringLiteral("Demo Store Oslo"));
        QVERIFY(store);
        QTest::mouseClick(store, Qt::LeftButton);
        QTRY_COMPARE(dialog->page(), WarehouseHistoryDialog::Page::warehouses);
        // Choosing the warehouse again starts over with today and all types.
        QTRY_VERIFY(HistoryDialogHarness::focusedRow(dialog->warehouseList()->list()) == 0);
        HistoryDialogHarness::press(dialog, Qt::Key_Return);
        QTRY_VERIFY(dialog->historyCubit());
        // The filter must equal a newly made one, which shows that nothing is carried over from
        // the earlier visit.
        QCOMPARE(
            dialog->historyCubit()->filter(), WarehouseHistoryFilter::initial("demo-warehouse"));
        // Closes the dialog while the harness is still whole, before its destructor restores the
        // links and the members are torn down.
        dialog->closeWithoutResult();
    }

    void arrowsMoveBetweenTheFiltersAndTheTable()
    {
        HistoryDialogHarness h;
        QPointer<WarehouseHistoryDialog> dialog = h.openStockLog();
        QVERIFY(HistoryDialogHarness::onStockLog(dialog));
        // The day box selects its text on the focus event, which only an
        // active window gets.
        QApplication::setActiveWindow(dialog);
        QTRY_VERIFY(dialog->isActiveWindow());
        WarehouseStockLogListWidget *log = dialog->stockLog();
        log->focusPeriod();
        QTRY_VERIFY(shownInsideDialog(log->periodForm()->fromDateField()));
        // Down from the period goes to the first row, then row by row; Up retraces the steps, and
        // from row 0 it returns to the from date.
        HistoryDialogHarness::press(dialog, Qt::Key_Down);
        QTRY_COMPARE(HistoryDialogHarness::focusedRow(log->table()), 0);
        HistoryDialogHarness::press(dialog, Qt::Key_Down);
        QTRY_COMPARE(HistoryDialogHarness::focusedRow(log->table()), 1);
        HistoryDialogHarness::press(dialog, Qt::Key_Up);
        QTRY_COMPARE(HistoryDialogHarness::focusedRow(log->table()), 0);
        HistoryDialogHarness::press(dialog, Qt::Key_Up);
        QTRY_VERIFY(shownInsideDialog(log->periodForm()->fromDateField()));
        // The day box ("10") selects its text as it takes the focus: Left
        // ends the selection with the caret one back from its end, as a line
        // edit does, and walks to the box's start; only the next one leaves
        // for the product.
        for (int i = 0; i < 2; ++i) {
            HistoryDialogHarness::press(dialog, Qt::Key_Left);
            // A focus move may be queued, not immediate. Letting that work run first means the
            // next check would catch a focus that left too early.
            QVERIFY(waitForQueuedWork());
            QVERIFY(shownInsideDialog(log->periodForm()->fromDateField()));
        }
        HistoryDialogHarness::press(dialog, Qt::Key_Left);
        QTRY_VERIFY(shownInsideDialog(log->productField()));

        // Page moves with the arrows in the table.
        log->focusTable();
        QTRY_COMPARE(HistoryDialogHarness::focusedRow(log->table()), 0);
        // Inside the table, Left and Right change the page, unlike in the day box. The focus must
        // land on row 0 of the newly loaded page, so this needs demo data that fills more than one
        // page.
        HistoryDialogHarness::press(dialog, Qt::Key_Right);
        QTRY_COMPARE(dialog->historyCubit()->state().currentPage(), 2);
        QTRY_VERIFY(HistoryDialogHarness::focusedRow(log->table()) == 0);
        HistoryDialogHarness::press(dialog, Qt::Key_Left);
        QTRY_COMPARE(dialog->historyCubit()->state().currentPage(), 1);
        QTRY_VERIFY(HistoryDialogHarness::focusedRow(log->table()) == 0);
        // Backspace in the table leaves the log page, as Esc did from the type filter.
        HistoryDialogHarness::press(dialog, Qt::Key_Backspace);
        QTRY_COMPARE(dialog->page(), WarehouseHistoryDialog::Page::warehouses);
        dialog->closeWithoutResult();
    }

    // The choice moves the focus on to the product field, and the reload it
    // starts does not take it to the table; a page move in the table does.
    void aTypeChoiceLoadsAndLeavesTheFocusOnTheProductField()
    {
        HistoryDialogHarness h;
        QPointer<WarehouseHistoryDialog> dialog = h.openStockLog();
        QVERIFY(HistoryDialogHarness::onStockLog(dialog));
        // A baseline, since opening the page has already sent a search.
        const qsizetype before = h.searches().size();
        DropdownButtonCore *type = dialog->stockLog()->transactionTypeField();
        QVERIFY(type);
        type->openMenu();
        QVERIFY(type->menu());
        // The entry is found by its translated label, taken from the same label() function, so the
        // lookup does not hard-code the text.
        DropdownMenuItem *item
            = dropdowns::entry(type->menu(), label(TransactionTypeENUM::delivery));
        QVERIFY(item);
        QTest::mouseClick(item, Qt::LeftButton);
        // Exactly one search per choice: a second one already recorded would make the count before
        // + 2 and fail the comparison.
        QTRY_COMPARE(h.searches().size(), before + 1);
        QTRY_VERIFY(dialog->historyCubit()->state().itemList.isComplete());
        QCOMPARE(h.searches().last().json().toObject().value(u"transactionTypes").toArray(),
            QJsonArray { "DELIVERY" });
        // Focus changes that the reload may have queued must run first; otherwise the two checks
        // below could pass too soon.
        QVERIFY(waitForQueuedWork());
        QVERIFY(shownInsideDialog(dialog->stockLog()->productField()));
        QCOMPARE(HistoryDialogHarness::focusedRow(dialog->stockLog()->table()), -1);
        dialog->closeWithoutResult();
    }

    // A changed date is only held until the update button is clicked. The cubit is called
    // directly, so typing in the date box is not part of this test.
    void newDatesWaitForUpdate()
    {
        HistoryDialogHarness h;
        QPointer<WarehouseHistoryDialog> dialog = h.openStockLog();
        QVERIFY(HistoryDialogHarness::onStockLog(dialog));
        const qsizetype before = h.searches().size();
        WarehouseStockLogListWidget *log = dialog->stockLog();
        dialog->historyCubit()->onFromDateChanged(QDate(2026, 3, 8));
        // Waits longer than the pause after which a delayed search would be sent; only then does
        // an unchanged count show that none was started.
        QVERIFY(waitPastSearchPause(h.demo.backend()));
        QCOMPARE(h.searches().size(), before);
        QTest::mouseClick(log->periodForm()->updateButton(), Qt::LeftButton);
        QTRY_COMPARE(h.searches().size(), before + 1);
        QCOMPARE(h.searches().last().json().toObject().value(u"fromDateTime").toString(),
            QStringLiteral("2026-03-08T00:00:00.000Z"));
        dialog->closeWithoutResult();
    }

    void aProductHidesTheTypeFilterUntilCleared()
    {
        HistoryDialogHarness h;
        QPointer<WarehouseHistoryDialog> dialog = h.openStockLog();
        QVERIFY(HistoryDialogHarness::onStockLog(dialog));
        WarehouseHistoryCubit *cubit = dialog->historyCubit();
        // A type is chosen before the product on purpose. Without it, the empty type filter at the
        // end would not show that the product choice had reset anything.
        startFlow(cubit, cubit->onTransactionTypeChanged(TransactionTypeENUM::delivery));
        QTRY_VERIFY(cubit->state().itemList.isComplete());
        Product jacket;
        jacket.productUid = QStringLiteral("demo-product-bergans-letto-jakke");
        jacket.name = QStringLiteral("Letto jakke herre");
        startFlow(cubit, cubit->onProductChanged(jacket));
        // The accessor gives null while a product is chosen, and the field that comes back may be
        // a new widget, so it is fetched again at each use instead of being kept in a variable.
        QTRY_VERIFY(!dialog->stockLog()->transactionTypeField());
        QTRY_VERIFY(cubit->state().itemList.isComplete());
        // With a product the search goes to a path of its own that names the product; once
        // cleared, it returns to the path for warehouses.
        QVERIFY(h.searches().last().path.contains(u"/stock/demo-product-bergans-letto-jakke/"));
        QCOMPARE(dialog->stockLog()->productField()->face()->shownText(), jacket.name);
        QVERIFY(dialog->stockLog()->productClearButton());
        QTest::mouseClick(dialog->stockLog()->productClearButton(), Qt::LeftButton);
        QTRY_VERIFY(dialog->stockLog()->transactionTypeField());
        // The returned filter has no selection: the delivery choice made earlier is not restored.
        QVERIFY(!dialog->stockLog()->transactionTypeField()->currentIndex());
        QTRY_VERIFY(cubit->state().itemList.isComplete());
        QVERIFY(h.searches().last().path.endsWith(u"/warehouses/logs/search"));
        dialog->closeWithoutResult();
    }

    // The row column is an index into the table, so these cases depend on the order of the demo
    // data. An empty kind means that Enter must open nothing, and uid holds what the matching
    // opener records, which is not always a uid.
    void enterOpensTheDocumentOfTheRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("store");
        // Today's rows, newest first.
        QTest::newRow("sales order") << 0 << "order"
                                     << "100041"
                                     << "";
        QTest::newRow("rma order") << 1 << "rma"
                                   << "demo-rma-order-1"
                                   << "";
        QTest::newRow("stock taking") << 2 << ""
                                      << ""
                                      << "";
        QTest::newRow("internal order") << 3 << "internal"
                                        << "IO-301 Demo Store Bergen>Demo Store Oslo"
                                        << "";
        QTest::newRow("service order") << 4 << "service"
                                       << "demo-service-order-1"
                                       << "demo-store";
        QTest::newRow("purchase") << 5 << "purchase"
                                  << "demo-purchase-order-1"
                                  << "demo-store";
        QTest::newRow("no reference") << 6 << ""
                                      << ""
                                      << "";
        QTest::newRow("unknown") << 7 << ""
                                 << ""
                                 << "";
    }
    void enterOpensTheDocumentOfTheRow()
    {
        QFETCH(int, row);
        QFETCH(QString, kind);
        QFETCH(QString, uid);
        QFETCH(QString, store);
        HistoryDialogHarness h;
        QPointer<WarehouseHistoryDialog> dialog = h.openStockLog();
        QVERIFY(HistoryDialogHarness::onStockLog(dialog));
        WarehouseStockLogListWidget *log = dialog->stockLog();
        // Guards the at() call below, which requires an index within the list.
        QVERIFY(log->table()->rows().size() > row);
        log->table()->rows().at(row)->setFocus();
        QTRY_COMPARE(HistoryDialogHarness::focusedRow(log->table()), row);
        HistoryDialogHarness::press(dialog, Qt::Key_Return);
        if (kind.isEmpty()) {
            // Nothing visible marks the end of a key press that does nothing, so wait for any
            // requests it sent before checking that no document was opened.
            QVERIFY(waitForSentRequests(h.demo.backend()));
            QVERIFY(h.opened.isEmpty());
            // An idle state shows that the row did not leave a lookup running or failed.
            QVERIFY(dialog->referenceCubit()->state().fetchReferenceState.isIdle());
        } else {
            QTRY_COMPARE(h.opened.size(), 1);
            QCOMPARE(h.opened.first().kind, kind);
            QCOMPARE(h.opened.first().uid, uid);
            QCOMPARE(h.opened.first().storeUid, store);
            // Reset once opened: the same row can be opened again.
            QTRY_VERIFY(dialog->referenceCubit()->state().fetchReferenceState.isIdle());
            // The loading overlay must be gone, or it would still cover the log after the document
            // has opened.
            QVERIFY(!GlobalLoadingOverlayWidget::of(log).isShowing());
            // Pressed again without moving the focus, so this also checks that the row kept it
            // while the document was opened.
            HistoryDialogHarness::press(dialog, Qt::Key_Return);
            QTRY_COMPARE(h.opened.size(), 2);
        }
        dialog->closeWithoutResult();
    }

    void aFailedLookupShowsTheBannerAndOpensNothing()
    {
        HistoryDialogHarness h;
        QPointer<WarehouseHistoryDialog> dialog = h.openStockLog();
        QVERIFY(HistoryDialogHarness::onStockLog(dialog));
        // Set after the log has loaded, so only the lookup started by Enter is refused. The order
        // is the one behind row 0, the sales order in the data table above.
        h.demo.refuse("GET", QStringLiteral("/tenants/{t}/stores/{s}/orders/demo-order-1"), 404,
            QStringLiteral("ErrOrderNotFound"), QStringLiteral("Order not found"));
        WarehouseStockLogListWidget *log = dialog->stockLog();
        log->table()->rows().at(0)->setFocus();
        QTRY_COMPARE(HistoryDialogHarness::focusedRow(log->table()), 0);
        HistoryDialogHarness::press(dialog, Qt::Key_Return);
        QTRY_VERIFY(dialog->referenceCubit()->state().fetchReferenceState.isError());
        QTRY_VERIFY(GlobalBanner::current());
        QCOMPARE(GlobalBanner::current()->type(), BannerType::error);
        // The banner shows the message from the refused response, not a general text.
        QCOMPARE(GlobalBanner::current()->message(), QStringLiteral("Order not found"));
        QVERIFY(h.opened.isEmpty());
        QVERIFY(!GlobalLoadingOverlayWidget::of(log).isShowing());
        dialog->closeWithoutResult();
    }

    // Quantities are in hundredths: 250 gives "+2,50", while a whole number drops its decimals, so
    // -300 gives "-3". An empty change means that the cell shows no change at all.
    void theInventoryCell_data()
    {
        QTest::addColumn<qint64>("quantityNew");
        QTest::addColumn<qint64>("delta");
        QTest::addColumn<qint64>("notAvailable");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("positive");
        QTest::newRow("taken out") << qint64(1000) << qint64(-300) << qint64(0) << "-3" << false;
        // With no delta, the quantity not available is shown as a loss: 200 becomes "-2".
        QTest::newRow("not available") << qint64(500) << qint64(0) << qint64(200) << "-2" << false;
        QTest::newRow("put in") << qint64(500) << qint64(250) << qint64(0) << "+2,50" << true;
        // When both are set, only the delta counts: 100 gives "+1", and the 200 not available is
        // left out.
        QTest::newRow("the delta wins")
            << qint64(500) << qint64(100) << qint64(200) << "+1" << true;
        QTest::newRow("unchanged") << qint64(500) << qint64(0) << qint64(0) << "" << false;
    }
    void theInventoryCell()
    {
        QFETCH(qint64, quantityNew);
        QFETCH(qint64, delta);
        QFETCH(qint64, notAvailable);
        QFETCH(QString, change);
        QFETCH(bool, positive);
        WarehouseHistoryItem item;
        item.quantityNew = quantityNew;
        item.quantityDelta = delta;
        item.quantityNotAvailable = notAvailable;
        const auto shown = inventoryChangeOf(item);
        // The function must return a value exactly when a text is expected, so "unchanged"
        // requires an empty optional and not an empty string.
        QCOMPARE(shown.has_value(), !change.isEmpty());
        if (shown) {
            QCOMPARE(shown->text, change);
            QCOMPARE(shown->positive, positive);
        }
    }

    void theCostAndReferenceCells()
    {
        WarehouseHistoryItem item;
        // Costs are in hundredths too, but keep their two decimals even when whole: 123400 gives
        // "1 234,00". With no delta set, there are no brackets.
        item.costNew = 123400;
        QCOMPARE(costCellText(item), QStringLiteral("1 234,00"));
        // The delta follows in brackets with its sign written out: 1250 gives "+12,50" and -1100
        // gives "-11,00".
        item.costDelta = 1250;
        QCOMPARE(costCellText(item), QStringLiteral("1 234,00 ( +12,50 )"));
        item.costDelta = -1100;
        QCOMPARE(costCellText(item), QStringLiteral("1 234,00 ( -11,00 )"));

        StockLogReference reference;
        // The stock taking label ends in a colon and a space, while the labels for no reference
        // and unknown stand alone without them.
        reference.responseType = StockLogReferenceResponseTypeENUM::stocktaking;
        QCOMPARE(referenceLabelText(reference), QStringLiteral("Stock taking: "));
        reference.responseType = StockLogReferenceResponseTypeENUM::noReference;
        QCOMPARE(referenceLabelText(reference), QStringLiteral("No reference"));
        reference.responseType = StockLogReferenceResponseTypeENUM::unknown;
        QCOMPARE(referenceLabelText(reference), QStringLiteral("Unknown"));
    }
};

// The moc include below has to stay, since a class with Q_OBJECT is defined in this .cpp; without
// it the meta-object code is missing at link time.
ZADU_TEST(TestWarehouseHistoryDialog)
#include "test_warehouse_history_dialog.moc"
