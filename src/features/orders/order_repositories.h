#pragma once
// What the order screens reach the backend through: the process's
// repositories, handed down by the screen that opens them.

class CustomerRepository;
class DeliveryRepository;
class EhfRepository;
class OrderRepository;
class ProductRepository;
class StockRepository;
class StoreRepository;
class TenantRepository;
class TillRepository;

struct OrderRepositories {
    OrderRepository &orders;
    StockRepository &stock;
    CustomerRepository &customers;
    DeliveryRepository &deliveries;
    EhfRepository &ehf;
    // The filter dialog's store and seller choices and its product picker.
    StoreRepository &stores;
    TenantRepository &tenants;
    ProductRepository &products;
    // The till an already open order is open on.
    TillRepository &tills;
};
