#pragma once
// The sale's demo products as the order lines see them (fixture
// "demo_sale_products", read by the catalogue too), and the backend's own
// refusals of a line: a product whose sale is not allowed now, and a serial
// number that is not in stock in the warehouse the goods leave from. The
// client checks both first, but only as a convenience.

#include "demo_orders_book.h"
#include "wire/sales/order_list_schemas.h"

#include <QHash>
#include <QJsonObject>

namespace standin {

// Throws the backend's refusal for a new line of `body` leaving from
// `warehouseUid`; a product the demo does not list passes.
void refuseUnsellableLine(const QJsonObject &body, const QString &warehouseUid);
// The add-ons the backend offers for a line selling the product, of the
// link type given (its wire text; empty: every type).
wire::OrderItemAddonListResponse saleDemoAddons(const QString &productUid, const QString &linkType);
bool saleDemoHasAddons(const QString &productUid);
// The product as the order book lists it, when it is one of the sale's.
std::optional<OrderBook::Product> saleDemoProduct(const QString &productUid);

} // namespace standin
