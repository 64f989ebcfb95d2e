/*
 * Converts settlements and their related records from wire form to client values, and derives from
 * a settlement its open balance, its payment method code and whether it may be deleted. Nested
 * lists and the currency go through their own conversions, called from the settlement's. The
 * derived answers are computed from the stored fields at each call, so they follow any change to
 * amounts, status or receipt. Registered payments, e-invoice states and gift cards are converted
 * separately.
 */
#include "data/models/settlements/settlement_model.h"

using sales::fromWire;
using sales::mapList;

SettlementCurrency SettlementCurrency::fromZaduCore(const wire::SettlementCurrencySchema &wire)
{
    // Filled by position; amount and exchangeRate are both integers, so exchanging them would go
    // unnoticed by the compiler.
    return { wire.amount, wire.code, wire.exchangeRate };
}

SettlementAdditionalDetails SettlementAdditionalDetails::fromZaduCore(
    const wire::SettlementAdditionalDetailsSchema &wire)
{
    return { wire.key, wire.value };
}

SettlementParameterResponse SettlementParameterResponse::fromZaduCore(
    const wire::SettlementParameterResponseSchema &wire)
{
    return { wire.key, wire.value, wire.name,
        fromWireEnum<TenantPaymentMethodParameterTypeENUM>(wire.type) };
}

PaymentMessage PaymentMessage::fromZaduCore(const wire::SettlementDisplayMessageSchema &wire)
{
    // The text is always kept in message; only the key PAYEX copies it to terminalMessage too. Any
    // other key leaves terminalMessage a null string, which is how the two kinds are told apart
    // afterwards.
    return { wire.message, wire.key == u"PAYEX" ? wire.message : QString() };
}

// The settlement code has its own translation, settlementCodeToEnum, while the other enums use
// fromWireEnum. New fields must be added here in declaration order, as designated initializers
// require.
Settlement Settlement::fromZaduCore(const wire::SettlementResponseSchema &wire)
{
    return {
        .amount = wire.amount,
        .paymentCount = wire.paymentCount,
        .paymentAmount = wire.paymentAmount,
        .creditAmount = wire.creditAmount,
        .createdAt = fromWire(wire.createdAt),
        .displayMessages
        = mapList<PaymentMessage>(wire.displayMessages, PaymentMessage::fromZaduCore),
        .externalId = wire.externalId,
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
        .ledgerNumber = wire.ledgerNumber,
        .ledgerType = fromWireEnum<LedgerTypeENUM>(wire.ledgerType),
        .parameters = mapList<SettlementParameterResponse>(
            wire.parameters, SettlementParameterResponse::fromZaduCore),
        .settledAt = fromWire(wire.settledAt),
        .settlementCode = settlementCodeToEnum(wire.settlementCode),
        .settlementName = wire.settlementName,
        .settlementUid = wire.settlementUid,
        .state = fromWireEnum<SettlementStateENUM>(wire.state),
        .status = fromWireEnum<SettlementStatusENUM>(wire.status),
        .tenantUserDisplayName = wire.tenantUserDisplayName,
        .tenantUserUid = wire.tenantUserUid,
        .idMethod = fromWireEnum<SettlementIdMethodENUM>(wire.idMethod),
        .currency = SettlementCurrency::fromZaduCore(wire.currency),
        .additionalDetails = mapList<SettlementAdditionalDetails>(
            wire.additionalDetails, SettlementAdditionalDetails::fromZaduCore),
        .orderReceiptUid = wire.orderReceiptUid,
    };
}

qint64 Settlement::balanceAmount() const
{
    // Other kinds keep their signed amount; paymentAmount and creditAmount play no part for them.
    if (settlementCode != SettlementCodeENUM::invoice)
        return amount;
    // An invoice of 1000 with 300 paid and 200 credited owes 500. With 900 paid and 200 credited
    // the difference is -100, which becomes 0.
    return qMax<qint64>(0, amount - paymentAmount - creditAmount);
}

