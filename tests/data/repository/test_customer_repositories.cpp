// The customer repositories against the stand-in backend: what each
// operation sends, the demo register read and changed through them
// (customers, contacts, addresses, searches by name, phone, e-mail and
// customer card) and the error mapping.

#include "data/repository/customer_group_repository.h"
#include "data/repository/customer_repository.h"
#include "repository_test_support.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>

namespace {

// Both repositories are built on the same CoreApi, so a row may call either one through the single
// argument its lambda gets. The fixture and the CustomerCall type are templates over this struct,
// so another repository to be tested needs a member here and a place in the initialiser list.
struct CustomerRepositories {
    CustomerRepository customer;
    CustomerGroupRepository group;

    explicit CustomerRepositories(CoreApi &api)
        : customer(api)
        , group(api)
    {
    }
};

using CustomerCall = testing::RepositoryCall<CustomerRepositories>;

using testing::jsonObject;
using testing::store;
using testing::tenant;

// Demo customers: a private customer, and a company with two contacts.
const QString kKari = QStringLiteral("demo-customer-10001");
// The tests lean on the demo register's content for this company: two contacts at the start, Per
// Haugen first and Line Dahl after him.
const QString kFjellsport = QStringLiteral("demo-customer-10011");
// This uid is Per Haugen's: once contactsChangeAndReadBack has deleted it, Line Dahl is the one
// left of the original two.
const QString kFjellsportContact = QStringLiteral("demo-contact-1");
// Kari's only address at the start. addressesChangeAndReadBack adds one, deletes this one and
// expects a single address to remain.
const QString kKariAddress = QStringLiteral("demo-address-1");

// Keeps the order of the answer, so comparing the result with a list of names checks the sorting
// as well as who was found.
QStringList namesOf(const CustomerListResponse &list)
{
    QStringList names;
    for (const auto &c : list.items)
        names << c.displayName;
    return names;
}

} // namespace

// QtTest stores row values by metatype, so both types must be declared before a column uses them.
// The macro specialises a Qt template and therefore has to stand at global scope, after the
// unnamed namespace is closed. With the enum declared, Qt handles QList of it by itself, as the
// "types" column below needs.
Q_DECLARE_METATYPE(CustomerCall)
Q_DECLARE_METATYPE(CustomerTypeENUM)

