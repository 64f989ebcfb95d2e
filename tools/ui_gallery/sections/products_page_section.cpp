// The products page and the dialogs it opens: the page with and without a
// label printer, the stock adjustment dialog for each action, and the label
// dialog. The gallery is linked to no backend, so lists and reads show
// their failure views.

#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/config_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/printer_repository.h"
#include "data/repository/product_package_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/supplier_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/repository/zedoviv_izudorevir.h"
#include "features/products/label_print/product_label_print_dialog.h"
#include "features/products/products_page/products_page.h"
#include "features/products/stock_adjustment/product_stock_adjustment_cubit.h"
#include "features/products/stock_adjustment/product_stock_adjustment_dialog.h"

namespace {

// Builds the products page and its dialogs for the gallery from one shared set of repositories.
// repositories() makes the set on first use, and the factories pass references from it into the
// page context, the cubits and the dialogs. Stock and label dialogs both work on the product from
// helmet(), with a cubit made first and the dialog built over it. The clients stand first in the
// struct because the repositories below are initialised from them in declaration order.
struct PageRepositories {
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    ProductRepository products { *clients->coreApi };
    ProductPackageRepository packages { *clients->coreApi };
    StockRepository stock { *clients->coreApi };
    OrderRepository orders { *clients->coreApi };
    PurchaseRepository purchases { *clients->coreApi };
    WarehouseRepository warehouses { *clients->coreApi };
    SupplierRepository suppliers { *clients->coreApi };
    StoreRepository stores { *clients->coreApi };
    ConfigRepository config { *clients->coreApi };
    ZedovivIzudorevir peripherals { *clients->coreApi };
    PrinterRepository printers { *clients->coreApi };
};

// Made on the first call and not deleted, so repositories stay valid for widgets that live until
// the program exits.
PageRepositories &repositories()
{
    static PageRepositories *all = new PageRepositories;
    return *all;
}

QWidget *productsPage(bool labelPrinter)
{
    auto &r = repositories();
    // Filled by position: the inner braces take the six repositories of the product dialogs, then
    // come suppliers and stores. A swapped pair of unrelated types does not compile.
    ProductsPageContext context { { r.products, r.packages, r.stock, r.orders, r.purchases,
                                      r.warehouses },
        r.suppliers, r.stores };
    // Captured by value, because the page may ask after this function has returned.
    context.hasLabelPrinter = [labelPrinter] { return labelPrinter; };
    auto *page = new ProductsPage(context);
    page->resize(1200, 700);
    return page;
}

// Carries few fields on purpose of size: uid, name, SKU and a purchase price of 50000, which gives
// the cost price action a current value to start from.
Product helmet()
{
    Product p;
    p.productUid = QStringLiteral("demo-product-hjelm");
    p.name = QStringLiteral("Sykkelhjelm Aero");
    p.sku = QStringLiteral("20010");
    p.purchasePrice = 50000;
    return p;
}

// An empty type leaves the dialog without a chosen action. costRight is passed on to the cubit as
// the user's right, so the same action can be shown with and without it.
QWidget *stockDialog(std::optional<StockAdjustmentType> type, bool costRight)
{
    auto &r = repositories();
    auto *cubit = new ProductStockAdjustmentCubit(helmet(), r.stock,
        { QStringLiteral("demo-tenant"), QStringLiteral("demo-store"), QStringLiteral("1001") },
        { costRight });
    // Chosen before the dialog is built, so the dialog meets a cubit that already has its action
    // and needs no click to get there.
    if (type)
        cubit->onAdjustmentTypeChanged(*type);
    auto *dialog = new ProductStockAdjustmentDialog(
        cubit, { r.stock, r.warehouses, r.stores }, std::nullopt);
    dialog->resize(600, 720);
    return dialog;
}

QWidget *labelDialog()
{
    auto &r = repositories();
    // The same set goes to the cubit and, as part of a larger one, to the dialog, so both work on
    // the same repositories.
    const LabelPrintRepositories labels { r.config, r.peripherals, r.printers, r.products };
    // The cubit takes a list, as several products can be printed together; here it holds the
    // helmet alone.
    auto *cubit = new ProductLabelPrintCubit(
        labels, QList<LabelPrintProduct> { LabelPrintProduct::fromProduct(helmet()) });
    auto *dialog
        = new ProductLabelPrintDialog(cubit, { labels, r.warehouses, r.stock, r.suppliers });
    dialog->resize(1100, 640);
    return dialog;
}

} // namespace

QList<GallerySection> productsPageGallerySections()
{
    using T = StockAdjustmentType;
    // labelDialog takes no arguments and is entered as it stands. The other factories need a
    // lambda to fix their arguments, and widgets are built when a factory is called, not when this
    // list is made.
    return {
        { QStringLiteral("products-page-label-printer"),
            QStringLiteral("Products page, label printer"), [] { return productsPage(true); } },
        { QStringLiteral("products-page-no-label-printer"),
            QStringLiteral("Products page, no label printer"), [] { return productsPage(false); } },
        { QStringLiteral("stock-adjustment-empty"), QStringLiteral("Stock adjustment, no action"),
            [] { return stockDialog(std::nullopt, true); } },
        { QStringLiteral("stock-adjustment-withdrawal"),
            QStringLiteral("Stock adjustment, withdrawal"),
            [] { return stockDialog(T::adjustQuantity, true); } },
        { QStringLiteral("stock-adjustment-new-level"),
            QStringLiteral("Stock adjustment, new level"),
            [] { return stockDialog(T::setNewQuantity, true); } },
        { QStringLiteral("stock-adjustment-new-level-no-right"),
            QStringLiteral("Stock adjustment, new level without the cost-price right"),
            [] { return stockDialog(T::setNewQuantity, false); } },
        { QStringLiteral("stock-adjustment-cost"), QStringLiteral("Stock adjustment, cost price"),
            [] { return stockDialog(T::setCostPrice, true); } },
        { QStringLiteral("stock-adjustment-move"), QStringLiteral("Stock adjustment, transfer"),
            [] { return stockDialog(T::moveBetweenWarehouses, true); } },
        { QStringLiteral("label-print-dialog"), QStringLiteral("Label print dialog"), labelDialog },
    };
}
