// The stock history of the demo tenant's warehouses: a log of stock changes
// over the last days, with today's rows covering every kind of document a
// change can come from, searched by warehouse (with transaction types and
// the sort keys) or by one product in one warehouse, a page at a time. The
// store details and the internal order the history opens are served here
// too. As the backend, it refuses the history of a store whose reports the
// user may not read.

#include "demo_stock_logs.h"

#include "demo_domains.h"
#include "demo_report_orders.h"
#include "demo_warehouses.h"

#include "foundation/clock.h"
#include "wire/catalogue/internal_purchase_order_schemas.h"
#include "wire/catalogue/stock_log_schemas.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace standin {

namespace {

using wire::StockLogReferenceSchemaResponseType;
using wire::TransactionTypeENUM;

constexpr const char *kInternalOrder = "demo-internal-order-1";

struct StockLogProduct {
    const char *uid;
    const char *name;
    const char *sku;
};

constexpr StockLogProduct kStockLogProducts[] = {
    { "demo-product-bergans-letto-jakke", "Letto jakke herre", "10007" },
    { "demo-product-norrona-falketind", "Falketind Gore-Tex jakke", "10021" },
    { "demo-product-hh-crew-jakke", "Crew seilerjakke", "10035" },
    { "demo-product-hh-lifa-troye", "Lifa Active trøye", "10042" },
};

struct LogEntry {
    QString storeUid;
    QString warehouseUid;
    const StockLogProduct *product;
    int daysAgo;
    QTime time;
    TransactionTypeENUM type;
    wire::StockLogReferenceSchema reference;
    qint64 quantityNew;
    qint64 quantityDelta;
    qint64 quantityNotAvailable;
    qint64 costNew;
    qint64 costDelta;
    QString serialnumber;
    QString user;
};

wire::StockLogReferenceSchema referenceOf(StockLogReferenceSchemaResponseType kind, int n)
{
    using K = StockLogReferenceSchemaResponseType;
    const QString store = QString::fromLatin1(kDemoStore);
    wire::StockLogReferenceSchema r;
    r.responseType = kind;
    switch (kind) {
    case K::salesorder:
        // The demo shop's first order (the order book's "100041").
        r.salesOrder = wire::StockLogSalesOrderReferenceSchema { QStringLiteral("100041"),
            QStringLiteral("demo-order-1"), store, QStringLiteral("demo-order-1-line-%1").arg(n) };
        break;
    case K::rmaorder:
        r.rmaOrder = wire::StockLogRmaOrderReferenceSchema { QStringLiteral("RMA-20%1").arg(n),
            store, QStringLiteral("demo-rma-order-%1").arg(n),
            QStringLiteral("demo-rma-item-%1").arg(n) };
        break;
    case K::stocktaking:
        r.stocktaking
            = wire::StockLogStocktakingReferenceSchema { QStringLiteral("Varetelling vår"), store,
                  QStringLiteral("demo-stocktaking-%1").arg(n),
                  QStringLiteral("demo-stocktaking-item-%1").arg(n) };
        break;
    case K::internalpurchaseorder:
        r.internalPurchaseOrder
            = wire::StockLogInternalPurchaseOrderReferenceSchema { QStringLiteral("IO-30%1").arg(n),
                  store, QString::fromLatin1(kInternalOrder),
                  QStringLiteral("demo-internal-order-item-%1").arg(n) };
        break;
    case K::serviceorder:
        r.serviceOrder
            = wire::StockLogServiceOrderReferenceSchema { QStringLiteral("S-40%1").arg(n), store,
                  QStringLiteral("demo-service-order-%1").arg(n),
                  QStringLiteral("demo-service-item-%1").arg(n) };
        break;
    case K::receivement:
        r.receivement = wire::StockLogReceivementReferenceSchema { QStringLiteral("P-60%1").arg(n),
            store, QStringLiteral("demo-purchase-order-%1").arg(n),
            QStringLiteral("demo-purchase-item-%1").arg(n),
            QStringLiteral("demo-receivement-%1").arg(n),
            QStringLiteral("demo-receivement-item-%1").arg(n) };
        break;
    case K::swaggerGeneratedUnknown:
    case K::noreference:
        break;
    }
    return r;
}

const QList<LogEntry> &logEntries()
{
    static const QList<LogEntry> all = [] {
        using K = StockLogReferenceSchemaResponseType;
        using T = TransactionTypeENUM;
        const QString store = QString::fromLatin1(kDemoStore);
        const QString main = QString::fromLatin1(kDemoWarehouse);
        const QString kari = QStringLiteral("Kari Nordmann");
        const QString ola = QStringLiteral("Ola Hansen");
        QList<LogEntry> list;
        // Today, newest first: one row per kind of document.
        list << LogEntry { store, main, &kStockLogProducts[0], 0, QTime(15, 40), T::delivery,
            referenceOf(K::salesorder, 1), 1000, -300, 0, 120000, 0, {}, kari };
        list << LogEntry { store, main, &kStockLogProducts[1], 0, QTime(15, 10), T::rmaOrder,
            referenceOf(K::rmaorder, 1), 500, 0, 200, 250000, 0, {}, ola };
        list << LogEntry { store, main, &kStockLogProducts[2], 0, QTime(14, 55),
            T::inventoryControl, referenceOf(K::stocktaking, 1), 500, 250, 0, 89900, 0, {}, kari };
        list << LogEntry { store, main, &kStockLogProducts[3], 0, QTime(14, 20), T::move,
            referenceOf(K::internalpurchaseorder, 1), 300, -100, 0, 29900, 0, {}, ola };
        list << LogEntry { store, main, &kStockLogProducts[0], 0, QTime(13, 45), T::internal,
            referenceOf(K::serviceorder, 1), 900, -100, 0, 120000, 0, QStringLiteral("SN-1001"),
            kari };
        list << LogEntry { store, main, &kStockLogProducts[1], 0, QTime(12, 30), T::receive,
            referenceOf(K::receivement, 1), 123400, 1000, 0, 250000, 1250, {}, ola };
        list << LogEntry { store, main, &kStockLogProducts[2], 0, QTime(11, 5), T::adjustCost,
            referenceOf(K::noreference, 0), 250, 0, 0, 91000, -1100, {}, kari };
        list << LogEntry { store, main, &kStockLogProducts[3], 0, QTime(10, 0), T::setStock,
            referenceOf(K::swaggerGeneratedUnknown, 0), 400, 100, 0, 29900, 0, {}, ola };
        // More of today, so that the day takes more than one page.
        const T more[] = { T::delivery, T::receive, T::return_, T::adjustStock, T::move };
        for (int i = 0; i < 15; ++i) {
            const T type = more[i % 5];
            list << LogEntry { store, main, &kStockLogProducts[i % 4], 0,
                QTime(9, 50).addSecs(-i * 900), type,
                type == T::delivery ? referenceOf(K::salesorder, 2 + i % 3)
                                    : referenceOf(K::noreference, 0),
                qint64(2000 - i * 100), type == T::delivery ? -100 : 100, 0, 50000, 0, {},
                i % 2 ? kari : ola };
        }
        // The days before.
        for (int day = 1; day <= 6; ++day) {
            list << LogEntry { store, main, &kStockLogProducts[day % 4], day, QTime(12, 0),
                T::delivery, referenceOf(K::salesorder, 1), 1500, -100, 0, 120000, 0, {}, kari };
            list << LogEntry { store, main, &kStockLogProducts[(day + 1) % 4], day, QTime(9, 30),
                T::receive, referenceOf(K::receivement, 2), 1600, 500, 0, 250000, 0, {}, ola };
        }
        // The other warehouses.
        list << LogEntry { store, QStringLiteral("demo-warehouse-backroom"), &kStockLogProducts[0],
            0, QTime(11, 0), T::move, referenceOf(K::noreference, 0), 100, 100, 0, 120000, 0, {},
            kari };
        for (const OtherStoreWarehouse &w : otherStoreWarehouses()) {
            list << LogEntry { w.storeUid, w.warehouseUid, &kStockLogProducts[1], 0, QTime(10, 30),
                T::receive, referenceOf(K::receivement, 3), w.quantityStock, w.quantityStock, 0,
                250000, 0, {}, ola };
        }
        return list;
    }();
    return all;
}

QDateTime createdAt(const LogEntry &e)
{
    return QDateTime(Clock::currentDateTime().date().addDays(-e.daysAgo), e.time);
}

template <class Schema> Schema logRecord(const LogEntry &e)
{
    Schema r;
    r.costDelta = e.costDelta;
    r.costNew = e.costNew;
    r.costOrigin = e.costNew - e.costDelta;
    r.createdAt = wire::DateTime::fromQDateTime(createdAt(e).toUTC());
    r.quantityDelta = e.quantityDelta;
    r.quantityNew = e.quantityNew;
    r.quantityNotAvailable = e.quantityNotAvailable;
    r.quantityOrigin = e.quantityNew - e.quantityDelta;
    r.referenceDetails = e.reference;
    r.serialnumber = e.serialnumber;
    r.tenantUserUid = e.user == u"Kari Nordmann" ? QStringLiteral("demo-user-1001")
                                                 : QStringLiteral("demo-user-1002");
    r.tenantUserName = e.user;
    r.transactionType = e.type;
    return r;
}

Reply badSearch()
{
    return Reply::error(400, QStringLiteral("ErrInvalidDateRange"),
        QStringLiteral("The period must start before it ends"));
}

// The local days of the search; none when either is missing or the period
// runs backwards.
std::optional<std::pair<QDate, QDate>> daysOf(const QJsonObject &body)
{
    // A UTC date-time whose clock reads the local boundary.
    const auto from = wire::DateTime::parse(body.value(u"fromDateTime").toString());
    const auto to = wire::DateTime::parse(body.value(u"toDateTime").toString());
    if (!from || !to || to->date() < from->date())
        return std::nullopt;
    return std::pair { from->date(), to->date() };
}

bool inPeriod(const LogEntry &e, const std::pair<QDate, QDate> &days)
{
    const QDate day = createdAt(e).date();
    return day >= days.first && day <= days.second;
}

void registerLogSearches(Backend &backend, const QString &store)
{
    backend.route("POST", store + QStringLiteral("/warehouses/logs/search"),
        [&backend](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const QString storeUid = params.value(QStringLiteral("store"));
            if (!tills::mayReadStoreReports(request, storeUid))
                return tills::storeReportsRefused();
            const QJsonObject body = request.json().toObject();
            const auto days = daysOf(body);
            if (!days)
                return badSearch();
            QStringList warehouses;
            for (const auto &v : body.value(u"warehouseUids").toArray())
                warehouses << v.toString();
            QStringList types;
            for (const auto &v : body.value(u"transactionTypes").toArray())
                types << v.toString();
            QList<const LogEntry *> found;
            for (const LogEntry &e : logEntries()) {
                if (e.storeUid != storeUid || !inPeriod(e, *days))
                    continue;
                if (!warehouses.isEmpty() && !warehouses.contains(e.warehouseUid))
                    continue;
                if (!types.isEmpty()
                    && !types.contains(wire::wireString(e.type).value_or(QString())))
                    continue;
                found << &e;
            }
            // Sorted by creation only; any other key leaves the log's order.
            const bool ascending
                = request.query.queryItemValue(QStringLiteral("sortDirection")) == u"ASC";
            if (request.query.queryItemValue(QStringLiteral("sortBy")) == u"createdAt")
                std::stable_sort(
                    found.begin(), found.end(), [ascending](const LogEntry *a, const LogEntry *b) {
                        return ascending ? createdAt(*a) < createdAt(*b)
                                         : createdAt(*b) < createdAt(*a);
                    });
            QList<wire::WarehouseStockLogResponseSchema> rows;
            for (const LogEntry *e : found) {
                auto r = logRecord<wire::WarehouseStockLogResponseSchema>(*e);
                r.storeUid = e->storeUid;
                r.warehouseUid = e->warehouseUid;
                r.productUId = QString::fromLatin1(e->product->uid);
                r.productName = QString::fromUtf8(e->product->name);
                r.productSku = QString::fromLatin1(e->product->sku);
                rows << r;
            }
            return recordReply(pageOf<wire::WarehouseStockLogListResponse>(rows, request, 20));
        });

    backend.route("POST",
        store + QStringLiteral("/warehouses/{warehouse}/stock/{product}/logs/search"),
        [&backend](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            const QString storeUid = params.value(QStringLiteral("store"));
            if (!tills::mayReadStoreReports(request, storeUid))
                return tills::storeReportsRefused();
            const auto days = daysOf(request.json().toObject());
            if (!days)
                return badSearch();
            const QString warehouse = params.value(QStringLiteral("warehouse"));
            const QString product = params.value(QStringLiteral("product"));
            QList<const LogEntry *> found;
            for (const LogEntry &e : logEntries()) {
                if (e.storeUid == storeUid && e.warehouseUid == warehouse
                    && product == QLatin1String(e.product->uid) && inPeriod(e, *days))
                    found << &e;
            }
            std::stable_sort(found.begin(), found.end(),
                [](const LogEntry *a, const LogEntry *b) { return createdAt(*b) < createdAt(*a); });
            QList<wire::StockLogResponseSchema> rows;
            for (const LogEntry *e : found)
                rows << logRecord<wire::StockLogResponseSchema>(*e);
            return recordReply(pageOf<wire::StockLogListResponse>(rows, request, 20));
        });
}

wire::InternalPurchaseOrderResponseSchema internalOrder()
{
    wire::InternalPurchaseOrderResponseSchema o;
    const auto when = wire::DateTime::fromQDateTime(
        QDateTime(Clock::currentDateTime().date().addDays(-2), QTime(9, 0)).toUTC());
    o.createdAt = when;
    o.lastModifiedAt = when;
    o.createdBy = QStringLiteral("Kari Nordmann");
    o.lastModifiedBy = o.createdBy;
    o.sendingStoreUid = QStringLiteral("demo-store-bergen");
    o.receivingStoreUid = QString::fromLatin1(kDemoStore);
    o.creatingStoreUid = o.receivingStoreUid;
    o.status = wire::InternalPurchaseOrderStatusENUM::arrived;
    o.internalPurchaseOrderUid = QString::fromLatin1(kInternalOrder);
    o.internalPurchaseOrderNumber = QStringLiteral("IO-301");
    o.note = QStringLiteral("Påfyll før helgen");
    wire::InternalPurchaseOrderItemResponseSchema item;
    item.createdAt = when;
    item.lastModifiedAt = when;
    item.product.productUid = QString::fromLatin1(kStockLogProducts[3].uid);
    item.product.productSku = QString::fromLatin1(kStockLogProducts[3].sku);
    item.product.productName = QString::fromUtf8(kStockLogProducts[3].name);
    item.quantityOrdered = 100;
    item.quantitySent = 100;
    item.quantityReceived = 100;
    item.shipFromWarehouseUid = QStringLiteral("demo-warehouse-bergen");
    item.receiveToWarehouseUid = QString::fromLatin1(kDemoWarehouse);
    item.costPrice = 29900;
    item.internalPurchaseOrderItemUid = QStringLiteral("demo-internal-order-item-1");
    o.items << item;
    return o;
}

} // namespace

void registerStockLogDemo(Backend &backend)
{
    const QString tenant = backend.baseUrl().path() + QStringLiteral("/tenants/{tenant}");
    const QString store = tenant + QStringLiteral("/stores/{store}");
    registerLogSearches(backend, store);

    // The store details of the documents' stores come from the service
    // workshop's route, which answers every store of the register.

    backend.route("GET",
        tenant + QStringLiteral("/organizations/{organization}/internal-purchase-orders/{order}"),
        [&backend](const Request &request, const PathParams &params) {
            if (auto refusal = backend.rejectUnlessUser(request))
                return *refusal;
            if (params.value(QStringLiteral("order")) != QLatin1String(kInternalOrder))
                return Reply::error(404, QStringLiteral("ErrInternalPurchaseOrderNotFound"),
                    QStringLiteral("Internal purchase order not found"));
            return recordReply(internalOrder());
        });
}

} // namespace standin
