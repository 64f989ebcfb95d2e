#pragma once
// The question before a payment whose lines need a customer, or customer
// information that is missing: what is missing, and "add" to add a
// customer (the caller opens its search) or edit the present one.

#include "data/models/customers/customer_model.h"
#include "data/models/orders/order_item_model.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>

#include <optional>

class SaleCubit;
class QWidget;
struct GlobalConfirmDialogOptions;

// The question's title and text: a customer asked for when none is chosen
// (or to take a pre-payment), else what the chosen one lacks.
GlobalConfirmDialogOptions customerRequirementsMissingInfoOptions(
    bool customerAsked, const QString &message);

// None without lines (the given ones, else the open order's), or when the
// cashier declined.
QCoro::Task<std::optional<CustomerMissingDialogResultENUM>>
openCustomerRequirementsMissingInfoDialog(QWidget *context, QPointer<SaleCubit> sale,
    std::optional<QList<OrderItem>> items, bool prePayment = false);
