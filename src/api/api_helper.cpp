/*
 * Converts between decimal text, doubles and whole hundredths. readTypedHundredths reads text with
 * integer arithmetic alone; the two parseString functions wrap it and differ in how they report
 * text it refuses. The way back to text divides by 100 as a double and swaps the point for a
 * comma. No function keeps state, so they can be called in any order.
 */
#include "api/api_helper.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace {

// The shortest text that reads back as the same double.
QString shortest(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// True for NaN and the infinities too, as fmod gives NaN for them. Callers therefore never cast
// those to qint64, which would be undefined.
bool hasFraction(double value)
{
    return std::fmod(value, 1.0) != 0.0;
}

// Narrower than QChar::isDigit, which accepts other scripts' digits; the reader's subtraction of
// '0' relies on this.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isNumberSeparator(QChar c)
{
    return c == u',' || c == u'.';
}

// The blanks a typed or formatted number may group its thousands with.
bool isGroupingBlank(QChar c)
{
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2009);
}

// "1", "12", "123" then groups of three: the whole part of "1.234.567".
bool looksGrouped(const QList<QStringView> &groups)
{
    if (groups.size() < 2)
        return false;
    const QStringView first = groups.first();
    // A leading zero rules out grouping, so "0.125" stays a decimal; four leading digits do as
    // well, as in "1234.567".
    if (first.isEmpty() || first.size() > 3 || first.front() == u'0')
        return false;
    for (qsizetype i = 1; i < groups.size(); ++i) {
        if (groups.at(i).size() != 3)
            return false;
    }
    return true;
}

} // namespace

std::optional<TypedHundredths> readTypedHundredths(QStringView text, HundredthsRange range)
{
    // Finds the span from the first to the last digit or separator: "kr 12,50 DKK" leaves "12,50".
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isAsciiDigit(text[i]) || isNumberSeparator(text[i])) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return std::nullopt;
    QString kept;
    bool digitSeen = false;
    for (qsizetype i = first; i <= last; ++i) {
        const QChar c = text[i];
        if (isAsciiDigit(c) || isNumberSeparator(c)) {
            digitSeen = digitSeen || isAsciiDigit(c);
            kept += c;
        } else if (!isGroupingBlank(c) && !(c == u'-' && digitSeen)) {
            return std::nullopt;
        }
    }
    if (kept.count(u',') > 1)
        return std::nullopt;
    QStringView whole = kept;
    QStringView fraction;
    bool hasMark = false;
    const qsizetype comma = kept.indexOf(u',');
    if (comma >= 0) {
        whole = QStringView(kept).first(comma);
        fraction = QStringView(kept).sliced(comma + 1);
        hasMark = true;
    }
    QString wholeDigits;
    // Without a comma, "1.234" becomes 1234 and "12.5" splits at its dot. "1.2.3" fits neither
    // form, and "12.5,0" is refused because the comma already marks the decimals.
    if (whole.contains(u'.')) {
        const QList<QStringView> groups = whole.split(u'.');
        if (looksGrouped(groups)) {
            wholeDigits = whole.toString().remove(u'.');
        } else if (comma < 0 && groups.size() == 2) {
            wholeDigits = groups.at(0).toString();
            fraction = groups.at(1);
            hasMark = true;
        } else {
            return std::nullopt;
        }
    } else {
        wholeDigits = whole.toString();
    }
    // Refuses "1,2.3" for the dot among its decimals, and a lone "," or "." for having no digits.
    if (fraction.contains(u'.') || (wholeDigits.isEmpty() && fraction.isEmpty()))
        return std::nullopt;
    // Digit by digit, stopping as soon as the value leaves the range, so a
    // text of any length is read in bounded steps.
    const qint64 limit = std::max(std::abs(range.min), std::abs(range.max));
    qint64 units = 0;
    // Before each step `units` is at most limit / 100, which is 999 999 999 999 for the default
    // range, so ten times that plus a digit stays well inside 64 bits.
    for (QChar c : wholeDigits) {
        units = units * 10 + (c.unicode() - u'0');
        if (units > limit / 100)
            return std::nullopt;
    }
    // "12,345" gives 1200 + 30 + 4, and its third decimal then lifts 1234 to 1235. A missing
    // decimal counts as 0.
    qint64 value = units * 100;
    for (int i = 0; i < 2; ++i)
        value += (i < fraction.size() ? fraction[i].unicode() - u'0' : 0) * (i == 0 ? 10 : 1);
    // Half away from zero: the third decimal decides, an exact half goes up.
    if (fraction.size() > 2 && fraction[2] >= u'5')
        value += 1;
    // Negating after the rounding is what makes halves go away from zero: "-0,125" becomes 13,
    // then -13.
    if (text.startsWith(u'-'))
        value = -value;
    // The loop bounds only the size of the whole units. For a range of 0 to 10000, "100,01" and
    // "-1" both get through it and are refused here as 10001 and -100.
    if (value < range.min || value > range.max)
        return std::nullopt;
    return TypedHundredths { value, hasMark };
}

qint64 intToApiDecimalValue(qint64 value)
{
    qint64 product = 0;
    if (__builtin_mul_overflow(value, qint64(100), &product))
        return value < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return product;
}

qint64 doubleToApiValue(double value)
{
    const double scaled = value * 100;
    // Tested first, since NaN fails both comparisons below and would reach llround.
    if (std::isnan(scaled))
        return 0;
    // 2^63 is exactly representable; anything at or past it does not fit.
    constexpr double edge = 9223372036854775808.0;
    if (scaled >= edge)
        return std::numeric_limits<qint64>::max();
    if (scaled <= -edge)
        return std::numeric_limits<qint64>::min();
    return std::llround(scaled);
}

qint64 intFromApiDecimalValue(qint64 hundredths)
{
    return hundredths / 100;
}

std::variant<qint64, double> parseNumberFromApi(qint64 hundredths)
{
    // 1250 gives the double 12.5, 1200 the integer 12.
    const double value = double(hundredths) / 100;
    if (hasFraction(value))
        return value;
    return qint64(value);
}

QString intFromApiDecimalValueToString(qint64 hundredths)
{
    const double value = double(hundredths) / 100;
    if (!hasFraction(value))
        return QString::number(qint64(value));
    return shortest(value).replace(u'.', u',');
}

QString formatDisplayNumber(double value)
{
    const QString text = hasFraction(value) ? shortest(value) : QString::number(qint64(value));
    return QString(text).replace(u'.', u',');
}

qint64 parseStringToApiDecimalValue(const QString &text)
{
    // Separates "nothing typed" from "unreadable": "kr" gives 0, while "," goes on to the reader
    // and throws.
    const bool nothingTyped = std::none_of(text.cbegin(), text.cend(),
        [](QChar c) { return isAsciiDigit(c) || isNumberSeparator(c); });
    if (nothingTyped)
        return 0;
    const auto read = readTypedHundredths(text);
    if (!read)
        throw std::invalid_argument("FormatException: not an amount in range");
    return read->hundredths;
}

// Unlike its throwing sibling, this gives none for an empty text, not 0.
std::optional<qint64> parseStringToApiDecimalValueOrNull(const QString &text)
{
    const auto read = readTypedHundredths(text);
    if (!read)
        return std::nullopt;
    return read->hundredths;
}
