/*
 * Takes a payment from the button to the dialog and back. onOpenPaymentDialog() picks a route by
 * payment type; the routes check the order where a sale is involved, then the till, open the
 * payment dialog and bring the sale up to date with what came of it.
 * onFeaturedPaymentMethodSelected() puts a check of the chosen method in front of the same path.
 * Widgets and the sale are held through QPointer and tested again after waits, since either can go
 * while a dialog is open.
 */
#include "features/payment/entry/payment_entry.h"
#include "features/payment/payment_links.h"

#include "features/payment/entry/order_items_missing_serial_number_dialog.h"
#include "features/payment/entry/payment_method_requirements.h"
#include "features/payment/entry/select_pre_payment_settlement_dialog.h"
#include "features/sale/dialogs/set_customer_address_as_delivery_address_dialog.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/shared/device_context.h"
#include "features/till/open_till_dialog.h"
#include "features/till/till_cubit.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_options_dialog.h"

namespace {

QList<QString> uidsOf(const QList<OrderItem> &items)
{
    QList<QString> out;
    for (const OrderItem &item : items)
        out << item.orderItemUid;
    return out;
}

QList<OrderItem> itemsOf(const Order &order)
{
    return order.items;
}

enum class PrePaymentChoice { newPrePayment, refundPrePayment };

// The till was open when the payment began; a payment refused because the
// backend's till was closed meanwhile has read it again, and the cashier is
// offered to open it before trying once more.
QCoro::Task<> offerTillClosedMeanwhile(QPointer<QWidget> context, PaymentEntryContext entry)
{
    if (!context || !entry.till)
        co_return;
    // Uses the status the till cubit already holds and requests nothing new; a status other than
    // the two closed ones ends it quietly.
    const TillStatusENUM status = entry.till->state().heldStatus();
    if (status != TillStatusENUM::closed && status != TillStatusENUM::closedNotCounted)
        co_return;
    co_await checkTillOpen(context, entry);
}

// The entry and the order are references held across the wait, so they must outlive it; the routes
// await this at once with values of their own frames. An opener in the entry takes the place of
// the standard dialog.
QCoro::Task<std::optional<OrderPaymentModalResult>> openDialog(QWidget *context,
    const PaymentEntryContext &entry, PaymentDialogOptions options, const Order &order)
{
    const PaymentDialogOpener open = entry.openDialog ? entry.openDialog : PaymentDialog::open;
    co_return co_await open(
        context, entry.repositories, std::move(options), order.orderUid, order.storeUid);
}

// The open sale's order and its lines, checked; none when there is nothing
// to pay or a check stopped the payment.
QCoro::Task<std::optional<Order>> verifyOpenSale(QWidget *context, QPointer<SaleCubit> sale,
    std::function<void()> onCustomerRequired, std::optional<QList<OrderItem>> items)
{
    if (!sale)
        co_return std::nullopt;
    const Order *open = sale->state().openOrder();
    if (!open || sale->state().getOrderLines().isEmpty())
        co_return std::nullopt;
    // Copied because the pointer leads into the sale's state, which can change during the checks.
    const Order order = *open;
    // A given but empty list counts as not given and means the whole order.
    QList<OrderItem> lines = items && !items->isEmpty() ? *items : itemsOf(order);
    co_return co_await onValidateOrderRequirements(
        context, sale, std::move(onCustomerRequired), order, std::move(lines));
}

// Nothing is returned when a check stopped the payment or the dialog gave no result; otherwise the
// value tells whether the dialog reported its settlement complete.
QCoro::Task<std::optional<bool>> openOrderRoute(
    QPointer<QWidget> context, PaymentEntryContext entry, PaymentDialogOptions options)
{
    const std::optional<Order> order = co_await verifyOpenSale(
        context, entry.sale, options.onCustomerRequired, options.orderItems);
    if (!context || !order)
        co_return std::nullopt;
    if (!co_await checkTillOpen(context, entry) || !context)
        co_return std::nullopt;
    const bool someLines = options.orderItems && !options.orderItems->isEmpty();
    const auto result = co_await openDialog(context, entry, options, *order);
    if (!result || !result->isOrderSettleStateComplete)
        co_await offerTillClosedMeanwhile(context, entry);
    if (!result)
        co_return std::nullopt;
    QPointer<SaleCubit> sale = entry.sale;
    // Paying one of three lines can complete the settlement too, but the order may then still have
    // lines to pay: such a sale is refreshed, and onOrderSettled() is kept for a payment of the
    // whole order.
    if (result->isOrderSettleStateComplete && !someLines) {
        if (sale)
            sale->onOrderSettled();
        co_return true;
    }
    if (sale)
        co_await sale->onRefreshOrder();
    co_return result->isOrderSettleStateComplete;
}

// Serves unlinked payments as well. The sale is not consulted; the order comes from the options,
// and without one the result is false.
QCoro::Task<std::optional<bool>> invoiceRoute(
    QPointer<QWidget> context, PaymentEntryContext entry, PaymentDialogOptions options)
{
    if (!co_await checkTillOpen(context, entry) || !context || !options.order)
        co_return false;
    // Copied before the options are moved away, as openDialog() needs both.
    const Order order = *options.order;
    const auto result = co_await openDialog(context, entry, std::move(options), order);
    if (!result || !result->isOrderSettleStateComplete)
        co_await offerTillClosedMeanwhile(context, entry);
    co_return result ? result->isOrderSettleStateComplete : false;
}

QCoro::Task<std::optional<bool>> openPrePaymentDialog(QPointer<QWidget> context,
    PaymentEntryContext entry, PaymentDialogOptions options, Order order, bool isRefund)
{
    PaymentDialogOptions dialogOptions = options;
    if (isRefund) {
        const QList<Settlement> paid = order.completedPrePaymentSettlements();
        std::optional<Settlement> chosen;
        // One paid settlement is taken without asking, two or more are put to the cashier, and
        // with none the refund dialog opens without a settlement.
        if (paid.size() == 1) {
            chosen = paid.first();
        } else if (paid.size() > 1) {
            chosen = co_await SelectPrePaymentSettlementDialog::open(context, paid);
            if (!context || !chosen)
                co_return std::nullopt;
        }
        // Started afresh, so a preset method, chosen lines or callbacks meant for a payment do not
        // reach the refund.
        dialogOptions = PaymentDialogOptions {};
        dialogOptions.type = PaymentTypeENUM::prePaymentRefund;
        dialogOptions.order = options.order;
        dialogOptions.refundSettlement = chosen;
    }
    const auto result = co_await openDialog(context, entry, std::move(dialogOptions), order);
    const bool flag = result ? result->isOrderSettleStateComplete : false;
    if (!flag)
        co_await offerTillClosedMeanwhile(context, entry);
    QPointer<SaleCubit> sale = entry.sale;
    // Looked up after the waits above, as an earlier pointer could be stale. The sale may hold
    // another order by now, which this payment must not touch.
    const Order *open = sale ? sale->state().openOrder() : nullptr;
    if (open && options.order && open->orderUid == options.order->orderUid) {
        if (isRefund || !flag)
            co_await sale->onRefreshOrder();
        else
            co_await sale->onOrderConfirmed();
    }
    co_return flag;
}

QCoro::Task<std::optional<bool>> prePaymentRoute(
    QPointer<QWidget> context, PaymentEntryContext entry, PaymentDialogOptions options)
{
    const std::optional<Order> order = co_await verifyOpenSale(
        context, entry.sale, options.onCustomerRequired, options.orderItems);
    if (!context || !order)
        co_return std::nullopt;
    if (!co_await checkTillOpen(context, entry) || !context)
        co_return false;
    // The route ends here even if the cashier agrees to add a customer: onCustomerRequired takes
    // over, and the pre-payment has to be started again.
    if (!order->hasCustomer()) {
        const auto &ask = screenLinks<PaymentLinks>().entryChecks.customerRequirementsMissing;
        if (ask && co_await ask(context, {}, true) && options.onCustomerRequired)
            options.onCustomerRequired();
        co_return std::nullopt;
    }
    // With nothing pre-paid there is nothing to refund, so the choice is left out: 0 goes straight
    // to the dialog, 1 already brings up the question.
    if (order->totalPrePaidAmount() < 1)
        co_return co_await openPrePaymentDialog(context, entry, options, *order, false);
    const QString refundLabel = t().refundPrePayment() + QStringLiteral(" (")
        + shared_device::info().currencyCode() + u' '
        + Price::fromInt(order->totalPrePaidAmount()).displayable() + u')';
    const auto choice = co_await GlobalOptionsDialog::open<PrePaymentChoice>(context,
        { { PrePaymentChoice::newPrePayment, t().additionalPrePayment(), KitIcon::add },
            { PrePaymentChoice::refundPrePayment, refundLabel, KitIcon::refresh },
            GlobalOptionsDialogItem<PrePaymentChoice>::cancel() },
        t().prePayment());
    if (!context || !choice)
        co_return std::nullopt;
    co_return co_await openPrePaymentDialog(
        context, entry, options, *order, *choice == PrePaymentChoice::refundPrePayment);
}

// The payment dialog stored the customer on its own copy of the order: the
// sale reads the order again first, so the address it offers (and sends to
// the deliveries) is that customer's, not the one it held before.
QCoro::Task<> offerAddressAfterPaymentCustomer(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, QString orderUid)
{
    // The sale may have moved on to another order, whose deliveries have nothing to do with this
    // customer.
    if (!sale || !sale->state().openOrder() || sale->state().openOrder()->orderUid != orderUid)
        co_return;
    co_await sale->onRefreshOrder();
    if (!context || !sale)
        co_return;
    co_await offerCustomerAddressForDeliveries(context, sale);
}

} // namespace

