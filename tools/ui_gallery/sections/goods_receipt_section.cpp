// The goods-receipt dialog from the section's own purchase order (the
// gallery reaches no backend): receiving with the serial-number column, a
// chosen serial line and the receipt's fields; confirming an existing
// delivery with its dates, reservations, Delete and Update; and the
// reservation choice with a tile that no longer fits. The customers' SMS
// and a line's receipt history read the demo tenant of the in-process
// stand-in.

#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/notification_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/receivement_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/template_repository.h"
#include "data/repository/warehouse_repository.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_created_options_dialog.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_dialog.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_history_dialog.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_list_dialog.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_notify_customers_dialog.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_reservation_dialog.h"
#include "features/receiving/goods_receipt/send_receivement_to_email_dialog.h"
#include "features/shared/device_context.h"
#include "gallery_backend.h"

#include <QPointer>

namespace {

// Member initializers run in declaration order, so clients must stay the first member: each
// repository below is built from the coreApi it points to. Moving it down would dereference a
// pointer that is not yet set.
struct GoodsReceiptGalleryRepositories {
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    OrderRepository orders { *clients->coreApi };
    PurchaseRepository purchases { *clients->coreApi };
    ReceivementRepository receivements { *clients->coreApi };
    WarehouseRepository warehouses { *clients->coreApi };
    StockRepository stock { *clients->coreApi };
    NotificationRepository notifications { *clients->coreApi };
    TemplateRepository templates { *clients->coreApi };
    // Groups the repositories the receipt dialog works with, stock standing apart from the other
    // four. receiptDialog hands the whole to the dialog and only the inner group of four to its
    // cubit.
    GoodsReceiptServices services()
    {
        return { { orders, purchases, receivements, warehouses }, stock };
    }
};

GoodsReceiptGalleryRepositories &repositories()
{
    // Built on the first call and never deleted, so the references handed to dialogs and to the
    // seeding coroutine hold until the process ends, and no destructor runs at exit while a dialog
    // may still be using them.
    static auto *all = new GoodsReceiptGalleryRepositories;
    return *all;
}

// Quantities in this section are whole numbers of hundredths: 100 is one piece and 150 is one and
// a half. The order item's uid is derived from the order's, so "o3" gives "o3-1", and one order
// can have only one waiting item made this way.
OrderItemReservation waiting(const QString &order, const QString &number, qint64 quantity)
{
    return { order, order + QStringLiteral("-1"), number, quantity,
        SalesReservationTypeENUM::purchaseorder };
}

// Makes a line that needs no serial number and has neither reservations nor package links; callers
// add those afterwards. The product uid follows from the line's, "cable" giving "product-cable",
// unless the caller replaces it as demoReceiptOrder does. Quantities are in hundredths.
PurchaseOrderItem line(const QString &uid, const QString &sku, const QString &name, qint64 ordered,
    qint64 received, qint64 sortOrder)
{
    PurchaseOrderItem item;
    item.purchaseOrderItemUid = uid;
    item.productUid = QStringLiteral("product-") + uid;
    item.productSku = sku;
    item.productName = name;
    item.productSerialNoRequired = SerialNoRequiredENUM::no;
    item.quantityOrdered = ordered;
    item.quantityReceived = received;
    item.unitCost = 9900;
    item.sortOrder = sortOrder;
    return item;
}

// Builds by hand the state the dialog would otherwise have to load, so the example opens filled
// in. The mode decides which rows carry input, and existing adds the receipt with its reference
// and dates. optionsDialog calls this too, but takes only the purchase order from it.
PurchaseOrderReceivementState shownState(ReceivementModeENUM mode, bool existing)
{
    PurchaseOrder order;
    order.purchaseOrderUid = QStringLiteral("gallery-po");
    order.storeUid = QStringLiteral("demo-store");
    order.purchaseNumber = QStringLiteral("6120");
    order.supplierName = QStringLiteral("Nordic Wholesale AS");
    PurchaseOrderItem phone = line(QStringLiteral("phone"), QStringLiteral("PHN-X2"),
        QStringLiteral("Mobiltelefon X2"), 300, 0, 1);
    // Overrides the default from line(): this is the one product here that asks for serial
    // numbers, and it does so on receiving.
    phone.productSerialNoRequired = SerialNoRequiredENUM::onReceive;
    phone.reservations = { waiting(QStringLiteral("o3"), QStringLiteral("420103"), 100) };
    PurchaseOrderItem bundle = line(QStringLiteral("bundle"), QStringLiteral("BND-1"),
        QStringLiteral("Desk bundle"), 200, 0, 2);
    PurchaseOrderItem mat = line(
        QStringLiteral("mat"), QStringLiteral("MAT-1"), QStringLiteral("Desk mat"), 200, 0, 3);
    PurchaseOrderItem lamp = line(
        QStringLiteral("lamp"), QStringLiteral("LMP-1"), QStringLiteral("Desk lamp"), 200, 0, 4);
    // A package is linked from both sides: each child points to the bundle as its package, and the
    // bundle points to each child as a component. The loop goes over pointers so that it changes
    // mat and lamp themselves, not copies.
    for (PurchaseOrderItem *child : { &mat, &lamp }) {
        child->purchaseOrderItemLinks << PurchaseOrderItemLink { bundle.purchaseOrderItemUid,
            PurchaseOrderLinkTypeResponseENUM::package };
        bundle.purchaseOrderItemLinks << PurchaseOrderItemLink { child->purchaseOrderItemUid,
            PurchaseOrderLinkTypeResponseENUM::packageComponent };
    }
    PurchaseOrderItem cable = line(QStringLiteral("cable"), QStringLiteral("CAB-200"),
        QStringLiteral("USB-C cable 2 m"), 1000, 0, 5);
    // The two reservations, 200 and 300, add up to the 500 entered for this line further down, so
    // the entered quantity covers both exactly.
    cable.reservations = { waiting(QStringLiteral("o1"), QStringLiteral("420101"), 200),
        waiting(QStringLiteral("o2"), QStringLiteral("420102"), 300) };
    // Ordered 500 and received 500: a line with nothing left to receive.
    PurchaseOrderItem done = line(QStringLiteral("kaffe"), QStringLiteral("KAF-500"),
        QStringLiteral("Kaffe 500 g"), 500, 500, 6);
    // The list takes copies of the lines, so reservations, links and serial-number rules must all
    // be set before this point. A later change to phone or bundle would not reach the order.
    order.items = { phone, bundle, mat, lamp, cable, done };

    PurchaseOrderReceivementState s;
    s.mode = mode;
    s.initStatus = AsyncState<>::complete();
    s.purchaseOrder = AsyncData<PurchaseOrder>::complete(order);
    for (const PurchaseOrderItem &item : order.items) {
        PurchaseOrderReceivementActionItem row;
        row.item = item;
        s.allItems << row;
    }
    // Grouping needs all rows in place, since it works on the list as a whole and its result
    // replaces that list. The input below is therefore filled in afterwards, and rows are found by
    // their uid and not by position.
    s.allItems = groupPackageItems(s.allItems);
    WarehouseAccess main;
    main.warehouseUid = QStringLiteral("demo-warehouse");
    main.warehouseName = QStringLiteral("Hovedlager");
    main.storeUid = QStringLiteral("demo-store");
    main.role = WarehouseAccessRoleENUM::return_;
    s.warehouses = { main };
    s.selectedWarehouse = main;
    auto &rows = s.allItems;
    for (auto &row : rows) {
        // Two serial numbers go with a quantity of 200, that is two pieces out of the three
        // ordered. When confirming, the phone row keeps its default input.
        if (row.itemUid() == u"phone" && mode == ReceivementModeENUM::receive) {
            row.inputDetails.quantity = 200;
            row.inputDetails.serialnumbers
                = { QStringLiteral("SN-7781"), QStringLiteral("SN-7782") };
        }
        if (row.itemUid() == u"cable") {
            row.inputDetails.quantity = 500;
            row.inputDetails.note = QStringLiteral("Two boxes damaged");
            // Only a confirmation preselects a reservation: the first, for 200 of the 500 entered,
            // which leaves 300 unassigned. first() needs a non-empty list, which the cable's two
            // reservations ensure.
            if (mode == ReceivementModeENUM::confirm)
                row.inputDetails.selectedReservations = { row.item.reservations.first() };
        }
        // Only one component of the bundle gets a quantity, its full 200; the lamp and the bundle
        // row itself are left as they were.
        if (row.itemUid() == u"mat")
            row.inputDetails.quantity = 200;
    }
    if (mode == ReceivementModeENUM::receive)
        s.packageSlip = QStringLiteral("PS-2231");
    if (existing) {
        Receivement receipt;
        receipt.receivementUid = QStringLiteral("gallery-receipt");
        receipt.status = ReceivementStatusENUM::confirmed;
        receipt.supplierOrderReference = QStringLiteral("NW-CONF-3");
        s.existingReceivement = AsyncData<Receivement>::complete(receipt);
        // The reference is held twice, in the receipt and as the state's own field, and both must
        // carry the same text for the example to be consistent.
        s.supplierOrderReference = receipt.supplierOrderReference;
        // This time is 23:59:59 at UTC+1, so the date reads the same there as in UTC. An hour
        // further east it would already be the next day.
        s.expectedDispatch = QDateTime(QDate(2026, 12, 18), QTime(22, 59, 59), Qt::UTC);
        s.expectedArrival = QDateTime(QDate(2026, 12, 21), QTime(22, 59, 59), Qt::UTC);
    }
    return s;
}

// The cubit starts from the finished state, and the dialog is given that cubit together with the
// services. Both use the same shared repositories.
QWidget *receiptDialog(ReceivementModeENUM mode, bool existing)
{
    auto &r = repositories();
    auto *cubit
        = new PurchaseOrderReceivementCubit(shownState(mode, existing), r.services().repositories);
    auto *dialog = new PurchaseOrderReceivementDialog(cubit, r.services(), nullptr);
    dialog->resize(1280, 760);
    return dialog;
}

QWidget *reservationDialog()
{
    // With 500 to share out and the first reservation of 300 selected, 200 remain: the second,
    // also 300, no longer fits, while the third, 100, still does. The last two carry the same
    // order number but different uids, so the number alone does not tell them apart.
    const QList<OrderItemReservation> available
        = { waiting(QStringLiteral("o1"), QStringLiteral("420101"), 300),
              waiting(QStringLiteral("o2"), QStringLiteral("420102"), 300),
              waiting(QStringLiteral("o2b"), QStringLiteral("420102"), 100) };
    auto *dialog = new PurchaseOrderReceivementReservationDialog(
        { .available = available,
            .selected = { available.first() },
            .quantity = 500,
            .title = QStringLiteral("USB-C cable 2 m") },
        nullptr);
    dialog->resize(900, 520);
    return dialog;
}

// The uid is built from the reference, so two deliveries in one list need different references.
// Dispatch is two days and arrival five days after creation: day 8 gives the 10th and the 13th.
// Day must be from 1 to 26, as a date past 31 December would be invalid.
Receivement confirmedDelivery(const QString &reference, int day)
{
    Receivement r;
    r.receivementUid = QStringLiteral("gallery-receipt-") + reference;
    r.status = ReceivementStatusENUM::confirmed;
    r.createdAt = QDateTime(QDate(2026, 12, day), QTime(9, 30), Qt::UTC);
    r.createdBy = QStringLiteral("Carl Lager");
    r.supplierOrderReference = reference;
    r.expectedDispatch = QDateTime(QDate(2026, 12, day + 2), QTime(22, 59, 59), Qt::UTC);
    r.expectedArrival = QDateTime(QDate(2026, 12, day + 5), QTime(22, 59, 59), Qt::UTC);
    return r;
}

QWidget *listDialog(ReceivementModeENUM mode)
{
    auto *dialog = new PurchaseOrderReceivementListDialog(
        { confirmedDelivery(QStringLiteral("NW-CONF-3"), 1),
            confirmedDelivery(QStringLiteral("NW-CONF-4"), 8) },
        mode, nullptr);
    dialog->resize(620, 520);
    return dialog;
}

// Reuses the order of the receipt example and overwrites the received quantity of each line,
// including the one that was already complete there.
QWidget *optionsDialog(bool fullyReceived)
{
    PurchaseOrder order
        = shownState(ReceivementModeENUM::receive, false).purchaseOrder.data.value();
    // Halving is done in whole hundredths: 300 ordered gives 150 received, and 1000 gives 500. The
    // coffee line drops from 500 to 250, so in the partial example every line still has something
    // outstanding.
    for (PurchaseOrderItem &item : order.items)
        item.quantityReceived = fullyReceived ? item.quantityOrdered : item.quantityOrdered / 2;
    auto *dialog = new PurchaseOrderReceivementCreatedOptionsDialog(nullptr, order,
        confirmedDelivery(QStringLiteral("NW-CONF-3"), 1),
        { repositories().receivements, {}, [] { return true; } }, nullptr);
    dialog->resize(460, 420);
    return dialog;
}

// Made directly, without gallery_backend::linked, which the notification and history dialogs go
// through. The delivery comes from confirmedDelivery and has no item lines.
QWidget *emailDialog()
{
    auto *dialog = new SendReceivementToEmailDialog(
        confirmedDelivery(QStringLiteral("NW-CONF-3"), 1), QStringLiteral("demo-store"),
        QStringLiteral("orders@nordicwholesale.no"), repositories().receivements, nullptr);
    dialog->resize(620, 620);
    return dialog;
}

// The demo's purchase order 6120 as the notification reads it: the cable
// and phone lines the three demo sales orders wait for.
PurchaseOrder demoReceiptOrder()
{
    PurchaseOrder order;
    order.purchaseOrderUid = QStringLiteral("demo-po-receipt");
    order.storeUid = QStringLiteral("demo-store");
    order.purchaseNumber = QStringLiteral("6120");
    PurchaseOrderItem phone = line(QStringLiteral("demo-po-receipt-phone"),
        QStringLiteral("PHN-X2"), QStringLiteral("Mobiltelefon X2"), 1500, 0, 1);
    // Replaces the uid that line() derived, "product-demo-po-receipt-phone", with the demo
    // product's own.
    phone.productUid = QStringLiteral("demo-product-phone");
    PurchaseOrderItem cable = line(QStringLiteral("demo-po-receipt-cable"),
        QStringLiteral("CAB-200"), QStringLiteral("USB-C cable 2 m"), 1000, 0, 5);
    cable.productUid = QStringLiteral("demo-product-cable");
    // The order of the two lines matters: historyDialog takes the last as the cable with receipts,
    // and emptyHistoryDialog the first as the phone without.
    order.items = { phone, cable };
    return order;
}

// A confirmation of five cables and a phone, promised to all three orders.
Receivement demoConfirmation()
{
    Receivement r = confirmedDelivery(QStringLiteral("NW-CONF-3"), 1);
    // Replaces the uid derived from the reference, so this delivery differs from the one the other
    // dialogs show under the same reference.
    r.receivementUid = QStringLiteral("demo-receivement-waiting");
    ReceivementItem cable;
    // Must equal the line's uid in demoReceiptOrder, as this is what ties the delivered item to
    // its purchase order line. The same holds for the phone below.
    cable.purchaseOrderItemUid = QStringLiteral("demo-po-receipt-cable");
    cable.quantity = 500;
    // 200 and 300 use up the 500 delivered, and the phone's single reservation of 100 uses up its
    // line, so nothing is left over.
    cable.reservations = { waiting(QStringLiteral("demo-receipt-order-contact"),
                               QStringLiteral("420101"), 200),
        waiting(QStringLiteral("demo-receipt-order-address"), QStringLiteral("420102"), 300) };
    ReceivementItem phone;
    phone.purchaseOrderItemUid = QStringLiteral("demo-po-receipt-phone");
    phone.quantity = 100;
    phone.reservations
        = { waiting(QStringLiteral("demo-receipt-order-invoice"), QStringLiteral("420103"), 100) };
    r.items = { cable, phone };
    return r;
}

QWidget *notifyDialog(bool marked)
{
    return gallery_backend::linked([marked] {
        auto &r = repositories();
        auto *dialog = new PurchaseOrderReceivementNotifyCustomersDialog(
            { r.orders, r.notifications, r.templates }, demoReceiptOrder(), demoConfirmation(),
            nullptr);
        dialog->resize(640, 640);
        if (marked) {
            // The callback may run after the dialog is gone. The QPointer then reads as null,
            // where a plain pointer would dangle.
            QPointer<PurchaseOrderReceivementNotifyCustomersDialog> self(dialog);
            gallery_backend::whenReady(dialog, [self] {
                // The tiles stand for orders that are loaded after the dialog is made. Until all
                // three are there the callback answers false and touches nothing; it answers true
                // once the marks are set.
                if (!self || self->tiles().size() < 3)
                    return false;
                // One order is marked as notified and the other two are toggled, which gives the
                // mix of one sent and two chosen. The uids must match those in demoConfirmation's
                // reservations.
                self->cubit()->markOrderAsNotified(QStringLiteral("demo-receipt-order-contact"));
                self->cubit()->onToggleOrderSelection(QStringLiteral("demo-receipt-order-address"));
                self->cubit()->onToggleOrderSelection(QStringLiteral("demo-receipt-order-invoice"));
                return true;
            });
        }
        return dialog;
    });
}

// The text keeps its placeholders, and previewParts splits it into the parts the dialog takes. An
// empty list of parts stands for the case without a template.
QWidget *previewDialog(bool withTemplate)
{
    const QString text = QStringLiteral(
        "Hi! Your goods for order {{.OrderNumber}} are expected at {{.StoreName}} on "
        "{{.ReceivementConfirmedETA}}. We will let you know when they can be picked up.");
    auto *dialog = new PurchaseOrderReceivementTemplatePreviewDialog(2,
        withTemplate ? ReceivementSmsTemplate::previewParts(text)
                     : QList<ReceivementSmsTemplate::Part> {},
        nullptr);
    dialog->resize(560, 420);
    return dialog;
}

// Two received deliveries of cables on the demo order, made once: one of
// two lines (1 and 1.5) with a packing slip and a note, one with a
// supplier reference.
QCoro::Task<> seedReceivedCables()
{
    static bool seeded = false;
    if (seeded)
        co_return;
    // Set before the first co_await, so a call that arrives while this one is suspended returns at
    // once and does not create the deliveries twice.
    seeded = true;
    auto &r = repositories();
    const QString store = QStringLiteral("demo-store");
    ReceivementCreate first;
    first.purchaseOrderUid = QStringLiteral("demo-po-receipt");
    first.status = ReceivementStatusENUM::received;
    first.warehouseUid = QStringLiteral("demo-warehouse");
    first.packingList = QStringLiteral("PS-2231");
    // Both lines point to the same purchase order line, so one delivery adds 100 and 150 to the
    // cable's history, and only the first line has a note. With the second delivery's 200 the
    // total is 450.
    first.items = { { QStringLiteral("demo-po-receipt-cable"), 100, std::nullopt, 9900,
                        QStringLiteral("Two boxes damaged") },
        { QStringLiteral("demo-po-receipt-cable"), 150, std::nullopt, 9900, std::nullopt } };
    co_await r.receivements.createReceivement(first, store, shared_device::tenantUid());
    // The copy keeps the order, status and warehouse. The packing slip has to be cleared and the
    // items replaced, or the second delivery would repeat those of the first.
    ReceivementCreate second = first;
    second.packingList.reset();
    second.supplierOrderReference = QStringLiteral("NW-DEL-21");
    second.items
        = { { QStringLiteral("demo-po-receipt-cable"), 200, std::nullopt, 9900, std::nullopt } };
    co_await r.receivements.createReceivement(second, store, shared_device::tenantUid());
}

QWidget *historyDialog()
{
    return gallery_backend::linked([] {
        // Seeding comes before the dialog is made, so that the history it reads has the two
        // deliveries. Opening the section again adds nothing, because of the flag in
        // seedReceivedCables.
        gallery_backend::run(seedReceivedCables());
        auto &r = repositories();
        const PurchaseOrder order = demoReceiptOrder();
        auto *dialog = new PurchaseOrderReceivementHistoryDialog(
            order, order.items.last(), r.receivements, r.warehouses, nullptr);
        dialog->resize(1280, 760);
        return dialog;
    });
}

QWidget *emptyHistoryDialog()
{
    return gallery_backend::linked([] {
        auto &r = repositories();
        const PurchaseOrder order = demoReceiptOrder();
        // The first line is the phone, for which seedReceivedCables creates no receipt. The
        // history therefore stays empty even when the other history section was opened before this
        // one.
        auto *dialog = new PurchaseOrderReceivementHistoryDialog(
            order, order.items.first(), r.receivements, r.warehouses, nullptr);
        dialog->resize(1280, 760);
        return dialog;
    });
}

} // namespace

