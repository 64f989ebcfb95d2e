#pragma once
// What a payment method demands of the order before it may be chosen: a
// customer (of the right type, with the e-mail and mobile number it needs),
// a contact, the loyalty programme, the Two invoice service, or no other
// settlement at all. Missing pieces are asked for through the customer
// dialogs the shell installs; a declined question, or a dialog that is not
// installed, keeps the method from being chosen.
//
// The payment dialog checks its own session; the touch sale's featured
// buttons check the sale before the dialog opens.
//
//   const bool valid = co_await onValidatePaymentMethodRequirements(this,
//       { .getOrder = ..., .onCustomerAdded = ... }, method);

#include "data/models/customers/customer_model.h"
#include "data/models/orders/order_model.h"
#include "data/models/settlements/payment_method_model.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The order being paid and the changes the checks may make to it. The
// getters are read again after every change.
struct PaymentRequirementsSubject {
    std::function<std::optional<Customer>()> getCustomer = {};
    std::function<std::optional<CustomerContact>()> getCustomerContact = {};
    std::function<std::optional<Order>()> getOrder = {};
    bool isPrePayment = false;
    // Store a chosen customer or contact on the order; complete when stored.
    std::function<QCoro::Task<>(Customer)> onCustomerAdded = {};
    std::function<QCoro::Task<>(CustomerContact)> onCustomerContactAdded = {};
    // The order's customer was edited elsewhere: read it again.
    std::function<QCoro::Task<>()> onRefreshOrderCustomer = {};
    // A customer went onto the order in these checks: offer its address for
    // the sale's deliveries (the answer does not change the check's).
    std::function<QCoro::Task<>()> offerCustomerAddressForDeliveries = {};
};

// True when the method may be used for the subject's order; false when the
// cashier declined a question or what the method needs is still missing.
QCoro::Task<bool> onValidatePaymentMethodRequirements(
    QWidget *context, PaymentRequirementsSubject subject, OrderPaymentMethod method);

// The labels of the customer information the method needs and the
// customer's address lacks, e-mail first.
QStringList missingRequiredCustomerInfo(
    const OrderAddress &address, const PaymentMethodRequirements &requirements);
