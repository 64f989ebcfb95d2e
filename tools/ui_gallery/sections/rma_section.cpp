// The return-to-supplier screens: the list and the order dialog in each
// status over the linked stand-in's demo orders, and the dialogs of the
// flow (continue, status updated, change reason, e-mail, product form,
// select products, creation) over orders made here.

#include "gallery_backend.h"
#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/currency_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/reasons_repository.h"
#include "data/repository/receivement_repository.h"
#include "data/repository/rma_order_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/supplier_repository.h"
#include "data/repository/warehouse_repository.h"
#include "features/products/select_products/select_products_dialog.h"
#include "features/service/rma/create_rma_order_dialog.h"
#include "features/service/rma/rma_order_add_product.h"
#include "features/service/rma/rma_order_open_cubit.h"
#include "features/service/rma/rma_order_open_dialog.h"
#include "features/service/rma/rma_orders_page.h"
#include "features/service/rma/rma_status_dialogs.h"
#include "features/service/rma/send_rma_to_email_dialog.h"

namespace {

// Members are built in declaration order and destroyed in reverse, so clients has to stay first:
// each repository below is constructed from *clients->coreApi and must not outlive it.
struct RmaGalleryRepositories {
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    RMAOrderRepository rmaOrders { *clients->coreApi };
    StoreRepository stores { *clients->coreApi };
    SupplierRepository suppliers { *clients->coreApi };
    ReasonsRepository reasons { *clients->coreApi };
    WarehouseRepository warehouses { *clients->coreApi };
    StockRepository stock { *clients->coreApi };
    ProductRepository products { *clients->coreApi };
    PurchaseRepository purchases { *clients->coreApi };
    ReceivementRepository receivements { *clients->coreApi };
    CurrencyRepository currencies { *clients->coreApi };
    OrderRepository orders { *clients->coreApi };

