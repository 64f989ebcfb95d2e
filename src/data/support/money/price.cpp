/*
 * Computes and formats amounts held as 64-bit hundredths. Arithmetic widens to 128-bit integers,
 * works there exactly, rounds or cuts once at the end and comes back through narrow, so an
 * out-of-range result throws instead of wrapping. Double factors and percentages enter as decimals
 * through ExactDecimal, while Price::fromDouble takes an amount apart in binary. The display
 * methods split the amount into whole units and cents, where the sign needs care below one unit.
 */
#include "data/support/money/price.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using i128 = __int128;

// A decimal number as an exact integer mantissa and power of ten:
// value = mantissa / 10^scale.
struct ExactDecimal {
    i128 mantissa = 0;
    int scale = 0;

    // The shortest decimal that reads back as the same double.
    static ExactDecimal fromDouble(double value);
};

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

qint64 narrow(i128 value)
{
    if (value > kMax || value < kMin)
        throw std::overflow_error("amount out of range");
    return static_cast<qint64>(value);
}

// Checking in narrow alone would come too late: a product that wrapped in 128 bits could land back
// inside the 64-bit range.
i128 mul(i128 a, i128 b)
{
    i128 r;
    if (__builtin_mul_overflow(a, b, &r))
        throw std::overflow_error("amount out of range");
    return r;
}

i128 pow10(int n)
{
    i128 r = 1;
    for (int i = 0; i < n; ++i)
        r = mul(r, 10);
    return r;
}

// numerator / denominator (denominator > 0) to the nearest integer, exact
// halves away from zero.
i128 divRoundHalfAway(i128 numerator, i128 denominator)
{
    i128 q = numerator / denominator;
    // The remainder takes the numerator's sign, so its size is compared: -15 / 10 gives q = -1, r
    // = -5, twice = 10, and the tie moves q to -2.
    const i128 r = numerator % denominator;
    const i128 twice = (r < 0 ? -r : r) * 2;
    if (twice >= denominator)
        q += numerator < 0 ? -1 : 1;
    return q;
}

// For 10,50 times 1.15 this is 1050 * 115 / 10^2 = 1207.5, which gives 1208 rounded or 1207 cut.
i128 scaledProduct(qint64 hundredths, ExactDecimal factor, bool roundHalfAway)
{
    // Digits beyond 10^-36 cannot move a product of at most 2^63 hundredths.
    while (factor.scale > 36) {
        factor.mantissa /= 10;
        --factor.scale;
    }
    const i128 product = mul(hundredths, factor.mantissa);
    const i128 divisor = pow10(factor.scale);
    return roundHalfAway ? divRoundHalfAway(product, divisor) : product / divisor;
}

ExactDecimal ExactDecimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw std::invalid_argument("not a finite number");
    // Smaller factors give less than a tenth of a hundredth on any amount.
    if (std::fabs(value) < 1e-20)
        return {};
    // Fixed notation keeps exponents out of the text, so the loop below meets only a sign, a point
    // and digits; the largest double needs 309 digits, which fits.
    char buffer[400];
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        throw std::overflow_error("number out of range");
    ExactDecimal d;
    bool negative = false;
    bool afterPoint = false;
    for (const char *p = buffer; p != result.ptr; ++p) {
        if (*p == '-') {
            negative = true;
        } else if (*p == '.') {
            afterPoint = true;
        } else {
            d.mantissa = mul(d.mantissa, 10) + (*p - '0');
            if (afterPoint)
                ++d.scale;
        }
    }
    if (negative)
        d.mantissa = -d.mantissa;
    return d;
}

} // namespace

QString groupThousands(QString digits)
{
    // A space after every digit group followed by a whole number of
    // three-digit groups: 1234567 -> 1 234 567.
    const qsizetype start = digits.startsWith(u'-') ? 1 : 0;
    // Working from the right keeps the remaining positions valid, and stopping above start avoids
    // a space after the minus: "-123" stays as it is.
    for (qsizetype i = digits.size() - 3; i > start; i -= 3)
        digits.insert(i, u' ');
    return digits;
}

