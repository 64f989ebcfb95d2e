#include "data/models/orders/order_discount_model.h"

#include "data/models/orders/order_request_model.h"

using sales::fromWire;

OrderDiscount OrderDiscount::fromZaduCore(const wire::OrderDiscountResponseSchema &wire)
{
    return {
        .orderDiscountUid = wire.orderDiscountUid,
        .discountCode = wire.discountCode,
        .type = fromWireEnum<DiscountTypeENUM>(wire.type),
        .amount = wire.amount,
        .name = wire.name,
        .origin = discountOriginFromZaduCore(wire.origin),
        .validTo = fromWire(wire.validTo),
        .maxUsage = wire.maxUsage,
        .productSkus = wire.productSkus,
        .orderItemUids = wire.orderItemUids,
        .externalTransactionId = wire.externalTransactionId,
        .scope = fromWireEnum<DiscountScopeENUM>(wire.scope),
        .discountReasonCode = wire.discountReasonCode,
        .createdAt = fromWire(wire.createdAt),
        .createdBy = wire.createdBy,
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
        .lastModifiedBy = wire.lastModifiedBy,
        .campaignUid = wire.campaignUid,
    };
}

OrderTotals OrderTotals::fromZaduCore(const wire::OrderTotalsResponseSchema &wire)
{
    return { wire.subtotal, wire.costTotal, wire.grandTotal, wire.totalDiscount,
        wire.grossProfitAmount, wire.grossProfitPercentage };
}

OrderSettlementTotals OrderSettlementTotals::fromZaduCore(
    const wire::OrderSettlementTotalsSchema &wire)
{
    return { wire.change, wire.remaining, wire.remainingRounded, wire.remainingPrePayment,
        wire.totals };
}
