#include "wire/sales/settlement_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(
    SettlementDisplayMessageSchema, (Required, key), (Required, message), (Required, timestamp))

WIRE_DEFINE_RECORD(SettlementParameterResponseSchema, (Required, key), (Required, value),
    (Required, name), (Fallback, type))

WIRE_DEFINE_RECORD(
    SettlementCurrencySchema, (Required, amount), (Required, code), (Required, exchangeRate))

WIRE_DEFINE_RECORD(SettlementAdditionalDetailsSchema, (Required, key), (Required, value))

WIRE_DEFINE_RECORD(SettlementTransactionSchema, (Required, transactionType),
    (Optional, pspTransactionId), (Required, transactionAmount), (Required, orderReceiptUid))

WIRE_DEFINE_RECORD(SettlementResponseSchema, (Required, amount), (Required, createdAt),
    (List, displayMessages), (Required, externalId), (Required, externalPaymentReference),
    (Fallback, idMethod), (Required, lastModifiedAt), (Optional, ledgerNumber),
    (Nullable, ledgerType), (List, parameters), (Optional, settledAt), (Required, settlementCode),
    (Required, settlementUid), (Required, settlementName), (Fallback, state), (Fallback, status),
    (Required, storeSettlementIssuer), (Required, tenantUserDisplayName), (Required, tenantUserUid),
    (Required, storePaymentMethodUid), (Required, currency), (List, additionalDetails),
    (Required, creditCount), (Required, creditAmount), (Required, paymentCount),
    (Required, paymentAmount), (Optional, tillUid), (Optional, tillName), (Optional, tillNumber),
    (Required, storeUid), (Required, storeName), (Required, orderReceiptUid),
    (Optional, authorizedAmount), (Optional, capturedAmount), (Optional, refundedAmount),
    (Required, receiptText), (List, transactions))

WIRE_DEFINE_REQUEST(SettlementParameterRequestSchema, (Required, key), (Required, value))

WIRE_DEFINE_REQUEST(OrderSettlementCreateSchema, (Required, amount), (Null, deviceIdentifier),
    (Null, externalId), (Optional, parameters), (Required, storePaymentMethodUid),
    (Null, settlementUid))

WIRE_DEFINE_REQUEST(OrderSettlementUpdateSchema, (Null, externalId), (List, parameters))

WIRE_DEFINE_REQUEST(SettlementCreateRequestSchema, (Required, amount), (Null, externalId),
    (Required, settlementCode), (Optional, parameters), (Null, settlementUid))

WIRE_DEFINE_REQUEST(SettlementRefundCreateRequestSchema, (Required, amount), (Null, externalId),
    (Required, settlementCode), (Optional, parameters), (Null, settlementUid),
    (Required, referencingSettlementUid))

} // namespace wire
