// Saving and deleting a goods receipt: the receipt and its items, then the
// sales-order reservations its lines serve, each request after the answer
// to the one before.

#include "features/receiving/goods_receipt/purchase_order_receivement_cubit.h"

#include "data/models/orders/order_request_model.h"
#include "data/repository/order_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/receivement_repository.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <algorithm>

namespace {

using ReservationType = OrderItemsReservationUpdateReservationTypeENUM;

OrderItemsReservationUpdate reservationMove(
    const QString &uid, ReservationType type, const QList<OrderItemReservation> &reservations)
{
    OrderItemsReservationUpdate move;
    move.uid = uid;
    move.reservationType = type;
    for (const OrderItemReservation &r : reservations)
        move.orders.push_back({ r.orderUid, r.orderItemUid });
    return move;
}

bool holds(const QList<OrderItemReservation> &list, const OrderItemReservation &r)
{
    return std::any_of(list.begin(), list.end(), [&r](const OrderItemReservation &other) {
        return other.orderUid == r.orderUid && other.orderItemUid == r.orderItemUid;
    });
}

} // namespace

QCoro::Task<Receivement> PurchaseOrderReceivementCubit::create()
{
    const auto alive = lifeGuard();
    const PurchaseOrderReceivementState &s = state();
    ReceivementCreate request;
    for (const Row &row : s.selectedItems()) {
        if (row.isPackageParent())
            continue;
        const auto &input = row.inputDetails;
        if (!input.serialnumbers.isEmpty()) {
            for (const QString &serial : input.serialnumbers)
                request.items.push_back({ row.itemUid(), 100, serial, row.item.unitCost,
                    input.note });
        } else {
            request.items.push_back(
                { row.itemUid(), input.quantity, std::nullopt, std::nullopt, input.note });
        }
    }
    request.packingList = s.packageSlip;
    request.purchaseOrderUid = m_purchaseOrderUid;
    request.status = receivementStatus(m_mode);
    request.warehouseUid = s.selectedWarehouse ? s.selectedWarehouse->warehouseUid : QString();
    request.expectedArrival = s.expectedArrival;
    request.expectedDispatch = s.expectedDispatch;
    request.supplierOrderReference = s.supplierOrderReference;
    Receivement saved = co_await m_repositories.receivements.createReceivement(
        request, m_storeUid, shared_device::tenantUid());
    if (alive) {
        // Kept at once: from here on a retry updates this receipt.
        PurchaseOrderReceivementState next = state();
        next.createdReceivementUid = saved.receivementUid;
        emitState(std::move(next));
    }
    co_return saved;
}

QCoro::Task<> PurchaseOrderReceivementCubit::updateNonSerialItems(
    const Row &row, QList<ReceivementItem> loaded)
{
    const QString tenant = shared_device::tenantUid();
    const QString receipt = *m_existingReceivementUid;
    const auto &input = row.inputDetails;
    if (loaded.isEmpty()) {
        co_await m_repositories.receivements.createReceivementItem(
            { row.itemUid(), input.quantity, std::nullopt, std::nullopt, input.note }, receipt,
            m_storeUid, tenant);
        co_return;
    }
    const ReceivementItem &first = loaded.first();
    if (first.quantity != input.quantity || first.note != input.note)
        co_await m_repositories.receivements.updateReceivementItem(
            { row.itemUid(), input.quantity, std::nullopt, row.item.unitCost, input.note },
            first.receivementItemUid, receipt, m_storeUid, tenant);
    for (qsizetype i = 1; i < loaded.size(); ++i)
        co_await m_repositories.receivements.deleteReceivementItem(
            loaded[i].receivementItemUid, receipt, m_storeUid, tenant);
}

QCoro::Task<> PurchaseOrderReceivementCubit::updateSerialnumberItems(
    const Row &row, QList<ReceivementItem> loaded)
{
    const QString tenant = shared_device::tenantUid();
    const QString receipt = *m_existingReceivementUid;
    const auto &input = row.inputDetails;
    const qsizetype wanted = input.serialnumbers.isEmpty() ? qsizetype(input.quantity / 100)
                                                           : input.serialnumbers.size();
    const qsizetype staying = std::min(wanted, loaded.size());
    for (qsizetype i = 0; i < staying; ++i) {
        const ReceivementItem &item = loaded[i];
        const std::optional<QString> serial
            = i < input.serialnumbers.size() ? std::optional(input.serialnumbers[i]) : item.serialnumber;
        if (serial != item.serialnumber || item.note != input.note)
            co_await m_repositories.receivements.updateReceivementItem(
                { row.itemUid(), 100, serial, row.item.unitCost, input.note },
                item.receivementItemUid, receipt, m_storeUid, tenant);
    }
    for (qsizetype i = staying; i < loaded.size(); ++i)
        co_await m_repositories.receivements.deleteReceivementItem(
            loaded[i].receivementItemUid, receipt, m_storeUid, tenant);
    for (qsizetype n = loaded.size(); n < wanted; ++n) {
        const std::optional<QString> serial
            = n < input.serialnumbers.size() ? std::optional(input.serialnumbers[n]) : std::nullopt;
        co_await m_repositories.receivements.createReceivementItem(
            { row.itemUid(), 100, serial, std::nullopt, input.note }, receipt, m_storeUid, tenant);
    }
}

