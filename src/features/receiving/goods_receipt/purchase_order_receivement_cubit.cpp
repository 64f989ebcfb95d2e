#include "features/receiving/goods_receipt/purchase_order_receivement_cubit.h"

#include "data/models/orders/order_model.h"
#include "data/repository/order_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/receivement_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <QDebug>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcGoodsReceipt, "zadu.features.receiving", QtInfoMsg)

struct PurchaseOrderReceivementCubit::Loaded {
    PurchaseOrder order;
    std::optional<Receivement> receivement;
    QList<WarehouseAccess> warehouses;
    std::optional<QList<QString>> receipts;
};

PurchaseOrderReceivementCubit::PurchaseOrderReceivementCubit(
    std::optional<QString> existingReceivementUid, ReceivementModeENUM mode,
    QString purchaseOrderUid, QString storeUid, PurchaseOrderReceivementRepositories repositories,
    QObject *parent)
    : GlobalItemsActionDialogCubit(PurchaseOrderReceivementState {}, parent)
    , m_existingReceivementUid(std::move(existingReceivementUid))
    , m_mode(mode)
    , m_purchaseOrderUid(std::move(purchaseOrderUid))
    , m_storeUid(std::move(storeUid))
    , m_repositories(repositories)
{
    if (m_existingReceivementUid && m_existingReceivementUid->isEmpty())
        m_existingReceivementUid.reset();
    startFlow(this, onInit());
}

PurchaseOrderReceivementCubit::PurchaseOrderReceivementCubit(PurchaseOrderReceivementState shown,
    PurchaseOrderReceivementRepositories repositories, QObject *parent)
    : GlobalItemsActionDialogCubit(std::move(shown), parent)
    , m_mode(state().mode)
    , m_repositories(repositories)
{
    if (const auto &order = state().purchaseOrder.data) {
        m_purchaseOrderUid = order->purchaseOrderUid;
        m_storeUid = order->storeUid;
    }
    if (const auto &receivement = state().existingReceivement.data)
        m_existingReceivementUid = receivement->receivementUid;
}

QCoro::Task<PurchaseOrderReceivementCubit::Loaded> PurchaseOrderReceivementCubit::load()
{
    // Read before the first request: the holder may be gone after it.
    const QString tenant = shared_device::tenantUid();
    const PurchaseOrderReceivementRepositories repositories = m_repositories;
    const QString storeUid = m_storeUid;
    const std::optional<QString> receipt = m_existingReceivementUid;
    const QString deviceStoreUid = shared_device::store().storeUid;
    const QString purchaseOrderUid = m_purchaseOrderUid;
    const bool knowsReceipts = m_receiptsBefore.has_value();
    Loaded loaded;
    loaded.order
        = co_await repositories.purchases.getPurchaseOrder(m_purchaseOrderUid, storeUid, tenant);
    if (receipt)
        loaded.receivement
            = co_await repositories.receivements.getReceivement(*receipt, storeUid, tenant);
    const WarehouseAccessListResponse accesses
        = co_await repositories.warehouses.listWarehouseAccess(
            deviceStoreUid, tenant, WarehouseAccessRoleENUM::return_);
    loaded.warehouses = accesses.items;
    if (!receipt && !knowsReceipts) {
        // What a create without an answer is told apart from; when it
        // cannot be read now, the create reads it before it sends.
        try {
            QList<QString> uids;
            const ReceivementListResponse before
                = co_await repositories.receivements.listReceivements(
                    purchaseOrderUid, {}, storeUid, tenant);
            for (const Receivement &each : before.items)
                uids << each.receivementUid;
            loaded.receipts = uids;
        } catch (...) {
            qCDebug(lcGoodsReceipt) << "goods receipt: the order's receipts were not read:"
                                    << exceptionMessage(std::current_exception());
        }
    }
    co_return loaded;
}

