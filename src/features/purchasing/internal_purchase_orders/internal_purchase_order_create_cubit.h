#pragma once
// The create dialog's state holder: the organisation's stores, the chosen
// sending and receiving store (never the same one), and the create request.
// The creating store is the signed-in user's, whichever two stores trade.

#include "data/models/parties/store_model.h"
#include "data/models/purchasing/internal_purchase_order_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>
#include <QList>

class InternalPurchaseRepository;
class StoreRepository;

struct InternalPurchaseOrderCreateState {
    AsyncData<QList<Store>> availableStores = {};
    std::optional<Store> fromStore = {};
    std::optional<Store> toStore = {};
    AsyncData<InternalPurchaseOrder> createInternalPurchaseOrder = {};

    bool operator==(const InternalPurchaseOrderCreateState &) const = default;

    QList<QString> unavailableFromStoreUids() const;
    QList<QString> unavailableToStoreUids() const;
};

class InternalPurchaseOrderCreateCubit final : public Cubit<InternalPurchaseOrderCreateState> {
    Q_OBJECT
public:
    InternalPurchaseOrderCreateCubit(StoreRepository &stores,
        InternalPurchaseRepository &internalPurchases, QString organizationUid, QString tenantUid,
        QString creatingStoreUid, QObject *parent = nullptr);

    QCoro::Task<> onInit();
    void onFromStoreChanged(std::optional<Store> store);
    void onToStoreChanged(std::optional<Store> store);
    // Sends nothing unless both stores are chosen (the form checks first).
    QCoro::Task<> onSubmitted();

private:
    StoreRepository &m_stores;
    InternalPurchaseRepository &m_internalPurchases;
    QString m_organizationUid;
    QString m_tenantUid;
    QString m_creatingStoreUid;
};
