#pragma once
// Where every payment starts: the checks that must pass before money is
// taken (serial numbers, customer information, a customer for lines from
// the central warehouse, the recurring-payment consent, an offer turned
// into an order, an open till), then the payment dialog, then the sale told
// what became of it.
//
//   const std::optional<bool> paid = co_await onOpenPaymentDialog(this, context,
//       { .type = PaymentTypeENUM::openOrder, .onCustomerRequired = [] { ... } });
//
// The answer: true when the payment completed, false when it did not, none
// when a check stopped it before the dialog opened.

#include "data/models/payments/payment_data.h"
#include "features/payment/dialog/payment_dialog.h"
#include "features/payment/payment_links.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>

#include <functional>
#include <optional>

class SaleCubit;
class TillCubit;
class QWidget;

using PaymentDialogOpener = std::function<QCoro::Task<std::optional<OrderPaymentModalResult>>(
    QWidget *context, PaymentDialogRepositories repositories, PaymentDialogOptions options,
    QString orderUid, QString storeUid)>;
using OpenTillOpener = std::function<QCoro::Task<std::optional<bool>>(QWidget *, TillCubit *)>;

struct PaymentEntryContext {
    QPointer<SaleCubit> sale = {};
    QPointer<TillCubit> till = {};
    PaymentDialogRepositories repositories = {};
    // The payment dialog and the till's opening; the real ones when empty.
    PaymentDialogOpener openDialog = {};
    OpenTillOpener openTill = {};
};

QCoro::Task<std::optional<bool>> onOpenPaymentDialog(
    QWidget *context, PaymentEntryContext entry, PaymentDialogOptions options);

// The checks before the open sale's order is paid: the order that may be
// paid (the converted order after an offer), or none.
QCoro::Task<std::optional<Order>> onValidateOrderRequirements(QWidget *context,
    QPointer<SaleCubit> sale, std::function<void()> onCustomerRequired, Order order,
    QList<OrderItem> items);

// A featured method's button of the touch sale: the method's checks on the
// sale's order and customer, then the payment dialog with the method chosen
// (for the given lines; none or empty: the whole order). False without an
// open order or when a check failed.
QCoro::Task<std::optional<bool>> onFeaturedPaymentMethodSelected(QWidget *context,
    PaymentEntryContext entry, OrderPaymentMethod method, QList<OrderItem> items,
    std::function<void()> onCustomerRequired);

// True when the till is open, or was opened now.
QCoro::Task<bool> checkTillOpen(QWidget *context, PaymentEntryContext entry);
