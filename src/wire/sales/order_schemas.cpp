#include "wire/sales/order_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(OrderAddressResponseSchema, field<Required>(u"address", &Self::address),
    field<Required>(u"city", &Self::city), field<Required>(u"companyName", &Self::companyName),
    field<Required>(u"countryCode", &Self::countryCode), field<Required>(u"email", &Self::email),
    field<Required>(u"firstname", &Self::firstname), field<Required>(u"lastname", &Self::lastname),
    field<Required>(u"mobile", &Self::mobile), field<Required>(u"postalCode", &Self::postalCode),
    field<Optional>(u"vatNumber", &Self::vatNumber),
    field<Required>(u"displayName", &Self::displayName))

WIRE_DEFINE_RECORD(InvoiceAddressResponseSchema,
    field<Required>(u"displayName", &Self::displayName),
    field<Required>(u"customerAddressUid", &Self::customerAddressUid),
    field<Required>(u"address", &Self::address), field<Required>(u"city", &Self::city),
    field<Required>(u"companyName", &Self::companyName),
    field<Required>(u"countryCode", &Self::countryCode), field<Required>(u"email", &Self::email),
    field<Required>(u"mobile", &Self::mobile), field<Required>(u"firstname", &Self::firstname),
    field<Required>(u"lastname", &Self::lastname),
    field<Required>(u"postalCode", &Self::postalCode))

WIRE_DEFINE_RECORD(OrderCustomerContactResponseSchema,
    field<Required>(u"customerContactUid", &Self::customerContactUid),
    field<Required>(u"firstname", &Self::firstname), field<Required>(u"lastname", &Self::lastname),
    field<Required>(u"email", &Self::email), field<Required>(u"mobile", &Self::mobile),
    field<Required>(u"displayName", &Self::displayName))

WIRE_DEFINE_RECORD(OrderTotalsVatSpecificationSchema,
    field<Required>(u"vatAmount", &Self::vatAmount),
    field<Required>(u"vatDescription", &Self::vatDescription),
    field<Required>(u"vatRate", &Self::vatRate))

WIRE_DEFINE_RECORD(OrderTotalsResponseSchema, field<Required>(u"costTotal", &Self::costTotal),
    field<Required>(u"grandTotal", &Self::grandTotal),
    field<Required>(u"grossProfitAmount", &Self::grossProfitAmount),
    field<Required>(u"grossProfitPercentage", &Self::grossProfitPercentage),
    field<List>(u"specifiedVat", &Self::specifiedVat),
    field<Required>(u"subtotal", &Self::subtotal),
    field<Required>(u"totalDiscount", &Self::totalDiscount),
    field<Required>(u"totalVat", &Self::totalVat))

WIRE_DEFINE_RECORD(OrderSettlementTotalsSchema, field<Required>(u"change", &Self::change),
    field<Required>(u"remaining", &Self::remaining),
    field<Required>(u"remainingRounded", &Self::remainingRounded),
    field<Required>(u"totals", &Self::totals),
    field<Required>(u"remainingPrePayment", &Self::remainingPrePayment),
    field<Required>(u"remainingAuthorizedAmount", &Self::remainingAuthorizedAmount))

WIRE_DEFINE_RECORD(OrderDiscountResponseSchema,
    field<Required>(u"orderDiscountUid", &Self::orderDiscountUid),
    field<Required>(u"discountCode", &Self::discountCode), field<Fallback>(u"type", &Self::type),
    field<Required>(u"amount", &Self::amount), field<Required>(u"name", &Self::name),
    field<Fallback>(u"origin", &Self::origin), field<Required>(u"validTo", &Self::validTo),
    field<Required>(u"maxUsage", &Self::maxUsage), field<List>(u"productSkus", &Self::productSkus),
    field<List>(u"orderItemUids", &Self::orderItemUids),
    field<Required>(u"externalTransactionId", &Self::externalTransactionId),
    field<Fallback>(u"scope", &Self::scope),
    field<Required>(u"discountReasonCode", &Self::discountReasonCode),
    field<Required>(u"discountReference", &Self::discountReference),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
    field<Required>(u"campaignUid", &Self::campaignUid))

WIRE_DEFINE_RECORD(OrderHandlingResponseSchema, field<Required>(u"active", &Self::active),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"description", &Self::description),
    field<Required>(u"handlingUid", &Self::handlingUid),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
    field<Required>(u"name", &Self::name),
    field<Required>(u"orderHandlingUid", &Self::orderHandlingUid),
    field<Fallback>(u"state", &Self::state))

WIRE_DEFINE_RECORD(OrderResponseSchema, field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"customerAddress", &Self::customerAddress),
    field<Required>(u"customerUid", &Self::customerUid),
    field<Required>(u"customerContact", &Self::customerContact),
    field<Fallback>(u"deliveryState", &Self::deliveryState),
    field<Required>(u"externalOrderNumber", &Self::externalOrderNumber),
    field<Required>(u"externalVoucherNumber", &Self::externalVoucherNumber),
    field<Required>(u"invoiceAddress", &Self::invoiceAddress), field<List>(u"items", &Self::items),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"note", &Self::note), field<Required>(u"internalNote", &Self::internalNote),
    field<Required>(u"orderUid", &Self::orderUid),
    field<Required>(u"orderNumber", &Self::orderNumber),
    field<Optional>(u"orderDate", &Self::orderDate),
    field<Fallback>(u"orderState", &Self::orderState),
    field<Required>(u"orderTotals", &Self::orderTotals),
    field<Fallback>(u"orderhandlingState", &Self::orderhandlingState),
    field<List>(u"orderhandlings", &Self::orderhandlings),
    field<Fallback>(u"settleState", &Self::settleState),
    field<Optional>(u"settledAt", &Self::settledAt),
    field<Required>(u"settlementTotals", &Self::settlementTotals),
    field<List>(u"settlements", &Self::settlements), field<Required>(u"storeUid", &Self::storeUid),
    field<Required>(u"storeName", &Self::storeName),
    field<Required>(u"systemOrigin", &Self::systemOrigin),
    field<Required>(u"tenantUserDisplayName", &Self::tenantUserDisplayName),
    field<Required>(u"tenantUserUid", &Self::tenantUserUid),
    field<Required>(u"tillUid", &Self::tillUid), field<Fallback>(u"type", &Self::type),
    field<Optional>(u"validUntil", &Self::validUntil), field<Required>(u"vatFree", &Self::vatFree),
    field<Fallback>(u"vatPrint", &Self::vatPrint),
    field<Required>(u"voucherNumber", &Self::voucherNumber),
    field<Required, DateOnly>(u"deliveryDate", &Self::deliveryDate),
    field<List>(u"discounts", &Self::discounts),
    field<Required>(u"compensationReasonUid", &Self::compensationReasonUid),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy),
    field<List>(u"allowedActions", &Self::allowedActions))

} // namespace wire
