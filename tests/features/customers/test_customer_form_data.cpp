// The customer form data: what a search text becomes, what each customer
// type sends when created and updated, and what an edited address changes.

#include "customers_test_support.h"
#include "test_registry.h"

#include "data/models/orders/order_address_model.h"
#include "features/customers/customer_edit/customer_form_data.h"
#include "features/shared/address/address_form_data.h"

#include <QTest>

using namespace testing;

// Feeds search texts, customer types, edited addresses and order addresses into the static
// factories of CustomerFormData and checks the form or the request that results. Requests are
// serialised through wireBody and read back as JSON, so the checks see the keys that are really
// sent and not just the C++ fields. One harness is shared by all tests, so a test that changes its
// profile has to put it back. The metatype declaration lets the customer type serve as a column in
// a test table.
Q_DECLARE_METATYPE(CustomerTypeENUM)

namespace {

QJsonObject wireBody(const CustomerCreate &create)
{
    // Text that does not parse as a JSON object gives an empty object here, so a check that a key
    // is missing only means something beside one that finds a value.
    return QJsonDocument::fromJson(bodyOf(create)).object();
}

QJsonObject wireBody(const CustomerUpdate &update)
{
    return QJsonDocument::fromJson(bodyOf(update)).object();
}

// Fills person, company and parent fields together whatever the type, so that a key missing from a
// request shows the type dropped it and not that the form lacked it.
CustomerFormData filledForm(CustomerTypeENUM type)
{
    CustomerFormData f;
    f.customerUid = QStringLiteral("demo-customer-10001");
    f.customerType = type;
    f.firstname = QStringLiteral("Kari");
    f.lastname = QStringLiteral("Nordmann");
    f.companyName = QStringLiteral("Nordmann AS");
    f.vatNumber = QStringLiteral("999888777");
    f.mobile = QStringLiteral("+4791234567");
    f.countryCode = QStringLiteral("NO");
    f.customerParentUid = QStringLiteral("demo-parent");
    f.ehf = CustomerEHF { true, QStringLiteral("0192:999888777") };
    f.creditLimit = 5000000;
    f.paymentTerms = 30;
    f.internalNote = QStringLiteral("Pays late");
    f.createConsents = QList<CustomerCreateConsentSchema> { { QStringLiteral("c1"),
        QStringLiteral("s"), true } };
    return f;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with the _data suffix supplies the rows for
// the slot of the same name. initTestCase runs before the first test and cleanupTestCase after the
// last.
class TestCustomerFormData : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { harness = std::make_unique<CustomersHarness>(); }
    void cleanupTestCase() { harness.reset(); }

    void aSearchTextIsClassified_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("firstname");
        QTest::addColumn<QString>("lastname");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("email");
        // The at sign decides before any splitting at blanks, and the text is stored untrimmed.
        QTest::newRow("an at sign anywhere, blanks kept")
            << u" kari @ example.no"_qs << QString() << QString() << QString()
            << u" kari @ example.no"_qs;
        QTest::newRow("a whole number")
            << u"91234567"_qs << QString() << QString() << u"91234567"_qs << QString();
        QTest::newRow("signed, white space around")
            << u" +4791234567 "_qs << QString() << QString() << u" +4791234567 "_qs << QString();
        // The number check accepts the 0x prefix, so this counts as a mobile number, not a name.
        QTest::newRow("hexadecimal")
            << u"0x1F"_qs << QString() << QString() << u"0x1F"_qs << QString();
        // Blanks inside stop the text from being a number, so it is split at the last one: "912
        // 34" and "567".
        QTest::newRow("digits with blanks are a name")
            << u"912 34 567"_qs << u"912 34"_qs << u"567"_qs << QString() << QString();
        // Twenty digits exceed the largest unsigned 64-bit value, about 1.8e19, so the number
        // check fails. With no blank to split at, the whole text becomes the first name.
        QTest::newRow("too long for 64 bits is a name")
            << u"99999999999999999999"_qs << u"99999999999999999999"_qs << QString() << QString()
            << QString();
        QTest::newRow("one word") << u"Kari"_qs << u"Kari"_qs << QString() << QString()
                                  << QString();
        QTest::newRow("three words") << u"Kari Anne Nordmann"_qs << u"Kari Anne"_qs
                                     << u"Nordmann"_qs << QString() << QString();
        // Only the last blank is removed by the split, so the first name keeps the other one at
        // its end.
        QTest::newRow("two blanks leave an empty part")
            << u"Kari  Nordmann"_qs << u"Kari "_qs << u"Nordmann"_qs << QString() << QString();
    }
    void aSearchTextIsClassified()
    {
        QFETCH(QString, text);
        QFETCH(QString, firstname);
        QFETCH(QString, lastname);
        QFETCH(QString, mobile);
        QFETCH(QString, email);
        const auto f = CustomerFormData::fromPrefill({ text });
        // An unset optional and an empty string compare equal here, so the table does not tell
        // them apart.
        QCOMPARE(f.firstname.value_or(QString()), firstname);
        QCOMPARE(f.lastname.value_or(QString()), lastname);
        QCOMPARE(f.mobile.value_or(QString()), mobile);
        QCOMPARE(f.email.value_or(QString()), email);
        QCOMPARE(f.customerType, CustomerTypeENUM::person);
        QVERIFY(f.isNew());
    }