void PurchaseOrderReceivementCubit::applyLoaded(const Loaded &loaded, bool keepInput)
{
    if (loaded.receipts && !m_receiptsBefore)
        m_receiptsBefore = loaded.receipts;
    PurchaseOrderReceivementState next = state();
    const QList<ReceivementItemGroup> groups = loaded.receivement
        ? groupByPurchaseOrderItem(loaded.receivement->items)
        : QList<ReceivementItemGroup> {};
    QList<Row> lines;
    for (const PurchaseOrderItem &item : loaded.order.items) {
        Row line;
        line.item = item;
        const std::optional<Row> shown
            = keepInput ? state().getItem(item.purchaseOrderItemUid) : std::nullopt;
        line.inputDetails = shown
            ? shown->inputDetails
            : inputDetailsFromReceivementItems(itemsOfLine(groups, item.purchaseOrderItemUid));
        lines << line;
    }
    next.allItems = keepInput && state().sortedByColumn
        ? sortedReceivementItems(lines, state().sortBy, state().sortDirection)
        : groupPackageItems(lines);
    next.warehouses = loaded.warehouses;
    if (!keepInput || !next.selectedWarehouse) {
        QString wanted = loaded.receivement ? loaded.receivement->warehouseUid : QString();
        if (wanted.isEmpty())
            wanted = shared_device::store().defaultWarehouseUid;
        next.selectedWarehouse.reset();
        for (const WarehouseAccess &access : loaded.warehouses) {
            if (access.warehouseUid == wanted) {
                next.selectedWarehouse = access;
                break;
            }
        }
    }
    next.purchaseOrder = AsyncData<PurchaseOrder>::complete(loaded.order);
    next.originalReceivementItems = groups;
    next.originalReservationOrderUids.clear();
    if (loaded.receivement) {
        next.existingReceivement = AsyncData<Receivement>::complete(*loaded.receivement);
        for (const ReceivementItem &item : loaded.receivement->items) {
            for (const OrderItemReservation &r : item.reservations)
                next.originalReservationOrderUids.insert(r.orderUid);
        }
    }
    if (!keepInput) {
        if (loaded.receivement) {
            next.packageSlip = loaded.receivement->packingList;
            next.expectedArrival = loaded.receivement->expectedArrival;
            next.expectedDispatch = loaded.receivement->expectedDispatch;
            next.supplierOrderReference = loaded.receivement->supplierOrderReference;
        } else {
            next.packageSlip.reset();
            next.expectedArrival.reset();
            next.expectedDispatch.reset();
            next.supplierOrderReference.reset();
        }
    }
    next.initStatus = AsyncState<>::complete();
    emitState(std::move(next));
}

// By hand: its progress shows per step (the order and the receipt shown apart).
QCoro::Task<> PurchaseOrderReceivementCubit::onInit()
{
    const auto alive = lifeGuard();
    PurchaseOrderReceivementState loading = state();
    loading.initStatus = AsyncState<>::inProgress();
    loading.purchaseOrder = AsyncData<PurchaseOrder>::inProgress();
    loading.mode = m_mode;
    if (m_existingReceivementUid)
        loading.existingReceivement = AsyncData<Receivement>::inProgress();
    emitState(std::move(loading));
    std::optional<QString> failure;
    try {
        const Loaded loaded = co_await load();
        if (!alive)
            co_return;
        applyLoaded(loaded, false);
        if (m_mode != ReceivementModeENUM::confirm)
            co_await askMissingSerialnumbers();
    } catch (...) {
        failure = exceptionMessage(std::current_exception());
    }
    if (!alive || !failure)
        co_return;
    PurchaseOrderReceivementState failed = state();
    failed.initStatus = AsyncState<>::failed(*failure);
    emitState(std::move(failed));
}

