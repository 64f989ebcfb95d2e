// The keyboard sale: the home with its bottom bar (the sale tab focused),
// the sale dialog on an empty sale, the sale with a made-up order of three
// lines in return mode, and the exit actions. The sale's state holder here is linked to no
// backend; the order is drawn straight into the view.

#include "gallery_sections.h"

#include "app_sized_window.h"

#include "api/api_clients.h"
#include "data/repository/country_repository.h"
#include "data/repository/customer_repository.h"
#include "data/repository/delivery_repository.h"
#include "data/repository/giftcard_repository.h"
#include "data/repository/handling_repository.h"
#include "data/repository/order_handling_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/receipt_repository.h"
#include "data/repository/reports_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/warehouse_repository.h"
#include "features/sale/add_product/order_item_reference_dialog.h"
#include "features/sale/add_product/product_notice_dialogs.h"
#include "features/sale/add_product/sale_flow_repositories.h"
#include "features/sale/dialogs/addons/order_item_addons_dialog.h"
#include "features/sale/dialogs/giftcard/giftcard_product_input_dialog.h"
#include "features/sale/dialogs/order_item_change_price_dialog.h"
#include "features/sale/dialogs/park_order_valid_until_dialog.h"
#include "features/sale/dialogs/product_image_gallery_dialog.h"
#include "features/sale/dialogs/replace_order_actions_dialog.h"
#include "features/sale/dialogs/set_customer_address_as_delivery_address_dialog.h"
#include "features/sale/keyboard/customer_section/customer_options_dialog.h"
#include "features/sale/keyboard/open_sale_dialog.h"
#include "features/sale/keyboard/open_sale_view.h"
#include "features/sale/keyboard/order_exit_actions.h"
#include "features/sale/keyboard/order_table/order_table_row_widget.h"
#include "features/sale/keyboard/order_table/price_reduction_dialog.h"
#include "features/sale/keyboard/order_table_rows_widget.h"
#include "features/sale/keyboard/sale_keyboard_mode_view.h"
#include "features/sale/keyboard/selected_order_items_actions.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_cubit/sale_seams.h"
#include "features/sale/sale_links.h"
#include "features/sale/selected_items_actions.h"
#include "features/shared/order_items/order_item_change_quantity_dialog.h"
#include "features/shared/serialnumbers/serialnumber_input_dialog.h"
#include "features/stats/stats_page.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/dialogs/global_options_dialog.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

// Stands in for the printer that SaleCubit's constructor asks for. The coroutine finishes at once
// with false, so nothing reaches a printer and an awaiting caller learns that the PDF was not
// printed.
class NoSalePrinter final : public OrderPdfPrinter {
public:
    QCoro::Task<bool> printPdf(QByteArray, QString) override { co_return false; }
};

// Owns everything the sections borrow. Members are built from top to bottom and destroyed in
// reverse, so the order of declaration matters: the clients come before the repositories that use
// them, and the cubit comes after the repositories and the printer it is built from. Reports,
// stock, warehouses, countries and gift cards are not passed to the cubit; some sections and the
// flow repositories take them from here directly.
struct GallerySale {
    // Has to stay the first member, because each repository initializer below dereferences
    // clients->coreApi. Moved further down, it would still be uninitialized when they run.
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    ProductRepository products { *clients->coreApi };
    OrderRepository orders { *clients->coreApi };
    PurchaseRepository purchases { *clients->coreApi };
    ReceiptRepository receipts { *clients->coreApi };
    CustomerRepository customers { *clients->coreApi };
    DeliveryRepository deliveries { *clients->coreApi };
    HandlingRepository handlings { *clients->coreApi };
    OrderHandlingRepository orderHandlings { *clients->coreApi };
    ReportsRepository reports { *clients->coreApi };
    StockRepository stock { *clients->coreApi };
    WarehouseRepository warehouses { *clients->coreApi };
    CountryRepository countries { *clients->coreApi };
    GiftcardRepository giftcards { *clients->coreApi };
    NoSalePrinter printer;
    // Has to stay after the printer and the repositories it names, since a member initializer can
    // use no more than what is declared above it.
    SaleCubit cubit { products, orders, purchases, receipts, customers, deliveries, handlings,
        orderHandlings, printer };
};

// Gives the single GallerySale that the sections share. The first call builds it and also fills in
// the flow repositories, so a screen that gets its cubit through sale() has the lookups in place
// by the time it is constructed.
GallerySale &sale()
{
    // A function-local static runs its initializer once, on the first call. The object is held by
    // a plain pointer and is not deleted, so the addresses of its members, stored in SaleLinks
    // just below, and the references given to dialogs stay valid until the program ends.
    static GallerySale *made = [] {
        auto *sale = new GallerySale;
        // The input row's product search needs the lookups.
        screenLinks<SaleLinks>().flowRepositories
            = [r = SaleFlowRepositories { &sale->products, &sale->stock, &sale->warehouses,
                   &sale->customers, &sale->countries }] { return r; };
        return sale;
    }();
    return *made;
}

