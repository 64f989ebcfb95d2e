#pragma once
// When the cashier asks for a delivery of an order that has deliveries
// already: one of them, or a new one.
//
//   const auto chosen = co_await ExistingDeliveriesDialog::open(context, deliveries);
//   if (!chosen) return;                 // dismissed: no delivery dialog
//   openDelivery(chosen->deliveryUid);   // none: a new delivery
//
// The activator with Enter asks for a new delivery wherever the focus is.

#include "data/models/deliveries/order_delivery_model.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalDialog;

struct ExistingDeliveriesDialogResult {
    std::optional<QString> deliveryUid = {}; // none: create a new delivery
    bool operator==(const ExistingDeliveriesDialogResult &) const = default;
};

namespace ExistingDeliveriesDialog {
GlobalDialog *create(QWidget *context, const QList<OrderDeliveryWithDetails> &deliveries);
QCoro::Task<std::optional<ExistingDeliveriesDialogResult>> open(
    QWidget *context, QList<OrderDeliveryWithDetails> deliveries);
} // namespace ExistingDeliveriesDialog

// The key and value lines of one delivery: date, method, warehouses,
// address and, when there are any, the goods.
class OrderDeliveryListTileBodyWidget : public QWidget {
    Q_OBJECT
public:
    explicit OrderDeliveryListTileBodyWidget(
        const OrderDeliveryWithDetails &delivery, QWidget *parent = nullptr);
};

// One delivery as a focusable tile; with a tap action it carries a chevron
// and choosing it calls the action, without one it is not actionable.
QWidget *orderDeliveryListTile(const OrderDeliveryWithDetails &delivery, bool autofocus,
    std::function<void(const OrderDeliveryWithDetails &)> onTap = {});
