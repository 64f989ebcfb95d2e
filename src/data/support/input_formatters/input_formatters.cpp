/*
 * Decides, on each edit of a field, which text and cursor the field keeps. The amount formatters
 * work in two steps: validNumberCheck accepts or refuses the proposed text, then
 * getAmountTextEditingValue regroups whole numbers and places the cursor; in between, each
 * formatter settles its own sign. A refusal answers the old value unchanged. The integer, case,
 * percentage and time formatters judge the text directly. None of them keeps state between edits,
 * so a decision rests on the old and new values handed in.
 */
#include "data/support/input_formatters/input_formatters.h"

#include "data/support/money/price.h"
#include "data/support/text/number_text.h"

#include <limits>

namespace {

// Digits, commas and spaces after an optional minus. The empty text matches too, so a field can be
// cleared. Spaces must pass because grouped text such as "1 234" comes back with the next edit.
const QRegularExpression &amountPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^-?[\\d, ]*$"));
    return pattern;
}

// The leading number of a text as the field reads it; 0 when unreadable.
int leadingNumber(QStringView text)
{
    return int(readWholeNumber(text).value_or(0));
}

const QRegularExpression &wholeDigits()
{
    static const QRegularExpression pattern(QStringLiteral("^-?\\d+$"));
    return pattern;
}

// A sign and digits, leading zeros dropped, grouped as amounts are.
QString groupedDigits(QStringView signedDigits)
{
    const bool negative = signedDigits.startsWith(u'-');
    QStringView digits = signedDigits.mid(negative ? 1 : 0);
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.mid(1);
    return groupThousands((negative ? QStringLiteral("-") : QString()) + digits.toString());
}

// Beyond this a whole number has no money display form.
constexpr qint64 kLargestDisplayable = std::numeric_limits<qint64>::max() / 100;

} // namespace

TextEditingValue IntegerInputFormatter::formatEditUpdate(
    const TextEditingValue &oldValue, const TextEditingValue &newValue) const
{
    static const QRegularExpression digits(QStringLiteral("^\\d*$"));
    return digits.match(newValue.text).hasMatch() ? newValue : oldValue;
}

TextEditingValue UppercaseInputFormatter::formatEditUpdate(
    const TextEditingValue &, const TextEditingValue &newValue) const
{
    return { newValue.text.toUpper(), newValue.selection };
}

TextEditingValue LowercaseInputFormatter::formatEditUpdate(
    const TextEditingValue &, const TextEditingValue &newValue) const
{
    return { newValue.text.toLower(), newValue.selection };
}

// The marks are taken off before the checks and put back after them, so "*12.5%" is judged as
// "12,5" and returned as "*12,5%".
std::optional<QString> validNumberCheck(const QString &input, bool allowDecimals,
    bool allowAsteriskPrefix, bool allowPercentageCharacter)
{
    QString text = input;
    text.replace(u'.', u',');
    // Without decimals a typed separator still stands in the text: dropped,
    // the digits after it would join the whole part ("12,5" read as 125).
    // The field's check refuses it, and the cashier sees what was typed.
    Q_UNUSED(allowDecimals);
    bool percent = false;
    bool asterisk = false;
    if (allowPercentageCharacter && text.endsWith(u'%')) {
        text.chop(1);
        if (text.isEmpty())
            return std::nullopt;
        percent = true;
    }
    if (allowAsteriskPrefix && text.startsWith(u'*')) {
        text.remove(0, 1);
        asterisk = true;
    }
    // A separator alone is refused, while "12," passes as a step on the way to "12,5".
    if (text == u"," || text == u"-,")
        return std::nullopt;
    const QStringList parts = text.split(u',');
    if (parts.size() > 2 || (parts.size() == 2 && parts[1].size() > 2))
        return std::nullopt;
    if (!amountPattern().match(text).hasMatch())
        return std::nullopt;
    if (percent)
        text += u'%';
    if (asterisk)
        text.prepend(u'*');
    return text;
}

