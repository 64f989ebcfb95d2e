// The deliveries screens over states of their own (the gallery reaches no
// backend): the page loading, failing and listing with marks and the
// toolbar, the filter dialog, the date dialog for one delivery (with its
// timeslots) and for several, the method dialog, the delivery dialog for
// an open, a delivered and a looked-up delivery, the state choice, and the
// two address blocks of the information rows.

#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/country_repository.h"
#include "data/repository/delivery_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/timeslot_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/dates/date_utils.h"
#include "features/deliveries/change_delivery/change_delivery_date_dialog.h"
#include "features/deliveries/change_delivery/change_delivery_provider_method_dialog.h"
#include "features/deliveries/delivery_open/change_delivery_state_dialog.h"
#include "features/deliveries/delivery_open/delivery_open_dialog.h"
#include "features/deliveries/pages/deliveries_page.h"
#include "features/deliveries/search/deliveries_filter_dialog.h"
#include "features/deliveries/search/deliveries_search_cubit.h"
#include "features/paging/global_filter_dialog.h"
#include "features/shared/address/address_info_blocks.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QTimer>

namespace {

// Builds the deliveries page and its dialogs from made-up data, one builder per gallery entry.
// Small factories produce providers, order lines and deliveries that refer to each other by uid,
// and the builders wrap them in ready states for the cubits, so the widgets start with data
// instead of a load. All builders share one set of repositories, which the cubits and dialogs need
// even when nothing is fetched. Most dialogs also need an UpdateDeliveriesCubit, which must exist
// before the dialog and is made its child afterwards.
struct DeliveriesRepositories {
    // Must stay the first member: members are initialised in the order they are declared, and each
    // repository below is built from coreApi.
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    DeliveryRepository deliveries { *clients->coreApi };
    OrderRepository orders { *clients->coreApi };
    StoreRepository stores { *clients->coreApi };
    TimeslotRepository timeslots { *clients->coreApi };
    WarehouseRepository warehouses { *clients->coreApi };
    StockRepository stock { *clients->coreApi };
    CountryRepository countries { *clients->coreApi };
    // Hands out the addresses of this object's own members, so the result is good only while the
    // object stays alive and in place.
    DeliveriesServices services()
    {
        return { &deliveries, &orders, &stores, &timeslots, &warehouses, &stock, &countries,
            nullptr };
    }
};

// Created on the first call and never deleted, so the pointers from services() stay valid until
// the process ends, even for widgets torn down late.
DeliveriesRepositories &repositories()
{
    static auto *all = new DeliveriesRepositories;
    return *all;
}

// The method uid is the link to the rest of the data: found() and deliveryDialog() store only that
// uid, so it has to match an entry in providers() for the method to be found by it.
DeliveryProviderWithMethod method(const QString &provider, const QString &providerUid,
    const QString &name, const QString &uid, bool dynamic = false)
{
    DeliveryProviderWithMethod p;
    p.provider.name = provider;
    p.provider.deliveryProviderUid = providerUid;
    p.method.name = name;
    p.method.deliveryProviderMethodUid = uid;
    p.method.dynamicOptions = dynamic;
    return p;
}

// Two entries share the provider uid "post" and differ only in their method, while "lookup" is the
// one entry with dynamicOptions set.
QList<DeliveryProviderWithMethod> providers()
{
    return { method(QStringLiteral("Posten"), QStringLiteral("post"),
                 QStringLiteral("Hjemlevering"), QStringLiteral("home")),
        method(QStringLiteral("Posten"), QStringLiteral("post"),
            QStringLiteral("Pakke og hentested"), QStringLiteral("lookup"), true),
        method(QStringLiteral("Profrakt"), QStringLiteral("profrakt"),
            QStringLiteral("Pakke i postkassen"), QStringLiteral("parcel")) };
}

// The ordered quantity is fixed at 200, so the delivered argument decides how far the line has
// come: 0 is nothing, 100 is half and 200 is all of it.
OrderItem line(const QString &uid, const QString &name, const QString &delivery, qint64 delivered)
{
    OrderItem item;
    item.orderItemUid = uid;
    item.name = name;
    item.sku = QStringLiteral("SKU-") + uid;
    item.warehouseName = QStringLiteral("Hovedlager");
    item.quantityOrdered = 200;
    item.quantityDelivered = delivered;
    item.totalPrice = 129900;
    item.deliveryUid = delivery;
    return item;
}

// Nearly everything follows from n, which keeps the rows distinct and in date order. With n = 3
// the uid is "d-3", the date is midnight three days from today, the street is "Storgata 3" and the
// order number is 100043. The voucher is "553" because 3 is odd; an even n leaves it empty.
OrderDeliverySearchResponse found(int n, DeliveryStateENUM state, const QString &methodUid,
    const QString &name, const QString &timeslot, bool paid)
{
    OrderDeliverySearchResponse d;
    d.deliveryUid = QStringLiteral("d-%1").arg(n);
    d.deliveryState = state;
    d.deliveryDate = QDateTime(localNow().date().addDays(n), QTime(0, 0));
    d.deliveryProviderMethodUid = methodUid;
    d.deliveryAddress.displayName = name;
    d.deliveryAddress.address = QStringLiteral("Storgata %1").arg(n);
    d.deliveryAddress.postalCode = QStringLiteral("0150");
    d.deliveryAddress.city = QStringLiteral("Oslo");
    d.order.orderNumber = QString::number(100040 + n);
    d.order.voucherNumber = n % 2 ? QStringLiteral("55%1").arg(n) : QString();
    d.order.settleState = paid ? OrderSettleStateENUM::complete : OrderSettleStateENUM::notStarted;
    // The line takes the uid of the delivery it sits in, so deliveryUid has to be set before this.
    d.order.orderItems
        = { line(QStringLiteral("%1a").arg(n), QStringLiteral("Termokanne"), d.deliveryUid, 0) };
    d.timeslot.name = timeslot;
    return d;
}

// The rows vary in state, payment and timeslot. The fifth uses the method uid "gone", which
// providers() doesn't contain, so it shows a delivery whose method is not in the list.
QList<OrderDeliverySearchResponse> deliveries()
{
    return { found(1, DeliveryStateENUM::new_, QStringLiteral("home"),
                 QStringLiteral("Kari Nordmann"), QStringLiteral("Formiddag"), true),
        found(2, DeliveryStateENUM::notDelivered, QStringLiteral("home"),
            QStringLiteral("Ola Hansen"), QStringLiteral("Kveld"), false),
        found(3, DeliveryStateENUM::started, QStringLiteral("parcel"),
            QStringLiteral("Ingrid Berg"), QString(), false),
        found(4, DeliveryStateENUM::inTransit, QStringLiteral("lookup"),
            QStringLiteral("Sigrid Lie"), QString(), true),
        found(5, DeliveryStateENUM::new_, QStringLiteral("gone"), QStringLiteral("Per Johansen"),
            QString(), true) };
}

// The starting state for every builder that needs the provider list already loaded.
UpdateDeliveriesState loadedUpdates()
{
    UpdateDeliveriesState s;
    s.deliveryProvidersWithMethod
        = AsyncData<QList<DeliveryProviderWithMethod>>::complete(providers());
    return s;
}

// The kind decides only the state of the provider list and whether rows get marked. The same
// deliveries are passed in for all three kinds, so a loading or failed page comes from the
// providers alone.
QWidget *page(int kind) // 0 loading, 1 failed, 2 listed and marked
{
    UpdateDeliveriesState s;
    if (kind == 1)
        s.deliveryProvidersWithMethod = AsyncData<QList<DeliveryProviderWithMethod>>::failed(
            QStringLiteral("The device is not connected to the internet"));
    else if (kind == 0)
        s.deliveryProvidersWithMethod = AsyncData<QList<DeliveryProviderWithMethod>>::inProgress();
    else
        s = loadedUpdates();
    auto *shown = new DeliveriesPage(repositories().services(), { s, deliveries() });
    shown->resize(1300, 760);
    if (kind == 2) {
        // Runs on the next turn of the event loop, after the page has been returned. With the page
        // as context object, the call is dropped if the page is destroyed first.
        QTimer::singleShot(0, shown, [shown] {
            // Without a search view there is nothing to mark, and the page is left as it is.
            if (auto *view = shown->searchView()) {
                // A copy of the list, so the second toggle still reads the same items after the
                // first has changed the cubit's state.
                const auto items = view->cubit()->state().result.items;
                // Index 2 is read below, so at least three items are needed; with fewer, none is
                // marked.
                if (items.size() > 2) {
                    view->cubit()->onItemSelectionToggled(items.at(0));
                    view->cubit()->onItemSelectionToggled(items.at(2));
                }
            }
        });
    }
    return shown;
}

QWidget *filterDialog()
{
    // Comes before the search cubit, which takes it as an argument. It can't get its parent yet,
    // since the dialog is built last.
    auto *updates = new UpdateDeliveriesCubit(
        repositories().deliveries, repositories().orders, loadedUpdates());
    auto *search = new DeliveriesInfinitePaginationSearchCubit(
        providers(), repositories().deliveries, deliveries(), updates);
    // Toggled before the dialog is built, so the dialog opens with this provider already in the
    // filter.
    search->onDeliveryProviderFilterToggled(QStringLiteral("profrakt"));
    auto *dialog = DeliveriesFilterDialog::build(nullptr, search, updates, repositories().stores);
    // Ties the cubit's life to the dialog: Qt deletes children with their parent.
    updates->setParent(dialog);
    dialog->resize(460, 900);
    return dialog;
}

// Uses the same numbering as found(), so update(1, ...) names delivery "d-1", and the order
// becomes "o-1".
DeliveryDataUpdate update(int n, const QString &methodUid, const QString &timeslotUid)
{
    return { QStringLiteral("d-%1").arg(n), QStringLiteral("demo-store"),
        QStringLiteral("o-%1").arg(n), QStringLiteral("post"), methodUid, timeslotUid };
}

// For one delivery the dialog gets a date and a set of timeslots. For several, both initialValue
// and preview keep their defaults.
QWidget *dateDialog(bool single)
{
    auto *updates = new UpdateDeliveriesCubit(
        repositories().deliveries, repositories().orders, loadedUpdates());
    ChangeDeliveryDateDialog::Args args;
    if (single) {
        // "slot-0" is the uid the loop below gives its first timeslot, so the delivery's present
        // slot is found in the list.
        args.deliveries = { update(1, QStringLiteral("home"), QStringLiteral("slot-0")) };
        args.initialValue = localNow().date().addDays(1);
        DeliveryTimeslotsState slots;
        QList<DeliveryProviderMethodTimeslotResponseSchema> all;
        const QStringList names { QStringLiteral("Formiddag"), QStringLiteral("Ettermiddag"),
            QStringLiteral("Kveld") };
        const QStringList from { QStringLiteral("08:00"), QStringLiteral("12:00"),
            QStringLiteral("17:00") };
        const QStringList to { QStringLiteral("12:00"), QStringLiteral("16:00"),
            QStringLiteral("21:00") };
        // Reads the three lists in step, so each must hold at least as many entries as the loop
        // has turns. With i = 1 the slot is "slot-1", Ettermiddag, from 12:00 to 16:00.
        for (int i = 0; i < 3; ++i) {
            DeliveryProviderMethodTimeslotResponseSchema s;
            s.deliveryProviderMethodTimeslotUid = QStringLiteral("slot-%1").arg(i);
            s.name = names[i];
            s.startTime = from[i];
            s.endTime = to[i];
            all << s;
        }
        slots.providerTimeslots = AsyncData<DeliveryTimeslotsState::Timeslots>::complete(all);
        // The same list as above, so every slot the provider has is also available.
        slots.availableTimeslots = AsyncData<DeliveryTimeslotsState::Timeslots>::complete(all);
        args.preview = slots;
    } else {
        // Two deliveries with different methods and no timeslot, so they have no method in common.
        args.deliveries = { update(1, QStringLiteral("home"), QString()),
            update(3, QStringLiteral("parcel"), QString()) };
    }
    auto *dialog = new ChangeDeliveryDateDialog(updates, repositories().timeslots, args, nullptr);
    // The dialog uses the cubit, so the two are tied together here and the cubit is deleted with
    // it.
    updates->setParent(dialog);
    return dialog;
}

QWidget *methodDialog()
{
    auto *updates = new UpdateDeliveriesCubit(
        repositories().deliveries, repositories().orders, loadedUpdates());
    // The current choice passed in is the first provider entry, whose method uid "home" is also
    // the one in the update.
    auto *dialog = new ChangeDeliveryProviderMethodDialog(
        updates, { update(1, QStringLiteral("home"), QString()) }, providers().first(), nullptr);
    updates->setParent(dialog);
    return dialog;
}

// Kind 2 is kind 0 with another method and less data: the delivery is still new, but timeslot
// name, voucher number and internal note are left out and the order is not settled.
QWidget *deliveryDialog(int kind) // 0 open, 1 delivered, 2 looked-up method
{
    DeliveryOpenData data;
    // A reference into data, as is shipping below, so the following lines fill data in place. All
    // of it has to be set before data goes into the state further down.
    OrderDelivery &delivery = data.delivery;
    delivery.deliveryUid = QStringLiteral("d-1");
    delivery.deliveryState = kind == 1 ? DeliveryStateENUM::delivered : DeliveryStateENUM::new_;
    delivery.deliveryDate = QDateTime(localNow().date().addDays(1), QTime(0, 0));
    delivery.createdBy = QStringLiteral("Demo Manager");
    delivery.createdAt = QDateTime(localNow().date().addDays(-2), QTime(9, 12));
    delivery.lastModifiedBy = QStringLiteral("Demo Manager");
    delivery.lastModifiedAt = QDateTime(localNow().date().addDays(-1), QTime(14, 3));
    delivery.externalDeliveryReference = QStringLiteral("REF-77");
    auto &shipping = delivery.shipping;
    shipping.deliveryProviderMethodUid
        = kind == 2 ? QStringLiteral("lookup") : QStringLiteral("home");
    shipping.deliveryAddress.displayName = QStringLiteral("Kari Nordmann");
    shipping.deliveryAddress.email = QStringLiteral("kari@example.com");
    shipping.deliveryAddress.address = QStringLiteral("Storgata 1");
    shipping.deliveryAddress.postalCode = QStringLiteral("0150");
    shipping.deliveryAddress.city = QStringLiteral("Oslo");
    // Only the name depends on the kind. The times are set for all three, so kinds 1 and 2 have
    // times without a name.
    shipping.timeslot.name = kind == 0 ? QStringLiteral("Formiddag") : QString();
    shipping.timeslot.fromTime = QTime(8, 0);
    shipping.timeslot.toTime = QTime(12, 0);
    if (kind == 1)
        shipping.trackingNumber = QStringLiteral("70712345678");
    // Measured against the 200 that line() orders: a delivered delivery is complete, the other two
    // are half done.
    const qint64 delivered = kind == 1 ? 200 : 100;
    delivery.orderItems = { line(QStringLiteral("1"), QStringLiteral("Termokanne 1 l"),
                                delivery.deliveryUid, delivered),
        line(
            QStringLiteral("2"), QStringLiteral("Kaffekopp hvit"), delivery.deliveryUid, delivered),
        line(QStringLiteral("3"), QStringLiteral("Frakt"), delivery.deliveryUid, 0) };
    // Needs the list assigned just above. Only the first line gets a note, so rows with and
    // without one appear together.
    delivery.orderItems[0].note = QStringLiteral("Pakkes inn som gave");
    // Must equal the uid of the third line, "Frakt", which is how that line is known as the
    // freight.
    shipping.freightOrderItemUid = QStringLiteral("3");
    data.order.orderUid = QStringLiteral("o-1");
    data.order.storeUid = QStringLiteral("demo-store");
    // Same number as found(1), 100040 + 1, so the dialog and the first row of the list describe
    // one order.
    data.order.orderNumber = QStringLiteral("100041");
    data.order.voucherNumber = kind == 0 ? QStringLiteral("5567") : QString();
    data.order.orderState = OrderOrderStateENUM::complete;
    data.order.settleState
        = kind == 0 ? OrderSettleStateENUM::complete : OrderSettleStateENUM::notStarted;
    data.order.note = QStringLiteral("Ring på før levering");
    if (kind == 0)
        data.order.internalNote = QStringLiteral("Kunden vil ha SMS");
    data.deliveryProvidersWithMethod = providers();
    DeliveryOpenState state;
    // The cubit starts from a finished state, so the dialog has its data as soon as it is built.
    state.data = AsyncData<DeliveryOpenData>::complete(data);
    auto &r = repositories();
    auto *cubit = new DeliveryOpenCubit(r.deliveries, r.orders, r.stores, state);
    auto *updates = new UpdateDeliveriesCubit(r.deliveries, r.orders, loadedUpdates());
    auto *dialog = new DeliveryOpenDialog(cubit, updates, r.services(), nullptr);
    // Only the updates cubit gets its parent here; the other one is passed to the dialog and left
    // to it.
    updates->setParent(dialog);
    dialog->resize(1280, 760);
    return dialog;
}

// Shows both address types with different gaps, to see how a block looks when a value is missing:
// no email in the first, no street in the second.
QWidget *addressBlocks()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(32);
    layout->addWidget(AddressInfoBlocks::block(RmaAddressInfo { t().from(),
        QStringLiteral("Demo Store Oslo"), QStringLiteral("Karl Johans gate 1"),
        QStringLiteral("0154"), QStringLiteral("Oslo"), std::nullopt }));
    layout->addWidget(AddressInfoBlocks::block(RmaAddressInfo { t().to(),
        QStringLiteral("Nordic Wholesale"), QString(), QStringLiteral("0150"),
        QStringLiteral("Oslo"), QStringLiteral("post@nordic.example") }));
    layout->addWidget(AddressInfoBlocks::block(
        PurchaseOrderAddressInfo { t().supplier(), QStringLiteral("Nordic Wholesale"),
            QStringLiteral("Havnegata 2"), QStringLiteral("0150"), QStringLiteral("Oslo"),
            QStringLiteral("+47 22 00 00 00"), QStringLiteral("post@nordic.example") }));
    // Street and postal code are empty and the last two values are left off, so little more than
    // name and city remains.
    layout->addWidget(AddressInfoBlocks::block(PurchaseOrderAddressInfo { t().deliveryAddress(),
        QStringLiteral("Demo Store Oslo"), QString(), QString(), QStringLiteral("Oslo") }));
    // Takes up the spare width, which keeps the blocks together on the left.
    layout->addStretch(1);
    return row;
}

} // namespace

