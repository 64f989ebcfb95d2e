// The goods-receipt dialog from the section's own purchase order (the
// gallery reaches no backend): receiving with the serial-number column, a
// chosen serial line and the receipt's fields; confirming an existing
// delivery with its dates, reservations, Delete and Update; and the
// reservation choice with a tile that no longer fits.

#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/order_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/receivement_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/warehouse_repository.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_dialog.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_created_options_dialog.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_list_dialog.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_reservation_dialog.h"
#include "features/receiving/goods_receipt/send_receivement_to_email_dialog.h"

namespace {

struct GoodsReceiptGalleryRepositories {
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    OrderRepository orders { *clients->coreApi };
    PurchaseRepository purchases { *clients->coreApi };
    ReceivementRepository receivements { *clients->coreApi };
    WarehouseRepository warehouses { *clients->coreApi };
    StockRepository stock { *clients->coreApi };
    GoodsReceiptServices services()
    {
        return { { orders, purchases, receivements, warehouses }, stock };
    }
};

GoodsReceiptGalleryRepositories &repositories()
{
    static auto *all = new GoodsReceiptGalleryRepositories;
    return *all;
}

OrderItemReservation waiting(const QString &order, const QString &number, qint64 quantity)
{
    return { order, order + QStringLiteral("-1"), number, quantity,
        SalesReservationTypeENUM::purchaseorder };
}

PurchaseOrderItem line(const QString &uid, const QString &sku, const QString &name,
    qint64 ordered, qint64 received, qint64 sortOrder)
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

PurchaseOrderReceivementState shownState(ReceivementModeENUM mode, bool existing)
{
    PurchaseOrder order;
    order.purchaseOrderUid = QStringLiteral("gallery-po");
    order.storeUid = QStringLiteral("demo-store");
    order.purchaseNumber = QStringLiteral("6120");
    order.supplierName = QStringLiteral("Nordic Wholesale AS");
    PurchaseOrderItem phone = line(QStringLiteral("phone"), QStringLiteral("PHN-X2"),
        QStringLiteral("Mobiltelefon X2"), 300, 0, 1);
    phone.productSerialNoRequired = SerialNoRequiredENUM::onReceive;
    phone.reservations = { waiting(QStringLiteral("o3"), QStringLiteral("420103"), 100) };
    PurchaseOrderItem bundle = line(QStringLiteral("bundle"), QStringLiteral("BND-1"),
        QStringLiteral("Desk bundle"), 200, 0, 2);
    PurchaseOrderItem mat = line(QStringLiteral("mat"), QStringLiteral("MAT-1"),
        QStringLiteral("Desk mat"), 200, 0, 3);
    PurchaseOrderItem lamp = line(QStringLiteral("lamp"), QStringLiteral("LMP-1"),
        QStringLiteral("Desk lamp"), 200, 0, 4);
    for (PurchaseOrderItem *child : { &mat, &lamp }) {
        child->purchaseOrderItemLinks
            << PurchaseOrderItemLink { bundle.purchaseOrderItemUid, PurchaseOrderLinkTypeResponseENUM::package };
        bundle.purchaseOrderItemLinks << PurchaseOrderItemLink { child->purchaseOrderItemUid,
            PurchaseOrderLinkTypeResponseENUM::packageComponent };
    }
    PurchaseOrderItem cable = line(QStringLiteral("cable"), QStringLiteral("CAB-200"),
        QStringLiteral("USB-C cable 2 m"), 1000, 0, 5);
    cable.reservations = { waiting(QStringLiteral("o1"), QStringLiteral("420101"), 200),
        waiting(QStringLiteral("o2"), QStringLiteral("420102"), 300) };
    PurchaseOrderItem done = line(QStringLiteral("kaffe"), QStringLiteral("KAF-500"),
        QStringLiteral("Kaffe 500 g"), 500, 500, 6);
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
        if (row.itemUid() == u"phone" && mode == ReceivementModeENUM::receive) {
            row.inputDetails.quantity = 200;
            row.inputDetails.serialnumbers = { QStringLiteral("SN-7781"), QStringLiteral("SN-7782") };
        }
        if (row.itemUid() == u"cable") {
            row.inputDetails.quantity = 500;
            row.inputDetails.note = QStringLiteral("Two boxes damaged");
            if (mode == ReceivementModeENUM::confirm)
                row.inputDetails.selectedReservations = { row.item.reservations.first() };
        }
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
        s.supplierOrderReference = receipt.supplierOrderReference;
        s.expectedDispatch = QDateTime(QDate(2026, 12, 18), QTime(22, 59, 59), Qt::UTC);
        s.expectedArrival = QDateTime(QDate(2026, 12, 21), QTime(22, 59, 59), Qt::UTC);
    }
    return s;
}

