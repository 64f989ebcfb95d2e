#include "wire/sales/receipt_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(ReceiptResponseSchema, field<Required>(u"storeUid", &Self::storeUid),
    field<Required>(u"orderUid", &Self::orderUid),
    field<Required>(u"orderReceiptUid", &Self::orderReceiptUid),
    field<Fallback>(u"settleState", &Self::settleState),
    field<Required>(u"voucherNumber", &Self::voucherNumber),
    field<Required>(u"externalVoucherNumber", &Self::externalVoucherNumber),
    field<Required>(u"sellerDisplayName", &Self::sellerDisplayName),
    field<Required>(u"settledAt", &Self::settledAt),
    field<Fallback>(u"deliveryState", &Self::deliveryState),
    field<Required>(u"grandTotal", &Self::grandTotal),
    field<Required>(u"settlementTotals", &Self::settlementTotals),
    field<List>(u"settlements", &Self::settlements), field<List>(u"items", &Self::items),
    field<Required>(u"address", &Self::address),
    field<Required>(u"customerUid", &Self::customerUid), field<Required>(u"note", &Self::note))

WIRE_DEFINE_PAGED_LIST(ReceiptListResponse)

WIRE_DEFINE_REQUEST(TenantOrderReceiptSearchSchema, field<Optional>(u"storeUids", &Self::storeUids),
    field<Null>(u"organizationUids", &Self::organizationUids),
    field<Null>(u"customerQuery", &Self::customerQuery),
    field<Null>(u"customerUids", &Self::customerUids),
    field<Null>(u"settledAtFrom", &Self::settledAtFrom),
    field<Optional>(u"orderNumber", &Self::orderNumber),
    field<Null>(u"voucherNumber", &Self::voucherNumber),
    field<Null>(u"voucherNumbers", &Self::voucherNumbers),
    field<Null>(u"productSkus", &Self::productSkus),
    field<Null>(u"tenantPaymentMethodUids", &Self::tenantPaymentMethodUids),
    field<Null>(u"settledAtTo", &Self::settledAtTo),
    field<Null>(u"tenantUserUids", &Self::tenantUserUids),
    field<Optional>(u"deliveryStates", &Self::deliveryStates), field<Null>(u"query", &Self::query),
    field<Null>(u"productUids", &Self::productUids),
    field<Null>(u"amountRange", &Self::amountRange),
    field<Null>(u"hasUnpaidInvoices", &Self::hasUnpaidInvoices),
    field<Null>(u"settlementExternalPaymentReferences", &Self::settlementExternalPaymentReferences))

WIRE_DEFINE_REQUEST(ReceiptCreateRequestSchema, field<List>(u"orderItemUids", &Self::orderItemUids),
    field<Null>(u"settlementUids", &Self::settlementUids),
    field<Null>(u"orderReceiptUid", &Self::orderReceiptUid))

WIRE_DEFINE_RECORD(HandlingTriggerResponseSchema, field<Required>(u"active", &Self::active),
    field<Fallback>(u"trigger", &Self::trigger), field<Fallback>(u"state", &Self::state),
    field<Required>(u"value", &Self::value),
    field<Required>(u"handlingTriggerUid", &Self::handlingTriggerUid))

WIRE_DEFINE_RECORD(HandlingResponseSchema, field<Required>(u"active", &Self::active),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"description", &Self::description),
    field<Required>(u"handlingUid", &Self::handlingUid),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
    field<Required>(u"name", &Self::name), field<List>(u"triggers", &Self::triggers),
    field<Required>(u"requireSerialnumberForComplete", &Self::requireSerialnumberForComplete),
    field<Required>(u"templateUidForComplete", &Self::templateUidForComplete))

WIRE_DEFINE_PAGED_LIST(HandlingListResponse)

WIRE_DEFINE_RECORD(GiftcardDetailsResponseSchema, field<Optional>(u"active", &Self::active),
    field<Required>(u"balance", &Self::balance), field<Required>(u"cardId", &Self::cardId),
    field<Required>(u"cardNumber", &Self::cardNumber), field<Optional>(u"validTo", &Self::validTo),
    field<Required>(u"brandId", &Self::brandId), field<Required>(u"brandName", &Self::brandName),
    field<Required>(u"issuerName", &Self::issuerName), field<Required>(u"note", &Self::note),
    field<Fallback>(u"status", &Self::status), field<Required>(u"cvcRequired", &Self::cvcRequired),
    field<Required>(u"legacyCardNumber", &Self::legacyCardNumber))

WIRE_DEFINE_REQUEST(GiftcardUpdateRequest, field<Optional>(u"validTo", &Self::validTo),
    field<Optional>(u"active", &Self::active), field<Optional>(u"note", &Self::note),
    field<Null>(u"extensionCode", &Self::extensionCode), field<Null>(u"status", &Self::status))

} // namespace wire
