/*
 * Turns the chosen filter into one of two repository requests and maps either answer to the same
 * row type. The setters make a changed copy of the filter: dates are only put into the state,
 * while type and product go through the base's filter change, which leads to fetchQuery.
 * fetchQuery reads the filter and page size from the state and picks the product log or the
 * warehouse log. A second state holder reads the order behind a row and reports progress, result
 * or error through one state field.
 */
#include "features/reports/warehouse_history_cubit.h"

#include "data/repository/internal_purchase_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/store_repository.h"
#include "data/support/dates/date_utils.h"
#include "foundation/clock.h"

namespace {

// A calendar day as the local date-time the day boundaries start from.
QDateTime localNoonOf(QDate day)
{
    // Noon lies well away from midnight, where a clock change can skip the hour in some time
    // zones, so the value stays on the given day.
    return QDateTime(day, QTime(12, 0));
}

} // namespace

WarehouseHistoryFilter WarehouseHistoryFilter::initial(const QString &warehouseUid)
{
    // One clock reading serves both ends; two readings around midnight could give the start of one
    // day and the end of the next.
    const QDateTime now = Clock::currentDateTime();
    return {
        .fromDate = *startOfDate(now), .toDate = *endOfDate(now), .warehouseUids = { warehouseUid }
    };
}

std::optional<TransactionTypeENUM> WarehouseHistoryFilter::selectedTransactionType() const
{
    // The setters below put at most one type in the list, so the first entry is the whole choice.
    if (transactionTypes.isEmpty())
        return std::nullopt;
    return transactionTypes.first();
}

WarehouseHistoryFilter WarehouseHistoryFilter::copyWith(Changes changes) const
{
    // A field left unset in the changes keeps its value, so callers name only what they change.
    WarehouseHistoryFilter next = *this;
    if (changes.fromDate)
        next.fromDate = *changes.fromDate;
    if (changes.toDate)
        next.toDate = *changes.toDate;
    // Two levels of optional: an empty outer one keeps the product, while a filled outer one
    // around an empty inner one clears it.
    if (changes.product)
        next.product = *changes.product;
    if (changes.transactionTypes)
        next.transactionTypes = *changes.transactionTypes;
    return next;
}

WarehouseStockLogSearch WarehouseHistoryFilter::toWarehouseSearch() const
{
    return { fromDate, toDate, warehouseUids, transactionTypes };
}

WarehouseProductStockLogSearch WarehouseHistoryFilter::toProductSearch() const
{
    return { fromDate, toDate };
}

namespace {

std::optional<QString> serialnumberOf(const QString &serialnumber)
{
    // Rows then have a single form for "no serial number", and two such rows compare equal.
    if (serialnumber.isEmpty())
        return std::nullopt;
    return serialnumber;
}

} // namespace

WarehouseHistoryItem WarehouseHistoryItem::fromWarehouseStockLog(const WarehouseStockLog &log)
{
    // Filled by position: the order must follow the fields of WarehouseHistoryItem. The quantities
    // and costs share one type, so swapping two of them would still compile.
    return { log.transactionType, log.tenantUserName, log.referenceDetails, log.productName,
        log.quantityDelta, log.quantityNew, log.quantityNotAvailable, log.costDelta, log.costNew,
        log.createdAt, serialnumberOf(log.serialnumber) };
}

WarehouseHistoryItem WarehouseHistoryItem::fromWarehouseProductStockLog(
    const WarehouseProductStockLog &log, const QString &productName)
{
    return { log.transactionType, log.tenantUserName, log.referenceDetails, productName,
        log.quantityDelta, log.quantityNew, log.quantityNotAvailable, log.costDelta, log.costNew,
        log.createdAt, serialnumberOf(log.serialnumber) };
}

WarehouseHistoryListResponse WarehouseHistoryListResponse::fromWarehouseStockLogListResponse(
    const WarehouseStockLogListResponse &response)
{
    WarehouseHistoryListResponse out;
    out.items.reserve(response.items.size());
    for (const WarehouseStockLog &log : response.items)
        out.items.append(WarehouseHistoryItem::fromWarehouseStockLog(log));
    // Log entries become rows one for one, so the log's paging holds for the history unchanged.
    out.paging = response.paging;
    return out;
}

WarehouseHistoryListResponse WarehouseHistoryListResponse::fromWarehouseProductStockLogListResponse(
    const QString &productName, const WarehouseProductStockLogListResponse &response)
{
    WarehouseHistoryListResponse out;
    out.items.reserve(response.items.size());
    for (const WarehouseProductStockLog &log : response.items)
        out.items.append(WarehouseHistoryItem::fromWarehouseProductStockLog(log, productName));
    out.paging = response.paging;
    return out;
}

// The history --------------------------------------------------------------------

WarehouseHistoryCubit::WarehouseHistoryCubit(StockRepository &stock, QString storeUid,
    QString tenantUid, QString warehouseUid, QObject *parent)
    : PaginationSearchCubit(WarehouseHistoryFilter::initial(warehouseUid), parent)
    , m_stock(stock)
    , m_storeUid(std::move(storeUid))
    , m_tenantUid(std::move(tenantUid))
    , m_warehouseUid(std::move(warehouseUid))
{
}

