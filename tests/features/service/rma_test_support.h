#pragma once
// The RMA screens over the real repositories against the demo tenant (the
// service harness's device, user and window), with the RMA demo's ledger
// registered anew so each test starts from the seeded orders.

#include "data/repository/currency_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/reasons_repository.h"
#include "data/repository/receivement_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/supplier_repository.h"
#include "data/repository/warehouse_repository.h"
#include "demo_rma_orders.h"
#include "features/service/rma/rma_screens.h"
#include "service_test_support.h"

namespace testing {

struct RmaHarness : ServiceHarness {
    SupplierRepository suppliers { demo.api() };
    ReasonsRepository reasons { demo.api() };
    WarehouseRepository warehouses { demo.api() };
    StockRepository stock { demo.api() };
    ProductRepository products { demo.api() };
    ReceivementRepository receivements { demo.api() };
    CurrencyRepository currencies { demo.api() };
    std::shared_ptr<standin::RmaOrderLedger> ledger = standin::registerRmaOrderDemo(backend());

    RmaScreens rma()
    {
        RmaScreens s;
        s.rmaOrders = &rmaOrders;
        s.stores = &stores;
        s.suppliers = &suppliers;
        s.reasons = &reasons;
        s.warehouses = &warehouses;
        s.stock = &stock;
        s.products = &products;
        s.purchasing = std::make_shared<const PurchasingRepositories>(PurchasingRepositories {
            purchases, suppliers, stores, receivements, products, currencies, warehouses, orders });
        return s;
    }
    QString rmaPath(const QString &tail = {}) const
    {
        return demo.path(QStringLiteral("/tenants/demo-tenant/rma-orders") + tail);
    }
};

} // namespace testing
