#pragma once
// One delivery of an order, for screens that sit below the deliveries
// screens (the order ticket): a slot the shell fills at start-up, since the
// deliveries screens build on the order screens. Empty until installed:
// the ticket's delivery line then opens nothing.
//
//   if (const auto &open = deliveryOpener()) startFlow(this, open(this, delivery, order, store));

#include "data/models/deliveries/order_delivery_model.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// Answers the delivery as the dialog left it, or nothing.
using DeliveryOpener = std::function<QCoro::Task<std::optional<OrderDelivery>>(
    QWidget *context, QString deliveryUid, QString orderUid, QString storeUid)>;
void setDeliveryOpener(DeliveryOpener opener);
const DeliveryOpener &deliveryOpener();
