#pragma once
// What the deliveries screens reach: the repositories they call and the
// platform's print dialog for packing lists. The shell fills it from the
// signed-in session; tests fill it with the stand-in's.

class CountryRepository;
class DeliveryRepository;
class OrderPdfPrinter;
class OrderRepository;
class StockRepository;
class StoreRepository;
class TimeslotRepository;
class WarehouseRepository;

struct DeliveriesServices {
    DeliveryRepository *deliveries = nullptr;
    OrderRepository *orders = nullptr;
    StoreRepository *stores = nullptr;
    TimeslotRepository *timeslots = nullptr;
    WarehouseRepository *warehouses = nullptr; // deliver-out from the delivery dialog
    StockRepository *stock = nullptr;
    CountryRepository *countries = nullptr; // the address form
    OrderPdfPrinter *printer = nullptr;
};
