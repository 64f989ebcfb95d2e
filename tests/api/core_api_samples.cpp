// Generated with the operation table: a sample answer for every record an
// operation decodes, as the stand-in backend sends it.

#include "core_api_calls.h"
#include "core_api_routes.h"

#include "api/core_api.h"

namespace testing {

// Turns a record's name into the text form of that record's decoded sample answer. The name does
// two jobs: it picks a decoder from a fixed table, and it goes to standin::sampleAnswer to get the
// JSON that the decoder reads. The JSON is parsed, its top-level object goes to the record's
// fromJson, and the result's toString is returned. A name without a table entry gives a null
// QString, and no sample is requested for it. Nothing is kept between calls except the table
// itself, which is built once and then only read.
QString decodedSample(const QString &record)
{
    // Built the first time control reaches this line and kept until the program ends, so later
    // calls pay only for a lookup. The language makes this first initialisation thread-safe, and
    // the const hash is not changed afterwards. Every lambda has its own type, so std::function is
    // what lets them share one value type. The lambdas capture nothing, so storing them in a
    // static leaves no reference to a finished call. Keys are matched whole and case-sensitively:
    // "BrandListResponse" is found, "brandListResponse" is not.
    static const QHash<QString, std::function<QString(const QJsonObject &)>> decoders = {
        { QStringLiteral("AccountingConfigsCustomerSchema"),
            [](const QJsonObject &o) {
                // fromJson builds a temporary record that lives until the end of this statement,
                // long enough for toString to read it. Only the text leaves the lambda. Because
                // the table's value type returns QString, an entry compiles only if its toString
                // gives something convertible to QString.
                return wire::AccountingConfigsCustomerSchema::fromJson(o).toString();
            } },
        { QStringLiteral("AccountingConfigsFullCustomerResponseSchema"),
            [](const QJsonObject &o) {
                // The key string and the wire type are not tied together by the compiler. If this
                // entry named the type of the entry above, it would still build, and this record's
                // sample would then be read by the wrong decoder. When copying an entry, change
                // both places.
                return wire::AccountingConfigsFullCustomerResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("AssetResponseSchema"),
            [](const QJsonObject &o) {
                return wire::AssetResponseSchema::fromJson(o).toString();
            } },
        { QStringLiteral("Base64EncodedFileContentSchema"),
            [](const QJsonObject &o) {
                // Record names do not share one ending: this one has no "Response" in it, the list
                // records mostly end in "ListResponse", and many single records end in
                // "ResponseSchema". A key therefore has to be copied from the type's full name and
                // cannot be built from a rule.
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
                // The list record and the single record of a campaign are separate entries with
                // separate samples. Neither stands in for the other: if this entry were removed,
                // "CampaignResponseSchema" would give a null string even though
                // "CampaignListResponse" is still in the table.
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
                // A list record is handled like a single one: its fromJson receives the whole
                // top-level object, not an array. Any array of items has to sit under a member of
                // that object for the decoder to see it.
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
                // Several longer names begin with "Customer" too, such as the group and contact
                // records. The hash compares complete keys, so they cannot be confused with this
                // one, and the order of the entries has no influence on which is found.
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
                // The call is split over two lines only because of the long type name. toString
                // still applies to the temporary that fromJson returns, exactly as in the one-line
                // entries.
                return wire::DeliveryProviderMethodTimeslotAvailableListResponse::fromJson(o)
                    .toString();
            } },
        { QStringLiteral("DeliveryProviderMethodTimeslotListResponse"),
            [](const QJsonObject &o) {
                // Differs from the entry above by the missing "Available". Both are full records
                // of their own, so a change to one decoder's fields does not carry over to the
                // other through this table.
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
                // The names with "Internal" in front have their own decoders, apart from the
                // PurchaseOrder entries further down. "PurchaseOrderListResponse" and
                // "InternalPurchaseOrderListResponse" therefore ask for two different samples.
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
                // Nullable or not, the decoder always receives a QJsonObject. A sample consisting
                // of the bare word null would arrive here as an empty object, because the
                // conversion before the call yields an object in every case. This decoder cannot
                // tell that apart from a sample of {}.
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
                // The word order differs from the other list records: "ResponseList" followed by
                // "Schema", not "ListResponse". Searching the table for "ListResponse" will not
                // turn up this entry.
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
                // This entry covers the payment methods of an order; the Payment entries below are
                // other records with other keys. The lambda sees only the object it is given, so
                // it has no way to notice a sample that belongs to one of them.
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
                // Mind the case of the letter l: "PriceListResponse" and "PricelistListResponse"
                // are different records. Asking for "PriceListListResponse" matches neither and
                // gives a null string, with no error to point at the misspelling.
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
                // The name has no "List" in it, and the table records nothing about whether a
                // record holds one item or many. That knowledge rests entirely with the wire type.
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
                // Not the same record as "PurchaseRequestListResponse" above: the extra "Orders"
                // selects another type and another sample.
                return wire::PurchaseRequestOrdersListResponse::fromJson(o).toString();
            } },
        { QStringLiteral("RMAOrderListResponse"),
            [](const QJsonObject &o) {
                // The entries are sorted by character code, where capitals come before small
                // letters. That is why "RMA" stands ahead of "Reason": M is 77 and e is 101. The
                // sorting only helps a reader find an entry, since QHash keeps no order.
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
                // Receivement has three entries, for an item, a list and a single record, while
                // Receipt has two. The prefixes "Receipt" and "Receivement" part at the sixth
                // letter, so check the full key when editing around here.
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
                // "WarehouseStockLogListResponse" near the end of the table contains this whole
                // key but is a separate record. Replacing this name across the file as plain text
                // would alter that entry as well.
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
                // Shares the prefix "StoreProduct" with the single record above it, but is decoded
                // by its own type. Changes to how one product is read reach this text only if the
                // two wire types share that code.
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
                // One letter separates this key from the entry above until the endings differ:
                // "TransactionTemplates" here, "TransactionTemplate" there. This one also ends in
                // plain "Response", without "Schema".
                return wire::TransactionTemplatesResponse::fromJson(o).toString();
            } },
        { QStringLiteral("TurnoverResponse"),
            [](const QJsonObject &o) { return wire::TurnoverResponse::fromJson(o).toString(); } },
        { QStringLiteral("TurnoverResponseProductGroup"),
            [](const QJsonObject &o) {
                // "TurnoverResponse" is a complete key and also the beginning of this one. A
                // lookup for the shorter name still finds only its own entry, since QHash tests
                // keys for equality and not for a common start.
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
                // An ordinary entry despite its name, which must be spelled the same in the key
                // and in the type. A new record needs one entry like this plus a sample that
                // sampleAnswer returns under the same name. If a key were listed twice, the later
                // entry would replace the earlier one without any message.
                return wire::ZodizudEvivezudozEzudEzedozav::fromJson(o).toString();
            } },
    };
    // find leaves the unknown name visible as end(). Using value(record) instead would hand back
    // an empty std::function for such a name, and calling that throws std::bad_function_call.
    const auto it = decoders.find(record);
    // This test has to come before it.value(), because end() must not be dereferenced. The QString
    // returned here is null and so also empty; a caller that checks only isEmpty() cannot tell an
    // unknown name from a decoder that produced no text.
    if (it == decoders.end())
        return QString();
    // Worked through for "TillListResponse": sampleAnswer supplies the JSON text, fromJson parses
    // it, object() takes the top-level object, and the stored lambda returns
    // wire::TillListResponse::fromJson(o).toString(). Text that does not parse, or whose top level
    // is an array, makes object() return an empty object, so the decoder still runs and its text
    // describes a record read from nothing. The temporary object lives until the call has
    // returned, which keeps the lambda's reference valid.
    return it.value()(QJsonDocument::fromJson(standin::sampleAnswer(record)).object());
}

} // namespace testing
