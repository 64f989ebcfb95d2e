#pragma once
// Settlements (payments and refunds against an order or a receipt), their
// request bodies and wire enums.

#include "wire/parties/store_settlement_issuer_schemas.h"

namespace wire {

enum class SettlementStatusENUM {
    swaggerGeneratedUnknown,
    new_,
    processing,
    authorized,
    captured,
    refunded,
    partiallyRefunded,
    pendingRefund,
    failed,
    cancelledByMerchant,
    cancelledByUser,
    cancelledForce,
    deleted,
    denied,
    rejected
};
WIRE_ENUM(SettlementStatusENUM, settlementStatusENUM, WIRE_MEMBER_NAMED(new_, "$new", "NEW"),
    WIRE_MEMBER(processing, "PROCESSING"), WIRE_MEMBER(authorized, "AUTHORIZED"),
    WIRE_MEMBER(captured, "CAPTURED"), WIRE_MEMBER(refunded, "REFUNDED"),
    WIRE_MEMBER(partiallyRefunded, "PARTIALLY_REFUNDED"),
    WIRE_MEMBER(pendingRefund, "PENDING_REFUND"), WIRE_MEMBER(failed, "FAILED"),
    WIRE_MEMBER(cancelledByMerchant, "CANCELLED_BY_MERCHANT"),
    WIRE_MEMBER(cancelledByUser, "CANCELLED_BY_USER"),
    WIRE_MEMBER(cancelledForce, "CANCELLED_FORCE"), WIRE_MEMBER(deleted, "DELETED"),
    WIRE_MEMBER(denied, "DENIED"), WIRE_MEMBER(rejected, "REJECTED"))

enum class SettlementStateENUM {
    swaggerGeneratedUnknown,
    notStarted,
    inProgress,
    complete,
    terminated
};
WIRE_ENUM(SettlementStateENUM, settlementStateENUM, WIRE_MEMBER(notStarted, "NOT_STARTED"),
    WIRE_MEMBER(inProgress, "IN_PROGRESS"), WIRE_MEMBER(complete, "COMPLETE"),
    WIRE_MEMBER(terminated, "TERMINATED"))

enum class SettlementIdMethodENUM {
    swaggerGeneratedUnknown,
    noCvmRulePerformed,
    signature,
    pinOnline,
    pinOffline,
    pinOnlineAndSignature,
    pinOfflineAndSignature,
    noCvm,
    failed,
    onDevice,
    refund
};
WIRE_ENUM(SettlementIdMethodENUM, settlementIdMethodENUM,
    WIRE_MEMBER(noCvmRulePerformed, "NO_CVM_RULE_PERFORMED"), WIRE_MEMBER(signature, "SIGNATURE"),
    WIRE_MEMBER(pinOnline, "PIN_ONLINE"), WIRE_MEMBER(pinOffline, "PIN_OFFLINE"),
    WIRE_MEMBER(pinOnlineAndSignature, "PIN_ONLINE_AND_SIGNATURE"),
    WIRE_MEMBER(pinOfflineAndSignature, "PIN_OFFLINE_AND_SIGNATURE"), WIRE_MEMBER(noCvm, "NO_CVM"),
    WIRE_MEMBER(failed, "FAILED"), WIRE_MEMBER(onDevice, "ON_DEVICE"),
    WIRE_MEMBER(refund, "REFUND"))

enum class LedgerTypeENUM { swaggerGeneratedUnknown, ledger, generalLedger, customerLedger };
WIRE_ENUM(LedgerTypeENUM, ledgerTypeENUM, WIRE_MEMBER(ledger, "LEDGER"),
    WIRE_MEMBER(generalLedger, "GENERAL_LEDGER"), WIRE_MEMBER(customerLedger, "CUSTOMER_LEDGER"))

enum class TenantPaymentMethodParameterTypeENUM {
    swaggerGeneratedUnknown,
    text,
    integer,
    numeric,
    date,
    mobile,
    modulus10,
    modulus11
};
WIRE_ENUM(TenantPaymentMethodParameterTypeENUM, tenantPaymentMethodParameterTypeENUM,
    WIRE_MEMBER(text, "TEXT"), WIRE_MEMBER(integer, "INTEGER"), WIRE_MEMBER(numeric, "NUMERIC"),
    WIRE_MEMBER(date, "DATE"), WIRE_MEMBER(mobile, "MOBILE"), WIRE_MEMBER(modulus10, "MODULUS10"),
    WIRE_MEMBER(modulus11, "MODULUS11"))

struct SettlementDisplayMessageSchema {
    QString key;
    QString message;
    ::wire::DateTime timestamp;

