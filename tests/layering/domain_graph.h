#pragma once
// The domain rule, read off the source tree: the folders under
// src/features are domains, an include of another domain's header is an
// edge between them, and the edges form no cycle. domain_edges.txt lists
// the edges as the domains stand; an include that closes a cycle goes
// through the registry of screens the shell fills instead.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace domain_graph {

// "from -> to" with one file that makes the edge, in order.
using Edges = QMap<QString, QString>;

inline QString edge(const QString &from, const QString &to)
{
    return from + QStringLiteral(" -> ") + to;
}

// The edges between the domains under featuresRoot.
inline Edges readEdges(const QString &featuresRoot)
{
    static const QRegularExpression quoted(
        QStringLiteral("^\\s*#\\s*include\\s+\"features/([^/\"]+)/"),
        QRegularExpression::MultilineOption);
    const QDir root(featuresRoot);
    Edges edges;
    QDirIterator it(
        featuresRoot, { u"*.h"_qs, u"*.cpp"_qs }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = root.relativeFilePath(it.next());
        if (!file.contains(u'/'))
            continue;
        const QString from = file.section(u'/', 0, 0);
        QFile source(it.filePath());
        if (!source.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(source.readAll());
        for (auto m = quoted.globalMatch(text); m.hasNext();) {
            const QString to = m.next().captured(1);
            if (to != from && !edges.contains(edge(from, to)))
                edges.insert(edge(from, to), file);
        }
    }
    return edges;
}

// The allowed list: one "from -> to" a line; "#" starts a comment.
inline QSet<QString> readAllowed(const QString &path)
{
    QSet<QString> allowed;
    QFile list(path);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return allowed;
    for (QString line : QString::fromUtf8(list.readAll()).split(u'\n')) {
        line = line.section(u'#', 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        const QString from = line.section(QStringLiteral("->"), 0, 0).trimmed();
        const QString to = line.section(QStringLiteral("->"), 1).trimmed();
        allowed.insert(edge(from, to));
    }
    return allowed;
}

// The shortest way from `from` to `to` along the edges, both ends
// included; empty when there is none.
inline QStringList pathBetween(const QSet<QString> &edges, const QString &from, const QString &to)
{
    QHash<QString, QStringList> next;
    for (const QString &e : edges)
        next[e.section(QStringLiteral(" -> "), 0, 0)] << e.section(QStringLiteral(" -> "), 1);
    QHash<QString, QString> cameFrom;
    QStringList queue { from };
    QSet<QString> seen { from };
    while (!queue.isEmpty()) {
        const QString at = queue.takeFirst();
        if (at == to) {
            QStringList path { to };
            for (QString step = to; step != from; step = cameFrom.value(step))
                path.prepend(cameFrom.value(step));
            return path;
        }
        QStringList onward = next.value(at);
        onward.sort();
        for (const QString &n : std::as_const(onward)) {
            if (!seen.contains(n)) {
                seen.insert(n);
                cameFrom.insert(n, at);
                queue << n;
            }
        }
    }
    return {};
}

// Each edge that lies on a cycle, with the cycle it closes:
// "a -> b closes a -> b -> c -> a". Edges outside `allowed` are marked new.
inline QStringList cycles(const QSet<QString> &edges, const QSet<QString> &allowed = {})
{
    QStringList found;
    for (const QString &e : edges) {
        const QString from = e.section(QStringLiteral(" -> "), 0, 0);
        const QString to = e.section(QStringLiteral(" -> "), 1);
        const QStringList back = pathBetween(edges, to, from);
        if (back.isEmpty())
            continue;
        found << e
                + (allowed.isEmpty() || allowed.contains(e) ? QString() : QStringLiteral(" (new)"))
                + QStringLiteral(" closes ") + from + QStringLiteral(" -> ")
                + back.join(QStringLiteral(" -> "));
    }
    found.sort();
    return found;
}

// The edges not in the allowed list, each with the file that makes it.
inline QStringList unlisted(const Edges &edges, const QSet<QString> &allowed)
{
    QStringList out;
    for (auto it = edges.cbegin(); it != edges.cend(); ++it)
        if (!allowed.contains(it.key()))
            out.append(it.key() + QStringLiteral(" from ") + it.value());
    return out;
}

} // namespace domain_graph
