/*
 * Searches orders page by page across the tenant's stores, adds stock details where asked, and
 * keeps a footer total for short periods. The filter and sort handlers build a new filter or sort
 * and hand it to the paged base search, which calls back into fetchQuery. The cubit also listens
 * to its own state: a new search clears the total, and the arrival of a first page may start a
 * separate read of every page to sum it. A life guard and a run number keep late answers from
 * touching a cubit that is gone or a newer search.
 */
#include "features/orders/search/order_search_cubit.h"

#include "api/all_pages.h"
#include "data/repository/order_repository.h"
#include "data/repository/stock_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"

#include <QSet>

// Only the search text is moved out of the options, so reading withProductStockInfo from them
// afterwards is sound.
OrderInfinitePaginationSearchCubit::OrderInfinitePaginationSearchCubit(OrderSearchFilter filter,
    OrderRepository &orders, std::optional<QString> sortBy, StockRepository &stock,
    OrderSearchCubitOptions options, QObject *parent)
    : InfinitePaginationSearchCubit([](const Order &o) { return o.orderUid; }, std::move(filter),
        std::move(options.initialSearchText), std::move(sortBy), parent)
    , m_orders(orders)
    , m_stock(stock)
    , m_withProductStockInfo(options.withProductStockInfo)
{
    // Listening to the own state lets the footer follow each change, whichever handler or page
    // read caused it.
    connect(this, &CubitBase::stateChanged, this, [this] { onOwnStateChanged(); });
}

// The cached entry counts only while its order part equals the order asked for; the cast leaves
// the stock details out of the comparison. An order that has changed since gets no stock details
// instead of outdated ones.
OrderWithStockInfo OrderInfinitePaginationSearchCubit::orderWithStockInfo(const Order &order) const
{
    const auto found = m_stockInfo.constFind(order.orderUid);
    if (found != m_stockInfo.constEnd() && static_cast<const Order &>(*found) == order)
        return *found;
    return OrderWithStockInfo::fromOrder(order, {});
}

// Works on its arguments alone and touches no member, so it can finish after the cubit is gone as
// long as the repository lives.
QCoro::Task<QList<OrderWithStockInfo>> OrderInfinitePaginationSearchCubit::withStock(
    StockRepository &stock, QList<Order> orders, QString storeUid, QString tenantUid)
{
    QList<QString> productUids;
    QSet<QString> seen;
    // Asks for each product once, in the order first seen: orders with products A, B and B, C lead
    // to a request for A, B, C.
    for (const Order &order : orders) {
        for (const QString &uid : order.uniqueProductUids()) {
            if (!seen.contains(uid)) {
                seen.insert(uid);
                productUids << uid;
            }
        }
    }
    QList<ProductSearchStockDetails> details;
    // Without products there is nothing to ask for, and the orders go on with empty details.
    if (!productUids.isEmpty()) {
        ProductSearchStockRequest request;
        request.productUids = productUids;
        request.storeUids = { storeUid };
        auto read = stock.getStockListForProductsAndLocations(std::move(request), tenantUid);
        details = (co_await std::move(read)).items;
    }
    QList<OrderWithStockInfo> out;
    out.reserve(orders.size());
    for (const Order &order : orders)
        out << OrderWithStockInfo::fromOrderAndPageStock(order, details);
    co_return out;
}

QCoro::Task<OrderListResponse> OrderInfinitePaginationSearchCubit::fetchQuery(
    int pageNumber, std::optional<QString> query)
{
    // Only a missing query falls back to the state's text; an empty one that was passed is used as
    // it is.
    const QString text = query.value_or(state().searchText);
    OrderTenantSearch search = state().filter.toOrderTenantSearch(text);
    // Taken before the first wait, since afterwards even reading a member needs the cubit to
    // exist.
    const auto alive = lifeGuard();
    auto read = m_orders.orderSearchInAllStores(std::move(search), pageNumber, kPageSize,
        shared_device::tenantUid(), state().sortBy.value_or(kDefaultSortField),
        state().sortDirection.value_or(SortDirectionENUM::desc));
    OrderListResponse page = co_await std::move(read);
    // The guard first: the search may have been left before its first page.
    if (!alive || !m_withProductStockInfo)
        co_return page;
    // The page is held back until its stock is in, so the cache is filled before the rows can ask
    // for it. An error in the stock read leaves this function too, and the page is then not
    // returned.
    auto enrich = withStock(
        m_stock, page.items, shared_device::store().storeUid, shared_device::tenantUid());
    const QList<OrderWithStockInfo> enriched = co_await std::move(enrich);
    // The cubit may also have gone during this second wait, so the guard is asked again before the
    // cache is written.
    if (alive) {
        for (const OrderWithStockInfo &order : enriched)
            m_stockInfo.insert(order.orderUid, order);
    }
    co_return page;
}