class TestCustomerRepositories : public QObject, testing::RepositoryFixture<CustomerRepositories> {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this before each test function and again before each data row, with cleanup()
    // after it. Tests below delete a contact and an address from the register, so no test should
    // count on what another one left.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Each row holds a call to be run later and the request it must cause: method, path, query and
    // body. The values are streamed in column order and QtTest insists on matching types. A plain
    // literal is stored as QString, which is why method and body are wrapped in QByteArray while
    // path and query are not.
    void sendsEachOperation_data()
    {
        // Columns have to exist before the first newRow(), since each streamed value is checked
        // against the column it falls into.
        addRequestColumns();

        // Paging and sorting travel in the query string, while the search text and the filters
        // travel in the JSON body.
        QTest::newRow("customer list search")
            << CustomerCall([](CustomerRepositories &r) {
                   // The enum values must come out under their wire names, person as "PERSON" and
                   // b2b as "B2B", in the order given here.
                   std::optional<QList<CustomerTypeENUM>> types
                       = QList<CustomerTypeENUM> { CustomerTypeENUM::person,
                             CustomerTypeENUM::b2b };
                   // The arguments after the tenant are page, page size, sort key, parent customer
                   // and type list. The company uid is thus a scope, sent as customerParentUid,
                   // and not the customer that is looked for.
                   testing::await(r.customer.searchCustomers(false, QStringLiteral("Kari"),
                       tenant(), 1, 20, QStringLiteral("displayName"), kFjellsport, types));
               })
            << QByteArray("POST") << "/tenants/demo-tenant/customers/search"
            << "pageNumber=1&pageSize=20&sortBy=displayName"
            << QByteArray(
                   R"({"exactMatch":false,"query":"Kari","customerTypes":["PERSON","B2B"],"customerParentUid":"demo-customer-10011"})");
        // Keys nobody gave are left out: no type list, no scope.
        QTest::newRow("duplicate test: exact, no page values")
            << CustomerCall([](CustomerRepositories &r) {
                   // The call ends at the tenant, so the expected query is empty: this search adds
                   // no default page or size of its own. The plus sign needs no escaping because
                   // the number is sent in the body.
                   testing::await(
                       r.customer.searchCustomers(true, QStringLiteral("+4791234567"), tenant()));
               })
            << QByteArray("POST") << "/tenants/demo-tenant/customers/search"
            << "" << QByteArray(R"({"exactMatch":true,"query":"+4791234567"})");
        // No page size is passed, yet pageSize=20 is expected, so here the repository supplies it.
        // That differs from searchCustomers, which leaves out what it was not given.
        QTest::newRow("external registry")
            << CustomerCall([](CustomerRepositories &r) {
                   std::optional<QString> sortBy = QStringLiteral("displayName");
                   // The order is exact match, page, text, sort key and tenant, so the page comes
                   // before the text, unlike in searchCustomers.
                   testing::await(r.customer.searchCustomersExternal(
                       true, 2, QStringLiteral("Fjellsport"), sortBy, tenant()));
               })
            << QByteArray("POST") << "/tenants/demo-tenant/customers/search/external"
            << "pageNumber=2&pageSize=20&sortBy=displayName"
            << QByteArray(R"({"exactMatch":true,"query":"Fjellsport"})");
        QTest::newRow("customer") << CustomerCall([](CustomerRepositories &r) {
            testing::await(r.customer.getCustomer(kKari, tenant()));
        }) << QByteArray("GET") << "/tenants/demo-tenant/customers/demo-customer-10001"
                                  << "" << QByteArray();
        QTest::newRow("new customer")
            << CustomerCall([](CustomerRepositories &r) {
                   // Only three fields are set, but the whole record is expected in the body:
                   // unset texts as "", the group list as [] and the credit limit as 0 inside a
                   // nested "credit" object. A field added to CustomerCreate changes this text
                   // too.
                   CustomerCreate create;
                   create.customerType = CustomerTypeENUM::person;
                   create.firstname = QStringLiteral("Ida");
                   create.lastname = QStringLiteral("Moe");
                   testing::await(r.customer.createCustomer(create, tenant()));
               })
            << QByteArray("POST") << "/tenants/demo-tenant/customers"
            << ""
            << QByteArray(
                   R"({"customerType":"PERSON","address":"","city":"","companyName":"","countryCode":"","email":"","externalId":"","firstname":"Ida","lastname":"Moe","mobile":"","postalCode":"","vatNumber":"","credit":{"limit":0},"customerGroupUids":[],"customerParentUid":""})");
        QTest::newRow("customer change")
            << CustomerCall([](CustomerRepositories &r) {
                   // The change body has no customerType, externalId, group or parent key, so
                   // these cannot be altered this way. Texts that were not set still go out as "",
                   // for example the e-mail here. A caller who wants to keep the other values must
                   // fill them in first, as aCustomerCreatedReadsBackAndChanges does with
                   // fromCustomer().
                   CustomerUpdate update;
                   update.firstname = QStringLiteral("Kari Anne");
                   // The flat field becomes a nested object on the wire: 500000 is sent as
                   // "credit":{"limit":500000}.
                   update.creditLimit = 500000;
                   testing::await(r.customer.updateCustomer(update, kKari, tenant()));
               })
            << QByteArray("PUT") << "/tenants/demo-tenant/customers/demo-customer-10001"
            << ""
            << QByteArray(
                   R"({"address":"","city":"","companyName":"","countryCode":"","email":"","firstname":"Kari Anne","lastname":"","mobile":"","postalCode":"","vatNumber":"","credit":{"limit":500000}})");
        QTest::newRow("customer delete") << CustomerCall([](CustomerRepositories &r) {
            testing::await(r.customer.deleteCustomer(kKari, tenant()));
        }) << QByteArray("DELETE") << "/tenants/demo-tenant/customers/demo-customer-10001"
                                         << "" << QByteArray();
        QTest::newRow("loyalty points")
            << CustomerCall([](CustomerRepositories &r) {
                   testing::await(r.customer.getCustomerLoyaltyPoints(kKari, tenant()));
               })
            << QByteArray("GET")
            << "/tenants/demo-tenant/customers/demo-customer-10001/loyalty/points"
            << "" << QByteArray();
        QTest::newRow("new address")
            << CustomerCall([](CustomerRepositories &r) {
                   // Unlike the change below, a new address carries its type, and invoiceAddress
                   // has to be written as "INVOICE_ADDRESS".
                   CustomerAddressCreate create;
                   create.address = QStringLiteral("Parkveien 3");
                   create.type = CustomerAddressTypeENUM::invoiceAddress;
                   testing::await(r.customer.createCustomerAddress(create, kKari, tenant()));
               })
            << QByteArray("POST") << "/tenants/demo-tenant/customers/demo-customer-10001/addresses"
            << ""
            << QByteArray(
                   R"({"address":"Parkveien 3","city":"","companyName":"","firstname":"","lastname":"","countryCode":"","email":"","phone":"","postalCode":"","type":"INVOICE_ADDRESS"})");
        QTest::newRow("address change")
            << CustomerCall([](CustomerRepositories &r) {
                   // The expected body has no "type" key, so an address keeps the kind it was
                   // created with as far as this request goes. As with customers, texts left unset
                   // are sent empty.
                   CustomerAddressUpdate update;
                   update.city = QStringLiteral("Drammen");
                   // Uids are passed from the inside out, address before customer before tenant,
                   // the reverse of the path. All of them are strings, so the compiler would
                   // accept a swap; the expected path is what catches it.
                   testing::await(
                       r.customer.updateCustomerAddress(update, kKariAddress, kKari, tenant()));
               })
            << QByteArray("PUT")
            << "/tenants/demo-tenant/customers/demo-customer-10001/addresses/demo-address-1"
            << ""
            << QByteArray(
                   R"({"address":"","city":"Drammen","companyName":"","countryCode":"","firstname":"","lastname":"","email":"","phone":"","postalCode":""})");
        QTest::newRow("address delete")
            << CustomerCall([](CustomerRepositories &r) {
                   // The same inside-out order as for the change: the address uid first, then its
                   // owner.
                   testing::await(r.customer.deleteCustomerAddress(kKariAddress, kKari, tenant()));
               })
            << QByteArray("DELETE")
            << "/tenants/demo-tenant/customers/demo-customer-10001/addresses/demo-address-1"
            << "" << QByteArray();
        QTest::newRow("contacts") << CustomerCall([](CustomerRepositories &r) {
            testing::await(r.customer.listCustomerContacts(kFjellsport, tenant()));
        }) << QByteArray("GET") << "/tenants/demo-tenant/customers/demo-customer-10011/contacts"
                                  << "" << QByteArray();
        QTest::newRow("contact")
            << CustomerCall([](CustomerRepositories &r) {
                   // Contact uid first, then the company's. The path must show them the other way
                   // round, company before contact.
                   testing::await(
                       r.customer.getCustomerContact(kFjellsportContact, kFjellsport, tenant()));
               })
            << QByteArray("GET")
            << "/tenants/demo-tenant/customers/demo-customer-10011/contacts/demo-contact-1"
            << "" << QByteArray();
        QTest::newRow("new contact")
            << CustomerCall([](CustomerRepositories &r) {
                   // Last name and e-mail are not set and are expected as empty strings, not as
                   // missing keys.
                   CustomerContactCreate create;
                   create.firstname = QStringLiteral("Siri");
                   create.mobile = QStringLiteral("+4790011225");
                   testing::await(r.customer.createCustomerContact(create, kFjellsport, tenant()));
               })
            << QByteArray("POST") << "/tenants/demo-tenant/customers/demo-customer-10011/contacts"
            << ""
            << QByteArray(
                   R"({"firstname":"Siri","lastname":"","email":"","mobile":"+4790011225"})");
        QTest::newRow("contact change")
            << CustomerCall([](CustomerRepositories &r) {
                   // Only the e-mail is set, so the name and the mobile number go out empty. This
                   // row checks the request alone; contactsChangeAndReadBack shows a change that
                   // fills in the other fields as well.
                   CustomerContactUpdate update;
                   update.email = QStringLiteral("per@fjellsport.example.no");
                   testing::await(r.customer.updateCustomerContact(
                       update, kFjellsportContact, kFjellsport, tenant()));
               })
            << QByteArray("PUT")
            << "/tenants/demo-tenant/customers/demo-customer-10011/contacts/demo-contact-1"
            << ""
            << QByteArray(
                   R"({"firstname":"","lastname":"","email":"per@fjellsport.example.no","mobile":""})");
        QTest::newRow("contact delete")
            << CustomerCall([](CustomerRepositories &r) {
                   testing::await(
                       r.customer.deleteCustomerContact(kFjellsportContact, kFjellsport, tenant()));
               })
            << QByteArray("DELETE")
            << "/tenants/demo-tenant/customers/demo-customer-10011/contacts/demo-contact-1"
            << "" << QByteArray();
        QTest::newRow("invoice extension")
            << CustomerCall([](CustomerRepositories &r) {
                   // The caller gives just the store. The last path segment, TWO_INVOICE, is
                   // chosen by the repository and is no argument of the call.
                   CustomerExtensionCreate create { store() };
                   testing::await(
                       r.customer.createCustomerExtension(create, kFjellsport, tenant()));
               })
            << QByteArray("POST")
            << "/tenants/demo-tenant/customers/demo-customer-10011/extensions/TWO_INVOICE"
            << "" << QByteArray(R"({"storeUid":"demo-store"})");
        QTest::newRow("contact invoice extension")
            << CustomerCall([](CustomerRepositories &r) {
                   // The same body as for the company's extension, but a type of its own and a
                   // path that goes one level deeper, through the contact.
                   CustomerContactExtensionCreate create { store() };
                   testing::await(r.customer.createCustomerContactExtension(
                       create, kFjellsportContact, kFjellsport, tenant()));
               })
            << QByteArray("POST")
            << "/tenants/demo-tenant/customers/demo-customer-10011/contacts/demo-contact-1/"
               "extensions/TWO_INVOICE"
            << "" << QByteArray(R"({"storeUid":"demo-store"})");
        QTest::newRow("company registry")
            << CustomerCall([](CustomerRepositories &r) {
                   // Filled by position: the identifier comes first, the country code second. Both
                   // are strings, so the expected body is what shows a mix-up.
                   CompanyRegistryLookup lookup { QStringLiteral("912345675"),
                       QStringLiteral("NO") };
                   testing::await(r.customer.companyRegistryLookup(lookup, tenant()));
               })
            << QByteArray("POST") << "/tenants/demo-tenant/company-registry/lookup"
            << "" << QByteArray(R"({"identifier":"912345675","countryCode":"NO"})");
        QTest::newRow("every customer group by name")
            << CustomerCall([](CustomerRepositories &r) {
                   // One very large page takes the place of paging through the groups. The 9999
                   // must reach the query unchanged, and the enum value asc must be written as
                   // "ASC".
                   testing::await(r.group.listCustomerGroups(
                       tenant(), 1, 9999, QStringLiteral("name"), SortDirectionENUM::asc));
               })
            << QByteArray("GET") << "/tenants/demo-tenant/customer-groups"
            << "pageNumber=1&pageSize=9999&sortBy=name&sortDirection=ASC" << QByteArray();
        // With nothing but the tenant given, no query is sent at all; page, size and sorting are
        // left to the backend.
        QTest::newRow("customer groups without options") << CustomerCall(
            [](CustomerRepositories &r) { testing::await(r.group.listCustomerGroups(tenant())); })
                                                         << QByteArray("GET")
                                                         << "/tenants/demo-tenant/customer-groups"
                                                         << "" << QByteArray();
        QTest::newRow("group members") << CustomerCall([](CustomerRepositories &r) {
            // Here the page size is a required argument standing before the tenant, and the page
            // number follows after it: 20 and 2 become pageNumber=2&pageSize=20.
            testing::await(r.group.listCustomerGroupCustomers(
                QStringLiteral("grp-1"), 20, tenant(), 2, QStringLiteral("displayName")));
        }) << QByteArray("GET") << "/tenants/demo-tenant/customer-groups/grp-1/customers"
                                       << "pageNumber=2&pageSize=20&sortBy=displayName"
                                       << QByteArray();
        QTest::newRow("group") << CustomerCall([](CustomerRepositories &r) {
            testing::await(r.group.getCustomerGroup(QStringLiteral("grp-1"), tenant()));
        }) << QByteArray("GET") << "/tenants/demo-tenant/customer-groups/grp-1"
                               << "" << QByteArray();
        QTest::newRow("new group") << CustomerCall([](CustomerRepositories &r) {
            CustomerGroupCreate create { QStringLiteral("Stamkunder") };
            testing::await(r.group.createCustomerGroup(create, tenant()));
        }) << QByteArray("POST") << "/tenants/demo-tenant/customer-groups"
                                   << "" << QByteArray(R"({"name":"Stamkunder"})");
        QTest::newRow("group rename") << CustomerCall([](CustomerRepositories &r) {
            CustomerGroupUpdate update { QStringLiteral("Bedriftskunder") };
            testing::await(r.group.updateCustomerGroup(QStringLiteral("grp-1"), update, tenant()));
        }) << QByteArray("PUT") << "/tenants/demo-tenant/customer-groups/grp-1"
                                      << "" << QByteArray(R"({"name":"Bedriftskunder"})");
        QTest::newRow("group members change")
            << CustomerCall([](CustomerRepositories &r) {
                   // The first list holds the customers to add and the second those to remove.
                   // Both are lists of uids, so exchanging them would compile and turn the change
                   // around.
                   CustomerGroupCustomersUpdate update { { kKari }, { kFjellsport } };
                   testing::await(r.group.updateCustomerGroupCustomers(
                       update, QStringLiteral("grp-1"), tenant()));
               })
            << QByteArray("PUT") << "/tenants/demo-tenant/customer-groups/grp-1/customers"
            << ""
            << QByteArray(
                   R"({"addCustomerUids":["demo-customer-10001"],"removeCustomerUids":["demo-customer-10011"]})");
        QTest::newRow("group delete") << CustomerCall([](CustomerRepositories &r) {
            testing::await(r.group.deleteCustomerGroup(QStringLiteral("grp-1"), tenant()));
        }) << QByteArray("DELETE") << "/tenants/demo-tenant/customer-groups/grp-1"
                                      << "" << QByteArray();
    }
    // Runs once per row above. The comparison is shared through the fixture, so a new operation
    // needs a row and no new test code.
    void sendsEachOperation() { checkRowsRequest(); }

