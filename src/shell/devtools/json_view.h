#pragma once
// One JSON object (a request or answer body of the request log) as a tree
// of rows that fold one by one or all at once, searched by key and value
// with the matches highlighted and stepped through, and copied row by row.
// The view owns all its state; the body it is given is never changed.
//
// Keys: in the search field Enter steps to the next match and Shift+Enter
// to the previous one; in the tree Up and Down move the row cursor, Left
// folds, Right unfolds, Enter or Space toggles, and the activator + C
// copies the row's value. Only the rows in sight are painted, so a body of
// megabytes opens at once.

#include "shell/devtools/json_tree_model.h"

#include <QAbstractScrollArea>
#include <QWidget>

#include <memory>

class GlobalTextFieldWidget;
class KitIconButton;
class QLabel;

class JsonTreeCanvas : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit JsonTreeCanvas(JsonTreeModel &model, QWidget *parent = nullptr);

    int rowHeight() const;
    // The row of a node in viewport coordinates; empty when it is not shown.
    QRect rowRect(int node) const;
    // The node under a viewport point, or -1.
    int nodeAt(const QPoint &point) const;
    int cursorNode() const;

    // After the model changed: new rows, new scroll range.
    void refresh();
    // Places the node's row at 0.3 of the visible height (when it is shown).
    void scrollToNode(int node);
    // Copies the node's value with the "Copied to clipboard" banner.
    void copyNode(int node);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void updateScrollRange();
    void moveCursor(int step);
    QRect copyButtonRect(const QRect &row) const;
    int indentOf(int depth) const;

    JsonTreeModel &m_model;
    int m_hovered = -1;
    int m_cursorRow = 0;
};

class JsonView : public QWidget {
    Q_OBJECT
public:
    explicit JsonView(wire::JsonObject body, QWidget *parent = nullptr);
    ~JsonView() override;

    JsonTreeModel &model() { return *m_model; }
    JsonTreeCanvas *tree() const { return m_tree; }
    GlobalTextFieldWidget *searchField() const { return m_search; }
    QLabel *counter() const { return m_counter; }

    void expandAll();
    void collapseAll();
    void nextMatch();
    void previousMatch();

private:
    void onSearchChanged();
    void renderToolbar();

    std::unique_ptr<JsonTreeModel> m_model;
    JsonTreeCanvas *m_tree = nullptr;
    GlobalTextFieldWidget *m_search = nullptr;
    QLabel *m_counter = nullptr;
    KitIconButton *m_previous = nullptr;
    KitIconButton *m_next = nullptr;
};
