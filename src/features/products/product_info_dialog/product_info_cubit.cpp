/*
 * Loads one product with its related lists and turns the answers into tabs, tab counts and stock
 * grouped by store. The main load reads the product first, derives the visible tabs from it, then
 * requests what those tabs need one after another and publishes it in one final state.
 * Reservations and purchases can also be refreshed on their own through the same fetch coroutines,
 * which mark their field as in progress and leave storing the answer to the caller. Serial numbers
 * are read only once their tab is selected. Code that resumes after a wait checks the life guard
 * before it touches members again.
 */
#include "features/products/product_info_dialog/product_info_cubit.h"

#include "api/api_helper.h"
#include "data/models/orders/order_search_model.h"
#include "data/models/purchasing/purchase_order_request_model.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_package_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/warehouse_repository.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <QSet>

#include <algorithm>

QString label(ProductInfoTabENUM tab)
{
    // Without a default branch, a compiler that warns about unhandled enumerators can point at a
    // new tab that has no label yet. A value matching no case ends in the empty string below.
    switch (tab) {
    case ProductInfoTabENUM::overview:
        return t().overview();
    case ProductInfoTabENUM::media:
        return t().media();
    case ProductInfoTabENUM::properties:
        return t().properties();
    case ProductInfoTabENUM::description:
        return t().description();
    case ProductInfoTabENUM::packageComponents:
        return t().components();
    case ProductInfoTabENUM::warehouse:
        return t().productInfoStockTabLabel();
    case ProductInfoTabENUM::insurance:
        return t().insurance();
    case ProductInfoTabENUM::accessories:
        return t().accessories();
    case ProductInfoTabENUM::spareParts:
        return t().productGroupScopeServiceLabel();
    case ProductInfoTabENUM::service:
        return t().services();
    case ProductInfoTabENUM::alternatives:
        return t().alternatives();
    case ProductInfoTabENUM::reservations:
        return t().reservations();
    case ProductInfoTabENUM::purchases:
        return t().purchases();
    case ProductInfoTabENUM::serialNumbers:
        return t().serialnumber();
    case ProductInfoTabENUM::soa:
        return t().subsidies();
    }
    return {};
}

// Derived values ---------------------------------------------------------------------

QList<ProductProperty> ProductInfoState::allProductProperties() const
{
    // Option properties come first, then text properties. While the product is loading or has
    // failed there is nothing to join.
    if (!product.data)
        return {};
    return product.data->optionProperties + product.data->textProperties;
}

namespace {

// An answer without items counts as 0, whatever total its paging carries. Otherwise the paging's
// total wins over the number of items at hand: 20 items out of a total of 57 give 57.
template <class L> int totalOf(const AsyncData<L> &answer)
{
    if (!answer.data || answer.data->items.isEmpty())
        return 0;
    return answer.data->paging.totalCount;
}

// Unlike totalOf, this keeps waiting and failure apart from a real zero. Progress is tested first,
// so a running request shows as counting; an answer that is neither running nor failed and has no
// data gives 0.
template <class L> ProductInfoTabCount countOf(const AsyncData<L> &answer)
{
    if (answer.isInProgress())
        return { ProductInfoTabCount::Kind::counting, 0 };
    if (answer.isError())
        return { ProductInfoTabCount::Kind::failed, 0 };
    // Only the paging's total is read: the search asks for one item.
    return ProductInfoTabCount::number(answer.data ? answer.data->paging.totalCount : 0);
}

} // namespace

int ProductInfoState::productMediaCount() const
{
    return totalOf(media);
}

int ProductInfoState::productPackageSlotsCount() const
{
    return totalOf(packageSlots);
}

int ProductInfoState::productStockCount() const
{
    if (!stockList.data)
        return 0;
    // The raw quantities of all listed stores are added in 64 bits, and only the sum is converted
    // from the API's decimal form, once.
    qint64 sum = 0;
    for (const StoreStock &store : *stockList.data) {
        for (const Stock &row : store.stocks)
            sum += row.quantityStock;
    }
    return int(intFromApiDecimalValue(sum));
}

int ProductInfoState::getProductLinkTypeCount(ProductLinkTypeENUM linkType) const
{
    if (!product.data)
        return 0;
    // The links are part of the product itself, so this count needs none of the separately loaded
    // addon lists.
    const auto &links = product.data->links;
    return int(std::count_if(links.cbegin(), links.cend(),
        [linkType](const ProductLink &link) { return link.linkType == linkType; }));
}

int ProductInfoState::productSOACount() const
{
    return product.data ? int(product.data->storeProductDetails.soaAmounts.size()) : 0;
}

