#include "wire/catalogue/purchase_order_schemas.h"

#include "wire/catalogue/receivement_item_field_group.h"

namespace wire {

WIRE_DEFINE_RECORD(ReceivementItemProductResponseSchema,
    field<Required>(u"productUid", &Self::productUid), field<Required>(u"name", &Self::name),
    field<Required>(u"sku", &Self::sku))

WIRE_DEFINE_RECORD_WITH_GROUP(PurchaseReceivementItemResponseSchema,
    receivementItemFieldGroupTable(), field<Required>(u"receivementUid", &Self::receivementUid),
    field<Fallback>(u"receivementStatus", &Self::receivementStatus))

WIRE_DEFINE_RECORD(PurchaseOrderItemLinkSchema,
    field<Required>(u"purchaseOrderItemUid", &Self::purchaseOrderItemUid),
    field<Fallback>(u"type", &Self::type))

WIRE_DEFINE_RECORD(PurchaseOrderCurrencySchema, field<Required>(u"code", &Self::code),
    field<Required>(u"exchangeRate", &Self::exchangeRate))

WIRE_DEFINE_RECORD(PurchaseOrderItemCurrencySchema, field<Required>(u"unitPrice", &Self::unitPrice),
    field<Required>(u"discountAmount", &Self::discountAmount),
    field<Required>(u"freightAmount", &Self::freightAmount),
    field<Required>(u"unitCost", &Self::unitCost),
    field<Required>(u"totalLinePrice", &Self::totalLinePrice))

WIRE_DEFINE_RECORD(DeprecatedPurchaseOrderItemCurrencySchema,
    field<Required>(u"unitPrice", &Self::unitPrice),
    field<Required>(u"discountAmount", &Self::discountAmount),
    field<Required>(u"freightAmount", &Self::freightAmount),
    field<Required>(u"totalLinePrice", &Self::totalLinePrice))

WIRE_DEFINE_RECORD(PurchaseOrderInvoiceAddress, field<Required>(u"companyName", &Self::companyName),
    field<Required>(u"address", &Self::address), field<Required>(u"postalCode", &Self::postalCode),
    field<Required>(u"city", &Self::city), field<Required>(u"countryCode", &Self::countryCode),
    field<Required>(u"vatNumber", &Self::vatNumber), field<Required>(u"email", &Self::email))

WIRE_DEFINE_RECORD(PurchaseOrderItemResponseSchema, field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required, DateOnly>(u"expectedDeliveryDate", &Self::expectedDeliveryDate),
    field<Required>(u"externalId", &Self::externalId),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
    field<Required>(u"productUid", &Self::productUid),
    field<Required>(u"productName", &Self::productName),
    field<Fallback>(u"productSerialNoRequired", &Self::productSerialNoRequired),
    field<Required>(u"productSku", &Self::productSku),
    field<Required>(u"purchaseOrderItemUid", &Self::purchaseOrderItemUid),
    field<Required>(u"quantityOrdered", &Self::quantityOrdered),
    field<Required>(u"quantityReceived", &Self::quantityReceived),
    field<Required>(u"quantityReserved", &Self::quantityReserved),
    field<Required>(u"supplierSku", &Self::supplierSku),
    field<Required>(u"unitPrice", &Self::unitPrice),
    field<List>(u"receivementItems", &Self::receivementItems),
    field<Required>(u"discountAmount", &Self::discountAmount),
    field<Required>(u"freightAmount", &Self::freightAmount),
    field<Required>(u"unitCost", &Self::unitCost),
    field<Required>(u"totalLinePrice", &Self::totalLinePrice),
    field<Optional>(u"currency", &Self::currency),
    field<Required>(u"localCurrency", &Self::localCurrency),
    field<List>(u"reservations", &Self::reservations), field<Required>(u"note", &Self::note),
    field<Required>(u"sortOrder", &Self::sortOrder),
    field<List>(u"purchaseOrderItemLinks", &Self::purchaseOrderItemLinks))

WIRE_DEFINE_RECORD(PurchaseOrderResponseSchema, field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"deliveryAddress", &Self::deliveryAddress),
    field<Required>(u"deliveryCity", &Self::deliveryCity),
    field<Required>(u"deliveryCountryCode", &Self::deliveryCountryCode),
    field<Required>(u"deliveryName", &Self::deliveryName),
    field<Required>(u"deliveryPostalCode", &Self::deliveryPostalCode),
    field<Required>(u"externalId", &Self::externalId), field<List>(u"items", &Self::items),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
    field<Required>(u"note", &Self::note),
    field<Required>(u"purchaseNumber", &Self::purchaseNumber),
    field<Required>(u"purchaseOrderUid", &Self::purchaseOrderUid),
    field<Fallback>(u"status", &Self::status), field<Required>(u"storeUid", &Self::storeUid),
    field<Required>(u"storeName", &Self::storeName),
    field<Required>(u"supplierUid", &Self::supplierUid),
    field<Required>(u"supplierName", &Self::supplierName),
    field<Required>(u"discountRate", &Self::discountRate),
    field<Required>(u"freight", &Self::freight), field<Required>(u"currency", &Self::currency),
    field<Required>(u"supplierReferenceNumber", &Self::supplierReferenceNumber),
    field<Required>(u"invoiceAddress", &Self::invoiceAddress),
    field<Optional>(u"reserveAfter", &Self::reserveAfter),
    field<Required>(u"hasConfirmedReceivements", &Self::hasConfirmedReceivements))

