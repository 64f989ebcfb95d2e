#pragma once
// Picking in the demo tenant: an order handling moves through its states,
// the pickup handling's completion template reads back, Profrakt books a
// shipment for a delivery (a shipping id, and the label printed) and
// prints a booked shipment's label again; and orders made on request that
// carry a handling in each state, and customer orders whose lines are
// delivered, ready or short of stock, reserved on purchase orders.

#include "standin_backend.h"

#include <QString>

namespace standin {

// The completion template: each placeholder twice, with text around them.
inline constexpr const char *kDemoHandlingTemplateText
    = "Hei! Ordre {{.OrderNumber}} er klar i {{.StoreName}}, {{.StoreAddress}}. "
      "Ta med ordre {{.OrderNumber}} til {{.StoreName}} ({{.StoreAddress}}).";

void registerOrderHandlingDemo(Backend &backend);

// A sold order of the demo store carrying the pickup handling
// ("demo-handling-pickup") in the given state, for customer Kari Nordmann
// (mobile +4791234567, e-mail kari@example.com; `mobile` and `email` clear
// them). Lines: "plain" (with a note), "serialMissing" (needs a serial
// number, has none), "serialKept" (needs one, has "SN-4471") and "gift"
// (a gift card, not deliverable). Deliveries: "profraktNew" (Profrakt, no
// shipment yet), "profraktBooked" (Profrakt, shipping id 880001) and
// "home" (not Profrakt); `deliveries` false leaves the order without any.
struct HandlingDemoOrder {
    QString orderUid;
    QString orderNumber;
    QString orderHandlingUid;
    QString plain, serialMissing, serialKept, gift;
    QString profraktNew, profraktBooked, home;
};
struct HandlingDemoOptions {
    QString state = QStringLiteral("NOT_STARTED"); // the handling's wire state
    bool mobile = true;
    bool email = true;
    bool deliveries = true;
    // Only the first Profrakt delivery, without a shipment.
    bool secondProfraktNew = false;
};
HandlingDemoOrder seedHandlingDemoOrder(Backend &backend, HandlingDemoOptions options = {});

// Customer orders of the demo store, not yet delivered:
// "mixed": a line delivered (nothing reserved), one ready (1 reserved, 9 in
// stock), one short (1 reserved, none in stock), the two last on purchase
// order "demo-po-1" (number "PO-1001"), a line on "demo-po-sent" (number
// "PO-1002"), one on a purchase order with an empty number and a warehouse
// reservation received from "demo-po-received"; its customer has a mobile.
// "noMobile": one ready line reserved on "demo-po-1", a customer without a
// mobile number. "onlyEmptyNumber": a line reserved on a purchase order
// whose number is empty and a warehouse reservation never received.
struct CustomerOrdersDemo {
    QString mixed, noMobile, onlyEmptyNumber;
    QString delivered, ready, shortOfStock, onSecondOrder, emptyNumber, received;
};
CustomerOrdersDemo seedCustomerOrdersDemo(Backend &backend);

} // namespace standin
