// The rules of deliveries: the price of a delivery option, timeslot times
// and labels, how a delivery address reads, what a delivery carries, and
// which services a product can still be sold with.

#include "data/models/deliveries/delivery_service_model.h"
#include "data/models/orders/order_address_model.h"
#include "data/support/dates/date_utils.h"
#include "l10n/formatting.h"
#include "test_registry.h"
#include "test_sales_support.h"

using namespace salesmodels;

namespace {
// Checks what the delivery models derive from hand-built values. Small builders turn price lists,
// time texts and product uids into model objects, and the test slots compare prices, labels,
// lookups and flags taken from them. Price and time-text checks are table-driven: Qt Test runs the
// slot once per row added by the slot of the same name ending in _data. The other slots change one
// object step by step, so the order of their statements matters.
OrderDeliveryOption option(
    const QList<qint64> &pickups, const QList<qint64> &addresses, const QList<qint64> &parcels)
{
    OrderDeliveryOption out;
    for (const qint64 price : pickups)
        out.pickupDelivery.append(DeliveryOptionPickupPoint { .price = price });
    for (const qint64 price : addresses)
        out.addressDelivery.append(DeliveryOptionAddress { .price = price });
    for (const qint64 price : parcels)
        out.parcelDelivery.append(DeliveryOptionParcel { .price = price });
    return out;
}

// Fills the wire form and converts it with fromZaduCore, so the parsing of the time texts is part
// of what callers check; setting the times directly would bypass it. A null QString stands for a
// missing name or time.
OrderDeliveryTimeslot timeslot(const QString &name, const QString &from, const QString &to)
{
    wire::OrderDeliveryTimeslotResponseSchema wire;
    wire.name = name;
    wire.fromTime = from;
    wire.toTime = to;
    return OrderDeliveryTimeslot::fromZaduCore(wire);
}

// Sets just the uid, because the service checks compare nothing else of the product.
StoreProduct product(const QString &uid)
{
    StoreProduct out;
    out.productUid = uid;
    return out;
}

// A service chosen in the delivery-options lookup.
struct ChosenService {
    // The struct is local to this file and yet isServiceProductPartOf takes it, so that method
    // works by member and enumerator names, and renaming one here can stop the call from
    // compiling. The tests fill the struct by position, so member order counts too.
    enum class Type { value, freight };
    QString orderItemUid;
    QString productUid;
    // One unit, as quantities count hundredths.
    qint64 quantity = 100;
    QString serviceProductUid;
    QString name;
    Type type = Type::value;
};
} // namespace

class TestSalesDeliveryRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lowestPrice_data()
    {
        QTest::addColumn<QList<qint64>>("pickups");
        QTest::addColumn<QList<qint64>>("addresses");
        QTest::addColumn<QList<qint64>>("parcels");
        QTest::addColumn<qint64>("lowest"); // -1 for none

        // The lowest price sits in the last list, so taking the first kind that has an offer would
        // give 9900 instead of 4900.
        QTest::newRow("a cheaper parcel beats a dear pickup point")
            << QList<qint64> { 9900 } << QList<qint64> {} << QList<qint64> { 4900 } << qint64(4900);
        QTest::newRow("the cheapest of one kind")
            << QList<qint64> {} << QList<qint64> { 12000, 8000 } << QList<qint64> {}
            << qint64(8000);
        QTest::newRow("equal parcels")
            << QList<qint64> {} << QList<qint64> {} << QList<qint64> { 5000, 5000 } << qint64(5000);
        QTest::newRow("a cheaper pickup point stays lowest")
            << QList<qint64> { 3000, 4000 } << QList<qint64> { 5000 } << QList<qint64> {}
            << qint64(3000);
        QTest::newRow("over all three kinds") << QList<qint64> { 7000 } << QList<qint64> { 6600 }
                                              << QList<qint64> { 6500, 9000 } << qint64(6500);
        // Zero is a real price. Treating 0 as "no price" would give 100 here.
        QTest::newRow("a free offer")
            << QList<qint64> { 0 } << QList<qint64> { 100 } << QList<qint64> {} << qint64(0);
        QTest::newRow("no offers")
            << QList<qint64> {} << QList<qint64> {} << QList<qint64> {} << qint64(-1);
    }
    void lowestPrice()
    {
        QFETCH(QList<qint64>, pickups);
        QFETCH(QList<qint64>, addresses);
        QFETCH(QList<qint64>, parcels);
        QFETCH(qint64, lowest);
        const OrderDeliveryOption offer = option(pickups, addresses, parcels);
        // The table's -1 turns into an empty optional, since a qint64 column can't hold "none".
        // The free offer must still come back as an optional holding 0.
        QCOMPARE(offer.lowestPrice(), lowest < 0 ? std::nullopt : std::optional<qint64>(lowest));
        // A lowest price of 0 or more doubles as "at least one offer exists": true for the free
        // offer, false for the row with three empty lists.
        QCOMPARE(offer.hasDeliveryOptions(), lowest >= 0);
        // The pickup and parcel flags follow their own lists. With address prices 12000 and 8000
        // alone, both are false although the option has offers.
        QCOMPARE(offer.isPickupDelivery(), !pickups.isEmpty());
        QCOMPARE(offer.isParcelDelivery(), !parcels.isEmpty());
    }

    // One object gains its messages in steps. Information ends the "nothing to show" state without
    // counting as an error, so it has to be checked before the errors are set.
    void optionMessages()
    {
        OrderDeliveryOptions options;
        QVERIFY(options.hasNoOptionsOrMessages());
        options.information = { u"Prices include VAT"_qs };
        QVERIFY(!options.hasNoOptionsOrMessages() && !options.hasErrors());
        options.errors = { u"Unknown postal code"_qs };
        QVERIFY(options.hasErrors());
    }

    void timeOfDayTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("time"); // "" for none

        QTest::newRow("hours and minutes") << u"08:30"_qs << u"08:30"_qs;
        QTest::newRow("seconds are ignored") << u"8:30:15"_qs << u"08:30"_qs;
        // The minute is read as a number, so "8:5" is five past eight, not 08:50.
        QTest::newRow("one-digit minute") << u"8:5"_qs << u"08:05"_qs;
        QTest::newRow("midnight") << u"0:00"_qs << u"00:00"_qs;
        // QTime hours run from 0 to 23, so 24:00 gives no time instead of wrapping to midnight.
        QTest::newRow("hour 24") << u"24:00"_qs << QString();
        QTest::newRow("no minutes") << u"8"_qs << QString();
        QTest::newRow("minute 60") << u"8:60"_qs << QString();
        QTest::newRow("letters") << u"eight:thirty"_qs << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void timeOfDayTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, time);
        const OrderDeliveryTimeslot slot = timeslot(u"Slot"_qs, text, text);
        // Midnight must count as a time: "0:00" gives an optional that holds 00:00, not an empty
        // one.
        QCOMPARE(slot.fromTime.has_value(), !time.isEmpty());
        // Rows without a time stop here, as an empty optional must not be dereferenced.
        if (slot.fromTime)
            QCOMPARE(slot.fromTime->toString(u"HH:mm"), time);
    }

    void timeslotLabel()
    {
        const Language english(u"en"_qs);
        // The two words come from the translations, read after the language is set, so the
        // expected labels follow the same wording as label().
        const QString from = t().from().toLower();
        const QString to = t().to().toLower();
        QCOMPARE(timeslot(u"Evening"_qs, u"17:00"_qs, u"21:00"_qs).label(),
            u"Evening: "_qs + from + u" 17:00 "_qs + to + u" 21:00"_qs);
        // A missing name leaves its separator behind, so the label starts with a colon.
        QCOMPARE(timeslot(QString(), u"17:00"_qs, u"21:00"_qs).label(),
            u": "_qs + from + u" 17:00 "_qs + to + u" 21:00"_qs);
        QCOMPARE(timeslot(u"Evening"_qs, u"17:00"_qs, QString()).label(),
            u"Evening: "_qs + from + u" 17:00"_qs);
        // Without a start the end is dropped.
        QCOMPARE(timeslot(u"Evening"_qs, QString(), u"21:00"_qs).label(), u"Evening"_qs);
        QCOMPARE(timeslot(u"Evening"_qs, QString(), QString()).label(), u"Evening"_qs);
        // With neither name nor times there is no label at all, which differs from an empty text.
        QCOMPARE(timeslot(QString(), QString(), QString()).label(), std::nullopt);
    }

    void timeslotRequestFromTimes()
    {
        // A request needs both ends; a start alone gives none.
        QCOMPARE(
            OrderDeliveryTimeslotRequest::fromTimeOfDay(QTime(8, 5), std::nullopt), std::nullopt);
        // Hours and minutes are padded to two digits, so QTime(8, 5) becomes "08:05". The extra
        // parentheses keep the comma inside the braces from splitting the macro's arguments.
        QCOMPARE(OrderDeliveryTimeslotRequest::fromTimeOfDay(QTime(8, 5), QTime(16, 0)),
            (OrderDeliveryTimeslotRequest { u"08:05"_qs, u"16:00"_qs }));
    }

    void addressReading()
    {
        OrderDeliveryAddress address;
        // A display name alone doesn't make an address, so the delivery below isn't one to an
        // address either.
        address.displayName = u"Ola"_qs;
        QVERIFY(address.isEmpty());
        OrderDelivery delivery;
        delivery.shipping.deliveryAddress = address;
        QVERIFY(!delivery.isDeliveryToAddress());

        address = {
            .address = u" Storgata 1 "_qs, .city = u"Oslo"_qs, .displayName = u"Ola Nordmann"_qs
        };
        QVERIFY(!address.isEmpty());
        // The blanks around the street are trimmed before the parts are joined. A postal code
        // later follows the city after a space, not a comma.
        QCOMPARE(address.displayInfo(), u"Ola Nordmann, Storgata 1, Oslo"_qs);
        address.postalCode = u"0150"_qs;
        QCOMPARE(address.displayInfo(), u"Ola Nordmann, Storgata 1, Oslo 0150"_qs);

        // Missing parts leave no stray comma or space, as the next cases show by adding one name
        // part at a time.
        const OrderDeliveryAddress lastnameOnly { .lastname = u"Nordmann"_qs };
        QCOMPARE(lastnameOnly.displayAddress(), u"Nordmann"_qs);
        const OrderDeliveryAddress person { .firstname = u"Ola"_qs, .lastname = u"Nordmann"_qs };
        QCOMPARE(person.displayAddress(), u"Ola Nordmann"_qs);
        const OrderDeliveryAddress company {
            .companyName = u"Acme AS"_qs, .firstname = u"Ola"_qs, .lastname = u"Nordmann"_qs
        };
        QCOMPARE(company.displayAddress(), u"Acme AS, Ola Nordmann"_qs);
        const OrderDeliveryAddress full { .address = u"Storgata 1"_qs,
            .city = u"Oslo"_qs,
            .companyName = u"Acme AS"_qs,
            .postalCode = u"0150"_qs };
        QCOMPARE(full.displayAddress(),
            u"Acme AS, "_qs + formatAddress(u"Storgata 1"_qs, u"Oslo"_qs, u"0150"_qs));

        OrderAddress orderAddress = OrderAddress {
            .firstname = u"Ola"_qs, .vatNumber = u"NO1"_qs, .displayName = u"Ola N"_qs
        };
        // The display name is not carried over, although the source has one.
        const OrderDeliveryAddress copied = OrderDeliveryAddress::fromOrderAddress(orderAddress);
        QCOMPARE(copied.firstname, u"Ola"_qs);
        QCOMPARE(copied.displayName, QString());
    }

    void whatADeliveryCarries()
    {
        const auto line = [](const QString &uid, const QString &sku, const QString &warehouse) {
            OrderItem item;
            item.orderItemUid = uid;
            item.sku = sku;
            item.warehouseName = warehouse;
            return item;
        };
        OrderDelivery delivery;
        // The freight line stands between two product lines, so leaving it out must keep the order
        // of the rest. Warehouse A comes twice to show that names are not repeated.
        delivery.orderItems = { line(u"i1"_qs, u"A-1"_qs, u"A"_qs),
            line(u"f1"_qs, u"FRT"_qs, u"B"_qs), line(u"i2"_qs, u"A-2"_qs, u"A"_qs) };
        QCOMPARE(delivery.productSkus(), (QList<QString> { u"A-1"_qs, u"FRT"_qs, u"A-2"_qs }));
        // Until shipping names its uid, the freight line counts as an ordinary product line.
        QVERIFY(!delivery.freightOrderItem());
        delivery.shipping.freightOrderItemUid = u"f1"_qs;
        QCOMPARE(delivery.productSkus(), (QList<QString> { u"A-1"_qs, u"A-2"_qs }));
        QCOMPARE(delivery.freightOrderItem()->sku, u"FRT"_qs);
        // The freight line is gone from the skus, but its warehouse B is still listed.
        QCOMPARE(delivery.warehouseNames(), u"A, B"_qs);

        // Without address and date, the text passed in is what shows. Once both are set, they are
        // joined by " | ", and an empty text adds no further separator.
        QCOMPARE(delivery.getDisplayInfo(), QString());
        QCOMPARE(delivery.getDisplayInfo(u"Gate 3"_qs), u"Gate 3"_qs);
        delivery.shipping.deliveryAddress.address = u"Storgata 1"_qs;
        delivery.deliveryDate = QDateTime(QDate(2024, 5, 7), QTime(12, 0));
        QCOMPARE(delivery.getDisplayInfo(QString()),
            u"Storgata 1 | "_qs + toUserFacedTime(delivery.deliveryDate, true));
    }

    void servicesOfAProduct()
    {
        OrderDeliveryServiceProduct services { u"helmet"_qs,
            { product(u"fitting"_qs), product(u"engraving"_qs) }, { product(u"courier"_qs) } };
        QVERIFY(services.hasAnyServices());
        // Value services come first and freight services after them: 2 + 1 = 3 entries, with
        // courier last.
        const auto all = services.allServiceProductsWithType();
        QCOMPARE(all.size(), 3);
        QCOMPARE(all.last().storeProduct.productUid, u"courier"_qs);
        QCOMPARE(all.last().type, OrderDeliveryServiceProductTypeENUM::freight);
        QCOMPARE(all.first().type, OrderDeliveryServiceProductTypeENUM::value);

        using Type = ChosenService::Type;
        // Product, service uid and type must agree; the refused cases below break the type, then
        // the product.
        QVERIFY(services.isServiceProductPartOf(ChosenService {
            u"i1"_qs, u"helmet"_qs, 100, u"fitting"_qs, u"Fitting"_qs, Type::value }));
        QVERIFY(services.isServiceProductPartOf(ChosenService {
            u"i1"_qs, u"helmet"_qs, 100, u"courier"_qs, u"Courier"_qs, Type::freight }));
        // Listed among the value services only.
        QVERIFY(!services.isServiceProductPartOf(ChosenService {
            u"i1"_qs, u"helmet"_qs, 100, u"fitting"_qs, u"Fitting"_qs, Type::freight }));
        // Another product's service.
        QVERIFY(!services.isServiceProductPartOf(ChosenService {
            u"i2"_qs, u"bike"_qs, 100, u"fitting"_qs, u"Fitting"_qs, Type::value }));
        QVERIFY(!(OrderDeliveryServiceProduct { u"helmet"_qs, {}, {} }.hasAnyServices()));
    }

    void deliveryWithItsProviderMethod()
    {
        const DeliveryProviderWithMethod posten { { u"Posten"_qs, u"P"_qs, u"dp1"_qs },
            { .name = u"Home"_qs, .deliveryProviderMethodUid = u"dm1"_qs } };
        QCOMPARE(posten.label(), u"Posten - Home"_qs);
        OrderDelivery delivery;
        delivery.shipping.deliveryProviderMethodUid = u"dm1"_qs;
        QCOMPARE(
            OrderDeliveryWithDetails::fromDelivery(delivery, { posten }).deliveryProviderWithMethod,
            posten);
        // An unknown method uid leaves the provider empty instead of falling back to the one in
        // the list.
        delivery.shipping.deliveryProviderMethodUid = u"dm9"_qs;
        QVERIFY(!OrderDeliveryWithDetails::fromDelivery(delivery, { posten })
                     .deliveryProviderWithMethod);
    }
};

// The Q_OBJECT class sits in a .cpp, so its moc output is included after the class; ahead of it,
// the generated code would not compile.
ZADU_TEST(TestSalesDeliveryRules)
#include "test_sales_delivery_rules.moc"
