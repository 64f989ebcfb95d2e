/*
 * Declares plain value structs that hold decoded answers, plus two enums whose members are tied to
 * wire strings. Each struct ends with WIRE_RECORD, and its field table sits in the matching source
 * file, so the two have to change together. The structs own their strings, lists and nested
 * records by value.
 */
#pragma once
// Consents, reasons, message templates, the EHF e-invoice state of a receipt
// and a customer's accounting configuration.

#include "wire/parties/customer_schemas.h"

namespace wire {

// return_ carries an underscore because return is a C++ keyword; WIRE_MEMBER_NAMED therefore gives
// it a separate name beside the wire string RETURN. swaggerGeneratedUnknown has no wire string.
enum class ReasonTypeENUM { swaggerGeneratedUnknown, discount, return_, rma };
WIRE_ENUM(ReasonTypeENUM, reasonTypeENUM, WIRE_MEMBER(discount, "DISCOUNT"),
    WIRE_MEMBER_NAMED(return_, "$return", "RETURN"), WIRE_MEMBER(rma, "RMA"))

enum class TemplateMimeType { swaggerGeneratedUnknown, html, text };
WIRE_ENUM(TemplateMimeType, templateMimeType, WIRE_MEMBER(html, "HTML"), WIRE_MEMBER(text, "TEXT"))

struct ConsentSchema {
    QString consentUid;
    QString name;
    QString description;
    bool active = false;
    QString externalId;
    ::wire::DateTime createdAt;
    QString createdBy;
    ::wire::DateTime lastModifiedAt;
    QString lastModifiedBy;

    WIRE_RECORD(ConsentSchema)
};

WIRE_PAGED_LIST(ConsentListResponse, ConsentSchema)

struct ReasonResponseSchema {
    QString code;
    // Optional here, unlike the timestamps of ConsentSchema, so test it before reading; the same
    // goes for lastModifiedAt.
    std::optional<::wire::DateTime> createdAt;
    QString description;
    std::optional<::wire::DateTime> lastModifiedAt;
    QString reasonUid;
    bool requiresReference = false;
    ReasonTypeENUM type = ReasonTypeENUM::swaggerGeneratedUnknown;

    WIRE_RECORD(ReasonResponseSchema)
};

WIRE_PAGED_LIST(ReasonListResponse, ReasonResponseSchema)

struct AvailableReasonResponseSchema {
    QString code;
    QString description;
    bool requiresReference = false;
    QString reasonUid;

    WIRE_RECORD(AvailableReasonResponseSchema)
};

// The entries carry no reason type of their own: the list an entry sits in tells whether it is for
// discounts or returns. ReasonTypeENUM also knows rma, which has no list here.
struct AvailableReasonsSchema {
    QList<AvailableReasonResponseSchema> discount;
    QList<AvailableReasonResponseSchema> return_;

    WIRE_RECORD(AvailableReasonsSchema)
};

struct TransactionTemplateResponseSchema {
    QString type;
    QString name;
    QString template_;
    QString subject;
    // Stays swaggerGeneratedUnknown until set, so code that switches on it needs a branch for
    // neither HTML nor text.
    TemplateMimeType mimeType = TemplateMimeType::swaggerGeneratedUnknown;
    QString templateUid;
    ::wire::DateTime createdAt;
    QString createdBy;
    ::wire::DateTime lastModifiedAt;
    QString lastModifiedBy;

    WIRE_RECORD(TransactionTemplateResponseSchema)
};

WIRE_PAGED_LIST(TransactionTemplatesResponse, TransactionTemplateResponseSchema)

struct EhfInvoiceResponseSchema {
    QString voucherNumber;
    QString orderUid;
    QString orderNumber;
    QString orderSettlementUid;
    bool statusOk = false;
    ::wire::DateTime statusAt;
    QString statusMessage;

    WIRE_RECORD(EhfInvoiceResponseSchema)
};

struct AccountingConfigsCustomerSchema {
    QString ledgerNumber;

    WIRE_RECORD(AccountingConfigsCustomerSchema)
};

struct AccountingConfigsFullCustomerResponseSchema {
    AccountingConfigsCustomerSchema accounting;
    // Held by value, so the full customer type must be known here; that is what the
    // customer_schemas.h include is for.
    CustomerResponseSchema customer;

    WIRE_RECORD(AccountingConfigsFullCustomerResponseSchema)
};

} // namespace wire
