/*
 * Connects the customer dialogs and pages to the menu, the sale and the shared links. Installing
 * stores the repositories and the session handle and registers the opener functions. Each opener
 * then asks for a CustomerScreens bundle when it is called, and gives an empty result if nothing
 * is installed. The page builders do the same but fall back to a notice page.
 */
#include "shell/customers/customer_dialogs.h"

#include "data/support/flows/start_flow.h"
#include "features/customers/customer_contact/select_customer_contact/select_customer_contact_dialog.h"
#include "features/customers/customer_contact/two_invoice_activation/two_invoice_extension_activation_dialog.h"
#include "features/customers/customer_edit/customer_edit_dialog.h"
#include "features/customers/customer_groups/customer_group_search.h"
#include "features/customers/customer_info_dialog/customer_info_dialog.h"
#include "features/customers/search/customer_search_dialogs.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_links.h"
#include "features/shared/shared_links.h"
#include "l10n/localizations.h"
#include "shell/app_repositories.h"
#include "shell/app_session.h"
#include "shell/auth/auth_cubit.h"
#include "shell/frame/app_page_widget.h"
#include "shell/menu/customer_search_handover.h"
#include "shell/orders/order_screens.h"

#include <QPointer>

namespace {

// What the installer was given: the screens are made over them when opened.
struct InstalledCustomerScreens {
    // Borrowed, not owned. Null means not installed, which is what currentScreens() tests.
    AppRepositories *repositories = nullptr;
    // Kept as a handle and resolved for each bundle, so the session may change or be absent
    // between openings.
    AppSessionHandle session;
};

InstalledCustomerScreens &installedCustomerScreens()
{
    static InstalledCustomerScreens installed;
    return installed;
}

// None before start-up made the repositories (then nothing opens).
std::optional<CustomerScreens> currentScreens()
{
    const InstalledCustomerScreens &installed = installedCustomerScreens();
    if (!installed.repositories)
        return std::nullopt;
    // Made anew for each call, so the bundle holds the sale and the sign-in state holder of the
    // session at that moment.
    return customerScreens(*installed.repositories, installed.session);
}

// The strings are taken by value because the coroutine outlives the call that started it, and
// references could dangle across the await.
QCoro::Task<> openMenuCustomerSearch(QWidget *context, QString title, QString initialSearch)
{
    const auto screens = currentScreens();
    if (!screens)
        co_return;
    CustomerSearchDialogOptions options;
    // Surrounding blanks from the menu's field are dropped, so "  berg " searches for "berg". The
    // sale's search below passes its text on as typed.
    options.initialSearchText = initialSearch.trimmed();
    co_await ::openCustomerSearchDialog(context, *screens, title, std::move(options));
}

QCoro::Task<std::optional<Customer>> searchForSale(QWidget *context, QString initialSearch)
{
    const auto screens = currentScreens();
    if (!screens)
        co_return std::nullopt;
    SelectCustomerOptions options;
    // Empty text leaves the option unset, so the dialog can tell no search from a given one.
    if (!initialSearch.isEmpty())
        options.initialSearchText = initialSearch;
    co_return co_await onOpenSelectCustomerDialog(context, *screens, std::move(options));
}

QCoro::Task<std::optional<Customer>> editForSale(
    QWidget *context, std::optional<Customer> customer, std::optional<OrderAddress> address)
{
    const auto screens = currentScreens();
    if (!screens)
        co_return std::nullopt;
    co_return co_await CustomerEditDialog::open(
        context, *screens, { .customer = customer, .address = address });
}

QCoro::Task<std::optional<Customer>> updateForSale(
    QWidget *context, AddressFormData address, Customer customer)
{
    const auto screens = currentScreens();
    if (!screens)
        co_return std::nullopt;
    co_return co_await CustomerUpdateDialog::open(
        context, *screens, std::move(address), std::move(customer));
}

QCoro::Task<bool> cardForSale(QWidget *context, QString customerUid)
{
    const auto screens = currentScreens();
    if (!screens)
        co_return false;
    const auto result = co_await CustomerInfoDialog::open(context, *screens, customerUid);
    // True only when the card closed with a result that asks for the list to be refreshed. A card
    // closed without a result gives false, as does a call when nothing is installed.
    co_return result && result->refreshList;
}

QCoro::Task<std::optional<CustomerContact>> contactForSale(
    QWidget *context, QString dismissLabel, Customer customer, bool sendTwoInvoiceActivation)
{
    const auto screens = currentScreens();
    if (!screens)
        co_return std::nullopt;
    co_return co_await SelectCustomerContactDialog::open(
        context, *screens, std::move(dismissLabel), std::move(customer), sendTwoInvoiceActivation);
}

QCoro::Task<std::optional<CustomerContact>> twoInvoiceForSale(
    QWidget *context, CustomerContact contact, Customer customer)
{
    const auto screens = currentScreens();
    if (!screens)
        co_return std::nullopt;
    co_return co_await onAddTwoInvoiceToContact(
        context, *screens, std::move(contact), std::move(customer));
}

// Unlike the openers above, this one gets its bundle from the caller, so the search works over the
// same repositories and session as the dialog that opened it.
QCoro::Task<std::optional<Customer>> parentSearch(
    QWidget *context, CustomerScreens screens, QString editedCustomerUid)
{
    co_return co_await openParentCustomerSearchDialog(
        context, std::move(screens), editedCustomerUid);
}

QCoro::Task<> openCustomerCard(
    QWidget *context, CustomerScreens screens, QString customerUid, std::function<void()> refresh)
{
    const auto result = co_await CustomerInfoDialog::open(context, std::move(screens), customerUid);
    // The callback is optional, and it runs only after the card has closed and asked for a
    // refresh.
    if (result && result->refreshList && refresh)
        refresh();
}

} // namespace

