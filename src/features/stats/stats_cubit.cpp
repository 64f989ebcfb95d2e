/*
 * Holds the chosen statistics period and loads the sales figures for it together with those of the
 * period compared with. A new choice goes into the state first, and the fetch then takes its dates
 * from there. The outcome comes back into the state as the user's figures.
 */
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
    // The period dialog builds its tiles from this list, so an option left out here is not offered
    // there.
    return { O::today, O::lastWeek, O::lastMonth, O::lastQuarter, O::lastYear };
}

} // namespace StatsDateIntervalOptionX

bool isDownwardTrend(double percentage)
{
    // Reads the sign bit instead of comparing with 0, because -0.0 < 0 is false and would count as
    // up.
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
        // Emitted before the fetch, which reads the option from the state; the other way round it
        // would ask for the old period.
        emitState(next);
    }
    co_await onFetchUserStats();
}

QCoro::Task<> StatsCubit::onFetchUserStats()
{
    using Figures = AsyncData<StatsCompareModel>;
    const StatsDateIntervalOption option = state().dateInterval;
    const StatsDateRange period = dateRange(option);
    const StatsDateRange compare = dateRangeCompare(option);
    auto read
        = [repository = &m_repository, tenantUid = m_tenantUid, tenantUserUid = m_tenantUserUid,
              period, compare]() -> QCoro::Task<StatsCompareModel> {
        // Thrown inside the read, so a missing user takes the same path as a failed request.
        if (!tenantUserUid)
            throw std::runtime_error("the signed-in user has no tenant user record");
        const DateRange compareRange { DateRangeIntervalTypeENUM::custom, compare.start,
            compare.end };
        const DateRange periodRange { DateRangeIntervalTypeENUM::custom, period.start, period.end };
        // Both ranges have the same type, so swapping them would still compile but turn the
        // comparison round.
        co_return co_await repository->getUserSalesStatsWithCompare(
            compareRange, periodRange, tenantUid, *tenantUserUid);
    };
    // A later fetch (another period chosen meanwhile) owns the figures.
    co_await run<Figures>(
        m_fetches,
        [](const StatsState &now, Figures figures) {
            // The figures shown stay until the new ones are there.
            if (figures.isInProgress())
                return now;
            StatsState next = now;
            next.userStats = std::move(figures);
            return next;
        },
        std::move(read));
}
