#pragma once
// The demo tenant's deliveries list (see demo_deliveries.cpp), and the
// small PDF the stand-in answers documents with.

#include "standin_backend.h"

#include "wire/sales/order_delivery_schemas.h"
#include "wire/sales/order_schemas.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace standin {

// A small real PDF of A4 pages with the lines on them, the first as the
// heading (Helvetica, nothing embedded: a few KB), and one of the title alone.
QByteArray demoDocumentPdf(const QStringList &lines);
QByteArray onePagePdf(const QString &title);
// Money and quantities (both in hundredths) as the documents write them:
// "1 234,50", and "2" or "1,50".
QString demoDocumentAmount(qint64 hundredths);
QString demoDocumentQuantity(qint64 hundredths);
// What an order's document says: its number, store, date, seller, customer,
// lines, totals and payments; with a delivery uid, the packing list of that
// delivery's lines.
QStringList orderDocumentLines(
    const wire::OrderResponseSchema &order, const QString &deliveryUid = {});

// Every kept delivery of every order, with the uid of its order.
QList<QPair<QString, wire::OrderDeliveryResponseSchema>> keptOrderDeliveries(
    const Backend &backend);

// The deliveries search and the packing lists; always served.
void registerDeliveriesSearchDemo(Backend &backend);
// The demo deliveries across the tenant's two stores (every state, both
// carriers, a delivered one, one of a parked order, booked timeslots), for
// the program and the tests that want them; their orders join the order
// book. Dated from `today`.
void seedDeliveriesDemo(Backend &backend, QDate today = QDate::currentDate());

} // namespace standin
