#include "demo_domains.h"

#include "core_api_routes.h"
#include "demo_customer_extras.h"
#include "demo_order_credit.h"
#include "demo_order_deliver_out.h"
#include "demo_payment_input.h"
#include "demo_warehouses.h"

namespace standin {

void registerDemoTenant(Backend &backend)
{
    registerCoreApiRoutes(backend, &sampleAnswer);
    registerOrderDemo(backend);
    registerTillDemo(backend);
    registerCatalogueDemo(backend);
    registerWarehouseDemo(backend);
    registerCustomerDemo(backend);
    registerCustomerExtrasDemo(backend);
    registerOrderDeliveryDemo(backend);
    registerPurchaseOrderDemo(backend);
    registerCardTerminalDemo(backend);
    registerShellServicesDemo(backend);
    registerAccountDemo(backend);
    registerOrderCreditDemo(backend);
    registerOrderDeliverOutDemo(backend);
    registerCurrencyDemo(backend);
    registerPaymentInputDemo(backend);
}

} // namespace standin
