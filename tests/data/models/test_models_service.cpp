// Service order and return-to-supplier (RMA) records: conversion, totals,
// images and the request bodies.

#include "data/models/rma/rma_order_model.h"
#include "data/models/service/service_order_model.h"
#include "data/models/service/service_request_model.h"
#include "test_models_support.h"
#include "test_registry.h"

using namespace modelstest;

namespace {
// Takes the object by value, so the caller's own object is untouched. insert() replaces a key that
// is already there, so an audit field set by the caller would be lost.
QJsonObject audit(QJsonObject object)
{
    object.insert(u"createdAt"_qs, u"2025-01-01T08:00:00Z"_qs);
    object.insert(u"createdBy"_qs, u"u-1"_qs);
    object.insert(u"lastModifiedAt"_qs, u"2025-01-02T08:00:00Z"_qs);
    object.insert(u"lastModifiedBy"_qs, u"u-2"_qs);
    return object;
}

// Quantities are in hundredths of a unit, so 100 is one piece. price is the agreed price,
// originalPrice the regular one. totalPrice is 0 on the wire whatever the arguments are, so any
// other total in a test must have been calculated.
QJsonObject serviceItemJson(qint64 price, qint64 originalPrice, qint64 quantity)
{
    return audit({ { u"serviceOrderItemUid"_qs, u"si-1"_qs }, { u"serviceOrderUid"_qs, u"so-1"_qs },
        { u"warehouseUid"_qs, u"wh-1"_qs }, { u"tenantUserUid"_qs, u"tu-1"_qs },
        { u"productUid"_qs, u"prod-1"_qs }, { u"salesOrderUid"_qs, u""_qs },
        { u"quantity"_qs, quantity }, { u"name"_qs, u"Fuse"_qs }, { u"sku"_qs, u"F-1"_qs },
        { u"price"_qs, price }, { u"costPrice"_qs, 100 }, { u"originalPrice"_qs, originalPrice },
        { u"totalPrice"_qs, 0 }, { u"totalCostPrice"_qs, 0 }, { u"serialNumber"_qs, u""_qs },
        { u"note"_qs, u""_qs }, { u"tenantUserDisplayName"_qs, u"Kari"_qs } });
}

// Uses the uid as the name too. The MIME type is what separates pictures from other files in the
// tests.
QJsonObject asset(const QString &uid, const QString &mimeType)
{
    return { { u"assetUid"_qs, uid }, { u"name"_qs, uid }, { u"description"_qs, u""_qs },
        { u"isPublic"_qs, false }, { u"publicUrl"_qs, u""_qs }, { u"mimeType"_qs, mimeType } };
}

// A service order with one item; the caller picks the assets. URGENT is a text that PriorityENUM
// has no value for, which lets a test check the fallback.
QJsonObject serviceOrderJson(const QJsonArray &assets)
{
    QJsonObject json
        = audit({ { u"serviceOrderUid"_qs, u"so-1"_qs }, { u"tenantUid"_qs, u"t-1"_qs },
            { u"storeUid"_qs, u"store-1"_qs }, { u"orderProductLineUid"_qs, u"ol-1"_qs },
            { u"orderUid"_qs, u"o-1"_qs }, { u"customerUid"_qs, u"cust-1"_qs },
            { u"createdFromStoreUid"_qs, u"store-1"_qs }, { u"assignedUserUid"_qs, u"tu-1"_qs },
            { u"assignedUserDisplayName"_qs, u"Kari"_qs }, { u"serviceTypeUid"_qs, u"st-1"_qs },
            { u"serviceTypeName"_qs, u"Repair"_qs }, { u"serviceStatusUid"_qs, u"ss-2"_qs },
            { u"serviceStatusName"_qs, u"Waiting for parts"_qs },
            { u"serviceState"_qs, u"IN_PROGRESS"_qs }, { u"title"_qs, u"Lamp flickers"_qs },
            { u"serviceNumber"_qs, u"S-5"_qs }, { u"externalServiceNumber"_qs, u""_qs },
            { u"description"_qs, u""_qs }, { u"locationLabel"_qs, u"Shelf 3"_qs },
            { u"priority"_qs, u"URGENT"_qs }, { u"requiresPriceEstimate"_qs, true },
            { u"estimatedPrice"_qs, 50000 }, { u"maxPrice"_qs, 80000 },
            { u"readyAtEstimate"_qs, u"2025-01-10T12:00:00Z"_qs },
            { u"readyAtNeeded"_qs, u"2025-01-12T12:00:00Z"_qs }, { u"publicPageHash"_qs, u"h"_qs },
            { u"warranty"_qs, false },
            { u"totals"_qs,
                QJsonObject {
                    { u"grandTotal"_qs, 0 }, { u"partsTotal"_qs, 0 }, { u"workTotal"_qs, 0 } } },
            { u"rmaOrderItemUid"_qs, u""_qs }, { u"rmaOrderUid"_qs, u""_qs } });
    // No agreed price, a regular price of 4990 and one whole unit.
    json[u"items"] = QJsonArray { serviceItemJson(0, 4990, 100) };
    json[u"assets"] = assets;
    return json;
}

// The item uid is made from the product uid, so two lines for prod-42 both get ri-prod-42. The
// unit price stays 21000 whatever line price is passed: 42000 for a quantity of 200, which is two
// units, agrees with it, but a line of 5000 for one unit does not.
QJsonObject rmaItemJson(const QString &productUid, qint64 quantity, qint64 linePrice)
{
    return { { u"requestedQuantity"_qs, quantity }, { u"productUid"_qs, productUid },
        { u"sku"_qs, u"L-42"_qs }, { u"name"_qs, u"Lantern"_qs }, { u"supplierSku"_qs, u"LY-9"_qs },
        { u"serialNumber"_qs, u""_qs }, { u"requestedUnitPrice"_qs, 21000 },
        { u"requestedLinePrice"_qs, linePrice }, { u"note"_qs, u""_qs },
        { u"warehouseUid"_qs, u"wh-1"_qs }, { u"createdAt"_qs, u"2025-01-01T08:00:00Z"_qs },
        { u"lastModifiedAt"_qs, u"2025-01-01T08:00:00Z"_qs }, { u"createdBy"_qs, u""_qs },
        { u"lastModifiedBy"_qs, u""_qs }, { u"rmaOrderItemUid"_qs, u"ri-"_qs + productUid },
        { u"serviceOrderUid"_qs, u""_qs }, { u"originalPurchaseNumber"_qs, u""_qs },
        { u"supplierReferenceNumber"_qs, u""_qs } };
}

// Has no sentToSupplierAt key; a test that needs one adds it to the result.
QJsonObject rmaJson(const QJsonArray &items)
{
    return { { u"note"_qs, u""_qs }, { u"storeUid"_qs, u"store-1"_qs },
        { u"storeName"_qs, u"Bergen"_qs }, { u"supplierUid"_qs, u"sup-1"_qs },
        { u"supplierName"_qs, u"Lys AS"_qs }, { u"supplierReference"_qs, u"SR"_qs },
        { u"ourReference"_qs, u"OR"_qs }, { u"reason"_qs, u"Broken"_qs },
        { u"status"_qs, u"WAITING_FOR_APPROVAL"_qs }, { u"rmaNumber"_qs, u"R-7"_qs },
        { u"items"_qs, items }, { u"createdAt"_qs, u"2025-01-01T08:00:00Z"_qs },
        { u"lastModifiedAt"_qs, u"2025-01-01T08:00:00Z"_qs }, { u"createdBy"_qs, u""_qs },
        { u"lastModifiedBy"_qs, u""_qs }, { u"rmaOrderUid"_qs, u"rma-1"_qs } };
}
} // namespace