void WarehouseHistoryCubit::onFromDateChanged(QDate date)
{
    // Only the filter is replaced. The current page stays in the state, and a later refresh asks
    // for that page with the new day.
    emitState(state().copyWith(
        { .filter = filter().copyWith({ .fromDate = *startOfDate(localNoonOf(date)) }) }));
}

void WarehouseHistoryCubit::onToDateChanged(QDate date)
{
    emitState(state().copyWith(
        { .filter = filter().copyWith({ .toDate = *endOfDate(localNoonOf(date)) }) }));
}

QCoro::Task<> WarehouseHistoryCubit::onProductChanged(std::optional<Product> product)
{
    // The types are cleared because a product search sends only the dates; a type left in the
    // filter would be shown without narrowing anything. The product is passed on as an optional,
    // so an empty one clears the old product; a literal nullopt in its place would keep it.
    return onFilterChanged(filter().copyWith(
        { .product = std::move(product), .transactionTypes = QList<TransactionTypeENUM> {} }));
}

QCoro::Task<> WarehouseHistoryCubit::onTransactionTypeChanged(
    std::optional<TransactionTypeENUM> type)
{
    // No type gives an empty list that is still passed as a change, so it clears the old choice
    // instead of keeping it.
    QList<TransactionTypeENUM> types;
    if (type)
        types.append(*type);
    return onFilterChanged(filter().copyWith({ .transactionTypes = types }));
}

QCoro::Task<> WarehouseHistoryCubit::onRefreshCurrentPage()
{
    return fetchWithLatestFilter(state().currentPage());
}

QCoro::Task<WarehouseHistoryListResponse> WarehouseHistoryCubit::fetchQuery(
    int pageNumber, std::optional<QString>)
{
    // Copied, since filter() refers into the state and a date can change while the request is
    // awaited. The product's name for the rows also comes from this copy.
    const WarehouseHistoryFilter current = filter();
    const int pageSize = state().pageSize;
    if (current.hasProductFilter()) {
        const Product product = *current.product;
        auto page = co_await m_stock.listProductStockHistory(current.toProductSearch(), pageNumber,
            pageSize, product.productUid, m_storeUid, m_tenantUid, m_warehouseUid);
        co_return WarehouseHistoryListResponse::fromWarehouseProductStockLogListResponse(
            product.name, page);
    }
    auto page = co_await m_stock.listWarehouseStockHistory(
        current.toWarehouseSearch(), pageNumber, pageSize, m_storeUid, m_tenantUid);
    co_return WarehouseHistoryListResponse::fromWarehouseStockLogListResponse(page);
}

// The documents behind a row -------------------------------------------------------

WarehouseHistoryReferenceCubit::WarehouseHistoryReferenceCubit(
    Repositories repositories, QString tenantUid, QString organizationUid, QObject *parent)
    : Cubit(WarehouseHistoryReferenceState {}, parent)
    , m_repositories(repositories)
    , m_tenantUid(std::move(tenantUid))
    , m_organizationUid(std::move(organizationUid))
{
}

QCoro::Task<> WarehouseHistoryReferenceCubit::onFetchOrderReference(
    StockLogSalesOrderReference reference)
{
    // The captures are copies, but Repositories holds references, so the repositories must outlive
    // the read. A coroutine lambda reads its captures from the lambda object, which therefore has
    // to live until the read ends.
    auto fetch = [repositories = m_repositories, tenantUid = m_tenantUid,
                     reference]() -> QCoro::Task<FetchedReferenceData> {
        // The store is the one named by the log row, not one held by this cubit.
        Order order = co_await repositories.orders.getOrder(
            reference.orderUid, reference.storeUid, tenantUid);
        co_return FetchedOrderReference { std::move(order) };
    };
    co_await run(&WarehouseHistoryReferenceState::fetchReferenceState, std::move(fetch));
}

QCoro::Task<> WarehouseHistoryReferenceCubit::onFetchInternalPurchaseOrderReference(
    StockLogInternalPurchaseOrderReference reference)
{
    auto fetch = [repositories = m_repositories, tenantUid = m_tenantUid,
                     organizationUid = m_organizationUid,
                     reference]() -> QCoro::Task<FetchedReferenceData> {
        // The order comes first because it names the two stores. A read that throws ends the
        // lambda before its co_return, so no partial result is published.
        InternalPurchaseOrder order
            = co_await repositories.internalPurchases.getInternalPurchaseOrderDetails(
                reference.internalPurchaseOrderUid, organizationUid, tenantUid);
        Store from = co_await repositories.stores.getStoreDetails(order.sendingStoreUid, tenantUid);
        Store to = co_await repositories.stores.getStoreDetails(order.receivingStoreUid, tenantUid);
        // The order may be moved from here, as both store reads have already used its uids.
        co_return FetchedInternalPurchaseOrderReference { std::move(order), std::move(from),
            std::move(to) };
    };
    co_await run(&WarehouseHistoryReferenceState::fetchReferenceState, std::move(fetch));
}

void WarehouseHistoryReferenceCubit::onResetFetchReferenceState()
{
    emitState({ AsyncData<FetchedReferenceData>::idle() });
}
