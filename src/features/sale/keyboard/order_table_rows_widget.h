#pragma once
// The rows of the open order's table: one OrderTableRowWidget per line, the
// line shortcuts that act on the line with the focus, the keyboard move of
// a line (activator+M, arrows, Enter; activator+M again cancels) and the
// hint line of the focused line's keys under the last row.
//
// Keys reach, innermost first: the focused cell, its row (arrow left and
// right between cells; up and down between rows; Space marks), then the
// line shortcuts here, then the move. Only a move under way consumes the
// keys that reach it, so the order keys of the sale (Esc, activator+Enter)
// still work on a line that cannot be moved.

#include "features/sale/keyboard/order_table/order_table_row_widget.h"
#include "features/sale/sale_cubit/sale_state.h"
#include "ui/keys/key_router.h"
#include "ui/keys/shortcuts.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;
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
    QList<OrderTableRowWidget *> rows() const { return m_rows; }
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
    // passes here, since the row's cells take the presses themselves.
    bool eventFilter(QObject *watched, QEvent *event) override;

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
    void rebuildRows();
    void rebuildHint();
    void placeBars();
    OrderTableRowLook look() const;

    SaleCubit &m_sale;
    SaleState m_state;
    QList<OrderLine> m_lines;
    QVBoxLayout *m_column;
    QList<OrderTableRowWidget *> m_rows;
    QWidget *m_bar = nullptr; // the move's bar, made on the first move
    QWidget *m_hint = nullptr;
    QList<std::pair<QString, QString>> m_hintEntries;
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
