#pragma once
// The lines of an internal purchase order, newest first, in columns that
// follow the status: the ordered quantity is edited and lines deleted
// (the activator with X) while the order is new; the ship-from warehouse
// and what is sent from it (a quantity bounded by that warehouse's stock,
// or one serial number per unit) while it is prepared; what was sent,
// from and to where, and the costs once it is on its way. While a row of a
// new order has the focus, a bar under the rows shows the delete key.

#include "features/purchasing/internal_purchase_orders/internal_purchase_order_open_state.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class GlobalTableRowWidget;
class InternalPurchaseOrderOpenFormCubit;
class QLabel;
class QPropertyAnimation;
class QScrollArea;
class QVBoxLayout;

// The table's columns for a status, by header text.
QStringList internalPurchaseOrderColumnHeaders(InternalPurchaseOrderStatusENUM status);

class InternalPurchaseOrderItemsTable final : public QWidget {
    Q_OBJECT
public:
    struct Args {
        // From the first row up and the last row down: the product search.
        std::function<void()> onLeaveToSearch = {};
    };
    InternalPurchaseOrderItemsTable(
        InternalPurchaseOrderOpenFormCubit *cubit, Args args, QWidget *parent = nullptr);

    QList<GlobalTableRowWidget *> rows() const { return m_rows; }
    QWidget *hintBar() const { return m_hint; }
    QScrollArea *scrollArea() const { return m_scroll; }
    // The first focusable cell of the first row; false without rows.
    bool focusFirstRow();
    bool focusRow(int index);
    void scrollToTop();
    // The send-quantity cell of the line's row, once rebuilt.
    void focusSendQuantity(const QString &itemUid);

private:
    void rebuild();
    QWidget *buildRow(const InternalPurchaseOrderItem &line, int index);
    void onRowFocus(int index, bool focused);
    // Deletes the line; from its focused row, the focus goes on to the
    // line in its place once the rows follow.
    void deleteLine(const QString &itemUid);

    InternalPurchaseOrderOpenFormCubit *m_cubit;
    Args m_args;
    QVBoxLayout *m_column;
    QPointer<QWidget> m_header;
    QScrollArea *m_scroll;
    QPropertyAnimation *m_toTop = nullptr;
    QWidget *m_rowsHolder;
    QVBoxLayout *m_rowsLayout;
    QWidget *m_hint;
    QList<GlobalTableRowWidget *> m_rows;
    QStringList m_rowUids;
    QHash<QString, QPointer<QWidget>> m_sendCells;
    std::optional<InternalPurchaseOrder> m_built;
    InternalPurchaseOrderStatusENUM m_builtStatus = InternalPurchaseOrderStatusENUM::unknown;
    std::optional<int> m_focusedRow;
    QString m_deletedFromFocus;
};
