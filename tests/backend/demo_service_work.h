#pragma once
// The work booked on the demo tenant's service orders: the tenant's hourly
// rates and each service order's hours entries (listed newest first,
// created, changed and deleted), priced at the rate's price per hour.

#include "standin_backend.h"

#include "wire/parties/service_order_schemas.h"

#include <functional>

namespace standin {

// Two rates, "Verkstedtime" and "Hastetime". "S-1003" carries four entries:
// one sold on the settled order "100041", one on the cancelled order
// "100090", one on the open order "100091" and one not sold. The sale of a
// service order ("POST .../orders") makes an order in the seller's store
// with one line per unsold item and entry and marks them sold; the items
// are the service order book's, reached through itemsOf (null: no order).
// The order is the service order's customer's (customerOf: empty for
// none); each line carries its item's name and item code, and a line of
// work its rate's name with the entry's note.
using ServiceItemsOf
    = std::function<QList<wire::ServiceOrderItemResponseSchema> *(const QString &serviceOrderUid)>;
using ServiceCustomerOf = std::function<QString(const QString &serviceOrderUid)>;
void registerServiceWorkDemo(
    Backend &backend, ServiceItemsOf itemsOf, ServiceCustomerOf customerOf);

inline constexpr const char *kDemoHourlyRateWorkshop = "demo-hourly-rate-workshop";
inline constexpr const char *kDemoHourlyRateRush = "demo-hourly-rate-rush";
inline constexpr const char *kDemoWorkServiceOrder = "demo-service-order-3";

} // namespace standin
