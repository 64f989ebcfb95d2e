#pragma once
// Where an order line's goods come from, as text parts for one paragraph:
// the warehouse (with the stock there, when given), or the purchase order
// that brings them with its state, date and the supplier's reference. The
// one source of these texts for the order ticket, the order list bodies,
// the customer orders and goods receipt.

#include "ui/display/rich_text_builder.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

struct OrderItem;
struct SalesReservationPurchaseOrder;
struct SalesReservationReceivement;

struct ReservationInfoOptions {
    bool isListView = false; // one line: "-" in place of the line breaks
    bool showColorsForPurchaseOrderStatus = false;
    std::optional<qint64> stockQuantity = std::nullopt; // hundredths
};

// Never empty.
QList<SimpleTextSpanItem> reservationInfoSpans(
    const OrderItem &item, ReservationInfoOptions options = {});

// The date (dd.MM.yyyy) and label of a purchase-order-bound line.
std::pair<std::optional<QString>, QString> reservationDateAndLabel(
    const std::optional<SalesReservationReceivement> &receivement,
    const std::optional<SalesReservationPurchaseOrder> &purchaseOrder, bool isListView);
