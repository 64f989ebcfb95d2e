#pragma once
// The customer reservations of one purchase order, grouped by sales order:
// mark rows, tick the actions (notify, print labels, ready to be delivered
// out into a warehouse) and confirm; a summary tells how each action went.
//
//   std::optional<PurchaseOrder> updated = co_await PurchaseOrderReservationsDialog::open(
//       context, order, repositories, { PurchaseOrderReservationsActionTypeENUM::notifyCustomer });
//
// Keys: the activator with Enter confirms, with A marks all, with I opens the
// focused row's sales order; Esc closes (asking first while rows are marked).

#include "features/receiving/reservations/purchase_order_reservations_cubit.h"
#include "features/shared/items_action/global_items_action_dialog.h"

#include <QCoroTask>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

// Rows are reached one by one by their focus nodes, so the group headings
// between them are never on the way down: the base rule is the whole rule.
using PurchaseOrderReservationsFocusManager
    = GlobalItemsActionDialogFocusManager<PurchaseOrderReservationsCubit>;

class PurchaseOrderReservationsDialog final
    : public GlobalItemsActionDialog<PurchaseOrderReservationsCubit> {
public:
    PurchaseOrderReservationsDialog(PurchaseOrder purchaseOrder,
        QList<PurchaseOrderReservationsActionTypeENUM> initialSelectedActionTypes,
        PurchaseOrderReservationsRepositories repositories, QWidget *parent);
    // Over a state holder made elsewhere (a preview); the dialog takes it over.
    PurchaseOrderReservationsDialog(PurchaseOrderReservationsCubit *holder,
        PurchaseOrderReservationsRepositories repositories, QWidget *parent);

    // The purchase order as the dialog holds it when it closes (reloaded
    // after the ready action), or none when it was dismissed.
    static QCoro::Task<std::optional<PurchaseOrder>> open(QWidget *context,
        PurchaseOrder purchaseOrder, PurchaseOrderReservationsRepositories repositories,
        QList<PurchaseOrderReservationsActionTypeENUM> initialSelectedActionTypes = {});

    void onCloseRequested();

private:
    PurchaseOrderReservationsDialog(PurchaseOrderReservationsCubit *holder,
        PurchaseOrderReservationsRepositories repositories, QWidget *parent,
        std::shared_ptr<QPointer<PurchaseOrderReservationsDialog>> self);
    void onCubitState(const PurchaseOrderReservationsState &previous,
        const PurchaseOrderReservationsState &current);
};

// The summary after a submission: one box per action in the order they ran.
namespace PurchaseOrderReservationsSubmissionCompleteDialog {
QWidget *body(const PurchaseOrderReservationActionSubmissionResult &result);
// True when confirmed.
QCoro::Task<std::optional<bool>> open(
    QWidget *context, PurchaseOrderReservationActionSubmissionResult result);
} // namespace PurchaseOrderReservationsSubmissionCompleteDialog
