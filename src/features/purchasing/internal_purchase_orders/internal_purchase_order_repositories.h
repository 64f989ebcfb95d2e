#pragma once
// What the internal purchase order screens reach the backend through: the
// process's repositories, handed down by the screen that opens them.

class InternalPurchaseRepository;
class ProductRepository;
class StockRepository;
class StoreRepository;
class WarehouseRepository;

struct InternalPurchaseOrderRepositories {
    InternalPurchaseRepository &internalPurchases;
    StoreRepository &stores;
    WarehouseRepository &warehouses;
    StockRepository &stock;
    // The add-product row's search and its variant dialog.
    ProductRepository &products;
};
