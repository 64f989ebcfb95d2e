#include "wire/sales/payment_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(AvailablePaymentMethodParametersResponseSchema,
    field<Required>(u"name", &Self::name), field<Required>(u"description", &Self::description),
    field<Required>(u"required", &Self::required), field<Required>(u"key", &Self::key),
    field<Fallback>(u"keyType", &Self::keyType), field<Required>(u"regex", &Self::regex))

WIRE_DEFINE_RECORD(PaymentMethodRequirementResponseSchema,
    field<Required>(u"requireCustomer", &Self::requireCustomer),
    field<Required>(u"requireCustomerMobile", &Self::requireCustomerMobile),
    field<Required>(u"requireCustomerEmail", &Self::requireCustomerEmail),
    field<Fallback>(u"requireCustomerType", &Self::requireCustomerType),
    field<Required>(u"requireCustomerContact", &Self::requireCustomerContact),
    field<Required>(u"requireExclusiveUse", &Self::requireExclusiveUse),
    field<Required>(u"requireRefundToSameMethod", &Self::requireRefundToSameMethod))

WIRE_DEFINE_RECORD(OrderPaymentMethodResponseSchema,
    field<Required>(u"allowCashback", &Self::allowCashback),
    field<Optional>(u"allowAmount", &Self::allowAmount),
    field<Required>(u"allowPrepayment", &Self::allowPrepayment),
    field<Required>(u"name", &Self::name), field<Required>(u"description", &Self::description),
    field<Required>(u"receiptText", &Self::receiptText),
    field<List>(u"parameters", &Self::parameters),
    field<Fallback>(u"paymentCode", &Self::paymentCode),
    field<Required>(u"storePaymentMethodUid", &Self::storePaymentMethodUid),
    field<Required>(u"requirements", &Self::requirements),
    field<Optional>(u"requireExclusiveUse", &Self::requireExclusiveUse),
    field<Required>(u"settlementCode", &Self::settlementCode),
    field<Fallback>(u"visibility", &Self::visibility),
    field<Required>(u"position", &Self::position),
    field<Required>(u"minimumPaymentAmount", &Self::minimumPaymentAmount),
    field<Fallback>(u"amountInput", &Self::amountInput),
    field<Required>(u"useRounding", &Self::useRounding))

WIRE_DEFINE_ITEMS_LIST(OrderPaymentMethodListResponse)

WIRE_DEFINE_RECORD(DevicePaymentMethodResponseSchema,
    field<Required>(u"allowRefund", &Self::allowRefund),
    field<Required>(u"allowSale", &Self::allowSale),
    field<Required>(u"allowCashback", &Self::allowCashback),
    field<Optional>(u"allowAmount", &Self::allowAmount),
    field<Required>(u"allowPrepayment", &Self::allowPrepayment),
    field<Required>(u"name", &Self::name), field<List>(u"parameters", &Self::parameters),
    field<Fallback>(u"paymentCode", &Self::paymentCode),
    field<Required>(u"storePaymentMethodUid", &Self::storePaymentMethodUid),
    field<Required>(u"requirements", &Self::requirements),
    field<Required>(u"settlementCode", &Self::settlementCode),
    field<Fallback>(u"visibility", &Self::visibility),
    field<Required>(u"position", &Self::position),
    field<Required>(u"description", &Self::description),
    field<Required>(u"receiptText", &Self::receiptText),
    field<Fallback>(u"amountInput", &Self::amountInput),
    field<Required>(u"useRounding", &Self::useRounding))

WIRE_DEFINE_RECORD(PaymentResponseSchema, field<Required>(u"paymentUid", &Self::paymentUid),
    field<Required>(u"amount", &Self::amount), field<Required>(u"paidAt", &Self::paidAt),
    field<Required>(u"externalReference", &Self::externalReference),
    field<Required>(u"paymentSettlementUid", &Self::paymentSettlementUid),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"createdBy", &Self::createdBy))

WIRE_DEFINE_ITEMS_LIST(PaymentListResponse)

WIRE_DEFINE_REQUEST(PaymentCreateRequest, field<Required>(u"amount", &Self::amount),
    field<Optional>(u"paidAt", &Self::paidAt),
    field<Optional>(u"externalReference", &Self::externalReference),
    field<Null>(u"paymentUid", &Self::paymentUid))

} // namespace wire
