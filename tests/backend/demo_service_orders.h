#pragma once
// The demo tenant's service workshop: service orders of a store (searched
// by the filter body, newest first), their status events, the service
// types with their statuses, the store details the report names, the
// tenant's users to assign, and the report.

#include "standin_backend.h"

#include <QJsonObject>

#include <memory>

namespace standin {

struct ServiceOrderBook;

// Seeded in "demo-store": "S-1001" to "S-1006", one in every state and
// priority; "S-1001" is assigned to user 1001 and concerns a line of order
// "100041"; "S-1002" has no sales order. Registered anew, the newest
// routes win; the book is handed back for tests that look inside.
std::shared_ptr<ServiceOrderBook> registerServiceOrderDemo(Backend &backend);

// The service orders with their events as a JSON document the running
// program keeps across its restarts, and taken back from one (false, and
// the book as it was, when the document is not one of these).
QJsonObject demoServiceOrdersSnapshot(const Backend &backend);
bool restoreDemoServiceOrders(const Backend &backend, const QJsonObject &snapshot);

// The demo's service type uids: a repair with four statuses (listed out
// of position order, as the backend may list them), a warranty case with
// three, and one without statuses.
inline constexpr const char *kDemoServiceTypeRepair = "demo-service-type-repair";
inline constexpr const char *kDemoServiceTypeWarranty = "demo-service-type-warranty";

} // namespace standin
