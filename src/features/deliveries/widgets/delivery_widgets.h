#pragma once
// The small parts the deliveries screens share: the delivery state chip,
// the carrier-and-method chip, and the row body of the deliveries list with
// its header columns.

#include "data/models/deliveries/delivery_provider_model.h"
#include "data/models/deliveries/delivery_search_model.h"
#include "data/support/columns/list_column_config.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class ListBodyColumns;
enum class AsyncStatus;

// How the deliveries screens answer an operation's new state: in progress
// the loading overlay; an error hides it and shows its banner (or "Something
// went wrong" without a text); completion hides it and runs onComplete.
void followOperation(QWidget *context, AsyncStatus status, const std::optional<QString> &error,
    const std::function<void()> &onComplete);

QWidget *deliveryStateChip(DeliveryStateENUM state);
// Coloured by the label, so one method keeps one colour.
QWidget *deliveryMethodChip(const QString &label);

namespace DeliveryListColumns {
inline constexpr ListColumnConfig order = columnFlex(2).centeredLeft();
inline constexpr ListColumnConfig status = columnWidth(120).centered();
inline constexpr ListColumnConfig paid = columnWidth(50).centeredLeft();
inline constexpr ListColumnConfig from = columnFlex(2).centeredLeft();
inline constexpr ListColumnConfig toAddress = columnFlex(2).centeredLeft();
inline constexpr ListColumnConfig method = columnFlex(2).centered();
inline constexpr ListColumnConfig date = columnWidth(120).centeredLeft();
} // namespace DeliveryListColumns

namespace DeliveryListTexts {
// The order number, and the voucher number in brackets when there is one.
QString orderInfo(const AssociatedOrder &order);
// The distinct warehouses of the order's lines on this delivery, in order.
QString warehouseNames(const OrderDeliverySearchResponse &delivery);
} // namespace DeliveryListTexts

// One row of the deliveries list in the seven columns.
ListBodyColumns *deliveryListItemBody(const OrderDeliverySearchResponse &delivery,
    const std::optional<DeliveryProviderWithMethod> &method);
ListBodyColumns *deliveryListHeaderColumns();