// Returns a pointer into this state, so it is valid only as long as the state object lives. Link
// types without a list of their own give a null pointer, which the caller has to check.
const AsyncData<ProductAddonListResponse> *ProductInfoState::addons(
    ProductLinkTypeENUM linkType) const
{
    switch (linkType) {
    case ProductLinkTypeENUM::insurance:
        return &insuranceList;
    case ProductLinkTypeENUM::accessory:
        return &accessoryList;
    case ProductLinkTypeENUM::sparePart:
        return &sparePartsList;
    case ProductLinkTypeENUM::service:
        return &serviceList;
    case ProductLinkTypeENUM::alternative:
        return &alternativesList;
    default:
        return nullptr;
    }
}

// An empty result means the tab has no count to show, which differs from the number 0.
// Reservations and purchases go through countOf and can therefore report counting or failed; the
// other counted tabs fall back to 0 until their data is there.
ProductInfoTabCount ProductInfoState::getTabContentQuantity(ProductInfoTabENUM tab) const
{
    using N = ProductInfoTabCount;
    switch (tab) {
    case ProductInfoTabENUM::overview:
    case ProductInfoTabENUM::description:
    case ProductInfoTabENUM::serialNumbers:
        return {};
    case ProductInfoTabENUM::media:
        return N::number(productMediaCount());
    case ProductInfoTabENUM::properties:
        // Adds the two sizes directly, because allProductProperties would build a joined list just
        // to be measured.
        return N::number(product.data
                ? int(product.data->optionProperties.size() + product.data->textProperties.size())
                : 0);
    case ProductInfoTabENUM::packageComponents:
        return N::number(productPackageSlotsCount());
    case ProductInfoTabENUM::warehouse:
        return N::number(productStockCount());
    case ProductInfoTabENUM::insurance:
        return N::number(getProductLinkTypeCount(ProductLinkTypeENUM::insurance));
    case ProductInfoTabENUM::accessories:
        return N::number(getProductLinkTypeCount(ProductLinkTypeENUM::accessory));
    case ProductInfoTabENUM::spareParts:
        return N::number(getProductLinkTypeCount(ProductLinkTypeENUM::sparePart));
    case ProductInfoTabENUM::service:
        return N::number(getProductLinkTypeCount(ProductLinkTypeENUM::service));
    case ProductInfoTabENUM::alternatives:
        return N::number(getProductLinkTypeCount(ProductLinkTypeENUM::alternative));
    case ProductInfoTabENUM::reservations:
        return countOf(reservations);
    case ProductInfoTabENUM::purchases:
        return countOf(purchaseOrders);
    case ProductInfoTabENUM::soa:
        return N::number(productSOACount());
    }
    return {};
}

// The state holder -------------------------------------------------------------------

ProductInfoCubit::ProductInfoCubit(ProductRepositories repositories, QString productUid,
    VivoDudu user, ProductInfoState initial, QObject *parent)
    : Cubit(std::move(initial), parent)
    , m_repositories(repositories)
    , m_productUid(std::move(productUid))
    , m_user(std::move(user))
{
}

// The order of the returned list is part of the result. A stocked product that is no package and
// needs serial numbers on receipt gets overview, description, media, properties, warehouse, serial
// numbers, reservations, purchases and then the six closing tabs. This list also decides which
// requests onFetchProductInfo makes, so a tab left out here has its data left unread.
QList<ProductInfoTabENUM> ProductInfoCubit::visibleTabsFor(const StoreProduct &product)
{
    using T = ProductInfoTabENUM;
    QList<T> tabs { T::overview, T::description, T::media, T::properties };
    if (product.isPackageProduct())
        tabs << T::packageComponents;
    if (product.isStock())
        tabs << T::warehouse;
    if (product.serialNoRequired == SerialNoRequiredENUM::onReceive)
        tabs << T::serialNumbers;
    tabs << T::reservations;
    // A product that is neither stock nor no-stock still gets reservations, but no purchases.
    if (product.isStock() || product.isNoStock())
        tabs << T::purchases;
    tabs << T::insurance << T::accessories << T::spareParts << T::service << T::alternatives
         << T::soa;
    return tabs;
}

