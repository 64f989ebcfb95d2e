#pragma once
// The orders behind the turnover report's order level: each product's
// sales of the period spread over at most six orders, one line each, every
// third one paid by invoice with a due date; read back by the order route.

#include "standin_backend.h"
#include "wire/sales/order_schemas.h"

#include <QString>

#include <optional>

namespace standin::tills {

// The order of the turnover report with that uid ("demo-report-order-N").
std::optional<wire::OrderResponseSchema> reportDemoOrder(const QString &orderUid);

// Whether the request's user may read that store's reports (a tenant
// administrator every store, anyone else where they are administrator or
// back office), and the backend's refusal when not.
bool mayReadStoreReports(const Request &request, const QString &storeUid);
Reply storeReportsRefused();

// A product group outside the demo tree (no group level lists it), whose
// product level holds many rows of one store: for measuring long levels.
inline constexpr char kBulkProductGroup[] = "demo-group-bulk-parts";
inline constexpr int kBulkProductGroupRows = 20000;

} // namespace standin::tills