QCoro::Task<> PurchaseOrderReceivementCubit::updateModifiedReceivementItems()
{
    // Also for a receipt that holds no item yet: the chosen lines are then
    // all created.
    if (!m_existingReceivementUid)
        co_return;
    const PurchaseOrderReceivementState s = state();
    const QString tenant = shared_device::tenantUid();
    QSet<QString> selected;
    for (const Row &row : s.selectedItems())
        selected.insert(row.itemUid());
    for (const ReceivementItemGroup &group : s.originalReceivementItems) {
        if (selected.contains(group.purchaseOrderItemUid))
            continue;
        const std::optional<Row> row = s.getItem(group.purchaseOrderItemUid);
        if (row && row->isPackageParent())
            continue;
        for (const ReceivementItem &item : group.items)
            co_await m_repositories.receivements.deleteReceivementItem(
                item.receivementItemUid, *m_existingReceivementUid, m_storeUid, tenant);
    }
    for (const Row &row : s.selectedItems()) {
        if (row.isPackageParent())
            continue;
        const QList<ReceivementItem> loaded = itemsOfLine(s.originalReceivementItems, row.itemUid());
        if (row.item.isSerialnumberRequiredOnReceive())
            co_await updateSerialnumberItems(row, loaded);
        else
            co_await updateNonSerialItems(row, loaded);
    }
}

QCoro::Task<> PurchaseOrderReceivementCubit::updateReservations(Receivement saved)
{
    const PurchaseOrderReceivementState s = state();
    const QString tenant = shared_device::tenantUid();
    const QList<ReceivementItemGroup> savedGroups = groupByPurchaseOrderItem(saved.items);
    QList<QString> uids;
    const auto visit = [&uids](const QString &uid) {
        if (!uids.contains(uid))
            uids << uid;
    };
    for (const ReceivementItemGroup &group : savedGroups)
        visit(group.purchaseOrderItemUid);
    for (const ReceivementItemGroup &group : s.originalReceivementItems)
        visit(group.purchaseOrderItemUid);
    for (const Row &row : s.selectedItems())
        visit(row.itemUid());
    for (const QString &uid : std::as_const(uids)) {
        const std::optional<Row> row = s.getItem(uid);
        if (!row)
            continue;
        QList<OrderItemReservation> previous;
        for (const ReceivementItem &item : itemsOfLine(s.originalReceivementItems, uid))
            previous << item.reservations;
        const QList<OrderItemReservation> &chosen = row->inputDetails.selectedReservations;
        QList<OrderItemReservation> released;
        for (const OrderItemReservation &r : previous) {
            if (!holds(chosen, r))
                released << r;
        }
        if (!released.isEmpty())
            co_await m_repositories.orders.updateSalesOrderReservations(
                reservationMove(uid, ReservationType::purchaseorder, released), tenant);
        const QList<ReceivementItem> items = itemsOfLine(savedGroups, uid);
        if (chosen.isEmpty() || items.isEmpty())
            continue;
        // A reservation the item already holds is not moved again (a retry
        // after a part of the promises went through).
        if (row->item.isSerialnumberRequiredOnReceive()) {
            const qsizetype pairs = std::min(chosen.size(), items.size());
            for (qsizetype i = 0; i < pairs; ++i) {
                if (holds(items[i].reservations, chosen[i]))
                    continue;
                co_await m_repositories.orders.updateSalesOrderReservations(
                    reservationMove(items[i].receivementItemUid,
                        ReservationType::purchaseOrderConfirmed, { chosen[i] }),
                    tenant);
            }
        } else {
            QList<OrderItemReservation> promised;
            for (const OrderItemReservation &r : chosen) {
                if (!holds(items.first().reservations, r))
                    promised << r;
            }
            if (!promised.isEmpty())
                co_await m_repositories.orders.updateSalesOrderReservations(
                    reservationMove(items.first().receivementItemUid,
                        ReservationType::purchaseOrderConfirmed, promised),
                    tenant);
        }
    }
}

QCoro::Task<Receivement> PurchaseOrderReceivementCubit::update(bool *saved)
{
    const QString tenant = shared_device::tenantUid();
    const QString receipt = *m_existingReceivementUid;
    co_await updateModifiedReceivementItems();
    if (m_mode == ReceivementModeENUM::receive) {
        const Receivement current
            = co_await m_repositories.receivements.getReceivement(receipt, m_storeUid, tenant);
        co_await updateReservations(current);
    }
    const PurchaseOrderReceivementState &s = state();
    ReceivementUpdate request;
    request.packingList = s.packageSlip;
    request.status = receivementStatus(m_mode);
    request.expectedArrival = s.expectedArrival;
    request.expectedDispatch = s.expectedDispatch;
    request.supplierOrderReference = s.supplierOrderReference;
    Receivement result
        = co_await m_repositories.receivements.updateReceivement(receipt, request, m_storeUid, tenant);
    if (m_mode == ReceivementModeENUM::confirm)
        co_await updateReservations(result);
    *saved = true;
    co_return result;
}

