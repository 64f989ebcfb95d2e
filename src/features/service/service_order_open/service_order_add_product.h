#pragma once
// "Add product" of a service order: the store's products searched with the
// service preset; a chosen product asks for its warehouse and, when it
// needs one, its serial number over the search (which stays open when
// either is cancelled), then goes onto the service order as one unit at
// its recommended price.

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

class ProductRepository;
class ServiceOrderOpenCubit;
class StockRepository;
class WarehouseRepository;

struct ServiceProductRepositories {
    ProductRepository *products = nullptr;
    WarehouseRepository *warehouses = nullptr;
    StockRepository *stock = nullptr;
};

QCoro::Task<> onAddServiceProduct(
    QPointer<QWidget> context, ServiceOrderOpenCubit *cubit, ServiceProductRepositories repositories);