    void membershipCardNamesNoPrinter()
    {
        // There is no argument for a printer; customer and tenant are all the caller can give.
        testing::await(m_repos->customer.printCustomerMembershipCard(kKari, tenant()));
        // Looked up straight after the print call, so that the last request is the one being
        // checked.
        const auto &request = m_demo->last();
        QCOMPARE(request.path,
            m_demo->path(
                QStringLiteral("/tenants/demo-tenant/customers/demo-customer-10001/print")));
        // The body must be an empty JSON object, so a printer key or any other key that slipped in
        // would fail the comparison.
        QCOMPARE(request.json(), QJsonValue(QJsonObject()));
    }

    // Follows one customer through create, read, change, card search and delete. Each step works
    // on the answer of the one before, so the order matters and a failure early on ends the test.
    void aCustomerCreatedReadsBackAndChanges()
    {
        CustomerCreate create;
        create.customerType = CustomerTypeENUM::person;
        create.firstname = QStringLiteral("Ida");
        create.lastname = QStringLiteral("Moe");
        create.mobile = QStringLiteral("+4790909090");
        create.email = QStringLiteral("ida.moe@example.no");
        create.city = QStringLiteral("Lillehammer");
        const Customer created = testing::await(m_repos->customer.createCustomer(create, tenant()));
        // Neither the uid nor the display name is part of the create request. The backend has to
        // assign the first and put the second together, here "Ida" and "Moe" to "Ida Moe".
        QVERIFY(!created.customerUid.isEmpty());
        QCOMPARE(created.displayName, QStringLiteral("Ida Moe"));
        QCOMPARE(created.customerType, CustomerTypeENUM::person);

        // Reads the customer anew, so the checks below look at what was stored and not just at
        // what the create call answered.
        const Customer read
            = testing::await(m_repos->customer.getCustomer(created.customerUid, tenant()));
        QCOMPARE(read.mobile, QStringLiteral("+4790909090"));
        QCOMPARE(read.city, QStringLiteral("Lillehammer"));

        // Starts from the customer as read because a change sends all its fields, and those left
        // blank would go out as "". Only the last name is then replaced.
        CustomerUpdate update = CustomerUpdate::fromCustomer(read);
        update.lastname = QStringLiteral("Moe Bakken");
        const Customer changed
            = testing::await(m_repos->customer.updateCustomer(update, read.customerUid, tenant()));
        QCOMPARE(changed.displayName, QStringLiteral("Ida Moe Bakken"));
        // The e-mail was not touched, so it has to come through the change as it was.
        QCOMPARE(changed.email, QStringLiteral("ida.moe@example.no"));

        // A customer card is searched as "CUST#" followed by the loyalty id, in the same form as
        // "CUST#10005" in the search rows. The match is exact, and a page of one row is enough for
        // a single holder.
        const auto byCard = testing::await(m_repos->customer.searchCustomers(
            true, QStringLiteral("CUST#") + changed.loyaltyId, tenant(), 1, 1));
        QCOMPARE(namesOf(byCard), QStringList { QStringLiteral("Ida Moe Bakken") });

        testing::await(m_repos->customer.deleteCustomer(changed.customerUid, tenant()));
        // Deleting must make the uid unknown. failureOf() is used in place of await() because the
        // error is the expected outcome here.
        const auto gone
            = testing::failureOf(m_repos->customer.getCustomer(changed.customerUid, tenant()));
        testing::expectRefusal(gone, QStringLiteral("ErrCustomerNotFound"));
    }

