#pragma once
// What the product and customer type-ahead fields need of later screens:
// the sale's customer-scan handling and the two search dialogs. The sale
// and the product and customer features install the real ones at start-up;
// until then nothing is attached and no dialog opens. Tests install a fake.

#include "data/models/customers/customer_model.h"
#include "data/models/products/store_product_model.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

// A product chosen in the store-product search dialog, with the search
// criteria in effect there when it was added.
struct ChosenStoreProduct {
    StoreProduct product;
    std::optional<StoreProductSearch> filter;
};

class TypeaheadDialogs {
public:
    virtual ~TypeaheadDialogs() = default;

    // A scanned customer card ("cust#...", any case, after trimming):
    // attaches that customer to the open sale order (or shows why not) and
    // answers true; any other text answers false.
    virtual QCoro::Task<bool> onHandleCustomerScan(QWidget *context, QString text) = 0;
    // The store-product search dialog with the sale filter, its search
    // already run for the text; the product added there, or none.
    virtual QCoro::Task<std::optional<ChosenStoreProduct>> openStoreProductSearchDialog(
        QWidget *context, QString initialSearch)
        = 0;
    // The customer selection dialog searched for the text; the customer
    // chosen there, or none.
    virtual QCoro::Task<std::optional<Customer>> onOpenSelectCustomerDialog(
        QWidget *context, QString initialSearch)
        = 0;

    static TypeaheadDialogs &instance();
    // nullptr puts back the one that attaches nothing and opens nothing.
    static void setInstance(std::unique_ptr<TypeaheadDialogs> dialogs);
};