// Builds one order line with the fields that the samples have in common. Quantities are in
// hundredths of a piece, so 200 means two pieces and -100 means one piece taken back. Costs,
// product type and allowed actions are left to the caller.
OrderItem saleLine(const QString &uid, const QString &sku, const QString &name, qint64 quantity,
    qint64 price, qint64 sortOrder)
{
    OrderItem item;
    item.orderItemUid = uid;
    item.sku = sku;
    item.name = name;
    item.quantityOrdered = quantity;
    item.itemPrice = price;
    // Both prices start out equal, so a line from here carries no price change of its own.
    item.originalItemPrice = price;
    // Dividing by 100 turns the hundredths back into pieces: 6990 * 200 / 100 = 13980 for two
    // packs, and 49900 * -100 / 100 = -49900 for the returned coffee pot. The multiplication comes
    // first, so that a quantity of 150 gives 10485 instead of being cut to one piece.
    item.totalPrice = price * quantity / 100;
    item.sortOrder = sortOrder;
    return item;
}

// Builds the sample order that most of the sale sections start from. The order is complete and the
// state is in return mode, so callers that want an ordinary sale have to turn returnMode off on
// their copy. Each call makes a new state, which callers can change without touching one another.
SaleState saleWithOrder()
{
    Order order;
    order.orderUid = QStringLiteral("gallery-sale-order");
    order.orderNumber = QStringLiteral("100482");
    order.type = OrderTypeENUM::order;
    order.orderState = OrderOrderStateENUM::open;
    // The uids l1 to l3 are referred to elsewhere: the insurance points at l3, and
    // saleWithMarkedLines() selects l1 and l2. Renaming one here breaks those links without a
    // compile error.
    order.items = { saleLine(QStringLiteral("l1"), QStringLiteral("7041"),
                        QStringLiteral("Kaffe Friele 250 g"), 200, 6990, 1),
        saleLine(QStringLiteral("l2"), QStringLiteral("2210"), QStringLiteral("Kaffekopp hvit"),
            100, 14900, 2),
        saleLine(QStringLiteral("l3"), QStringLiteral("3305"), QStringLiteral("Termokanne 1 l"),
            -100, 49900, 3) };
    order.items[2].serialnumber = QStringLiteral("TK-2291");
    // Runs over the three product lines before the insurance is appended, so the insurance gets
    // none of the values set here. Loops by reference, as the changes must land in the order
    // itself.
    for (auto &item : order.items) {
        item.productType = ProductTypeENUM::stock;
        item.allowedActions = { AllowedActionENUM::delete_, AllowedActionENUM::priceSale,
            AllowedActionENUM::quantitySold, AllowedActionENUM::discount };
        // Cost is set to 60 percent of the price, which leaves a margin of 40 percent. For the
        // coffee: 6990 * 6 / 10 = 4194, and 6990 - 4194 = 2796 in profit.
        item.itemCost = item.itemPrice * 6 / 10;
        item.totalCost = item.totalPrice * 6 / 10;
        item.itemGrossProfitAmount = item.itemPrice - item.itemCost;
        // Percentages are in hundredths of a percent, so 4000 is 40.00 percent. The figure is
        // written by hand and has to follow the 6 / 10 used for the costs above.
        item.itemGrossProfitPercentage = 4000;
        item.warehouseName = QStringLiteral("Hovedlager");
    }
    order.items[0].note = QStringLiteral("Kunden henter fredag");
    // Equals the ordered quantity of 200, so both packs count as delivered, and the receipt uid
    // below goes with that delivery.
    order.items[0].quantityDelivered = 200;
    order.items[0].orderReceiptUid = QStringLiteral("gallery-receipt");
    // An insurance of the coffee pot, drawn under it.
    OrderItem insurance = saleLine(QStringLiteral("l4"), QStringLiteral("FORS-1"),
        QStringLiteral("Produktforsikring 2 år"), 100, 9900, 4);
    // The link names the uid of the line that the insurance belongs to. It has to match the coffee
    // pot's uid for the insurance to be tied to it.
    insurance.orderLinks = { OrderLinkType {
        .orderItemUid = QStringLiteral("l3"), .type = OrderLinkTypeResponseENUM::insurance } };
    order.items << insurance;
    // A loss-making line shows red in the margins.
    order.items[1].itemCost = 16000;
    // Follows from the cost just set: 14900 - 16000 = -1100, and -1100 / 14900 is about -7.38
    // percent, written as -738. These assignments have to come after the loop, which would
    // otherwise overwrite them with the 40 percent margin.
    order.items[1].itemGrossProfitAmount = -1100;
    order.items[1].itemGrossProfitPercentage = -738;
    order.note = QStringLiteral("Ring kunden før levering");
    order.internalNote = QStringLiteral("Betalt forskudd i nettbutikken");
    // The sum of the four line totals, -11120. It is negative because the returned coffee pot
    // outweighs the goods sold. The terms are literals, so a changed price or quantity above has
    // to be carried over here by hand.
    order.orderTotals.grandTotal = 13980 + 14900 - 49900 + 9900;
    order.orderTotals.grossProfitAmount = -4400;
    order.orderTotals.grossProfitPercentage = -1250;
    SaleState state;
    // Wrapped as a completed load, since the callers that read the order back through openOrder()
    // dereference the result without checking it.
    state.order = AsyncData<Order>::complete(order);
    state.returnMode = true;
    return state;
}

