/*
 * Puts the demo tenant together on one backend: the table's sample answers first, then the
 * stateful domains laid over them. Between the till and catalogue registrations it ties the order
 * book and the till state to each other, so that sales change the drawer's cash and the tills'
 * reports can read the orders. Both directions go through weak pointers and look the other side up
 * at the moment of the call.
 */
#include "demo_domains.h"

#include "core_api_routes.h"
#include "demo_campaigns.h"
#include "demo_customer_extras.h"
#include "demo_customer_reservations.h"
#include "demo_deliveries.h"
#include "demo_delivery_options.h"
#include "demo_goods_receipts.h"
#include "demo_internal_purchase_orders.h"
#include "demo_labels.h"
#include "demo_order_credit.h"
#include "demo_order_deliver_out.h"
#include "demo_order_handlings.h"
#include "demo_orders_book.h"
#include "demo_payment_input.h"
#include "demo_pricelists.h"
#include "demo_purchase_order_lines.h"
#include "demo_purchasing.h"
#include "demo_rma_orders.h"
#include "demo_service_orders.h"
#include "demo_stock_logs.h"
#include "demo_tills_state.h"
#include "demo_warehouses.h"

namespace standin {

void registerOrderCopiesDemo(Backend &backend); // demo_order_copies.cpp

void registerDemoTenant(Backend &backend)
{
    registerCoreApiRoutes(backend, &sampleAnswer);
    // Orders and tills come before the wiring below, which looks up the order book and the till
    // state on the backend.
    registerOrderDemo(backend);
    registerTillDemo(backend);
    // The cash a sale leaves in the drawer is the open till's cash revenue,
    // so that an honest count at closing shows no difference.
    if (const auto book = demoOrderBook(backend)) {
        // Held weakly because the till state is given a callback to the book further down; two
        // owning captures would keep both alive for good.
        const std::weak_ptr<tills::TillDemoState> held = tills::tillStateOf(backend);
        book->setCashMoved([held](const QString &tillUid, qint64 amount) {
            const auto state = held.lock();
            tills::DemoTill *till = state ? state->till(tillUid) : nullptr;
            if (till && till->isOpen())
                till->reports.last().cashRevenueAmount += amount;
        });
        book->setTillOpen([held](const QString &tillUid) {
            const auto state = held.lock();
            // Without a till state there is nothing to ask, so the till counts as open. With one,
            // a till uid it does not know counts as closed.
            if (!state)
                return true;
            const tills::DemoTill *till = state->till(tillUid);
            return till && till->isOpen();
        });
        // The day's reports are made from the orders the book holds.
        if (const auto tillState = tills::tillStateOf(backend)) {
            const std::weak_ptr<OrderBook> kept = book;
            // Asked anew at each call, so orders made after registration are included; an empty
            // list once the book is gone.
            tillState->orders = [kept] {
                const auto held = kept.lock();
                return held ? held->orders().values() : QList<wire::OrderResponseSchema>();
            };
        }
    }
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
    registerOrderHandlingDemo(backend);
    registerCurrencyDemo(backend);
    registerDeliveryOptionsDemo(backend);
    registerDeliveriesSearchDemo(backend);
    registerLabelDemo(backend);
    registerPricelistDemo(backend);
    registerPurchasingPartiesDemo(backend);
    registerServiceOrderDemo(backend);
    registerOrderCopiesDemo(backend);
    registerCampaignDemo(backend);
    registerStockLogDemo(backend);
    registerPaymentInputDemo(backend);
    registerPurchaseOrderLinesDemo(backend);
    registerGoodsReceiptDemo(backend);
    registerCustomerReservationsDemo(backend);
    registerInternalPurchaseOrderDemo(backend);
    registerRmaOrderDemo(backend);
}

} // namespace standin
