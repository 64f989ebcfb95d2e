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
    QList<WarehouseStockDetails> rows
        = warehouseStockListDeviceStore.data.value_or(QList<WarehouseStockDetails> {});
    rows += warehouseStockListOtherStores.data.value_or(QList<WarehouseStockDetails> {});
    return rows;
}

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

QCoro::Task<> SelectWarehouseWithAccessCubit::onInit()
{
    const auto alive = lifeGuard();
    const int generation = ++m_loadGeneration;
    SelectWarehouseWithAccessState loading = state();
    loading.warehouseStockListDeviceStore = WarehouseStockRows::inProgress();
    emitState(loading);

    const QString tenantUid = shared_device::tenantUid();
    const WarehouseAccessRoleENUM role = state().accessRole;
    std::optional<QString> failure;
    QList<WarehouseStockDetails> rows;
    try {
        const WarehouseAccessListResponse accesses
            = co_await m_repositories.warehouses.listWarehouseAccess(
                m_args.storeUid, tenantUid, role);
        if (!alive || generation != m_loadGeneration)
            co_return;
        if (!m_args.productUid) {
            for (const WarehouseAccess &access : accesses.items)
                rows << WarehouseStockDetails::fromWarehouseAccess(access);
        } else {
            ProductSearchStockRequest request;
            request.productUids = { *m_args.productUid };
            for (const WarehouseAccess &access : accesses.items)
                request.warehouseUids << access.warehouseUid;
            const ProductSearchStockListResponse stock
                = co_await m_repositories.stock.getStockListForProductsAndLocations(
                    request, tenantUid);
            if (!alive || generation != m_loadGeneration)
                co_return;
            // No product in the answer is a failure, not a product without stock.
            if (stock.items.isEmpty())
                failure = t().somethingWentWrong();
            else
                rows = stock.items.first().warehouseStockDetails;
        }
    } catch (...) {
        failure = exceptionMessage(std::current_exception());
    }
    // A newer load (another role) has started meanwhile: its answer counts.
    if (!alive || generation != m_loadGeneration)
        co_return;

    SelectWarehouseWithAccessState next = state();
    if (!failure && rows.isEmpty())
        failure = t().somethingWentWrong();
    if (failure) {
        next.warehouseStockListDeviceStore = WarehouseStockRows::failed(*failure);
        emitState(next);
        co_return;
    }
    QList<WarehouseStockDetails> own;
    QList<WarehouseStockDetails> others;
    for (auto &row : rows)
        (row.storeUid == m_args.storeUid ? own : others) << std::move(row);
    const Store deviceStore = shared_device::store();
    next.warehouseStockListDeviceStore = WarehouseStockRows::complete(
        sortListByStoreAndWarehouse(std::move(own), deviceStore, m_args.isReturn));
    next.warehouseStockListOtherStores = WarehouseStockRows::complete(
        sortListByStoreAndWarehouse(std::move(others), deviceStore, m_args.isReturn));
    emitState(next);
}

QCoro::Task<> SelectWarehouseWithAccessCubit::onDeliverNowChanged(bool isNow)
{
    SelectWarehouseWithAccessState next = state();
    next.accessRole = m_args.isReturn
        ? WarehouseAccessRoleENUM::return_
        : (isNow ? WarehouseAccessRoleENUM::deliver : WarehouseAccessRoleENUM::reserve);
    next.isNow = isNow;
    emitState(next);
    co_await onInit();
}
