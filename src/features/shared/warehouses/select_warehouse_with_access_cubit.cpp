/*
 * Loads the warehouses of one access role, takes the product's stock rows instead when a product
 * is given, and splits the outcome by store uid into the two lists of the state. Construction and
 * onDeliverNowChanged both lead to onInit, which takes the role from the state but the store and
 * product from m_args. A new role therefore has to be in the state before a load starts. Both
 * lists are sorted separately and become complete in the same step.
 */
#include "features/shared/warehouses/select_warehouse_with_access_cubit.h"

#include "data/models/stock/warehouse_model.h"
#include "data/repository/stock_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

QList<WarehouseStockDetails> SelectWarehouseWithAccessState::warehouseStockListCombined() const
{
    // A list without data counts as empty, so a state that is still loading or has failed yields
    // fewer rows, not an error. Callers that must know whether loading is done check the two
    // members themselves.
    QList<WarehouseStockDetails> rows
        = warehouseStockListDeviceStore.data.value_or(QList<WarehouseStockDetails> {});
    rows += warehouseStockListOtherStores.data.value_or(QList<WarehouseStockDetails> {});
    return rows;
}

// The base class is initialised before the members, so the state reads its values from args before
// args is moved into m_args.
SelectWarehouseWithAccessCubit::SelectWarehouseWithAccessCubit(
    WarehouseRepositories repositories, Args args, QObject *parent)
    : Cubit(
        SelectWarehouseWithAccessState {
            .accessRole = args.accessRole, .isNow = args.isNow, .isReturn = args.isReturn },
        parent)
    , m_repositories(repositories)
    , m_args(std::move(args))
{
    startFlow(this, onInit());
}

QList<WarehouseStockDetails> SelectWarehouseWithAccessCubit::sortListByStoreAndWarehouse(
    QList<WarehouseStockDetails> rows, const Store &deviceStore, bool isReturn)
{
    if (rows.isEmpty())
        return rows;
    const QString defaultUid
        = isReturn ? deviceStore.defaultReturnWarehouseUid : deviceStore.defaultWarehouseUid;

    // QHash keeps no order, so the order in which the store names first appear is held beside it.
    QList<QString> storeOrder;
    QHash<QString, QList<WarehouseStockDetails>> groups;
    for (auto &row : rows) {
        if (!groups.contains(row.storeName))
            storeOrder << row.storeName;
        groups[row.storeName] << std::move(row);
    }
    QList<WarehouseStockDetails> sorted;
    for (const QString &store : storeOrder) {
        QList<WarehouseStockDetails> group = groups.take(store);
        // By character codes, so upper case sorts before lower case.
        std::stable_sort(group.begin(), group.end(),
            [&defaultUid](const WarehouseStockDetails &a, const WarehouseStockDetails &b) {
                // With w2 as the default, the rows Alpha (w1), Beta (w2) and alpha (w3) come out
                // as Beta, Alpha, alpha. If the default is not in the group, the names alone
                // decide, and rows with equal names keep their incoming order.
                const bool aDefault = a.warehouseUid == defaultUid;
                const bool bDefault = b.warehouseUid == defaultUid;
                if (aDefault != bDefault)
                    return aDefault;
                return QString::compare(a.warehouseName, b.warehouseName, Qt::CaseSensitive) < 0;
            });
        sorted += group;
    }
    return sorted;
}

namespace {

// The warehouses with access in the role, with the product's stock in each
// when there is a product. None, or no product in the stock answer, is a
// failure of its own (not a product without stock).
QCoro::Task<QList<WarehouseStockDetails>> readWarehouseStockRows(WarehouseRepository *warehouses,
    StockRepository *stock, QString storeUid, QString tenantUid, WarehouseAccessRoleENUM role,
    std::optional<QString> productUid)
{
    const WarehouseAccessListResponse accesses
        = co_await warehouses->listWarehouseAccess(storeUid, tenantUid, role);
    QList<WarehouseStockDetails> rows;
    if (!productUid) {
        for (const WarehouseAccess &access : accesses.items)
            rows << WarehouseStockDetails::fromWarehouseAccess(access);
    } else {
        ProductSearchStockRequest request;
        request.productUids = { *productUid };
        for (const WarehouseAccess &access : accesses.items)
            request.warehouseUids << access.warehouseUid;
        const ProductSearchStockListResponse found
            = co_await stock->getStockListForProductsAndLocations(request, tenantUid);
        // One product was asked for, so its stock is the first item. These rows replace the access
        // rows and are not merged with them.
        if (!found.items.isEmpty())
            rows = found.items.first().warehouseStockDetails;
    }
    if (rows.isEmpty())
        throw OperationRefused(t().somethingWentWrong());
    co_return rows;
}

} // namespace

QCoro::Task<> SelectWarehouseWithAccessCubit::onInit()
{
    // The lambda only passes its captures on. The coroutine takes them by value, so its frame
    // holds its own copies of the uids across the awaits, while the two repositories are held by
    // pointer and must outlive the load.
    auto read = [warehouses = &m_repositories.warehouses, stock = &m_repositories.stock,
                    storeUid = m_args.storeUid, tenantUid = shared_device::tenantUid(),
                    role = state().accessRole, productUid = m_args.productUid] {
        return readWarehouseStockRows(warehouses, stock, storeUid, tenantUid, role, productUid);
    };
    // A newer load (another role) that started meanwhile is the one shown.
    co_await run(m_loads, &SelectWarehouseWithAccessState::warehouseStockListDeviceStore,
        std::move(read),
        [storeUid = m_args.storeUid, isReturn = m_args.isReturn](
            SelectWarehouseWithAccessState &next, QList<WarehouseStockDetails> &rows) {
            QList<WarehouseStockDetails> own;
            QList<WarehouseStockDetails> others;
            for (auto &row : rows)
                (row.storeUid == storeUid ? own : others) << std::move(row);
            // The device store supplies only the default warehouse and is read once the rows are
            // there; which rows count as own is decided by the storeUid of the arguments.
            const Store deviceStore = shared_device::store();
            next.warehouseStockListDeviceStore = WarehouseStockRows::complete(
                sortListByStoreAndWarehouse(std::move(own), deviceStore, isReturn));
            next.warehouseStockListOtherStores = WarehouseStockRows::complete(
                sortListByStoreAndWarehouse(std::move(others), deviceStore, isReturn));
        });
}

// A return keeps the role return_ for both choices; otherwise true gives deliver and false gives
// reserve. The load is repeated in either case.
QCoro::Task<> SelectWarehouseWithAccessCubit::onDeliverNowChanged(bool isNow)
{
    SelectWarehouseWithAccessState next = state();
    next.accessRole = m_args.isReturn
        ? WarehouseAccessRoleENUM::return_
        : (isNow ? WarehouseAccessRoleENUM::deliver : WarehouseAccessRoleENUM::reserve);
    next.isNow = isNow;
    // Must come before onInit, which reads the role from the state; the other way round the rows
    // of the previous role would be loaded.
    emitState(next);
    co_await onInit();
}
