// The touch sale: the page with the quick-sale root and a child category,
// search results with details (over the in-process stand-in), the
// missing-category text and a failed load, the navigation bar with its
// counts, the dashboard, open orders of several kinds, the footer in its
// forms, the line dialog, the More dialog with every tile and the return
// shortcut. Apart from the search results nothing here talks to a backend:
// the state holders are set outright and closed, so a late failure of a
// request changes nothing.

#include "gallery_backend.h"
#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/models/device/device_info_model.h"
#include "data/repository/category_repository.h"
#include "data/repository/customer_repository.h"
#include "data/repository/delivery_repository.h"
#include "data/repository/handling_repository.h"
#include "data/repository/order_handling_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/receipt_repository.h"
#include "features/products/search/store_product_search_cubit.h"
#include "features/sale/dialogs/more/more_dialog.h"
#include "features/sale/dialogs/return_shortcut/return_shortcut_dialog.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_cubit/sale_seams.h"
#include "features/sale/touch/nav_bar_cubit.h"
#include "features/sale/touch/nav_bar_widget.h"
#include "features/sale/touch/order_open_footer_widget.h"
#include "features/sale/touch/order_widget.h"
#include "features/sale/touch/products_view.h"
#include "features/sale/touch/quick_sale_category_cubit.h"
#include "features/sale/touch/sale_order_line_widget.h"
#include "features/sale/touch/touch_mode_view.h"
#include "shell/window_size.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "wire/parties/device_info_schemas.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>

