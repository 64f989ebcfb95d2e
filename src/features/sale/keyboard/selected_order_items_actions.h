#pragma once
// The bar of the marked lines under the order table: their number, then
// Pay, Purchase and Remove (destructive), each disabled while the sale's
// rules say so. The first enabled action takes the bar's focus.

#include "features/sale/sale_cubit/sale_state.h"

#include <QList>
#include <QWidget>

class GlobalButtonBody;
class QLabel;
class SaleCubit;

class SelectedOrderItemsActions : public QWidget {
    Q_OBJECT
public:
    explicit SelectedOrderItemsActions(SaleCubit &sale, QWidget *parent = nullptr);

    void render(const SaleState &state);
    // Focuses the first enabled action; false when none is.
    bool focusFirstEnabled();
    GlobalButtonBody *button(SelectedOrderItemActionENUM action) const;

private:
    SaleCubit &m_sale;
    QLabel *m_count = nullptr;
    QList<std::pair<SelectedOrderItemActionENUM, GlobalButtonBody *>> m_buttons;
    std::optional<SelectedOrderItemActionENUM> m_firstEnabled;
};