// Turns flat stock rows into one entry per store, keeping the rows of a store in their incoming
// order. Rows for stores B, A, B with B as own store give B with two rows, then A with one.
QList<StoreStock> ProductInfoCubit::groupStock(const QList<Stock> &rows, const QString &ownStoreUid)
{
    QList<StoreStock> groups;
    // Collects each store once, in order of first appearance. The stable sort below falls back on
    // that order for stores with equal names.
    QStringList order;
    for (const Stock &row : rows) {
        if (!order.contains(row.storeUid))
            order << row.storeUid;
    }
    for (const QString &uid : order) {
        StoreStock info { uid, {}, {} };
        for (const Stock &row : rows) {
            if (row.storeUid == uid)
                info.stocks << row;
        }
        if (info.stocks.isEmpty())
            continue;
        // The name is taken from the store's first row; differing names in later rows are ignored.
        info.storeName = info.stocks.first().storeName;
        groups << info;
    }
    std::stable_sort(
        groups.begin(), groups.end(), [&ownStoreUid](const StoreStock &a, const StoreStock &b) {
            // The own store goes first whatever its name. Names are compared only when both or
            // neither are the own store, which keeps this a valid strict ordering for the sort.
            const bool aOwn = a.storeUid == ownStoreUid;
            const bool bOwn = b.storeUid == ownStoreUid;
            if (aOwn != bOwn)
                return aOwn;
            return a.storeName < b.storeName;
        });
    return groups;
}

// Sorts its own copy of the list, so the caller has to use the return value. With W2 as default,
// Alpha (W1), Zeta (W2) and Beta (W3) become Zeta, Alpha, Beta. If the default is not among the
// entries, the order is by name alone.
QList<WarehouseAccess> ProductInfoCubit::sortWarehouseAccessByStorePreference(
    QList<WarehouseAccess> accesses, const QString &defaultWarehouseUid)
{
    std::stable_sort(accesses.begin(), accesses.end(),
        [&defaultWarehouseUid](const WarehouseAccess &a, const WarehouseAccess &b) {
            const bool aDefault = a.warehouseUid == defaultWarehouseUid;
            const bool bDefault = b.warehouseUid == defaultWarehouseUid;
            if (aDefault != bDefault)
                return aDefault;
            return a.warehouseName < b.warehouseName;
        });
    return accesses;
}

QCoro::Task<QList<StoreStock>> ProductInfoCubit::fetchStoreStockInfo()
{
    const QString storeUid = m_user.storeUid; // the holder may be gone after the request
    auto read
        = m_repositories.stock.listAvailableStockForStore(m_productUid, storeUid, m_user.tenantUid);
    const StockListResponse answer = co_await std::move(read);
    // Only locals are used from here on: groupStock reads no member, so resuming after the cubit
    // has gone does not touch it.
    co_return groupStock(answer.items, storeUid);
}

// Marks the reservations as in progress and returns the answer without storing it. If the request
// throws, the field stays in progress until the caller settles it, as the catch block of
// onFetchProductInfo does.
QCoro::Task<OrderListResponse> ProductInfoCubit::fetchReservations()
{
    auto s = state();
    s.reservations = AsyncData<OrderListResponse>::inProgress();
    emitState(std::move(s));
    OrderTenantSearch search;
    // Narrows the search to the user's own store, to orders in the three listed states and to
    // those with reserved lines for this product.
    search.storeUids = QList<QString> { m_user.storeUid };
    search.orderStates = QList<OrderOrderStateENUM> { OrderOrderStateENUM::parked,
        OrderOrderStateENUM::confirmed, OrderOrderStateENUM::complete };
    search.productUids = QList<QString> { m_productUid };
    search.hasReservedLines = true;
    // No member is read after this wait, so the coroutine itself needs no life guard; its callers
    // hold one.
    auto read
        = m_repositories.orders.orderSearchInAllStores(std::move(search), 1, 1, m_user.tenantUid);
    co_return co_await std::move(read);
}

// Follows the same contract as fetchReservations: it emits progress, hands back the answer, and
// the caller stores the result or the failure.
QCoro::Task<PurchaseOrderListResponse> ProductInfoCubit::fetchPurchaseOrders()
{
    auto s = state();
    s.purchaseOrders = AsyncData<PurchaseOrderListResponse>::inProgress();
    emitState(std::move(s));
    PurchaseOrderTenantSearch search;
    search.productUids = { m_productUid };
    search.query = QString();
    search.storeUids = { m_user.storeUid };
    // The organization comes from the device's store, whereas the store and tenant come from the
    // user.
    search.organizationUids = { shared_device::store().organizationUid };
    search.orderStatuses = QList<PurchaseOrderStatusENUM> { PurchaseOrderStatusENUM::inTransit,
        PurchaseOrderStatusENUM::partiallyReceived, PurchaseOrderStatusENUM::new_,
        PurchaseOrderStatusENUM::sentToSupplier };
    // The tenant stands before the two paging numbers here, but after them in the order search.
    auto read = m_repositories.purchases.searchForPurchaseOrders(
        std::move(search), m_user.tenantUid, 1, 1);
    co_return co_await std::move(read);
}

