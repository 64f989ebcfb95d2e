#pragma once
// The pages of the payment dialog's right pane, one per step of the flow,
// and the receipt copies the completed view offers.

#include "data/models/orders/order_model.h"
#include "data/models/settlements/payment_method_model.h"
#include "features/payment/entry/payment_method_requirements.h"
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
    // By default through the dialog's PDF printer; without one (and none
    // installed) the A4 button stays away.
    std::function<QCoro::Task<>(
        QWidget *context, PaymentDialogRepositories repositories, Order order)>
        printOrderAsPdf = {};
    // The order's delivered gift cards, printed on the store's label
    // printer or e-mailed to an address the cashier confirms.
    std::function<QCoro::Task<>(
        QWidget *context, PaymentDialogRepositories repositories, Order order)>
        printGiftcards = {};
    std::function<QCoro::Task<>(
        QWidget *context, PaymentDialogRepositories repositories, Order order)>
        sendGiftcards = {};
};
// An entry left empty falls back to the default.
void setPaymentReceiptCopies(PaymentReceiptCopies copies);
const PaymentReceiptCopies &paymentReceiptCopies();

// The dialog's order, customer and contact as the method checks see them,
// changed through the dialog's own operations.
PaymentRequirementsSubject paymentRequirementsSubject(PaymentDialog &dialog);

// The amount the percentage gives of a remainder: truncated to hundredths,
// raised to whole units for a method that rounds, signed as the remainder.
qint64 percentageOfRemaining(qint64 remaining, qint64 percentHundredths, bool roundUpToUnits);
