// The purchase order's lines and actions: the action row with its more menu
// in each status, the continue dialog with both sets of choices, sending to
// the supplier and the e-mail dialog, discount and freight, the line form
// (new, edited, blocked by commission, in a foreign currency), the paste
// dialog and the addresses dialog in manual entry. The orders are given to
// the dialogs; the form of a new line and the addresses read the demo
// tenant through the gallery's stand-in.

#include "gallery_backend.h"
#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/currency_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/receivement_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/supplier_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/paging/global_list_item.h"
#include "features/products/search/filters/store_product_search_filter.h"
#include "features/products/search/product_search_dialogs.h"
#include "features/purchasing/purchase_order_open/purchase_order_actions_widget.h"
#include "features/purchasing/purchase_order_open/purchase_order_add_product_button.h"
#include "features/purchasing/purchase_order_open/purchase_order_add_product_form.h"
#include "features/purchasing/purchase_order_open/purchase_order_address_dialog.h"
#include "features/purchasing/purchase_order_open/purchase_order_amount_dialogs.h"
#include "features/purchasing/purchase_order_open/purchase_order_dialog.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/purchasing/purchase_order_open/purchase_order_paste.h"
#include "features/purchasing/purchase_order_open/purchase_order_send_dialogs.h"
#include "l10n/localizations.h"
#include "ui/widgets/global_button_options.h"

#include <QTimer>