// The seller's week as the home shows it above the bottom bar.
QWidget *statistics()
{
    auto *page = new StatsPage(sale().reports, QStringLiteral("t1"), QStringLiteral("u1"));
    // The cubit is closed before the sample figures are drawn. They are passed straight to
    // render() on the page and do not go through the cubit.
    page->cubit()->close();
    StatsCompareModel model;
    // The figures are chosen to move both ways against the compared period: the count rises from
    // 120 to 148, the turnover rises by about 5 percent, and the revenue falls by about 8 percent.
    model.current.count = 148;
    model.current.revenueAmount = 1843250;
    model.current.turnoverAmount = 6420075;
    model.compare.count = 120;
    model.compare.revenueAmount = 2012500;
    model.compare.turnoverAmount = 6100000;
    page->render({ .userStats = AsyncData<StatsCompareModel>::complete(model),
        .dateInterval = StatsDateIntervalOption::lastWeek });
    return page;
}

QWidget *home()
{
    // The statistics are passed as a function, so the page is created when the view calls it, not
    // here.
    auto *view
        = new SaleKeyboardModeView(sale().cubit, { .statistics = [] { return statistics(); } });
    view->setMinimumSize(1280, 720);
    return view;
}

// Creates the sale dialog on the shared cubit, at the size of the app's window. Callers either
// leave it as it is or render a sample state into its view.
OpenSaleDialog *saleDialog()
{
    // The window object ends with this function, while the dialog is returned and lives on. The
    // dialog therefore has to pass through holding() before the return, while the window still
    // exists.
    const AppSizedWindow window;
    return window.holding(new OpenSaleDialog(sale().cubit, window.window()));
}

// Renders nothing over the dialog, so what it shows comes from the shared cubit. The other faces
// draw their order into the view and leave the cubit's state without it, which is what keeps this
// one empty.
QWidget *emptySale()
{
    auto *dialog = saleDialog();
    return dialog;
}

QWidget *saleWithLines()
{
    auto *dialog = saleDialog();
    // Goes to the view, not to the cubit, so the sample order stays in this one dialog although
    // the cubit is shared.
    dialog->view()->render(saleWithOrder());
    return dialog;
}

QWidget *saleWithMargins()
{
    auto *dialog = saleDialog();
    SaleState state = saleWithOrder();
    // Brings out the cost and profit figures that saleWithOrder() fills in, among them the line
    // sold at a loss.
    state.displayGrossProfit = true;
    dialog->view()->render(state);
    return dialog;
}

// The sale over its order with the first line focused: the line's key
// hints under the table.
OpenSaleDialog *saleWithFirstLineFocused()
{
    auto *dialog = saleDialog();
    dialog->view()->render(saleWithOrder());
    // Has to be set before show(). The dialog then counts as visible and gets its layout and
    // events, but no window appears on the screen.
    dialog->setAttribute(Qt::WA_DontShowOnScreen);
    // Keyboard focus needs a visible widget in an active window, so the dialog is shown and
    // activated here before a row is focused.
    dialog->show();
    // Offscreen a window becomes the active one only when told.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(dialog);
    // Ends the stretch where deprecation warnings are off, so that other deprecated calls in the
    // file are still reported. The events are then processed, so that showing and activating have
    // taken effect before the rows are looked up.
    QT_WARNING_POP
    QApplication::processEvents();
    OrderTableRowsWidget *rows = dialog->view()->rows();
    // Without lines there is no row 0 to focus, so the dialog is returned as it stands.
    if (rows->lineCount() == 0)
        return dialog;
    rows->focusRow(0);
    // Lets the focus change and the updates it sets off run before the dialog is handed back.
    QApplication::processEvents();
    return dialog;
}