// Sets one field in an otherwise empty change; copyWith carries the rest of the filter over. The
// handlers below follow the same pattern, and the search restarts through onFilterChanged.
void OrderInfinitePaginationSearchCubit::onOrderStateFilterPressed(OrderOrderStateENUM value)
{
    auto c = none();
    c.orderStates = toggledMember(state().filter.orderStates.value, value);
    onFilterChanged(state().filter.copyWith(std::move(c)));
}

void OrderInfinitePaginationSearchCubit::onOrderSettleStateFilterPressed(OrderSettleStateENUM value)
{
    auto c = none();
    c.settleStates = toggledMember(state().filter.settleStates.value, value);
    onFilterChanged(state().filter.copyWith(std::move(c)));
}

void OrderInfinitePaginationSearchCubit::onOrderDeliveryStateFilterPressed(
    OrderDeliveryStateENUM value)
{
    auto c = none();
    c.deliveryStates = toggledMember(state().filter.deliveryStates.value, value);
    onFilterChanged(state().filter.copyWith(std::move(c)));
}

void OrderInfinitePaginationSearchCubit::onOrderTypeFilterPressed(OrderTypeENUM value)
{
    auto c = none();
    c.orderTypes = toggledMember(state().filter.orderTypes.value, value);
    onFilterChanged(state().filter.copyWith(std::move(c)));
}

void OrderInfinitePaginationSearchCubit::onOrderHandlingStateFilterPressed(HandlingStateENUM value)
{
    auto c = none();
    c.handlingStates = toggledMember(state().filter.handlingStates.value, value);
    onFilterChanged(state().filter.copyWith(std::move(c)));
}

void OrderInfinitePaginationSearchCubit::onToggleStoreFilter(const QString &storeUid)
{
    onStoreFilterChanged(toggledMember(state().filter.storeUids.value, storeUid));
}

void OrderInfinitePaginationSearchCubit::onStoreFilterChanged(QList<QString> storeUids)
{
    auto c = none();
    c.storeUids = std::move(storeUids);
    onFilterChanged(state().filter.copyWith(std::move(c)));
}

void OrderInfinitePaginationSearchCubit::onToggleTenantUserFilter(const QString &tenantUserUid)
{
    onTenantUserFilterChanged(toggledMember(state().filter.tenantUserUids.value, tenantUserUid));
}

void OrderInfinitePaginationSearchCubit::onTenantUserFilterChanged(QList<QString> tenantUserUids)
{
    auto c = none();
    c.tenantUserUids = std::move(tenantUserUids);
    onFilterChanged(state().filter.copyWith(std::move(c)));
}

void OrderInfinitePaginationSearchCubit::onToggleOnlyShowUnpaidOrders()
{
    auto c = none();
    c.onlyShowUnpaidOrders = !state().filter.onlyShowUnpaidOrders.value;
    onFilterChanged(state().filter.copyWith(std::move(c)));
}

void OrderInfinitePaginationSearchCubit::onToggleOnlyShowCanceledOrders()
{
    auto c = none();
    const bool on = !state().filter.onlyShowCanceledOrders.value;
    c.onlyShowCanceledOrders = on;
    // Turning canceled orders on switches the unpaid choice off in the same change, so one search
    // runs instead of two. Turning them off leaves the unpaid choice alone.
    if (on)
        c.onlyShowUnpaidOrders = false;
    onFilterChanged(state().filter.copyWith(std::move(c)));
}

void OrderInfinitePaginationSearchCubit::onToggleOnlyShowUnconfirmedPurchaseOrders()
{
    auto c = none();
    c.onlyShowUnconfirmedPurchaseOrders = !state().filter.onlyShowUnconfirmedPurchaseOrders.value;
    onFilterChanged(state().filter.copyWith(std::move(c)));
}

void OrderInfinitePaginationSearchCubit::onCreatedAtFilterChanged(std::optional<DateRange> range)
{
    auto c = none();
    // The wrapper tells a range set to nothing, which clears the filter, from a field that was not
    // given at all.
    c.createdAt = Wrapped<DateRange> { std::move(range) };
    onFilterChanged(state().filter.copyWith(std::move(c)));
}

void OrderInfinitePaginationSearchCubit::onSettledAtFilterChanged(std::optional<DateRange> range)
{
    auto c = none();
    c.settledAt = Wrapped<DateRange> { std::move(range) };
    onFilterChanged(state().filter.copyWith(std::move(c)));
}

void OrderInfinitePaginationSearchCubit::onProductChanged(std::optional<Product> product)
{
    auto c = none();
    // The new choice replaces the whole product list; no product clears it.
    c.products = product ? QList<Product> { *product } : QList<Product> {};
    onFilterChanged(state().filter.copyWith(std::move(c)));
}

