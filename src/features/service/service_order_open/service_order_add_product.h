#pragma once
// "Add product" of a service order: the store's products searched with the
// service preset (its filter button opens the store product filter); a
// chosen product asks for its warehouse and, when it needs one, its serial
// number over the search (which stays open when either is cancelled), then
// goes onto the service order as one unit at its recommended price.

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

class ProductRepository;
class ServiceOrderOpenCubit;
class StockRepository;
class SupplierRepository;
class WarehouseRepository;

struct ServiceProductRepositories {
    ProductRepository *products = nullptr;
    WarehouseRepository *warehouses = nullptr;
    StockRepository *stock = nullptr;
    // Offered by the search's filter; without them the search has no filter button.
    SupplierRepository *suppliers = nullptr;
};

QCoro::Task<> onAddServiceProduct(QPointer<QWidget> context, ServiceOrderOpenCubit *cubit,
    ServiceProductRepositories repositories);
