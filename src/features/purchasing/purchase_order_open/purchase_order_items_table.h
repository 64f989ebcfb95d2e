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

#include "features/purchasing/purchase_order_open/purchase_order_open_state.h"
#include "ui/tables/global_table_cells.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalTableRowWidget;
class PurchaseOrderOpenCubit;
class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;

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
    bool isMoving() const { return m_moving; }
    std::optional<int> targetIndex() const { return m_target; }
    QWidget *hintBar() const { return m_hints; }
    // The row of a line, none when not shown.
    GlobalTableRowWidget *rowOf(const QString &purchaseOrderItemUid) const;
    QWidget *marker() const { return m_marker; }
    bool markerRefused() const { return m_markerRefused; }

    // The place a line moved to index (before the line there, or the end)
    // gets; none when the calculator finds no room.
    static std::optional<qint64> sortOrderAt(const QList<PurchaseOrderItem> &items, int index);

private:
    void render();
    void renderRows();
    // The built rows in the new order of the same lines; false when the
    // lines themselves changed.
    bool reorderRows(bool manual);
    void renderHints();
    QWidget *header() const;
    GlobalTableRowWidget *makeRow(const PurchaseOrderItem &item, int index);
    bool onRowKey(const PurchaseOrderItem &item, const QKeyEvent &event);
    void startMove(const PurchaseOrderItem &item);
    void finishMove();
    void cancelMove();
    void placeMarker();
    void focusRow(const QString &uid);
    void askDelete(const PurchaseOrderItem &item);
    void openDateDialog(const PurchaseOrderItem &item);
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
    QScrollArea *m_headerScroll;
    QScrollArea *m_scroll;
    QWidget *m_rowsHost;
    QVBoxLayout *m_rows;
    QList<QPointer<GlobalTableRowWidget>> m_rowWidgets;
    QWidget *m_marker = nullptr;
    bool m_markerRefused = false;
    QWidget *m_hints;
    QHBoxLayout *m_hintsRow;
    bool m_moving = false;
    std::optional<int> m_target;
    std::optional<int> m_start;
    QString m_movingUid;
    QString m_lastFocusedUid;
    // What the rows were built from, so that only a change rebuilds them.
    QList<PurchaseOrderItem> m_builtItems;
    bool m_builtManual = true;
    QString m_builtHeaderKey;
};

// A line's receipt history: an icon with the number of goods receipts that
// brought it, pressable (and focusable) only when there are some and the
// row allows it; the press opens the line's receipt history.
class PurchaseOrderHistoryCellWidget final : public GlobalTableIconCellWidget {
    Q_OBJECT
public:
    PurchaseOrderHistoryCellWidget(
        int receiptCount, bool enabled, std::function<void()> onOpen, QWidget *parent = nullptr);

    int receiptCount() const { return m_count; }
    bool isPressable() const { return m_count > 0 && m_enabled; }

protected:
    QColor highlightFill() const override;
    void paintSymbol(QPainter &painter, const QRect &box, const QColor &color) override;
    bool acceptsAction() const override { return isPressable(); }

private:
    int m_count;
    bool m_enabled;
};
