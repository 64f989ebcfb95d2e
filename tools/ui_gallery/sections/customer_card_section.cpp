// The customer card over customers at hand (no backend linked): a person,
// a company with contacts, addresses and a parent, a contract customer with
// credit rows, each tab shown with and without data (the orders and
// messages tabs as their searches fail, no backend being linked), the
// loyalty balance read and not read, the error face, the
// address type choice and the address and contact forms, and the contact
// picker with few and many contacts.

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
#include "features/customers/customer_address_form/customer_address_form_dialog.h"
#include "features/customers/customer_contact/form/customer_contact_form_dialog.h"
#include "features/customers/customer_contact/select_customer_contact/select_customer_contact_dialog.h"
#include "features/customers/customer_contact/two_invoice_activation/two_invoice_extension_activation_dialog.h"
#include "features/customers/customer_groups/customer_group_open_dialog.h"
#include "features/customers/customer_groups/customer_group_search.h"
#include "features/customers/customer_info_dialog/customer_info_dialog.h"
#include "features/orders/order_repositories.h"
#include "ui/tabs/global_tabs.h"

#include "l10n/localizations.h"

#include <QDateTime>

namespace {

struct GalleryCard {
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
        CustomerScreens s = screens();
        s.orders = std::make_shared<const OrderRepositories>(OrderRepositories {
            orders, stock, customers, deliveries, ehf, stores, tenants, products, tills });
        s.stores = &stores;
        return s;
    }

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
        s.isTenantAdmin = [] { return true; };
        return s;
    }
};

GalleryCard &gallery()
{
    static GalleryCard *made = new GalleryCard;
    return *made;
}

const QDateTime kCreated(QDate(2024, 2, 1), QTime(9, 30), Qt::UTC);

CustomerContact contact(int n, const QString &first, const QString &last)
{
    CustomerContact c;
    c.customerContactUid = QStringLiteral("demo-contact-%1").arg(n);
    c.firstname = first;
    c.lastname = last;
    c.displayName = first + u' ' + last;
    c.email = first.toLower() + QStringLiteral("@fjellsport.example.no");
    c.mobile = QStringLiteral("+479001122%1").arg(n);
    c.createdAt = kCreated.addDays(n);
    c.lastModifiedAt = kCreated.addDays(n + 1);
    return c;
}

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
    c.lastModifiedAt = kCreated.addDays(40);
    return c;
}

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
        c.internalNote = QStringLiteral("Invoice quarterly; ask for <Per> at the desk.");
        c.externalId = QStringLiteral("ERP-4471");
        c.ehf = { true, QStringLiteral("9908:912345675") };
        c.customerParentUid = QStringLiteral("demo-customer-10012");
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
        CustomerAddress delivery = invoice;
        delivery.customerAddressUid = QStringLiteral("demo-address-2");
        delivery.type = CustomerAddressTypeENUM::deliveryAddress;
        delivery.address = QStringLiteral("Lagerveien 4");
        delivery.email.clear();
        delivery.phone = QStringLiteral("+4722334456");
        c.addresses = { invoice, delivery };
        c.customerGroupUids = { QStringLiteral("demo-group-1") };
    }
    return c;
}

Customer contract()
{
    Customer c = company(false);
    c.customerUid = QStringLiteral("demo-customer-10013");
    c.customerType = CustomerTypeENUM::b2b;
    c.companyName = QStringLiteral("Trondheim Idrettslag");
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
    if (points)
        state.customerLoyaltyPoints = *points;
    state.accountingConfig = AsyncData<AccountingConfigs>::complete({ QStringLiteral("1500") });
    if (!customer.customerParentUid.isEmpty())
        state.parentCustomerName = parentLoaded
            ? AsyncData<QString>::complete(QStringLiteral("Bergen Kjøkkenutstyr AS"))
            : AsyncData<QString>::failed(QString());
    const QString uid = customer.customerUid;
    state.customer = AsyncData<Customer>::complete(std::move(customer));
    auto &g = gallery();
    if (tab == CustomerInfoTabENUM::customerGroups && state.customer.data
        && !state.customer.data->customerGroupUids.isEmpty())
        state.customerGroups = { CustomerGroup { .customerGroupUid = QStringLiteral("demo-group-1"),
            .name = QStringLiteral("Stamkunder"),
            .createdBy = {},
            .createdAt = kCreated,
            .lastModifiedBy = {},
            .lastModifiedAt = kCreated } };
    auto *cubit = new CustomerInfoCubit({ g.accounting, g.groups, g.customers }, uid,
        { .initialState = state });
    const bool searches
        = tab == CustomerInfoTabENUM::orders || tab == CustomerInfoTabENUM::messages;
    CustomerScreens screens = searches ? g.screensWithOrders() : g.screens();
    if (points)
        screens.tenantHasLoyalty = [] { return true; };
    auto *dialog = new CustomerInfoDialog(cubit, screens, true);
    cubit->setParent(dialog);
    const int index = int(dialog->tabs().indexOf(tab));
    if (index > 0)
        dialog->tabView()->changeTab(index);
    return dialog;
}

