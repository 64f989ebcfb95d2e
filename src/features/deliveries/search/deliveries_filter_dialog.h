#pragma once
// The deliveries list's filter dialog: the delivery period, the stores,
// the delivery states, the order states, the paid switch when shown and
// the carriers with their methods. Every change goes to the list's search
// at once; submit only closes, and "Reset" returns to the list's first
// filter and puts the focus on the period.

#include <QCoroTask>

class DeliveriesInfinitePaginationSearchCubit;
class GlobalFilterDialog;
class StoreRepository;
class UpdateDeliveriesCubit;
class QWidget;

namespace DeliveriesFilterDialog {

// Not yet shown. The period takes the first focus unless it is custom.
GlobalFilterDialog *build(QWidget *context, DeliveriesInfinitePaginationSearchCubit *search,
    UpdateDeliveriesCubit *updates, StoreRepository &stores);
QCoro::Task<> open(QWidget *context, DeliveriesInfinitePaginationSearchCubit *search,
    UpdateDeliveriesCubit *updates, StoreRepository &stores);

} // namespace DeliveriesFilterDialog