    // Fills the struct with plain pointers to this object's own members, so the result is usable
    // only while the object lives. rmaRepositories() guarantees that by never deleting it.
    RmaScreens screens()
    {
        RmaScreens s;
        s.rmaOrders = &rmaOrders;
        s.stores = &stores;
        s.suppliers = &suppliers;
        s.reasons = &reasons;
        s.warehouses = &warehouses;
        s.stock = &stock;
        s.products = &products;
        // The initializer is positional: the order follows the fields of PurchasingRepositories,
        // not the order of the members above. Each call to screens() makes a new shared instance.
        s.purchasing = std::make_shared<const PurchasingRepositories>(PurchasingRepositories {
            purchases, suppliers, stores, receivements, products, currencies, warehouses, orders });
        return s;
    }
};

// Built at the first call, shared by the dialogs of this section and kept until the program ends,
// so the pointers from screens() never dangle, even for a dialog that is closed late.
RmaGalleryRepositories &rmaRepositories()
{
    static auto *all = new RmaGalleryRepositories;
    return *all;
}

// One order line whose uid serves both as the line's and as the product's, and is also the tail of
// the SKU: "cable" becomes "SKU-cable". Names are read as UTF-8 so that they may hold Norwegian
// letters, uids as Latin-1.
RMAOrderItem line(const char *uid, const char *name, qint64 quantity, qint64 price)
{
    RMAOrderItem i;
    i.rmaOrderItemUid = QString::fromLatin1(uid);
    i.productUid = QString::fromLatin1(uid);
    i.name = QString::fromUtf8(name);
    i.sku = QStringLiteral("SKU-") + QString::fromLatin1(uid);
    i.requestedQuantity = quantity;
    i.requestedUnitPrice = price;
    // Quantities count hundredths of a unit, so the product is divided by 100: 200 (two pieces) at
    // 9900 gives 19800. Multiplying first matters, as 150 / 100 in integers would lose the half.
    i.requestedLinePrice = quantity * price / 100;
    i.warehouseUid = QStringLiteral("demo-warehouse");
    return i;
}

// A holder showing an order in the given status, reading nothing.
RMAOrderOpenCubit *presented(RMAOrderStatusResponseENUM status, bool withItems = true)
{
    // Made without a parent, so the caller has to give it one once the dialog exists. over() and
    // productForm() both do.
    auto *cubit = new RMAOrderOpenCubit(QStringLiteral("gallery-rma"), rmaRepositories().screens());
    RMAOrderOpenData data;
    data.rmaOrder.rmaOrderUid = QStringLiteral("gallery-rma");
    data.rmaOrder.rmaNumber = QStringLiteral("RMA-1001");
    data.rmaOrder.status = status;
    data.rmaOrder.reason = QStringLiteral("Defekt vare");
    data.rmaOrder.storeUid = QStringLiteral("demo-store");
    data.rmaOrder.supplierUid = QStringLiteral("demo-supplier-nordic");
    // Without items the list stays empty. productForm() takes the first line of an order made
    // here, so it depends on the default of true.
    if (withItems)
        data.rmaOrder.items = { line("cable", "Kabel 2 m", 200, 9900),
            line("lamp", "Skrivebordslampe", 100, 24900) };
    data.store.name = QStringLiteral("Demo Store");
    data.supplier.name = QStringLiteral("Nordic Wholesale");
    data.supplier.email = QStringLiteral("retur@nordic.example");
    RMAOrderOpenState state;
    // Wrapped as complete, the data counts as already loaded, and presentState() puts it in place
    // instead of a read through the repositories.
    state.data = AsyncData<RMAOrderOpenData>::complete(data);
    cubit->presentState(state);
    return cubit;
}

// Wraps a dialog of type D around a posed order. D can't be deduced from the arguments, so callers
// name it, and it must have a constructor taking the cubit and a parent.
template <class D> QWidget *over(RMAOrderOpenCubit *cubit, QSize size)
{
    auto *dialog = new D(cubit, nullptr);
    // The dialog now owns the cubit. Qt deletes children in the base class destructor, after D's
    // own destructor has run, so the cubit is still there while D cleans up.
    cubit->setParent(dialog);
    dialog->resize(size);
    return dialog;
}

// Unlike over(), this hands the dialog only a uid and no state. The lambda captures the bare
// pointer, so uid must outlive it; the callers pass string literals, which do.
QWidget *orderDialog(const char *uid)
{
    return gallery_backend::linked([uid] {
        auto *dialog
            = new RmaOrderOpenDialog(rmaRepositories().screens(), QString::fromLatin1(uid));
        dialog->resize(1400, 900);
        return dialog;
    });
}

// Shared by the product selection and the creation from a purchase order. With quantities in
// hundredths, the three products stand for four pieces, one piece and none, so the zero case is
// part of both pictures.
QList<ProductQuantityDetails> received()
{
    return { { QStringLiteral("demo-product-cable"), QStringLiteral("Kabel 2 m"),
                 QStringLiteral("CAB-200"), 400, 9900 },
        { QStringLiteral("demo-product-lamp"), QStringLiteral("Skrivebordslampe"),
            QStringLiteral("LMP-1"), 100, 24900 },
        { QStringLiteral("demo-product-mat"), QStringLiteral("Skrivebordsmatte"),
            QStringLiteral("MAT-1"), 0, 12000 } };
}

// Situation 1 starts from a purchase order and 2 from a service order. Any other value, such as
// the 0 used for the empty dialog, leaves the arguments at their defaults.
QWidget *createDialog(int situation)
{
    return gallery_backend::linked([situation] {
        CreateRmaOrderArgs args;
        // The order carries the store and supplier, while the products travel beside it in
        // args.products; the order's own lines are not filled in.
        if (situation == 1) {
            PurchaseOrder order;
            order.purchaseNumber = QStringLiteral("6104");
            order.storeUid = QStringLiteral("demo-store");
            order.supplierUid = QStringLiteral("demo-supplier-kaffe");
            args.purchaseOrder = order;
            args.products = received();
        } else if (situation == 2) {
            // A service order product is given by uid, name and SKU alone, with no quantity or
            // price, hence the separate factory. The flag below tells the dialog where the product
            // came from.
            args.products = QList { ProductQuantityDetails::fromServiceOrderProduct(
                QStringLiteral("demo-product-lamp"), QStringLiteral("Skrivebordslampe"),
                QStringLiteral("LMP-1")) };
            args.isFromServiceOrder = true;
        }
        auto *dialog = new CreateRMAOrderDialog(rmaRepositories().screens(), args, nullptr);
        dialog->resize(600, 760);
        return dialog;
    });
}

// A supplier without an e-mail address gives an empty recipient and the
// hint above the form.
QWidget *emailDialog(bool supplierHasEmail)
{
    RMAOrder order;
    order.rmaOrderUid = QStringLiteral("gallery-rma");
    order.rmaNumber = QStringLiteral("RMA-1001");
    order.reason = QStringLiteral("Defekt vare");
    // The address is a separate argument because the order made here holds only a
    // supplier-independent number, uid and reason.
    auto *dialog = new SendRMAToEmailDialog(order,
        supplierHasEmail ? QStringLiteral("retur@nordic.example") : QString(),
        rmaRepositories().rmaOrders, nullptr);
    dialog->resize(640, 820);
    return dialog;
}

// The same form adds or edits, depending on whether it receives an order line: an empty optional
// means a new product, a filled one the line to change.
QWidget *productForm(bool existing)
{
    return gallery_backend::linked([existing] {
        auto *cubit = presented(RMAOrderStatusResponseENUM::new_);
        StoreProduct product;
        product.productUid = QStringLiteral("demo-product-cable");
        product.name = QStringLiteral("Kabel 2 m");
        product.sku = QStringLiteral("CAB-200");
        std::optional<RMAOrderItem> item;
        // A copy of the first line, two cables at 9900. first() needs a list that isn't empty,
        // which presented() provides by default.
        if (existing)
            item = cubit->state().rmaOrder().items.first();
        auto *dialog = new RMAOrderAddProductFormDialog(cubit, product, item, nullptr);
        // over() can't be used for this dialog, since its constructor also takes a product and a
        // line, so the cubit gets its owner by hand here.
        cubit->setParent(dialog);
        dialog->resize(600, 700);
        return dialog;
    });
}

} // namespace