CustomerGroupOpenState openGroup(int members)
{
    const CustomerGroup group { .customerGroupUid = QStringLiteral("demo-group-1"),
        .name = QStringLiteral("Stamkunder"),
        .createdBy = {},
        .createdAt = kCreated,
        .lastModifiedBy = {},
        .lastModifiedAt = kCreated };
    CustomerGroup other = group;
    other.customerGroupUid = QStringLiteral("demo-group-2");
    other.name = QStringLiteral("VIP");
    QList<Customer> in;
    for (int i = 0; i < members; ++i)
        in << (i % 2 ? company(false) : person());
    return { .data = AsyncData<CustomerGroupOpenData>::complete(
                 CustomerGroupOpenData::of(group, { group, other }, in)) };
}

QWidget *groupDialog(int members)
{
    return new CustomerGroupOpenDialog(gallery().screens(), QStringLiteral("demo-group-1"), openGroup(members));
}

QWidget *renameDialog()
{
    auto *cubit = new CustomerGroupOpenCubit(*gallery().screens().customerGroups,
        QStringLiteral("demo-group-1"), openGroup(0));
    auto *dialog = new CustomerGroupOpenEditNameDialog(cubit);
    cubit->setParent(dialog);
    return dialog;
}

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
                return card(person(), T::loyalty, false,
                    AsyncData<CustomerLoyaltyPoints>::failed(QString()));
            } },
        { QStringLiteral("customer-card-orders"), QStringLiteral("Customer card, orders not read"),
            [] { return card(person(), T::orders); } },
        { QStringLiteral("customer-card-messages"),
            QStringLiteral("Customer card, messages not read"),
            [] { return card(person(), T::messages); } },
        { QStringLiteral("customer-card-departments"), QStringLiteral("Customer card, departments"),
            [] { return card(company(true), T::departments, true); } },
        { QStringLiteral("customer-group-dialog"), QStringLiteral("Customer group"),
            [] { return groupDialog(2); } },
        { QStringLiteral("customer-group-rename"), QStringLiteral("Rename customer group"),
            [] { return renameDialog(); } },
        { QStringLiteral("customer-groups-page"), QStringLiteral("Customer groups page, empty"),
            [] { return new CustomerGroupsPage(gallery().screens()); } },
        { QStringLiteral("customer-group-create"), QStringLiteral("Create customer group"),
            [] { return new CustomerGroupCreateDialog(gallery().screens()); } },
        { QStringLiteral("customer-address-type"), QStringLiteral("Address type choice"),
            [] { return new SelectAddressTypeDialog; } },
        { QStringLiteral("customer-address-form"), QStringLiteral("Customer address form"),
            [] {
                return new CustomerAddressFormDialog(gallery().screens(), QStringLiteral("demo-customer-10011"),
                    true, AddressFormData { .type = AddressType::customerAddress, .countryCode = QStringLiteral("NO") },
                    true, CustomerAddressTypeENUM::invoiceAddress, std::nullopt);
            } },
        { QStringLiteral("customer-contact-form"), QStringLiteral("Customer contact form"),
            [] {
                return new CustomerContactFormDialog(gallery().screens(), company(true),
                    contact(1, QStringLiteral("Per"), QStringLiteral("Haugen")), false);
            } },
        { QStringLiteral("customer-contact-activation"),
            QStringLiteral("Waiting on the Two invoice activation"),
            [] {
                return new TwoInvoiceExtensionActivationDialog(gallery().screens(),
                    contact(1, QStringLiteral("Per"), QStringLiteral("Haugen")),
                    QStringLiteral("demo-customer-10011"));
            } },
        { QStringLiteral("customer-contact-picker-few"),
            QStringLiteral("Contact picker, few contacts"),
            [] {
                Customer c = company(false);
                c.contacts = contacts(2);
                return new SelectCustomerContactDialog(gallery().screens(), t().skip(), c, false);
            } },
        { QStringLiteral("customer-contact-picker-many"),
            QStringLiteral("Contact picker, many contacts"),
            [] {
                Customer c = company(false);
                c.contacts = contacts(6);
                return new SelectCustomerContactDialog(gallery().screens(), t().skip(), c, false);
            } },
    };
}
