/*
 * Converts receipts, till cash counts and extension parameters from the wire, and builds the
 * requests for receipts, receipt searches and withdrawals. A receipt hands its totals,
 * settlements, items and address to the converters of those models. CashDetail is the one type
 * here that converts in both directions.
 */
#include "data/models/receipts/receipt_model.h"

#include "data/models/orders/order_model.h"

using sales::fromWire;
using sales::mapList;

ReceiptResponse ReceiptResponse::fromZaduCore(const wire::ReceiptResponseSchema &wire)
{
    // Totals are taken as the backend reports them; nothing is summed again from the items or
    // settlements.
    return {
        .storeUid = wire.storeUid,
        .orderUid = wire.orderUid,
        .orderReceiptUid = wire.orderReceiptUid,
        .settleState = fromWireEnum<ReceiptStateENUM>(wire.settleState),
        .voucherNumber = wire.voucherNumber,
        .externalVoucherNumber = wire.externalVoucherNumber,
        .sellerDisplayName = wire.sellerDisplayName,
        .settledAt = fromWire(wire.settledAt),
        .deliveryState = orderDeliveryStateFromZaduCore(wire.deliveryState),
        .grandTotal = wire.grandTotal,
        .settlementTotals = OrderSettlementTotals::fromZaduCore(wire.settlementTotals),
        .settlements = mapList<Settlement>(wire.settlements, Settlement::fromZaduCore),
        .items = mapList<OrderItem>(wire.items, OrderItem::fromZaduCore),
        .address = OrderAddress::fromZaduCore(wire.address),
        .customerUid = wire.customerUid,
        .note = wire.note,
    };
}

bool ReceiptResponse::hasSettlementsInProgress() const
{
    // One settlement in progress is enough, whatever states the others have. The answer reflects
    // the receipt as it was read, so a later change needs a fresh copy.
    return models::anyOf(settlements, [](const Settlement &settlement) {
        return settlement.state == SettlementStateENUM::inProgress;
    });
}

wire::ReceiptCreateRequestSchema ReceiptCreateRequest::toZaduCore() const
{
    wire::ReceiptCreateRequestSchema out;
    out.orderItemUids = orderItemUids;
    return out;
}

wire::TenantOrderReceiptSearchSchema ReceiptTenantSearchRequest::toZaduCore() const
{
    wire::TenantOrderReceiptSearchSchema out;
    // Both criteria are optional and copied as they are, so a store list left as none stays
    // distinct from an empty list.
    out.storeUids = storeUids;
    out.orderNumber = orderNumber;
    return out;
}

CashDetail CashDetail::fromZaduCore(const wire::CashDetailSchema &wire)
{
    return { wire.currencyCode, wire.denomination,
        fromWireEnum<CurrencyDenominationMaterialENUM>(wire.material), wire.quantityCounted,
        wire.amount };
}

wire::CashDetailSchema CashDetail::toZaduCore() const
{
    // The amount is sent as stored, not recalculated. With denomination 500 and 3 pieces it should
    // be 1500; code that changes the count to 4 must also set 2000 before sending. The positional
    // order must match the wire schema.
    return { currencyCode, denomination,
        toWireEnum<wire::CurrencyDenominationMaterialENUM>(material), quantityCounted, amount };
}

wire::CashReportWithdrawalRequestSchema CashReportWithdrawalCreate::toZaduCore() const
{
    // The withdrawal form requires a comment saying why the cash was taken:
    // it goes out as typed.
    return { amount, comment };
}

GeneralParameterResponse GeneralParameterResponse::fromZaduCore(
    const wire::GeneralParameterResponseSchema &wire)
{
    // The regex comes before the name, and both are strings, so exchanging them would compile
    // unnoticed.
    return { wire.key, wire.value, fromWireEnum<GeneralParameterTypeENUM>(wire.type),
        wire.allowedValues, wire.validationRegex, wire.name, wire.required };
}
