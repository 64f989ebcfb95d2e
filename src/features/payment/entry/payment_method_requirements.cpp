/*
 * Decides whether a payment method may be used, in one coroutine that ends with false at the first
 * demand not met and with true once all are. It works on local copies of the order, customer and
 * contact; changes go out through the subject's callbacks, and the copies are read again where a
 * later check depends on them. The sequence matters: a customer is put on the order first, then
 * tested for type, information and contact, and last for what loyalty points or the two-invoice
 * method need. Work that goes on after a dialog first tests that the parent widget still exists.
 */
#include "features/payment/entry/payment_method_requirements.h"

#include "data/support/enums/client_enums.h"
#include "features/sale/sale_links.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"

#include <QPointer>
#include <QWidget>

namespace {

QString customerRequiredText(PaymentMethodCustomerTypeENUM type)
{
    switch (type) {
    case PaymentMethodCustomerTypeENUM::person:
        return t().paymentMethodRequiresCustomerPersonDialogText();
    case PaymentMethodCustomerTypeENUM::company:
        return t().paymentMethodRequiresCustomerCompanyDialogText();
    // Takes both any and unknown, so a type that was not recognised still gives a question that
    // can be shown.
    default:
        return t().paymentMethodRequiresCustomerAnyDialogText();
    }
}

QString customerTypeLabel(PaymentMethodCustomerTypeENUM type)
{
    switch (type) {
    case PaymentMethodCustomerTypeENUM::person:
        return t().customerTypePerson();
    case PaymentMethodCustomerTypeENUM::company:
        return t().customerTypeCompany();
    case PaymentMethodCustomerTypeENUM::any:
        return t().paymentMethodCustomerTypeAny();
    // Listed by name instead of a default, so a compiler that warns about switches can point at an
    // enumerator added later; a value outside the list also ends at the fallback below.
    case PaymentMethodCustomerTypeENUM::unknown:
        break;
    }
    return t().unknown();
}

std::optional<CustomerTypeENUM> typeOf(const std::optional<Customer> &customer)
{
    // Having no customer is passed on as having no type, so the type check can be asked either way
    // and customerTypeIsValid decides what an absent type means.
    if (!customer)
        return std::nullopt;
    return customer->customerType;
}

// The customer search the sale installs, or none (the check then fails).
QCoro::Task<std::optional<Customer>> searchCustomer(QWidget *context)
{
    const auto &search = screenLinks<SaleLinks>().customers.searchCustomer;
    if (!search)
        co_return std::nullopt;
    co_return co_await search(context, QString());
}

// A customer of the type the method allows, or none.
QCoro::Task<std::optional<Customer>> chooseCustomer(
    QWidget *context, PaymentMethodCustomerTypeENUM allowed)
{
    // The event loop runs while the search is open, so the parent may be destroyed meanwhile; the
    // QPointer then turns null and the choice is dropped.
    const QPointer<QWidget> guard(context);
    std::optional<Customer> chosen = co_await searchCustomer(context);
    if (!guard || !chosen)
        co_return std::nullopt;
    // The search offers every type: one the method cannot take counts as
    // none chosen.
    if (!customerTypeIsValid(allowed, chosen->customerType))
        co_return std::nullopt;
    co_return chosen;
}

} // namespace

QStringList missingRequiredCustomerInfo(
    const OrderAddress &address, const PaymentMethodRequirements &requirements)
{
    // Text of spaces counts as missing because it is trimmed first. With both flags set, an e-mail
    // of " " and a mobile of "123" give a list with the e-mail label alone. An empty list means
    // nothing is lacking, also when the method demands neither.
    QStringList missing;
    if (requirements.requireCustomerEmail && address.email.trimmed().isEmpty())
        missing << t().email();
    if (requirements.requireCustomerMobile && address.mobile.trimmed().isEmpty())
        missing << t().mobile();
    return missing;
}

