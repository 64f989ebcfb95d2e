#pragma once
// One delivery of an order, for screens that sit below the deliveries
// screens (the order ticket): a slot the shell fills at start-up, since the
// deliveries screens build on the order screens. Empty until installed:
// the ticket's delivery line then opens nothing.
//
//   if (const auto &open = deliveryOpener()) startFlow(this, open(this, delivery, order, store));

#include <QCoroTask>
#include <QString>

#include <functional>

class QWidget;

using DeliveryOpener = std::function<QCoro::Task<>(
    QWidget *context, QString deliveryUid, QString orderUid, QString storeUid)>;
void setDeliveryOpener(DeliveryOpener opener);
const DeliveryOpener &deliveryOpener();
