#pragma once
// One field per parameter of a payment method (text, digits, modulus-10 and
// modulus-11 numbers, a due date from tomorrow to a year ahead, a mobile
// number), each change stored in the input state holder, where gift card
// lookups start. The fields stay while the step lives; a changed required
// flag (a card that wants its CVC) relabels its field.

#include "data/support/validators/form_validator.h"
#include "features/payment/input/payment_input_cubit.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class GlobalDateFormFieldWidget;
class GlobalPhoneNumberInputWidget;
class GlobalTextFieldWidget;

class PaymentParamFormWidget : public QWidget {
    Q_OBJECT
public:
    // The suffix is the control at the end of the parameter's field (the
    // balance check of a card number); none for the others.
    PaymentParamFormWidget(PaymentInputCubit &cubit,
        std::function<QWidget *(const PaymentMethodParameter &)> suffix, QDate today,
        QWidget *parent = nullptr);

    // Every field's check, shown under it; false when one reports.
    bool validate();
    // Every editor, in the parameters' order.
    QList<QWidget *> editors() const;

private:
    struct Field {
        QString key;
        QPointer<GlobalTextFieldWidget> text;
        QPointer<GlobalDateFormFieldWidget> date;
        QPointer<GlobalPhoneNumberInputWidget> mobile;
        QString name;
        bool required = false;
    };
    void render();
    void refillMobileFields();
    ValidationResult checkText(
        const Field &field, const PaymentMethodParameter &parameter, const QString &text) const;
    std::optional<PaymentMethodParameter> parameterOf(const QString &key) const;
    void focusNextAfter(QWidget *editor);

    QPointer<PaymentInputCubit> m_cubit;
    QList<Field> m_fields;
    QDate m_firstDate;
    QDate m_lastDate;
    std::optional<QDate> m_currentDate;
};
