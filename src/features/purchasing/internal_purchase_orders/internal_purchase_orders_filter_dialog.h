#pragma once
// The filter of the internal purchase orders: the sending and receiving
// store, the creation date and the statuses, each change handed to the
// page's list at once; "Reset" returns to the five open statuses.

#include <QCoroTask>

class GlobalFilterDialog;
class InternalPurchaseOrdersCubit;
class StoreRepository;
class QWidget;

namespace InternalPurchaseOrdersFilterDialog {

// The dialog over the list's search, not yet shown.
GlobalFilterDialog *build(
    QWidget *context, InternalPurchaseOrdersCubit *cubit, StoreRepository &stores);
QCoro::Task<> open(QWidget *context, InternalPurchaseOrdersCubit *cubit, StoreRepository &stores);

} // namespace InternalPurchaseOrdersFilterDialog
