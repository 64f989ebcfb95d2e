#include "wire/parties/till_status_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(CashDetailSchema, field<Required>(u"currencyCode", &Self::currencyCode),
    field<Required>(u"denomination", &Self::denomination),
    field<Fallback>(u"material", &Self::material),
    field<Required>(u"quantityCounted", &Self::quantityCounted),
    field<Required>(u"amount", &Self::amount))

WIRE_DEFINE_REQUEST(TillStatusRequestSchema,
    field<Optional>(u"bankdepositAmount", &Self::bankdepositAmount),
    field<Optional>(u"bankdepositReference", &Self::bankdepositReference),
    field<Optional>(u"cashAmount", &Self::cashAmount), field<Fallback>(u"status", &Self::status),
    field<Optional>(u"cashDetails", &Self::cashDetails))

WIRE_DEFINE_REQUEST(CashReportWithdrawalRequestSchema, field<Required>(u"amount", &Self::amount),
    field<Required>(u"comment", &Self::comment))

WIRE_DEFINE_REQUEST(CashReportUpdateRequestSchema, field<Required>(u"comment", &Self::comment),
    field<Null>(u"bankDepositAmount", &Self::bankDepositAmount),
    field<Null>(u"bankDepositReference", &Self::bankDepositReference),
    field<Null>(u"cashAmount", &Self::cashAmount), field<Null>(u"status", &Self::status),
    field<Null>(u"cashDetails", &Self::cashDetails))

WIRE_DEFINE_RECORD(TillCashReportResponseSchema,
    field<Optional>(u"bankdepositAmount", &Self::bankdepositAmount),
    field<Required>(u"bankdepositReference", &Self::bankdepositReference),
    field<Required>(u"cashDifferenceAmount", &Self::cashDifferenceAmount),
    field<Required>(u"cashRevenueAmount", &Self::cashRevenueAmount),
    field<Required>(u"cashreportUid", &Self::cashreportUid),
    field<Required>(u"changeAmount", &Self::changeAmount),
    field<Optional>(u"closedAt", &Self::closedAt),
    field<Required>(u"closedByDisplayName", &Self::closedByDisplayName),
    field<Required>(u"comment", &Self::comment),
    field<Optional>(u"countedAmount", &Self::countedAmount),
    field<Required>(u"openAt", &Self::openAt),
    field<Required>(u"openByDisplayName", &Self::openByDisplayName),
    field<Fallback>(u"status", &Self::status),
    field<Optional>(u"withdrawalAmount", &Self::withdrawalAmount),
    field<List>(u"cashDetailsAtOpen", &Self::cashDetailsAtOpen),
    field<List>(u"cashDetailsAtClose", &Self::cashDetailsAtClose))

} // namespace wire