TextEditingValue getAmountTextEditingValue(const TextEditingValue &oldValue,
    const TextEditingValue &newValue, const QString &input, bool limitToHundred)
{
    QString text = input;
    QString compact = text;
    compact.remove(u' ');
    // Only whole numbers read here: a comma, "*" or "%" leaves the text as typed.
    if (const auto whole = readWholeNumber(compact)) {
        if (limitToHundred && *whole > 100)
            return oldValue;
        // The bound keeps the multiplication by 100 inside 64 bits; 1234 becomes 123400 hundredths
        // and shows as "1 234".
        if (*whole <= kLargestDisplayable && *whole >= -kLargestDisplayable)
            text = Price::fromInt(*whole * 100).displayableRaw();
        else
            text = groupedDigits(compact);
    } else if (wholeDigits().match(compact).hasMatch()) {
        // Too long for any amount, yet typed: grouped all the way like the
        // shorter ones, so the text never stops halfway into plain digits.
        if (limitToHundred)
            return oldValue;
        text = groupedDigits(compact);
    }
    int cursor = int(text.size());
    // A cursor that was at the end stays at the end. Otherwise its distance from the end is kept,
    // since grouping shifts positions counted from the left: typing 1 before "234" gives "1234"
    // with the cursor at 1, and in "1 234" it lands at 5 + 1 - 4 = 2.
    if (oldValue.selection.end() != int(oldValue.text.size())) {
        cursor = int(text.size()) + newValue.selection.end() - int(newValue.text.size());
        // Dropped leading zeros can leave the text shorter than that distance.
        cursor = std::max(cursor, 0);
    }
    return { text, TextSelection::collapsed(cursor) };
}

TextEditingValue NumberInputFormatter::formatEditUpdate(
    const TextEditingValue &oldValue, const TextEditingValue &newValue) const
{
    auto text = validNumberCheck(newValue.text, m_settings.allowDecimals,
        m_settings.allowAsteriskPrefix, m_settings.allowPercentageCharacter);
    if (!text)
        return oldValue;
    if (*text == u"-0")
        *text = QStringLiteral("0");
    return getAmountTextEditingValue(oldValue, newValue, *text, m_settings.limitToHundred);
}

TextEditingValue NumberNegativeInputFormatter::formatEditUpdate(
    const TextEditingValue &oldValue, const TextEditingValue &newValue) const
{
    auto text = validNumberCheck(newValue.text, m_settings.allowDecimals,
        m_settings.allowAsteriskPrefix, m_settings.allowPercentageCharacter);
    if (!text)
        return oldValue;
    if (!text->isEmpty() && !text->startsWith(u'-'))
        text->prepend(u'-');
    // Deleting the 5 of "-5" leaves "-", which is emptied so the field can be cleared; a typed "0"
    // has just become "-0" and goes back to "0".
    if (*text == u"-")
        text->clear();
    else if (*text == u"-0")
        *text = QStringLiteral("0");
    return getAmountTextEditingValue(oldValue, newValue, *text, m_settings.limitToHundred);
}

TextEditingValue PercentageInputFormatter::formatEditUpdate(
    const TextEditingValue &oldValue, const TextEditingValue &newValue) const
{
    QString text = newValue.text;
    text.replace(u'.', u',');
    static const QRegularExpression allowed(QStringLiteral("^[\\d,\\.]*$"));
    if (!allowed.match(text).hasMatch())
        return oldValue;
    // A second separator typed right after the first is dropped: "12,." becomes "12,," and then
    // "12,".
    if (text.endsWith(QStringLiteral(",,")))
        text.chop(1);
    return TextEditingValue::atEnd(text);
}

TextEditingValue TimeTextInputFormatter::formatEditUpdate(
    const TextEditingValue &oldValue, const TextEditingValue &newValue) const
{
    const QString &text = newValue.text;
    if (!m_pattern.match(text).hasMatch())
        return oldValue;

    QString answer;
    const auto hour = text.size() >= 2 ? readWholeNumber(QStringView(text).left(2)) : std::nullopt;
    // 24 falls back to "2", so the next digit can still form a valid hour; a higher number keeps
    // the old text.
    if (hour && *hour == 24) {
        answer = text.left(1);
    } else if (hour && *hour > 23) {
        // An hour that no day has, whether typed or pasted ("25:30").
        answer = oldValue.text;
    } else if (text.size() > 5) {
        answer = oldValue.text;
    } else if (text.size() == 5) {
        // Five characters are a full HH:MM with the minutes from index 3, so "12:75" is refused.
        answer = leadingNumber(QStringView(text).mid(3)) > 59 ? oldValue.text : text;
    } else if (text.size() == 2 && !oldValue.text.contains(u':')) {
        answer = leadingNumber(text) < 24 ? text + u':' : oldValue.text;
    } else if (text.size() == 2) {
        // Reached when the old text had a colon, as when backspace removes it from "12:". The
        // digit before it goes too, giving "1"; otherwise the colon would come straight back.
        answer = text.left(1);
    } else {
        answer = text;
    }
    const int end = int(answer.size());
    return { answer, TextSelection { end, end } };
}
