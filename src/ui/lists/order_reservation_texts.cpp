/*
 * Sorts an order line into one of three cases and returns the text parts for it: a bound kind that
 * carries no purchase order details, a line tied to a purchase order, or plain stock named by its
 * warehouse. The second case takes its date and label from reservationDateAndLabel, then adds the
 * order number, a status colour and the supplier's reference where they exist. Nothing is kept
 * between calls.
 */
#include "ui/lists/order_reservation_texts.h"

#include "data/models/orders/order_item_model.h"
#include "data/models/purchasing/sales_reservation_model.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

namespace {

const QColor kGreen(0xFF089F3Fu);
const QColor kRed(0xFFD5110Fu);

// 250 gives "2,5", 300 gives "3".
QString unitsWithComma(qint64 hundredths)
{
    if (hundredths % 100 == 0)
        return QString::number(hundredths / 100);
    // The 'g' format drops trailing zeros that two fixed decimals would keep, yet 205 still gives
    // "2,05".
    return QString::number(double(hundredths) / 100.0, 'g', 15).replace(u'.', u',');
}

} // namespace

// A receivement's own dates win over the purchase order's: with only an expected dispatch of 5
// March there and a delivery date of 9 March on the order, the result is 5 March with the dispatch
// label. Without a date on either side the text is nullopt, but a label is still chosen.
std::pair<std::optional<QString>, QString> reservationDateAndLabel(
    const std::optional<SalesReservationReceivement> &receivement,
    const std::optional<SalesReservationPurchaseOrder> &purchaseOrder, bool isListView)
{
    std::optional<QDateTime> date;
    if (receivement)
        date = receivement->receivedAt     ? receivement->receivedAt
            : receivement->expectedArrival ? receivement->expectedArrival
                                           : receivement->expectedDispatch;
    if (!date && purchaseOrder)
        date = purchaseOrder->expectedDeliveryDate;
    std::optional<QString> dateText;
    if (date)
        dateText = formatDate(*date);
    // These tests follow the same order as the date choice above; changing one alone would pair a
    // date with the wrong label.
    QString label;
    if (receivement && receivement->receivedAt)
        label = t().orderItemReceivementArrivedLabel();
    else if (receivement && receivement->expectedArrival)
        label = t().orderItemReceivementExpectedArrivalLabel();
    else if (receivement && receivement->expectedDispatch)
        label = t().orderItemReceivementExpectedDispatchLabel();
    else if (isListView)
        label = t().orderItemPurchaseOrderExpectedDeliveryDateLabel();
    else
        label = t().purchaseOrderStatusSentToSupplier() + QStringLiteral(" - ")
            + t().orderItemPurchaseOrderExpectedDeliveryDateLabel();
    return { dateText, label };
}

QList<SimpleTextSpanItem> reservationInfoSpans(
    const OrderItem &item, ReservationInfoOptions options)
{
    using namespace SimpleRichText;
    using R = SalesReservationTypeENUM;
    const R type = item.reservationType;
    // Warehouse goods that came in through a purchase order still count as bound, so they show
    // that order instead of the warehouse name.
    const bool bound
        = type != R::none && (type != R::warehouse || item.isReceivedFromAPurchaseOrder());
    if (bound && type != R::purchaseorder && type != R::purchaseOrderConfirmed
        && type != R::warehouse) {
        if (type == R::requestPurchaseorder)
            return { normal(t().purchaseOrderRequest()) };
        // One blank part, since callers are promised a list that is not empty.
        return { normal(QString()) };
    }
    if (bound) {
        const auto &purchaseOrder = item.reservationDetails.purchaseOrder;
        const auto &receivement = item.reservationDetails.receivement;
        const auto [date, label]
            = reservationDateAndLabel(receivement, purchaseOrder, options.isListView);
        // Stays unset, even with colours on, while an arrival or dispatch is merely expected.
        std::optional<QColor> colour;
        if (options.showColorsForPurchaseOrderStatus) {
            if (receivement && receivement->receivedAt)
                colour = kGreen;
            else if (!receivement)
                colour = kRed;
            else if (!receivement->expectedArrival && !receivement->expectedDispatch)
                colour = kRed;
        }
        const SpanStyle status { .color = colour };
        // A purchase order not yet numbered reads "Purchase order - ...":
        // an empty number would leave a double space.
        QList<SimpleTextSpanItem> parts { normal(t().purchaseOrder()) };
        if (purchaseOrder && !purchaseOrder->purchaseOrderNumber.isEmpty())
            parts << semiBold(purchaseOrder->purchaseOrderNumber);
        parts << normal(options.isListView ? QStringLiteral("-") : QStringLiteral("\n"))
              << normalWithStyle(label, status)
              << (date ? semiBoldWithStyle(*date, status) : normal(QString()));
        if (receivement && !receivement->supplierOrderReference.isEmpty())
            parts << normal(QStringLiteral("\n")) << normal(t().supplierConfirmationReferenceAbbr())
                  << semiBold(receivement->supplierOrderReference);
        return parts;
    }
    QList<SimpleTextSpanItem> parts { normal(item.warehouseName) };
    // Tests whether a quantity was given, not its value: a stock of 0 is still shown.
    if (options.stockQuantity && !item.isFullyDelivered() && item.isDeliverable()) {
        const QString stock
            = t().reservationQuantityInStock(unitsWithComma(*options.stockQuantity));
        parts << normal((options.isListView ? QString() : QStringLiteral("\n")) + stock);
    }
    return parts;
}
