// The service workshop's dialogs with the section's own data (the gallery
// reaches no backend): the exit dialog of a service order, the customer
// options, the edit-details dialog of an order, the first creation step,
// the cost section with its products and hours, the hours dialog, the
// RMA and images buttons, the images dialog, the upload dialog, and the
// history and images when they could not be read.

#include "gallery_backend.h"
#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/asset_repository.h"
#include "data/repository/customer_repository.h"
#include "data/repository/hourly_rate_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/rma_order_repository.h"
#include "data/repository/service_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/tenant_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "features/service/service_order_create/create_service_order_dialog.h"
#include "features/service/service_order_open/action_tiles_dialog.h"
#include "features/service/service_order_open/service_hours_entry_form_dialog.h"
#include "features/service/service_order_open/service_order_cost_section.h"
#include "features/service/service_order_open/service_order_create_event_dialog.h"
#include "features/service/service_order_open/service_order_details_section.h"
#include "features/service/service_order_open/service_order_events_widget.h"
#include "features/service/service_order_open/service_order_images_cubit.h"
#include "features/service/service_order_open/service_order_images_dialog.h"
#include "features/service/service_order_open/service_order_middle_section.h"
#include "features/service/service_order_open/service_order_open_cubit.h"
#include "features/service/service_order_open/service_order_open_dialog.h"
#include "features/service/service_order_open/service_order_open_focus.h"
#include "features/service/service_order_open/service_order_rma_button.h"
#include "l10n/localizations.h"
#include "ui/display/dividers.h"
#include "ui/fields/global_file_picker_widget.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <QVBoxLayout>

#include <algorithm>

