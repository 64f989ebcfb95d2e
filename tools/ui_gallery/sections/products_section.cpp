// The product screens: the store and tenant pickers in selection mode, the
// store product filter dialog for four presets, the product card on each
// of its tabs (from a product already loaded), its failure view, the
// package contents loaded and failed, and the display components. Requests
// made here fail at once: the gallery is linked to no backend, so the
// pickers show their failure panel and the filter dialog its group and
// brand errors.

#include "gallery_sections.h"

#include "app_sized_window.h"

#include "api/api_clients.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_package_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/supplier_repository.h"
#include "data/repository/warehouse_repository.h"
#include "features/paging/global_filter_dialog.h"
#include "features/products/product_info_dialog/product_info_cubit.h"
#include "features/products/product_info_dialog/product_info_dialog.h"
#include "features/products/product_info_dialog/tabs/product_info_tabs.h"
#include "features/products/product_package/product_package_slots.h"
#include "features/products/search/filters/store_product_search_filter_dialog.h"
#include "features/products/search/product_search_dialogs.h"
#include "features/products/search/store_product_search_cubit.h"
#include "l10n/localizations.h"
#include "ui/display/product_media_widgets.h"
#include "ui/display/product_tags.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/tabs/global_tabs.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Builds the product pickers, filter dialogs, product card, package contents and display
// components for the gallery. helmetProduct() is the base: loadedState() surrounds it with stock,
// media, accessories and serial numbers, and packageState() turns that state into a package.
// cardOn() puts such a state into a cubit, opens the card on one tab and can reveal costs or fill
// in a search. The pickers and filter dialogs start from a search filter instead and use the
// shared repositories. Clients come first in the struct since the repositories are initialised
// from them in declaration order.
struct GalleryRepositories {
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    ProductRepository products { *clients->coreApi };
    ProductPackageRepository packages { *clients->coreApi };
    StockRepository stock { *clients->coreApi };
    OrderRepository orders { *clients->coreApi };
    PurchaseRepository purchases { *clients->coreApi };
    WarehouseRepository warehouses { *clients->coreApi };
    SupplierRepository suppliers { *clients->coreApi };
    // Filled by position, so the order has to follow the fields of ProductRepositories. Suppliers
    // are not part of that set; filterDialog() passes them separately.
    ProductRepositories all()
    {
        return { products, packages, stock, orders, purchases, warehouses };
    }
};

// Made on the first call and not deleted. The widgets and cubits below are given repositories from
// this one set, which therefore has to outlast them.
GalleryRepositories &productRepositories()
{
    static GalleryRepositories *all = new GalleryRepositories;
    return *all;
}

// A fixed moment in UTC, not the current time, so the dates in the pictures do not change from run
// to run.
const QDateTime kAt(QDate(2026, 3, 2), QTime(9, 30), Qt::UTC);

// The name doubles as the uid, so two properties of one product need different names. Without a
// text the optional stays empty, which is how size and colour differ from the weight.
ProductProperty property(
    const QString &name, const QString &option, std::optional<QString> text = {})
{
    ProductProperty p;
    p.propertyName = name;
    p.propertyOptionName = option;
    p.propertyText = std::move(text);
    p.propertyUid = name;
    return p;
}

