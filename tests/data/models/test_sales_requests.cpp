// Sales requests as the API client sends them: only the keys the client
// fills, an empty text sent as such, client enums as their wire members,
// dates as date-only texts where the backend wants a date.

#include "data/models/deliveries/delivery_search_model.h"
#include "data/models/deliveries/delivery_service_model.h"
#include "data/models/notification_requests/notification_request_model.h"
#include "data/models/orders/order_consent_model.h"
#include "data/models/orders/order_request_model.h"
#include "data/models/orders/order_search_model.h"
#include "data/models/receipts/receipt_model.h"
#include "data/models/settlements/settlement_request_model.h"
#include "test_registry.h"
#include "test_sales_support.h"

using namespace salesmodels;

// Builds sales request models in memory, turns them into JSON with body() and compares the result
// with literal JSON parsed by jsonObject(), so a changed key, enum text or omission rule fails
// here. QJsonObject comparison ignores the order of keys, so the literals need not follow the
// order of the fields. Two parts go beyond serialisation: the stock rules of OrderWithStockInfo,
// and the labels and wire mapping of notification states. The class has no fields, and the slots
// depend neither on each other nor on the order they run in.
class TestSalesRequests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void orderRequests()
    {
        // An assigned null QString counts as a value and is written as "", while a field that was
        // never assigned leaves no key at all.
        QCOMPARE(body(OrderCreate { .note = u"Blue"_qs, .internalNote = QString() }),
            jsonObject(R"({"note":"Blue","internalNote":""})"));
        // A default-built order must give an empty object; a default value added to one of its
        // fields would show up here as an extra key.
        QCOMPARE(body(OrderCreate {}), QJsonObject());

        // empty() fills the address texts with "", so setting only firstname still sends ten keys,
        // nine of them blank.
        OrderAddressCreate address = OrderAddressCreate::empty();
        address.firstname = u"Ola"_qs;
        // vatFree is set to false because false is a value and must be sent, unlike an absent
        // flag. validUntil keeps its time: utc(31, 12) becomes 2024-05-31T12:00:00.000Z, not a
        // date-only text.
        const OrderCreate create { .customerUid = u"c1"_qs,
            .customerAddress = address,
            .deviceIdentifier = u"dev-1"_qs,
            .type = OrderTypeENUM::offer,
            .validUntil = utc(31, 12),
            .vatFree = false };
        QCOMPARE(body(create),
            jsonObject(
                R"({"customerUid":"c1","deviceIdentifier":"dev-1","type":"OFFER",)"
                R"("validUntil":"2024-05-31T12:00:00.000Z","vatFree":false,)"
                R"("customerAddress":{"vatNumber":"","address":"","city":"","companyName":"",)"
                R"("countryCode":"","email":"","mobile":"","firstname":"Ola","lastname":"",)"
                R"("postalCode":""}})"));
        // An address that was not assigned must have no key, rather than an object of blank texts.
        QVERIFY(!body(create).contains(u"invoiceAddress"));
        // Requests without value equality are equal only to themselves.
        QVERIFY(create == create && !(create == OrderCreate(create)));

        QCOMPARE(body(OrderItemUpdate { .sortOrder = 3 }), jsonObject(R"({"sortOrder":3})"));
        // The wire text does not follow the member name word by word: purchaseOrderConfirmed is
        // sent without an underscore between PURCHASE and ORDER.
        QCOMPARE(body(OrderItemUpdate {
                     .reservationType = SalesReservationTypeENUM::purchaseOrderConfirmed }),
            jsonObject(R"({"reservationType":"PURCHASEORDER_CONFIRMED"})"));
        QCOMPARE(body(OrderStatusChange { OrderChangeStatusENUM::parked }),
            jsonObject(R"({"status":"PARKED"})"));
        // This type has a default that is sent even when the caller sets nothing, and so does the
        // consent type in the next check.
        QCOMPARE(body(OrderPdfCreate {}), jsonObject(R"({"type":"RECEIPT"})"));
        QCOMPARE(body(OrderConsentRequest {}), jsonObject(R"({"type":"SUBSCRIPTION"})"));
        QCOMPARE(body(OrderEmail { OrderEmailTypeENUM::giftcard, u"a@b.no"_qs }),
            jsonObject(R"({"type":"GIFTCARD","email":"a@b.no"})"));
        // The values are given by position. The std::nullopt in third place leaves no key, and the
        // texts after it must still land on sku and warehouseUid.
        QCOMPARE(
            body(OrderItemDeliverRequest { u"dl1"_qs, 200, std::nullopt, u"SKU-1"_qs, u"w1"_qs }),
            jsonObject(
                R"({"deliveryUid":"dl1","quantityDelivered":200,"sku":"SKU-1","warehouseUid":"w1"})"));

        // 23:30 is local time close to midnight, and the date has to be taken as it stands.
        // Converting to UTC first would give 1 July in a zone well west of Greenwich.
        const OrderPrintRequest print { OrderPrintTypeENUM::exchangenote,
            QList<QString> { u"i1"_qs }, QDateTime(QDate(2024, 6, 30), QTime(23, 30)), u"pr1"_qs };
        QCOMPARE(body(print),
            jsonObject(R"({"type":"EXCHANGENOTE","printerUid":"pr1","orderItemUids":["i1"],)"
                       R"("exchangenoteValidUntil":"2024-06-30"})"));
        // Equality of print requests leaves the exchange note date out: moving it from 30 June to
        // 1 May still compares equal, so == cannot tell that the date has changed.
        OrderPrintRequest laterNote = print;
        laterNote.exchangenoteValidUntil = utc(1);
        QCOMPARE(laterNote, print);
        // The printer is the same here, so the difference has to come from the type or the item
        // list.
        QVERIFY((OrderPrintRequest { OrderPrintTypeENUM::receipt, {}, {}, u"pr1"_qs }) != print);
        // Without a printer the backend chooses one: the key is not sent.
        QCOMPARE(body(OrderPrintRequest { OrderPrintTypeENUM::receipt, {}, {}, {} }),
            jsonObject(R"({"type":"RECEIPT"})"));
    }

    void orderLineAndDiscountRequests()
    {
        // The sign of the quantity is kept on the wire: -100 goes out as -100.
        OrderItemCreate returned { .productUid = u"p1"_qs, .quantityOrdered = -100 };
        QCOMPARE(body(returned), jsonObject(R"({"productUid":"p1","quantityOrdered":-100})"));
        // Assigning an empty list differs from leaving it unset: the body above has no properties
        // key, the one below has []. In the same way an assigned none is sent as NONE instead of
        // being dropped.
        returned.properties = QList<OrderProductLineProperty> {};
        returned.reservationType = SalesReservationTypeENUM::none;
        returned.orderItemLink = OrderItemLink { OrderLinkTypeRequestENUM::credit, u"i7"_qs };
        QCOMPARE(body(returned),
            jsonObject(
                R"({"productUid":"p1","quantityOrdered":-100,"properties":[],)"
                R"("reservationType":"NONE","orderItemLink":{"linkType":"CREDIT","orderItemUid":"i7"}})"));

        // No type is assigned, so no type key is expected; unlike OrderPdfCreate, this request
        // brings no default for it.
        QCOMPARE(body(OrderDiscountCreate {
                     .amount = 500, .origin = DiscountOriginENUM::priceReduction }),
            jsonObject(R"({"amount":500,"origin":"PRICEREDUCTION"})"));
        // The amount is sent as the same plain integer for a percentage as for a fixed amount,
        // with no scaling by type.
        QCOMPARE(body(OrderDiscountCreate { .type = DiscountTypeENUM::percentage,
                     .amount = 1000,
                     .origin = DiscountOriginENUM::manual,
                     .orderItemUid = u"i1"_qs,
                     .discountReasonCode = u"DMG"_qs }),
            jsonObject(
                R"({"type":"PERCENTAGE","amount":1000,"origin":"MANUAL","orderItemUid":"i1",)"
                R"("discountReasonCode":"DMG"})"));
        QCOMPARE(body(OrderDiscountUpdate {
                     DiscountTypeENUM::amount, 2000, DiscountOriginENUM::campaign }),
            jsonObject(R"({"type":"AMOUNT","amount":2000,"origin":"CAMPAIGN"})"));

        // The inner pair is two texts in a row, order first and order item second. Swapping them
        // would still compile, so the literal below is what holds their order.
        const OrderItemsReservationUpdate reservation { u"poi1"_qs,
            OrderItemsReservationUpdateReservationTypeENUM::purchaseOrderConfirmed,
            { { u"o1"_qs, u"i1"_qs } } };
        QCOMPARE(body(reservation),
            jsonObject(R"({"uid":"poi1","reservationType":"PURCHASEORDER_CONFIRMED",)"
                       R"("orders":[{"orderUid":"o1","orderItemUid":"i1"}]})"));
    }

    void settlementRequests()
    {
        QCOMPARE(body(OrderSettlementCreate { 99800, std::nullopt, u"spm1"_qs }),
            jsonObject(R"({"amount":99800,"storePaymentMethodUid":"spm1"})"));
        // A negative amount keeps its sign, and a parameter with a blank value is still sent with
        // its value key.
        QCOMPARE(body(SettlementCreate { -50000, u"PREPAYMENT"_qs,
                     QList<SettlementParameterRequest> { { u"REFERENCE"_qs, u""_qs } } }),
            jsonObject(R"({"amount":-50000,"settlementCode":"PREPAYMENT",)"
                       R"("parameters":[{"key":"REFERENCE","value":""}]})"));
        // The refund amount is positive, 50000 against the -50000 of the pre-payment above, and
        // the settlement it refers to is named by its uid.
        QCOMPARE(body(SettlementRefundCreate { 50000, u"PREPAYMENT"_qs, std::nullopt, u"st1"_qs }),
            jsonObject(
                R"({"amount":50000,"settlementCode":"PREPAYMENT","referencingSettlementUid":"st1"})"));
        // A payment without a date sends no paidAt; the client does not fill in the current time.
        QCOMPARE(body(SettlementPaymentCreate { 25000 }), jsonObject(R"({"amount":25000})"));
        QCOMPARE(body(SettlementPaymentCreate { 25000, utc(10, 9), u"bank-1"_qs }),
            jsonObject(
                R"({"amount":25000,"paidAt":"2024-05-10T09:00:00.000Z","externalReference":"bank-1"})"));
        // An exception to the rule that unset fields leave no key: parameters is written as []
        // even by a default-built update.
        QCOMPARE(body(SettlementUpdate {}), jsonObject(R"({"parameters":[]})"));
        QCOMPARE(body(GiftCardUpdate { .active = false }), jsonObject(R"({"active":false})"));
        // A time of midnight does not turn validTo into a date-only text; the full timestamp is
        // still written.
        QCOMPARE(body(GiftCardUpdate { .validTo = utc(31), .note = u""_qs }),
            jsonObject(R"({"validTo":"2024-05-31T00:00:00.000Z","note":""})"));
    }

    void searchAndCountRequests()
    {
        // The wire writes every enum list, an absent one as []; the other
        // absent criteria are not sent.
        const QByteArray noEnumLists
            = R"("orderStates":[],"settleStates":[],"deliveryStates":[],)"
              R"("orderStatuses":[],"orderTypes":[],"orderHandlingStates":[],)"
              R"("reservationTypes":[])";
        // noEnumLists is a fragment without braces, so each check can join it with the one
        // criterion it sets.
        QCOMPARE(body(OrderTenantSearch { .orderNumber = u"1001"_qs }),
            jsonObject("{" + noEnumLists + R"(,"orderNumber":"1001"})"));
        // storeUids does not belong to the enum lists: it is missing from the check above, and
        // appears as [] here only because an empty list was assigned.
        QCOMPARE(body(OrderTenantSearch { .storeUids = QList<QString> {} }),
            jsonObject("{" + noEnumLists + R"(,"storeUids":[]})"));
        const QJsonObject filtered = body(OrderTenantSearch {
            .orderStates = QList { OrderOrderStateENUM::confirmed, OrderOrderStateENUM::open },
            .orderStatuses = QList { OrderStatusENUM::readyForDelivery, OrderStatusENUM::unpaid },
            .reservationTypes = QList { SalesReservationTypeENUM::purchaseOrderConfirmed },
            .hasReservedLines = true });
        // The expected array is wrapped under a throwaway key v, because jsonObject() parses
        // objects, and then taken out again. Arrays compare in order, so the states must go out in
        // the order given.
        QCOMPARE(filtered.value(u"orderStates"),
            jsonObject(R"({"v":["CONFIRMED","OPEN"]})").value(u"v"));
        QCOMPARE(filtered.value(u"orderStatuses"),
            jsonObject(R"({"v":["READY_FOR_DELIVERY","UNPAID"]})").value(u"v"));
        QCOMPARE(filtered.value(u"reservationTypes"),
            jsonObject(R"({"v":["PURCHASEORDER_CONFIRMED"]})").value(u"v"));
        QCOMPARE(filtered.value(u"hasReservedLines"), QJsonValue(true));

        // A search nested in a count request has to follow the same rules as one sent alone,
        // including the empty enum lists.
        const OrderCountsRequest counts { { { u"parked"_qs,
            OrderTenantSearch { .orderStates = QList { OrderOrderStateENUM::parked } } } } };
        QCOMPARE(
            body(counts).value(u"queries").toArray().at(0).toObject().value(u"query").toObject(),
            jsonObject(R"({"orderStates":["PARKED"],"settleStates":[],"deliveryStates":[],)"
                       R"("orderStatuses":[],"orderTypes":[],"orderHandlingStates":[],)"
                       R"("reservationTypes":[]})"));
        QCOMPARE(body(counts).value(u"queries").toArray().at(0).toObject().value(u"queryKey"),
            QJsonValue(u"parked"_qs));

        // The provider is given without methods and the settle states are left unassigned; both
        // are expected as [] instead of being left out.
        const OrderDeliverySearchRequest deliveries { .fromDateTime = utc(1),
            .deliveryStates = { DeliveryStateENUM::delivered, DeliveryStateENUM::new_ },
            .storeUids = { u"s1"_qs },
            .deliveryProviders = { { u"dp1"_qs, std::nullopt } },
            .orderOrderStates = { OrderOrderStateENUM::complete } };
        QCOMPARE(body(deliveries),
            jsonObject(
                R"({"fromDateTime":"2024-05-01T00:00:00.000Z","deliveryStates":["DELIVERED","NEW"],)"
                R"("storeUids":["s1"],"deliveryProviders":[{"uid":"dp1","deliveryProviderMethodUids":[]}],)"
                R"("orderOrderStates":["COMPLETE"],"orderSettleStates":[]})"));
        // Changing one field of a copy shows that [] above came from the missing value and that a
        // set list does reach the wire.
        OrderDeliverySearchRequest withSettleStates = deliveries;
        withSettleStates.orderSettleStates = QList { OrderSettleStateENUM::notStarted };
        QCOMPARE(body(withSettleStates).value(u"orderSettleStates"),
            jsonObject(R"({"v":["NOT_STARTED"]})").value(u"v"));

        // Here too the enum list is written as [] although only the order number was set.
        QCOMPARE(body(ReceiptTenantSearchRequest { .orderNumber = u"1001"_qs }),
            jsonObject(R"({"orderNumber":"1001","deliveryStates":[]})"));
        QCOMPARE(body(ReceiptCreateRequest { { u"i1"_qs, u"i2"_qs } }),
            jsonObject(R"({"orderItemUids":["i1","i2"]})"));
        QCOMPARE(body(CashReportWithdrawalCreate { 50000, u"taken to the safe"_qs }),
            jsonObject(R"({"amount":50000,"comment":"taken to the safe"})"));
        // Two separately built withdrawals are equal, so this type compares by value, unlike
        // OrderCreate.
        QCOMPARE(CashReportWithdrawalCreate { 50000 }, CashReportWithdrawalCreate { 50000 });
        QCOMPARE(body(CustomerConsentChangeSchema { true, u"POS"_qs }),
            jsonObject(R"({"source":"POS","status":true})"));
    }

    void stockOfFoundOrders()
    {
        // Two lines share product p1, and the last of them gets no reserved quantity. That covers
        // both a repeated product and a line with nothing reserved.
        Order order;
        order.items.resize(3);
        order.items[0].productUid = u"p1"_qs;
        order.items[0].quantityReserved = 300;
        order.items[1].productUid = u"p2"_qs;
        order.items[1].quantityReserved = 300;
        order.items[2].productUid = u"p1"_qs;
        const auto stock = [](const QString &uid, qint64 total) {
            ProductSearchStockDetails details;
            details.productUid = uid;
            details.totalQuantityStock = total;
            return details;
        };
        // The stock page repeats p1 and holds p9, which no line of the order uses. Two entries
        // should remain, p1 and p2, and the second p1 entry with 0 must not replace the 300.
        const OrderWithStockInfo found = OrderWithStockInfo::fromOrderAndPageStock(order,
            { stock(u"p1"_qs, 300), stock(u"p1"_qs, 0), stock(u"p2"_qs, 299), stock(u"p9"_qs, 1) });
        QCOMPARE(found.productStockInfo.size(), 2);
        QCOMPARE(found.getTotalQuantityStock(u"p1"_qs), 300);
        // A product without stock information counts as 0 instead of failing.
        QCOMPARE(found.getTotalQuantityStock(u"p3"_qs), 0);
        // Stock equal to the reservation is enough: p1 has 300 for 300 reserved. p2 has 299 for
        // 300 and is left out, as is the p1 line without a reservation.
        QCOMPARE(found.getDeliverableOrderItems().size(), 1);
        QCOMPARE(found.getDeliverableOrderItems().at(0).productUid, u"p1"_qs);
        // Equality ignores the stock: the same order with no stock at all still compares equal.
        QCOMPARE(found, OrderWithStockInfo::fromOrder(order, {}));
        // The cast selects the comparison of the plain order part, which must come through the
        // conversion unchanged.
        QCOMPARE(static_cast<const Order &>(found), order);
    }

    void deliveryRequests()
    {
        // The range runs from 00:00 to 23:59 local time, the two ends where a shift to UTC could
        // move the date. Both days must be sent as given.
        const OrderDeliveryOptionsRequest options { QDateTime(QDate(2024, 5, 6), QTime(0, 0)),
            QDateTime(QDate(2024, 5, 12), QTime(23, 59)), u"0150"_qs,
            { { u"p1"_qs, 150, { u"fs1"_qs }, {} } } };
        QCOMPARE(body(options),
            jsonObject(
                R"({"startDate":"2024-05-06","endDate":"2024-05-12","postalCode":"0150",)"
                R"("products":[{"productUid":"p1","quantity":150,"freightServiceProductUids":["fs1"],)"
                R"("serviceProductUids":[]}]})"));
        QCOMPARE(body(OrderDeliveryServiceRequest { u"0150"_qs, { u"p1"_qs } }),
            jsonObject(R"({"postalCode":"0150","productUids":["p1"]})"));
        QCOMPARE(body(DeliveryDownloadCombinedPackingListRequest { { u"dl1"_qs, u"dl2"_qs } }),
            jsonObject(R"({"deliveryUids":["dl1","dl2"]})"));

        // These nine texts are those of a blank delivery address. It has no vatNumber, unlike the
        // customer address of an order.
        const QByteArray emptyTexts
            = R"("address":"","city":"","companyName":"","countryCode":"",)"
              R"("email":"","mobile":"","firstname":"","lastname":"","postalCode":"")";
        // empty() blanks the texts, including those of the nested address and pickup point, but
        // sends no timeslot and no freight price, since these have no blank text form.
        QCOMPARE(body(OrderDeliveryShippingRequest::empty()),
            jsonObject(R"({"deliveryCustomerAddressUid":"","deliveryAddress":{)" + emptyTexts
                + R"(},"pickupPoint":{"pickupPointId":"","pickupPointType":"","name":"","address":"",)"
                  R"("postalCode":"","city":"","countryCode":""},"trackingNumber":"",)"
                  R"("deliveryProviderUid":"","deliveryProviderMethodUid":"",)"
                  R"("deliveryProviderMethodTimeslotUid":"","deliveryProviderProcessIndicator":"",)"
                  R"("freightProductUid":""})"));

        QCOMPARE(body(OrderDeliveryUpdate { .deliveryState = DeliveryStateENUM::delivered }),
            jsonObject(R"({"deliveryState":"DELIVERED"})"));
        // Built without empty(), the shipping part sends only what is assigned below, so no
        // deliveryAddress key is expected.
        OrderDeliveryShippingRequest shipping;
        shipping.deliveryProviderMethodUid = u"dm1"_qs;
        // Times are written as zero-padded hours and minutes: QTime(8, 5) becomes 08:05.
        shipping.timeslot = OrderDeliveryTimeslotRequest::fromTimeOfDay(QTime(8, 5), QTime(16, 0));
        shipping.freightPrice = 9900;
        // The conversion fills what the source point lacks with "", so the type and the address
        // texts are sent blank beside the id and the name.
        shipping.pickupPoint = OrderDeliveryPickupPointRequest::fromOrderDeliveryPickupPoint(
            OrderDeliveryPickupPoint { .pickupPointId = u"pp1"_qs, .name = u"Locker"_qs });
        // The 15:00 is dropped, because deliveryDate is a date-only text.
        QCOMPARE(body(OrderDeliveryCreate {
                     QDateTime(QDate(2024, 5, 7), QTime(15, 0)), u"EXT"_qs, shipping }),
            jsonObject(
                R"({"deliveryDate":"2024-05-07","externalDeliveryReference":"EXT","shipping":{)"
                R"("deliveryProviderMethodUid":"dm1","timeslot":{"fromTime":"08:05","toTime":"16:00"},)"
                R"("freightPrice":9900,"pickupPoint":{"pickupPointId":"pp1","pickupPointType":"",)"
                R"("name":"Locker","address":"","postalCode":"","city":"","countryCode":""}}})"));
        // No pickup point at all converts to the blank one, not to an absent value.
        QCOMPARE(OrderDeliveryPickupPointRequest::fromOrderDeliveryPickupPoint(std::nullopt),
            OrderDeliveryPickupPointRequest::empty());

        QCOMPARE(body(OrderHandlingCreate { u"h1"_qs }), jsonObject(R"({"handlingUid":"h1"})"));
        QCOMPARE(body(OrderHandlingUpdateRequest { HandlingStateENUM::complete }),
            jsonObject(R"({"state":"COMPLETE"})"));
    }

    void notificationRequests()
    {
        // The last value is a blank order uid, and its key is expected to be missing. This differs
        // from the other requests here, where an assigned blank text is sent.
        const NotificationCreateRequest welcome { MessageTypeENUM::sms, u"+4790000000"_qs,
            std::nullopt, u"SMS_WELCOME_CUSTOMER"_qs, std::nullopt, u"c1"_qs, u""_qs };
        QCOMPARE(body(welcome),
            jsonObject(R"({"messageType":"SMS","recipient":"+4790000000",)"
                       R"("templateType":"SMS_WELCOME_CUSTOMER","customerUid":"c1"})"));
        // Subject and message are set here and the template is absent, the reverse of the welcome
        // message above.
        QCOMPARE(body(NotificationCreateRequest { MessageTypeENUM::email, u"a@b.no"_qs, u"Hello"_qs,
                     std::nullopt, u"Your order"_qs, std::nullopt, u"o1"_qs }),
            jsonObject(R"({"messageType":"EMAIL","recipient":"a@b.no","subject":"Hello",)"
                       R"("message":"Your order","orderUid":"o1"})"));

        // An email without attachments still sends the list as [].
        EmailNotificationRequest email { { u"supplier@example.no"_qs }, u"RMA 7"_qs,
            u"See attached"_qs, {} };
        QCOMPARE(body(email),
            jsonObject(
                R"({"recepients":["supplier@example.no"],"subject":"RMA 7","body":"See attached",)"
                R"("attachments":[]})"));
        // Two attachments are used so that the check at index 1 also covers their order.
        email.attachments = { { u"JVBERi0="_qs, u"application/pdf"_qs, u"rma.pdf"_qs },
            { u"aGk="_qs, u"text/plain"_qs, u"note.txt"_qs } };
        QCOMPARE(body(email).value(u"attachments").toArray().at(1).toObject(),
            jsonObject(R"({"content":"aGk=","contentType":"text/plain","filename":"note.txt"})"));

        const Language english(u"en"_qs);
        // The label is compared with the translation from t(), so a reworded text does not break
        // the test. The unknown state has the fixed label "unknown".
        QCOMPARE(label(NotificationStateENUM::notStarted), t().notificationStateNotStarted());
        QCOMPARE(label(NotificationStateENUM::unknown), u"unknown"_qs);
        // A state the generated wire code could not recognise must map to the client's unknown.
        QCOMPARE(
            notificationStateFromZaduCore(wire::NotificationStateENUM::swaggerGeneratedUnknown),
            NotificationStateENUM::unknown);
    }
};

// Registers the class with the test runner. The moc include after it is needed because a Q_OBJECT
// class is defined in this source file and not in a header.
ZADU_TEST(TestSalesRequests)
#include "test_sales_requests.moc"