// The till dialog appears unless the held status is exactly open, also when there is no till
// cubit; dismissing it counts as not open.
QCoro::Task<bool> checkTillOpen(QWidget *context, PaymentEntryContext entry)
{
    if (entry.till && entry.till->state().heldStatus() == TillStatusENUM::open)
        co_return true;
    const OpenTillOpener open = entry.openTill ? entry.openTill : OpenTillDialog::open;
    const std::optional<bool> opened = co_await open(context, entry.till);
    co_return opened.value_or(false);
}

// The checks run in a fixed order and the first one unmet ends the payment with an empty result,
// as does a needed link that is not set. An offer is converted last, so it stays an offer when an
// earlier check fails. Callers must go on with the returned order, which can differ from the one
// passed in.
QCoro::Task<std::optional<Order>> onValidateOrderRequirements(QWidget *context,
    QPointer<SaleCubit> sale, std::function<void()> onCustomerRequired, Order order,
    QList<OrderItem> items)
{
    const QPointer<QWidget> guard(context);
    const PaymentLinks::EntryChecks &checks = screenLinks<PaymentLinks>().entryChecks;
    if (!sale)
        co_return std::nullopt;
    const QList<QString> uids = uidsOf(items);
    if (!sale->state().orderItemsMissingSerialnumber(uids).isEmpty()) {
        co_await OrderItemsMissingSerialNumberDialog::open(context, sale, uids);
        // The dialog gives no result, so the sale is asked again whether numbers are still
        // missing.
        if (!guard || !sale || !sale->state().orderItemsMissingSerialnumber(uids).isEmpty())
            co_return std::nullopt;
    }
    // Ends the attempt even when the information was completed in the dialog; a new attempt reads
    // the sale afresh.
    if (!sale->state().hasRequiredCustomerInfo(items)) {
        if (checks.customerRequirementsMissing
            && co_await checks.customerRequirementsMissing(context, items, false) && guard
            && onCustomerRequired)
            onCustomerRequired();
        co_return std::nullopt;
    }
    if (order.hasOrderItemsFromCentralWarehouse() && !order.hasCustomer()) {
        if (!checks.customerForCentralWarehouse
            || !co_await checks.customerForCentralWarehouse(context) || !guard || !sale)
            co_return std::nullopt;
        // The copy held here predates the customer; without taking the order again, the consent
        // check and the caller would work with one that has none.
        if (const Order *now = sale->state().openOrder())
            order = *now;
    }
    if (order.hasMissingCustomerConsentForRecurringPayment()) {
        if (!checks.customerConsent || !co_await checks.customerConsent(context, order) || !guard)
            co_return std::nullopt;
    }
    if (order.type == OrderTypeENUM::offer) {
        if (!checks.changeOfferToOrder)
            co_return std::nullopt;
        co_return co_await checks.changeOfferToOrder(context, order);
    }
    co_return order;
}

