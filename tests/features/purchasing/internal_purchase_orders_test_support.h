/*
 * Builds on the signed-in purchasing harness with an internal order demo registered afresh on its
 * backend. A test hands internalRepositories() to the screen it opens and gets the order to show
 * from orderIn(), which drives the same backend through the repositories. orderIn() clears the
 * request log near its end, so a test can look up the screen's own requests there with
 * orderPath().
 */
#pragma once
// The internal purchase order screens over the real repositories against the
// demo tenant, with its demo orders between Bergen and Trondheim, and the
// steps that bring a fresh order to a chosen status through the backend.

#include "data/repository/internal_purchase_repository.h"
#include "data/repository/stock_repository.h"
#include "demo_internal_purchase_orders.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_repositories.h"
#include "purchasing_test_support.h"

namespace testing {

struct InternalOrdersHarness : PurchasingHarness {
    InternalPurchaseRepository internalPurchases { demo.api() };
    StockRepository stock { demo.api() };
    // Registered again over the demo tenant's: this one's state is ours.
    std::shared_ptr<standin::InternalPurchaseOrderDemo> ipo
        = standin::registerInternalPurchaseOrderDemo(demo.backend());

    static QString organization() { return QStringLiteral("demo-organization"); }
    static QString bergen() { return QStringLiteral("demo-store-bergen"); }
    static QString trondheim() { return QStringLiteral("demo-store-trondheim"); }
    static QString trondheimWarehouse() { return QStringLiteral("demo-warehouse-trondheim"); }
    static QString bergenWarehouse() { return QStringLiteral("demo-warehouse-bergen"); }

    // Made locally without a request. Fields not set here keep their defaults.
    static Store store(const QString &uid, const QString &name, const QString &defaultWarehouse)
    {
        Store s;
        s.storeUid = uid;
        s.name = name;
        s.organizationUid = organization();
        s.defaultWarehouseUid = defaultWarehouse;
        return s;
    }
    static Store trondheimStore()
    {
        return store(trondheim(), QStringLiteral("Demo Store Trondheim"), trondheimWarehouse());
    }
    static Store bergenStore()
    {
        return store(bergen(), QStringLiteral("Demo Store Bergen"), bergenWarehouse());
    }

    InternalPurchaseOrderRepositories internalRepositories()
    {
        return { internalPurchases, stores, warehouses, stock, products };
    }

    // A new order from Trondheim to Bergen with one line per quantity (whole
    // units), taken to `status` through the backend; each line is sent with
    // its entry of `sent` (hundredths) from Trondheim's main warehouse.
    InternalPurchaseOrder orderIn(
        InternalPurchaseOrderStatusENUM status, QList<qint64> orderedUnits, QList<qint64> sent = {})
    {
        using S = InternalPurchaseOrderStatusENUM;
        const QString t = DemoTenant::tenant();
        InternalPurchaseOrderCreate create;
        create.sendingStoreUid = trondheim();
        create.receivingStoreUid = bergen();
        // The receiving store also creates the order: Trondheim sends, Bergen asks and receives.
        create.creatingStoreUid = bergen();
        InternalPurchaseOrder order
            = await(internalPurchases.createInternalPurchaseOrder(create, organization(), t));
        const QString uid = order.internalPurchaseOrderUid;
        const QStringList products { QStringLiteral("demo-product-bergans-letto-jakke"),
            QStringLiteral("demo-product-devold-ullsokker"),
            QStringLiteral("demo-product-swix-v40"),
            QStringLiteral("demo-product-scanpan-stekepanne-28") };
        for (int i = 0; i < orderedUnits.size(); ++i) {
            InternalPurchaseOrderItemCreate line;
            // With four products a fifth quantity starts over: {1, 2, 3, 4, 5} puts both 1 and 5
            // on the first product, as two lines.
            line.productUid = products.at(i % products.size());
            // 3 units are ordered as 300. `sent` is not scaled, so sending them all takes 300
            // there.
            line.quantityOrdered = orderedUnits.at(i) * 100;
            await(internalPurchases.createInternalPurchaseOrderItem(line, uid, organization(), t));
        }
        // Keeps the backend's answer in `order`, since the loop below reads its status and its
        // lines.
        const auto to = [&](S next) {
            InternalPurchaseOrderUpdate update;
            update.status = next;
            order = await(internalPurchases.updateInternalPurchaseOrderDetails(
                update, uid, organization(), t));
        };
        const QList<S> path { S::readyForConfirmation, S::preparingForShipment, S::inTransit,
            S::arrived };
        for (S next : path) {
            // Checked before each step, so asking for the status of a new order moves nothing. A
            // status that is never met lets the loop run on to arrived.
            if (order.status == status)
                break;
            // Lines are sent while the order is still preparing for shipment. An order that stops
            // earlier never gets here, and its `sent` has no effect.
            if (next == S::inTransit) {
                const auto lines = order.items;
                // Matched by position up to the shorter list: {100} on three lines sends the first
                // and leaves two unsent.
                for (int i = 0; i < lines.size() && i < sent.size(); ++i) {
                    if (sent.at(i) == 0)
                        continue;
                    InternalPurchaseOrderItemSend send;
                    send.quantitySent = sent.at(i);
                    send.serialnumbers = QList<QString> {};
                    send.shipFromWarehouseUid = trondheimWarehouse();
                    await(internalPurchases.sendInternalPurchaseOrderItem(
                        send, lines.at(i).internalPurchaseOrderItemUid, uid, organization(), t));
                }
            }
            to(next);
        }
        // The read below comes after the clearing, so it is not among the requests dropped here.
        backend().clearRequests();
        return await(internalPurchases.getInternalPurchaseOrderDetails(uid, organization(), t));
    }

    // `tail` is appended as it is and brings its own slash: "x" with "/items" ends in
    // internal-purchase-orders/x/items.
    QString orderPath(const QString &uid, const QString &tail = {}) const
    {
        return QStringLiteral("/tenants/demo-tenant/organizations/demo-organization/"
                              "internal-purchase-orders/")
            + uid + tail;
    }
};

} // namespace testing
