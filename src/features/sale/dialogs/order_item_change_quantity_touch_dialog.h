#pragma once
// The quantity dialog for a line of the open order: a new quantity goes to
// the sale's line update, a zero removes the line. A line limited to one
// piece takes quantities between -1 and 1 only. The dialog closes itself
// once the sale reports the change or the removal done.
//
//   startFlow(this, OrderItemChangeQuantityTouchDialog::open(this, sale, line));

#include "features/sale/sale_cubit/sale_state.h"

#include <QCoroTask>
#include <QPointer>

#include <optional>

class OrderItemChangeQuantityDialog;
class SaleCubit;

namespace OrderItemChangeQuantityTouchDialog {

// The dialog bound to the sale, not yet shown.
OrderItemChangeQuantityDialog *create(SaleCubit &sale, const OrderLine &line, QWidget *parent);
// True once the quantity was changed or the line removed; none when closed
// otherwise.
QCoro::Task<std::optional<bool>> open(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, OrderLine line);

} // namespace OrderItemChangeQuantityTouchDialog
