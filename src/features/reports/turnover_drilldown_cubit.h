#pragma once
// The drill-down shared by the quick totals and the seller report: from the
// top level (stores, or one store's sellers) down to a store's or seller's
// product groups, their sub-groups, a group's products, a product's orders
// and one order, each level one request for the chosen period. The trail
// of breadcrumbs leads back to any earlier level, which is asked for again.
//
// Loads are not queued: while one runs the trail and the keys stay live,
// so another can start. Only the answer of the latest load is applied,
// with its trail; an answer for a level the user already left is dropped,
// so what is shown always matches the trail above it.
//
// The reports bind their own steps (the top level, the step from a
// top-level row, the store and the seller filter) through the virtual
// operations below.

#include "data/models/orders/order_model.h"
#include "data/support/async/async_data.h"
#include "data/support/async/async_status.h"
#include "data/support/cubit/cubit.h"
#include "data/support/dates/date_range.h"
#include "features/reports/turnover_report.h"

#include <QCoroTask>

#include <exception>
#include <optional>

class OrderRepository;
class ReportsRepository;

enum class TurnoverBreadcrumbKind { root, store, seller, productGroup, product, order };

struct TurnoverReportBreadcrumb {
    TurnoverBreadcrumbKind kind = TurnoverBreadcrumbKind::root;
    QString text; // the label, store name, seller name, group or product text
    QString uid; // the store's or the seller's, where the kind has one
    // The record of the row tapped to reach the level; none on the root.
    std::optional<TurnoverReportItem> item = std::nullopt;

    bool operator==(const TurnoverReportBreadcrumb &) const = default;
};

struct TurnoverReportBaseState {
    AsyncStatus status = AsyncStatus::idle;
    DateRange dateRange = DateRange::today();
    QList<TurnoverReportBreadcrumb> breadcrumbs = {};
    QList<TurnoverReport> reports = {};
    std::optional<ReportTurnoverTotal> total = std::nullopt;
    QString reportNameColumnLabel = {};
    AsyncData<Order> order = {};
    bool showOrderDetails = false;
    TurnoverReportSortField sortField = TurnoverReportSortField::turnover;
    TurnoverReportSortDirection sortDirection = TurnoverReportSortDirection::none;
    // The failed load's message (a refusal's own text), while status is error.
    QString errorMessage = {};

    bool operator==(const TurnoverReportBaseState &) const = default;

    qint64 totalOrderCount() const { return total ? total->orderCount : 0; }
    qint64 totalTurnoverAmount() const { return total ? total->turnoverAmount : 0; }
    qint64 totalRevenueAmount() const { return total ? total->revenueAmount : 0; }
    qint64 totalDiscountAmount() const { return total ? total->discountAmount : 0; }
    qint64 totalRevenuePercent() const { return total ? total->revenuePercent : 0; }
    qint64 totalCostAmount() const { return total ? total->costAmount : 0; }
};

struct QuickTotalsState : TurnoverReportBaseState {
    bool operator==(const QuickTotalsState &) const = default;
};

struct SellerReportState : TurnoverReportBaseState {
    QString query = {}; // the search over the sellers
    bool operator==(const SellerReportState &) const = default;
};

