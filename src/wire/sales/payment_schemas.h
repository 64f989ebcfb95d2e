#pragma once
// The payment methods of an order and of the device, with their parameters
// and requirements, and the payments of a settlement.

#include "wire/sales/settlement_schemas.h"

namespace wire {

enum class PaymentMethodCodeENUM {
    swaggerGeneratedUnknown,
    cash,
    invoice,
    vipps,
    adyenCard,
    payexCard,
    santander,
    external,
    transferMoney,
    vexagiftcard,
    storeCredit,
    stripeCard,
    twoInvoice,
    netsCard,
    verifoneCard,
    foreignCash,
    swish,
    dinteroPaymentLink,
    ostrel,
    prepayment,
    softpayCard,
    paymentGateway,
    loyaltyPoints,
    payexGiftcard
};
WIRE_ENUM(PaymentMethodCodeENUM, paymentMethodCodeENUM, WIRE_MEMBER(cash, "CASH"),
    WIRE_MEMBER(invoice, "INVOICE"), WIRE_MEMBER(vipps, "VIPPS"),
    WIRE_MEMBER(adyenCard, "ADYEN_CARD"), WIRE_MEMBER(payexCard, "PAYEX_CARD"),
    WIRE_MEMBER(santander, "SANTANDER"), WIRE_MEMBER_NAMED(external, "$external", "EXTERNAL"),
    WIRE_MEMBER(transferMoney, "TRANSFER_MONEY"), WIRE_MEMBER(vexagiftcard, "VEXAGIFTCARD"),
    WIRE_MEMBER(storeCredit, "STORE_CREDIT"), WIRE_MEMBER(stripeCard, "STRIPE_CARD"),
    WIRE_MEMBER(twoInvoice, "TWO_INVOICE"), WIRE_MEMBER(netsCard, "NETS_CARD"),
    WIRE_MEMBER(verifoneCard, "VERIFONE_CARD"), WIRE_MEMBER(foreignCash, "FOREIGN_CASH"),
    WIRE_MEMBER(swish, "SWISH"), WIRE_MEMBER(dinteroPaymentLink, "DINTERO_PAYMENT_LINK"),
    WIRE_MEMBER(ostrel, "OSTREL"), WIRE_MEMBER(prepayment, "PREPAYMENT"),
    WIRE_MEMBER(softpayCard, "SOFTPAY_CARD"), WIRE_MEMBER(paymentGateway, "PAYMENT_GATEWAY"),
    WIRE_MEMBER(loyaltyPoints, "LOYALTY_POINTS"), WIRE_MEMBER(payexGiftcard, "PAYEX_GIFTCARD"))

enum class PaymentMethodVisibilityENUM {
    swaggerGeneratedUnknown,
    featured,
    listed,
    hidden,
    hiddenWhenNotRequired
};
WIRE_ENUM(PaymentMethodVisibilityENUM, paymentMethodVisibilityENUM,
    WIRE_MEMBER(featured, "FEATURED"), WIRE_MEMBER(listed, "LISTED"), WIRE_MEMBER(hidden, "HIDDEN"),
    WIRE_MEMBER(hiddenWhenNotRequired, "HIDDEN_WHEN_NOT_REQUIRED"))

enum class PaymentMethodCustomerTypeENUM { swaggerGeneratedUnknown, any, person, company };
WIRE_ENUM(PaymentMethodCustomerTypeENUM, paymentMethodCustomerTypeENUM, WIRE_MEMBER(any, "ANY"),
    WIRE_MEMBER(person, "PERSON"), WIRE_MEMBER(company, "COMPANY"))

enum class TenantPaymentMethodAmountInputENUM {
    swaggerGeneratedUnknown,
    none,
    autofillRemaining,
    forceRemaining
};
WIRE_ENUM(TenantPaymentMethodAmountInputENUM, tenantPaymentMethodAmountInputENUM,
    WIRE_MEMBER(none, "NONE"), WIRE_MEMBER(autofillRemaining, "AUTOFILL_REMAINING"),
    WIRE_MEMBER(forceRemaining, "FORCE_REMAINING"))

struct AvailablePaymentMethodParametersResponseSchema {
    QString name;
    QString description;
    bool required = false;
    QString key;
    TenantPaymentMethodParameterTypeENUM keyType
        = TenantPaymentMethodParameterTypeENUM::swaggerGeneratedUnknown;
    QString regex;

