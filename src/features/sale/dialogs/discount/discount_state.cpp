/*
 * Computes what the discount dialog shows and allows from one immutable-style state: prices,
 * discount texts, limits and whether confirming or deleting is possible. Prices, percentages and
 * quantities are whole numbers in hundredths, so 1000 is 10.00 or 10 % and a quantity of 150 is
 * one and a half units. The free functions read the input and spread a package price; the state's
 * methods build previews on them, using a spread computed beforehand and stored in the state. New
 * states come from copyWith, which keeps what isn't named except for the operation states.
 */
#include "features/sale/dialogs/discount/discount_state.h"

#include "api/api_helper.h"
#include "l10n/localizations.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {

// a * b / c to the nearest whole number, halves away from zero.
qint64 roundedMulDiv(qint64 a, qint64 b, qint64 c)
{
    // The product must fit 64 bits and c must not be zero. For example 999 * 1500 / 10000 is 149
    // with 8500 left; twice that exceeds 10000, so the result is 150.
    const qint64 n = a * b;
    const qint64 q = n / c;
    const qint64 r = n % c;
    // The sign is taken from the operands because the quotient may be 0 and have none: -1 * 1 / 2
    // gives 0 with -1 left and must round to -1.
    const bool negative = (n < 0) != (c < 0);
    const qint64 twice = std::llabs(r) * 2;
    if (twice >= std::llabs(c))
        return negative ? q - 1 : q + 1;
    return q;
}

} // namespace

QString discountTypeLabel(DiscountType type)
{
    const auto &text = t();
    switch (type) {
    case DiscountType::amount:
        return text.amount();
    case DiscountType::percentage:
        return text.percentage();
    case DiscountType::packagePrice:
        return text.packagePrice();
    }
    return {};
}

QList<DiscountType> allDiscountTypes()
{
    return { DiscountType::amount, DiscountType::percentage, DiscountType::packagePrice };
}

// No value means blank or unreadable text, which keeps it apart from a typed zero. Only
// std::invalid_argument is caught; another exception would pass through to the caller.
std::optional<qint64> discountInputHundredths(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    try {
        return parseStringToApiDecimalValue(text);
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }
}

// The quantity is in hundredths, hence the division. The fraction is cut, not rounded: 333 at a
// quantity of 150 is 499, not 500.
qint64 lineTotal(qint64 perUnit, qint64 quantityOrdered)
{
    return perUnit * quantityOrdered / 100;
}

// Also guards the divisions in spreadPackagePrice: every quantity is at least 100 and the total is
// above zero once this returns true.
bool canSpreadPackagePrice(const QList<OrderItem> &lines)
{
    if (lines.isEmpty())
        return false;
    qint64 total = 0;
    for (const OrderItem &line : lines) {
        if (line.quantityOrdered < 100)
            return false;
        total += lineTotal(line.itemPrice, line.quantityOrdered);
    }
    return total > 0;
}

// Splits the gap between the lines' full total and the package price in proportion to each line's
// total, as a discount per unit. Example: 500 x 1 and 1000 x 3 for 2998 leave 502 to spread. The
// first line takes 72, the second gets the remaining 430, which is 143 per unit and books 429. The
// 1 left over goes to the first line, making 73, and 73 + 429 is 502.
std::optional<QHash<QString, qint64>> spreadPackagePrice(
    qint64 packagePrice, const QList<OrderItem> &lines)
{
    if (!canSpreadPackagePrice(lines))
        return std::nullopt;
    qint64 total = 0;
    for (const OrderItem &line : lines)
        total += lineTotal(line.itemPrice, line.quantityOrdered);
    const qint64 toSpread = total - packagePrice;
    qint64 remainder = toSpread;
    QHash<QString, qint64> spread;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const OrderItem &line = lines[i];
        const bool last = i == lines.size() - 1;
        // The last line takes what is left instead of its own rounded share, so the rounding of
        // the earlier shares doesn't add up to a difference.
        const qint64 share = last
            ? remainder
            : roundedMulDiv(lineTotal(line.itemPrice, line.quantityOrdered), toSpread, total);
        // Per unit of the quantity in hundredths, so that a line of 1,5
        // units books share and not two thirds of it.
        const qint64 perUnit = share * 100 / line.quantityOrdered;
        spread.insert(line.orderItemUid, perUnit);
        // Subtracts what the line really books, not its share: the part lost when cutting to whole
        // hundredths per unit stays in the remainder for the second pass.
        remainder -= lineTotal(perUnit, line.quantityOrdered);
    }
    // What is left goes to the lines in whole hundredths per unit, from
    // the first; a rest no line's quantity can take is dropped.
    for (const OrderItem &line : lines) {
        if (remainder <= 0)
            break;
        // One line of three units with 100 to spread books 33 each, 99 in all. The last 1 would be
        // 100 / 300, cut to 0, so the line is skipped.
        const qint64 more = remainder * 100 / line.quantityOrdered;
        if (more == 0)
            continue;
        spread[line.orderItemUid] += more;
        remainder -= lineTotal(more, line.quantityOrdered);
    }
    return spread;
}

