#pragma once
// The state of the JSON tree view: the body flattened into nodes in tree
// order, which rows are unfolded (by hand, by "Expand all"/"Collapse all",
// and forced open around search matches), the matches and the current one,
// and the list of rows to show. Nodes are told apart by their index, so two
// keys that give the same dotted path ("a.b" and "a" > "b") are still two
// rows; paths are what the view names and copies.
//
// Kept apart from the widget so that a 5 MB body costs one pass to flatten
// and one pass per fold or search, and the widget paints only what shows.

#include "wire/core/json.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <vector>

class JsonTreeModel {
public:
    enum class Kind { object, array, scalar };

    struct Node {
        int parent = -1; // -1: a member of the root
        int depth = 0; // 0 for the root's members
        int end = 0; // one past the last node of this node's subtree
        Kind kind = Kind::scalar;
        int childCount = 0;
        QString label; // the key, or the index in digits
        const wire::Json *value = nullptr; // into the body the model holds
    };

    explicit JsonTreeModel(wire::JsonObject body = {});
    // Nodes point into the body it holds.
    JsonTreeModel(const JsonTreeModel &) = delete;
    JsonTreeModel &operator=(const JsonTreeModel &) = delete;

    const wire::JsonObject &body() const { return m_body; }
    int nodeCount() const { return int(m_nodes.size()); }
    const Node &node(int index) const { return m_nodes[std::size_t(index)]; }
    // "$.items.0.name"
    QString pathOf(int index) const;
    // Null as "null", texts without quotes, numbers and booleans as written.
    static QString valueText(const wire::Json &value);
    // A header row: a non-empty object or array, which folds.
    bool isHeader(int index) const;

    bool isExpanded(int index) const;
    void toggle(int index);
    void expandAll();
    void collapseAll();

    // Runs the search; an empty text clears it. The first match becomes current.
    void setSearch(const QString &text);
    const QList<int> &matches() const { return m_matches; }
    bool isMatch(int index) const { return m_matched.contains(index); }
    // -1 when there are no matches.
    int currentMatchNode() const;
    void nextMatch();
    void previousMatch();
    // "2 / 5", "0 / 0"
    QString counterText() const;

    // The nodes shown, top to bottom.
    const QList<int> &visibleRows() const;

private:
    void flatten(const wire::Json &value, int parent, int depth);
    void invalidate() { m_rowsValid = false; }

    wire::JsonObject m_body;
    std::vector<Node> m_nodes;
    QHash<int, bool> m_overrides;
    bool m_defaultExpanded = true;
    QList<int> m_matches;
    QSet<int> m_matched;
    QSet<int> m_forcedOpen;
    int m_current = 0;
    mutable QList<int> m_rows;
    mutable bool m_rowsValid = false;
};
