#pragma once
// The pages of the payment dialog's right pane, one per step of the flow.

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

// The dialog's order, customer and contact as the method checks see them,
// changed through the dialog's own operations.
PaymentRequirementsSubject paymentRequirementsSubject(PaymentDialog &dialog);

// The amount the percentage gives of a remainder: truncated to hundredths,
// raised to whole units for a method that rounds, signed as the remainder.
qint64 percentageOfRemaining(qint64 remaining, qint64 percentHundredths, bool roundUpToUnits);
