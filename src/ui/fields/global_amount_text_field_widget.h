#pragma once
// Money amounts and quantities typed with a decimal comma ("." is taken as
// one too) and grouped thousands, checked by the amount rules. The text is
// the field's; price() reads it as an exact number of hundredths, so no
// floating point stands between what was typed and the amount.
//
//   auto *cash = new GlobalAmountTextFieldWidget({
//       .onChangedWithError = [cubit](const QString &text, const ValidationResult &error) {
//           cubit->setCash(text, error);
//       },
//       .isRequired = true,
//       .validator = [](const QString &text) {
//           return FormValidator::ensureNorwegianCashLimit(text, true);
//       },
//   });

#include "data/support/money/price.h"
#include "ui/fields/global_text_field_widget.h"

#include <optional>

class GlobalAmountTextFieldWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        bool autofocus = false;
        QString initialValue = {};
        std::optional<QString> labelText = std::nullopt; // catalogue "Amount" without one
        QString prefixText = {};
        QString suffixText = {};
        // A control laid over the field's right end (owned by the field).
        QWidget *trailing = nullptr;
        QString helperText = {};
        std::optional<QString> defaultErrorText = std::nullopt;
        // Decimals typed with allowDecimals off; over defaultErrorText.
        std::optional<QString> decimalsErrorText = std::nullopt;
        std::function<void(const QString &)> onSubmitted = {};
        std::function<void(const QString &)> onChanged = {};
        std::function<void(const QString &, const ValidationResult &)> onChangedWithError = {};
        std::function<void(bool)> onFocusChange = {};
        std::function<void(const ValidationResult &)> onValidated = {};
        bool selectAllOnFocus = false;
        Qt::Alignment textAlign = Qt::AlignLeft;
        FieldDecoration decoration = FieldDecoration::outlined;
        std::optional<TextStyleRole> style = std::nullopt;
        AutovalidateMode autovalidateMode = AutovalidateMode::disabled;
        bool isRequired = false;
        bool hideRequiredMark = false;
        bool enabled = true;
        bool readOnly = false;
        bool moveFocusOnArrowLeft = false;
        bool moveFocusOnArrowRight = false;
        bool allowDecimals = true;
        bool allowNegative = false;
        bool forceNegative = false;
        bool allowZero = false;
        bool limitToHundred = false;
        bool allowPercentageCharacter = false;
        bool allowAsteriskPrefix = false;
        std::optional<double> minAmount = std::nullopt;
        std::optional<double> maxAmount = std::nullopt;
        FieldInputAction textInputAction = FieldInputAction::none;
        // Replaces the standard number formatter.
        std::optional<InputFormatterList> inputFormatters = std::nullopt;
        // Asked only when the amount rules pass.
        FieldValidator validator = {};
        std::optional<QColor> fillColor = std::nullopt;
        QString accessibleName = {};
    };

    explicit GlobalAmountTextFieldWidget(Args args, QWidget *parent = nullptr);

    QString text() const { return m_field->text(); }
    void setText(const QString &text) { m_field->setText(text); }
    // The most the checks let through from now on.
    void setMaxAmount(std::optional<double> most) { m_args.maxAmount = most; }
    // The typed amount in hundredths; none while the text is no number.
    std::optional<Price> price() const;
    GlobalTextFieldWidget *field() const { return m_field; }
    QWidget *editor() const { return m_field->editor(); }

    // The amount rules, then the caller's validator; reported to onValidated.
    ValidationResult check(const QString &text) const;
    ValidationResult errorText() { return m_field->errorText(); }

private:
    Args m_args;
    GlobalTextFieldWidget *m_field = nullptr;
};
