#pragma once
// The purchase order dialog for screens that show where an order line's
// goods come from (the customer orders): a slot the shell fills at
// start-up, so those screens include none of the purchasing screens.
// Empty until installed: callers then offer nothing to open.
//
//   if (const auto &open = purchaseOrderOpener()) startFlow(this, open(this, uid, storeUid));

#include <QCoroTask>
#include <QString>

#include <functional>

class QWidget;

using PurchaseOrderOpener
    = std::function<QCoro::Task<>(QWidget *context, QString purchaseOrderUid, QString storeUid)>;
void setPurchaseOrderOpener(PurchaseOrderOpener opener);
const PurchaseOrderOpener &purchaseOrderOpener();
