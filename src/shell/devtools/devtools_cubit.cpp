#include "shell/devtools/devtools_cubit.h"

#include <QHash>

#include <algorithm>

namespace {

template <class T> QList<T> toggled(QList<T> list, T value)
{
    if (list.contains(value))
        list.removeAll(value);
    else
        list.append(value);
    return list;
}

void sortNewestFirst(QList<HTTPResponseLogItem> &rows)
{
    std::stable_sort(
        rows.begin(), rows.end(), [](const HTTPResponseLogItem &a, const HTTPResponseLogItem &b) {
            return b.compareTo(a) < 0;
        });
}

} // namespace

int DevtoolsState::totalLogsCount() const
{
    if (!groupIdenticalRequests)
        return int(logItems.size());
    int total = 0;
    for (const auto &item : logItems)
        total += item.count;
    return total;
}

DevtoolsState DevtoolsState::copyWith(std::optional<HTTPLogFilter> filter,
    std::optional<bool> groupIdenticalRequests, std::optional<bool> isLoggingEnabled,
    std::optional<QList<HTTPResponseLogItem>> logItems) const
{
    DevtoolsState next = *this;
    if (filter)
        next.filter = std::move(*filter);
    if (groupIdenticalRequests)
        next.groupIdenticalRequests = *groupIdenticalRequests;
    if (isLoggingEnabled)
        next.isLoggingEnabled = *isLoggingEnabled;
    if (logItems)
        next.logItems = std::move(*logItems);
    return next;
}

DevtoolsCubit::DevtoolsCubit(HTTPLogRepository &store, QObject *parent)
    : Cubit(DevtoolsState {}, parent)
    , m_store(store)
{
}

QString DevtoolsCubit::groupingKey(const HTTPResponseLogEntry &entry)
{
    const QUrl url(entry.url);
    const QString query = url.query(QUrl::FullyEncoded);
    return query.isEmpty() ? url.path(QUrl::FullyEncoded)
                           : url.path(QUrl::FullyEncoded) + u'?' + query;
}

void DevtoolsCubit::onInit()
{
    emitState(state().copyWith({}, {}, m_store.isEnabled()));
    emitResults();
}

void DevtoolsCubit::onSearchChanged(const QString &text)
{
    emitResults(text);
}

void DevtoolsCubit::onMethodFilterToggled(Method method)
{
    const HTTPLogFilter &filter = state().filter;
    emitState(state().copyWith(filter.copyWith(toggled(filter.methods, method), {})));
    emitResults();
}

void DevtoolsCubit::onStatusCodeFilterToggled(HTTPStatusCode code)
{
    const HTTPLogFilter &filter = state().filter;
    emitState(state().copyWith(filter.copyWith({}, toggled(filter.statusCodes, code))));
    emitResults();
}

void DevtoolsCubit::onToggleGroupIdenticalRequests()
{
    emitState(state().copyWith({}, !state().groupIdenticalRequests));
    emitResults();
}

void DevtoolsCubit::onLoggingPaused()
{
    m_store.setEnabled(false);
    emitState(state().copyWith({}, {}, false));
}

void DevtoolsCubit::onLoggingResumed()
{
    m_store.setEnabled(true);
    emitState(state().copyWith({}, {}, true));
}

void DevtoolsCubit::onClearLogs()
{
    m_store.clear();
    emitState(state().copyWith({}, {}, {}, QList<HTTPResponseLogItem> {}));
}

void DevtoolsCubit::emitResults(std::optional<QString> query)
{
    const QString text = query.value_or(state().query);
    const auto answers = m_store.searchResponses(text, state().filter);
    QList<HTTPResponseLogItem> rows;
    if (!state().groupIdenticalRequests) {
        rows.reserve(answers.size());
        for (const auto &answer : answers)
            rows.append(HTTPResponseLogItem(answer));
        sortNewestFirst(rows);
    } else {
        QList<QString> order;
        QHash<QString, QList<HTTPResponseLogItem>> groups;
        for (const auto &answer : answers) {
            const QString key = groupingKey(answer);
            auto found = groups.find(key);
            if (found == groups.end()) {
                order.append(key);
                found = groups.insert(key, {});
            }
            found->append(HTTPResponseLogItem(answer));
        }
        for (const QString &key : order) {
            QList<HTTPResponseLogItem> &group = groups[key];
            sortNewestFirst(group);
            rows.append(HTTPResponseLogItem::makeGrouped(int(group.size()), group.first().entry));
        }
        sortNewestFirst(rows);
    }
    DevtoolsState next = state().copyWith({}, {}, {}, std::move(rows));
    next.query = text;
    emitState(std::move(next));
}
