/*
 * Walks a turnover report down from its top level to a single order and back up along the
 * breadcrumbs. A tap picks the next level and readLevel() is given two functions, one that sends
 * the request and one that takes the answer; finishLevel() then turns the answer into rows, total
 * and trail, while failLoad() decides whether the old rows may stay. Both first ask isCurrent()
 * whether the load still counts. State changes go out through emitBase(), and sorting works on the
 * cached m_unsorted without a request.
 */
#include "features/reports/turnover_drilldown_cubit.h"

#include "data/repository/order_repository.h"
#include "data/repository/reports_repository.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <stdexcept>

template <class State>
TurnoverDrilldownCubit<State>::TurnoverDrilldownCubit(State initial, OrderRepository &orders,
    ReportsRepository &reports, QString tenantUid, QObject *parent)
    : Cubit<State>(std::move(initial), parent)
    , m_orders(orders)
    , m_reports(reports)
    , m_tenantUid(std::move(tenantUid))
{
}

template <class State>
QList<TurnoverReport> TurnoverDrilldownCubit<State>::applyAndCacheSort(
    const QList<TurnoverReport> &rows)
{
    // Kept in the order of the answer, so that every later sort starts from it and not from an
    // already sorted list.
    m_unsorted = rows;
    return sortTurnoverReports(rows, base().sortDirection, base().sortField);
}

template <class State>
QList<TurnoverReportBreadcrumb> TurnoverDrilldownCubit<State>::buildBreadcrumbs(
    bool add, const TurnoverReportBreadcrumb &breadcrumb) const
{
    QList<TurnoverReportBreadcrumb> trail = base().breadcrumbs;
    if (add)
        trail << breadcrumb;
    return trail;
}

template <class State>
void TurnoverDrilldownCubit<State>::emitBase(TurnoverReportBaseState next, bool showOrderDetails)
{
    // Set from the argument, whatever next carried over from base(): an emission has to ask for
    // the order details anew.
    next.showOrderDetails = showOrderDetails;
    if (next.status != AsyncStatus::error)
        next.errorMessage.clear();
    // Only the base part is replaced. The fields that State adds to it are copied from the current
    // state and survive.
    State state = this->state();
    static_cast<TurnoverReportBaseState &>(state) = std::move(next);
    this->emitState(std::move(state));
}

template <class State>
typename TurnoverDrilldownCubit<State>::Load TurnoverDrilldownCubit<State>::beginLoad()
{
    // The tapped item is copied into the load, so a later tap can't end up in the breadcrumb of
    // this one.
    Load load { ++m_loads, m_lastTappedItem, this->lifeGuard() };
    TurnoverReportBaseState next = base();
    // Only the status changes: rows, total and trail of the old level stay in the state while the
    // load runs.
    next.status = AsyncStatus::inProgress;
    emitBase(std::move(next));
    return load;
}

template <class State>
void TurnoverDrilldownCubit<State>::finishLevel(const Load &load, LevelResult result)
{
    // An overtaken load, say number 4 answering after number 5 began, must not write its rows over
    // the newer level.
    if (!isCurrent(load))
        return;
    // Read again now, not kept from beginLoad(), so a sort chosen while the load ran still holds.
    TurnoverReportBaseState next = base();
    next.status = AsyncStatus::complete;
    next.reports = applyAndCacheSort(result.rows);
    if (!result.keepTotal)
        next.total = result.total;
    // The crumb remembers the row that led here; onBreadcrumbTapped() needs it to load this level
    // again.
    result.crumb.item = load.tapped;
    switch (result.trail) {
    case Trail::replaceWithRoot:
        // No row leads to the top level, so its crumb carries no item.
        result.crumb.item.reset();
        next.breadcrumbs = { result.crumb };
        break;
    case Trail::append:
        next.breadcrumbs = buildBreadcrumbs(true, result.crumb);
        break;
    // Used when a level is loaded again from its crumb: the trail already ends there, and
    // appending would show the crumb twice.
    case Trail::keep:
        break;
    }
    next.reportNameColumnLabel = result.nameColumnLabel;
    // Has to follow the trail's update, since failLoad() compares m_rowsFor with the period and
    // the trail of the state.
    noteRowsFor(next);
    emitBase(std::move(next));
}

