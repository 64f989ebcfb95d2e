#pragma once
// The demo tenant's goods receipts, kept per backend over the purchase
// orders of demo_purchase_orders.cpp: a receipt created, changed or deleted
// (and each of its items) moves the purchase order lines' received
// quantities and the order's status, and what was received moves the
// store's stock in the receipt's warehouse; a confirmed delivery is listed
// on its lines without counting as received. A receipt's e-mail to the
// supplier is accepted (the request log keeps it). Sales-order reservations moved to a
// purchase order line or a receipt item show on them.
//
// "demo-po-receipt" (number 6120, sent to its supplier) has a
// serial-numbered phone line, a package with two components and a cable
// line that two sales orders wait for; "demo-receivement-waiting" is its
// confirmed delivery of five cables, promised to the first of them. The
// sales orders' mobile numbers sit on the contact, the customer address and
// the invoice address. "demo-po-partial" keeps its one confirmed delivery.

#include "standin_backend.h"

#include "wire/catalogue/purchase_order_schemas.h"
#include "wire/catalogue/receivement_schemas.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

namespace standin {

// The backend's purchase orders by uid (demo_purchase_orders.cpp); none
// before they are registered.
QMap<QString, wire::PurchaseOrderResponseSchema> *demoPurchaseOrders(const Backend &backend);
// Its line prices and totals worked out again after a change.
void recomputeDemoPurchaseOrder(wire::PurchaseOrderResponseSchema &order);

struct GoodsReceiptDemo {
    QString purchaseOrderUid = QStringLiteral("demo-po-receipt");
    QString phoneLine = QStringLiteral("demo-po-receipt-phone");
    QString bundleLine = QStringLiteral("demo-po-receipt-bundle");
    QString lampLine = QStringLiteral("demo-po-receipt-lamp");
    QString matLine = QStringLiteral("demo-po-receipt-mat");
    QString cableLine = QStringLiteral("demo-po-receipt-cable");
    QString waitingReceivement = QStringLiteral("demo-receivement-waiting");
    // The sales orders waiting for the goods: mobile on the contact, on the
    // customer address, on the invoice address.
    QString contactOrder = QStringLiteral("demo-receipt-order-contact");
    QString addressOrder = QStringLiteral("demo-receipt-order-address");
    QString invoiceOrder = QStringLiteral("demo-receipt-order-invoice");
};

void registerGoodsReceiptDemo(Backend &backend);
// The purchase order lines' and receipt items' side of a reservations
// request: the one reservations route (demo_customer_reservations.cpp) calls
// it after the order book has moved the sales lines.
void moveDemoReservations(const Backend &backend, const QJsonObject &body);
// The receipts the backend holds now (every purchase order).
QList<wire::ReceivementResponseSchema> demoReceivements(const Backend &backend);

} // namespace standin
