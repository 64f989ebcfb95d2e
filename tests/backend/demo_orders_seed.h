#pragma once
// More orders in the order book of a running stand-in, for benchmarks that
// need a busier store than the demo's:
//
//   standin::addDemoOrders(backend, standin::orderSearchBusyDayOrders(5000, "bench-", 500000));

#include "wire/sales/order_schemas.h"

#include <QList>

namespace standin {

class Backend;

void addDemoOrders(Backend &backend, const QList<wire::OrderResponseSchema> &orders);

} // namespace standin
