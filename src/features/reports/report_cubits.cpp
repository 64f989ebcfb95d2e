/*
 * Loads the levels of two drill-down reports, one starting from a tenant's stores and the other
 * from a store's sellers, on top of a shared base cubit. A level is read by handing readLevel a
 * request and a handler; most handlers turn the answer into rows, a breadcrumb and a column label
 * for finishLevel. The sellers level builds its own state instead, because it keeps the full
 * seller list for searching and sorting without another request. The uid of the chosen store or
 * seller is stored before the product groups are read, so the members and the level on screen
 * belong together.
 */
#include "features/reports/report_cubits.h"

#include "data/repository/reports_repository.h"
#include "data/support/flows/start_flow.h"
#include "l10n/localizations.h"

#include <cstdlib>
#include <stdexcept>

// The quick totals ------------------------------------------------------------

QuickTotalsCubit::QuickTotalsCubit(
    OrderRepository &orders, ReportsRepository &reports, QString tenantUid, QObject *parent)
    : TurnoverDrilldownCubit(QuickTotalsState {}, orders, reports, std::move(tenantUid), parent)
{
    startFlow(this, onGetStoresTurnover());
}

QCoro::Task<> QuickTotalsCubit::onGetStoresTurnover()
{
    co_await readLevel(
        [this] {
            const auto [from, to] = period();
            return m_reports.getTurnoverReportForStores(from, m_tenantUid, to);
        },
        [this](const Load &load, const StoreTurnoverResponse &answer) {
            // The stores level replaces the whole trail with a single root crumb, so reloading it
            // from a deeper level leaves no store or group crumbs behind.
            finishLevel(load,
                { reportsFromTurnoverResponseStores(answer), answer.total, false,
                    Trail::replaceWithRoot, { TurnoverBreadcrumbKind::root, t().stores(), {}, {} },
                    t().store() });
        });
}

// Reads one store's root product groups. Stepping in from a row appends a store crumb; a reload
// through an existing crumb passes false, because that crumb is already in the trail and would
// otherwise appear twice.
QCoro::Task<> QuickTotalsCubit::getReportForRootProductGroups(
    QString storeName, QString storeUid, bool addBreadcrumb)
{
    co_await readLevel(
        [this, storeUid] {
            const auto [from, to] = period();
            return m_reports.getTurnoverReportForRootProductGroups(from, storeUid, m_tenantUid, to);
        },
        [this, storeName, storeUid, addBreadcrumb](
            const Load &load, const ProductGroupTurnoverResponse &answer) {
            finishLevel(load,
                { reportFromTurnoverResponseProductGroups(answer), answer.total, false,
                    addBreadcrumb ? Trail::append : Trail::keep,
                    { TurnoverBreadcrumbKind::store, storeName, storeUid, {} },
                    t().productGroup() });
        });
}

bool QuickTotalsCubit::isTopLevelRow(const TurnoverReportItem &item) const
{
    return std::holds_alternative<StoreReportTurnover>(item);
}

QCoro::Task<> QuickTotalsCubit::stepFromTopLevelRow(TurnoverReportItem item)
{
    // std::get throws std::bad_variant_access for any other kind of row, so isTopLevelRow must
    // have accepted the item first.
    const StoreReportTurnover store = std::get<StoreReportTurnover>(item);
    // Set before the read starts, since selectedStoreUid() reports this member as the current
    // store.
    m_storeUid = store.storeUid;
    co_await getReportForRootProductGroups(store.name, store.storeUid);
}

QCoro::Task<> QuickTotalsCubit::reloadTopGroups(TurnoverReportBreadcrumb breadcrumb)
{
    m_storeUid = breadcrumb.uid;
    co_await getReportForRootProductGroups(breadcrumb.text, breadcrumb.uid, false);
}

// The seller report ------------------------------------------------------------

