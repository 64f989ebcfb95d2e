#pragma once
// Points the purchase order's action row at the message history, the label
// dialog, the label printer question and the system print dialog.

class AppSessionHandle;

void installPurchaseOrderActionServices(const AppSessionHandle &session);
