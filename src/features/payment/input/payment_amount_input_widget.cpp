#include "features/payment/input/payment_amount_input_widget.h"

#include "api/api_helper.h"
#include "data/support/money/price.h"
#include "features/payment/dialog/payment_pages.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/theme/app_theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>

std::optional<qint64> percentageAmountOf(const QString &text, qint64 remaining, bool useRounding)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.endsWith(u'%'))
        return std::nullopt;
    // The sign may follow a refund's amount; the size is 0 to 100.
    const QString number = trimmed.chopped(1).trimmed();
    const auto percent = readTypedHundredths(number);
    if (!percent)
        return std::nullopt;
    const qint64 hundredths = std::abs(percent->hundredths);
    if (hundredths > typedPercentageRange.max)
        return std::nullopt;
    return percentageOfRemaining(remaining, hundredths, useRounding);
}

PaymentAmountInputWidget::PaymentAmountInputWidget(PaymentAmountInputArgs args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("paymentAmountInput"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    const QString currency = shared_device::info().currencyCode();
    const bool cash = m_args.isCash;
    m_field = new GlobalAmountTextFieldWidget({
        .initialValue = m_args.initialText,
        .labelText = QString(),
        .prefixText = currency,
        .decimalsErrorText
        = m_args.useRounding ? std::optional<QString>(t().cashAmountMustBeWhole()) : std::nullopt,
        .onChanged =
            [this](const QString &text) {
                if (m_args.onChanged)
                    m_args.onChanged(text);
            },
        .onFocusChange =
            [this](bool focused) {
                if (m_hint)
                    m_hint->setVisible(focused);
            },
        .textAlign = Qt::AlignCenter,
        .style = TextStyleRole::headlineSmall,
        .autovalidateMode = AutovalidateMode::onUserInteraction,
        .isRequired = true,
        .enabled = m_args.canEditAmount,
        .readOnly = m_args.grandTotalIsZero,
        .allowDecimals = !m_args.useRounding,
        .allowNegative = m_args.isPayout,
        .forceNegative = m_args.isPayout,
        .allowZero = m_args.grandTotalIsZero,
        .allowPercentageCharacter = true,
        .textInputAction = FieldInputAction::next,
        // The largest amount changes with a card found: checked here.
        .validator = [this, cash](const QString &text) -> ValidationResult {
            if (!text.trimmed().endsWith(u'%')) {
                if (auto error = FormValidator::ensureAmount(text, rules()))
                    return error;
            }
            return FormValidator::ensureNorwegianCashLimit(text, cash);
        },
        .accessibleName = t().amount(),
    });
    m_field->field()->lineEdit()->setPlaceholderText(t().amount());
    column->addWidget(m_field);
    m_hint = new QLabel(t().paymentMethodAmountInputHelperTextPart1() + QStringLiteral(" <b>")
        + t().paymentMethodAmountInputHelperTextPart2().toHtmlEscaped() + QStringLiteral("</b> ")
        + t().paymentMethodAmountInputHelperTextPart3().toHtmlEscaped());
    m_hint->setObjectName(QStringLiteral("paymentAmountHint"));
    m_hint->setTextFormat(Qt::RichText);
    m_hint->setWordWrap(true);
    m_hint->setAlignment(Qt::AlignCenter);
    setTextStyle(m_hint, TextStyleRole::bodySmall);
    m_hint->setVisible(false);
    column->addWidget(m_hint);
    if (!m_args.showsParameterInputs && m_args.canEditAmount) {
        // Once shown: a widget not yet on screen cannot take the focus.
        QTimer::singleShot(0, m_field->editor(),
            [editor = m_field->editor()] { editor->setFocus(Qt::OtherFocusReason); });
        m_hint->setVisible(true);
    }
}

AmountRules PaymentAmountInputWidget::rules() const
{
    AmountRules rules;
    rules.allowDecimals = !m_args.useRounding;
    if (m_args.useRounding)
        rules.decimalsErrorText = t().cashAmountMustBeWhole();
    rules.allowNegative = m_args.isPayout;
    rules.forceNegative = m_args.isPayout;
    rules.allowZero = m_args.grandTotalIsZero;
    rules.allowPercentageCharacter = true;
    if (m_args.maxAmount) {
        if (const auto max = m_args.maxAmount()) {
            // A payout's bound is negative: the rules compare it the other
            // way round when the sign is forced.
            const qint64 bound = m_args.isPayout ? -std::abs(*max) : std::abs(*max);
            rules.maxAmount = double(bound) / 100.0;
        }
    }
    return rules;
}

QString PaymentAmountInputWidget::text() const
{
    return m_field->text();
}

void PaymentAmountInputWidget::setTextAndNotify(const QString &text)
{
    m_field->setText(text);
    if (m_args.onChanged)
        m_args.onChanged(text);
}

QWidget *PaymentAmountInputWidget::editor() const
{
    return m_field->editor();
}

ValidationResult PaymentAmountInputWidget::error()
{
    return m_field->errorText();
}

bool PaymentAmountInputWidget::hintShown() const
{
    return m_hint && !m_hint->isHidden();
}

bool PaymentAmountInputWidget::onEnterPressed()
{
    if (isReadOnly())
        return false;
    const QString typed = text().trimmed();
    if (!typed.endsWith(u'%'))
        return false;
    const auto amount = percentageAmountOf(typed, m_args.remaining, m_args.useRounding);
    if (!amount) {
        // Above 100: the text stays, and the check says why.
        m_field->errorText();
        return true;
    }
    setTextAndNotify(Price::fromInt(*amount).displayableRaw());
    return true;
}