// Whole percents such as 1000 take the raw form, others such as 1250 the ordinary price form.
QString discountPercentageText(qint64 hundredths)
{
    return hundredths % 100 == 0 ? Price::fromInt(hundredths).displayableRaw()
                                 : Price::fromInt(hundredths).displayable();
}

DiscountState DiscountState::copyWith(Change change) const
{
    DiscountState out = *this;
    if (change.order)
        out.order = std::move(*change.order);
    if (change.selectedItems)
        out.selectedItems = std::move(*change.selectedItems);
    if (change.type)
        out.type = *change.type;
    if (change.discountInput)
        out.discountInput = std::move(*change.discountInput);
    if (change.reasonCode)
        out.reasonCode = std::move(*change.reasonCode);
    if (change.reasonReference)
        out.reasonReference = std::move(*change.reasonReference);
    if (change.packagePriceItemDiscounts)
        out.packagePriceItemDiscounts = std::move(*change.packagePriceItemDiscounts);
    // Unlike the fields above, these fall back to idle when the change doesn't name them. A caller
    // that wants to keep a running or failed operation visible has to pass its state again.
    out.orderDiscountUpdateState = change.orderDiscountUpdateState.value_or(AsyncState<> {});
    out.orderDiscountRemoveState = change.orderDiscountRemoveState.value_or(AsyncState<> {});
    out.orderCampaignCodeActivationState
        = change.orderCampaignCodeActivationState.value_or(AsyncState<> {});
    out.orderCampaignCodeRemoveState
        = change.orderCampaignCodeRemoveState.value_or(AsyncState<> {});
    return out;
}

QList<OrderItem> DiscountState::selectableOrderItems() const
{
    QList<OrderItem> out;
    if (!order)
        return out;
    for (const OrderItem &item : order->items) {
        if (item.isDiscountAllowed())
            out << item;
    }
    return out;
}

// Walks the order and not the selection, so the lines come in the order's sequence, and a selected
// uid that is no longer in the order after a reload yields nothing.
QList<OrderItem> DiscountState::selectedOrderItems() const
{
    QList<OrderItem> out;
    if (!order)
        return out;
    for (const OrderItem &item : order->items) {
        if (selectedItems.contains(item.orderItemUid))
            out << item;
    }
    return out;
}

// Counts are compared, not uids, which relies on the selection holding selectable lines. An empty
// selection is not "all", even when no line can be discounted.
bool DiscountState::isAllSelected() const
{
    return !selectedItems.isEmpty() && selectedItems.size() == selectableOrderItems().size();
}

bool DiscountState::isItemSelected(const OrderItem &line) const
{
    return selectedItems.contains(line.orderItemUid);
}

bool DiscountState::isItemSelectedWithDiscountInput(const OrderItem &line) const
{
    return isItemSelected(line) && !discountInput.isEmpty();
}

bool DiscountState::showItemOriginalTotalPrice(const OrderItem &line) const
{
    return line.totalDiscountAmount != 0 || isItemSelectedWithDiscountInput(line);
}

// Unlike the original price, the discount shows as soon as the line is selected, before anything
// is typed.
bool DiscountState::showItemDiscount(const OrderItem &line) const
{
    return line.totalDiscountAmount != 0 || isItemSelected(line);
}

Price DiscountState::getOriginalItemPriceWithoutDiscount(const OrderItem &line) const
{
    return Price::fromInt(lineTotal(line.itemPrice, line.quantityOrdered));
}

Price DiscountState::getNewItemPrice(const OrderItem &line) const
{
    return isItemSelected(line) ? getNewPriceAfterDiscount(line) : Price::fromInt(line.totalPrice);
}

// Without input the stored total stands. With it, the preview starts from the undiscounted unit
// price, so discounts already on the line are not counted in: 1000 at a quantity of 150 with 10 %
// is 1500 - 150 = 1350.
Price DiscountState::getNewPriceAfterDiscount(const OrderItem &line) const
{
    if (!isItemSelectedWithDiscountInput(line))
        return Price::fromInt(line.totalPrice);
    const qint64 discount = getNewDiscountAmount(line);
    return Price::fromInt(lineTotal(line.itemPrice, line.quantityOrdered)
        - lineTotal(discount, line.quantityOrdered));
}

// The discount for one unit, in hundredths. Unreadable input counts as 0, which leaves the full
// price.
qint64 DiscountState::getNewDiscountAmount(const OrderItem &line) const
{
    switch (type) {
    case DiscountType::amount:
        return discountInputHundredths(discountInput).value_or(0);
    case DiscountType::percentage:
        // The percentage is in hundredths too, so 10000 stands for 100 %: 15 % of 999 is 150 after
        // rounding.
        return roundedMulDiv(
            line.itemPrice, discountInputHundredths(discountInput).value_or(0), 10000);
    case DiscountType::packagePrice:
        return getPackagePriceDiscountAmount(line);
    }
    return 0;
}

qint64 DiscountState::getPackagePriceDiscountAmount(const OrderItem &line) const
{
    // A line missing from the spread, as when the price could not be spread, has a discount of 0.
    return packagePriceItemDiscounts.value(line.orderItemUid, 0);
}