    WIRE_RECORD(SettlementDisplayMessageSchema)
};

struct SettlementParameterResponseSchema {
    QString key;
    QString value;
    QString name;
    TenantPaymentMethodParameterTypeENUM type
        = TenantPaymentMethodParameterTypeENUM::swaggerGeneratedUnknown;

    WIRE_RECORD(SettlementParameterResponseSchema)
};

struct SettlementCurrencySchema {
    qint64 amount = 0;
    QString code;
    qint64 exchangeRate = 0;

    WIRE_RECORD(SettlementCurrencySchema)
};

struct SettlementAdditionalDetailsSchema {
    QString key;
    QString value;

    WIRE_RECORD(SettlementAdditionalDetailsSchema)
};

struct SettlementTransactionSchema {
    QString transactionType;
    std::optional<QString> pspTransactionId;
    qint64 transactionAmount = 0;
    QString orderReceiptUid;

    WIRE_RECORD(SettlementTransactionSchema)
};

struct SettlementResponseSchema {
    qint64 amount = 0;
    ::wire::DateTime createdAt;
    QList<SettlementDisplayMessageSchema> displayMessages;
    QString externalId;
    QString externalPaymentReference;
    SettlementIdMethodENUM idMethod = SettlementIdMethodENUM::swaggerGeneratedUnknown;
    ::wire::DateTime lastModifiedAt;
    std::optional<QString> ledgerNumber;
    std::optional<LedgerTypeENUM> ledgerType;
    QList<SettlementParameterResponseSchema> parameters;
    std::optional<::wire::DateTime> settledAt;
    QString settlementCode;
    QString settlementUid;
    QString settlementName;
    SettlementStateENUM state = SettlementStateENUM::swaggerGeneratedUnknown;
    SettlementStatusENUM status = SettlementStatusENUM::swaggerGeneratedUnknown;
    StoreSettlementIssuerSchema storeSettlementIssuer;
    QString tenantUserDisplayName;
    QString tenantUserUid;
    QString storePaymentMethodUid;
    SettlementCurrencySchema currency;
    QList<SettlementAdditionalDetailsSchema> additionalDetails;
    qint64 creditCount = 0;
    qint64 creditAmount = 0;
    qint64 paymentCount = 0;
    qint64 paymentAmount = 0;
    std::optional<QString> tillUid;
    std::optional<QString> tillName;
    std::optional<qint64> tillNumber;
    QString storeUid;
    QString storeName;
    QString orderReceiptUid;
    std::optional<qint64> authorizedAmount;
    std::optional<qint64> capturedAmount;
    std::optional<qint64> refundedAmount;
    QString receiptText;
    QList<SettlementTransactionSchema> transactions;

    WIRE_RECORD(SettlementResponseSchema)
};

struct SettlementParameterRequestSchema {
    QString key;
    QString value;

    WIRE_REQUEST(SettlementParameterRequestSchema)
};

struct OrderSettlementCreateSchema {
    qint64 amount = 0;
    std::optional<QString> deviceIdentifier;
    std::optional<QString> externalId;
    std::optional<QList<SettlementParameterRequestSchema>> parameters;
    QString storePaymentMethodUid;
    std::optional<QString> settlementUid;

    WIRE_REQUEST(OrderSettlementCreateSchema)
};

struct OrderSettlementUpdateSchema {
    std::optional<QString> externalId;
    QList<SettlementParameterRequestSchema> parameters;

    WIRE_REQUEST(OrderSettlementUpdateSchema)
};

struct SettlementCreateRequestSchema {
    qint64 amount = 0;
    std::optional<QString> externalId;
    QString settlementCode;
    std::optional<QList<SettlementParameterRequestSchema>> parameters;
    std::optional<QString> settlementUid;

    WIRE_REQUEST(SettlementCreateRequestSchema)
};

struct SettlementRefundCreateRequestSchema {
    qint64 amount = 0;
    std::optional<QString> externalId;
    QString settlementCode;
    std::optional<QList<SettlementParameterRequestSchema>> parameters;
    std::optional<QString> settlementUid;
    QString referencingSettlementUid;

    WIRE_REQUEST(SettlementRefundCreateRequestSchema)
};

} // namespace wire
