#pragma once
// The demo tenant's customer reservations on incoming goods.
//
// "demo-po-reserved" (6110, partly received, "demo-supplier-nordic"): its
// desk-lamp line (5 ordered, 2 received) is reserved by "demo-resv-order-1"
// (2, a company customer) and "demo-resv-order-2" (1, a person); its cable
// line (3 ordered) by "demo-resv-order-1" (1). "demo-resv-order-3" has no
// mobile number and a lamp reserved too. "demo-po-tomorrow" (6111, sent)
// takes reservations only from tomorrow.
//
// Purchase requests: "demo-req-order-1" (parked: 2 lamps, 1 desk mat with a
// note), "demo-req-order-2" (confirmed: 1 lamp) and "demo-req-order-3"
// (complete: 3 desk mats); lamps come from "demo-supplier-nordic", mats
// from "demo-supplier-euro". A line leaves the requests once the
// reservations endpoint puts it on a purchase-order line.

#include "standin_backend.h"

#include "wire/catalogue/purchase_order_schemas.h"

#include <QList>

namespace standin {

inline constexpr const char *kDemoReservedPurchaseOrder = "demo-po-reserved";
inline constexpr const char *kDemoLaterPurchaseOrder = "demo-po-tomorrow";

// Seeded into the purchase-order book with the other demo orders.
QList<wire::PurchaseOrderResponseSchema> demoCustomerReservationPurchaseOrders();
// The sales orders, the request lists and the reservations endpoint.
void registerCustomerReservationsDemo(Backend &backend);

} // namespace standin
