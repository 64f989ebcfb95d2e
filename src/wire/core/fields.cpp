#include "wire/core/fields.h"

namespace wire::detail {

namespace {
const char *jsonTypeName(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return "null";
    case QJsonValue::Bool:
        return "a boolean";
    case QJsonValue::Double:
        return "a number";
    case QJsonValue::String:
        return "a string";
    case QJsonValue::Array:
        return "an array";
    case QJsonValue::Object:
        return "an object";
    }
    return "?";
}
} // namespace

void throwMissing(QStringView key)
{
    throw DecodeError(
        DecodeError::Kind::Type, key.toString(), QStringLiteral("missing required value"));
}

void throwType(QString path, const char *expected, const QJsonValue &got)
{
    throw DecodeError(DecodeError::Kind::Type, std::move(path),
        QStringLiteral("expected %1, got %2")
            .arg(QLatin1StringView(expected), QLatin1StringView(jsonTypeName(got))));
}

void throwFormat(QString path)
{
    throw DecodeError(
        DecodeError::Kind::Format, std::move(path), QStringLiteral("not an ISO-8601 date-time"));
}

} // namespace wire::detail
