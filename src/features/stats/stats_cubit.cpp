#include "features/stats/stats_cubit.h"

#include "data/repository/reports_repository.h"
#include "data/support/dates/date_range.h"
#include "data/support/dates/date_utils.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <cmath>
#include <stdexcept>

namespace StatsDateIntervalOptionX {

QList<StatsDateIntervalOption> all()
{
    using O = StatsDateIntervalOption;
    return { O::today, O::lastWeek, O::lastMonth, O::lastQuarter, O::lastYear };
}

} // namespace StatsDateIntervalOptionX

bool isDownwardTrend(double percentage)
{
    return std::signbit(percentage);
}

StatsCubit::StatsCubit(ReportsRepository &repository, QString tenantUid,
    std::optional<QString> tenantUserUid, QObject *parent)
    : Cubit(StatsState {}, parent)
    , m_repository(repository)
    , m_tenantUid(std::move(tenantUid))
    , m_tenantUserUid(std::move(tenantUserUid))
{
}

QCoro::Task<> StatsCubit::onFetchAllStats(std::optional<StatsDateIntervalOption> dateInterval)
{
    if (dateInterval) {
        StatsState next = state();
        next.dateInterval = *dateInterval;
        emitState(next);
    }
    co_await onFetchUserStats();
}

QCoro::Task<> StatsCubit::onFetchUserStats()
{
    const auto alive = lifeGuard();
    const quint64 fetch = ++m_fetches;
    const StatsDateIntervalOption option = state().dateInterval;
    const StatsDateRange period = dateRange(option);
    const StatsDateRange compare = dateRangeCompare(option);
    std::optional<StatsCompareModel> model;
    std::exception_ptr failure;
    try {
        if (!m_tenantUserUid)
            throw std::runtime_error("the signed-in user has no tenant user record");
        const DateRange compareRange { DateRangeIntervalTypeENUM::custom, compare.start,
            compare.end };
        const DateRange periodRange { DateRangeIntervalTypeENUM::custom, period.start, period.end };
        auto read = m_repository.getUserSalesStatsWithCompare(
            compareRange, periodRange, m_tenantUid, *m_tenantUserUid);
        model = co_await std::move(read);
    } catch (...) {
        failure = std::current_exception();
    }
    // A later fetch (another period chosen meanwhile) owns the figures.
    if (!alive || fetch != m_fetches)
        co_return;
    StatsState next = state();
    next.userStats = failure ? AsyncData<StatsCompareModel>::failed(exceptionMessage(failure))
                             : AsyncData<StatsCompareModel>::complete(*model);
    emitState(next);
}