namespace {

// SaleCubit needs a printer to refer to. This one prints nothing and answers false at once.
class NoPrinter final : public OrderPdfPrinter {
public:
    QCoro::Task<bool> printPdf(QByteArray, QString) override { co_return false; }
};

// Keeps the constructors of SaleCubit and adds only set(), which lets the gallery put a whole
// state in place instead of reaching it through requests.
class GallerySaleCubit final : public SaleCubit {
public:
    using SaleCubit::SaleCubit;
    void set(SaleState state) { emitState(std::move(state)); }
};

// The same opening for the navigation bar: navBarCubit() uses set() to place the handlings and
// counts.
class GalleryNavBarCubit final : public NavBarCubit {
public:
    using NavBarCubit::NavBarCubit;
    void set(NavBarState state) { emitState(std::move(state)); }
};

class GalleryQuickSaleCubit final : public QuickSaleCategoryCubit {
public:
    using QuickSaleCategoryCubit::QuickSaleCategoryCubit;
    void set(QuickSaleCategoryState state) { emitState(std::move(state)); }
};

// A timer that drops the function it is given, so no periodic refresh starts while a section is on
// view.
class NoTicks final : public NavBarRefreshTimer {
public:
    void start(int, std::function<void()>) override { }
    void stop() override { }
};

// Everything one sale needs, in an order that must be kept: the repositories refer to clients, and
// cubit refers to the repositories and the printer. Initialisation runs from the top and
// destruction from the bottom, so nothing is used before it exists or after it has gone.
struct Sale {
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    ProductRepository products { *clients->coreApi };
    OrderRepository orders { *clients->coreApi };
    PurchaseRepository purchases { *clients->coreApi };
    ReceiptRepository receipts { *clients->coreApi };
    CustomerRepository customers { *clients->coreApi };
    DeliveryRepository deliveries { *clients->coreApi };
    HandlingRepository handlings { *clients->coreApi };
    OrderHandlingRepository orderHandlings { *clients->coreApi };
    CategoryRepository categories { *clients->coreApi };
    NoPrinter printer;
    GallerySaleCubit cubit { products, orders, purchases, receipts, customers, deliveries,
        handlings, orderHandlings, printer };
};

// Each call makes a new set, so a state set for one section does not show up in another. The list
// holds pointers; when it grows, the sales themselves stay where they are and earlier references
// remain valid.
Sale &fresh()
{
    // Kept, and reachable, for the life of the program: the dialogs over
    // them may still use them while the program ends.
    static auto *made = new QList<Sale *>;
    *made << new Sale;
    return *made->last();
}

// Builds an order line. Quantities are in hundredths of a piece, so 200 means two pieces and a
// negative quantity is a return. The uid also gives the sku in capitals: "l3a" becomes "L3A".
OrderItem line(const QString &uid, const QString &name, qint64 quantity, qint64 price, qint64 sort)
{
    OrderItem item;
    item.orderItemUid = uid;
    item.sku = uid.toUpper();
    item.name = name;
    item.quantityOrdered = quantity;
    item.itemPrice = price;
    // Equal to the price in force, so the line carries no price change.
    item.originalItemPrice = price;
    // Multiplies before dividing, because integer division first would lose parts of a piece. Two
    // pieces at 12900 give 12900 * 200 / 100 = 25800, and a return of one at 899900 gives -899900.
    item.totalPrice = price * quantity / 100;
    item.sortOrder = sort;
    item.productType = ProductTypeENUM::stock;
    item.warehouseName = QStringLiteral("Hovedlager");
    item.allowedActions = { AllowedActionENUM::delete_, AllowedActionENUM::priceSale,
        AllowedActionENUM::quantitySold, AllowedActionENUM::discount, AllowedActionENUM::addon };
    return item;
}

// The name also serves as the identifier of the method, so two methods in one list need different
// names.
OrderPaymentMethod featured(const QString &name, PaymentMethodCodeENUM code)
{
    OrderPaymentMethod m;
    m.name = name;
    m.paymentCode = code;
    m.storePaymentMethodUid = name;
    m.visibility = PaymentMethodVisibilityENUM::featured;
    return m;
}

QList<OrderPaymentMethod> methods(int count)
{
    const QList<OrderPaymentMethod> all { featured(QStringLiteral("Kontant"),
                                              PaymentMethodCodeENUM::cash),
        featured(QStringLiteral("Kort"), PaymentMethodCodeENUM::adyenCard),
        featured(QStringLiteral("Vipps"), PaymentMethodCodeENUM::vipps),
        featured(QStringLiteral("Faktura"), PaymentMethodCodeENUM::invoice),
        featured(QStringLiteral("Gavekort"), PaymentMethodCodeENUM::vexagiftcard) };
    // Takes the first count methods in the order above: 0 gives an empty list, 2 gives cash and
    // card, and a number above five gives all five.
    return all.mid(0, count);
}

// The switches for one example order. All are off by default, so a section names only what it
// changes. Designated initialisers must follow the order of declaration, so moving a member here
// can stop the calls below from compiling.
struct OrderShape {
    bool offer = false;
    bool vatFree = false;
    bool returnMode = false;
    bool guest = false;
    bool company = false;
    bool selected = false;
    bool refund = false;
    int featuredCount = 0;
    bool prePayment = false;
};

// Turns the switches into a complete sale state: first the order and its lines, then the total,
// the customer, the selection and the payment methods. It touches no holder; the caller sets the
// result.
SaleState orderState(OrderShape shape)
{
    Order order;
    order.orderUid = QStringLiteral("gallery-touch-order");
    order.orderNumber = QStringLiteral("100731");
    order.type = shape.offer ? OrderTypeENUM::offer : OrderTypeENUM::order;
    order.orderState = OrderOrderStateENUM::open;
    order.vatFree = shape.vatFree;
    order.tenantUserDisplayName = QStringLiteral("Kari Selger");
    order.createdAtRaw = QDateTime(QDate(2026, 12, 16), QTime(10, 15));
    order.allowedActions = { AllowedOrderActionENUM::delete_, AllowedOrderActionENUM::offer };
    // Sort numbers go in steps of 100, which leaves room for a component right after its package,
    // as 301 after 300.
    order.items = { line(QStringLiteral("l1"), QStringLiteral("Kaffe hele bønner 500 g"), 200,
                        12900, 100),
        line(QStringLiteral("l2"), QStringLiteral("Rondane 30 l tursekk"), 100, 129900, 200) };
    // A package with two components, and an insurance of the backpack.
    OrderItem package
        = line(QStringLiteral("l3"), QStringLiteral("Smørepakke klassisk"), 100, 39900, 300);
    package.productType = ProductTypeENUM::packageFixed;
    order.items << package;
    // The component has price 0 because the package line carries the whole price, so it adds
    // nothing to the total. Its link has to name the uid of a line in the same order, here "l3".
    OrderItem part = line(QStringLiteral("l3a"), QStringLiteral("V40 blå festevoks"), 100, 0, 301);
    part.orderLinks = { OrderLinkType {
        .orderItemUid = QStringLiteral("l3"), .type = OrderLinkTypeResponseENUM::package } };
    order.items << part;
    OrderItem insurance
        = line(QStringLiteral("l4"), QStringLiteral("Produktforsikring 2 år"), 100, 9900, 400);
    // Tied to the backpack "l2" by the link, not by its place: in sort order it comes after the
    // package.
    insurance.orderLinks = { OrderLinkType {
        .orderItemUid = QStringLiteral("l2"), .type = OrderLinkTypeResponseENUM::insurance } };
    order.items << insurance;
    // A refund replaces all the lines above with a single returned one. This has to happen before
    // the sum below, or the total would belong to the wrong lines.
    if (shape.refund)
        order.items = { line(
            QStringLiteral("r1"), QStringLiteral("Falketind Gore-Tex jakke"), -100, 899900, 100) };
    // Summed from the lines so that the total matches what is shown: 25800 + 129900 + 39900 + 0 +
    // 9900 = 205500 for the ordinary order, and -899900 for the refund.
    qint64 total = 0;
    for (const auto &item : order.items)
        total += item.totalPrice;
    order.orderTotals.grandTotal = total;
    // Both kinds of customer get an address on the order. If both switches are on, the company
    // name wins.
    if (shape.guest || shape.company) {
        order.customerAddress.displayName
            = shape.company ? QStringLiteral("Fjellsport AS") : QStringLiteral("Ola Gjest");
        order.customerAddress.address = QStringLiteral("Storgata 1");
        order.customerAddress.postalCode = QStringLiteral("0155");
        order.customerAddress.city = QStringLiteral("Oslo");
    }
    order.note = QStringLiteral("Hentes fredag");
    SaleState state;
    state.initState = AsyncState<>::complete();
    state.order = AsyncData<Order>::complete(order);
    state.returnMode = shape.returnMode;
    // Only a company also becomes the selected customer, with a contact person. A guest exists
    // only as the address on the order.
    if (shape.company) {
        Customer customer;
        customer.customerUid = QStringLiteral("c1");
        customer.customerType = CustomerTypeENUM::company;
        customer.companyName = QStringLiteral("Fjellsport AS");
        state.selectedCustomer = customer;
        CustomerContact contact;
        contact.displayName = QStringLiteral("Per Kontakt");
        state.selectedCustomerContact = contact;
    }
    // Selects the first ordinary line by its uid, so this switch belongs with an order that still
    // has "l1"; the refund has only "r1".
    if (shape.selected)
        state.selectedOrderItemUids = { QStringLiteral("l1") };
    QList<OrderPaymentMethod> loaded = methods(shape.featuredCount);
    if (shape.prePayment) {
        OrderPaymentMethod pre
            = featured(QStringLiteral("Forskudd"), PaymentMethodCodeENUM::prePayment);
        // Listed, not featured, so it joins the methods without raising the number of featured
        // ones. With featuredCount 5 the list has six entries, five of them featured.
        pre.visibility = PaymentMethodVisibilityENUM::listed;
        loaded << pre;
    }
    state.paymentMethods = AsyncData<QList<OrderPaymentMethod>>::complete(loaded);
    return state;
}

// Shows an order in the full panel. The state is set before the panel is built, and the panel may
// keep its reference to the holder because fresh() never deletes a sale.
QWidget *openOrder(OrderShape shape)
{
    Sale &sale = fresh();
    sale.cubit.set(orderState(shape));
    auto *panel = new OrderWidget(sale.cubit, {});
    panel->setFixedSize(560, 900);
    return panel;
}

// The same steps as openOrder(), but for the footer alone.
QWidget *footer(OrderShape shape)
{
    Sale &sale = fresh();
    sale.cubit.set(orderState(shape));
    auto *widget = new OrderOpenFooterWidget(sale.cubit);
    // Only the width is fixed, to that of the order panel; the height is left to the content and
    // can differ between the forms of the footer.
    widget->setFixedWidth(560);
    return widget;
}

NavBarState navBarState()
{
    Handling pickup;
    pickup.handlingUid = QStringLiteral("pickup");
    pickup.name = QStringLiteral("Hentes i butikk");
    Handling mount;
    mount.handlingUid = QStringLiteral("mount");
    mount.name = QStringLiteral("Montering og klargjøring av sykkel");
    OrderCounts counts;
    // The counts are matched to the handlings by uid: "pickup" has 250 and "mount" has 3. "parked"
    // has a count but is not in the list of handlings.
    counts.results = { { QStringLiteral("parked"), 7 }, { QStringLiteral("pickup"), 250 },
        { QStringLiteral("mount"), 3 } };
    return { .handlingList = AsyncData<QList<Handling>>::complete({ pickup, mount }),
        .ordersCounts = AsyncData<OrderCounts>::complete(counts) };
}

// Makes a holder with a fixed state and a timer that never fires. It is returned without a parent,
// so the caller must see to its lifetime.
GalleryNavBarCubit *navBarCubit(Sale &sale, NavBarState state)
{
    auto *cubit = new GalleryNavBarCubit(
        sale.handlings, sale.orders, VivoDudu {}, [] { return std::make_unique<NoTicks>(); });
    // The state goes in first and the holder is closed after it; from then on a late answer to a
    // request changes nothing.
    cubit->set(std::move(state));
    cubit->close();
    return cubit;
}

QWidget *navBar()
{
    // The bar and its holder use the repositories of this sale, which outlive them both.
    Sale &sale = fresh();
    GalleryNavBarCubit *cubit = navBarCubit(sale, navBarState());
    auto *bar = new NavBarWidget(*cubit, {});
    // The bar's last child: it goes after the widgets that show it.
    cubit->setParent(bar);
    bar->setFixedHeight(900);
    return bar;
}

// A made-up category with three child categories and three products. It is built anew on each
// call, so a section may alter its copy.
Category rootCategory()
{
    Category root;
    root.categoryUid = QStringLiteral("root");
    root.name = QStringLiteral("Hurtigsalg");
    for (const char *name : { "Kaffe og sjokolade", "Skismøring", "Tomt" }) {
        ChildCategory child;
        // The names hold letters outside ASCII, so the bytes are read as UTF-8. The name doubles
        // as identifier and must be unique in its list.
        child.categoryUid = QString::fromUtf8(name);
        child.name = QString::fromUtf8(name);
        root.categories << child;
    }
    for (const char *name : { "Ostehøvel", "Tannbørste Clean Medium", "Box lue" }) {
        StoreProduct product;
        product.productUid = QString::fromUtf8(name);
        product.name = QString::fromUtf8(name);
        product.storeProductDetails.price = 14900;
        root.products << product;
    }
    return root;
}

// The whole page in touch mode, its product area as given.
QWidget *page(std::function<void(QuickSaleCategoryView *)> shape, bool withOrder,
    QSize size = QSize(1366, 900))
{
    Sale &sale = fresh();
    // With an order the page gets three featured payment methods; without one it starts from an
    // empty state.
    SaleState state = withOrder ? orderState({ .featuredCount = 3 }) : SaleState {};
    // Needed for the empty state, which would otherwise not count as loaded. The order state has
    // this set already.
    state.initState = AsyncState<>::complete();
    sale.cubit.set(state);
    // Built after the sale state is set, so the page starts with its order in place. The last
    // argument makes the timers, and here it gives ones that never fire.
    auto *view = new TouchModeView(sale.cubit,
        { sale.categories, sale.products, sale.handlings, sale.orders, {}, {}, {},
            [] { return std::make_unique<NoTicks>(); } });
    // Closed before the bar is drawn, so the answer to a request from the page's construction
    // cannot overwrite the example counts.
    view->navBarCubit()->close();
    // Drawn on the bar itself, past the closed holder.
    view->navBar()->render(NavBarState {}, navBarState());
    // The function may be empty, as it is for the search page, and calling an empty std::function
    // would throw. In that case the quick-sale area is left as the page made it.
    if (shape)
        shape(view->products()->quickSaleView());
    view->setFixedSize(size);
    return view;
}

// The page over the stand-in: the demo products searched for "sykkel",
// with their details (cost prices) shown.
QWidget *searchResultsWithDetails()
{
    // The page is built inside the function handed to linked(), not before it, so the API clients
    // that fresh() creates are made within that call.
    return gallery_backend::linked([] {
        QWidget *built = page({}, true);
        // page() promises only a QWidget but always builds a TouchModeView. The cast relies on
        // that and must be changed along with it.
        auto *view = static_cast<TouchModeView *>(built);
        view->products()->searchField()->lineEdit()->insert(QStringLiteral("sykkel"));
        // The call is a toggle, so the present setting is checked first: if cost prices were
        // already shown, toggling would hide them. The holder may also be null, and then the step
        // is skipped.
        if (auto *search = view->productSearchCubit(); search && !search->displayCostPrice())
            search->onToggleDisplayCostPrice();
        return built;
    });
}

// Opens the line dialog over a host widget and returns the host, not the dialog. The flag chooses
// between the sale line "l1" and the returned line "r1".
QWidget *lineDialog(bool returnLine)
{
    Sale &sale = fresh();
    SaleState state = orderState({ .refund = returnLine });
    sale.cubit.set(state);
    auto *host = new QWidget;
    // The menu keeps within the window it opens over: drawn over the
    // application's smallest one.
    host->setFixedSize(kMinimumWindowSize);
    auto *row = new QHBoxLayout(host);
    // The stretch takes the free width and pushes the anchor to the right edge; with the top
    // alignment it ends up in the upper right corner.
    row->addStretch();
    auto *anchor = new QWidget;
    anchor->setFixedSize(40, 40);
    row->addWidget(anchor, 0, Qt::AlignTop);
    // Must be set before show(). The host then counts as visible and gets its layout without a
    // window appearing on the screen.
    host->setAttribute(Qt::WA_DontShowOnScreen);
    host->show();
    // Lets the pending layout and show events run, so the anchor has its final place before the
    // dialog opens beside it.
    QApplication::processEvents();
    // Taking the first line needs an order that is not empty, and both the ordinary order and the
    // refund have at least one.
    SaleOrderLineDialog::open(anchor, &sale.cubit, state.getOrderLines(true).first());
    return host;
}

// A device with the store setting and the two extensions that the full More dialog calls for. Each
// extension is marked active as well as listed.
DeviceInfo allTiles()
{
    DeviceInfo info;
    info.store.appSettings.enableUnlinkedPayments = true;
    for (const ExtensionCodeENUM code :
        { ExtensionCodeENUM::vexagiftcard, ExtensionCodeENUM::storeCredit }) {
        TenantExtension extension;
        extension.active = true;
        extension.extensionCode = code;
        info.tenant.extensions << extension;
    }
    return info;
}

} // namespace

