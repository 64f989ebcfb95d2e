// The request bodies of the sale as the backend receives them: every key
// written in order, nulls stripped, enum filters always sent.

#include "test_registry.h"
#include "test_sales_support.h"
#include "time_zone.h"
#include "wire/sales/delivery_provider_schemas.h"
#include "wire/sales/delivery_search_schemas.h"
#include "wire/sales/order_delivery_schemas.h"
#include "wire/sales/order_request_schemas.h"
#include "wire/sales/payment_schemas.h"
#include "wire/sales/receipt_schemas.h"

using namespace wire;
using namespace salestest;

namespace {
QString s(const char *text)
{
    return QString::fromUtf8(text);
}
} // namespace

class TestSalesRequests : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { pinTimeZone("Europe/Oslo"); }

    void orderHeadAndLines()
    {
        OrderCreateRequestSchema order;
        order.deviceIdentifier = s("dev-1");
        order.type = OrderTypeENUM::order;
        order.vatFree = false;
        order.vatPrint = QJsonValue(s("SUM")); // never sent, whatever it holds
        const Json written = order.toJson();
        QVERIFY(written[u"customerAddress"].isNull() && written[u"vatPrint"].isNull());
        QCOMPARE(sent(requestBody(order)),
            QByteArray(R"({"deviceIdentifier":"dev-1","type":"ORDER","vatFree":false})"));

        OrderItemCreateSchema line;
        line.productUid = s("p1");
        line.quantityOrdered = 100;
        QVERIFY(line.toJson()[u"properties"].isNull());
        QCOMPARE(
            sent(requestBody(line)), QByteArray(R"({"productUid":"p1","quantityOrdered":100})"));
        line.properties = QList<OrderProductLinePropertySchema> { { s("engraving"), s("Ola") },
            { s("size"), s("M") } };
        line.orderItemLink
            = OrderItemLinkSchema { OrderLinkTypeRequestENUM::freightService, s("i1") };
        line.reservationType = SalesReservationTypeENUM::requestPurchaseorder;
        QCOMPARE(sent(requestBody(line)),
            QByteArray(
                R"({"orderItemLink":{"linkType":"FREIGHT_SERVICE","orderItemUid":"i1"},)"
                R"("productUid":"p1","properties":[{"key":"engraving","value":"Ola"},{"key":"size","value":"M"}],)"
                R"("quantityOrdered":100,"reservationType":"REQUEST_PURCHASEORDER"})"));

        OrderItemUpdateSchema update;
        update.quantityOrdered = 250;
        update.itemCostPrice = 1999;
        QCOMPARE(sent(requestBody(update)),
            QByteArray(R"({"quantityOrdered":250,"itemCostPrice":1999})"));
    }

    void smallOrderBodies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("status") << sent(
            requestBody(OrderStatusChangeSchema { OrderChangeStatusENUM::parked }))
                                << QByteArray(R"({"status":"PARKED"})");
        QTest::newRow("consent") << sent(
            requestBody(OrderConsentRequestSchema { OrderConsentENUM::subscription }))
                                 << QByteArray(R"({"type":"SUBSCRIPTION"})");
        QTest::newRow("pdf") << sent(requestBody(OrderPDFSchema { OrderPdfTypeENUM::receipt }))
                             << QByteArray(R"({"type":"RECEIPT"})");
        QTest::newRow("print without date")
            << sent(OrderPrintSchema {
                   OrderPrintTypeENUM::exchangenote, s("pr1"), std::nullopt, std::nullopt }
                        .toJson())
            << QByteArray(
                   R"({"type":"EXCHANGENOTE","printerUid":"pr1","orderItemUids":null,"exchangenoteValidUntil":null})");
        QTest::newRow("print with date")
            << sent(requestBody(OrderPrintSchema { OrderPrintTypeENUM::giftcard, std::nullopt,
                   QList<QString> { s("i1") }, DateTime::local(QDate(2024, 7, 1), QTime(23, 59)) }))
            << QByteArray(
                   R"({"type":"GIFTCARD","orderItemUids":["i1"],"exchangenoteValidUntil":"2024-07-01"})");
        QTest::newRow("e-mail") << sent(requestBody(
            OrderEmailSchema { OrderEmailTypeENUM::receipt, s("a@b.no"), QJsonValue() }))
                                << QByteArray(R"({"type":"RECEIPT","email":"a@b.no"})");
        OrderDiscountCreateRequest percent;
        percent.type = DiscountTypeENUM::percentage;
        percent.amount = 1000;
        percent.origin = DiscountOriginENUM::manual;
        percent.orderItemUid = s("i1");
        QTest::newRow("10 % discount")
            << sent(requestBody(percent))
            << QByteArray(
                   R"({"type":"PERCENTAGE","amount":1000,"origin":"MANUAL","orderItemUid":"i1"})");
        OrderDiscountCreateRequest code;
        code.discountCode = s("SPRING");
        code.origin = DiscountOriginENUM::campaign;
        QTest::newRow("campaign code") << sent(
            requestBody(code)) << QByteArray(R"({"discountCode":"SPRING","origin":"CAMPAIGN"})");
        QTest::newRow("handling state") << sent(requestBody(
            OrderHandlingUpdateRequestSchema { HandlingStateENUM::complete, QJsonValue() }))
                                        << QByteArray(R"({"state":"COMPLETE"})");
        QTest::newRow("reservations")
            << sent(requestBody(OrderItemsReservationUpdateSchema { s("po1"),
                   OrderItemsReservationUpdateSchemaReservationType::purchaseorderConfirmed,
                   { { s("o1"), s("i1") } } }))
            << QByteArray(
                   R"({"uid":"po1","reservationType":"PURCHASEORDER_CONFIRMED","orders":[{"orderUid":"o1","orderItemUid":"i1"}]})");
    }
    void smallOrderBodies()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, expected);
        QCOMPARE(body, expected);
    }

    void orderSearchSendsEveryEnumFilter()
    {
        TenantOrderSearchSchema search;
        search.query = s("1001");
        QCOMPARE(sent(requestBody(search)),
            QByteArray(
                R"({"orderStates":[],"settleStates":[],"deliveryStates":[],"orderStatuses":[],)"
                R"("orderTypes":[],"orderHandlingStates":[],"query":"1001","reservationTypes":[]})"));

        search.orderStatuses = QList<OrderStatusENUM> { OrderStatusENUM::readyForDelivery };
        search.createdAtFrom = DateTime::utc(QDate(2024, 3, 1));
        QCOMPARE(requestBody(search)[u"orderStatuses"].toText(),
            QByteArray(R"(["READY_FOR_DELIVERY"])"));
        QCOMPARE(requestBody(search)[u"createdAtFrom"], Json(s("2024-03-01T00:00:00.000Z")));

        // A count request nests the search; a fallback filter fails it before sending.
        OrderCountRequestListSchema counts { { { s("ready"), search } } };
        QCOMPARE(requestBody(counts)[u"queries"].toArray()[0][u"queryKey"], Json(s("ready")));
        counts.queries[0].query.orderTypes
            = QList<OrderTypeENUM> { OrderTypeENUM::swaggerGeneratedUnknown };
        try {
            requestBody(counts);
            QFAIL("a filter holding the fallback must not be sent");
        } catch (const EncodeError &error) {
            QCOMPARE(error.path(), s("queries[0].query.orderTypes[0]"));
        }
    }

    void deliveryBodies()
    {
        OrderDeliveryUpdateRequestSchema update;
        update.deliveryState = DeliveryStateENUM::new_;
        update.note = s("never sent");
        QCOMPARE(sent(requestBody(update)), QByteArray(R"({"deliveryState":"NEW"})"));

        // Delivering lines out creates a delivery dated today and nothing else.
        OrderDeliveryCreateRequestSchema create;
        create.deliveryDate = DateTime::local(QDate(2025, 3, 5), QTime(23, 45));
        create.deliveryState = DeliveryStateENUM::delivered; // always written as null
        const Json written = create.toJson();
        QCOMPARE(written.toObject().keys(),
            (QList<QString> { s("deliveryCustomerAddressUid"), s("deliveryAddress"),
                s("deliveryState"), s("deliveryDate"), s("externalDeliveryReference"), s("note"),
                s("trackingNumber"), s("warehouseUid"), s("deliveryUid"), s("autoPrint"),
                s("timeslot"), s("shipping") }));
        QCOMPARE(sent(requestBody(create)), QByteArray(R"({"deliveryDate":"2025-03-05"})"));

        // The dialog without a method sends the empty shipping record, kept whole.
        OrderDeliveryCreateRequestSchema fromDialog;
        OrderDeliveryShippingRequestSchema shipping;
        shipping.deliveryCustomerAddressUid = QString();
        shipping.deliveryAddress = DeliveryAddressRequestSchema { QString(), QString(), QString(),
            QString(), QString(), QString(), QString(), QString(), QString() };
        shipping.trackingNumber = QString();
        fromDialog.shipping = shipping;
        fromDialog.externalDeliveryReference = s("ref");
        QCOMPARE(sent(requestBody(fromDialog)),
            QByteArray(
                R"({"externalDeliveryReference":"ref","shipping":{"deliveryCustomerAddressUid":"",)"
                R"("deliveryAddress":{"address":"","city":"","companyName":"","countryCode":"","email":"",)"
                R"("mobile":"","firstname":"","lastname":"","postalCode":""},"trackingNumber":""}})"));

        QCOMPARE(sent(requestBody(OrderProfraktDeliveryRequestSchema { true })),
            QByteArray(R"({"autoPrint":true})"));
        OrderItemDeliverRequestSchema deliver;
        deliver.quantityDelivered = 150;
        deliver.deliveryUid = s("d1");
        QCOMPARE(sent(requestBody(deliver)),
            QByteArray(R"({"deliveryUid":"d1","quantityDelivered":150})"));
        QCOMPARE(
            sent(requestBody(PostRequestCombinedDeliveriesPackingList { { s("d1"), s("d2") } })),
            QByteArray(R"({"deliveryUids":["d1","d2"]})"));

        DeliverySearchRequestSchema search;
        QCOMPARE(sent(search.toJson()),
            QByteArray(
                R"({"fromDateTime":null,"toDateTime":null,"deliveryStates":[],"storeUids":null,"query":null,)"
                R"("deliveryProviders":[],"orderSettleStates":[],"orderOrderStates":[]})"));
        search.deliveryProviders = { { s("dp1"), { s("m1") } } };
        search.orderOrderStates = QList<OrderOrderStateENUM> { OrderOrderStateENUM::confirmed };
        QCOMPARE(sent(requestBody(search)),
            QByteArray(
                R"({"deliveryStates":[],"deliveryProviders":[{"uid":"dp1","deliveryProviderMethodUids":["m1"]}],)"
                R"("orderSettleStates":[],"orderOrderStates":["CONFIRMED"]})"));

        DeliveryOptionRequestSchema options;
        options.startDate = DateTime::local(QDate(2024, 6, 1), QTime(12, 0));
        options.endDate = DateTime::local(QDate(2024, 6, 14));
        options.postalCode = s("0150");
        options.products = { { s("p1"), 200, {}, { s("svc") } } };
        QCOMPARE(sent(requestBody(options)),
            QByteArray(
                R"({"startDate":"2024-06-01","endDate":"2024-06-14","postalCode":"0150",)"
                R"("products":[{"productUid":"p1","quantity":200,"freightServiceProductUids":[],"serviceProductUids":["svc"]}]})"));
    }

    void settlementPaymentAndReceiptBodies()
    {
        OrderSettlementCreateSchema create;
        create.amount = 12350;
        create.storePaymentMethodUid = s("spm1");
        create.externalId = s("never sent");
        QVERIFY(create.toJson()[u"parameters"].isNull());
        QCOMPARE(sent(requestBody(create)),
            QByteArray(R"({"amount":12350,"storePaymentMethodUid":"spm1"})"));
        create.parameters
            = QList<SettlementParameterRequestSchema> { { s("REFERENCE"), s("123") } };
        QCOMPARE(requestBody(create)[u"parameters"].toText(),
            QByteArray(R"([{"key":"REFERENCE","value":"123"}])"));

        QCOMPARE(
            sent(requestBody(OrderSettlementUpdateSchema {})), QByteArray(R"({"parameters":[]})"));

        SettlementRefundCreateRequestSchema refund;
        refund.amount = 500;
        refund.settlementCode = s("PREPAYMENT");
        refund.referencingSettlementUid = s("st1");
        QCOMPARE(sent(requestBody(refund)),
            QByteArray(
                R"({"amount":500,"settlementCode":"PREPAYMENT","referencingSettlementUid":"st1"})"));

        PaymentCreateRequest payment;
        payment.amount = 100;
        QVERIFY(payment.toJson()[u"paidAt"].isNull());
        QCOMPARE(sent(requestBody(payment)), QByteArray(R"({"amount":100})"));

        TenantOrderReceiptSearchSchema receipts;
        receipts.storeUids = QList<QString> { s("s1") };
        receipts.orderNumber = s("1001");
        QCOMPARE(sent(requestBody(receipts)),
            QByteArray(R"({"storeUids":["s1"],"orderNumber":"1001","deliveryStates":[]})"));
        receipts.storeUids.reset();
        QCOMPARE(sent(requestBody(receipts)),
            QByteArray(R"({"orderNumber":"1001","deliveryStates":[]})"));

        QCOMPARE(sent(requestBody(
                     ReceiptCreateRequestSchema { { s("i1") }, QJsonValue(), QJsonValue() })),
            QByteArray(R"({"orderItemUids":["i1"]})"));
        GiftcardUpdateRequest giftcard;
        giftcard.note = s("Birthday");
        giftcard.validTo = DateTime::utc(QDate(2025, 1, 1));
        QCOMPARE(sent(requestBody(giftcard)),
            QByteArray(R"({"validTo":"2025-01-01T00:00:00.000Z","note":"Birthday"})"));
    }
};

ZADU_TEST(TestSalesRequests)
#include "test_sales_requests.moc"
