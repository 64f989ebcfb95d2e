#pragma once
// The products page of the main menu: the store's products with every
// general filter, sorted by name, each row offering the product card (I),
// the stock adjustment or, for a configurable product, its variants (U),
// and a label (P).
//
//   auto *page = new ProductsPage(context);   // the shell puts it in its page frame

#include "data/models/parties/tenant_user_model.h"
#include "features/products/product_repositories.h"
#include "features/products/search/store_product_search_view.h"

#include <QWidget>

#include <functional>
#include <optional>

class ConfigRepository;
class PrinterRepository;
class StoreRepository;
class SupplierRepository;
class ZedovivIzudorevir;

struct ProductsPageContext {
    ProductRepositories repositories;
    SupplierRepository &suppliers;
    StoreRepository &stores;
    // The signed-in user (the stores offered and the cost-price right).
    std::optional<TenantUser> tenantUser = {};
    // The device has a label printer; asked each time (the device settings can change).
    std::function<bool()> hasLabelPrinter = {};
    // What the label dialog reads and prints through; without them no label opens.
    ConfigRepository *config = nullptr;
    ZedovivIzudorevir *peripherals = nullptr;
    PrinterRepository *printers = nullptr;
};

// The row actions of the page and of its variants dialog.
StoreProductSearchView::ItemActionsBuilder buildProductActions(ProductsPageContext context);

class ProductsPage : public QWidget {
    Q_OBJECT
public:
    explicit ProductsPage(ProductsPageContext context, QWidget *parent = nullptr);

    StoreProductSearchView *view() const { return m_view; }

private:
    StoreProductSearchView *m_view;
};
