/*
 * Wraps the shared text field for percentages: a formatter filters what is typed, and a validator
 * judges the text under the same required flag that puts the star on the label.
 */
#include "ui/fields/global_percentage_text_field_widget.h"

#include "l10n/localizations.h"

#include <QVBoxLayout>

GlobalPercentageTextFieldWidget::GlobalPercentageTextFieldWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    // Kept without the star, which is added to the visible label only, so the accessible name
    // stays plain.
    const QString name = m_args.labelText.value_or(t().percentage());
    const bool required = m_args.isRequired;
    m_field = new GlobalTextFieldWidget({
        .autofocus = m_args.autofocus,
        .initialValue = m_args.initialValue,
        .labelText = required ? name + QStringLiteral(" *") : name,
        .prefixText = m_args.prefixText,
        .onChanged = m_args.onChanged,
        .inputFormatters = { std::make_shared<PercentageInputFormatter>() },
        .validator
        = [required](
              const QString &text) { return FormValidator::ensurePercentage(text, required); },
        .decoration = m_args.decoration,
        .keyboardType = FieldInputKind::numberWithDecimals,
        .textInputAction = m_args.textInputAction,
        .textAlign = m_args.textAlign,
        .isRequired = required,
        .accessibleName = name,
        .refusesScans = true,
    });
    // Text and selection are set in one step: "12,5" is selected from 0 to 4.
    if (m_args.selectAllOnStart && !m_args.initialValue.isEmpty())
        m_field->setValue({ m_args.initialValue, { 0, int(m_args.initialValue.size()) } });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_field);
    setFocusProxy(m_field);
}
