#pragma once
// The purchase order's lines as a model and a view that paints every cell
// from the line's data the way the table kit's cells look (row colour and
// focus tint, bordered cells, the icon and editable cells), so that an
// order of thousands of lines costs no more than the rows on screen. The
// owner (PurchaseOrderItemsTableWidget) keeps the header, the keys and the
// one editor widget of the cell being edited.
//
//   auto *model = new PurchaseOrderLinesModel(this);
//   model->setLines(items, deletable, { .columns = columns, .editable = true });
//   auto *view = new PurchaseOrderLinesView(model, t().purchaseOrder());

#include "features/purchasing/purchase_order_open/purchase_order_open_state.h"

#include <QAbstractTableModel>
#include <QPersistentModelIndex>
#include <QTableView>

#include <optional>

class QPainter;

enum class PurchaseOrderLineColumn {
    handle,
    remove,
    ordered,
    name,
    ourSku,
    supplierSku,
    price,
    totalBeforeFreight,
    discount,
    freight,
    total,
    note,
    deliveryDate,
    received,
    history,
};

// How a cell is painted and what it does.
enum class PurchaseOrderLineCellKind { text, removeButton, editable, history };

struct PurchaseOrderLinesShape {
    QList<PurchaseOrderLineColumn> columns = {};
    // Quantity, supplier item code and price edit in place.
    bool editable = false;
    // The receipt history opens from its cell (the finished table, or an
    // editable one).
    bool historyEnabled = false;
    bool dragEnabled = false;
    bool operator==(const PurchaseOrderLinesShape &) const = default;
};

class PurchaseOrderLinesModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        LineUidRole = Qt::UserRole + 1,
        // Whether the cell takes the focus and acts on Enter or a click.
        FocusableRole,
        ReceiptCountRole,
    };

    explicit PurchaseOrderLinesModel(QObject *parent = nullptr);

    // The lines in their shown order and whether each may be deleted; the
    // same lines in the same order only repaint.
    void setLines(const QList<PurchaseOrderItem> &lines, const QList<bool> &deletable,
        const PurchaseOrderLinesShape &shape);
    const QList<PurchaseOrderItem> &lines() const { return m_lines; }
    const PurchaseOrderLinesShape &shape() const { return m_shape; }
    int rowOf(const QString &purchaseOrderItemUid) const;
    int columnOf(PurchaseOrderLineColumn column) const;
    PurchaseOrderLineColumn columnAt(int column) const { return m_shape.columns.value(column); }
    PurchaseOrderLineCellKind kindOf(const QModelIndex &index) const;
    bool isFocusable(const QModelIndex &index) const;
    // The lines a text shows at most.
    int maxLinesOf(const QModelIndex &index) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QString textOf(const PurchaseOrderItem &item, PurchaseOrderLineColumn column) const;
    QString accessibleTextOf(const PurchaseOrderItem &item, PurchaseOrderLineColumn column) const;
    Qt::Alignment alignmentOf(PurchaseOrderLineColumn column, bool editable) const;

    QList<PurchaseOrderItem> m_lines;
    QList<bool> m_deletable;
    PurchaseOrderLinesShape m_shape;
};

class PurchaseOrderLinesView final : public QTableView {
    Q_OBJECT
public:
    PurchaseOrderLinesView(
        PurchaseOrderLinesModel *model, const QString &accessibleName, QWidget *parent = nullptr);

    PurchaseOrderLinesModel *linesModel() const { return m_model; }
    // The cell of the current line holding the focus; none: the line itself.
    std::optional<int> focusedColumn() const { return m_focusedColumn; }
    void setFocusedColumn(std::optional<int> column);
    // The focus on the view or on the editor inside it.
    bool hasFocusWithin() const;
    QPersistentModelIndex hovered() const { return m_hovered; }
    // The text lines a cell paints at its present width, the last elided.
    QStringList shownLines(const QModelIndex &index) const;
    QFont fontOf(const QModelIndex &index) const;
    // The cell's rect in the viewport, for the editor laid over it.
    QRect cellRect(const QModelIndex &index) const { return visualRect(index); }
    // Repaints one line.
    void updateRow(int row);
    // The cell under an editor paints its frame only, not its text.
    void setEditedIndex(const QModelIndex &index);
    QPersistentModelIndex editedIndex() const { return m_edited; }

Q_SIGNALS:
    // A click on a cell (after the focus went to it).
    void cellClicked(const QModelIndex &index);
    // A click on the cell that had the focus already (a second tap, or a
    // double click).
    void focusedCellClicked(const QModelIndex &index);
    void focusWithinChanged();

protected:
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void applyRowHeight();

    PurchaseOrderLinesModel *m_model;
    std::optional<int> m_focusedColumn;
    QPersistentModelIndex m_hovered;
    QPersistentModelIndex m_pressed;
    bool m_pressedWhereFocused = false;
    QPersistentModelIndex m_edited;
};

// The receipt-history symbol: the icon with the number of receipts in a
// small round badge, in the primary colour while it can be pressed.
void paintReceiptHistorySymbol(QPainter &painter, const QRect &box, const QColor &highlightedColor,
    int receiptCount, bool pressable, bool highlighted);