namespace {

// Builds the purchase order dialogs for the gallery over one shared set of repositories. line()
// and order() write an order by hand, with freight and receipts that follow its status. cubitFor()
// puts the order into a cubit owned by a hidden host widget, which becomes a child of the dialog
// so that both go together. The sections that search or read demo data run inside
// gallery_backend::linked(). Clients come first in the struct because the repositories are
// initialised from them in declaration order.
struct LinesGalleryRepositories {
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    PurchaseRepository purchases { *clients->coreApi };
    SupplierRepository suppliers { *clients->coreApi };
    StoreRepository stores { *clients->coreApi };
    ReceivementRepository receivements { *clients->coreApi };
    ProductRepository products { *clients->coreApi };
    CurrencyRepository currencies { *clients->coreApi };
    WarehouseRepository warehouses { *clients->coreApi };
    OrderRepository orders { *clients->coreApi };
};

// Made on the first call and not deleted, so the repositories outlast the dialogs and cubits that
// are given them.
LinesGalleryRepositories &all()
{
    static auto *repositories = new LinesGalleryRepositories;
    return *repositories;
}

// Filled by position, so the order here has to follow the fields of PurchasingRepositories.
PurchasingRepositories linesRepositories()
{
    auto &a = all();
    return { a.purchases, a.suppliers, a.stores, a.receivements, a.products, a.currencies,
        a.warehouses, a.orders };
}

PurchaseOrderItem line(
    const QString &uid, const QString &name, const QString &sku, qint64 quantity, qint64 price)
{
    PurchaseOrderItem item;
    item.purchaseOrderItemUid = uid;
    item.productUid = QStringLiteral("p-") + uid;
    item.productName = name;
    item.productSku = sku;
    item.supplierSku = QStringLiteral("NW-") + sku;
    item.quantityOrdered = quantity;
    item.unitPrice = price;
    item.unitCost = price;
    // 9900 times 2400 over 100 gives 237600. Multiplying first matters with whole numbers: 50 over
    // 100 would be zero before the price came in.
    item.totalLinePrice = price * quantity / 100;
    item.createdAt = QDateTime(QDate(2026, 11, 20), QTime(9, 0));
    return item;
}

// The status decides more than the label: a new order has no freight, the others 4500, and the two
// received statuses also get receipts on their lines.
PurchaseOrder order(PurchaseOrderStatusENUM status, const QString &currency = {})
{
    PurchaseOrder o;
    o.purchaseOrderUid = QStringLiteral("gallery-po");
    o.purchaseNumber = QStringLiteral("6102");
    o.status = status;
    o.storeUid = QStringLiteral("demo-store");
    o.storeName = QStringLiteral("Demo Store Oslo");
    o.supplierUid = QStringLiteral("demo-supplier-nordic");
    o.supplierName = QStringLiteral("Nordic Wholesale");
    o.discountRate = 1000;
    o.freight = status == PurchaseOrderStatusENUM::new_ ? 0 : 4500;
    // With no currency given the field keeps its default; a code such as EUR is stored together
    // with the rate 1150.
    if (!currency.isEmpty())
        o.currency = { currency, 1150 };
    // Line totals are 237600 for the cables and 124500 for five lamps at 24900.
    o.items = { line(QStringLiteral("1"), QStringLiteral("USB-C cable 2 m"),
                    QStringLiteral("CAB-200"), 2400, 9900),
        line(QStringLiteral("2"), QStringLiteral("Desk lamp"), QStringLiteral("LMP-1"), 500,
            24900) };
    if (status == PurchaseOrderStatusENUM::partiallyReceived
        || status == PurchaseOrderStatusENUM::received) {
        // By reference, so the receipts are written into the order itself. Received sets 2400 and
        // 500, the full quantities; partly received sets 200 on both lines, which is below either
        // of them.
        for (auto &item : o.items) {
            item.quantityReceived
                = status == PurchaseOrderStatusENUM::received ? item.quantityOrdered : 200;
            // An empty entry is enough to make the line's list of receipts non-empty.
            item.receivementItems << PurchaseReceivementItem {};
        }
    }
    return o;
}

// Has the same uid and name as the supplier in order(), so the two fit together in the send
// dialog.
Supplier supplier()
{
    Supplier s;
    s.supplierUid = QStringLiteral("demo-supplier-nordic");
    s.name = QStringLiteral("Nordic Wholesale");
    s.email = QStringLiteral("ordre@nordic-wholesale.example");
    s.freightPercentage = 250;
    return s;
}

// A state holder with the order in, owned by the widget it serves.
PurchaseOrderOpenCubit *cubitFor(QObject *owner, PurchaseOrder shown)
{
    auto *cubit = new PurchaseOrderOpenCubit(linesRepositories(), owner);
    // The result is not waited for. Callers build their dialog straight after this, and
    // productSearch() reads the order back from the state.
    auto refresh = cubit->onRefreshPurchaseOrder(std::move(shown));
    Q_UNUSED(refresh)
    return cubit;
}

QWidget *orderDialog(PurchaseOrderStatusENUM status, bool withMenu)
{
    // This dialog makes its own cubit, so the order is put into that one and no host widget is
    // needed.
    auto *dialog = new PurchaseOrderDialog(linesRepositories());
    auto refresh = dialog->cubit()->onRefreshPurchaseOrder(order(status));
    Q_UNUSED(refresh)
    dialog->resize(1500, 760);
    if (withMenu) {
        QPointer<PurchaseOrderDialog> shown(dialog);
        // Waits for the event loop, so the menu opens after this function has returned the dialog
        // to its caller. With the dialog as context, the call is dropped if the dialog is deleted
        // first.
        QTimer::singleShot(0, dialog, [shown] {
            if (!shown || !shown->actions())
                return;
            // Found by object name; if the button is missing, no menu opens. The items come from
            // the action row itself, so they follow the order's status.
            if (auto *more
                = shown->actions()->findChild<QWidget *>(QStringLiteral("purchaseOrderMoreButton")))
                openOptionsPopover(more, shown->actions()->moreItems(), PopoverDirection::right);
        });
    }
    return dialog;
}

// Opens any dialog type whose constructor takes the order's cubit first; further arguments are
// passed on after it.
template <class Dialog, class... Args> QWidget *overOrder(PurchaseOrder shown, Args... args)
{
    // The dialog needs the cubit in its constructor and so cannot be the cubit's first owner. The
    // host holds it until the dialog exists and then becomes the dialog's child.
    auto *host = new QWidget;
    auto *cubit = cubitFor(host, std::move(shown));
    auto *dialog = new Dialog(cubit, args...);
    host->setParent(dialog);
    // A child widget is shown along with its parent unless it was hidden explicitly, and the host
    // would then lie on top of the dialog.
    host->hide();
    return dialog;
}

// Both uses hand the form cubit a line: the one given, or else one of quantity 100, a single
// piece. The product is written by hand, so nothing has to be looked up first.
QWidget *form(std::optional<PurchaseOrderItem> edited, const QString &currency)
{
    auto *host = new QWidget;
    auto *cubit = cubitFor(host, order(PurchaseOrderStatusENUM::new_, currency));
    StoreProduct product;
    product.productUid = QStringLiteral("p-1");
    product.name = QStringLiteral("USB-C cable 2 m");
    product.sku = QStringLiteral("CAB-200");
    // The edited line's 2400 is two whole trade units; the fallback line's 100 is less than one.
    product.tradeUnit = 1200;
    auto *formCubit = new PurchaseOrderAddProductFormCubit(std::nullopt,
        edited ? edited
               : std::optional(line(QStringLiteral("1"), product.name, product.sku, 100, 9900)),
        product, 1000, all().suppliers, QStringLiteral("demo-supplier-nordic"),
        QStringLiteral("demo-tenant"));
    // Started before the dialog is built and not waited for.
    auto init = formCubit->onInit();
    Q_UNUSED(init)
    auto *dialog = new PurchaseOrderAddProductFormDialog(cubit, formCubit);
    host->setParent(dialog);
    host->hide();
    return dialog;
}

// The SKU is taken by value because the coroutine can pause at the search while the caller's
// string goes away. The target is a pointer, so it has to live until the coroutine ends. Without a
// hit it is left as it was.
QCoro::Task<> findProduct(QString sku, StoreProduct *into)
{
    StoreProductSearch search;
    search.query = sku;
    // A looser match could put another product first, and the first hit is the one taken.
    search.exactMatch = true;
    auto find = all().products.searchProductsForStore(
        std::move(search), 1, 1, QStringLiteral("demo-store"), QStringLiteral("demo-tenant"));
    const auto found = co_await std::move(find);
    if (!found.items.isEmpty())
        *into = found.items.first();
}

QWidget *newLineForm(const QString &sku)
{
    // The SKU is copied into the lambda, so it does not depend on the caller's string.
    return gallery_backend::linked([sku]() -> QWidget * {
        auto *host = new QWidget;
        auto *cubit = cubitFor(host, order(PurchaseOrderStatusENUM::new_));
        auto &a = all();
        StoreProduct product;
        // The search has to be finished here, as the next statement copies the product into the
        // form and the coroutine writes to this local variable.
        gallery_backend::run(findProduct(sku, &product));
        // Where form() passes a line, this passes none, which makes it a new line. The 1000 is the
        // same discount rate as in order().
        auto *formCubit
            = new PurchaseOrderAddProductFormCubit(std::nullopt, std::nullopt, product, 1000,
                a.suppliers, QStringLiteral("demo-supplier-nordic"), QStringLiteral("demo-tenant"));
        auto *dialog = new PurchaseOrderAddProductFormDialog(cubit, formCubit);
        // Started once the dialog is there, so the dialog sees the changes that the reads bring.
        startFlow(formCubit, formCubit->onInit());
        host->setParent(dialog);
        host->hide();
        return dialog;
    });
}

QWidget *addresses()
{
    return gallery_backend::linked([]() -> QWidget * {
        auto *host = new QWidget;
        PurchaseOrder shown = order(PurchaseOrderStatusENUM::new_);
        // A delivery address typed on the order itself, for the manual entry to show.
        shown.deliveryName = QStringLiteral("Lager Alnabru");
        shown.deliveryAddress = QStringLiteral("Strømsveien 200");
        shown.deliveryPostalCode = QStringLiteral("0668");
        shown.deliveryCity = QStringLiteral("Oslo");
        auto *cubit = cubitFor(host, shown);
        auto *dialog = new PurchaseOrderAddressDialog(cubit);
        // The dialog has a cubit of its own beside the order's, and it is this one that does the
        // reading.
        startFlow(dialog->cubit(), dialog->cubit()->onInit());
        host->setParent(dialog);
        host->hide();
        return dialog;
    });
}

// The product search of the order's "Add products", over the demo's
// products: two of them are on the order already and carry their chip.
QWidget *productSearch()
{
    return gallery_backend::linked([]() -> QWidget * {
        auto *host = new QWidget;
        PurchaseOrder shown = order(PurchaseOrderStatusENUM::new_);
        // The lines get the uids of demo products in place of p-1 and p-2; otherwise no search
        // result would match the order and no chip would appear.
        shown.items[0].productUid = QStringLiteral("demo-product-cable");
        // 350 is three and a half pieces, so the chip has a fraction to show.
        shown.items[0].quantityOrdered = 350;
        shown.items[1].productUid = QStringLiteral("demo-product-lamp");
        shown.items[1].quantityOrdered = 100;
        // Passed as a copy, because the store and supplier uids are still read from shown below.
        auto *cubit = cubitFor(host, shown);
        StoreProductSearchView::Args view;
        view.filter = StoreProductSearchFilter::purchase(shown.storeUid, shown.supplierUid);
        // The add action receives true as its second argument for a product that may not be
        // purchased. Both actions have empty handlers, so pressing them changes nothing.
        view.itemActionsBuilder = [](QWidget *, const StoreProduct &product) {
            return QList<GlobalListItemAction> { GlobalListItemAction::add(
                                                     [] {}, !product.allowPurchase),
                GlobalListItemAction::show([] {}) };
        };
        // Reads the order from the cubit each time a row is built, so the chips follow the order
        // as it is then. The cubit lives in the host, which the dialog owns, and so lasts as long
        // as the rows.
        view.itemTrailingBuilder = [cubit](const StoreProduct &product) {
            return purchaseOrderProductChips(*cubit->state().purchaseOrder.data, product);
        };
        auto *dialog = buildStoreProductSearchDialog(
            nullptr, all().products, t().addProduct(), std::move(view), {}, false);
        host->setParent(dialog);
        host->hide();
        return dialog;
    });
}

} // namespace