template <class State>
void TurnoverDrilldownCubit<State>::failLoad(const Load &load, const std::exception_ptr &failure)
{
    if (!isCurrent(load))
        return;
    TurnoverReportBaseState next = base();
    next.status = AsyncStatus::error;
    next.errorMessage = exceptionMessage(failure);
    // A step down that failed leaves the level it started from, whose rows
    // still stand. A new period or a step back up has already changed what
    // the report shows it is about: its rows were read for something else,
    // and kept they would be taken for the numbers asked for.
    if (!m_rowsFor || m_rowsFor->first != next.dateRange || m_rowsFor->second != next.breadcrumbs) {
        // With rows read for the trail A, B, C, a step back to A has already cut the trail to A,
        // so a failure drops the rows. A failed tap on a row of C left the trail at A, B, C, and
        // they stay.
        next.reports.clear();
        next.total.reset();
        // Cleared with the rows, or the next onSortChanged() would bring them back from the cache.
        m_unsorted.clear();
        m_rowsFor.reset();
        forgetRows();
    }
    emitBase(std::move(next));
}

template <class State> std::pair<QDateTime, QDateTime> TurnoverDrilldownCubit<State>::period() const
{
    const DateRange &range = base().dateRange;
    // An open-ended period is refused: both ends have to be set before any report request is made.
    if (!range.start || !range.end)
        throw std::invalid_argument("the report period needs a start and an end");
    // As they are: the repository writes each request's own form.
    return { *range.start, *range.end };
}

template <class State> QString TurnoverDrilldownCubit<State>::storeOrThrow() const
{
    const auto store = selectedStoreUid();
    if (!store)
        throw std::invalid_argument("the report has no store chosen");
    return *store;
}

// The arguments are taken by value here and in the other coroutines: a reference could be gone by
// the time the coroutine resumes.
template <class State>
QCoro::Task<> TurnoverDrilldownCubit<State>::getReportForProductGroups(
    QString name, QString productGroupUid, bool addBreadcrumb)
{
    co_await readLevel(
        [this, productGroupUid] {
            const auto [from, to] = period();
            return m_reports.getTurnoverReportForProductGroups(
                from, productGroupUid, storeOrThrow(), m_tenantUid, sellerFilter(), to);
        },
        [this, name, addBreadcrumb](const Load &load, const ProductGroupTurnoverResponse &answer) {
            // The crumb is named after the group that was tapped, not after the rows it opens. Its
            // item is left empty here because finishLevel() fills it in from the load.
            finishLevel(load,
                { reportFromTurnoverResponseProductGroups(answer), answer.total, false,
                    addBreadcrumb ? Trail::append : Trail::keep,
                    { TurnoverBreadcrumbKind::productGroup, name, {}, {} }, t().productGroup() });
        });
}

template <class State>
QCoro::Task<> TurnoverDrilldownCubit<State>::getReportForProducts(
    QString name, QString productGroupUid, bool addBreadcrumb)
{
    co_await readLevel(
        [this, productGroupUid] {
            const auto [from, to] = period();
            return m_reports.getTurnoverReportForProducts(
                from, productGroupUid, storeOrThrow(), m_tenantUid, sellerFilter(), to);
        },
        [this, name, addBreadcrumb](const Load &load, const TurnoverResponse &answer) {
            // The crumb's kind is still productGroup although the rows are products, as it stands
            // for the tapped group.
            finishLevel(load,
                { reportFromTurnoverResponse(answer), answer.total, false,
                    addBreadcrumb ? Trail::append : Trail::keep,
                    { TurnoverBreadcrumbKind::productGroup, name, {}, {} }, t().product() });
        });
}

