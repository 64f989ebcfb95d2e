#pragma once
// The pickup label dialog: one label for the whole order, or one per chosen
// line that is still to be collected.
//
//   co_await OrderPickupLabelDialog::open(this, order, { orders, warehouses, stock });
//
// The print-for-order button has the focus at first; choosing every row
// moves it to the print-chosen button, choosing none moves it back. Esc
// does nothing while a print runs; a printed label closes the dialog.

#include "features/orders/order_pickup_label/order_pickup_label_cubit.h"
#include "features/shared/items_action/global_items_action_dialog.h"

#include <QCoroTask>

#include <memory>

// The two action buttons' nodes, set once each, beside the rows' nodes.
class OrderPickupLabelFocusManager final
    : public GlobalItemsActionDialogFocusManager<OrderPickupLabelCubit> {
public:
    using GlobalItemsActionDialogFocusManager::GlobalItemsActionDialogFocusManager;

    void setActionFocusNodes(
        ItemsActionFocusNode *secondaryActionFocusNode, ItemsActionFocusNode *submitFocusNode);
    ItemsActionFocusNode *secondaryActionFocusNode() const { return m_secondary; }
    ItemsActionFocusNode *submitFocusNode() const { return m_submit; }

private:
    QPointer<ItemsActionFocusNode> m_secondary;
    QPointer<ItemsActionFocusNode> m_submit;
};

struct OrderPickupLabelRepositories {
    OrderRepository &orders;
    WarehouseRepository &warehouses;
    StockRepository &stock;
};

struct OrderPickupLabelNodes;

class OrderPickupLabelDialog final : public GlobalItemsActionDialog<OrderPickupLabelCubit> {
public:
    OrderPickupLabelDialog(
        Order order, OrderPickupLabelRepositories repositories, QWidget *parent = nullptr);
    // Over a state holder made elsewhere (a preview); the dialog takes it over.
    OrderPickupLabelDialog(OrderPickupLabelCubit *cubit, OrderPickupLabelRepositories repositories,
        QWidget *parent = nullptr);

    static QCoro::Task<> open(
        QWidget *context, Order order, OrderPickupLabelRepositories repositories);

    ItemsActionFocusNode *secondaryActionFocusNode() const;
    ItemsActionFocusNode *submitFocusNode() const;
    void onCloseRequested();

private:
    OrderPickupLabelDialog(OrderPickupLabelCubit *cubit, OrderPickupLabelRepositories repositories,
        QWidget *parent, std::shared_ptr<OrderPickupLabelNodes> nodes);
    void onCubitState(const OrderPickupLabelState &previous, const OrderPickupLabelState &current);

    std::shared_ptr<OrderPickupLabelNodes> m_nodes;
};
