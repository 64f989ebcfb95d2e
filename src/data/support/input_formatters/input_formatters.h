#pragma once
// Edits of a text field pass through a formatter, which answers the value to
// keep: the proposed one, a changed one, or the old one (refusing the edit).

#include <QRegularExpression>
#include <QString>

#include <optional>

struct TextSelection {
    int baseOffset = -1;
    int extentOffset = -1;

    static TextSelection collapsed(int offset) { return { offset, offset }; }
    int end() const { return std::max(baseOffset, extentOffset); }
    bool operator==(const TextSelection &) const = default;
};

struct TextEditingValue {
    QString text = {};
    TextSelection selection = {};

    static TextEditingValue atEnd(const QString &text)
    {
        return { text, TextSelection::collapsed(int(text.size())) };
    }
    bool operator==(const TextEditingValue &) const = default;
};

class TextInputFormatter {
public:
    virtual ~TextInputFormatter() = default;
    virtual TextEditingValue formatEditUpdate(
        const TextEditingValue &oldValue, const TextEditingValue &newValue) const
        = 0;
};

// Digits only (or nothing).
class IntegerInputFormatter final : public TextInputFormatter {
public:
    TextEditingValue formatEditUpdate(
        const TextEditingValue &oldValue, const TextEditingValue &newValue) const override;
};

class UppercaseInputFormatter final : public TextInputFormatter {
public:
    TextEditingValue formatEditUpdate(
        const TextEditingValue &oldValue, const TextEditingValue &newValue) const override;
};

class LowercaseInputFormatter final : public TextInputFormatter {
public:
    TextEditingValue formatEditUpdate(
        const TextEditingValue &oldValue, const TextEditingValue &newValue) const override;
};

struct NumberFormatterSettings {
    bool limitToHundred = false;
    bool allowPercentageCharacter = false;
    bool allowAsteriskPrefix = false;
    bool allowDecimals = true;
};

// Amounts while typing: "." becomes ",", at most two decimals, whole numbers
// regrouped in the money display form (1234 -> 1 234).
class NumberInputFormatter : public TextInputFormatter {
public:
    explicit NumberInputFormatter(NumberFormatterSettings settings = {})
        : m_settings(settings)
    {
    }
    TextEditingValue formatEditUpdate(
        const TextEditingValue &oldValue, const TextEditingValue &newValue) const override;

protected:
    NumberFormatterSettings m_settings;
};

// The same for amounts that are always negative: "5" becomes "-5".
class NumberNegativeInputFormatter final : public NumberInputFormatter {
public:
    using NumberInputFormatter::NumberInputFormatter;
    TextEditingValue formatEditUpdate(
        const TextEditingValue &oldValue, const TextEditingValue &newValue) const override;
};

class PercentageInputFormatter final : public TextInputFormatter {
public:
    TextEditingValue formatEditUpdate(
        const TextEditingValue &oldValue, const TextEditingValue &newValue) const override;
};

// HH:MM while typing: the colon comes by itself after the hour, hours above
// 23 and minutes above 59 are refused.
class TimeTextInputFormatter final : public TextInputFormatter {
public:
    TextEditingValue formatEditUpdate(
        const TextEditingValue &oldValue, const TextEditingValue &newValue) const override;

private:
    QRegularExpression m_pattern { QStringLiteral("^$|[0-9:]+$") };
};

// The accepted number text, or none. A decimal comma passes even where
// decimals are off: the amount rules refuse it with the text as typed.
std::optional<QString> validNumberCheck(const QString &text, bool allowDecimals,
    bool allowAsteriskPrefix, bool allowPercentageCharacter);
TextEditingValue getAmountTextEditingValue(const TextEditingValue &oldValue,
    const TextEditingValue &newValue, const QString &text, bool limitToHundred);
