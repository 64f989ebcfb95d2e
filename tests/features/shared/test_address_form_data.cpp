// The editable address: which fields each kind of address requires, how it
// is read from the client records and written back into requests, and the
// comparisons callers use to tell an edit from no change.

#include "features/shared/address/address_form_data.h"
#include "test_registry.h"

#include "data/models/customers/customer_model.h"
#include "data/models/customers/customer_request_model.h"
#include "data/models/deliveries/order_delivery_model.h"
#include "data/models/orders/order_address_model.h"
#include "data/models/orders/order_request_model.h"

#include <QTest>

// Checks the address value by itself, with no window, dialog or backend. Records go in through the
// from functions, which also set the kind, and requests come out through the to functions; the
// cases in between cover the rules that hang on the kind, copying and comparing. Much of it turns
// on the difference between an absent text and an empty one, which readers, copyWith and writers
// each treat in their own way. The cases share no state, so they can run in any order.
Q_DECLARE_METATYPE(AddressType)
Q_DECLARE_METATYPE(AddressField)

namespace {

// Sets all the texts, person and company names alike, so that a field dropped by a writer or a
// copy can show. The display name equals the company name, so a check on "Acme AS" alone cannot
// tell the two apart.
AddressFormData filled(AddressType type)
{
    AddressFormData data;
    data.type = type;
    data.address = QStringLiteral("Storgata 1");
    data.city = QStringLiteral("Oslo");
    data.companyName = QStringLiteral("Acme AS");
    data.vatNumber = QStringLiteral("999888777");
    data.countryCode = QStringLiteral("NO");
    data.email = QStringLiteral("post@acme.no");
    data.mobile = QStringLiteral("+4790000000");
    data.firstname = QStringLiteral("Kari");
    data.lastname = QStringLiteral("Nordmann");
    data.postalCode = QStringLiteral("0150");
    data.displayName = QStringLiteral("Acme AS");
    return data;
}

} // namespace

