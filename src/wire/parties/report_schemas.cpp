/*
 * Gives the turnover and PDF report structs their field lists, each entry pairing a member with
 * the tag that says how it is treated. The store, product group and item answers combine their
 * rows with a required ReportTurnoverTotalSchema, the one schema here that has both count and
 * orderCount. The per-user answer is a bare items list. C++ cannot discover struct members by
 * itself, so a member added in the header has to be listed here as well.
 */
#include "wire/parties/report_schemas.h"

#include "wire/core/fields.h"

namespace wire {

// Both tenantUserUid and storeUids are std::optional but carry different tags, so the tag cannot
// be derived from the type. The two bounds are listed without DateOnly, unlike the date of the PDF
// requests: there a DateTime late on the 5th still goes out as the 5th, with its time dropped.
WIRE_DEFINE_REQUEST(TurnoverRequestSchema, (Required, fromDateTime), (Required, toDateTime),
    (Optional, tenantUserUid), (Null, storeUids))

WIRE_DEFINE_REQUEST(
    TenantUserTurnoverRequestSchema, (Required, fromDateTime), (Required, toDateTime))

WIRE_DEFINE_RECORD(ReportTurnoverTotalSchema, (Required, costAmount), (Required, count),
    (Required, discountAmount), (Required, revenueAmount), (Required, revenuePercent),
    (Required, turnoverAmount), (Required, orderCount))

WIRE_DEFINE_RECORD(StoreReportTurnoverDateSchema, (Required, costAmount), (Required, count),
    (Required, date), (Required, discountAmount), (Required, revenueAmount),
    (Required, revenuePercent), (Required, turnoverAmount))

WIRE_DEFINE_RECORD(StoreReportTurnoverItemSchema, (Required, costAmount), (Required, count),
    (Required, discountAmount), (Required, name), (Required, revenueAmount),
    (Required, revenuePercent), (Required, storeUid), (Required, turnoverAmount))

WIRE_DEFINE_RECORD(StoreTurnoverResponse, (List, dates), (List, stores), (Required, total))

WIRE_DEFINE_RECORD(ReportTurnoverProductGroupResponseSchema, (Required, costAmount),
    (Required, count), (Required, discountAmount), (Required, hasChildren),
    (Required, productGroupUid), (Required, revenueAmount), (Required, revenuePercent),
    (Required, text), (Required, turnoverAmount))

WIRE_DEFINE_RECORD(TurnoverResponseProductGroup, (List, items), (Required, total))

WIRE_DEFINE_RECORD(ReportTurnoverItemSchema, (Required, costAmount), (Required, count),
    (Required, discountAmount), (Required, id), (Required, revenueAmount),
    (Required, revenuePercent), (Required, text), (Required, turnoverAmount))

WIRE_DEFINE_RECORD(TurnoverResponse, (List, items), (Required, total))

WIRE_DEFINE_RECORD(TenantUserReportTurnoverSchema, (Required, position), (Required, costAmount),
    (Required, orderCount), (Required, discountAmount), (Required, revenueAmount),
    (Required, revenuePercent), (Required, turnoverAmount), (Required, vatAmount),
    (Required, firstName), (Required, lastName), (Required, displayName), (Required, tenantUserUid))

WIRE_DEFINE_ITEMS_LIST(TenantUserReportTurnoverResponse)

WIRE_DEFINE_REQUEST(XZReportPDFRequestSchema, (Required, date, DateOnly))

WIRE_DEFINE_REQUEST(CashControlReportPDFRequestSchema, (Required, date, DateOnly))

} // namespace wire
