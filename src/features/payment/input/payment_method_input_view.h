#pragma once
// The payment dialog's input step for one chosen method: the remaining
// amount (and the gift card found), the customer's internal note for
// invoices, the method's parameters, the amount or the foreign currencies,
// the cash denominations, and Pay (Pre-pay, Refund) with Cancel. The
// activator with Enter pays, Esc leaves the step.

#include "data/models/settlements/payment_method_model.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class PaymentAmountInputWidget;
class PaymentDialog;
class PaymentForeignCashInputWidget;
class PaymentInputCubit;
class PaymentParamFormWidget;
class QLabel;
class QVBoxLayout;
struct PaymentInputState;

class PaymentMethodInputView : public QWidget {
    Q_OBJECT
public:
    PaymentMethodInputView(
        PaymentDialog &dialog, OrderPaymentMethod method, QWidget *parent = nullptr);
    ~PaymentMethodInputView() override;

    PaymentInputCubit &cubit() const { return *m_cubit; }
    PaymentAmountInputWidget *amountInput() const { return m_amount; }

    void submit();
    void cancel();

private:
    void onState(const PaymentInputState &previous, const PaymentInputState &now);
    void renderHeader(const PaymentInputState &state);
    void renderFooter(const PaymentInputState &state);
    void onDenomination(const QString &label);
    QWidget *buildAmountSection(const PaymentInputState &state);
    QWidget *buildDenominations();

    QPointer<PaymentDialog> m_dialog;
    std::unique_ptr<PaymentInputCubit> m_cubit;
    bool m_showsParameters = false;
    QString m_suggested;
    QVBoxLayout *m_header = nullptr;
    QWidget *m_headerBody = nullptr;
    QLabel *m_loyalty = nullptr;
    PaymentParamFormWidget *m_params = nullptr;
    PaymentAmountInputWidget *m_amount = nullptr;
    PaymentForeignCashInputWidget *m_foreign = nullptr;
    QWidget *m_pay = nullptr;
    QWidget *m_cancel = nullptr;
};
