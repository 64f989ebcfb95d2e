/*
 * Checks what is typed into form fields and answers with a translated message, or nullopt when the
 * text passes. The ensure functions reduce the text to digits or to a number, then test their
 * rules in a fixed order; the first rule that fails gives the message. validateMultiple chains
 * whole checks in the same way. The check-digit functions at the end take bare digits and answer
 * true or false, so the ensure functions strip separators before calling them. The cash limit also
 * asks DeviceManager for the tenant.
 */
#include "data/support/validators/form_validator.h"

#include "api/api_helper.h"
#include "data/support/money/price.h"
#include "data/support/text/number_text.h"
#include "device/device_manager.h"
#include "l10n/formatting.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>

namespace {

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// The digits of a typed number with its dots and blanks taken out; none
// when anything else is left.
std::optional<QString> checkDigits(const QString &text)
{
    QString digits;
    for (QChar c : text) {
        if (c == u'.' || c.isSpace())
            continue;
        if (c < u'0' || c > u'9')
            return std::nullopt;
        digits += c;
    }
    if (digits.isEmpty())
        return std::nullopt;
    return digits;
}

// A quantity may have up to 13 whole digits: a scanned product code typed
// into a quantity field still reads as a number (exact in a double, too),
// so the field can offer to search for the code instead.
constexpr HundredthsRange typedQuantityRange { -999'999'999'999'999, 999'999'999'999'999 };

// A sign, then digits and separators only: no letters around the number,
// no exponent.
bool plainNumberText(const QString &text)
{
    // A digit somewhere, looked for once: "[0-9.,]*[0-9][0-9.,]*" tried
    // every split of a long run before failing on a letter after it.
    static const QRegularExpression form(QStringLiteral("^[+-]?(?=[.,]*+[0-9])[0-9.,]*+$"));
    // The number and order of separators are not judged here: "1.2,3" passes and is left to the
    // parser.
    return form.match(text).hasMatch();
}

QString moneyText(double amount)
{
    return Price::fromDouble(amount).displayableRaw();
}

// A typed amount in hundredths: only digits, "," and "." count, the comma is
// the decimal point, a leading "-" is kept; nothing typed is 0.
std::optional<qint64> typedAmountHundredths(const QString &text)
{
    // Other characters are dropped: "5 000,50 kr" becomes "5000.50" and reads as 500050.
    QString kept;
    for (QChar c : text) {
        if ((c >= u'0' && c <= u'9') || c == u'.')
            kept += c;
        else if (c == u',')
            kept += u'.';
    }
    if (kept.isEmpty())
        return 0;
    if (text.startsWith(u'-'))
        kept.prepend(u'-');
    return readHundredths(kept);
}

} // namespace

