// The order delivery dialog over states of its own (the gallery reaches no
// backend): a new delivery, an existing one with its timeslots, a method
// whose option is looked up before and after the lookup, a selection that
// mixes the central warehouse with another; the address choice, the lookup
// with services, options, sub-options and errors, the week view of
// timeslots on the current and a later week, the dialog loading and
// failing to load, and the sale's choice among an order's deliveries.

#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/country_repository.h"
#include "data/repository/delivery_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/timeslot_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/dates/date_utils.h"
#include "device/device_manager.h"
#include "features/orders/order_delivery/order_delivery_dialog.h"
#include "features/orders/order_delivery/order_delivery_options_lookup_dialog.h"
#include "features/orders/order_delivery/order_delivery_sections.h"
#include "features/orders/order_delivery/timeslot_list_dialog.h"
#include "features/sale/dialogs/existing_deliveries_dialog.h"
#include "l10n/localizations.h"

#include "wire/parties/extension_schemas.h"

#include <QTimer>

namespace {

// Puts the delivery dialogs into chosen situations by writing their state directly instead of
// loading it. One sample order feeds the main dialog and the choice among deliveries;
// deliveryDialog() starts from a common state, adjusts it for the requested Kind and passes it
// through a cubit to the dialog. The lookup and the week view fill smaller states in the same
// manner. Dates are counted from today, so the samples do not age. Two things are shared between
// calls: the repositories and the central warehouse held by DeviceManager.
struct DeliveryGalleryRepositories {
    // Declared before the repositories because each of them is constructed from the core API it
    // holds.
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    OrderRepository orders { *clients->coreApi };
    DeliveryRepository deliveries { *clients->coreApi };
    WarehouseRepository warehouses { *clients->coreApi };
    TimeslotRepository timeslots { *clients->coreApi };
    StockRepository stock { *clients->coreApi };
    CountryRepository countries { *clients->coreApi };
    OrderDeliveryDialogRepositories all()
    {
        // Filled by position, so the order must follow the fields of
        // OrderDeliveryDialogRepositories.
        return { orders, deliveries, warehouses, timeslots, stock, countries };
    }
};

DeliveryGalleryRepositories &deliveryRepositories()
{
    // Created once and left alive until the process ends, so no dialog can outlast it.
    static auto *all = new DeliveryGalleryRepositories;
    return *all;
}

// Makes a line that is fully reserved and not delivered. The product uid is derived from the line
// uid: "l-1" gives "p-l-1", a value written out again where a service is attached to that line.
OrderItem line(const QString &uid, const QString &name, qint64 ordered, const QString &warehouse)
{
    OrderItem item;
    item.orderItemUid = uid;
    item.productUid = QStringLiteral("p-") + uid;
    item.sku = uid;
    item.name = name;
    item.quantityOrdered = ordered;
    item.quantityReserved = ordered;
    item.reservationType = SalesReservationTypeENUM::warehouse;
    item.warehouseUid = warehouse;
    // Just the uid "central" gets the central name; any other uid is shown as the main warehouse.
    item.warehouseName = warehouse == QLatin1StringView("central") ? QStringLiteral("Sentrallager")
                                                                   : QStringLiteral("Hovedlager");
    return item;
}

// The first argument becomes the uid of the method, not of the provider, which is "post" for every
// pair. So pair("home", ...) gives the method "home" under the provider "post", and the form has
// to name both uids to select it.
DeliveryProviderWithMethod pair(const QString &provider, const QString &method, bool dynamic)
{
    DeliveryProviderWithMethod p;
    p.provider.name = QStringLiteral("Posten");
    p.provider.deliveryProviderUid = QStringLiteral("post");
    p.method.name = method;
    p.method.deliveryProviderMethodUid = provider;
    // True marks a method whose delivery option has to be looked up first.
    p.method.dynamicOptions = dynamic;
    return p;
}

// Three timeslots for one day, the same on each call, so a slot taken from one call matches those
// of another by uid. The name depends on Qt's keyword macros being off (QT_NO_KEYWORDS), since the
// slots macro would otherwise erase it.
QList<DeliveryProviderMethodTimeslotResponseSchema> slots()
{
    QList<DeliveryProviderMethodTimeslotResponseSchema> all;
    const QStringList names { QStringLiteral("Formiddag"), QStringLiteral("Ettermiddag"),
        QStringLiteral("Kveld") };
    const QStringList from { QStringLiteral("08:00"), QStringLiteral("12:00"),
        QStringLiteral("17:00") };
    const QStringList to { QStringLiteral("12:00"), QStringLiteral("16:00"),
        QStringLiteral("21:00") };
    // The three lists are read in parallel by index, so they need the same length as this bound.
    // For i = 2 the result is "slot-2", Kveld, 17:00 to 21:00, with a delivery count of 2.
    for (int i = 0; i < 3; ++i) {
        DeliveryProviderMethodTimeslotResponseSchema s;
        s.deliveryProviderMethodTimeslotUid = QStringLiteral("slot-%1").arg(i);
        s.name = names[i];
        s.startTime = from[i];
        s.endTime = to[i];
        s.deliveryCount = i;
        all << s;
    }
    return all;
}

// The positions are relied on elsewhere: 0 and 1 are cups and jug in the main warehouse, 2 is the
// sofa in the central one, 3 is the chair on a purchase order. Insert new lines at the end, or the
// selections in deliveryDialog() move to other products.
Order galleryOrder()
{
    Order order;
    order.orderUid = QStringLiteral("gallery-order");
    order.storeUid = QStringLiteral("demo-store");
    order.orderNumber = QStringLiteral("100043");
    order.customerAddress.displayName = QStringLiteral("Kari Nordmann");
    OrderItem cups = line(
        QStringLiteral("l-1"), QStringLiteral("Kaffekopp hvit"), 200, QStringLiteral("main"));
    OrderItem jug = line(
        QStringLiteral("l-2"), QStringLiteral("Termokanne 1 l"), 100, QStringLiteral("main"));
    OrderItem sofa = line(
        QStringLiteral("l-3"), QStringLiteral("Sofa Oslo 3-seter"), 100, QStringLiteral("central"));
    OrderItem chair
        = line(QStringLiteral("l-4"), QStringLiteral("Stol Bergen"), 150, QStringLiteral("main"));
    // Replaces the warehouse reservation from line(). The type and the purchase order details
    // belong together, so set both.
    chair.reservationType = SalesReservationTypeENUM::purchaseorder;
    SalesReservationPurchaseOrder po;
    po.purchaseOrderNumber = QStringLiteral("4711");
    chair.reservationDetails.purchaseOrder = po;
    order.items = { cups, jug, sofa, chair };
    return order;
}

// The situations deliveryDialog() can show. Each needs a case in its switch and an entry in the
// table at the end to be seen.
enum class Kind { fresh, existing, lookupBefore, lookupAfter, mixed, loading, failed };

// Works in steps: the common state, one row per order line, the address, what the kind adds, the
// central warehouse, and last the cubit and the dialog. The state must be complete before the
// cubit is made, as it is handed over at that point.
QWidget *deliveryDialog(Kind kind)
{
    const Order order = galleryOrder();
    OrderDeliveryState state;
    state.initStatus = AsyncState<>::complete();
    state.hideFinishedItems = true;
    state.order = AsyncData<Order>::complete(order);
    // Both methods belong to the provider "post", so the method uid in the form, "home" or
    // "lookup", decides which one is chosen.
    state.deliveryProviders = AsyncData<QList<DeliveryProviderWithMethod>>::complete(
        { pair(QStringLiteral("home"), QStringLiteral("Hjemlevering"), false),
            pair(QStringLiteral("lookup"), QStringLiteral("Pakke og hentested"), true) });
    WarehouseAccess main;
    main.warehouseUid = QStringLiteral("main");
    main.warehouseName = QStringLiteral("Hovedlager");
    WarehouseAccess central = main;
    central.warehouseUid = QStringLiteral("central");
    central.warehouseName = QStringLiteral("Sentrallager");
    state.warehouses = AsyncData<QList<WarehouseAccess>>::complete({ main, central });
    // Has a value for an existing delivery alone; in the other kinds the rows get an empty one.
    std::optional<OrderDelivery> delivery;
    if (kind == Kind::existing) {
        OrderDelivery d;
        d.deliveryUid = QStringLiteral("d-1");
        delivery = d;
        state.delivery = AsyncData<OrderDelivery>::complete(d);
    }
    // By value on purpose: the copy can be given a delivery uid while the order stays as it was.
    for (OrderItem item : order.items) {
        OrderDeliveryActionItem row;
        if (delivery && item.orderItemUid == QLatin1StringView("l-2"))
            item.deliveryUid = delivery->deliveryUid;
        row.item = item;
        // Each row gets the delivery, while only the jug, "l-2", carries its uid and so belongs to
        // it.
        row.delivery = delivery;
        row.inputDetails.warehouseInfo = WarehouseInfo::fromOrderItem(item);
        state.allItems << row;
    }
    OrderDeliveryFormData &form = state.formData;
    // A new delivery starts without an address. The kinds for loading and failing get one as well,
    // which does no more than fill a form that has not been reached yet.
    if (kind != Kind::fresh) {
        form.address = OrderDeliveryAddress { .address = QStringLiteral("Storgata 1"),
            .city = QStringLiteral("Oslo"),
            .mobile = QStringLiteral("+47 912 34 567"),
            .firstname = QStringLiteral("Kari"),
            .lastname = QStringLiteral("Nordmann"),
            .postalCode = QStringLiteral("0150") };
    }
    // The cups are selected in every kind but the new delivery, where the user starts with an
    // empty selection.
    state.allItems[0].inputDetails.selected = kind != Kind::fresh;
    // Lists every Kind and has no default, so a compiler that checks switches over enums can warn
    // when a new kind is not handled.
    switch (kind) {
    case Kind::loading:
        // Overrides the complete status set at the top. Rows and providers are filled already, but
        // the status says that loading is still going on.
        state.initStatus = AsyncState<>::inProgress();
        break;
    case Kind::failed:
        state.initStatus = AsyncState<>::failed(QStringLiteral("Ordren 100043 finnes ikke"));
        break;
    case Kind::fresh:
        break;
    case Kind::existing:
        form.deliveryUid = QStringLiteral("d-1");
        form.deliveryProviderUid = QStringLiteral("post");
        form.deliveryProviderMethodUid = QStringLiteral("home");
        // Two days from today at midnight local time, so the delivery is still to come whenever
        // the gallery is opened.
        form.deliveryDate = QDateTime(localNow().date().addDays(2), QTime(0, 0));
        // Has to be the uid of one of the slots offered below; "slot-2" is the evening one.
        form.deliveryProviderMethodTimeslotUid = QStringLiteral("slot-2");
        form.externalDeliveryReference = QStringLiteral("REF-77");
        state.availableTimeslots
            = AsyncData<QList<DeliveryProviderMethodTimeslotResponseSchema>>::complete(slots());
        // Both lists hold the same slots, so the chosen one is found in either.
        state.providerTimeslots = state.availableTimeslots;
        state.useSameWarehouseForSelectedItems = true;
        // The main warehouse also holds the selected cups, so the common warehouse agrees with the
        // row.
        state.warehouseInfo = WarehouseInfo { main.warehouseName, main.warehouseUid };
        // A line of the delivery taken off.
        break;
    // Before the lookup only provider and method are known; the block below adds the outcome for
    // the second kind.
    case Kind::lookupBefore:
    case Kind::lookupAfter:
        form.deliveryProviderUid = QStringLiteral("post");
        form.deliveryProviderMethodUid = QStringLiteral("lookup");
        // Together with the cups this selects two lines from the same warehouse, so this kind does
        // not mix warehouses.
        state.allItems[1].inputDetails.selected = true;
        if (kind == Kind::lookupAfter) {
            // The product, the pickup point and the price of 7900 repeat what lookupDialog()
            // offers as its pickup option, so the form looks like the result of a choice made
            // there. Keep the two in step.
            form.freightProductUid = QStringLiteral("f-pickup");
            form.freightProductName = QStringLiteral("Hentested");
            form.deliveryDate = QDateTime(localNow().date().addDays(3), QTime(0, 0));
            form.price = 7900;
            form.pickupPoint = OrderDeliveryPickupPoint { .pickupPointId = QStringLiteral("PP-101"),
                .name = QStringLiteral("Narvesen Torget"),
                .address = QStringLiteral("Torget 1"),
                .postalCode = QStringLiteral("0150"),
                .city = QStringLiteral("Oslo") };
            // Filled by position: line uid, product uid, quantity, service uid, service name and
            // type. The first three must agree with the cups: "l-1", "p-l-1" and 200.
            form.selectedServiceProducts
                = { ServiceProduct { QStringLiteral("l-1"), QStringLiteral("p-l-1"), 200,
                    QStringLiteral("s-1"), QStringLiteral("Innbæring"), ServiceTypeENUM::value } };
        }
        break;
    case Kind::mixed:
        form.deliveryProviderUid = QStringLiteral("post");
        form.deliveryProviderMethodUid = QStringLiteral("lookup");
        // The sofa is in the central warehouse and the cups, selected above, are in the main one;
        // the two together make the mix.
        state.allItems[2].inputDetails.selected = true;
        break;
    }
    // Stays without parameters except for the mixed kind, where it names "central" as the central
    // warehouse, the same uid that the sofa line carries.
    wire::TenantExtensionResponseSchema extension;
    if (kind == Kind::mixed) {
        wire::GeneralParameterResponseSchema parameter;
        parameter.key = QStringLiteral("CENTRAL_WAREHOUSE_WAREHOUSE_UID");
        parameter.value = QStringLiteral("central");
        extension.tenantParameters << parameter;
    }
    // Called for every kind because DeviceManager is one instance for the whole process. If only
    // the mixed kind called it, its setting would stay in place for each dialog opened later. It
    // comes before the cubit and the dialog so that the setting is there when they are made.
    DeviceManager::instance().setCentralWarehouse(extension);
    auto &r = deliveryRepositories();
    auto *cubit = new OrderDeliveryCubit(order, r.all().holder(), state);
    auto *dialog = new OrderDeliveryDialog(cubit, r.all(), nullptr);
    dialog->resize(1280, 760);
    return dialog;
}

// Both variants show the same services and options, and the flag merely adds an error. Everything
// is offered for one line, the cups.
QWidget *lookupDialog(bool withErrors)
{
    OrderItem cups = line(
        QStringLiteral("l-1"), QStringLiteral("Kaffekopp hvit"), 200, QStringLiteral("main"));
    OrderDeliveryOptionsLookupState state;
    state.lookupDateRange = DateRange::next10Days();
    state.orderItems = { cups };
    OrderDeliveryServiceListResponse services;
    OrderDeliveryServiceProduct entry;
    // Connects the services to the order line; it has to be the product uid of an item in
    // state.orderItems.
    entry.productUid = cups.productUid;
    StoreProduct carry;
    carry.productUid = QStringLiteral("s-1");
    carry.name = QStringLiteral("Innbæring");
    StoreProduct pickup;
    pickup.productUid = QStringLiteral("s-2");
    pickup.name = QStringLiteral("Returhenting");
    // One service in each of the two lists, so that the product's own services and the freight
    // services both appear.
    entry.serviceProducts = { carry };
    entry.freightServiceProducts = { pickup };
    services.items = { entry };
    services.information = { QStringLiteral("Tjenestene gjelder hele leveransen") };
    state.productsWithServices = AsyncData<OrderDeliveryServiceListResponse>::complete(services);
    // Made from the same line and service as offered above, so the service appears as already
    // chosen.
    state.selectedServiceProducts = { service_products::make(cups, carry, false) };
    OrderDeliveryOptions options;
    const QDateTime day(localNow().date().addDays(2), QTime(0, 0));
    OrderDeliveryOption home;
    home.freightProductUid = QStringLiteral("f-home");
    home.freightProductName = QStringLiteral("Hjemlevering kveld");
    // Each entry is date, start, end and price. The evening slot costs 19900 and the one on the
    // next morning 14900, so the sub-options differ in day, time and price.
    home.addressDelivery = { { day, QStringLiteral("17:00"), QStringLiteral("21:00"), 19900 },
        { day.addDays(1), QStringLiteral("08:00"), QStringLiteral("12:00"), 14900 } };
    OrderDeliveryOption point;
    point.freightProductUid = QStringLiteral("f-pickup");
    point.freightProductName = QStringLiteral("Hentested");
    DeliveryOptionPickupPoint kiosk;
    kiosk.pickupPointId = QStringLiteral("PP-101");
    kiosk.name = QStringLiteral("Narvesen Torget");
    kiosk.address = QStringLiteral("Torget 1");
    kiosk.postalCode = QStringLiteral("0150");
    kiosk.city = QStringLiteral("Oslo");
    kiosk.price = 7900;
    kiosk.deliveryDate = day;
    // This option has a pickup point and no address delivery, the opposite of the one above, so
    // both forms of sub-option are covered.
    point.pickupDelivery = { kiosk };
    options.deliveryOptions = { home, point };
    // The error comes along with the options instead of replacing them: the lookup still counts as
    // complete and the options stay selectable.
    if (withErrors)
        options.errors = { QStringLiteral("Ukjent postnummer") };
    state.deliveryOptions = AsyncData<OrderDeliveryOptions>::complete(options);
    state.selectedDeliveryOption = home;
    // Must be one of the sub-options of the selected option. It is the first, 17:00 to 21:00 at
    // 19900.
    state.selectedDeliveryOptionAddress = home.addressDelivery.first();
    auto *dialog = new OrderDeliveryOptionsLookupDialog(deliveryRepositories().orders, state,
        { .orderItems = { cups },
            .postalCode = QStringLiteral("0150"),
            .warehouseName = QStringLiteral("Hovedlager") },
        nullptr);
    dialog->resize(1200, 760);
    return dialog;
}

// Shows the current week with nothing chosen, or the week two weeks ahead with a chosen slot.
QWidget *weekView(bool later)
{
    const QDateTime week = localStartOfWeek(localNow());
    // Moves on by two week starts, not by a number of hours, so a change to or from summer time
    // cannot shift it. From a week starting on the 2nd it reaches the one starting on the 16th.
    const QDateTime shown = later ? localNextWeekStart(localNextWeekStart(week)) : week;
    ListTimeslotsState state;
    state.weekStart = shown;
    TimeslotsByDay days;
    // All seven days get a key, counted from the start of the shown week. The last one, i = 6, has
    // an empty list, so a day without timeslots is shown too.
    for (int i = 0; i < 7; ++i)
        days.insert(shown.addDays(i),
            i == 6 ? QList<DeliveryProviderMethodTimeslotResponseSchema> {} : slots());
    state.timeslots = AsyncData<TimeslotsByDay>::complete(days);
    std::optional<SelectedTimeslot> selected;
    // The third day and the evening slot. The day is computed just as the keys above are, so it
    // matches one of them.
    if (later)
        selected = SelectedTimeslot { shown.addDays(2), slots().at(2) };
    auto *cubit = new ListTimeslotsCubit(deliveryRepositories().timeslots, state);
    auto *dialog = new TimeslotListDialog(cubit, selected, nullptr);
    dialog->resize(700, 700);
    return dialog;
}

QWidget *addressOptions()
{
    return DeliveryAddressOptionsDialog::create(nullptr);
}

// The sale's choice between the order's deliveries and a new one.
QWidget *existingDeliveries()
{
    const Order order = galleryOrder();
    OrderDeliveryWithDetails home;
    home.delivery.deliveryUid = QStringLiteral("d-1");
    home.delivery.deliveryDate = QDateTime(localNow().date().addDays(2), QTime(0, 0));
    home.delivery.shipping.deliveryAddress
        = OrderDeliveryAddress { .address = QStringLiteral("Storgata 1"),
              .city = QStringLiteral("Oslo"),
              .postalCode = QStringLiteral("0150"),
              .displayName = QStringLiteral("Kari Nordmann") };
    // Cups and jug go with the first delivery and the sofa with the second; the chair is in
    // neither.
    home.delivery.orderItems = { order.items[0], order.items[1] };
    home.deliveryProviderWithMethod
        = pair(QStringLiteral("home"), QStringLiteral("Hjemlevering"), false);
    // Copied to keep the address; uid, date, lines and provider are replaced below. Anything added
    // to the first delivery is therefore carried into this one as well.
    OrderDeliveryWithDetails later = home;
    later.delivery.deliveryUid = QStringLiteral("d-2");
    // Without a date, and without a provider below, this entry shows how the dialog presents a
    // delivery with few details.
    later.delivery.deliveryDate = std::nullopt;
    later.delivery.orderItems = { order.items[2] };
    later.deliveryProviderWithMethod = std::nullopt;
    auto *dialog = ExistingDeliveriesDialog::create(nullptr, { home, later });
    dialog->resize(640, 620);
    return dialog;
}

} // namespace

