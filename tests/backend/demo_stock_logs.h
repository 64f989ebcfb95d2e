#pragma once
// The stock history of the demo tenant's warehouses, the store details and
// the internal order the history opens.

#include "standin_backend.h"

namespace standin {

void registerStockLogDemo(Backend &backend);

} // namespace standin
