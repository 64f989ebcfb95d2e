#pragma once
// The picking screen of one order handling: the order's lines to mark (with
// the warehouse and serial number each leaves with), its summary, the
// buttons that move the handling, show the order, text the customer and
// print notes and shipping labels, and, once every line is marked, the
// completion options and Complete (activator + Enter).
//
//   const std::optional<Order> order
//       = co_await OrderHandlingOpenDialog::open(context, handling, order, repositories);
//
// It answers the order as it leaves it: reloaded after a completion, else
// as loaded; nothing when the order never loaded.

#include "features/orders/order_handling_open/order_handling_open_cubit.h"
#include "features/orders/order_repositories.h"
#include "features/shared/items_action/global_items_action_dialog.h"

#include <QCoroTask>
#include <QPointer>

#include <memory>
#include <optional>

class NotificationRepository;
class OrderHandlingRepository;
class OrderHandlingOpenSelectedActionsWidget;
class TemplateRepository;
class WarehouseRepository;

struct OrderHandlingOpenRepositories {
    OrderRepositories orders;
    OrderHandlingRepository &orderHandlings;
    TemplateRepository &templates;
    NotificationRepository &notifications;
    WarehouseRepository &warehouses;
};

class OrderHandlingOpenDialog final : public GlobalItemsActionDialog<OrderHandlingOpenCubit> {
public:
    // Takes the state holder over.
    OrderHandlingOpenDialog(OrderHandlingOpenCubit *holder,
        OrderHandlingOpenRepositories repositories, QWidget *parent);

    // Made for the order's first handling record of this handling type, not shown.
    static OrderHandlingOpenDialog *create(QWidget *context, const Handling &handling,
        const Order &order, OrderHandlingOpenRepositories repositories);
    static QCoro::Task<std::optional<Order>> open(QWidget *context, Handling handling, Order order,
        OrderHandlingOpenRepositories repositories);

    void onCloseRequested();
    OrderHandlingOpenSelectedActionsWidget *selectedActions() const;
    const OrderHandlingOpenRepositories &repositories() const { return m_repositories; }

private:
    OrderHandlingOpenDialog(OrderHandlingOpenCubit *holder,
        OrderHandlingOpenRepositories repositories, QWidget *parent,
        std::shared_ptr<QPointer<OrderHandlingOpenDialog>> self);
    void onCubitState(
        const OrderHandlingOpenState &previous, const OrderHandlingOpenState &current);
    QList<QWidget *> selectedActionsFor(Context &context, Submit submit);
    void sendSms(QWidget *anchor);
    void showOrder();
    void printShippingLabels();

    OrderHandlingOpenRepositories m_repositories;
    QPointer<OrderHandlingOpenSelectedActionsWidget> m_selected;
};