// The first line being moved with the keys, two places down.
QWidget *saleWithKeyboardMove()
{
    OpenSaleDialog *dialog = saleWithFirstLineFocused();
    // The same guard as in saleWithFirstLineFocused(), which returns early with nothing focused
    // when there are no lines. The key presses would then have no line to move.
    if (dialog->view()->rows()->lineCount() == 0)
        return dialog;
    const auto press = [dialog](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        // Looked up anew for each key, since handling one key may move the focus. If nothing in
        // the dialog has focus, the dialog itself receives the key.
        QWidget *target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QKeyEvent down(QEvent::KeyPress, key, modifiers);
        // sendEvent() delivers at once and does not take over the event, so an event on the stack
        // is fine here. With postEvent() it would have to be allocated on the heap.
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(target, &up);
    };
    // Ctrl+M comes first, to start the move; the two plain Down presses then carry the line two
    // places. Nothing is sent after them, so the dialog is returned with the move still under way.
    press(Qt::Key_M, Qt::ControlModifier);
    press(Qt::Key_Down, Qt::NoModifier);
    press(Qt::Key_Down, Qt::NoModifier);
    return dialog;
}

QWidget *priceReduction()
{
    // One piece at 6990. The 5000 passed to the dialog lies below that price, which fits a dialog
    // that asks for the reason for a reduction.
    OrderItem item = saleLine(QStringLiteral("l1"), QStringLiteral("7041"),
        QStringLiteral("Kaffe Friele 250 g"), 100, 6990, 1);
    return new PriceReductionDialog(sale().cubit, 5000, item);
}

QWidget *changePrice()
{
    OrderItem item = saleLine(QStringLiteral("l1"), QStringLiteral("7041"),
        QStringLiteral("Kaffe Friele 250 g"), 100, 6990, 1);
    // saleLine() sets no cost, so it is given here for the dialog to work with: 6990 - 4200 leaves
    // a profit of 2790.
    item.itemCost = 4200;
    // Allows changing the sales price, the cost price and the product name. The lines from
    // saleWithOrder() allow just the first of these.
    item.allowedActions = { AllowedActionENUM::priceSale, AllowedActionENUM::costPrice,
        AllowedActionENUM::productName };
    return new OrderItemChangePriceDialog(sale().cubit, item);
}

QWidget *changeQuantity()
{
    // A quantity of 150 is one and a half pieces, so the dialog opens on a fraction, with a line
    // total of 10485.
    OrderItem item = saleLine(QStringLiteral("l1"), QStringLiteral("7041"),
        QStringLiteral("Kaffe Friele 250 g"), 150, 6990, 1);
    return new OrderItemChangeQuantityDialog(item, { .minimum = -1, .maximum = 1 });
}

QWidget *imageGallery()
{
    // Linked to no backend, the dialog shows that it found no pictures.
    return new ProductImageGalleryDialog(
        sale().products, QStringLiteral("Sykkelhjelm Aero"), QStringLiteral("demo-product-hjelm"));
}

QWidget *parkUntil()
{
    GlobalConfirmDialogOptions options;
    options.title = t().parkForLaterWithUntilDate();
    // A fixed date, not one counted from today, so the dialog looks the same whichever day it is
    // opened.
    options.bodyContent = new ParkOrderValidUntilBody(QDate(2026, 12, 30));
    options.width = 450;
    return new GlobalConfirmDialog(GlobalConfirmDialogType::parkOrder, options, {}, {});
}

QWidget *replaceOrder()
{
    // The same number as the order in saleWithOrder().
    return new ReplaceOrderActionsDialog(QStringLiteral("100482"), false);
}

QWidget *exitActions()
{
    // An order of type order whose lines allow a discount, an offer and
    // deleting; deleting is refused here to show a disabled entry.
    return new OrderExitActionsDialog(
        { .parkWithDateAllowed = true, .discountAvailable = true, .offerAllowed = true });
}

// One product that carries the data for several notices at once: an age limit, a staff note and a
// date for the start of sale. Each notice dialog is given the whole product, and the section for a
// product not for sale changes allowSale on its own copy.
StoreProduct noticeProduct()
{
    StoreProduct product;
    product.productUid = QStringLiteral("demo-sale-energidrikk");
    product.name = QStringLiteral("Energidrikk 0,5 l");
    product.customerAgeRestriction = 18;
    product.internalInfo = QStringLiteral("Utstillingsmodell: vis kunden riften i duken før salg.");
    product.allowSale = AllowSaleENUM::notBeforeDate;
    // Midnight is given in UTC, so the moment does not depend on the machine's time zone. In
    // Norway it is 01:00 on the same day, 1 March.
    product.allowSaleDate = QDateTime(QDate(2027, 3, 1), QTime(0, 0), Qt::UTC);
    return product;
}