    void anEmptyPrefillStillCarriesTheTenantsDefaults()
    {
        harness->profile->appSettings
            = QJsonObject { { u"defaultCustomerGroupUid"_qs, u"demo-group-vip"_qs },
                  { u"autoSendWelcomeMail"_qs, true }, { u"autoSendWelcomeSms"_qs, true } };
        harness->applyProfile();
        const auto f = CustomerFormData::fromPrefill({ QString() });
        // Restored before the first check, because a failing QCOMPARE or QVERIFY returns at once
        // and would leave these settings to later tests.
        harness->profile->appSettings = {};
        harness->applyProfile();
        QCOMPARE(f.countryCode.value_or(QString()), u"NO"_qs);
        QCOMPARE(f.customerGroupUids.value_or(QList<QString> {}),
            QList<QString> { u"demo-group-vip"_qs });
        QVERIFY(f.sendWelcomeEmail);
        QVERIFY(f.sendWelcomeSms);
        // An empty text leaves the name unset, which is stricter than holding an empty string.
        QVERIFY(!f.firstname);
    }

    void theRequestsFollowTheType_data()
    {
        QTest::addColumn<CustomerTypeENUM>("type");
        QTest::addColumn<bool>("names");
        QTest::addColumn<bool>("company");
        QTest::addColumn<bool>("parent");
        QTest::addColumn<bool>("ehf");
        QTest::newRow("person") << CustomerTypeENUM::person << true << false << false << false;
        // Company is the only type that sends the parent; the two rows below differ from it in
        // that column alone.
        QTest::newRow("company") << CustomerTypeENUM::company << false << true << true << true;
        QTest::newRow("contract customer")
            << CustomerTypeENUM::b2b << false << true << false << true;
        QTest::newRow("unknown, like a company without parent")
            << CustomerTypeENUM::unknown << false << true << false << true;
    }
    void theRequestsFollowTheType()
    {
        QFETCH(CustomerTypeENUM, type);
        QFETCH(bool, names);
        QFETCH(bool, company);
        QFETCH(bool, parent);
        QFETCH(bool, ehf);
        const CustomerFormData f = filledForm(type);
        const QJsonObject create = wireBody(f.toCustomerCreate());
        const QJsonObject update = wireBody(f.toCustomerUpdate());
        for (const QJsonObject &body : { create, update }) {
            // A missing key also reads as an empty string, so this accepts a name that is left out
            // or sent empty. The ehf check below is stricter and looks for the key itself.
            QCOMPARE(body.value(u"firstname").toString(), names ? u"Kari"_qs : QString());
            QCOMPARE(body.value(u"lastname").toString(), names ? u"Nordmann"_qs : QString());
            QCOMPARE(
                body.value(u"companyName").toString(), company ? u"Nordmann AS"_qs : QString());
            QCOMPARE(body.value(u"vatNumber").toString(), company ? u"999888777"_qs : QString());
            QCOMPARE(body.value(u"customerParentUid").toString(),
                parent ? u"demo-parent"_qs : QString());
            QCOMPARE(body.contains(u"ehf"), ehf);
            QCOMPARE(body.value(u"credit").toObject().value(u"limit").toInteger(), 5000000);
        }
        // Consents travel only with the create request, payment terms and the internal note only
        // with the update, although the form holds all three.
        QVERIFY(create.value(u"consents").isArray());
        QVERIFY(!create.contains(u"paymentTerms"));
        QVERIFY(!create.contains(u"internalNote"));
        QVERIFY(!update.contains(u"consents"));
        QCOMPARE(update.value(u"paymentTerms").toInteger(), 30);
        QCOMPARE(update.value(u"internalNote").toString(), u"Pays late"_qs);
    }