QString DiscountState::getNewItemDiscountDisplayable(const OrderItem &line) const
{
    const QString minus = QStringLiteral("- ");
    switch (type) {
    case DiscountType::amount:
        return minus
            + Price::fromInt(discountInputHundredths(discountInput).value_or(0)).displayable();
    case DiscountType::percentage:
        return minus + discountPercentageText(discountInputHundredths(discountInput).value_or(0))
            + u'%';
    case DiscountType::packagePrice:
        return minus + Price::fromInt(getPackagePriceDiscountAmount(line)).displayable();
    }
    return {};
}

QString DiscountState::getOriginalItemDiscountDisplayable(const OrderItem &line) const
{
    if (line.isAmountDiscounted())
        return QStringLiteral("- ") + Price::fromInt(line.itemDiscountAmount).displayable();
    return QStringLiteral("- ") + discountPercentageText(line.itemDiscountPercentage) + u'%';
}

std::optional<OrderDiscount> DiscountState::getOrderItemCampaignDiscount(
    const OrderItem &line) const
{
    if (!order)
        return std::nullopt;
    return order->getOrderItemCampaignDiscount(line.orderItemUid);
}

QList<OrderDiscount> DiscountState::campaignCodeDiscounts() const
{
    QList<OrderDiscount> out;
    if (!order)
        return out;
    for (const OrderDiscount &discount : order->discounts) {
        // A campaign code discount is recognized by its code, not by its origin.
        if (!discount.discountCode.isEmpty())
            out << discount;
    }
    return out;
}

// For a package price the limit is the full total of the selected lines, since the input is a
// price for all of them.
qint64 DiscountState::maxDiscountAmount() const
{
    if (type == DiscountType::packagePrice) {
        qint64 sum = 0;
        for (const OrderItem &line : selectedOrderItems())
            sum += lineTotal(line.itemPrice, line.quantityOrdered);
        return sum;
    }
    const QList<OrderItem> candidates
        = selectedItems.isEmpty() ? selectableOrderItems() : selectedOrderItems();
    // first() and last() below need at least one price.
    if (candidates.isEmpty())
        return 0;
    QList<qint64> prices;
    for (const OrderItem &line : candidates)
        prices << line.itemPrice;
    std::sort(prices.begin(), prices.end());
    // One amount applies to each selected line, so the cheapest unit sets the limit: with 500 and
    // 1200 selected it is 500. With nothing selected the dearest selectable line does, here 1200.
    return selectedItems.isEmpty() ? prices.last() : prices.first();
}

// An empty selection can't be spread either, but it is not reported as a refusal.
bool DiscountState::packagePriceRefused() const
{
    return type == DiscountType::packagePrice && !selectedItems.isEmpty()
        && !canSpreadPackagePrice(selectedOrderItems());
}

QString DiscountState::packagePriceRefusal() const
{
    if (!packagePriceRefused())
        return {};
    const QList<OrderItem> lines = selectedOrderItems();
    // A quantity below one unit is looked for first; if there is none, the refusal is put down to
    // the total not being above zero.
    const bool partUnit = std::any_of(lines.cbegin(), lines.cend(),
        [](const OrderItem &line) { return line.quantityOrdered < 100; });
    if (partUnit)
        return t().quantityMustBeAtLeast(QStringLiteral("1"));
    return t().packagePrice() + QStringLiteral(": ") + t().amountMustExceedZero();
}

// A chosen code that isn't among the available reasons asks for no reference.
bool DiscountState::requireReasonReference() const
{
    if (!reasonCode.value)
        return false;
    for (const DeviceReason &reason : availableReasons) {
        if (reason.code == *reasonCode.value)
            return reason.requiresReference;
    }
    return false;
}

// Without any available reasons none can be chosen, so none is demanded.
bool DiscountState::missingReasonCode() const
{
    return !availableReasons.isEmpty() && !reasonCode.value;
}

bool DiscountState::missingReasonReference() const
{
    return requireReasonReference() && (!reasonReference.value || reasonReference.value->isEmpty());
}

// Confirming waits for a running removal, and isDeleteAllowed waits for a running confirmation, so
// that the two don't change the same discounts at once.
bool DiscountState::isConfirmAllowed() const
{
    return !selectedItems.isEmpty() && !discountInput.isEmpty() && !missingReasonCode()
        && !missingReasonReference() && !packagePriceRefused()
        && !orderDiscountRemoveState.isInProgress();
}

bool DiscountState::isDeleteAllowed() const
{
    return !selectedItems.isEmpty() && !orderDiscountUpdateState.isInProgress();
}

// The value as it is written, not the resulting discount: for 10 % this is 1000 whatever the
// price, while getNewDiscountAmount gives the money it takes off one unit.
qint64 DiscountState::valueFor(const OrderItem &line) const
{
    if (type == DiscountType::packagePrice)
        return getPackagePriceDiscountAmount(line);
    return discountInputHundredths(discountInput).value_or(0);
}