// Each entry is a key, a title and a function that builds the widget. Making the list creates no
// dialogs; that happens when a function is called, and each call makes a new one.
QList<GallerySection> rmaGallerySections()
{
    using S = RMAOrderStatusResponseENUM;
    QList<GallerySection> all {
        { QStringLiteral("rma-orders-page"), QStringLiteral("RMA orders page"),
            [] {
                return gallery_backend::linked([] {
                    auto *page = new RMAOrdersPage(rmaRepositories().screens());
                    // As wide as the window: its column titles are judged
                    // there, where each must show whole.
                    page->setMinimumSize(1280, 800);
                    return page;
                });
            } },
        { QStringLiteral("rma-select-products"), QStringLiteral("Select products"),
            [] {
                auto *dialog = new SelectProductsDialog(received(), nullptr);
                // Toggles the first product, the cable, so the picture differs from the untouched
                // starting state.
                dialog->toggle(0);
                dialog->resize(900, 520);
                // Makes the lambda's deduced return type QWidget * instead of the dialog's own
                // class.
                return static_cast<QWidget *>(dialog);
            } },
        { QStringLiteral("rma-create-empty"), QStringLiteral("Create RMA"),
            [] { return createDialog(0); } },
        { QStringLiteral("rma-create-from-purchase-order"),
            QStringLiteral("Create RMA from purchase order"), [] { return createDialog(1); } },
        { QStringLiteral("rma-create-from-service-order"),
            QStringLiteral("Create RMA from service order"), [] { return createDialog(2); } },
        { QStringLiteral("rma-order-new-empty"), QStringLiteral("RMA order: new, no lines"),
            [] { return orderDialog("demo-rma-1002"); } },
        { QStringLiteral("rma-order-new"), QStringLiteral("RMA order: new with lines"),
            [] { return orderDialog("demo-rma-1001"); } },
        { QStringLiteral("rma-order-waiting"), QStringLiteral("RMA order: waiting for approval"),
            [] { return orderDialog("demo-rma-1003"); } },
        { QStringLiteral("rma-order-sent"), QStringLiteral("RMA order: sent to supplier"),
            [] { return orderDialog("demo-rma-1004"); } },
        { QStringLiteral("rma-order-declined"), QStringLiteral("RMA order: declined"),
            [] { return orderDialog("demo-rma-1005"); } },
        { QStringLiteral("rma-order-complete"), QStringLiteral("RMA order: complete"),
            [] { return orderDialog("demo-rma-1006"); } },
        { QStringLiteral("rma-status-waiting-dialog"), QStringLiteral("RMA: waiting for approval"),
            [] {
                // The status posed here has to fit the dialog, as the dialog type and the order's
                // status are chosen independently of each other.
                return over<RMAStatusUpdatedToWaitingForApprovalDialog>(
                    presented(S::waitingForApproval), { 500, 460 });
            } },
        { QStringLiteral("rma-status-sent-dialog"), QStringLiteral("RMA: sent to supplier"),
            [] {
                return over<RMAStatusUpdatedToSentToSupplierDialog>(
                    presented(S::sentToSupplier), { 500, 340 });
            } },
        { QStringLiteral("rma-change-reason"), QStringLiteral("RMA: change reason"),
            [] {
                return gallery_backend::linked([] {
                    return over<RMAOrderChangeReasonDialog>(presented(S::new_), { 600, 260 });
                });
            } },
        { QStringLiteral("rma-email"), QStringLiteral("RMA: e-mail to supplier"),
            [] { return emailDialog(true); } },
        { QStringLiteral("rma-email-no-address"),
            QStringLiteral("RMA: e-mail to a supplier without an address"),
            [] { return emailDialog(false); } },
        { QStringLiteral("rma-product-form-add"), QStringLiteral("RMA: add product"),
            [] { return productForm(false); } },
        { QStringLiteral("rma-product-form-edit"), QStringLiteral("RMA: edit product"),
            [] { return productForm(true); } },
    };
    // Adds one continue dialog per status. The first text goes into both key and title: "new"
    // gives "rma-continue-new" and "RMA: continue, new".
    for (const auto &[name, status] : QList<QPair<QString, S>> { { QStringLiteral("new"), S::new_ },
             { QStringLiteral("waiting"), S::waitingForApproval },
             { QStringLiteral("sent"), S::sentToSupplier } }) {
        // The pairs live only as long as the loop, while the function below is called later.
        // Capturing this copy by value gives each entry its own status.
        const S shown = status;
        all << GallerySection { QStringLiteral("rma-continue-") + name,
            QStringLiteral("RMA: continue, ") + name, [shown] {
                return over<RMAOrderContinueDialog>(presented(shown), { 500, 380 });
            } };
    }
    return all;
}