QCoro::Task<bool> onValidatePaymentMethodRequirements(
    QWidget *context, PaymentRequirementsSubject subject, OrderPaymentMethod method)
{
    // Subject and method are taken by value, so the coroutine's frame keeps them alive across the
    // waits. The widget is only pointed to and has to be tested through this guard after a wait.
    const QPointer<QWidget> guard(context);
    const PaymentMethodRequirements needs = method.requirements;
    // Decides whether the checks run at all. Once they run, the order must have a customer,
    // whichever of these conditions brought them on: a pre-payment needs one even with a method
    // that has no flags. The required customer type is not among the conditions, so by itself it
    // starts no check.
    const bool validated = needs.requireCustomer || needs.requireCustomerMobile
        || needs.requireCustomerEmail || needs.requireCustomerContact || needs.requireExclusiveUse
        || needs.requireRefundToSameMethod || subject.isPrePayment
        || method.paymentCode == PaymentMethodCodeENUM::loyaltyPoints
        || method.paymentCode == PaymentMethodCodeENUM::twoInvoice;
    // Leaves before the order is read, so a method without demands passes even when there is no
    // order.
    if (!validated)
        co_return true;
    std::optional<Order> order = subject.getOrder();
    std::optional<Customer> customer = subject.getCustomer();
    std::optional<CustomerContact> contact = subject.getCustomerContact();
    if (!order)
        co_return false;
    // Replaces the three copies together, so that none of them dates from before a change the
    // others show. A false answer means the order is gone, and callers must stop there because
    // they dereference it next.
    const auto reread = [&] {
        order = subject.getOrder();
        customer = subject.getCustomer();
        contact = subject.getCustomerContact();
        return order.has_value();
    };

    // Comes before the customer questions because nothing the cashier could add would help: one
    // completed settlement already rules the method out.
    if (needs.requireExclusiveUse && order->hasCompletedSettlements()) {
        co_await GlobalConfirmDialog::open(context, GlobalConfirmDialogType::close,
            { .bodyText = t().paymentMethodRequiresExclusiveUseDialogText(),
                .includeCancelButton = false });
        co_return false;
    }

    bool customerAdded = false;
    if (!order->hasCustomer()) {
        // A guest does not count as a customer here, and the cashier is told so instead of being
        // asked to add one.
        if (order->hasGuestCustomer()) {
            co_await GlobalConfirmDialog::open(context, GlobalConfirmDialogType::close,
                { .bodyText = t().paymentGuestCustomerNotValidForSelectedPaymentMethodText(),
                    .includeCancelButton = false });
            co_return false;
        }
        const auto add = co_await GlobalConfirmDialog::open(context, GlobalConfirmDialogType::add,
            { .bodyText = customerRequiredText(needs.requireCustomerType) });
        if (!guard || !add.value_or(false))
            co_return false;
        // A customer of another type is taken here and meets the type
        // question below.
        const std::optional<Customer> chosen = co_await searchCustomer(context);
        if (!guard || !chosen)
            co_return false;
        co_await subject.onCustomerAdded(*chosen);
        // The store callback returns no value, so whether it worked is read off the order: still
        // no customer means it did not.
        if (!guard || !reread() || !order->hasCustomer())
            co_return false;
        customerAdded = true;
    }

    // Applies to a customer already on the order and to one added just above. If the method wants
    // a company and a person was picked, the person is stored first and this question then asks
    // for a change. The getter may give no customer even though the order has one; the prompt then
    // says add instead of change.
    if (!customerTypeIsValid(needs.requireCustomerType, typeOf(customer))) {
        const QString prompt = customer
            ? t().paymentCustomerTypeRequiredForPaymentMethodChangeCustomerPrompt()
            : t().paymentCustomerTypeRequiredForPaymentMethodAddCustomerPrompt();
        const auto change
            = co_await GlobalConfirmDialog::open(context, GlobalConfirmDialogType::confirm,
                { .bodyText = customerRequiredText(needs.requireCustomerType)
                        + QStringLiteral("\n\n") + prompt });
        if (!guard || !change.value_or(false))
            co_return false;
        const std::optional<Customer> chosen
            = co_await chooseCustomer(context, needs.requireCustomerType);
        if (!guard)
            co_return false;
        // A closed search, a search that is not installed and a customer of the wrong type all
        // arrive here as none, so one banner naming the method and the wanted type answers all
        // three.
        if (!chosen) {
            GlobalBanner::showErrorBanner(t().paymentCustomerTypeRequiredForPaymentMethodBannerText(
                method.name, customerTypeLabel(needs.requireCustomerType)));
            co_return false;
        }
        co_await subject.onCustomerAdded(*chosen);
        if (!guard || !reread())
            co_return false;
        // A store that failed leaves the old customer: the method still
        // cannot take it.
        if (!customerTypeIsValid(needs.requireCustomerType, typeOf(customer)))
            co_return false;
        // A replacement counts as an addition too, so the contact and delivery steps below also
        // run for it.
        customerAdded = true;
    }

    // Looks at the address on the order, not at the customer's own record: an e-mail known only
    // there still counts as missing.
    const QStringList missing = missingRequiredCustomerInfo(order->customerAddress, needs);
    if (!missing.isEmpty()) {
        const auto addInfo
            = co_await GlobalConfirmDialog::open(context, GlobalConfirmDialogType::yesNo,
                { .bodyText = t().paymentRequiredCustomerInfoMissingDialogText(
                      method.name, missing.join(QStringLiteral(", "))) });
        if (!guard || !addInfo.value_or(false))
            co_return false;
        const auto &edit = screenLinks<SaleLinks>().customers.editCustomer;
        if (!edit)
            co_return false;
        const std::optional<Customer> edited = co_await edit(context, customer, std::nullopt);
        if (!guard || !edited)
            co_return false;
        // The edited customer takes the same way onto the order as a new one. customerAdded stays
        // as it was, so an edit alone brings up neither the company contact question nor the
        // delivery offer.
        co_await subject.onCustomerAdded(*edited);
        if (!guard || !reread())
            co_return false;
        // The information is checked again on what the order now holds: a
        // form closed without it cannot pay with the method.
        if (!missingRequiredCustomerInfo(order->customerAddress, needs).isEmpty())
            co_return false;
    }

    // The contact is asked for in two cases: the method requires one and the order has none, or a
    // company has just been added. In the second case it is optional unless the method requires
    // it, and the dialog's button then reads skip instead of cancel.
    const bool contactRequired = needs.requireCustomerContact;
    const bool companyAdded = customerAdded && customer && isCompanyOrB2B(customer->customerType);
    if (customer && ((contactRequired && !order->hasCustomerContact()) || companyAdded)) {
        const auto &select = screenLinks<SaleLinks>().customers.selectCustomerContact;
        std::optional<CustomerContact> chosen;
        if (select) {
            chosen = co_await select(context, contactRequired ? t().cancel() : t().skip(),
                *customer, method.paymentCode == PaymentMethodCodeENUM::twoInvoice);
            if (!guard)
                co_return false;
        }
        // A selection that is not installed ends here like one closed without a choice: it stops
        // the method only if a contact is required.
        if (!chosen) {
            if (contactRequired)
                co_return false;
        } else {
            co_await subject.onCustomerContactAdded(*chosen);
            if (!guard || !reread())
                co_return false;
            if (contactRequired && !order->hasCustomerContact())
                co_return false;
        }
    }

    // Waits until the customer is settled, so a customer replaced by the type question is not
    // offered first. The callback may be left empty, and the step is then passed over.
    if (customerAdded && subject.offerCustomerAddressForDeliveries) {
        co_await subject.offerCustomerAddressForDeliveries();
        if (!guard || !reread())
            co_return false;
    }

    // Tested on the order as last read, so a customer added above is taken into account. Enrolment
    // is not offered here; the method is simply refused.
    if (method.paymentCode == PaymentMethodCodeENUM::loyaltyPoints
        && !order->hasLoyaltyPointsProgram()) {
        co_await GlobalConfirmDialog::open(context, GlobalConfirmDialogType::close,
            { .bodyText = t().paymentLoyaltyProgramNotEnrolledDialogText(),
                .includeCancelButton = false });
        co_return false;
    }

    if (method.paymentCode == PaymentMethodCodeENUM::twoInvoice) {
        if (!customer || !customer->hasTwoInvoiceExtension()) {
            const auto add = co_await GlobalConfirmDialog::open(context,
                GlobalConfirmDialogType::add,
                { .bodyText
                    = t().paymentDialogTwoInvoiceSelectedAndCustomerMissingTwoExtensionDialogText() });
            if (!guard || !add.value_or(false))
                co_return false;
            const auto &card = screenLinks<SaleLinks>().customers.openCustomerCard;
            if (!card || !order->hasCustomer())
                co_return false;
            const bool changed = co_await card(context, order->customerUid);
            if (!guard)
                co_return false;
            // An unchanged card needs no refresh: the copy is still current, and the test below
            // refuses the method as before.
            if (changed) {
                co_await subject.onRefreshOrderCustomer();
                if (!guard || !reread())
                    co_return false;
            }
            if (!customer || !customer->hasTwoInvoiceExtension())
                co_return false;
        }
        // Concerns a required contact only; an optional one without the extension does not hold
        // the method back.
        if (contactRequired && contact && order->hasCustomerContact() && !contact->hasExtension()) {
            const auto add = co_await GlobalConfirmDialog::open(context,
                GlobalConfirmDialogType::add,
                { .bodyText
                    = t().paymentDialogTwoInvoiceSelectedAndCustomerContactMissingTwoExtensionDialogText() });
            if (!guard || !add.value_or(false))
                co_return false;
            const auto &activate = screenLinks<SaleLinks>().customers.addTwoInvoiceToContact;
            if (!activate)
                co_return false;
            const std::optional<CustomerContact> activated
                = co_await activate(context, *contact, *customer);
            if (!guard || !activated)
                co_return false;
            // The copies are not read again here because no later step uses them.
            co_await subject.onCustomerContactAdded(*activated);
            if (!guard)
                co_return false;
        }
    }
    co_return true;
}
