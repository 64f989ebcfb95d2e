// Backend answers of the sales side become client records: one wire
// fixture per group of records. Wire members the client does not know
// become `unknown` (also inside lists, where they keep their place); absent
// lists become empty; equality follows each record's props.

#include "data/models/deliveries/delivery_search_model.h"
#include "data/models/deliveries/delivery_service_model.h"
#include "data/models/notification_requests/notification_request_model.h"
#include "data/models/orders/order_consent_model.h"
#include "data/models/orders/order_model.h"
#include "data/models/orders/order_note_model.h"
#include "data/models/orders/order_search_model.h"
#include "data/models/receipts/receipt_model.h"
#include "data/models/settlements/payment_method_model.h"
#include "test_registry.h"
#include "test_sales_support.h"
#include "time_zone.h"

using namespace salesmodels;

namespace {
// Returns the object by value, so a test can remove or replace members of its own copy without
// changing what another call hands out.
QJsonObject orderJson()
{
    return fixture("order.json");
}

// The default argument is evaluated anew on each call, so orderWire() reads the fixture while
// orderWire(edited) takes an altered order through the same fromJson. Tests that drop members rely
// on this: the parser sees the missing key, as it would in a real answer.
wire::OrderResponseSchema orderWire(const QJsonObject &json = orderJson())
{
    return wire::OrderResponseSchema::fromJson(json);
}

// Takes the object by value and returns the shortened copy, so the caller's object keeps its keys.
// QJsonObject::remove does nothing for a key that is not there, so a misspelt name leaves the
// member in place without any error here.
QJsonObject withoutKeys(QJsonObject object, std::initializer_list<const char *> keys)
{
    for (const char *key : keys)
        object.remove(QLatin1StringView(key));
    return object;
}

// QJsonValue::toArray and toObject give copies, so the edited line has to be written back twice:
// into the array, then into the order under the same key. Without either step the order would come
// back unchanged. The order must have at least one line, since items[0] is read without a check.
QJsonObject firstItemEdited(QJsonObject order, const std::function<void(QJsonObject &)> &edit)
{
    QJsonArray items = order.value(u"items").toArray();
    QJsonObject item = items[0].toObject();
    edit(item);
    items[0] = item;
    order.insert(u"items", items);
    return order;
}
} // namespace

