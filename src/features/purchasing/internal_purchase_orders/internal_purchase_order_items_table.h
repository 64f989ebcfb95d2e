#pragma once
// The lines of an internal purchase order, newest first, in columns that
// follow the status: the ordered quantity is edited and lines deleted
// (the activator with X) while the order is new; the ship-from warehouse
// and what is sent from it (a quantity bounded by that warehouse's stock,
// or one serial number per unit) while it is prepared; what was sent,
// from and to where, and the costs once it is on its way. While a line of
// a new order has the focus, a bar under the lines shows the delete key.
//
// The lines are painted from their data (GlobalLinesTableWidget); the cell
// being worked on alone gets its widget: the quantity editor, the
// warehouse dropdown or the serial number cell.

#include "features/purchasing/internal_purchase_orders/internal_purchase_order_open_state.h"
#include "ui/tables/global_lines_table.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class InternalPurchaseOrderOpenFormCubit;
class QKeyEvent;
class QPropertyAnimation;

// The table's columns for a status, by header text.
QStringList internalPurchaseOrderColumnHeaders(InternalPurchaseOrderStatusENUM status);

enum class InternalPurchaseOrderLineColumn {
    remove,
    ordered,
    shipFrom,
    send,
    sent,
    name,
    sku,
    sentFrom,
    receivedTo,
    costPrice,
    total,
};

class InternalPurchaseOrderItemsTable final : public QWidget {
    Q_OBJECT
public:
    struct Args {
        // From the first row up and the last row down: the product search.
        std::function<void()> onLeaveToSearch = {};
    };
    InternalPurchaseOrderItemsTable(
        InternalPurchaseOrderOpenFormCubit *cubit, Args args, QWidget *parent = nullptr);

    GlobalLinesTableWidget *lines() const { return m_lines; }
    int rowCount() const;
    // The product name a line reads as, in the shown order.
    QString lineNameAt(int row) const;
    // The line holding the focus; -1 when none.
    int focusedRow() const;
    QWidget *hintBar() const { return m_hint; }
    // The first focusable cell of the first row; false without rows.
    bool focusFirstRow();
    bool focusRow(int index);
    // A cell of a line that takes the focus; an editing cell opens its editor.
    bool focusCell(int index, InternalPurchaseOrderLineColumn column);
    int columnOf(InternalPurchaseOrderLineColumn column) const;
    // The editor widget open now, if any.
    QWidget *editor() const;
    void scrollToTop();
    // The send-quantity cell of the line, once its change is read back.
    void focusSendQuantity(const QString &itemUid);

private:
    void rebuild();
    QList<GlobalTableCell> headerCells(InternalPurchaseOrderStatusENUM status) const;
    GlobalLineRow rowOf(const InternalPurchaseOrderItem &line) const;
    QWidget *createEditor(int row, int column);
    void activate(int row, int column);
    bool onLineKey(int row, const QKeyEvent &event);
    // Deletes the line; from its focused row, the focus goes on to the
    // line in its place once the rows follow.
    void deleteLine(const QString &itemUid);
    void showHint();

    InternalPurchaseOrderOpenFormCubit *m_cubit;
    Args m_args;
    GlobalLinesTableWidget *m_lines;
    QPropertyAnimation *m_toTop = nullptr;
    QWidget *m_hint;
    QList<InternalPurchaseOrderLineColumn> m_columns;
    QList<InternalPurchaseOrderItem> m_items;
    std::optional<InternalPurchaseOrder> m_built;
    std::optional<QList<Warehouse>> m_builtWarehouses;
    std::optional<QList<ProductSearchStockDetails>> m_builtStock;
    InternalPurchaseOrderStatusENUM m_builtStatus = InternalPurchaseOrderStatusENUM::unknown;
    bool m_headerBuilt = false;
    QString m_deletedFromFocus;
};