template <class State>
QCoro::Task<> TurnoverDrilldownCubit<State>::getReportForOrders(
    QString productGroupUid, QString productName, QString productUid, bool addBreadcrumb)
{
    co_await readLevel(
        [this, productGroupUid, productUid] {
            const auto [from, to] = period();
            return m_reports.getTurnoverReportForOrders(
                from, productGroupUid, productUid, storeOrThrow(), m_tenantUid, sellerFilter(), to);
        },
        [this, productName, addBreadcrumb](const Load &load, const TurnoverResponse &answer) {
            // Ends the trail with a product crumb, which is how onReportItemTapped() knows that
            // the rows showing are orders.
            finishLevel(load,
                { reportFromTurnoverResponse(answer), answer.total, false,
                    addBreadcrumb ? Trail::append : Trail::keep,
                    { TurnoverBreadcrumbKind::product, productName, {}, {} }, t().order() });
        });
}

template <class State>
QCoro::Task<> TurnoverDrilldownCubit<State>::getOrder(QString label, QString orderUid)
{
    co_await readLevel(
        [this, orderUid] { return m_orders.getOrder(orderUid, storeOrThrow(), m_tenantUid); },
        [this, label](const Load &load, const Order &order) {
            // The check is made here because this answer doesn't pass through finishLevel(): the
            // order is added to the state, while the rows, the total and m_unsorted remain those
            // of the order list.
            if (!isCurrent(load))
                return;
            TurnoverReportBaseState next = base();
            next.status = AsyncStatus::complete;
            next.breadcrumbs
                = buildBreadcrumbs(true, { TurnoverBreadcrumbKind::order, label, {}, load.tapped });
            next.order = AsyncData<Order>::complete(order);
            next.reportNameColumnLabel = t().product();
            emitBase(std::move(next), true);
        });
}

template <class State>
QCoro::Task<> TurnoverDrilldownCubit<State>::onReportItemTapped(TurnoverReportItem item)
{
    const auto &trail = base().breadcrumbs;
    // Product rows and order rows share the type TurnoverResponseItem, so only the last crumb
    // tells them apart. Worked out before the first co_await, after which the trail may be a
    // different one.
    const bool ordersShowing
        = !trail.isEmpty() && trail.last().kind == TurnoverBreadcrumbKind::product;
    // Must be set before a load starts, since beginLoad() copies it for the new crumb.
    m_lastTappedItem = item;
    if (isTopLevelRow(item)) {
        co_await stepFromTopLevelRow(std::move(item));
        co_return;
    }
    if (const auto *group = std::get_if<ProductGroupReportTurnover>(&item)) {
        const ProductGroupReportTurnover row = *group;
        // Remembered for the step from a product to its orders, which needs the group as well as
        // the product's own id.
        m_selectedProductGroupUid = row.productGroupUid;
        // A group with children opens its subgroups; one without leads straight to its products.
        if (row.hasChildren)
            co_await getReportForProductGroups(row.text, row.productGroupUid);
        else
            co_await getReportForProducts(row.text, row.productGroupUid);
        co_return;
    }
    if (const auto *line = std::get_if<TurnoverResponseItem>(&item)) {
        const TurnoverResponseItem row = *line;
        if (!ordersShowing)
            co_await getReportForOrders(
                m_selectedProductGroupUid.value_or(QString()), row.text, row.id);
        else
            co_await getOrder(row.text, row.id);
    }
}

