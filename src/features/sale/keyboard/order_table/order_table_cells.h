#pragma once
// What the cells of an order table row show, as plain functions of the
// line, so the texts and the typed-value rules are read in one place, and
// the two editable cells of the row (quantity and price).

#include "data/models/orders/order_line_model.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

struct SaleState;

// The fixed column widths shared by the header and the rows, by the
// interface scale (1.0, or 1.3 in touch mode) in force when asked, each at
// least what its title needs.
struct OrderTableDimensions {
    double deleteWidth;
    double quantity;
    double image;

    static const OrderTableDimensions &instance();

    // The least width of a column: what its title needs broken between its
    // words on the header's two lines, in either face of the header
    // (margins or not), so that the header and the rows keep one width per
    // column. The columns after the description share out the table's
    // free width from there. Column 0 (delete) to 10 (the total).
    static int leastWidth(int column);
};

// The header's eleven titles, left to right; the first (the delete
// column's) is empty.
QStringList orderTableTitles(bool showMargins);

namespace OrderTableCells {

// 150 shows "1,5", -200 shows "-2".
QString quantityText(qint64 hundredths);
// The typed quantity in hundredths: "," or "." as the decimal mark, a
// leading "-", rounded; none for text that is no number.
std::optional<qint64> quantityFromText(const QString &text);
// The quantity rule: required, a number, not zero, inside the bounds
// (whole units) when the line is limited to one.
std::optional<QString> validateQuantity(
    const QString &text, std::optional<qint64> lowest, std::optional<qint64> highest);

// "*" and a factor: the factor times the cost price, in exact decimal
// arithmetic on the hundredths and rounded half away from zero (a star
// followed by 1,25 on a cost of 80,00 gives 100,00); any other text the
// amount in hundredths. None for text that is no amount.
std::optional<qint64> priceFromText(const QString &text, qint64 costHundredths);
// Required, an amount with at most two decimals or a star factor; a
// negative amount only when allowed.
std::optional<QString> validatePrice(const QString &text, bool allowNegative);

QString discountText(const OrderLine &line);
// The item D of the delivery cell with its delivery; empty for a freight line.
QString deliveryText(const SaleState &state, const OrderItem &item,
    const std::optional<OrderDeliveryWithDetails> &delivery);
QString warehouseText(const OrderItem &item);
QString orderInText(const OrderItem &item);
// 2550 shows "25.50%".
QString grossProfitPercentageText(qint64 hundredthsOfPercent);
// Red below zero, green from zero up.
QColor grossProfitColor(qint64 value);

} // namespace OrderTableCells
