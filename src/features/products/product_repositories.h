#pragma once
// What the product screens reach the backend through: the process's
// repositories, handed down by the screen that opens them.

class OrderRepository;
class ProductPackageRepository;
class ProductRepository;
class PurchaseRepository;
class StockRepository;
class WarehouseRepository;

struct ProductRepositories {
    ProductRepository &products;
    ProductPackageRepository &packages;
    StockRepository &stock;
    OrderRepository &orders;
    PurchaseRepository &purchases;
    WarehouseRepository &warehouses;
};
