#pragma once
// Crediting lines of a sold order: the user picks lines and quantities, the
// warehouse the goods go back into and a return reason; the submission makes
// a new order in the device's store with one negative line per picked line,
// each linked to the line it credits.
//
// A submission that failed after the credit order was made keeps that order:
// the next one reads it back and adds only the picked lines it does not
// credit yet, so a retry never makes a second credit order nor credits a line
// twice. Closing the dialog then deletes the unfinished credit order.
//
// A create that got no answer may have made the credit order all the same:
// before another is sent, and before the dialog closes, the order it made is
// looked for among the store's open orders of the customer (those there
// before the create are told apart) and taken as the credit order.

#include "data/models/orders/order_model.h"
#include "data/models/reference/reference_list_model.h"
#include "data/models/stock/warehouse_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/lost_answer.h"
#include "ui/items_action/global_items_action_dialog_cubit.h"

#include <QCoroTask>
#include <QDateTime>
#include <QSet>

#include <optional>

class OrderRepository;
class ReasonsRepository;
class WarehouseRepository;

struct OrderCreditActionInputDetails {
    qint64 quantity = 0; // hundredths; 0 is not picked
    QString serialnumber = {};
    bool operator==(const OrderCreditActionInputDetails &) const = default;
};

struct OrderCreditActionItem
    : GlobalItemsActionItem<OrderCreditActionItem, OrderItem, OrderCreditActionInputDetails> {
    QString itemUid() const { return item.orderItemUid; }
    bool isFinished() const { return item.quantityOrdered == item.quantityCredited; }
    bool isAllowed() const { return !isFinished() && item.isCreditAllowed(); }
    bool isSelected() const { return inputDetails.quantity != 0; }
    qint64 quantityUnfinished() const { return item.quantityOrdered - item.quantityCredited; }
    bool isFullySelected() const { return inputDetails.quantity == quantityUnfinished(); }
    bool requiresAdditionalInformation() const;
    bool operator==(const OrderCreditActionItem &) const = default;
};

// No quantity toggles the row; the switch-off update also clears the serial number.
struct OrderItemCreditUpdate {
    std::optional<qint64> quantity = {};
    std::optional<QString> serialnumber = {};
};

struct OrderCreditState : GlobalItemsActionDialogState<OrderCreditActionItem> {
    AsyncData<Order> order = {};
    QList<WarehouseAccess> warehouses = {};
    std::optional<WarehouseAccess> selectedWarehouse = {};
    std::optional<Reason> selectedReturnReason = {};
    AsyncData<QList<Reason>> creditReasons = {};
    AsyncData<QList<Order>> alreadyCreditedOrderItemsOrders = {};
    // The submission; its value is the credit order as its creation answered.
    AsyncState<Order> createCreditOrderState = {};
    // The credit order a failed submission left behind, for the retry and
    // for its removal when the dialog closes.
    std::optional<Order> incompleteCreditOrder = {};
    // Counts the refusals for want of a warehouse, so the view can point at it.
    int warehouseRequests = 0;

    bool operator==(const OrderCreditState &) const = default;

    // The loaded orders that credit this line, distinct, in load order;
    // nothing when the line has no credit links or they are not loaded.
    std::optional<QList<Order>> getAlreadyCreditedOrdersForOrderItem(
        const OrderItem &orderItem) const;
};

class OrderCreditCubit final : public GlobalItemsActionDialogCubit<OrderCreditActionItem,
                                   OrderItemCreditUpdate, OrderCreditState> {
public:
    // Starts loading at once.
    OrderCreditCubit(QString orderUid, QString storeUid, OrderRepository &orders,
        WarehouseRepository &warehouses, ReasonsRepository &reasons, QObject *parent = nullptr);
    // Starts from the given state and loads nothing: for previews of the dialog.
    OrderCreditCubit(OrderCreditState shown, OrderRepository &orders,
        WarehouseRepository &warehouses, ReasonsRepository &reasons, QObject *parent = nullptr);

    QCoro::Task<> onInit() override;
    QCoro::Task<> onSubmitted() override;
    QCoro::Task<std::optional<OrderCreditActionItem>> updateItem(
        OrderCreditActionItem row, OrderItemCreditUpdate update) override;
    OrderItemCreditUpdate getToggleOnUpdate(const OrderCreditActionItem &row) const override;
    OrderItemCreditUpdate toggleOffUpdate() const override;

    void onReturnReasonChanged(std::optional<Reason> reason);
    void onWarehouseChanged(std::optional<WarehouseAccess> warehouse);
    QCoro::Task<> onItemChanged(QString orderItemUid, OrderItemCreditUpdate update);

    // Deletes the credit order a failed submission left; the failure's
    // message when it could not be deleted (it then stays in the state).
    QCoro::Task<std::optional<QString>> discardIncompleteCreditOrder();
    // A failed submission left a credit order, or may have: a create that
    // got no answer and whose order was not found yet.
    bool mayHaveLeftACreditOrder() const
    {
        return state().incompleteCreditOrder || m_unansweredCreate;
    }

    // Among the return warehouses, the store's default return warehouse, or
    // its default warehouse when it names no return warehouse.
    static std::optional<WarehouseAccess> defaultReturnWarehouse(const QList<WarehouseAccess> &all,
        const QString &defaultReturnWarehouseUid, const QString &defaultWarehouseUid);

private:
    QCoro::Task<> loadAlreadyCreditedOrders(Order order);
    QCoro::Task<Order> createCreditOrder(Order credited, QList<OrderCreditActionItem> picked,
        WarehouseAccess warehouse, std::optional<Reason> reason);
    // The customer's open orders before a create whose answer was lost.
    using UnansweredCreate = UnansweredSend<QSet<QString>>;
    // The store's open orders of the customer made lately: what a create
    // without an answer is told apart from, and where its order is found.
    static QCoro::Task<QList<Order>> recentOpenOrdersOf(OrderRepository *orders,
        QString customerUid, QDateTime since, QString store, QString tenant);
    static QCoro::Task<std::optional<Order>> creditOrderMadeWithoutAnswer(OrderRepository *orders,
        Order credited, UnansweredCreate unanswered, QString store, QString tenant);
    void requestWarehouse();

    QString m_orderUid;
    QString m_storeUid;
    OrderRepository &m_orders;
    WarehouseRepository &m_warehouses;
    ReasonsRepository &m_reasons;
    bool m_submitting = false;
    std::optional<UnansweredCreate> m_unansweredCreate;
};
