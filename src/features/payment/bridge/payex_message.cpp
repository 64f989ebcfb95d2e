#include "features/payment/bridge/payex_message.h"

#include "foundation/secret_masking.h"
#include "wire/core/secret_text.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>

namespace {

wire::Json objectOrNull(const std::optional<wire::JsonObject> &object)
{
    return object ? wire::Json(*object) : wire::Json();
}

std::optional<wire::JsonObject> readObject(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isObject())
        throw PayexMessageException("\"" + key.toStdString() + "\" is not an object");
    return wire::Json::fromQJsonValue(value).toObject();
}

} // namespace

wire::Json PayexMessage::toJson() const
{
    wire::JsonObject object;
    object.reserve(5);
    object.insert(QStringLiteral("message_type"), messageType);
    object.insert(QStringLiteral("version"), version);
    object.insert(QStringLiteral("data"), objectOrNull(data));
    object.insert(QStringLiteral("receipt"), objectOrNull(receipt));
    object.insert(QStringLiteral("receipt_strings"), objectOrNull(receiptStrings));
    return object;
}

PayexMessage PayexMessage::fromJson(const QJsonObject &json)
{
    PayexMessage message;
    const QJsonValue type = json.value(QLatin1String("message_type"));
    if (!type.isString())
        throw PayexMessageException("\"message_type\" is missing or not text");
    message.messageType = type.toString();
    const QJsonValue version = json.value(QLatin1String("version"));
    const double number = version.toDouble();
    if (!version.isDouble() || std::floor(number) != number || std::abs(number) > 9.0e15)
        throw PayexMessageException("\"version\" is missing or not a whole number");
    message.version = qint64(number);
    message.data = readObject(json, QStringLiteral("data"));
    message.receipt = readObject(json, QStringLiteral("receipt"));
    message.receiptStrings = readObject(json, QStringLiteral("receipt_strings"));
    return message;
}

PayexMessage PayexMessage::fromJsonText(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw PayexMessageException("not JSON: " + error.errorString().toStdString());
    if (!document.isObject())
        throw PayexMessageException("not a JSON object");
    return fromJson(document.object());
}

QByteArray PayexMessage::toTerminalPayload() const
{
    const QString text = QString::fromUtf8(toJson().toText());
    for (const QChar c : text) {
        if (c.unicode() > 0xff)
            throw PayexMessageException("the message holds a character the terminal cannot take");
    }
    return QByteArray::number(text.size()) + '\n' + text.toLatin1();
}

QString PayexMessage::maskedText() const
{
    return QString::fromUtf8(wire::maskCardTerminalValues(toJson()).toText());
}

PayexMessage PayexMessage::pong()
{
    PayexMessage message;
    message.messageType = QStringLiteral("pong");
    message.version = 1;
    return message;
}

QString maskCardData(const QString &text)
{
    return maskSecretsInText(text);
}