// By hand: its progress shows per step (the product and its tabs, then what each tab reads).
QCoro::Task<> ProductInfoCubit::onFetchProductInfo()
{
    // Has to be taken before the first wait. Each resume below tests it before reading members or
    // emitting, since the cubit may be destroyed while a request is out.
    const auto alive = lifeGuard();
    {
        auto s = state();
        s.product = AsyncData<StoreProduct>::inProgress();
        emitState(std::move(s));
    }
    const QString tenant = m_user.tenantUid;
    try {
        auto readProduct
            = m_repositories.products.getProductForStore(m_productUid, m_user.storeUid, tenant);
        const StoreProduct product = co_await std::move(readProduct);
        if (!alive)
            co_return;
        // The tabs are published before their contents, so they can appear while the product is
        // still marked as in progress.
        const QList<ProductInfoTabENUM> tabs = visibleTabsFor(product);
        {
            auto s = state();
            s.visibleTabs = tabs;
            emitState(std::move(s));
        }
        // Everything is kept aside until the last request has answered: a
        // failure on the way leaves nothing half loaded in the state.
        std::optional<ProductMediaListResponse> media;
        // An empty optional means the tab is not shown and nothing was asked, which differs from
        // an answer holding an empty list.
        std::optional<ProductPackageSlotListResponse> slots;
        QHash<int, ProductAddonListResponse> addons;
        std::optional<QList<StoreStock>> stock;
        std::optional<OrderListResponse> reservations;
        std::optional<PurchaseOrderListResponse> purchases;
        if (tabs.contains(ProductInfoTabENUM::media)) {
            auto read = m_repositories.products.listProductMedia(m_productUid, tenant);
            media = co_await std::move(read);
            if (!alive)
                co_return;
        }
        if (tabs.contains(ProductInfoTabENUM::packageComponents)) {
            auto read = m_repositories.packages.listProductPackageSlots(m_productUid, tenant);
            slots = co_await std::move(read);
            if (!alive)
                co_return;
        }
        const QList<std::pair<ProductInfoTabENUM, ProductLinkTypeENUM>> links {
            { ProductInfoTabENUM::insurance, ProductLinkTypeENUM::insurance },
            { ProductInfoTabENUM::accessories, ProductLinkTypeENUM::accessory },
            { ProductInfoTabENUM::spareParts, ProductLinkTypeENUM::sparePart },
            { ProductInfoTabENUM::service, ProductLinkTypeENUM::service },
            { ProductInfoTabENUM::alternatives, ProductLinkTypeENUM::alternative },
        };
        // The requests run one at a time, and the first one to throw ends the whole load in the
        // catch block.
        for (const auto &[tab, linkType] : links) {
            if (!tabs.contains(tab))
                continue;
            auto read = m_repositories.products.listProductAddons(linkType, m_productUid, tenant);
            addons.insert(int(linkType), co_await std::move(read));
            if (!alive)
                co_return;
        }
        if (tabs.contains(ProductInfoTabENUM::warehouse)) {
            auto read = fetchStoreStockInfo();
            stock = co_await std::move(read);
            if (!alive)
                co_return;
        }
        if (tabs.contains(ProductInfoTabENUM::reservations)) {
            auto read = fetchReservations();
            reservations = co_await std::move(read);
            if (!alive)
                co_return;
        }
        if (tabs.contains(ProductInfoTabENUM::purchases)) {
            auto read = fetchPurchaseOrders();
            purchases = co_await std::move(read);
            if (!alive)
                co_return;
        }
        // The state is copied afresh here because the tabs and both progress marks were emitted
        // since the start; a copy from before the waits would undo them.
        auto s = state();
        s.product = AsyncData<StoreProduct>::complete(product);
        // Stock is completed even without a warehouse tab, then with an empty list. The optional
        // fields below are left as they are when their tab is not shown.
        s.stockList = AsyncData<QList<StoreStock>>::complete(stock.value_or(QList<StoreStock> {}));
        if (media)
            s.media = AsyncData<ProductMediaListResponse>::complete(*media);
        if (slots)
            s.packageSlots = AsyncData<ProductPackageSlotListResponse>::complete(*slots);
        // Moves an answer into its field only if that link type was requested; the hash is keyed
        // by the enum's integer value.
        const auto put = [&addons](
                             AsyncData<ProductAddonListResponse> &field, ProductLinkTypeENUM type) {
            if (addons.contains(int(type)))
                field = AsyncData<ProductAddonListResponse>::complete(addons.value(int(type)));
        };
        put(s.insuranceList, ProductLinkTypeENUM::insurance);
        put(s.accessoryList, ProductLinkTypeENUM::accessory);
        put(s.sparePartsList, ProductLinkTypeENUM::sparePart);
        put(s.serviceList, ProductLinkTypeENUM::service);
        put(s.alternativesList, ProductLinkTypeENUM::alternative);
        if (reservations)
            s.reservations = AsyncData<OrderListResponse>::complete(*reservations);
        if (purchases)
            s.purchaseOrders = AsyncData<PurchaseOrderListResponse>::complete(*purchases);
        emitState(std::move(s));
    } catch (...) {
        // The message is read while the exception is still being handled, and the guard is tested
        // next because a request can also fail after the cubit has gone.
        const QString message = exceptionMessage(std::current_exception());
        if (!alive)
            co_return;
        auto s = state();
        // The tabs emitted earlier stay. If purchases throw after reservations have answered, that
        // answer was only held in a local and its field is still in progress, so both fields end
        // as failed.
        s.product = AsyncData<StoreProduct>::failed(message);
        // A count that was under way when the load stopped did not finish.
        if (s.reservations.isInProgress())
            s.reservations = AsyncData<OrderListResponse>::failed(message);
        if (s.purchaseOrders.isInProgress())
            s.purchaseOrders = AsyncData<PurchaseOrderListResponse>::failed(message);
        emitState(std::move(s));
    }
}

