#include "wire/core/secret_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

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

// A text of a terminal message as it may be shown: by the free-text rule,
// taken again while that still finds something (masking one secret can
// join the digits around it into another), and masked whole if it keeps on.
QString shownText(const QString &text)
{
    QString shown = text;
    for (int round = 0; round < 4; ++round) {
        QString again = maskSecretsInText(shown);
        if (again == shown)
            return shown;
        shown = std::move(again);
    }
    return secretMask.toString();
}

// A number written as text: a sign, digits and at most one decimal point
// or comma between digits ("12.50", "-3", "1250"), nothing else.
bool isNumberText(const QString &text)
{
    qsizetype i = 0;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        ++i;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= u'0' && c <= u'9') {
            digits = true;
        } else if ((c == u'.' || c == u',') && digits && !point && i + 1 < text.size()) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

// A value a terminal message may show: a number under an amount key (or
// written as text there), unless its digits read as a card number; the
// message type by the free-text rule; any other leaf value masked. A text
// under an amount key that is no number is no amount: it is masked whole,
// whatever it holds ("4111111111111111 exp 12/29").
Json shownLeaf(const Json &value, bool isAmount, bool isText)
{
    if (value.isNull())
        return value;
    if (isAmount && (value.isDouble() || value.isInteger())) {
        const QString digits = QString::fromUtf8(value.toText());
        return maskSecretsInText(digits) == digits ? value : mask();
    }
    if (isAmount && value.isString()) {
        const QString text = value.toString();
        return isNumberText(text) && maskSecretsInText(text) == text ? value : mask();
    }
    if (isText && value.isString())
        return Json(shownText(value.toString()));
    return mask();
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
        for (const JsonMember &member : value.toObject()) {
            // A key is printed too: one that holds card data is masked as text.
            out.insert(
                shownText(member.key), maskAllButAmounts(member.value, isAmountName(member.key)));
        }
        return Json(std::move(out));
    }
    return shownLeaf(value, isAmount, false);
}

} // namespace

Json maskCardTerminalValues(const Json &value)
{
    if (!value.isObject())
        return maskAllButAmounts(value, false);
    JsonObject out;
    out.reserve(value.toObject().size());
    for (const JsonMember &member : value.toObject()) {
        const Json &inner = member.value;
        const QString key = shownText(member.key);
        if (inner.isObject() || inner.isArray()) {
            out.insert(key, maskAllButAmounts(inner, false));
            continue;
        }
        // The type and the version say which message it was; the version is
        // shown like an amount, as a number only.
        const bool text = member.key == u"message_type";
        const bool number = member.key == u"version" || isAmountName(member.key);
        out.insert(key, shownLeaf(inner, number, text));
    }
    return Json(std::move(out));
}

namespace {

// The masked copy of a value, or nothing when nothing in it is secret. A
// list or an object is copied only from its first member that changes, and
// nothing unchanged is copied at all: nearly every body the log sees has no
// secret, and an order of a few hundred lines is a large tree.
std::optional<Json> maskedIfSecret(const Json &value)
{
    if (value.isArray()) {
        const JsonArray &in = value.toArray();
        std::optional<JsonArray> out;
        for (std::size_t i = 0; i < in.size(); ++i) {
            std::optional<Json> masked = maskedIfSecret(in[i]);
            if (masked && !out) {
                out.emplace();
                out->reserve(in.size());
                out->insert(out->end(), in.begin(), in.begin() + std::ptrdiff_t(i));
            }
            if (out)
                out->push_back(masked ? std::move(*masked) : in[i]);
        }
        if (!out)
            return std::nullopt;
        return Json(std::move(*out));
    }
    if (value.isString()) {
        // A text can carry secrets of its own: a JSON document, a header
        // line, a URL, a card number.
        const QString text = value.toString();
        QString masked = maskSecretsInText(text);
        if (masked == text)
            return std::nullopt;
        return Json(std::move(masked));
    }
    if (!value.isObject())
        return std::nullopt;
    const JsonObject &object = value.toObject();
    if (object.contains(u"message_type"))
        return maskCardTerminalValues(value);
    const bool secretValue = holdsSecretValue(object);
    std::optional<JsonObject> out;
    std::size_t index = 0;
    for (const JsonMember &member : object) {
        const bool secret = isSecretName(member.key) || (secretValue && member.key == u"value");
        std::optional<Json> masked = secret && !member.value.isNull()
            ? std::optional<Json>(mask())
            : maskedIfSecret(member.value);
        if (masked && !out) {
            out.emplace();
            out->reserve(object.size());
            std::size_t copied = 0;
            for (const JsonMember &before : object) {
                if (copied++ == index)
                    break;
                out->insert(before.key, before.value);
            }
        }
        if (out)
            out->insert(member.key, masked ? std::move(*masked) : member.value);
        ++index;
    }
    if (!out)
        return std::nullopt;
    return Json(std::move(*out));
}

} // namespace

Json maskSecrets(const Json &value, bool *changed)
{
    std::optional<Json> masked = maskedIfSecret(value);
    if (!masked)
        return value;
    if (changed)
        *changed = true;
    return std::move(*masked);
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
