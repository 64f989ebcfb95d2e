/*
 * Builds the wire requests for creating, refunding and updating settlements, registering invoice
 * payments and changing gift cards. Each conversion copies its fields into a new wire object and
 * leaves the source untouched; parameter lists are converted entry by entry, and dates pass
 * through sales::toWire.
 */
#include "data/models/settlements/settlement_request_model.h"

namespace {
// Takes and returns an optional so that a list left unset stays distinct from one given but empty.
std::optional<QList<wire::SettlementParameterRequestSchema>> parametersToZaduCore(
    const std::optional<QList<SettlementParameterRequest>> &parameters)
{
    return sales::mapList<wire::SettlementParameterRequestSchema>(
        parameters, [](const SettlementParameterRequest &p) { return p.toZaduCore(); });
}
} // namespace

wire::SettlementParameterRequestSchema SettlementParameterRequest::toZaduCore() const
{
    return { key, value };
}

wire::OrderSettlementCreateSchema OrderSettlementCreate::toZaduCore() const
{
    wire::OrderSettlementCreateSchema out;
    out.amount = amount;
    out.parameters = parametersToZaduCore(parameters);
    // The method is named by its store uid here, whereas the two requests below name it by
    // settlement code.
    out.storePaymentMethodUid = storePaymentMethodUid;
    return out;
}

wire::SettlementCreateRequestSchema SettlementCreate::toZaduCore() const
{
    wire::SettlementCreateRequestSchema out;
    out.amount = amount;
    out.settlementCode = settlementCode;
    out.parameters = parametersToZaduCore(parameters);
    return out;
}

wire::SettlementRefundCreateRequestSchema SettlementRefundCreate::toZaduCore() const
{
    wire::SettlementRefundCreateRequestSchema out;
    out.amount = amount;
    out.settlementCode = settlementCode;
    out.parameters = parametersToZaduCore(parameters);
    // Ties the refund to the pre-payment it returns.
    out.referencingSettlementUid = referencingSettlementUid;
    return out;
}

wire::PaymentCreateRequest SettlementPaymentCreate::toZaduCore() const
{
    wire::PaymentCreateRequest out;
    out.amount = amount;
    out.paidAt = sales::toWire(paidAt);
    out.externalReference = externalReference;
    return out;
}

wire::OrderSettlementUpdateSchema SettlementUpdate::toZaduCore() const
{
    wire::OrderSettlementUpdateSchema out;
    // Maps the list directly instead of using parametersToZaduCore, because this list is not
    // optional.
    out.parameters = sales::mapList<wire::SettlementParameterRequestSchema>(
        parameters, [](const SettlementParameterRequest &p) { return p.toZaduCore(); });
    return out;
}

// All three fields are optional, so a change to the note alone can leave validTo and active unset.
wire::GiftcardUpdateRequest GiftCardUpdate::toZaduCore() const
{
    wire::GiftcardUpdateRequest out;
    out.validTo = sales::toWire(validTo);
    out.active = active;
    out.note = note;
    return out;
}
