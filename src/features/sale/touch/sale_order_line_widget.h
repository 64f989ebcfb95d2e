#pragma once
// One line of the touch order panel (a check box that marks it, a drag
// handle for reorderable lines, the kit's line body, the components of a
// package below it, the link mark of an insurance) and the pop-over of
// everything that can be done to a line. Every rule and change goes through
// the sale state holder.

#include "data/models/orders/order_line_model.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class GlobalButtonBody;
class GlobalListItem;
class SaleCubit;
struct SaleState;

class SaleOrderLineWidget : public QWidget {
    Q_OBJECT
public:
    // onDragStart: the handle was pressed (the panel follows the pointer).
    SaleOrderLineWidget(SaleCubit &sale, const OrderLine &line, bool showDragHandle, int index,
        std::function<void(int index, QPoint globalPosition)> onDragStart,
        QWidget *parent = nullptr);

    const OrderLine &line() const { return m_line; }
    GlobalListItem *item() const { return m_item; }
    QWidget *dragHandle() const { return m_handle; }

private:
    SaleCubit &m_sale;
    OrderLine m_line;
    GlobalListItem *m_item = nullptr;
    QWidget *m_handle = nullptr;
    QWidget *m_link = nullptr;
    QList<GlobalListItem *> m_components;
};

// What the line dialog offers for a line, in its order: for tests and the
// dialog alike.
struct SaleOrderLineButton {
    enum class Kind {
        showProduct,
        quantity,
        price,
        serialnumber,
        discount,
        warehouse,
        reservation,
        delivery,
        addons,
        note,
        delete_
    };
    Kind kind;
    QString label;
    bool enabled = true;
};
QList<SaleOrderLineButton> saleOrderLineButtons(const SaleState &state, const OrderLine &line);

namespace SaleOrderLineDialog {
// The pop-over beside anchor, opening to the left; returns at once.
QWidget *open(QWidget *anchor, QPointer<SaleCubit> sale, OrderLine line);
} // namespace SaleOrderLineDialog
