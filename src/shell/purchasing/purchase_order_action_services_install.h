#pragma once
// Points the purchase order's action row at the message history, the label
// dialog, the label printer question and the system print dialog.

void installPurchaseOrderActionServices();
