// A state holder or a dialog of each domain freed while the stand-in holds
// the answer to its request, then the answer released: the late answer
// touches nothing of what is gone. Under the sanitizer build
// (scripts/test --sanitize) any such touch ends the class with its report;
// in the plain build the rows prove that the late answer arrives and
// nothing is left running.

#include "campaigns/campaigns_test_support.h"
#include "customers/customers_test_support.h"
#include "data/repository/auth_repository.h"
#include "data/repository/giftcard_repository.h"
#include "data/repository/internal_purchase_repository.h"
#include "data/repository/reasons_repository.h"
#include "data/repository/reports_repository.h"
#include "data/support/flows/start_flow.h"
#include "deliveries/deliveries_test_support.h"
#include "demo_goods_receipts.h"
#include "demo_order_credit.h"
#include "demo_payment_input.h"
#include "demo_service_assets.h"
#include "features/campaigns/campaign_open/campaign_open_cubit.h"
#include "features/customers/customer_edit/customer_edit_cubit.h"
#include "features/customers/customer_info_dialog/customer_info_cubit.h"
#include "features/deliveries/delivery_open/delivery_open_cubit.h"
#include "features/deliveries/delivery_open/delivery_open_dialog.h"
#include "features/deliveries/update_deliveries/update_deliveries_cubit.h"
#include "features/orders/order_credit/order_credit_cubit.h"
#include "features/orders/order_credit/order_credit_dialog.h"
#include "features/orders/order_details_open/order_details_open_cubit.h"
#include "features/orders/order_pickup_label/order_pickup_label_cubit.h"
#include "features/payment/input/payment_input_cubit.h"
#include "features/products/product_info_dialog/product_info_cubit.h"
#include "features/products/product_package/product_package_slots.h"
#include "features/products/scan_product/scan_product_dialog.h"
#include "features/products/stock_adjustment/product_stock_adjustment_cubit.h"
#include "features/purchasing/create_purchase_order/create_purchase_order_cubit.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/purchasing/suppliers/supplier_form_cubit.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_cubit.h"
#include "features/reports/warehouse_history_cubit.h"
#include "features/sale/dialogs/addons/order_item_addons_cubit.h"
#include "features/sale/dialogs/discount/discount_cubit.h"
#include "features/sale/dialogs/offers/offer_cubits.h"
#include "features/service/rma/rma_order_open_cubit.h"
#include "features/service/service_order_open/service_order_images_cubit.h"
#include "features/service/service_order_open/service_order_open_cubit.h"
#include "features/shared/serialnumbers/serialnumber_input_dialog.h"
#include "features/shared/stores/store_selection.h"
#include "features/shared/warehouses/select_warehouse_with_access_cubit.h"
#include "features/stats/stats_cubit.h"
#include "features/till/till_cubit.h"
#include "held_answer.h"
#include "payment/payment_test_support.h"
#include "products/products_test_support.h"
#include "purchasing/purchasing_test_support.h"
#include "requests_under_way.h"
#include "service/rma_test_support.h"
#include "test_registry.h"
#include "till/till_test_support.h"
#include "ui/dialogs/dialog_driver.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace testing;

namespace {

struct MidRequestHarness : DeliveriesHarness {
    WarehouseRepository returnWarehouses { demo.api() };
    ReasonsRepository reasons { demo.api() };
    AuthRepository auth { *demo.clients->deviceApi };
    InternalPurchaseRepository internalPurchases { demo.api() };
    // Seeded before creditOrder is read: members are initialised in the order they are declared,
    // so with this line below it the read would use a uid that is not there yet.
    standin::CreditDemoOrders credit = standin::seedCreditDemoOrders(backend());
    // Read before any answer is held.
    Order creditOrder
        = await(orders.getOrder(credit.osloOrderUid, DemoTenant::store(), DemoTenant::tenant()));
};

// The figures screen's holder needs the reports and no signed-in screen.
struct StatsHarness {
    // MidRequestRunOver takes the tenant from a member named `demo`, so every harness used with it
    // must have one. It stands before the repository, which is made from its API.
    DemoTenant demo;
    ReportsRepository reports { demo.api() };
};

// A payment session opened on a fresh order and read, and the gift card
// lookup of the input step.
struct PaymentInputHarness : PaymentHarness {
    GiftcardRepository giftcards { demo.api() };
    // Waits for the session to load while nothing is held, since the hold is placed after the
    // harness is made. The row can then start straight from h.session.
    PaymentInputHarness() { await(open(openOrder({ 100 })).loadData()); }