// A builder takes no arguments, so those with a kind or flag are wrapped in a lambda that fixes
// it. The others are passed as they are.
QList<GallerySection> deliveriesGallerySections()
{
    return {
        { QStringLiteral("deliveries-page-loading"), QStringLiteral("Deliveries loading"),
            [] { return page(0); } },
        { QStringLiteral("deliveries-page-error"), QStringLiteral("Deliveries not loaded"),
            [] { return page(1); } },
        { QStringLiteral("deliveries-page-list"), QStringLiteral("Deliveries, two marked"),
            [] { return page(2); } },
        { QStringLiteral("deliveries-filter"), QStringLiteral("Deliveries filter"), filterDialog },
        { QStringLiteral("deliveries-date-one"), QStringLiteral("Change date of one delivery"),
            [] { return dateDialog(true); } },
        { QStringLiteral("deliveries-date-several"), QStringLiteral("Change date of several"),
            [] { return dateDialog(false); } },
        { QStringLiteral("deliveries-method"), QStringLiteral("Change delivery method"),
            methodDialog },
        { QStringLiteral("deliveries-open"), QStringLiteral("Delivery, open"),
            [] { return deliveryDialog(0); } },
        { QStringLiteral("deliveries-open-delivered"), QStringLiteral("Delivery, delivered"),
            [] { return deliveryDialog(1); } },
        { QStringLiteral("deliveries-open-dynamic"), QStringLiteral("Delivery, looked-up method"),
            [] { return deliveryDialog(2); } },
        { QStringLiteral("deliveries-state-choice"), QStringLiteral("Change delivery status"),
            [] { return new ChangeDeliveryStateDialog(DeliveryStateENUM::new_); } },
        { QStringLiteral("deliveries-address-blocks"), QStringLiteral("Address blocks"),
            addressBlocks },
    };
}
