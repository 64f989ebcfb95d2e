// The sales records as a whole: every one writes the number of keys it
// declares, and records decoded from the same text are equal and hash alike.

#include "test_paths.h"
#include "test_registry.h"
#include "time_zone.h"
#include "wire/sales/sales_schemas.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

using namespace wire;

namespace {

QJsonObject salesFixture(const char *name)
{
    QFile file(QStringLiteral(TEST_SOURCE_DIR "/fixtures/") + QLatin1StringView(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

class TestSalesRecords : public QObject {
    Q_OBJECT

    QStringList m_failures;

    template <class Record> void row(const char *name, int keys)
    {
        const Record record {};
        const auto written = record.toJson(EncodeMode::Lenient).toObject().size();
        if (int(written) != keys)
            m_failures << QStringLiteral("%1 writes %2 keys, declares %3")
                              .arg(QLatin1StringView(name))
                              .arg(written)
                              .arg(keys);
        if (!(record == Record {}) || qHash(record) != qHash(Record {}))
            m_failures << QLatin1StringView(name) + QStringLiteral(" unequal to itself");
    }

private Q_SLOTS:
    void initTestCase() { pinTimeZone("Europe/Oslo"); }

    void everyRecordWritesAllItsKeys()
    {
        row<AccountingConfigsCustomerSchema>("AccountingConfigsCustomerSchema", 1);
        row<AccountingConfigsFullCustomerResponseSchema>(
            "AccountingConfigsFullCustomerResponseSchema", 2);
        row<AssociatedOrderSchema>("AssociatedOrderSchema", 7);
        row<AssociatedTimeslotSchema>("AssociatedTimeslotSchema", 2);
        row<AvailablePaymentMethodParametersResponseSchema>(
            "AvailablePaymentMethodParametersResponseSchema", 6);
        row<AvailableReasonResponseSchema>("AvailableReasonResponseSchema", 4);
        row<AvailableReasonsSchema>("AvailableReasonsSchema", 2);
        row<ConsentListResponse>("ConsentListResponse", 2);
        row<ConsentSchema>("ConsentSchema", 9);
        row<DeliveryAddressRequestSchema>("DeliveryAddressRequestSchema", 9);
        row<DeliveryAddressResponseSchema>("DeliveryAddressResponseSchema", 11);
        row<DeliveryOptionAddressSchema>("DeliveryOptionAddressSchema", 4);
        row<DeliveryOptionParcelSchema>("DeliveryOptionParcelSchema", 2);
        row<DeliveryOptionPickupPointSchema>("DeliveryOptionPickupPointSchema", 12);
        row<DeliveryOptionProductSchema>("DeliveryOptionProductSchema", 4);
        row<DeliveryOptionRequestSchema>("DeliveryOptionRequestSchema", 4);
        row<DeliveryOptionResponseSchema>("DeliveryOptionResponseSchema", 3);
        row<DeliveryOptionSchema>("DeliveryOptionSchema", 6);
        row<DeliveryProviderListResponse>("DeliveryProviderListResponse", 2);
        row<DeliveryProviderMethodListResponse>("DeliveryProviderMethodListResponse", 2);
        row<DeliveryProviderMethodMappingResponseSchema>(
            "DeliveryProviderMethodMappingResponseSchema", 3);
        row<DeliveryProviderMethodResponseSchema>("DeliveryProviderMethodResponseSchema", 6);
        row<DeliveryProviderMethodTimeslotAvailableListResponse>(
            "DeliveryProviderMethodTimeslotAvailableListResponse", 2);
        row<DeliveryProviderMethodTimeslotAvailableResponseSchema>(
            "DeliveryProviderMethodTimeslotAvailableResponseSchema", 2);
        row<DeliveryProviderMethodTimeslotListResponse>(
            "DeliveryProviderMethodTimeslotListResponse", 2);
        row<DeliveryProviderMethodTimeslotResponseSchema>(
            "DeliveryProviderMethodTimeslotResponseSchema", 7);
        row<DeliveryProviderResponseSchema>("DeliveryProviderResponseSchema", 3);
        row<DeliveryProviderSearchSchema>("DeliveryProviderSearchSchema", 2);
        row<DeliverySearchListResponse>("DeliverySearchListResponse", 2);
        row<DeliverySearchRequestSchema>("DeliverySearchRequestSchema", 8);
        row<DeliverySearchResponseSchema>("DeliverySearchResponseSchema", 17);
        row<DeliveryServiceListResponse>("DeliveryServiceListResponse", 3);
        row<DeliveryServiceRequestSchema>("DeliveryServiceRequestSchema", 2);
        row<DeliveryServiceResponseSchema>("DeliveryServiceResponseSchema", 3);
        row<DeprecatedDeliveryAddressResponseSchema>("DeprecatedDeliveryAddressResponseSchema", 11);
        row<DeprecatedOrderDeliveryTimeslotResponseSchema>(
            "DeprecatedOrderDeliveryTimeslotResponseSchema", 3);
        row<DevicePaymentMethodResponseSchema>("DevicePaymentMethodResponseSchema", 17);
        row<EhfInvoiceResponseSchema>("EhfInvoiceResponseSchema", 7);
        row<GiftcardDetailsResponseSchema>("GiftcardDetailsResponseSchema", 12);
        row<GiftcardUpdateRequest>("GiftcardUpdateRequest", 5);
        row<HandlingListResponse>("HandlingListResponse", 2);
        row<HandlingResponseSchema>("HandlingResponseSchema", 11);
        row<HandlingTriggerResponseSchema>("HandlingTriggerResponseSchema", 5);
        row<InvoiceAddressResponseSchema>("InvoiceAddressResponseSchema", 11);
        row<OrderAdditionalNoteListResponse>("OrderAdditionalNoteListResponse", 2);
        row<OrderAdditionalNoteResponseSchema>("OrderAdditionalNoteResponseSchema", 9);
        row<OrderAddressResponseSchema>("OrderAddressResponseSchema", 11);
        row<OrderAddressSchema>("OrderAddressSchema", 10);
        row<OrderConsentListResponse>("OrderConsentListResponse", 1);
        row<OrderConsentRequestSchema>("OrderConsentRequestSchema", 1);
        row<OrderConsentResponseSchema>("OrderConsentResponseSchema", 4);
        row<OrderCountRequestListSchema>("OrderCountRequestListSchema", 1);
        row<OrderCountRequestSchema>("OrderCountRequestSchema", 2);
        row<OrderCountResponseListSchema>("OrderCountResponseListSchema", 1);
        row<OrderCountResponseSchema>("OrderCountResponseSchema", 2);
        row<OrderCreateRequestSchema>("OrderCreateRequestSchema", 17);
        row<OrderCustomerContactResponseSchema>("OrderCustomerContactResponseSchema", 6);
        row<OrderDeliveryCreateRequestSchema>("OrderDeliveryCreateRequestSchema", 12);
        row<OrderDeliveryListResponse>("OrderDeliveryListResponse", 2);
        row<OrderDeliveryPickupPointRequestSchema>("OrderDeliveryPickupPointRequestSchema", 7);
        row<OrderDeliveryPickupPointResponseSchema>("OrderDeliveryPickupPointResponseSchema", 7);
        row<OrderDeliveryResponseSchema>("OrderDeliveryResponseSchema", 22);
        row<OrderDeliveryShippingRequestSchema>("OrderDeliveryShippingRequestSchema", 11);
        row<OrderDeliveryShippingResponseSchema>("OrderDeliveryShippingResponseSchema", 11);
        row<OrderDeliveryStatusSchema>("OrderDeliveryStatusSchema", 3);
        row<OrderDeliveryTimeslotRequestSchema>("OrderDeliveryTimeslotRequestSchema", 2);
        row<OrderDeliveryTimeslotResponseSchema>("OrderDeliveryTimeslotResponseSchema", 3);
        row<OrderDeliveryUpdateRequestSchema>("OrderDeliveryUpdateRequestSchema", 11);
        row<OrderDiscountCreateRequest>("OrderDiscountCreateRequest", 13);
        row<OrderDiscountResponseSchema>("OrderDiscountResponseSchema", 19);
        row<OrderDiscountUpdateRequest>("OrderDiscountUpdateRequest", 11);
        row<OrderEmailSchema>("OrderEmailSchema", 3);
        row<OrderHandlingCreateRequestSchema>("OrderHandlingCreateRequestSchema", 2);
        row<OrderHandlingResponseSchema>("OrderHandlingResponseSchema", 10);
        row<OrderHandlingUpdateRequestSchema>("OrderHandlingUpdateRequestSchema", 2);
        row<OrderItemActionResponseSchema>("OrderItemActionResponseSchema", 11);
        row<OrderItemAddonListResponse>("OrderItemAddonListResponse", 1);
        row<OrderItemAddonResponseSchema>("OrderItemAddonResponseSchema", 10);
        row<OrderItemCreateSchema>("OrderItemCreateSchema", 22);
        row<OrderItemDeliverRequestSchema>("OrderItemDeliverRequestSchema", 6);
        row<OrderItemDeliverResponseSchema>("OrderItemDeliverResponseSchema", 8);
        row<OrderItemLinkSchema>("OrderItemLinkSchema", 2);
        row<OrderItemReservationSchema>("OrderItemReservationSchema", 5);
        row<OrderItemResponseSchema>("OrderItemResponseSchema", 51);
        row<OrderItemsReservationUpdateSchema>("OrderItemsReservationUpdateSchema", 3);
        row<OrderItemStatusSchema>("OrderItemStatusSchema", 3);
        row<OrderItemUpdateReservationSchema>("OrderItemUpdateReservationSchema", 2);
        row<OrderItemUpdateSchema>("OrderItemUpdateSchema", 17);
        row<OrderLinkTypeSchema>("OrderLinkTypeSchema", 5);
        row<OrderListResponse>("OrderListResponse", 2);
        row<OrderPaymentMethodListResponse>("OrderPaymentMethodListResponse", 1);
        row<OrderPaymentMethodResponseSchema>("OrderPaymentMethodResponseSchema", 17);
        row<OrderPDFSchema>("OrderPDFSchema", 1);
        row<OrderPrintSchema>("OrderPrintSchema", 4);
        row<OrderProductLinePropertyResponseSchema>("OrderProductLinePropertyResponseSchema", 3);
        row<OrderProductLinePropertySchema>("OrderProductLinePropertySchema", 2);
        row<OrderProfraktDeliveryRequestSchema>("OrderProfraktDeliveryRequestSchema", 1);
        row<OrderResponseSchema>("OrderResponseSchema", 39);
        row<OrderSettlementCreateSchema>("OrderSettlementCreateSchema", 6);
        row<OrderSettlementTotalsSchema>("OrderSettlementTotalsSchema", 6);
        row<OrderSettlementUpdateSchema>("OrderSettlementUpdateSchema", 2);
        row<OrderStatusChangeSchema>("OrderStatusChangeSchema", 1);
        row<OrderStatusResponseSchema>("OrderStatusResponseSchema", 2);
        row<OrderTotalsResponseSchema>("OrderTotalsResponseSchema", 8);
        row<OrderTotalsVatSpecificationSchema>("OrderTotalsVatSpecificationSchema", 3);
        row<Paging>("Paging", 3);
        row<PayexCallbackDataSchema>("PayexCallbackDataSchema", 118);
        row<PayexCallbackReceiptSchema>("PayexCallbackReceiptSchema", 62);
        row<PayexCallbackReceiptStringsSchema>("PayexCallbackReceiptStringsSchema", 2);
        row<PayexCallbackResponse>("PayexCallbackResponse", 5);
        row<PayexCallbackSchema>("PayexCallbackSchema", 5);
        row<PaymentCreateRequest>("PaymentCreateRequest", 4);
        row<PaymentListResponse>("PaymentListResponse", 1);
        row<PaymentMethodRequirementResponseSchema>("PaymentMethodRequirementResponseSchema", 7);
        row<PaymentResponseSchema>("PaymentResponseSchema", 7);
        row<PostRequestCombinedDeliveriesPackingList>(
            "PostRequestCombinedDeliveriesPackingList", 1);
        row<ReasonListResponse>("ReasonListResponse", 2);
        row<ReasonResponseSchema>("ReasonResponseSchema", 7);
        row<ReceiptCreateRequestSchema>("ReceiptCreateRequestSchema", 3);
        row<ReceiptListResponse>("ReceiptListResponse", 2);
        row<ReceiptResponseSchema>("ReceiptResponseSchema", 16);
        row<SalesReservationDetailsSchema>("SalesReservationDetailsSchema", 3);
        row<SalesReservationPurchaseOrderSchema>("SalesReservationPurchaseOrderSchema", 6);
        row<SalesReservationReceivementSchema>("SalesReservationReceivementSchema", 7);
        row<SalesReservationWarehouseSchema>("SalesReservationWarehouseSchema", 1);
        row<SettlementAdditionalDetailsSchema>("SettlementAdditionalDetailsSchema", 2);
        row<SettlementCreateRequestSchema>("SettlementCreateRequestSchema", 5);
        row<SettlementCurrencySchema>("SettlementCurrencySchema", 3);
        row<SettlementDisplayMessageSchema>("SettlementDisplayMessageSchema", 3);
        row<SettlementParameterRequestSchema>("SettlementParameterRequestSchema", 2);
        row<SettlementParameterResponseSchema>("SettlementParameterResponseSchema", 4);
        row<SettlementRefundCreateRequestSchema>("SettlementRefundCreateRequestSchema", 6);
        row<SettlementResponseSchema>("SettlementResponseSchema", 37);
        row<SettlementTransactionSchema>("SettlementTransactionSchema", 4);
        row<TenantOrderReceiptSearchSchema>("TenantOrderReceiptSearchSchema", 18);
        row<TenantOrderSearchSchema>("TenantOrderSearchSchema", 34);
        row<TransactionTemplateResponseSchema>("TransactionTemplateResponseSchema", 10);
        row<TransactionTemplatesResponse>("TransactionTemplatesResponse", 2);
        QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join(u'\n')));
    }

    void deepEqualityOfAWholeOrder()
    {
        const QJsonObject json = salesFixture("order.json");
        const auto a = OrderResponseSchema::fromJson(json);
        const auto b = OrderResponseSchema::fromJson(json);
        QCOMPARE(a, b);
        QCOMPARE(qHash(a), qHash(b));

        // The same lines in another order make another order.
        QJsonObject swapped = json;
        QJsonArray items = json.value(u"items").toArray();
        const QJsonValue first = items[0];
        items[0] = items[1];
        items[1] = first;
        swapped.insert(QStringLiteral("items"), items);
        QVERIFY(!(OrderResponseSchema::fromJson(swapped) == a));

        // One changed value deep inside a settlement.
        QJsonObject changed = json;
        QJsonArray settlements = json.value(u"settlements").toArray();
        QJsonObject settlement = settlements[0].toObject();
        QJsonObject currency = settlement.value(u"currency").toObject();
        currency.insert(QStringLiteral("exchangeRate"), 101);
        settlement.insert(QStringLiteral("currency"), currency);
        settlements[0] = settlement;
        changed.insert(QStringLiteral("settlements"), settlements);
        const auto other = OrderResponseSchema::fromJson(changed);
        QVERIFY(!(other == a));
        QVERIFY(qHash(other) != qHash(a));
    }

    void addressTypesNeverEqualEachOther()
    {
        const QJsonObject address = salesFixture("order.json").value(u"invoiceAddress").toObject();
        const auto invoice = InvoiceAddressResponseSchema::fromJson(address);
        const auto delivery = DeliveryAddressResponseSchema::fromJson(address);
        const auto deprecated = DeprecatedDeliveryAddressResponseSchema::fromJson(address);
        // They write the same object ...
        QCOMPARE(invoice.toJson(), delivery.toJson());
        QCOMPARE(delivery.toJson(), deprecated.toJson());
        // ... and are three types, hashed apart.
        QVERIFY(qHash(invoice) != qHash(delivery));
        QVERIFY(qHash(delivery) != qHash(deprecated));
    }

    void singleFieldRecordsCompareByTheirValue()
    {
        QCOMPARE(OrderStatusChangeSchema { OrderChangeStatusENUM::parked },
            OrderStatusChangeSchema { OrderChangeStatusENUM::parked });
        QVERIFY(!(OrderStatusChangeSchema { OrderChangeStatusENUM::parked }
            == OrderStatusChangeSchema { OrderChangeStatusENUM::open }));
        QVERIFY(!(Paging { 1, 20, 41 } == Paging { 1, 20, 40 }));

        TenantOrderSearchSchema a;
        TenantOrderSearchSchema b;
        QCOMPARE(a, b);
        b.hasReservedLines = false;
        QVERIFY(!(a == b));
        OrderDeliveryCreateRequestSchema c;
        OrderDeliveryCreateRequestSchema d;
        d.externalDeliveryReference = QStringLiteral("X");
        QVERIFY(!(c == d));
    }
};

ZADU_TEST(TestSalesRecords)
#include "test_sales_records.moc"
