#pragma once
// Delivering order lines out in the demo tenant: a line delivered into a
// delivery counts the quantity as delivered and joins that delivery, and
// sold orders whose lines are paid and reserved, made on request.

#include "standin_backend.h"

#include <QString>

namespace standin {

void registerOrderDeliverOutDemo(Backend &backend);

// A paid order of the demo store with three reserved lines on no delivery
// ("first", "second", "third": 2, 1.5 and 1 units reserved), a line already
// in delivery "demo-delivery-kept" ("inDelivery"), a line not yet paid
// ("unpaid") and a delivered one ("delivered").
struct DeliverOutDemoOrder {
    QString orderUid;
    QString first, second, third, inDelivery, unpaid, delivered;
};
DeliverOutDemoOrder seedDeliverOutDemoOrder(Backend &backend);

} // namespace standin
