#include "wire/parties/report_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_REQUEST(TurnoverRequestSchema, field<Required>(u"fromDateTime", &Self::fromDateTime),
    field<Required>(u"toDateTime", &Self::toDateTime),
    field<Optional>(u"tenantUserUid", &Self::tenantUserUid),
    field<Null>(u"storeUids", &Self::storeUids))

WIRE_DEFINE_REQUEST(TenantUserTurnoverRequestSchema,
    field<Required>(u"fromDateTime", &Self::fromDateTime),
    field<Required>(u"toDateTime", &Self::toDateTime))

WIRE_DEFINE_RECORD(ReportTurnoverTotalSchema, field<Required>(u"costAmount", &Self::costAmount),
    field<Required>(u"count", &Self::count),
    field<Required>(u"discountAmount", &Self::discountAmount),
    field<Required>(u"revenueAmount", &Self::revenueAmount),
    field<Required>(u"revenuePercent", &Self::revenuePercent),
    field<Required>(u"turnoverAmount", &Self::turnoverAmount),
    field<Required>(u"orderCount", &Self::orderCount))

WIRE_DEFINE_RECORD(StoreReportTurnoverDateSchema, field<Required>(u"costAmount", &Self::costAmount),
    field<Required>(u"count", &Self::count), field<Required>(u"date", &Self::date),
    field<Required>(u"discountAmount", &Self::discountAmount),
    field<Required>(u"revenueAmount", &Self::revenueAmount),
    field<Required>(u"revenuePercent", &Self::revenuePercent),
    field<Required>(u"turnoverAmount", &Self::turnoverAmount))

WIRE_DEFINE_RECORD(StoreReportTurnoverItemSchema, field<Required>(u"costAmount", &Self::costAmount),
    field<Required>(u"count", &Self::count),
    field<Required>(u"discountAmount", &Self::discountAmount),
    field<Required>(u"name", &Self::name), field<Required>(u"revenueAmount", &Self::revenueAmount),
    field<Required>(u"revenuePercent", &Self::revenuePercent),
    field<Required>(u"storeUid", &Self::storeUid),
    field<Required>(u"turnoverAmount", &Self::turnoverAmount))

WIRE_DEFINE_RECORD(StoreTurnoverResponse, field<List>(u"dates", &Self::dates),
    field<List>(u"stores", &Self::stores), field<Required>(u"total", &Self::total))

WIRE_DEFINE_RECORD(ReportTurnoverProductGroupResponseSchema,
    field<Required>(u"costAmount", &Self::costAmount), field<Required>(u"count", &Self::count),
    field<Required>(u"discountAmount", &Self::discountAmount),
    field<Required>(u"hasChildren", &Self::hasChildren),
    field<Required>(u"productGroupUid", &Self::productGroupUid),
    field<Required>(u"revenueAmount", &Self::revenueAmount),
    field<Required>(u"revenuePercent", &Self::revenuePercent),
    field<Required>(u"text", &Self::text),
    field<Required>(u"turnoverAmount", &Self::turnoverAmount))

WIRE_DEFINE_RECORD(TurnoverResponseProductGroup, field<List>(u"items", &Self::items),
    field<Required>(u"total", &Self::total))

WIRE_DEFINE_RECORD(ReportTurnoverItemSchema, field<Required>(u"costAmount", &Self::costAmount),
    field<Required>(u"count", &Self::count),
    field<Required>(u"discountAmount", &Self::discountAmount), field<Required>(u"id", &Self::id),
    field<Required>(u"revenueAmount", &Self::revenueAmount),
    field<Required>(u"revenuePercent", &Self::revenuePercent),
    field<Required>(u"text", &Self::text),
    field<Required>(u"turnoverAmount", &Self::turnoverAmount))

WIRE_DEFINE_RECORD(
    TurnoverResponse, field<List>(u"items", &Self::items), field<Required>(u"total", &Self::total))

WIRE_DEFINE_RECORD(TenantUserReportTurnoverSchema, field<Required>(u"position", &Self::position),
    field<Required>(u"costAmount", &Self::costAmount),
    field<Required>(u"orderCount", &Self::orderCount),
    field<Required>(u"discountAmount", &Self::discountAmount),
    field<Required>(u"revenueAmount", &Self::revenueAmount),
    field<Required>(u"revenuePercent", &Self::revenuePercent),
    field<Required>(u"turnoverAmount", &Self::turnoverAmount),
    field<Required>(u"vatAmount", &Self::vatAmount),
    field<Required>(u"firstName", &Self::firstName), field<Required>(u"lastName", &Self::lastName),
    field<Required>(u"displayName", &Self::displayName),
    field<Required>(u"tenantUserUid", &Self::tenantUserUid))

WIRE_DEFINE_ITEMS_LIST(TenantUserReportTurnoverResponse)

WIRE_DEFINE_REQUEST(XZReportPDFRequestSchema, field<Required, DateOnly>(u"date", &Self::date))

WIRE_DEFINE_REQUEST(
    CashControlReportPDFRequestSchema, field<Required, DateOnly>(u"date", &Self::date))

} // namespace wire
