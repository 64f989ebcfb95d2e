// Purchasing records: purchase orders and their rules, the requests around
// them, purchase requests and their split into order lines, goods receipts,
// internal purchase orders and suppliers.

#include "data/models/parties/store_model.h"
#include "data/models/purchasing/internal_purchase_order_model.h"
#include "data/models/purchasing/purchase_order_request_model.h"
#include "data/models/purchasing/purchase_order_work_model.h"
#include "data/models/purchasing/purchase_request_model.h"
#include "data/models/purchasing/receivement_model.h"
#include "data/models/purchasing/supplier_model.h"
#include "test_models_support.h"
#include "test_registry.h"

using namespace modelstest;

namespace {
// Converts the fixture again on each call and returns the order by value, so a test can alter its
// order without affecting another.
PurchaseOrder fixtureOrder()
{
    return PurchaseOrder::fromZaduCore(
        wireFixture<wire::PurchaseOrderResponseSchema>("purchase_order.json"));
}

// Each pair is an ordered quantity, in hundredths of a unit, and a note, where an empty text means
// no note. The total is passed separately, so a row can make it larger or smaller than the sum of
// its lines.
PurchaseRequestProduct requestWithLines(
    qint64 total, const QList<std::pair<qint64, QString>> &lines)
{
    PurchaseRequestProduct product;
    product.productUid = QStringLiteral("prod-42");
    product.totalQuantityOrdered = total;
    // Two orders, the lines spread over them.
    PurchaseRequestOrder first;
    PurchaseRequestOrder second;
    // Even indexes go to the first order and odd ones to the second. With three lines, 0 and 2
    // share an order and 1 stands alone, so a row with three noted lines would come out as 0, 2, 1
    // when walked order by order.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        PurchaseRequestOrderItem item;
        item.orderItemUid = QStringLiteral("oi-%1").arg(i);
        item.quantityOrdered = lines[i].first;
        item.note = lines[i].second;
        (i % 2 ? second : first).items.append(item);
    }
    // The list takes copies of the two orders, so it has to be filled after the loop; set earlier,
    // it would hold two orders without lines.
    product.orders = { first, second };
    return product;
}

// Reduces the created lines to quantity and note, so they can be compared with the expected pairs
// in a data row.
QList<std::pair<qint64, QString>> created(const QList<PurchaseOrderItemCreate> &lines)
{
    QList<std::pair<qint64, QString>> out;
    for (const PurchaseOrderItemCreate &line : lines) {
        // The expected product adds nothing to the text. Any other uid is appended to the note, as
        // in "gift of prod-7", so a line for the wrong product fails the comparison and shows its
        // uid.
        const QString product
            = line.productUid == u"prod-42" ? QString() : u" of "_qs + line.productUid;
        out.append({ line.quantityOrdered, line.note.value_or(u"<none>"_qs) + product });
    }
    return out;
}
} // namespace

using Lines = QList<std::pair<qint64, QString>>;
// The alias gives the macro a name without a comma. Written out, the comma inside
// std::pair<qint64, QString> would split the type into two macro arguments. The declarations let
// the data columns carry these types through Qt's meta-type system.
Q_DECLARE_METATYPE(Lines)
Q_DECLARE_METATYPE(std::optional<QDateTime>)

