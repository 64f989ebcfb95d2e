#include "api/api_helper.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <stdexcept>

namespace {

// The shortest text that reads back as the same double.
QString shortest(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

bool hasFraction(double value)
{
    return std::fmod(value, 1.0) != 0.0;
}

std::optional<double> parseDecimal(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok) {
        // "5." is a number here; QLocale wants a digit after the point.
        const double retry = QLocale::c().toDouble(text + u'0', &ok);
        if (!ok)
            return std::nullopt;
        return retry;
    }
    return value;
}

} // namespace

qint64 intToApiDecimalValue(qint64 value)
{
    return value * 100;
}

qint64 doubleToApiValue(double value)
{
    return std::llround(value * 100);
}

qint64 intFromApiDecimalValue(qint64 hundredths)
{
    return hundredths / 100;
}

std::variant<qint64, double> parseNumberFromApi(qint64 hundredths)
{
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
    static const QRegularExpression unwanted(QStringLiteral("[^0-9,.]"));
    QString cleaned = QString(text).remove(unwanted).replace(u',', u'.');
    if (text.startsWith(u'-'))
        cleaned.prepend(u'-');
    if (cleaned.isEmpty() || cleaned == QLatin1StringView("-"))
        return 0;
    const auto value = parseDecimal(cleaned);
    if (!value)
        throw std::invalid_argument("FormatException: Invalid double " + cleaned.toStdString());
    return doubleToApiValue(*value);
}

std::optional<qint64> parseStringToApiDecimalValueOrNull(const QString &text)
{
    static const QRegularExpression unwanted(QStringLiteral("[^0-9,.]"));
    // "12.5" and "12.50" are typed prices with a point for the mark; in any
    // other text a point groups thousands ("1.234", "1.234,50") and is dropped.
    static const QRegularExpression pointAsMark(QStringLiteral("^[0-9]*\\.[0-9]{1,2}$"));
    QString cleaned = QString(text).remove(unwanted);
    if (!pointAsMark.match(cleaned).hasMatch())
        cleaned.remove(u'.').replace(u',', u'.');
    if (text.startsWith(u'-'))
        cleaned.prepend(u'-');
    const auto value = parseDecimal(cleaned);
    if (!value)
        return std::nullopt;
    return doubleToApiValue(*value);
}