QList<GallerySection> touchSaleGallerySections()
{
    // Each entry builds its own sale through fresh() when it is run, so the sections can be opened
    // in any order without affecting each other.
    return {
        { QStringLiteral("touch-sale-root"), QStringLiteral("Touch sale, quick-sale root"),
            [] {
                // The view is filled directly with a finished category, so no category request has
                // to succeed. The false leaves the order out.
                return page(
                    [](QuickSaleCategoryView *view) {
                        view->render({ .category = AsyncData<Category>::complete(rootCategory()) });
                    },
                    false);
            } },
        { QStringLiteral("touch-sale-child-category"),
            QStringLiteral("Touch sale, a child category with an order"),
            [] {
                return page(
                    [](QuickSaleCategoryView *view) {
                        // Starts from the root and turns it into a child: it gets a new name, a
                        // parent and no categories of its own. The products stay, so the page
                        // still has something to sell.
                        Category child = rootCategory();
                        child.name = QStringLiteral("Kaffe og sjokolade");
                        child.parentUid = QStringLiteral("root");
                        child.categories.clear();
                        view->render({ .category = AsyncData<Category>::complete(child) });
                    },
                    true);
            } },
        { QStringLiteral("touch-sale-category-failed"), QStringLiteral("Quick sale failed to load"),
            [] {
                // Hands the view a failed load with its message, which is what brings up the error
                // in place of the categories.
                return page(
                    [](QuickSaleCategoryView *view) {
                        view->render({ .category = AsyncData<Category>::failed(
                                           QStringLiteral("Ingen forbindelse med serveren")) });
                    },
                    false);
            } },
        { QStringLiteral("touch-sale-order-1280"),
            QStringLiteral("Touch sale at 1280 wide, the order panel with its lines"),
            [] {
                // The same content as the root section, but with an order and in a narrower page,
                // where the order panel and the products compete for the width.
                return page(
                    [](QuickSaleCategoryView *view) {
                        view->render({ .category = AsyncData<Category>::complete(rootCategory()) });
                    },
                    true, QSize(1280, 800));
            } },
        { QStringLiteral("touch-sale-search-details"),
            QStringLiteral("Touch sale, search results with details"),
            [] { return searchResultsWithDetails(); } },
        { QStringLiteral("touch-sale-category-missing"),
            QStringLiteral("No quick-sale category on the store"),
            [] {
                // No category holder at all is how the view learns that the store has no
                // quick-sale category, so null is intended here.
                auto *view = new QuickSaleCategoryView(nullptr, {}, {});
                view->setFixedSize(700, 400);
                return view;
            } },
        { QStringLiteral("touch-nav-bar"), QStringLiteral("Touch navigation bar with counts"),
            [] { return navBar(); } },
        { QStringLiteral("touch-order-dashboard"), QStringLiteral("Touch order dashboard"),
            [] {
                Sale &sale = fresh();
                // The state is marked as loaded but holds no order, and that is when the panel
                // shows the dashboard instead of order lines.
                SaleState state;
                state.initState = AsyncState<>::complete();
                sale.cubit.set(state);
                auto *panel = new OrderWidget(sale.cubit, {});
                panel->setFixedSize(560, 700);
                return panel;
            } },
        { QStringLiteral("touch-order-open"), QStringLiteral("Touch open order"),
            [] { return openOrder({ .featuredCount = 2 }); } },
        { QStringLiteral("touch-order-offer-vat-free"),
            QStringLiteral("Offer, VAT free, return mode"),
            [] { return openOrder({ .offer = true, .vatFree = true, .returnMode = true }); } },
        { QStringLiteral("touch-order-return-mode"), QStringLiteral("Order in return mode"),
            [] { return openOrder({ .returnMode = true, .refund = true, .featuredCount = 2 }); } },
        { QStringLiteral("touch-order-guest"), QStringLiteral("Order with a guest customer"),
            [] { return openOrder({ .guest = true }); } },
        { QStringLiteral("touch-order-company"), QStringLiteral("Company customer with contact"),
            [] { return openOrder({ .company = true }); } },
        { QStringLiteral("touch-order-selected"), QStringLiteral("Order with a line selected"),
            [] { return openOrder({ .selected = true, .featuredCount = 2 }); } },
        { QStringLiteral("touch-footer-refund"), QStringLiteral("Footer of a refund"),
            [] { return footer({ .refund = true }); } },
        { QStringLiteral("touch-footer-one-featured"),
            QStringLiteral("Footer, one featured method"),
            [] { return footer({ .featuredCount = 1 }); } },
        { QStringLiteral("touch-footer-three-featured"),
            QStringLiteral("Footer, three featured methods"),
            [] { return footer({ .featuredCount = 3 }); } },
        { QStringLiteral("touch-footer-five-featured"),
            QStringLiteral("Footer, five featured methods"),
            [] { return footer({ .featuredCount = 5, .prePayment = true }); } },
        { QStringLiteral("touch-footer-pre-payment"), QStringLiteral("Footer with pre-payment"),
            [] { return footer({ .prePayment = true }); } },
        { QStringLiteral("touch-line-dialog-sale"), QStringLiteral("Line dialog of a sale line"),
            [] { return lineDialog(false); } },
        { QStringLiteral("touch-line-dialog-return"),
            QStringLiteral("Line dialog of a return line"), [] { return lineDialog(true); } },
        { QStringLiteral("more-dialog"), QStringLiteral("More dialog with every tile"),
            [] { return new MoreDialog({}, allTiles(), true); } },
        { QStringLiteral("return-shortcut-dialog"), QStringLiteral("Return / exchange shortcut"),
            [] { return new ReturnShortcutDialog(fresh().orders, nullptr, {}); } },
    };
}