// Repeated presses on a column other than the default go from ascending to descending and then
// back to the default field, descending. An unset sort field equals no column, so the first press
// sorts ascending.
void OrderInfinitePaginationSearchCubit::onSortChanged(const QString &field)
{
    if (state().sortBy == field) {
        if (state().sortDirection == SortDirectionENUM::asc)
            onSortChanged(field, SortDirectionENUM::desc);
        else
            onSortChanged(kDefaultSortField, SortDirectionENUM::desc);
        return;
    }
    onSortChanged(field, SortDirectionENUM::asc);
}

bool OrderInfinitePaginationSearchCubit::footerTotalApplies() const
{
    const auto &range = state().filter.createdAt.value.value;
    if (!range || !range->start || !range->end || state().result.items.isEmpty())
        return false;
    // From 00:00:00 to 23:59:59 is 86399 seconds and gets a total; from midnight to the next
    // midnight is 86400 and does not. The limit keeps the read of all pages to short periods.
    return range->start->secsTo(*range->end) < 24 * 3600;
}

void OrderInfinitePaginationSearchCubit::setFooterTotal(AsyncData<qint64> total)
{
    // Repeated resets to idle come through here with each new search step and should not signal a
    // change.
    if (total == m_footerTotal)
        return;
    m_footerTotal = std::move(total);
    Q_EMIT footerTotalChanged();
}

void OrderInfinitePaginationSearchCubit::onOwnStateChanged()
{
    const auto &now = state();
    const auto &before = previousState();
    const bool searching = now.status == PaginatedSearchStatus::firstPageSearching
        || now.status == PaginatedSearchStatus::nextPageSearching;
    const bool searchChanged = now.filter != before.filter || now.searchText != before.searchText
        || now.sortBy != before.sortBy || now.sortDirection != before.sortDirection;
    // A reload with the same filter and sort changes none of the compared fields; it is recognised
    // by searching for page 1.
    const bool newSearch = searchChanged || now.status == PaginatedSearchStatus::initial
        || now.status == PaginatedSearchStatus::firstPageError
        || (searching && now.pageNumber == 1);
    if (newSearch) {
        // Whatever an older search still reads is dropped on arrival.
        ++m_footerRun;
        setFooterTotal(AsyncData<qint64>::idle());
        return;
    }
    // Asks for the step from searching to success, so a later state change with page 1 still shown
    // does not start the sum again.
    const bool firstPageArrived = now.status == PaginatedSearchStatus::success
        && now.pageNumber == 1
        && (before.status == PaginatedSearchStatus::firstPageSearching
            || before.status == PaginatedSearchStatus::nextPageSearching);
    if (!firstPageArrived)
        return;
    // A new number here as well, so that an earlier read for the same search cannot overwrite this
    // one.
    ++m_footerRun;
    if (!footerTotalApplies()) {
        setFooterTotal(AsyncData<qint64>::idle());
        return;
    }
    setFooterTotal(AsyncData<qint64>::inProgress());
    startFlow(this,
        readFooterTotal(m_footerRun, now.filter.toOrderTenantSearch(now.searchText),
            now.sortBy.value_or(kDefaultSortField),
            now.sortDirection.value_or(SortDirectionENUM::desc)));
}

namespace {

// Carries the search and sort as its own copies, so that a filter changed between two pages cannot
// mix two searches into one sum.
struct TotalPageReader {
    OrderRepository *orders;
    OrderTenantSearch search;
    QString tenantUid;
    QString sortBy;
    SortDirectionENUM direction;

    QCoro::Task<OrderListResponse> operator()(int page) const
    {
        return orders->orderSearchInAllStores(search, page,
            OrderInfinitePaginationSearchCubit::kTotalPageSize, tenantUid, sortBy, direction);
    }
};

} // namespace

// By hand: the total is kept beside the paged state, read page by page; a new search drops it.
QCoro::Task<> OrderInfinitePaginationSearchCubit::readFooterTotal(
    int run, OrderTenantSearch search, QString sortBy, SortDirectionENUM direction)
{
    const auto alive = lifeGuard();
    TotalPageReader reader { &m_orders, std::move(search), shared_device::tenantUid(),
        std::move(sortBy), direction };
    auto keyOf = [](const Order &order) { return order.orderUid; };
    AsyncData<qint64> total;
    // An error on any page makes the whole total failed, never a partial sum; the order list
    // itself is not affected.
    try {
        auto read = coreapi::readAllPages<OrderListResponse>(reader, keyOf);
        const auto all = co_await std::move(read);
        qint64 sum = 0;
        for (const Order &order : all.items)
            sum += order.orderTotals.grandTotal;
        total = AsyncData<qint64>::complete(sum);
    } catch (...) {
        total = AsyncData<qint64>::failed(exceptionMessage(std::current_exception()));
    }
    // The guard must come first, as the run number is a member. If this read is run 3 and a filter
    // change has made it 4, its sum or error is dropped.
    if (!alive || run != m_footerRun)
        co_return;
    setFooterTotal(std::move(total));
}
