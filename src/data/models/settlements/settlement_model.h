#pragma once
// One payment event on an order or a receipt (cash, card, invoice, gift card,
// store credit, pre-payment, ...), with the card terminal's messages and the
// parameters given with it; the payments registered against an invoice
// settlement, the e-invoice state and a looked-up gift card.

#include "data/models/sales/sales_record.h"
#include "data/models/sales/shared_client_enums.h"
#include "wire/sales/consent_reason_schemas.h"
#include "wire/sales/payment_schemas.h"
#include "wire/sales/receipt_schemas.h"
#include "wire/sales/settlement_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// Parameter keys of a settlement with a meaning to the client.
namespace SettlementParameterKeys {
inline constexpr QStringView reference = u"REFERENCE";
inline constexpr QStringView cvc = u"CVC";
inline constexpr QStringView storeCreditNumber = u"STORECREDIT_NUMBER";
inline constexpr QStringView emailAddress = u"EMAIL_ADDRESS";
inline constexpr QStringView mobileNumber = u"MOBILE_NUMBER";
inline constexpr QStringView dueDate = u"DUE_DATE";
inline constexpr QStringView zaduGiftcardBalance = u"VEXAGIFTCARD_BALANCE";
} // namespace SettlementParameterKeys

// The foreign currency of a foreign-cash settlement.
struct SettlementCurrency {
    qint64 amount = 0;
    QString code = {};
    qint64 exchangeRate = 0;

    static SettlementCurrency fromZaduCore(const wire::SettlementCurrencySchema &wire);

    auto props() const { return std::tie(amount, code, exchangeRate); }
    bool operator==(const SettlementCurrency &) const = default;
    MODEL_HASH(SettlementCurrency)
};

struct SettlementAdditionalDetails {
    QString key = {};
    QString value = {};

    static SettlementAdditionalDetails fromZaduCore(
        const wire::SettlementAdditionalDetailsSchema &wire);

    auto props() const { return std::tie(key, value); }
    bool operator==(const SettlementAdditionalDetails &) const = default;
    MODEL_HASH(SettlementAdditionalDetails)
};

// A parameter value given with the settlement (a card number, a due date).
struct SettlementParameterResponse {
    QString key = {};
    QString value = {};
    QString name = {};
    TenantPaymentMethodParameterTypeENUM type = TenantPaymentMethodParameterTypeENUM::unknown;

    static SettlementParameterResponse fromZaduCore(
        const wire::SettlementParameterResponseSchema &wire);

    bool isZaduGiftCardBalance() const
    {
        return key == SettlementParameterKeys::zaduGiftcardBalance;
    }
    bool isDueDate() const { return key == SettlementParameterKeys::dueDate; }

    auto props() const { return std::tie(key, value, name, type); }
    bool operator==(const SettlementParameterResponse &) const = default;
    MODEL_HASH(SettlementParameterResponse)
};

// A message shown while the payment runs; the terminal's own messages are
// keyed "PAYEX". Equal only to itself.
struct PaymentMessage {
    QString message = {};
    QString terminalMessage = {};

    static PaymentMessage fromZaduCore(const wire::SettlementDisplayMessageSchema &wire);

    MODEL_IDENTITY_EQUALITY(PaymentMessage)
};

struct Settlement {
    qint64 amount = 0; // signed hundredths
    qint64 paymentCount = 0;
    qint64 paymentAmount = 0; // paid on an invoice settlement
    qint64 creditAmount = 0; // credited against an invoice settlement
    QDateTime createdAt = {};
    QList<PaymentMessage> displayMessages = {};
    QString externalId = {};
    QDateTime lastModifiedAt = {};
    std::optional<QString> ledgerNumber = {};
    std::optional<LedgerTypeENUM> ledgerType = {};
    QList<SettlementParameterResponse> parameters = {};
    std::optional<QDateTime> settledAt = {};
    SettlementCodeENUM settlementCode = SettlementCodeENUM::unknown;
    QString settlementName = {};
    QString settlementUid = {};
    SettlementStateENUM state = SettlementStateENUM::unknown;
    SettlementStatusENUM status = SettlementStatusENUM::unknown;
    QString tenantUserDisplayName = {};
    QString tenantUserUid = {};
    SettlementIdMethodENUM idMethod = SettlementIdMethodENUM::unknown;
    SettlementCurrency currency = {};
    QList<SettlementAdditionalDetails> additionalDetails = {};
    QString orderReceiptUid = {}; // empty while on no receipt