QWidget *serialWhenSelling()
{
    SerialnumberInputDialogArgs args;
    args.productName = QStringLiteral("Mobiltelefon X5");
    args.productUid = QStringLiteral("demo-sale-mobil");
    args.validation = ValidationENUM::none;
    // Supplies the extra button at the bottom of the dialog. The dialog passed in is not used and
    // the click handler is empty, so pressing the button does nothing here.
    args.bottomBuilder = [](QDialog *) -> QWidget * {
        return new GlobalButtonSecondary(
            { .label = t().serialNumberInputDialogDeliverLaterButton(), .expandWidth = true },
            [] {});
    };
    // The arguments are moved into the dialog, so args must not be read after this line.
    return new SerialnumberInputDialog({ sale().warehouses, sale().stock }, std::move(args));
}

// The open order with a company customer and its contact person, or a
// guest, and the loyalty balance in the given state.
SaleState saleWithCustomer(bool guest, AsyncData<CustomerLoyaltyPoints> points)
{
    SaleState state = saleWithOrder();
    // saleWithOrder() turns return mode on, and this is to look like an ordinary sale.
    state.returnMode = false;
    // This is a copy, so the changes below do not reach the state until the order is put back near
    // the end. The dereference relies on saleWithOrder() having stored a completed order.
    Order order = *state.openOrder();
    OrderAddress address;
    address.mobile = QStringLiteral("+4791234567");
    address.email = QStringLiteral("post@fjellsport.example.no");
    address.address = QStringLiteral("Storgata 12");
    address.postalCode = QStringLiteral("0155");
    address.city = QStringLiteral("Oslo");
    address.countryCode = QStringLiteral("NO");
    // A guest exists as a name on the order's address and nothing more: no selected customer, no
    // contact person and no customerUid. The company gets all three, plus the right to use loyalty
    // points.
    if (guest) {
        address.firstname = QStringLiteral("Gunn");
        address.lastname = QStringLiteral("Gjest");
        address.displayName = QStringLiteral("Gunn Gjest");
    } else {
        address.companyName = QStringLiteral("Fjellsport AS");
        address.displayName = QStringLiteral("Fjellsport AS");
        Customer customer;
        customer.customerUid = QStringLiteral("demo-customer-10011");
        customer.customerType = CustomerTypeENUM::company;
        customer.displayName = address.displayName;
        customer.loyaltyId = QStringLiteral("10011");
        customer.internalNote
            = QStringLiteral("Faktura til innkjøpsavdelingen, merk med prosjektnummer");
        state.selectedCustomer = customer;
        CustomerContact contact;
        contact.displayName = QStringLiteral("Per Berg");
        state.selectedCustomerContact = contact;
        // Ties the order to the customer selected in the state. Both use the same uid, so the two
        // agree.
        order.customerUid = customer.customerUid;
        // Added to the order along with the points state, and for the company alone, as a guest
        // has no loyalty account here.
        order.allowedActions << AllowedOrderActionENUM::loyaltyPoints;
    }
    order.customerAddress = address;
    // Puts the changed copy back. Without this line the view would show the order with no customer
    // on it.
    state.order = AsyncData<Order>::complete(order);
    state.customerLoyaltyPoints = points;
    return state;
}

// Draws the customer sample in a sale dialog. The points come in as a loading, failed, completed
// or default state, so one function serves the three company sections and the guest section.
QWidget *saleCustomer(bool guest, AsyncData<CustomerLoyaltyPoints> points)
{
    auto *dialog = saleDialog();
    dialog->view()->render(saleWithCustomer(guest, std::move(points)));
    return dialog;
}

// The completed case, with a balance. The sections for loading and failed points build their
// states in place.
AsyncData<CustomerLoyaltyPoints> loadedPoints()
{
    CustomerLoyaltyPoints points;
    points.balance = 125050;
    return AsyncData<CustomerLoyaltyPoints>::complete(points);
}

QWidget *guestOptions()
{
    return new GlobalOptionsDialog(t().guestCustomer(),
        { { t().edit(), KitIcon::edit },
            { t().orderGuestCustomerCreateCustomerProfileButtonLabel(), KitIcon::person } },
        nullptr);
}

// The type is what tells the add-ons apart: the same fields describe an insurance, an accessory, a
// service or a spare part.
OrderItemAddon galleryAddon(
    const QString &uid, const QString &name, qint64 price, ProductLinkTypeENUM type)
{
    OrderItemAddon addon;
    addon.productUid = uid;
    addon.name = name;
    addon.price = price;
    addon.productLinkType = type;
    return addon;
}

// Each value stands for one state of the list of add-ons. The last one, none, is not an empty list
// but a list that holds nothing except a spare part.
enum class AddonsFace { loading, failed, sections, none };