Price Price::fromDouble(double units)
{
    if (!std::isfinite(units))
        throw std::invalid_argument("not a finite amount");
    // Exact: units = mantissa * 2^exponent with an integer mantissa.
    int exponent = 0;
    // The fraction is 0 or has a magnitude from 0.5 up to 1, and a double carries 53 significant
    // bits, so scaling by 2^53 yields an integer with nothing lost.
    const double fraction = std::frexp(units, &exponent);
    const auto mantissa = static_cast<qint64>(std::ldexp(fraction, 53));
    exponent -= 53;
    const i128 scaled = mul(mantissa, 100);
    if (exponent >= 0) {
        if (exponent > 63)
            throw std::overflow_error("amount out of range");
        return Price(narrow(mul(scaled, i128(1) << exponent)));
    }
    // The scaled mantissa stays below 2^60, so dividing it by more than 2^100 leaves far less than
    // half a hundredth. The check also keeps the shift inside 128 bits.
    if (-exponent > 100)
        return Price(0);
    return Price(narrow(divRoundHalfAway(scaled, i128(1) << std::min(-exponent, 126))));
}

Price Price::operator+(const Price &other) const
{
    return Price(narrow(i128(m_hundredths) + other.m_hundredths));
}

Price Price::operator-(const Price &other) const
{
    return Price(narrow(i128(m_hundredths) - other.m_hundredths));
}

Price Price::operator-() const
{
    return Price(narrow(-i128(m_hundredths)));
}

Price Price::operator*(qint64 factor) const
{
    return Price(narrow(mul(m_hundredths, factor)));
}

Price Price::operator*(double factor) const
{
    return Price(narrow(scaledProduct(m_hundredths, ExactDecimal::fromDouble(factor), true)));
}

Price Price::operator/(qint64 divisor) const
{
    if (divisor == 0)
        throw std::domain_error("division by zero");
    const i128 d = divisor;
    const i128 n = m_hundredths;
    // divRoundHalfAway needs a positive denominator, so a negative divisor hands its sign to the
    // numerator: 100 / -3 becomes -100 / 3 = -33.
    return Price(narrow(d < 0 ? divRoundHalfAway(-n, -d) : divRoundHalfAway(n, d)));
}

Price Price::subtractPercentage(double percent) const
{
    ExactDecimal p = ExactDecimal::fromDouble(percent);
    p.scale += 2; // percent / 100
    // 9,99 less 10 percent: 999 * 10 / 10^2 = 99.9 rounds to 100 and leaves 8,99. percentageOf
    // cuts the same product to 99.
    return Price(narrow(i128(m_hundredths) - scaledProduct(m_hundredths, p, true)));
}

Price Price::percentageOf(double percent) const
{
    ExactDecimal p = ExactDecimal::fromDouble(percent);
    p.scale += 2;
    return Price(narrow(scaledProduct(m_hundredths, p, false)));
}

Price Price::round() const
{
    // The remainder takes the amount's sign: -1234 leaves -34, and removing it already moves up to
    // -1200. 1201 leaves 1, so a full unit is added after the cut: 1300.
    const qint64 rest = m_hundredths % 100;
    if (rest <= 0)
        return Price(m_hundredths - rest);
    return Price(narrow(i128(m_hundredths) - rest + 100));
}

QString Price::displayableRaw() const
{
    const qint64 whole = m_hundredths / 100; // toward zero, with its sign
    const qint64 cents = m_hundredths % 100;
    const QString integerText = groupThousands(QString::number(whole));
    if (cents == 0)
        return integerText;
    // -5 hundredths has the whole part 0, which prints without a sign, so the minus is added here;
    // -150 already gets it from its whole part -1.
    const QString sign = (whole == 0 && m_hundredths < 0) ? QStringLiteral("-") : QString();
    return sign + integerText + u',' + QStringLiteral("%1").arg(qAbs(cents), 2, 10, QChar(u'0'));
}

QString Price::displayable() const
{
    const QString raw = displayableRaw();
    return raw.contains(u',') ? raw : raw + QStringLiteral(",00");
}

QString Price::displayableRawEmptyIfZero() const
{
    return m_hundredths == 0 ? QString() : displayableRaw();
}

QString Price::amountString() const
{
    const qint64 whole = m_hundredths / 100;
    const qint64 cents = qAbs(m_hundredths % 100);
    const QString sign = m_hundredths < 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(qAbs(whole)) + u','
        + QStringLiteral("%1").arg(cents, 2, 10, QChar(u'0'));
}