    WIRE_RECORD(AvailablePaymentMethodParametersResponseSchema)
};

struct PaymentMethodRequirementResponseSchema {
    bool requireCustomer = false;
    bool requireCustomerMobile = false;
    bool requireCustomerEmail = false;
    PaymentMethodCustomerTypeENUM requireCustomerType
        = PaymentMethodCustomerTypeENUM::swaggerGeneratedUnknown;
    bool requireCustomerContact = false;
    bool requireExclusiveUse = false;
    bool requireRefundToSameMethod = false;

    WIRE_RECORD(PaymentMethodRequirementResponseSchema)
};

struct OrderPaymentMethodResponseSchema {
    bool allowCashback = false;
    std::optional<bool> allowAmount;
    bool allowPrepayment = false;
    QString name;
    QString description;
    QString receiptText;
    QList<AvailablePaymentMethodParametersResponseSchema> parameters;
    PaymentMethodCodeENUM paymentCode = PaymentMethodCodeENUM::swaggerGeneratedUnknown;
    QString storePaymentMethodUid;
    PaymentMethodRequirementResponseSchema requirements;
    std::optional<bool> requireExclusiveUse;
    QString settlementCode;
    PaymentMethodVisibilityENUM visibility = PaymentMethodVisibilityENUM::swaggerGeneratedUnknown;
    qint64 position = 0;
    qint64 minimumPaymentAmount = 0;
    TenantPaymentMethodAmountInputENUM amountInput
        = TenantPaymentMethodAmountInputENUM::swaggerGeneratedUnknown;
    bool useRounding = false;

    WIRE_RECORD(OrderPaymentMethodResponseSchema)
};

WIRE_ITEMS_LIST(OrderPaymentMethodListResponse, OrderPaymentMethodResponseSchema)

struct DevicePaymentMethodResponseSchema {
    bool allowRefund = false;
    bool allowSale = false;
    bool allowCashback = false;
    std::optional<bool> allowAmount;
    bool allowPrepayment = false;
    QString name;
    QList<AvailablePaymentMethodParametersResponseSchema> parameters;
    PaymentMethodCodeENUM paymentCode = PaymentMethodCodeENUM::swaggerGeneratedUnknown;
    QString storePaymentMethodUid;
    PaymentMethodRequirementResponseSchema requirements;
    QString settlementCode;
    PaymentMethodVisibilityENUM visibility = PaymentMethodVisibilityENUM::swaggerGeneratedUnknown;
    qint64 position = 0;
    QString description;
    QString receiptText;
    TenantPaymentMethodAmountInputENUM amountInput
        = TenantPaymentMethodAmountInputENUM::swaggerGeneratedUnknown;
    bool useRounding = false;

    WIRE_RECORD(DevicePaymentMethodResponseSchema)
};

struct PaymentResponseSchema {
    QString paymentUid;
    qint64 amount = 0;
    ::wire::DateTime paidAt;
    QString externalReference;
    QString paymentSettlementUid;
    ::wire::DateTime createdAt;
    QString createdBy;

    WIRE_RECORD(PaymentResponseSchema)
};

WIRE_ITEMS_LIST(PaymentListResponse, PaymentResponseSchema)

struct PaymentCreateRequest {
    qint64 amount = 0;
    std::optional<::wire::DateTime> paidAt;
    std::optional<QString> externalReference;
    ::wire::Any paymentUid;

    WIRE_REQUEST(PaymentCreateRequest)
};

} // namespace wire
