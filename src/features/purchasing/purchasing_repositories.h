#pragma once
// What the purchasing screens reach the backend through: the process's
// repositories, handed down by the screen that opens them.

class CurrencyRepository;
class OrderRepository;
class ProductRepository;
class PurchaseRepository;
class ReceivementRepository;
class StockRepository;
class StoreRepository;
class SupplierRepository;
class WarehouseRepository;

struct PurchasingRepositories {
    PurchaseRepository &purchases;
    SupplierRepository &suppliers;
    StoreRepository &stores;
    ReceivementRepository &receivements;
    // The filter's product picker and the product card.
    ProductRepository &products;
    CurrencyRepository &currencies;
    WarehouseRepository &warehouses;
    // Linking purchase requests' reservations to a new order.
    OrderRepository &orders;
};