    // The rows depend on the people in the demo register: a customer added there can match one of
    // these searches and change the expected names.
    void searchesTheDemoRegister_data()
    {
        QTest::addColumn<bool>("exactMatch");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<CustomerTypeENUM>>("types");
        QTest::addColumn<QStringList>("names");

        // An empty list stands for "no type filter"; the test turns it into a missing argument.
        const QList<CustomerTypeENUM> any;
        // The query is in lower case and only part of the name, so a search that is not exact must
        // ignore case and accept a fragment.
        QTest::newRow("by first name") << false << "kari" << any << QStringList { "Kari Nordmann" };
        QTest::newRow("by name parts")
            << false << "Ola Hansen" << any << QStringList { "Ola Hansen" };
        QTest::newRow("by phone without country code")
            << false << "91234567" << any << QStringList { "Kari Nordmann" };
        // The text breaks off right after the @ sign, so the start of an address has to be enough.
        QTest::newRow("by e-mail")
            << false << "sigrid.larsen@" << any << QStringList { "Sigrid Larsen" };
        // With an empty text the type alone selects. The names are listed in the order asked for,
        // by display name.
        QTest::newRow("companies only")
            << false << "" << QList<CustomerTypeENUM> { CustomerTypeENUM::company }
            << QStringList { "Bergen Kjøkkenutstyr AS", "Fjellsport AS", "Trondheim Idrettslag" };
        // The customer card is found by an exact search, although the text is neither a name, a
        // phone number nor an e-mail.
        QTest::newRow("customer card")
            << true << "CUST#10005" << any << QStringList { "Sigrid Larsen" };
        QTest::newRow("exact phone")
            << true << "+4798901234" << any << QStringList { "Henrik Nilsen" };
        // These digits occur within +4798901234 from the row above, so a partial match would
        // return Henrik Nilsen. An exact search must compare the whole number and find nobody.
        QTest::newRow("exact but partial finds nobody") << true << "9890" << any << QStringList();
    }
    void searchesTheDemoRegister()
    {
        QFETCH(bool, exactMatch);
        QFETCH(QString, query);
        QFETCH(QList<CustomerTypeENUM>, types);
        QFETCH(QStringList, names);
        std::optional<QList<CustomerTypeENUM>> typeFilter;
        // An empty list is not passed on; the filter stays unset, so the request carries no type
        // list, as in a search where the user chose no type.
        if (!types.isEmpty())
            typeFilter = types;
        // One page of 20 has room for the whole register of 14 customers, so no expected name can
        // be lost to paging. The std::nullopt leaves out the parent scope.
        const auto found = testing::await(m_repos->customer.searchCustomers(exactMatch, query,
            tenant(), 1, 20, QStringLiteral("displayName"), std::nullopt, typeFilter));
        QCOMPARE(namesOf(found), names);
        // The count reported with the list has to agree with the names, also for the row that
        // finds nobody, where both are 0.
        QCOMPARE(found.itemCount(), int(names.size()));
    }

