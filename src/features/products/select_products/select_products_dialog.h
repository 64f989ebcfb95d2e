#pragma once
// Picks some of a given list of products, each with a quantity: the
// start of an RMA order from a purchase order's received goods. It works
// only on the list it is given and sends nothing.
//
// A quantity typed into a row selects it, 0 deselects it; Enter in a
// quantity cell selects the row when it holds more than 0 and moves on;
// Space marks the row, the activator with A marks all (or clears all when
// all are marked, focusing Confirm otherwise); the activator with Enter
// confirms while something is marked. The answer keeps the list's order
// and the edited quantities.
//
//   const auto picked = co_await SelectProductsDialog::open(this,
//   order.getReceivedProductQuantityDetails());

#include "data/models/purchasing/purchase_order_model.h"
#include "ui/dialogs/global_dialog.h"

#include <QList>
#include <QSet>

class GlobalButtonBody;
class GlobalCheckboxWidget;
class GlobalEditableAmountTableCellWidget;

class SelectProductsDialog final : public GlobalDialog {
    Q_OBJECT
public:
    explicit SelectProductsDialog(
        QList<ProductQuantityDetails> products, QWidget *parent = nullptr);
    ~SelectProductsDialog() override;

    static QCoro::Task<std::optional<QList<ProductQuantityDetails>>> open(
        QWidget *context, QList<ProductQuantityDetails> products);

    const QList<ProductQuantityDetails> &products() const { return m_products; }
    const QSet<int> &selection() const { return m_selection; }
    bool allSelected() const { return m_selection.size() == m_products.size(); }
    bool canSubmit() const { return !m_selection.isEmpty(); }
    bool hintsShown() const { return m_hintsShown; }
    // The chosen entries in list order.
    QList<ProductQuantityDetails> result() const;

    GlobalButtonBody *confirmButton() const { return m_confirm; }
    GlobalCheckboxWidget *selectAllBox() const { return m_selectAll; }
    GlobalEditableAmountTableCellWidget *quantityCell(int index) const
    {
        return m_quantityCells.value(index);
    }

    void toggle(int index);
    void toggleAll();
    void changeQuantity(int index, qint64 quantity);
    void submitQuantity(int index);
    void submit();

private:
    void render();
    void onFocusChanged(QWidget *now);

    QList<ProductQuantityDetails> m_products;
    QSet<int> m_selection;
    bool m_hintsShown = true;
    GlobalButtonBody *m_confirm = nullptr;
    GlobalCheckboxWidget *m_selectAll = nullptr;
    QWidget *m_hints = nullptr;
    QWidget *m_footer = nullptr;
    QList<GlobalCheckboxWidget *> m_rowBoxes;
    QList<GlobalEditableAmountTableCellWidget *> m_quantityCells;
};
