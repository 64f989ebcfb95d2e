#include "wire/sales/payment_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(AvailablePaymentMethodParametersResponseSchema, (Required, name),
    (Required, description), (Required, required), (Required, key), (Fallback, keyType),
    (Required, regex))

WIRE_DEFINE_RECORD(PaymentMethodRequirementResponseSchema, (Required, requireCustomer),
    (Required, requireCustomerMobile), (Required, requireCustomerEmail),
    (Fallback, requireCustomerType), (Required, requireCustomerContact),
    (Required, requireExclusiveUse), (Required, requireRefundToSameMethod))

WIRE_DEFINE_RECORD(OrderPaymentMethodResponseSchema, (Required, allowCashback),
    (Optional, allowAmount), (Required, allowPrepayment), (Required, name), (Required, description),
    (Required, receiptText), (List, parameters), (Fallback, paymentCode),
    (Required, storePaymentMethodUid), (Required, requirements), (Optional, requireExclusiveUse),
    (Required, settlementCode), (Fallback, visibility), (Required, position),
    (Required, minimumPaymentAmount), (Fallback, amountInput), (Required, useRounding))

WIRE_DEFINE_ITEMS_LIST(OrderPaymentMethodListResponse)

WIRE_DEFINE_RECORD(DevicePaymentMethodResponseSchema, (Required, allowRefund),
    (Required, allowSale), (Required, allowCashback), (Optional, allowAmount),
    (Required, allowPrepayment), (Required, name), (List, parameters), (Fallback, paymentCode),
    (Required, storePaymentMethodUid), (Required, requirements), (Required, settlementCode),
    (Fallback, visibility), (Required, position), (Required, description), (Required, receiptText),
    (Fallback, amountInput), (Required, useRounding))

WIRE_DEFINE_RECORD(PaymentResponseSchema, (Required, paymentUid), (Required, amount),
    (Required, paidAt), (Required, externalReference), (Required, paymentSettlementUid),
    (Required, createdAt), (Required, createdBy))

WIRE_DEFINE_ITEMS_LIST(PaymentListResponse)

WIRE_DEFINE_REQUEST(PaymentCreateRequest, (Required, amount), (Optional, paidAt),
    (Optional, externalReference), (Null, paymentUid))

} // namespace wire
