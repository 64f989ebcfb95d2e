#pragma once
// The payment dialog reached from the sale with what the plain neighbours
// (sale_neighbours.h) cannot pass, which the payment screens install at
// start-up (empty until then).
//
//   const auto paid = co_await salePaymentDialogs().featured(this, method, {});

#include "data/models/orders/order_item_model.h"
#include "data/models/payments/payment_data.h"
#include "data/models/settlements/payment_method_model.h"

#include <QCoroTask>
#include <QList>

#include <functional>
#include <optional>

class QWidget;

struct SalePaymentDialogs {
    // A featured method's one-tap button: the method's checks, then the
    // payment with the method chosen, for the given lines (empty: the whole
    // order). True when the payment completed, false when it did not, none
    // when a check stopped it.
    std::function<QCoro::Task<std::optional<bool>>(
        QWidget *context, OrderPaymentMethod method, QList<OrderItem> items)>
        featured = {};
    // The payment dialog with the options as given (an unlinked payment on
    // its temporary order); the answer as above.
    std::function<QCoro::Task<std::optional<bool>>(QWidget *context, PaymentDialogOptions options)>
        pay = {};
};
void setSalePaymentDialogs(SalePaymentDialogs dialogs);
const SalePaymentDialogs &salePaymentDialogs();