// The phone's add-ons with the insurance and one accessory chosen.
QWidget *addonsDialog(AddonsFace face)
{
    // The state is a temporary that is gone after this statement, so the order is copied out of it
    // here.
    const Order order = *saleWithOrder().openOrder();
    auto *dialog = new OrderItemAddonsDialog(sale().orders, order.items.first(), order);
    // Closed before the sample state is rendered, as in statistics(). What is shown is then set by
    // the state built below.
    dialog->cubit()->close();
    OrderItemAddonsState state;
    state.orderItem = order.items.first();
    // The order of this list matters, because the chosen add-ons are picked by position further
    // down: 0 has to be the insurance and 1 an accessory.
    const QList<OrderItemAddon> offered {
        galleryAddon(QStringLiteral("a1"), QStringLiteral("Skadeforsikring 2 år"), 79900,
            ProductLinkTypeENUM::insurance),
        galleryAddon(QStringLiteral("a2"), QStringLiteral("Deksel X5"), 29900,
            ProductLinkTypeENUM::accessory),
        galleryAddon(QStringLiteral("a3"), QStringLiteral("Trådløse hodetelefoner med støydemping"),
            149900, ProductLinkTypeENUM::accessory),
        galleryAddon(QStringLiteral("a4"), QStringLiteral("Oppsett av telefon"), 49900,
            ProductLinkTypeENUM::service),
    };
    switch (face) {
    case AddonsFace::loading:
        state.availableAddons = AsyncData<QList<OrderItemAddon>>::inProgress();
        break;
    case AddonsFace::failed:
        state.availableAddons
            = AsyncData<QList<OrderItemAddon>>::failed(QStringLiteral("Ingen forbindelse"));
        break;
    case AddonsFace::sections:
        state.availableAddons = AsyncData<QList<OrderItemAddon>>::complete(offered);
        // The chosen insurance is a single value, while the accessories form a list. Both are
        // taken from the offered list, so they match entries that the dialog shows.
        state.selectedInsurance = offered[0];
        state.selectedAccessories = { offered[1] };
        break;
    case AddonsFace::none:
        // A load that succeeded but brought just a spare part. This shows that the message about
        // no add-ons also has to appear when the list itself is not empty.
        state.availableAddons
            = AsyncData<QList<OrderItemAddon>>::complete({ galleryAddon(QStringLiteral("a5"),
                QStringLiteral("Skjermglass"), 19900, ProductLinkTypeENUM::sparePart) });
        break;
    }
    dialog->render(state);
    dialog->resize(820, 640);
    return dialog;
}

enum class GiftcardFace { ownNew, existingNumber, payex, returned, failed };

QWidget *giftcardDialog(GiftcardFace face)
{
    StoreProduct product;
    product.productUid = QStringLiteral("demo-sale-gavekort");
    product.name = QStringLiteral("Gavekort");
    // The failed lookup is shown on a PayEx card, like the payex face. The other three faces use
    // the other gift card type.
    product.productType = face == GiftcardFace::payex || face == GiftcardFace::failed
        ? ProductTypeENUM::payexGiftcard
        : ProductTypeENUM::vexagiftcard;
    product.allowCredit = true;
    auto *dialog = new GiftcardProductInputDialog(sale().giftcards, false, product);
    // Starts from a copy of the state the dialog's own cubit already holds, so the fields not
    // changed here keep the values they got when the dialog was created.
    GiftcardCreateState state = dialog->cubit()->state();
    // These two flags tell the faces apart. For a new own card and for PayEx both stay false, and
    // those two differ by the product type alone.
    state.useExistingCardNumber = face == GiftcardFace::existingNumber;
    state.isReturn = face == GiftcardFace::returned;
    if (face == GiftcardFace::failed)
        state.giftcardDetails
            = AsyncData<GiftcardDetails>::failed(QStringLiteral("Fant ikke gavekortet"));
    dialog->render(state);
    dialog->resize(520, 600);
    return dialog;
}

SaleState saleWithMarkedLines()
{
    SaleState state = saleWithOrder();
    state.returnMode = false;
    // Lines are marked by uid, not by position. The values have to match the uids from
    // saleWithOrder(); here they are the coffee and the cup.
    state.selectedOrderItemUids = { QStringLiteral("l1"), QStringLiteral("l2") };
    return state;
}

QWidget *selectedLinesBar()
{
    auto *dialog = saleDialog();
    dialog->view()->render(saleWithMarkedLines());
    return dialog;
}