    void anEditedAddressSendsNothingElseOfTheCustomer()
    {
        AddressFormData address;
        address.companyName = u"Kari Design AS"_qs;
        address.address = u"Storgata 1"_qs;
        // Person is passed in, but the company name in the address turns the form into a company.
        const auto f = CustomerFormData::fromAddressFormData(
            QString(), CustomerTypeENUM::person, u"demo-customer-10001"_qs, address);
        QCOMPARE(f.customerType, CustomerTypeENUM::company);
        const QJsonObject body = wireBody(f.toCustomerUpdate());
        // Fields the address does not supply must be absent from the body, not sent as empty
        // values. The key doubles as the failure message to show which one slipped in.
        for (const char *key : { "paymentTerms", "internalNote", "ehf", "customerGroupUids",
                 "externalId", "pricelistUid" })
            QVERIFY2(!body.contains(QLatin1StringView(key)), key);
        // Passes both when credit is missing and when it is there without a limit.
        QVERIFY(!body.value(u"credit").toObject().contains(u"limit"));
        QCOMPARE(body.value(u"companyName").toString(), u"Kari Design AS"_qs);
    }

    void anOrderAddressMakesANewCustomer()
    {
        OrderAddress a;
        a.companyName = u"Butikk AS"_qs;
        a.firstname = u"Ola"_qs;
        const auto company = CustomerFormData::fromOrderAddress(a);
        QCOMPARE(company.customerType, CustomerTypeENUM::company);
        QVERIFY(company.isNew() && company.isFromOrderAddress);
        const QJsonObject body = wireBody(company.toCustomerCreate());
        // The address has the first name Ola, but a company request does not send it.
        QCOMPARE(body.value(u"firstname").toString(), QString());
        // Without a company name the same address gives a person. The form built earlier keeps its
        // own values.
        a.companyName.clear();
        QCOMPARE(CustomerFormData::fromOrderAddress(a).customerType, CustomerTypeENUM::person);
        // The exemption is no part of the value, and the first edit ends it.
        CustomerFormData plain = company;
        // Equality ignores this flag, so two forms that differ only in it still count as the same.
        plain.isFromOrderAddress = false;
        QVERIFY(plain == company);
        QVERIFY(!company.copyWith({ .city = u"Oslo"_qs }).isFromOrderAddress);
    }

private:
    // Created in initTestCase and released in cleanupTestCase, so it is null outside the run of
    // the tests.
    std::unique_ptr<CustomersHarness> harness;
};

// The moc include below is needed because a Q_OBJECT class is defined in a source file, and it has
// to follow the class.
ZADU_TEST(TestCustomerFormData)
#include "test_customer_form_data.moc"
