/*
 * Gives the text by which enumListFromJson matches a list element that is not a string.
 */
#include "wire/core/enums.h"

#include <QLocale>

namespace wire::detail {

QString scalarText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        // The smallest qint64 stands for "not a whole 64-bit number": 3 gives "3", while 2.5 comes
        // back as that mark and is written below as "2.5".
        const qint64 whole = value.toInteger(std::numeric_limits<qint64>::min());
        if (whole != std::numeric_limits<qint64>::min())
            return QString::number(whole);
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array:
    case QJsonValue::Object:
        break;
    }
    return QString();
}

} // namespace wire::detail
