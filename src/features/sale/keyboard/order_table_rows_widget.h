#pragma once
// The rows of the open order's table over a model of its lines, the line
// shortcuts that act on the line with the focus, the keyboard move of a
// line (activator+M, arrows, Enter; activator+M again cancels) and the hint
// line of the focused line's keys under the last row.
//
// A line's row widget (OrderTableRowWidget) exists only while the row is in
// sight in the scroll area around the table, or holds the focus or a press:
// an order of hundreds of lines costs the rows on screen, and a change of
// the state touches only the rows whose line changed (the model tells which).
// The column is placed by hand, each row at the height its widget asks;
// rows not built yet count the height last measured for a row of their
// shape.
//
// Keys reach, innermost first: the focused cell, its row (arrow left and
// right between cells; up and down between rows; Space marks), then the
// line shortcuts here, then the move. Only a move under way consumes the
// keys that reach it, so the order keys of the sale (Esc, activator+Enter)
// still work on a line that cannot be moved.

#include "features/sale/keyboard/order_table/order_table_lines_model.h"
#include "features/sale/keyboard/order_table/order_table_row_widget.h"
#include "features/sale/sale_cubit/sale_state.h"
#include "ui/keys/key_router.h"
#include "ui/keys/shortcuts.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QScrollArea;
class SaleCubit;

// The keyboard move: target and origin count in the list of lines; the
// target may be the number of lines (after the last one).
struct OrderTableMove {
    bool dragging = false;
    std::optional<int> target = {};
    std::optional<int> origin = {};

    bool operator==(const OrderTableMove &) const = default;
};

class OrderTableRowsWidget : public QWidget {
    Q_OBJECT
public:
    explicit OrderTableRowsWidget(SaleCubit &sale, QWidget *parent = nullptr);
    ~OrderTableRowsWidget() override;

    // The lines of the state, with its margins flag. Rows are kept for
    // lines that stay (by their unique id), so a change of one line keeps
    // the focus where it is.
    void render(const SaleState &state);
    // The row widgets by line: null for a line whose row is out of sight.
    QList<OrderTableRowWidget *> rows() const;
    int lineCount() const { return int(m_slots.size()); }
    // The line's row widget, built if it was not (null past the end).
    OrderTableRowWidget *row(int index);
    // The line's row brought into sight and given the focus.
    void focusRow(int index);
    const OrderTableLinesModel *model() const { return m_model; }
    std::optional<OrderLine> focusedLine() const { return m_focusedLine; }
    // Where focus goes above the first row and below the last.
    void setRefocusProductSearch(std::function<void()> refocus) { m_refocus = std::move(refocus); }
    // Arrow down from the last line goes there while a marked line's action
    // is enabled; it answers whether it took the focus.
    void setFocusSelectedActions(std::function<bool()> focus)
    {
        m_focusSelected = std::move(focus);
    }

    const OrderTableMove &move() const { return m_move; }
    // The hint line's entries as shown (key label, description).
    QList<std::pair<QString, QString>> hints() const { return m_hintEntries; }
    QWidget *hintLine() const { return m_hint; }

    // The pointer move: the line at `from` put in front of `to` (counted
    // before the move); refused positions change nothing.
    void reorder(int from, int to);
    // Where a row dragged by the pointer would go for a point in this
    // widget: in front of the first row whose middle lies below it.
    int dropTargetAt(const QPoint &point) const;

protected:
    // Pointer drags of the rows: every mouse event of the application
    // passes here, since the row's cells take the presses themselves. A
    // resize of the scroll area's viewport brings other rows into sight.
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

Q_SIGNALS:
    void focusedLineChanged();

private:
    ShortcutBindings lineShortcuts();
    KeyResult onRowKey(OrderTableRowWidget *row, const QKeyEvent &event);
    KeyResult onMoveKey(const QKeyEvent &event);
    bool forwardScanDigit(const QKeyEvent &event);
    void startMove();
    void finishMove();
    void setMove(OrderTableMove move);
    bool dropAccepted(int target) const;
    void storeMove(int origin, int target);
    void refocusProductSearch();
    void onFocusChanged();
    void connectModel();
    void rebuildHint();
    // Builds the rows in sight, drops those out of it, and places the
    // column: the rows, the move's bar in front of its target, the hint.
    void placeRows();
    OrderTableRowWidget *buildRow(int index);
    void noteBuilt(int index);
    void updateRow(int index);
    int indexOfRow(const OrderTableRowWidget *row) const;
    int measuredHeight(OrderTableRowWidget *row) const;
    QString shapeOf(const OrderLine &line) const;
    QScrollArea *scrollArea() const;
    // The part of this widget in sight, in its own coordinates.
    QRect band() const;
    OrderTableRowLook look() const;

    SaleCubit &m_sale;
    SaleState m_state;
    QList<OrderLine> m_lines;
    OrderTableLinesModel *m_model;
    // One per line, as the model has them.
    struct Slot {
        QPointer<OrderTableRowWidget> row = {};
        int top = 0;
        int height = 0;
        bool measured = false; // the height is the row widget's own
    };
    QList<Slot> m_slots;
    // The indexes of the slots that have a row widget, rising: placing and
    // the focus visit these and the rows in sight, not every line.
    QList<int> m_built;
    // The first slot whose top may be out of date (a line put in, taken out
    // or measured anew before it).
    int m_staleFrom = 0;
    // Rows of lines taken out during a model change, by key, for the same
    // line put back (a moved line keeps its widget and its focus).
    QHash<QString, QList<OrderTableRowWidget *>> m_parked;
    // The height of a row of each shape at the width measured.
    QHash<QString, int> m_shapeHeights;
    int m_measuredWidth = -1;
    int m_pinned = -1; // a row kept out of sight for the caller of row()
    bool m_placing = false;
    OrderTableRowLook m_rowsLook; // the look the built rows follow
    QWidget *m_bar = nullptr; // the move's bar, made on the first move
    QWidget *m_hint = nullptr;
    QList<std::pair<QString, QString>> m_hintEntries;
    QList<std::pair<ShortcutConfig, QString>> m_hintShown; // what the hints were made of
    std::optional<OrderLine> m_focusedLine;
    bool m_showMargins = false;
    OrderTableMove m_move;
    // A press on a row that may become a pointer drag: the row's index and
    // where the press was, in global coordinates.
    std::optional<std::pair<int, QPoint>> m_press;
    bool m_pointerDrag = false;
    ShortcutBindings m_shortcuts;
    std::function<void()> m_refocus;
    std::function<bool()> m_focusSelected;
};