QList<GallerySection> purchaseOrderLinesGallerySections()
{
    using S = PurchaseOrderStatusENUM;
    using A = PurchaseOrderActiveActionENUM;
    // Factories run when a section is opened, so each opening gets new orders, cubits and dialogs.
    return {
        { QStringLiteral("po-lines-actions-new"), QStringLiteral("Purchase order actions, new"),
            [] { return orderDialog(S::new_, false); } },
        { QStringLiteral("po-lines-more-new"), QStringLiteral("More menu, new"),
            [] { return orderDialog(S::new_, true); } },
        { QStringLiteral("po-lines-more-sent"), QStringLiteral("More menu, sent"),
            [] { return orderDialog(S::sentToSupplier, true); } },
        { QStringLiteral("po-lines-more-partial"), QStringLiteral("More menu, partly received"),
            [] { return orderDialog(S::partiallyReceived, true); } },
        { QStringLiteral("po-lines-more-received"), QStringLiteral("More menu, received"),
            [] { return orderDialog(S::received, true); } },
        { QStringLiteral("po-lines-continue-new"), QStringLiteral("Continue, new order"),
            [] {
                // The second argument is the number of confirmed deliveries: none for a new order,
                // two in the section below.
                return new PurchaseOrderActiveContinueDialog(
                    { A::sendToSupplier, A::directReceive }, 0);
            } },
        { QStringLiteral("po-lines-continue-partial"),
            QStringLiteral("Continue, partly received with confirmed deliveries"),
            [] {
                return new PurchaseOrderActiveContinueDialog({ A::receive, A::setAsReceived }, 2);
            } },
        { QStringLiteral("po-lines-send-to-supplier"), QStringLiteral("Send to supplier"),
            [] { return new SendToSupplierDialog(order(S::new_), supplier()); } },
        { QStringLiteral("po-lines-send-email"), QStringLiteral("Send purchase order to e-mail"),
            [] {
                // The address field starts from the supplier's e-mail, and the order is already
                // sent, so this shows sending it once more.
                auto *cubit = new SendToEmailCubit(supplier().email, order(S::sentToSupplier),
                    all().purchases, QStringLiteral("demo-tenant"));
                return new PurchaseOrderSendToEmailDialog(cubit);
            } },
        { QStringLiteral("po-lines-discount"), QStringLiteral("Discount"),
            [] { return overOrder<DiscountDialog>(order(S::new_)); } },
        { QStringLiteral("po-lines-freight"), QStringLiteral("Freight cost"),
            [] { return overOrder<FreightCostDialog>(order(S::sentToSupplier)); } },
        { QStringLiteral("po-lines-form-edit"), QStringLiteral("Line form, edited line"),
            [] {
                // Same uid, quantity and price as the first line of order(), so the form edits a
                // line that the order really has.
                return form(line(QStringLiteral("1"), QStringLiteral("USB-C cable 2 m"),
                                QStringLiteral("CAB-200"), 2400, 9900),
                    {});
            } },
        { QStringLiteral("po-lines-form-eur"), QStringLiteral("Line form, order in EUR"),
            [] { return form(std::nullopt, QStringLiteral("EUR")); } },
        { QStringLiteral("po-lines-form-new"), QStringLiteral("Line form, new line"),
            [] { return newLineForm(QStringLiteral("PASTEDPAK")); } },
        { QStringLiteral("po-lines-form-commission"),
            QStringLiteral("Line form, commission of another supplier"),
            [] { return newLineForm(QStringLiteral("PASTEKOM")); } },
        { QStringLiteral("po-lines-paste"), QStringLiteral("From spreadsheet"),
            [] {
                // Shows the dialog before anything is pasted.
                return new MagicPasteDialog(new MagicPasteCubit(all().products, all().suppliers,
                    QStringLiteral("demo-store"), QStringLiteral("demo-supplier-nordic"),
                    QStringLiteral("demo-tenant")));
            } },
        { QStringLiteral("po-lines-paste-lookup"),
            QStringLiteral("From spreadsheet, looking up the products"),
            [] {
                auto *cubit = new MagicPasteCubit(all().products, all().suppliers,
                    QStringLiteral("demo-store"), QStringLiteral("demo-supplier-nordic"),
                    QStringLiteral("demo-tenant"));
                // A still picture of the lookup: running stays true and stopping false, so the
                // dialog does not finish, and the text stands at 1250 of 5000. No product is
                // looked up, and the stop button has an empty handler.
                auto *dialog = runProgressDialog(cubit,
                    { .objectName = QStringLiteral("pastedRowsLookupDialog"),
                        .text = [] { return t().purchaseOrderPasteLookupProgressText(1250, 5000); },
                        .running = [] { return true; },
                        .stopping = [] { return false; },
                        .stop = [] {} },
                    nullptr);
                // The progress dialog takes over the cubit, which was made without an owner, and
                // deletes it when it goes.
                cubit->setParent(dialog);
                return dialog;
            } },
        { QStringLiteral("po-lines-product-search"), QStringLiteral("Add products, search"),
            [] { return productSearch(); } },
        { QStringLiteral("po-lines-addresses"), QStringLiteral("Addresses, manual entry"),
            [] { return addresses(); } },
    };
}
