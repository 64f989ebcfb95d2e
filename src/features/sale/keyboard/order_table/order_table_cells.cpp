/*
 * Turns an order line and typed text into what the order table shows and stores, and works out how
 * narrow each column may be. Widths start from orderTableTitles: leastWidth measures a column's
 * titles, caches the results and feeds the fixed widths that instance() hands out. Typed
 * quantities and prices go through readDecimal, which keeps an exact fraction, and
 * roundedQuotient, which brings it to whole hundredths, so no floating point touches an amount.
 * The remaining functions choose a cell's text by testing the special cases first, so the order of
 * their checks matters.
 */
#include "features/sale/keyboard/order_table/order_table_cells.h"

#include "api/api_helper.h"
#include "data/support/money/price.h"
#include "data/support/validators/form_validator.h"
#include "features/sale/sale_cubit/sale_state.h"
#include "l10n/localizations.h"
#include "ui/theme/app_theme.h"

#include <QFontMetrics>
#include <QHash>
#include <QTextLayout>

#include <algorithm>
#include <cstdlib>

// The position in this list is the column number that leastWidth and the header use, so a title
// moved here must move there too. The flag swaps only columns 7, 8 and 10.
QStringList orderTableTitles(bool showMargins)
{
    const auto &text = t();
    return { QString(), text.quantity(), text.image(), text.description(), text.sku(), text.price(),
        text.discount(), showMargins ? text.cost() : text.extradition(),
        showMargins ? text.dg() : text.warehouse(), text.purchaseReservationButtonLabel(),
        showMargins ? text.revenue() : text.total() };
}