QCoro::Task<> PurchaseOrderReceivementCubit::askMissingSerialnumbers()
{
    const auto alive = lifeGuard();
    if (!state().selectedWarehouse)
        co_return;
    QList<QString> uids;
    for (const Row &row : state().allItems)
        uids << row.itemUid();
    // Each line as it stands at its turn: found where it was unless a
    // question before it moved the lines, not searched for among them all
    // (a search per line of a long order).
    const auto lineAt = [this](qsizetype at, const QString &uid) -> std::optional<Row> {
        const QList<Row> &rows = state().allItems;
        if (at < rows.size() && rows.at(at).itemUid() == uid)
            return rows.at(at);
        return line(uid);
    };
    for (qsizetype at = 0; at < uids.size(); ++at) {
        const QString uid = uids.at(at);
        const std::optional<Row> row = lineAt(at, uid);
        if (!row || row->isPackageParent() || row->inputDetails.quantity < 1
            || !row->inputDetails.serialnumbers.isEmpty())
            continue;
        const std::optional<QList<QString>> entered
            = co_await serialnumbersFor(*row, row->inputDetails.quantity);
        if (!alive)
            co_return;
        if (!entered)
            continue;
        // Each answer replaces only its own line, as it stands now.
        const std::optional<Row> current = lineAt(at, uid);
        if (!current || current->inputDetails.serialnumbers == *entered)
            continue;
        PurchaseOrderReceivementState next = state();
        next.allItems
            = getUpdatedItems(uid, current->copyWith(current->inputDetails.copyWith(*entered)));
        emitItemsState(std::move(next));
    }
}

QCoro::Task<std::optional<QList<QString>>> PurchaseOrderReceivementCubit::serialnumbersFor(
    Row row, qint64 quantity)
{
    if (quantity == 0 || !row.item.isSerialnumberRequiredOnReceive()
        || m_mode == ReceivementModeENUM::confirm)
        co_return QList<QString> {};
    // Serial numbers are checked against the receiving warehouse: until one
    // is chosen nothing is asked, and the submit stays refused.
    const std::optional<WarehouseAccess> warehouse = state().selectedWarehouse;
    if (!warehouse)
        co_return row.inputDetails.serialnumbers;
    SerialnumberItem asked;
    asked.sourceUid = row.item.productUid;
    asked.productUid = row.item.productUid;
    asked.productName = row.item.productName;
    asked.storeUid = warehouse->storeUid;
    asked.warehouseUid = warehouse->warehouseUid;
    asked.availabilityType = AvailabilityTypeENUM::receive;
    asked.expectedQuantity = quantity;
    asked.serialnumbers = row.inputDetails.serialnumbers;
    const SerialnumberInputResult answer = co_await requestSerialnumber(asked);
    if (!answer.isValid())
        co_return std::nullopt;
    co_return answer.serialnumberItem.serialnumbers;
}

QCoro::Task<std::optional<PurchaseOrderReceivementCubit::Row>>
PurchaseOrderReceivementCubit::updateItem(Row row, Update update)
{
    const PurchaseOrderReceivementActionInputDetails current = row.inputDetails;
    if (update.quantity && update.note && update.reservations
        && *update.quantity == current.quantity && *update.note == current.note
        && *update.reservations == current.selectedReservations)
        co_return row;
    if (!update.quantity && current.quantity != 0)
        co_return row.copyWith(PurchaseOrderReceivementActionInputDetails::empty());
    const qint64 quantity = update.quantity.value_or(row.quantityUnfinished());
    const QString note = update.note.value_or(current.note);
    const QList<OrderItemReservation> reservations
        = update.reservations.value_or(current.selectedReservations);
    if (quantity < reservationsQuantity(reservations))
        co_return std::nullopt;
    const std::optional<QList<QString>> serialnumbers = co_await serialnumbersFor(row, quantity);
    if (!serialnumbers)
        co_return std::nullopt;
    co_return row.copyWith({ quantity, *serialnumbers, note, reservations });
}

PurchaseOrderItemReceivementUpdate PurchaseOrderReceivementCubit::getToggleOnUpdate(
    const Row &row) const
{
    Update update;
    update.quantity = row.quantityUnfinished();
    return update;
}

QCoro::Task<> PurchaseOrderReceivementCubit::onItemChanged(QString itemUid, Update update)
{
    const auto alive = lifeGuard();
    const std::optional<Row> row = line(itemUid);
    if (!row)
        co_return;
    const std::optional<Row> updated = co_await updateItem(*row, std::move(update));
    if (!alive || !updated)
        co_return;
    PurchaseOrderReceivementState next = state();
    next.allItems = getUpdatedItems(itemUid, *updated);
    emitItemsState(std::move(next));
}