PaymentMethodCodeENUM Settlement::paymentMethodCode() const
{
    return toPaymentMethodCodeENUM(settlementCode);
}

bool Settlement::canDeleteSettlement() const
{
    // A settlement already on a receipt is refused before its status or code is looked at.
    if (!orderReceiptUid.isEmpty())
        return false;
    switch (status) {
    // Once captured, the code decides: the kinds listed may be removed, while a code outside the
    // list, including unknown, falls to the default and stays.
    case SettlementStatusENUM::captured:
        switch (settlementCode) {
        case SettlementCodeENUM::cash:
        case SettlementCodeENUM::invoice:
        case SettlementCodeENUM::external_:
        case SettlementCodeENUM::foreignCash:
        case SettlementCodeENUM::vexagiftcard:
        case SettlementCodeENUM::storecredit:
        case SettlementCodeENUM::prePayment:
        case SettlementCodeENUM::loyaltyPoints:
            return true;
        default:
            return false;
        }
    // In these states the code does not matter, so a settlement that is only authorized can be
    // deleted even if the same kind could not be once captured. An unknown status counts as
    // deletable too.
    case SettlementStatusENUM::new_:
    case SettlementStatusENUM::authorized:
    case SettlementStatusENUM::deleted:
    case SettlementStatusENUM::rejected:
    case SettlementStatusENUM::unknown:
        return true;
    // A status not named above blocks deletion, so a new enum value is refused until it is added
    // to a case.
    default:
        return false;
    }
}

// The search stops at the first match, so a later duplicate key is never seen. An empty value is
// returned as an engaged optional; nullopt means only that the key is absent.
std::optional<QString> Settlement::parameterValue(QStringView key) const
{
    for (const SettlementParameterResponse &parameter : parameters) {
        if (parameter.key == key)
            return parameter.value;
    }
    return std::nullopt;
}

// Callers that need a usable address must also test for an empty string, since having a value
// shows only that the parameter was present.
std::optional<QString> Settlement::getEmailPaymentParameter() const
{
    return parameterValue(SettlementParameterKeys::emailAddress);
}

std::optional<QString> Settlement::getMobilePaymentParameter() const
{
    return parameterValue(SettlementParameterKeys::mobileNumber);
}

SettlementPayment SettlementPayment::fromZaduCore(const wire::PaymentResponseSchema &wire)
{
    // Positional, with several string fields: keep the order in step with the struct.
    return { wire.paymentUid, wire.amount, fromWire(wire.paidAt), wire.externalReference,
        wire.paymentSettlementUid, fromWire(wire.createdAt), wire.createdBy };
}

EhfInvoiceResponse EhfInvoiceResponse::fromZaduCore(const wire::EhfInvoiceResponseSchema &wire)
{
    return { wire.voucherNumber, wire.orderUid, wire.orderNumber, wire.orderSettlementUid,
        wire.statusOk, fromWire(wire.statusAt), wire.statusMessage };
}

GiftcardDetails GiftcardDetails::fromZaduCore(const wire::GiftcardDetailsResponseSchema &wire)
{
    return {
        .balance = wire.balance,
        .cardId = wire.cardId,
        .cardNumber = wire.cardNumber,
        .validTo = fromWire(wire.validTo),
        .brandId = wire.brandId,
        .brandName = wire.brandName,
        .issuerName = wire.issuerName,
        .note = wire.note,
        .status = fromWireEnum<GiftcardStatusENUM>(wire.status),
        .cvcRequired = wire.cvcRequired,
        .legacyCardNumber = wire.legacyCardNumber,
    };
}

// All three conditions are needed: a card without an expiry date, one that is not active, or one
// with balance 0 gives false. The date itself is not compared with the current time, so a past
// date does not prevent editing.
bool GiftcardDetails::canEditValidToDate() const
{
    return validTo.has_value() && status == GiftcardStatusENUM::active && balance >= 1;
}
