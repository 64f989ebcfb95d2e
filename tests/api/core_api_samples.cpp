// Generated with the operation table: a sample answer for every record an
// operation decodes, as the stand-in backend sends it.

#include "core_api_calls.h"

#include "api/core_api.h"

namespace testing {

QByteArray sampleAnswer(const QString &record)
{
    static const QHash<QString, std::function<QByteArray()>> samples = {
        { QStringLiteral("AccountingConfigsCustomerSchema"),
            [] { return wire::AccountingConfigsCustomerSchema {}.toJson().toText(); } },
        { QStringLiteral("AccountingConfigsFullCustomerResponseSchema"),
            [] { return wire::AccountingConfigsFullCustomerResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("AssetResponseSchema"),
            [] { return wire::AssetResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("Base64EncodedFileContentSchema"),
            [] { return wire::Base64EncodedFileContentSchema {}.toJson().toText(); } },
        { QStringLiteral("BrandListResponse"),
            [] { return wire::BrandListResponse {}.toJson().toText(); } },
        { QStringLiteral("CampaignListResponse"),
            [] { return wire::CampaignListResponse {}.toJson().toText(); } },
        { QStringLiteral("CampaignResponseSchema"),
            [] { return wire::CampaignResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("CategoryResponseSchema"),
            [] { return wire::CategoryResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("ConsentListResponse"),
            [] { return wire::ConsentListResponse {}.toJson().toText(); } },
        { QStringLiteral("CountryListResponse"),
            [] { return wire::CountryListResponse {}.toJson().toText(); } },
        { QStringLiteral("CurrencyListResponse"),
            [] { return wire::CurrencyListResponse {}.toJson().toText(); } },
        { QStringLiteral("CustomerAddressResponseSchema"),
            [] { return wire::CustomerAddressResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("CustomerConsentStatusSchema"),
            [] { return wire::CustomerConsentStatusSchema {}.toJson().toText(); } },
        { QStringLiteral("CustomerContactListResponse"),
            [] { return wire::CustomerContactListResponse {}.toJson().toText(); } },
        { QStringLiteral("CustomerContactResponseSchema"),
            [] { return wire::CustomerContactResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("CustomerExternalListResponse"),
            [] { return wire::CustomerExternalListResponse {}.toJson().toText(); } },
        { QStringLiteral("CustomerGroupListResponse"),
            [] { return wire::CustomerGroupListResponse {}.toJson().toText(); } },
        { QStringLiteral("CustomerGroupResponseSchema"),
            [] { return wire::CustomerGroupResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("CustomerListResponse"),
            [] { return wire::CustomerListResponse {}.toJson().toText(); } },
        { QStringLiteral("CustomerLoyaltyPointResponseSchema"),
            [] { return wire::CustomerLoyaltyPointResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("CustomerResponseSchema"),
            [] { return wire::CustomerResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("DeliveryOptionResponseSchema"),
            [] { return wire::DeliveryOptionResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("DeliveryProviderListResponse"),
            [] { return wire::DeliveryProviderListResponse {}.toJson().toText(); } },
        { QStringLiteral("DeliveryProviderMethodListResponse"),
            [] { return wire::DeliveryProviderMethodListResponse {}.toJson().toText(); } },
        { QStringLiteral("DeliveryProviderMethodTimeslotAvailableListResponse"),
            [] {
                return wire::DeliveryProviderMethodTimeslotAvailableListResponse {}
                    .toJson()
                    .toText();
            } },
        { QStringLiteral("DeliveryProviderMethodTimeslotListResponse"),
            [] { return wire::DeliveryProviderMethodTimeslotListResponse {}.toJson().toText(); } },
        { QStringLiteral("DeliverySearchListResponse"),
            [] { return wire::DeliverySearchListResponse {}.toJson().toText(); } },
        { QStringLiteral("DeliveryServiceListResponse"),
            [] { return wire::DeliveryServiceListResponse {}.toJson().toText(); } },
        { QStringLiteral("EhfInvoiceResponseSchema"),
            [] { return wire::EhfInvoiceResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("GiftcardDetailsResponseSchema"),
            [] { return wire::GiftcardDetailsResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("HandlingListResponse"),
            [] { return wire::HandlingListResponse {}.toJson().toText(); } },
        { QStringLiteral("HourlyRateListResponse"),
            [] { return wire::HourlyRateListResponse {}.toJson().toText(); } },
        { QStringLiteral("InternalPurchaseOrderItemResponseSchema"),
            [] { return wire::InternalPurchaseOrderItemResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("InternalPurchaseOrderListResponse"),
            [] { return wire::InternalPurchaseOrderListResponse {}.toJson().toText(); } },
        { QStringLiteral("InternalPurchaseOrderResponseSchema"),
            [] { return wire::InternalPurchaseOrderResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("LabelListResponse"),
            [] { return wire::LabelListResponse {}.toJson().toText(); } },
        { QStringLiteral("MyWarehouseAccessListResponse"),
            [] { return wire::MyWarehouseAccessListResponse {}.toJson().toText(); } },
        { QStringLiteral("NotificationListResponse"),
            [] { return wire::NotificationListResponse {}.toJson().toText(); } },
        { QStringLiteral("NotificationResponseSchema"),
            [] { return wire::NotificationResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("NullableStockResponseSchema"),
            [] { return wire::NullableStockResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("OrderAdditionalNoteListResponse"),
            [] { return wire::OrderAdditionalNoteListResponse {}.toJson().toText(); } },
        { QStringLiteral("OrderConsentListResponse"),
            [] { return wire::OrderConsentListResponse {}.toJson().toText(); } },
        { QStringLiteral("OrderCountResponseListSchema"),
            [] { return wire::OrderCountResponseListSchema {}.toJson().toText(); } },
        { QStringLiteral("OrderDeliveryListResponse"),
            [] { return wire::OrderDeliveryListResponse {}.toJson().toText(); } },
        { QStringLiteral("OrderDeliveryResponseSchema"),
            [] { return wire::OrderDeliveryResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("OrderDiscountResponseSchema"),
            [] { return wire::OrderDiscountResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("OrderHandlingResponseSchema"),
            [] { return wire::OrderHandlingResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("OrderItemAddonListResponse"),
            [] { return wire::OrderItemAddonListResponse {}.toJson().toText(); } },
        { QStringLiteral("OrderListResponse"),
            [] { return wire::OrderListResponse {}.toJson().toText(); } },
        { QStringLiteral("OrderPaymentMethodListResponse"),
            [] { return wire::OrderPaymentMethodListResponse {}.toJson().toText(); } },
        { QStringLiteral("OrderResponseSchema"),
            [] { return wire::OrderResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("OrderStatusResponseSchema"),
            [] { return wire::OrderStatusResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("PayexCallbackResponse"),
            [] { return wire::PayexCallbackResponse {}.toJson().toText(); } },
        { QStringLiteral("PaymentListResponse"),
            [] { return wire::PaymentListResponse {}.toJson().toText(); } },
        { QStringLiteral("PaymentResponseSchema"),
            [] { return wire::PaymentResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("PriceBatchResponseSchema"),
            [] { return wire::PriceBatchResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("PriceListResponse"),
            [] { return wire::PriceListResponse {}.toJson().toText(); } },
        { QStringLiteral("PriceResponseSchema"),
            [] { return wire::PriceResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("PricelistListResponse"),
            [] { return wire::PricelistListResponse {}.toJson().toText(); } },
        { QStringLiteral("PricelistResponseSchema"),
            [] { return wire::PricelistResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("PrinterResponseSchema"),
            [] { return wire::PrinterResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("ProductAddonListResponse"),
            [] { return wire::ProductAddonListResponse {}.toJson().toText(); } },
        { QStringLiteral("ProductGroupListResponse"),
            [] { return wire::ProductGroupListResponse {}.toJson().toText(); } },
        { QStringLiteral("ProductListResponse"),
            [] { return wire::ProductListResponse {}.toJson().toText(); } },
        { QStringLiteral("ProductMediaListResponse"),
            [] { return wire::ProductMediaListResponse {}.toJson().toText(); } },
        { QStringLiteral("ProductPackageSlotListResponse"),
            [] { return wire::ProductPackageSlotListResponse {}.toJson().toText(); } },
        { QStringLiteral("ProductSearchStockResponse"),
            [] { return wire::ProductSearchStockResponse {}.toJson().toText(); } },
        { QStringLiteral("PurchaseOrderListResponse"),
            [] { return wire::PurchaseOrderListResponse {}.toJson().toText(); } },
        { QStringLiteral("PurchaseOrderResponseSchema"),
            [] { return wire::PurchaseOrderResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("PurchaseRequestListResponse"),
            [] { return wire::PurchaseRequestListResponse {}.toJson().toText(); } },
        { QStringLiteral("PurchaseRequestOrdersListResponse"),
            [] { return wire::PurchaseRequestOrdersListResponse {}.toJson().toText(); } },
        { QStringLiteral("RMAOrderListResponse"),
            [] { return wire::RMAOrderListResponse {}.toJson().toText(); } },
        { QStringLiteral("RMAOrderResponseSchema"),
            [] { return wire::RMAOrderResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("ReasonListResponse"),
            [] { return wire::ReasonListResponse {}.toJson().toText(); } },
        { QStringLiteral("ReceiptListResponse"),
            [] { return wire::ReceiptListResponse {}.toJson().toText(); } },
        { QStringLiteral("ReceiptResponseSchema"),
            [] { return wire::ReceiptResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("ReceivementItemResponseSchema"),
            [] { return wire::ReceivementItemResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("ReceivementListResponse"),
            [] { return wire::ReceivementListResponse {}.toJson().toText(); } },
        { QStringLiteral("ReceivementResponseSchema"),
            [] { return wire::ReceivementResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("ServiceEventListResponse"),
            [] { return wire::ServiceEventListResponse {}.toJson().toText(); } },
        { QStringLiteral("ServiceEventResponseSchema"),
            [] { return wire::ServiceEventResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("ServiceHoursListResponse"),
            [] { return wire::ServiceHoursListResponse {}.toJson().toText(); } },
        { QStringLiteral("ServiceHoursResponseSchema"),
            [] { return wire::ServiceHoursResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("ServiceOrderListResponse"),
            [] { return wire::ServiceOrderListResponse {}.toJson().toText(); } },
        { QStringLiteral("ServiceOrderResponseSchema"),
            [] { return wire::ServiceOrderResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("ServiceTypeListResponse"),
            [] { return wire::ServiceTypeListResponse {}.toJson().toText(); } },
        { QStringLiteral("ServiceTypeResponseSchema"),
            [] { return wire::ServiceTypeResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("SettlementResponseSchema"),
            [] { return wire::SettlementResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("StockDetailListResponse"),
            [] { return wire::StockDetailListResponse {}.toJson().toText(); } },
        { QStringLiteral("StockListResponse"),
            [] { return wire::StockListResponse {}.toJson().toText(); } },
        { QStringLiteral("StockLogListResponse"),
            [] { return wire::StockLogListResponse {}.toJson().toText(); } },
        { QStringLiteral("StockResponseSchema"),
            [] { return wire::StockResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("StoreAddressListResponse"),
            [] { return wire::StoreAddressListResponse {}.toJson().toText(); } },
        { QStringLiteral("StoreListResponse"),
            [] { return wire::StoreListResponse {}.toJson().toText(); } },
        { QStringLiteral("StoreProductResponseSchema"),
            [] { return wire::StoreProductResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("StoreProductSearchListResponse"),
            [] { return wire::StoreProductSearchListResponse {}.toJson().toText(); } },
        { QStringLiteral("StoreResponseSchema"),
            [] { return wire::StoreResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("StoreTurnoverResponse"),
            [] { return wire::StoreTurnoverResponse {}.toJson().toText(); } },
        { QStringLiteral("SupplierListResponse"),
            [] { return wire::SupplierListResponse {}.toJson().toText(); } },
        { QStringLiteral("SupplierProductListResponse"),
            [] { return wire::SupplierProductListResponse {}.toJson().toText(); } },
        { QStringLiteral("SupplierProductResponseSchema"),
            [] { return wire::SupplierProductResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("SupplierResponseSchema"),
            [] { return wire::SupplierResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("TenantExtensionResponseSchema"),
            [] { return wire::TenantExtensionResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("TenantUserListResponse"),
            [] { return wire::TenantUserListResponse {}.toJson().toText(); } },
        { QStringLiteral("TenantUserReportTurnoverResponse"),
            [] { return wire::TenantUserReportTurnoverResponse {}.toJson().toText(); } },
        { QStringLiteral("TenantUserResponseSchema"),
            [] { return wire::TenantUserResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("TillCashReportResponseSchema"),
            [] { return wire::TillCashReportResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("TillListResponse"),
            [] { return wire::TillListResponse {}.toJson().toText(); } },
        { QStringLiteral("TillResponseSchema"),
            [] { return wire::TillResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("TransactionTemplateResponseSchema"),
            [] { return wire::TransactionTemplateResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("TransactionTemplatesResponse"),
            [] { return wire::TransactionTemplatesResponse {}.toJson().toText(); } },
        { QStringLiteral("TurnoverResponse"),
            [] { return wire::TurnoverResponse {}.toJson().toText(); } },
        { QStringLiteral("TurnoverResponseProductGroup"),
            [] { return wire::TurnoverResponseProductGroup {}.toJson().toText(); } },
        { QStringLiteral("WarehouseListResponse"),
            [] { return wire::WarehouseListResponse {}.toJson().toText(); } },
        { QStringLiteral("WarehouseResponseSchema"),
            [] { return wire::WarehouseResponseSchema {}.toJson().toText(); } },
        { QStringLiteral("WarehouseStockLogListResponse"),
            [] { return wire::WarehouseStockLogListResponse {}.toJson().toText(); } },
        { QStringLiteral("ZodizudEvivezudozEzudEzedozav"),
            [] { return wire::ZodizudEvivezudozEzudEzedozav {}.toJson().toText(); } },
    };
    const auto it = samples.find(record);
    if (it == samples.end())
        return QByteArray();
    // A default list envelope writes its paging as null; a real answer has one.
    QJsonObject object = QJsonDocument::fromJson(it.value()()).object();
    if (object.contains(u"paging"_qs) && object.value(u"paging"_qs).isNull())
        object.insert(u"paging"_qs,
            QJsonObject {
                { u"pageNumber"_qs, 1 }, { u"pageSize"_qs, 20 }, { u"totalCount"_qs, 0 } });
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString decodedSample(const QString &record)
{
    static const QHash<QString, std::function<QString(const QJsonObject &)>> decoders = {
        { QStringLiteral("AccountingConfigsCustomerSchema"),
            [](const QJsonObject &o) {
                return wire::AccountingConfigsCustomerSchema::fromJson(o).toString();
            } },
        { QStringLiteral("AccountingConfigsFullCustomerResponseSchema"),
            [](const QJsonObject &o) {
                return wire::AccountingConfigsFullCustomerResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("AssetResponseSchema"),
            [](const QJsonObject &o) {
                return wire::AssetResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("Base64EncodedFileContentSchema"),
            [](const QJsonObject &o) {
                return wire::Base64EncodedFileContentSchema::fromJson(o).toString();
            } },
        { QStringLiteral("BrandListResponse"),
            [](const QJsonObject &o) { return wire::BrandListResponse::fromJson(o).toString(); } },
        { QStringLiteral("CampaignListResponse"),
            [](const QJsonObject &o) {
                return wire::CampaignListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("CampaignResponseSchema"),
            [](const QJsonObject &o) {
                return wire::CampaignResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("CategoryResponseSchema"),
            [](const QJsonObject &o) {
                return wire::CategoryResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("ConsentListResponse"),
            [](const QJsonObject &o) {
                return wire::ConsentListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("CountryListResponse"),
            [](const QJsonObject &o) {
                return wire::CountryListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("CurrencyListResponse"),
            [](const QJsonObject &o) {
                return wire::CurrencyListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("CustomerAddressResponseSchema"),
            [](const QJsonObject &o) {
                return wire::CustomerAddressResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("CustomerConsentStatusSchema"),
            [](const QJsonObject &o) {
                return wire::CustomerConsentStatusSchema::fromJson(o).toString();
            } },
        { QStringLiteral("CustomerContactListResponse"),
            [](const QJsonObject &o) {
                return wire::CustomerContactListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("CustomerContactResponseSchema"),
            [](const QJsonObject &o) {
                return wire::CustomerContactResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("CustomerExternalListResponse"),
            [](const QJsonObject &o) {
                return wire::CustomerExternalListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("CustomerGroupListResponse"),
            [](const QJsonObject &o) {
                return wire::CustomerGroupListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("CustomerGroupResponseSchema"),
            [](const QJsonObject &o) {
                return wire::CustomerGroupResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("CustomerListResponse"),
            [](const QJsonObject &o) {
                return wire::CustomerListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("CustomerLoyaltyPointResponseSchema"),
            [](const QJsonObject &o) {
                return wire::CustomerLoyaltyPointResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("CustomerResponseSchema"),
            [](const QJsonObject &o) {
                return wire::CustomerResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("DeliveryOptionResponseSchema"),
            [](const QJsonObject &o) {
                return wire::DeliveryOptionResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("DeliveryProviderListResponse"),
            [](const QJsonObject &o) {
                return wire::DeliveryProviderListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("DeliveryProviderMethodListResponse"),
            [](const QJsonObject &o) {
                return wire::DeliveryProviderMethodListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("DeliveryProviderMethodTimeslotAvailableListResponse"),
            [](const QJsonObject &o) {
                return wire::DeliveryProviderMethodTimeslotAvailableListResponse::fromJson(o)
                    .toString();
            } },
        { QStringLiteral("DeliveryProviderMethodTimeslotListResponse"),
            [](const QJsonObject &o) {
                return wire::DeliveryProviderMethodTimeslotListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("DeliverySearchListResponse"),
            [](const QJsonObject &o) {
                return wire::DeliverySearchListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("DeliveryServiceListResponse"),
            [](const QJsonObject &o) {
                return wire::DeliveryServiceListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("EhfInvoiceResponseSchema"),
            [](const QJsonObject &o) {
                return wire::EhfInvoiceResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("GiftcardDetailsResponseSchema"),
            [](const QJsonObject &o) {
                return wire::GiftcardDetailsResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("HandlingListResponse"),
            [](const QJsonObject &o) {
                return wire::HandlingListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("HourlyRateListResponse"),
            [](const QJsonObject &o) {
                return wire::HourlyRateListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("InternalPurchaseOrderItemResponseSchema"),
            [](const QJsonObject &o) {
                return wire::InternalPurchaseOrderItemResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("InternalPurchaseOrderListResponse"),
            [](const QJsonObject &o) {
                return wire::InternalPurchaseOrderListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("InternalPurchaseOrderResponseSchema"),
            [](const QJsonObject &o) {
                return wire::InternalPurchaseOrderResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("LabelListResponse"),
            [](const QJsonObject &o) { return wire::LabelListResponse::fromJson(o).toString(); } },
        { QStringLiteral("MyWarehouseAccessListResponse"),
            [](const QJsonObject &o) {
                return wire::MyWarehouseAccessListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("NotificationListResponse"),
            [](const QJsonObject &o) {
                return wire::NotificationListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("NotificationResponseSchema"),
            [](const QJsonObject &o) {
                return wire::NotificationResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("NullableStockResponseSchema"),
            [](const QJsonObject &o) {
                return wire::NullableStockResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("OrderAdditionalNoteListResponse"),
            [](const QJsonObject &o) {
                return wire::OrderAdditionalNoteListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("OrderConsentListResponse"),
            [](const QJsonObject &o) {
                return wire::OrderConsentListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("OrderCountResponseListSchema"),
            [](const QJsonObject &o) {
                return wire::OrderCountResponseListSchema::fromJson(o).toString();
            } },
        { QStringLiteral("OrderDeliveryListResponse"),
            [](const QJsonObject &o) {
                return wire::OrderDeliveryListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("OrderDeliveryResponseSchema"),
            [](const QJsonObject &o) {
                return wire::OrderDeliveryResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("OrderDiscountResponseSchema"),
            [](const QJsonObject &o) {
                return wire::OrderDiscountResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("OrderHandlingResponseSchema"),
            [](const QJsonObject &o) {
                return wire::OrderHandlingResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("OrderItemAddonListResponse"),
            [](const QJsonObject &o) {
                return wire::OrderItemAddonListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("OrderListResponse"),
            [](const QJsonObject &o) { return wire::OrderListResponse::fromJson(o).toString(); } },
        { QStringLiteral("OrderPaymentMethodListResponse"),
            [](const QJsonObject &o) {
                return wire::OrderPaymentMethodListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("OrderResponseSchema"),
            [](const QJsonObject &o) {
                return wire::OrderResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("OrderStatusResponseSchema"),
            [](const QJsonObject &o) {
                return wire::OrderStatusResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("PayexCallbackResponse"),
            [](const QJsonObject &o) {
                return wire::PayexCallbackResponse::fromJson(o).toString();
            } },
        { QStringLiteral("PaymentListResponse"),
            [](const QJsonObject &o) {
                return wire::PaymentListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("PaymentResponseSchema"),
            [](const QJsonObject &o) {
                return wire::PaymentResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("PriceBatchResponseSchema"),
            [](const QJsonObject &o) {
                return wire::PriceBatchResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("PriceListResponse"),
            [](const QJsonObject &o) { return wire::PriceListResponse::fromJson(o).toString(); } },
        { QStringLiteral("PriceResponseSchema"),
            [](const QJsonObject &o) {
                return wire::PriceResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("PricelistListResponse"),
            [](const QJsonObject &o) {
                return wire::PricelistListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("PricelistResponseSchema"),
            [](const QJsonObject &o) {
                return wire::PricelistResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("PrinterResponseSchema"),
            [](const QJsonObject &o) {
                return wire::PrinterResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("ProductAddonListResponse"),
            [](const QJsonObject &o) {
                return wire::ProductAddonListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("ProductGroupListResponse"),
            [](const QJsonObject &o) {
                return wire::ProductGroupListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("ProductListResponse"),
            [](const QJsonObject &o) {
                return wire::ProductListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("ProductMediaListResponse"),
            [](const QJsonObject &o) {
                return wire::ProductMediaListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("ProductPackageSlotListResponse"),
            [](const QJsonObject &o) {
                return wire::ProductPackageSlotListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("ProductSearchStockResponse"),
            [](const QJsonObject &o) {
                return wire::ProductSearchStockResponse::fromJson(o).toString();
            } },
        { QStringLiteral("PurchaseOrderListResponse"),
            [](const QJsonObject &o) {
                return wire::PurchaseOrderListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("PurchaseOrderResponseSchema"),
            [](const QJsonObject &o) {
                return wire::PurchaseOrderResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("PurchaseRequestListResponse"),
            [](const QJsonObject &o) {
                return wire::PurchaseRequestListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("PurchaseRequestOrdersListResponse"),
            [](const QJsonObject &o) {
                return wire::PurchaseRequestOrdersListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("RMAOrderListResponse"),
            [](const QJsonObject &o) {
                return wire::RMAOrderListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("RMAOrderResponseSchema"),
            [](const QJsonObject &o) {
                return wire::RMAOrderResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("ReasonListResponse"),
            [](const QJsonObject &o) { return wire::ReasonListResponse::fromJson(o).toString(); } },
        { QStringLiteral("ReceiptListResponse"),
            [](const QJsonObject &o) {
                return wire::ReceiptListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("ReceiptResponseSchema"),
            [](const QJsonObject &o) {
                return wire::ReceiptResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("ReceivementItemResponseSchema"),
            [](const QJsonObject &o) {
                return wire::ReceivementItemResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("ReceivementListResponse"),
            [](const QJsonObject &o) {
                return wire::ReceivementListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("ReceivementResponseSchema"),
            [](const QJsonObject &o) {
                return wire::ReceivementResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("ServiceEventListResponse"),
            [](const QJsonObject &o) {
                return wire::ServiceEventListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("ServiceEventResponseSchema"),
            [](const QJsonObject &o) {
                return wire::ServiceEventResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("ServiceHoursListResponse"),
            [](const QJsonObject &o) {
                return wire::ServiceHoursListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("ServiceHoursResponseSchema"),
            [](const QJsonObject &o) {
                return wire::ServiceHoursResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("ServiceOrderListResponse"),
            [](const QJsonObject &o) {
                return wire::ServiceOrderListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("ServiceOrderResponseSchema"),
            [](const QJsonObject &o) {
                return wire::ServiceOrderResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("ServiceTypeListResponse"),
            [](const QJsonObject &o) {
                return wire::ServiceTypeListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("ServiceTypeResponseSchema"),
            [](const QJsonObject &o) {
                return wire::ServiceTypeResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("SettlementResponseSchema"),
            [](const QJsonObject &o) {
                return wire::SettlementResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("StockDetailListResponse"),
            [](const QJsonObject &o) {
                return wire::StockDetailListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("StockListResponse"),
            [](const QJsonObject &o) { return wire::StockListResponse::fromJson(o).toString(); } },
        { QStringLiteral("StockLogListResponse"),
            [](const QJsonObject &o) {
                return wire::StockLogListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("StockResponseSchema"),
            [](const QJsonObject &o) {
                return wire::StockResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("StoreAddressListResponse"),
            [](const QJsonObject &o) {
                return wire::StoreAddressListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("StoreListResponse"),
            [](const QJsonObject &o) { return wire::StoreListResponse::fromJson(o).toString(); } },
        { QStringLiteral("StoreProductResponseSchema"),
            [](const QJsonObject &o) {
                return wire::StoreProductResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("StoreProductSearchListResponse"),
            [](const QJsonObject &o) {
                return wire::StoreProductSearchListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("StoreResponseSchema"),
            [](const QJsonObject &o) {
                return wire::StoreResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("StoreTurnoverResponse"),
            [](const QJsonObject &o) {
                return wire::StoreTurnoverResponse::fromJson(o).toString();
            } },
        { QStringLiteral("SupplierListResponse"),
            [](const QJsonObject &o) {
                return wire::SupplierListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("SupplierProductListResponse"),
            [](const QJsonObject &o) {
                return wire::SupplierProductListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("SupplierProductResponseSchema"),
            [](const QJsonObject &o) {
                return wire::SupplierProductResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("SupplierResponseSchema"),
            [](const QJsonObject &o) {
                return wire::SupplierResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("TenantExtensionResponseSchema"),
            [](const QJsonObject &o) {
                return wire::TenantExtensionResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("TenantUserListResponse"),
            [](const QJsonObject &o) {
                return wire::TenantUserListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("TenantUserReportTurnoverResponse"),
            [](const QJsonObject &o) {
                return wire::TenantUserReportTurnoverResponse::fromJson(o).toString();
            } },
        { QStringLiteral("TenantUserResponseSchema"),
            [](const QJsonObject &o) {
                return wire::TenantUserResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("TillCashReportResponseSchema"),
            [](const QJsonObject &o) {
                return wire::TillCashReportResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("TillListResponse"),
            [](const QJsonObject &o) { return wire::TillListResponse::fromJson(o).toString(); } },
        { QStringLiteral("TillResponseSchema"),
            [](const QJsonObject &o) { return wire::TillResponseSchema::fromJson(o).toString(); } },
        { QStringLiteral("TransactionTemplateResponseSchema"),
            [](const QJsonObject &o) {
                return wire::TransactionTemplateResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("TransactionTemplatesResponse"),
            [](const QJsonObject &o) {
                return wire::TransactionTemplatesResponse::fromJson(o).toString();
            } },
        { QStringLiteral("TurnoverResponse"),
            [](const QJsonObject &o) { return wire::TurnoverResponse::fromJson(o).toString(); } },
        { QStringLiteral("TurnoverResponseProductGroup"),
            [](const QJsonObject &o) {
                return wire::TurnoverResponseProductGroup::fromJson(o).toString();
            } },
        { QStringLiteral("WarehouseListResponse"),
            [](const QJsonObject &o) {
                return wire::WarehouseListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("WarehouseResponseSchema"),
            [](const QJsonObject &o) {
                return wire::WarehouseResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("WarehouseStockLogListResponse"),
            [](const QJsonObject &o) {
                return wire::WarehouseStockLogListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("ZodizudEvivezudozEzudEzedozav"),
            [](const QJsonObject &o) {
                return wire::ZodizudEvivezudozEzudEzedozav::fromJson(o).toString();
            } },
    };
    const auto it = decoders.find(record);
    if (it == decoders.end())
        return QString();
    return it.value()(QJsonDocument::fromJson(sampleAnswer(record)).object());
}

} // namespace testing