// Fills enough fields for the card's tabs to have something to show. It is returned by value, so
// packageState() and displayComponents() can change their copy without touching the others.
StoreProduct helmetProduct()
{
    StoreProduct p;
    p.productUid = QStringLiteral("b4d0c1e2-7a31-4b8e-9a55-03c7e9f1a210");
    p.name = QStringLiteral("Sykkelhjelm Aero");
    p.sku = QStringLiteral("20010");
    p.productType = ProductTypeENUM::stock;
    p.serialNoRequired = SerialNoRequiredENUM::onReceive;
    p.brandName = QStringLiteral("Norrøna");
    // Runs from the root to the leaf. The second value repeats the uid of the group before it:
    // Sport is g1, Sykkel has parent g1 and uid g2, Hjelmer has parent g2 and uid g3.
    p.productGroupPath = { { QStringLiteral("Sport"), {}, QStringLiteral("g1") },
        { QStringLiteral("Sykkel"), QStringLiteral("g1"), QStringLiteral("g2") },
        { QStringLiteral("Hjelmer"), QStringLiteral("g2"), QStringLiteral("g3") } };
    p.gtins = { { QStringLiteral("7080000020010"), false, QStringLiteral("EAN13") },
        { QStringLiteral("0001234500010"), true, QStringLiteral("UPC") } };
    p.manufacturerSku = QStringLiteral("AERO-M");
    p.shortDescription = QStringLiteral("Lett hjelm med god ventilasjon.");
    p.description = QStringLiteral("Hjelmen har justerbar bakdel og avtakbart visir.");
    p.optionProperties = { property(QStringLiteral("Størrelse"), QStringLiteral("M")),
        property(QStringLiteral("Farge"), QStringLiteral("Grønn")) };
    // A free text property: the option is left empty and the value goes into the third argument.
    p.textProperties = { property(QStringLiteral("Vekt"), {}, QStringLiteral("290 g")) };
    // Two accessories, the same number as the accessory list in loadedState(), and one link of
    // another type beside them.
    p.links = { { ProductLinkTypeENUM::accessory, QStringLiteral("a1") },
        { ProductLinkTypeENUM::accessory, QStringLiteral("a2") },
        { ProductLinkTypeENUM::insurance, QStringLiteral("i1") } };
    p.createdAt = kAt;
    // Forty days after 2 March, which is 11 April 2026.
    p.lastModifiedAt = kAt.addDays(40);
    // A reference, so the prices and quantities below land in p; a copy would be lost at the
    // return.
    auto &d = p.storeProductDetails;
    d.price = 129900;
    d.costPrice = 52000;
    // The same 812 in stock and 200 reserved as the Hovedlager row in loadedState(). Change both
    // places together, or the card contradicts itself between tabs.
    d.quantityStock = 812;
    d.quantityReserved = 200;
    d.quantityOrdered = 1000;
    d.campaignName = QStringLiteral("Sykkeluke");
    // Below the ordinary 129900, so the campaign is a real reduction, here of 30000.
    d.campaignPrice = 99900;
    // Two amounts, 20000 and 5050, together 25050. The second is not a round number, so its last
    // digits show in the picture. Their later dates are 27 December and 18 September 2026.
    d.soaAmounts = { { QStringLiteral("s1"), QStringLiteral("Kommunalt tilskudd"), 20000, kAt,
                         kAt.addDays(300), QStringLiteral("a1") },
        { QStringLiteral("s2"), QStringLiteral("Trygg trafikk"), 5050, kAt, kAt.addDays(200),
            QStringLiteral("a2") } };
    p.stockInfoAvailable = true;
    return p;
}

// Plain literals are decoded as UTF-8, so Norwegian letters can be written directly in the calls.
Stock stockRow(const char *store, const char *storeName, const char *warehouse, qint64 quantity,
    qint64 reserved, const char *location)
{
    Stock s;
    s.storeUid = QString::fromUtf8(store);
    s.storeName = QString::fromUtf8(storeName);
    s.warehouseName = QString::fromUtf8(warehouse);
    s.quantityStock = quantity;
    s.quantityReserved = reserved;
    s.locationLabel = QString::fromUtf8(location);
    return s;
}

