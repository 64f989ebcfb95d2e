// The customer card over customers at hand (no backend linked): a person,
// a company with contacts, addresses and a parent, a contract customer with
// credit rows, each tab shown with and without data (the orders and
// messages tabs as their searches fail, no backend being linked), the
// loyalty balance read and not read, the error face, the
// address type choice and the address and contact forms, and the contact
// picker with few and many contacts. With the stand-in: the person's card
// with its recent orders, its orders and its messages (and the bare
// company's, which has neither), the company's department, the groups
// page, and a group's members with two of them marked.

#include "gallery_backend.h"
#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/accounting_repository.h"
#include "data/repository/consent_repository.h"
#include "data/repository/country_repository.h"
#include "data/repository/customer_group_repository.h"
#include "data/repository/customer_repository.h"
#include "data/repository/delivery_repository.h"
#include "data/repository/ehf_repository.h"
#include "data/repository/notification_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/template_repository.h"
#include "data/repository/tenant_repository.h"
#include "data/repository/till_repository.h"
#include "demo_domains.h"
#include "features/customers/customer_address_form/customer_address_form_dialog.h"
#include "features/customers/customer_contact/form/customer_contact_form_dialog.h"
#include "features/customers/customer_contact/select_customer_contact/select_customer_contact_dialog.h"
#include "features/customers/customer_contact/two_invoice_activation/two_invoice_extension_activation_dialog.h"
#include "features/customers/customer_groups/customer_group_open_dialog.h"
#include "features/customers/customer_groups/customer_group_search.h"
#include "features/customers/customer_info_dialog/customer_info_dialog.h"
#include "features/orders/order_repositories.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "ui/tabs/global_tabs.h"

#include "l10n/localizations.h"

#include <QDateTime>
#include <QPointer>

namespace {

// Builds the customer cards, group dialogs and contact and address forms of the gallery. Customers
// come from small factory functions, and card() turns one into a loaded state, a cubit and a
// dialog opened at the wanted tab. Other entries run inside gallery_backend::linked(), where
// groups or a department are first created through the same repositories and then read back by the
// widgets. The demo uids tie the two ways together, since the factories use the uids that the
// seeding refers to.
struct GalleryCard {
    // Has to be declared before the repositories, since their initialisers dereference
    // clients->coreApi and members are initialised in declaration order.
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    CustomerRepository customers { *clients->coreApi };
    ConsentRepository consents { *clients->coreApi };
    NotificationRepository notifications { *clients->coreApi };
    TemplateRepository templates { *clients->coreApi };
    AccountingRepository accounting { *clients->coreApi };
    CustomerGroupRepository groups { *clients->coreApi };
    CountryRepository countries { *clients->coreApi };
    OrderRepository orders { *clients->coreApi };
    StockRepository stock { *clients->coreApi };
    DeliveryRepository deliveries { *clients->coreApi };
    EhfRepository ehf { *clients->coreApi };
    StoreRepository stores { *clients->coreApi };
    TenantRepository tenants { *clients->coreApi };
    ProductRepository products { *clients->coreApi };
    TillRepository tills { *clients->coreApi };

    // With no backend linked the orders and messages tabs show their
    // failed-search faces.
    CustomerScreens screensWithOrders()
    {
        // Starts from the plain set and adds to it, so a repository put into screens() is also
        // present here. The orders and the stores are set only in this variant.
        CustomerScreens s = screens();
        // The repositories are matched to the fields of OrderRepositories by position, so their
        // order here must follow that struct.
        s.orders = std::make_shared<const OrderRepositories>(OrderRepositories {
            orders, stock, customers, deliveries, ehf, stores, tenants, products, tills });
        s.stores = &stores;
        return s;
    }