    // An empty text matches every customer. With 14 of them and 5 to a page, the pages hold 5, 5
    // and 4, so the third page is the short one.
    void searchPagesThroughTheRegister()
    {
        const auto first
            = testing::await(m_repos->customer.searchCustomers(false, QString(), tenant(), 1, 5));
        const auto third
            = testing::await(m_repos->customer.searchCustomers(false, QString(), tenant(), 3, 5));
        QCOMPARE(first.items.size(), 5);
        QCOMPARE(third.items.size(), 4);
        // The total covers all matches and not the page: 14, although only 4 rows came back.
        QCOMPARE(third.paging.totalCount, 14);
        QCOMPARE(third.paging.pageNumber, 3);
    }

    void contactsChangeAndReadBack()
    {
        auto &customers = m_repos->customer;
        const auto before = testing::await(customers.listCustomerContacts(kFjellsport, tenant()));
        // Fixes the starting point; the counts and names at the end of the test build on these two
        // contacts.
        QCOMPARE(before.items.size(), 2);
        QCOMPARE(before.items.first().displayName, QStringLiteral("Per Haugen"));

        CustomerContactCreate create;
        create.firstname = QStringLiteral("Siri");
        create.lastname = QStringLiteral("Bakke");
        create.email = QStringLiteral("siri.bakke@fjellsport.example.no");
        const auto added
            = testing::await(customers.createCustomerContact(create, kFjellsport, tenant()));
        QCOMPARE(added.displayName, QStringLiteral("Siri Bakke"));

        // Names and e-mail are repeated although only the mobile number is new, because fields
        // left blank would be sent as empty strings.
        CustomerContactUpdate update;
        update.firstname = QStringLiteral("Siri");
        update.lastname = QStringLiteral("Bakke");
        update.email = QStringLiteral("siri.bakke@fjellsport.example.no");
        update.mobile = QStringLiteral("+4790011299");
        testing::await(customers.updateCustomerContact(
            update, added.customerContactUid, kFjellsport, tenant()));
        // The answer to the change is ignored on purpose of this check: the number is fetched
        // again, which shows that it was stored.
        const auto read = testing::await(
            customers.getCustomerContact(added.customerContactUid, kFjellsport, tenant()));
        QCOMPARE(read.mobile, QStringLiteral("+4790011299"));

        testing::await(customers.deleteCustomerContact(kFjellsportContact, kFjellsport, tenant()));
        const auto after = testing::await(customers.listCustomerContacts(kFjellsport, tenant()));
        QStringList names;
        for (const auto &c : after.items)
            names << c.displayName;
        // Per Haugen is gone and the new contact comes last, after Line Dahl. The parentheses are
        // needed because QCOMPARE is a macro, and the comma inside the braces would otherwise
        // split the list into two arguments.
        QCOMPARE(
            names, (QStringList { QStringLiteral("Line Dahl"), QStringLiteral("Siri Bakke") }));
        // The customer record carries the same contacts.
        const auto company = testing::await(customers.getCustomer(kFjellsport, tenant()));
        // Two at the start, one added and one deleted gives two again, here seen through the
        // customer and not through the contact list.
        QCOMPARE(company.contacts.size(), 2);
    }

