// The rules of order lines and orders: discounted unit prices and discount
// labels, delivered and credited quantities, what a line does to stock,
// whether an order may be parked with a validity date, and the customer,
// link and sale-screen row rules.

#include "data/models/notification_requests/notification_request_model.h"
#include "data/models/orders/order_line_model.h"
#include "data/models/orders/order_model.h"
#include "data/models/orders/order_request_model.h"
#include "test_registry.h"
#include "test_sales_support.h"

using namespace salesmodels;

namespace {
// Builds order lines by hand and checks what they and the orders holding them derive: prices,
// quantities, stock movements, links, customers and sale-screen rows. Quantities count hundredths,
// so a default line has one unit ordered and none delivered, and a negative ordered quantity makes
// it a return. Slots set the few fields a rule reads, then often put the line into an order to
// check the rule there too. Orders hold copies, so a line changed after that point must be changed
// through order.items.
OrderItem line(const QString &uid, qint64 ordered = 100, qint64 delivered = 0, qint64 credited = 0)
{
    OrderItem item;
    item.orderItemUid = uid;
    item.productUid = u"p-"_qs + uid;
    item.productType = ProductTypeENUM::stock;
    item.quantityOrdered = ordered;
    item.quantityDelivered = delivered;
    item.quantityCredited = credited;
    return item;
}

// The target ends up as the link's orderItemUid: it names the line pointed at, not the line that
// carries the link. The remaining texts are the same for each link, so checks differ by target and
// type alone.
OrderLinkType link(OrderLinkTypeResponseENUM type, const QString &toItem)
{
    return { u"o1"_qs, toItem, u"1001"_qs, u"s1"_qs, type };
}

// The uid is built from the key, so two properties with the same key also share a uid.
OrderProductLinePropertyResponse lineProperty(const QString &key, const QString &value)
{
    return { u"uid-"_qs + key, key, value };
}
} // namespace

