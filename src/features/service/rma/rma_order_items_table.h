#pragma once
// The lines of an RMA order, the last added first: quantity, price, note
// and warehouse edited in place while the order is new (the warehouse in
// every status). Activator+X removes the focused line, activator+P edits
// its price; Up above the first and Down below the last row give the focus
// back to the dialog's main action. A failed change is shown by the
// dialog's banner and the row shows the line as the backend holds it.
//
// The lines are painted from their data (GlobalLinesTableWidget); only the
// cell holding the focus gets its widget (the quantity or price cell, the
// warehouse dropdown).

#include "data/models/rma/rma_order_model.h"
#include "data/models/stock/warehouse_model.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class GlobalEditableAmountTableCellWidget;
class GlobalLinesTableWidget;
class QKeyEvent;
class RMAOrderOpenCubit;
struct GlobalLineRow;

enum class RMAOrderLineColumn { remove, quantity, name, sku, note, warehouse, price, total };

class RMAOrderItemsTableWidget final : public QWidget {
    Q_OBJECT
public:
    RMAOrderItemsTableWidget(RMAOrderOpenCubit *cubit, QList<RMAOrderItem> items, QString storeUid,
        std::function<void()> focusMainAction, QWidget *parent = nullptr);

    GlobalLinesTableWidget *lines() const { return m_lines; }
    int rowCount() const { return int(m_items.size()); }
    // The line shown in a row, empty past the last.
    QString lineUidAt(int row) const { return m_items.value(row).rmaOrderItemUid; }
    // The line holding the focus; -1 when none.
    int focusedRow() const;
    bool focusLine(int row);
    bool focusCell(int row, RMAOrderLineColumn column);
    // The quantity or price cell's editor while it is open on the row.
    GlobalEditableAmountTableCellWidget *quantityCell(int row) const;
    GlobalEditableAmountTableCellWidget *priceCell(int row) const;
    // Focuses the cell with its editor open (not editing yet) and gives it.
    GlobalEditableAmountTableCellWidget *focusQuantityCell(int row);
    GlobalEditableAmountTableCellWidget *focusPriceCell(int row);
    // The text a cell shows.
    QString textAt(int row, RMAOrderLineColumn column) const;
    // The store's warehouses, whose names the warehouse cells show.
    void setWarehouses(const QList<Warehouse> &warehouses);
    // The hint bar (activator+X, activator+P), shown while a row of an
    // editable order has the focus.
    QWidget *hintBar() const { return m_hints; }

private:
    bool editable() const;
    void render();
    GlobalLineRow rowOf(const RMAOrderItem &item, bool canEdit) const;
    QWidget *createEditor(int row, int column);
    void activate(int row, int column);
    bool onLineKey(int row, const QKeyEvent &event);
    GlobalEditableAmountTableCellWidget *editorAt(int row, RMAOrderLineColumn column) const;
    void onFocusChange();

    QPointer<RMAOrderOpenCubit> m_cubit;
    QList<RMAOrderItem> m_items;
    QString m_storeUid;
    std::function<void()> m_focusMainAction;
    GlobalLinesTableWidget *m_lines;
    QHash<QString, QString> m_warehouseNames;
    QWidget *m_hints = nullptr;
};