// A card's state as it stands after its reads, written by hand so that no request is needed. One
// read, the purchase orders, is left failed on purpose of coverage: the purchases tab then shows
// how a failure looks beside tabs that loaded.
ProductInfoState loadedState()
{
    ProductInfoState s;
    const StoreProduct p = helmetProduct();
    s.product = AsyncData<StoreProduct>::complete(p);
    // Worked out from the product by the cubit's own rule, not listed here, so the card shows the
    // tabs that fit this product.
    s.visibleTabs = ProductInfoCubit::visibleTabsFor(p);
    // Four rows from three stores: the two demo-store rows, Hovedlager and Bakrom, share a store
    // uid and belong to one group. The last argument names the store the card is opened for.
    s.stockList = AsyncData<QList<StoreStock>>::complete(ProductInfoCubit::groupStock(
        { stockRow("demo-store", "Demo Store Oslo", "Hovedlager", 812, 200, "A1-03"),
            stockRow("demo-store", "Demo Store Oslo", "Bakrom", 150, 0, "B2"),
            stockRow("bergen", "Demo Store Bergen", "Bergen Sentrallager", 1500, 300, ""),
            stockRow("trondheim", "Demo Store Trondheim", "Trondheim Lager", 500, 200, "") },
        QStringLiteral("demo-store")));
    ProductMediaListResponse media;
    for (int i = 0; i < 3; ++i) {
        ProductMedia m;
        // The .invalid domain is reserved and does not resolve, so the pictures cannot load and
        // the gallery looks the same with or without a network.
        m.mainUrl = QStringLiteral("https://media.invalid/hjelm-%1.jpg").arg(i);
        media.items << m;
    }
    // The total is written by hand and has to follow the number of items added above.
    media.paging.totalCount = 3;
    s.media = AsyncData<ProductMediaListResponse>::complete(media);
    ProductAddonListResponse accessories;
    ProductAddon lights;
    lights.name = QStringLiteral("Sykkellys sett");
    lights.sku = QStringLiteral("20011");
    lights.recommendedDizevaPrice = 39900;
    // Starts as a copy of the lights, so a field set on those and not overwritten here carries
    // over to the bell.
    ProductAddon bell = lights;
    bell.name = QStringLiteral("Ringeklokke");
    bell.sku = QStringLiteral("20012");
    bell.recommendedDizevaPrice = 9900;
    accessories.items = { lights, bell };
    accessories.paging.totalCount = 2;
    s.accessoryList = AsyncData<ProductAddonListResponse>::complete(accessories);
    OrderListResponse reservations;
    // Gives the total alone; no order rows are added to the response.
    reservations.paging.totalCount = 2;
    s.reservations = AsyncData<OrderListResponse>::complete(reservations);
    s.purchaseOrders = AsyncData<PurchaseOrderListResponse>::failed(QStringLiteral("down"));
    QList<WarehouseSerialNumbers> serials;
    WarehouseSerialNumbers main { QStringLiteral("Hovedlager"), {} };
    // Chosen for the search for "ab" in cardOn(): a search that ignores case finds XAB1 here and
    // ab2 in the other warehouse, and leaves out the two GPS numbers.
    for (const char *n : { "GPS-1001", "GPS-1002", "XAB1" }) {
        StockDetail d;
        d.serialnumber = QString::fromLatin1(n);
        main.serialNumbers << d;
    }
    WarehouseSerialNumbers back { QStringLiteral("Bakrom"), {} };
    StockDetail ab;
    ab.serialnumber = QStringLiteral("ab2");
    back.serialNumbers << ab;
    s.serialNumbers = AsyncData<QList<WarehouseSerialNumbers>>::complete({ main, back });
    return s;
}

