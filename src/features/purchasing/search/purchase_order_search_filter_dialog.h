#pragma once
// The filter dialog of the purchase-order lists: the statuses the page
// offers, the confirmed choice, the creation period, the stores, the
// supplier and the product, each change handed to the list's search at
// once; "Reset" returns to the preset the list began with.
//
//   co_await PurchaseOrderSearchFilterDialog::open(view,
//       PurchaseOrderStatusENUMs::validPurchaseValues());

#include "data/support/enums/catalogue_client_enums.h"

#include <QCoroTask>
#include <QList>
#include <QObject>

class GlobalFilterDialog;
class PurchaseOrderSearchView;

class PurchaseOrderSearchFilterDialog final : public QObject {
    Q_OBJECT
public:
    // The dialog over the view's search, not yet shown.
    static GlobalFilterDialog *build(
        PurchaseOrderSearchView *view, QList<PurchaseOrderStatusENUM> statuses);
    static QCoro::Task<> open(
        PurchaseOrderSearchView *view, QList<PurchaseOrderStatusENUM> statuses);
};