// The class has no fields: slots build their own lines and orders and pass nothing on to one
// another.
class TestSalesOrderRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The quantity decides just the sign of the unit price; it doesn't multiply it.
    void itemPriceWithDiscount_data()
    {
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<qint64>("price");
        QTest::addColumn<qint64>("discount");
        QTest::addColumn<qint64>("expected");

        QTest::newRow("sale") << qint64(100) << qint64(10000) << qint64(2000) << qint64(8000);
        // 10000 - 2000 = 8000, then made negative because the quantity is below zero.
        QTest::newRow("return is negative")
            << qint64(-100) << qint64(10000) << qint64(2000) << qint64(-8000);
        // 1500 - 2000 is already -500. Simply flipping the sign would turn the return into +500,
        // so the sign has to be forced.
        QTest::newRow("return whose discount exceeds the price stays negative")
            << qint64(-100) << qint64(1500) << qint64(2000) << qint64(-500);
        // A sale keeps the plain difference, even below zero.
        QTest::newRow("sale whose discount exceeds the price")
            << qint64(100) << qint64(1500) << qint64(2000) << qint64(-500);
        QTest::newRow("no quantity counts as a sale")
            << qint64(0) << qint64(10000) << qint64(0) << qint64(10000);
        // 9999 - 999 = 9000. Half a unit returned still gives the full unit price, not -4500.
        QTest::newRow("fractional return")
            << qint64(-50) << qint64(9999) << qint64(999) << qint64(-9000);
    }
    void itemPriceWithDiscount()
    {
        QFETCH(qint64, quantity);
        QFETCH(qint64, price);
        QFETCH(qint64, discount);
        OrderItem item = line(u"i1"_qs, quantity);
        item.itemPrice = price;
        item.itemDiscountAmount = discount;
        // QTEST compares with the current row's column of that name, which is why "expected" isn't
        // fetched above.
        QTEST(item.itemPriceWithDiscount(), "expected");
    }

    // Percentages count hundredths of a percent, so 1250 is 12.5 % and 10000 is 100 %.
    void discountPrefix_data()
    {
        QTest::addColumn<qint64>("percentage");
        QTest::addColumn<QString>("prefix");

        QTest::newRow("amount discount") << qint64(0) << u"Discount amount"_qs;
        QTest::newRow("below one hundredth of a percent") << qint64(-5) << u"Discount amount"_qs;
        // The fraction is cut off, not rounded: 1250 / 100 gives 12.
        QTest::newRow("12.5 % shows whole percent") << qint64(1250) << u"Discount (12%)"_qs;
        QTest::newRow("10 %") << qint64(1000) << u"Discount (10%)"_qs;
        // 0.99 % is cut to 0 but is still a percentage discount, so the label keeps its percent
        // form.
        QTest::newRow("under one percent") << qint64(99) << u"Discount (0%)"_qs;
        QTest::newRow("everything") << qint64(10000) << u"Discount (100%)"_qs;
    }
    void discountPrefix()
    {
        // The expected prefixes are English texts, so the language must be set before
        // discountPrefix() runs.
        const Language english(u"en"_qs);
        QFETCH(qint64, percentage);
        OrderItem item = line(u"i1"_qs);
        item.itemDiscountPercentage = percentage;
        QTEST(item.discountPrefix(), "prefix");
        // The limit lies at 1, the smallest percentage: 0 and -5 are amount discounts, 99 is not.
        QCOMPARE(item.isAmountDiscounted(), percentage < 1);
    }

    void deliveredAndCreditedQuantities_data()
    {
        QTest::addColumn<qint64>("ordered");
        QTest::addColumn<qint64>("delivered");
        QTest::addColumn<qint64>("credited");
        QTest::addColumn<bool>("fullyDelivered");

        QTest::newRow("delivered all") << qint64(300) << qint64(300) << qint64(0) << true;
        // Credited units no longer need delivery: 200 + 100 covers the 300 ordered.
        QTest::newRow("delivered what was not credited")
            << qint64(300) << qint64(200) << qint64(100) << true;
        // 100 + 100 covers 200 of 300, so one unit is still to be delivered.
        QTest::newRow("credited part still to deliver")
            << qint64(300) << qint64(100) << qint64(100) << false;
        QTest::newRow("nothing delivered") << qint64(300) << qint64(0) << qint64(0) << false;
        // Returns compare the same way with both quantities negative; a test for "delivered above
        // zero" would miss them.
        QTest::newRow("return received") << qint64(-100) << qint64(-100) << qint64(0) << true;
        QTest::newRow("half a unit delivered of one and a half")
            << qint64(150) << qint64(50) << qint64(0) << false;
        QTest::newRow("empty line") << qint64(0) << qint64(0) << qint64(0) << true;
    }
    void deliveredAndCreditedQuantities()
    {
        QFETCH(qint64, ordered);
        QFETCH(qint64, delivered);
        QFETCH(qint64, credited);
        QFETCH(bool, fullyDelivered);

        OrderItem item = line(u"i1"_qs, ordered, delivered, credited);
        // With this action allowed, the serial number rule depends on delivery alone, so both
        // checks below expect the same answer.
        item.allowedActions = { AllowedActionENUM::serialnumber };
        QCOMPARE(item.isFullyDelivered(), fullyDelivered);
        QCOMPARE(item.isSerialnumberRequiredInCredit(), fullyDelivered);

        Order order;
        // The second line is fully delivered, so the order's answer depends on the line under
        // test.
        order.items = { item, line(u"done"_qs, 100, 100) };
        QCOMPARE(order.hasNoUndeliveredItems(), fullyDelivered);
        OrderDelivery delivery;
        delivery.orderItems = order.items;
        QCOMPARE(delivery.isItemsDelivered(), fullyDelivered);

        // A delivered gift card counts only on a sale line.
        order.items[0].productType = ProductTypeENUM::vexagiftcard;
        // The received return is fully delivered but expects false here, while the empty line,
        // with 0 ordered, expects true. The second line keeps its stock type, so it can't count as
        // a gift card.
        QCOMPARE(order.hasDeliveredZaduGiftcard(), fullyDelivered && ordered >= 0);
    }

    void displayedQuantities()
    {
        OrderItem item = line(u"i1"_qs, -150);
        // Whole units are cut toward zero: -1.5 shows as -1, not -2. The decimal form keeps the
        // half.
        QCOMPARE(item.quantityOrderedDisplayable(), -1);
        QCOMPARE(item.quantityOrderedDisplayableDecimal(), (std::variant<qint64, double>(-1.5)));
        item.quantityOrdered = 250;
        QCOMPARE(item.quantityOrderedDisplayableDecimal(), (std::variant<qint64, double>(2.5)));
        item.quantityOrdered = 300;
        // Whole amounts come back as qint64 and fractions as double. Variants holding different
        // types are unequal, so 3.0 would fail here.
        QCOMPARE(
            item.quantityOrderedDisplayableDecimal(), (std::variant<qint64, double>(qint64(3))));
        item.quantityReserved = 150;
        item.quantityDelivered = 100;
        QCOMPARE(item.quantityDeliveredDisplayable(), 1);
        // 150 reserved and 100 delivered make 250, shown as 2 whole units. The 300 ordered would
        // have shown 3.
        QCOMPARE(item.quantityTotalToDeliverDisplayable(), 2);
    }

    // The first row is the one accepted case; the others each change one value of it, so a failing
    // row points at the condition that broke.
    void parkingWithValidUntilDate_data()
    {
        QTest::addColumn<OrderTypeENUM>("type");
        QTest::addColumn<bool>("lineOnReceipt");
        QTest::addColumn<bool>("hasHandling");
        QTest::addColumn<qint64>("lifespanDays");
        QTest::addColumn<bool>("offered");

        QTest::newRow("order with a lifespan")
            << OrderTypeENUM::order << false << false << qint64(14) << true;
        QTest::newRow("no lifespan set")
            << OrderTypeENUM::order << false << false << qint64(0) << false;
        QTest::newRow("offer") << OrderTypeENUM::offer << false << false << qint64(14) << false;
        QTest::newRow("incoming payment")
            << OrderTypeENUM::payment << false << false << qint64(14) << false;
        QTest::newRow("a paid line")
            << OrderTypeENUM::order << true << false << qint64(14) << false;
        QTest::newRow("an order handling")
            << OrderTypeENUM::order << false << true << qint64(14) << false;
    }
    void parkingWithValidUntilDate()
    {
        QFETCH(OrderTypeENUM, type);
        QFETCH(bool, lineOnReceipt);
        QFETCH(bool, hasHandling);
        QFETCH(qint64, lifespanDays);

        Order order;
        order.type = type;
        order.items = { line(u"i1"_qs), line(u"i2"_qs) };
        // The receipt goes on the second line, so looking at the first line alone would miss it.
        if (lineOnReceipt)
            order.items[1].orderReceiptUid = u"or1"_qs;
        if (hasHandling)
            order.orderhandlings = { OrderHandling { .handlingUid = u"h1"_qs } };
        QTEST(order.orderCanBeParkedWithValidUntilDate(lifespanDays), "offered");
    }

    // The sign of the ordered quantity picks the deliver or the receive names. With nothing
    // delivered, the reserved quantity separates "later" from "none". With something delivered, a
    // reservation type gives "partial"; without one, the receipt separates done earlier from done
    // now.
    void warehouseTransaction_data()
    {
        QTest::addColumn<qint64>("ordered");
        QTest::addColumn<qint64>("delivered");
        QTest::addColumn<qint64>("reserved");
        QTest::addColumn<SalesReservationTypeENUM>("reservation");
        QTest::addColumn<QString>("receipt");
        QTest::addColumn<OrderItemWarehouseTransaction>("transaction");

        using R = SalesReservationTypeENUM;
        using T = OrderItemWarehouseTransaction;
        // The reservation type alone doesn't make it "later": the reserved quantity is 0.
        QTest::newRow("nothing yet")
            << qint64(100) << qint64(0) << qint64(0) << R::warehouse << QString() << T::deliverNone;
        QTest::newRow("reserved, later") << qint64(100) << qint64(0) << qint64(100)
                                         << R::purchaseorder << QString() << T::deliverLater;
        QTest::newRow("reserved and delivered reads partial even when all is out") << qint64(
            100) << qint64(100) << qint64(0) << R::warehouse << QString() << T::deliverPartial;
        QTest::newRow("delivered on a receipt")
            << qint64(100) << qint64(100) << qint64(0) << R::none << u"or1"_qs << T::delivered;
        QTest::newRow("delivered now")
            << qint64(100) << qint64(100) << qint64(0) << R::none << QString() << T::deliverNow;
        QTest::newRow("return, nothing yet")
            << qint64(-100) << qint64(0) << qint64(0) << R::none << QString() << T::receiveNone;
        QTest::newRow("return reserved, later") << qint64(-100) << qint64(0) << qint64(-100)
                                                << R::warehouse << QString() << T::receiveLater;
        // Half is in and half still reserved, -50 each, out of -100 ordered.
        QTest::newRow("return reserved, partly in")
            << qint64(-100) << qint64(-50) << qint64(-50) << R::warehouse << QString()
            << T::receivePartial;
        QTest::newRow("return received")
            << qint64(-100) << qint64(-100) << qint64(0) << R::none << u"or1"_qs << T::received;
        // An unknown reservation type counts like none; otherwise this would read as partial.
        QTest::newRow("return received now") << qint64(-100) << qint64(-100) << qint64(0)
                                             << R::unknown << QString() << T::receiveNow;
    }
    void warehouseTransaction()
    {
        QFETCH(qint64, ordered);
        QFETCH(qint64, delivered);
        QFETCH(qint64, reserved);
        QFETCH(SalesReservationTypeENUM, reservation);
        QFETCH(QString, receipt);
        OrderItem item = line(u"i1"_qs, ordered, delivered);
        item.quantityReserved = reserved;
        item.reservationType = reservation;
        item.orderReceiptUid = receipt;
        QTEST(item.warehouseTransaction(), "transaction");
    }

    void deliverableLines()
    {
        OrderItem stock = line(u"stock"_qs);
        // Nothing is reserved or delivered yet, so there is nothing to hand out. Reserving one
        // unit changes that.
        QVERIFY(!stock.isDeliverable());
        stock.quantityReserved = 100;
        QVERIFY(stock.isDeliverable());
        QVERIFY(stock.isShippable());

        // Copied after the reservation is set, so the product type is the one difference from the
        // deliverable line. The insurance and freight copies below work the same way with their
        // links.
        OrderItem nonPhysical = stock;
        nonPhysical.productType = ProductTypeENUM::nonPhysical;
        QVERIFY(!nonPhysical.isDeliverable());
        // A non-physical service is still shippable; a package never is.
        QVERIFY(nonPhysical.isShippable());
        nonPhysical.productType = ProductTypeENUM::packageDynamic;
        QVERIFY(!nonPhysical.isShippable());

        OrderItem insurance = stock;
        insurance.orderLinks = { link(OrderLinkTypeResponseENUM::insurance, u"stock"_qs) };
        QVERIFY(!insurance.isDeliverable());
        OrderItem freight = stock;
        freight.orderLinks = { link(OrderLinkTypeResponseENUM::freightService, u"stock"_qs) };
        // Freight is the reverse of the non-physical service: it can be delivered but not shipped.
        QVERIFY(freight.isDeliverable());
        QVERIFY(!freight.isShippable());

        Order order;
        order.items = { stock, insurance, line(u"nothing"_qs) };
        // One of three counts: the insurance is ruled out by its link despite its reservation, and
        // the last line has nothing reserved.
        QCOMPARE(order.deliverableItems().size(), 1);
        // A deliverable line isn't enough; it must also be on a receipt, which the next step adds.
        QVERIFY(!order.hasItemsReadyToBeDeliveredOut());
        order.items[0].orderReceiptUid = u"or1"_qs;
        QVERIFY(order.hasItemsReadyToBeDeliveredOut());
    }

    void reservationReceivedFromAPurchaseOrder()
    {
        OrderItem item = line(u"i1"_qs);
        item.reservationType = SalesReservationTypeENUM::warehouse;
        QVERIFY(!item.isReceivedFromAPurchaseOrder());
        // A receivement without a date doesn't count as received.
        item.reservationDetails.receivement = SalesReservationReceivement {};
        QVERIFY(!item.isReceivedFromAPurchaseOrder());
        item.reservationDetails.receivement->receivedAt = utc(3, 10);
        QVERIFY(item.isReceivedFromAPurchaseOrder());
        // The received date is still set, so this shows that the reservation type must be
        // warehouse as well.
        item.reservationType = SalesReservationTypeENUM::purchaseOrderConfirmed;
        QVERIFY(!item.isReceivedFromAPurchaseOrder());
        QVERIFY(item.isReserved());
        // A confirmed purchase order is a reservation but doesn't count as from purchase, while a
        // requested one does.
        QVERIFY(!item.isFromPurchase());
        item.reservationType = SalesReservationTypeENUM::requestPurchaseorder;
        QVERIFY(item.isFromPurchase());
        item.reservationType = SalesReservationTypeENUM::none;
        QVERIFY(!item.isReserved());
        // A line without a reservation still counts as coming from the warehouse.
        QVERIFY(item.isFromWarehouse());
    }

    void deliveryAllowedFromADate()
    {
        // Holds the time at utc(10, 12), so utc(11) lies ahead and utc(10, 11) behind. With the
        // real clock, the answers would depend on the day of the run.
        const ScopedFixedClock now(utc(10, 12));
        OrderItem item = line(u"i1"_qs);
        item.allowDelivery = AllowDeliveryENUM::notBeforeDate;
        // "Not before" without a date holds nothing back.
        QVERIFY(!item.allowDeliveryIsNoOrInFuture());
        item.allowDeliveryFromDate = utc(11);
        QVERIFY(item.allowDeliveryIsNoOrInFuture());
        item.allowDeliveryFromDate = utc(10, 11);
        QVERIFY(!item.allowDeliveryIsNoOrInFuture());
        // A plain "no" blocks although the date has passed, and a plain "yes" below allows
        // although the date lies ahead: the date matters for notBeforeDate alone.
        item.allowDelivery = AllowDeliveryENUM::no;
        QVERIFY(item.allowDeliveryIsNoOrInFuture());
        item.allowDelivery = AllowDeliveryENUM::yes;
        item.allowDeliveryFromDate = utc(11);
        QVERIFY(!item.allowDeliveryIsNoOrInFuture());
    }

    void lineProperties()
    {
        OrderItem item = line(u"i1"_qs);
        QCOMPARE(item.reference(), QString());
        item.properties = { lineProperty(u"VEXAGIFTCARD_NUMBER"_qs, u"6000"_qs),
            lineProperty(u"ORDERITEM_REFERENCE"_qs, u"PO-77"_qs),
            lineProperty(u"CONSENT_TO_RECURRING_PAYMENT"_qs, u"  ACCEPT "_qs) };
        QCOMPARE(item.reference(), u"PO-77"_qs);
        QVERIFY(item.hasGiftCardNumber());
        // Blanks around the consent value are ignored, so "  ACCEPT " counts as given.
        QVERIFY(!item.hasMissingCustomerConsentForRecurringPayment());
        // This second consent property, in lower case, makes consent missing although the accepted
        // one is still there.
        item.properties.append(lineProperty(u"CONSENT_TO_RECURRING_PAYMENT"_qs, u"accept"_qs));
        QVERIFY(item.hasMissingCustomerConsentForRecurringPayment());

        Order order;
        order.items = { item, item, line(u"i2"_qs) };
        QVERIFY(order.hasMissingCustomerConsentForRecurringPayment());
        // Counts properties, not lines, and accepted ones too: two copies of the line with two
        // consent properties each give 2 x 2 = 4, and the third line has none.
        QCOMPARE(order.numberCustomerConsentForRecurringPayment(), 4);
        // Index 1 is the reference. The create form keeps key and value and drops the uid.
        QCOMPARE(item.properties[1].toZaduCoreCreate(),
            (OrderProductLineProperty { u"ORDERITEM_REFERENCE"_qs, u"PO-77"_qs }));
    }

    void linksBetweenLines()
    {
        OrderItem helmet = line(u"helmet"_qs);
        // A link's type tells the role of the line that carries it: the helmet is "insured" and
        // points at its insurance, which points back with "insurance".
        helmet.orderLinks = { link(OrderLinkTypeResponseENUM::insured, u"ins"_qs),
            link(OrderLinkTypeResponseENUM::hasService, u"fit"_qs) };
        OrderItem insurance = line(u"ins"_qs);
        insurance.orderLinks = { link(OrderLinkTypeResponseENUM::insurance, u"helmet"_qs) };
        OrderItem fitting = line(u"fit"_qs);
        // Both links lead to the helmet, so the lookup below must list it once, not twice.
        fitting.orderLinks = { link(OrderLinkTypeResponseENUM::service, u"helmet"_qs),
            link(OrderLinkTypeResponseENUM::unknown, u"helmet"_qs) };
        OrderItem credit = line(u"credit"_qs, -100);
        credit.orderLinks = { link(OrderLinkTypeResponseENUM::credit, u"elsewhere"_qs) };
        OrderItem plain = line(u"plain"_qs);

        QVERIFY(helmet.hasInsurance() && helmet.hasService() && !helmet.isInsurance());
        QCOMPARE(helmet.insuranceLink()->orderItemUid, u"ins"_qs);
        QVERIFY(insurance.isInsurance() && insurance.insuredLink());
        QVERIFY(fitting.isService() && !fitting.isFreightService());

        Order order;
        order.items = { helmet, insurance, fitting, credit, plain };
        const auto linked = order.orderItemsWithLinkedOrderItems();
        // Four of five lines: the plain one has no links and is left out, while the credit line
        // stays even though its target isn't in this order. The checks below rely on the result
        // keeping the order of the lines.
        QCOMPARE(linked.size(), 4);
        QCOMPARE(linked[0].orderItem.orderItemUid, u"helmet"_qs);
        QCOMPARE(linked[0].linkedOrderItems, (QList<OrderItem> { insurance, fitting }));
        QCOMPARE(linked[2].linkedOrderItems, (QList<OrderItem> { helmet }));
        // A link to a line of another order finds nothing here.
        QVERIFY(linked[3].linkedOrderItems.isEmpty());
        // Searches by the line being credited and returns the crediting line. The helmet is also a
        // link target, but not of a credit link, so it finds nothing.
        QCOMPARE(order.getOrderItemCreditLinkedTo(u"elsewhere"_qs)->orderItemUid, u"credit"_qs);
        QVERIFY(!order.getOrderItemCreditLinkedTo(u"helmet"_qs));
        QCOMPARE(order.uniqueProductUids().size(), 5);
    }

    void customerOfTheOrder()
    {
        Order order;
        // Both dates are set and differ, so the result shows which one is used: the raw creation
        // time for an offer, the order date for an order.
        order.type = OrderTypeENUM::offer;
        order.createdAtRaw = utc(1);
        order.orderDate = utc(5);
        QCOMPARE(order.createdAt(), utc(1));
        order.type = OrderTypeENUM::order;
        QCOMPARE(order.createdAt(), utc(5));

        // An address of blanks alone counts as empty, so it doesn't make a guest customer; a last
        // name does.
        order.customerAddress.address = u"   "_qs;
        QVERIFY(order.customerAddress.isEmpty());
        QVERIFY(!order.hasGuestCustomer() && !order.hasCustomerAny());
        order.customerAddress.lastname = u"Nordmann"_qs;
        QVERIFY(order.hasGuestCustomer() && order.hasCustomerAny());
        // With a customer uid the customer is no longer a guest, although the address is still
        // filled in.
        order.customerUid = u"c1"_qs;
        QVERIFY(!order.hasGuestCustomer() && order.hasCustomerAny());

        QVERIFY(!order._getNotificationMobile());
        QVERIFY(!NotificationInfo::fromOrder(order));
        // Numbers are added from the least to the most preferred source: invoice address, customer
        // address, contact. Each new one must replace the last; adding them the other way round
        // would hide the weaker sources.
        order.invoiceAddress.mobile = u"+4790000003"_qs;
        QCOMPARE(order._getNotificationMobile(), u"+4790000003"_qs);
        order.customerAddress.mobile = u"+4790000002"_qs;
        QCOMPARE(order._getNotificationMobile(), u"+4790000002"_qs);
        order.customerContact.mobile = u"+4790000001"_qs;
        QCOMPARE(
            NotificationInfo::fromOrder(order), (NotificationInfo { u"+4790000001"_qs, u"c1"_qs }));
        order.customerUid = QString();
        // An empty customer uid becomes "none" instead of being passed on as an empty text.
        QCOMPARE(NotificationInfo::fromOrder(order)->customerUid, std::nullopt);
    }

    void centralWarehouseLines()
    {
        Order order;
        order.items = { line(u"i1"_qs), line(u"i2"_qs) };
        order.items[1].warehouseUid = u"central"_qs;
        // Without a central warehouse uid the answer is no, even though a line names a warehouse
        // and the other has none.
        QVERIFY(!order.hasOrderItemsFromCentralWarehouse(std::nullopt));
        QVERIFY(order.hasOrderItemsFromCentralWarehouse(u"central"_qs));
        QVERIFY(!order.hasOrderItemsFromCentralWarehouse(u"other"_qs));
    }

    void rowsOfTheSaleScreen()
    {
        OrderItem item = line(u"i1"_qs);
        item.note = u"Gift wrap"_qs;
        item.totalDiscountAmount = 500;
        const OrderDiscount discount { .orderDiscountUid = u"d1"_qs,
            .orderItemUids = { u"i1"_qs } };
        // Both rows use the same line, which has a discount amount of 500, so differing answers
        // come from the row's type and its own discount, not from the line.
        const OrderLine product { OrderLineType::product, std::nullopt, discount, item, {} };
        const OrderLine note { OrderLineType::note, std::nullopt, std::nullopt, item, {} };
        QCOMPARE(product.uniqueId(), u"i1"_qs);
        // The note text goes in front of the line's uid; otherwise the note row and the product
        // row of one line would share an id.
        QCOMPARE(note.uniqueId(), u"Gift wrapi1"_qs);
        QVERIFY(product.hasDiscount() && !note.hasDiscount());
        QVERIFY(product.isSelectable() && !note.isSelectable());
        QVERIFY(product.isReordable() && note.isReordable());

        OrderLine withComponents = product;
        withComponents.packageComponentLines = { note };
        // Equality leaves component lines out, so a change in them alone can't be detected by
        // comparing rows.
        QCOMPARE(withComponents, product);

        OrderItem component = item;
        component.orderLinks = { link(OrderLinkTypeResponseENUM::package, u"pkg"_qs) };
        // A package link pins a component in place even when its row is a product row. In the next
        // check the row type service does the same without a link.
        QVERIFY(!(OrderLine { OrderLineType::product, {}, {}, component, {} }.isReordable()));
        QVERIFY(!(OrderLine { OrderLineType::service, {}, {}, item, {} }.isReordable()));

        Order order;
        order.discounts = { discount };
        // Found through the discount's list of line uids: "i1" is in it and "i9" is not. The
        // campaign lookup finds nothing, as this discount carries no campaign.
        QCOMPARE(order.getOrderItemDiscount(u"i1"_qs), discount);
        QVERIFY(!order.getOrderItemCampaignDiscount(u"i1"_qs));
        QVERIFY(!order.getOrderItemDiscount(u"i9"_qs));
    }
};

ZADU_TEST(TestSalesOrderRules)
#include "test_sales_order_rules.moc"