// Qt Test runs each private slot as a test of its own, and a slot with a `_data` twin once per
// row. The slots share no fields: each one reads its fixtures, maps them with fromZaduCore and
// compares the client records. A failed QCOMPARE or QVERIFY returns from the slot at once, so a
// size check placed before an index also guards that index.
class TestSalesConversions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void orderItemFromWire()
    {
        // Copies the line out of the temporary order, which is destroyed at the end of this
        // statement; a reference into its list would dangle.
        const OrderItem item = Order::fromZaduCore(orderWire()).items.at(0);
        QCOMPARE(item.orderItemUid, u"i1"_qs);
        QCOMPARE(item.name, u"Bicycle helmet"_qs);
        QCOMPARE(item.quantityOrdered, 100);
        QCOMPARE(item.itemPrice, 79900);
        QCOMPARE(item.warehouseName, u"Main"_qs);
        QCOMPARE(item.productType, ProductTypeENUM::stock);
        QCOMPARE(item.allowDelivery, AllowDeliveryENUM::yes);
        QVERIFY(!item.allowDeliveryFromDate);
        // Purchase, payable and a member the backend added later keep their place.
        QCOMPARE(item.allowedActions,
            (QList<AllowedActionENUM> { AllowedActionENUM::quantitySold, AllowedActionENUM::unknown,
                AllowedActionENUM::discount, AllowedActionENUM::unknown, AllowedActionENUM::unknown,
                AllowedActionENUM::delete_ }));
        // The second link has a type the client does not know, yet it stays in the list as
        // `unknown`. It does not count as a credit link either, as creditLinks() finds none among
        // the two.
        QCOMPARE(item.orderLinks.size(), 2);
        QCOMPARE(item.orderLinks[0].type, OrderLinkTypeResponseENUM::insurance);
        QCOMPARE(item.orderLinks[1].type, OrderLinkTypeResponseENUM::unknown);
        QVERIFY(item.isInsurance());
        QCOMPARE(item.creditLinks().size(), 0);
        QCOMPARE(item.reservationType, SalesReservationTypeENUM::purchaseOrderConfirmed);
        // Three cases of nested optional details: a warehouse that is there, a purchase order that
        // is absent, and a receivement that is there but has no receivedAt. The arrows read
        // without a check, so the fixture must keep the warehouse and the receivement.
        QCOMPARE(item.reservationDetails.warehouse->warehouseName, u"Main"_qs);
        QVERIFY(!item.reservationDetails.purchaseOrder);
        QVERIFY(!item.reservationDetails.receivement->receivedAt);
        QCOMPARE(item.gtins.size(), 2);
        QCOMPARE(item.gtins[0].gtin, u"7040000000001"_qs);
        // An entry without a number still takes its place in the list, so the size above is 2 and
        // not 1.
        QVERIFY(!item.gtins[1].gtin);
        QCOMPARE(item.coverImage.mainUrl, u"https://cdn.example/m1.jpg"_qs);
        QVERIFY(item.hasProductCoverImage());
        QCOMPARE(item.actions.size(), 1);
        QCOMPARE(item.actions[0].handlingActionName, u"Pick"_qs);
        QCOMPARE(item.properties[0].key, u"colour"_qs);

        // copyWith replaces the sort order. Putting the original value back gives a record equal
        // to the first, which shows that the other compared fields came through both copies
        // untouched, and that sortOrder takes part in equality.
        const OrderItem moved = item.copyWith(250);
        QCOMPARE(moved.sortOrder, 250);
        QVERIFY(moved != item);
        QCOMPARE(moved.copyWith(item.sortOrder), item);

        // The same line with its five list members missing altogether, which differs from sending
        // them as empty arrays. The lambda assigns through its reference parameter, and
        // firstItemEdited then writes the result back into the order.
        const OrderItem bare
            = Order::fromZaduCore(orderWire(firstItemEdited(orderJson(), [](QJsonObject &line) {
                  line = withoutKeys(
                      line, { "allowedActions", "orderLinks", "properties", "actions", "gtins" });
              }))).items.at(0);
        QVERIFY(bare.allowedActions.isEmpty() && bare.orderLinks.isEmpty()
            && bare.properties.isEmpty() && bare.actions.isEmpty() && bare.gtins.isEmpty());

        // Add-ons offered for a line.
        const auto addon = OrderItemAddon::fromZaduCore(
            wireFixture<wire::OrderItemAddonListResponse>("order_answers.json", "addons")
                .items.at(0));
        // A link type the client does not know costs just this one field: the other members of the
        // add-on are still mapped, as the next lines check.
        QCOMPARE(addon.productLinkType, ProductLinkTypeENUM::unknown);
        QCOMPARE(addon.productType, ProductTypeENUM::nonPhysical);
        QCOMPARE(addon.serialNoRequired, SerialNoRequiredENUM::onSale);
        QCOMPARE(addon.allowSale, AllowSaleENUM::notBeforeDate);
        // QDateTime compares instants, so this checks midnight UTC on 1 June 2024 and would also
        // accept the same moment held in another zone.
        QCOMPARE(addon.allowSaleDate, QDateTime(QDate(2024, 6, 1), QTime(0, 0), Qt::UTC));
        QCOMPARE(addon.price, 19900);
    }

    // The answers about one open sale follow each other with most lines
    // unchanged: what changed in the next one shows in its client lines,
    // as a mapping from nothing gives them.
    void anOpenOrderMappedAgainShowsWhatChanged_data()
    {
        // The string picks the edit in the test below, so each row's text must match one of its
        // branches exactly. A text that matches none leaves the order unedited, which is what the
        // first row wants and what a mistyped row would silently get.
        QTest::addColumn<QString>("change");
        QTest::newRow("nothing") << "";
        QTest::newRow("a line's name") << "name";
        QTest::newRow("a line's quantity") << "quantity";
        QTest::newRow("a line's allowed actions") << "actions";
        QTest::newRow("a line taken away") << "removed";
        QTest::newRow("the lines in another order") << "reordered";
        QTest::newRow("a date-time in a line") << "date-time";
        QTest::newRow("a line under another uid") << "uid";
        QTest::newRow("a line put first") << "added";
        QTest::newRow("another order of the same lines") << "order";
    }
    // Maps the same changed answer twice, once right after a parked order and once right after the
    // open order it was derived from. Whatever the mapping carries over from the earlier answer
    // must not show, so both results have to hold the same lines.
    void anOpenOrderMappedAgainShowsWhatChanged()
    {
        QFETCH(QString, change);
        wire::OrderResponseSchema open = orderWire();
        // The fixture's order is confirmed and fully settled, so both states are set by hand to
        // make it an open sale whose settling has not begun.
        open.orderState = wire::OrderOrderStateENUM::open;
        open.settleState = wire::OrderSettleStateENUM::notStarted;
        // Several branches below index items[1] and one swaps the first two lines, so a fixture
        // with fewer than two lines has to stop the test here.
        QVERIFY(open.items.size() > 1);
        // A separate copy: the edits below must leave `open` as it was, because it is mapped later
        // as the answer that came before the change.
        wire::OrderResponseSchema changed = open;
        // One edit per row, some on the first line and some on the second, so that a change is
        // looked for at both places. The "added" row joins its three steps with commas to stay a
        // single statement: lines [i1, second] become [i0, i1, second], where i0 is a copy of the
        // second line with its own uid and a quantity of 700.
        if (change == u"name")
            changed.items[1].name = u"Renamed"_qs;
        else if (change == u"quantity")
            changed.items[0].quantityOrdered += 100;
        else if (change == u"actions")
            changed.items[0].allowedActions.removeLast();
        else if (change == u"removed")
            changed.items.removeFirst();
        else if (change == u"reordered")
            std::swap(changed.items[0], changed.items[1]);
        else if (change == u"date-time")
            changed.items[1].allowDeliveryFromDate
                = wire::DateTime::local(QDate(2024, 7, 1), QTime(12, 0));
        else if (change == u"uid")
            changed.items[1].orderItemUid = u"i9"_qs;
        else if (change == u"added")
            changed.items.prepend(changed.items.at(1)), changed.items[0].orderItemUid = u"i0"_qs,
                                                        changed.items[0].quantityOrdered = 700;
        else if (change == u"order")
            changed.orderUid = u"another"_qs;
        // From nothing: a parked order keeps no lines.
        wire::OrderResponseSchema parked = open;
        parked.orderState = wire::OrderOrderStateENUM::parked;
        // The results of this call and of the next two bare calls are dropped on purpose; what
        // counts is the order of the calls. Parked then changed gives `fresh`; parked, open,
        // changed gives `again`. Without the second parked call, `open` would be mapped straight
        // after `changed`, and the last mapping could start from lines that already hold the
        // change.
        Order::fromZaduCore(parked);
        const Order fresh = Order::fromZaduCore(changed);
        Order::fromZaduCore(parked);
        Order::fromZaduCore(open);
        const Order again = Order::fromZaduCore(changed);
        // Comparing the two mappings is not enough, as both could be wrong in the same way. The
        // loop therefore also holds uid, name and quantity against the wire lines, and the size
        // check before it keeps at(i) within range.
        QCOMPARE(again.items, fresh.items);
        QCOMPARE(again.items.size(), changed.items.size());
        for (qsizetype i = 0; i < changed.items.size(); ++i) {
            QCOMPARE(again.items.at(i).orderItemUid, changed.items.at(i).orderItemUid);
            QCOMPARE(again.items.at(i).name, changed.items.at(i).name);
            QCOMPARE(again.items.at(i).quantityOrdered, changed.items.at(i).quantityOrdered);
            // The wire side has its own date-time type, so this field is compared with the fresh
            // mapping and not with the wire line.
            QCOMPARE(
                again.items.at(i).allowDeliveryFromDate, fresh.items.at(i).allowDeliveryFromDate);
        }
    }

    // A line's local date-time is the wall-clock time of the till's zone: an
    // open order mapped again after the zone changed shows its lines' times
    // in the new zone, as a mapping from nothing there does.
    void anOpenOrderMappedAgainAfterTheZoneChangedShowsTheNewZone()
    {
        // qgetenv returns a null array when TZ is not set and an empty one when it is set to
        // nothing. The isNull() test below relies on that difference to put back exactly what was
        // there.
        const QByteArray zoneBefore = qgetenv("TZ");
        wire::OrderResponseSchema open = orderWire();
        open.orderState = wire::OrderOrderStateENUM::open;
        open.settleState = wire::OrderSettleStateENUM::notStarted;
        // Noon on a summer day, with no zone attached. In July the two zones used below are at
        // UTC+2 and UTC-4, so a time left over from the first zone cannot pass for one in the
        // second.
        open.items[0].allowDeliveryFromDate
            = wire::DateTime::local(QDate(2024, 7, 1), QTime(12, 0));
        wire::OrderResponseSchema parked = open;
        parked.orderState = wire::OrderOrderStateENUM::parked;

        pinTimeZone("Europe/Oslo");
        // Maps the order while Oslo is in force, so that the next mapping has an earlier one of
        // the very same answer before it. The check on the offset, 2 * 3600 = 7200 seconds, shows
        // that the first zone really took effect.
        const Order inOslo = Order::fromZaduCore(open);
        QCOMPARE(inOslo.items.at(0).allowDeliveryFromDate->offsetFromUtc(), 2 * 3600);
        pinTimeZone("America/New_York");
        // The wire answer is the same object as before and only the zone differs, so a mapping
        // that looked for changes in the answer alone would find none and keep the Oslo times.
        const Order again = Order::fromZaduCore(open);
        // Mapping the parked order in between makes `fresh` start from no lines, with New York
        // already in force.
        Order::fromZaduCore(parked);
        const Order fresh = Order::fromZaduCore(open);
        // The New York results are gathered into locals first and compared after the zone has been
        // put back, because a failed comparison returns from the slot and would skip the
        // restoring. The offsets and the UTC instant are also worked out here, while New York is
        // still the local zone.
        const QDateTime shown = *again.items.at(0).allowDeliveryFromDate;
        const int offset = shown.offsetFromUtc();
        const int freshOffset = fresh.items.at(0).allowDeliveryFromDate->offsetFromUtc();
        const QDateTime instant = shown.toUTC();
        const bool same = again.items == fresh.items;
        // Removing the variable does not by itself make the C library drop the zone it has already
        // read; tzset() makes it look again. The comma keeps both calls in the unbraced branch.
        if (zoneBefore.isNull())
            qunsetenv("TZ"), tzset();
        else
            pinTimeZone(zoneBefore.constData());

        // 12:00 at UTC-4 is 16:00 UTC, as the instant below says. Had the Oslo time been kept, the
        // offset would be 7200 and the instant 10:00 UTC.
        QCOMPARE(offset, -4 * 3600);
        QCOMPARE(offset, freshOffset);
        QCOMPARE(instant, QDateTime(QDate(2024, 7, 1), QTime(16, 0), Qt::UTC));
        QVERIFY(same);
    }

    void settlementFromWire()
    {
        // Kept in a variable because the same wire object is mapped twice more below, to show what
        // equality does with display messages.
        const auto wire = wireFixture<wire::SettlementResponseSchema>("settlement.json");
        const Settlement s = Settlement::fromZaduCore(wire);
        // A code no member carries that starts with EXTERNAL.
        QCOMPARE(s.settlementCode, SettlementCodeENUM::external_);
        // A ledger type that is sent but not known gives `unknown`, and the ledger number beside
        // it is kept. When the member is missing, as in `bare` below, the field holds no value at
        // all; code that reads it has to tell the two apart.
        QCOMPARE(s.ledgerType, LedgerTypeENUM::unknown);
        QCOMPARE(s.ledgerNumber, u"1500"_qs);
        QCOMPARE(s.idMethod, SettlementIdMethodENUM::unknown);
        QCOMPARE(s.state, SettlementStateENUM::complete);
        QCOMPARE(s.status, SettlementStatusENUM::captured);
        QCOMPARE(s.settledAt, utc(2, 8, 12));
        QCOMPARE(s.displayMessages.size(), 2);
        QCOMPARE(s.displayMessages[0].message, u"Insert card"_qs);
        QCOMPARE(s.displayMessages[0].terminalMessage, u"Insert card"_qs);
        QCOMPARE(s.displayMessages[1].terminalMessage, QString());
        QCOMPARE(s.parameters[0].type, TenantPaymentMethodParameterTypeENUM::mobile);
        QCOMPARE(s.parameters[1].type, TenantPaymentMethodParameterTypeENUM::unknown);
        // The type of this parameter is `unknown`, yet isDueDate() still recognises it, so the
        // answer cannot rest on the mapped type alone.
        QVERIFY(s.parameters[1].isDueDate());
        QVERIFY(s.hasMobilePaymentParameter());
        // The mobile parameter exists with an empty text, so the getter gives an empty string.
        // There is no e-mail parameter, so the getter below gives no value. Callers must not treat
        // the two results as the same.
        QCOMPARE(s.getMobilePaymentParameter(), QString());
        QVERIFY(!s.getEmailPaymentParameter());
        QCOMPARE(s.currency, (SettlementCurrency { 9000, u"EUR"_qs, 1150 }));
        QCOMPARE(s.paymentMethodCode(), PaymentMethodCodeENUM::external_);

        QJsonObject json = fixture("settlement.json");
        // The fallback for codes that start with EXTERNAL has no counterpart here: this code
        // starts with GIFTCARD, matches no member and becomes `unknown`.
        json.insert(u"settlementCode", u"GIFTCARD_OF_SOMEONE"_qs);
        QCOMPARE(
            Settlement::fromZaduCore(wire::SettlementResponseSchema::fromJson(json)).settlementCode,
            SettlementCodeENUM::unknown);
        json = withoutKeys(
            json, { "ledgerType", "displayMessages", "parameters", "additionalDetails" });
        const Settlement bare
            = Settlement::fromZaduCore(wire::SettlementResponseSchema::fromJson(json));
        QVERIFY(!bare.ledgerType);
        QVERIFY(bare.displayMessages.isEmpty() && bare.parameters.isEmpty()
            && bare.additionalDetails.isEmpty());

        // Display messages are equal only to themselves.
        QVERIFY(Settlement::fromZaduCore(wire) != Settlement::fromZaduCore(wire));
        // A copy carries the same display messages as its source and so stays equal to it. `bare`
        // has no messages, so in the next line two separate mappings of one answer are equal.
        QCOMPARE(s, Settlement(s));
        QCOMPARE(bare, Settlement::fromZaduCore(wire::SettlementResponseSchema::fromJson(json)));

        const auto ehf = EhfInvoiceResponse::fromZaduCore(
            wireFixture<wire::EhfInvoiceResponseSchema>("order_answers.json", "ehf"));
        QVERIFY(ehf.statusOk);
        QCOMPARE(ehf.statusAt, utc(3, 12));
    }

    void orderPartsFromWire()
    {
        const Order order = Order::fromZaduCore(orderWire());
        const OrderDiscount &discount = order.discounts.at(0);
        QCOMPARE(discount.origin, DiscountOriginENUM::priceReduction);
        QCOMPARE(discount.type, DiscountTypeENUM::percentage);
        QCOMPARE(discount.scope, DiscountScopeENUM::specificLine);
        QCOMPARE(discount.amount, 1000);
        QCOMPARE(discount.orderItemUids, QList<QString> { u"i1"_qs });
        QCOMPARE(discount.productSkus, QList<QString> { u"SKU-i1"_qs });
        // Asked with a line's uid, the order gives back the discount that names this uid in its
        // orderItemUids.
        QCOMPARE(order.getOrderItemDiscount(u"i1"_qs), discount);

        // The braces fill the fields in the order they are declared. Swapping two integer fields
        // in the record would still compile, and would show up here as a wrong total.
        QCOMPARE(order.orderTotals, (OrderTotals { 79840, 60000, 99800, 0, 19840, 2480 }));
        QCOMPARE(order.settlementTotals.totals, 99800);
        QCOMPARE(order.customerAddress.firstname, u"Ola"_qs);
        QVERIFY(!order.customerAddress.vatNumber);
        QCOMPARE(order.customerAddress.type(), CustomerTypeENUM::person);
        QCOMPARE(order.invoiceAddress.customerAddressUid, u"ca1"_qs);
        QCOMPARE(order.orderhandlings.at(0).state, HandlingStateENUM::unknown);
        QCOMPARE(order.orderhandlings.at(0).orderHandlingUid, u"oh1"_qs);

        // A copy that differs in one field, so the inequality can come only from the country code.
        OrderAddress other = order.customerAddress;
        other.countryCode = u"SE"_qs;
        QVERIFY(other != order.customerAddress);

        QJsonObject json = orderJson();
        QJsonArray discounts = json.value(u"discounts").toArray();
        // The discount is shortened, put back into the array, and the array back into the order,
        // since each of these JSON values is a copy. Both list members are missing here, not
        // empty.
        discounts[0] = withoutKeys(discounts[0].toObject(), { "productSkus", "orderItemUids" });
        json.insert(u"discounts", discounts);
        const OrderDiscount bare = Order::fromZaduCore(orderWire(json)).discounts.at(0);
        QVERIFY(bare.productSkus.isEmpty() && bare.orderItemUids.isEmpty());

        const auto notes = OrderAdditionalNotesListResponse::fromZaduCore(
            wireFixture<wire::OrderAdditionalNoteListResponse>("order_answers.json", "notes"));
        QCOMPARE(notes.items, QList<OrderAdditionalNote> { { u"Call before delivery"_qs } });
        QCOMPARE(notes.paging.totalCount, 1);
    }

    void orderFromWire()
    {
        const Order order = Order::fromZaduCore(orderWire());
        QCOMPARE(order.orderUid, u"o1"_qs);
        QCOMPARE(order.orderNumber, u"1001"_qs);
        QCOMPARE(order.storeName, u"Oslo"_qs);
        QCOMPARE(order.type, OrderTypeENUM::order);
        QCOMPARE(order.orderState, OrderOrderStateENUM::confirmed);
        QCOMPARE(order.settleState, OrderSettleStateENUM::complete);
        QCOMPARE(order.deliveryState, OrderDeliveryStateENUM::notStarted);
        QCOMPARE(order.orderhandlingState, HandlingStateENUM::unknown);
        // The action the client does not know stays between the two it knows. The helpers below
        // look for particular actions, so the unknown one does not make an offer allowed.
        QCOMPARE(order.allowedActions,
            (QList<AllowedOrderActionENUM> { AllowedOrderActionENUM::delete_,
                AllowedOrderActionENUM::unknown, AllowedOrderActionENUM::loyaltyPoints }));
        QVERIFY(
            order.isDeleteAllowed() && !order.isOfferAllowed() && order.hasLoyaltyPointsProgram());
        // This is a moment in UTC. The value expected from createdAt() below is built without a
        // time spec, which QDateTime takes as local time: 10:00 in whatever zone the process runs
        // in.
        QCOMPARE(order.createdAtRaw, utc(2, 8));
        // An order's date is its order date, a local wall-clock time.
        QCOMPARE(order.createdAt(), QDateTime(QDate(2024, 5, 2), QTime(10, 0)));
        QVERIFY(!order.validUntil);
        QCOMPARE(order.items.size(), 2);
        QCOMPARE(order.settlements.size(), 1);
        QCOMPARE(order.settlements[0].settlementCode, SettlementCodeENUM::unknown);
        QVERIFY(order.hasCustomer());
        QCOMPARE(order.uniqueReceiptUids(), QList<QString> { u"or1"_qs });

        const Order bare = Order::fromZaduCore(orderWire(withoutKeys(orderJson(),
            { "items", "settlements", "orderhandlings", "discounts", "allowedActions" })));
        QVERIFY(bare.items.isEmpty() && bare.settlements.isEmpty() && bare.orderhandlings.isEmpty()
            && bare.discounts.isEmpty() && bare.allowedActions.isEmpty());

        // Equal from the same answer unless a settlement holds display messages.
        QVERIFY(Order::fromZaduCore(orderWire()) != Order::fromZaduCore(orderWire()));
        // Builds an order that can equal another mapping of the same answer, by taking the display
        // messages out of its settlement. Clearing settlements[0] is enough because the fixture
        // has exactly one. The hash, copyWith and list checks below all depend on this quiet
        // order.
        QJsonObject quiet = orderJson();
        QJsonArray settlements = quiet.value(u"settlements").toArray();
        settlements[0] = withoutKeys(settlements[0].toObject(), { "displayMessages" });
        quiet.insert(u"settlements", settlements);
        const Order a = Order::fromZaduCore(orderWire(quiet));
        QCOMPARE(a, Order::fromZaduCore(orderWire(quiet)));
        // Equal orders must give equal hashes, or a QSet or QHash would keep both. The same seed
        // is passed twice, since hashes with different seeds cannot be compared.
        QCOMPARE(qHash(a, 0), qHash(Order::fromZaduCore(orderWire(quiet)), 0));
        // The copy detaches when it is written to, so `a.items` keeps its old sort order. Changing
        // the sort order of one line is then enough to make the whole order unequal, while copying
        // with the unchanged lines gives an equal order back.
        QList<OrderItem> resorted = a.items;
        resorted[1] = resorted[1].copyWith(5);
        QVERIFY(a.copyWith(resorted) != a);
        QCOMPARE(a.copyWith(a.items), a);

        wire::OrderListResponse page;
        page.items = { orderWire(quiet) };
        // The wire paging and the client paging list their numbers in opposite order: { 2, 10, 11
        // } here becomes { 11, 10, 2 } below. itemCount() gives 11, the total, although this page
        // holds a single order.
        page.paging = { 2, 10, 11 };
        const auto list = OrderListResponse::fromZaduCore(page);
        QCOMPARE(list.items.at(0), a);
        QCOMPARE(list.paging, (AppPaging { 11, 10, 2 }));
        QCOMPARE(list.itemCount(), 11);
        // List answers are equal only to themselves.
        QVERIFY(list == list);
        // The page holds the quiet order, which is equal each time it is mapped, so the difference
        // comes from the list record itself. The payment method list further down behaves
        // otherwise: two separate mappings of it are equal.
        QVERIFY(!(OrderListResponse::fromZaduCore(page) == list));
    }

    void orderDeliveryFromWire()
    {
        const auto list = OrderDeliveryListResponse::fromZaduCore(
            wireFixture<wire::OrderDeliveryListResponse>("delivery.json"));
        const OrderDelivery &delivery = list.items.at(0);
        QCOMPARE(delivery.deliveryUid, u"dl1"_qs);
        QCOMPARE(delivery.deliveryState, DeliveryStateENUM::unknown);
        // The backend's minimum date.
        QVERIFY(!delivery.deliveryDate);
        QCOMPARE(delivery.note, u"Ring twice"_qs);
        QCOMPARE(delivery.items.at(0).quantityDelivered, 100);
        // A serial number or SKU that is not sent leaves its field without a value, not with an
        // empty text.
        QVERIFY(!delivery.items.at(0).serialnumber && !delivery.items.at(0).sku);
        QCOMPARE(delivery.orderItems.size(), 2);
        const OrderDeliveryShipping &shipping = delivery.shipping;
        QCOMPARE(shipping.trackingNumber, u"TRK1"_qs);
        QCOMPARE(shipping.deliveryAddress.postalCode, u"0150"_qs);
        QCOMPARE(shipping.pickupPoint.pickupPointType, u"LOCKER"_qs);
        QCOMPARE(shipping.shippingId, 4711);
        // The two ends of the timeslot are independent: this one has a start and no end, so code
        // that shows a time range has to cope with one side missing.
        QCOMPARE(shipping.timeslot.fromTime, QTime(8, 30));
        QVERIFY(!shipping.timeslot.toTime);
        // The result is read through without a check, so the fixture must keep a freight line
        // among those of this delivery.
        QCOMPARE(delivery.freightOrderItem()->orderItemUid, u"f1"_qs);
        QVERIFY(delivery.isDeliveryToAddress());
        QCOMPARE(list.paging.pageSize, 20);

        // The other cases for the date: first no date member at all, which gives no date just as
        // the backend's minimum date does, then a real date, which is kept.
        QJsonObject json = fixture("delivery.json");
        QJsonArray items = json.value(u"items").toArray();
        QJsonObject first = items[0].toObject();
        first.insert(u"deliveryState", u"NEW"_qs);
        first.remove(u"deliveryDate");
        items[0] = first;
        json.insert(u"items", items);
        const OrderDelivery fresh = OrderDelivery::fromZaduCore(
            wire::OrderDeliveryListResponse::fromJson(json).items.at(0));
        // The underscore in `new_` is there because `new` is a C++ keyword; the wire code is plain
        // NEW. `delete_` and `template_` elsewhere follow the same pattern.
        QCOMPARE(fresh.deliveryState, DeliveryStateENUM::new_);
        QVERIFY(!fresh.deliveryDate);
        // `first` is a copy separate from the one already placed in the array, so this edit does
        // not reach `json`; the object is therefore parsed directly as a single delivery. The
        // check also shows how utc() counts: utc(7) is midnight UTC on 7 May 2024.
        first.insert(u"deliveryDate", u"2024-05-07T00:00:00Z"_qs);
        QCOMPARE(OrderDelivery::fromZaduCore(wire::OrderDeliveryResponseSchema::fromJson(first))
                     .deliveryDate,
            utc(7));
    }

    void deliveryProvidersFromWire()
    {
        const auto providers = DeliveryProviderListResponse::fromZaduCore(
            wireFixture<wire::DeliveryProviderListResponse>("delivery_providers.json"));
        QCOMPARE(providers.items.at(0), (DeliveryProvider { u"Posten"_qs, u"P"_qs, u"dp1"_qs }));

        const auto methods = DeliveryProviderMethodListResponse::fromZaduCore(
            wireFixture<wire::DeliveryProviderMethodListResponse>("delivery_methods.json"));
        const DeliveryProviderMethod &home = methods.items.at(0);
        // One known mapping is enough for isProfrakt(), even with an unknown one beside it. The
        // second method has no mappings, which gives an empty list and a plain no.
        QCOMPARE(home.externalSystemMappings.size(), 2);
        QCOMPARE(home.externalSystemMappings[0].systemCode, ExternalSystemCodeENUM::profrakt);
        QCOMPARE(home.externalSystemMappings[1].systemCode, ExternalSystemCodeENUM::unknown);
        QVERIFY(home.isProfrakt() && home.dynamicOptions);
        QCOMPARE(home.freightProductUid, u"fp1"_qs);
        QVERIFY(methods.items.at(1).externalSystemMappings.isEmpty());
        QVERIFY(!methods.items.at(1).isProfrakt());

        // The wire list is kept because its first timeslot is mapped once more on its own below,
        // and has to equal the one mapped as part of the list.
        const auto wireSlots = wireFixture<wire::DeliveryProviderMethodTimeslotListResponse>(
            "delivery_timeslots.json");
        const auto slots = DeliveryProviderMethodTimeslotListResponse::fromZaduCore(wireSlots);
        const auto &morning = slots.items.at(0);
        QCOMPARE(morning.applicableDays,
            (QList<WeekDayENUM> {
                WeekDayENUM::monday, WeekDayENUM::unknown, WeekDayENUM::friday }));
        QVERIFY(morning.excludedDates.isEmpty());
        QCOMPARE(slots.items.at(1).excludedDates, QList<QString> { u"2024-12-24"_qs });
        QCOMPARE(morning,
            DeliveryProviderMethodTimeslotResponseSchema::fromZaduCore(wireSlots.items.at(0)));
        // Plain `auto` drops the reference and the const of `morning`, so this is a copy that can
        // be changed. One more delivery makes it unequal, so a timeslot whose count has moved is
        // seen as changed.
        auto busier = morning;
        busier.deliveryCount += 1;
        QVERIFY(busier != morning);

        const auto available = DeliveryProviderMethodTimeslotAvailableListResponse::fromZaduCore(
            wireFixture<wire::DeliveryProviderMethodTimeslotAvailableListResponse>(
                "delivery_timeslots_available.json"));
        QCOMPARE(available.items.at(0).date, utc(6));
        // The available timeslots come from another fixture but map to the same kind of record, so
        // the comparison holds by value across the two answers.
        QCOMPARE(available.items.at(0).timeslots, QList { morning });
    }

    void deliverySearchFromWire()
    {
        const auto list = OrderDeliverySearchListResponse::fromZaduCore(
            wireFixture<wire::DeliverySearchListResponse>("delivery_search.json"));
        QCOMPARE(list.paging, (AppPaging { 26, 25, 2 }));
        const OrderDeliverySearchResponse &hit = list.items.at(0);
        QCOMPARE(hit.deliveryState, DeliveryStateENUM::inTransit);
        QCOMPARE(hit.deliveryDate, utc(7));
        QCOMPARE(hit.deliveryAddress.displayName, u"Ola Nordmann"_qs);
        QCOMPARE(hit.items.at(0).serialnumber, u"SN1"_qs);
        QCOMPARE(hit.order.orderNumber, u"1001"_qs);
        // The hit carries a short form of its order: a settle state the client does not know
        // becomes `unknown`, and the missing lines give an empty list, although the hit has
        // delivery lines of its own.
        QCOMPARE(hit.order.settleState, OrderSettleStateENUM::unknown);
        QVERIFY(hit.order.orderItems.isEmpty());
        QCOMPARE(hit.timeslot, (AssociatedTimeslot { u"ts1"_qs, u"Morning"_qs }));
    }

    void receiptsAndTillFromWire()
    {
        const auto receipts = ReceiptListResponse::fromZaduCore(
            wireFixture<wire::ReceiptListResponse>("receipts.json"));
        const ReceiptResponse &receipt = receipts.items.at(0);
        // A receipt has its own set of settle states but shares the delivery states of orders, so
        // the two fields must not be read through the same enum.
        QCOMPARE(receipt.settleState, ReceiptStateENUM::complete);
        QCOMPARE(receipt.deliveryState, OrderDeliveryStateENUM::unknown);
        QCOMPARE(receipt.grandTotal, 99800);
        QCOMPARE(receipt.settlementTotals.change, 200);
        QCOMPARE(receipt.settlements.at(0).settlementUid, u"st1"_qs);
        QCOMPARE(receipt.items.at(0).orderItemUid, u"i1"_qs);
        QCOMPARE(receipt.address.lastname, u"Nordmann"_qs);
        QCOMPARE(receipt.settledAt, utc(2, 8, 11));
        QVERIFY(!receipt.hasSettlementsInProgress());

        const QJsonObject till = fixture("till_and_parameters.json");
        // Reads one element of the fixture's array by position. Qt gives an undefined value for an
        // index out of range, and toObject() turns that into an empty object, so a shortened
        // fixture fails in the comparisons and not with a crash. `till` is captured by reference
        // and must outlive the lambda.
        const auto parameter = [&till](int i) {
            return GeneralParameterResponse::fromZaduCore(
                wire::GeneralParameterResponseSchema::fromJson(
                    till.value(u"parameters").toArray().at(i).toObject()));
        };
        QCOMPARE(parameter(0).type, GeneralParameterTypeENUM::string);
        // w9 stands before w1, so the values are not sorted on the way in.
        QCOMPARE(parameter(0).allowedValues, (QList<QString> { u"w9"_qs, u"w1"_qs }));
        QVERIFY(parameter(0).required);
        // A password parameter keeps its value but has no client type.
        QCOMPARE(parameter(1).type, GeneralParameterTypeENUM::unknown);
        QCOMPARE(parameter(1).value, u"s3cret"_qs);
        QVERIFY(parameter(1).allowedValues.isEmpty());
        QCOMPARE(parameter(2).type, GeneralParameterTypeENUM::unknown);

        const auto cash = [&till](int i) {
            return CashDetail::fromZaduCore(wire::CashDetailSchema::fromJson(
                till.value(u"cashDetails").toArray().at(i).toObject()));
        };
        // Three coins of 2000 come to 3 * 2000 = 6000, the amount in the last field.
        QCOMPARE(cash(0),
            (CashDetail { u"NOK"_qs, 2000, CurrencyDenominationMaterialENUM::coin, 3, 6000 }));
        QCOMPARE(cash(1).material, CurrencyDenominationMaterialENUM::unknown);
        // The way back: the record is turned into the JSON the client sends, where the material is
        // again the backend's code COIN. The two raw strings are adjacent literals and join into
        // one JSON text.
        QCOMPARE(body(cash(0)),
            jsonObject(R"({"currencyCode":"NOK","denomination":2000,"material":"COIN",)"
                       R"("quantityCounted":3,"amount":6000})"));
    }

    void paymentMethodsFromWire()
    {
        const auto list = OrderPaymentMethodListResponse::fromZaduCore(
            wireFixture<wire::OrderPaymentMethodListResponse>("payment_methods.json"));
        QCOMPARE(list.items.size(), 4);
        const OrderPaymentMethod &cash = list.items[0];
        QCOMPARE(cash.paymentCode, PaymentMethodCodeENUM::cash);
        QCOMPARE(cash.visibility, PaymentMethodVisibilityENUM::listed);
        QVERIFY(cash.isCash() && cash.isCashWithVisibilityListed() && cash.useRounding);
        QCOMPARE(cash.amountInput, TenantPaymentMethodAmountInputENUM::none);

        const OrderPaymentMethod &gift = list.items[1];
        QCOMPARE(gift.visibility, PaymentMethodVisibilityENUM::featured);
        QVERIFY(gift.isGiftcardOrStoreCredit() && gift.isZaduGiftcardOrStoreCredit());
        QCOMPARE(gift.parameters.size(), 2);
        QVERIFY(gift.parameters[0].isGiftcardNumberParameter() && gift.parameters[0].required);
        // As with the due date of a settlement, the parameter is recognised although its type is
        // `unknown`.
        QVERIFY(gift.parameters[1].isCvcParameter());
        QCOMPARE(gift.parameters[1].type, TenantPaymentMethodParameterTypeENUM::unknown);
        QVERIFY(gift.parameters[1].copyWithRequired(true).required);
        // Copying with false gives an equal parameter, so this one was not required to begin with,
        // and copyWithRequired(true) above did not change the original.
        QCOMPARE(gift.parameters[1].copyWithRequired(false), gift.parameters[1]);
        QCOMPARE(gift.requirements.requireCustomerType, PaymentMethodCustomerTypeENUM::company);
        QVERIFY(gift.requirements.requireExclusiveUse && !gift.canEditAmount());

        QCOMPARE(list.items[2].paymentCode, PaymentMethodCodeENUM::prePayment);
        QCOMPARE(list.items[2].visibility, PaymentMethodVisibilityENUM::listed);
        const OrderPaymentMethod &swish = list.items[3];
        // A payment code the client does not know belongs to no kind: each of these checks has to
        // answer no, so the method is not handled as cash, card or gift card by accident.
        QCOMPARE(swish.paymentCode, PaymentMethodCodeENUM::unknown);
        QVERIFY(!swish.isCash() && !swish.isCard() && !swish.isGiftcardOrStoreCredit()
            && !swish.isExternalWithVisibilityListed());

        // Cash and Swish ask for no minimum; the gift card and the pre-payment do.
        QCOMPARE(cash.minimumPaymentAmounts().items,
            (QList<MinimumPaymentAmount> {
                { u"Giftcard"_qs, PaymentMethodCodeENUM::vexagiftcard, 5000 },
                { u"Prepaid"_qs, PaymentMethodCodeENUM::prePayment, 10000 } }));
        // For cash the two minimums would add up to 5000 + 10000 = 15000. Asked on the gift card
        // the sum is 10000, as its own minimum of 5000 is not counted against it.
        QCOMPARE(gift.minimumPaymentAmounts().sum(), 10000);
        QCOMPARE(list,
            OrderPaymentMethodListResponse::fromZaduCore(
                wireFixture<wire::OrderPaymentMethodListResponse>("payment_methods.json")));
    }

    void giftcardsAndPaymentsFromWire()
    {
        const auto wire
            = wireFixture<wire::GiftcardDetailsResponseSchema>("order_answers.json", "giftcard");
        const GiftcardDetails card = GiftcardDetails::fromZaduCore(wire);
        // With a status the client does not know, a card counts as not active and its end date
        // cannot be edited.
        QCOMPARE(card.status, GiftcardStatusENUM::unknown);
        QVERIFY(!card.active() && !card.canEditValidToDate());
        QCOMPARE(card.validTo, QDateTime(QDate(2025, 12, 31), QTime(0, 0), Qt::UTC));
        QCOMPARE(card.cardNumber, u"6000123"_qs);
        QCOMPARE(card, GiftcardDetails::fromZaduCore(wire));
        // The fixture's card cannot be edited, so each condition is tried from a copy made active.
        // An active status with a balance and an end date allows editing; a balance of 0 forbids
        // it, and so does a missing end date. `emptied` is copied before validTo is reset, so the
        // balance is the one thing that sets it apart.
        GiftcardDetails active = card;
        active.status = GiftcardStatusENUM::active;
        QVERIFY(active.canEditValidToDate());
        GiftcardDetails emptied = active;
        emptied.balance = 0;
        QVERIFY(emptied != active && !emptied.canEditValidToDate());
        active.validTo.reset();
        QVERIFY(!active.canEditValidToDate());

        const auto payment = SettlementPayment::fromZaduCore(
            wireFixture<wire::PaymentResponseSchema>("order_answers.json", "payment"));
        QCOMPARE(payment.amount, 25000);
        QCOMPARE(payment.paidAt, utc(10));
        QCOMPARE(payment.paymentSettlementUid, u"st1"_qs);
    }

    void orderAnswersFromWire()
    {
        const auto consents = OrderConsentListResponse::fromZaduCore(
            wireFixture<wire::OrderConsentListResponse>("order_answers.json", "consents"));
        QCOMPARE(consents.items[0].type, OrderConsentENUM::subscription);
        QCOMPARE(consents.items[1].type, OrderConsentENUM::unknown);
        QCOMPARE(consents.items[1].status, OrderConsentResponseTypeENUM::pending);
        QVERIFY(!consents.allConsentsAccepted());
        // An empty list counts as accepted, since there is nothing left to accept. A single
        // consent that is still pending, as in the fixture, is enough to make the answer no.
        QVERIFY(OrderConsentListResponse {}.allConsentsAccepted());
        QVERIFY((OrderConsentListResponse { { consents.items[0] } }.allConsentsAccepted()));

        const auto counts = OrderCounts::fromZaduCore(
            wireFixture<wire::OrderCountResponseListSchema>("order_answers.json", "counts"));
        // A count of zero keeps its entry, so a reader can tell "none to deliver" from a count
        // that was not sent.
        QCOMPARE(
            counts.results, (QList<OrderCount> { { u"parked"_qs, 3 }, { u"toDeliver"_qs, 0 } }));

        const auto status = OrderStatus::fromZaduCore(
            wireFixture<wire::OrderStatusResponseSchema>("order_answers.json", "status"));
        QCOMPARE(status.orderItems[0].severity, SeverityENUM::warning);
        QCOMPARE(status.deliveries[0].severity, SeverityENUM::unknown);
        QCOMPARE(status.deliveries[0].orderDeliveryUid, u"dl1"_qs);
        QVERIFY(status.hasAnyStatuses());
        // The first braces stand for the order lines: statuses on deliveries alone are enough for
        // a yes, and it takes both lists empty for a no.
        QVERIFY((OrderStatus { {}, status.deliveries }.hasAnyStatuses()));
        QVERIFY(!OrderStatus {}.hasAnyStatuses());

        const auto templates = TransactionTemplateListResponse::fromZaduCore(
            wireFixture<wire::TransactionTemplatesResponse>("order_answers.json", "templates"));
        // The placeholder in braces comes through as it was sent; mapping does not fill it in.
        QCOMPARE(templates.items[0].template_, u"Hi {name}"_qs);
        QCOMPARE(templates.items[0].mimeType, TemplateMimeType::unknown);
        QCOMPARE(templates.items[1].mimeType, TemplateMimeType::unknown);
        QCOMPARE(templates.paging.totalCount, 2);

        const auto consentTypes = ConsentListResponse::fromZaduCore(
            wireFixture<wire::ConsentListResponse>("order_answers.json", "consentTypes"));
        QCOMPARE(consentTypes.items[0].name, u"Newsletter"_qs);
        QVERIFY(consentTypes.items[0].active);

        const auto accounting = AccountingConfigsFullCustomerResponse::fromZaduCore(
            wireFixture<wire::AccountingConfigsFullCustomerResponseSchema>(
                "order_answers.json", "accounting"));
        QCOMPARE(accounting.accounting.ledgerNumber, u"1510"_qs);
        QVERIFY(!accounting.customer.customerUid.isEmpty());
        // Turned back into JSON, the accounting part gives a single member and no empty or null
        // ones beside it.
        QCOMPARE(body(accounting.accounting), jsonObject(R"({"ledgerNumber":"1510"})"));
    }

    void deliveryOptionsAndServicesFromWire()
    {
        const auto options = OrderDeliveryOptions::fromZaduCore(
            wireFixture<wire::DeliveryOptionResponseSchema>("delivery_options.json"));
        QCOMPARE(options.deliveryOptions.size(), 2);
        QVERIFY(options.errors.isEmpty());
        QCOMPARE(options.information, QList<QString> { u"Prices include VAT"_qs });
        const OrderDeliveryOption &pickup = options.deliveryOptions[0];
        // The latitude stays a text here, as does the start time below, whereas the timeslot of a
        // delivery holds a real QTime. Code that moves values between the two has to convert them.
        QCOMPARE(pickup.pickupDelivery[0].latitude, u"59.91"_qs);
        QCOMPARE(pickup.pickupDelivery[0].deliveryDate, utc(8));
        QVERIFY(pickup.addressDelivery.isEmpty());
        QCOMPARE(pickup.lowestPrice(), 4900);
        QCOMPARE(options.deliveryOptions[1].addressDelivery[0].startTime, u"17:00"_qs);
        // Goes from one client record to another: a pickup point that was offered becomes the one
        // a delivery is sent to. The expected seven texts identify and address the point; the
        // offer's latitude and delivery date are not among them.
        QCOMPARE(OrderDeliveryPickupPoint::fromDeliveryOptionPickupPoint(pickup.pickupDelivery[0]),
            (OrderDeliveryPickupPoint { u"pp1"_qs, u"LOCKER"_qs, u"Locker 1"_qs, u"Torget 2"_qs,
                u"0151"_qs, u"Oslo"_qs, u"NO"_qs }));

        const auto services = OrderDeliveryServiceListResponse::fromZaduCore(
            wireFixture<wire::DeliveryServiceListResponse>("delivery_services.json"));
        // Errors do not stand in place of an answer: the message makes hasNoMessages() say no, and
        // the service lines beside it are still mapped and checked below.
        QCOMPARE(services.errors, QList<QString> { u"Postal code not served"_qs });
        QVERIFY(!services.hasNoMessages());
        QCOMPARE(services.items[0].productUid, u"p-i1"_qs);
        QCOMPARE(services.items[0].serviceProducts.size(), 1);
        QCOMPARE(services.items[0].serviceProducts[0].productUid, u"prod-42"_qs);
        QVERIFY(services.items[0].freightServiceProducts.isEmpty());
    }

    void handlingsFromWire()
    {
        // A named object lives until the end of the slot. Written as a temporary it would be gone
        // after this line, before label() and t() are reached.
        const Language english(u"en"_qs);
        const auto handlings = HandlingListResponse::fromZaduCore(
            wireFixture<wire::HandlingListResponse>("handlings.json"));
        const Handling &picking = handlings.items.at(0);
        QCOMPARE(picking.triggers.size(), 3);
        QCOMPARE(picking.triggers[2].trigger, HandlingTriggerENUM::unknown);
        // Its auto-print trigger is inactive.
        QVERIFY(!picking.hasTriggerAutoPrintPickupLabels());
        QVERIFY(picking.requireSerialnumberForComplete);
        QCOMPARE(picking.templateUidForComplete, u"tpl1"_qs);
        QVERIFY(handlings.items.at(1).triggers.isEmpty());
        // A changeable copy of the handling. Switching on its first trigger is enough to turn the
        // answer to yes, so an inactive trigger is ignored even when it is of the right kind.
        Handling printing = picking;
        printing.triggers[0].active = true;
        QVERIFY(printing.hasTriggerAutoPrintPickupLabels());

        QCOMPARE(label(HandlingStateENUM::unknown), u"unknown"_qs);
        QCOMPARE(label(HandlingStateENUM::notStarted), t().new_());
        // `unknown` has a label, so it can be shown, but it is left out of the valid values, which
        // keeps it from being offered as a choice.
        QVERIFY(!HandlingStateENUMs::validValues().contains(HandlingStateENUM::unknown));
    }
};

// The include that follows has to stay below the class. Because a Q_OBJECT class declared in a
// .cpp file has no header of its own, this is how its meta-object code gets in, and Qt Test finds
// the slots and their `_data` twins by name through it.
ZADU_TEST(TestSalesConversions)
#include "test_sales_conversions.moc"
