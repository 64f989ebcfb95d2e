#pragma once
// Reading typed numbers. White space around the number is allowed; a sign,
// digits, an optional "." fraction and an optional exponent make a decimal
// number; "NaN", "Infinity" and hexadecimal forms are not numbers here.

#include <QString>
#include <QtGlobal>

#include <optional>

// Optional sign and digits only; beyond the 64-bit range it does not read.
std::optional<qint64> readWholeNumber(QStringView text);
// A whole or decimal number.
std::optional<double> readNumber(QStringView text);
// A decimal text as exact hundredths, rounded half away from zero; none when
// it does not read or is out of range.
std::optional<qint64> readHundredths(QStringView text);
