// Customers: the record with its nested parts, the bodies that create and
// change customers, contacts and addresses, searches, groups and loyalty
// points.

#include "test_parties_support.h"
#include "test_registry.h"
#include "time_zone.h"
#include "wire/parties/customer_contact_schemas.h"
#include "wire/parties/customer_request_schemas.h"
#include "wire/parties/customer_search_schemas.h"

using namespace wire;
using namespace parties_test;

namespace {

// Decodes customer answers from JSON and encodes customer request bodies, checking both against
// fixed samples. The builders in the unnamed namespace return a new object on each call, so a test
// can drop or replace one key without disturbing the others. Good answers go through roundTrip or
// fromJson and are checked field by field, while broken ones go through decodeFailure, whose text
// names the path and the reason. Requests go through requestBody, and their text is mostly
// compared byte for byte, so key order and left-out members are part of what is fixed here.
const QByteArray paging = R"({"pageNumber": 0, "pageSize": 20, "totalCount": 0})";

// Several tests lean on the odd values in this sample: paymentTerms is fractional, ehfEnabled and
// defaultStore are explicit nulls, and many texts are empty strings, which count as present.
// Changing one of them changes what customerRoundTrips and customerPresence prove.
QJsonObject customerJson()
{
    return parseObject(R"({"address": "Storgata 1", "city": "Oslo", "companyName": "",
        "countryCode": "NO", "createdAt": "2024-01-02T03:04:05Z", "customerUid": "c-1",
        "customerParentUid": "", "customerType": "PERSON", "email": "kari@example.test",
        "externalId": "", "firstname": "Kari", "lastModifiedAt": "2024-01-02T03:04:05Z",
        "lastname": "Nordmann", "ledgerNumber": "L-7", "mobile": "+4790000000", "postalCode": "0150",
        "pricelistUid": "pl-1", "vatNumber": "", "origin": "",
        "addresses": [{"address": "Lager 2", "city": "Oslo", "companyName": "", "firstname": "Kari",
            "lastname": "Nordmann", "countryCode": "NO", "email": "", "phone": "+4790000000",
            "postalCode": "0668", "type": "INVOICE_ADDRESS", "customerAddressUid": "ca-1",
            "displayName": "Kari"}],
        "contacts": [{"firstname": "Per", "lastname": "Hansen", "email": "", "mobile": "",
            "createdAt": "2024-01-02T03:04:05Z", "lastModifiedAt": "2024-01-02T03:04:05Z",
            "customerContactUid": "cc-1", "displayName": "Per Hansen", "role": "NONE",
            "extensions": [{"extensionCode": "KLAVIYO_PROFILE_ID", "organizationUid": "org-1"}]}],
        "extensions": [{"extensionCode": "TWO_INVOICE", "organizationUid": "org-1"}],
        "consents": [{"consentUid": "k-1", "name": "SMS", "status": true, "source": "POS",
            "createdAt": "2024-01-02T03:04:05Z"}],
        "loyaltyId": "", "displayName": "Kari Nordmann", "credit": {"limit": 500000, "balance": 0},
        "paymentTerms": 30.9, "internalNote": "",
        "accountManager": {"tenantUserUid": "u-1", "displayName": "Ola", "userCode": "1002"},
        "ehfEnabled": null, "ehf": {"enabled": false, "address": ""},
        "customerGroupUids": ["g-1"], "defaultStore": null, "relevance": 3})");
}

// A flatter record than customerJson: it has no nested lists, credit or loyaltyId, so it only
// decodes as the external schema. Its customerUid is an empty string, which still satisfies a
// required key.
QJsonObject externalCustomerJson()
{
    return parseObject(
        R"({"address": "", "city": "", "companyName": "Firma AS", "countryCode": "NO",
        "createdAt": "2024-01-02T03:04:05Z", "customerUid": "", "customerType": "COMPANY",
        "email": "", "externalId": "X", "firstname": "", "lastModifiedAt": "2024-01-02T03:04:05Z",
        "lastname": "", "ledgerNumber": "", "mobile": "", "postalCode": "", "pricelistUid": "",
        "vatNumber": "999999999", "origin": "BRREG"})");
}

} // namespace