// The class holds no state. Apart from itemTotals(), which takes its rows from itemTotals_data(),
// each slot builds its own records and does not depend on the others having run.
class TestModelsService : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void serviceOrderFromWire()
    {
        const ServiceOrder order = ServiceOrder::fromZaduCore(
            wire::ServiceOrderResponseSchema::fromJson(serviceOrderJson(
                { asset(u"a-1"_qs, u"application/pdf"_qs), asset(u"a-2"_qs, u"image/jpeg"_qs) })));
        QCOMPARE(order.serviceState, ServiceStateENUM::inProgress);
        // The unknown text ends up as unknown, while the rest of the order is still converted.
        QCOMPARE(order.priority, PriorityENUM::unknown);
        QCOMPARE(order.assignedUserDisplayName, QStringLiteral("Kari"));
        QCOMPARE(order.items.size(), 1);
        QCOMPARE(order.items[0].originalPrice, 4990);
        QCOMPARE(order.assets.size(), 2);
        // imageAssets() picks by MIME type. The PDF stays in assets but is left out here, so index
        // 0 is the second asset, a-2.
        QCOMPARE(order.imageAssets().size(), 1);
        QCOMPARE(order.imageAssets()[0].assetUid, QStringLiteral("a-2"));
        QVERIFY(order.hasImages());

        // hasImages() asks about pictures, not about assets: one PDF makes the asset list
        // non-empty, but the answer is still no.
        const ServiceOrder pdfsOnly
            = ServiceOrder::fromZaduCore(wire::ServiceOrderResponseSchema::fromJson(
                serviceOrderJson({ asset(u"a-1"_qs, u"application/pdf"_qs) })));
        QVERIFY(!pdfsOnly.hasImages());
        // An absent list is a different input from an empty one. Both keys are taken out, and the
        // conversion has to give empty lists for them.
        QJsonObject noLists = serviceOrderJson({});
        noLists.remove(u"items");
        noLists.remove(u"assets");
        const ServiceOrder bare
            = ServiceOrder::fromZaduCore(wire::ServiceOrderResponseSchema::fromJson(noLists));
        QVERIFY(bare.items.isEmpty());
        QVERIFY(!bare.hasImages());
    }

    // Quantities in part units count exactly: 1,5 units cost 1,5 unit prices.
    void itemTotals_data()
    {
        // The total is in the same unit as the prices: price times quantity divided by 100.
        QTest::addColumn<qint64>("price");
        QTest::addColumn<qint64>("originalPrice");
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<qint64>("total");

        // A price of 0 means that none was agreed, not that the part is free, so the regular price
        // is used: 4990 * 100 / 100.
        QTest::newRow("no agreed price: the regular one")
            << qint64(0) << qint64(4990) << qint64(100) << qint64(4990);
        QTest::newRow("the agreed price wins")
            << qint64(3000) << qint64(4990) << qint64(100) << qint64(3000);
        // 3000 * 150 / 100 is 4500; cutting the quantity to whole units first would give 3000.
        QTest::newRow("one and a half units")
            << qint64(3000) << qint64(0) << qint64(150) << qint64(4500);
        // 4999 * 250 / 100 is 12497.5, and the half is rounded up. Plain integer division would
        // give 12497, so the rounding has to be part of the calculation and come at its end.
        QTest::newRow("two and a half units, rounded")
            << qint64(4999) << qint64(0) << qint64(250) << qint64(12498);
        // The fallback and the rounding together: 4990 * 25 / 100 is 1247.5, which becomes 1248.
        QTest::newRow("a quarter unit") << qint64(0) << qint64(4990) << qint64(25) << qint64(1248);
    }

    void itemTotals()
    {
        QFETCH(qint64, price);
        QFETCH(qint64, originalPrice);
        QFETCH(qint64, quantity);
        QFETCH(qint64, total);
        // The wire totalPrice of 0 goes through the conversion as well, so the check below fails
        // if totalPrice() merely hands back what was sent.
        const ServiceOrderItem item
            = ServiceOrderItem::fromZaduCore(wire::ServiceOrderItemResponseSchema::fromJson(
                serviceItemJson(price, originalPrice, quantity)));
        QCOMPARE(item.totalPrice(), total);
    }

    // Three conversions that do not depend on each other: an event with its notifications, an
    // hours entry, and a service type with its statuses.
    void eventsHoursAndTypes()
    {
        const QJsonObject event = audit({ { u"serviceEventUid"_qs, u"se-1"_qs },
            { u"serviceOrderUid"_qs, u"so-1"_qs }, { u"serviceStatusUid"_qs, u"ss-3"_qs },
            { u"tenantUserUid"_qs, u"tu-1"_qs }, { u"tenantUserDisplayName"_qs, u"Kari"_qs },
            { u"note"_qs, u"Ready"_qs }, { u"visibility"_qs, u"PUBLIC"_qs },
            { u"notifications"_qs,
                QJsonArray { QJsonObject { { u"notificationUid"_qs, u"n-1"_qs },
                    { u"type"_qs, u"SMS"_qs }, { u"state"_qs, u"COMPLETE"_qs },
                    { u"recipient"_qs, u"+4790000000"_qs } } } } });
        const ServiceEvent converted
            = ServiceEvent::fromZaduCore(wire::ServiceEventResponseSchema::fromJson(event));
        QCOMPARE(converted.visibility, VisibilityENUM::public_);
        // Compared by value: the uid, the type turned from text into the enum, and the recipient.
        QCOMPARE(converted.notifications,
            (QList<ServiceEventNotification> {
                { u"n-1"_qs, MessageTypeENUM::sms, u"+4790000000"_qs } }));

        // salesOrderUid is two blanks here rather than empty text. hasSalesOrder() has to treat
        // that as no sales order, so a test for an empty string alone would not be enough.
        QJsonObject hours = audit({ { u"serviceHoursUid"_qs, u"sh-1"_qs },
            { u"serviceOrderUid"_qs, u"so-1"_qs }, { u"tenantUserUid"_qs, u"tu-1"_qs },
            { u"note"_qs, u""_qs }, { u"serviceDate"_qs, u"2025-01-03T00:00:00Z"_qs },
            { u"usedMinutes"_qs, 90 }, { u"billedMinutes"_qs, 60 }, { u"hourPrice"_qs, 90000 },
            { u"totalPrice"_qs, 90000 }, { u"tenantUserDisplayName"_qs, u"Kari"_qs },
            { u"hourlyRateUid"_qs, u"hr-1"_qs }, { u"salesOrderUid"_qs, u"  "_qs } });
        QVERIFY(!ServiceHoursEntry::fromZaduCore(wire::ServiceHoursResponseSchema::fromJson(hours))
                     .hasSalesOrder());
        // The same entry with a real uid, so the uid is the only thing that changes the answer.
        hours[u"salesOrderUid"] = QStringLiteral("o-9");
        QVERIFY(ServiceHoursEntry::fromZaduCore(wire::ServiceHoursResponseSchema::fromJson(hours))
                    .hasSalesOrder());

        // The status with position 2 comes before the one with position 1. The conversion keeps
        // that order, so code that wants the statuses by position has to sort them itself.
        const QJsonObject type { { u"serviceTypeUid"_qs, u"st-1"_qs },
            { u"tenantUid"_qs, u"t-1"_qs }, { u"name"_qs, u"Repair"_qs },
            { u"deprecated"_qs, false },
            { u"serviceStatuses"_qs,
                QJsonArray { QJsonObject { { u"serviceStatusUid"_qs, u"ss-2"_qs },
                                 { u"serviceStatusName"_qs, u"Waiting"_qs }, { u"position"_qs, 2 },
                                 { u"state"_qs, u"IN_PROGRESS"_qs } },
                    QJsonObject { { u"serviceStatusUid"_qs, u"ss-1"_qs },
                        { u"serviceStatusName"_qs, u"New"_qs }, { u"position"_qs, 1 },
                        { u"state"_qs, u"NOT_STARTED"_qs } } } } };
        const ServiceType serviceType
            = ServiceType::fromZaduCore(wire::ServiceTypeResponseSchema::fromJson(type));
        QCOMPARE(serviceType.serviceStatuses[0].serviceStatusUid,
            QStringLiteral("ss-2")); // answer order
        QCOMPARE(serviceType.serviceStatuses[1].state, ServiceStateENUM::notStarted);
    }

    // In these requests an optional without a value gives no key in the body, which is different
    // from sending the key with empty text.
    void serviceRequests()
    {
        // No number is given for the quantity, yet 100 is sent: a new item counts as one whole
        // unit.
        const QJsonObject item = body(
            ServiceOrderItemCreate { u"prod-1"_qs, u"wh-1"_qs, 4990, std::nullopt }.toZaduCore());
        QCOMPARE(item.value(u"quantity").toInteger(), 100);
        QVERIFY(!item.contains(u"serviceOrderItemUid"));
        QVERIFY(!item.contains(u"note"));

        // The whole body is compared, so an extra key would fail. Changing the quantity to three
        // units must not send a price along with it.
        QCOMPARE(body(ServiceOrderItemUpdate { std::nullopt, 300 }.toZaduCore()),
            (QJsonObject { { u"quantity"_qs, 300 } }));
        QCOMPARE(body(ServiceOrderItemUpdate { 2500, 100 }.toZaduCore()),
            (QJsonObject { { u"price"_qs, 2500 }, { u"quantity"_qs, 100 } }));

        // The list is set but empty, and that still gives no notifications in the request.
        ServiceEventCreate event { u"Ready"_qs, u"ss-3"_qs, VisibilityENUM::public_,
            QList<MessageTypeENUM> {} };
        QVERIFY(!event.toZaduCore().notifications.has_value());
        event.notifications
            = QList<MessageTypeENUM> { MessageTypeENUM::sms, MessageTypeENUM::email };
        const QJsonObject sent = body(event.toZaduCore());
        // The enum values become their wire texts and keep the order of the list.
        QCOMPARE(sent.value(u"notifications").toArray(), (QJsonArray { u"SMS"_qs, u"EMAIL"_qs }));
        QCOMPARE(sent.value(u"visibility").toString(), QStringLiteral("PUBLIC"));
        QVERIFY(!sent.contains(u"serviceEventUid"));

        ServiceOrderSearch search;
        // The time of day is dropped: 13:00 on 5 January is sent as 2025-01-05 below.
        search.fromCreatedDate = QDateTime(QDate(2025, 1, 5), QTime(13, 0));
        QVERIFY(!search.toZaduCore().priorities.has_value());
        QVERIFY(!search.toZaduCore().serviceStates.has_value());
        // PriorityENUM::none is a priority that can be searched for and is sent as NONE; it is not
        // the same as leaving the priorities unset.
        search.priorities = QList<PriorityENUM> { PriorityENUM::highest, PriorityENUM::none };
        QCOMPARE(body(search.toZaduCore()).value(u"priorities").toArray(),
            (QJsonArray { u"HIGHEST"_qs, u"NONE"_qs }));
        QCOMPARE(body(search.toZaduCore()).value(u"fromCreatedDate").toString(),
            QStringLiteral("2025-01-05"));

        // Only three fields are filled. A field left alone, such as locationLabel, must not
        // appear, and an order that is yet to be created has no serviceOrderUid to send.
        ServiceOrderCreate create;
        create.serviceTypeUid = QStringLiteral("st-1");
        create.title = QStringLiteral("Lamp flickers");
        create.priority = PriorityENUM::high;
        const QJsonObject sentCreate = body(create.toZaduCore());
        QCOMPARE(sentCreate.value(u"priority").toString(), QStringLiteral("HIGH"));
        QVERIFY(!sentCreate.contains(u"serviceOrderUid"));
        QVERIFY(!sentCreate.contains(u"locationLabel"));

        // Only the names of the fields are checked, not their values. The note is empty text
        // rather than unset, so its key is still sent. The service date is given in UTC and does
        // not depend on the zone of the machine.
        QCOMPARE(sortedKeys(body(ServiceHoursEntryCreate { u"hr-1"_qs,
                     QDateTime(QDate(2025, 1, 3), QTime(0, 0), Qt::UTC), 90, u""_qs, 60 }
                                     .toZaduCore())),
            (QStringList { u"billedMinutes"_qs, u"hourlyRateUid"_qs, u"note"_qs, u"serviceDate"_qs,
                u"usedMinutes"_qs }));
        QCOMPARE(body(ServiceOrderSalesOrderCreate { u"store-1"_qs }.toZaduCore()),
            (QJsonObject { { u"sellerStoreUid"_qs, u"store-1"_qs } }));
    }

    // prod-42 is on two lines, with quantities 200 and 100, which separates the methods that add
    // up lines from the one that picks a line.
    void rmaOrders()
    {
        const RMAOrder order = RMAOrder::fromZaduCore(
            wire::RMAOrderResponseSchema::fromJson(rmaJson({ rmaItemJson(u"prod-42"_qs, 200, 42000),
                rmaItemJson(u"prod-7"_qs, 100, 5000), rmaItemJson(u"prod-42"_qs, 100, 21000) })));
        QCOMPARE(order.status, RMAOrderStatusResponseENUM::waitingForApproval);
        QVERIFY(!order.sentToSupplierAt.has_value());
        // The sum of the line prices: 42000 + 5000 + 21000. Unit price times quantity would give
        // 84000 instead, as the prod-7 line also has a unit price of 21000.
        QCOMPARE(order.totalRequestedAmount(), 68000);
        // Adds both lines of the product, 200 + 100, which is three units. A product that is not
        // on the order gives 0 rather than an error.
        QCOMPARE(order.getQuantityRequestedOfItem(u"prod-42"_qs), 300);
        QCOMPARE(order.getQuantityRequestedOfItem(u"prod-none"_qs), 0);
        // getItem() returns the first matching line, so its 200 is not the quantity for the whole
        // product. The result is optional and has to be checked before use when the product may be
        // missing.
        QCOMPARE(order.getItem(u"prod-42"_qs)->requestedQuantity, 200);
        QVERIFY(!order.getItem(u"prod-none"_qs).has_value());
        // The amount is in hundredths and shown with a decimal comma, so 42000 reads as 420,00.
        QCOMPARE(order.items[0].totalPrice().displayable(), QStringLiteral("420,00"));

        // The items key is taken out altogether; it has to read as an empty list, and the total of
        // no lines is 0.
        QJsonObject sent = rmaJson({});
        sent.remove(u"items");
        sent[u"status"] = QStringLiteral("LOST_IN_MAIL");
        // This value stays text and is not turned into a date, so the form with a blank and no
        // seconds comes through unchanged.
        sent[u"sentToSupplierAt"] = QStringLiteral("2025-01-05 10:00");
        const RMAOrder other = RMAOrder::fromZaduCore(wire::RMAOrderResponseSchema::fromJson(sent));
        QCOMPARE(other.status, RMAOrderStatusResponseENUM::unknown);
        QVERIFY(other.items.isEmpty());
        QCOMPARE(other.totalRequestedAmount(), 0);
        QCOMPARE(other.sentToSupplierAt, QStringLiteral("2025-01-05 10:00"));
    }

    void rmaRequests()
    {
        const QJsonObject create
            = body(RMAOrderCreate { u"store-1"_qs, u"sup-1"_qs, u"SR"_qs, u"OR"_qs, u"Broken"_qs }
                       .toZaduCore());
        // The five values given are the five keys sent; the exact size also catches a key that was
        // added by mistake.
        QCOMPARE(create.size(), 5);
        QVERIFY(!create.contains(u"note"));

        // One unit at 21000. The values without content give no keys, and an item that is yet to
        // be created has no rmaOrderItemUid to send.
        const QJsonObject item = body(
            RMAOrderItemCreate { 100, 21000, u"prod-42"_qs, std::nullopt, std::nullopt, u"wh-1"_qs }
                .toZaduCore());
        for (const char *key : { "rmaOrderItemUid", "originalPurchaseNumber",
                 "supplierReferenceNumber", "serialNumber" })
            QVERIFY2(!item.contains(QLatin1StringView(key)), key);

        // Without a status the key is left out, so the other fields can be changed without asking
        // for a new status.
        RMAOrderUpdate update { u""_qs, u"SR"_qs, u"OR"_qs, u"Broken"_qs, std::nullopt };
        QVERIFY(!body(update.toZaduCore()).contains(u"status"));
        // Requests have a status enum of their own, apart from the RMAOrderStatusResponseENUM used
        // when reading an order, so a status that was read cannot be passed on here as it is.
        update.status = RMAOrderStatusRequestENUM::sentToSupplier;
        QCOMPARE(body(update.toZaduCore()).value(u"status").toString(),
            QStringLiteral("SENT_TO_SUPPLIER"));
    }
};

ZADU_TEST(TestModelsService)
#include "test_models_service.moc"
