#pragma once
// The shared checks of form fields. Each answers nothing when the text is
// valid, or the error text to show under the field in the active language.

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

using ValidationResult = std::optional<QString>;
using FieldValidator = std::function<ValidationResult(const QString &)>;

// When the serial-number entry checks what was typed.
enum class ValidationENUM { none, whenNotEmpty, always };

struct AmountRules {
    bool allowDecimals = true;
    bool allowAsteriskPrefix = false;
    bool allowNegative = false;
    bool allowZero = false;
    std::optional<double> maxAmount = std::nullopt;
    std::optional<double> minAmount = std::nullopt;
    bool required = true;
    std::optional<QString> defaultErrorText = std::nullopt;
    bool forceNegative = false;
    bool allowPercentageCharacter = false;
    // Decimals typed where none are taken: this message, over the default
    // one, so that the cashier learns why the amount stands refused.
    std::optional<QString> decimalsErrorText = std::nullopt;
};

struct QuantityRules {
    bool allowZero = false;
    bool allowMultiplyCharacter = false;
    bool allowNegative = true;
    std::optional<qint64> minQuantity = std::nullopt;
    std::optional<qint64> maxQuantity = std::nullopt;
};

namespace FormValidator {

// 39 999,00 in hundredths: the largest cash payment of a Norwegian tenant.
inline constexpr qint64 norwegianCashLimit = 3999900;

ValidationResult ensureNotEmpty(const QString &text);
ValidationResult ensureNumber(const QString &text);
ValidationResult ensureValidEmail(const QString &text);
// Check digits are computed on the digits themselves (dots and blanks
// removed), so long numbers and dotted account numbers are judged fairly.
ValidationResult ensureValidModulus10(const QString &text);
ValidationResult ensureValidModulus11(const QString &text);
ValidationResult ensureNorwegianCashLimit(const QString &text, bool applies);
// A company's organisation (or VAT) number as the country writes it: the
// country's number of digits and its check digit for NO, SE, DK and FI
// (blanks, dots and dashes, a leading country code and a trailing "MVA"
// left out), letters and digits up to 15 elsewhere. Blank passes.
ValidationResult ensureOrganizationNumber(const QString &text, const QString &countryCode);
ValidationResult ensurePercentage(const QString &text, bool required);
ValidationResult ensureAmount(const QString &text, const AmountRules &rules);
ValidationResult ensureQuantity(const QString &text, const QuantityRules &rules);
ValidationResult ensureDate(const QString &text, const std::optional<QDateTime> &firstDate,
    const std::optional<QDateTime> &lastDate, bool required);
// The first answer of the validators, in order; required and blank first.
ValidationResult validateMultiple(
    const QString &text, const QList<FieldValidator> &validators, bool required);

} // namespace FormValidator

namespace Validator {
// A match of the address pattern anywhere in the text (case-sensitive).
bool isEmail(const QString &text);
// "+" and digits, or digits, once blanks, "-", "(" and ")" are taken out.
bool isPhoneNumberCandidate(const QString &text);
} // namespace Validator

// The digit-string checks behind the modulus validators.
bool passesLuhn(QStringView digits);
bool passesModulus11(QStringView digits);
// The check digit of an organisation number of that country (NO, SE, DK,
// FI), the digits alone given; true for another country.
bool passesOrganizationNumberCheck(QStringView digits, const QString &countryCode);
