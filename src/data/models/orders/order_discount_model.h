#pragma once
// A discount on an order or on some of its lines, and the order's totals.

#include "data/models/sales/sales_record.h"
#include "data/models/sales/shared_client_enums.h"
#include "wire/sales/order_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

struct OrderDiscount {
    QString orderDiscountUid = {};
    QString discountCode = {};
    DiscountTypeENUM type = DiscountTypeENUM::unknown;
    // Hundredths of the currency for an amount discount, of a percent for a
    // percentage discount.
    qint64 amount = 0;
    QString name = {};
    DiscountOriginENUM origin = DiscountOriginENUM::unknown;
    QDateTime validTo = {};
    qint64 maxUsage = 0;
    QList<QString> productSkus = {};
    QList<QString> orderItemUids = {}; // the lines it applies to
    QString externalTransactionId = {};
    DiscountScopeENUM scope = DiscountScopeENUM::unknown;
    QString discountReasonCode = {};
    QDateTime createdAt = {};
    QString createdBy = {};
    QDateTime lastModifiedAt = {};
    QString lastModifiedBy = {};
    QString campaignUid = {};

    static OrderDiscount fromZaduCore(const wire::OrderDiscountResponseSchema &wire);

    bool isCampaign() const { return origin == DiscountOriginENUM::campaign; }

    auto props() const
    {
        return std::tie(orderDiscountUid, discountCode, type, amount, name, origin, validTo,
            maxUsage, productSkus, orderItemUids, externalTransactionId, scope, discountReasonCode,
            createdAt, createdBy, lastModifiedAt, lastModifiedBy, campaignUid);
    }
    bool operator==(const OrderDiscount &) const = default;
    MODEL_HASH(OrderDiscount)
};

// Hundredths of the currency but the percentage.
struct OrderTotals {
    qint64 subtotal = 0;
    qint64 costTotal = 0;
    qint64 grandTotal = 0;
    qint64 totalDiscount = 0;
    qint64 grossProfitAmount = 0;
    qint64 grossProfitPercentage = 0;

    static OrderTotals fromZaduCore(const wire::OrderTotalsResponseSchema &wire);

    auto props() const
    {
        return std::tie(subtotal, costTotal, grandTotal, totalDiscount, grossProfitAmount,
            grossProfitPercentage);
    }
    bool operator==(const OrderTotals &) const = default;
    MODEL_HASH(OrderTotals)
};

// What an order or a receipt still owes; hundredths.
struct OrderSettlementTotals {
    qint64 change = 0; // to give back
    qint64 remaining = 0; // left to pay
    qint64 remainingRounded = 0; // left to pay after cash rounding
    qint64 remainingPrePayment = 0;
    qint64 totals = 0;

    static OrderSettlementTotals fromZaduCore(const wire::OrderSettlementTotalsSchema &wire);

    auto props() const
    {
        return std::tie(change, remaining, remainingRounded, remainingPrePayment, totals);
    }
    bool operator==(const OrderSettlementTotals &) const = default;
    MODEL_HASH(OrderSettlementTotals)
};