QList<GallerySection> orderDeliveryGallerySections()
{
    // Functions that take an argument are wrapped in lambdas that fix it, so one function serves
    // several entries; the others are listed by name. No dialog is built until its entry is
    // called.
    return {
        { QStringLiteral("orders-delivery-new"), QStringLiteral("New delivery"),
            [] { return deliveryDialog(Kind::fresh); } },
        { QStringLiteral("orders-delivery-existing"), QStringLiteral("Existing delivery"),
            [] { return deliveryDialog(Kind::existing); } },
        { QStringLiteral("orders-delivery-lookup-before"),
            QStringLiteral("Delivery option to look up"),
            [] { return deliveryDialog(Kind::lookupBefore); } },
        { QStringLiteral("orders-delivery-lookup-after"),
            QStringLiteral("Delivery option looked up"),
            [] { return deliveryDialog(Kind::lookupAfter); } },
        { QStringLiteral("orders-delivery-mixed"), QStringLiteral("Mixed warehouses"),
            [] { return deliveryDialog(Kind::mixed); } },
        { QStringLiteral("orders-delivery-loading"), QStringLiteral("Delivery loading"),
            [] { return deliveryDialog(Kind::loading); } },
        { QStringLiteral("orders-delivery-load-error"), QStringLiteral("Delivery not loaded"),
            [] { return deliveryDialog(Kind::failed); } },
        { QStringLiteral("orders-delivery-choose-existing"),
            QStringLiteral("Existing deliveries or a new one"), existingDeliveries },
        { QStringLiteral("orders-delivery-address-options"),
            QStringLiteral("Delivery address from"), addressOptions },
        { QStringLiteral("orders-delivery-lookup-dialog"), QStringLiteral("Find delivery"),
            [] { return lookupDialog(false); } },
        { QStringLiteral("orders-delivery-lookup-errors"), QStringLiteral("Find delivery, errors"),
            [] { return lookupDialog(true); } },
        { QStringLiteral("orders-delivery-week-current"), QStringLiteral("Timeslots this week"),
            [] { return weekView(false); } },
        { QStringLiteral("orders-delivery-week-later"), QStringLiteral("Timeslots a later week"),
            [] { return weekView(true); } },
    };
}
