#pragma once
// Delivering reserved goods of a sold order out of the store: per line the
// quantity handed out, the warehouse it leaves from and, for serial-numbered
// goods, the serial number. Lines on no delivery go into one delivery made
// for this dialog.
//
// After a failure the rows are rebuilt from the order the backend now holds
// (a line delivered before the failure is no longer picked) and the delivery
// made here is kept, so a retry delivers every pick once and makes no second
// delivery; warehouse moves already saved are not sent again.

#include "data/models/orders/order_model.h"
#include "data/models/stock/stock_model.h"
#include "data/models/stock/warehouse_model.h"
#include "data/support/async/async_data.h"
#include "ui/items_action/global_items_action_dialog_cubit.h"

#include <QCoroTask>
#include <QMap>

#include <optional>

class OrderRepository;
class StockRepository;

struct OrderDeliverActionInputDetails {
    qint64 quantity = 0; // hundredths; 0 is not picked
    QString serialnumber = {};
    WarehouseInfo warehouseInfo = {};
    bool operator==(const OrderDeliverActionInputDetails &) const = default;
};

struct OrderDeliverActionItem
    : GlobalItemsActionItem<OrderDeliverActionItem, OrderItem, OrderDeliverActionInputDetails> {
    QString itemUid() const { return item.orderItemUid; }
    bool isFinished() const
    {
        return item.quantityDelivered == item.quantityOrdered - item.quantityCredited
            || item.quantityDelivered == item.quantityOrdered;
    }
    bool isAllowed() const
    {
        return !isFinished() && item.isDeliverAllowedAction() && !item.orderReceiptUid.isEmpty();
    }
    bool isSelected() const { return inputDetails.quantity != 0; }
    bool isFullySelected() const { return inputDetails.quantity == item.quantityReserved; }
    bool isWarehouseChanged() const
    {
        return inputDetails.warehouseInfo.warehouseUid != item.warehouseUid;
    }
    bool operator==(const OrderDeliverActionItem &) const = default;

    static OrderDeliverActionItem fresh(const OrderItem &line);
};

// An empty serial number asks for a new one.
struct OrderItemDeliverUpdate {
    std::optional<qint64> quantity = {};
    std::optional<QString> serialnumber = {};
    std::optional<WarehouseInfo> warehouseInfo = {};
};

struct OrderDeliverState : GlobalItemsActionDialogState<OrderDeliverActionItem> {
    std::optional<QString> deliveryUid = {}; // the delivery the dialog was opened from
    AsyncData<Order> order = {};
    QMap<QString, QList<WarehouseStockDetails>> warehouseStockDetails = {};
    // The submission; its value is the number of whole units delivered.
    AsyncState<qint64> deliverySubmissionState = {};
    AsyncState<> saveWarehouseChangesState = {};
    // The delivery made by a submission of this dialog, kept for a retry.
    std::optional<QString> createdDeliveryUid = {};

    bool operator==(const OrderDeliverState &) const = default;

    bool isAnySelected() const;
};

class OrderDeliverCubit final : public GlobalItemsActionDialogCubit<OrderDeliverActionItem,
                                    OrderItemDeliverUpdate, OrderDeliverState> {
public:
    // Starts loading at once.
    OrderDeliverCubit(QString orderUid, QString storeUid, std::optional<QString> deliveryUid,
        OrderRepository &orders, StockRepository &stock, QObject *parent = nullptr);
    // Starts from the given state and loads nothing: for previews of the dialog.
    OrderDeliverCubit(OrderDeliverState shown, OrderRepository &orders, StockRepository &stock,
        QObject *parent = nullptr);

    QCoro::Task<> onInit() override;
    QCoro::Task<> onSubmitted() override;
    QCoro::Task<std::optional<OrderDeliverActionItem>> updateItem(
        OrderDeliverActionItem row, OrderItemDeliverUpdate update) override;
    OrderItemDeliverUpdate getToggleOnUpdate(const OrderDeliverActionItem &row) const override;
    OrderItemDeliverUpdate toggleOffUpdate() const override;

    QCoro::Task<> onItemChanged(QString orderItemUid, OrderItemDeliverUpdate update);
    // Moves the rows whose warehouse changed, without delivering anything.
    QCoro::Task<> onSaveWarehouseChanges();

private:
    // Moves the rows whose warehouse changed and answers the order read
    // again; reads values only, so it may run on after the holder is gone.
    static QCoro::Task<Order> saveWarehouseChanges(OrderRepository *orders,
        QList<OrderDeliverActionItem> rows, QString orderUid, QString storeUid, QString tenant);
    // The rows over the order the backend holds now: a row whose line did
    // not change keeps its choices, the others start afresh.
    QList<OrderDeliverActionItem> rebuiltRows(const Order &order) const;

    QString m_orderUid;
    QString m_storeUid;
    OrderRepository &m_orders;
    StockRepository &m_stock;
    bool m_running = false;
};
