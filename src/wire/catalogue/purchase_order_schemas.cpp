/*
 * Ties the JSON keys of purchase orders, their lines and the related requests to the struct
 * members, one table per struct. An order's items nest further lists: the receipts booked, the
 * reservations and the links. An entry's kind follows its member: in the records, Optional goes
 * with std::optional, List with QList and Fallback with an enum that starts as
 * swaggerGeneratedUnknown. Most request entries are Optional, so a caller fills just what it
 * needs. Null entries go out as null even if the member was filled, as with status and
 * reserveAfter on create but not on update. DateOnly drops the time of day from
 * expectedDeliveryDate when it is written.
 */
#include "wire/catalogue/purchase_order_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// This block is shared by PurchaseReceivementItemResponseSchema below, which adds the receipt's
// uid and status, and by ReceivementItemResponseSchema in receivement_schemas.cpp, so a change
// here reaches both. Each name must match a member of the struct, and the kind must fit its type:
// unitPrice, unitCost and serialnumber are std::optional, reservations is a QList.
// receivementItemFieldGroupTable() lists the same 17 keys in the same order with the same kinds,
// so keep the two in step. The numbers are whole hundredths: a quantity of 250 means 2.5 and a
// unitPrice of 1999 means 19.99, so divide by 100 just for display.
WIRE_DEFINE_FIELD_GROUP(ReceivementItemFieldGroup, (Required, createdAt), (Required, createdBy),
    (Required, externalId), (Required, lastModifiedAt), (Required, lastModifiedBy),
    (Required, product), (Required, purchaseOrderItemUid), (Required, quantity),
    (Optional, unitPrice), (Optional, unitCost), (Required, receivementItemUid),
    (Optional, serialnumber), (Required, status), (Required, note), (Required, tenantUserUid),
    (Required, tenantUserDisplayName), (List, reservations))

WIRE_DEFINE_RECORD(
    ReceivementItemProductResponseSchema, (Required, productUid), (Required, name), (Required, sku))

WIRE_DEFINE_RECORD_WITH_GROUP(PurchaseReceivementItemResponseSchema, ReceivementItemFieldGroup,
    (Required, receivementUid), (Fallback, receivementStatus))

WIRE_DEFINE_RECORD(PurchaseOrderItemLinkSchema, (Required, purchaseOrderItemUid), (Fallback, type))

WIRE_DEFINE_RECORD(PurchaseOrderCurrencySchema, (Required, code), (Required, exchangeRate))

WIRE_DEFINE_RECORD(PurchaseOrderItemCurrencySchema, (Required, unitPrice),
    (Required, discountAmount), (Required, freightAmount), (Required, unitCost),
    (Required, totalLinePrice))

WIRE_DEFINE_RECORD(DeprecatedPurchaseOrderItemCurrencySchema, (Required, unitPrice),
    (Required, discountAmount), (Required, freightAmount), (Required, totalLinePrice))

WIRE_DEFINE_RECORD(PurchaseOrderInvoiceAddress, (Required, companyName), (Required, address),
    (Required, postalCode), (Required, city), (Required, countryCode), (Required, vatNumber),
    (Required, email))

WIRE_DEFINE_RECORD(PurchaseOrderItemResponseSchema, (Required, createdAt), (Required, createdBy),
    (Required, expectedDeliveryDate, DateOnly), (Required, externalId), (Required, lastModifiedAt),
    (Required, lastModifiedBy), (Required, productUid), (Required, productName),
    (Fallback, productSerialNoRequired), (Required, productSku), (Required, purchaseOrderItemUid),
    (Required, quantityOrdered), (Required, quantityReceived), (Required, quantityReserved),
    (Required, supplierSku), (Required, unitPrice), (List, receivementItems),
    (Required, discountAmount), (Required, freightAmount), (Required, unitCost),
    (Required, totalLinePrice), (Optional, currency), (Required, localCurrency),
    (List, reservations), (Required, note), (Required, sortOrder), (List, purchaseOrderItemLinks))

