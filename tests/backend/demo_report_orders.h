#pragma once
// The orders behind the turnover report's order level: each product's
// sales of the period spread over at most six orders, one line each, every
// third one paid by invoice with a due date; read back by the order route.

#include "wire/sales/order_schemas.h"

#include <QString>

#include <optional>

namespace standin::tills {

// The order of the turnover report with that uid ("demo-report-order-N").
std::optional<wire::OrderResponseSchema> reportDemoOrder(const QString &orderUid);

} // namespace standin::tills
