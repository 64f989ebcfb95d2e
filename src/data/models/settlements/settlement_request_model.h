#pragma once
// What the client sends to pay an order, pre-pay or refund a pre-payment,
// settle a receipt, register a payment on an invoice settlement, change a
// settlement's parameters or a gift card. A field left unset is not sent.

#include "data/models/sales/sales_record.h"
#include "wire/sales/payment_schemas.h"
#include "wire/sales/receipt_schemas.h"
#include "wire/sales/settlement_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct SettlementParameterRequest {
    QString key = {};
    QString value = {};

    wire::SettlementParameterRequestSchema toZaduCore() const;

    auto props() const { return std::tie(key, value); }
    bool operator==(const SettlementParameterRequest &) const = default;
    MODEL_HASH(SettlementParameterRequest)
};

// A payment on an order, or a payment under an existing invoice settlement.
struct OrderSettlementCreate {
    qint64 amount = 0;
    std::optional<QList<SettlementParameterRequest>> parameters = {};
    QString storePaymentMethodUid = {};

    wire::OrderSettlementCreateSchema toZaduCore() const;

    auto props() const { return std::tie(amount, parameters, storePaymentMethodUid); }
    bool operator==(const OrderSettlementCreate &) const = default;
    MODEL_HASH(OrderSettlementCreate)
};

// A settlement on a receipt, or a pre-payment on an order.
struct SettlementCreate {
    qint64 amount = 0;
    QString settlementCode = {};
    std::optional<QList<SettlementParameterRequest>> parameters = {};

    wire::SettlementCreateRequestSchema toZaduCore() const;

    auto props() const { return std::tie(amount, settlementCode, parameters); }
    bool operator==(const SettlementCreate &) const = default;
    MODEL_HASH(SettlementCreate)
};

// The refund of a pre-payment.
struct SettlementRefundCreate {
    qint64 amount = 0;
    QString settlementCode = {};
    std::optional<QList<SettlementParameterRequest>> parameters = {};
    QString referencingSettlementUid = {}; // the pre-payment refunded

    wire::SettlementRefundCreateRequestSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(amount, settlementCode, parameters, referencingSettlementUid);
    }
    bool operator==(const SettlementRefundCreate &) const = default;
    MODEL_HASH(SettlementRefundCreate)
};

// A manual payment on an invoice settlement.
struct SettlementPaymentCreate {
    qint64 amount = 0;
    std::optional<QDateTime> paidAt = {};
    std::optional<QString> externalReference = {};

    wire::PaymentCreateRequest toZaduCore() const;

    auto props() const { return std::tie(amount, paidAt, externalReference); }
    bool operator==(const SettlementPaymentCreate &) const = default;
    MODEL_HASH(SettlementPaymentCreate)
};

// The parameters are always sent, an empty list too.
struct SettlementUpdate {
    QList<SettlementParameterRequest> parameters = {};

    wire::OrderSettlementUpdateSchema toZaduCore() const;

    auto props() const { return std::tie(parameters); }
    bool operator==(const SettlementUpdate &) const = default;
    MODEL_HASH(SettlementUpdate)
};

struct GiftCardUpdate {
    std::optional<QDateTime> validTo = {};
    std::optional<bool> active = {};
    std::optional<QString> note = {};

    wire::GiftcardUpdateRequest toZaduCore() const;

    auto props() const { return std::tie(validTo, active, note); }
    bool operator==(const GiftCardUpdate &) const = default;
    MODEL_HASH(GiftCardUpdate)
};