namespace {

// The header cell's inset either side of its title.
constexpr int kTitleInset = 8;
// The header's height holds two lines of its titles.
constexpr int kTitleLines = 2;

// Lays the title out as the header would and counts the lines. A word wider than the width is not
// split but takes a line of its own, so the count alone does not show that a word sticks out.
int linesAt(const QString &title, const QFont &font, int width)
{
    QTextLayout layout(title, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

// The narrowest width that holds the title's widest word and breaks it
// onto no more lines than the header holds: a line is always a run of
// whole words, so one of those runs' widths is that width.
int leastTitleWidth(const QString &title, const QFont &font)
{
    const QStringList words = title.simplified().split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return 0;
    const QFontMetrics metrics(font);
    int widestWord = 0;
    for (const QString &word : words)
        widestWord = std::max(widestWord, metrics.horizontalAdvance(word));
    // Collects the width of each run of neighbouring words: "A B C" gives A, A B, A B C, B, B C
    // and C. Runs narrower than the widest word are dropped, since linesAt would not notice that
    // word overflowing.
    QList<int> runs;
    for (qsizetype from = 0; from < words.size(); ++from) {
        for (qsizetype count = 1; from + count <= words.size(); ++count) {
            const int width = metrics.horizontalAdvance(words.mid(from, count).join(u' '));
            if (width >= widestWord)
                runs << width;
        }
    }
    // Ascending order makes the first width that passes the narrowest one.
    std::sort(runs.begin(), runs.end());
    for (const int width : std::as_const(runs)) {
        // A pixel over the measure, as the title's own size hint keeps.
        if (linesAt(title, font, width + 1) <= kTitleLines)
            return width + 1;
    }
    // Falls back to the whole title on one line when no run was accepted.
    return metrics.horizontalAdvance(title) + 1;
}

} // namespace

int OrderTableDimensions::leastWidth(int column)
{
    // Asked for by every cell of every line: each title is measured once
    // in each font.
    static QHash<QString, int> measured;
    // The font is part of the cache key, so a changed font or a title in another language is
    // measured afresh instead of meeting an old width.
    const QFont font = themeText().tableHeader(themeColors()).font();
    int least = 0;
    // Takes the wider of the two titles a column can carry, so switching the margins on or off
    // does not shift the columns.
    for (const bool margins : { false, true }) {
        const QString title = orderTableTitles(margins).value(column);
        const QString key = font.key() + u'\n' + title;
        auto found = measured.constFind(key);
        if (found == measured.constEnd())
            found = measured.insert(key, leastTitleWidth(title, font));
        least = std::max(least, *found);
    }
    // An empty title still gets the two insets, 16 pixels. The inset must match the side margins
    // the header cell sets in its layout.
    return least + 2 * kTitleInset;
}

// The reference points at one shared object that the next call overwrites, so copy the values if
// they must outlast a change of scale.
const OrderTableDimensions &OrderTableDimensions::instance()
{
    // Measured at each call: touch mode is switched while the program runs,
    // and a width read once kept a touch-sized picture in a desktop column.
    // A fixed column is widened where its title asks more ("Billede").
    static OrderTableDimensions dimensions {};
    const double scale = ThemeController::instance().touchFactor();
    // At scale 1.0 the first two columns start from 70 and the picture column from 48 + 8 = 56; at
    // 1.3 they start from 91 and 70.4.
    dimensions = OrderTableDimensions { std::max(70 * scale, double(leastWidth(0))),
        std::max(70 * scale, double(leastWidth(1))),
        std::max(48 * scale + 8, double(leastWidth(2))) };
    return dimensions;
}

namespace OrderTableCells {

namespace {

// Digits with at most one decimal mark ("," or "."), a leading "-", blanks
// ignored: the value as an integer over a power of ten.
struct Decimal {
    // "12,5" is held as 125 over 10, and "-3" as -3 over 1.
    __int128 numerator = 0;
    __int128 scale = 1;
};

// Blanks inside the number go as well, so "1 000" reads as 1000. The mark may stand first or last:
// ",5" is 5 over 10 and "5," is 5 over 1. More decimals than maxDecimals make the text invalid;
// they are not rounded away.
std::optional<Decimal> readDecimal(const QString &text, int maxDecimals)
{
    QString rest = text.trimmed();
    rest.remove(u' ');
    bool negative = false;
    if (rest.startsWith(u'-')) {
        negative = true;
        rest = rest.mid(1);
    }
    Decimal out;
    bool mark = false;
    int decimals = 0;
    int digits = 0;
    for (const QChar c : rest) {
        if (c == u',' || c == u'.') {
            if (mark)
                return std::nullopt;
            mark = true;
            continue;
        }
        // isDigit also accepts digits of other scripts, while the arithmetic below needs '0' to
        // '9', hence the second test.
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
        // Counts leading zeros and decimals too. Fifteen digits keep the numerator below 10^15,
        // which leaves the 128-bit products in the callers ample room.
        if (++digits > 15)
            return std::nullopt;
        if (mark) {
            if (++decimals > maxDecimals)
                return std::nullopt;
            out.scale *= 10;
        }
        out.numerator = out.numerator * 10 + (c.unicode() - '0');
    }
    // Refuses an empty text, a lone "-" and a lone mark.
    if (digits == 0)
        return std::nullopt;
    if (negative)
        out.numerator = -out.numerator;
    return out;
}

// n / d rounded half away from zero; d > 0.
qint64 roundedQuotient(__int128 n, __int128 d)
{
    // Rounds the magnitude and puts the sign back, because integer division cuts towards zero. For
    // 5 / 2 it computes (10 + 2) / 4 = 3, and -5 / 2 gives -3.
    const __int128 magnitude = (n < 0 ? -n : n);
    const __int128 q = (magnitude * 2 + d) / (d * 2);
    return qint64(n < 0 ? -q : q);
}

} // namespace

QString quantityText(qint64 hundredths)
{
    return intFromApiDecimalValueToString(hundredths);
}

std::optional<qint64> quantityFromText(const QString &text)
{
    const auto value = readDecimal(text, 2);
    if (!value)
        return std::nullopt;
    // With at most two decimals the scale is 1, 10 or 100, so the division is exact: "1,25"
    // becomes 125 * 100 / 100 = 125.
    return roundedQuotient(value->numerator * 100, value->scale);
}

std::optional<QString> validateQuantity(
    const QString &text, std::optional<qint64> lowest, std::optional<qint64> highest)
{
    // Unlike the price, the quantity takes no star factor.
    return FormValidator::ensureQuantity(text,
        QuantityRules { .allowZero = false,
            .allowMultiplyCharacter = false,
            .allowNegative = true,
            .minQuantity = lowest,
            .maxQuantity = highest });
}

std::optional<qint64> priceFromText(const QString &text, qint64 costHundredths)
{
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(u'*')) {
        // A factor may have six decimals, an amount only two. validatePrice uses the same limits
        // and both must change together, or a text that passes there would give no price here.
        const auto factor = readDecimal(trimmed.mid(1), 6);
        if (!factor)
            return std::nullopt;
        // For "*1,25" on a cost of 8000 hundredths this is 8000 * 125 / 100 = 10000. The cost is
        // widened before the multiplication so that the product is not formed in 64 bits.
        return roundedQuotient(__int128(costHundredths) * factor->numerator, factor->scale);
    }
    const auto amount = readDecimal(trimmed, 2);
    if (!amount)
        return std::nullopt;
    return roundedQuotient(amount->numerator * 100, amount->scale);
}

// Returns the message to show, or nothing when the text is accepted. The empty text is caught
// first because readDecimal would report it as invalid instead of missing.
std::optional<QString> validatePrice(const QString &text, bool allowNegative)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return t().fieldIsRequired();
    if (trimmed.startsWith(u'*'))
        return readDecimal(trimmed.mid(1), 6) ? std::nullopt : std::optional(t().invalidAmount());
    const auto amount = readDecimal(trimmed, 2);
    if (!amount)
        return t().invalidAmount();
    if (amount->numerator < 0 && !allowNegative)
        return t().amountMustExceedZero();
    return std::nullopt;
}

// Shows "-" without a discount, otherwise the percentage if the line has one, and the amount only
// when it has none.
QString discountText(const OrderLine &line)
{
    const OrderItem &item = line.orderItem;
    if (item.totalDiscountAmount == 0 || !line.discount)
        return QStringLiteral("-");
    if (item.itemDiscountPercentage > 0)
        return QStringLiteral("- ")
            + Price::fromInt(item.itemDiscountPercentage).displayableRawNoDecicmasIfZero()
            + QStringLiteral("%");
    // The leading "- " already says that the amount is taken off, so its own sign is dropped.
    return QStringLiteral("- ")
        + Price::fromInt(std::llabs(item.totalDiscountAmount)).displayable();
}

// Freight is tested first and stays empty even with a delivery. A given delivery then outranks the
// line's warehouse transaction, which is read only when there is none.
QString deliveryText(const SaleState &state, const OrderItem &item,
    const std::optional<OrderDeliveryWithDetails> &delivery)
{
    if (state.orderItemIsFreight(item))
        return {};
    if (delivery) {
        const auto &date = delivery->delivery.deliveryDate;
        return t().isDelivered() + QStringLiteral(" ")
            + (date ? date->toLocalTime().toString(QStringLiteral("dd.MM.yyyy")) : QString());
    }
    using T = OrderItemWarehouseTransaction;
    switch (item.warehouseTransaction()) {
    case T::delivered:
        return t().deliveredOut();
    case T::deliverNow:
        return t().deliveryOptionDeliverNow();
    case T::deliverLater:
        return t().deliveryOptionDeliverLater();
    case T::deliverPartial:
        return t().orderDeliveryStateInProgress();
    case T::deliverNone:
        return t().deliveryOptionDeliverNone();
    case T::received:
        return t().received();
    case T::receiveNow:
        return t().deliveryOptionReceiveNow();
    case T::receiveLater:
        return t().deliveryOptionReceiveLater();
    case T::receivePartial:
        return t().deliveryOptionReceivePartial();
    case T::receiveNone:
        return t().deliveryOptionReceiveNone();
    }
    // Reached only for a value outside the cases above. The switch has no default, so compilers
    // that check enum switches can point out an enumerator added later.
    return {};
}

// The purchase order check comes first, so such a line shows "-" whatever its transaction or
// product type. Otherwise the name appears only for stock products that are actually handed out or
// taken in.
QString warehouseText(const OrderItem &item)
{
    using R = SalesReservationTypeENUM;
    if (item.reservationType == R::purchaseorder || item.reservationType == R::requestPurchaseorder)
        return QStringLiteral("-");
    const auto transaction = item.warehouseTransaction();
    if (transaction == OrderItemWarehouseTransaction::deliverNone
        || transaction == OrderItemWarehouseTransaction::receiveNone
        || item.productType != ProductTypeENUM::stock)
        return {};
    return item.warehouseName;
}

QString orderInText(const OrderItem &item)
{
    using R = SalesReservationTypeENUM;
    if (item.reservationType == R::requestPurchaseorder)
        return t().purchaseOrderRequest();
    if (item.reservationType != R::purchaseorder)
        return QStringLiteral("-");
    // Number and date are added only when known, and joining the parts leaves no stray blanks for
    // those left out.
    QStringList parts { t().purchaseOrder() };
    if (const auto &order = item.reservationDetails.purchaseOrder) {
        if (!order->purchaseOrderNumber.isEmpty())
            parts << order->purchaseOrderNumber;
        if (order->expectedDeliveryDate)
            parts << order->expectedDeliveryDate->toLocalTime().toString(
                QStringLiteral("dd.MM.yyyy"));
    }
    return parts.join(u' ');
}

QString grossProfitPercentageText(qint64 hundredthsOfPercent)
{
    const qint64 magnitude = std::llabs(hundredthsOfPercent);
    // The sign is written apart from the digits because -5 / 100 is 0 and would lose it: -5 gives
    // "-0.05%". The remainder is padded to two digits for the same reason that 5 must read "05".
    return QStringLiteral("%1%2.%3%")
        .arg(hundredthsOfPercent < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QColor grossProfitColor(qint64 value)
{
    return value < 0 ? FixedColors::destructiveRed : FixedColors::successGreen;
}

} // namespace OrderTableCells