// Qt Test runs the private slots as test functions. A slot whose name ends in _data is not a test
// itself but fills the rows for the slot of the same name without the suffix.
class TestPartiesCustomers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before the first test function, so every date below is decoded under one
    // known zone whatever the machine is set to.
    void initTestCase() { pinTimeZone("Europe/Oslo"); }

    void customerRoundTrips()
    {
        const auto customer = roundTrip<CustomerResponseSchema>(customerJson());
        // The sample holds 30.9, and the integer field cuts the fraction off instead of rounding
        // up to 31.
        QCOMPARE(customer.paymentTerms, 30);
        // Unlike paymentTerms, relevance stays a floating-point number, so a fraction in it would
        // survive.
        QCOMPARE(customer.relevance, 3.0);
        // An explicit null in the answer leaves these optionals without a value, which differs
        // from a stored false or an empty store.
        QVERIFY(!customer.ehfEnabled && !customer.defaultStore);
        QCOMPARE(customer.addresses[0].type, CustomerAddressTypeENUM::invoiceAddress);
        QCOMPARE(customer.contacts[0].role, CustomerContactRoleENUM::none);
        QCOMPARE(customer.contacts[0].extensions[0].extensionCode,
            CustomerExtensionCodeENUM::klaviyoProfileId);
        // QJsonObject sorts its keys by name, which would put vatNumber last. Ending on relevance
        // shows that the encoded Json keeps the order written by the schema and not that of the
        // input.
        const Json encoded = customer.toJson();
        QCOMPARE(encoded.toObject().keys().first(), QStringLiteral("address"));
        QCOMPARE(encoded.toObject().keys().last(), QStringLiteral("relevance"));
        // toJson writes an unset member as an explicit null. Leaving nulls out is the work of
        // requestBody, so the two results must not be mixed up.
        QVERIFY(encoded[u"defaultStore"].isNull());
    }

    // Each row changes a single key of the valid sample. An empty value removes the key, the text
    // null stores a JSON null, and an empty error means that the record must still decode.
    void customerPresence_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("error");
        for (const char *list :
            { "addresses", "contacts", "extensions", "consents", "customerGroupUids" })
            QTest::addRow("no %s", list) << QString::fromLatin1(list) << QByteArray() << "";
        // A list may be absent, but its entries are checked strictly: the null is the second
        // entry, so the error carries index 1.
        QTest::newRow("group list with null")
            << "customerGroupUids" << QByteArray(R"(["g-1", null])")
            << "customerGroupUids[1]: expected a string, got null";
        QTest::newRow("relevance null")
            << "relevance" << QByteArray("null") << "relevance: missing required value";
        // ledgerNumber may be null or absent in this record, whereas the external customer record
        // refuses to decode without it.
        QTest::newRow("ledger number null") << "ledgerNumber" << QByteArray("null") << "";
        QTest::newRow("ledger number missing") << "ledgerNumber" << QByteArray() << "";
        QTest::newRow("credit null")
            << "credit" << QByteArray("null") << "credit: missing required value";
        // The sample passes with loyaltyId set to an empty string, so the rule is about the key
        // being there and not about it having content.
        QTest::newRow("loyalty id missing")
            << "loyaltyId" << QByteArray() << "loyaltyId: missing required value";
        QTest::newRow("ehf missing") << "ehf" << QByteArray() << "ehf: missing required value";
        // An unrecognised enum text is not a decoding error. It turns into the fallback
        // enumerator, so one new value from the server cannot make a whole customer unreadable.
        QTest::newRow("lower-case type") << "customerType" << QByteArray("\"company\"") << "";
    }
    // QFETCH looks the columns up by name, so the variable names here have to match those added in
    // customerPresence_data.
    void customerPresence()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, value);
        QFETCH(QString, error);
        QCOMPARE(decodeFailure<CustomerResponseSchema>(with(customerJson(), key, value)), error);
    }

    void customerEnums()
    {
        // Enum texts are matched with regard to case: COMPANY is known, company is not.
        QCOMPARE(customerTypeENUMFromJson(QJsonValue("company")),
            CustomerTypeENUM::swaggerGeneratedUnknown);
        QCOMPARE(customerTypeENUMFromJson(QJsonValue("B2B")), CustomerTypeENUM::b2b);
        // The wire text counts, not the name of the enumerator: vatNumber maps to vatnumber, while
        // the text vatnumber is unknown. The unknown entry keeps its place, so two texts still
        // give two entries.
        QCOMPARE(customerRequiredFieldENUMListFromJson(jsonValue(R"(["vatNumber", "vatnumber"])")),
            (QList<CustomerRequiredFieldENUM> { CustomerRequiredFieldENUM::vatnumber,
                CustomerRequiredFieldENUM::swaggerGeneratedUnknown }));
        // Encoding keeps the order of the list and does not sort it, hence city before address.
        QCOMPARE(customerRequiredFieldENUMListToJson(
                     QList<CustomerRequiredFieldENUM> {
                         CustomerRequiredFieldENUM::city, CustomerRequiredFieldENUM::address })
                     .toText(),
            QByteArray(R"(["city","address"])"));
    }

    // Create and update bodies carry only what was set, with one exception: credit is a plain
    // nested record and not an optional, so it appears as an empty object even when nothing in it
    // has a value.
    void createBodies()
    {
        CustomerCreateSchema create;
        create.customerType = CustomerTypeENUM::company;
        create.credit.limit = 100000;
        QCOMPARE(requestBody(create).toText(),
            QByteArray(R"({"customerType":"COMPANY","credit":{"limit":100000}})"));
        // The same object holds accountManager as null in toJson, which shows that the body above
        // lost the key in requestBody and not in the schema.
        QVERIFY(create.toJson()[u"accountManager"].isNull());

        CustomerCreateSchema empty;
        QCOMPARE(requestBody(empty).toText(), QByteArray(R"({"credit":{}})"));

        // The initialisers are positional: consentUid, source, status. The second entry has status
        // false to prove that a false value is sent and not treated as unset.
        create.consents = QList<CustomerCreateConsentSchema> { { "k-1", "POS", true },
            { "k-2", "POS", false } };
        const Json consents = requestBody(create)[u"consents"];
        QCOMPARE(consents.toArray().size(), std::size_t(2));
        QCOMPARE(consents.toArray()[1].toText(),
            QByteArray(R"({"consentUid":"k-2","source":"POS","status":false})"));

        CustomerUpdateSchema update;
        QCOMPARE(requestBody(update).toText(), QByteArray(R"({"credit":{}})"));
        // ehf is assigned before customerType, yet the body lists customerType, credit and then
        // ehf, because the schema fixes the order.
        update.ehf = CustomerEhfSchema { true, QStringLiteral("0192:999999999") };
        update.customerType = CustomerTypeENUM::person;
        QCOMPARE(requestBody(update).toText(),
            QByteArray(R"({"customerType":"PERSON","credit":{},)"
                       R"("ehf":{"enabled":true,"address":"0192:999999999"}})"));
        // Zero is a value like any other. Dropping it would make it impossible to set a credit
        // limit of 0.
        update.credit.limit = 0;
        QCOMPARE(requestBody(update)[u"credit"].toText(), QByteArray(R"({"limit":0})"));
        // The position is counted in the full toJson form, where unset members hold their place as
        // nulls. In the reduced body above, customerType comes first.
        QCOMPARE(update.toJson().toObject().keys().at(4), QStringLiteral("customerType"));

        QCOMPARE(requestBody(CustomerExtensionRequestSchema { QStringLiteral("store-1") }).toText(),
            QByteArray(R"({"storeUid":"store-1"})"));
        QCOMPARE(requestBody(CustomerConsentChangeSchema { QStringLiteral("POS"), false }).toText(),
            QByteArray(R"({"source":"POS","status":false})"));
    }

    void contactAndAddressBodies()
    {
        // The two trailing empty initialisers leave the last members unset, so four keys remain.
        CustomerContactCreateRequestSchema contact { "Per", "Hansen", "per@example.test", "+4791",
            {}, {} };
        QCOMPARE(requestBody(contact).toObject().keys(),
            (QList<QString> { "firstname", "lastname", "email", "mobile" }));
        // Dropping nulls cannot explain the absent key here, since role now has a value. The
        // encoder itself has to leave it out.
        contact.role = CustomerContactRoleENUM::admin; // never sent
        QVERIFY(!requestBody(contact).toObject().contains(u"role"));

        CustomerAddressCreateRequestSchema address;
        address.address = QStringLiteral("Lager 2");
        address.type = CustomerAddressTypeENUM::deliveryAddress;
        QCOMPARE(requestBody(address).toText(),
            QByteArray(R"({"address":"Lager 2","type":"DELIVERY_ADDRESS"})"));

        // All ten members are set but only nine keys come out: type can be given when an address
        // is created, as above, and is left out of an update.
        CustomerAddressUpdateRequestSchema change { "a", "b", "c", "d", "e", "f", "g", "h", "i",
            CustomerAddressTypeENUM::invoiceAddress };
        QCOMPARE(requestBody(change).toObject().keys(),
            (QList<QString> { "address", "city", "companyName", "countryCode", "firstname",
                "lastname", "email", "phone", "postalCode" }));

        QCOMPARE(
            requestBody(CustomerContactExtensionRequestSchema { QStringLiteral("s") }).toText(),
            QByteArray(R"({"storeUid":"s"})"));

        const QJsonObject contactJson = customerJson().value(u"contacts").toArray()[0].toObject();
        QJsonObject list { { "paging", jsonValue(paging) } };
        // A list answer without items is an empty list, but paging is required, as the last check
        // in this test shows.
        QVERIFY(CustomerContactListResponse::fromJson(list).items.isEmpty());
        // The first contact is intact and the second lacks displayName, so the reported index 1
        // proves that the path points at the broken entry.
        list.insert(u"items", QJsonArray { contactJson, with(contactJson, "displayName", {}) });
        QCOMPARE(decodeFailure<CustomerContactListResponse>(list),
            QStringLiteral("items[1].displayName: missing required value"));
        QVERIFY(
            !decodeFailure<CustomerContactListResponse>(QJsonObject { { "items", QJsonArray() } })
                 .isEmpty());
    }

    void searchBodies()
    {
        CustomerSearchSchema search;
        // false has to reach the body. In the next search exactMatch is never assigned, and there
        // the key is absent.
        search.exactMatch = false;
        search.query = QStringLiteral("kari");
        QCOMPARE(
            requestBody(search).toText(), QByteArray(R"({"exactMatch":false,"query":"kari"})"));

        CustomerSearchSchema own;
        own.customerTypes = { CustomerTypeENUM::company, CustomerTypeENUM::b2b };
        own.customerParentUid = QStringLiteral("parent-1");
        QCOMPARE(requestBody(own).toText(),
            QByteArray(R"({"customerTypes":["COMPANY","B2B"],"customerParentUid":"parent-1"})"));
        // The fallback enumerator has no wire text. requestBody therefore throws instead of
        // sending a null or silently shortening the filter.
        own.customerTypes->append(CustomerTypeENUM::swaggerGeneratedUnknown);
        QVERIFY_THROWS_EXCEPTION(EncodeError, requestBody(own));

        // An empty identifier is sent as an empty string, because only members without a value are
        // left out.
        QCOMPARE(
            requestBody(CompanyRegistryLookupSchema { QString(""), QStringLiteral("NO") }).toText(),
            QByteArray(R"({"identifier":"","countryCode":"NO"})"));
    }

    void externalCustomers()
    {
        const auto external = roundTrip<CustomerExternalResponseSchema>(externalCustomerJson());
        QCOMPARE(external.origin, QStringLiteral("BRREG"));
        QCOMPARE(decodeFailure<CustomerExternalResponseSchema>(
                     with(externalCustomerJson(), "ledgerNumber", {})),
            QStringLiteral("ledgerNumber: missing required value"));
        const auto list
            = CustomerExternalListResponse::fromJson(parseObject("{\"paging\": " + paging + "}"));
        QVERIFY(list.items.isEmpty());

        QJsonObject customers { { "items", QJsonArray { customerJson() } } };
        customers.insert(u"paging", jsonValue(paging));
        QCOMPARE(
            roundTrip<CustomerListResponse>(customers).items[0].customerUid, QStringLiteral("c-1"));
    }

    void groupsAndLoyalty()
    {
        const QJsonObject group = parseObject(R"({"customerGroupUid": "g-1", "name": "VIP",
            "createdBy": "a", "createdAt": "2024-01-01T00:00:00Z", "lastModifiedBy": "a",
            "lastModifiedAt": "2024-01-01T00:00:00Z"})");
        QJsonObject groups { { "items", QJsonArray { group } } };
        groups.insert(u"paging", jsonValue(paging));
        QCOMPARE(roundTrip<CustomerGroupListResponse>(groups).items[0].name, QStringLiteral("VIP"));

        CustomerGroupCreateRequest create { QStringLiteral("VIP"), {} };
        QCOMPARE(requestBody(create).toText(), QByteArray(R"({"name":"VIP"})"));
        QCOMPARE(requestBody(CustomerGroupUpdateRequest { QStringLiteral("Gull") }).toText(),
            QByteArray(R"({"name":"Gull"})"));
        // Adding and removing are separate optional lists. The one left unset is omitted
        // altogether and not sent as an empty array.
        CustomerGroupCustomersUpdateRequest add;
        add.addCustomerUids = QList<QString> { "c-1" };
        QCOMPARE(requestBody(add).toText(), QByteArray(R"({"addCustomerUids":["c-1"]})"));
        CustomerGroupCustomersUpdateRequest remove;
        remove.removeCustomerUids = QList<QString> { "c-2" };
        QCOMPARE(requestBody(remove).toText(), QByteArray(R"({"removeCustomerUids":["c-2"]})"));

        const QJsonObject points = parseObject(R"({"customerUid": "c-1", "balance": 1250.6,
            "currency": "NOK", "expiringBalance": 100, "expirationDate": "2024-12-31"})");
        const auto loyalty = roundTrip<CustomerLoyaltyPointResponseSchema>(points);
        // The balance arrives as 1250.6 and is cut to 1250, so a customer is never shown more
        // points than the answer held.
        QCOMPARE(loyalty.balance, 1250);
        // The date comes without a zone and is read as local time. Reading it as UTC would make
        // the encoded text below end in Z.
        QVERIFY(!loyalty.expirationDate.isUtc());
        QCOMPARE(loyalty.expirationDate.date(), QDate(2024, 12, 31));
        QCOMPARE(loyalty.toJson()[u"expirationDate"].toString(),
            QStringLiteral("2024-12-31T00:00:00.000"));
        QCOMPARE(decodeFailure<CustomerLoyaltyPointResponseSchema>(with(points, "currency", {})),
            QStringLiteral("currency: missing required value"));
    }
};

// The class with Q_OBJECT lives in a source file, so the generated moc code has to be included
// after the class definition.
ZADU_TEST(TestPartiesCustomers)
#include "test_parties_customers.moc"
