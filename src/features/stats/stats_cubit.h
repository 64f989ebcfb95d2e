#pragma once
// The signed-in user's own sales figures on the keyboard sale home, each
// compared with the period of the same length just before it. Only the
// answer of the latest fetch is applied: a slow answer for an earlier
// period never replaces the figures of the period chosen after it.

#include "data/models/reports/turnover_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "data/support/enums/client_enums.h"

#include <QDateTime>
#include <QString>

#include <optional>

class ReportsRepository;

namespace StatsDateIntervalOptionX {
// The options in the order the period dialog lists them.
QList<StatsDateIntervalOption> all();
} // namespace StatsDateIntervalOptionX

struct StatsState {
    AsyncData<StatsCompareModel> userStats = {};
    StatsDateIntervalOption dateInterval = StatsDateIntervalOption::today;

    bool operator==(const StatsState &) const = default;
    std::optional<QString> errorMessage() const
    {
        return userStats.isError() ? userStats.error : std::nullopt;
    }
};

class StatsCubit : public Cubit<StatsState> {
    Q_OBJECT
public:
    StatsCubit(ReportsRepository &repository, QString tenantUid,
        std::optional<QString> tenantUserUid, QObject *parent = nullptr);

    QCoro::Task<> onFetchAllStats(
        std::optional<StatsDateIntervalOption> dateInterval = std::nullopt);
    QCoro::Task<> onFetchUserStats();

private:
    ReportsRepository &m_repository;
    QString m_tenantUid;
    std::optional<QString> m_tenantUserUid;
    LatestRequest m_fetches;
};

// The card's trend: up and green from 0 on, down and red below (negative zero too).
bool isDownwardTrend(double percentage);
