#pragma once
// How the demo's card payments end, chosen by a test or by the running
// stand-in: they stay in progress for a number of reads, then end
// complete, cancelled by the customer, denied, failed or terminated.
//
//   standin::setDemoCardOutcome(backend, { .readsInProgress = 12 });

#include "demo_orders_book.h"

namespace standin {

class Backend;

void setDemoCardOutcome(Backend &backend, OrderBook::CardOutcome outcome);

} // namespace standin
