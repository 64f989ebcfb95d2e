#include "wire/sales/order_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(OrderAddressResponseSchema, (Required, address), (Required, city),
    (Required, companyName), (Required, countryCode), (Required, email), (Required, firstname),
    (Required, lastname), (Required, mobile), (Required, postalCode), (Optional, vatNumber),
    (Required, displayName))

WIRE_DEFINE_RECORD(InvoiceAddressResponseSchema, (Required, displayName),
    (Required, customerAddressUid), (Required, address), (Required, city), (Required, companyName),
    (Required, countryCode), (Required, email), (Required, mobile), (Required, firstname),
    (Required, lastname), (Required, postalCode))

WIRE_DEFINE_RECORD(OrderCustomerContactResponseSchema, (Required, customerContactUid),
    (Required, firstname), (Required, lastname), (Required, email), (Required, mobile),
    (Required, displayName))

WIRE_DEFINE_RECORD(OrderTotalsVatSpecificationSchema, (Required, vatAmount),
    (Required, vatDescription), (Required, vatRate))

WIRE_DEFINE_RECORD(OrderTotalsResponseSchema, (Required, costTotal), (Required, grandTotal),
    (Required, grossProfitAmount), (Required, grossProfitPercentage), (List, specifiedVat),
    (Required, subtotal), (Required, totalDiscount), (Required, totalVat))

WIRE_DEFINE_RECORD(OrderSettlementTotalsSchema, (Required, change), (Required, remaining),
    (Required, remainingRounded), (Required, totals), (Required, remainingPrePayment),
    (Required, remainingAuthorizedAmount))

WIRE_DEFINE_RECORD(OrderDiscountResponseSchema, (Required, orderDiscountUid),
    (Required, discountCode), (Fallback, type), (Required, amount), (Required, name),
    (Fallback, origin), (Required, validTo), (Required, maxUsage), (List, productSkus),
    (List, orderItemUids), (Required, externalTransactionId), (Fallback, scope),
    (Required, discountReasonCode), (Required, discountReference), (Required, createdAt),
    (Required, createdBy), (Required, lastModifiedAt), (Required, lastModifiedBy),
    (Required, campaignUid))

WIRE_DEFINE_RECORD(OrderHandlingResponseSchema, (Required, active), (Required, createdAt),
    (Required, createdBy), (Required, description), (Required, handlingUid),
    (Required, lastModifiedAt), (Required, lastModifiedBy), (Required, name),
    (Required, orderHandlingUid), (Fallback, state))

WIRE_DEFINE_RECORD(OrderResponseSchema, (Required, createdAt), (Required, customerAddress),
    (Required, customerUid), (Required, customerContact), (Fallback, deliveryState),
    (Required, externalOrderNumber), (Required, externalVoucherNumber), (Required, invoiceAddress),
    (List, items), (Required, lastModifiedAt), (Required, note), (Required, internalNote),
    (Required, orderUid), (Required, orderNumber), (Optional, orderDate), (Fallback, orderState),
    (Required, orderTotals), (Fallback, orderhandlingState), (List, orderhandlings),
    (Fallback, settleState), (Optional, settledAt), (Required, settlementTotals),
    (List, settlements), (Required, storeUid), (Required, storeName), (Required, systemOrigin),
    (Required, tenantUserDisplayName), (Required, tenantUserUid), (Required, tillUid),
    (Fallback, type), (Optional, validUntil), (Required, vatFree), (Fallback, vatPrint),
    (Required, voucherNumber), (Required, deliveryDate, DateOnly), (List, discounts),
    (Required, compensationReasonUid), (Required, lastModifiedBy), (List, allowedActions))

} // namespace wire