QCoro::Task<std::optional<bool>> onOpenPaymentDialog(
    QWidget *context, PaymentEntryContext entry, PaymentDialogOptions options)
{
    const QPointer<QWidget> guard(context);
    // A callback set by the caller wins. The default remembers the order's uid, so it can tell
    // later whether the sale still shows the same order.
    if (!options.offerCustomerAddressForDeliveries && entry.sale
        && entry.sale->state().openOrder()) {
        options.offerCustomerAddressForDeliveries
            = [sale = QPointer<SaleCubit>(entry.sale),
                  orderUid = entry.sale->state().openOrder()->orderUid](QWidget *dialog) {
                  return offerAddressAfterPaymentCustomer(dialog, sale, orderUid);
              };
    }
    switch (options.type) {
    case PaymentTypeENUM::openOrder:
        co_return co_await openOrderRoute(guard, std::move(entry), std::move(options));
    case PaymentTypeENUM::invoicePayment:
        co_return co_await invoiceRoute(guard, std::move(entry), std::move(options));
    case PaymentTypeENUM::prePayment:
    case PaymentTypeENUM::prePaymentRefund:
        co_return co_await prePaymentRoute(guard, std::move(entry), std::move(options));
    case PaymentTypeENUM::unlinkedPayment:
        // invoiceRoute() does not look at this information, so it is tested here; the order is
        // still needed there.
        if (!options.unlinkedPaymentInfo)
            co_return false;
        co_return co_await invoiceRoute(guard, std::move(entry), std::move(options));
    }
    co_return std::nullopt;
}