    void addressesChangeAndReadBack()
    {
        auto &customers = m_repos->customer;
        CustomerAddressCreate create;
        create.firstname = QStringLiteral("Kari");
        create.lastname = QStringLiteral("Nordmann");
        create.address = QStringLiteral("Hytteveien 4");
        create.postalCode = QStringLiteral("2680");
        create.city = QStringLiteral("Vågå");
        create.countryCode = QStringLiteral("NO");
        create.type = CustomerAddressTypeENUM::deliveryAddress;
        const auto added = testing::await(customers.createCustomerAddress(create, kKari, tenant()));
        // The type must survive the way out as text and back into the enum.
        QCOMPARE(added.type, CustomerAddressTypeENUM::deliveryAddress);

        // Only street and city are set, and only the street is checked afterwards. The remaining
        // texts of this change go out empty.
        CustomerAddressUpdate update;
        update.address = QStringLiteral("Hytteveien 6");
        update.city = QStringLiteral("Vågå");
        const auto changed = testing::await(
            customers.updateCustomerAddress(update, added.customerAddressUid, kKari, tenant()));
        QCOMPARE(changed.address, QStringLiteral("Hytteveien 6"));

        // Removes the address Kari had from the start, so that the one created above is the only
        // one that can remain.
        testing::await(customers.deleteCustomerAddress(kKariAddress, kKari, tenant()));
        const auto kari = testing::await(customers.getCustomer(kKari, tenant()));
        QCOMPARE(kari.addresses.size(), 1);
        // Compared by uid: the change of street must have kept the address's identity, and the
        // delete must have hit the other one.
        QCOMPARE(kari.addresses.first().customerAddressUid, added.customerAddressUid);
    }

