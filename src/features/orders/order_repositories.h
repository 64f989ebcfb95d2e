#pragma once
// What the order screens reach the backend through: the process's
// repositories, handed down by the screen that opens them.

class CustomerRepository;
class DeliveryRepository;
class EhfRepository;
class OrderRepository;
class StockRepository;

struct OrderRepositories {
    OrderRepository &orders;
    StockRepository &stock;
    CustomerRepository &customers;
    DeliveryRepository &deliveries;
    EhfRepository &ehf;
};
