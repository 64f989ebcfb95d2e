/*
 * Ties the till status, cash withdrawal and cash report types to their wire fields. Counted cash
 * travels as CashDetailSchema entries, and a report lists them separately for opening and closing.
 * In the report closedAt and countedAmount are Optional while openAt is Required, so a reader must
 * check the first two before use.
 */
#include "wire/parties/till_status_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// Mind the spelling further down: the status request and the report answer have bankdepositAmount,
// the update request bankDepositAmount.
WIRE_DEFINE_RECORD(CashDetailSchema, (Required, currencyCode), (Required, denomination),
    (Fallback, material), (Required, quantityCounted), (Required, amount))

WIRE_DEFINE_REQUEST(TillStatusRequestSchema, (Optional, bankdepositAmount),
    (Optional, bankdepositReference), (Optional, cashAmount), (Fallback, status),
    (Optional, cashDetails))

WIRE_DEFINE_REQUEST(CashReportWithdrawalRequestSchema, (Required, amount), (Required, comment))

WIRE_DEFINE_REQUEST(CashReportUpdateRequestSchema, (Required, comment), (Null, bankDepositAmount),
    (Null, bankDepositReference), (Null, cashAmount), (Null, status), (Null, cashDetails))

WIRE_DEFINE_RECORD(TillCashReportResponseSchema, (Optional, bankdepositAmount),
    (Required, bankdepositReference), (Required, cashDifferenceAmount),
    (Required, cashRevenueAmount), (Required, cashreportUid), (Required, changeAmount),
    (Optional, closedAt), (Required, closedByDisplayName), (Required, comment),
    (Optional, countedAmount), (Required, openAt), (Required, openByDisplayName),
    (Fallback, status), (Optional, withdrawalAmount), (List, cashDetailsAtOpen),
    (List, cashDetailsAtClose))

} // namespace wire
