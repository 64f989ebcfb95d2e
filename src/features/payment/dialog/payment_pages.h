#pragma once
// The pages of the payment dialog's right pane, one per step of the flow,
// and the receipt copies the completed view offers.

#include "data/models/orders/order_model.h"
#include "data/models/settlements/payment_method_model.h"
#include "features/payment/flow/payment_flow_state.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class PaymentDialog;
struct PaymentDialogRepositories;
class QWidget;

QWidget *createPaymentPage(PaymentDialog &dialog, const PaymentFlowState &state);

// The copies of an order's documents offered after a payment. The default
// prints the receipt on the device's receipt printer (for a payment of
// selected lines, the receipt the settlement was made on), e-mails it to an
// address the cashier confirms and prints the order as an A4 document; the
// order follow-up screens replace it with their copy views.
struct PaymentReceiptCopies {
    std::function<QCoro::Task<>(QWidget *context, PaymentDialogRepositories repositories,
        Order order, std::optional<QString> receiptUid)>
        printReceipt = {};
    std::function<QCoro::Task<>(
        QWidget *context, PaymentDialogRepositories repositories, Order order)>
        sendReceipt = {};
    // None by default: the A4 button then stays away.
    std::function<QCoro::Task<>(
        QWidget *context, PaymentDialogRepositories repositories, Order order)>
        printOrderAsPdf = {};
};
// An entry left empty falls back to the default.
void setPaymentReceiptCopies(PaymentReceiptCopies copies);
const PaymentReceiptCopies &paymentReceiptCopies();

// The checks a method's requirements ask for before it is chosen; false
// when the cashier declined or a needed customer is missing.
QCoro::Task<bool> onValidatePaymentMethodRequirements(
    QWidget *context, PaymentDialog *dialog, OrderPaymentMethod method);

// The amount the percentage gives of a remainder: truncated to hundredths,
// raised to whole units for a method that rounds, signed as the remainder.
qint64 percentageOfRemaining(qint64 remaining, qint64 percentHundredths, bool roundUpToUnits);
