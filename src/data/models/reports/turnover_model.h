#pragma once
// Turnover reports over a date range: per store and day, per product group,
// per product or order, per seller; and the comparison of the seller's
// totals with an earlier period. Amounts are hundredths.

#include "data/models/model_support.h"
#include "wire/parties/report_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

struct ReportTurnoverTotal {
    qint64 costAmount = 0;
    qint64 count = 0;
    qint64 orderCount = 0;
    qint64 discountAmount = 0;
    qint64 revenueAmount = 0;
    qint64 revenuePercent = 0;
    qint64 turnoverAmount = 0;
    // Not on the wire: the range the report was asked for.
    std::optional<QDateTime> fromDate;
    std::optional<QDateTime> toDate;

    static ReportTurnoverTotal fromZaduCore(const wire::ReportTurnoverTotalSchema &wire,
        std::optional<QDateTime> fromDate = std::nullopt,
        std::optional<QDateTime> toDate = std::nullopt);

    auto props() const
    {
        return std::tie(costAmount, count, orderCount, discountAmount, revenueAmount,
            revenuePercent, turnoverAmount, fromDate, toDate);
    }
    bool operator==(const ReportTurnoverTotal &) const = default;
    MODEL_HASH(ReportTurnoverTotal)
};

struct StoreReportTurnover {
    qint64 costAmount = 0;
    qint64 count = 0;
    qint64 discountAmount = 0;
    QString name; // the store's
    qint64 revenueAmount = 0;
    qint64 revenuePercent = 0;
    QString storeUid;
    qint64 turnoverAmount = 0;

    static StoreReportTurnover fromZaduCore(const wire::StoreReportTurnoverItemSchema &wire);

    auto props() const
    {
        return std::tie(costAmount, count, discountAmount, name, revenueAmount, revenuePercent,
            storeUid, turnoverAmount);
    }
    bool operator==(const StoreReportTurnover &) const = default;
    MODEL_HASH(StoreReportTurnover)
};

struct StoreReportTurnoverDate {
    qint64 costAmount = 0;
    qint64 count = 0;
    QString date; // the day as the backend writes it
    qint64 discountAmount = 0;
    qint64 revenueAmount = 0;
    qint64 revenuePercent = 0;
    qint64 turnoverAmount = 0;

    static StoreReportTurnoverDate fromZaduCore(const wire::StoreReportTurnoverDateSchema &wire);

    auto props() const
    {
        return std::tie(
            costAmount, count, date, discountAmount, revenueAmount, revenuePercent, turnoverAmount);
    }
    bool operator==(const StoreReportTurnoverDate &) const = default;
    MODEL_HASH(StoreReportTurnoverDate)
};

struct StoreTurnoverResponse {
    QList<StoreReportTurnoverDate> dates;
    QList<StoreReportTurnover> stores;
    ReportTurnoverTotal total;

    static StoreTurnoverResponse fromZaduCore(const wire::StoreTurnoverResponse &wire,
        std::optional<QDateTime> fromDate, std::optional<QDateTime> toDate);

    // The first and the last day of the answer (a day reads as its local
    // midnight); none without days, the current time for a day that does
    // not read.
    std::optional<QDateTime> fromDate() const;
    std::optional<QDateTime> toDate() const;
    // The answer covers exactly that range (as moments). Decides whether a
    // cached answer may be shown again.
    bool isDateRangesTheSame(const QDateTime &from, const QDateTime &to) const;

    auto props() const { return std::tie(dates, stores, total); }
    bool operator==(const StoreTurnoverResponse &) const = default;
    MODEL_HASH(StoreTurnoverResponse)
};

struct ProductGroupReportTurnover {
    qint64 costAmount = 0;
    qint64 count = 0;
    qint64 discountAmount = 0;
    bool hasChildren = false; // sub-groups to drill into
    QString productGroupUid;
    qint64 revenueAmount = 0;
    qint64 revenuePercent = 0;
    QString text; // the group's name
    qint64 turnoverAmount = 0;

