/*
 * Flattens a JSON body into one vector of nodes, each member before its children, and derives
 * folding, search and the shown rows from it by index. The nodes are built once in the constructor
 * and point into the held body; later calls change only the fold state and the matches. Whatever
 * changes which rows show ends in invalidate(), and visibleRows() rebuilds its cached list at the
 * next call.
 */
#include "shell/devtools/json_tree_model.h"

#include <QLocale>

JsonTreeModel::JsonTreeModel(wire::JsonObject body)
    : m_body(std::move(body))
{
    // Walks m_body and not the moved-from parameter, because the nodes keep pointers to its
    // values. The root object gets no node of its own, so an empty body gives no rows.
    for (const wire::JsonMember &member : m_body) {
        const auto index = int(m_nodes.size());
        m_nodes.push_back(
            { .parent = -1, .depth = 0, .label = member.key, .value = &member.value });
        flatten(member.value, index, 0);
    }
}

void JsonTreeModel::flatten(const wire::Json &value, int self, int depth)
{
    // Built iteratively per level; `self` is the node of `value`.
    if (value.isObject()) {
        // The node is looked up by index at each use: the push_back calls below can reallocate
        // m_nodes, and a reference held across them would dangle.
        m_nodes[std::size_t(self)].kind = Kind::object;
        m_nodes[std::size_t(self)].childCount = int(value.toObject().size());
        for (const wire::JsonMember &member : value.toObject()) {
            const auto index = int(m_nodes.size());
            m_nodes.push_back({ .parent = self,
                .depth = depth + 1,
                .label = member.key,
                .value = &member.value });
            flatten(member.value, index, depth + 1);
        }
    } else if (value.isArray()) {
        m_nodes[std::size_t(self)].kind = Kind::array;
        m_nodes[std::size_t(self)].childCount = int(value.toArray().size());
        int position = 0;
        for (const wire::Json &element : value.toArray()) {
            const auto index = int(m_nodes.size());
            m_nodes.push_back({ .parent = self,
                .depth = depth + 1,
                .label = QString::number(position++),
                .value = &element });
            flatten(element, index, depth + 1);
        }
    }
    // Set after the children are appended, so it closes the subtree. For {"a":{"b":1,"c":2},"d":3}
    // the nodes are a=0, b=1, c=2, d=3; a ends at 3 and b at 2.
    m_nodes[std::size_t(self)].end = int(m_nodes.size());
}

QString JsonTreeModel::pathOf(int index) const
{
    QStringList parts;
    for (int at = index; at >= 0; at = node(at).parent)
        parts.prepend(node(at).label);
    parts.prepend(QStringLiteral("$"));
    return parts.join(u'.');
}

QString JsonTreeModel::valueText(const wire::Json &value)
{
    switch (value.type()) {
    case wire::Json::Type::Null:
        return QStringLiteral("null");
    case wire::Json::Type::String:
        return value.toString();
    case wire::Json::Type::Bool:
    case wire::Json::Type::Integer:
    case wire::Json::Type::Double:
        return QString::fromUtf8(value.toText());
    case wire::Json::Type::Array:
    case wire::Json::Type::Object:
        return QString::fromUtf8(value.toText());
    }
    return {};
}

bool JsonTreeModel::isHeader(int index) const
{
    const Node &n = node(index);
    return n.kind != Kind::scalar && n.childCount > 0;
}

bool JsonTreeModel::isExpanded(int index) const
{
    // A row above a match stays open whatever was set by hand, until the next setSearch() drops it
    // from the set.
    if (m_forcedOpen.contains(index))
        return true;
    return m_overrides.value(index, m_defaultExpanded);
}

void JsonTreeModel::toggle(int index)
{
    m_overrides[index] = !isExpanded(index);
    invalidate();
}

void JsonTreeModel::expandAll()
{
    m_defaultExpanded = true;
    m_overrides.clear();
    invalidate();
}

void JsonTreeModel::collapseAll()
{
    m_defaultExpanded = false;
    m_overrides.clear();
    invalidate();
}

void JsonTreeModel::setSearch(const QString &text)
{
    m_matches.clear();
    m_matched.clear();
    m_forcedOpen.clear();
    m_current = 0;
    if (!text.isEmpty()) {
        const QString needle = text.toLower();
        // The nodes are in tree order already: a member before its children.
        for (int i = 0; i < nodeCount(); ++i) {
            const Node &n = node(i);
            const bool byLabel = n.label.toLower().contains(needle);
            // An object or array matches by its label only; its text would repeat what its
            // descendants match on their own.
            const bool byValue
                = n.kind == Kind::scalar && valueText(*n.value).toLower().contains(needle);
            if (!byLabel && !byValue)
                continue;
            m_matches.append(i);
            m_matched.insert(i);
            // Stops at the first ancestor already forced open, since the pass that inserted it
            // inserted those above it too.
            for (int at = n.parent; at >= 0 && !m_forcedOpen.contains(at); at = node(at).parent)
                m_forcedOpen.insert(at);
        }
    }
    invalidate();
}

int JsonTreeModel::currentMatchNode() const
{
    return m_matches.isEmpty() ? -1 : m_matches.at(m_current);
}

void JsonTreeModel::nextMatch()
{
    if (m_matches.isEmpty())
        return;
    m_current = int((m_current + 1) % m_matches.size());
}

void JsonTreeModel::previousMatch()
{
    if (m_matches.isEmpty())
        return;
    // The size is added before the modulo so the left side is not negative: from match 0 of 5, (0
    // - 1 + 5) % 5 gives 4, the last one.
    m_current = int((m_current - 1 + m_matches.size()) % m_matches.size());
}

QString JsonTreeModel::counterText() const
{
    if (m_matches.isEmpty())
        return QStringLiteral("0 / 0");
    return QString::number(m_current + 1) + QStringLiteral(" / ")
        + QString::number(m_matches.size());
}

const QList<int> &JsonTreeModel::visibleRows() const
{
    if (m_rowsValid)
        return m_rows;
    m_rows.clear();
    for (int i = 0; i < nodeCount();) {
        m_rows.append(i);
        const Node &n = node(i);
        // A folded header jumps to the end of its subtree: in the flatten() example, folding a
        // goes from 0 straight to 3, leaving rows a and d.
        i = (isHeader(i) && !isExpanded(i)) ? n.end : i + 1;
    }
    m_rowsValid = true;
    return m_rows;
}