QCoro::Task<> PurchaseOrderReceivementCubit::onSubmitted()
{
    const auto alive = lifeGuard();
    if (m_running || state().selectedItems().isEmpty() || submitRefusal())
        co_return;
    m_running = true;
    const bool creating = !state().isExistingReceivement() && !state().createdReceivementUid;
    // A retry of a receipt made here reports as its creation did.
    const bool reportAsCreate = creating || state().createdReceivementUid.has_value();
    {
        PurchaseOrderReceivementState running = state();
        if (reportAsCreate)
            running.createReceivementState = AsyncState<Receivement>::inProgress();
        else
            running.updateReceivementState = AsyncState<Receivement>::inProgress();
        emitState(std::move(running));
    }
    if (m_stale) {
        const bool fresh = co_await reloadAfterFailure();
        if (!alive)
            co_return;
        if (!fresh) {
            finishSave(reportAsCreate, std::nullopt, std::nullopt,
                t().somethingWentWrong());
            co_return;
        }
    }
    const QString tenant = shared_device::tenantUid();
    std::optional<Receivement> saved;
    std::optional<PurchaseOrder> order;
    std::optional<QString> failure;
    bool written = false;
    try {
        if (creating) {
            saved = co_await create();
            m_existingReceivementUid = saved->receivementUid;
            if (m_mode == ReceivementModeENUM::confirm)
                co_await updateReservations(*saved);
            written = true;
            if (m_mode == ReceivementModeENUM::confirm)
                saved = co_await m_repositories.receivements.getReceivement(
                    saved->receivementUid, m_storeUid, tenant);
        } else {
            saved = co_await update(&written);
            saved = co_await m_repositories.receivements.getReceivement(
                saved->receivementUid, m_storeUid, tenant);
        }
        order = co_await m_repositories.purchases.getPurchaseOrder(
            m_purchaseOrderUid, m_storeUid, tenant);
    } catch (...) {
        failure = exceptionMessage(std::current_exception());
    }
    if (!alive)
        co_return;
    if (failure && written) {
        // Saved: only reading it back failed. Never sent again; the opener
        // reads the purchase order itself.
        failure.reset();
    } else if (failure) {
        co_await reloadAfterFailure();
        if (!alive)
            co_return;
    }
    finishSave(reportAsCreate, saved, order, failure);
}

void PurchaseOrderReceivementCubit::finishSave(bool created, std::optional<Receivement> saved,
    std::optional<PurchaseOrder> order, std::optional<QString> failure)
{
    m_running = false;
    PurchaseOrderReceivementState next = state();
    AsyncState<Receivement> outcome = failure ? AsyncState<Receivement>::failed(*failure)
                                              : AsyncState<Receivement>::complete(saved);
    if (!failure) {
        next.savedWithoutReadBack = !order.has_value();
        if (order)
            next.purchaseOrder = AsyncData<PurchaseOrder>::complete(*order);
    }
    if (created)
        next.createReceivementState = std::move(outcome);
    else
        next.updateReceivementState = std::move(outcome);
    emitState(std::move(next));
}

QCoro::Task<> PurchaseOrderReceivementCubit::revertReservationsOnDelete()
{
    const QString tenant = shared_device::tenantUid();
    const Receivement loaded = *state().existingReceivement.data;
    for (const ReceivementItemGroup &group : groupByPurchaseOrderItem(loaded.items)) {
        QList<OrderItemReservation> held;
        for (const ReceivementItem &item : group.items)
            held << item.reservations;
        if (!held.isEmpty())
            co_await m_repositories.orders.updateSalesOrderReservations(
                reservationMove(group.purchaseOrderItemUid, ReservationType::purchaseorder, held),
                tenant);
    }
}

QCoro::Task<> PurchaseOrderReceivementCubit::onDeleteReceivement()
{
    const auto alive = lifeGuard();
    if (m_running || !state().isExistingReceivement() || m_mode == ReceivementModeENUM::receive)
        co_return;
    m_running = true;
    PurchaseOrderReceivementState running = state();
    running.deleteReceivementState = AsyncState<>::inProgress();
    emitState(std::move(running));
    std::optional<QString> failure;
    if (m_stale && !co_await reloadAfterFailure()) {
        if (!alive)
            co_return;
        failure = t().somethingWentWrong();
    } else {
        try {
            co_await revertReservationsOnDelete();
            co_await m_repositories.receivements.deleteReceivement(
                state().existingReceivement.data->receivementUid, m_storeUid,
                shared_device::tenantUid());
        } catch (...) {
            failure = exceptionMessage(std::current_exception());
        }
    }
    if (!alive)
        co_return;
    if (failure) {
        co_await reloadAfterFailure();
        if (!alive)
            co_return;
    }
    m_running = false;
    PurchaseOrderReceivementState next = state();
    next.deleteReceivementState
        = failure ? AsyncState<>::failed(*failure) : AsyncState<>::complete();
    emitState(std::move(next));
}
