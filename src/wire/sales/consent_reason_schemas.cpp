/*
 * Gives each struct of the matching header its field table, through the macros of
 * wire/core/fields.h. An entry pairs a member with a mark: Required, Optional, List for the QList
 * members, or Fallback for the enum members that start as swaggerGeneratedUnknown. The member name
 * serves as the wire key unless Key overrides it, as it does for return_ and template_, whose
 * plain names are C++ keywords. The paged lists pass only their own name, since the header already
 * ties them to an item type.
 */
#include "wire/sales/consent_reason_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// The entries must name members exactly as ConsentSchema declares them, so a member renamed in the
// header has to be renamed here too.
WIRE_DEFINE_RECORD(ConsentSchema, (Required, consentUid), (Required, name), (Required, description),
    (Required, active), (Required, externalId), (Required, createdAt), (Required, createdBy),
    (Required, lastModifiedAt), (Required, lastModifiedBy))

WIRE_DEFINE_PAGED_LIST(ConsentListResponse)

WIRE_DEFINE_RECORD(ReasonResponseSchema, (Required, code), (Optional, createdAt),
    (Required, description), (Optional, lastModifiedAt), (Required, reasonUid),
    (Required, requiresReference), (Fallback, type))

WIRE_DEFINE_PAGED_LIST(ReasonListResponse)

WIRE_DEFINE_RECORD(AvailableReasonResponseSchema, (Required, code), (Required, description),
    (Required, requiresReference), (Required, reasonUid))

WIRE_DEFINE_RECORD(AvailableReasonsSchema, (List, discount), (List, return_, Key(u"return")))

WIRE_DEFINE_RECORD(TransactionTemplateResponseSchema, (Required, type), (Required, name),
    (Required, template_, Key(u"template")), (Required, subject), (Fallback, mimeType),
    (Required, templateUid), (Required, createdAt), (Required, createdBy),
    (Required, lastModifiedAt), (Required, lastModifiedBy))

WIRE_DEFINE_PAGED_LIST(TransactionTemplatesResponse)

WIRE_DEFINE_RECORD(EhfInvoiceResponseSchema, (Required, voucherNumber), (Required, orderUid),
    (Required, orderNumber), (Required, orderSettlementUid), (Required, statusOk),
    (Required, statusAt), (Required, statusMessage))

WIRE_DEFINE_RECORD(AccountingConfigsCustomerSchema, (Required, ledgerNumber))

WIRE_DEFINE_RECORD(
    AccountingConfigsFullCustomerResponseSchema, (Required, accounting), (Required, customer))

} // namespace wire
