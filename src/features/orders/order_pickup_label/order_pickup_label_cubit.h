#pragma once
// Pickup labels of a sold order: one for the whole order, or one per chosen
// line that is not yet fully delivered. The backend prints them; the
// requests name no printer.

#include "data/models/orders/order_model.h"
#include "data/support/async/async_data.h"
#include "ui/items_action/global_items_action_dialog_cubit.h"

#include <QCoroTask>

class OrderRepository;

// Whether a line is chosen; nothing else is asked of a row.
struct OrderPickupLabelActionInputDetails {
    bool selected = false;
    bool operator==(const OrderPickupLabelActionInputDetails &) const = default;
};

struct OrderPickupLabelActionItem : GlobalItemsActionItem<OrderPickupLabelActionItem, OrderItem,
                                        OrderPickupLabelActionInputDetails> {
    QString itemUid() const { return item.orderItemUid; }
    bool isAllowed() const { return true; }
    bool isFinished() const { return false; }
    bool isSelected() const { return inputDetails.selected; }
    bool isFullySelected() const { return isSelected(); }
    bool operator==(const OrderPickupLabelActionItem &) const = default;
};

struct OrderPickupLabelUpdate {
    bool selected = false;
};

struct OrderPickupLabelState : GlobalItemsActionDialogState<OrderPickupLabelActionItem> {
    Order order = {};
    // Kept through changes that do not name it, unlike the other dialogs'
    // operations: the dialog reacts to its changes only.
    AsyncState<> printState = {};

    bool operator==(const OrderPickupLabelState &) const = default;
};

class OrderPickupLabelCubit final : public GlobalItemsActionDialogCubit<OrderPickupLabelActionItem,
                                        OrderPickupLabelUpdate, OrderPickupLabelState> {
public:
    // Builds the rows at once (no request).
    OrderPickupLabelCubit(Order order, OrderRepository &orders, QObject *parent = nullptr);

    QCoro::Task<> onInit() override;
    // The chosen lines' labels.
    QCoro::Task<> onSubmitted() override;
    QCoro::Task<std::optional<OrderPickupLabelActionItem>> updateItem(
        OrderPickupLabelActionItem row, OrderPickupLabelUpdate update) override;
    OrderPickupLabelUpdate getToggleOnUpdate(const OrderPickupLabelActionItem &) const override
    {
        return { true };
    }
    OrderPickupLabelUpdate toggleOffUpdate() const override { return { false }; }

    QCoro::Task<> onPrintPickupLabelForOrder();
    QCoro::Task<> onPrintPickupLabelsForOrderItems();

private:
    QCoro::Task<> print(std::optional<QList<QString>> orderItemUids);

    OrderRepository &m_orders;
};

// Delivered in full: delivered equals ordered, or ordered minus credited.
bool isPickupLineFinished(const OrderItem &line);