    // A new value for each call, so a caller may change its copy, as card() does for loyalty,
    // without touching other dialogs. The pointers lead into this object, which cardGallery()
    // keeps alive.
    CustomerScreens screens()
    {
        CustomerScreens s;
        s.customers = &customers;
        s.consents = &consents;
        s.notifications = &notifications;
        s.templates = &templates;
        s.accounting = &accounting;
        s.customerGroups = &groups;
        s.countries = &countries;
        // Answers true with no lookup, so the screens treat the user as a tenant administrator.
        s.isTenantAdmin = [] { return true; };
        return s;
    }
};

GalleryCard &cardGallery()
{
    // Never deleted, so the repository pointers handed to the dialogs hold until the program ends.
    static GalleryCard *made = new GalleryCard;
    return *made;
}

// A fixed moment in UTC and not the current time, so the sample dates are the same in every run.
// Other sample dates are counted from it in days.
const QDateTime kCreated(QDate(2024, 2, 1), QTime(9, 30), Qt::UTC);

// The number n sets the uid, the last digit of the mobile number and the dates: n = 2 gives
// "demo-contact-2", created on 3 February 2024 and modified on 4 February. Keep n to one digit, or
// the mobile number grows longer than the others.
CustomerContact contact(int n, const QString &first, const QString &last)
{
    CustomerContact c;
    c.customerContactUid = QStringLiteral("demo-contact-%1").arg(n);
    c.firstname = first;
    c.lastname = last;
    c.displayName = first + u' ' + last;
    // Built from the first name alone, so two contacts with the same first name get the same
    // e-mail.
    c.email = first.toLower() + QStringLiteral("@fjellsport.example.no");
    c.mobile = QStringLiteral("+479001122%1").arg(n);
    c.createdAt = kCreated.addDays(n);
    c.lastModifiedAt = kCreated.addDays(n + 1);
    return c;
}

// Has no contacts, extra addresses, groups or parent, so it also serves for the empty addresses
// and customer groups tabs. Its uid is among those seedGroups() puts into the regular customers'
// group.
Customer person()
{
    Customer c;
    c.customerUid = QStringLiteral("demo-customer-10001");
    c.customerType = CustomerTypeENUM::person;
    c.firstname = QStringLiteral("Kari");
    c.lastname = QStringLiteral("Nordmann");
    c.displayName = QStringLiteral("Kari Nordmann");
    c.mobile = QStringLiteral("+4791234567");
    c.email = QStringLiteral("kari@nordmann.example.no");
    c.address = QStringLiteral("Storgata 12");
    c.postalCode = QStringLiteral("0155");
    c.city = QStringLiteral("Oslo");
    c.loyaltyId = QStringLiteral("10001");
    c.createdAt = kCreated;
    // Forty days after 1 February 2024, a leap year, is 12 March 2024.
    c.lastModifiedAt = kCreated.addDays(40);
    return c;
}

// The bare company has only the identity, main address and e-mail. With data it gets the same uid
// plus the mobile, note, external id, parent, contacts, addresses and group, so the two cards
// differ by those parts alone.
Customer company(bool withData)
{
    Customer c;
    c.customerUid = QStringLiteral("demo-customer-10011");
    c.customerType = CustomerTypeENUM::company;
    c.companyName = QStringLiteral("Fjellsport AS");
    c.displayName = c.companyName;
    c.vatNumber = QStringLiteral("912345675");
    c.email = QStringLiteral("post@fjellsport.example.no");
    c.address = QStringLiteral("Karl Johans gate 1");
    c.postalCode = QStringLiteral("0154");
    c.city = QStringLiteral("Oslo");
    c.createdAt = kCreated;
    c.lastModifiedAt = kCreated.addDays(3);
    if (withData) {
        c.mobile = QStringLiteral("+4722334455");
        // The angle brackets show whether the note is drawn as plain text: taken as rich text, the
        // bracketed word would be read as a tag and disappear.
        c.internalNote = QStringLiteral("Invoice quarterly; ask for <Per> at the desk.");
        c.externalId = QStringLiteral("ERP-4471");
        // The part after the colon repeats vatNumber, so change the two together.
        c.ehf = { true, QStringLiteral("9908:912345675") };
        // With a parent uid set, card() also fills in the parent's name, either as loaded or as
        // failed.
        c.customerParentUid = QStringLiteral("demo-customer-10012");
        // The contact with number 2 comes first although it was created a day later than number 1,
        // so the list is not handed over in order of creation.
        c.contacts = { contact(2, QStringLiteral("Line"), QStringLiteral("Dahl")),
            contact(1, QStringLiteral("Per"), QStringLiteral("Haugen")) };
        CustomerAddress invoice;
        invoice.customerAddressUid = QStringLiteral("demo-address-1");
        invoice.type = CustomerAddressTypeENUM::invoiceAddress;
        invoice.address = QStringLiteral("Postboks 88");
        invoice.postalCode = QStringLiteral("0101");
        invoice.city = QStringLiteral("Oslo");
        invoice.companyName = c.companyName;
        invoice.displayName = c.companyName;
        invoice.email = QStringLiteral("faktura@fjellsport.example.no");
        // Copied once the invoice address is complete, so the postal code, city and company name
        // carry over. Anything set on the invoice address after this line would be missing here.
        CustomerAddress delivery = invoice;
        delivery.customerAddressUid = QStringLiteral("demo-address-2");
        delivery.type = CustomerAddressTypeENUM::deliveryAddress;
        delivery.address = QStringLiteral("Lagerveien 4");
        // Drops the copied e-mail. The invoice address thus has an e-mail and no phone, and the
        // delivery address a phone and no e-mail, so both gaps can be seen on the card.
        delivery.email.clear();
        delivery.phone = QStringLiteral("+4722334456");
        c.addresses = { invoice, delivery };
        // The same uid as the group that card() puts into the state and that openGroup()
        // describes.
        c.customerGroupUids = { QStringLiteral("demo-group-1") };
    }
    return c;
}

// Built on the bare company, so the address, e-mail and VAT number are those of company(). Only
// the fields set below differ.
Customer contract()
{
    Customer c = company(false);
    c.customerUid = QStringLiteral("demo-customer-10013");
    c.customerType = CustomerTypeENUM::b2b;
    c.companyName = QStringLiteral("Trondheim Idrettslag");
    // Has to be set again: company() copied the old name into displayName, and that copy does not
    // follow a later change of companyName.
    c.displayName = c.companyName;
    c.credit = { 5000000, 150000 };
    c.paymentTerms = 30;
    return c;
}

// With loyalty points the tenant has the loyalty extension, so the card
// shows its loyalty tab.
QWidget *card(Customer customer, CustomerInfoTabENUM tab, bool parentLoaded = false,
    std::optional<AsyncData<CustomerLoyaltyPoints>> points = std::nullopt)
{
    CustomerInfoState state;
    // Left out, the points keep the default of the state. A failed read still counts as given, as
    // it is the optional that is tested and not the data in it.
    if (points)
        state.customerLoyaltyPoints = *points;
    state.accountingConfig = AsyncData<AccountingConfigs>::complete({ QStringLiteral("1500") });
    // The parent's name matters only for a customer with a parent uid; for others parentLoaded has
    // no effect. With a parent and parentLoaded false, the name is given as a failed read.
    if (!customer.customerParentUid.isEmpty())
        state.parentCustomerName = parentLoaded
            ? AsyncData<QString>::complete(QStringLiteral("Bergen Kjøkkenutstyr AS"))
            : AsyncData<QString>::failed(QString());
    // Copied before the customer is moved into the state on the next line; after that the
    // parameter may no longer be relied on, and the code below reads state.customer.data instead.
    const QString uid = customer.customerUid;
    state.customer = AsyncData<Customer>::complete(std::move(customer));
    auto &g = cardGallery();
    // The group is filled in only for the customer groups tab and only for a customer that lists a
    // group. person() lists none, which gives the tab its empty face.
    if (tab == CustomerInfoTabENUM::customerGroups && state.customer.data
        && !state.customer.data->customerGroupUids.isEmpty())
        state.customerGroups = { CustomerGroup { .customerGroupUid = QStringLiteral("demo-group-1"),
            .name = QStringLiteral("Stamkunder"),
            .createdBy = {},
            .createdAt = kCreated,
            .lastModifiedBy = {},
            .lastModifiedAt = kCreated } };
    // The cubit gets the finished state at construction, so the customer is there before anything
    // is read.
    auto *cubit = new CustomerInfoCubit(
        { g.accounting, g.groups, g.customers }, uid, { .initialState = state });
    // Linked to the stand-in, every tab reads the customer's orders.
    const bool searches = tab == CustomerInfoTabENUM::orders || tab == CustomerInfoTabENUM::messages
        || gallery_backend::isLinked();
    // Only a card that searches gets the order repositories; on the others screens.orders stays
    // unset. Whether the backend is linked is asked at this moment, so the choice is fixed once
    // the dialog is built.
    CustomerScreens screens = searches ? g.screensWithOrders() : g.screens();
    if (points)
        screens.tenantHasLoyalty = [] { return true; };
    auto *dialog = new CustomerInfoDialog(cubit, screens, true);
    // The dialog needs the cubit in its constructor, so the parent follows afterwards. From then
    // on the cubit is deleted with the dialog.
    cubit->setParent(dialog);
    // A tab the dialog does not have for this customer gives -1, and the first tab gives 0. In
    // both cases nothing is switched and the dialog stays on the tab it opened with.
    const int index = int(dialog->tabs().indexOf(tab));
    if (index > 0)
        dialog->tabView()->changeTab(index);
    return dialog;
}

// The members alternate between the person and the bare company, starting with the person: two
// members give one of each. From three on the same customers, with the same uids, come again.
CustomerGroupOpenState openGroup(int members)
{
    const CustomerGroup group { .customerGroupUid = QStringLiteral("demo-group-1"),
        .name = QStringLiteral("Stamkunder"),
        .createdBy = {},
        .createdAt = kCreated,
        .lastModifiedBy = {},
        .lastModifiedAt = kCreated };
    // A copy under another uid and name, so the list of all groups holds a second group next to
    // the open one.
    CustomerGroup other = group;
    other.customerGroupUid = QStringLiteral("demo-group-2");
    other.name = QStringLiteral("VIP");
    QList<Customer> in;
    for (int i = 0; i < members; ++i)
        in << (i % 2 ? company(false) : person());
    return { .data = AsyncData<CustomerGroupOpenData>::complete(
                 CustomerGroupOpenData::of(group, { group, other }, in)) };
}

// The uid passed here must match the group inside openGroup(), as the dialog gets both.
QWidget *groupDialog(int members)
{
    return new CustomerGroupOpenDialog(
        cardGallery().screens(), QStringLiteral("demo-group-1"), openGroup(members));
}

QWidget *renameDialog()
{
    // The screens object is a temporary, but the repository it points to belongs to cardGallery()
    // and lives on. The group has no members here, since only its name is to be edited.
    auto *cubit = new CustomerGroupOpenCubit(
        *cardGallery().screens().customerGroups, QStringLiteral("demo-group-1"), openGroup(0));
    auto *dialog = new CustomerGroupOpenEditNameDialog(cubit);
    cubit->setParent(dialog);
    return dialog;
}

// The demo register's groups, made once on the stand-in: the regular
// customers (three persons and a company) and the companies.
QCoro::Task<> seedGroups(CustomerGroupRepository &groups, QString *regulars)
{
    // Both the groups and their members are written to this one tenant.
    const QString tenant = QString::fromLatin1(standin::kDemoTenant);
    // The order matters, as the first entry is the one whose uid is handed back. One company is in
    // both filled groups. The last group has no members, and its name carries angle brackets and a
    // letter outside ASCII.
    const QList<QPair<QString, QList<QString>>> seeds {
        { QStringLiteral("Stamkunder"),
            { QStringLiteral("demo-customer-10001"), QStringLiteral("demo-customer-10002"),
                QStringLiteral("demo-customer-10003"), QStringLiteral("demo-customer-10011") } },
        { QStringLiteral("Bedriftskunder"),
            { QStringLiteral("demo-customer-10011"), QStringLiteral("demo-customer-10012"),
                QStringLiteral("demo-customer-10013") } },
        { QStringLiteral("Nyhetsbrev <vår>"), {} },
    };
    for (const auto &seed : seeds) {
        // Awaited one at a time, so the groups are created in the order of the list, and the new
        // uid is at hand for adding the members.
        const CustomerGroup group = co_await groups.createCustomerGroup({ seed.first }, tenant);
        // Only the first group gets through here: once the uid is set, the later groups leave it
        // alone.
        if (regulars->isEmpty())
            *regulars = group.customerGroupUid;
        // A group without members needs no second call.
        if (!seed.second.isEmpty())
            co_await groups.updateCustomerGroupCustomers(
                { .addCustomerUids = seed.second, .removeCustomerUids = {} },
                group.customerGroupUid, tenant);
    }
}

// The uid of the regular customers' group; the link must be up.
QString demoGroups()
{
    // Static for two reasons: the coroutine writes through a pointer to it, and later calls find
    // the uid and do not create the groups again.
    static QString regulars;
    // The uid is returned right after this, so run() is relied on to finish the task before it
    // returns. While the uid is still empty, each call tries the seeding again.
    if (regulars.isEmpty())
        gallery_backend::run(seedGroups(cardGallery().groups, &regulars));
    return regulars;
}

// Kari has orders and messages in the demo tenant; the bare company has none.
QWidget *linkedCard(CustomerInfoTabENUM tab, bool withData = true)
{
    // card() asks whether the backend is linked while it builds the dialog, so it has to be called
    // inside this callback and not before it.
    return gallery_backend::linked(
        [tab, withData] { return card(withData ? person() : company(false), tab); });
}

// A department of the company, made once on the stand-in.
QCoro::Task<> seedDepartment(CustomerRepository &customers)
{
    CustomerCreate department;
    department.customerType = CustomerTypeENUM::company;
    department.companyName = QStringLiteral("Fjellsport Avd. Hamar");
    department.vatNumber = QStringLiteral("912345683");
    department.countryCode = QStringLiteral("NO");
    department.address = QStringLiteral("Torget 2");
    department.postalCode = QStringLiteral("2317");
    department.city = QStringLiteral("Hamar");
    department.mobile = QStringLiteral("+4762554433");
    // This is the uid that company() uses, and it is what makes the new customer a department of
    // that company.
    department.customerParentUid = QStringLiteral("demo-customer-10011");
    // The created customer is not kept; the card finds it later by its own read.
    co_await customers.createCustomer(department, QString::fromLatin1(standin::kDemoTenant));
}

QWidget *departmentsFound()
{
    return gallery_backend::linked([] {
        // Guards against a second opening, which would otherwise create the same department once
        // more and list it twice.
        static bool seeded = false;
        if (!seeded) {
            // Set before the seeding runs, so a seeding that fails is not tried again, unlike in
            // demoGroups().
            seeded = true;
            gallery_backend::run(seedDepartment(cardGallery().customers));
        }
        // The company itself comes from the sample data and not from the backend. It carries the
        // same uid as the parent of the seeded department, which lets the tab find it.
        return card(company(true), CustomerInfoTabENUM::departments, true);
    });
}

QWidget *groupsPageWithGroups()
{
    return gallery_backend::linked([] {
        // Called for its effect alone: the groups must exist before the page below makes its first
        // search. The returned uid is not needed.
        demoGroups();
        auto *page = new CustomerGroupsPage(cardGallery().screens());
        page->resize(1200, 700);
        return page;
    });
}

// The regular customers' group read from the stand-in, its first two
// members marked.
QWidget *groupWithMarkedMembers()
{
    return gallery_backend::linked([] {
        auto *dialog
            = new CustomerGroupOpenDialog(cardGallery().screens(), demoGroups(), std::nullopt);
        // The callback below may be asked again later, when the dialog could already be closed.
        // The QPointer turns null at that point, where a plain pointer would dangle.
        QPointer<CustomerGroupOpenDialog> at(dialog);
        // Returning false means not yet, and returning true means there is nothing more to do.
        gallery_backend::whenReady(dialog, [at] {
            // With the dialog gone there is nothing left to mark, so this ends the waiting.
            if (!at)
                return true;
            CustomerGroupCustomersListWidget *members = at->members();
            // The member list may not exist yet, or its search may not have brought two rows. Both
            // are needed before at(0) and at(1) below are valid.
            if (!members || members->cubit()->state().result.items.size() < 2)
                return false;
            // A copy taken before the first toggle, as each toggle changes the cubit's state. The
            // second one then still works on the rows that were counted above.
            const auto items = members->cubit()->state().result.items;
            members->cubit()->onItemSelectionToggled(items.at(0));
            members->cubit()->onItemSelectionToggled(items.at(1));
            return true;
        });
        return dialog;
    });
}

// Gives contacts numbered from 1 that share a last name. The first names are taken in turn and
// start over after the sixth, so a count of 6 uses each once and a seventh contact would repeat
// the first one's name and e-mail.
QList<CustomerContact> contacts(int count)
{
    QList<CustomerContact> out;
    const QStringList names { QStringLiteral("Per"), QStringLiteral("Line"), QStringLiteral("Ola"),
        QStringLiteral("Kari"), QStringLiteral("Nils"), QStringLiteral("Eva") };
    for (int i = 0; i < count; ++i)
        out << contact(i + 1, names.value(i % names.size()), QStringLiteral("Haugen"));
    return out;
}

} // namespace

