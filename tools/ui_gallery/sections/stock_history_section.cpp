// The stock history dialog on each page: the store list as it opens, a
// store's warehouses, and a warehouse's log with a row of every kind of
// document (sales, RMA, stock taking, internal, service and purchase
// orders, no reference, unknown), once for the whole warehouse and once for
// one product. The store list comes from the in-process stand-in, the
// other lists are answered from memory.

#include "gallery_backend.h"
#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/internal_purchase_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/reports/warehouse_history_dialog.h"
#include "features/shared/warehouses/warehouse_dropdowns.h"

namespace {

// Opens the stock history dialog over fixed data and walks it to the page a section wants.
// historyContext() gathers the repositories and two factories, through which the dialog obtains
// its warehouse list and its log; the objects they return override fetchQuery() and answer from
// memory. The store list has no factory and goes through its repository, which is why that section
// alone is built inside gallery_backend::linked(). The pages are reached in a fixed order: store,
// warehouse, then product.
struct GalleryStock {
    // Comes first because the repositories below dereference it while they are initialised, in the
    // order of declaration.
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    StoreRepository stores { *clients->coreApi };
    WarehouseRepository warehouses { *clients->coreApi };
    StockRepository stock { *clients->coreApi };
    ProductRepository products { *clients->coreApi };
    OrderRepository orders { *clients->coreApi };
    InternalPurchaseRepository internal { *clients->coreApi };
};

GalleryStock &stockRepositories()
{
    // Created on the first call and never deleted, since dialogs and their lists may use the
    // repositories until the process ends.
    static GalleryStock *made = new GalleryStock;
    return *made;
}

// Replaces only the fetching; state and page handling stay with the base class. The base
// constructor asks for a repository and a store uid, but fetchQuery() uses neither.
class GalleryWarehouseList final : public WarehousePaginationCubit {
public:
    GalleryWarehouseList()
        : WarehousePaginationCubit(stockRepositories().warehouses, QStringLiteral("demo-store"))
    {
    }

protected:
    // The search text is unnamed and ignored, so every search returns the same three warehouses.
    QCoro::Task<WarehouseListResponse> fetchQuery(int pageNumber, std::optional<QString>) override
    {
        WarehouseListResponse page;
        for (const char *name : { "Hovedlager", "Bakrom", "Utstilling" }) {
            Warehouse w;
            w.name = QString::fromUtf8(name);
            // Hovedlager becomes hovedlager, the uid that mainWarehouse() and GalleryHistory spell
            // out by hand. Keep the three in step when a name changes.
            w.warehouseUid = w.name.toLower();
            page.items << w;
        }
        // The first value is the total, here 3, the number of items just made. The int() cast is
        // needed because size() returns a wider type and braces do not allow a narrowing
        // conversion.
        page.paging = { int(page.items.size()), state().pageSize, pageNumber };
        co_return page;
    }
};

// Fills the one detail member that belongs to kind and leaves the others unset. The details are
// initialised by position, and the store does not sit in the same place everywhere: third for a
// sales order, second for the rest.
StockLogReference reference(StockLogReferenceResponseTypeENUM kind)
{
    using K = StockLogReferenceResponseTypeENUM;
    StockLogReference r;
    r.responseType = kind;
    const QString store = QStringLiteral("demo-store");
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a kind added later.
    switch (kind) {
    case K::salesOrder:
        r.salesOrder = StockLogSalesOrderReference { QStringLiteral("100041"), {}, store, {} };
        break;
    case K::rmaOrder:
        r.rmaOrder = StockLogRmaOrderReference { QStringLiteral("RMA-201"), store, {}, {} };
        break;
    case K::stocktaking:
        r.stocktaking
            = StockLogStocktakingReference { QStringLiteral("Varetelling vår"), store, {}, {} };
        break;
    case K::internalPurchaseOrder:
        r.internalPurchaseOrder
            = StockLogInternalPurchaseOrderReference { QStringLiteral("IO-301"), store, {}, {} };
        break;
    case K::serviceOrder:
        r.serviceOrder = StockLogServiceOrderReference { QStringLiteral("S-401"), store, {}, {} };
        break;
    case K::receivement:
        r.receivement
            = StockLogReceivementReference { QStringLiteral("P-601"), store, {}, {}, {}, {} };
        break;
    // These two carry the response type alone, which gives the log rows that have no document to
    // show.
    case K::unknown:
    case K::noReference:
        break;
    }
    return r;
}

class GalleryHistory final : public WarehouseHistoryCubit {
public:
    explicit GalleryHistory(QObject *parent)
        : WarehouseHistoryCubit(stockRepositories().stock, QStringLiteral("demo-store"),
            QStringLiteral("demo-tenant"), QStringLiteral("hovedlager"), parent)
    {
    }

protected:
    // Returns the same eight rows for any page number and any search text; the page number is only
    // echoed in the paging data. The body awaits nothing, so the result is ready without a trip
    // through the event loop.
    QCoro::Task<WarehouseHistoryListResponse> fetchQuery(
        int pageNumber, std::optional<QString>) override
    {
        using K = StockLogReferenceResponseTypeENUM;
        using T = TransactionTypeENUM;
        struct Row {
            const char *product;
            T type;
            K kind;
            qint64 quantityNew, delta, notAvailable, costNew, costDelta;
            const char *serial;
        };
        // Each document kind and each transaction type in the table occurs once. The figures vary
        // as well: only the RMA row has an unavailable quantity, only the last-but-two and
        // last-but-one rows have a cost change, and only the service order has a serial number.
        const Row rows[] = {
            { "Letto jakke herre", T::delivery, K::salesOrder, 1000, -300, 0, 120000, 0, "" },
            { "Falketind Gore-Tex jakke", T::rmaOrder, K::rmaOrder, 500, 0, 200, 250000, 0, "" },
            { "Crew seilerjakke", T::inventoryControl, K::stocktaking, 500, 250, 0, 89900, 0, "" },
            { "Lifa Active trøye", T::move, K::internalPurchaseOrder, 300, -100, 0, 29900, 0, "" },
            { "Letto jakke herre", T::internal, K::serviceOrder, 900, -100, 0, 120000, 0,
                "SN-1001" },
            { "Falketind Gore-Tex jakke", T::receive, K::receivement, 123400, 1000, 0, 250000, 1250,
                "" },
            { "Crew seilerjakke", T::adjustCost, K::noReference, 250, 0, 0, 91000, -1100, "" },
            { "Lifa Active trøye", T::setStock, K::unknown, 400, 100, 0, 29900, 0, "" },
        };
        // Read anew on each fetch, so a product chosen later takes effect with the next one.
        const auto &product = filter().product;
        WarehouseHistoryListResponse page;
        QDateTime when(QDate(2026, 3, 10), QTime(15, 40));
        for (const Row &row : rows) {
            WarehouseHistoryItem item;
            item.transactionType = row.type;
            // The item is appended at the end of the loop body, so the size here is the index of
            // the row: 0 gives Kari, 1 gives Ola, and so on in turn.
            item.tenantUserName = page.items.size() % 2 ? QStringLiteral("Ola Hansen")
                                                        : QStringLiteral("Kari Nordmann");
            item.referenceDetails = reference(row.kind);
            // A chosen product renames all rows instead of filtering them, so the one-product log
            // still shows every kind of document.
            item.productName = product ? product->name : QString::fromUtf8(row.product);
            item.quantityNew = row.quantityNew;
            item.quantityDelta = row.delta;
            item.quantityNotAvailable = row.notAvailable;
            item.costNew = row.costNew;
            item.costDelta = row.costDelta;
            item.createdAt = when;
            // An empty literal means no serial number; the item then keeps the value it was
            // constructed with.
            if (*row.serial)
                item.serialnumber = QString::fromLatin1(row.serial);
            // Rows run from newest to oldest, 40 minutes apart: 15:40, 15:00, 14:20 and so on,
            // down to 11:00 for the eighth.
            when = when.addSecs(-40 * 60);
            page.items << item;
        }
        // The total of 23 is deliberately larger than the eight rows returned, so the log reports
        // more entries than the page holds.
        page.paging = { 23, state().pageSize, pageNumber };
        co_return page;
    }
};

WarehouseHistoryDialogContext historyContext()
{
    auto &r = stockRepositories();
    // Filled by position, so the repositories must be listed in the order in which the context
    // declares them. The factories are then assigned by name.
    WarehouseHistoryDialogContext c { r.stores, r.warehouses, r.stock, r.products, r.orders,
        r.internal, QStringLiteral("demo-tenant") };
    c.makeWarehouseList = [](const QString &, QObject *) { return new GalleryWarehouseList; };
    // The store and warehouse ids are ignored, as GalleryHistory carries its own; the parent is
    // passed on, so Qt deletes the history together with it.
    c.makeHistory = [](const QString &, const QString &, QObject *parent) {
        return new GalleryHistory(parent);
    };
    return c;
}

// The uid is the same demo-store that the two in-memory lists pass to their base classes.
Store oslo()
{
    Store store;
    store.storeUid = QStringLiteral("demo-store");
    store.name = QStringLiteral("Demo Store Oslo");
    return store;
}

Warehouse mainWarehouse()
{
    Warehouse w;
    w.name = QStringLiteral("Hovedlager");
    w.warehouseUid = QStringLiteral("hovedlager");
    return w;
}

QWidget *stockLog(bool withProduct)
{
    auto *dialog = new WarehouseHistoryDialog(historyContext());
    // A warehouse is chosen within a store, so this step comes before navigateToStockLog().
    dialog->navigateToSelectWarehouse(oslo());
    dialog->navigateToStockLog(mainWarehouse());
    if (withProduct) {
        Product product;
        product.productUid = QStringLiteral("demo-product-bergans-letto-jakke");
        product.name = QStringLiteral("Letto jakke herre");
        // Asked for only after the log page has been opened, because the history belongs to that
        // page.
        WarehouseHistoryCubit *history = dialog->historyCubit();
        // Starts the product change as a task tied to the history; nothing here waits for it to
        // finish.
        startFlow(history, history->onProductChanged(product));
    }
    return dialog;
}

} // namespace

QList<GallerySection> stockHistoryGallerySections()
{
    return {
        { QStringLiteral("stock-history-stores"), QStringLiteral("Stock history, the store list"),
            [] {
                // Takes a function that makes the dialog and not a finished dialog, so that
                // construction happens within linked().
                return gallery_backend::linked(
                    [] { return new WarehouseHistoryDialog(historyContext()); });
            } },
        { QStringLiteral("stock-history-warehouses"),
            QStringLiteral("Stock history, a store's warehouses"),
            [] {
                auto *dialog = new WarehouseHistoryDialog(historyContext());
                dialog->navigateToSelectWarehouse(oslo());
                return dialog;
            } },
        { QStringLiteral("stock-history-log"),
            QStringLiteral("Stock history, a warehouse's log with every kind of document"),
            [] { return stockLog(false); } },
        { QStringLiteral("stock-history-product"),
            QStringLiteral("Stock history, one product's log"), [] { return stockLog(true); } },
    };
}
