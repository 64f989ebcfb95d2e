#pragma once
// One row of the order table: eleven cells over one order line. The row
// never takes the focus itself; it counts as focused while one of its cells
// has it (a focus given to the row goes to its description cell). The cells
// show the line and start the sale's operations and dialogs; the row keeps
// no data of its own and is redrawn only when its line, the look of the
// table or one of the six rules it asks the sale (deletable, quantity
// editable, limited to one, price editable, selected, any selected) changed.

#include "data/models/orders/order_line_model.h"
#include "features/sale/keyboard/order_table/order_table_lines_model.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QWidget>

class GlobalEditableTableCellWidget;
class QHBoxLayout;
class SaleCubit;
struct SaleState;

// The line's own note in a text dialog titled "Note" under the item's
// name; only a changed text is saved.
QCoro::Task<> onOpenOrderItemNoteDialog(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, OrderItem item);

class OrderTableRowWidget : public QWidget {
    Q_OBJECT
public:
    // The cells follow `state`, the sale state being shown; `sale` takes
    // the changes.
    OrderTableRowWidget(SaleCubit &sale, const SaleState &state, const OrderLine &line,
        OrderTableRowLook look, QWidget *parent = nullptr);

    // Rebuilds the cells only when something they show changed; answers
    // whether it did.
    bool update(const SaleState &state, const OrderLine &line, OrderTableRowLook look);
    const OrderLine &line() const { return m_line; }
    bool showsMargins() const { return m_look.showMargins; }
    bool hasFocusWithin() const;
    QString descriptionText() const;
    // The cells that take the focus, left to right.
    QList<QWidget *> focusableCells() const;
    QWidget *quantityCell() const { return m_quantity; }
    QWidget *priceCell() const { return m_price; }
    QWidget *descriptionCell() const { return m_description; }
    QWidget *deleteCell() const { return m_first; }
    // The cell texts as shown, by column (empty for a cell that shows none).
    QStringList cellTexts() const;
    // The background painted now, by the row's rules.
    QColor background() const;
    void refreshFocus();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void build(const SaleState &state);
    void addCell(QWidget *cell, std::optional<double> width, int flex, const QString &text);
    QWidget *firstColumn();
    QWidget *quantityColumn();
    QWidget *imageColumn();
    QWidget *descriptionColumn(const SaleState &state);
    QWidget *priceColumn();
    QWidget *discountColumn();
    QWidget *textCell(const QString &text, std::function<void()> onTap = {},
        std::optional<QColor> color = std::nullopt);
    QWidget *placeholder();
    void onPriceSubmitted(qint64 price);
    void moveFocusSideways(int step);

    QPointer<SaleCubit> m_sale;
    OrderLine m_line;
    OrderTableRowLook m_look;
    OrderTableRowRules m_rules;
    QHBoxLayout *m_run = nullptr;
    QList<QWidget *> m_cells;
    QStringList m_texts;
    QWidget *m_first = nullptr;
    QWidget *m_quantity = nullptr;
    QWidget *m_description = nullptr;
    QWidget *m_price = nullptr;
    bool m_focused = false;
};