QList<GallerySection> customerCardGallerySections()
{
    using T = CustomerInfoTabENUM;
    // Each entry holds a function, so no dialog is built and nothing is seeded until that entry is
    // shown. Entries that go through linked() read from the backend, and the others show what
    // card() and the factories give them.
    return {
        { QStringLiteral("customer-card-person"), QStringLiteral("Customer card, person"),
            [] { return card(person(), T::general); } },
        { QStringLiteral("customer-card-company"),
            QStringLiteral("Customer card, company with data"),
            [] { return card(company(true), T::general, true); } },
        { QStringLiteral("customer-card-company-bare"),
            QStringLiteral("Customer card, company without data"),
            [] { return card(company(false), T::general); } },
        { QStringLiteral("customer-card-contract"),
            QStringLiteral("Customer card, contract customer"),
            [] { return card(contract(), T::general); } },
        { QStringLiteral("customer-card-addresses"), QStringLiteral("Customer card, addresses"),
            [] { return card(company(true), T::addresses, true); } },
        { QStringLiteral("customer-card-addresses-empty"),
            QStringLiteral("Customer card, no addresses"),
            [] { return card(person(), T::addresses); } },
        { QStringLiteral("customer-card-contacts"), QStringLiteral("Customer card, contacts"),
            [] { return card(company(true), T::contacts, true); } },
        { QStringLiteral("customer-card-contacts-empty"),
            QStringLiteral("Customer card, no contacts"),
            [] { return card(company(false), T::contacts); } },
        { QStringLiteral("customer-card-error"), QStringLiteral("Customer card, failed load"),
            [] { return CustomerInfoDialog::buildErrorDialog(nullptr, QString()); } },
        { QStringLiteral("customer-card-groups"), QStringLiteral("Customer card, customer groups"),
            [] { return card(company(true), T::customerGroups, true); } },
        { QStringLiteral("customer-card-groups-empty"),
            QStringLiteral("Customer card, no customer groups"),
            [] { return card(person(), T::customerGroups); } },
        { QStringLiteral("customer-card-loyalty"), QStringLiteral("Customer card, loyalty balance"),
            [] {
                // Passing points also switches the loyalty extension on in card(), without which
                // there would be no loyalty tab to turn to. The uid in the points is the one from
                // person().
                return card(person(), T::loyalty, false,
                    AsyncData<CustomerLoyaltyPoints>::complete(
                        { .customerUid = QStringLiteral("demo-customer-10001"),
                            .balance = 125050,
                            .currency = QStringLiteral("NOK"),
                            .expiringBalance = 0,
                            .expirationDate = {} }));
            } },
        { QStringLiteral("customer-card-loyalty-failed"),
            QStringLiteral("Customer card, loyalty balance not read"),
            [] {
                // The points are given but failed, so the tab is there and shows that the balance
                // could not be read. Leaving them out would take away the tab itself.
                return card(person(), T::loyalty, false,
                    AsyncData<CustomerLoyaltyPoints>::failed(QString()));
            } },
        { QStringLiteral("customer-card-orders"), QStringLiteral("Customer card, orders not read"),
            [] { return card(person(), T::orders); } },
        { QStringLiteral("customer-card-messages"),
            QStringLiteral("Customer card, messages not read"),
            [] { return card(person(), T::messages); } },
        { QStringLiteral("customer-card-person-orders"),
            QStringLiteral("Customer card, person with recent orders"),
            [] { return linkedCard(T::general); } },
        { QStringLiteral("customer-card-orders-found"), QStringLiteral("Customer card, orders"),
            [] { return linkedCard(T::orders); } },
        { QStringLiteral("customer-card-messages-found"), QStringLiteral("Customer card, messages"),
            [] { return linkedCard(T::messages); } },
        { QStringLiteral("customer-card-orders-none"), QStringLiteral("Customer card, no orders"),
            [] { return linkedCard(T::orders, false); } },
        { QStringLiteral("customer-card-messages-none"),
            QStringLiteral("Customer card, no messages"),
            [] { return linkedCard(T::messages, false); } },
        { QStringLiteral("customer-card-departments"), QStringLiteral("Customer card, departments"),
            [] { return card(company(true), T::departments, true); } },
        { QStringLiteral("customer-card-departments-found"),
            QStringLiteral("Customer card, a department"), departmentsFound },
        { QStringLiteral("customer-group-dialog"), QStringLiteral("Customer group"),
            [] { return groupDialog(2); } },
        { QStringLiteral("customer-group-rename"), QStringLiteral("Rename customer group"),
            [] { return renameDialog(); } },
        { QStringLiteral("customer-groups-page"), QStringLiteral("Customer groups page, empty"),
            [] { return new CustomerGroupsPage(cardGallery().screens()); } },
        { QStringLiteral("customer-groups-page-found"), QStringLiteral("Customer groups page"),
            groupsPageWithGroups },
        { QStringLiteral("customer-group-members-marked"),
            QStringLiteral("Customer group, two members marked"), groupWithMarkedMembers },
        { QStringLiteral("customer-group-create"), QStringLiteral("Create customer group"),
            [] { return new CustomerGroupCreateDialog(cardGallery().screens()); } },
        { QStringLiteral("customer-address-type"), QStringLiteral("Address type choice"),
            [] { return new SelectAddressTypeDialog; } },
        { QStringLiteral("customer-address-form"), QStringLiteral("Customer address form"),
            [] {
                // The form is opened for the uid that company() uses, with the country and the
                // invoice address type set beforehand.
                return new CustomerAddressFormDialog(cardGallery().screens(),
                    QStringLiteral("demo-customer-10011"), true,
                    AddressFormData {
                        .type = AddressType::customerAddress, .countryCode = QStringLiteral("NO") },
                    true, CustomerAddressTypeENUM::invoiceAddress, std::nullopt);
            } },
        { QStringLiteral("customer-contact-form"), QStringLiteral("Customer contact form"),
            [] {
                // The contact is built anew but equals the one that company(true) holds under the
                // same number, so the form edits a contact the company really lists.
                return new CustomerContactFormDialog(cardGallery().screens(), company(true),
                    contact(1, QStringLiteral("Per"), QStringLiteral("Haugen")), false);
            } },
        { QStringLiteral("customer-contact-activation"),
            QStringLiteral("Waiting on the Two invoice activation"),
            [] {
                // The contact and the company uid belong together as in company(true); the dialog
                // gets only the uid and not the whole customer.
                return new TwoInvoiceExtensionActivationDialog(cardGallery().screens(),
                    contact(1, QStringLiteral("Per"), QStringLiteral("Haugen")),
                    QStringLiteral("demo-customer-10011"));
            } },
        { QStringLiteral("customer-contact-picker-few"),
            QStringLiteral("Contact picker, few contacts"),
            [] {
                // Starts from the bare company, so the picker holds just the contacts added here
                // and none of those that company(true) brings along.
                Customer c = company(false);
                c.contacts = contacts(2);
                // The button text is looked up when the entry is opened, not when the list of
                // sections is made.
                return new SelectCustomerContactDialog(
                    cardGallery().screens(), t().skip(), c, false);
            } },
        { QStringLiteral("customer-contact-picker-many"),
            QStringLiteral("Contact picker, many contacts"),
            [] {
                // The same setup as the picker with few contacts; only the count differs, six here
                // and two there.
                Customer c = company(false);
                c.contacts = contacts(6);
                return new SelectCustomerContactDialog(
                    cardGallery().screens(), t().skip(), c, false);
            } },
    };
}
