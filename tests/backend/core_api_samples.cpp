// A sample answer for every record an operation of the client's table
// decodes: the record with its defaults, as the client's own encoder writes it.

#include "core_api_routes.h"

#include "api/core_api.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace standin {

namespace {

// How the stand-in writes a record and how a test reads it back.
struct RecordEntry {
    QByteArray (*sample)();
    QString (*decode)(const QJsonObject &);
};

template <class Record> RecordEntry entryOf()
{
    return { [] { return Record {}.toJson().toText(); },
        [](const QJsonObject &o) { return Record::fromJson(o).toString(); } };
}

const QHash<QString, RecordEntry> &records()
{
    static const QHash<QString, RecordEntry> table = {
        { QStringLiteral("AccountingConfigsCustomerSchema"),
            entryOf<wire::AccountingConfigsCustomerSchema>() },
        { QStringLiteral("AccountingConfigsFullCustomerResponseSchema"),
            entryOf<wire::AccountingConfigsFullCustomerResponseSchema>() },
        { QStringLiteral("AssetResponseSchema"), entryOf<wire::AssetResponseSchema>() },
        { QStringLiteral("Base64EncodedFileContentSchema"),
            entryOf<wire::Base64EncodedFileContentSchema>() },
        { QStringLiteral("BrandListResponse"), entryOf<wire::BrandListResponse>() },
        { QStringLiteral("CampaignListResponse"), entryOf<wire::CampaignListResponse>() },
        { QStringLiteral("CampaignResponseSchema"), entryOf<wire::CampaignResponseSchema>() },
        { QStringLiteral("CategoryResponseSchema"), entryOf<wire::CategoryResponseSchema>() },
        { QStringLiteral("ConsentListResponse"), entryOf<wire::ConsentListResponse>() },
        { QStringLiteral("CountryListResponse"), entryOf<wire::CountryListResponse>() },
        { QStringLiteral("CurrencyListResponse"), entryOf<wire::CurrencyListResponse>() },
        { QStringLiteral("CustomerAddressResponseSchema"),
            entryOf<wire::CustomerAddressResponseSchema>() },
        { QStringLiteral("CustomerConsentStatusSchema"),
            entryOf<wire::CustomerConsentStatusSchema>() },
        { QStringLiteral("CustomerContactListResponse"),
            entryOf<wire::CustomerContactListResponse>() },
        { QStringLiteral("CustomerContactResponseSchema"),
            entryOf<wire::CustomerContactResponseSchema>() },
        { QStringLiteral("CustomerExternalListResponse"),
            entryOf<wire::CustomerExternalListResponse>() },
        { QStringLiteral("CustomerGroupListResponse"), entryOf<wire::CustomerGroupListResponse>() },
        { QStringLiteral("CustomerGroupResponseSchema"),
            entryOf<wire::CustomerGroupResponseSchema>() },
        { QStringLiteral("CustomerListResponse"), entryOf<wire::CustomerListResponse>() },
        { QStringLiteral("CustomerLoyaltyPointResponseSchema"),
            entryOf<wire::CustomerLoyaltyPointResponseSchema>() },
        { QStringLiteral("CustomerResponseSchema"), entryOf<wire::CustomerResponseSchema>() },
        { QStringLiteral("DeliveryOptionResponseSchema"),
            entryOf<wire::DeliveryOptionResponseSchema>() },
        { QStringLiteral("DeliveryProviderListResponse"),
            entryOf<wire::DeliveryProviderListResponse>() },
        { QStringLiteral("DeliveryProviderMethodListResponse"),
            entryOf<wire::DeliveryProviderMethodListResponse>() },
        { QStringLiteral("DeliveryProviderMethodTimeslotAvailableListResponse"),
            entryOf<wire::DeliveryProviderMethodTimeslotAvailableListResponse>() },
        { QStringLiteral("DeliveryProviderMethodTimeslotListResponse"),
            entryOf<wire::DeliveryProviderMethodTimeslotListResponse>() },
        { QStringLiteral("DeliverySearchListResponse"),
            entryOf<wire::DeliverySearchListResponse>() },
        { QStringLiteral("DeliveryServiceListResponse"),
            entryOf<wire::DeliveryServiceListResponse>() },
        { QStringLiteral("EhfInvoiceResponseSchema"), entryOf<wire::EhfInvoiceResponseSchema>() },
        { QStringLiteral("GiftcardDetailsResponseSchema"),
            entryOf<wire::GiftcardDetailsResponseSchema>() },
        { QStringLiteral("HandlingListResponse"), entryOf<wire::HandlingListResponse>() },
        { QStringLiteral("HourlyRateListResponse"), entryOf<wire::HourlyRateListResponse>() },
        { QStringLiteral("InternalPurchaseOrderItemResponseSchema"),
            entryOf<wire::InternalPurchaseOrderItemResponseSchema>() },
        { QStringLiteral("InternalPurchaseOrderListResponse"),
            entryOf<wire::InternalPurchaseOrderListResponse>() },
        { QStringLiteral("InternalPurchaseOrderResponseSchema"),
            entryOf<wire::InternalPurchaseOrderResponseSchema>() },
        { QStringLiteral("LabelListResponse"), entryOf<wire::LabelListResponse>() },
        { QStringLiteral("MyWarehouseAccessListResponse"),
            entryOf<wire::MyWarehouseAccessListResponse>() },
        { QStringLiteral("NotificationListResponse"), entryOf<wire::NotificationListResponse>() },
        { QStringLiteral("NotificationResponseSchema"),
            entryOf<wire::NotificationResponseSchema>() },
        { QStringLiteral("NullableStockResponseSchema"),
            entryOf<wire::NullableStockResponseSchema>() },
        { QStringLiteral("OrderAdditionalNoteListResponse"),
            entryOf<wire::OrderAdditionalNoteListResponse>() },
        { QStringLiteral("OrderConsentListResponse"), entryOf<wire::OrderConsentListResponse>() },
        { QStringLiteral("OrderCountResponseListSchema"),
            entryOf<wire::OrderCountResponseListSchema>() },
        { QStringLiteral("OrderDeliveryListResponse"), entryOf<wire::OrderDeliveryListResponse>() },
        { QStringLiteral("OrderDeliveryResponseSchema"),
            entryOf<wire::OrderDeliveryResponseSchema>() },
        { QStringLiteral("OrderDiscountResponseSchema"),
            entryOf<wire::OrderDiscountResponseSchema>() },
        { QStringLiteral("OrderHandlingResponseSchema"),
            entryOf<wire::OrderHandlingResponseSchema>() },
        { QStringLiteral("OrderItemAddonListResponse"),
            entryOf<wire::OrderItemAddonListResponse>() },
        { QStringLiteral("OrderListResponse"), entryOf<wire::OrderListResponse>() },
        { QStringLiteral("OrderPaymentMethodListResponse"),
            entryOf<wire::OrderPaymentMethodListResponse>() },
        { QStringLiteral("OrderResponseSchema"), entryOf<wire::OrderResponseSchema>() },
        { QStringLiteral("OrderStatusResponseSchema"), entryOf<wire::OrderStatusResponseSchema>() },
        { QStringLiteral("PayexCallbackResponse"), entryOf<wire::PayexCallbackResponse>() },
        { QStringLiteral("PaymentListResponse"), entryOf<wire::PaymentListResponse>() },
        { QStringLiteral("PaymentResponseSchema"), entryOf<wire::PaymentResponseSchema>() },
        { QStringLiteral("PriceBatchResponseSchema"), entryOf<wire::PriceBatchResponseSchema>() },
        { QStringLiteral("PriceListResponse"), entryOf<wire::PriceListResponse>() },
        { QStringLiteral("PriceResponseSchema"), entryOf<wire::PriceResponseSchema>() },
        { QStringLiteral("PricelistListResponse"), entryOf<wire::PricelistListResponse>() },
        { QStringLiteral("PricelistResponseSchema"), entryOf<wire::PricelistResponseSchema>() },
        { QStringLiteral("PrinterResponseSchema"), entryOf<wire::PrinterResponseSchema>() },
        { QStringLiteral("ProductAddonListResponse"), entryOf<wire::ProductAddonListResponse>() },
        { QStringLiteral("ProductGroupListResponse"), entryOf<wire::ProductGroupListResponse>() },
        { QStringLiteral("ProductListResponse"), entryOf<wire::ProductListResponse>() },
        { QStringLiteral("ProductMediaListResponse"), entryOf<wire::ProductMediaListResponse>() },
        { QStringLiteral("ProductPackageSlotListResponse"),
            entryOf<wire::ProductPackageSlotListResponse>() },
        { QStringLiteral("ProductSearchStockResponse"),
            entryOf<wire::ProductSearchStockResponse>() },
        { QStringLiteral("PurchaseOrderListResponse"), entryOf<wire::PurchaseOrderListResponse>() },
        { QStringLiteral("PurchaseOrderResponseSchema"),
            entryOf<wire::PurchaseOrderResponseSchema>() },
        { QStringLiteral("PurchaseRequestListResponse"),
            entryOf<wire::PurchaseRequestListResponse>() },
        { QStringLiteral("PurchaseRequestOrdersListResponse"),
            entryOf<wire::PurchaseRequestOrdersListResponse>() },
        { QStringLiteral("RMAOrderListResponse"), entryOf<wire::RMAOrderListResponse>() },
        { QStringLiteral("RMAOrderResponseSchema"), entryOf<wire::RMAOrderResponseSchema>() },
        { QStringLiteral("ReasonListResponse"), entryOf<wire::ReasonListResponse>() },
        { QStringLiteral("ReceiptListResponse"), entryOf<wire::ReceiptListResponse>() },
        { QStringLiteral("ReceiptResponseSchema"), entryOf<wire::ReceiptResponseSchema>() },
        { QStringLiteral("ReceivementItemResponseSchema"),
            entryOf<wire::ReceivementItemResponseSchema>() },
        { QStringLiteral("ReceivementListResponse"), entryOf<wire::ReceivementListResponse>() },
        { QStringLiteral("ReceivementResponseSchema"), entryOf<wire::ReceivementResponseSchema>() },
        { QStringLiteral("ServiceEventListResponse"), entryOf<wire::ServiceEventListResponse>() },
        { QStringLiteral("ServiceEventResponseSchema"),
            entryOf<wire::ServiceEventResponseSchema>() },
        { QStringLiteral("ServiceHoursListResponse"), entryOf<wire::ServiceHoursListResponse>() },
        { QStringLiteral("ServiceHoursResponseSchema"),
            entryOf<wire::ServiceHoursResponseSchema>() },
        { QStringLiteral("ServiceOrderListResponse"), entryOf<wire::ServiceOrderListResponse>() },
        { QStringLiteral("ServiceOrderResponseSchema"),
            entryOf<wire::ServiceOrderResponseSchema>() },
        { QStringLiteral("ServiceTypeListResponse"), entryOf<wire::ServiceTypeListResponse>() },
        { QStringLiteral("ServiceTypeResponseSchema"), entryOf<wire::ServiceTypeResponseSchema>() },
        { QStringLiteral("SettlementResponseSchema"), entryOf<wire::SettlementResponseSchema>() },
        { QStringLiteral("StockDetailListResponse"), entryOf<wire::StockDetailListResponse>() },
        { QStringLiteral("StockListResponse"), entryOf<wire::StockListResponse>() },
        { QStringLiteral("StockLogListResponse"), entryOf<wire::StockLogListResponse>() },
        { QStringLiteral("StockResponseSchema"), entryOf<wire::StockResponseSchema>() },
        { QStringLiteral("StoreAddressListResponse"), entryOf<wire::StoreAddressListResponse>() },
        { QStringLiteral("StoreListResponse"), entryOf<wire::StoreListResponse>() },
        { QStringLiteral("StoreProductResponseSchema"),
            entryOf<wire::StoreProductResponseSchema>() },
        { QStringLiteral("StoreProductSearchListResponse"),
            entryOf<wire::StoreProductSearchListResponse>() },
        { QStringLiteral("StoreResponseSchema"), entryOf<wire::StoreResponseSchema>() },
        { QStringLiteral("StoreTurnoverResponse"), entryOf<wire::StoreTurnoverResponse>() },
        { QStringLiteral("SupplierListResponse"), entryOf<wire::SupplierListResponse>() },
        { QStringLiteral("SupplierProductListResponse"),
            entryOf<wire::SupplierProductListResponse>() },
        { QStringLiteral("SupplierProductResponseSchema"),
            entryOf<wire::SupplierProductResponseSchema>() },
        { QStringLiteral("SupplierResponseSchema"), entryOf<wire::SupplierResponseSchema>() },
        { QStringLiteral("TenantExtensionResponseSchema"),
            entryOf<wire::TenantExtensionResponseSchema>() },
        { QStringLiteral("TenantUserListResponse"), entryOf<wire::TenantUserListResponse>() },
        { QStringLiteral("TenantUserReportTurnoverResponse"),
            entryOf<wire::TenantUserReportTurnoverResponse>() },
        { QStringLiteral("TenantUserResponseSchema"), entryOf<wire::TenantUserResponseSchema>() },
        { QStringLiteral("TillCashReportResponseSchema"),
            entryOf<wire::TillCashReportResponseSchema>() },
        { QStringLiteral("TillListResponse"), entryOf<wire::TillListResponse>() },
        { QStringLiteral("TillResponseSchema"), entryOf<wire::TillResponseSchema>() },
        { QStringLiteral("TransactionTemplateResponseSchema"),
            entryOf<wire::TransactionTemplateResponseSchema>() },
        { QStringLiteral("TransactionTemplatesResponse"),
            entryOf<wire::TransactionTemplatesResponse>() },
        { QStringLiteral("TurnoverResponse"), entryOf<wire::TurnoverResponse>() },
        { QStringLiteral("TurnoverResponseProductGroup"),
            entryOf<wire::TurnoverResponseProductGroup>() },
        { QStringLiteral("WarehouseListResponse"), entryOf<wire::WarehouseListResponse>() },
        { QStringLiteral("WarehouseResponseSchema"), entryOf<wire::WarehouseResponseSchema>() },
        { QStringLiteral("WarehouseStockLogListResponse"),
            entryOf<wire::WarehouseStockLogListResponse>() },
        { QStringLiteral("ZodizudEvivezudozEzudEzedozav"),
            entryOf<wire::ZodizudEvivezudozEzudEzedozav>() },
    };
    return table;
}

} // namespace

QByteArray sampleAnswer(const QString &record)
{
    const auto &samples = records();
    const auto it = samples.find(record);
    if (it == samples.end())
        return QByteArray();
    // A default list envelope writes its paging as null; a real answer has one.
    QJsonObject object = QJsonDocument::fromJson(it.value().sample()).object();
    if (object.contains(u"paging"_qs) && object.value(u"paging"_qs).isNull())
        object.insert(u"paging"_qs,
            QJsonObject {
                { u"pageNumber"_qs, 1 }, { u"pageSize"_qs, 20 }, { u"totalCount"_qs, 0 } });
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString decodedSample(const QString &record)
{
    const auto it = records().find(record);
    if (it == records().end())
        return QString();
    return it.value().decode(QJsonDocument::fromJson(sampleAnswer(record)).object());
}

} // namespace standin
