#pragma once
// What the internal purchase order dialog opens in other feature folders:
// the product label dialog. The application points the slot at it when it
// starts; left empty, "Print labels" does nothing.

#include <QList>

#include <functional>

class QWidget;
struct InternalPurchaseOrderItem;

struct InternalPurchaseOrderOpeners {
    // One label line per order line, in the order's own line order, with
    // the received quantity.
    std::function<void(QWidget *context, const QList<InternalPurchaseOrderItem> &lines)> printLabels
        = {};
};

// The one table of the process.
InternalPurchaseOrderOpeners &internalPurchaseOrderOpeners();
