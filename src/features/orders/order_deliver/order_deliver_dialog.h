#pragma once
// The deliver-out dialog over an order: per reserved line the quantity to
// hand out (whole units), the warehouse it leaves from and the serial
// number; "Deliver" registers the picks, "Save" (warehouse changes only)
// moves the lines to their new warehouses.
//
//   std::optional<Order> updated = co_await OrderDeliverDialog::open(context, order, repositories);

#include "features/orders/order_deliver/order_deliver_cubit.h"
#include "features/shared/items_action/global_items_action_dialog.h"

#include <QCoroTask>
#include <QPointer>

#include <memory>
#include <optional>

struct OrderDeliverRepositories {
    OrderRepository &orders;
    WarehouseRepository &warehouses;
    StockRepository &stock;
};

// Why these lines cannot be delivered now: each with its item code, name,
// whether it is paid, and from when it may be delivered (or "No").
QCoro::Task<> openUnallowedDeliverItemsDialog(QWidget *context, QList<OrderItem> orderItems);
// The same dialog, made and not shown.
GlobalDialog *unallowedDeliverItemsDialog(const QList<OrderItem> &orderItems, QWidget *parent);

class OrderDeliverDialog final : public GlobalItemsActionDialog<OrderDeliverCubit> {
public:
    OrderDeliverDialog(Order order, std::optional<QString> deliveryUid,
        OrderDeliverRepositories repositories, QWidget *parent);
    // Over a state holder made elsewhere (a preview); the dialog takes it over.
    OrderDeliverDialog(
        OrderDeliverCubit *holder, OrderDeliverRepositories repositories, QWidget *parent);

    // The order as the backend holds it after the delivery or the warehouse
    // moves, or nothing when closed without either.
    static QCoro::Task<std::optional<Order>> open(QWidget *context, Order order,
        OrderDeliverRepositories repositories, std::optional<QString> deliveryUid = std::nullopt);

    void onCloseRequested();

private:
    OrderDeliverDialog(OrderDeliverCubit *holder, OrderDeliverRepositories repositories,
        QWidget *parent, std::shared_ptr<QPointer<OrderDeliverDialog>> self);
    void onCubitState(const OrderDeliverState &previous, const OrderDeliverState &current);
};