WIRE_DEFINE_PAGED_LIST(PurchaseOrderListResponse)

WIRE_DEFINE_REQUEST(PurchaseOrderInvoiceAddressCreateSchema,
    field<Optional>(u"companyName", &Self::companyName),
    field<Optional>(u"address", &Self::address), field<Optional>(u"postalCode", &Self::postalCode),
    field<Optional>(u"city", &Self::city), field<Optional>(u"countryCode", &Self::countryCode),
    field<Optional>(u"vatNumber", &Self::vatNumber), field<Optional>(u"email", &Self::email))

WIRE_DEFINE_REQUEST(PurchaseOrderInvoiceAddressUpdateSchema,
    field<Optional>(u"companyName", &Self::companyName),
    field<Optional>(u"address", &Self::address), field<Optional>(u"postalCode", &Self::postalCode),
    field<Optional>(u"city", &Self::city), field<Optional>(u"countryCode", &Self::countryCode),
    field<Optional>(u"vatNumber", &Self::vatNumber), field<Optional>(u"email", &Self::email))

WIRE_DEFINE_REQUEST(PurchaseOrderItemCreateSchema,
    field<Optional>(u"purchaseOrderItemUid", &Self::purchaseOrderItemUid),
    field<Optional>(u"productUid", &Self::productUid),
    field<Required>(u"quantityOrdered", &Self::quantityOrdered),
    field<Optional, DateOnly>(u"expectedDeliveryDate", &Self::expectedDeliveryDate),
    field<Optional>(u"externalId", &Self::externalId),
    field<Optional>(u"supplierSku", &Self::supplierSku),
    field<Optional>(u"unitPrice", &Self::unitPrice), field<Optional>(u"note", &Self::note),
    field<Optional>(u"sortOrder", &Self::sortOrder))

WIRE_DEFINE_REQUEST(PurchaseOrderItemUpdateSchema,
    field<Optional, DateOnly>(u"expectedDeliveryDate", &Self::expectedDeliveryDate),
    field<Optional>(u"externalId", &Self::externalId),
    field<Optional>(u"productUid", &Self::productUid),
    field<Optional>(u"quantityOrdered", &Self::quantityOrdered),
    field<Optional>(u"supplierSku", &Self::supplierSku),
    field<Optional>(u"unitPrice", &Self::unitPrice), field<Optional>(u"note", &Self::note),
    field<Optional>(u"sortOrder", &Self::sortOrder))

