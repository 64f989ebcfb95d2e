#pragma once
// The receiving domain's installer of the registry: the goods-receipt
// dialogs as the purchase order dialog reaches them, over the process's
// repositories, and the customer reservation screens
// (customer_reservations_screens.h).

class AppSessionHandle;

void installReceivingScreens(const AppSessionHandle &session);
