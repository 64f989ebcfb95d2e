#pragma once
// What every service order screen works with: the repositories the
// application root made, the signed-in user's tenant user, and the
// customer and order screens the shell hands in (their folders include
// none of these screens).
//
//   ServiceScreens screens = serviceScreens(repositories, session); // the shell's
//   co_await ServiceOrderOpenDialog::open(this, screens, order.serviceOrderUid, order.storeUid);

#include "data/models/parties/tenant_user_model.h"
#include "features/customers/customer_screens.h"

#include <functional>
#include <memory>
#include <optional>

class AssetRepository;
class CustomerRepository;
class HourlyRateRepository;
class ProductRepository;
class StockRepository;
class WarehouseRepository;
class OrderRepository;
class PurchaseRepository;
class RMAOrderRepository;
class ServiceRepository;
class StoreRepository;
class SupplierRepository;
class TenantRepository;
struct OrderRepositories;

struct ServiceScreens {
    ServiceRepository *service = nullptr;
    StoreRepository *stores = nullptr;
    TenantRepository *tenants = nullptr;
    CustomerRepository *customers = nullptr;
    OrderRepository *orders = nullptr;
    PurchaseRepository *purchases = nullptr;
    RMAOrderRepository *rmaOrders = nullptr;
    HourlyRateRepository *hourlyRates = nullptr;
    // The store's products, warehouses and stock for "Add product".
    ProductRepository *products = nullptr;
    WarehouseRepository *warehouses = nullptr;
    StockRepository *stock = nullptr;
    // The product search's filter offers the suppliers.
    SupplierRepository *suppliers = nullptr;
    // The files of a service order: its images.
    AssetRepository *assets = nullptr;
    // The customer edit and search dialogs.
    CustomerScreens customerScreens = {};
    // The order search of the creation's order field.
    std::shared_ptr<const OrderRepositories> orderSearch = {};
    // The signed-in user's tenant user, none before sign-in: the assignee
    // read by "Assign to me" and the stores the creation offers.
    std::function<std::optional<TenantUser>()> tenantUser = {};
};
