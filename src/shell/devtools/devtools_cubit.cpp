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
    QList<HTTPResponseLogEntry> answers = m_store.searchResponses(text, state().filter);
    QList<qint64> times;
    times.reserve(answers.size());
    for (const auto &answer : answers)
        times.append(answer.timestamp.toMSecsSinceEpoch());
    // The rows are placed by their answers' indices, and each entry is
    // moved once, into its row: sorting the entries themselves was most of
    // what opening a full log cost.
    struct Row {
        qsizetype answer; // its newest answer
        int count;
    };
    QList<Row> rows;
    rows.reserve(answers.size());
    const bool grouped = state().groupIdenticalRequests;
    if (!grouped) {
        for (qsizetype i = 0; i < answers.size(); ++i)
            rows.append({ i, 1 });
    } else {
        QHash<QString, qsizetype> rowOfKey;
        for (qsizetype i = 0; i < answers.size(); ++i) {
            const QString key = groupingKey(answers.at(i));
            const auto found = rowOfKey.constFind(key);
            if (found == rowOfKey.cend()) {
                rowOfKey.insert(key, rows.size());
                rows.append({ i, 1 });
                continue;
            }
            Row &row = rows[*found];
            ++row.count;
            // Of equal times, the one recorded first stands for the group.
            if (times.at(i) > times.at(row.answer))
                row.answer = i;
        }
    }
    // Newest first; equal times keep the order of recording (or of the
    // groups' first answers).
    std::stable_sort(rows.begin(), rows.end(),
        [&times](const Row &a, const Row &b) { return times.at(a.answer) > times.at(b.answer); });
    QList<HTTPResponseLogItem> items;
    items.reserve(rows.size());
    for (const Row &row : rows) {
        HTTPResponseLogEntry &entry = answers[row.answer];
        items.append(grouped ? HTTPResponseLogItem::makeGrouped(row.count, std::move(entry))
                             : HTTPResponseLogItem(std::move(entry)));
    }
    DevtoolsState next = state().copyWith({}, {}, {}, std::move(items));
    next.query = text;
    emitState(std::move(next));
}
