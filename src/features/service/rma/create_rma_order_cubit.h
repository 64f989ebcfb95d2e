#pragma once
// The state of the RMA creation: the purchase order and lines it was opened
// with, the chosen reason (its description), store, supplier and warehouse,
// the two references, and the creation's outcome.
//
// A submit creates the order once and then adds each line, one request
// after the other. When a line fails the created order is kept: the next
// submit adds only the lines not yet on it, so a retry never makes a
// second order. A submit while one runs does nothing.

#include "data/models/purchasing/purchase_order_model.h"
#include "data/models/rma/rma_order_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class RMAOrderRepository;

struct CreateRmaOrderState {
    std::optional<PurchaseOrder> purchaseOrder = {};
    std::optional<QList<ProductQuantityDetails>> products = {};
    QString warehouseUid = {};
    QString reasonUid = {}; // the chosen reason's description
    QString storeUid = {};
    QString supplierUid = {};
    QString ourReference = {};
    QString suppliersReference = {};
    AsyncState<RMAOrder> createRmaOrderState = {};

    // The lines never change; they compare by their values.
    bool operator==(const CreateRmaOrderState &other) const;

    struct Changes {
        std::optional<QString> warehouseUid = {};
        std::optional<QString> reasonUid = {};
        std::optional<QString> storeUid = {};
        std::optional<QString> supplierUid = {};
        std::optional<QString> ourReference = {};
        std::optional<QString> suppliersReference = {};
        std::optional<AsyncState<RMAOrder>> createRmaOrderState = {};
    };
    CreateRmaOrderState copyWith(Changes changes) const;
};

class CreateRmaOrderCubit final : public Cubit<CreateRmaOrderState> {
public:
    // deviceStoreUid: the store preset without a purchase order.
    CreateRmaOrderCubit(RMAOrderRepository &repository, std::optional<PurchaseOrder> purchaseOrder,
        std::optional<QList<ProductQuantityDetails>> products, QString deviceStoreUid,
        QObject *parent = nullptr);

    void onReasonChanged(QString description);
    void onStoreChanged(QString storeUid);
    void onSupplierChanged(QString supplierUid);
    void onWarehouseChanged(QString warehouseUid);
    void onOurReferenceChanged(QString text);
    void onSuppliersReferenceChanged(QString text);
    QCoro::Task<> onSubmit();

    // The order made by an earlier submit whose lines did not all arrive.
    const std::optional<RMAOrder> &createdOrder() const { return m_created; }

private:
    RMAOrderRepository &m_repository;
    std::optional<RMAOrder> m_created;
    int m_linesAdded = 0;
};
