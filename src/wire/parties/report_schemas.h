#pragma once
// The turnover report, read level by level (stores, product groups,
// products, orders, users), and the bodies that ask for a day's report as
// a PDF. Amounts are in hundredths; "revenuePercent" in hundredths of a
// percent.

#include "wire/core/paging.h"

namespace wire {

struct TurnoverRequestSchema {
    DateTime fromDateTime;
    DateTime toDateTime;
    std::optional<QString> tenantUserUid;
    // No operation sets it.
    std::optional<QList<QString>> storeUids;

    WIRE_REQUEST(TurnoverRequestSchema)
};

struct TenantUserTurnoverRequestSchema {
    DateTime fromDateTime;
    DateTime toDateTime;

    WIRE_REQUEST(TenantUserTurnoverRequestSchema)
};

struct ReportTurnoverTotalSchema {
    qint64 costAmount = 0;
    qint64 count = 0;
    qint64 discountAmount = 0;
    qint64 revenueAmount = 0;
    qint64 revenuePercent = 0;
    qint64 turnoverAmount = 0;
    qint64 orderCount = 0;

    WIRE_RECORD(ReportTurnoverTotalSchema)
};

struct StoreReportTurnoverDateSchema {
    qint64 costAmount = 0;
    qint64 count = 0;
    // The day, as text.
    QString date;
    qint64 discountAmount = 0;
    qint64 revenueAmount = 0;
    qint64 revenuePercent = 0;
    qint64 turnoverAmount = 0;

    WIRE_RECORD(StoreReportTurnoverDateSchema)
};

struct StoreReportTurnoverItemSchema {
    qint64 costAmount = 0;
    qint64 count = 0;
    qint64 discountAmount = 0;
    QString name;
    qint64 revenueAmount = 0;
    qint64 revenuePercent = 0;
    QString storeUid;
    qint64 turnoverAmount = 0;

    WIRE_RECORD(StoreReportTurnoverItemSchema)
};

struct StoreTurnoverResponse {
    QList<StoreReportTurnoverDateSchema> dates;
    QList<StoreReportTurnoverItemSchema> stores;
    ReportTurnoverTotalSchema total;

    WIRE_RECORD(StoreTurnoverResponse)
};

struct ReportTurnoverProductGroupResponseSchema {
    qint64 costAmount = 0;
    qint64 count = 0;
    qint64 discountAmount = 0;
    // The next level is the subgroups when true, else the products.
    bool hasChildren = false;
    QString productGroupUid;
    qint64 revenueAmount = 0;
    qint64 revenuePercent = 0;
    QString text;
    qint64 turnoverAmount = 0;

    WIRE_RECORD(ReportTurnoverProductGroupResponseSchema)
};

struct TurnoverResponseProductGroup {
    QList<ReportTurnoverProductGroupResponseSchema> items;
    ReportTurnoverTotalSchema total;

    WIRE_RECORD(TurnoverResponseProductGroup)
};

// A product on the products level, an order on the orders level.
struct ReportTurnoverItemSchema {
    qint64 costAmount = 0;
    qint64 count = 0;
    qint64 discountAmount = 0;
    QString id;
    qint64 revenueAmount = 0;
    qint64 revenuePercent = 0;
    QString text;
    qint64 turnoverAmount = 0;

    WIRE_RECORD(ReportTurnoverItemSchema)
};

struct TurnoverResponse {
    QList<ReportTurnoverItemSchema> items;
    ReportTurnoverTotalSchema total;

    WIRE_RECORD(TurnoverResponse)
};

struct TenantUserReportTurnoverSchema {
    qint64 position = 0;
    qint64 costAmount = 0;
    qint64 orderCount = 0;
    qint64 discountAmount = 0;
    qint64 revenueAmount = 0;
    qint64 revenuePercent = 0;
    qint64 turnoverAmount = 0;
    qint64 vatAmount = 0;
    QString firstName;
    QString lastName;
    QString displayName;
    QString tenantUserUid;

    WIRE_RECORD(TenantUserReportTurnoverSchema)
};

// Neither a total nor paging.
WIRE_ITEMS_LIST(TenantUserReportTurnoverResponse, TenantUserReportTurnoverSchema)

// The day's own calendar date is sent, without a time or a zone conversion.
struct XZReportPDFRequestSchema {
    DateTime date;

    WIRE_REQUEST(XZReportPDFRequestSchema)
};

struct CashControlReportPDFRequestSchema {
    DateTime date;

    WIRE_REQUEST(CashControlReportPDFRequestSchema)
};

} // namespace wire