SellerLevelTotals sellerLevelTotals(const QList<TurnoverReport> &shown)
{
    SellerLevelTotals sum;
    for (const TurnoverReport &row : shown) {
        sum.orderCount += row.count;
        sum.turnoverAmount += row.turnoverAmount;
        sum.revenueAmount += row.revenueAmount;
        sum.discountAmount += row.discountAmount;
        sum.costAmount += row.costAmount;
        // Only seller rows carry VAT here; another kind of row would count towards turnover but
        // add nothing to the VAT sum.
        if (const auto *seller = std::get_if<TenantUserReportTurnover>(&row.item))
            sum.vatAmount += seller->vatAmount;
    }
    const qint64 base = sum.turnoverAmount - sum.vatAmount;
    if (base != 0) {
        // revenue * 10000 / base, rounded half away from zero in integers.
        const qint64 scaled = sum.revenueAmount * 10000;
        // Integer division cuts towards zero and the remainder decides the rounding. With turnover
        // 4, VAT 1 and revenue 2, base is 3 and scaled is 20000: quotient 6666, remainder 2, and 2
        // * 2 >= 3 lifts it to 6667, or 66.67 percent.
        const qint64 quotient = scaled / base;
        const qint64 remainder = scaled % base;
        // The sign comes from the operands because a quotient of 0 has lost it: revenue -1 over
        // base 15000 gives quotient 0 and remainder -10000, which must round to -1, not 1.
        const bool negative = (scaled < 0) != (base < 0);
        sum.revenuePercent = quotient;
        if (std::llabs(remainder) * 2 >= std::llabs(base))
            sum.revenuePercent += negative ? -1 : 1;
    }
    return sum;
}

bool isAtSellerLevel(const SellerReportState &state)
{
    // An empty trail, with no level loaded yet, does not count as the seller level.
    return !state.breadcrumbs.isEmpty()
        && state.breadcrumbs.last().kind == TurnoverBreadcrumbKind::root;
}

SellerReportCubit::SellerReportCubit(OrderRepository &orders, ReportsRepository &reports,
    QString storeUid, QString tenantUid, QObject *parent)
    : TurnoverDrilldownCubit(SellerReportState {}, orders, reports, std::move(tenantUid), parent)
    , m_storeUid(std::move(storeUid))
{
    startFlow(this, onGetSellersTurnover());
}

// Works from the complete list in m_allSellers, not from the rows shown, so shortening or clearing
// the query brings sellers back. The match ignores case and may sit anywhere in the name; without
// a held list the result is empty.
QList<TurnoverReport> SellerReportCubit::filteredAndSortedSellers(const QString &query,
    TurnoverReportSortField field, TurnoverReportSortDirection direction) const
{
    QList<TurnoverReport> rows;
    const QString needle = query.toLower();
    for (const TurnoverReport &row : m_allSellers.value_or(QList<TurnoverReport> {})) {
        if (needle.isEmpty() || row.name.toLower().contains(needle))
            rows << row;
    }
    return sortTurnoverReports(rows, direction, field);
}

QCoro::Task<> SellerReportCubit::onGetSellersTurnover()
{
    co_await readLevel(
        [this] {
            const auto [from, to] = period();
            return m_reports.getTurnoverReportForUsers(from, m_storeUid, m_tenantUid, to);
        },
        [this](const Load &load, const TenantUserReportTurnoverResponse &answer) {
            // This handler emits its state itself, without finishLevel, so an outdated answer has
            // to be dropped here before it can replace m_allSellers.
            if (!isCurrent(load))
                return;
            // Must come before the call to filteredAndSortedSellers below, which reads this
            // member.
            m_allSellers = reportsFromTurnoverResponseUsers(answer);
            SellerReportState next = state();
            next.status = AsyncStatus::complete;
            next.query.clear();
            next.reports = filteredAndSortedSellers(QString(), next.sortField, next.sortDirection);
            next.breadcrumbs = { { TurnoverBreadcrumbKind::root, t().sellers(), {}, {} } };
            next.reportNameColumnLabel = t().seller();
            next.showOrderDetails = false;
            next.errorMessage.clear();
            noteRowsFor(next);
            emitState(std::move(next));
        });
}