// Keeps the stock, media and accessories of loadedState() and replaces the product with a fixed
// package that has three slots.
ProductInfoState packageState()
{
    ProductInfoState s = loadedState();
    StoreProduct p = helmetProduct();
    p.productType = ProductTypeENUM::packageFixed;
    p.name = QStringLiteral("Sykkelpakke Trygg");
    s.product = AsyncData<StoreProduct>::complete(p);
    // Has to be worked out again: the tabs copied from loadedState() belong to a stock product,
    // and cardOn() looks the components tab up in this list.
    s.visibleTabs = ProductInfoCubit::visibleTabsFor(p);
    ProductPackageSlotListResponse slots;
    ProductPackageSlot helmetSlot;
    helmetSlot.name = QStringLiteral("Hjelm");
    ProductPackageComponent c;
    c.product.name = QStringLiteral("Sykkelhjelm Aero");
    c.product.sku = QStringLiteral("20010");
    c.quantity = 100;
    // The slot keeps its own copy of the component, so c can be reused for the lights below
    // without changing the helmet.
    helmetSlot.components = { c };
    ProductPackageSlot lightSlot;
    lightSlot.name = QStringLiteral("Lys");
    c.product.name = QStringLiteral("Sykkellys sett");
    c.product.sku = QStringLiteral("20011");
    c.quantity = 250;
    lightSlot.components = { c };
    // A slot with a name and no components, to show how an empty one is drawn. It counts towards
    // the total of three.
    ProductPackageSlot empty;
    empty.name = QStringLiteral("Tilbehør");
    slots.items = { helmetSlot, lightSlot, empty };
    slots.paging.totalCount = 3;
    s.packageSlots = AsyncData<ProductPackageSlotListResponse>::complete(slots);
    return s;
}

// The card over a known state, on one tab; the state holder rides along.
QWidget *cardOn(ProductInfoTabENUM tab, ProductInfoState state = loadedState(),
    ProductInfoDialogOptions options = {}, bool reveal = false)
{
    // The state is passed in ready made, so the tabs have their contents without a read.
    auto *cubit = new ProductInfoCubit(productRepositories().all(), QStringLiteral("p"),
        { QStringLiteral("demo-tenant"), QStringLiteral("demo-store"), QStringLiteral("1001") },
        state);
    const AppSizedWindow window;
    auto *card = window.holding(
        new ProductInfoDialog(cubit, productRepositories().all(), options, window.window()));
    // The cubit had to exist before the card, so it was made without an owner. From here the card
    // deletes it.
    cubit->setParent(card);
    // changeTab() takes a position among the visible tabs, not the enum value, as hidden tabs
    // shift the ones after them. A tab that the state does not list gives -1, so ask for one that
    // visibleTabsFor() returns for the product.
    card->tabView()->changeTab(int(state.visibleTabs.indexOf(tab)));
    if (reveal) {
        // Reaches the cost fields that exist at this point, which is why it comes after the tab
        // change.
        for (auto *cost : card->findChildren<CostPriceWidget *>())
            cost->setRevealed(true);
    }
    if (tab == ProductInfoTabENUM::serialNumbers) {
        // The search field can be absent, and then the tab is shown without a search.
        if (auto *field = card->findChild<ProductInfoSerialNumbersTabView *>()->searchField()) {
            field->setText(QStringLiteral("ab"));
            // setText() emits textChanged but not textEdited, which Qt keeps for the user's own
            // typing. Sending it by hand makes the text count as typed.
            Q_EMIT field->lineEdit()->textEdited(QStringLiteral("ab"));
        }
    }
    return card;
}

// Takes a plain function that returns a filter. The sale preset needs no arguments and is passed
// directly; presets that need a store or supplier have the small wrappers below.
QWidget *filterDialog(StoreProductSearchFilter (*preset)())
{
    auto *cubit
        = new StoreProductInfinitePaginationSearchCubit(preset(), productRepositories().products);
    GlobalFilterDialog *dialog = StoreProductSearchFilterDialog::build(nullptr, cubit,
        { productRepositories().products, productRepositories().suppliers,
            productRepositories().warehouses });
    // The dialog is built over the cubit, so ownership can be handed over only afterwards; the
    // cubit then goes when the dialog does.
    cubit->setParent(dialog);
    return dialog;
}

StoreProductSearchFilter purchasePreset()
{
    return StoreProductSearchFilter::purchase(QStringLiteral("demo-store"), QStringLiteral("s-1"));
}
StoreProductSearchFilter variantsPreset()
{
    // Asks for the variants of one made-up uid within the demo store.
    return StoreProductSearchFilter::variants(
        std::nullopt, { QStringLiteral("v") }, QStringLiteral("demo-store"));
}
StoreProductSearchFilter rmaPreset()
{
    return StoreProductSearchFilter::rma(QStringLiteral("demo-store"));
}