// Sets up a customer whose home address differs from the address on both deliveries, so that there
// is something to replace.
QWidget *customerAddressForDeliveries()
{
    OrderAddress address;
    address.displayName = QStringLiteral("Kari Nordmann");
    address.address = QStringLiteral("Storgata 12");
    address.postalCode = QStringLiteral("0155");
    address.city = QStringLiteral("Oslo");
    QList<OrderDeliveryWithDetails> deliveries;
    // Gives two deliveries that can be told apart: d-1 on 11 March to Hytteveien 4, and d-2 on 12
    // March to Hytteveien 8.
    for (int i = 1; i <= 2; ++i) {
        OrderDeliveryWithDetails delivery;
        delivery.delivery.deliveryUid = QStringLiteral("d-%1").arg(i);
        delivery.delivery.deliveryDate = QDateTime(QDate(2026, 3, 10 + i), QTime(0, 0));
        // A reference into the delivery, so the lines below fill in the delivery itself. They have
        // to run before it is appended, since the list stores a copy.
        OrderDeliveryAddress &to = delivery.delivery.shipping.deliveryAddress;
        to.displayName = QStringLiteral("Kari Nordmann");
        to.address = QStringLiteral("Hytteveien %1").arg(i * 4);
        to.postalCode = QStringLiteral("2600");
        to.city = QStringLiteral("Lillehammer");
        deliveries << delivery;
    }
    auto *dialog = new SetCustomerAddressAsDeliveryAddressDialog(sale().cubit, address, deliveries);
    dialog->resize(640, 620);
    return dialog;
}

} // namespace

