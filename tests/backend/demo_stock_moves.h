#pragma once
// Stock that other parts of the demo move: goods received against a
// purchase order go into the receipt's warehouse, and a receipt changed or
// deleted takes them out again, so the product's stock reads back right.

#include "standin_backend.h"

#include <QString>

namespace standin {

struct DemoStockMove {
    QString productUid;
    QString warehouseUid;
    qint64 change = 0; // hundredths of a unit; negative takes out
    // For a product the catalogue does not list: how its stock row names it.
    QString name = {};
    QString sku = {};
};

// Moves the stock of the demo catalogue registered on this backend; a
// product it does not know gets a stock row of its own.
void moveDemoStock(const Backend &backend, const DemoStockMove &move);

} // namespace standin