// Used by both the service filter dialog and the service picker, so the two sections show the same
// preset.
StoreProductSearchFilter servicePreset()
{
    return StoreProductSearchFilter::service(QStringLiteral("demo-store"));
}

// "Add product" of a service order: the service preset with its filter button.
QWidget *servicePicker()
{
    // The empty handler is there to bring out the filter button; pressing it does nothing.
    // Selection mode is left at its default, unlike in the two pickers below.
    auto *dialog
        = buildStoreProductSearchDialog(nullptr, productRepositories().products, t().addProduct(),
            { .filter = servicePreset(), .onFilterPressed = [](StoreProductSearchView *) {} }, {},
            false);
    dialog->resize(1200, 640);
    return dialog;
}

// Marks products within a store, with the filter of the products page and a filter button whose
// handler is empty.
QWidget *storePicker()
{
    auto *dialog = buildStoreProductSearchDialog(nullptr, productRepositories().products,
        QStringLiteral("Velg produkter"),
        { .filter = StoreProductSearchFilter::productsPage(),
            .onFilterPressed = [](StoreProductSearchView *) {},
            .selectionMode = true },
        {}, false);
    dialog->resize(1200, 640);
    return dialog;
}

// The tenant's search has its own builder and filter type. No filter handler is given here, unlike
// in the store picker.
QWidget *tenantPicker()
{
    auto *dialog = buildProductSearchDialog(nullptr, productRepositories().products,
        QStringLiteral("Produkter"),
        { .filter = ProductSearchFilter::orderSearchFilter(), .selectionMode = true }, {}, false);
    dialog->resize(1200, 640);
    return dialog;
}

QWidget *packageLoaded()
{
    const auto state = packageState();
    // The contents view is placed in a frame of its own and given the slots directly, so it starts
    // loaded. Reading data here relies on packageState() having completed the slots.
    auto *frame = new GlobalDialog({ .title = QStringLiteral("Sykkelpakke Trygg"),
        .width = 600,
        .content = new ProductPackageSlotsView(productRepositories().all(),
            { .slots = state.packageSlots.data->items, .onSubmit = [] {} }) });
    frame->resize(600, 520);
    return frame;
}

QWidget *packageFailed()
{
    auto *dialog = new ProductPackageSlotsDialog(helmetProduct(), productRepositories().all());
    // Started by hand, because the dialog makes its own cubit and is not given any slots.
    dialog->cubit()->onInit(); // no backend: it fails
    return dialog;
}

QWidget *displayComponents()
{
    // Collects the labelled components while the function runs; take() at the end hands the
    // finished widget to the caller before this local object goes.
    GalleryPage page(QStringLiteral("Product display components"));
    const StoreProduct p = helmetProduct();
    page.add(QStringLiteral("Campaign price tag"), new StoreProductCampaignInfoChip(p));
    StoreProduct plain = p;
    // Keeps the campaign name and clears the price, for the tag without an amount. The change is
    // made on a copy because p is still needed for the subsidy tag and the properties.
    plain.storeProductDetails.campaignPrice = 0;
    page.add(QStringLiteral("Campaign without price"), new StoreProductCampaignInfoChip(plain));
    page.add(QStringLiteral("Subsidy tag"), new StoreProductSubsidyChip(p));
    page.add(QStringLiteral("Campaign name chip"),
        new CampaignNameChipWidget(QStringLiteral("Sykkeluke: 20 % på alle hjelmer og lys")));
    page.add(QStringLiteral("Campaign icon"), new CampaignIconWidget);
    // Joins the two lists, giving size, colour and then weight.
    page.add(QStringLiteral("Properties"),
        new ProductPropertiesWidget(p.optionProperties + p.textProperties));
    auto *gallery = new ProductMediaGalleryWidget(loadedState().media.data->items, {});
    gallery->setMinimumSize(700, 420);
    // Positions count from zero, so 1 is the second of the three pictures, as the label says.
    gallery->goTo(1);
    page.add(QStringLiteral("Media gallery (second of three)"), gallery);
    return page.take();
}

} // namespace

