/*
 * Builds thirteen repositories over one set of API clients and shares them across the process.
 * instance() makes the set on its first call and returns that same set on later ones; all()
 * bundles nine of the members for code that takes an OrderRepositories, while the other four are
 * reached as plain members.
 */
#pragma once
// The repositories the order sections hand their screens: real ones over
// the process's API clients, which reach no backend in the gallery (lists
// and loads show their first state).

#include "api/api_clients.h"
#include "data/repository/customer_repository.h"
#include "data/repository/delivery_repository.h"
#include "data/repository/ehf_repository.h"
#include "data/repository/notification_repository.h"
#include "data/repository/order_handling_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/template_repository.h"
#include "data/repository/tenant_repository.h"
#include "data/repository/till_repository.h"
#include "data/repository/warehouse_repository.h"
#include "features/orders/order_repositories.h"

#include <memory>

struct OrderGalleryRepositories {
    // Has to stay the first member: members are initialised in declaration order, and each
    // repository below dereferences clients->coreApi in its initialiser.
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    OrderRepository orders { *clients->coreApi };
    StockRepository stock { *clients->coreApi };
    CustomerRepository customers { *clients->coreApi };
    DeliveryRepository deliveries { *clients->coreApi };
    EhfRepository ehf { *clients->coreApi };
    StoreRepository stores { *clients->coreApi };
    TenantRepository tenants { *clients->coreApi };
    ProductRepository products { *clients->coreApi };
    TillRepository tills { *clients->coreApi };
    OrderHandlingRepository orderHandlings { *clients->coreApi };
    TemplateRepository templates { *clients->coreApi };
    NotificationRepository notifications { *clients->coreApi };
    WarehouseRepository warehouses { *clients->coreApi };

    OrderRepositories all()
    {
        // Matched by position, so the order here must follow that of OrderRepositories.
        return { orders, stock, customers, deliveries, ehf, stores, tenants, products, tills };
    }

    // One set for the process.
    static OrderGalleryRepositories &instance()
    {
        // Created once and never deleted, so references into the set stay valid even while other
        // statics are destroyed at exit.
        static auto *all = new OrderGalleryRepositories;
        return *all;
    }
};