template <class State>
QCoro::Task<> TurnoverDrilldownCubit<State>::onBreadcrumbTapped(
    TurnoverReportBreadcrumb breadcrumb, int index)
{
    const auto &trail = base().breadcrumbs;
    // The last crumb is where the report stands, so tapping it does nothing: of four crumbs, 0 to
    // 2 are accepted. An empty trail is turned away here too.
    if (index < 0 || index >= trail.size() - 1)
        co_return;
    // Cut before loading: the reloads below pass false for addBreadcrumb and rely on the trail
    // ending at the tapped crumb, and failLoad() sees from it that the old rows belong elsewhere.
    cutTrail(index);
    switch (breadcrumb.kind) {
    case TurnoverBreadcrumbKind::root:
        co_await loadTopLevel();
        co_return;
    case TurnoverBreadcrumbKind::store:
    case TurnoverBreadcrumbKind::seller:
        co_await reloadTopGroups(std::move(breadcrumb));
        co_return;
    case TurnoverBreadcrumbKind::productGroup:
        // A crumb without an item can't say what to load; the trail is then cut and nothing is
        // requested.
        if (breadcrumb.item) {
            if (const auto *group = std::get_if<ProductGroupReportTurnover>(&*breadcrumb.item)) {
                const ProductGroupReportTurnover row = *group;
                // Back to this crumb's group, or a product tapped next would be looked up under
                // the deeper group left behind.
                m_selectedProductGroupUid = row.productGroupUid;
                if (row.hasChildren)
                    co_await getReportForProductGroups(row.text, row.productGroupUid, false);
                else
                    co_await getReportForProducts(row.text, row.productGroupUid, false);
            }
        }
        co_return;
    case TurnoverBreadcrumbKind::product:
    case TurnoverBreadcrumbKind::order:
        if (breadcrumb.item) {
            if (const auto *line = std::get_if<TurnoverResponseItem>(&*breadcrumb.item)) {
                const TurnoverResponseItem row = *line;
                co_await getReportForOrders(
                    m_selectedProductGroupUid.value_or(QString()), row.text, row.id, false);
            }
        }
        co_return;
    }
}

template <class State> void TurnoverDrilldownCubit<State>::cutTrail(int index)
{
    TurnoverReportBaseState next = base();
    // Keeps the tapped crumb itself: index 1 of four leaves crumbs 0 and 1.
    next.breadcrumbs = next.breadcrumbs.mid(0, index + 1);
    emitBase(std::move(next));
}

template <class State> QCoro::Task<> TurnoverDrilldownCubit<State>::onGoToPreviousBreadcrumb()
{
    const auto &trail = base().breadcrumbs;
    // With the top level alone, or no trail yet, there is nothing to go back to.
    if (trail.size() < 2)
        co_return;
    const int index = int(trail.size()) - 2;
    // The crumb is copied into the parameter, so it outlives the trail that cutTrail() replaces.
    co_await onBreadcrumbTapped(trail[index], index);
}

template <class State>
QCoro::Task<> TurnoverDrilldownCubit<State>::onDateRangeChanged(DateRange range)
{
    TurnoverReportBaseState next = base();
    next.dateRange = std::move(range);
    // The new period is in the state before the load starts. If the load fails, failLoad() finds
    // it differs from the period of the old rows and drops them.
    emitBase(std::move(next));
    co_await loadTopLevel();
}

template <class State> QCoro::Task<> TurnoverDrilldownCubit<State>::onRetry()
{
    // Starts over at the top level, whichever level failed.
    co_await loadTopLevel();
}

template <class State>
void TurnoverDrilldownCubit<State>::onSortChanged(TurnoverReportSortField field)
{
    const auto [direction, sortField]
        = nextSortAfterTap(base().sortDirection, base().sortField, field);
    TurnoverReportBaseState next = base();
    // Sorted from the cached answer; the status, the total and the trail stay as they are.
    next.reports = sortTurnoverReports(m_unsorted, direction, sortField);
    next.sortField = sortField;
    next.sortDirection = direction;
    emitBase(std::move(next));
}

// The member bodies are in this source file, so other files can link only against the states
// instantiated here. A report with a new state type needs its own line.
template class TurnoverDrilldownCubit<QuickTotalsState>;
template class TurnoverDrilldownCubit<SellerReportState>;