// Each entry pairs a key and a title with a function that builds the widget, so no dialog is made
// until its section is asked for. Builders without parameters are passed as they are, and the
// others are wrapped in a lambda that fixes their arguments.
QList<GallerySection> goodsReceiptGallerySections()
{
    return {
        { QStringLiteral("goods-receipt-receive"), QStringLiteral("Goods receipt: receive"),
            [] { return receiptDialog(ReceivementModeENUM::receive, false); } },
        { QStringLiteral("goods-receipt-confirm-new"),
            QStringLiteral("Goods receipt: new confirmation"),
            [] { return receiptDialog(ReceivementModeENUM::confirm, false); } },
        { QStringLiteral("goods-receipt-confirm-existing"),
            QStringLiteral("Goods receipt: existing confirmation"),
            [] { return receiptDialog(ReceivementModeENUM::confirm, true); } },
        { QStringLiteral("goods-receipt-reservations"),
            QStringLiteral("Goods receipt: reservations"), reservationDialog },
        { QStringLiteral("goods-receipt-list-receive"),
            QStringLiteral("Goods receipt: confirmed deliveries to receive"),
            [] { return listDialog(ReceivementModeENUM::receive); } },
        { QStringLiteral("goods-receipt-list-confirm"),
            QStringLiteral("Goods receipt: confirmed deliveries"),
            [] { return listDialog(ReceivementModeENUM::confirm); } },
        { QStringLiteral("goods-receipt-options-received"),
            QStringLiteral("Goods receipt: after-receipt options, fully received"),
            [] { return optionsDialog(true); } },
        { QStringLiteral("goods-receipt-options-partial"),
            QStringLiteral("Goods receipt: after-receipt options, partial"),
            [] { return optionsDialog(false); } },
        { QStringLiteral("goods-receipt-email"),
            QStringLiteral("Goods receipt: e-mail to the supplier"), emailDialog },
        { QStringLiteral("goods-receipt-notify"), QStringLiteral("Goods receipt: customer SMS"),
            [] { return notifyDialog(false); } },
        { QStringLiteral("goods-receipt-notify-marked"),
            QStringLiteral("Goods receipt: customer SMS, one sent and two chosen"),
            [] { return notifyDialog(true); } },
        { QStringLiteral("goods-receipt-notify-preview"),
            QStringLiteral("Goods receipt: customer SMS preview"),
            [] { return previewDialog(true); } },
        { QStringLiteral("goods-receipt-notify-preview-none"),
            QStringLiteral("Goods receipt: customer SMS preview without template"),
            [] { return previewDialog(false); } },
        { QStringLiteral("goods-receipt-history"), QStringLiteral("Goods receipt: line history"),
            historyDialog },
        { QStringLiteral("goods-receipt-history-empty"),
            QStringLiteral("Goods receipt: line history, none yet"), emptyHistoryDialog },
    };
}
