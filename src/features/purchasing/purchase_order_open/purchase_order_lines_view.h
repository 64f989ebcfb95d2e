#pragma once
// The purchase order's lines as a model of the lines view
// (ui/tables/global_lines_table.h): a cell is built from the line's data
// when the view asks for it, so that an order of thousands of lines costs
// no more than the rows on screen. The owner
// (PurchaseOrderItemsTableWidget) keeps the header, the keys and the one
// editor widget of the cell being edited.
//
//   auto *model = new PurchaseOrderLinesModel(this);
//   model->setLines(items, deletable, { .columns = columns, .editable = true });
//   auto *view = new GlobalLinesView(model, t().purchaseOrder());

#include "features/purchasing/purchase_order_open/purchase_order_open_state.h"
#include "ui/tables/global_lines_table.h"

#include <optional>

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

class PurchaseOrderLinesModel final : public AbstractGlobalLinesModel {
    Q_OBJECT
public:
    enum Role {
        LineUidRole = KeyRole,
        ReceiptCountRole = FocusableRole + 1,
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
    bool isFocusable(const QModelIndex &index) const override;
    GlobalLineCell cellAt(const QModelIndex &index) const override;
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