// The bundle holds plain pointers into the repositories, so it must not outlive them. A handle
// without a session is allowed: the sale is then null and the admin question is answered with
// false.
CustomerScreens customerScreens(AppRepositories &r, const AppSessionHandle &handle)
{
    AppSession *session = handle.get();
    CustomerScreens screens;
    screens.customers = &r.customerRepository();
    screens.consents = &r.consentRepository();
    screens.notifications = &r.notificationRepository();
    screens.templates = &r.templateRepository();
    screens.accounting = &r.accountingRepository();
    screens.customerGroups = &r.customerGroupRepository();
    screens.countries = &r.countryRepository();
    // Shared ownership lets copies of the bundle use one set of order repositories.
    screens.orders = std::make_shared<const OrderRepositories>(orderRepositories(r));
    screens.stores = &r.storeRepository();
    screens.sale = session ? session->sale : nullptr;
    // The bundle may outlive the AuthCubit, and the guarded pointer then makes the answer false.
    // The role is read at each call, so a change of user on the same AuthCubit is seen without a
    // new bundle.
    const QPointer<AuthCubit> auth(session ? session->auth : nullptr);
    screens.isTenantAdmin = [auth] {
        if (!auth)
            return false;
        const auto &user = auth->state().tenantUser;
        return user && user->tenantRole == TenantRoleENUM::admin;
    };
    screens.openParentCustomerSearch = parentSearch;
    // Captures the repositories and the handle instead of this bundle. Each opening builds a new
    // bundle, so the card gets the current session and an opener of its own for further cards. The
    // repositories must live as long as any copy of this function can be called.
    screens.openCustomerCard = [repositories = &r, handle](QWidget *context, Customer customer,
                                   std::function<void()> refresh) {
        // The context also owns the flow started below, so nothing opens without one.
        if (!context)
            return;
        startFlow(context,
            openCustomerCard(context, customerScreens(*repositories, handle), customer.customerUid,
                std::move(refresh)));
    };
    return screens;
}

QCoro::Task<std::optional<Customer>> ShellCustomerTypeahead::onOpenSelectCustomerDialog(
    QWidget *context, QString initialSearch)
{
    co_return co_await searchForSale(context, std::move(initialSearch));
}

// Only the address of the repositories is kept, so they must live until removeCustomerScreens().
// Installing again replaces the stored values, and with them what the openers already registered
// will use.
void installCustomerScreens(AppRepositories &repositories, const AppSessionHandle &session)
{
    installedCustomerScreens() = { .repositories = &repositories, .session = session };
    setCustomerSearchOpener(openMenuCustomerSearch);
    screenLinks<SharedLinks>().openCustomerCard = cardForSale;
    // Assigns the whole group, so a member not named here falls back to its default.
    screenLinks<SaleLinks>().customers = { .searchCustomer = searchForSale,
        .editCustomer = editForSale,
        .updateCustomer = updateForSale,
        .openCustomerCard = cardForSale,
        .selectCustomerContact = contactForSale,
        .addTwoInvoiceToContact = twoInvoiceForSale };
}

void removeCustomerScreens()
{
    setCustomerSearchOpener({});
    // The shared and sale links stay registered, but with no repositories stored their functions
    // return empty or false.
    installedCustomerScreens() = {};
}

// Installation is checked when the page is built, not when the builder is fetched. A builder taken
// before start-up has finished therefore still gives the real page later.
AppPageBuilder customersPageBuilder()
{
    return [](AppSession *session, QWidget *parent) -> QWidget * {
        const auto screens = currentScreens();
        if (!screens)
            return new AppPageWidget(
                session, new PageNotInThisVersionView(t().customers()), parent);
        return new AppPageWidget(session, new CustomersPage(*screens), parent);
    };
}

// Follows the same rule as customersPageBuilder(): the notice page is chosen anew at each build
// while nothing is installed.
AppPageBuilder customerGroupsPageBuilder()
{
    return [](AppSession *session, QWidget *parent) -> QWidget * {
        const auto screens = currentScreens();
        if (!screens)
            return new AppPageWidget(
                session, new PageNotInThisVersionView(t().customerGroups()), parent);
        return new AppPageWidget(session, new CustomerGroupsPage(*screens), parent);
    };
}
