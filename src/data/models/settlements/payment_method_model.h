#pragma once
// The payment methods the backend offers for an order, with the inputs they
// ask for, the customer they require and the minimum amounts that the
// order's other methods impose.

#include "data/models/sales/sales_record.h"
#include "data/models/sales/shared_client_enums.h"
#include "wire/sales/payment_schemas.h"

#include <QList>
#include <QString>

// An input a payment method asks for; its key is the one the settlement
// request carries.
struct PaymentMethodParameter {
    QString key = {};
    QString name = {};
    QString description = {};
    TenantPaymentMethodParameterTypeENUM type = TenantPaymentMethodParameterTypeENUM::unknown;
    bool required = false;

    static PaymentMethodParameter fromZaduCoreAvailable(
        const wire::AvailablePaymentMethodParametersResponseSchema &wire);

    PaymentMethodParameter copyWithRequired(bool newRequired) const;
    bool isGiftcardNumberParameter() const { return key == u"REFERENCE"; }
    bool isCvcParameter() const { return key == u"CVC"; }

    auto props() const { return std::tie(key, name, description, type, required); }
    bool operator==(const PaymentMethodParameter &) const = default;
    MODEL_HASH(PaymentMethodParameter)
};

struct PaymentMethodRequirements {
    bool requireCustomer = false;
    bool requireCustomerMobile = false;
    bool requireCustomerEmail = false;
    PaymentMethodCustomerTypeENUM requireCustomerType = PaymentMethodCustomerTypeENUM::unknown;
    bool requireCustomerContact = false;
    bool requireExclusiveUse = false; // the method must pay the whole remainder alone
    bool requireRefundToSameMethod = false;

    static PaymentMethodRequirements fromZaduCore(
        const wire::PaymentMethodRequirementResponseSchema &wire);

    auto props() const
    {
        return std::tie(requireCustomer, requireCustomerMobile, requireCustomerEmail,
            requireCustomerType, requireCustomerContact, requireExclusiveUse,
            requireRefundToSameMethod);
    }
    bool operator==(const PaymentMethodRequirements &) const = default;
    MODEL_HASH(PaymentMethodRequirements)
};

// The least amount another method of the same answer must take.
struct MinimumPaymentAmount {
    QString name = {};
    PaymentMethodCodeENUM paymentCode = PaymentMethodCodeENUM::unknown;
    qint64 amount = 0;

    auto props() const { return std::tie(name, paymentCode, amount); }
    bool operator==(const MinimumPaymentAmount &) const = default;
    MODEL_HASH(MinimumPaymentAmount)
};

struct MinimumPaymentAmountList {
    QList<MinimumPaymentAmount> items = {}; // in the answer's order

    qint64 sum() const;

    auto props() const { return std::tie(items); }
    bool operator==(const MinimumPaymentAmountList &) const = default;
    MODEL_HASH(MinimumPaymentAmountList)
};

struct OrderPaymentMethod {
    bool allowCashback = false; // may pay out more than is owed
    bool allowPrepayment = false;
    QString name = {};
    QString description = {};
    QList<PaymentMethodParameter> parameters = {};
    PaymentMethodCodeENUM paymentCode = PaymentMethodCodeENUM::unknown;
    QString storePaymentMethodUid = {};
    PaymentMethodRequirements requirements = {};
    QString settlementCode = {};
    PaymentMethodVisibilityENUM visibility = PaymentMethodVisibilityENUM::listed;
    qint64 position = 0;
    qint64 minimumPaymentAmount = 0; // 0 when none
    MinimumPaymentAmountList minimumPaymentAmountOnOthers = {};
    TenantPaymentMethodAmountInputENUM amountInput = TenantPaymentMethodAmountInputENUM::unknown;
    bool useRounding = false;

    static OrderPaymentMethod fromZaduCore(
        const wire::OrderPaymentMethodResponseSchema &wire, MinimumPaymentAmountList minimums);

    // The minimum amounts of the other methods.
    const MinimumPaymentAmountList &minimumPaymentAmounts() const
    {
        return minimumPaymentAmountOnOthers;
    }

    bool hasParameters() const { return !parameters.isEmpty(); }
    bool isCash() const { return paymentCode == PaymentMethodCodeENUM::cash; }
    bool isForeignCash() const { return paymentCode == PaymentMethodCodeENUM::foreignCash; }
    bool isStoreCredit() const { return paymentCode == PaymentMethodCodeENUM::storeCredit; }
    bool isPayexGiftcard() const { return paymentCode == PaymentMethodCodeENUM::payexGiftcard; }
    // The methods paid with a card number.
    bool isGiftcardOrStoreCredit() const;
    bool isZaduGiftcardOrStoreCredit() const;
    bool isCard() const;
    bool isCardWithVisibilityListed() const;
    bool isCashWithVisibilityListed() const;
    bool isExternalWithVisibilityListed() const;
    // May the cashier type the amount for this method.
    bool canEditAmount() const;

    auto props() const
    {
        return std::tie(allowCashback, allowPrepayment, name, description, parameters, paymentCode,
            storePaymentMethodUid, requirements, settlementCode, visibility, position,
            minimumPaymentAmount, minimumPaymentAmountOnOthers, amountInput, useRounding);
    }
    bool operator==(const OrderPaymentMethod &) const = default;
    MODEL_HASH(OrderPaymentMethod)
};

// No paging.
struct OrderPaymentMethodListResponse {
    QList<OrderPaymentMethod> items = {};

    // Each method with the minimum amounts of the methods of other payment
    // codes that ask for at least 1.
    static OrderPaymentMethodListResponse fromZaduCore(
        const wire::OrderPaymentMethodListResponse &wire);

    auto props() const { return std::tie(items); }
    bool operator==(const OrderPaymentMethodListResponse &) const = default;
    MODEL_HASH(OrderPaymentMethodListResponse)
};