    // Each row names a call and the route that is to be refused for it. Here the paths are
    // templates with placeholders such as {t} and {c}, not the filled-in paths of the request
    // rows.
    void backendErrorsAreMapped_data()
    {
        addRefusalColumns();

        QTest::newRow("customer") << CustomerCall([](CustomerRepositories &r) {
            testing::await(r.customer.searchCustomers(false, QStringLiteral("Kari"), tenant()));
        }) << QByteArray("POST") << "/tenants/{t}/customers/search";
        QTest::newRow("customer delete refused") << CustomerCall([](CustomerRepositories &r) {
            testing::await(r.customer.deleteCustomer(kKari, tenant()));
        }) << QByteArray("DELETE") << "/tenants/{t}/customers/{c}";
        // Goes through the group repository, so that both members of CustomerRepositories have
        // their error mapping checked.
        QTest::newRow("customer group") << CustomerCall([](CustomerRepositories &r) {
            testing::await(r.group.listCustomerGroups(tenant()));
        }) << QByteArray("GET") << "/tenants/{t}/customer-groups";
    }
    void backendErrorsAreMapped()
    {
        // One code and message serve for all rows, even where they do not suit the operation, such
        // as listing groups. What counts is that they arrive at the caller.
        checkRowIsRefused(
            QStringLiteral("ErrCustomerHasOrders"), QStringLiteral("Kunden har ordre"));
    }
};

// The .moc file is included after the class because a Q_OBJECT class defined in a .cpp file has no
// header for moc to work from. Without it the class's meta-object code would be missing at link
// time.
ZADU_TEST(TestCustomerRepositories)
#include "test_customer_repositories.moc"
