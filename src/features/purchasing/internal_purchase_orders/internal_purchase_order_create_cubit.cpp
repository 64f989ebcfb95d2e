#include "features/purchasing/internal_purchase_orders/internal_purchase_order_create_cubit.h"

#include "data/repository/internal_purchase_repository.h"
#include "data/repository/store_repository.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

QList<QString> InternalPurchaseOrderCreateState::unavailableFromStoreUids() const
{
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
    const auto alive = lifeGuard();
    auto s = state();
    s.availableStores = AsyncData<QList<Store>>::inProgress();
    emitState(s);
    AsyncData<QList<Store>> stores;
    try {
        auto read = m_stores.listStores(
            m_tenantUid, std::nullopt, std::nullopt, std::nullopt, m_organizationUid);
        stores = AsyncData<QList<Store>>::complete((co_await std::move(read)).items);
    } catch (...) {
        stores = AsyncData<QList<Store>>::failed(exceptionMessage(std::current_exception()));
    }
    if (!alive)
        co_return;
    s = state();
    s.availableStores = std::move(stores);
    emitState(s);
}

void InternalPurchaseOrderCreateCubit::onFromStoreChanged(std::optional<Store> store)
{
    auto s = state();
    s.fromStore = std::move(store);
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
    if (state().createInternalPurchaseOrder.isInProgress())
        co_return;
    // The form refuses this already; a request without both would only fail.
    if (!state().fromStore || !state().toStore)
        co_return;
    const auto alive = lifeGuard();
    auto s = state();
    s.createInternalPurchaseOrder = AsyncData<InternalPurchaseOrder>::inProgress();
    emitState(s);
    InternalPurchaseOrderCreate create;
    create.sendingStoreUid = state().fromStore->storeUid;
    create.receivingStoreUid = state().toStore->storeUid;
    create.creatingStoreUid = m_creatingStoreUid;
    AsyncData<InternalPurchaseOrder> outcome;
    try {
        auto request = m_internalPurchases.createInternalPurchaseOrder(
            create, m_organizationUid, m_tenantUid);
        outcome = AsyncData<InternalPurchaseOrder>::complete(co_await std::move(request));
    } catch (...) {
        outcome
            = AsyncData<InternalPurchaseOrder>::failed(exceptionMessage(std::current_exception()));
    }
    if (!alive)
        co_return;
    s = state();
    s.createInternalPurchaseOrder = std::move(outcome);
    emitState(s);
}
