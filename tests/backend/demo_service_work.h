#pragma once
// The work booked on the demo tenant's service orders: the tenant's hourly
// rates and each service order's hours entries (listed newest first,
// created, changed and deleted), priced at the rate's price per hour.

#include "standin_backend.h"

namespace standin {

// Two rates, "Verkstedtime" and "Hastetime". "S-1003" carries four entries:
// one sold on the settled order "100041", one on a cancelled order, one on
// an open order and one not sold.
void registerServiceWorkDemo(Backend &backend);

inline constexpr const char *kDemoHourlyRateWorkshop = "demo-hourly-rate-workshop";
inline constexpr const char *kDemoHourlyRateRush = "demo-hourly-rate-rush";
inline constexpr const char *kDemoWorkServiceOrder = "demo-service-order-3";

} // namespace standin
