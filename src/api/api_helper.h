#pragma once
// Amounts, prices, quantities and percentages travel as whole hundredths
// (12.5 is 1250; a quantity of 1 is 100) and are typed and shown as decimal
// numbers with "," as the decimal separator. These convert between typed
// text, the wire hundredths and display text.

#include <QString>

#include <optional>
#include <variant>

// The widest value a typed amount, price or quantity may stand for, in
// hundredths (999 999 999 999,99): far above any till's figure, and well
// inside both 64 bits and a double's exact integers, so the value survives
// the hundredths-to-units conversions on the way to a screen or the wire.
inline constexpr qint64 maxTypedHundredths = 99'999'999'999'999;

// An inclusive range of hundredths a typed text must fall in.
struct HundredthsRange {
    qint64 min = -maxTypedHundredths;
    qint64 max = maxTypedHundredths;
};
inline constexpr HundredthsRange typedAmountRange {};
// A percentage, 0 to 100, in hundredths of a percent.
inline constexpr HundredthsRange typedPercentageRange { 0, 10000 };

struct TypedHundredths {
    qint64 hundredths = 0;
    bool hasDecimalMark = false; // "12,0" and "12." were typed as decimals
    bool operator==(const TypedHundredths &) const = default;
};

// The one reading of typed decimal text, digit by digit, with no floating
// point on the way. The number is the text from its first to its last digit
// or separator; whatever stands around it ("kr", a currency code) is
// ignored. Inside it only digits, "," and "." count; blanks (the space and
// the no-break spaces the formatter groups thousands with) and a "-" after
// the first digit are dropped; anything else (an exponent's "e", a letter)
// makes it no number. "," is the decimal mark; a "." groups thousands where
// it stands like a grouping ("1.234", "1.234.567", "1.234,5") and is the
// decimal mark otherwise ("12.5", "0.125", "12."). A third decimal rounds
// half away from zero. A leading "-" of the text makes it negative. None
// for no number, and for a number outside the range.
std::optional<TypedHundredths> readTypedHundredths(
    QStringView text, HundredthsRange range = typedAmountRange);

// Times 100; beyond the 64-bit range it stops at the nearest end rather
// than wrap.
qint64 intToApiDecimalValue(qint64 value);
// Times 100, rounded to the nearest whole number, halves away from zero;
// beyond the 64-bit range (or not finite) it stops at the nearest end (0
// for NaN) rather than wrap.
qint64 doubleToApiValue(double value);
// Divided by 100, truncated toward zero.
qint64 intFromApiDecimalValue(qint64 hundredths);
// Divided by 100: a whole number when there is no fraction, else the real number.
std::variant<qint64, double> parseNumberFromApi(qint64 hundredths);
// "12,5" for 1250, "12" for 1200.
QString intFromApiDecimalValueToString(qint64 hundredths);
// The whole number's digits, or the shortest real-number text, with "," for ".".
QString formatDisplayNumber(double value);
// readTypedHundredths within the amount range; a text with no digit and no
// separator ("", "-", "kr") gives 0. Throws std::invalid_argument for text
// that is still no number ("1,2.3", "1e20") or does not fit the range.
qint64 parseStringToApiDecimalValue(const QString &text);
// readTypedHundredths within the amount range; none when the text is no
// number (also an empty text) or does not fit.
std::optional<qint64> parseStringToApiDecimalValueOrNull(const QString &text);
