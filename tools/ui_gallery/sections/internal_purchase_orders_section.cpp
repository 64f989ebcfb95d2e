// The internal purchase order screens over the stand-in's demo orders
// between Bergen and Trondheim: the page with its filter dialog, the create
// dialog, the order dialog in every status (new with the add-product row and
// the hint bar, preparing with a send quantity above the stock, in transit,
// arrived, complete, cancelled, and one that could not be read), the
// actions dialog per status and each small dialog.

#include "gallery_backend.h"
#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/internal_purchase_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/warehouse_repository.h"
#include "features/paging/global_filter_dialog.h"
#include "features/purchasing/internal_purchase_orders/create_internal_purchase_order_dialog.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_actions.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_create_cubit.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_dialog.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_items_table.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_open_cubit.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_orders_cubit.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_orders_filter_dialog.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_orders_page.h"
#include "shell/window_size.h"
#include "ui/tables/global_editable_table_cell.h"
#include "ui/tables/global_table.h"

#include <QApplication>
#include <QLineEdit>

namespace {

// Builds the internal purchase order screens of the gallery, from the whole page down to the small
// dialogs. Screens that read orders, stores or stock are built inside gallery_backend::linked over
// one shared set of repositories, while dialogs that take finished values are built directly. The
// numbers 1001 to 1008 tie the parts together: they choose the sending store, the uid to open and
// the status that demoOrder gives. Two order dialogs are also driven after they are built, by
// callbacks that return false until the wanted view is reached.
struct Repositories {
    // Has to stay the first member: members are initialised in the order of declaration, and the
    // repositories below take *clients->coreApi.
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    InternalPurchaseRepository internalPurchases { *clients->coreApi };
    StoreRepository stores { *clients->coreApi };
    WarehouseRepository warehouses { *clients->coreApi };
    StockRepository stock { *clients->coreApi };
    ProductRepository products { *clients->coreApi };
};

// Builds the set on the first call and hands out the same one afterwards. It is never deleted, so
// the repositories and their clients last as long as the process, whatever dialog still uses them.
InternalPurchaseOrderRepositories internalOrderRepositories()
{
    static auto *all = new Repositories;
    return { all->internalPurchases, all->stores, all->warehouses, all->stock, all->products };
}

// Fills in Bergen's address whatever the name is, so a store in another city has to replace it, as
// trondheim() does. The arguments are read as Latin-1, which the plain ASCII texts passed here
// fit.
Store store(const char *uid, const char *name, const char *warehouse)
{
    Store s;
    s.storeUid = QString::fromLatin1(uid);
    s.name = QString::fromLatin1(name);
    s.defaultWarehouseUid = QString::fromLatin1(warehouse);
    s.address = QStringLiteral("Strandgaten 12");
    s.postalCode = QStringLiteral("5013");
    s.city = QStringLiteral("Bergen");
    return s;
}

Store trondheim()
{
    Store s = store("demo-store-trondheim", "Demo Store Trondheim", "demo-warehouse-trondheim");
    // The street set by store() belongs to Bergen, so it is emptied rather than shown with
    // Trondheim's postal code and city.
    s.address.clear();
    s.postalCode = QStringLiteral("7011");
    s.city = QStringLiteral("Trondheim");
    return s;
}

Store bergen()
{
    return store("demo-store-bergen", "Demo Store Bergen", "demo-warehouse-bergen");
}

// The demo orders: 1001 to 1008, new to cancelled, with 1002 new and empty.
bool sentFromBergen(int number)
{
    // These three go from Bergen to Trondheim, and any other number goes the opposite way.
    return number == 1002 || number == 1007 || number == 1008;
}

// Opens the order with the uid demo-ipo-<number> between the two stores. For 1002 the sender is
// Bergen and the receiver Trondheim; for 1004 it is the reverse. Callers run this inside
// gallery_backend::linked, as the dialog works on the shared repositories.
InternalPurchaseOrderOpenDialog *orderDialog(int number)
{
    const Store from = sentFromBergen(number) ? bergen() : trondheim();
    const Store to = sentFromBergen(number) ? trondheim() : bergen();
    auto *dialog = InternalPurchaseOrderOpenDialog::build(
        nullptr, internalOrderRepositories(), from, QStringLiteral("demo-ipo-%1").arg(number), to);
    dialog->resize(1500, 820);
    return dialog;
}

QWidget *orderIn(int number)
{
    return gallery_backend::linked([number] { return orderDialog(number); });
}

// Order 1001 with the focus moved into its lines. The focus can't simply be set once, so the
// callback keeps its own count of checks between calls, which is why the lambda is mutable.
QWidget *newWithHint()
{
    return gallery_backend::linked([] {
        auto *dialog = orderDialog(1001);
        QPointer<InternalPurchaseOrderOpenDialog> shown(dialog);
        // The dialog puts the focus in the search field once its order is
        // in, which may come after the rows: the row is focused again until
        // the focus stays in the table.
        gallery_backend::whenReady(dialog, [shown, steady = 0]() mutable {
            if (!shown || !shown->table() || shown->table()->rowCount() == 0)
                return false;
            // focusWidget() gives a widget only while a window of the application is active, so
            // without this the check below could fail however often the row is focused.
            QApplication::setActiveWindow(shown);
            if (!shown->table()->isAncestorOf(QApplication::focusWidget())) {
                steady = 0;
                shown->table()->focusFirstRow();
                return false;
            }
            // Finished at the fifth check in a row that finds the focus inside the table. After
            // three good checks and one that finds it elsewhere the count is back at 0, and five
            // more good ones are needed.
            return ++steady >= 5;
        });
        return dialog;
    });
}

// Reaches the quantity above the stock by typing into the cell's editor once the lines are loaded,
// so the dialog handles it as an edit; the demo order itself is not prepared differently.
QWidget *preparingAboveStock()
{
    return gallery_backend::linked([] {
        auto *dialog = orderDialog(1004);
        // A QPointer turns null when the dialog is deleted. The callback can run later than that,
        // and a plain pointer would then dangle.
        QPointer<InternalPurchaseOrderOpenDialog> shown(dialog);
        gallery_backend::whenReady(dialog, [shown] {
            // With the dialog gone there is nothing left to wait for, so the callback reports that
            // it is finished.
            if (!shown)
                return true;
            InternalPurchaseOrderItemsTable *table = shown->table();
            if (!table || table->rowCount() == 0)
                return false;
            QApplication::setActiveWindow(shown);
            // The last line whose quantity is typed (not one of serial numbers).
            GlobalEditableTableCellWidget *cell = nullptr;
            // Searches from the bottom up and stops at the first row whose send cell takes the
            // focus and has a GlobalEditableTableCellWidget as editor. For another kind of editor
            // qobject_cast gives null, and the search moves on to the row above.
            for (int row = table->rowCount() - 1; row >= 0 && !cell; --row) {
                if (table->focusCell(row, InternalPurchaseOrderLineColumn::send))
                    cell = qobject_cast<GlobalEditableTableCellWidget *>(table->editor());
            }
            // No such cell yet: returning false makes the whole search run again at a later check.
            if (!cell)
                return false;
            cell->enableEditMode();
            if (QLineEdit *editor = cell->editor()) {
                // insert() replaces selected text. Without the selection the 9 would be put among
                // the digits already there, so 500 could become 5009 instead of 9.
                editor->selectAll();
                editor->insert(QStringLiteral("9"));
            }
            return true;
        });
        return dialog;
    });
}

// Asks for a uid outside the numbered pattern of orderDialog, so that the dialog ends in its state
// for an order that could not be read.
QWidget *loadFailed()
{
    return gallery_backend::linked([] {
        auto *dialog = InternalPurchaseOrderOpenDialog::build(nullptr, internalOrderRepositories(),
            trondheim(), QStringLiteral("demo-ipo-missing"), bergen());
        dialog->resize(1200, 600);
        return dialog;
    });
}

// Derives status, allowed moves, quantities and note from the number. For example, 1005 becomes
// inTransit, may go on to arrived or cancelled, and has one line with 600 ordered, 500 sent and no
// received quantity set.
InternalPurchaseOrder demoOrder(int number)
{
    // The actions depend only on the status, lines, note and allowed moves.
    using S = InternalPurchaseOrderStatusENUM;
    InternalPurchaseOrder o;
    o.internalPurchaseOrderNumber = QString::number(number);
    InternalPurchaseOrderItem line;
    line.product.productName = QStringLiteral("Ullsokker 2-pakning");
    line.product.productSku = QStringLiteral("10063");
    line.quantityOrdered = 600;
    // The statuses in the order an order moves through them, used to find the next one. byNumber
    // can't serve for that, as it holds new_ twice: for 1001 with a line and for 1002 without.
    const QList<S> path { S::new_, S::readyForConfirmation, S::preparingForShipment, S::inTransit,
        S::arrived, S::complete, S::cancelled };
    const QList<S> byNumber { S::new_, S::new_, S::readyForConfirmation, S::preparingForShipment,
        S::inTransit, S::arrived, S::complete, S::cancelled };
    // value() returns the fallback for an index outside the list, so 1009, with index 8 of eight
    // entries, would give new_ instead of failing.
    o.status = byNumber.value(number - 1001, S::new_);
    const qsizetype at = path.indexOf(o.status);
    // The two end statuses must stay out. After complete the next entry is cancelled, which is no
    // further move, and cancelled is last, so at(at + 1) would read past the end. For arrived, at
    // is 4 and the entry at 5 is complete.
    if (o.status != S::complete && o.status != S::cancelled)
        o.allowedStatuses << path.at(at + 1);
    // Added after the forward move, so that one stays first in the list. A new order gets no move
    // to cancelled.
    if (o.status != S::new_ && o.status != S::complete && o.status != S::cancelled)
        o.allowedStatuses << S::cancelled;
    // This takes in cancelled as well: order 1008 has 500 sent, but unlike 1007 it gets no
    // received quantity.
    if (o.status != S::new_ && o.status != S::readyForConfirmation)
        line.quantitySent = 500;
    if (o.status == S::complete)
        line.quantityReceived = 500;
    // The list takes a copy of the line, so its quantities have to be set before this point.
    if (number != 1002)
        o.items << line;
    if (o.status == S::readyForConfirmation)
        o.note = QStringLiteral("Til vinterutsalget");
    return o;
}

// Needs no linked backend, because the dialog is given a finished order and the printer flag as
// plain values.
QWidget *actionsFor(int number, bool labelPrinter = true)
{
    return InternalPurchaseOrderDialogs::buildExitDialog(nullptr, demoOrder(number), labelPrinter);
}

// Pairs each line with an optional warehouse. Both lines name the same one here, and their sent
// quantities differ, 250 and 1000.
QWidget *inTransitDialog()
{
    InternalPurchaseOrderItem socks;
    socks.product.productName = QStringLiteral("Ullsokker 2-pakning");
    socks.product.productSku = QStringLiteral("10063");
    socks.quantitySent = 250;
    InternalPurchaseOrderItem wax;
    wax.product.productName = QStringLiteral("V40 blå festevoks");
    wax.product.productSku = QStringLiteral("10077");
    wax.quantitySent = 1000;
    Warehouse main;
    main.name = QStringLiteral("Demo Store Trondheim Lager");
    return InternalPurchaseOrderDialogs::buildSetInTransit(nullptr,
        { qMakePair(socks, std::optional<Warehouse>(main)),
            qMakePair(wax, std::optional<Warehouse>(main)) });
}

QWidget *pageWithFilter()
{
    return gallery_backend::linked([] {
        auto *page = new InternalPurchaseOrdersPage(internalOrderRepositories());
        // The page fills the window: drawn at its own narrower hint, its
        // columns would be squeezed as in no window of the application.
        page->setMinimumSize(kMinimumWindowSize);
        return page;
    });
}

QWidget *filterDialog()
{
    return gallery_backend::linked([] {
        auto *cubit = new InternalPurchaseOrdersCubit(
            internalOrderRepositories().internalPurchases, QStringLiteral("demo-organization"));
        auto *dialog = InternalPurchaseOrdersFilterDialog::build(
            nullptr, cubit, internalOrderRepositories().stores);
        // The cubit has to exist before the dialog that is built on it. As the dialog's child it
        // is then deleted along with it, so nobody else has to keep track of it.
        cubit->setParent(dialog);
        return dialog;
    });
}

} // namespace

