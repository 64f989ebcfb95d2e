#pragma once
// The order delivery dialog: the order's lines that may go on the delivery
// on the left, the address, carrier, date and timeslot (or a looked-up
// delivery option), warehouse and reference on the right.
//
//   const std::optional<Order> saved = co_await OrderDeliveryDialog::open(
//       context, line.deliveryUid, line.orderItemUid, order, repositories);
//   if (saved) ... the sale takes the order over
//
// Keys: the activator with Enter saves, with A marks all, with F looks up a
// delivery option (while one may be looked up) and with X deletes the
// delivery (after a question). It answers the order as the backend holds it
// after a save or a deletion, nothing when closed.

#include "features/orders/order_delivery/order_delivery_cubit.h"
#include "features/shared/items_action/global_items_action_dialog.h"

#include <QCoroTask>
#include <QPointer>

#include <memory>
#include <optional>

class CountryRepository;
class StockRepository;

struct OrderDeliveryDialogRepositories {
    OrderRepository &orders;
    DeliveryRepository &deliveries;
    WarehouseRepository &warehouses;
    TimeslotRepository &timeslots;
    StockRepository &stock;
    CountryRepository &countries;

    OrderDeliveryRepositories holder() const
    {
        return { orders, deliveries, warehouses, timeslots };
    }
};

class OrderDeliveryDialog final : public GlobalItemsActionDialog<OrderDeliveryCubit> {
public:
    OrderDeliveryDialog(Order order, std::optional<QString> deliveryUid,
        std::optional<QString> orderItemUid, OrderDeliveryDialogRepositories repositories,
        QWidget *parent);
    // Over a state holder made elsewhere (a preview); the dialog takes it over.
    OrderDeliveryDialog(
        OrderDeliveryCubit *holder, OrderDeliveryDialogRepositories repositories, QWidget *parent);

    static QCoro::Task<std::optional<Order>> open(QWidget *context,
        std::optional<QString> deliveryUid, std::optional<QString> orderItemUid, Order order,
        OrderDeliveryDialogRepositories repositories);

    const OrderDeliveryDialogRepositories &repositories() const { return m_repositories; }
    // The confirmation, then the deletion; nothing for a new delivery.
    void requestDelete();
    // The lookup over the selected lines; nothing without an address or
    // with a mixed selection.
    void findDeliveryOption();

private:
    OrderDeliveryDialog(OrderDeliveryCubit *holder, OrderDeliveryDialogRepositories repositories,
        QWidget *parent, std::shared_ptr<QPointer<OrderDeliveryDialog>> self);
    void onCubitState(const OrderDeliveryState &previous, const OrderDeliveryState &current);

    OrderDeliveryDialogRepositories m_repositories;
    bool m_asking = false;
};