WIRE_DEFINE_RECORD(PurchaseOrderResponseSchema, (Required, createdAt), (Required, createdBy),
    (Required, deliveryAddress), (Required, deliveryCity), (Required, deliveryCountryCode),
    (Required, deliveryName), (Required, deliveryPostalCode), (Required, externalId), (List, items),
    (Required, lastModifiedAt), (Required, lastModifiedBy), (Required, note),
    (Required, purchaseNumber), (Required, purchaseOrderUid), (Fallback, status),
    (Required, storeUid), (Required, storeName), (Required, supplierUid), (Required, supplierName),
    (Required, discountRate), (Required, freight), (Required, currency),
    (Required, supplierReferenceNumber), (Required, invoiceAddress), (Optional, reserveAfter),
    (Required, hasConfirmedReceivements))

WIRE_DEFINE_PAGED_LIST(PurchaseOrderListResponse)

WIRE_DEFINE_REQUEST(PurchaseOrderInvoiceAddressCreateSchema, (Optional, companyName),
    (Optional, address), (Optional, postalCode), (Optional, city), (Optional, countryCode),
    (Optional, vatNumber), (Optional, email))

WIRE_DEFINE_REQUEST(PurchaseOrderInvoiceAddressUpdateSchema, (Optional, companyName),
    (Optional, address), (Optional, postalCode), (Optional, city), (Optional, countryCode),
    (Optional, vatNumber), (Optional, email))

WIRE_DEFINE_REQUEST(PurchaseOrderItemCreateSchema, (Optional, purchaseOrderItemUid),
    (Optional, productUid), (Required, quantityOrdered), (Optional, expectedDeliveryDate, DateOnly),
    (Optional, externalId), (Optional, supplierSku), (Optional, unitPrice), (Optional, note),
    (Optional, sortOrder))

WIRE_DEFINE_REQUEST(PurchaseOrderItemUpdateSchema, (Optional, expectedDeliveryDate, DateOnly),
    (Optional, externalId), (Optional, productUid), (Optional, quantityOrdered),
    (Optional, supplierSku), (Optional, unitPrice), (Optional, note), (Optional, sortOrder))

WIRE_DEFINE_REQUEST(PurchaseOrderCreateSchema_AutoOrderProposal, (Optional, warehouseUid),
    (Optional, countReservedItems), (Optional, honorTradeUnits))

WIRE_DEFINE_REQUEST(PurchaseOrderCreateSchema, (Optional, deliveryAddress),
    (Optional, deliveryCity), (Optional, deliveryCountryCode), (Optional, deliveryName),
    (Optional, deliveryPostalCode), (Optional, externalId), (Optional, note), (Null, status),
    (Optional, supplierUid), (Optional, discountRate), (Optional, freight), (Optional, currency),
    (Optional, exchangeRate), (Optional, purchaseOrderUid), (Optional, items),
    (Optional, autoOrderProposal), (Optional, supplierReferenceNumber), (Optional, invoiceAddress),
    (Null, reserveAfter))

WIRE_DEFINE_REQUEST(PurchaseOrderUpdateSchema, (Optional, deliveryAddress),
    (Optional, deliveryCity), (Optional, deliveryCountryCode), (Optional, deliveryName),
    (Optional, deliveryPostalCode), (Optional, externalId), (Optional, note), (Optional, status),
    (Optional, supplierUid), (Optional, discountRate), (Optional, freight), (Optional, currency),
    (Optional, exchangeRate), (Null, items), (Optional, supplierReferenceNumber),
    (Optional, invoiceAddress), (Optional, reserveAfter))

WIRE_DEFINE_REQUEST(PurchaseOrderEmailNotificationRequestSchema, (Optional, email),
    (Optional, recepients), (Optional, subject), (Optional, body), (Optional, includePDF),
    (Null, attachments))

WIRE_DEFINE_REQUEST(TenantPurchaseOrderSearchSchema, (Optional, fromDateTime),
    (Optional, toDateTime), (Optional, orderStatuses), (Optional, storeUids),
    (Optional, organizationUids), (Optional, supplierUid), (Optional, query),
    (Optional, productUids), (Optional, hasConfirmedReceivements))

} // namespace wire
