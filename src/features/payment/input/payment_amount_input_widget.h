#pragma once
// The amount field of a payment method's input step: centred, prefixed by
// the device's currency, checked by the method's amount rules (sign, zero,
// decimals, the largest amount) and the Norwegian cash ceiling. A text
// ending in "%" turns into that share of the remaining amount on Enter.
// The largest amount may change while the field lives (a gift card found),
// so the rules are read from the owner on every check.

#include "data/support/validators/form_validator.h"

#include <QWidget>

#include <functional>
#include <optional>

class GlobalAmountTextFieldWidget;
class QLabel;

struct PaymentAmountInputArgs {
    // Read at every check: the largest amount in hundredths, none for no bound.
    std::function<std::optional<qint64>()> maxAmount = {};
    QString initialText = {};
    std::function<void(const QString &)> onChanged = {};
    bool canEditAmount = true;
    bool isPayout = false; // the remaining amount is negative
    bool grandTotalIsZero = false;
    bool isCash = false;
    bool useRounding = false;
    bool showsParameterInputs = false;
    qint64 remaining = 0; // hundredths
};

class PaymentAmountInputWidget : public QWidget {
    Q_OBJECT
public:
    explicit PaymentAmountInputWidget(PaymentAmountInputArgs args, QWidget *parent = nullptr);

    QString text() const;
    // Replaces the text and tells the owner, as typing would.
    void setTextAndNotify(const QString &text);
    QWidget *editor() const;
    // Checks the amount and shows the outcome under the field: the error
    // shown, none when the amount is valid (the opposite sense of the other
    // tiles' bool checks, hence the name).
    ValidationResult error();
    bool isReadOnly() const { return !m_args.canEditAmount || m_args.grandTotalIsZero; }
    // The rules the field checks now.
    AmountRules rules() const;
    // Whether Enter was taken (a percentage turned into an amount).
    bool onEnterPressed();
    bool hintShown() const;

private:
    PaymentAmountInputArgs m_args;
    GlobalAmountTextFieldWidget *m_field = nullptr;
    QLabel *m_hint = nullptr;
};

// The share of the remainder that "33,3%" asks for, by the rule of the
// method list's tiles; none when the text is no percentage or above 100.
std::optional<qint64> percentageAmountOf(const QString &text, qint64 remaining, bool useRounding);