    static ProductGroupReportTurnover fromZaduCore(
        const wire::ReportTurnoverProductGroupResponseSchema &wire);

    auto props() const
    {
        return std::tie(costAmount, count, discountAmount, hasChildren, productGroupUid,
            revenueAmount, revenuePercent, text, turnoverAmount);
    }
    bool operator==(const ProductGroupReportTurnover &) const = default;
    MODEL_HASH(ProductGroupReportTurnover)
};

struct ProductGroupTurnoverResponse {
    QList<ProductGroupReportTurnover> items;
    ReportTurnoverTotal total; // without a range
    std::optional<QDateTime> fromDate;
    std::optional<QDateTime> toDate;

    static ProductGroupTurnoverResponse fromZaduCore(const wire::TurnoverResponseProductGroup &wire,
        std::optional<QDateTime> fromDate, std::optional<QDateTime> toDate);

    auto props() const { return std::tie(items, total, fromDate, toDate); }
    bool operator==(const ProductGroupTurnoverResponse &) const = default;
    MODEL_HASH(ProductGroupTurnoverResponse)
};

// One row of a product or order turnover answer.
struct TurnoverResponseItem {
    qint64 costAmount = 0;
    qint64 count = 0;
    qint64 discountAmount = 0;
    QString id; // the product's or order's uid
    qint64 revenueAmount = 0;
    qint64 revenuePercent = 0;
    QString text;
    qint64 turnoverAmount = 0;

    static TurnoverResponseItem fromZaduCore(const wire::ReportTurnoverItemSchema &wire);

    auto props() const
    {
        return std::tie(costAmount, count, discountAmount, id, revenueAmount, revenuePercent, text,
            turnoverAmount);
    }
    bool operator==(const TurnoverResponseItem &) const = default;
    MODEL_HASH(TurnoverResponseItem)
};

struct TurnoverResponse {
    QList<TurnoverResponseItem> items;
    ReportTurnoverTotal total; // without a range

    static TurnoverResponse fromZaduCore(const wire::TurnoverResponse &wire);

    auto props() const { return std::tie(items, total); }
    bool operator==(const TurnoverResponse &) const = default;
    MODEL_HASH(TurnoverResponse)
};

// One seller's row.
struct TenantUserReportTurnover {
    qint64 position = 0; // rank in the list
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

    static TenantUserReportTurnover fromZaduCore(const wire::TenantUserReportTurnoverSchema &wire);

    auto props() const
    {
        return std::tie(position, costAmount, orderCount, discountAmount, revenueAmount,
            revenuePercent, turnoverAmount, vatAmount, firstName, lastName, displayName,
            tenantUserUid);
    }
    bool operator==(const TenantUserReportTurnover &) const = default;
    MODEL_HASH(TenantUserReportTurnover)
};

struct TenantUserReportTurnoverResponse {
    QList<TenantUserReportTurnover> items;

    static TenantUserReportTurnoverResponse fromZaduCore(
        const wire::TenantUserReportTurnoverResponse &wire);

    auto props() const { return std::tie(items); }
    bool operator==(const TenantUserReportTurnoverResponse &) const = default;
    MODEL_HASH(TenantUserReportTurnoverResponse)
};

// The seller's totals of the current period beside an earlier one. Each
// difference is the change against the mean of the two periods, in percent:
// (a - b) / ((a + b) / 2) * 100; 0 when both are 0.
struct StatsCompareModel {
    ReportTurnoverTotal current;
    ReportTurnoverTotal compare;

    double turnoverDifferencePct() const;
    double revenueDifferencePct() const;
    double ordersDifferencePct() const; // over the counts

    auto props() const { return std::tie(current, compare); }
    bool operator==(const StatsCompareModel &) const = default;
    MODEL_HASH(StatsCompareModel)
};

// The change from b to a against their mean, in percent; 0 instead of "not a
// number".
double differencePct(qint64 a, qint64 b);
