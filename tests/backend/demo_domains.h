#pragma once
// The demo tenant's stateful behaviour, domain by domain, registered over the
// table's routes (later routes win) so that what the client creates or
// changes reads back. Each domain keeps its data for the life of the server.
// The demo tenant is "demo-tenant", its store "demo-store", its till
// "demo-till-1" and its warehouse "demo-warehouse" (fixtures/device_info.json).

#include "standin_backend.h"

namespace standin {

inline constexpr const char *kDemoTenant = "demo-tenant";
inline constexpr const char *kDemoStore = "demo-store";
inline constexpr const char *kDemoTill = "demo-till-1";
inline constexpr const char *kDemoWarehouse = "demo-warehouse";

void registerOrderDemo(Backend &backend); // orders, lines, discounts, settlements
void registerTillDemo(Backend &backend); // tills, cash and reports
void registerCatalogueDemo(Backend &backend); // products, store products, stock
void registerCustomerDemo(Backend &backend); // customers and their contacts

// Everything the program serves: every operation of the client's table with
// a sample answer, then the domains above.
void registerDemoTenant(Backend &backend);

} // namespace standin