void PurchaseOrderReceivementCubit::onSortToggled(PurchaseOrderReceivementSortColumnENUM column)
{
    PurchaseOrderReceivementState next = state();
    next.sortDirection = column == next.sortBy && next.sortDirection == SortDirectionENUM::asc
        ? SortDirectionENUM::desc
        : SortDirectionENUM::asc;
    next.sortBy = column;
    next.sortedByColumn = true;
    next.allItems = sortedReceivementItems(next.allItems, column, next.sortDirection);
    emitState(std::move(next));
}

QCoro::Task<QMap<QString, Order>> PurchaseOrderReceivementCubit::fetchOrdersForReservations(
    QList<OrderItemReservation> reservations)
{
    QList<QString> uids;
    for (const OrderItemReservation &r : reservations) {
        if (!uids.contains(r.orderUid))
            uids << r.orderUid;
    }
    const QString tenant = shared_device::tenantUid();
    const QString store = shared_device::store().storeUid;
    QMap<QString, Order> orders;
    for (const QString &uid : uids) {
        try {
            orders.insert(uid, co_await m_repositories.orders.getOrder(uid, store, tenant));
        } catch (...) {
            qCDebug(lcGoodsReceipt) << "goods receipt: sales order" << uid
                                    << "not read:" << exceptionMessage(std::current_exception());
        }
    }
    co_return orders;
}

void PurchaseOrderReceivementCubit::onExpectedArrivalChanged(std::optional<QDate> day)
{
    PurchaseOrderReceivementState next = state();
    next.expectedArrival = day ? std::optional(endOfLocalDayInUtc(*day)) : std::nullopt;
    emitState(std::move(next));
}

void PurchaseOrderReceivementCubit::onExpectedDispatchChanged(std::optional<QDate> day)
{
    PurchaseOrderReceivementState next = state();
    next.expectedDispatch = day ? std::optional(endOfLocalDayInUtc(*day)) : std::nullopt;
    emitState(std::move(next));
}

void PurchaseOrderReceivementCubit::onPackageSlipChanged(const QString &text)
{
    PurchaseOrderReceivementState next = state();
    next.packageSlip = text;
    emitState(std::move(next));
}

void PurchaseOrderReceivementCubit::onSupplierOrderReferenceChanged(const QString &text)
{
    PurchaseOrderReceivementState next = state();
    next.supplierOrderReference = text;
    emitState(std::move(next));
}

QCoro::Task<> PurchaseOrderReceivementCubit::onWarehouseChanged(WarehouseAccess access)
{
    const auto alive = lifeGuard();
    const bool hadNone = !state().selectedWarehouse;
    PurchaseOrderReceivementState next = state();
    next.selectedWarehouse = std::move(access);
    emitState(std::move(next));
    if (hadNone && m_mode == ReceivementModeENUM::receive && !m_running)
        co_await askMissingSerialnumbers();
}

std::optional<QString> PurchaseOrderReceivementCubit::submitRefusal() const
{
    if (!state().selectedWarehouse)
        return t().fieldIsRequired();
    if (m_mode != ReceivementModeENUM::receive)
        return std::nullopt;
    for (const Row &row : state().selectedItems()) {
        if (row.isPackageParent() || !row.item.isSerialnumberRequiredOnReceive())
            continue;
        const qint64 units = row.inputDetails.quantity / 100;
        if (units < 1 || row.inputDetails.serialnumbers.size() != units
            || row.inputDetails.quantity % 100 != 0)
            return t().orderItemsMissingSerialnumberDialogText();
    }
    return std::nullopt;
}

QCoro::Task<bool> PurchaseOrderReceivementCubit::reloadAfterFailure()
{
    const auto alive = lifeGuard();
    // A receipt created before the failure is the one to continue with.
    if (const auto &created = state().createdReceivementUid)
        m_existingReceivementUid = *created;
    std::optional<Loaded> loaded;
    try {
        loaded = co_await load();
    } catch (...) {
        qCDebug(lcGoodsReceipt) << "goods receipt: reading back after a failure failed:"
                                << exceptionMessage(std::current_exception());
    }
    if (!alive)
        co_return false;
    m_stale = !loaded;
    if (loaded) {
        // The user's entries stay; what they are compared with is new.
        applyLoaded(*loaded, true);
    }
    co_return loaded.has_value();
}
