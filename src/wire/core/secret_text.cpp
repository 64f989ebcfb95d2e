#include "wire/core/secret_text.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace wire {

namespace {

// The parameter keys the client reads (device, printer and extension
// settings); the values of other typed parameters are not shown.
constexpr std::array<QStringView, 5> kKnownParameterKeys = { u"TOUCH_MODE", u"AUTO_LOGOUT",
    u"APP_SALE_STOP_AT_DELIVERY", u"DEFAULT_LABEL_SIZE", u"CENTRAL_WAREHOUSE_WAREHOUSE_UID" };

Json mask()
{
    return Json(secretMask.toString());
}

bool isAmountName(QStringView name)
{
    return name.contains(u"amount", Qt::CaseInsensitive);
}

// A setting such as {"key": "ADYEN_API_KEY", "value": ...}: its value is the
// secret, whatever the member is called.
bool holdsSecretValue(const JsonObject &object)
{
    if (!object.contains(u"value") || !object.contains(u"key"))
        return false;
    const Json &key = object.value(u"key");
    if (!key.isString())
        return true;
    if (isSecretParameterKey(key.toString()))
        return true;
    if (!object.contains(u"type"))
        return false;
    const Json &type = object.value(u"type");
    if (type.isString() && type.toString() == u"PASSWORD")
        return true;
    const QString name = key.toString();
    return std::find(kKnownParameterKeys.begin(), kKnownParameterKeys.end(), QStringView(name))
        == kKnownParameterKeys.end();
}

Json maskAllButAmounts(const Json &value, bool isAmount)
{
    if (value.isArray()) {
        JsonArray out;
        out.reserve(value.toArray().size());
        for (const Json &element : value.toArray())
            out.push_back(maskAllButAmounts(element, false));
        return Json(std::move(out));
    }
    if (value.isObject()) {
        JsonObject out;
        out.reserve(value.toObject().size());
        for (const JsonMember &member : value.toObject())
            out.insert(member.key, maskAllButAmounts(member.value, isAmountName(member.key)));
        return Json(std::move(out));
    }
    if (value.isNull() || isAmount)
        return value;
    return mask();
}

} // namespace

Json maskCardTerminalValues(const Json &value)
{
    if (!value.isObject())
        return maskAllButAmounts(value, false);
    JsonObject out;
    out.reserve(value.toObject().size());
    for (const JsonMember &member : value.toObject()) {
        const bool shown
            = member.key == u"message_type" || member.key == u"version" || isAmountName(member.key);
        out.insert(member.key,
            shown && !member.value.isObject() && !member.value.isArray()
                ? member.value
                : maskAllButAmounts(member.value, false));
    }
    return Json(std::move(out));
}

Json maskSecrets(const Json &value, bool *changed)
{
    if (value.isArray()) {
        JsonArray out;
        out.reserve(value.toArray().size());
        for (const Json &element : value.toArray())
            out.push_back(maskSecrets(element, changed));
        return Json(std::move(out));
    }
    if (value.isString()) {
        // A text can carry secrets of its own: a JSON document, a header
        // line, a URL, a card number.
        const QString text = value.toString();
        const QString masked = maskSecretsInText(text);
        if (masked == text)
            return value;
        if (changed)
            *changed = true;
        return Json(masked);
    }
    if (!value.isObject())
        return value;
    const JsonObject &object = value.toObject();
    if (object.contains(u"message_type")) {
        if (changed)
            *changed = true;
        return maskCardTerminalValues(value);
    }
    const bool secretValue = holdsSecretValue(object);
    JsonObject out;
    out.reserve(object.size());
    for (const JsonMember &member : object) {
        const bool secret = isSecretName(member.key) || (secretValue && member.key == u"value");
        if (secret && !member.value.isNull()) {
            if (changed)
                *changed = true;
            out.insert(member.key, mask());
        } else {
            out.insert(member.key, maskSecrets(member.value, changed));
        }
    }
    return Json(std::move(out));
}

Json maskSecrets(const Json &value)
{
    return maskSecrets(value, nullptr);
}

QString maskedText(const Json &value)
{
    return QString::fromUtf8(maskSecrets(value).toText());
}

QString recordText(const char *recordName, const Json &value)
{
    const bool cardTerminal = std::strncmp(recordName, "PayexCallback", 13) == 0;
    return QString::fromUtf8(
        (cardTerminal ? maskCardTerminalValues(value) : maskSecrets(value)).toText());
}

} // namespace wire