QList<GallerySection> productsGallerySections()
{
    using T = ProductInfoTabENUM;
    // Sections that call cardOn() with a tab alone get a new loadedState() each time, as default
    // arguments are evaluated per call. Opening one section therefore leaves the state of the
    // others unchanged.
    return {
        { QStringLiteral("product-store-picker"), QStringLiteral("Store product picker, marking"),
            storePicker },
        { QStringLiteral("product-tenant-picker"), QStringLiteral("Tenant product picker, marking"),
            tenantPicker },
        { QStringLiteral("product-filter-sale"), QStringLiteral("Product filter, sale"),
            [] { return filterDialog(&StoreProductSearchFilter::sale); } },
        { QStringLiteral("product-filter-purchase"), QStringLiteral("Product filter, purchase"),
            [] { return filterDialog(&purchasePreset); } },
        { QStringLiteral("product-filter-variants"), QStringLiteral("Product filter, variants"),
            [] { return filterDialog(&variantsPreset); } },
        { QStringLiteral("product-filter-rma"), QStringLiteral("Product filter, RMA"),
            [] { return filterDialog(&rmaPreset); } },
        { QStringLiteral("product-service-picker"),
            QStringLiteral("Service order: add product, with its filter"), servicePicker },
        { QStringLiteral("product-filter-service"), QStringLiteral("Product filter, service order"),
            [] { return filterDialog(&servicePreset); } },
        { QStringLiteral("product-card-overview"), QStringLiteral("Product card, overview"),
            [] { return cardOn(T::overview); } },
        { QStringLiteral("product-card-overview-cost"),
            QStringLiteral("Product card, cost price shown"),
            [] { return cardOn(T::overview, loadedState(), {}, true); } },
        { QStringLiteral("product-card-media"), QStringLiteral("Product card, media"),
            [] { return cardOn(T::media); } },
        { QStringLiteral("product-card-properties"), QStringLiteral("Product card, properties"),
            [] { return cardOn(T::properties); } },
        { QStringLiteral("product-card-components"),
            QStringLiteral("Product card, package components"),
            [] { return cardOn(T::packageComponents, packageState()); } },
        { QStringLiteral("product-card-stock"),
            QStringLiteral("Product card, stock in three stores"),
            [] { return cardOn(T::warehouse); } },
        { QStringLiteral("product-card-serials"),
            QStringLiteral("Product card, serial numbers searched"),
            [] { return cardOn(T::serialNumbers); } },
        { QStringLiteral("product-card-reservations"), QStringLiteral("Product card, reservations"),
            [] { return cardOn(T::reservations); } },
        { QStringLiteral("product-card-purchases"), QStringLiteral("Product card, purchase orders"),
            [] { return cardOn(T::purchases); } },
        { QStringLiteral("product-card-accessories-sale"),
            QStringLiteral("Product card, accessories at the sale"),
            [] { return cardOn(T::accessories, loadedState(), { .inSaleContext = true }); } },
        { QStringLiteral("product-card-subsidies"), QStringLiteral("Product card, subsidies"),
            [] { return cardOn(T::soa); } },
        { QStringLiteral("product-card-error"), QStringLiteral("Product card, failed load"),
            [] {
                // Built without a cubit or a state, since there is no product to show.
                return ProductInfoDialog::buildErrorDialog(
                    nullptr, QStringLiteral("Product not found"));
            } },
        { QStringLiteral("product-package-slots"), QStringLiteral("Package contents"),
            packageLoaded },
        { QStringLiteral("product-package-slots-failed"),
            QStringLiteral("Package contents, failed"), packageFailed },
        { QStringLiteral("product-display"), QStringLiteral("Product display components"),
            displayComponents },
    };
}
