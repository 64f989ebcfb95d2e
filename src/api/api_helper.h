#pragma once
// Amounts, prices, quantities and percentages travel as whole hundredths
// (12.5 is 1250; a quantity of 1 is 100) and are typed and shown as decimal
// numbers with "," as the decimal separator. These convert between typed
// text, the wire hundredths and display text.

#include <QString>

#include <optional>
#include <variant>

// Times 100.
qint64 intToApiDecimalValue(qint64 value);
// Times 100, rounded to the nearest whole number, halves away from zero.
qint64 doubleToApiValue(double value);
// Divided by 100, truncated toward zero.
qint64 intFromApiDecimalValue(qint64 hundredths);
// Divided by 100: a whole number when there is no fraction, else the real number.
std::variant<qint64, double> parseNumberFromApi(qint64 hundredths);
// "12,5" for 1250, "12" for 1200.
QString intFromApiDecimalValueToString(qint64 hundredths);
// The whole number's digits, or the shortest real-number text, with "," for ".".
QString formatDisplayNumber(double value);
// Keeps digits, "," and "." (both decimal points), a leading "-" counts;
// empty gives 0. Throws std::invalid_argument for text that is still no
// number, such as "1,2.3".
qint64 parseStringToApiDecimalValue(const QString &text);
// Keeps digits and "," ("," is the decimal mark, a leading "-" counts). A "."
// is the mark only in a text without "," that has one "." followed by one or
// two digits ("12.5", "12.50"); anywhere else it groups thousands and is
// dropped ("1.234", "1.234,50"). None when the rest is no number.
std::optional<qint64> parseStringToApiDecimalValueOrNull(const QString &text);
