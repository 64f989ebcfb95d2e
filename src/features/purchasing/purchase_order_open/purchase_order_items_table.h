#pragma once
// The lines of the purchase order dialog. The active table (an order open
// for changes) edits a line's quantity, supplier item code and price in
// place, dates and deletes it, and moves it to a new place: by keyboard,
// the activator with M picks the focused line up, the arrows choose the
// place (a green marker; red over a package component, where Enter does
// nothing), Enter drops it and the activator with M again puts it back. The
// new sort order lies between the new neighbours. Only the default sorting
// allows moving, and package components are never moved. The finished
// table shows the same lines read-only with what was received.
//
// The hint bar under the lines lists the keys of the focused line.

#include "features/purchasing/purchase_order_open/purchase_order_lines_view.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_state.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class PurchaseOrderOpenCubit;
class QHBoxLayout;
class QKeyEvent;
class QScrollArea;

// The lines are painted from their data (GlobalLinesView over PurchaseOrderLinesModel); the one
// cell being edited gets its editor widget, laid over the cell, and the
// focus moves over the line and its cells as it moved over widget rows:
// Up and Down from line to line, Tab and Shift+Tab over the cells that
// take the focus (delete, quantity, codes, price, receipt history), Enter
// on such a cell acts as a click on it.
class PurchaseOrderItemsTableWidget final : public QWidget {
    Q_OBJECT
public:
    PurchaseOrderItemsTableWidget(
        PurchaseOrderOpenCubit *cubit, bool active, QWidget *parent = nullptr);
    ~PurchaseOrderItemsTableWidget() override;

    // The focus leaves the lines upwards from the first or downwards from
    // the last.
    void setOnLeave(std::function<void()> onLeave) { m_onLeave = std::move(onLeave); }
    // The focus goes here when the focused line goes and no line is left.
    void setOnEmptied(std::function<void()> onEmptied) { m_onEmptied = std::move(onEmptied); }
    void focusFirstRow();
    // The focus on the line itself; false when it is not shown.
    bool focusLine(const QString &purchaseOrderItemUid);
    // The focus on a cell of the line that takes it; false when it does not.
    bool focusCell(const QString &purchaseOrderItemUid, PurchaseOrderLineColumn column);
    // The line holding the focus (or moving); empty when none.
    QString focusedLineUid() const { return m_moving ? m_movingUid : m_lastFocusedUid; }
    bool isMoving() const { return m_moving; }
    std::optional<int> targetIndex() const { return m_target; }
    QWidget *hintBar() const { return m_hints; }
    GlobalLinesView *view() const { return m_view; }
    PurchaseOrderLinesModel *model() const { return m_model; }
    QModelIndex indexOf(const QString &purchaseOrderItemUid, PurchaseOrderLineColumn column) const;
    // Opens the editor of an editable cell, as Enter on it does; the
    // editor widget (GlobalEditableAmountTableCellWidget or
    // GlobalEditableTableCellWidget), none when the cell does not edit.
    QWidget *editCell(const QString &purchaseOrderItemUid, PurchaseOrderLineColumn column);
    // The editor open now, if any.
    QWidget *editor() const { return m_editor; }
    QWidget *marker() const { return m_marker; }
    bool markerRefused() const { return m_markerRefused; }

    // The place a line moved to index (before the line there, or the end)
    // gets; none when the calculator finds no room.
    static std::optional<qint64> sortOrderAt(const QList<PurchaseOrderItem> &items, int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void render();
    void renderLines();
    void renderHints();
    QWidget *header();
    // The code and amount columns at least as wide as their widest text.
    void holdLineTexts();
    // The view's columns take the widths the header's cells were laid out to.
    void syncColumnWidths();
    bool onRowKey(const PurchaseOrderItem &item, const QKeyEvent &event);
    bool onCellKey(const QKeyEvent &event);
    // Tab (forward) or Shift+Tab over the focusable cells and lines.
    void moveCellFocus(bool forward);
    void activateCell(const QModelIndex &index);
    void closeEditor();
    void placeOverlays();
    void startMove(const PurchaseOrderItem &item);
    void finishMove();
    void cancelMove();
    void placeMarker();
    void focusRow(const QString &uid);
    void askDelete(const PurchaseOrderItem &item);
    void openDateDialog(const PurchaseOrderItem &item);
    void openHistory(const PurchaseOrderItem &item);
    QString focusedUid() const;
    // The line that keeps the focus of the line uid once the rows follow
    // the new lines; none when no line is left.
    QString lineInPlaceOf(const QString &uid) const;

    PurchaseOrderOpenCubit *m_cubit;
    bool m_active;
    std::function<void()> m_onLeave;
    std::function<void()> m_onEmptied;
    QList<PurchaseOrderItem> m_items;
    QWidget *m_header = nullptr;
    QList<QPointer<QWidget>> m_headerCells;
    // The least width of each header cell its title asks for.
    QList<int> m_titleWidths;
    QList<PurchaseOrderLineColumn> m_columns;
    QScrollArea *m_headerScroll;
    PurchaseOrderLinesModel *m_model;
    GlobalLinesView *m_view;
    QPointer<QWidget> m_editor;
    QString m_editorUid;
    PurchaseOrderLineColumn m_editorColumn = PurchaseOrderLineColumn::name;
    QWidget *m_marker = nullptr;
    bool m_markerRefused = false;
    QWidget *m_hints;
    QHBoxLayout *m_hintsRow;
    bool m_moving = false;
    std::optional<int> m_target;
    std::optional<int> m_start;
    QString m_movingUid;
    QString m_lastFocusedUid;
    // What the lines were shown from, so that only a change touches them.
    QList<PurchaseOrderItem> m_builtItems;
    bool m_builtManual = true;
    QString m_builtHeaderKey;
    QString m_builtHintsKey;
    bool m_hintsBuilt = false;
};