namespace {

// As a free coroutine it keeps its arguments in its own frame; a lambda coroutine would reach its
// captures through the closure, which may be gone when it resumes.
QCoro::Task<> addCustomerToSale(QPointer<SaleCubit> sale, Customer customer)
{
    if (sale)
        co_await sale->onCustomerAdded(std::move(customer));
}

QCoro::Task<> addContactToSale(QPointer<SaleCubit> sale, CustomerContact contact)
{
    if (sale)
        co_await sale->onCustomerContactAdded(std::move(contact));
}

// The sale is read live, so there is no copy to bring up to date, but the callback still has to
// return a task.
QCoro::Task<> nothingToRefresh()
{
    co_return;
}

} // namespace

QCoro::Task<std::optional<bool>> onFeaturedPaymentMethodSelected(QWidget *context,
    PaymentEntryContext entry, OrderPaymentMethod method, QList<OrderItem> items,
    std::function<void()> onCustomerRequired)
{
    const QPointer<SaleCubit> sale = entry.sale;
    if (!sale || !sale->state().openOrder())
        co_return false;
    const QPointer<QWidget> guard(context);
    // The getters look at the sale when called, so a customer added during validation is seen by
    // later calls, and a sale that has gone reads as empty.
    PaymentRequirementsSubject subject {
        .getCustomer = [sale]() -> std::optional<Customer> {
            return sale ? sale->state().selectedCustomer : std::nullopt;
        },
        .getCustomerContact = [sale]() -> std::optional<CustomerContact> {
            return sale ? sale->state().selectedCustomerContact : std::nullopt;
        },
        .getOrder = [sale]() -> std::optional<Order> {
            if (!sale || !sale->state().openOrder())
                return std::nullopt;
            return *sale->state().openOrder();
        },
        .isPrePayment = false,
        .onCustomerAdded = [sale](Customer customer) { return addCustomerToSale(sale, customer); },
        .onCustomerContactAdded
        = [sale](CustomerContact contact) { return addContactToSale(sale, contact); },
        .onRefreshOrderCustomer = [] { return nothingToRefresh(); },
        .offerCustomerAddressForDeliveries
        = [guard, sale] { return offerCustomerAddressForDeliveries(guard, sale); },
    };
    const bool valid = co_await onValidatePaymentMethodRequirements(context, subject, method);
    if (!valid || !guard)
        co_return false;
    PaymentDialogOptions options;
    options.type = PaymentTypeENUM::openOrder;
    options.paymentMethod = std::move(method);
    // Without lines the option stays unset and the whole open order is paid.
    if (!items.isEmpty())
        options.orderItems = std::move(items);
    options.onCustomerRequired = std::move(onCustomerRequired);
    // The method has passed by now; the order's own checks and the till follow in
    // openOrderRoute().
    co_return co_await onOpenPaymentDialog(context, std::move(entry), std::move(options));
}
