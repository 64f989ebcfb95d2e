#include "wire/sales/receipt_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(ReceiptResponseSchema, (Required, storeUid), (Required, orderUid),
    (Required, orderReceiptUid), (Fallback, settleState), (Required, voucherNumber),
    (Required, externalVoucherNumber), (Required, sellerDisplayName), (Required, settledAt),
    (Fallback, deliveryState), (Required, grandTotal), (Required, settlementTotals),
    (List, settlements), (List, items), (Required, address), (Required, customerUid),
    (Required, note))

WIRE_DEFINE_PAGED_LIST(ReceiptListResponse)

WIRE_DEFINE_REQUEST(TenantOrderReceiptSearchSchema, (Optional, storeUids), (Null, organizationUids),
    (Null, customerQuery), (Null, customerUids), (Null, settledAtFrom), (Optional, orderNumber),
    (Null, voucherNumber), (Null, voucherNumbers), (Null, productSkus),
    (Null, tenantPaymentMethodUids), (Null, settledAtTo), (Null, tenantUserUids),
    (Optional, deliveryStates), (Null, query), (Null, productUids), (Null, amountRange),
    (Null, hasUnpaidInvoices), (Null, settlementExternalPaymentReferences))

WIRE_DEFINE_REQUEST(ReceiptCreateRequestSchema, (List, orderItemUids), (Null, settlementUids),
    (Null, orderReceiptUid))

WIRE_DEFINE_RECORD(HandlingTriggerResponseSchema, (Required, active), (Fallback, trigger),
    (Fallback, state), (Required, value), (Required, handlingTriggerUid))

WIRE_DEFINE_RECORD(HandlingResponseSchema, (Required, active), (Required, createdAt),
    (Required, createdBy), (Required, description), (Required, handlingUid),
    (Required, lastModifiedAt), (Required, lastModifiedBy), (Required, name), (List, triggers),
    (Required, requireSerialnumberForComplete), (Required, templateUidForComplete))

WIRE_DEFINE_PAGED_LIST(HandlingListResponse)

WIRE_DEFINE_RECORD(GiftcardDetailsResponseSchema, (Optional, active), (Required, balance),
    (Required, cardId), (Required, cardNumber), (Optional, validTo), (Required, brandId),
    (Required, brandName), (Required, issuerName), (Required, note), (Fallback, status),
    (Required, cvcRequired), (Required, legacyCardNumber))

WIRE_DEFINE_REQUEST(GiftcardUpdateRequest, (Optional, validTo), (Optional, active),
    (Optional, note), (Null, extensionCode), (Null, status))

} // namespace wire
