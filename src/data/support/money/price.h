#pragma once
// Money for computing and showing amounts: an exact whole number of
// hundredths. Factors, percentages and divisors are applied in exact decimal
// arithmetic; a result that is not a whole number of hundredths is rounded
// half away from zero (exact ties included), percentageOf cuts toward zero.
// Results beyond the 64-bit range throw std::overflow_error.

#include <QString>
#include <QtGlobal>

#include <compare>

class Price {
public:
    constexpr Price() = default;

    static constexpr Price fromInt(qint64 hundredths) { return Price(hundredths); }
    // An amount in whole units: the number's value rounded to the nearest
    // hundredth (ties away from zero). NaN, infinities and amounts beyond the
    // range throw std::invalid_argument / std::overflow_error.
    static Price fromDouble(double units);

    Price operator+(const Price &other) const;
    Price operator-(const Price &other) const;
    Price operator-() const;
    Price operator*(int factor) const { return *this * qint64(factor); }
    Price operator*(qint64 factor) const;
    // The factor is taken as the decimal it was written as (its shortest
    // round-trip form: 1.15 is 1.15, not 1.149999...).
    Price operator*(double factor) const;
    Price operator/(qint64 divisor) const; // std::domain_error for 0
    Price operator/(int divisor) const { return *this / qint64(divisor); }

    // amount - amount * percent / 100, the product rounded as for *.
    Price subtractPercentage(double percent) const;
    // percent / 100 * amount, cut to whole hundredths toward zero.
    Price percentageOf(double percent) const;
    // Up to the next whole unit (ceiling): 12,01 -> 13,00, -12,34 -> -12,00.
    Price round() const;

    constexpr bool isNegative() const { return m_hundredths < 0; }
    constexpr qint64 asIntApiValue() const { return m_hundredths; }

    QString displayableRaw() const; // 1 234,56; 1 200; -0,05
    QString displayable() const; // always with decimals: 1 200,00
    QString displayableClean() const { return displayable(); }
    QString displayableRawEmptyIfZero() const; // "" for zero
    QString displayableRawNoDecicmasIfZero() const { return displayableRawEmptyIfZero(); }
    QString amountString() const; // 1234,50; -0,34 (no grouping)

    constexpr auto operator<=>(const Price &) const = default;

private:
    explicit constexpr Price(qint64 hundredths)
        : m_hundredths(hundredths)
    {
    }

    qint64 m_hundredths = 0;
};

// A whole number's digits as amounts show them, a space before every three
// from the right ("-1234567" -> "-1 234 567"), whatever their count.
QString groupThousands(QString digits);

constexpr Price toPrice(qint64 hundredths)
{
    return Price::fromInt(hundredths);
}
inline Price toPrice(int hundredths)
{
    return Price::fromInt(hundredths);
}
inline Price toPrice(double units)
{
    return Price::fromDouble(units);
}