// Lists each section as a key, a title and a function that makes its widget. Building the list
// creates no widgets: a dialog is made when its function is called, and the shared sale is built
// the first time one of them needs it. The functions capture nothing, so the list can be copied
// and kept freely.
QList<GallerySection> saleGallerySections()
{
    return {
        { QStringLiteral("sale-keyboard-home"), QStringLiteral("Keyboard sale home"),
            [] { return home(); } },
        { QStringLiteral("sale-dialog-empty"), QStringLiteral("Sale dialog, no order yet"),
            [] { return emptySale(); } },
        { QStringLiteral("sale-dialog-order"), QStringLiteral("Sale dialog with an order"),
            [] { return saleWithLines(); } },
        { QStringLiteral("sale-dialog-margins"),
            QStringLiteral("Sale dialog with the margins shown"),
            [] { return saleWithMargins(); } },
        { QStringLiteral("sale-dialog-line-hints"),
            QStringLiteral("Sale dialog, a line focused with its key hints"),
            [] { return saleWithFirstLineFocused(); } },
        { QStringLiteral("sale-dialog-keyboard-move"),
            QStringLiteral("Sale dialog, a line moved with the keys"),
            [] { return saleWithKeyboardMove(); } },
        { QStringLiteral("sale-price-reduction"), QStringLiteral("Reason for a lower price"),
            [] { return priceReduction(); } },
        { QStringLiteral("sale-change-price"), QStringLiteral("Change price of a line"),
            [] { return changePrice(); } },
        { QStringLiteral("sale-change-quantity"), QStringLiteral("Change quantity of a line"),
            [] { return changeQuantity(); } },
        { QStringLiteral("sale-image-gallery"), QStringLiteral("Pictures of a product"),
            [] { return imageGallery(); } },
        { QStringLiteral("sale-park-until"), QStringLiteral("Park until a date"),
            [] { return parkUntil(); } },
        { QStringLiteral("sale-replace-order"), QStringLiteral("Another order is open"),
            [] { return replaceOrder(); } },
        { QStringLiteral("sale-exit-actions"), QStringLiteral("Exit actions of an open order"),
            [] { return exitActions(); } },
        { QStringLiteral("sale-notice-age"), QStringLiteral("Age limit of a product"),
            [] { return ProductAgeRestrictionNoticeDialog::create(noticeProduct(), nullptr); } },
        { QStringLiteral("sale-notice-internal-info"), QStringLiteral("Staff note of a product"),
            [] { return ProductInternalInfoNoticeDialog::create(noticeProduct(), nullptr); } },
        { QStringLiteral("sale-notice-allow-sale-date"),
            QStringLiteral("Not for sale before a date"),
            [] { return ProductAllowSaleNoticeDialog::create(noticeProduct(), nullptr); } },
        { QStringLiteral("sale-notice-allow-sale"), QStringLiteral("Not for sale"),
            [] {
                // A copy of its own, so the change stays in this section. The date from
                // noticeProduct() is still set, but allowSale now says no, and that sets this
                // notice apart from the one above.
                StoreProduct product = noticeProduct();
                product.allowSale = AllowSaleENUM::no;
                return ProductAllowSaleNoticeDialog::create(product, nullptr);
            } },
        { QStringLiteral("sale-notice-no-variants"), QStringLiteral("No variants to choose"),
            [] { return ProductNoVariantsNoticeDialog::create(noticeProduct(), nullptr); } },
        { QStringLiteral("sale-reference-numbers"), QStringLiteral("Reference of four digits"),
            [] {
                // The first argument is a regular expression for the reference: 1234 fits, while
                // 123 and 12a4 do not. The backslash is doubled for the C++ string.
                return new OrderItemReferenceDialog(
                    QStringLiteral("^\\d{4}$"), QStringLiteral("Løpesko Tempo"));
            } },
        { QStringLiteral("sale-reference-email"), QStringLiteral("Reference by e-mail"),
            [] {
                // Here the first argument is a plain word for a kind of reference, not an
                // expression as in the section above. The phone section does the same.
                return new OrderItemReferenceDialog(
                    QStringLiteral("email"), QStringLiteral("Digital kvittering Pluss"));
            } },
        { QStringLiteral("sale-reference-phone"), QStringLiteral("Reference by phone"),
            [] {
                return new OrderItemReferenceDialog(
                    QStringLiteral("phone"), QStringLiteral("Mobilabonnement"));
            } },
        { QStringLiteral("sale-reference-letters"), QStringLiteral("Reference of letters"),
            [] {
                // Two to twelve characters, letters from a to z in either case or whitespace.
                // "Kari N" fits with its six characters, "K" is too short, and "Åse" falls outside
                // because of the Å.
                return new OrderItemReferenceDialog(
                    QStringLiteral("^[a-zA-Z\\s]{2,12}$"), QStringLiteral("Navnetrykk"));
            } },
        { QStringLiteral("sale-serial-when-selling"), QStringLiteral("Serial number when selling"),
            [] { return serialWhenSelling(); } },
        { QStringLiteral("sale-customer-contact-points"),
            QStringLiteral("Sale with a company customer, its contact and points"),
            [] { return saleCustomer(false, loadedPoints()); } },
        { QStringLiteral("sale-customer-points-loading"), QStringLiteral("Points being read"),
            [] { return saleCustomer(false, AsyncData<CustomerLoyaltyPoints>::inProgress()); } },
        { QStringLiteral("sale-customer-points-failed"), QStringLiteral("Points not read"),
            [] {
                // The customer and the order are the same as in the two sections above; the state
                // of the points is the one difference.
                return saleCustomer(false,
                    AsyncData<CustomerLoyaltyPoints>::failed(QStringLiteral("Ingen forbindelse")));
            } },
        { QStringLiteral("sale-customer-guest"), QStringLiteral("Sale with a guest customer"),
            [] { return saleCustomer(true, {}); } },
        { QStringLiteral("sale-customer-options"),
            QStringLiteral("Options of the order's customer"),
            [] { return new CustomerOptionsDialog(QStringLiteral("Ola Hansen")); } },
        { QStringLiteral("sale-guest-customer-options"),
            QStringLiteral("Options of a guest customer"), [] { return guestOptions(); } },
        { QStringLiteral("sale-addons-loading"), QStringLiteral("Add-ons being read"),
            [] { return addonsDialog(AddonsFace::loading); } },
        { QStringLiteral("sale-addons-failed"), QStringLiteral("Add-ons not read"),
            [] { return addonsDialog(AddonsFace::failed); } },
        { QStringLiteral("sale-addons-sections"), QStringLiteral("Add-ons of a line, two chosen"),
            [] { return addonsDialog(AddonsFace::sections); } },
        { QStringLiteral("sale-addons-none"), QStringLiteral("No add-ons available"),
            [] { return addonsDialog(AddonsFace::none); } },
        { QStringLiteral("sale-giftcard-new"), QStringLiteral("Gift card, a new own card"),
            [] { return giftcardDialog(GiftcardFace::ownNew); } },
        { QStringLiteral("sale-giftcard-existing"), QStringLiteral("Gift card onto a card number"),
            [] { return giftcardDialog(GiftcardFace::existingNumber); } },
        { QStringLiteral("sale-giftcard-payex"), QStringLiteral("PayEx gift card"),
            [] { return giftcardDialog(GiftcardFace::payex); } },
        { QStringLiteral("sale-giftcard-return"), QStringLiteral("Gift card taken back"),
            [] { return giftcardDialog(GiftcardFace::returned); } },
        { QStringLiteral("sale-giftcard-failed"), QStringLiteral("Gift card not found"),
            [] { return giftcardDialog(GiftcardFace::failed); } },
        { QStringLiteral("sale-selected-lines"), QStringLiteral("Sale with two marked lines"),
            [] { return selectedLinesBar(); } },
        { QStringLiteral("sale-purchase-from-selected"),
            QStringLiteral("Purchase order from marked lines"),
            [] { return PurchaseOrderFromSelectedItemsDialog::create(nullptr); } },
        { QStringLiteral("sale-customer-address-deliveries"),
            QStringLiteral("Customer address for the deliveries"),
            [] { return customerAddressForDeliveries(); } },
    };
}
