#pragma once
// One row of the turnover drill-down (a store, a seller, a product group, a
// product or an order with six figures), the converters from the backend's
// answers, and the client-side sort with its three-step header cycle. The
// row keeps the record it was made from: a tap hands that record on.

#include "data/models/reports/turnover_model.h"
#include "data/support/search/paginated_search_state.h"

#include <QList>
#include <QString>

#include <utility>
#include <variant>

using TurnoverReportItem = std::variant<StoreReportTurnover, ProductGroupReportTurnover,
    TurnoverResponseItem, TenantUserReportTurnover>;

struct TurnoverReport {
    TurnoverReportItem item = TurnoverResponseItem {};
    QString name;
    qint64 turnoverAmount = 0; // hundredths
    qint64 revenueAmount = 0;
    qint64 revenuePercent = 0; // hundredths of a percent
    qint64 discountAmount = 0;
    qint64 costAmount = 0;
    qint64 count = 0;

    bool operator==(const TurnoverReport &) const = default;
};

enum class TurnoverReportSortField {
    name,
    turnover,
    revenue,
    revenuePercent,
    discount,
    cost,
    quantity
};
enum class TurnoverReportSortDirection { none, ascending, descending };

// Each keeps the answer's row order.
QList<TurnoverReport> reportsFromTurnoverResponseStores(const StoreTurnoverResponse &answer);
QList<TurnoverReport> reportFromTurnoverResponseProductGroups(
    const ProductGroupTurnoverResponse &answer);
QList<TurnoverReport> reportFromTurnoverResponse(const TurnoverResponse &answer);
// The seller's quantity is the order count in hundredths, truncated.
QList<TurnoverReport> reportsFromTurnoverResponseUsers(
    const TenantUserReportTurnoverResponse &answer);

// A new list. Names compare in lower case by code units, the rest as
// integers; equal rows keep their given order in both directions.
QList<TurnoverReport> sortTurnoverReports(const QList<TurnoverReport> &reports,
    TurnoverReportSortDirection direction, TurnoverReportSortField field);

// A header's cycle: its first direction (ascending for the name, descending
// for the figures), the opposite one, then unsorted; another header starts
// at its own first direction.
std::pair<TurnoverReportSortDirection, TurnoverReportSortField> nextSortAfterTap(
    TurnoverReportSortDirection currentDirection, TurnoverReportSortField currentField,
    TurnoverReportSortField tapped);

HeaderSortStateENUM headerSortStateFor(TurnoverReportSortField field,
    TurnoverReportSortDirection direction, TurnoverReportSortField currentField);

// Amounts as 1 234,56; percentages as 25,12 % or 25 %.
QString turnoverAmountText(qint64 hundredths);
QString turnoverPercentText(qint64 hundredths);