    static OrderPaymentMethod giftcardMethod()
    {
        PaymentMethodParameter reference;
        reference.key = QStringLiteral("REFERENCE");
        reference.name = reference.key;
        reference.type = TenantPaymentMethodParameterTypeENUM::modulus10;
        reference.required = true;
        OrderPaymentMethod method;
        method.paymentCode = PaymentMethodCodeENUM::vexagiftcard;
        method.name = QStringLiteral("Gift card");
        method.amountInput = TenantPaymentMethodAmountInputENUM::autofillRemaining;
        // The method has this one parameter; the gift card row takes it back from the cubit as
        // paramKeyInputs.at(0).
        method.parameters = { reference };
        return method;
    }
};

// The service order's photos, loaded, and a picture file to upload that
// lasts as long as the row.
struct ServiceImagesHarness : ServiceHarness {
    QTemporaryDir files;
    // Gives just the path: the upload row writes the file itself before it uses it. The directory
    // is removed with the harness, and the file with it.
    QString picture() const { return files.filePath(QStringLiteral("front.png")); }

    // Returns null when the photos do not load in time; the rows pass the null on, and the test's
    // check of `running` fails the row. This is called from a row's start, so the hold is in place
    // already, but on DELETE or POST, and the reads made here go through.
    std::unique_ptr<ServiceOrderImagesCubit> loadedImages()
    {
        const ServiceOrder order
            = await(service.getServiceOrder(QString::fromLatin1(standin::kDemoImagesServiceOrder),
                DemoTenant::store(), DemoTenant::tenant()));
        // No load is started from here: the cubit asks for the photos on its own once made, and
        // the wait below sees them arrive.
        auto cubit = std::make_unique<ServiceOrderImagesCubit>(order, assets, service);
        if (!waitUntil([&] { return cubit->state().images.isComplete(); }))
            return nullptr;
        return cubit;
    }
};

// A harness of the row's domain, made for the row alone, and what starts
// the request and is freed while it waits.
struct MidRequestRun {
    // Runs are deleted through a pointer to this base, so the destructor must be virtual for the
    // harness inside to be torn down.
    virtual ~MidRequestRun() = default;
    virtual DemoTenant &tenant() = 0;
    // Called after the hold is placed. The caller owns the object and frees it while its request
    // waits; null says that the row could not be prepared.
    virtual std::unique_ptr<QObject> start() = 0;
};

template <class Harness> struct MidRequestRunOver final : MidRequestRun {
    using Start = std::function<std::unique_ptr<QObject>(Harness &)>;
    explicit MidRequestRunOver(Start begin)
        : begin(std::move(begin))
    {
    }
    DemoTenant &tenant() override { return harness.demo; }
    std::unique_ptr<QObject> start() override { return begin(harness); }

    // Default-constructed, with its own tenant and server, when the run is made. It lives as long
    // as the run, so the repositories are still there when the started object is freed ahead of
    // them.
    Harness harness;
    Start begin;
};

// One row: the request the stand-in holds (method and route pattern), and
// the run over its domain's harness.
struct MidRequestCase {
    // The hold goes by method as well as path, so rows can hold a PUT or a GET of the same order
    // route apart from each other.
    QByteArray method;
    QString pattern;
    // A factory, not a run: listing the rows builds no harness, and the one for a row comes into
    // being when its test calls this.
    std::function<std::unique_ptr<MidRequestRun>()> run;
};

// `Start` is a nested type, from which the compiler cannot deduce Harness. Rows therefore name it,
// as in heldOver<TillHarness>, and their lambdas convert to the std::function.
template <class Harness>
MidRequestCase heldOver(
    QByteArray method, QString pattern, typename MidRequestRunOver<Harness>::Start start)
{
    // The lambda keeps a copy of `start`, as the parameter is gone when the factory is called, and
    // gives a copy to each run, so a case can be run more than once.
    return { std::move(method), std::move(pattern),
        [start] { return std::make_unique<MidRequestRunOver<Harness>>(start); } };
}

// Takes ownership of a dialog that was opened over the harness's window. Deleting a QObject takes
// it out of its parent's children, so a parent does not delete it a second time.
template <class D> std::unique_ptr<QObject> shownDialogOwned()
{
    return std::unique_ptr<QObject>(dialogs::shownDialog<D>());
}

const QList<QPair<const char *, MidRequestCase>> &midRequestCases()
{
    // Built on the first call and kept, so the row numbers given out by the _data function still
    // fit in the test, and references into the list stay valid. The lambdas run later, when their
    // row is started.
    static const QList<QPair<const char *, MidRequestCase>> cases {
        { "orders: the credit's holder",
            heldOver<MidRequestHarness>("GET", QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}"),
                [](MidRequestHarness &h) -> std::unique_ptr<QObject> {
                    // No flow is started in this row: the holder asks for the order as it is made.
                    // The same goes for the other rows that return a new cubit directly; the rest
                    // call a method through startFlow or open a dialog.
                    return std::make_unique<OrderCreditCubit>(h.credit.osloOrderUid,
                        DemoTenant::store(), h.orders, h.returnWarehouses, h.reasons);
                }) },
        { "orders: the credit dialog",
            heldOver<MidRequestHarness>("GET", QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}"),
                [](MidRequestHarness &h) -> std::unique_ptr<QObject> {
                    // The dialog is given an order that was read before the hold, yet asks for it
                    // again; that second read is what waits.
                    dialogs::start(OrderCreditDialog::open(h.window.get(), h.creditOrder,
                        { h.orders, h.returnWarehouses, h.stock, h.reasons, h.auth }));
                    return shownDialogOwned<QDialog>(); // a template dialog: found as a dialog
                }) },
        { "deliveries: the delivery's holder",
            heldOver<MidRequestHarness>("GET",
                QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/deliveries/{d}"),
                [](MidRequestHarness &h) -> std::unique_ptr<QObject> {
                    // The three uids come from the same demo delivery, so the request names a
                    // delivery together with its own order and store.
                    const auto u = h.update(1);
                    return std::make_unique<DeliveryOpenCubit>(
                        h.deliveries, u.deliveryUid, h.orders, u.orderUid, h.stores, u.storeUid);
                }) },
        { "deliveries: the delivery dialog",
            heldOver<MidRequestHarness>("GET",
                QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/deliveries/{d}"),
                [](MidRequestHarness &h) -> std::unique_ptr<QObject> {
                    const auto u = h.update(1);
                    dialogs::start(DeliveryOpenDialog::open(
                        h.window.get(), u.deliveryUid, u.orderUid, u.storeUid, h.services()));
                    return shownDialogOwned<DeliveryOpenDialog>();
                }) },
        { "reports: the stock history's document",
            heldOver<MidRequestHarness>("GET", QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}"),
                [](MidRequestHarness &h) -> std::unique_ptr<QObject> {
                    auto cubit = std::make_unique<WarehouseHistoryReferenceCubit>(
                        WarehouseHistoryReferenceCubit::Repositories {
                            h.orders, h.stores, h.internalPurchases },
                        DemoTenant::tenant(), QString());
                    StockLogSalesOrderReference reference;
                    reference.orderUid = h.credit.osloOrderUid;
                    reference.storeUid = DemoTenant::store();
                    startFlow(cubit.get(), cubit->onFetchOrderReference(reference));
                    return cubit;
                }) },
        { "sale: the discount's holder",
            heldOver<MidRequestHarness>("POST",
                QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/discounts"),
                [](MidRequestHarness &h) -> std::unique_ptr<QObject> {
                    // Works on the harness's copy of the order, read before the hold, so the row
                    // has nothing to fetch ahead of the discount's POST.
                    auto cubit = std::make_unique<DiscountCubit>(h.creditOrder, h.orders,
                        std::nullopt, QList<DeviceReason> {}, DemoTenant::tenant());
                    startFlow(cubit.get(), cubit->onCampaignCodeDiscountActivated(u"SPRING"_qs));
                    return cubit;
                }) },
        { "orders: the pickup labels printing",
            heldOver<MidRequestHarness>("POST",
                QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/print"),
                [](MidRequestHarness &h) -> std::unique_ptr<QObject> {
                    auto cubit = std::make_unique<OrderPickupLabelCubit>(h.creditOrder, h.orders);
                    startFlow(cubit.get(), cubit->onPrintPickupLabelForOrder());
                    return cubit;
                }) },
        { "sale: the offer made an order",
            heldOver<MidRequestHarness>("PUT", QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}"),
                [](MidRequestHarness &h) -> std::unique_ptr<QObject> {
                    // The request that turns the offer into an order is the one held, so here the
                    // holder is freed while a write waits, not a read.
                    auto cubit = std::make_unique<ChangeOfferToOrderCubit>(h.orders,
                        OfferOrderAddress {
                            h.creditOrder.orderUid, h.creditOrder.storeUid, DemoTenant::tenant() });
                    startFlow(cubit.get(), cubit->onChangeOfferToOrder());
                    return cubit;
                }) },
        { "sale: the offer's order loading",
            heldOver<MidRequestHarness>("GET", QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}"),
                [](MidRequestHarness &h) -> std::unique_ptr<QObject> {
                    return std::make_unique<CreateOfferCubit>(QDateTime::currentDateTimeUtc(),
                        h.orders,
                        OfferOrderAddress {
                            h.creditOrder.orderUid, h.creditOrder.storeUid, DemoTenant::tenant() },
                        std::nullopt);
                }) },
        { "sale: a line's add-ons",
            heldOver<MidRequestHarness>("GET",
                QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/items/{i}/addons"),
                [](MidRequestHarness &h) -> std::unique_ptr<QObject> {
                    // first() on an empty list would assert; returning null instead makes the row
                    // fail at the test's check of `running`.
                    if (h.creditOrder.items.isEmpty())
                        return nullptr;
                    auto cubit = std::make_unique<OrderItemAddonsCubit>(h.orders,
                        h.creditOrder.items.first(), h.creditOrder.orderUid,
                        h.creditOrder.storeUid);
                    startFlow(cubit.get(), cubit->onFetchAddons());
                    return cubit;
                }) },
        { "deliveries: the packing list",
            heldOver<MidRequestHarness>("POST", QStringLiteral("/tenants/{t}/deliveries/download"),
                [](MidRequestHarness &h) -> std::unique_ptr<QObject> {
                    const auto u = h.update(1);
                    auto cubit = std::make_unique<UpdateDeliveriesCubit>(
                        h.deliveries, h.orders, UpdateDeliveriesState {});
                    startFlow(
                        cubit.get(), cubit->onDownloadDeliveriesPackingList({ u.deliveryUid }));
                    return cubit;
                }) },
        { "shared: the store selection",
            heldOver<MidRequestHarness>("GET", QStringLiteral("/tenants/{t}/stores"),
                [](MidRequestHarness &h) -> std::unique_ptr<QObject> {
                    // The view is given the harness's window, but the returned pointer owns it:
                    // the test frees the view first, while the window and the store repository are
                    // still there.
                    auto view = std::make_unique<StoreSelectionView>(
                        h.stores, StoreSelectionView::Args {}, h.window.get());
                    startFlow(view.get(), view->reloadAllStores());
                    return view;
                }) },
        { "customers: the customer card's holder",
            heldOver<CustomersHarness>("GET",
                QStringLiteral("/tenants/{t}/stores/{s}/accountingConfigs/customers/{c}/full"),
                [](CustomersHarness &h) -> std::unique_ptr<QObject> {
                    return std::make_unique<CustomerInfoCubit>(
                        CustomerInfoRepositories { h.accounting, h.groups, h.customers },
                        u"demo-customer-10001"_qs);
                }) },
        { "customers: the customer form saving",
            heldOver<CustomersHarness>("POST", QStringLiteral("/tenants/{t}/customers"),
                [](CustomersHarness &h) -> std::unique_ptr<QObject> {
                    // The two names are set before the cubit is made, so the form is filled from
                    // the start and can be submitted without any typing.
                    const CustomerFormData form = CustomerFormData::fromPrefill({}).copyWith(
                        { .firstname = u"Late"_qs, .lastname = u"Answer"_qs });
                    // With startInit off, the submit is the flow this row begins, not the form's
                    // own first load.
                    auto cubit = std::make_unique<CustomerEditCubit>(
                        h.editRepositories(), form, CustomerEditOptions { .startInit = false });
                    startFlow(cubit.get(), cubit->onFormSubmitted());
                    return cubit;
                }) },
        { "products: the product card's holder",
            heldOver<ProductsHarness>("GET", QStringLiteral("/tenants/{t}/stores/{s}/products/{p}"),
                [](ProductsHarness &h) -> std::unique_ptr<QObject> {
                    auto cubit = std::make_unique<ProductInfoCubit>(
                        h.repositories(), u"demo-product-hjelm"_qs, ProductsHarness::user());
                    startFlow(cubit.get(), cubit->onFetchProductInfo());
                    return cubit;
                }) },
        { "products: a package's contents",
            heldOver<ProductsHarness>("GET",
                QStringLiteral("/tenants/{t}/products/{p}/packages/slots"),
                [](ProductsHarness &h) -> std::unique_ptr<QObject> {
                    // Just the uid is set, as it is what the route needs besides the tenant.
                    StoreProduct package;
                    package.productUid = u"demo-product-hjelm"_qs;
                    auto cubit = std::make_unique<ProductPackageSlotsCubit>(package, h.packages);
                    startFlow(cubit.get(), cubit->onInit());
                    return cubit;
                }) },
        { "products: the stock adjustment's stock read",
            heldOver<ProductsHarness>("GET",
                QStringLiteral("/tenants/{t}/stores/{s}/warehouses/{w}/stock/{p}"),
                [](ProductsHarness &h) -> std::unique_ptr<QObject> {
                    Product helmet;
                    helmet.productUid = u"demo-product-hjelm"_qs;
                    auto cubit = std::make_unique<ProductStockAdjustmentCubit>(helmet, h.stock,
                        ProductsHarness::user(), ProductStockAdjustmentOptions { true });
                    // Warehouse and store come from here and the product from the cubit; together
                    // they fill {s}, {w} and {p} of the route.
                    WarehouseAccess main;
                    main.storeUid = DemoTenant::store();
                    main.warehouseUid = u"demo-warehouse"_qs;
                    startFlow(cubit.get(), cubit->onWarehouseChanged(main));
                    return cubit;
                }) },
        { "products: a scanned code's lookup",
            heldOver<ProductsHarness>("POST",
                QStringLiteral("/tenants/{t}/stores/{s}/products/search"),
                [](ProductsHarness &h) -> std::unique_ptr<QObject> {
                    auto cubit = std::make_unique<ScanProductCubit>(h.products);
                    startFlow(cubit.get(), cubit->onProductScanned(u"7070000000017"_qs));
                    return cubit;
                }) },
        { "shared: the warehouses with access",
            heldOver<ProductsHarness>("GET",
                QStringLiteral("/tenants/{t}/stores/{s}/warehouses/access"),
                [](ProductsHarness &h) -> std::unique_ptr<QObject> {
                    return std::make_unique<SelectWarehouseWithAccessCubit>(
                        WarehouseRepositories { h.warehouses, h.stock },
                        SelectWarehouseWithAccessCubit::Args {
                            .productUid = u"demo-product-hjelm"_qs,
                            .storeUid = DemoTenant::store() });
                }) },
        { "shared: a serial number's check",
            heldOver<ProductsHarness>("GET",
                QStringLiteral(
                    "/tenants/{t}/stores/{s}/warehouses/{w}/stock/{p}/serialnumbers/{n}"),
                [](ProductsHarness &h) -> std::unique_ptr<QObject> {
                    using serialnumber_input::SerialnumberInputCubit;
                    auto cubit = std::make_unique<SerialnumberInputCubit>(h.warehouses,
                        SerialnumberInputCubit::Args { .warehouseUid = u"demo-warehouse"_qs,
                            .productUid = u"demo-product-gps"_qs,
                            .initialSerialnumber = u"SN-LATE-1"_qs });
                    startFlow(cubit.get(), cubit->onValidateSerialnumber());
                    return cubit;
                }) },
        { "campaigns: the campaign card's holder",
            heldOver<CampaignsHarness>("GET", QStringLiteral("/tenants/{t}/campaigns/{c}"),
                [](CampaignsHarness &h) -> std::unique_ptr<QObject> {
                    return std::make_unique<CampaignOpenCubit>(
                        h.campaigns, u"demo-campaign-summer"_qs, h.productGroups, h.stores);
                }) },
        { "purchasing: the purchase order's holder",
            heldOver<PurchasingHarness>("GET",
                QStringLiteral("/tenants/{t}/stores/{s}/purchase-orders/{p}"),
                [](PurchasingHarness &h) -> std::unique_ptr<QObject> {
                    auto cubit = std::make_unique<PurchaseOrderOpenCubit>(h.repositories());
                    startFlow(
                        cubit.get(), cubit->onInit(u"demo-po-partial"_qs, DemoTenant::store()));
                    return cubit;
                }) },
        { "purchasing: a new purchase order's store change",
            heldOver<PurchasingHarness>("GET", QStringLiteral("/tenants/{t}/stores/{s}/addresses"),
                [](PurchasingHarness &h) -> std::unique_ptr<QObject> {
                    auto cubit = std::make_unique<CreatePurchaseOrderCubit>(
                        h.repositories(), std::nullopt, std::nullopt);
                    // A store with nothing but its uid is enough to ask for its addresses;
                    // choosing it is what sends the request.
                    Store store;
                    store.storeUid = DemoTenant::store();
                    startFlow(cubit.get(), cubit->onStoreChanged(store));
                    return cubit;
                }) },
        { "purchasing: the supplier form saving",
            heldOver<PurchasingHarness>("POST", QStringLiteral("/tenants/{t}/suppliers"),
                [](PurchasingHarness &h) -> std::unique_ptr<QObject> {
                    auto cubit = std::make_unique<SupplierFormCubit>(
                        SupplierFormData {}, h.suppliers, DemoTenant::tenant());
                    // The form starts empty; name and country are entered through the cubit before
                    // the submit, which works from the form as it stands then.
                    cubit->onNameChanged(u"Sen AS"_qs);
                    cubit->onCountryCodeChanged(u"NO"_qs);
                    startFlow(cubit.get(), cubit->onFormSubmitted());
                    return cubit;
                }) },
        { "receiving: the goods receipt's holder",
            heldOver<PurchasingHarness>("GET",
                QStringLiteral("/tenants/{t}/stores/{s}/purchase-orders/{p}"),
                [](PurchasingHarness &h) -> std::unique_ptr<QObject> {
                    return std::make_unique<PurchaseOrderReceivementCubit>(std::nullopt,
                        ReceivementModeENUM::receive, standin::GoodsReceiptDemo {}.purchaseOrderUid,
                        DemoTenant::store(),
                        PurchaseOrderReceivementRepositories {
                            h.orders, h.purchases, h.receivements, h.warehouses });
                }) },
        { "service: the service order's holder",
            heldOver<ServiceHarness>("GET",
                QStringLiteral("/tenants/{t}/stores/{s}/serviceorders/{o}"),
                [](ServiceHarness &h) -> std::unique_ptr<QObject> {
                    // The repositories go in as pointers to members of the harness, which must
                    // therefore outlive the cubit; the test keeps the run until after the cubit is
                    // gone.
                    auto cubit = std::make_unique<ServiceOrderOpenCubit>(u"demo-service-order-2"_qs,
                        DemoTenant::store(), UserManager::instance().user(), false,
                        ServiceOrderOpenRepositories { &h.service, &h.customers, &h.orders,
                            &h.stores, &h.purchases, &h.rmaOrders },
                        h.screens().tenantUser);
                    startFlow(cubit.get(), cubit->onInit());
                    return cubit;
                }) },
        { "service: the photos deleting one",
            heldOver<ServiceImagesHarness>("DELETE", QStringLiteral("/tenants/{t}/assets/{a}"),
                [](ServiceImagesHarness &h) -> std::unique_ptr<QObject> {
                    // The photos must be loaded first, since index 0 means the first one in the
                    // loaded list. A null from a failed load is passed on without starting a flow
                    // on it.
                    auto cubit = h.loadedImages();
                    if (cubit)
                        startFlow(cubit.get(), cubit->onImageDeleted(0));
                    return cubit;
                }) },
        { "service: the photos uploading one",
            heldOver<ServiceImagesHarness>("POST", QStringLiteral("/tenants/{t}/assets/{a}"),
                [](ServiceImagesHarness &h) -> std::unique_ptr<QObject> {
                    // The pixels of a new QImage are not initialised, so fill() comes before the
                    // save. The row needs a readable picture file, whatever it shows.
                    QImage picture(8, 8, QImage::Format_RGB32);
                    picture.fill(Qt::darkCyan);
                    // The file has to be on disk before the upload is given its path; a failed
                    // save ends the row with null.
                    if (!picture.save(h.picture(), "PNG"))
                        return nullptr;
                    auto cubit = h.loadedImages();
                    if (cubit)
                        startFlow(cubit.get(),
                            cubit->onUploadImages({ FileReference { .path = h.picture() } }));
                    return cubit;
                }) },
        { "rma: the return order's holder",
            heldOver<RmaHarness>("GET", QStringLiteral("/tenants/{t}/rma-orders/{r}"),
                [](RmaHarness &h) -> std::unique_ptr<QObject> {
                    auto cubit = std::make_unique<RMAOrderOpenCubit>(
                        QString::fromLatin1(standin::kDemoRmaSent), h.rma());
                    startFlow(cubit.get(), cubit->onInit());
                    return cubit;
                }) },
        { "till: the till's holder opening it",
            heldOver<TillHarness>("GET", QStringLiteral("/tenants/{t}/stores/{s}/till/status"),
                [](TillHarness &h) -> std::unique_ptr<QObject> {
                    // The flow that opens the till also reads its status, and it is that GET which
                    // waits here, not the opening itself.
                    auto cubit = std::make_unique<TillCubit>(h.tills);
                    startFlow(cubit.get(), cubit->onOpenTill({ 1000, {} }));
                    return cubit;
                }) },
        { "payment: the gift card's lookup",
            heldOver<PaymentInputHarness>("GET",
                QStringLiteral("/tenants/{t}/stores/{s}/giftcards/{n}"),
                [](PaymentInputHarness &h) -> std::unique_ptr<QObject> {
                    auto cubit = std::make_unique<PaymentInputCubit>(*h.session,
                        PaymentInputRepositories { .giftcards = &h.giftcards },
                        PaymentInputHarness::giftcardMethod());
                    // Copied out of the state, so the call below does not hand the cubit a
                    // reference into the very state it may be changing.
                    const PaymentMethodParameter reference
                        = cubit->state().paramKeyInputs.at(0).first;
                    // Changing the parameter's value is enough to send the lookup; the row needs
                    // no confirming step after it.
                    startFlow(cubit.get(),
                        cubit->onPaymentParameterChanged(
                            reference, QString::fromLatin1(standin::kDemoInputGiftcard)));
                    return cubit;
                }) },
        { "stats: the figures' holder",
            heldOver<StatsHarness>("POST", QStringLiteral("/tenants/{t}/reports/turnover/stores"),
                [](StatsHarness &h) -> std::unique_ptr<QObject> {
                    // The user uid is needed: without one the same fetch ends in an error, as
                    // TestStats shows, and there would be no figures to wait for.
                    auto cubit = std::make_unique<StatsCubit>(
                        h.reports, DemoTenant::tenant(), u"demo-user-1001"_qs);
                    startFlow(cubit.get(), cubit->onFetchAllStats());
                    return cubit;
                }) },
    };
    return cases;
}