namespace {

// Builds gallery widgets for service orders, mostly by presenting a ready-made state straight to a
// cubit instead of loading one. The builders share the set of repositories held in this struct,
// and the cubits and dialogs get pointers or references into it. loadedCubit() presents a full
// order state; the variants copy that state, change a few fields and present it again before the
// widget is built. A builder that makes a cubit itself ties its life to the widget that shows it,
// directly or through a holder object. The list at the end pairs a key and a title with a builder,
// so a widget is made only when its entry is called.
struct ServiceGalleryRepositories {
    // Must stay the first member: members are initialised in the order they are declared, and the
    // repositories below dereference coreApi while they are being built.
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    ServiceRepository service { *clients->coreApi };
    StoreRepository stores { *clients->coreApi };
    TenantRepository tenants { *clients->coreApi };
    CustomerRepository customers { *clients->coreApi };
    OrderRepository orders { *clients->coreApi };
    PurchaseRepository purchases { *clients->coreApi };
    RMAOrderRepository rmaOrders { *clients->coreApi };
    AssetRepository assets { *clients->coreApi };
    HourlyRateRepository hourlyRates { *clients->coreApi };
    // The returned struct is a plain set of pointers into this object. It can be copied freely,
    // but a dialog that keeps it needs this object to outlive it.
    ServiceScreens screens()
    {
        ServiceScreens s;
        s.service = &service;
        s.stores = &stores;
        s.tenants = &tenants;
        s.customers = &customers;
        s.orders = &orders;
        s.purchases = &purchases;
        s.rmaOrders = &rmaOrders;
        s.assets = &assets;
        s.hourlyRates = &hourlyRates;
        return s;
    }
};

ServiceGalleryRepositories &serviceRepositories()
{
    // Created on the first call and not deleted, so pointers taken from it stay valid for widgets
    // that are torn down late, even while static objects are being destroyed.
    static auto *all = new ServiceGalleryRepositories;
    return *all;
}

// Returns a new value on each call, so a caller can change its copy without touching the next one.
// The order and store uids are the same strings the cubits below are constructed with, and have to
// be changed together with them.
ServiceOrder order()
{
    ServiceOrder o;
    o.serviceOrderUid = QStringLiteral("gallery-service-order");
    o.storeUid = QStringLiteral("demo-store");
    o.serviceNumber = QStringLiteral("S-1001");
    o.title = QStringLiteral("Skjermen flimrer");
    o.serviceTypeName = QStringLiteral("Reparasjon");
    o.priority = PriorityENUM::high;
    o.requiresPriceEstimate = true;
    o.maxPrice = 250000;
    o.createdAt = QDateTime(QDate(2026, 3, 2), QTime(10, 15));
    o.readyAtNeeded = QDateTime(QDate(2026, 3, 9), QTime(0, 0));
    return o;
}

QWidget *exitDialog()
{
    auto *dialog = new ActionTilesDialog(t().choose(), std::nullopt,
        { { t().saveAndClose(), KitIcon::done }, { t().changeStatus(), KitIcon::edit },
            { t().downloadPdf(), KitIcon::download }, { t().printPdf(), KitIcon::print } },
        nullptr);
    dialog->resize(600, 460);
    return dialog;
}

// Uses the same dialog class as exitDialog(), with a text as the second argument where that one
// passes std::nullopt, and with two tiles instead of four, hence the lower height.
QWidget *customerOptions()
{
    auto *dialog = new ActionTilesDialog(t().customer(), QStringLiteral("Kari Nordmann"),
        { { t().editCustomer(), KitIcon::edit }, { t().change(), KitIcon::search } }, nullptr);
    dialog->resize(600, 300);
    return dialog;
}

QWidget *editDetails()
{
    auto &r = serviceRepositories();
    // Made without an owner, because the dialog that will own it needs the cubit in its own
    // constructor.
    auto *cubit = new ServiceOrderOpenCubit(QStringLiteral("gallery-service-order"),
        QStringLiteral("demo-store"), UserManager::instance().user(), false,
        { &r.service, &r.customers, &r.orders, &r.stores, &r.purchases, &r.rmaOrders }, {});
    // Only the order is put in here; customer, store, statuses and history are not filled as they
    // are in loadedCubit(). It has to happen before the dialog is built on the cubit. The form
    // data below comes from a second, equal order(), so form and cubit start out in agreement.
    cubit->onServiceOrderUpdated(order());
    auto *dialog = new ServiceOrderEditDetailsDialog(
        cubit, ServiceOrderDetailsFormData::fromServiceOrder(order()), nullptr);
    // From here on the dialog deletes the cubit together with itself.
    cubit->setParent(dialog);
    dialog->resize(600, 820);
    return dialog;
}

// A loaded order with a history of several kinds, for the middle column
// and the create-event dialog.
ServiceOrderOpenCubit *loadedCubit(QObject *owner, bool customerReachable)
{
    auto &r = serviceRepositories();
    // The cubit belongs to owner from the start. Callers pass the section widget, or a holder
    // object when the dialog does not exist yet.
    auto *cubit = new ServiceOrderOpenCubit(QStringLiteral("gallery-service-order"),
        QStringLiteral("demo-store"), UserManager::instance().user(), false,
        { &r.service, &r.customers, &r.orders, &r.stores, &r.purchases, &r.rmaOrders }, {}, owner);
    ServiceOrder o = order();
    o.description = QStringLiteral("Kunden melder at skjermen flimrer etter oppdatering.");
    o.createdBy = QStringLiteral("Demo Manager");
    // Has to be one of the uids in the statuses list below; "working" is the entry named "Under
    // arbeid" at position 2.
    o.serviceStatusUid = QStringLiteral("working");
    // The order and its events refer to these entries by uid, so renaming a uid here means
    // changing it in those places too.
    const QList<ServiceStatusWithPosition> statuses {
        { QStringLiteral("received"), QStringLiteral("Mottatt"), 1, ServiceStateENUM::notStarted },
        { QStringLiteral("working"), QStringLiteral("Under arbeid"), 2,
            ServiceStateENUM::inProgress },
        { QStringLiteral("done"), QStringLiteral("Ferdig"), 3, ServiceStateENUM::complete },
    };
    Store store;
    store.name = QStringLiteral("Demo Store Oslo");
    // Holds the order by reference, so the creation time is read when the lambda is called. The
    // status is a plain ASCII uid, while the note goes through fromUtf8 because the Norwegian text
    // has letters outside ASCII.
    const auto event
        = [&o](const char *status, VisibilityENUM visibility, const char *note, int minutes) {
              ServiceEvent e;
              e.serviceStatusUid = QString::fromLatin1(status);
              e.visibility = visibility;
              e.note = QString::fromUtf8(note);
              // Event times are counted from the creation of the order at 10:15: 90 minutes gives
              // 11:45 and 240 minutes gives 14:15 on the same day. Moving createdAt moves the
              // history with it.
              e.createdAt = o.createdAt.addSecs(minutes * 60);
              e.createdBy = QStringLiteral("Verksted");
              return e;
          };
    // Oldest event first, one public and one internal. Both carry the status the order has now.
    QList<ServiceEvent> events { event("working", VisibilityENUM::public_,
                                     "Vi har sett på skjermen og bytter panelet.", 90),
        event("working", VisibilityENUM::internal, "Panel bestilt.", 240) };
    // Only the public event has a notification. It is there whether or not the customer is
    // reachable, since customerReachable affects only the customer record below.
    events.first().notifications << ServiceEventNotification { QStringLiteral("n1"),
        MessageTypeENUM::email, QStringLiteral("kari@example.no") };
    Customer customer;
    customer.displayName = QStringLiteral("Kari Nordmann");
    // The name is set in both cases. When this is false, e-mail and mobile keep their default
    // values, which is what the "no e-mail or mobile" entry shows.
    if (customerReachable) {
        customer.email = QStringLiteral("kari@example.no");
        customer.mobile = QStringLiteral("+4791234567");
    }
    // Fields not assigned below keep their defaults. rmaButtons() depends on that for its first
    // button, as rmaOrder is not set here.
    ServiceOrderOpenState state;
    state.serviceOrder = AsyncData<ServiceOrder>::complete(o);
    state.serviceStatuses = AsyncData<QList<ServiceStatusWithPosition>>::complete(statuses);
    state.store = AsyncData<Store>::complete(store);
    state.customer = AsyncData<Customer>::complete(customer);
    // The mapping takes the statuses, the order and the store besides the events, so those four
    // must be finished by this point.
    state.events = AsyncData<QList<ServiceOrderEventModel>>::complete(
        mapEventsWithPrevious(events, statuses, o, store));
    // The whole state goes in with one call, so no half-filled state is presented. Callers can
    // read it back with state() and build a variant from it.
    cubit->presentState(state);
    return cubit;
}

QWidget *middleSection()
{
    auto *section = new QWidget;
    section->resize(760, 900);
    auto *cubit = loadedCubit(section, true);
    // One focus object is given to both the description and the note form, so the two work on the
    // same instance.
    auto *focus = new ServiceOrderOpenFocus;
    // The focus object has no parent, so the section's destroyed signal is what frees it. The
    // lambda keeps its own copy of the pointer.
    QObject::connect(section, &QObject::destroyed, [focus] { delete focus; });
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(20, 20, 20, 20);
    auto *texts = new ServiceOrderDescriptionWidget(cubit, focus);
    column->addWidget(texts);
    column->addWidget(new GlobalHDividerWidget);
    column->addWidget(new ServiceOrderNoteFormWidget(cubit, focus));
    // The stretch factor of 1 gives the history the height left over by the widgets above it.
    column->addWidget(new ServiceOrderEventsWidget(cubit), 1);
    return section;
}

QWidget *createEvent(bool customerReachable)
{
    // The cubit needs an owner before the dialog exists, and the dialog needs the cubit to be
    // created. This plain object owns the cubit in between.
    auto *holder = new QObject;
    auto *cubit = loadedCubit(holder, customerReachable);
    auto *dialog = ServiceOrderCreateEventDialog::create(
        cubit, QStringLiteral("Ring kunden"), VisibilityENUM::public_);
    // Completes the chain of ownership: deleting the dialog deletes the holder, which deletes the
    // cubit.
    holder->setParent(dialog);
    dialog->resize(600, 700);
    return dialog;
}

// Gets only the repository pointers. No state is presented, so the dialog stands as its
// constructor leaves it.
QWidget *createFirstStep()
{
    auto *dialog = new CreateServiceOrderDialog(serviceRepositories().screens(), nullptr);
    dialog->resize(600, 800);
    return dialog;
}

// The hours entries refer to these rates by the uids "workshop" and "rush". The prices are per 60
// minutes, as the totals in costCubit() show: 75 minutes at 75000 is 93750.
QList<HourlyRate> galleryRates()
{
    const auto rate = [](const QString &uid, const QString &name, qint64 price) {
        HourlyRate made;
        made.hourlyRateUid = uid;
        made.name = name;
        made.price = price;
        return made;
    };
    return { rate(QStringLiteral("workshop"), QStringLiteral("Verkstedtime"), 75000),
        rate(QStringLiteral("rush"), QStringLiteral("Hastetime"), 120000) };
}

Order soldOn(const char *number, OrderSettleStateENUM settle, OrderOrderStateENUM state)
{
    Order o;
    // The prefix must match the one used for salesOrderUid in costCubit(). Number 100041 gives
    // "gallery-order-100041" in both places, which is how a line and its sales order agree.
    o.orderUid = QStringLiteral("gallery-order-") + QString::fromLatin1(number);
    o.orderNumber = QString::fromLatin1(number);
    o.settleState = settle;
    o.orderState = state;
    return o;
}

// The cost section of an order with parts and work in every sale state.
ServiceOrderOpenCubit *costCubit(QObject *owner)
{
    auto *cubit = loadedCubit(owner, true);
    ServiceOrderOpenState state = cubit->state();
    // A copy of the order, so the items added below reach the cubit only when it is put back into
    // the state. Dereferencing data relies on loadedCubit() having completed the order.
    ServiceOrder o = *state.serviceOrder.data;
    // Appends one line to the copied order on each call, so the order of the calls below is the
    // order of the lines.
    const auto item = [&o](const char *name, qint64 quantity, qint64 price, qint64 original,
                          const char *serial, const char *sold) {
        ServiceOrderItem i;
        // The uid comes from the number of items before the append: the first call gives "item-1"
        // and the fifth "item-5". The sales order references further down name "item-4" and
        // "item-5", so a line inserted earlier would shift them onto other products.
        i.serviceOrderItemUid = QStringLiteral("item-%1").arg(o.items.size() + 1);
        i.name = QString::fromUtf8(name);
        i.quantity = quantity;
        i.price = price;
        i.originalPrice = original;
        i.serialNumber = QString::fromLatin1(serial);
        // Tests the first character, so a number becomes the prefixed uid and a string without
        // characters becomes a null QString rather than a bare prefix.
        i.salesOrderUid
            = *sold ? QStringLiteral("gallery-order-") + QString::fromLatin1(sold) : QString();
        o.items << i;
    };
    item("Skjermglass 6,1\"", 100, 0, 89000, "", "");
    // The one line with a price other than zero, 4900 against an original price of 5900.
    item("Glasslim", 300, 4900, 5900, "", "");
    item("Batteri 3000 mAh", 100, 0, 49900, "SN-4411", "");
    item("Deksel", 100, 0, 19900, "", "100041");
    item("Skrue M1,4", 200, 0, 500, "", "100090");
    // Billed and used minutes get the same value here; hoursDialog() has the case where they
    // differ.
    const auto entry
        = [](const char *uid, const char *rate, qint64 minutes, qint64 price, const char *sold) {
              ServiceHoursEntry e;
              e.serviceHoursUid = QString::fromLatin1(uid);
              e.hourlyRateUid = QString::fromLatin1(rate);
              e.billedMinutes = minutes;
              e.usedMinutes = minutes;
              e.totalPrice = price;
              e.salesOrderUid = *sold ? QStringLiteral("gallery-order-") + QString::fromLatin1(sold)
                                      : QString();
              return e;
          };
    // The totals are written out, not calculated: 20 minutes at 120000 is 40000, and 45 minutes at
    // 75000 is 56250. After a change to the minutes or to galleryRates() they must be worked out
    // again by hand.
    const QList<ServiceHoursEntry> hours { entry("h4", "workshop", 75, 93750, ""),
        entry("h3", "rush", 20, 40000, "100091"), entry("h2", "workshop", 45, 56250, "100090"),
        entry("h1", "workshop", 60, 75000, "100041") };
    // These three orders cover the sale states: settled and complete, cancelled, and still open.
    // The settled and the cancelled one are each shared by a product and an hours entry, while the
    // open one is linked to hours only.
    const Order settled
        = soldOn("100041", OrderSettleStateENUM::complete, OrderOrderStateENUM::complete);
    const Order cancelled
        = soldOn("100090", OrderSettleStateENUM::notStarted, OrderOrderStateENUM::canceled);
    const Order open
        = soldOn("100091", OrderSettleStateENUM::notStarted, OrderOrderStateENUM::open);
    // Puts the changed copy back; without this the cubit would go on showing the order without its
    // items.
    state.serviceOrder = AsyncData<ServiceOrder>::complete(o);
    state.serviceHoursEntries = AsyncData<QList<ServiceHoursEntry>>::complete(hours);
    // Pairs an item uid with its sales order. Each pair must agree with the number passed to
    // item(): "item-4" was given 100041 and "item-5" 100090.
    state.serviceItemSalesOrderRefs = AsyncData<QList<ServiceOrderItemSalesOrderRef>>::complete(
        { { QStringLiteral("item-4"), settled }, { QStringLiteral("item-5"), cancelled } });
    // The same pairing for work, keyed by the uid of the hours entry. These uids are literals, so
    // unlike the item uids they do not depend on the order of the list.
    state.serviceHoursSalesOrderRefs = AsyncData<QList<ServiceOrderHoursSalesOrderRef>>::complete(
        { { QStringLiteral("h3"), open }, { QStringLiteral("h2"), cancelled },
            { QStringLiteral("h1"), settled } });
    cubit->presentState(state);
    return cubit;
}

QWidget *costSection()
{
    auto *section = new QWidget;
    section->resize(760, 1000);
    auto *cubit = costCubit(section);
    auto *focus = new ServiceOrderOpenFocus;
    QObject::connect(section, &QObject::destroyed, [focus] { delete focus; });
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(20, 20, 20, 20);
    auto *cost = new ServiceOrderCostSectionWidget(cubit, nullptr, focus, {});
    // The rates are handed to the hours table itself, as costCubit() does not put them in its
    // state. Their uids must cover the ones used by the hours entries.
    cost->hoursTable()->presentHourlyRates(galleryRates());
    column->addWidget(cost);
    // Takes up the spare height, so the cost widget stays at the top of the section instead of
    // being stretched.
    column->addStretch(1);
    return section;
}

QWidget *hoursDialog(bool editing)
{
    auto *holder = new QObject;
    auto *cubit = loadedCubit(holder, true);
    // Stays empty unless editing is true; the empty optional is what makes this the "add work"
    // entry.
    std::optional<ServiceHoursEntry> entry;
    if (editing) {
        ServiceHoursEntry e;
        e.serviceHoursUid = QStringLiteral("h1");
        e.hourlyRateUid = QStringLiteral("workshop");
        // The uid must be found in galleryRates(), and the price of 75000 below repeats the price
        // of that rate.
        e.hourPrice = 75000;
        // Used and billed time differ on purpose of the form: 90 minutes worked against 75 billed,
        // so a mix-up of the two fields shows at once.
        e.usedMinutes = 90;
        e.billedMinutes = 75;
        e.note = QStringLiteral("Montering av nytt glass");
        e.tenantUserDisplayName = QStringLiteral("Vera Verksted");
        e.serviceDate = QDateTime(QDate(2026, 3, 3), QTime(14, 0));
        entry = e;
    }
    auto *dialog = new ServiceHoursEntryFormDialog(cubit, nullptr, entry, nullptr);
    // The dialog has a cubit of its own for adding work, and the rates are presented there after
    // construction. Members not named in the initialiser keep their defaults.
    dialog->addWorkCubit()->presentState(
        { .hourlyRates = AsyncData<QList<HourlyRate>>::complete(galleryRates()) });
    holder->setParent(dialog);
    dialog->resize(640, 640);
    return dialog;
}

QWidget *rmaButtons()
{
    auto *section = new QWidget;
    section->resize(420, 160);
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(20, 20, 20, 20);
    // Each round makes its own cubit, since two buttons on one cubit would show the same state.
    // The first button has no RMA order, the second has one.
    for (bool linked : { false, true }) {
        auto *cubit = loadedCubit(section, true);
        ServiceOrderOpenState state = cubit->state();
        if (linked) {
            RMAOrder rma;
            rma.rmaOrderUid = QStringLiteral("gallery-rma");
            state.rmaOrder = AsyncData<RMAOrder>::complete(rma);
        }
        // Runs in both rounds; in the first it presents the state again unchanged.
        cubit->presentState(state);
        column->addWidget(new ServiceOrderRmaButtonWidget(cubit));
    }
    return section;
}

// A photo of the section's own: a blend of two colours with a lighter disc.
QByteArray photo(const QColor &from, const QColor &to, int width, int height, const char *format)
{
    // A new QImage has undefined pixels. The gradient fill below covers the full rectangle, so
    // none of them remain.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient blend(0, 0, width, height);
    blend.setColorAt(0, from);
    blend.setColorAt(1, to);
    painter.fillRect(image.rect(), blend);
    painter.setPen(Qt::NoPen);
    painter.setBrush(to.lighter(140));
    // A quarter of the shorter side, so the disc fits in either orientation: 640 by 420 gives a
    // radius of 105, and 40 by 30 gives 7 after integer division.
    const int r = std::min(width, height) / 4;
    painter.drawEllipse(QPoint(width / 2, height / 2), r, r);
    // Painting has to be finished before the image is saved, and the painter must let go of the
    // image before the image is destroyed.
    painter.end();
    QByteArray bytes;
    // Writes the encoded file directly into bytes, so nothing touches the disk.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QList<ServiceOrderImageModel> galleryImages(int count)
{
    const QList<std::pair<QColor, QColor>> colours { { QColor(0x1f, 0x4e, 0x79),
                                                         QColor(0x9c, 0xc3, 0xe6) },
        { QColor(0x7f, 0x3f, 0x00), QColor(0xf4, 0xb1, 0x83) },
        { QColor(0x37, 0x56, 0x23), QColor(0xc5, 0xe0, 0xb4) } };
    const QStringList names { QStringLiteral("skjerm-forside.png"),
        QStringLiteral("sprekk-naerbilde.jpg"), QStringLiteral("baksiden.png") };
    QList<ServiceOrderImageModel> images;
    for (int i = 0; i < count; ++i) {
        ServiceOrderAsset asset;
        // Numbered by position, so uids stay distinct even when names and colours start over.
        // orderWithImages() gets the same uids for the same count, which keeps the order and the
        // image list in step.
        asset.assetUid = QStringLiteral("gallery-asset-%1").arg(i);
        // Wraps around after three, so a larger count reuses names and colours.
        asset.name = names.at(i % 3);
        // Follows the encoding photo() is asked for below, not the ending of the name.
        asset.mimeType = QStringLiteral("image/png");
        // The sizes go from wide to tall: 640 by 420, then 560 by 460, then 480 by 500. The width
        // reaches zero at index 8, so count must not go above 8.
        images << ServiceOrderImageModel { asset,
            photo(colours.at(i % 3).first, colours.at(i % 3).second, 640 - 80 * i, 420 + 40 * i,
                "PNG") };
    }
    return images;
}

// The result has count images and one document, so 3 gives four assets and 0 still gives one.
ServiceOrder orderWithImages(int count)
{
    ServiceOrder o = order();
    // Renders the photos as well, though only the asset records are kept here.
    for (const auto &image : galleryImages(count))
        o.assets << image.asset;
    ServiceOrderAsset document;
    document.assetUid = QStringLiteral("gallery-document");
    document.name = QStringLiteral("kvittering.pdf");
    document.mimeType = QStringLiteral("application/pdf");
    // Comes last and is a PDF, so the order also has an asset that is not an image.
    o.assets << document;
    return o;
}

ServiceOrderImagesDialog *imagesDialogOver(
    int count, AsyncData<QList<ServiceOrderImageModel>> images)
{
    auto &r = serviceRepositories();
    auto *dialog = new ServiceOrderImagesDialog(
        orderWithImages(count), { &r.assets, &r.service }, {}, nullptr);
    // Replaces the state the dialog was constructed with. The order is built from the same count,
    // so the caller's images should come from galleryImages() with that count too.
    dialog->cubit()->presentState({ .serviceOrder = orderWithImages(count), .images = images });
    dialog->resize(1000, 820);
    return dialog;
}

QWidget *imagesDialog(int count)
{
    return imagesDialogOver(
        count, AsyncData<QList<ServiceOrderImageModel>>::complete(galleryImages(count)));
}

// The order still lists its three images and the document; only the image list is in the failed
// state.
QWidget *imagesFailed()
{
    return imagesDialogOver(3,
        AsyncData<QList<ServiceOrderImageModel>>::failed(
            t().deviceNotConnectedToInternetExceptionMessage()));
}

QWidget *uploadDialog()
{
    auto &r = serviceRepositories();
    // The upload dialog takes a cubit from outside, so it is made here first and given to the
    // dialog as a child below.
    auto *cubit = new ServiceOrderImagesCubit(orderWithImages(0), r.assets, r.service);
    cubit->presentState({ .serviceOrder = orderWithImages(0),
        .images = AsyncData<QList<ServiceOrderImageModel>>::complete({}) });
    auto *dialog = new ServiceOrderUploadImagesDialog(cubit, nullptr);
    cubit->setParent(dialog);
    const QString folder = QDir::temp().filePath(QStringLiteral("zadu-gallery-images"));
    // Must come before the files are opened, as QFile does not create missing folders. mkpath also
    // succeeds when the folder is already there.
    QDir().mkpath(folder);
    QList<FileReference> files;
    // Fixed names in a fixed folder: opening with WriteOnly truncates, so showing this entry again
    // overwrites the same three files instead of adding more.
    for (const char *name : { "forside.jpg", "bakside.png", "serienummer-etikett.png" }) {
        const QString path = folder + u'/' + QString::fromLatin1(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(photo(Qt::darkCyan, Qt::white, 40, 30, "PNG"));
        // Added whether or not the file could be written, so the list has three rows in either
        // case.
        files << FileReference { .path = path };
    }
    // Called after the loop, when each QFile has gone out of scope and its content is flushed and
    // closed.
    dialog->picker()->addFiles(files);
    dialog->resize(600, 480);
    return dialog;
}

QWidget *imagesButtons()
{
    auto *section = new QWidget;
    section->resize(420, 160);
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(20, 20, 20, 20);
    auto &r = serviceRepositories();
    for (bool loaded : { false, true }) {
        auto *cubit = loadedCubit(section, true);
        ServiceOrderOpenState state = cubit->state();
        // The first button gets an order still in progress, the second a finished one with three
        // images and a document, the four files named in the entry's title.
        state.serviceOrder = loaded ? AsyncData<ServiceOrder>::complete(orderWithImages(3))
                                    : AsyncData<ServiceOrder>::inProgress();
        cubit->presentState(state);
        column->addWidget(new ServiceOrderImagesButtonWidget(cubit, { &r.assets, &r.service }));
    }
    return section;
}

QWidget *historyFailed()
{
    auto *section = new QWidget;
    section->resize(760, 420);
    auto *cubit = loadedCubit(section, true);
    ServiceOrderOpenState state = cubit->state();
    // Only the history is swapped for a failure; order, statuses, store and customer stay loaded.
    state.events = AsyncData<QList<ServiceOrderEventModel>>::failed(
        t().deviceNotConnectedToInternetExceptionMessage());
    cubit->presentState(state);
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(20, 20, 20, 20);
    column->addWidget(new ServiceOrderEventsWidget(cubit), 1);
    return section;
}

// The whole card of a demo service order, as it opens from the list: the
// first has neither products nor work (their empty lines), the third both.
QWidget *openCard(const char *uid)
{
    // The lambda keeps the bare pointer, not a copy of the text. Both callers pass string
    // literals, which live as long as the program, so it stays valid whenever the lambda runs.
    return gallery_backend::linked([uid] {
        auto *dialog = new ServiceOrderOpenDialog(serviceRepositories().screens(),
            QString::fromLatin1(uid), QStringLiteral("demo-store"), nullptr);
        // No state is presented here: the card is filled by its own onInit(), which is started
        // once the dialog and its cubit exist.
        startFlow(dialog->cubit(), dialog->cubit()->onInit());
        return dialog;
    });
}

} // namespace

// Each entry has a key, a title and a builder. Builders without parameters are listed directly,
// and a lambda fixes the argument where one builder serves several entries, such as hoursDialog()
// for new and edited work. A new builder shows up only once it is added here.
QList<GallerySection> serviceGallerySections()
{
    return {
        { QStringLiteral("service-order-open-empty"),
            QStringLiteral("Service order: card without products or work"),
            [] { return openCard("demo-service-order-1"); } },
        { QStringLiteral("service-order-open-lines"),
            QStringLiteral("Service order: card with products and work"),
            [] { return openCard("demo-service-order-3"); } },
        { QStringLiteral("service-order-exit-dialog"), QStringLiteral("Service order: exit"),
            exitDialog },
        { QStringLiteral("service-order-customer-options"),
            QStringLiteral("Service order: customer options"), customerOptions },
        { QStringLiteral("service-order-edit-details"),
            QStringLiteral("Service order: edit details"), editDetails },
        { QStringLiteral("service-order-create-details"), QStringLiteral("Create service: details"),
            createFirstStep },
        { QStringLiteral("service-order-middle-section"),
            QStringLiteral("Service order: title, note and history"), middleSection },
        { QStringLiteral("service-order-create-event"), QStringLiteral("Service order: new event"),
            [] { return createEvent(true); } },
        { QStringLiteral("service-order-create-event-unreachable"),
            QStringLiteral("Service order: new event, no e-mail or mobile"),
            [] { return createEvent(false); } },
        { QStringLiteral("service-order-cost-section"),
            QStringLiteral("Service order: products, parts and work"), costSection },
        { QStringLiteral("service-order-hours-new"), QStringLiteral("Service order: add work"),
            [] { return hoursDialog(false); } },
        { QStringLiteral("service-order-hours-edit"), QStringLiteral("Service order: edit work"),
            [] { return hoursDialog(true); } },
        { QStringLiteral("service-order-images-button"),
            QStringLiteral("Service order: images button, loading and with four files"),
            imagesButtons },
        { QStringLiteral("service-order-images-one"), QStringLiteral("Service order: one image"),
            [] { return imagesDialog(1); } },
        { QStringLiteral("service-order-images-three"),
            QStringLiteral("Service order: three images"), [] { return imagesDialog(3); } },
        { QStringLiteral("service-order-images-failed"),
            QStringLiteral("Service order: images not read"), imagesFailed },
        { QStringLiteral("service-order-images-upload"),
            QStringLiteral("Service order: upload images, files listed"), uploadDialog },
        { QStringLiteral("service-order-history-failed"),
            QStringLiteral("Service order: history not read"), historyFailed },
        { QStringLiteral("service-order-rma-button"),
            QStringLiteral("Service order: RMA button, without and with an RMA order"),
            rmaButtons },
    };
}
