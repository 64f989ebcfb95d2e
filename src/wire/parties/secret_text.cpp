/*
 * Builds a masked copy of a JSON tree by recursion and leaves the input untouched. Names are
 * checked member by member, while key-value settings are judged on the whole object first.
 */
#include "wire/parties/secret_text.h"

#include <algorithm>
#include <array>

namespace wire {

namespace {

bool isSecretName(QStringView key)
{
    static constexpr std::array<QStringView, 12> names = { u"password", u"token", u"secret", u"pin",
        u"accesstoken", u"access_token", u"refreshtoken", u"refresh_token", u"devicetoken",
        u"device_token", u"cvc", u"adyen_api_key" };
    // The lower-cased copy needs a name of its own, because the view searched for points into it.
    const QString lower = key.toString().toLower();
    return std::find(names.begin(), names.end(), QStringView(lower)) != names.end();
}

// A setting such as {"key": "ADYEN_API_KEY", "value": ...} or a parameter of
// the type "PASSWORD": its value is the secret, whatever the member is called.
bool holdsSecretValue(const JsonObject &object)
{
    if (!object.contains(u"value"))
        return false;
    // "ADYEN_API_KEY" is lower-cased to "adyen_api_key", which is in the list, so the sibling
    // "value" counts as secret.
    const Json &key = object.value(u"key");
    if (key.isString() && isSecretName(key.toString()))
        return true;
    const Json &type = object.value(u"type");
    return type.isString() && type.toString() == u"PASSWORD";
}

} // namespace

Json maskSecrets(const Json &value)
{
    if (value.isArray()) {
        JsonArray out;
        out.reserve(value.toArray().size());
        for (const Json &element : value.toArray())
            out.push_back(maskSecrets(element));
        return Json(std::move(out));
    }
    if (!value.isObject())
        return value;
    const JsonObject &object = value.toObject();
    // Decided before the loop, since "value" may come ahead of the "key" or "type" that makes it
    // secret.
    const bool secretValue = holdsSecretValue(object);
    JsonObject out;
    out.reserve(object.size());
    for (const JsonMember &member : object) {
        const bool secret = isSecretName(member.key) || (secretValue && member.key == u"value");
        // A secret object or array is replaced whole, without descending into it; a null takes the
        // other branch and is returned as it is.
        if (secret && !member.value.isNull())
            out.insert(member.key, Json(secretMask.toString()));
        else
            out.insert(member.key, maskSecrets(member.value));
    }
    return Json(std::move(out));
}

QString maskedText(const Json &value)
{
    return QString::fromUtf8(maskSecrets(value).toText());
}

} // namespace wire
