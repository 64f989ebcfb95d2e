#pragma once
// The return / exchange dialog over an order: pick lines and quantities,
// the warehouse the goods go back into and a reason, then "Create return".
//
//   std::optional<Order> credit = co_await OrderCreditDialog::open(context, order, repositories);
//   if (credit) ... open it at the till in return mode, without a second PIN
//
// Where the tenant asks for a PIN before crediting, the dialog has it
// confirmed by the backend (a fresh sign-in with the user's code and PIN),
// so the credit lines go out with a user token minted inside the PIN
// window; the backend refuses credit lines without one.

#include "features/orders/order_credit/order_credit_cubit.h"
#include "features/shared/items_action/global_items_action_dialog.h"

#include <QCoroTask>

#include <functional>

#include <QPointer>

#include <memory>
#include <optional>

class AuthRepository;
class StockRepository;

struct OrderCreditRepositories {
    OrderRepository &orders;
    WarehouseRepository &warehouses;
    StockRepository &stock;
    ReasonsRepository &reasons;
    AuthRepository &auth;
    // An order that already credits a line opens read-only through this
    // when set (its number is then a button).
    std::function<void(QWidget *context, Order order)> openOrderReadOnly = {};
};

// The PIN gate of crediting: the local confirmation, then, where the tenant
// asks for a PIN, the backend's through a fresh sign-in. False when the user
// gave up or the backend refused; a refusal is shown as an error banner.
QCoro::Task<bool> confirmCreditPin(QWidget *context, AuthRepository &auth);

class OrderCreditDialog final : public GlobalItemsActionDialog<OrderCreditCubit> {
public:
    OrderCreditDialog(Order order, OrderCreditRepositories repositories, QWidget *parent);
    // Over a state holder made elsewhere (a preview); the dialog takes it over.
    OrderCreditDialog(
        OrderCreditCubit *cubit, OrderCreditRepositories repositories, QWidget *parent);

    // The credit order, or nothing when closed without one.
    static QCoro::Task<std::optional<Order>> open(
        QWidget *context, Order order, OrderCreditRepositories repositories);

    // What the submit button and activator+Enter run: the PIN, then the submission.
    void submitWithPin();
    // Esc and the close button: asks while lines are picked, and removes an
    // unfinished credit order before it closes.
    void onCloseRequested();

    const std::function<void(QWidget *, Order)> &openOrderReadOnly() const
    {
        return m_openOrderReadOnly;
    }

private:
    OrderCreditDialog(OrderCreditCubit *cubit, OrderCreditRepositories repositories,
        QWidget *parent, std::shared_ptr<QPointer<OrderCreditDialog>> self);
    void onCubitState(const OrderCreditState &previous, const OrderCreditState &current);
    void pointAtWarehouse();

    AuthRepository &m_auth;
    std::function<void(QWidget *, Order)> m_openOrderReadOnly;
};

// The lines of an order that cannot be credited, in a small information dialog.
QCoro::Task<> openUnallowedCreditItemsDialog(QWidget *context, QList<OrderItem> orderItems);
// The same dialog, made and not shown.
GlobalDialog *unallowedCreditItemsDialog(const QList<OrderItem> &orderItems, QWidget *parent);

// Quantity in units as the rows show it: 1, 1.5, -2.
QString creditQuantityText(qint64 hundredths);
