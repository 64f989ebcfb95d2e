/*
 * Checks the text of a quantity cell and turns it into whole units, both through the same number
 * parsing.
 */
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_quantity.h"

#include "l10n/localizations.h"

#include <cmath>

namespace {

// Spaces go and a comma counts as the decimal point: "1 250,0" is 1250, but "1,250" is 1.25 and so
// no whole quantity.
std::optional<double> numberOf(const QString &text)
{
    QString plain = text;
    plain.remove(u' ');
    plain.remove(QChar(0x00A0));
    plain.replace(u',', u'.');
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

ValidationResult ensureWholeQuantity(const QString &text, const WholeQuantityRules &rules)
{
    if (text.trimmed().isEmpty())
        return t().fieldIsRequired();
    const std::optional<double> value = numberOf(text);
    if (!value)
        return t().invalidNumber();
    if (*value < 0)
        return t().mustExceedZero();
    if (*value == 0 && !rules.allowZero)
        return t().cantBeZero();
    if (std::floor(*value) != *value)
        return t().amountMustBeInteger();
    if (rules.maxQuantity && *value > double(*rules.maxQuantity))
        return t().quantityMustBeAtMost(QString::number(*rules.maxQuantity));
    return std::nullopt;
}

// Repeats the sign and fraction checks, as it can be called without the rule. Up to 1e12 a double
// holds each whole number exactly, so the cast loses nothing.
std::optional<qint64> wholeQuantityOf(const QString &text)
{
    const std::optional<double> value = numberOf(text);
    if (!value || *value < 0 || std::floor(*value) != *value || *value > 1e12)
        return std::nullopt;
    return qint64(*value);
}
