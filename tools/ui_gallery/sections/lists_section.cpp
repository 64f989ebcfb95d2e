// The list bodies and the order ticket: orders with and without customer,
// pre-payment and reservations, a compact order line, a notification, the
// ticket with a discounted and a package line, and the order action buttons.

#include "gallery_sections.h"
#include "sections/gallery_focus.h"

#include "data/models/deliveries/delivery_service_model.h"
#include "data/models/deliveries/service_product_model.h"
#include "data/models/files/notification_model.h"
#include "data/models/orders/order_line_model.h"
#include "data/models/orders/order_model.h"
#include "data/support/enums/client_enums.h"
#include "ui/lists/delivery_option_bodies.h"
#include "ui/lists/order_line_body.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/lists/order_ticket_widgets.h"
#include "ui/lists/product_list_body.h"
#include "ui/lists/product_services_body.h"

#include "data/models/deliveries/delivery_option_model.h"
#include "data/models/products/store_product_model.h"

#include <QVBoxLayout>

namespace {
// Builds gallery pages for list rows, delivery choices, line services and the order ticket, from
// models filled in by hand. line() and sampleOrder() make the order that orderBodies and
// ticketAndActions start from, each changing its own copy, while the other pages make their own
// models. A page function adds captioned widgets to a GalleryPage and returns what take() gives.
// Where a width is set, it stands in for the list or panel the widget would normally fill.
OrderItem line(const QString &uid, const QString &name, qint64 price, qint64 quantity = 100)
{
    OrderItem i;
    i.orderItemUid = uid;
    i.name = name;
    i.sku = QStringLiteral("SKU-") + uid;
    i.itemPrice = price;
    i.quantityOrdered = quantity;
    // Order quantities are in hundredths, so two helmets at 79900 give 79900 * 200 / 100 = 159800.
    // Multiplying first matters: with a quantity of 150, dividing first would cut 1.5 down to 1.
    i.totalPrice = price * quantity / 100;
    return i;
}

// An order with three unlike lines: a reserved bike, a discounted helmet and a wheel linked to a
// package. Other functions depend on this layout. orderBodies takes the bike as item 0 and the
// helmet as item 1, and ticketAndActions ties its campaign to the line uid 2.
Order sampleOrder()
{
    Order o;
    o.type = OrderTypeENUM::order;
    o.orderNumber = QStringLiteral("10231");
    o.voucherNumber = QStringLiteral("K-5521");
    o.orderState = OrderOrderStateENUM::confirmed;
    o.deliveryState = OrderDeliveryStateENUM::inProgress;
    o.tenantUserDisplayName = QStringLiteral("Kari Nordmann");
    o.storeName = QStringLiteral("Oslo City");
    o.customerUid = QStringLiteral("c1");
    o.customerAddress.displayName = QStringLiteral("Sykkelverksted AS");
    o.customerAddress.companyName = QStringLiteral("Sykkelverksted AS");
    o.customerContact.customerContactUid = QStringLiteral("k1");
    o.customerContact.displayName = QStringLiteral("Dag Hansen");
    o.createdAtRaw = QDateTime(QDate(2027, 1, 12), QTime(10, 24));
    o.orderTotals.grandTotal = 1249900;
    OrderItem bike = line(QStringLiteral("1"), QStringLiteral("City bike 28\""), 899900);
    // Equal to the quantity of 100 that line() orders by default, so the bike is reserved in full.
    bike.quantityReserved = 100;
    bike.reservationType = SalesReservationTypeENUM::warehouse;
    bike.warehouseName = QStringLiteral("Main warehouse");
    OrderItem helmet = line(QStringLiteral("2"), QStringLiteral("Helmet, size M"), 79900, 200);
    // The percentage is in hundredths as well: 1250 is 12.5 percent, and 12.5 percent of 159800 is
    // the 19975 set below. The two values are written by hand and must be changed together.
    // Neither touches totalPrice, which keeps the 159800 from line().
    helmet.itemDiscountPercentage = 1250;
    helmet.totalDiscountAmount = 19975;
    OrderItem wheel = line(QStringLiteral("3"), QStringLiteral("Spare wheel (in package)"), 0);
    OrderLinkType link;
    link.type = OrderLinkTypeResponseENUM::package;
    // The link ties the wheel to a package. Its own price is 0, so it adds nothing to the sum of
    // the lines.
    wheel.orderLinks = { link };
    o.items = { bike, helmet, wheel };
    return o;
}

// A list row is as wide as its list in the narrowest window (1280 less the
// page's margins): the flexible columns need the room.
QWidget *wide(QWidget *body)
{
    body->setFixedWidth(1232);
    return body;
}

QWidget *orderBodies()
{
    GalleryPage page(QStringLiteral("Order list bodies"));
    // Rows as wide as the window's list leave no room for a caption beside.
    page.putCaptionsAbove();
    const Order order = sampleOrder();
    const OrderBodyFlags all { .showOrderState = true,
        .showOrderType = true,
        .showStoreName = true,
        .showTotal = true,
        .showDeliveryState = true,
        .showCustomer = true,
        .showReservationInfo = true };
    page.add(
        QStringLiteral("order search row"), wide(new GlobalListItemBodyOrderWidget(order, all)));
    // The variants start as copies of the sample order, so what is cleared or set for one row does
    // not show up in the next.
    Order guest = order;
    // The uid, the company name and the contact all have to go: the sample's values would
    // otherwise stay beside the guest's name and describe a registered customer.
    guest.customerUid.clear();
    guest.customerAddress.companyName.clear();
    guest.customerAddress.displayName = QStringLiteral("Ola Nordmann");
    guest.customerContact = {};
    guest.type = OrderTypeENUM::offer;
    guest.orderState = OrderOrderStateENUM::open;
    guest.validUntil = QDateTime(QDate(2027, 2, 1), QTime(0, 0));
    page.add(QStringLiteral("guest customer, offer, dense"),
        wide(new GlobalListItemBodyOrderWidget(guest,
            { .showOrderState = true,
                .showOrderType = true,
                .showTotal = true,
                .showDeliveryState = true,
                .showCustomer = true,
                .dense = true })));
    Order nobody = order;
    // Goes further than the guest above: the whole address is emptied too, so no name is left
    // anywhere in the customer fields.
    nobody.customerUid.clear();
    nobody.customerAddress = {};
    nobody.customerContact = {};
    nobody.settlementTotals.remainingPrePayment = 100;
    nobody.settlementTotals.remaining = 1249900;
    Settlement prePaid;
    prePaid.amount = 300000;
    prePaid.settlementCode = SettlementCodeENUM::prePayment;
    prePaid.state = SettlementStateENUM::complete;
    nobody.settlements = { prePaid };
    page.add(QStringLiteral("no customer, pre-paid"),
        wide(new GlobalListItemBodyOrderWidget(
            nobody, { .showTotal = true, .showCustomer = true })));
    OrderLine discounted;
    // Item 1 is the helmet, which already holds the discount's percentage and amount. The
    // OrderDiscount below adds the campaign's name and origin, and note and serial number are set
    // on this copy only.
    discounted.orderItem = order.items[1];
    discounted.orderItem.note = QStringLiteral("Gift wrap, please");
    discounted.orderItem.serialnumber = QStringLiteral("SN-4471");
    OrderDiscount summer;
    summer.name = QStringLiteral("Summer campaign");
    summer.origin = DiscountOriginENUM::campaign;
    discounted.discount = summer;
    page.add(QStringLiteral("touch sale line: discount, note, serial number"),
        wide(new GlobalListItemBodyOrderItem(discounted, std::nullopt,
            { .canEditQuantity = true,
                .canIncreaseQuantity = true,
                .canDecreaseQuantity = false })));
    OrderLine margin;
    // Item 0 is the bike. It has no profit figures in the sample order, so they are set here, on
    // the line's own copy.
    margin.orderItem = order.items[0];
    margin.orderItem.itemGrossProfitAmount = 289900;
    margin.orderItem.itemGrossProfitPercentage = 3222;
    page.add(QStringLiteral("touch sale line with margins"),
        wide(
            new GlobalListItemBodyOrderItem(margin, std::nullopt, { .displayGrossProfit = true })));
    // The one row on this page that is not put through wide(), so it keeps its own width.
    page.add(QStringLiteral("compact order line"),
        new GlobalListItemBodyOrderItemBasic(order.items.first()));
    Notification sms;
    sms.messageType = MessageTypeENUM::sms;
    sms.recipient = QStringLiteral("+47 998 87 766");
    // Holds tags and a line break, so the row shows what becomes of a message with markup when it
    // has to fit a list.
    sms.message = QStringLiteral("<p>Your order 10231</p>\nis <b>ready</b> for pick-up");
    sms.state = NotificationStateENUM::complete;
    sms.createdAt = QDateTime(QDate(2027, 1, 12), QTime(11, 2));
    page.add(
        QStringLiteral("notification"), wide(new GlobalListItemBodyNotificationWidget(sms, true)));
    return page.take();
}

// The name doubles as the warehouse uid, so two lines for one product need different names to be
// told apart. Without a location the label stays empty.
StoreProductWarehouseStockDetailsSchema stockLine(
    const QString &name, qint64 stock, qint64 reserved, const QString &location = {})
{
    StoreProductWarehouseStockDetailsSchema line;
    line.warehouseUid = name;
    line.warehouseName = name;
    line.quantityStock = stock;
    line.quantityReserved = reserved;
    line.locationLabel = location;
    return line;
}

QWidget *productBodies()
{
    GalleryPage page(QStringLiteral("Product list body"));
    StoreProduct helmet;
    helmet.name = QStringLiteral("Helmet, size M, matt black");
    helmet.sku = QStringLiteral("HLM-200-M");
    helmet.productType = ProductTypeENUM::stock;
    helmet.stockInfoAvailable = true;
    helmet.storeProductDetails.price = 79900;
    helmet.storeProductDetails.grossProfitAmount = 31900;
    // Also in hundredths of a percent: 31900 of 79900 is 39.92 percent. It is worked out from the
    // normal price, not from the campaign price set below.
    helmet.storeProductDetails.grossProfitPercentage = 3992;
    helmet.storeProductDetails.quantityOrdered = 1000;
    helmet.storeProductDetails.quantityReserved = 200;
    helmet.storeProductDetails.campaignName = QStringLiteral("Summer");
    helmet.storeProductDetails.campaignPrice = 69900;
    // Three different cases: stock that is partly reserved and has a location, stock with no
    // reservation, and a warehouse with nothing in it.
    helmet.storeProductDetails.warehouseStockDetails = { stockLine(QStringLiteral("Oslo City"), 500,
                                                             200, QStringLiteral("A-12")),
        stockLine(QStringLiteral("Bergen"), 250, 0), stockLine(QStringLiteral("Outlet"), 0, 0) };
    ProductGtin gtin;
    gtin.gtin = QStringLiteral("7040001234567");
    helmet.gtins = { gtin };
    ProductProperty size;
    size.propertyOptionName = QStringLiteral("M");
    ProductProperty colour;
    colour.propertyOptionName = QStringLiteral("Black");
    auto *withMargin = new GlobalListItemBodyProduct(helmet, { size, colour }, true);
    withMargin->setFixedWidth(900);
    page.add(QStringLiteral("stock, properties, campaign and margin"), withMargin);
    // Starts from the full helmet and keeps its three warehouses. The seven cities added below
    // make ten, too many for the 640 pixels this body gets, which is what makes the stock scroll.
    StoreProduct chain = helmet;
    // The names go through fromUtf8 because of Tromsø: its ø takes two bytes in UTF-8, and read as
    // Latin-1 it would turn into two wrong characters.
    for (const char *city :
        { "Drammen", "Fredrikstad", "Hamar", "Kristiansand", "Stavanger", "Tromsø", "Trondheim" })
        chain.storeProductDetails.warehouseStockDetails
            << stockLine(QString::fromUtf8(city), 100, 0);
    auto *narrow = new GlobalListItemBodyProduct(chain, {}, false);
    narrow->setFixedWidth(640);
    page.add(QStringLiteral("many warehouses: the stock scrolls sideways"), narrow);
    // Nothing is set in storeProductDetails, and there are no warehouses or properties. The price
    // lies on the product itself, so this shows the body without any store data.
    StoreProduct package;
    package.name = QStringLiteral("Winter package");
    package.sku = QStringLiteral("PKG-1");
    package.productType = ProductTypeENUM::packageDynamic;
    package.recommendedDizevaPrice = 149900;
    auto *plain = new GlobalListItemBodyProduct(package, {}, true);
    plain->setFixedWidth(900);
    page.add(QStringLiteral("package from a plain product"), plain);
    return page.take();
}

// Makes one offer of each kind and shows them in two ways: the parcel and the pickup point inside
// a freight product, and then all three as rows of their own.
QWidget *deliveryOptions()
{
    GalleryPage page(QStringLiteral("Delivery options"));
    DeliveryOptionParcel parcel;
    parcel.price = 4900;
    parcel.deliveryDate = QDateTime(QDate(2027, 1, 14), QTime(12, 0));
    DeliveryOptionPickupPoint pickup;
    pickup.name = QStringLiteral("Kiosk Grünerløkka");
    pickup.address = QStringLiteral("Thorvald Meyers gate 30");
    pickup.postalCode = QStringLiteral("0555");
    pickup.city = QStringLiteral("Oslo");
    pickup.price = 7900;
    pickup.deliveryDate = QDateTime(QDate(2027, 1, 13), QTime(12, 0));
    DeliveryOptionAddress home;
    home.price = 14900;
    home.startTime = QStringLiteral("08:00");
    home.endTime = QStringLiteral("16:00");
    home.deliveryDate = QDateTime(QDate(2027, 1, 15), QTime(12, 0));
    OrderDeliveryOption option;
    option.freightProductUid = QStringLiteral("f1");
    option.freightProductName = QStringLiteral("Parcel to a pickup point");
    // The lists take copies, so pickup and parcel have to be filled in completely before this
    // point.
    option.pickupDelivery = { pickup };
    option.parcelDelivery = { parcel };
    // Returns the widget it was given, so that setting the width fits inside the call to page.add.
    const auto sized = [](QWidget *w) {
        w->setFixedWidth(520);
        return w;
    };
    // The chosen uid f1 is the freightProductUid set on the option above. The row shows as chosen
    // because the two match, so they have to be changed together.
    page.add(QStringLiteral("freight product, chosen"),
        sized(new GlobalListItemBodyOrderDeliveryOption(option, QStringLiteral("f1"), [] {})));
    // Has a name but no uid and no offers, and nothing is passed as chosen, so the row has to
    // manage with the name alone.
    OrderDeliveryOption bare;
    bare.freightProductName = QStringLiteral("Collect in store");
    page.add(QStringLiteral("freight product without offers"),
        sized(new GlobalListItemBodyOrderDeliveryOption(bare, std::nullopt, [] {})));
    // The parcel is passed a second time as the choice, so offer and choice are equal. The two
    // rows below get std::nullopt there and show the unchosen look.
    page.add(QStringLiteral("parcel"),
        sized(new GlobalListItemBodyOrderDeliveryOptionParcel(parcel, parcel)));
    page.add(QStringLiteral("pickup point"),
        sized(new GlobalListItemBodyOrderDeliveryOptionPickupPoint(pickup, std::nullopt)));
    page.add(QStringLiteral("home address with a time window"),
        sized(new GlobalListItemBodyOrderDeliveryOptionAddress(home, std::nullopt)));
    return page.take();
}

QWidget *productServices()
{
    GalleryPage page(QStringLiteral("Services of an order line"));
    OrderItem bike;
    bike.orderItemUid = QStringLiteral("line-1");
    bike.productUid = QStringLiteral("bike");
    bike.name = QStringLiteral("City bike Oslo 28\" 7 gears");
    bike.sku = QStringLiteral("CB-2807");
    bike.quantityOrdered = 100;
    const auto service = [](const QString &uid, const QString &name, qint64 price) {
        StoreProduct p;
        p.productUid = uid;
        p.name = name;
        p.stockInfoAvailable = true;
        p.storeProductDetails.price = price;
        return p;
    };
    OrderDeliveryServiceProduct offered;
    // Offer and order line belong together through the product uid, so it is taken from the bike
    // rather than written a second time.
    offered.productUid = bike.productUid;
    offered.serviceProducts = { service(
                                    QStringLiteral("assembly"), QStringLiteral("Assembly"), 39900),
        service(QStringLiteral("insurance"), QStringLiteral("Theft insurance, 3 years"), 59900) };
    offered.freightServiceProducts
        = { service(QStringLiteral("carry"), QStringLiteral("Carry in"), 19900) };
    // Describes a service already chosen. The first two uids tie it to the bike's line, and
    // serviceProductUid has to repeat the uid assembly from the offer above, or the choice would
    // match none of the services on show.
    const ServiceProduct assembly { .orderItemUid = bike.orderItemUid,
        .productUid = bike.productUid,
        .quantity = 1,
        .serviceProductUid = QStringLiteral("assembly"),
        .name = QStringLiteral("Assembly"),
        .type = ServiceTypeENUM::value };
    // The two callbacks do nothing, so choosing or removing a service here reaches no order. The
    // chosen services come from the list that is passed in.
    auto *body = new GlobalListItemBodyOrderDeliveryProductServices(
        offered, bike, [](const ServiceProduct &) {}, { assembly }, [](const QString &) {});
    body->setFixedWidth(640);
    page.add(QStringLiteral("value services, then freight services; assembly chosen"), body);
    return page.take();
}

QWidget *ticketAndActions()
{
    GalleryPage page(QStringLiteral("Order ticket and actions"));
    Order order = sampleOrder();
    OrderDiscount campaign;
    campaign.name = QStringLiteral("Summer campaign");
    campaign.origin = DiscountOriginENUM::campaign;
    // Points at the helmet by the line uid that sampleOrder gives it, which is also the line with
    // the discount amounts. If that uid changed, the campaign would belong to no line.
    campaign.orderItemUids = { QStringLiteral("2") };
    order.discounts = { campaign };
    auto *ticket = new GlobalOrderTicketWidget(OrderTicketType::start, order);
    ticket->setFixedWidth(420);
    page.add(QStringLiteral("ticket"), ticket);
    auto *actions = new QWidget;
    auto *column = new QVBoxLayout(actions);
    column->setContentsMargins(0, 0, 0, 0);
    OrderActionButtonWidget *first = nullptr;
    for (OrderActionENUM action : { OrderActionENUM::pay, OrderActionENUM::park,
             OrderActionENUM::parkUntil, OrderActionENUM::setAsConfirmed,
             OrderActionENUM::changeToOffer, OrderActionENUM::delete_ }) {
        // The comparison is true for parkUntil alone, which makes it the one disabled button among
        // the six.
        auto *button
            = new OrderActionButtonWidget(action, {}, false, action == OrderActionENUM::parkUntil);
        // Keeps the button made in the first round, pay. The list of actions is not empty, so the
        // pointer is set by the time it is used for the focus.
        if (!first)
            first = button;
        column->addWidget(button);
    }
    actions->setFixedWidth(420);
    page.add(QStringLiteral("order actions (first focused, one disabled)"), actions);
    // The page is taken before the focus is asked for, because GalleryFocus::when needs the
    // finished widget along with the button inside it.
    QWidget *result = page.take();
    GalleryFocus::when(result, first);
    return result;
}
} // namespace

// Holds the functions and does not call them, so each call builds its widgets and sample data
// anew, and no section sees changes made in another.
QList<GallerySection> listsGallerySections()
{
    return {
        { QStringLiteral("lists-order-bodies"), QStringLiteral("Order list bodies"), orderBodies },
        { QStringLiteral("lists-products"), QStringLiteral("Product list body"), productBodies },
        { QStringLiteral("lists-delivery-options"), QStringLiteral("Delivery options"),
            deliveryOptions },
        { QStringLiteral("lists-product-services"), QStringLiteral("Services of an order line"),
            productServices },
        { QStringLiteral("lists-ticket"), QStringLiteral("Order ticket and actions"),
            ticketAndActions },
    };
}