namespace FormValidator {

ValidationResult ensureNotEmpty(const QString &text)
{
    if (isBlank(text))
        return t().fieldIsRequired();
    return std::nullopt;
}

ValidationResult ensureNumber(const QString &text)
{
    // An empty text and "1.5" are refused as well, since readWholeNumber takes a sign and digits
    // only.
    if (!readWholeNumber(text))
        return t().invalidNumber();
    return std::nullopt;
}

ValidationResult ensureValidEmail(const QString &text)
{
    if (!Validator::isEmail(text))
        return t().invalidEmailAddress();
    return std::nullopt;
}

ValidationResult ensureValidModulus10(const QString &text)
{
    // Dots and blanks used for grouping are ignored; any other character, a minus included, is
    // reported as a wrong checksum.
    const auto digits = checkDigits(text);
    if (!digits || !passesLuhn(*digits))
        return t().invalidChecksum();
    return std::nullopt;
}

ValidationResult ensureValidModulus11(const QString &text)
{
    // The number must come to exactly 11 digits, the last one being the check digit.
    const auto digits = checkDigits(text);
    if (!digits || !passesModulus11(*digits))
        return t().invalidChecksum();
    return std::nullopt;
}

ValidationResult ensureOrganizationNumber(const QString &text, const QString &countryCode)
{
    QString compact = text.toUpper();
    compact.remove(u' ');
    compact.remove(u'.');
    compact.remove(u'-');
    // Nothing typed, or separators only, passes; whether the field is required is a separate
    // check.
    if (compact.isEmpty())
        return std::nullopt;
    const QString country = countryCode.toUpper();
    // With the next step this turns "NO 123 456 785 MVA" into 123456785. The size test keeps a
    // bare "NO", which then fails as not being digits.
    if (compact.startsWith(country) && compact.size() > country.size())
        compact.remove(0, country.size());
    if (country == u"NO" && compact.endsWith(QStringLiteral("MVA")))
        compact.chop(3);
    const QHash<QString, QList<int>> lengths { { QStringLiteral("NO"), { 9 } },
        { QStringLiteral("SE"), { 10, 12 } }, { QStringLiteral("DK"), { 8 } },
        { QStringLiteral("FI"), { 8 } } };
    const auto rule = lengths.constFind(country);
    // A country without a length rule has its form checked only: at most 15 characters, digits and
    // A to Z, with no checksum.
    if (rule == lengths.cend()) {
        const bool plain = compact.size() <= 15
            && std::all_of(compact.cbegin(), compact.cend(),
                [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z'); });
        return plain ? std::nullopt : std::optional<QString>(t().invalidNumber());
    }
    const bool digits = std::all_of(
        compact.cbegin(), compact.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // A wrong length is reported as an invalid number; only a number of a permitted length goes on
    // to the checksum and its own message.
    if (!digits || !rule->contains(int(compact.size())))
        return t().invalidNumber();
    if (!passesOrganizationNumberCheck(compact, country))
        return t().invalidChecksum();
    return std::nullopt;
}

ValidationResult ensureNorwegianCashLimit(const QString &text, bool applies)
{
    // The tenant is asked last, so DeviceManager is not needed when the rule does not apply or
    // nothing is typed.
    if (!applies || text.isEmpty() || !DeviceManager::instance().isNorwegianTenant())
        return std::nullopt;
    const auto hundredths = typedAmountHundredths(text);
    // The limit itself is still allowed, and an amount that does not read gets no message from
    // this check.
    if (hundredths && *hundredths > norwegianCashLimit)
        return t().cashPaymentExceedsNorwegianLimit();
    return std::nullopt;
}

ValidationResult ensurePercentage(const QString &text, bool required)
{
    if (required && isBlank(text))
        return t().fieldIsRequired();
    QString working = text;
    // "12,5 %" is brought to "12.5" in these three steps, because readNumber takes neither a comma
    // nor a percent sign.
    working.replace(u',', u'.');
    working.remove(u' ');
    working.remove(u'%');
    const auto value = readNumber(working);
    if (!value)
        return t().invalidPercentage();
    if (*value > 100)
        return t().percentageMustBeAtMost(QStringLiteral("100"));
    return std::nullopt;
}

ValidationResult ensureAmount(const QString &text, const AmountRules &r)
{
    if (isBlank(text))
        return r.required ? ValidationResult(t().fieldIsRequired()) : std::nullopt;

    // A caller's defaultErrorText replaces the messages from here on, except decimalsErrorText,
    // which goes first. The message for a missing text above is not replaced.
    const auto unreadable = [&] { return r.defaultErrorText.value_or(t().invalidAmount()); };
    const auto answer = [&](QString message) -> ValidationResult {
        return r.defaultErrorText.value_or(std::move(message));
    };

    // Blanks group thousands (the formatter's own no-break spaces among
    // them); what is left must be a plain number, read by the one parser of
    // typed amounts so that what passes here is what the field will send.
    QString working;
    for (QChar c : text) {
        if (!c.isSpace())
            working += c;
    }

    // A percentage is settled inside this block: the rules below on sign, zero, decimals and
    // bounds are not applied to it.
    if (r.allowPercentageCharacter && working.endsWith(u'%')) {
        working.remove(u'%');
        // The sign follows the amount (a refund's percentage), the size is 0 to 100.
        const HundredthsRange anyPercent { -maxTypedHundredths, maxTypedHundredths };
        const auto percent
            = plainNumberText(working) ? readTypedHundredths(working, anyPercent) : std::nullopt;
        if (!percent)
            return unreadable();
        // The wide range above lets a percentage beyond the limit be read, so it gets the message
        // that names the maximum instead of the one for unreadable text.
        if (std::abs(percent->hundredths) > typedPercentageRange.max)
            return answer(t().percentageMustBeAtMost(QStringLiteral("100")));
        return std::nullopt;
    }
    if (r.allowAsteriskPrefix && working.startsWith(u'*')) {
        const QString rest = working.mid(1);
        // A lone "*" passes, and an amount after it only has to be readable; the rules below are
        // not applied.
        if (rest.isEmpty() || (plainNumberText(rest) && readTypedHundredths(rest)))
            return std::nullopt;
        return unreadable();
    }
    const auto read = plainNumberText(working) ? readTypedHundredths(working) : std::nullopt;
    if (!read)
        return unreadable();
    const qint64 hundredths = read->hundredths;
    // Exact: the range keeps every value well inside a double's integers.
    const double value = double(hundredths) / 100;
    // The bounds are converted so that they compare with the whole hundredths and not with the
    // double.
    const auto beyond = [&](double bound) { return doubleToApiValue(bound); };

    // Any separator counts as decimals here, a grouping point too ("1.234").
    if (!r.allowDecimals && (read->hasDecimalMark || working.contains(u'.')))
        return r.decimalsErrorText ? r.decimalsErrorText : answer(t().amountMustBeInteger());
    if (!r.allowNegative && value < 0)
        return answer(t().amountMustExceedZero());
    if (r.forceNegative && value > 0)
        return answer(t().amountCannotExceedZero());
    // Zero breaks the rule in either direction, so the message follows the sign the amount should
    // have.
    if (!r.allowZero && value == 0)
        return answer(r.forceNegative ? t().amountCannotExceedZero() : t().amountMustExceedZero());
    // With forceNegative the bounds run the other way, by size: for a minAmount of -10, -5 lies
    // above it and is refused, while -20 passes. The maxAmount test mirrors this.
    if (r.minAmount
        && (r.forceNegative ? hundredths > beyond(*r.minAmount)
                            : hundredths < beyond(*r.minAmount)))
        return answer(t().amountMustBeAtLeast(moneyText(*r.minAmount)));
    if (r.maxAmount
        && (r.forceNegative ? hundredths < beyond(*r.maxAmount)
                            : hundredths > beyond(*r.maxAmount)))
        return answer(t().amountMustBeAtMost(moneyText(*r.maxAmount)));
    return std::nullopt;
}
ValidationResult ensureQuantity(const QString &text, const QuantityRules &r)
{
    if (isBlank(text))
        return t().fieldIsRequired();
    // A leading "*" ends the check: what follows is not read and no limit applies to it.
    if (r.allowMultiplyCharacter && text.startsWith(u'*'))
        return std::nullopt;
    QString working;
    for (QChar c : text) {
        if (!c.isSpace())
            working += c;
    }
    // The wide range lets a 13-digit code be read, so it is maxQuantity, when set, that refuses it
    // further down and not the message for an invalid number.
    const auto read = plainNumberText(working) ? readTypedHundredths(working, typedQuantityRange)
                                               : std::nullopt;
    if (!read)
        return t().invalidNumber();
    const double value = double(read->hundredths) / 100;
    if (!r.allowZero && value == 0)
        return t().cantBeZero();
    if (!r.allowNegative && value < 0)
        return t().mustExceedZero();
    if (r.minQuantity && value < double(*r.minQuantity))
        return t().quantityMustBeAtLeast(QString::number(*r.minQuantity));
    // The decimal value is compared, so 10.5 is more than a maxQuantity of 10.
    if (r.maxQuantity && value > double(*r.maxQuantity))
        return t().quantityMustBeAtMost(QString::number(*r.maxQuantity));
    return std::nullopt;
}

ValidationResult ensureDate(const QString &text, const std::optional<QDateTime> &firstDate,
    const std::optional<QDateTime> &lastDate, bool required)
{
    if (isBlank(text))
        return required ? ValidationResult(t().fieldIsRequired()) : std::nullopt;
    const auto parsed = tryParseDate(text);
    if (!parsed)
        return t().invalidDate();
    // Only the days are compared: both bounds are themselves allowed, and their time of day plays
    // no part.
    const QDate date = parsed->date();
    const QString form = QStringLiteral("dd.MM.yyyy");
    if (firstDate && date < firstDate->date())
        return t().dateCanEarliestBe(firstDate->date().toString(form));
    if (lastDate && date > lastDate->date())
        return t().dateCanLatestBe(lastDate->date().toString(form));
    return std::nullopt;
}

ValidationResult validateMultiple(
    const QString &text, const QList<FieldValidator> &validators, bool required)
{
    // Blank text gets this message before a validator sees it. When not required it still goes
    // through the list, so the validators must let it pass themselves.
    if (required && isBlank(text))
        return t().fieldIsRequired();
    // The order of the list decides which message is shown; validators after the first failure are
    // not run.
    for (const auto &validate : validators) {
        if (auto message = validate(text))
            return message;
    }
    return std::nullopt;
}

} // namespace FormValidator

namespace Validator {

bool isEmail(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("[a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*@"
                       "(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?"));
    return !text.isNull() && pattern.match(text).hasMatch();
}

bool isPhoneNumberCandidate(const QString &text)
{
    QString rest = text.trimmed();
    if (rest.isEmpty())
        return false;
    static const QRegularExpression separators(QStringLiteral("[\\s\\-()]"));
    // "(12) 34-56" becomes "123456". Separators alone leave an empty text, which the form refuses;
    // the number of digits is not limited.
    rest.remove(separators);
    static const QRegularExpression form(QStringLiteral("^\\+?\\d+$"));
    return form.match(rest).hasMatch();
}

} // namespace Validator

bool passesLuhn(QStringView digits)
{
    if (digits.isEmpty())
        return false;
    int sum = 0;
    bool twice = false;
    // Counted from the right, so that the check digit is never doubled, whatever the length.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        int d = digits[i].unicode() - u'0';
        if (d < 0 || d > 9)
            return false;
        if (twice) {
            d *= 2;
            // Taking 9 away equals adding the two digits: 7 doubles to 14 and counts as 5.
            if (d > 9)
                d -= 9;
        }
        sum += d;
        twice = !twice;
    }
    // "18" gives 8 + 2 = 10 and passes; "19" gives 11 and fails.
    return sum % 10 == 0;
}

bool passesModulus11(QStringView digits)
{
    static constexpr int weights[10] = { 5, 4, 3, 2, 7, 6, 5, 4, 3, 2 };
    if (digits.size() != 11)
        return false;
    int sum = 0;
    for (qsizetype i = 0; i < 11; ++i) {
        const int d = digits[i].unicode() - u'0';
        if (d < 0 || d > 9)
            return false;
        // The eleventh digit must be a digit too, but stays out of the sum it is compared with.
        if (i < 10)
            sum += d * weights[i];
    }
    const int r = sum % 11;
    // The digits 1234567890 sum to 195, which leaves 8, so the last digit must be 3. A remainder
    // of 1 asks for 10, which no digit equals, so such a number fails.
    const int expected = r == 0 ? 0 : 11 - r;
    return expected == digits[10].unicode() - u'0';
}

bool passesOrganizationNumberCheck(QStringView digits, const QString &countryCode)
{
    // Sums as many leading digits as there are weights. It does not look at the length, so each
    // branch tests the size before calling it.
    const auto weighted = [digits](std::initializer_list<int> weights) {
        int sum = 0;
        qsizetype i = 0;
        for (int w : weights)
            sum += (digits[i++].unicode() - u'0') * w;
        return sum;
    };
    const auto last = [digits](qsizetype at) { return digits[at].unicode() - u'0'; };
    const QString country = countryCode.toUpper();
    if (country == u"NO") {
        if (digits.size() != 9)
            return false;
        // 123456785 sums to 138, which leaves 6, so the ninth digit must be 11 - 6 = 5.
        const int rest = weighted({ 3, 2, 7, 6, 5, 4, 3, 2 }) % 11;
        const int check = rest == 0 ? 0 : 11 - rest;
        return check != 10 && check == last(8);
    }
    if (country == u"SE") {
        // A VAT number adds "01" to the ten digits.
        if (digits.size() == 12 && digits.mid(10) != u"01")
            return false;
        return digits.size() >= 10 && passesLuhn(digits.left(10));
    }
    // The last digit has weight 1 and is part of the sum, so the total itself must divide by 11:
    // 10000009 gives 2 + 9 = 11.
    if (country == u"DK")
        return digits.size() == 8 && weighted({ 2, 7, 6, 5, 4, 3, 2, 1 }) % 11 == 0;
    if (country == u"FI") {
        if (digits.size() != 8)
            return false;
        // Seven weights leave the eighth digit out: 12345671 sums to 153, which leaves 10, so the
        // last digit must be 1. A remainder of 1 is refused because it would need 10.
        const int rest = weighted({ 7, 9, 10, 5, 8, 4, 2 }) % 11;
        return rest != 1 && (rest == 0 ? 0 : 11 - rest) == last(7);
    }
    // A country with no check of its own here counts as passed.
    return true;
}