QWidget *receiptDialog(ReceivementModeENUM mode, bool existing)
{
    auto &r = repositories();
    auto *cubit = new PurchaseOrderReceivementCubit(
        shownState(mode, existing), r.services().repositories);
    auto *dialog = new PurchaseOrderReceivementDialog(cubit, r.services(), nullptr);
    dialog->resize(1280, 760);
    return dialog;
}

QWidget *reservationDialog()
{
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

QWidget *optionsDialog(bool fullyReceived)
{
    PurchaseOrder order = shownState(ReceivementModeENUM::receive, false).purchaseOrder.data.value();
    for (PurchaseOrderItem &item : order.items)
        item.quantityReceived = fullyReceived ? item.quantityOrdered : item.quantityOrdered / 2;
    auto *dialog = new PurchaseOrderReceivementCreatedOptionsDialog(nullptr, order,
        confirmedDelivery(QStringLiteral("NW-CONF-3"), 1),
        { repositories().receivements, {}, [] { return true; } }, nullptr);
    dialog->resize(460, 420);
    return dialog;
}

QWidget *emailDialog()
{
    auto *dialog = new SendReceivementToEmailDialog(confirmedDelivery(QStringLiteral("NW-CONF-3"), 1),
        QStringLiteral("demo-store"), QStringLiteral("orders@nordicwholesale.no"),
        repositories().receivements, nullptr);
    dialog->resize(620, 620);
    return dialog;
}

} // namespace

QList<GallerySection> goodsReceiptGallerySections()
{
    return {
        { QStringLiteral("goods-receipt-receive"), QStringLiteral("Goods receipt: receive"),
            [] { return receiptDialog(ReceivementModeENUM::receive, false); } },
        { QStringLiteral("goods-receipt-confirm-new"), QStringLiteral("Goods receipt: new confirmation"),
            [] { return receiptDialog(ReceivementModeENUM::confirm, false); } },
        { QStringLiteral("goods-receipt-confirm-existing"),
            QStringLiteral("Goods receipt: existing confirmation"),
            [] { return receiptDialog(ReceivementModeENUM::confirm, true); } },
        { QStringLiteral("goods-receipt-reservations"), QStringLiteral("Goods receipt: reservations"),
            reservationDialog },
        { QStringLiteral("goods-receipt-list-receive"),
            QStringLiteral("Goods receipt: confirmed deliveries to receive"),
            [] { return listDialog(ReceivementModeENUM::receive); } },
        { QStringLiteral("goods-receipt-list-confirm"), QStringLiteral("Goods receipt: confirmed deliveries"),
            [] { return listDialog(ReceivementModeENUM::confirm); } },
        { QStringLiteral("goods-receipt-options-received"),
            QStringLiteral("Goods receipt: after-receipt options, fully received"),
            [] { return optionsDialog(true); } },
        { QStringLiteral("goods-receipt-options-partial"),
            QStringLiteral("Goods receipt: after-receipt options, partial"),
            [] { return optionsDialog(false); } },
        { QStringLiteral("goods-receipt-email"), QStringLiteral("Goods receipt: e-mail to the supplier"),
            emailDialog },
    };
}
