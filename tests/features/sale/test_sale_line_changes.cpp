// The sale's line changes against the demo tenant: a price typed below the
// line's own price as a price-reduction discount, a line moved with its
// insurance, add-on and insurance lines, the serial number, and the
// reservation an add asks for.

#include "sale_test_support.h"
#include "test_registry.h"

#include "l10n/localizations.h"

#include <QJsonArray>
#include <QScopeGuard>

using namespace testing;

namespace {

// The product of the plain line in the tests on add-ons, insurance, serial numbers and
// reservations. The price and move tests use kKaffe and kKopp instead.
const QString kLineChangesKanne = QStringLiteral("demo-order-product-kanne");
// Passed as the add-on wherever a test adds an insurance, so it becomes the productUid of the
// insurance line.
const QString kMonteringLine = QStringLiteral("demo-order-product-montering");
const QString kDamaged = QStringLiteral("DAMAGED");
// Must equal the tenant's price for kKaffe, which the first test checks before relying on it. The
// typed prices are chosen around it: 5000 and 6000 lie below, 8000 above, so a new value has to
// keep that order.
constexpr qint64 kKaffePrice = 6990;

// Sets nothing but the product uid. Comparing a result's add-on with a fresh addonOf therefore
// passes only while the sale hands the add-on back with its other fields still at their defaults.
OrderItemAddon addonOf(const QString &productUid)
{
    OrderItemAddon addon;
    addon.productUid = productUid;
    return addon;
}

// The line's discounts on the order, by origin.
QList<DiscountOriginENUM> discountOrigins(const Order &order, const QString &orderItemUid)
{
    // The origins keep the order of the discounts on the order, so comparing the result with a
    // list also checks which discount comes first. A discount that covers several lines is
    // reported for each of them.
    QList<DiscountOriginENUM> origins;
    for (const auto &discount : order.discounts) {
        if (discount.orderItemUids.contains(orderItemUid))
            origins << discount.origin;
    }
    return origins;
}

// Gives the first match only, or nullopt when the line has no discount of that origin, so a caller
// must know or check that there is one before dereferencing.
std::optional<OrderDiscount> discountOf(
    const Order &order, const QString &orderItemUid, DiscountOriginENUM origin)
{
    for (const auto &discount : order.discounts) {
        if (discount.orderItemUids.contains(orderItemUid) && discount.origin == origin)
            return discount;
    }
    return std::nullopt;
}

// Keeps the order of the list, so comparing two results checks the sequence of the lines as well
// as which lines there are.
QStringList itemUids(const QList<OrderItem> &items)
{
    QStringList uids;
    for (const auto &item : items)
        uids << item.orderItemUid;
    return uids;
}

} // namespace