// Loads that read in several steps, each held at a step with a later one to
// come: the order details' deliveries (the carriers are read after the
// order's deliveries) and the delivery's holder (the order after the
// delivery).
const QList<QPair<const char *, MidRequestCase>> &inStepsCases()
{
    // These rows need a later step to show anything: a load with a single request would ask
    // nothing more in any case.
    static const QList<QPair<const char *, MidRequestCase>> cases {
        { "orders: the order details' deliveries",
            heldOver<OrdersHarness>("GET",
                QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/deliveries"),
                [](OrdersHarness &h) -> std::unique_ptr<QObject> {
                    return std::make_unique<OrderDetailsOpenCubit>(
                        u"search-sold-1"_qs, DemoTenant::store(), h.repositories());
                }) },
        { "deliveries: the delivery's holder",
            heldOver<MidRequestHarness>("GET",
                QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/deliveries/{d}"),
                [](MidRequestHarness &h) -> std::unique_ptr<QObject> {
                    // The same delivery read is held among the rows above. There the late answer
                    // itself is what counts; here it is the read of the order, which must not
                    // follow once the holder is gone.
                    const auto u = h.update(1);
                    return std::make_unique<DeliveryOpenCubit>(
                        h.deliveries, u.deliveryUid, h.orders, u.orderUid, h.stores, u.storeUid);
                }) },
    };
    return cases;
}

} // namespace

