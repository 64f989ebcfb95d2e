#pragma once
// The state of the request log dialog: the rows of the store that pass the
// search and the filter chips, newest first, optionally with identical
// requests folded into one row; and the store's pause, resume and clear.
// The rows are a snapshot, computed when the dialog opens and after each
// search, filter or grouping change, never because an exchange arrived.

#include "api/devtools/http_log_repository.h"
#include "data/support/cubit/cubit.h"

struct DevtoolsState {
    QString query = {};
    HTTPLogFilter filter = {};
    QList<HTTPResponseLogItem> logItems = {};
    bool isLoggingEnabled = true;
    bool groupIdenticalRequests = false;

    // The number of answers that pass the search and the filter.
    int totalLogsCount() const;

    DevtoolsState copyWith(std::optional<HTTPLogFilter> filter = {},
        std::optional<bool> groupIdenticalRequests = {}, std::optional<bool> isLoggingEnabled = {},
        std::optional<QList<HTTPResponseLogItem>> logItems = {}) const;
    bool operator==(const DevtoolsState &) const = default;
};

class DevtoolsCubit : public Cubit<DevtoolsState> {
    Q_OBJECT
public:
    explicit DevtoolsCubit(
        HTTPLogRepository &store = HTTPLogRepository::instance(), QObject *parent = nullptr);

    void onInit();
    void onSearchChanged(const QString &text);
    void onMethodFilterToggled(Method method);
    void onStatusCodeFilterToggled(HTTPStatusCode code);
    void onToggleGroupIdenticalRequests();
    void onLoggingPaused();
    void onLoggingResumed();
    void onClearLogs();

    // The grouping key of an answer: its URL's path, and "?" and the query
    // when there is one; scheme, host and verb are not part of it.
    static QString groupingKey(const HTTPResponseLogEntry &entry);

private:
    void emitResults(std::optional<QString> query = std::nullopt);

    HTTPLogRepository &m_store;
};
