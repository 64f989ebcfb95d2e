#pragma once
// The reference rule a product may carry for its order lines (a phone number,
// an e-mail address, a number of a given length, or a regular expression)
// and the check of what the user typed against it.

#include <QString>

#include <optional>

enum class OrderItemReferenceTypeEnum {
    none,
    phone,
    email,
    notEmpty,
    numbersOnly,
    lettersOnly,
    alphanumeric,
    custom,
};

struct ParsedOrderItemReference {
    OrderItemReferenceTypeEnum type = OrderItemReferenceTypeEnum::none;
    std::optional<int> minLength = {};
    std::optional<int> maxLength = {};
    std::optional<QString> customPattern = {};

    bool operator==(const ParsedOrderItemReference &) const = default;

    static ParsedOrderItemReference none() { return {}; }
    static ParsedOrderItemReference phone()
    {
        return { OrderItemReferenceTypeEnum::phone, {}, {}, {} };
    }
    static ParsedOrderItemReference email()
    {
        return { OrderItemReferenceTypeEnum::email, {}, {}, {} };
    }
    static ParsedOrderItemReference notEmpty()
    {
        return { OrderItemReferenceTypeEnum::notEmpty, {}, {}, {} };
    }
};

namespace OrderItemReferenceUtil {

ParsedOrderItemReference parseReference(const QString &rule);
// A custom pattern comes from the backend: it runs with a match limit, and
// one that needs more work than that to decide counts as not matching.
bool validateReference(const QString &text, const ParsedOrderItemReference &parsed);

} // namespace OrderItemReferenceUtil
