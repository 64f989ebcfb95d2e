#pragma once
// The state of a purchase order as a chip, and the columns of the rows that
// list purchase orders (compact in the product card's tab).

#include "data/support/columns/list_column_config.h"
#include "data/support/enums/catalogue_client_enums.h"
#include "ui/display/state_colors.h"

class GlobalChipWidget;
class QWidget;

// The status's colours in the current look: new in the plain chip colours,
// received, closed and cancelled in fixed pairs, the rest white on the
// colour of the status's name.
ColorPair purchaseOrderStatusColors(PurchaseOrderStatusENUM status);
GlobalChipWidget *purchaseOrderStatusChip(
    PurchaseOrderStatusENUM status, QWidget *parent = nullptr);

namespace PurchaseOrderItemColumns {
ListColumnConfig purchaseNumber(bool compact);
ListColumnConfig supplierReference();
ListColumnConfig store();
ListColumnConfig supplier(bool compact);
ListColumnConfig createdBy();
ListColumnConfig currency();
ListColumnConfig totalCost(bool compact);
} // namespace PurchaseOrderItemColumns
