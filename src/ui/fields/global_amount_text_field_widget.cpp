/*
 * Sets up a GlobalTextFieldWidget for amounts and wraps it in a widget that passes focus on to it.
 * Input formatters are chosen once, at construction, while the field's validator leads back to
 * check(), which applies the amount rules and the caller's validator. The callbacks read m_args
 * when they run, so setMaxAmount takes effect on later checks. price() parses the field's text on
 * its own and does not consult check().
 */
#include "ui/fields/global_amount_text_field_widget.h"

#include "api/api_helper.h"
#include "l10n/localizations.h"

#include <QVBoxLayout>

namespace {
// Covers just the options that shape typing. The sign and zero permissions and the minimum and
// maximum are not passed on here; check() applies those to the text.
InputFormatterList standardFormatters(const GlobalAmountTextFieldWidget::Args &args)
{
    const NumberFormatterSettings settings {
        .limitToHundred = args.limitToHundred,
        .allowPercentageCharacter = args.allowPercentageCharacter,
        .allowAsteriskPrefix = args.allowAsteriskPrefix,
        .allowDecimals = args.allowDecimals,
    };
    if (args.forceNegative)
        return { std::make_shared<NumberNegativeInputFormatter>(settings) };
    return { std::make_shared<NumberInputFormatter>(settings) };
}
} // namespace

GlobalAmountTextFieldWidget::GlobalAmountTextFieldWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    // Only an unset labelText falls back to the catalogue's word. One that is set but empty stays
    // empty and gets no mark, so a required table cell does not show a lone " *".
    QString label = m_args.labelText.value_or(t().amount());
    if (m_args.isRequired && !m_args.hideRequiredMark && !label.isEmpty())
        label += QStringLiteral(" *");
    m_field = new GlobalTextFieldWidget({
        .autofocus = m_args.autofocus,
        .readOnly = m_args.readOnly,
        .initialValue = m_args.initialValue,
        .labelText = label,
        .helperText = m_args.helperText,
        .prefixText = m_args.prefixText,
        .suffixText = m_args.suffixText,
        .suffixIcon = m_args.trailing,
        .onSubmitted = m_args.onSubmitted,
        .onChanged =
            [this](const QString &text) {
                // onChanged goes first; the error for onChangedWithError is worked out after it
                // has returned.
                if (m_args.onChanged)
                    m_args.onChanged(text);
                if (m_args.onChangedWithError)
                    m_args.onChangedWithError(text, m_field->check(text));
            },
        .onFocusChange = m_args.onFocusChange,
        .selectAllOnFocus = m_args.selectAllOnFocus,
        .inputFormatters = m_args.inputFormatters.value_or(standardFormatters(m_args)),
        .validator = [this](const QString &text) { return check(text); },
        .style = m_args.style,
        .decoration = m_args.decoration,
        .autovalidateMode = m_args.autovalidateMode,
        .keyboardType
        = m_args.allowDecimals ? FieldInputKind::numberWithDecimals : FieldInputKind::number,
        .textInputAction = m_args.textInputAction,
        .textAlign = m_args.textAlign,
        .isRequired = m_args.isRequired,
        .enabled = m_args.enabled,
        .moveFocusOnArrowLeft = m_args.moveFocusOnArrowLeft,
        .moveFocusOnArrowRight = m_args.moveFocusOnArrowRight,
        .fillColor = m_args.fillColor,
        // A cell's field has an empty label: it is still an amount.
        .accessibleName = !m_args.accessibleName.isEmpty()     ? m_args.accessibleName
            : m_args.labelText && !m_args.labelText->isEmpty() ? *m_args.labelText
                                                               : t().amount(),
        .refusesScans = true,
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_field);
    // Owners can focus this outer widget and the field receives it.
    setFocusProxy(m_field);
}

// Reached through the field's validator and by direct calls, so onValidated can hear of the same
// text more than once and should bear repeats.
ValidationResult GlobalAmountTextFieldWidget::check(const QString &text) const
{
    // Built anew on each call, so that a maximum changed since the last check counts.
    const AmountRules rules {
        .allowDecimals = m_args.allowDecimals,
        .allowAsteriskPrefix = m_args.allowAsteriskPrefix,
        .allowNegative = m_args.allowNegative,
        .allowZero = m_args.allowZero,
        .maxAmount = m_args.maxAmount,
        .minAmount = m_args.minAmount,
        .required = m_args.isRequired,
        .defaultErrorText = m_args.defaultErrorText,
        .forceNegative = m_args.forceNegative,
        .allowPercentageCharacter = m_args.allowPercentageCharacter,
        .decimalsErrorText = m_args.decimalsErrorText,
    };
    const ValidationResult amountError = FormValidator::ensureAmount(text, rules);
    // An empty result means the text passes. An amount error therefore wins over the caller's
    // validator, and without a validator the amount rules alone decide.
    const ValidationResult result
        = amountError ? amountError : (m_args.validator ? m_args.validator(text) : std::nullopt);
    if (m_args.onValidated)
        m_args.onValidated(result);
    return result;
}

std::optional<Price> GlobalAmountTextFieldWidget::price() const
{
    // Typing "12,50" gives 1250 hundredths. An amount that check() refuses, such as one above the
    // maximum, can still be returned as a price.
    const std::optional<qint64> hundredths = parseStringToApiDecimalValueOrNull(m_field->text());
    // Tests for a missing number, not for zero: a parsed 0 still yields a Price.
    if (!hundredths)
        return std::nullopt;
    return Price::fromInt(*hundredths);
}
