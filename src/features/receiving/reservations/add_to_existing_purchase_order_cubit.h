#pragma once
// Puts purchase requests on a purchase order that exists already: single
// sales-order lines (each becomes a purchase-order line reserved for it) or
// whole requested products (lines with a note on their own, the rest on one
// note-less line, raised when it does not cover the request).
//
// The purchase order is read again first; one that no longer takes
// reservations stops the run with a message. A retry after a failure adds
// no second purchase-order line for a sales line: the lines made by earlier
// runs of this state holder are reused, only their missing reservations
// are made again.

#include "data/models/purchasing/purchase_order_model.h"
#include "data/models/purchasing/purchase_request_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "features/sale/sale_cubit/purchase_order_items_add_ledger.h"

#include <QCoroTask>
#include <QHash>
#include <QList>

#include <memory>
#include <optional>

class OrderRepository;
class PurchaseRepository;

struct AddToExistingPurchaseOrderResult {
    PurchaseOrder purchaseOrder;
    int failedCount = 0;
    bool operator==(const AddToExistingPurchaseOrderResult &) const = default;
};

using AddToExistingPurchaseOrderState = AsyncState<AddToExistingPurchaseOrderResult>;

class AddToExistingPurchaseOrderCubit final : public Cubit<AddToExistingPurchaseOrderState> {
    Q_OBJECT
public:
    struct Input {
        std::optional<QList<PurchaseRequestOrderLine>> orderLinesToAdd = {};
        std::optional<QList<PurchaseRequestProduct>> productsToAdd = {};
    };

    // Starts adding at once.
    AddToExistingPurchaseOrderCubit(Input input, PurchaseOrder purchaseOrder,
        PurchaseRepository &purchases, OrderRepository &orders, QObject *parent = nullptr);
    // Starts from the given state and runs nothing: for previews.
    AddToExistingPurchaseOrderCubit(AddToExistingPurchaseOrderState shown,
        PurchaseRepository &purchases, OrderRepository &orders, QObject *parent = nullptr);

    // The run; again after an error. A run under way is not started twice.
    QCoro::Task<> onInit();

    // The lines in the order they are added: orders as first met, then the
    // lines of each by sort order and uid.
    static QList<PurchaseRequestOrderLine> orderedLines(QList<PurchaseRequestOrderLine> lines);

private:
    QCoro::Task<PurchaseOrder> addLines(PurchaseOrder order, QString tenantUid);
    QCoro::Task<PurchaseOrder> addProducts(PurchaseOrder order, QString tenantUid);

    Input m_input;
    PurchaseOrder m_purchaseOrder;
    PurchaseRepository &m_purchases;
    OrderRepository &m_orders;
    int m_failedCount = 0;
    bool m_running = false;
    // Shared with the run, which may outlive this holder.
    std::shared_ptr<PurchaseOrderItemsAddLedger> m_ledger;
    // Noted request lines of the product mode already on the purchase order.
    std::shared_ptr<QHash<QString, QString>> m_notedLinesAdded;
};