class TestAddressFormData : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Crosses four kinds with ten fields into 40 rows, 7 of them required: four for the delivery
    // and the country for each of the other three kinds.
    void requiredFieldsFollowTheKindOfAddress_data()
    {
        QTest::addColumn<AddressType>("type");
        QTest::addColumn<AddressField>("field");
        QTest::addColumn<bool>("required");
        const QList<AddressField> deliveryNeeds = { AddressField::address, AddressField::postalCode,
            AddressField::city, AddressField::countryCode };
        // Required by no kind. The VAT number is among them even though two kinds offer it: being
        // offered and being required are separate questions.
        const QList<AddressField> others
            = { AddressField::firstname, AddressField::lastname, AddressField::companyName,
                  AddressField::vatNumber, AddressField::mobile, AddressField::email };
        const QList<std::pair<AddressType, const char *>> types = {
            { AddressType::delivery, "delivery" },
            { AddressType::customer, "customer" },
            { AddressType::customerAddress, "customer address" },
            { AddressType::order, "order" },
        };
        for (const auto &[type, name] : types) {
            for (AddressField field : deliveryNeeds) {
                // A delivery needs all four fields of this list, the other kinds only the country.
                // For a customer, city gives false and countryCode gives true.
                const bool required
                    = type == AddressType::delivery || field == AddressField::countryCode;
                // The number in the row name is the enumerator's value, not a position in the
                // lists above, so it shifts if the enum is reordered.
                QTest::addRow("%s, field %d", name, int(field)) << type << field << required;
            }
            for (AddressField field : others)
                QTest::addRow("%s, field %d", name, int(field)) << type << field << false;
        }
    }

    void requiredFieldsFollowTheKindOfAddress()
    {
        QFETCH(AddressType, type);
        QFETCH(AddressField, field);
        QFETCH(bool, required);
        // Nothing but the kind is set, so the answer cannot depend on what the fields hold.
        AddressFormData data;
        data.type = type;
        QCOMPARE(data.isFieldRequired(field), required);
    }

    void onlyCustomersAndOrdersOfferAVatNumber()
    {
        // One value is reused with its kind changed, so the answer has to follow the current kind.
        // The form adds a condition of its own: it shows the field only in company mode.
        AddressFormData data;
        for (auto [type, offered] :
            { std::pair { AddressType::delivery, false }, std::pair { AddressType::customer, true },
                std::pair { AddressType::customerAddress, false },
                std::pair { AddressType::order, true } }) {
            data.type = type;
            QCOMPARE(data.hasVatNumberField(), offered);
        }
    }

    void readsEveryRecordWithItsKindAndVatNumber()
    {
        Customer customer;
        customer.address = QStringLiteral("Storgata 1");
        customer.mobile = QStringLiteral("+4790000000");
        customer.vatNumber = QStringLiteral("999888777");
        customer.displayName = QStringLiteral("Acme AS");
        const AddressFormData fromCustomer = AddressFormData::fromCustomer(customer);
        QCOMPARE(fromCustomer.type, AddressType::customer);
        QCOMPARE(fromCustomer.vatNumber, QStringLiteral("999888777"));
        QCOMPARE(fromCustomer.displayName, QStringLiteral("Acme AS"));

        CustomerAddress extra;
        // This record has a phone where the form has a mobile. The create and update requests
        // write it back as the phone, so both directions must keep the same mapping.
        extra.phone = QStringLiteral("+4791111111");
        extra.city = QStringLiteral("Bergen");
        const AddressFormData fromExtra = AddressFormData::fromCustomerAddress(extra);
        QCOMPARE(fromExtra.type, AddressType::customerAddress);
        QCOMPARE(fromExtra.mobile, QStringLiteral("+4791111111")); // the phone is the mobile
        QCOMPARE(fromExtra.vatNumber, std::nullopt);

        OrderDeliveryAddress delivery;
        delivery.postalCode = QStringLiteral("5003");
        const AddressFormData fromDelivery = AddressFormData::fromDeliveryAddress(delivery);
        QCOMPARE(fromDelivery.type, AddressType::delivery);
        QCOMPARE(fromDelivery.postalCode, QStringLiteral("5003"));
        // A delivery offers no VAT number, and the reader leaves it absent instead of empty.
        QCOMPARE(fromDelivery.vatNumber, std::nullopt);

        InvoiceAddress invoice;
        invoice.companyName = QStringLiteral("Acme AS");
        const AddressFormData fromInvoice = AddressFormData::fromInvoiceAddress(invoice);
        // Invoices have no kind of their own and are read as order addresses, a kind that offers
        // the VAT number.
        QCOMPARE(fromInvoice.type, AddressType::order);
        QCOMPARE(fromInvoice.vatNumber, QStringLiteral("")); // present, and empty

        OrderAddress orderAddress;
        orderAddress.vatNumber = QStringLiteral("123");
        orderAddress.email = QStringLiteral("a@b.no");
        const AddressFormData fromOrder = AddressFormData::fromOrderAddress(orderAddress);
        QCOMPARE(fromOrder.type, AddressType::order);
        QCOMPARE(fromOrder.vatNumber, QStringLiteral("123"));
        QCOMPARE(fromOrder.email, QStringLiteral("a@b.no"));
    }

    void sameTextsOfAnotherKindAreEqualTextsButNotTheSameValue()
    {
        const AddressFormData customerAddress = filled(AddressType::customerAddress);
        const AddressFormData orderAddress = filled(AddressType::order);
        // isEqualTo looks at the texts and passes over the kind, while == counts the kind too.
        // Comparing an edited address with a record of another kind therefore needs isEqualTo.
        QVERIFY(customerAddress.isEqualTo(orderAddress));
        QVERIFY(!(customerAddress == orderAddress));

        AddressFormData edited = orderAddress;
        // A single differing text, Oslo against Bergen, is enough to make them unequal.
        edited.city = QStringLiteral("Bergen");
        QVERIFY(!edited.isEqualTo(orderAddress));
    }

    void copyWithEmptiesButNeverForgetsAField()
    {
        const AddressFormData data = filled(AddressType::order);
        // A field left out of the argument keeps its value, and an empty text counts as a new one:
        // the city goes from "Oslo" to "" while the last name stays "Nordmann". The designated
        // initializers must follow the order in which the fields are declared, city before
        // firstname.
        const AddressFormData copy
            = data.copyWith({ .city = QStringLiteral(""), .firstname = QStringLiteral("Ola") });
        QCOMPARE(copy.city, QStringLiteral(""));
        QCOMPARE(copy.firstname, QStringLiteral("Ola"));
        QCOMPARE(copy.lastname, data.lastname);
        QCOMPARE(copy.displayName, data.displayName);
        QCOMPARE(copy.type, data.type);
        // With nothing named the copy equals the original under ==, so the kind is carried over as
        // well.
        QCOMPARE(data.copyWith({}), data);
    }

    void emptinessIgnoresTheDisplayName()
    {
        AddressFormData blank;
        blank.displayName = QStringLiteral("Someone");
        // Present but empty, which must count the same as absent when asking whether the address
        // is empty.
        blank.city = QStringLiteral("");
        QVERIFY(blank.isEmpty());
        QVERIFY(blank.isNameEmpty());
        QVERIFY(!blank.hasCompanyName());

        AddressFormData company = blank;
        // A company name alone counts as a name, so isNameEmpty is about more than the first and
        // last name.
        company.companyName = QStringLiteral("Acme AS");
        QVERIFY(company.hasCompanyName());
        QVERIFY(!company.isNameEmpty());
        QVERIFY(!company.isEmpty());

        AddressFormData onlyMobile = blank;
        // A mobile number is content but not a name, so the two questions part here. Even the bare
        // prefix "+47" counts, as emptiness does not judge whether a number is complete.
        onlyMobile.mobile = QStringLiteral("+47");
        QVERIFY(onlyMobile.isNameEmpty());
        QVERIFY(!onlyMobile.isEmpty());
    }

    void writesEachRequestWithItsOwnFields()
    {
        // The kind does not limit the writers. A customer address offers no VAT number, yet the
        // order request below still gets "999888777" from it.
        const AddressFormData data = filled(AddressType::customerAddress);

        const OrderDeliveryAddress delivery = data.toDeliveryAddress();
        QCOMPARE(delivery.address, QStringLiteral("Storgata 1"));
        QCOMPARE(delivery.displayName, QStringLiteral("Acme AS"));
        QCOMPARE(delivery.mobile, QStringLiteral("+4790000000"));

        const OrderAddressCreate order = data.toOrderAddressCreate();
        QCOMPARE(order.vatNumber, QStringLiteral("999888777"));
        QCOMPARE(order.postalCode, QStringLiteral("0150"));

        // Whether the address is for invoices is not part of the form's value, so the caller
        // passes it in when creating. The update takes no such argument.
        const CustomerAddressCreate create
            = data.toCustomerAddressCreate(CustomerAddressTypeENUM::invoiceAddress);
        QCOMPARE(create.phone, QStringLiteral("+4790000000"));
        QCOMPARE(create.type, CustomerAddressTypeENUM::invoiceAddress);
        QCOMPARE(create.companyName, QStringLiteral("Acme AS"));

        const CustomerAddressUpdate update = data.toCustomerAddressUpdate();
        QCOMPARE(update.phone, QStringLiteral("+4790000000"));
        QCOMPARE(update.countryCode, QStringLiteral("NO"));
        QCOMPARE(update.lastname, QStringLiteral("Nordmann"));
    }

    void aBlankFormIsADeliveryAddressOfEmptyTextsAndAnOrderAddressLeftOut()
    {
        AddressFormData blank;
        // Only the kind is set; every text is left absent.
        blank.type = AddressType::order;
        const OrderDeliveryAddress delivery = blank.toDeliveryAddress();
        for (const QString &text : { delivery.address, delivery.city, delivery.companyName,
                 delivery.countryCode, delivery.email, delivery.mobile, delivery.firstname,
                 delivery.lastname, delivery.postalCode, delivery.displayName }) {
            // A null QString is also empty, so isEmpty alone would let an absent text through.
            // Both checks together demand a text that is there and has no characters.
            QVERIFY(!text.isNull());
            QVERIFY(text.isEmpty());
        }

        // The order address passes absent values on as absent.
        const OrderAddressCreate order = blank.toOrderAddressCreate();
        // The same blank value gives a null city here and an empty one in the delivery, so the two
        // writers cannot share one conversion for absent texts.
        QVERIFY(order.city.isNull());
        QVERIFY(order.vatNumber.isNull());
        AddressFormData emptied = blank;
        // An emptied city is written as an empty text, not as null, which keeps a cleared field
        // apart from one that was never filled in.
        emptied.city = QStringLiteral("");
        QVERIFY(!emptied.toOrderAddressCreate().city.isNull());
    }
};

ZADU_TEST(TestAddressFormData)
#include "test_address_form_data.moc"
