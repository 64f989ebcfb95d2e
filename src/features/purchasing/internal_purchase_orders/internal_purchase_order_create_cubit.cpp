/*
 * Reads the organisation's stores in onInit, keeps the two chosen stores in the state and turns
 * them into one create request in onSubmitted. Both repository calls go through run, which is
 * handed the state member that the call belongs to. The choices only copy and emit the state, so
 * nothing is sent before the submit.
 */
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_create_cubit.h"

#include "data/repository/internal_purchase_repository.h"
#include "data/repository/store_repository.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

QList<QString> InternalPurchaseOrderCreateState::unavailableFromStoreUids() const
{
    // The store picked on one side is barred on the other, which is what keeps the two apart; with
    // no choice yet, nothing is barred.
    return toStore ? QList<QString> { toStore->storeUid } : QList<QString> {};
}

QList<QString> InternalPurchaseOrderCreateState::unavailableToStoreUids() const
{
    return fromStore ? QList<QString> { fromStore->storeUid } : QList<QString> {};
}

InternalPurchaseOrderCreateCubit::InternalPurchaseOrderCreateCubit(StoreRepository &stores,
    InternalPurchaseRepository &internalPurchases, QString organizationUid, QString tenantUid,
    QString creatingStoreUid, QObject *parent)
    : Cubit(InternalPurchaseOrderCreateState {}, parent)
    , m_stores(stores)
    , m_internalPurchases(internalPurchases)
    , m_organizationUid(std::move(organizationUid))
    , m_tenantUid(std::move(tenantUid))
    , m_creatingStoreUid(std::move(creatingStoreUid))
{
}

QCoro::Task<> InternalPurchaseOrderCreateCubit::onInit()
{
    // The ids are copied, but the repository is held by address, so it must outlive the read.
    auto read = [stores = &m_stores, tenant = m_tenantUid,
                    organizationUid = m_organizationUid]() -> QCoro::Task<QList<Store>> {
        co_return (co_await stores->listStores(
                       tenant, std::nullopt, std::nullopt, std::nullopt, organizationUid))
            .items;
    };
    co_await run(&InternalPurchaseOrderCreateState::availableStores, std::move(read));
}

void InternalPurchaseOrderCreateCubit::onFromStoreChanged(std::optional<Store> store)
{
    auto s = state();
    s.fromStore = std::move(store);
    // The outcome of an earlier create belonged to the earlier pair of stores, so a new choice
    // drops it.
    s.createInternalPurchaseOrder = {};
    emitState(s);
}

void InternalPurchaseOrderCreateCubit::onToStoreChanged(std::optional<Store> store)
{
    auto s = state();
    s.toStore = std::move(store);
    s.createInternalPurchaseOrder = {};
    emitState(s);
}

QCoro::Task<> InternalPurchaseOrderCreateCubit::onSubmitted()
{
    // A second submit while the first is still running ends here, so a repeated press does not
    // create a second order.
    if (state().createInternalPurchaseOrder.isInProgress())
        co_return;
    // The form refuses this already; a request without both would only fail.
    if (!state().fromStore || !state().toStore)
        co_return;
    InternalPurchaseOrderCreate create;
    create.sendingStoreUid = state().fromStore->storeUid;
    create.receivingStoreUid = state().toStore->storeUid;
    create.creatingStoreUid = m_creatingStoreUid;
    auto send = [internalPurchases = &m_internalPurchases, create,
                    organizationUid = m_organizationUid, tenant = m_tenantUid] {
        return internalPurchases->createInternalPurchaseOrder(create, organizationUid, tenant);
    };
    co_await run(&InternalPurchaseOrderCreateState::createInternalPurchaseOrder, std::move(send));
}
