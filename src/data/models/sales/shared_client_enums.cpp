/*
 * Ties payment and settlement codes to the backend's texts through two tables indexed by member
 * value, and sorts settlement statuses into cancelled or not. Backend text becomes a settlement
 * member, and that member becomes a payment method by way of the code text both enums share. A
 * text or member without a match ends as unknown.
 */
#include "data/models/sales/shared_client_enums.h"

bool isAnyCancelledStatus(SettlementStatusENUM status)
{
    switch (status) {
    case SettlementStatusENUM::cancelledByMerchant:
    case SettlementStatusENUM::cancelledByUser:
    case SettlementStatusENUM::cancelledForce:
    case SettlementStatusENUM::deleted:
    case SettlementStatusENUM::denied:
    case SettlementStatusENUM::failed:
    case SettlementStatusENUM::rejected:
        return true;
    // The refund states and unknown land here, and so would a new member until it gets a case of
    // its own.
    default:
        return false;
    }
}

namespace {
// The backend's code texts, in member order.
constexpr std::array<std::string_view, 21> paymentMethodCodes = { "CASH", "INVOICE", "VIPPS",
    "ADYEN_CARD", "PAYEX_CARD", "NETS_CARD", "STRIPE_CARD", "VERIFONE_CARD", "SANTANDER",
    "VEXAGIFTCARD", "PAYEX_GIFTCARD", "STORE_CREDIT", "FOREIGN_CASH", "TRANSFER_MONEY", "EXTERNAL",
    "TWO_INVOICE", "DINTERO_PAYMENT_LINK", "PREPAYMENT", "OSTREL", "LOYALTY_POINTS", "" };
constexpr std::array<std::string_view, 22> settlementCodes = { "CASH", "INVOICE", "TWO_INVOICE",
    "VIPPS", "ADYEN_CARD", "PAYEX_CARD", "NETS_CARD", "STRIPE_CARD", "SANTANDER", "EXTERNAL",
    "CASHBACK", "ROUNDING", "FOREIGN_CASH", "TRANSFER_MONEY", "VEXAGIFTCARD", "PAYEX_GIFTCARD",
    "STORE_CREDIT", "DINTERO_PAYMENT_LINK", "PREPAYMENT", "OSTREL", "LOYALTY_POINTS", "" };
// Only the counts are compared. Two swapped entries would still compile, so the order must be kept
// by hand.
static_assert(paymentMethodCodes.size() == EnumNames<PaymentMethodCodeENUM>::names.size());
static_assert(settlementCodes.size() == EnumNames<SettlementCodeENUM>::names.size());

QString text(std::string_view code)
{
    return QString::fromLatin1(code.data(), qsizetype(code.size()));
}
} // namespace

QString code(PaymentMethodCodeENUM value)
{
    return text(paymentMethodCodes.at(size_t(value)));
}

QString code(SettlementCodeENUM value)
{
    return text(settlementCodes.at(size_t(value)));
}

SettlementCodeENUM settlementCodeToEnum(const QString &settlementCode)
{
    for (size_t i = 0; i + 1 < settlementCodes.size(); ++i) {
        if (settlementCode
            == QLatin1StringView(settlementCodes[i].data(), qsizetype(settlementCodes[i].size())))
            return SettlementCodeENUM(i);
    }
    // "EXTERNAL" itself is matched in the loop. This catches longer texts such as "EXTERNAL_X",
    // whose ending is gone once code() turns the member back into text.
    if (settlementCode.startsWith(u"EXTERNAL"))
        return SettlementCodeENUM::external_;
    return SettlementCodeENUM::unknown;
}

PaymentMethodCodeENUM toPaymentMethodCodeENUM(SettlementCodeENUM value)
{
    // The match goes by text because the two enums number their members differently: twoInvoice is
    // 2 here, gives "TWO_INVOICE" and is found at 15.
    const QString own = code(value);
    if (own.isEmpty())
        return PaymentMethodCodeENUM::unknown;
    for (size_t i = 0; i + 1 < paymentMethodCodes.size(); ++i) {
        if (own == text(paymentMethodCodes[i]))
            return PaymentMethodCodeENUM(i);
    }
    // cashback and rounding end here, as no payment method has their codes.
    return PaymentMethodCodeENUM::unknown;
}
