#pragma once
// What the product card's Add does in sale context: the linked product goes
// on the open order, as an insurance or service add-on of the parent line.

#include "data/models/orders/order_item_model.h"

#include <QCoroTask>

#include <optional>

class QWidget;
class SaleCubit;
enum class ProductLinkTypeENUM;

// Failures show as an error banner while the context is there.
QCoro::Task<> addAddonFromProductCard(SaleCubit *sale, QWidget *context,
    ProductLinkTypeENUM linkType, std::optional<OrderItem> parentLine, QString productUid);
