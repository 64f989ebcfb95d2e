/*
 * Shows what customer data a payment lacks and, once the cashier agrees, either reports that a
 * customer must be added or runs the edit screen itself and passes the changed customer to the
 * sale.
 */
#include "features/payment/entry/customer_requirements_missing_info.h"

#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_links.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_confirm_dialog.h"

GlobalConfirmDialogOptions customerRequirementsMissingInfoOptions(
    bool customerAsked, const QString &message)
{
    return { .title
        = customerAsked ? t().customerRequiredDialogTitle() : t().customerInfoMissingDialogTitle(),
        .bodyText = message };
}

QCoro::Task<std::optional<CustomerMissingDialogResultENUM>>
openCustomerRequirementsMissingInfoDialog(QWidget *context, QPointer<SaleCubit> sale,
    std::optional<QList<OrderItem>> items, bool prePayment)
{
    const QPointer<QWidget> guard(context);
    if (!sale)
        co_return std::nullopt;
    // A copy, so the outcome below matches the question asked even if the sale changes while the
    // dialog is open.
    const std::optional<Customer> customer = sale->state().selectedCustomer;
    QList<OrderItem> lines;
    if (items && !items->isEmpty())
        lines = *items;
    else if (const Order *open = sale->state().openOrder())
        lines = open->items;
    // A pre-payment goes on without lines, as its text does not depend on them.
    if (lines.isEmpty() && !prePayment)
        co_return std::nullopt;
    const QString message = prePayment
        ? t().prePaymentCustomerRequirementMissingText()
        : missingCustomerInfoText(
            customer.has_value(), lines.size() > 1, sale->state().getMissingCustomerInfo(lines));
    const auto confirmed = co_await GlobalConfirmDialog::open(context, GlobalConfirmDialogType::add,
        customerRequirementsMissingInfoOptions(prePayment || !customer, message));
    if (!guard || !confirmed.value_or(false))
        co_return std::nullopt;
    if (!customer)
        co_return CustomerMissingDialogResultENUM::addCustomer;
    const auto &edit = screenLinks<SaleLinks>().customers.editCustomer;
    if (edit) {
        const std::optional<Customer> changed = co_await edit(context, customer, std::nullopt);
        // The sale is held weakly and may have gone while the edit screen was open.
        if (changed && sale)
            co_await sale->onCustomerAdded(*changed);
    }
    // Returned as well when the edit screen gave nothing back or is not linked, so it does not
    // prove a change.
    co_return CustomerMissingDialogResultENUM::changeCustomer;
}