void SellerReportCubit::onQueryChanged(const QString &text)
{
    if (!isAtSellerLevel(state()))
        return;
    // After forgetRows() the full list is gone. With no query active the rows on screen are still
    // all the sellers, so they can serve as the list again; under a query they would be just the
    // matches.
    if (state().query.isEmpty() && !m_allSellers)
        m_allSellers = state().reports;
    SellerReportState next = state();
    next.query = text;
    next.reports = filteredAndSortedSellers(text, next.sortField, next.sortDirection);
    next.showOrderDetails = false;
    emitState(std::move(next));
}

void SellerReportCubit::onSortChanged(TurnoverReportSortField field)
{
    // Below the seller level the rows are not sellers, so the base does the sorting. At the seller
    // level the held list is filtered by the current query and sorted anew, with no request.
    if (!isAtSellerLevel(state())) {
        TurnoverDrilldownCubit::onSortChanged(field);
        return;
    }
    const auto [direction, sortField]
        = nextSortAfterTap(state().sortDirection, state().sortField, field);
    SellerReportState next = state();
    next.sortField = sortField;
    next.sortDirection = direction;
    next.reports = filteredAndSortedSellers(next.query, sortField, direction);
    next.showOrderDetails = false;
    emitState(std::move(next));
}

QCoro::Task<> SellerReportCubit::getReportForRootProductGroups(
    QString sellerName, bool addBreadcrumb)
{
    // The seller asked for, read now: the level names the one it was read for.
    const std::optional<QString> seller = m_tenantUserUid;
    co_await readLevel(
        [this, seller] {
            const auto [from, to] = period();
            // The check runs inside the request, so the answer handler, which dereferences seller,
            // is reached only when one was chosen.
            if (!seller)
                throw std::invalid_argument("no seller chosen");
            return m_reports.getTurnoverReportForRootProductGroups(
                from, m_storeUid, m_tenantUid, to, *seller);
        },
        [this, sellerName, seller, addBreadcrumb](
            const Load &load, const ProductGroupTurnoverResponse &answer) {
            finishLevel(load,
                { reportFromTurnoverResponseProductGroups(answer), answer.total, false,
                    addBreadcrumb ? Trail::append : Trail::keep,
                    { TurnoverBreadcrumbKind::seller, sellerName, *seller, {} },
                    t().productGroup() });
        });
}

// The crumb at index is kept and becomes the last one: index 0 leaves just the root. The query is
// cleared along with the cut.
void SellerReportCubit::cutTrail(int index)
{
    SellerReportState next = state();
    next.breadcrumbs = next.breadcrumbs.mid(0, index + 1);
    next.query.clear();
    next.showOrderDetails = false;
    emitState(std::move(next));
}

bool SellerReportCubit::isTopLevelRow(const TurnoverReportItem &item) const
{
    return std::holds_alternative<TenantUserReportTurnover>(item);
}

QCoro::Task<> SellerReportCubit::stepFromTopLevelRow(TurnoverReportItem item)
{
    const TenantUserReportTurnover seller = std::get<TenantUserReportTurnover>(item);
    // getReportForRootProductGroups takes the seller from this member, not from a parameter, so it
    // has to be set before the call.
    m_tenantUserUid = seller.tenantUserUid;
    co_await getReportForRootProductGroups(seller.displayName);
}

QCoro::Task<> SellerReportCubit::reloadTopGroups(TurnoverReportBreadcrumb breadcrumb)
{
    // The crumb carries the seller's uid, which restores the choice even if another seller was
    // picked in the meantime.
    m_tenantUserUid = breadcrumb.uid;
    co_await getReportForRootProductGroups(breadcrumb.text, false);
}