WIRE_DEFINE_REQUEST(PurchaseOrderCreateSchema_AutoOrderProposal,
    field<Optional>(u"warehouseUid", &Self::warehouseUid),
    field<Optional>(u"countReservedItems", &Self::countReservedItems),
    field<Optional>(u"honorTradeUnits", &Self::honorTradeUnits))

WIRE_DEFINE_REQUEST(PurchaseOrderCreateSchema,
    field<Optional>(u"deliveryAddress", &Self::deliveryAddress),
    field<Optional>(u"deliveryCity", &Self::deliveryCity),
    field<Optional>(u"deliveryCountryCode", &Self::deliveryCountryCode),
    field<Optional>(u"deliveryName", &Self::deliveryName),
    field<Optional>(u"deliveryPostalCode", &Self::deliveryPostalCode),
    field<Optional>(u"externalId", &Self::externalId), field<Optional>(u"note", &Self::note),
    field<Null>(u"status", &Self::status), field<Optional>(u"supplierUid", &Self::supplierUid),
    field<Optional>(u"discountRate", &Self::discountRate),
    field<Optional>(u"freight", &Self::freight), field<Optional>(u"currency", &Self::currency),
    field<Optional>(u"exchangeRate", &Self::exchangeRate),
    field<Optional>(u"purchaseOrderUid", &Self::purchaseOrderUid),
    field<Optional>(u"items", &Self::items),
    field<Optional>(u"autoOrderProposal", &Self::autoOrderProposal),
    field<Optional>(u"supplierReferenceNumber", &Self::supplierReferenceNumber),
    field<Optional>(u"invoiceAddress", &Self::invoiceAddress),
    field<Null>(u"reserveAfter", &Self::reserveAfter))

WIRE_DEFINE_REQUEST(PurchaseOrderUpdateSchema,
    field<Optional>(u"deliveryAddress", &Self::deliveryAddress),
    field<Optional>(u"deliveryCity", &Self::deliveryCity),
    field<Optional>(u"deliveryCountryCode", &Self::deliveryCountryCode),
    field<Optional>(u"deliveryName", &Self::deliveryName),
    field<Optional>(u"deliveryPostalCode", &Self::deliveryPostalCode),
    field<Optional>(u"externalId", &Self::externalId), field<Optional>(u"note", &Self::note),
    field<Optional>(u"status", &Self::status), field<Optional>(u"supplierUid", &Self::supplierUid),
    field<Optional>(u"discountRate", &Self::discountRate),
    field<Optional>(u"freight", &Self::freight), field<Optional>(u"currency", &Self::currency),
    field<Optional>(u"exchangeRate", &Self::exchangeRate), field<Null>(u"items", &Self::items),
    field<Optional>(u"supplierReferenceNumber", &Self::supplierReferenceNumber),
    field<Optional>(u"invoiceAddress", &Self::invoiceAddress),
    field<Optional>(u"reserveAfter", &Self::reserveAfter))

WIRE_DEFINE_REQUEST(PurchaseOrderEmailNotificationRequestSchema,
    field<Optional>(u"email", &Self::email), field<Optional>(u"recepients", &Self::recepients),
    field<Optional>(u"subject", &Self::subject), field<Optional>(u"body", &Self::body),
    field<Optional>(u"includePDF", &Self::includePDF),
    field<Null>(u"attachments", &Self::attachments))

WIRE_DEFINE_REQUEST(TenantPurchaseOrderSearchSchema,
    field<Optional>(u"fromDateTime", &Self::fromDateTime),
    field<Optional>(u"toDateTime", &Self::toDateTime),
    field<Optional>(u"orderStatuses", &Self::orderStatuses),
    field<Optional>(u"storeUids", &Self::storeUids),
    field<Optional>(u"organizationUids", &Self::organizationUids),
    field<Optional>(u"supplierUid", &Self::supplierUid), field<Optional>(u"query", &Self::query),
    field<Optional>(u"productUids", &Self::productUids),
    field<Optional>(u"hasConfirmedReceivements", &Self::hasConfirmedReceivements))

} // namespace wire