// Both tests take the same path up to the release and differ in what they look at afterwards: the
// first follows the number of requests under way down to zero, the second reads the server's log
// for requests made after the holder was freed.
class TestDestroyMidRequest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aLateAnswerTouchesNothingFreed_data()
    {
        // The column is an index, not the case itself, so MidRequestCase needs no metatype; the
        // test looks the case up again in the same list.
        QTest::addColumn<int>("row");
        for (int i = 0; i < midRequestCases().size(); ++i)
            QTest::newRow(midRequestCases().at(i).first) << i;
    }
    void aLateAnswerTouchesNothingFreed()
    {
        QFETCH(int, row);
        const MidRequestCase &c = midRequestCases().at(row).second;
        // Making the run builds the harness, whose own reads are answered as usual because the
        // hold comes later. Locals are destroyed in reverse, so when a failed check returns early
        // the holder goes first, then the hold, then the tenant with its server.
        const std::unique_ptr<MidRequestRun> run = c.run();
        DemoTenant &demo = run->tenant();
        HeldAnswer answer(demo.backend(), c.method, demo.path(c.pattern));
        std::unique_ptr<QObject> running = run->start();
        QVERIFY(running);
        // Shows that the started object really sent the request of this row. Freed any earlier, it
        // might have nothing under way, and the test would pass without proving anything.
        QVERIFY(answer.waitUntilHeld());
        // Proves that the counter sees the held request; otherwise the zero expected further down
        // would say nothing.
        QVERIFY(requestsUnderWay() > 0);

        // The order of this line and the next is the point: released first, the answer could be
        // handled while its receiver is still alive.
        running.reset();
        answer.releaseAll();
        // The answer arrives at the client, which has nobody left to give it to.
        QTRY_COMPARE(requestsUnderWay(), qsizetype(0));
        waitForRequestsToEnd(demo.backend());
        // Checked again after the server has finished, as the late answer could have set off a
        // request of its own after the first zero.
        QCOMPARE(requestsUnderWay(), qsizetype(0));
    }

    // The holder goes while a step's answer is held, and what is read in
    // the steps after it would go to repositories that may have gone with
    // the holder (a test's or the application's end): once the answer is
    // let go, nothing more is asked.
    void aLoadInStepsAsksNothingOnceItsHolderIsGone_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < inStepsCases().size(); ++i)
            QTest::newRow(inStepsCases().at(i).first) << i;
    }
    void aLoadInStepsAsksNothingOnceItsHolderIsGone()
    {
        QFETCH(int, row);
        const MidRequestCase &c = inStepsCases().at(row).second;
        const std::unique_ptr<MidRequestRun> run = c.run();
        standin::Backend &backend = run->tenant().backend();
        HeldAnswer answer(backend, c.method, run->tenant().path(c.pattern));
        std::unique_ptr<QObject> running = run->start();
        QVERIFY(running);
        QVERIFY(answer.waitUntilHeld());
        // What the holder asked beside the held step has been answered.
        QVERIFY(waitForSentRequests(backend));

        running.reset();
        // Cleared after the holder is gone and before the release, so whatever the log shows from
        // here on was asked by a flow without its holder.
        backend.clearRequests();
        answer.releaseAll();
        // Two waits: first for the hold to have let go of its answer, then for requests that came
        // of it to be finished. Reading the log sooner could miss one.
        QTRY_COMPARE(answer.held(), qsizetype(0));
        QVERIFY(waitForSentRequests(backend));
        QStringList asked;
        for (const standin::Request &r : backend.requests())
            asked << QString::fromLatin1(r.method) + u' ' + r.path;
        // The log must be empty. The joined list serves the failure message, which then names the
        // method and path of each request too many.
        QVERIFY2(asked.isEmpty(), qPrintable(asked.join(u", ")));
    }
};

ZADU_TEST(TestDestroyMidRequest)
#include "test_destroy_mid_request.moc"
