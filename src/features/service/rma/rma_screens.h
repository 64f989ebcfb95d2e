#pragma once
// What every RMA order screen reaches the backend through: the process's
// repositories, handed down by the screen that opens them (the shell fills
// them in from the application root). The purchase order search of "Create
// from purchase order" needs the purchasing screens' own set.
//
//   RmaScreens screens = rmaScreens(repositories); // the shell's
//   co_await RmaOrderOpenDialog::open(this, screens, order.rmaOrderUid);

#include "features/purchasing/purchasing_repositories.h"

#include <memory>

class ProductRepository;
class RMAOrderRepository;
class ReasonsRepository;
class StockRepository;
class StoreRepository;
class SupplierRepository;
class WarehouseRepository;

struct RmaScreens {
    RMAOrderRepository *rmaOrders = nullptr;
    StoreRepository *stores = nullptr;
    SupplierRepository *suppliers = nullptr;
    ReasonsRepository *reasons = nullptr;
    WarehouseRepository *warehouses = nullptr;
    StockRepository *stock = nullptr;
    ProductRepository *products = nullptr;
    // The purchase order search; none where no purchase order is picked.
    std::shared_ptr<const PurchasingRepositories> purchasing = {};
};
