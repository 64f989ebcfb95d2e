#pragma once
// The lines of an RMA order, the last added first: quantity, price, note
// and warehouse edited in place while the order is new (the warehouse in
// every status). Activator+X removes the focused line, activator+P edits
// its price; Up above the first and Down below the last row give the focus
// back to the dialog's main action. A failed change is shown by the
// dialog's banner and the row shows the line as the backend holds it.

#include "data/models/rma/rma_order_model.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class GlobalEditableAmountTableCellWidget;
class GlobalTableRowWidget;
class RMAOrderOpenCubit;

class RMAOrderItemsTableWidget final : public QWidget {
    Q_OBJECT
public:
    RMAOrderItemsTableWidget(RMAOrderOpenCubit *cubit, QList<RMAOrderItem> items, QString storeUid,
        std::function<void()> focusMainAction, QWidget *parent = nullptr);

    QList<GlobalTableRowWidget *> rows() const { return m_rows; }
    // The line shown in a row, empty past the last.
    QString lineUidAt(int row) const { return m_items.value(row).rmaOrderItemUid; }
    GlobalEditableAmountTableCellWidget *quantityCell(int row) const
    {
        return m_quantity.value(row);
    }
    GlobalEditableAmountTableCellWidget *priceCell(int row) const { return m_price.value(row); }
    // The hint bar (activator+X, activator+P), shown while a row of an
    // editable order has the focus.
    QWidget *hintBar() const { return m_hints; }

private:
    QWidget *buildRow(int index, const RMAOrderItem &item, bool editable);
    bool editable() const;
    void onRowFocus(bool focused);

    QPointer<RMAOrderOpenCubit> m_cubit;
    QList<RMAOrderItem> m_items;
    QString m_storeUid;
    std::function<void()> m_focusMainAction;
    QList<GlobalTableRowWidget *> m_rows;
    QList<GlobalEditableAmountTableCellWidget *> m_quantity;
    QList<GlobalEditableAmountTableCellWidget *> m_price;
    QWidget *m_hints = nullptr;
};