template <class State> class TurnoverDrilldownCubit : public Cubit<State> {
public:
    // The state's sort applied to rows, which become the level's rows in
    // the backend's order.
    QList<TurnoverReport> applyAndCacheSort(const QList<TurnoverReport> &rows);
    QList<TurnoverReportBreadcrumb> buildBreadcrumbs(
        bool add, const TurnoverReportBreadcrumb &breadcrumb) const;

    QCoro::Task<> getReportForProductGroups(
        QString name, QString productGroupUid, bool addBreadcrumb = true);
    QCoro::Task<> getReportForProducts(
        QString name, QString productGroupUid, bool addBreadcrumb = true);
    QCoro::Task<> getReportForOrders(QString productGroupUid, QString productName,
        QString productUid, bool addBreadcrumb = true);
    QCoro::Task<> getOrder(QString label, QString orderUid);

    QCoro::Task<> onReportItemTapped(TurnoverReportItem item);
    QCoro::Task<> onBreadcrumbTapped(TurnoverReportBreadcrumb breadcrumb, int index);
    QCoro::Task<> onGoToPreviousBreadcrumb();
    QCoro::Task<> onDateRangeChanged(DateRange range);
    // After a failed load: the top level again, for the period shown.
    QCoro::Task<> onRetry();
    // Never asks the backend.
    virtual void onSortChanged(TurnoverReportSortField field);

protected:
    TurnoverDrilldownCubit(State initial, OrderRepository &orders, ReportsRepository &reports,
        QString tenantUid, QObject *parent);

    // The report's own steps.
    virtual QCoro::Task<> loadTopLevel() = 0;
    virtual bool isTopLevelRow(const TurnoverReportItem &item) const = 0;
    virtual QCoro::Task<> stepFromTopLevelRow(TurnoverReportItem item) = 0;
    // A store or seller crumb: its top product groups again, no crumb added.
    virtual QCoro::Task<> reloadTopGroups(TurnoverReportBreadcrumb breadcrumb) = 0;
    virtual std::optional<QString> selectedStoreUid() const = 0;
    virtual std::optional<QString> sellerFilter() const { return std::nullopt; }
    // Shows the trail cut to positions 0 to index before that level reloads.
    virtual void cutTrail(int index);
    // The rows shown are let go after a failed load (see failLoad); a
    // report that keeps rows of its own lets those go too.
    virtual void forgetRows() { }
    // The rows shown were read for this period and trail.
    void noteRowsFor(const TurnoverReportBaseState &shown)
    {
        m_rowsFor = std::make_pair(shown.dateRange, shown.breadcrumbs);
    }

    // One load from its start: the state shows it running, and the ticket
    // tells whether a later load has begun since.
    struct Load {
        quint64 ticket = 0;
        std::optional<TurnoverReportItem> tapped;
        typename CubitBase::LifeGuard alive;
    };
    Load beginLoad();
    bool isCurrent(const Load &load) const { return load.alive && load.ticket == m_loads; }
    enum class Trail { replaceWithRoot, append, keep };
    struct LevelResult {
        QList<TurnoverReport> rows;
        std::optional<ReportTurnoverTotal> total; // none keeps the shown totals
        bool keepTotal = false;
        Trail trail = Trail::keep;
        TurnoverReportBreadcrumb crumb; // the root, or the one appended
        QString nameColumnLabel;
    };
    // Applies a finished level when it is the latest load.
    void finishLevel(const Load &load, LevelResult result);
    void failLoad(const Load &load, const std::exception_ptr &failure);
    // One level read, start to end: the load begun, request() awaited (it
    // reads the period and the store, whose lack fails the load too), then
    // finish(load, answer), or the load failed; nothing of a holder gone.
    template <class Request, class Finish> QCoro::Task<> readLevel(Request request, Finish finish)
    {
        const Load load = beginLoad();
        try {
            auto answer = co_await request();
            if (load.alive)
                finish(load, answer);
        } catch (...) {
            if (load.alive) // no member is called on a holder that is gone
                failLoad(load, std::current_exception());
        }
    }
    // The state with the base fields replaced; the order hides unless shown.
    void emitBase(TurnoverReportBaseState base, bool showOrderDetails = false);
    const TurnoverReportBaseState &base() const { return this->state(); }
    // The period's bounds; std::invalid_argument when one is missing.
    std::pair<QDateTime, QDateTime> period() const;
    QString storeOrThrow() const;

    OrderRepository &m_orders;
    ReportsRepository &m_reports;
    QString m_tenantUid;
    std::optional<TurnoverReportItem> m_lastTappedItem;
    std::optional<QString> m_selectedProductGroupUid;
    QList<TurnoverReport> m_unsorted;
    std::optional<std::pair<DateRange, QList<TurnoverReportBreadcrumb>>> m_rowsFor;
    // By hand: one load for every level, whose status, rows and trail change together.
    quint64 m_loads = 0;
};

extern template class TurnoverDrilldownCubit<QuickTotalsState>;
extern template class TurnoverDrilldownCubit<SellerReportState>;