// Each test builds its own SaleHarness, so orders and requests do not carry over between tests or
// data rows. The usual course is to open an order, clear the recorded requests, await one cubit
// call, and then check both what was sent and what the sale's state holds. Clearing matters where
// requests are counted, because the setup sends requests of its own.
class TestSaleLineChanges : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The language belongs to a shared instance and not to this class, so cleanupTestCase sets it
    // to "nb" for whatever runs next in the same process.
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void priceReductionBecomesADiscount_data()
    {
        // An empty value ends the test after the reduction. The other rows type a second price:
        // 6990 is the boundary, where the difference is zero, and 8000 lies above it.
        QTest::addColumn<std::optional<qint64>>("then");
        QTest::newRow("reduced") << std::optional<qint64>();
        QTest::newRow("then back at the line's own price") << std::optional<qint64>(kKaffePrice);
        QTest::newRow("then above it") << std::optional<qint64>(8000);
    }
    // A lower price on a device with discount reasons keeps the line's own
    // price and adds the difference as a price-reduction discount with the
    // reason; a price at or above it afterwards takes that discount away.
    void priceReductionBecomesADiscount()
    {
        QFETCH(std::optional<qint64>, then);
        SaleHarness sale;
        const OrderItem item = sale.openOrderWith({ kKaffe }).items.first();
        // The amounts below are worked out from this price, so a changed demo product fails here
        // and not in a less obvious place.
        QCOMPARE(item.originalItemPrice, kKaffePrice);
        sale.backend().clearRequests();
        await(sale.cubit->onOrderItemPriceChanged(
            item, 5000, kDamaged, QStringLiteral("Bulk i lokket")));
        QVERIFY(sale.state().orderItemUpdateState.isComplete());
        const auto posted = sale.sent("POST", QStringLiteral("/discounts"));
        QCOMPARE(posted.size(), 1);
        const QJsonObject discount = posted.first().json().toObject();
        QCOMPARE(discount.value(u"type"_qs).toString(), u"AMOUNT"_qs);
        // The discount is the difference and not the typed price: 6990 - 5000 = 1990.
        QCOMPARE(discount.value(u"amount"_qs).toInteger(), kKaffePrice - 5000);
        QCOMPARE(discount.value(u"origin"_qs).toString(), u"PRICEREDUCTION"_qs);
        QCOMPARE(discount.value(u"orderItemUid"_qs).toString(), item.orderItemUid);
        QCOMPARE(discount.value(u"discountReasonCode"_qs).toString(), kDamaged);
        QCOMPARE(discount.value(u"discountReference"_qs).toString(), u"Bulk i lokket"_qs);
        // The line is also updated, but with its own price of 6990. If the typed 5000 were sent
        // here, the discount of 1990 would come off a second time and leave 3010.
        const auto put = sale.sent("PUT", QStringLiteral("/items/") + item.orderItemUid);
        QCOMPARE(put.size(), 1);
        QCOMPARE(put.first().json().toObject().value(u"itemPrice"_qs).toInteger(), kKaffePrice);
        QCOMPARE(discountOrigins(*sale.state().openOrder(), item.orderItemUid),
            QList { DiscountOriginENUM::priceReduction });
        if (!then)
            return;

        // Read again from the open order, since the item from the start predates the discount and
        // the update.
        const OrderItem reduced = sale.state().openOrder()->items.first();
        // Dereferencing is fine here: the comparison above has just shown that the line has
        // exactly one discount, and that it is a price reduction.
        const QString reductionUid = discountOf(
            *sale.state().openOrder(), item.orderItemUid, DiscountOriginENUM::priceReduction)
                                         ->orderDiscountUid;
        sale.backend().clearRequests();
        // No reason or reference goes along, as nothing is being reduced any more.
        await(sale.cubit->onOrderItemPriceChanged(reduced, *then));
        QCOMPARE(sale.count("DELETE", QStringLiteral("/discounts/") + reductionUid), 1);
        QCOMPARE(sale.count("POST", QStringLiteral("/discounts")), 0);
        QCOMPARE(sale.sent("PUT", QStringLiteral("/items/") + item.orderItemUid)
                     .first()
                     .json()
                     .toObject()
                     .value(u"itemPrice"_qs)
                     .toInteger(),
            *then);
        QVERIFY(discountOrigins(*sale.state().openOrder(), item.orderItemUid).isEmpty());
        QCOMPARE(sale.state().openOrder()->items.first().itemPrice, *then);
    }

    void lowerPriceWithoutAReductionIsTheLinePrice_data()
    {
        // Each row takes away one of the two things a reduction needs and leaves the other in
        // place: the device's discount reasons, or the line's own price to measure the difference
        // from.
        QTest::addColumn<bool>("deviceHasReasons");
        QTest::addColumn<qint64>("originalPrice");
        QTest::newRow("device without discount reasons") << false << kKaffePrice;
        QTest::newRow("line without an own price") << true << qint64(0);
    }
    // No reduction can be told apart: the lower price is the line price, and
    // a price-reduction discount the line had goes.
    void lowerPriceWithoutAReductionIsTheLinePrice()
    {
        QFETCH(bool, deviceHasReasons);
        QFETCH(qint64, originalPrice);
        SaleHarness sale([&](QJsonObject &info) {
            if (deviceHasReasons)
                return;
            // toObject gives a copy, so the shortened object has to be inserted again to take
            // effect. Only the discount reasons go; the other kinds of reason stay.
            QJsonObject reasons = info.value(u"availableReasons"_qs).toObject();
            reasons.remove(u"discount"_qs);
            info.insert(u"availableReasons"_qs, reasons);
        });
        const Order order = sale.openOrderWith({ kKaffe });
        OrderDiscountCreate earlier;
        earlier.type = DiscountTypeENUM::amount;
        earlier.amount = 500;
        earlier.origin = DiscountOriginENUM::priceReduction;
        earlier.orderItemUid = order.items.first().orderItemUid;
        // Added through the order service and not through the cubit, so the sale does not know of
        // it until onRefreshOrder below has run. Without that refresh, the cubit would have no
        // discount to remove.
        const OrderDiscount added = await(
            sale.orders().addDiscountToOrder(earlier, order.orderUid, order.storeUid, tenant()));
        await(sale.cubit->onRefreshOrder());
        OrderItem item = sale.state().openOrder()->items.first();
        // Changes only this local copy. In the row with 0, the cubit has to judge by the line it
        // is given, as the stored line still has its own price.
        item.originalItemPrice = originalPrice;
        sale.backend().clearRequests();
        // A reason is given in both rows, which shows that a reason alone does not turn a lower
        // price into a discount.
        await(sale.cubit->onOrderItemPriceChanged(item, 5000, kDamaged));
        QVERIFY(sale.state().orderItemUpdateState.isComplete());
        QCOMPARE(sale.count("POST", QStringLiteral("/discounts")), 0);
        QCOMPARE(sale.count("DELETE", QStringLiteral("/discounts/") + added.orderDiscountUid), 1);
        // Here the typed price itself goes on the line. The earlier discount of 500 must be gone
        // by then, or the line would end up at 4500.
        QCOMPARE(sale.sent("PUT", QStringLiteral("/items/") + item.orderItemUid)
                     .first()
                     .json()
                     .toObject()
                     .value(u"itemPrice"_qs)
                     .toInteger(),
            5000);
        QVERIFY(discountOrigins(*sale.state().openOrder(), item.orderItemUid).isEmpty());
    }

    // A campaign discount on the line stays; the reduction is a discount of
    // its own beside it, and a second reduction changes that one instead of
    // adding a third.
    void reductionBesideACampaignDiscount()
    {
        SaleHarness sale;
        const Order order = sale.openOrderWith({ kKaffe });
        const QString uid = order.items.first().orderItemUid;
        OrderDiscountCreate campaign;
        campaign.type = DiscountTypeENUM::percentage;
        campaign.amount = 1000;
        campaign.origin = DiscountOriginENUM::campaign;
        campaign.orderItemUid = uid;
        // The campaign goes on first, which is why it comes first in the origin lists compared
        // below.
        await(sale.orders().addDiscountToOrder(campaign, order.orderUid, order.storeUid, tenant()));
        await(sale.cubit->onRefreshOrder());

        // The first reduction gives a discount of 6990 - 6000 = 990 beside the campaign.
        await(sale.cubit->onOrderItemPriceChanged(
            sale.state().openOrder()->items.first(), 6000, kDamaged));
        QCOMPARE(discountOrigins(*sale.state().openOrder(), uid),
            (QList { DiscountOriginENUM::campaign, DiscountOriginENUM::priceReduction }));

        sale.backend().clearRequests();
        await(sale.cubit->onOrderItemPriceChanged(
            sale.state().openOrder()->items.first(), 5000, kDamaged));
        QVERIFY(sale.state().orderItemUpdateState.isComplete());
        QCOMPARE(sale.count("POST", QStringLiteral("/discounts")), 0);
        const auto reduction
            = discountOf(*sale.state().openOrder(), uid, DiscountOriginENUM::priceReduction);
        QVERIFY(reduction);
        // The amount is measured from the line's own price again and replaces the old one: 6990 -
        // 5000 = 1990. It is neither the step from 6000 to 5000, which is 1000, nor the sum of
        // both reductions, which is 2980.
        QCOMPARE(reduction->amount, kKaffePrice - 5000);
        QCOMPARE(sale.count("PUT", QStringLiteral("/discounts/") + reduction->orderDiscountUid), 1);
        QCOMPARE(discountOrigins(*sale.state().openOrder(), uid),
            (QList { DiscountOriginENUM::campaign, DiscountOriginENUM::priceReduction }));
    }

    // Kaffe is insured; moving it below kopp takes its insurance along to
    // the key just under it, shown at once and stored with two updates.
    void movingAnInsuredLineTakesItsInsurance()
    {
        SaleHarness sale;
        const Order order = sale.openOrderWith({ kKaffe, kKopp });
        const OrderItem kaffe = order.items[0];
        const OrderItem kopp = order.items[1];
        await(sale.cubit->onProductInsuranceAdded(addonOf(kMonteringLine), kaffe.orderItemUid, 1));
        // The state of the last add holds the insurance line that was created. Its uid is needed
        // to recognise the second update.
        const OrderItem insurance = sale.state().productAddState.data->orderItem;
        // Leaves room for the insurance between the two lines. With kopp at 20, kaffe moves to 30
        // and its insurance to 29, which is still after kopp.
        const qint64 below = kopp.sortOrder + 10;
        sale.backend().clearRequests();
        // Held updates stay unanswered until releaseHeld, which gives the test a moment to look at
        // the sale while the move is still under way.
        sale.hold(
            "PUT", QStringLiteral("/stores/demo-store/orders/{orderUid}/items/{orderItemUid}"));
        // Must not be awaited yet: the move cannot finish before the held update is released.
        // QTRY_COMPARE runs the event loop until the line's own update has been sent.
        auto move = sale.cubit->onOrderItemSortOrderChanged(kaffe, below);
        QTRY_COMPARE(sale.count("PUT", QStringLiteral("/items/") + kaffe.orderItemUid), 1);
        // The new order shows before the backend answers.
        const QStringList moved { kopp.orderItemUid, insurance.orderItemUid, kaffe.orderItemUid };
        QCOMPARE(itemUids(sale.state().openOrder()->items), moved);
        sale.backend().releaseHeld();
        await(std::move(move));
        QVERIFY(sale.state().orderItemUpdateState.isComplete());
        // The order of the updates is part of the check: the moved line goes first, then its
        // insurance.
        const auto puts = sale.sent("PUT", QString());
        QCOMPARE(puts.size(), 2);
        QVERIFY(puts[0].path.endsWith(kaffe.orderItemUid));
        QCOMPARE(puts[0].json().toObject().value(u"sortOrder"_qs).toInteger(), below);
        QVERIFY(puts[1].path.endsWith(insurance.orderItemUid));
        QCOMPARE(puts[1].json().toObject().value(u"sortOrder"_qs).toInteger(), below - 1);
        const Order stored
            = await(sale.orders().getOrder(order.orderUid, order.storeUid, tenant()));
        // Sorted here by key, so the check does not depend on the order in which the backend lists
        // the lines.
        QList<OrderItem> byKey = stored.items;
        std::stable_sort(byKey.begin(), byKey.end(),
            [](const OrderItem &a, const OrderItem &b) { return a.sortOrder < b.sortOrder; });
        QCOMPARE(itemUids(byKey), moved);
        // The sale shows the insurance right under the line it insures.
        const auto lines = sale.state().getOrderLines();
        QCOMPARE(lines.size(), 3);
        // By key the insurance comes before kaffe, yet the sale lists it after. The displayed
        // order thus follows the link between the lines and not the sort keys alone.
        QCOMPARE(lines[1].orderItem.orderItemUid, kaffe.orderItemUid);
        QCOMPARE(lines[2].lineType, OrderLineType::insurance);
    }

    void refusedMoveRollsBack_data()
    {
        // The line's update is sent before that of its insurance, so the second row covers a move
        // that is refused only at its second step.
        QTest::addColumn<bool>("insuranceRefused");
        QTest::newRow("the line refused") << false;
        QTest::newRow("its insurance refused") << true;
    }
    void refusedMoveRollsBack()
    {
        QFETCH(bool, insuranceRefused);
        SaleHarness sale;
        const Order order = sale.openOrderWith({ kKaffe, kKopp });
        const OrderItem kaffe = order.items[0];
        await(sale.cubit->onProductInsuranceAdded(addonOf(kMonteringLine), kaffe.orderItemUid, 1));
        const OrderItem insurance = sale.state().productAddState.data->orderItem;
        // Taken after the insurance was added, so it holds all three lines. Whole items are
        // compared at the end, so a sort key left at its new value fails the test even if the
        // sequence looks right.
        const QList<OrderItem> before = sale.state().openOrder()->items;
        // The path ends in the uid of one line, so the update of the other line is not refused.
        sale.refuse("PUT",
            QStringLiteral("/stores/demo-store/orders/{orderUid}/items/")
                + (insuranceRefused ? insurance.orderItemUid : kaffe.orderItemUid));
        await(sale.cubit->onOrderItemSortOrderChanged(kaffe, order.items[1].sortOrder + 10));
        QVERIFY(sale.state().orderItemUpdateState.isError());
        QCOMPARE(*sale.state().orderItemUpdateState.error, QStringLiteral("Ikke tillatt nå"));
        QVERIFY(sale.state().openOrder()->items == before);
    }

    // An insurance line carries the insured line's link and nothing but its
    // product and quantity; a refusal keeps the order and names no product.
    void addingAnInsurance_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("added") << false;
        QTest::newRow("refused") << true;
    }
    void addingAnInsurance()
    {
        QFETCH(bool, refused);
        SaleHarness sale;
        const Order order = sale.openOrderWith({ kLineChangesKanne });
        const QString insured = order.items.first().orderItemUid;
        // Set up only after the order is open, so that it hits the insurance and not the line to
        // be insured.
        if (refused)
            sale.refuse("POST", QStringLiteral("/stores/demo-store/orders/{orderUid}/items"));
        sale.backend().clearRequests();
        sale.record();
        await(sale.cubit->onProductInsuranceAdded(addonOf(kMonteringLine), insured, 2));
        const QJsonObject body
            = sale.sent("POST", QStringLiteral("/items")).first().json().toObject();
        // QJsonObject returns its keys sorted, so the expected list has to be alphabetical.
        // Comparing the full list makes any extra field in the request fail.
        QCOMPARE(body.keys(), (QStringList { "orderItemLink", "productUid", "quantityOrdered" }));
        // The cubit takes whole units and the request carries hundredths: 2 becomes 200.
        QCOMPARE(body.value(u"quantityOrdered"_qs).toInteger(), 200);
        const QJsonObject link = body.value(u"orderItemLink"_qs).toObject();
        QCOMPARE(link.value(u"linkType"_qs).toString(), u"INSURANCE"_qs);
        QCOMPARE(link.value(u"orderItemUid"_qs).toString(), insured);
        const auto added = sale.outcome(&SaleState::productAddState);
        if (refused) {
            QVERIFY(added.isError());
            QCOMPARE(added.error->message, QStringLiteral("Ikke tillatt nå"));
            QVERIFY(!added.error->product);
            // The whole order is compared, so neither a leftover line nor a changed total would
            // pass.
            QCOMPARE(*sale.state().openOrder(), order);
            return;
        }
        QVERIFY(added.isComplete());
        QVERIFY(!added.data->product);
        QVERIFY(added.data->addon == addonOf(kMonteringLine));
        QCOMPARE(added.data->orderItem.productUid, kMonteringLine);
        // Looks the insurance up from the insured line, which shows that the link is in the sale's
        // state and not just in the request.
        QVERIFY(sale.state().getInsuranceOrderItem(sale.state().openOrder()->items.first())
            == added.data->orderItem);
    }

    void addingAnAddon_data()
    {
        QTest::addColumn<std::optional<OrderItemLink>>("link");
        QTest::addColumn<bool>("reserveStock");
        QTest::addColumn<QString>("reservation");
        QTest::newRow("an accessory")
            << std::optional<OrderItemLink>() << false << QStringLiteral("NONE");
        // The uid stays empty because the main line does not exist until the test has opened its
        // order; the test fills it in.
        QTest::newRow("a service from stock")
            << std::optional(OrderItemLink { OrderLinkTypeRequestENUM::service, QString() }) << true
            << QStringLiteral("WAREHOUSE");
    }
    // The add-on with its link, whole units, the reservation and the serial
    // number; the result names the add-on and no product.
    void addingAnAddon()
    {
        QFETCH(std::optional<OrderItemLink>, link);
        QFETCH(bool, reserveStock);
        QFETCH(QString, reservation);
        SaleHarness sale;
        const QString main = sale.openOrderWith({ kLineChangesKanne }).items.first().orderItemUid;
        // QFETCH makes a local copy, so filling in the uid leaves the data row as it was.
        if (link)
            link->orderItemUid = main;
        sale.backend().clearRequests();
        await(sale.cubit->onProductAddonAdded(
            addonOf(kKopp), link, 3, reserveStock, QStringLiteral("SN-77")));
        const QJsonObject body
            = sale.sent("POST", QStringLiteral("/items")).first().json().toObject();
        QCOMPARE(body.value(u"productUid"_qs).toString(), kKopp);
        QCOMPARE(body.value(u"quantityOrdered"_qs).toInteger(), 300);
        QCOMPARE(body.value(u"reservationType"_qs).toString(), reservation);
        QCOMPARE(body.value(u"serialnumber"_qs).toString(), u"SN-77"_qs);
        // Without a link the key must be missing altogether; a null value under it would fail.
        QCOMPARE(body.contains(u"orderItemLink"_qs), link.has_value());
        if (link)
            QCOMPARE(body.value(u"orderItemLink"_qs).toObject().value(u"linkType"_qs).toString(),
                u"SERVICE"_qs);
        const auto &added = sale.state().productAddState;
        QVERIFY(added.isComplete());
        QVERIFY(!added.data->product);
        QVERIFY(added.data->addon == addonOf(kKopp));
        QCOMPARE(added.data->orderItem.productUid, kKopp);
        QCOMPARE(sale.state().openOrder()->items.size(), 2);
    }

    void serialNumberChange_data()
    {
        QTest::addColumn<std::optional<SalesReservationTypeENUM>>("reservation");
        QTest::addColumn<std::optional<QString>>("warehouse");
        QTest::addColumn<QStringList>("keys");
        // The expected keys are in alphabetical order, as QJsonObject returns them. The quantity
        // is in both rows because the update sends it even when only the serial number changes.
        QTest::newRow("serial number only")
            << std::optional<SalesReservationTypeENUM>() << std::optional<QString>()
            << QStringList { "quantityOrdered", "serialnumber" };
        QTest::newRow("from a warehouse")
            << std::optional(SalesReservationTypeENUM::warehouse)
            << std::optional(QStringLiteral("demo-warehouse"))
            << QStringList { "quantityOrdered", "reservationType", "serialnumber", "warehouseUid" };
    }
    // The line keeps its quantity; the reservation and warehouse go along
    // only when given.
    void serialNumberChange()
    {
        QFETCH(std::optional<SalesReservationTypeENUM>, reservation);
        QFETCH(std::optional<QString>, warehouse);
        QFETCH(QStringList, keys);
        SaleHarness sale;
        sale.openOrderWith({ kLineChangesKanne });
        // This call takes hundredths, unlike the add calls, so 300 means three units. A quantity
        // other than that of a new line shows that the later update keeps what the line has and
        // does not fall back to a default.
        await(sale.cubit->onOrderItemQuantityChanged(sale.state().openOrder()->items.first(), 300));
        // Read after the quantity change, since an earlier copy would still carry the old quantity
        // into the update.
        const OrderItem item = sale.state().openOrder()->items.first();
        sale.backend().clearRequests();
        await(sale.cubit->onOrderItemSerialNumberChanged(
            item, reservation, QStringLiteral("SN-1001"), warehouse));
        const QJsonObject body = sale.sent("PUT", QStringLiteral("/items/") + item.orderItemUid)
                                     .first()
                                     .json()
                                     .toObject();
        QCOMPARE(body.keys(), keys);
        QCOMPARE(body.value(u"quantityOrdered"_qs).toInteger(), 300);
        QCOMPARE(body.value(u"serialnumber"_qs).toString(), u"SN-1001"_qs);
        QVERIFY(sale.state().orderItemUpdateState.isComplete());
        // The result names the line as it was passed in, before the change. The new serial number
        // has to be read from the open order, as the next check does.
        QCOMPARE(sale.state().orderItemUpdateState.data->orderItem, item);
        QCOMPARE(sale.state().openOrder()->items.first().serialnumber, u"SN-1001"_qs);
        QCOMPARE(sale.state().openOrder()->items.first().quantityOrdered, 300);
    }

    void requestedPurchaseOrderWinsOverStock_data()
    {
        QTest::addColumn<bool>("requestPurchaseOrder");
        QTest::addColumn<bool>("reserveStock");
        QTest::addColumn<QString>("sent");
        // Two flags end up in a single reservationType, so the rows cover all four combinations.
        // Only the last one has both set, and there the purchase order wins; with neither set,
        // NONE is sent and the field is not left out.
        QTest::newRow("neither") << false << false << QStringLiteral("NONE");
        QTest::newRow("stock") << false << true << QStringLiteral("WAREHOUSE");
        QTest::newRow("purchase order") << true << false << QStringLiteral("REQUEST_PURCHASEORDER");
        QTest::newRow("both") << true << true << QStringLiteral("REQUEST_PURCHASEORDER");
    }
    void requestedPurchaseOrderWinsOverStock()
    {
        QFETCH(bool, requestPurchaseOrder);
        QFETCH(bool, reserveStock);
        QFETCH(QString, sent);
        SaleHarness sale;
        // Starts from an order without lines, so the added product is the only one involved.
        sale.openOrderWith({});
        sale.backend().clearRequests();
        await(sale.cubit->onProductAdded(productNamed(kLineChangesKanne), {}, 1, std::nullopt,
            requestPurchaseOrder, reserveStock));
        const QJsonObject body
            = sale.sent("POST", QStringLiteral("/items")).first().json().toObject();
        QCOMPARE(body.value(u"reservationType"_qs).toString(), sent);
        QVERIFY(sale.state().productAddState.isComplete());
    }
};

// The moc include below has to stay after the class: Q_OBJECT is used in a .cpp here, and the
// generated code needs the full class definition.
ZADU_TEST(TestSaleLineChanges)
#include "test_sale_line_changes.moc"
