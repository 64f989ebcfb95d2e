/*
 * Turns a product's rule text into a parsed reference, then checks typed text against it. Parsing
 * tries the fixed words first, then the character-class shapes with optional lengths, and keeps
 * whatever remains as a custom regular expression. Only that last kind runs a pattern from
 * outside; the character classes use patterns built here, with lengths compared as plain numbers.
 */
#include "data/support/orders/order_item_reference_util.h"

#include "data/support/validators/form_validator.h"

#include <QRegularExpression>

namespace {

using Type = OrderItemReferenceTypeEnum;

struct CharacterClassRule {
    Type type;
    const char16_t *plain; // the rule without lengths
    const char16_t *recogniser; // the rule with a length part in braces
};

// Each recogniser is a regular expression that matches the text of another one, hence the doubled
// escaping. Group 1 holds the minimum, and group 2 takes part only after a comma: ^\d{6}$ fills
// group 1 alone, while ^\d{2,}$ captures an empty group 2.
const CharacterClassRule kCharacterClassRules[] = {
    { Type::numbersOnly, u"^\\d+$", u"^\\^\\\\d\\{(\\d+)(?:,(\\d*))?\\}\\$$" },
    { Type::lettersOnly, u"^[a-zA-Z\\s]+$", u"^\\^\\[a-zA-Z\\\\s\\]\\{(\\d+)(?:,(\\d*))?\\}\\$$" },
    { Type::alphanumeric, u"^[a-zA-Z0-9]+$", u"^\\^\\[a-zA-Z0-9\\]\\{(\\d+)(?:,(\\d*))?\\}\\$$" },
};

// Lengths are left out because validateReference compares them itself. Whitespace counts among the
// letters, so "New York" passes lettersOnly.
const QRegularExpression &contentPattern(Type type)
{
    static const QRegularExpression numbers(QStringLiteral("^\\d+$"));
    static const QRegularExpression letters(QStringLiteral("^[a-zA-Z\\s]+$"));
    static const QRegularExpression alphanumeric(QStringLiteral("^[a-zA-Z0-9]+$"));
    switch (type) {
    case Type::numbersOnly:
        return numbers;
    case Type::lettersOnly:
        return letters;
    default:
        return alphanumeric;
    }
}

// Backtracking bounds for a pattern we did not write. A pattern may lower
// these limits itself but not raise them above ours, so one that tries is
// refused.
constexpr auto kLimits = u"(*LIMIT_MATCH=100000)(*LIMIT_DEPTH=10000)(*LIMIT_HEAP=4096)";

bool customPatternMatches(const QString &pattern, const QString &text)
{
    if (pattern.contains(QStringLiteral("(*LIMIT_")))
        return false;
    // The limits must stand first, as PCRE2 reads such settings only at the very start of a
    // pattern. The match is not anchored: \d{3} accepts "ab123" unless the pattern carries its own
    // ^ and $.
    const QRegularExpression re(QString::fromUtf16(kLimits) + pattern);
    if (!re.isValid())
        return false;
    // A match that runs into the limits fails, so it answers false.
    return re.match(text).hasMatch();
}

} // namespace

namespace OrderItemReferenceUtil {

ParsedOrderItemReference parseReference(const QString &rule)
{
    if (rule.isEmpty())
        return ParsedOrderItemReference::none();
    const QString text = rule.trimmed();
    if (text == u"phone")
        return ParsedOrderItemReference::phone();
    if (text == u"email")
        return ParsedOrderItemReference::email();
    if (text == u"not_empty")
        return ParsedOrderItemReference::notEmpty();
    for (const auto &r : kCharacterClassRules) {
        if (text == QString::fromUtf16(r.plain))
            return { r.type, std::nullopt, std::nullopt, std::nullopt };
        const QRegularExpression recogniser(QString::fromUtf16(r.recogniser));
        const auto m = recogniser.match(text);
        if (!m.hasMatch())
            continue;
        // {6} means exactly six, so the maximum starts equal to the minimum; {2,5} replaces it
        // with 5, and {2,} clears it to no upper bound.
        const int minimum = m.captured(1).toInt();
        std::optional<int> maximum = minimum;
        if (m.capturedStart(2) >= 0) // a comma, with or without a maximum
            maximum = m.capturedLength(2) > 0 ? std::optional<int>(m.captured(2).toInt())
                                              : std::nullopt;
        return { r.type, minimum, maximum, std::nullopt };
    }
    return { Type::custom, std::nullopt, std::nullopt, text };
}

bool validateReference(const QString &text, const ParsedOrderItemReference &parsed)
{
    // Without a rule even an empty text is valid, while the other kinds refuse one, so this check
    // must come before the next.
    if (parsed.type == Type::none)
        return true;
    if (text.isEmpty())
        return false;
    switch (parsed.type) {
    case Type::none:
        return true;
    case Type::phone:
    case Type::notEmpty:
        return !text.trimmed().isEmpty();
    case Type::email:
        return Validator::isEmail(text);
    case Type::numbersOnly:
    case Type::lettersOnly:
    case Type::alphanumeric: {
        if (!contentPattern(parsed.type).match(text).hasMatch())
            return false;
        const qsizetype length = text.size();
        if (length < parsed.minLength.value_or(1))
            return false;
        return !parsed.maxLength || length <= *parsed.maxLength;
    }
    case Type::custom:
        return !parsed.customPattern || customPatternMatches(*parsed.customPattern, text);
    }
    return false;
}

} // namespace OrderItemReferenceUtil