QCoro::Task<> ProductInfoCubit::onSerialNumbersTabSelected()
{
    // Selecting the tab again neither starts a second request nor reloads data already there.
    // After a failure that left no data, selecting it again asks anew.
    if (state().serialNumbers.isInProgress() || state().serialNumbers.data)
        co_return;
    // The store's own warehouses, the device's default first, one read
    // each; no further warehouse is asked once the card is gone.
    auto read = [alive = lifeGuard(), warehouses = &m_repositories.warehouses,
                    productUid = m_productUid, storeUid = m_user.storeUid,
                    tenantUid = m_user.tenantUid]() -> QCoro::Task<QList<WarehouseSerialNumbers>> {
        // This coroutine is a lambda, so its captures live in the closure and not in the coroutine
        // frame: the closure has to outlast the task. It captures copies of the uids instead of
        // the cubit itself.
        const WarehouseAccessListResponse access = co_await warehouses->listWarehouseAccess(
            storeUid, tenantUid, WarehouseAccessRoleENUM::view);
        QList<WarehouseAccess> own;
        for (const WarehouseAccess &a : access.items) {
            // The access list may name warehouses of other stores; only those belonging to the
            // user's store are kept.
            if (a.storeUid == storeUid)
                own << a;
        }
        own = sortWarehouseAccessByStorePreference(own, shared_device::store().defaultWarehouseUid);
        QList<WarehouseSerialNumbers> out;
        for (const WarehouseAccess &a : std::as_const(own)) {
            // Tested before each warehouse, so a destroyed cubit ends the loop with what has been
            // gathered so far.
            if (!alive)
                co_return out;
            auto serials = warehouses->listAllSerialNumbersForProductInWarehouse(
                productUid, storeUid, tenantUid, a.warehouseUid);
            out << WarehouseSerialNumbers { a.warehouseName, co_await std::move(serials) };
        }
        co_return out;
    };
    co_await run(&ProductInfoState::serialNumbers, std::move(read));
}

QCoro::Task<> ProductInfoCubit::updatePurchaseOrderData()
{
    // Refreshes only the purchase count; the product and its other lists stay as they are.
    const auto alive = lifeGuard();
    // Capturing the cubit works because fetchPurchaseOrders reads its members before its only wait
    // and not afterwards.
    auto read = [this] { return fetchPurchaseOrders(); };
    auto counted = co_await AsyncData<PurchaseOrderListResponse>::guard(std::move(read));
    if (!alive)
        co_return;
    // Copied after the wait, so changes emitted by other loads in the meantime are kept and only
    // this one field is replaced.
    auto s = state();
    s.purchaseOrders = std::move(counted);
    emitState(std::move(s));
}

// The counterpart of updatePurchaseOrderData for reservations, with the same order: guard, wait,
// test, then a fresh copy of the state.
QCoro::Task<> ProductInfoCubit::updateReservationData()
{
    const auto alive = lifeGuard();
    auto read = [this] { return fetchReservations(); };
    auto counted = co_await AsyncData<OrderListResponse>::guard(std::move(read));
    // Without this test, a late answer would read and emit the state of a destroyed cubit.
    if (!alive)
        co_return;
    auto s = state();
    s.reservations = std::move(counted);
    emitState(std::move(s));
}
