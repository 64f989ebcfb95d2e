#include "data/support/search/search_run.h"

#include "data/support/search/paginated_search_state.h"
#include "foundation/clock.h"

// Developer lines, off unless the rules ask for them
// (QT_LOGGING_RULES="zadu.data.search.debug=true").
Q_LOGGING_CATEGORY(lcInfinitePaginationSearch, "zadu.data.search", QtInfoMsg)

QString toString(PaginatedSearchStatus status)
{
    static const char *const names[] = { "initial", "firstPageSearching", "firstPageError",
        "nextPageSearching", "nextPageError", "success" };
    return QStringLiteral("PaginatedSearchStatus.") + QLatin1String(names[int(status)]);
}

QString toString(HeaderSortStateENUM state)
{
    static const char *const names[] = { "none", "ascending", "descending" };
    return QStringLiteral("HeaderSortStateENUM.") + QLatin1String(names[int(state)]);
}

SearchRun SearchRun::finished(bool cancelled) const
{
    SearchRun done = *this;
    done.endTime = Clock::currentDateTime();
    done.inProgress = false;
    done.isCancelled = cancelled || isCancelled;
    return done;
}

QString SearchRun::line() const
{
    return QStringLiteral("Search run #%1 \"%2\"").arg(id).arg(query);
}

SearchRun SearchRunLog::start(const QString &query)
{
    if (!m_runs.isEmpty() && m_runs.last().inProgress)
        m_runs.last() = m_runs.last().finished(true);
    SearchRun run;
    run.id = m_nextId++;
    run.query = query;
    run.startTime = Clock::currentDateTime();
    m_runs << run;
    return run;
}

std::optional<SearchRun> SearchRunLog::latest() const
{
    if (m_runs.isEmpty())
        return std::nullopt;
    return m_runs.last();
}

bool SearchRunLog::isInProgress() const
{
    return !m_runs.isEmpty() && m_runs.last().inProgress;
}

bool SearchRunLog::isCurrent(const SearchRun &run) const
{
    return !m_runs.isEmpty() && m_runs.last().id == run.id && m_runs.last().inProgress;
}

void SearchRunLog::markCancelled(const SearchRun &run, const QString &reason)
{
    qCDebug(lcInfinitePaginationSearch).noquote()
        << run.line() + QStringLiteral(" cancelled: ") + reason;
    finish(run, true);
}

void SearchRunLog::markCompleted(const SearchRun &run)
{
    qCDebug(lcInfinitePaginationSearch).noquote()
        << run.line() + QStringLiteral(" completed successfully");
    finish(run, false);
}

void SearchRunLog::markFailed(const SearchRun &run, const QString &error)
{
    qCDebug(lcInfinitePaginationSearch).noquote()
        << run.line() + QStringLiteral(" failed with error: ") + error;
    finish(run, false);
}

void SearchRunLog::cancelLatest(const QString &reason)
{
    if (isInProgress())
        markCancelled(m_runs.last(), reason);
}

void SearchRunLog::finish(const SearchRun &run, bool cancelled)
{
    // By id: the stored copy may already be finished (a run superseded while
    // it fetched), and finishing it again must not move its end time.
    for (auto &stored : m_runs) {
        if (stored.id == run.id) {
            if (stored.inProgress)
                stored = stored.finished(cancelled);
            return;
        }
    }
}

void SearchRunLog::writeStatistics() const
{
    for (const auto &run : m_runs) {
        const qint64 duration = run.endTime ? run.startTime.msecsTo(*run.endTime) : 0;
        const QString status = run.inProgress ? QStringLiteral("in_progress")
            : run.isCancelled                 ? QStringLiteral("cancelled")
                                              : QStringLiteral("completed");
        qCDebug(lcInfinitePaginationSearch).noquote().nospace()
            << "{id: " << run.id << ", query: " << run.query
            << ", startTime: " << run.startTime.toString(Qt::ISODateWithMs) << ", endTime: "
            << (run.endTime ? run.endTime->toString(Qt::ISODateWithMs) : QStringLiteral("null"))
            << ", duration: " << duration << ", status: " << status << '}';
    }
}
