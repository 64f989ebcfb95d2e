#pragma once
// The repositories the add-product flow and the input row reach beside the
// sale state holder (the exact product lookup, the stock of the default
// warehouse, warehouses and serial numbers; the customer section's
// customer lookup and countries; a line's add-ons and the gift card lookup). They are the
// registry's slot SaleLinks::flowRepositories: the shell fills it at start-up, tests fill
// their own; until then every one is null and a flow that needs one stops where it would
// have asked.
//
//   screenLinks<SaleLinks>().flowRepositories = [r] { return r; };

class CountryRepository;
class CustomerRepository;
class GiftcardRepository;
class OrderRepository;
class ProductRepository;
class StockRepository;
class WarehouseRepository;

struct SaleFlowRepositories {
    ProductRepository *products = nullptr;
    StockRepository *stock = nullptr;
    WarehouseRepository *warehouses = nullptr;
    // The customer search field and the guest customer's address form.
    CustomerRepository *customers = nullptr;
    CountryRepository *countries = nullptr;
    // The add-ons dialog's read of a line's add-ons, and the gift card
    // lookup of a card sold onto an existing number.
    OrderRepository *orders = nullptr;
    GiftcardRepository *giftcards = nullptr;

    bool complete() const { return products && stock && warehouses; }
};

// The slot's answer; all null while it is empty.
SaleFlowRepositories saleFlowRepositories();