// Lists the fixed sections first and then appends one actions section for each of the eight demo
// orders. The entries hold functions, so nothing is built while the list is put together.
QList<GallerySection> internalPurchaseOrdersGallerySections()
{
    QList<GallerySection> out {
        { QStringLiteral("ipo-page"), QStringLiteral("Internal orders page"), pageWithFilter },
        { QStringLiteral("ipo-filter"), QStringLiteral("Internal orders filter"), filterDialog },
        { QStringLiteral("ipo-create"), QStringLiteral("Create internal order"),
            [] {
                return gallery_backend::linked([] {
                    auto *dialog
                        = new CreateInternalPurchaseOrderDialog(internalOrderRepositories());
                    // The dialog's loading is started from here, through its cubit, before the
                    // dialog is handed back.
                    gallery_backend::run(dialog->cubit()->onInit());
                    return dialog;
                });
            } },
        { QStringLiteral("ipo-order-new"), QStringLiteral("Internal order, new, hint bar"),
            newWithHint },
        { QStringLiteral("ipo-order-new-empty"), QStringLiteral("Internal order, new, no lines"),
            [] { return orderIn(1002); } },
        { QStringLiteral("ipo-order-ready"),
            QStringLiteral("Internal order, ready for confirmation"),
            [] { return orderIn(1003); } },
        { QStringLiteral("ipo-order-preparing"),
            QStringLiteral("Internal order, preparing, quantity above stock"),
            preparingAboveStock },
        { QStringLiteral("ipo-order-in-transit"), QStringLiteral("Internal order, in transit"),
            [] { return orderIn(1005); } },
        { QStringLiteral("ipo-order-arrived"), QStringLiteral("Internal order, arrived"),
            [] { return orderIn(1006); } },
        { QStringLiteral("ipo-order-complete"), QStringLiteral("Internal order, complete"),
            [] { return orderIn(1007); } },
        { QStringLiteral("ipo-order-cancelled"), QStringLiteral("Internal order, cancelled"),
            [] { return orderIn(1008); } },
        { QStringLiteral("ipo-order-load-failed"), QStringLiteral("Internal order, not readable"),
            loadFailed },
        { QStringLiteral("ipo-ready-for-confirmation"),
            QStringLiteral("Ready for confirmation dialog"),
            [] {
                return InternalPurchaseOrderDialogs::buildReadyForConfirmation(
                    nullptr, trondheim(), demoOrder(1001), bergen());
            } },
        { QStringLiteral("ipo-in-transit"), QStringLiteral("In transit dialog"), inTransitDialog },
        { QStringLiteral("ipo-note"), QStringLiteral("Note dialog"),
            [] {
                return InternalPurchaseOrderDialogs::buildNote(
                    nullptr, QStringLiteral("Til vinterutsalget"));
            } },
        { QStringLiteral("ipo-receive-warehouse"), QStringLiteral("Receive to warehouse dialog"),
            [] {
                return gallery_backend::linked([] {
                    return InternalPurchaseOrderDialogs::buildSelectReceiveWarehouse(nullptr,
                        internalOrderRepositories().warehouses, internalOrderRepositories().stock,
                        bergen());
                });
            } },
        { QStringLiteral("ipo-actions-no-label-printer"),
            QStringLiteral("Actions, new, no label printer"),
            [] { return actionsFor(1001, false); } },
    };
    // Position i belongs to order 1001 + i, so the names must follow the order of byNumber in
    // demoOrder. Position 3, preparing, gives 1004, whose status there is preparingForShipment.
    const char *names[] = { "new", "new-empty", "ready", "preparing", "in-transit", "arrived",
        "complete", "cancelled" };
    // The bound is the length of names and of byNumber, so a further demo order means changing all
    // three together.
    for (int i = 0; i < 8; ++i) {
        const int number = 1001 + i;
        // The lambda captures number by value because it is called after this loop is over, when
        // the variable no longer exists.
        out << GallerySection { QStringLiteral("ipo-actions-") + QString::fromLatin1(names[i]),
            QStringLiteral("Actions, ") + QString::fromLatin1(names[i]),
            [number] { return actionsFor(number); } };
    }
    return out;
}
