#include "wire/sales/settlement_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(SettlementDisplayMessageSchema, field<Required>(u"key", &Self::key),
    field<Required>(u"message", &Self::message), field<Required>(u"timestamp", &Self::timestamp))

WIRE_DEFINE_RECORD(SettlementParameterResponseSchema, field<Required>(u"key", &Self::key),
    field<Required>(u"value", &Self::value), field<Required>(u"name", &Self::name),
    field<Fallback>(u"type", &Self::type))

WIRE_DEFINE_RECORD(SettlementCurrencySchema, field<Required>(u"amount", &Self::amount),
    field<Required>(u"code", &Self::code), field<Required>(u"exchangeRate", &Self::exchangeRate))

WIRE_DEFINE_RECORD(SettlementAdditionalDetailsSchema, field<Required>(u"key", &Self::key),
    field<Required>(u"value", &Self::value))

WIRE_DEFINE_RECORD(SettlementTransactionSchema,
    field<Required>(u"transactionType", &Self::transactionType),
    field<Optional>(u"pspTransactionId", &Self::pspTransactionId),
    field<Required>(u"transactionAmount", &Self::transactionAmount),
    field<Required>(u"orderReceiptUid", &Self::orderReceiptUid))

WIRE_DEFINE_RECORD(SettlementResponseSchema, field<Required>(u"amount", &Self::amount),
    field<Required>(u"createdAt", &Self::createdAt),
    field<List>(u"displayMessages", &Self::displayMessages),
    field<Required>(u"externalId", &Self::externalId),
    field<Required>(u"externalPaymentReference", &Self::externalPaymentReference),
    field<Fallback>(u"idMethod", &Self::idMethod),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Optional>(u"ledgerNumber", &Self::ledgerNumber),
    field<Nullable>(u"ledgerType", &Self::ledgerType),
    field<List>(u"parameters", &Self::parameters), field<Optional>(u"settledAt", &Self::settledAt),
    field<Required>(u"settlementCode", &Self::settlementCode),
    field<Required>(u"settlementUid", &Self::settlementUid),
    field<Required>(u"settlementName", &Self::settlementName),
    field<Fallback>(u"state", &Self::state), field<Fallback>(u"status", &Self::status),
    field<Required>(u"storeSettlementIssuer", &Self::storeSettlementIssuer),
    field<Required>(u"tenantUserDisplayName", &Self::tenantUserDisplayName),
    field<Required>(u"tenantUserUid", &Self::tenantUserUid),
    field<Required>(u"storePaymentMethodUid", &Self::storePaymentMethodUid),
    field<Required>(u"currency", &Self::currency),
    field<List>(u"additionalDetails", &Self::additionalDetails),
    field<Required>(u"creditCount", &Self::creditCount),
    field<Required>(u"creditAmount", &Self::creditAmount),
    field<Required>(u"paymentCount", &Self::paymentCount),
    field<Required>(u"paymentAmount", &Self::paymentAmount),
    field<Optional>(u"tillUid", &Self::tillUid), field<Optional>(u"tillName", &Self::tillName),
    field<Optional>(u"tillNumber", &Self::tillNumber),
    field<Required>(u"storeUid", &Self::storeUid), field<Required>(u"storeName", &Self::storeName),
    field<Required>(u"orderReceiptUid", &Self::orderReceiptUid),
    field<Optional>(u"authorizedAmount", &Self::authorizedAmount),
    field<Optional>(u"capturedAmount", &Self::capturedAmount),
    field<Optional>(u"refundedAmount", &Self::refundedAmount),
    field<Required>(u"receiptText", &Self::receiptText),
    field<List>(u"transactions", &Self::transactions))

WIRE_DEFINE_REQUEST(SettlementParameterRequestSchema, field<Required>(u"key", &Self::key),
    field<Required>(u"value", &Self::value))

WIRE_DEFINE_REQUEST(OrderSettlementCreateSchema, field<Required>(u"amount", &Self::amount),
    field<Null>(u"deviceIdentifier", &Self::deviceIdentifier),
    field<Null>(u"externalId", &Self::externalId),
    field<Optional>(u"parameters", &Self::parameters),
    field<Required>(u"storePaymentMethodUid", &Self::storePaymentMethodUid),
    field<Null>(u"settlementUid", &Self::settlementUid))

WIRE_DEFINE_REQUEST(OrderSettlementUpdateSchema, field<Null>(u"externalId", &Self::externalId),
    field<List>(u"parameters", &Self::parameters))

WIRE_DEFINE_REQUEST(SettlementCreateRequestSchema, field<Required>(u"amount", &Self::amount),
    field<Null>(u"externalId", &Self::externalId),
    field<Required>(u"settlementCode", &Self::settlementCode),
    field<Optional>(u"parameters", &Self::parameters),
    field<Null>(u"settlementUid", &Self::settlementUid))

WIRE_DEFINE_REQUEST(SettlementRefundCreateRequestSchema, field<Required>(u"amount", &Self::amount),
    field<Null>(u"externalId", &Self::externalId),
    field<Required>(u"settlementCode", &Self::settlementCode),
    field<Optional>(u"parameters", &Self::parameters),
    field<Null>(u"settlementUid", &Self::settlementUid),
    field<Required>(u"referencingSettlementUid", &Self::referencingSettlementUid))

} // namespace wire
