// Customer records: conversion from the wire, the display and extension
// rules, outside-register customers, the e-invoice toggle and the bodies of
// the customer requests.

#include "data/models/customers/customer_request_model.h"
#include "data/models/orders/order_request_model.h"
#include "test_models_support.h"
#include "test_registry.h"

#include <type_traits>

using namespace modelstest;

namespace {
// Each call reads and converts the fixture anew. Tests can therefore change their own customer
// freely, and two calls give separately built objects for comparing equality and hash.
Customer fixtureCustomer()
{
    return Customer::fromZaduCore(wireFixture<wire::CustomerResponseSchema>("customer.json"));
}

// Sets the four fields that decide the display name and leaves the rest at their defaults. The
// three texts are positional, so swapping two arguments would still compile.
CustomerExternal external(
    CustomerTypeENUM type, const QString &first, const QString &last, const QString &company)
{
    CustomerExternal customer;
    customer.customerType = type;
    customer.firstname = first;
    customer.lastname = last;
    customer.companyName = company;
    return customer;
}
} // namespace

// Most expectations rest on the values in customer.json, which customerFromWire() pins down first.
// The later tests take a fresh copy, change a few fields and check either a derived text or the
// JSON body, so a change to the fixture can reach several of them.
class TestModelsCustomers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void customerFromWire()
    {
        const Customer customer = fixtureCustomer();
        QCOMPARE(customer.customerUid, QStringLiteral("cust-1"));
        QCOMPARE(customer.customerType, CustomerTypeENUM::person);
        // The first number is the limit: updateFromChildCustomerDetachesItsParent() sends the same
        // 500000 as credit.limit.
        QCOMPARE(customer.credit, (CustomerCredit { 500000, 12500 }));
        QCOMPARE(customer.paymentTerms, 14);
        QCOMPARE(customer.accountManager.userCode, QStringLiteral("1001"));
        QCOMPARE(customer.ehf, (CustomerEHF { true, QStringLiteral("9908:123456789") }));
        QCOMPARE(customer.addresses.size(), 1);
        QCOMPARE(customer.addresses[0].type, CustomerAddressTypeENUM::deliveryAddress);
        QCOMPARE(customer.consents.size(), 1);
        QCOMPARE(customer.consents[0].status, true);
        QCOMPARE(customer.customerGroupUids, (QList<QString> { u"grp-1"_qs, u"grp-2"_qs }));
        // The uid looked for is the second in the list, so a check of the first entry alone would
        // not be enough.
        QVERIFY(customer.isInCustomerGroup(QStringLiteral("grp-2")));
        QVERIFY(!customer.isInCustomerGroup(QStringLiteral("grp-3")));
        // This parent uid is what gives the empty parent in the update test its meaning: there is
        // a link to remove.
        QCOMPARE(customer.customerParentUid, QStringLiteral("cust-parent"));

        // A code the client does not know stays in the list and never counts
        // as the invoice extension; the contact's does.
        QCOMPARE(customer.extensions.size(), 1);
        QCOMPARE(customer.extensions[0].extensionCode, CustomerExtensionCodeENUM::unknown);
        QVERIFY(!customer.hasTwoInvoiceExtension());
        QCOMPARE(customer.contacts.size(), 1);
        QVERIFY(customer.contacts[0].hasExtension());

        QCOMPARE(fixtureCustomer(), customer);
        // Equal customers must hash alike, or one stored in a QHash or QSet could not be found
        // through an equal copy. Both calls use seed 0, because different seeds may give different
        // hashes for the same value.
        QCOMPARE(qHash(fixtureCustomer(), 0), qHash(customer, 0));
    }

    void missingListsAndUnknownType()
    {
        // The lambda edits the JSON object before the schema parses it, so the conversion sees an
        // answer in which the five lists are truly missing rather than empty.
        const auto wire
            = wireFixture<wire::CustomerResponseSchema>("customer.json", [](QJsonObject &object) {
                  for (const char *key :
                      { "addresses", "contacts", "extensions", "customerGroupUids", "consents" })
                      object.remove(QLatin1StringView(key));
                  object[u"customerType"] = QStringLiteral("GOVERNMENT");
              });
        const Customer customer = Customer::fromZaduCore(wire);
        // A missing list becomes an empty one, so code that loops over addresses or contacts needs
        // no separate case for it.
        QVERIFY(customer.addresses.isEmpty());
        QVERIFY(customer.contacts.isEmpty());
        QVERIFY(customer.extensions.isEmpty());
        QVERIFY(customer.customerGroupUids.isEmpty());
        QVERIFY(customer.consents.isEmpty());
        QCOMPARE(customer.customerType, CustomerTypeENUM::unknown);
        // GOVERNMENT is read as unknown, and unknown counts neither as a company nor as B2B. Code
        // that branches on this getter treats such a customer like one that is not a business.
        QVERIFY(!customer.isCompanyOrB2B());
    }

    // A person is shown by first and last name, with the company name as fallback when both are
    // empty. Company and B2B customers are shown by company name alone. Column names and types
    // must match the QFETCH lines of externalDisplayName(), which runs once for each row.
    void externalDisplayName_data()
    {
        QTest::addColumn<CustomerTypeENUM>("type");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("shown");

        // The company name is filled in as well, so the row shows that personal names win over it:
        // Ann and Berg give "Ann Berg", not "Berg AS".
        QTest::newRow("person, both names") << CustomerTypeENUM::person << "Ann"
                                            << "Berg"
                                            << "Berg AS"
                                            << "Ann Berg";
        // With one name missing the space between them goes too: the result is "Ann", without a
        // trailing blank.
        QTest::newRow("person, first name only") << CustomerTypeENUM::person << "Ann"
                                                 << ""
                                                 << "Berg AS"
                                                 << "Ann";
        QTest::newRow("person, last name only") << CustomerTypeENUM::person << ""
                                                << "Berg"
                                                << "Berg AS"
                                                << "Berg";
        QTest::newRow("person, no names") << CustomerTypeENUM::person << ""
                                          << ""
                                          << "Berg AS"
                                          << "Berg AS";
        QTest::newRow("person, nothing") << CustomerTypeENUM::person << ""
                                         << ""
                                         << ""
                                         << "";
        QTest::newRow("company shows its company name") << CustomerTypeENUM::company << "Ann"
                                                        << "Berg"
                                                        << "Berg AS"
                                                        << "Berg AS";
        // There is no fallback in this direction. Ann Berg is known, but a company without a
        // company name shows an empty text, and a caller has to be ready for that.
        QTest::newRow("company without a company name") << CustomerTypeENUM::company << "Ann"
                                                        << "Berg"
                                                        << ""
                                                        << "";
        QTest::newRow("b2b") << CustomerTypeENUM::b2b << "Ann"
                             << ""
                             << "Lys AS"
                             << "Lys AS";
    }

    void externalDisplayName()
    {
        QFETCH(CustomerTypeENUM, type);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, company);
        QFETCH(QString, shown);
        const CustomerExternal customer = external(type, first, last, company);
        QCOMPARE(customer.displayName(), shown);
        // The name is worked out by displayName() on the external record but held as a field on
        // Customer. Both must give the same text, so the conversion has to fill the field by the
        // same rule.
        QCOMPARE(Customer::fromCustomerExternal(customer).displayName, shown);
    }

    // The contact text joins mobile and e-mail; the details join name, mobile and address. Empty
    // parts are skipped together with their comma. The e-mail does not appear in the details, not
    // even when the mobile is empty.
    void contactAndDisplayDetails_data()
    {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("details");

        QTest::newRow("both") << "+4791234567"
                              << "ann@x.invalid"
                              << "Storgata 1"
                              << "+4791234567, ann@x.invalid"
                              << "Ann Berg, +4791234567, Storgata 1 0150 Oslo";
        // Without a street the address starts at the postal code: "0150 Oslo", with no blank in
        // front where the street would have been.
        QTest::newRow("mobile only") << "+4791234567"
                                     << ""
                                     << ""
                                     << "+4791234567"
                                     << "Ann Berg, +4791234567, 0150 Oslo";
        QTest::newRow("e-mail only") << ""
                                     << "ann@x.invalid"
                                     << "Storgata 1"
                                     << "ann@x.invalid"
                                     << "Ann Berg, Storgata 1 0150 Oslo";
        QTest::newRow("neither") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "Ann Berg, 0150 Oslo";
    }

    void contactAndDisplayDetails()
    {
        QFETCH(QString, mobile);
        QFETCH(QString, email);
        QFETCH(QString, address);
        QFETCH(QString, contact);
        QFETCH(QString, details);
        // Three fields are overwritten below. The name Ann Berg, postal code 0150 and city Oslo in
        // the expected texts still come from the fixture.
        Customer customer = fixtureCustomer();
        customer.mobile = mobile;
        customer.email = email;
        customer.address = address;
        QCOMPARE(customer.contactDetails(), contact);
        QCOMPARE(customer.displayDetails(), details);
    }

    void displayDetailsWithoutMobileAndAddressIsTheName()
    {
        Customer customer = fixtureCustomer();
        customer.mobile.clear();
        customer.address.clear();
        // Postal code and city have to go too. With just the mobile and street cleared, the
        // details would still end in ", 0150 Oslo", as the "neither" row above shows.
        customer.postalCode.clear();
        customer.city.clear();
        QCOMPARE(customer.displayAddress(), QString());
        // An empty address adds no separator, so nothing follows the name.
        QCOMPARE(customer.displayDetails(), QStringLiteral("Ann Berg"));
    }

    void externalCustomers()
    {
        Customer customer = fixtureCustomer();
        QVERIFY(!customer.isExternal());
        // An empty uid alone does not make the customer external. The origin has to be filled in
        // as well, which the next steps show one at a time.
        customer.customerUid.clear();
        QVERIFY(!customer.isExternal()); // no origin
        customer.origin = QStringLiteral("BRREG");
        QVERIFY(customer.isExternal());

        // CustomerExternal holds fewer fields than Customer, so this round trip loses data.
        // Address and origin survive, while credit, e-invoice, account manager, payment terms,
        // lists, loyalty id and parent return to their empty values. It cannot be used to copy a
        // full customer.
        const Customer fromExternal
            = Customer::fromCustomerExternal(CustomerExternal::fromCustomer(customer));
        QCOMPARE(fromExternal.address, customer.address);
        QCOMPARE(fromExternal.origin, QStringLiteral("BRREG"));
        // The starting customer had a credit of 500000 and 12500, so the zeros show that the
        // figures were dropped on the way and not merely missing from the start.
        QCOMPARE(fromExternal.credit, (CustomerCredit { 0, 0 }));
        QCOMPARE(fromExternal.ehf, (CustomerEHF { false, QString() }));
        QCOMPARE(fromExternal.accountManager, CustomerAccountManager {});
        QCOMPARE(fromExternal.paymentTerms, 0);
        QVERIFY(fromExternal.addresses.isEmpty());
        QVERIFY(fromExternal.contacts.isEmpty());
        QVERIFY(fromExternal.customerGroupUids.isEmpty());
        QVERIFY(fromExternal.loyaltyId.isEmpty());
        QVERIFY(fromExternal.customerParentUid.isEmpty());
    }

    void orderAddresses()
    {
        const Customer customer = fixtureCustomer();
        const OrderAddressCreate fromCustomer = customer.toOrderAddressCreate();
        // Converted from the customer itself, the order address takes the customer's own mobile
        // and VAT number.
        QCOMPARE(fromCustomer.mobile, customer.mobile);
        QCOMPARE(fromCustomer.vatNumber, customer.vatNumber);

        const OrderAddressCreate fromAddress = customer.addresses[0].toOrderAddressCreate();
        QCOMPARE(fromAddress.mobile, QStringLiteral("+4755555555")); // the address's phone
        QCOMPARE(fromAddress.companyName, QStringLiteral("Berg AS"));
        // An address has no VAT number to hand on, so it stays empty here. Code that needs it on
        // the order must convert the customer, not one of its addresses.
        QVERIFY(fromAddress.vatNumber.isEmpty());
    }

    // The first argument is the state before the change, the second the wanted setting; both may
    // be missing. The result is a new value and the previous one is left as it was.
    void ehfToggle()
    {
        const CustomerEHF previous { true, QStringLiteral("9908:1") };
        // Switching off also clears the address. Toggling the result on again would give an empty
        // address, so a caller that wants 9908:1 back must keep the previous value.
        QCOMPARE(CustomerEHFToggle::toggled(previous, false), (CustomerEHF { false, QString() }));
        QCOMPARE(
            CustomerEHFToggle::toggled(previous, std::nullopt), (CustomerEHF { false, QString() }));
        // Switching on keeps whatever address the previous value holds, even if it was disabled:
        // false with 9908:1 becomes true with 9908:1.
        QCOMPARE(CustomerEHFToggle::toggled(CustomerEHF { false, QStringLiteral("9908:1") }, true),
            previous);
        // With no previous value there is no address to keep, so the result is enabled with an
        // empty one.
        QCOMPARE(CustomerEHFToggle::toggled(std::nullopt, true), (CustomerEHF { true, QString() }));
        QCOMPARE(previous.copyWith(QStringLiteral("9908:2")),
            (CustomerEHF { true, QStringLiteral("9908:2") }));
        // In copyWith() an empty optional means "leave this field as it is". The address therefore
        // stays while enabled turns false, unlike toggled(), which clears it.
        QCOMPARE(previous.copyWith(std::nullopt, false), (CustomerEHF { false, u"9908:1"_qs }));
    }

    // "credit" goes out on every update, an empty object when there is no
    // limit, while a missing customer type is left out.
    void updateAlwaysSendsCredit()
    {
        CustomerUpdate update = CustomerUpdate::fromCustomer(fixtureCustomer());
        // fromCustomer() has filled in both the limit and the type from the fixture, so they must
        // be reset before the body can show how missing values are sent.
        update.creditLimit.reset();
        update.customerType.reset();
        const QJsonObject sent = body(update.toZaduCore());
        QVERIFY(!sent.contains(u"customerType"));
        // isObject() has to be checked as well, because toObject() on a missing key also gives an
        // empty object. The comparison below would pass without the key.
        QVERIFY(sent.value(u"credit").isObject());
        QCOMPARE(sent.value(u"credit").toObject(), QJsonObject());

        update.creditLimit = 250000;
        QCOMPARE(body(update.toZaduCore()).value(u"credit").toObject(),
            (QJsonObject { { u"limit"_qs, 250000 } }));
    }

    void updateFromChildCustomerDetachesItsParent()
    {
        const Customer child = fixtureCustomer();
        const QJsonObject sent = body(CustomerUpdate::fromCustomer(child).toZaduCore());
        // The fixture has the parent cust-parent, but the update sends an empty text in its place.
        // The default "absent" tells that apart from a key left out. A caller who wants to keep
        // the parent must set it on the update after fromCustomer().
        QCOMPARE(sent.value(u"customerParentUid").toString(u"absent"_qs), QString());
        QCOMPARE(sent.value(u"firstname").toString(), child.firstname);
        QCOMPARE(sent.value(u"customerType").toString(), QStringLiteral("PERSON"));
        QCOMPARE(sent.value(u"credit").toObject().value(u"limit").toInteger(), 500000);
        QCOMPARE(sent.value(u"paymentTerms").toInteger(), 14);
        QCOMPARE(sent.value(u"internalNote").toString(), QStringLiteral("VIP"));
        // The e-invoice setting goes out as a nested object with both fields. The flat key
        // ehfEnabled is among those that must be absent below.
        QCOMPARE(sent.value(u"ehf").toObject(),
            (QJsonObject { { u"enabled"_qs, true }, { u"address"_qs, u"9908:123456789"_qs } }));
        QCOMPARE(
            sent.value(u"customerGroupUids").toArray(), (QJsonArray { u"grp-1"_qs, u"grp-2"_qs }));
        // These keys must not be part of an update. The key is passed as the message of QVERIFY2,
        // so a failure names the one that slipped in.
        for (const char *key : { "ledgerNumber", "origin", "loyaltyId", "accountManager",
                 "ehfEnabled", "defaultStoreUid" })
            QVERIFY2(!sent.contains(QLatin1StringView(key)), key);
    }

    void createConsentsAndCredit()
    {
        CustomerCreate create;
        create.customerType = CustomerTypeENUM::company;
        create.companyName = QStringLiteral("Berg AS");
        create.creditLimit = 100000;
        QJsonObject sent = body(create.toZaduCore());
        // The consents were not assigned, and neither was the e-invoice setting. Each key is left
        // out as long as its value is unset.
        QVERIFY(!sent.contains(u"consents"));
        QVERIFY(!sent.contains(u"ehf"));
        QCOMPARE(sent.value(u"customerType").toString(), QStringLiteral("COMPANY"));
        QCOMPARE(sent.value(u"credit").toObject(), (QJsonObject { { u"limit"_qs, 100000 } }));
        QCOMPARE(sent.value(u"email").toString(u"absent"_qs), QString()); // empty texts go out
        // paymentTerms and internalNote are in this list although an update does send them, so the
        // bodies of create and update are not interchangeable.
        for (const char *key :
            { "customerUid", "ledgerNumber", "origin", "loyaltyId", "paymentTerms", "internalNote",
                "accountManager", "ehfEnabled", "defaultStoreUid" })
            QVERIFY2(!sent.contains(QLatin1StringView(key)), key);

        create.consents = QList<CustomerCreateConsentSchema> {};
        QCOMPARE(body(create.toZaduCore()).value(u"consents").toArray(), QJsonArray());
        // The consent is built with status false and copyWith(true) returns a changed copy. The
        // true in the body below shows that it is the copy that ends up in the list.
        create.consents = QList<CustomerCreateConsentSchema> {
            CustomerCreateConsentSchema { u"con-1"_qs, u"POS"_qs, false }.copyWith(true)
        };
        QCOMPARE(body(create.toZaduCore()).value(u"consents").toArray(),
            (QJsonArray { QJsonObject { { u"consentUid"_qs, u"con-1"_qs },
                { u"source"_qs, u"POS"_qs }, { u"status"_qs, true } } }));
    }

    void addressAndContactBodies()
    {
        // The nine texts are assigned by position, so two swapped values would still compile. The
        // phone is the eighth and the postal code the last.
        const CustomerAddressUpdate update { u"Storgata 1"_qs, u"Oslo"_qs, u""_qs, u"NO"_qs,
            u"Ann"_qs, u"Berg"_qs, u"a@x.invalid"_qs, u"+4791234567"_qs, u"0150"_qs };
        const QJsonObject sentUpdate = body(update.toZaduCore());
        // An update carries no address type, whereas the create request below does, so the type is
        // chosen when the address is created.
        QVERIFY(!sentUpdate.contains(u"type"));
        QCOMPARE(sentUpdate.value(u"phone").toString(), QStringLiteral("+4791234567"));
        // Nine values give nine keys. The third one is empty and is still counted, so an empty
        // text is sent rather than dropped.
        QCOMPARE(sentUpdate.size(), 9);

        CustomerAddressCreate create;
        create.type = CustomerAddressTypeENUM::invoiceAddress;
        const QJsonObject sentCreate = body(create.toZaduCore());
        QCOMPARE(sentCreate.value(u"type").toString(), QStringLiteral("INVOICE_ADDRESS"));
        QVERIFY(!sentCreate.contains(u"customerAddressUid"));

        const QJsonObject contact = body(
            CustomerContactCreate { u"Per"_qs, u"Berg"_qs, u""_qs, u"+4790"_qs }.toZaduCore());
        // Comparing the complete key list catches both an extra key and a missing one. Four values
        // were given, one of them empty, and four keys go out.
        QCOMPARE(sortedKeys(contact),
            (QStringList { u"email"_qs, u"firstname"_qs, u"lastname"_qs, u"mobile"_qs }));
    }
};

ZADU_TEST(TestModelsCustomers)
#include "test_models_customers.moc"
