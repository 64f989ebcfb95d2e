#include "wire/sales/consent_reason_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(ConsentSchema, field<Required>(u"consentUid", &Self::consentUid),
    field<Required>(u"name", &Self::name), field<Required>(u"description", &Self::description),
    field<Required>(u"active", &Self::active), field<Required>(u"externalId", &Self::externalId),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy))

WIRE_DEFINE_PAGED_LIST(ConsentListResponse)

WIRE_DEFINE_RECORD(ReasonResponseSchema, field<Required>(u"code", &Self::code),
    field<Optional>(u"createdAt", &Self::createdAt),
    field<Required>(u"description", &Self::description),
    field<Optional>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"reasonUid", &Self::reasonUid),
    field<Required>(u"requiresReference", &Self::requiresReference),
    field<Fallback>(u"type", &Self::type))

WIRE_DEFINE_PAGED_LIST(ReasonListResponse)

WIRE_DEFINE_RECORD(AvailableReasonResponseSchema, field<Required>(u"code", &Self::code),
    field<Required>(u"description", &Self::description),
    field<Required>(u"requiresReference", &Self::requiresReference),
    field<Required>(u"reasonUid", &Self::reasonUid))

WIRE_DEFINE_RECORD(AvailableReasonsSchema, field<List>(u"discount", &Self::discount),
    field<List>(u"return", &Self::return_))

WIRE_DEFINE_RECORD(TransactionTemplateResponseSchema, field<Required>(u"type", &Self::type),
    field<Required>(u"name", &Self::name), field<Required>(u"template", &Self::template_),
    field<Required>(u"subject", &Self::subject), field<Fallback>(u"mimeType", &Self::mimeType),
    field<Required>(u"templateUid", &Self::templateUid),
    field<Required>(u"createdAt", &Self::createdAt),
    field<Required>(u"createdBy", &Self::createdBy),
    field<Required>(u"lastModifiedAt", &Self::lastModifiedAt),
    field<Required>(u"lastModifiedBy", &Self::lastModifiedBy))

WIRE_DEFINE_PAGED_LIST(TransactionTemplatesResponse)

WIRE_DEFINE_RECORD(EhfInvoiceResponseSchema,
    field<Required>(u"voucherNumber", &Self::voucherNumber),
    field<Required>(u"orderUid", &Self::orderUid),
    field<Required>(u"orderNumber", &Self::orderNumber),
    field<Required>(u"orderSettlementUid", &Self::orderSettlementUid),
    field<Required>(u"statusOk", &Self::statusOk), field<Required>(u"statusAt", &Self::statusAt),
    field<Required>(u"statusMessage", &Self::statusMessage))

WIRE_DEFINE_RECORD(
    AccountingConfigsCustomerSchema, field<Required>(u"ledgerNumber", &Self::ledgerNumber))

WIRE_DEFINE_RECORD(AccountingConfigsFullCustomerResponseSchema,
    field<Required>(u"accounting", &Self::accounting),
    field<Required>(u"customer", &Self::customer))

} // namespace wire