class TestModelsPurchasing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void purchaseOrderFromWire()
    {
        const PurchaseOrder order = fixtureOrder();
        QCOMPARE(order.purchaseNumber, QStringLiteral("P-1001"));
        QCOMPARE(order.status, PurchaseOrderStatusENUM::partiallyReceived);
        // The pair is wrapped in parentheses because the preprocessor would otherwise take the
        // comma inside the braces as separating macro arguments.
        QCOMPARE(order.currency, (PurchaseOrderCurrency { u"EUR"_qs, 1150 }));
        QCOMPARE(order.invoiceAddress.vatNumber, QStringLiteral("NO999"));
        QVERIFY(!order.reserveAfter.has_value()); // the backend's minimum date
        QCOMPARE(order.items.size(), 2);

        // The fixture lists the component line, poi-1, before the package line, poi-0, that it
        // belongs to. Many tests below pick items[0] or items[1] by that order, so reordering the
        // fixture would break them.
        const PurchaseOrderItem &component = order.items[0];
        QCOMPARE(component.purchaseOrderItemUid, QStringLiteral("poi-1"));
        QCOMPARE(component.productSerialNoRequired, SerialNoRequiredENUM::onReceive);
        QVERIFY(component.isSerialnumberRequiredOnReceive());
        QCOMPARE(component.expectedDeliveryDate->date(), QDate(2025, 2, 14));
        QCOMPARE(component.receivementItems.size(), 3);
        QCOMPARE(component.receivementItems[0].receivementStatus, ReceivementStatusENUM::confirmed);
        // A receipt whose status has no client value is kept with the status unknown, so the list
        // still has all three receipts.
        QCOMPARE(component.receivementItems[2].receivementStatus, ReceivementStatusENUM::unknown);
        QCOMPARE(component.receivementItems[0].serialnumber, QStringLiteral("SN-77"));
        QCOMPARE(component.receivementItems[0].unitCost, 21500);
        QCOMPARE(component.localCurrency.totalLinePrice, 43000);

        const PurchaseOrderItem &package = order.items[1];
        QCOMPARE(package.reservations.size(), 2);
        QCOMPARE(package.reservations[0].reservationType,
            SalesReservationTypeENUM::purchaseOrderConfirmed);
        QCOMPARE(package.reservations[1].reservationType, SalesReservationTypeENUM::warehouse);
        // The reserved quantity comes from the reservations, not the wire key.
        QCOMPARE(component.quantityReserved(), 100);
        // The package line has two reservations that add up to 200, that is two units, as
        // quantities count in hundredths.
        QCOMPARE(package.quantityReserved(), 200);

        // A second, separate conversion must give an equal order, which holds only if equality
        // compares contents.
        QCOMPARE(fixtureOrder(), order);
    }

    // The backend writes a minimum date where it has none. The rows place the limit at the year
    // 1000: anything earlier is read as no date, and 1 January 1000 is the first date kept.
    void reserveAfterAndTheBackendsMinimumDate_data()
    {
        QTest::addColumn<QString>("wireDate");
        QTest::addColumn<std::optional<QDateTime>>("expected");

        QTest::newRow("year 1") << "0001-01-01T00:00:00.000Z" << std::optional<QDateTime>();
        QTest::newRow("year 999") << "0999-12-31T00:00:00" << std::optional<QDateTime>();
        // The text has no zone, so it is read as local time, whereas the row ending in Z expects
        // UTC. A conversion that took both as UTC would fail here on a machine in another zone.
        QTest::newRow("1 January 1000, local midnight")
            << "1000-01-01T00:00:00" << std::optional(QDateTime(QDate(1000, 1, 1), QTime(0, 0)));
        QTest::newRow("1 May 2024")
            << "2024-05-01T00:00:00.000Z"
            << std::optional(QDateTime(QDate(2024, 5, 1), QTime(0, 0), Qt::UTC));
    }

    void reserveAfterAndTheBackendsMinimumDate()
    {
        QFETCH(QString, wireDate);
        QFETCH(std::optional<QDateTime>, expected);
        const auto wire = wireFixture<wire::PurchaseOrderResponseSchema>(
            "purchase_order.json", [&](QJsonObject &o) { o[u"reserveAfter"] = wireDate; });
        // The comparison is between optionals, so a minimum date that slipped through as a real
        // value would fail against the empty one.
        QCOMPARE(PurchaseOrder::fromZaduCore(wire).reserveAfter, expected);
    }

    // A line's expected date is a date on the wire; the backend's minimum
    // comes as a full date-time, as it writes it.
    void aLinesExpectedDateAndTheBackendsMinimumDate_data()
    {
        QTest::addColumn<QString>("wireDate");
        QTest::addColumn<std::optional<QDateTime>>("expected");

        // The same minimum comes in two shapes, with and without a time, and both must be
        // recognised as no date.
        QTest::newRow("year 1") << "0001-01-01T00:00:00Z" << std::optional<QDateTime>();
        QTest::newRow("year 1, a date") << "0001-01-01" << std::optional<QDateTime>();
        QTest::newRow("year 999") << "0999-12-31" << std::optional<QDateTime>();
        // The first date that is kept. A plain date becomes midnight local time, not midnight UTC,
        // so the day stays the same when it is shown to the user.
        QTest::newRow("1 January 1000")
            << "1000-01-01" << std::optional(QDateTime(QDate(1000, 1, 1), QTime(0, 0)));
        QTest::newRow("14 February 2025")
            << "2025-02-14" << std::optional(QDateTime(QDate(2025, 2, 14), QTime(0, 0)));
    }

    void aLinesExpectedDateAndTheBackendsMinimumDate()
    {
        QFETCH(QString, wireDate);
        QFETCH(std::optional<QDateTime>, expected);
        const auto wire = wireFixture<wire::PurchaseOrderResponseSchema>(
            "purchase_order.json", [&](QJsonObject &o) {
                // Qt's JSON getters return copies, so every level has to be written back: the line
                // into the array, then the array into the order. Without either step the order
                // would keep the date from the fixture.
                QJsonArray items = o[u"items"].toArray();
                QJsonObject first = items[0].toObject();
                first[u"expectedDeliveryDate"] = wireDate;
                items[0] = first;
                o[u"items"] = items;
            });
        // value(0) gives a default line when the list is empty, where an index would read out of
        // bounds.
        const std::optional<QDateTime> read
            = PurchaseOrder::fromZaduCore(wire).items.value(0).expectedDeliveryDate;
        QCOMPARE(read, expected);
        // QDateTime equality compares moments, and on a machine set to UTC midnight local time and
        // midnight UTC are the same one. The time spec is therefore checked separately, when there
        // is a date to check.
        if (read)
            QCOMPARE(read->timeSpec(), Qt::LocalTime);
    }

    void availabilityForReservation_data()
    {
        QTest::addColumn<std::optional<QDateTime>>("reserveAfter");
        QTest::addColumn<bool>("available");

        // Must be the same day as the fixed clock in availabilityForReservation(); the rows are
        // laid out around it, so the two have to be changed together.
        const QDate today(2025, 3, 12);
        QTest::newRow("no date") << std::optional<QDateTime>() << true;
        // The rule looks at whole days. At 10:30 today, 23:59 yesterday is less than eleven hours
        // ago, yet the order is available because the day has changed.
        QTest::newRow("yesterday, late")
            << std::optional(QDateTime(today.addDays(-1), QTime(23, 59))) << true;
        // Same day and month, one year back: a comparison that ignored the year would take this
        // for today.
        QTest::newRow("last year")
            << std::optional(QDateTime(QDate(2024, 3, 12), QTime(12, 0))) << true;
        // Midnight has already passed when the clock says 10:30, but the order is still held back:
        // the reserve date itself doesn't count as after. The evening row gives the same answer
        // from the other side of the clock.
        QTest::newRow("today, midnight") << std::optional(QDateTime(today, QTime(0, 0))) << false;
        QTest::newRow("today, evening") << std::optional(QDateTime(today, QTime(20, 0))) << false;
        QTest::newRow("tomorrow") << std::optional(QDateTime(today.addDays(1), QTime(0, 0)))
                                  << false;
    }

    void availabilityForReservation()
    {
        QFETCH(std::optional<QDateTime>, reserveAfter);
        QFETCH(bool, available);
        // The clock needs a name so that it lives to the end of the function. An unnamed temporary
        // would be destroyed at the end of this line, before the order is asked.
        ScopedFixedClock clock(QDateTime(QDate(2025, 3, 12), QTime(10, 30)));
        PurchaseOrder order = fixtureOrder();
        order.reserveAfter = reserveAfter;
        QCOMPARE(order.isAvailableForReservation(), available);
        // A line paired with its order must give the same answer as the order, and it carries the
        // purchase number along so it can be shown without the order at hand.
        const auto line = PurchaseOrderItemWithOrderInfo::fromPurchaseOrder(order, order.items[0]);
        QCOMPARE(line.isAvailableForReservation(), available);
        QCOMPARE(line.purchaseNumber, QStringLiteral("P-1001"));
    }

    void linesOfAProduct()
    {
        const PurchaseOrder order = fixtureOrder();
        // Both lines are of one product; the component line is skipped.
        QCOMPARE(order.items[0].packageParentPurchaseOrderItemUid(), QStringLiteral("poi-0"));
        QVERIFY(order.items[0].hasPackageParentLink());
        QVERIFY(!order.items[0].isPackageProduct());
        QVERIFY(order.items[1].isPackageProduct());
        QVERIFY(!order.items[1].hasPackageParentLink());
        // The component comes first in the list, yet the package line is found, so the lookup
        // can't simply take the first line with the product uid.
        QCOMPARE(order.getItem(u"prod-42"_qs)->purchaseOrderItemUid, QStringLiteral("poi-0"));
        // An unknown product gives an empty optional, so the result has to be checked before it is
        // read.
        QVERIFY(!order.getItem(u"prod-none"_qs).has_value());

        QVERIFY(order.hasProduct(u"prod-42"_qs));
        QCOMPARE(order.getQuantityOrderedOfItem(u"prod-42"_qs), 750);
        // For quantities an unknown product gives 0 and not an empty value, so sums over several
        // products need no special case.
        QCOMPARE(order.getQuantityOrderedOfItem(u"prod-none"_qs), 0);
        // Unlike getItem(), the sum does include the component line: 100 reserved there plus 200
        // on the package makes 300.
        QCOMPARE(order.getQuantityReservedOfItem(u"prod-42"_qs), 300);
        // This counts reservation records and not their quantity: two on the package line and one
        // on the component.
        QCOMPARE(order.reservationsCount(), 3);
        QVERIFY(order.hasReservations());
    }

    // The result is a set of receipt uids, so their order doesn't matter and a receipt that occurs
    // twice is counted once.
    void receivedReceiptsReadTheLinesOwnStatus()
    {
        // " Received" counts (trimmed, any case); "PENDING" does not.
        QCOMPARE(fixtureOrder().items[0].receivedReceivementUids(),
            (QSet<QString> { u"r-1"_qs, u"r-3"_qs }));
        QVERIFY(fixtureOrder().items[1].receivedReceivementUids().isEmpty());
    }

    // A line has unhandled reservations when goods have been received and a reservation made
    // against the purchase order is still there. The steps below take away one condition at a
    // time.
    void unhandledReservationsWaitForReceivedGoods()
    {
        const PurchaseOrder order = fixtureOrder();
        QVERIFY(order.items[0].hasUnhandledReservations()); // 2 received, one on order
        QVERIFY(!order.items[1].hasUnhandledReservations()); // nothing received yet
        // The first argument of copyWith is the received quantity. A hundredth of a unit is
        // enough: the rule asks whether anything has arrived, not whether it covers the
        // reservations.
        QVERIFY(order.items[1].copyWith(1).hasUnhandledReservations());
        // One such line is enough for the whole order: the first line qualifies and the second
        // doesn't.
        QVERIFY(order.hasUnhandledReservations());

        // Received goods are set to one unit first, so that the missing purchase order reservation
        // is the one reason left for the answer to be false.
        PurchaseOrderItem warehouseOnly = order.items[1].copyWith(100);
        // Removes the reservation of type purchaseOrderConfirmed and leaves the one of type
        // warehouse, which needs no handling when goods arrive. This relies on their order in the
        // fixture.
        warehouseOnly.reservations.removeFirst();
        QVERIFY(warehouseOnly.hasReservations());
        QVERIFY(!warehouseOnly.hasUnhandledReservations());
    }

    void copies()
    {
        const PurchaseOrderItem line = fixtureOrder().items[0];
        // An empty optional means that the field keeps its value, so the sort order can be changed
        // without repeating the received quantity. Called without arguments, copyWith gives an
        // equal line.
        const PurchaseOrderItem resorted = line.copyWith(std::nullopt, 300);
        QCOMPARE(resorted.sortOrder, 300);
        QCOMPARE(resorted.quantityReceived, line.quantityReceived);
        QCOMPARE(line.copyWith(), line);

        const PurchaseOrder order = fixtureOrder();
        QList<PurchaseOrderItem> reversed = order.items;
        std::reverse(reversed.begin(), reversed.end());
        // The order of the lines is part of equality: the same lines reversed make a different
        // order.
        QVERIFY(!(order.copyWith(reversed) == order));
        QCOMPARE(order.copyWith(order.items), order);
    }

    // Quantities in part units count exactly: 2,5 units cost 2,5 unit prices.
    void lineTotalsAreExact_data()
    {
        // The expected total is perUnit times quantity divided by 100, because a quantity of 100
        // is one unit. For whole units: 21000 * 500 / 100 = 105000.
        QTest::addColumn<qint64>("perUnit");
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<qint64>("total");

        QTest::newRow("whole units") << qint64(21000) << qint64(500) << qint64(105000);
        QTest::newRow("two and a half") << qint64(1000) << qint64(250) << qint64(2500);
        // 12345 * 250 / 100 = 30862.5, which becomes 30863. Cutting off the fraction or rounding
        // half to even would both give 30862.
        QTest::newRow("half a hundredth rounds away from zero")
            << qint64(12345) << qint64(250) << qint64(30863);
        QTest::newRow("below one unit") << qint64(1000) << qint64(50) << qint64(500);
        // 999 * 1 / 100 = 9.99, which rounds to 10. Dividing in integers would give 9.
        QTest::newRow("a hundredth of a unit") << qint64(999) << qint64(1) << qint64(10);
        // -1001 * 150 / 100 = -1501.5, which becomes -1502. Adding a half and rounding down would
        // give -1501, so this row shows that negative halves also move away from zero.
        QTest::newRow("negative") << qint64(-1001) << qint64(150) << qint64(-1502);
    }

    void lineTotalsAreExact()
    {
        QFETCH(qint64, perUnit);
        QFETCH(qint64, quantity);
        QFETCH(qint64, total);
        // The same amount goes into unit price, freight and discount, so one expected total serves
        // the three methods and each must follow the same rounding.
        PurchaseOrderItem line;
        line.unitPrice = perUnit;
        line.freightAmount = perUnit;
        line.localCurrency.discountAmount = perUnit;
        line.quantityOrdered = quantity;
        // A line total unrelated to price and quantity. The last check on this line expects 7 +
        // total, so the method has to add the freight to the stored line total and not to a
        // freshly computed one. With 1000 and 250 that is 7 + 2500 = 2507.
        line.totalLinePrice = 7;
        QCOMPARE(line.totalCostBeforeFreightAndDiscount().asIntApiValue(), total);
        QCOMPARE(line.totalFreightAmount().asIntApiValue(), total);
        QCOMPARE(line.totalDiscountAmount().asIntApiValue(), total);
        QCOMPARE(line.totalCostWithFreightWithoutDiscount().asIntApiValue(), 7 + total);

        // Lines of internal purchase orders follow the same rule and rounding, but return the
        // amount as a plain integer.
        InternalPurchaseOrderItem internal;
        internal.costPrice = perUnit;
        internal.quantityOrdered = quantity;
        QCOMPARE(internal.totalCostPrice(), total);
    }

    void orderTotalsAndCurrency()
    {
        const PurchaseOrder order = fixtureOrder();
        // The expected values are written as sums to show each line's share: 105000 + 30862 =
        // 135862 in total, and 130862 once the freight of 5000 is taken off.
        QCOMPARE(order.totalCost(), 105000 + 30862);
        QCOMPARE(order.totalCostWithoutFreight(), 105000 + 30862 - 5000);
        // The total in local currency is summed separately, 43000 + 30000 = 73000, and can't be
        // compared with the figures above.
        QCOMPARE(order.totalCostInLocalCurrency(), 43000 + 30000);
        QVERIFY(!order.allItemsReceived());
        // An order without lines counts as fully received, since no line is left waiting. A caller
        // for whom an empty order is a special case has to ask hasItems() as well.
        QVERIFY(order.copyWith({}).allItemsReceived());
        QVERIFY(!order.copyWith({}).hasItems());

        QVERIFY(order.isInLocalCurrency(u"EUR"_qs));
        QVERIFY(!order.isInLocalCurrency(u"NOK"_qs));
        // An order without a currency code counts as being in local currency, whatever code is
        // asked for.
        PurchaseOrder noCurrency = order;
        noCurrency.currency.code.clear();
        QVERIFY(noCurrency.isInLocalCurrency(u"NOK"_qs));

        const QList<ProductQuantityDetails> received = order.getReceivedProductQuantityDetails();
        QCOMPARE(received.size(), 1); // the package line has no receipts
        QCOMPARE(received[0].productUid, QStringLiteral("prod-42"));
        // Quantity in hundredths, so 200 means two units received, at a cost of 21500 each.
        QCOMPARE(received[0].quantity, 200);
        QCOMPARE(received[0].unitCost, 21500);
        QCOMPARE(received[0].copyWith(100).quantity, 100);

        // A service order product comes without a quantity or a cost here, so it counts as one
        // unit, 100, at a cost of 0.
        const auto fromService
            = ProductQuantityDetails::fromServiceOrderProduct(u"prod-1"_qs, u"Lamp"_qs, u"L-1"_qs);
        QCOMPARE(fromService.quantity, 100);
        QCOMPARE(fromService.unitCost, 0);
    }

    void invoiceAddresses()
    {
        // No store address, given as a null pointer, is allowed and gives an address with all
        // fields empty.
        QCOMPARE(
            PurchaseOrderInvoiceAddress::fromStoreAddress(nullptr), PurchaseOrderInvoiceAddress {});
        StoreAddress store;
        store.companyName = QStringLiteral("Chain AS");
        store.email = QStringLiteral("ap@chain.invalid");
        const auto address = PurchaseOrderInvoiceAddress::fromStoreAddress(&store);
        QCOMPARE(address.companyName, QStringLiteral("Chain AS"));
        QCOMPARE(address.email, QStringLiteral("ap@chain.invalid"));
        // Fields that the store address leaves unset stay empty and get no placeholder.
        QVERIFY(address.address.isEmpty());

        const QJsonObject sent
            = body(PurchaseOrderUpdateInvoiceAddress::fromPurchaseOrderInvoiceAddress(nullptr)
                       .toZaduCore());
        QCOMPARE(sent.size(), 7); // every key, as empty texts
        // The default text comes back if the key is missing or isn't a string, so this tells an
        // empty city that was sent from one that was left out.
        QCOMPARE(sent.value(u"city").toString(u"absent"_qs), QString());
    }

    void purchaseOrderRequests()
    {
        PurchaseOrderTenantSearch search;
        search.storeUids = { u"store-1"_qs };
        // An unset status filter stays an empty optional in the wire record, so it is not mistaken
        // for a list without statuses.
        QVERIFY(!search.toZaduCore().orderStatuses.has_value());
        // The trailing underscore is there because new is a C++ keyword; on the wire the value is
        // plain NEW.
        search.orderStatuses = QList<PurchaseOrderStatusENUM> { PurchaseOrderStatusENUM::new_,
            PurchaseOrderStatusENUM::sentToSupplier };
        QCOMPARE(body(search.toZaduCore()).value(u"orderStatuses").toArray(),
            (QJsonArray { u"NEW"_qs, u"SENT_TO_SUPPLIER"_qs }));

        PurchaseOrderItemCreate line;
        line.productUid = QStringLiteral("prod-42");
        line.quantityOrdered = 200;
        const QJsonObject sentLine = body(line.toZaduCore());
        QCOMPARE(sentLine.value(u"quantityOrdered").toInteger(), 200);
        // A new line has no uid, external id or sort order yet, and the keys are left out instead
        // of being sent empty.
        for (const char *key : { "purchaseOrderItemUid", "externalId", "sortOrder" })
            QVERIFY2(!sentLine.contains(QLatin1StringView(key)), key);

        PurchaseOrderUpdate statusChange;
        statusChange.status = PurchaseOrderStatusENUM::received;
        statusChange.supplierUid = QStringLiteral("sup-1");
        // Comparing the full list of keys is stricter than looking for single ones: a change of
        // status must not carry other fields along, since a key that is sent could overwrite what
        // is stored.
        QCOMPARE(sortedKeys(body(statusChange.toZaduCore())),
            (QStringList { u"status"_qs, u"supplierUid"_qs }));
        QCOMPARE(body(statusChange.toZaduCore()).value(u"status").toString(), u"RECEIVED"_qs);

        PurchaseOrderCreate create;
        create.supplierUid = QStringLiteral("sup-1");
        // Two values are given and the third falls back to its default, so honorTradeUnits goes
        // out as true. The false given for countReservedItems is sent as well and not treated as
        // unset.
        create.autoOrderProposal = PurchaseOrderCreateAutoOrderProposal { u"wh-1"_qs, false };
        const QJsonObject sentCreate = body(create.toZaduCore());
        QCOMPARE(sentCreate.value(u"autoOrderProposal").toObject(),
            (QJsonObject { { u"warehouseUid"_qs, u"wh-1"_qs }, { u"countReservedItems"_qs, false },
                { u"honorTradeUnits"_qs, true } }));
        // Lines and status were never set, so their keys are missing altogether; an empty list of
        // items would say something else.
        QVERIFY(!sentCreate.contains(u"items"));
        QVERIFY(!sentCreate.contains(u"status"));
    }

    // The rows give the wanted total, the lines customers ordered, the expected split with the
    // rest included, and the expected split with noted lines alone.
    void purchaseRequestSplit_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<Lines>("all");
        QTest::addColumn<Lines>("notedOnly");

        const QString none = QStringLiteral("<none>");
        // The noted lines keep their own quantity, 100 + 150 = 250, and what is left of the total,
        // 500 - 250 = 250, becomes one line without a note. The 80 without a note gets no line of
        // its own; it is part of the rest.
        QTest::newRow("two noted lines and the rest")
            << qint64(500) << Lines { { 100, u"gift"_qs }, { 150, u"urgent"_qs }, { 80, u""_qs } }
            << Lines { { 100, u"gift"_qs }, { 150, u"urgent"_qs }, { 250, none } }
            << Lines { { 100, u"gift"_qs }, { 150, u"urgent"_qs } };
        // 100 + 200 uses up the whole 300, so no line with quantity 0 is added for the rest.
        QTest::newRow("noted lines cover the total")
            << qint64(300) << Lines { { 100, u"a"_qs }, { 200, u"b"_qs } }
            << Lines { { 100, u"a"_qs }, { 200, u"b"_qs } }
            << Lines { { 100, u"a"_qs }, { 200, u"b"_qs } };
        // The noted lines add up to 450, which is 150 more than the total. They are neither cut
        // down nor followed by a negative rest.
        QTest::newRow("noted lines exceed the total")
            << qint64(300) << Lines { { 250, u"a"_qs }, { 200, u"b"_qs } }
            << Lines { { 250, u"a"_qs }, { 200, u"b"_qs } }
            << Lines { { 250, u"a"_qs }, { 200, u"b"_qs } };
        // An empty note counts as none: the whole total goes into one line whose note is missing,
        // not empty. When noted lines alone are asked for, nothing is created.
        QTest::newRow("no noted line")
            << qint64(500) << Lines { { 500, u""_qs } } << Lines { { 500, none } } << Lines {};
        QTest::newRow("nothing wanted") << qint64(0) << Lines {} << Lines {} << Lines {};
    }

    void purchaseRequestSplit()
    {
        QFETCH(qint64, total);
        QFETCH(Lines, lines);
        QFETCH(Lines, all);
        QFETCH(Lines, notedOnly);
        const PurchaseRequestProduct product = requestWithLines(total, lines);
        QCOMPARE(created(product.toPurchaseOrderItemCreate(false)), all);
        QCOMPARE(created(product.toPurchaseOrderItemCreate(true)), notedOnly);
        // The expected answer follows from the row itself: there is a noted line exactly when the
        // split into noted lines gives something.
        QCOMPARE(product.hasOrderItemsWithNote(), !notedOnly.isEmpty());
        // The noted quantity is the plain sum and isn't limited by the total: the row that exceeds
        // it expects 450, although 300 is wanted.
        qint64 noted = 0;
        for (const auto &line : notedOnly)
            noted += line.first;
        QCOMPARE(product.quantityOrderedWithNote(), noted);
    }

    void purchaseRequestsFromWire()
    {
        const QJsonObject order { { u"orderUid"_qs, u"o-1"_qs }, { u"orderNumber"_qs, u"1001"_qs },
            { u"orderState"_qs, u"CONFIRMED"_qs }, { u"settleState"_qs, u"SOMETHING"_qs },
            { u"customerDisplayName"_qs, u"Ann"_qs }, { u"storeUid"_qs, u"store-1"_qs },
            { u"storeName"_qs, u"Bergen"_qs },
            { u"items"_qs,
                QJsonArray {
                    QJsonObject { { u"orderItemUid"_qs, u"oi-1"_qs }, { u"sortOrder"_qs, 2 },
                        { u"quantityOrdered"_qs, 300 }, { u"note"_qs, u"gift"_qs } } } },
            { u"createdAt"_qs, u"2025-01-05T10:00:00Z"_qs } };
        // The product is sent without a suppliers key, which must be read as an empty list.
        const QJsonObject product { { u"productUid"_qs, u"prod-42"_qs }, { u"sku"_qs, u"L-42"_qs },
            { u"productName"_qs, u"Lantern"_qs }, { u"totalQuantityOrdered"_qs, 500 },
            { u"oldestOrderCreatedAt"_qs, u"2025-01-05T10:00:00Z"_qs },
            { u"orders"_qs, QJsonArray { order } } };
        const PurchaseRequestProduct request = PurchaseRequestProduct::fromZaduCore(
            wire::PurchaseRequestProductSchema::fromJson(product));
        QVERIFY(request.suppliers.isEmpty());
        QCOMPARE(request.orders[0].orderState, OrderOrderStateENUM::confirmed);
        // The made-up settle state becomes unknown and the order is still read; the order state
        // beside it is not affected.
        QCOMPARE(request.orders[0].settleState, OrderSettleStateENUM::unknown);
        QCOMPARE(request.orders[0].customerDisplayName, QStringLiteral("Ann"));
        // The values are given by position, and the sort order is the last member: uid, quantity,
        // note, sort order.
        QCOMPARE(request.orders[0].items[0],
            (PurchaseRequestOrderItem { u"oi-1"_qs, 300, u"gift"_qs, 2 }));

        // Filled by position as well: the second list holds the store uids and the fourth the
        // order states. All four have to be given in order, as a list of uids in the wrong place
        // would still compile.
        const ListPurchaseRequestsBody filter { {}, { u"store-1"_qs }, {},
            { OrderOrderStateENUM::open, OrderOrderStateENUM::parked } };
        const QJsonObject sent = body(filter.toZaduCore());
        QCOMPARE(sent.value(u"orderStates").toArray(), (QJsonArray { u"OPEN"_qs, u"PARKED"_qs }));
        QCOMPARE(sent.value(u"organizationUids").toArray(), QJsonArray());
        QCOMPARE(sent.value(u"storeUids").toArray(), QJsonArray { u"store-1"_qs });
        QCOMPARE(sent.value(u"supplierUids").toArray(), QJsonArray());
    }

    void receivementFromWire()
    {
        const Receivement receivement = Receivement::fromZaduCore(
            wireFixture<wire::ReceivementResponseSchema>("receivement.json"));
        QCOMPARE(receivement.status, ReceivementStatusENUM::received);
        QVERIFY(!receivement.expectedArrival.has_value());
        QCOMPARE(receivement.expectedDispatch->date(), QDate(2025, 2, 8));
        QVERIFY(receivement.receivedAt.has_value());
        QCOMPARE(receivement.items.size(), 1);
        QCOMPARE(receivement.items[0].serialnumber, QStringLiteral("SN-77"));
        QCOMPARE(receivement.items[0].unitCost, 21500);
        QCOMPARE(receivement.items[0].reservations[0].reservationType,
            SalesReservationTypeENUM::purchaseorder);

        const auto pending
            = wireFixture<wire::ReceivementResponseSchema>("receivement.json", [](QJsonObject &o) {
                  // The key is present but holds the backend's minimum date, which must be read as
                  // not yet received.
                  o[u"receivedAt"] = QStringLiteral("0001-01-01T00:00:00Z");
                  QJsonArray items = o[u"items"].toArray();
                  QJsonObject item = items[0].toObject();
                  item.remove(u"serialnumber");
                  item.remove(u"unitCost");
                  items[0] = item;
                  o[u"items"] = items;
              });
        const Receivement stillPending = Receivement::fromZaduCore(pending);
        QVERIFY(!stillPending.receivedAt.has_value());
        // The creation date is checked as a contrast: it must still be a real date in a receipt
        // that hasn't been received.
        QVERIFY(stillPending.createdAt.isValid());
        QVERIFY(!stillPending.items[0].serialnumber.has_value());
        // A missing unit cost stays empty instead of becoming 0, so an unknown cost can't be taken
        // for goods that cost nothing.
        QVERIFY(!stillPending.items[0].unitCost.has_value());
    }

    void serialNumbersBecomeOneUnitLines()
    {
        const PurchaseOrderItem line = fixtureOrder().items[0];
        // Three units, 300, go with three serial numbers. Each number gets a line of one unit, in
        // the order given, and the cost and note are repeated on every line.
        const auto lines = receivementItemCreates(
            line, 300, { u"SN-1"_qs, u"SN-2"_qs, u"SN-3"_qs }, QStringLiteral("dented box"));
        QCOMPARE(lines.size(), 3);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines[i].purchaseOrderItemUid, QStringLiteral("poi-1"));
            QCOMPARE(lines[i].quantity, 100);
            QCOMPARE(lines[i].serialnumber, QStringLiteral("SN-%1").arg(i + 1));
            QCOMPARE(lines[i].unitCost, 21500);
            QCOMPARE(lines[i].note, QStringLiteral("dented box"));
        }

        // Without serial numbers the quantity stays together in one line and may include part of a
        // unit, here 2.5. Such a line carries no unit cost, unlike the lines with serial numbers.
        const auto plain = receivementItemCreates(line, 250, {}, std::nullopt);
        QCOMPARE(plain.size(), 1);
        QCOMPARE(plain[0].quantity, 250);
        QVERIFY(!plain[0].serialnumber.has_value());
        QVERIFY(!plain[0].unitCost.has_value());

        const QJsonObject sent = body(lines[0].toZaduCore());
        for (const char *key : { "receivementItemUid", "externalId", "reservations" })
            QVERIFY2(!sent.contains(QLatin1StringView(key)), key);
        // The two empty optionals are the serial number and the note or its like, given by
        // position; what matters here is that an update sends neither reservations nor an external
        // id.
        const QJsonObject sentUpdate
            = body(ReceivementItemUpdate { u"poi-1"_qs, 100, std::nullopt, 21500, std::nullopt }
                       .toZaduCore());
        QVERIFY(!sentUpdate.contains(u"reservations"));
        QVERIFY(!sentUpdate.contains(u"externalId"));
    }

    void receiptModes()
    {
        // The mode chosen by the user decides the status that is sent: confirming announces the
        // goods, receiving books them as arrived.
        QCOMPARE(receivementStatus(ReceivementModeENUM::confirm), ReceivementStatusENUM::confirmed);
        QCOMPARE(receivementStatus(ReceivementModeENUM::receive), ReceivementStatusENUM::received);
        ReceivementCreate create;
        create.purchaseOrderUid = QStringLiteral("po-1");
        create.warehouseUid = QStringLiteral("wh-1");
        create.status = receivementStatus(ReceivementModeENUM::confirm);
        create.items = receivementItemCreates(fixtureOrder().items[0], 100, {}, std::nullopt);
        const QJsonObject sent = body(create.toZaduCore());
        QCOMPARE(sent.value(u"status").toString(), QStringLiteral("CONFIRMED"));
        QCOMPARE(sent.value(u"items").toArray().size(), 1);
        // A receipt being created has no uid to send, so the key is left out.
        QVERIFY(!sent.contains(u"receivementUid"));
    }

    void reservationDetailsParts()
    {
        // Just one of the parts is in the JSON. Each part is read on its own, so the two that are
        // missing stay empty and don't keep the warehouse from being read.
        const auto wire = wire::SalesReservationDetailsSchema::fromJson(QJsonObject {
            { u"warehouse"_qs, QJsonObject { { u"warehouseName"_qs, u"Back"_qs } } } });
        const SalesReservationDetails details = SalesReservationDetails::fromZaduCore(wire);
        QCOMPARE(details.warehouse, SalesReservationWarehouse { u"Back"_qs });
        QVERIFY(!details.purchaseOrder.has_value());
        QVERIFY(!details.receivement.has_value());
    }

    void internalPurchaseOrders()
    {
        const auto wire = wireFixture<wire::InternalPurchaseOrderResponseSchema>(
            "internal_purchase_order.json", [](QJsonObject &o) {
                // The middle status has no client value. It must stay in its place as unknown, so
                // the list keeps its length and order, and code that walks it has to expect
                // unknown among the entries.
                o[u"allowedStatuses"]
                    = QJsonArray { u"IN_TRANSIT"_qs, u"TELEPORTED"_qs, u"CANCELLED"_qs };
            });
        const InternalPurchaseOrder order = InternalPurchaseOrder::fromZaduCore(wire);
        QCOMPARE(order.status, InternalPurchaseOrderStatusENUM::inTransit);
        QCOMPARE(order.receivingStoreUid, QStringLiteral("store-2"));
        QCOMPARE(order.sendingStoreUid, QStringLiteral("store-1"));
        QVERIFY(order.shippedAt.has_value());
        QVERIFY(!order.receivedAt.has_value());
        QVERIFY(!order.receivedBy.has_value());
        QCOMPARE(order.allowedStatuses,
            (QList<InternalPurchaseOrderStatusENUM> { InternalPurchaseOrderStatusENUM::inTransit,
                InternalPurchaseOrderStatusENUM::unknown,
                InternalPurchaseOrderStatusENUM::cancelled }));
        QCOMPARE(order.items[0].product.coverImage.mainUrl, QStringLiteral("cdn.invalid/m-1.jpg"));
        QCOMPARE(order.items[0].serialnumbers, (QList<QString> { u"SN-1"_qs, u"SN-2"_qs }));
        QCOMPARE(order.totalCost(), 63000);
        // An order without lines costs 0, so the sum needs no check for an empty list.
        QCOMPARE(InternalPurchaseOrder {}.totalCost(), 0);

        // The cost price wasn't given, but it is sent all the same with its default of 0, unlike
        // an optional field, which would be left out.
        QCOMPARE(body(InternalPurchaseOrderItemCreate { u"prod-42"_qs, 300 }.toZaduCore()),
            (QJsonObject { { u"quantityOrdered"_qs, 300 }, { u"costPrice"_qs, 0 },
                { u"productUid"_qs, u"prod-42"_qs } }));
        QCOMPARE(body(InternalPurchaseOrderItemUpdate { 250 }.toZaduCore()),
            (QJsonObject { { u"quantityOrdered"_qs, 250 } }));
        // The exact list of keys shows that a new order sends the three stores and nothing for
        // what was left unset.
        QCOMPARE(sortedKeys(body(
                     InternalPurchaseOrderCreate { u"store-2"_qs, u"store-1"_qs, u"store-2"_qs }
                         .toZaduCore())),
            (QStringList {
                u"creatingStoreUid"_qs, u"receivingStoreUid"_qs, u"sendingStoreUid"_qs }));
        // The empty optional in the middle leaves no key, so an update touches just the note and
        // the tracking number.
        QCOMPARE(body(InternalPurchaseOrderUpdate { u"n"_qs, std::nullopt, u"T"_qs }.toZaduCore()),
            (QJsonObject { { u"note"_qs, u"n"_qs }, { u"trackingNumber"_qs, u"T"_qs } }));
    }

    void suppliers()
    {
        // Not const, because the same JSON is changed further down and converted a second time.
        QJsonObject json { { u"address"_qs, u"Gate 1"_qs }, { u"city"_qs, u"Oslo"_qs },
            { u"contactEmail"_qs, u"c@x.invalid"_qs }, { u"contactName"_qs, u"Per"_qs },
            { u"countryCode"_qs, u"NO"_qs }, { u"createdAt"_qs, u"2024-01-01T00:00:00Z"_qs },
            { u"email"_qs, u"s@x.invalid"_qs }, { u"externalId"_qs, u"e"_qs },
            { u"lastModifiedAt"_qs, u"2024-01-01T00:00:00Z"_qs }, { u"name"_qs, u"Lys AS"_qs },
            { u"phone"_qs, u"+47"_qs }, { u"postalCode"_qs, u"0150"_qs },
            { u"supplierUid"_qs, u"sup-1"_qs }, { u"vatNumber"_qs, u"NO1"_qs },
            { u"active"_qs, false },
            { u"bankInfo"_qs,
                QJsonObject { { u"accountNumber"_qs, u"1"_qs }, { u"bankName"_qs, u"B"_qs },
                    { u"iban"_qs, u"I"_qs }, { u"swift"_qs, u"S"_qs } } },
            { u"fixedDiscountRate"_qs, 500 }, { u"currency"_qs, u"SEK"_qs },
            { u"freightPercentage"_qs, 300 } };
        const Supplier supplier
            = Supplier::fromZaduCore(wire::SupplierResponseSchema::fromJson(json));
        json[u"active"] = true;
        json[u"bankInfo"] = QJsonObject { { u"accountNumber"_qs, u"2"_qs },
            { u"bankName"_qs, u""_qs }, { u"iban"_qs, u""_qs }, { u"swift"_qs, u""_qs } };
        // The second supplier is active and has other bank details, yet it equals the first:
        // neither field takes part in equality. Code that has to notice a change in them can't
        // rely on comparing suppliers.
        QCOMPARE(Supplier::fromZaduCore(wire::SupplierResponseSchema::fromJson(json)), supplier);
        QCOMPARE(supplier.currency, QStringLiteral("SEK"));

        SupplierCreate create;
        create.name = QStringLiteral("Lys AS");
        create.fixedDiscountRate = 500;
        // Set to an empty text on purpose, in contrast to the city, which is never set. The first
        // must be sent so that a value can be cleared, the second must be left out.
        create.address = u""_qs;
        const QJsonObject sent = body(create.toZaduCore());
        for (const char *key : { "supplierUid", "contactEmail", "contactName", "active", "bankInfo",
                 "currency", "freightPercentage", "city" })
            QVERIFY2(!sent.contains(QLatin1StringView(key)), key);
        QCOMPARE(sent.value(u"fixedDiscountRate").toInteger(), 500);
        QCOMPARE(sent.value(u"address").toString(u"absent"_qs),
            QString()); // empty, sent; none is left out

        QCOMPARE(body(SupplierProductUpdate { 19900, u"LY-9"_qs }.toZaduCore()),
            (QJsonObject { { u"purchasePrice"_qs, 19900 }, { u"supplierSku"_qs, u"LY-9"_qs } }));
    }
};

// As the class with Q_OBJECT lives in this .cpp, the moc include has to stay after its definition.
ZADU_TEST(TestModelsPurchasing)
#include "test_models_purchasing.moc"
