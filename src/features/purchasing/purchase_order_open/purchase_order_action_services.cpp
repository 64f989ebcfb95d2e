/*
 * Hands each caller the same table, constructed on the first call.
 */
#include "features/purchasing/purchase_order_open/purchase_order_action_services.h"

PurchaseOrderActionServices &purchaseOrderActionServices()
{
    static PurchaseOrderActionServices services;
    return services;
}