    static Settlement fromZaduCore(const wire::SettlementResponseSchema &wire);

    // For an invoice what it still owes (never below 0); else the amount.
    qint64 balanceAmount() const;
    PaymentMethodCodeENUM paymentMethodCode() const;
    bool isTerminated() const { return state == SettlementStateENUM::terminated; }
    bool isCancelled() const { return isAnyCancelledStatus(status); }
    bool isCancelledOrTerminated() const { return isCancelled() || isTerminated(); }
    // May the cashier remove this payment line from the order's ticket.
    bool canDeleteSettlement() const;
    std::optional<QString> getEmailPaymentParameter() const;
    std::optional<QString> getMobilePaymentParameter() const;
    // An empty value counts as given.
    bool hasMobilePaymentParameter() const { return getMobilePaymentParameter().has_value(); }
    // The value of the first parameter with the key, if any.
    std::optional<QString> parameterValue(QStringView key) const;

    auto props() const
    {
        return std::tie(amount, paymentCount, paymentAmount, creditAmount, createdAt,
            displayMessages, externalId, lastModifiedAt, ledgerNumber, ledgerType, parameters,
            settledAt, settlementCode, settlementName, settlementUid, state, status,
            tenantUserDisplayName, tenantUserUid, idMethod, currency, additionalDetails,
            orderReceiptUid);
    }
    bool operator==(const Settlement &) const = default;
    MODEL_HASH(Settlement)
};

// A manual payment registered against an invoice settlement.
struct SettlementPayment {
    QString paymentUid = {};
    qint64 amount = 0;
    QDateTime paidAt = {};
    QString externalReference = {};
    QString paymentSettlementUid = {}; // the settlement that carried it, if any
    QDateTime createdAt = {};
    QString createdBy = {};

    static SettlementPayment fromZaduCore(const wire::PaymentResponseSchema &wire);

    auto props() const
    {
        return std::tie(paymentUid, amount, paidAt, externalReference, paymentSettlementUid,
            createdAt, createdBy);
    }
    bool operator==(const SettlementPayment &) const = default;
    MODEL_HASH(SettlementPayment)
};

// The e-invoice (EHF) state of an order's invoice settlement.
struct EhfInvoiceResponse {
    QString voucherNumber = {};
    QString orderUid = {};
    QString orderNumber = {};
    QString orderSettlementUid = {};
    bool statusOk = false;
    QDateTime statusAt = {};
    QString statusMessage = {};

    static EhfInvoiceResponse fromZaduCore(const wire::EhfInvoiceResponseSchema &wire);

    auto props() const
    {
        return std::tie(voucherNumber, orderUid, orderNumber, orderSettlementUid, statusOk,
            statusAt, statusMessage);
    }
    bool operator==(const EhfInvoiceResponse &) const = default;
    MODEL_HASH(EhfInvoiceResponse)
};

// A gift card as the gift card service reports it; `status` alone tells
// whether it is active.
struct GiftcardDetails {
    qint64 balance = 0;
    qint64 cardId = 0;
    QString cardNumber = {};
    std::optional<QDateTime> validTo = {};
    qint64 brandId = 0;
    QString brandName = {};
    QString issuerName = {};
    QString note = {};
    GiftcardStatusENUM status = GiftcardStatusENUM::unknown;
    bool cvcRequired = false;
    QString legacyCardNumber = {};

    static GiftcardDetails fromZaduCore(const wire::GiftcardDetailsResponseSchema &wire);

    bool active() const { return status == GiftcardStatusENUM::active; }
    bool canEditValidToDate() const;

    auto props() const
    {
        return std::tie(balance, cardId, cardNumber, brandId, brandName, issuerName, validTo, note,
            status, cvcRequired, legacyCardNumber);
    }
    bool operator==(const GiftcardDetails &other) const { return props() == other.props(); }
    MODEL_HASH(GiftcardDetails)
};
