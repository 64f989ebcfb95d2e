#pragma once
// The typed searches of one search list, oldest first: each text the user
// typed is a run, and only the latest run may put its answer on the screen.

#include <QDateTime>
#include <QList>
#include <QLoggingCategory>
#include <QString>

#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcInfinitePaginationSearch)

struct SearchRun {
    int id = 0;
    QString query = {}; // normalized
    QDateTime startTime = {};
    std::optional<QDateTime> endTime = std::nullopt;
    bool inProgress = true;
    bool isCancelled = false;

    bool operator==(const SearchRun &) const = default;

    SearchRun finished(bool cancelled) const;
    // "Search run #3 "abc""
    QString line() const;
};

class SearchRunLog {
public:
    // Ends the latest run if it still runs (cancelled, without a log line),
    // then opens a new one.
    SearchRun start(const QString &query);

    const QList<SearchRun> &runs() const { return m_runs; }
    std::optional<SearchRun> latest() const;
    bool isInProgress() const;
    // The run is the latest and still running: its answer may be shown.
    bool isCurrent(const SearchRun &run) const;

    void markCancelled(const SearchRun &run, const QString &reason);
    void markCompleted(const SearchRun &run);
    void markFailed(const SearchRun &run, const QString &error);
    // Cancelling a search closes its run, so page requests are not held back
    // by a run that will never finish.
    void cancelLatest(const QString &reason);

    // One developer-log entry per run.
    void writeStatistics() const;

private:
    void finish(const SearchRun &run, bool cancelled);

    QList<SearchRun> m_runs;
    int m_nextId = 0;
};
