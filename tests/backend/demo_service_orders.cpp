// The demo tenant's service orders, kept per backend so that what the
// client creates, changes, assigns and moves on reads back.

#include "demo_service_orders.h"
#include "demo_service_assets.h"
#include "demo_service_work.h"

#include "core_api_routes.h"
#include "demo_deliveries.h"
#include "demo_domains.h"
#include "demo_order_credit.h"
#include "demo_orders_book.h"
#include "demo_warehouses.h"

#include "wire/parties/notification_schemas.h"
#include "wire/parties/service_event_schemas.h"
#include "wire/parties/service_hours_schemas.h"
#include "wire/parties/service_order_schemas.h"
#include "wire/parties/tenant_user_schemas.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <algorithm>

namespace standin {

namespace {

using wire::PriorityENUM;
using wire::ServiceStateENUM;

// One person of the demo tenant. The table below feeds both the names shown on assigned orders and
// the answer of the users route, so a user added there can be listed and resolved by name alike.
struct DemoUser {
    const char *uid;
    const char *name;
};
constexpr DemoUser kUsers[] = {
    { "demo-user-1001", "Demo Manager" },
    { "demo-user-1002", "Demo Seller" },
    { "demo-user-verksted", "Vera Verksted" },
};

// Looks the name up by exact uid. An empty or unknown uid gives an empty string, which is how
// clearing an assignment in apply also clears the display name.
QString userName(const QString &uid)
{
    for (const DemoUser &user : kUsers) {
        // Uids are plain ASCII and compared as Latin-1, while names are decoded as UTF-8 so that
        // Norwegian letters survive.
        if (uid == QLatin1String(user.uid))
            return QString::fromUtf8(user.name);
    }
    return {};
}

// Uids go through Latin-1 and must stay ASCII; names are UTF-8 literals such as "Venter på deler".
// The position, not the place in the list, decides which status comes first.
wire::ServiceStatusWithPosition status(
    const char *uid, const char *name, qint64 position, ServiceStateENUM state)
{
    wire::ServiceStatusWithPosition s;
    s.serviceStatusUid = QString::fromLatin1(uid);
    s.serviceStatusName = QString::fromUtf8(name);
    s.position = position;
    s.state = state;
    return s;
}

// The types are built afresh on each call, so callers may reorder or alter the list they get
// without touching anyone else's.
QList<wire::ServiceTypeResponseSchema> serviceTypes()
{
    wire::ServiceTypeResponseSchema repair;
    repair.serviceTypeUid = QString::fromLatin1(kDemoServiceTypeRepair);
    repair.tenantUid = QString::fromLatin1(kDemoTenant);
    repair.name = QStringLiteral("Reparasjon");
    // The statuses stand in the positions 2, 1, 4, 3. Code that wants the first status has to
    // compare positions: the first element here is "Under arbeid", while the first by position is
    // "Mottatt".
    repair.serviceStatuses = {
        status("demo-status-working", "Under arbeid", 2, ServiceStateENUM::inProgress),
        status("demo-status-received", "Mottatt", 1, ServiceStateENUM::notStarted),
        status("demo-status-done", "Ferdig", 4, ServiceStateENUM::complete),
        status("demo-status-parts", "Venter på deler", 3, ServiceStateENUM::inProgress),
    };
    wire::ServiceTypeResponseSchema warranty;
    warranty.serviceTypeUid = QString::fromLatin1(kDemoServiceTypeWarranty);
    warranty.tenantUid = repair.tenantUid;
    warranty.name = QStringLiteral("Garanti");
    warranty.serviceStatuses = {
        status("demo-status-warranty-new", "Registrert", 1, ServiceStateENUM::notStarted),
        status("demo-status-warranty-sent", "Sendt leverandør", 2, ServiceStateENUM::inProgress),
        status("demo-status-warranty-done", "Avsluttet", 3, ServiceStateENUM::complete),
    };
    // A type without statuses is a valid choice. firstStatus finds nothing for it, so a new order
    // of this type gets the type's name but no status.
    wire::ServiceTypeResponseSchema empty;
    empty.serviceTypeUid = QStringLiteral("demo-service-type-empty");
    empty.tenantUid = repair.tenantUid;
    empty.name = QStringLiteral("Uten statuser");
    empty.deprecated = true;
    return { repair, warranty, empty };
}

// Returns a copy, since the list searched is a temporary that is gone when the function returns.
// An unknown or empty uid gives nullopt, which the create route uses as its check that the type
// exists.
std::optional<wire::ServiceTypeResponseSchema> serviceType(const QString &uid)
{
    for (const auto &type : serviceTypes()) {
        if (type.serviceTypeUid == uid)
            return type;
    }
    return std::nullopt;
}

// The first status of a type by position.
std::optional<wire::ServiceStatusWithPosition> firstStatus(const wire::ServiceTypeResponseSchema &t)
{
    // On an empty list min_element returns the end iterator, which must not be dereferenced.
    if (t.serviceStatuses.isEmpty())
        return std::nullopt;
    // For the repair type the positions 2, 1, 4, 3 give "demo-status-received". If two statuses
    // shared the lowest position, the one listed earlier would win.
    return *std::min_element(t.serviceStatuses.cbegin(), t.serviceStatuses.cend(),
        [](const auto &a, const auto &b) { return a.position < b.position; });
}

// Times are stored in UTC; the report and the date filter turn them into local time where a
// person's calendar day matters.
wire::DateTime serviceNow()
{
    return wire::DateTime::fromQDateTime(QDateTime::currentDateTimeUtc());
}

// A missing key, a null and a value that is not a string all read as an empty string. Callers that
// must tell "absent" from "empty" have to ask body.contains first, as apply does.
QString text(const QJsonObject &body, const char *key)
{
    return body.value(QLatin1String(key)).toString();
}

// A missing key or a value that is not an array gives an empty list, which matches takes as "no
// filter".
template <class E> QList<E> enums(const QJsonObject &body, const char *key)
{
    QList<E> out;
    for (const QJsonValue &value : body.value(QLatin1String(key)).toArray())
        out << wire::enumFromJson<E>(value);
    return out;
}

// Elements that are not strings are kept as empty strings, so the list is as long as the array in
// the body.
QStringList texts(const QJsonObject &body, const char *key)
{
    QStringList out;
    for (const QJsonValue &value : body.value(QLatin1String(key)).toArray())
        out << value.toString();
    return out;
}

// The service order's report: its number, store, customer, type and
// status, what was asked, the parts and work with their prices, and the
// totals.
QByteArray serviceReportPdf(const wire::ServiceOrderResponseSchema &order, const QString &storeName,
    const QString &customerName)
{
    // The lines are printed in this order, one list entry to a line; empty strings make the blank
    // lines between the sections. The creation time is shown in local time, although it is stored
    // in UTC.
    QStringList lines { QStringLiteral("Serviceordre ") + order.serviceNumber, storeName,
        QStringLiteral("Dato: %1")
            .arg(order.createdAt.toQDateTime().toLocalTime().toString(
                QStringLiteral("dd.MM.yyyy HH:mm"))) };
    if (!customerName.isEmpty())
        lines << QStringLiteral("Kunde: ") + customerName;
    // Both values go into a single arg call, which replaces the markers in one pass. Chained calls
    // would treat a "%1" or "%2" inside a type name as a marker of its own.
    lines << QStringLiteral("%1: %2").arg(order.serviceTypeName, order.serviceStatusName);
    if (!order.assignedUserDisplayName.isEmpty())
        lines << QStringLiteral("Ansvarlig: ") + order.assignedUserDisplayName;
    lines << QString() << order.title;
    if (!order.description.isEmpty())
        lines << order.description;
    lines << QString();
    for (const auto &item : order.items) {
        // All four values are filled in at once for the same reason: product names and SKUs are
        // free text. The quantity is in hundredths of a unit, so it goes through
        // demoDocumentQuantity rather than being printed raw.
        lines << QStringLiteral("%1 x %2 (%3)   %4")
                     .arg(demoDocumentQuantity(item.quantity), item.name, item.sku,
                         demoDocumentAmount(item.totalPrice));
        if (!item.serialNumber.isEmpty())
            lines << QStringLiteral("     S/N ") + item.serialNumber;
    }
    lines << QString()
          << QStringLiteral("Deler: %1").arg(demoDocumentAmount(order.totals.partsTotal))
          << QStringLiteral("Arbeid: %1").arg(demoDocumentAmount(order.totals.workTotal))
          << QStringLiteral("Sum: %1").arg(demoDocumentAmount(order.totals.grandTotal));
    return demoDocumentPdf(lines);
}

} // namespace

// The state that all service order routes of one backend share. The route handlers hold it through
// shared pointers, while the registry by backend holds only a weak one. Orders, events and names
// are kept apart and joined by uid: events by service order, names by customer.
struct ServiceOrderBook {
    // Sorted by uid as text, so "demo-service-order-10" comes before "demo-service-order-2". The
    // search sorts its hits by creation time instead of relying on this order.
    QMap<QString, wire::ServiceOrderResponseSchema> byUid;
    QHash<QString, QString> customerNames; // what the free-text search also matches
    // Each list is kept oldest first, because new events are appended; the events route reverses a
    // copy for its answer.
    QHash<QString, QList<wire::ServiceEventResponseSchema>> events;
    // The last number handed out. It counts up and is not lowered by a deletion, so the uid of a
    // deleted order does not come back.
    int serial = 0;

    // Fills in what the body cannot set, then lets apply take over the rest. The body is not
    // checked here; the create route does that first. The returned reference points into byUid and
    // holds until that entry is removed or the map is replaced by a restore.
    wire::ServiceOrderResponseSchema &create(
        const QString &storeUid, const QJsonObject &body, const wire::DateTime &createdAt)
    {
        wire::ServiceOrderResponseSchema order;
        // Counting up before use makes the first order "demo-service-order-1" with the number
        // "S-1001". Both numbers come from the same counter and so stay in step.
        ++serial;
        order.serviceOrderUid = QStringLiteral("demo-service-order-%1").arg(serial);
        order.serviceNumber = QStringLiteral("S-%1").arg(1000 + serial);
        order.tenantUid = QString::fromLatin1(kDemoTenant);
        order.storeUid = storeUid;
        order.createdFromStoreUid = storeUid;
        order.createdAt = createdAt;
        order.createdBy = QStringLiteral("Demo Manager");
        apply(order, body);
        auto &stored = byUid[order.serviceOrderUid];
        stored = order;
        return stored;
    }

    // The keys the body holds replace the fields; a new type starts at its
    // first status.
    static void apply(wire::ServiceOrderResponseSchema &order, const QJsonObject &body)
    {
        // Each field is tested with contains first, so an absent key keeps the old value while a
        // key with an empty text or null clears it. That lets creation and the partial update of a
        // PUT share this function.
        if (body.contains(u"customerUid"))
            order.customerUid = text(body, "customerUid");
        // Sending the type the order already has must not throw it back to the start. An order at
        // "demo-status-parts" stays there when a PUT repeats the repair type, but goes to
        // "demo-status-warranty-new" when the type changes to warranty. The second half of the
        // condition gives a status to an order that has none yet.
        if (body.contains(u"serviceTypeUid")
            && (order.serviceTypeUid != text(body, "serviceTypeUid")
                || order.serviceStatusUid.isEmpty())) {
            order.serviceTypeUid = text(body, "serviceTypeUid");
            if (const auto type = serviceType(order.serviceTypeUid)) {
                order.serviceTypeName = type->name;
                // Uid, name and state are copied together, because the order carries all three and
                // the search filters on the state.
                if (const auto first = firstStatus(*type)) {
                    order.serviceStatusUid = first->serviceStatusUid;
                    order.serviceStatusName = first->serviceStatusName;
                    order.serviceState = first->state;
                }
            }
        }
        if (body.contains(u"orderProductLineUid"))
            order.orderProductLineUid = text(body, "orderProductLineUid");
        if (body.contains(u"title"))
            order.title = text(body, "title");
        if (body.contains(u"description"))
            order.description = text(body, "description");
        if (body.contains(u"priority"))
            order.priority = wire::enumFromJson<PriorityENUM>(body.value(u"priority"));
        if (body.contains(u"requiresPriceEstimate"))
            order.requiresPriceEstimate = body.value(u"requiresPriceEstimate").toBool();
        if (body.contains(u"warranty"))
            order.warranty = body.value(u"warranty").toBool();
        // JSON numbers are read as doubles and cut to whole numbers, so 1999.9 becomes 1999. A
        // value that is not a number gives 0.
        if (body.contains(u"estimatedPrice"))
            order.estimatedPrice = qint64(body.value(u"estimatedPrice").toDouble());
        if (body.contains(u"maxPrice"))
            order.maxPrice = qint64(body.value(u"maxPrice").toDouble());
        // A text that does not parse, the empty one included, resets the date to unset; this is
        // how a client clears an estimate.
        if (body.contains(u"readyAtEstimate"))
            order.readyAtEstimate
                = wire::DateTime::parse(text(body, "readyAtEstimate")).value_or(wire::DateTime());
        if (body.contains(u"readyAtNeeded"))
            order.readyAtNeeded
                = wire::DateTime::parse(text(body, "readyAtNeeded")).value_or(wire::DateTime());
        // The display name is derived here and not taken from the body, so uid and name change
        // together. An empty uid clears both; an unknown one is kept with an empty name.
        if (body.contains(u"assignedUserUid")) {
            order.assignedUserUid = text(body, "assignedUserUid");
            order.assignedUserDisplayName = userName(order.assignedUserUid);
        }
        if (body.contains(u"rmaOrderItemUid"))
            order.rmaOrderItemUid = text(body, "rmaOrderItemUid");
    }

    // Different filters must all hold, while the values inside one list are alternatives. States
    // "inProgress" and "complete" with one assignee find that user's orders in either state. An
    // empty body matches every order.
    bool matches(const wire::ServiceOrderResponseSchema &order, const QJsonObject &body) const
    {
        const QString query = text(body, "query").trimmed();
        // The text is trimmed first, so a query of blanks filters nothing.
        if (!query.isEmpty()) {
            // A customer without a known name gives an empty string here, which contains no query;
            // such an order can still be found by its title or number.
            const QString customer = customerNames.value(order.customerUid);
            if (!order.title.contains(query, Qt::CaseInsensitive)
                && !order.serviceNumber.contains(query, Qt::CaseInsensitive)
                && !customer.contains(query, Qt::CaseInsensitive))
                return false;
        }
        // An empty list filters nothing.
        const auto states = enums<ServiceStateENUM>(body, "serviceStates");
        if (!states.isEmpty() && !states.contains(order.serviceState))
            return false;
        const auto priorities = enums<PriorityENUM>(body, "priorities");
        if (!priorities.isEmpty() && !priorities.contains(order.priority))
            return false;
        const QStringList assigned = texts(body, "assignedUserUids");
        // An empty string in the list picks the orders without an assignee, since their uid is
        // empty too. This differs from an empty list, which lets all orders through.
        if (!assigned.isEmpty() && !assigned.contains(order.assignedUserUid))
            return false;
        const QStringList types = texts(body, "serviceTypeUids");
        if (!types.isEmpty() && !types.contains(order.serviceTypeUid))
            return false;
        const QStringList stores = texts(body, "createdFromStoreUids");
        // This compares the store the order was created from. The search route has already limited
        // the hits to the store in the path.
        if (!stores.isEmpty() && !stores.contains(order.createdFromStoreUid))
            return false;
        // The filter works on local calendar days. An order created at 23:30 UTC on 1 May counts
        // as 2 May where local time is two hours ahead.
        const QDate created = order.createdAt.toQDateTime().toLocalTime().date();
        const QDate from = QDate::fromString(text(body, "fromCreatedDate"), Qt::ISODate);
        // Both bounds are inclusive, so the same date in both finds the orders of that one day. A
        // missing or unreadable date is invalid and leaves its side open.
        if (from.isValid() && created < from)
            return false;
        const QDate to = QDate::fromString(text(body, "toCreatedDate"), Qt::ISODate);
        if (to.isValid() && created > to)
            return false;
        return true;
    }

    // Looks only among the statuses of the order's own type. A uid from another type, or one no
    // longer listed, leaves the order as it was, and the caller is not told. The type must
    // therefore be set before the status.
    void setStatus(wire::ServiceOrderResponseSchema &order, const QString &statusUid)
    {
        const auto type = serviceType(order.serviceTypeUid);
        if (!type)
            return;
        for (const auto &s : type->serviceStatuses) {
            if (s.serviceStatusUid == statusUid) {
                order.serviceStatusUid = s.serviceStatusUid;
                order.serviceStatusName = s.serviceStatusName;
                order.serviceState = s.state;
            }
        }
    }
};

namespace {

// One row of the starting data. Texts may be empty but not null, because they are read as C
// strings; an empty assignee means unassigned, and an empty customer name means that none is
// recorded. The age in days also decides the price fields.
struct Seed {
    const char *title;
    const char *type;
    const char *statusUid;
    PriorityENUM priority;
    const char *customerUid;
    const char *customerName;
    const char *assignee;
    int daysAgo;
};

void seed(ServiceOrderBook &book, Backend &backend)
{
    // The order of the rows matters. They are created from top to bottom and so become
    // "demo-service-order-1" to "demo-service-order-6"; the history, the parts and the photos are
    // tied to number 3, the sale to number 1. Add new rows at the end.
    const Seed seeds[] = {
        { "Skjermen flimrer", kDemoServiceTypeRepair, "demo-status-received", PriorityENUM::high,
            "demo-customer-10001", "Kari Nordmann", "demo-user-1001", 1 },
        { "Bytte batteri", kDemoServiceTypeRepair, "demo-status-working", PriorityENUM::highest,
            "demo-customer-10002", "Ola Hansen", "", 2 },
        { "Knust glass", kDemoServiceTypeRepair, "demo-status-parts", PriorityENUM::low,
            "demo-customer-10003", "", "demo-user-verksted", 4 },
        { "Lader virker ikke", kDemoServiceTypeWarranty, "demo-status-warranty-done",
            PriorityENUM::none, "demo-customer-10001", "Kari Nordmann", "demo-user-1002", 9 },
        { "Ny lås", kDemoServiceTypeWarranty, "demo-status-warranty-new", PriorityENUM::low,
            "demo-customer-10004", "", "demo-user-1002", 12 },
        { "Rust på kjeden", kDemoServiceTypeRepair, "demo-status-done", PriorityENUM::high,
            "demo-customer-10002", "Ola Hansen", "", 20 },
    };
    // One reading of the clock serves all the seeds, so the ages of orders and events are exact
    // relative to each other.
    const QDateTime today = QDateTime::currentDateTimeUtc();
    for (const Seed &s : seeds) {
        // The seeds take the form of a request body, so they pass through the same code as orders
        // from the client. An even age asks for a price estimate, and an age above 5 days sets no
        // maximum price: "Bytte batteri", 2 days old, gets true and 250000; "Lader virker ikke", 9
        // days old, gets false and 0.
        QJsonObject body {
            { QStringLiteral("title"), QString::fromUtf8(s.title) },
            { QStringLiteral("description"),
                QStringLiteral("Kunden melder: ") + QString::fromUtf8(s.title).toLower() },
            { QStringLiteral("serviceTypeUid"), QString::fromLatin1(s.type) },
            { QStringLiteral("customerUid"), QString::fromLatin1(s.customerUid) },
            { QStringLiteral("priority"), wire::wireString(s.priority).value_or(QString()) },
            { QStringLiteral("requiresPriceEstimate"), s.daysAgo % 2 == 0 },
            { QStringLiteral("maxPrice"), s.daysAgo > 5 ? 0 : 250000 },
            { QStringLiteral("assignedUserUid"), QString::fromLatin1(s.assignee) },
        };
        auto &order = book.create(QString::fromLatin1(kDemoStore), body,
            wire::DateTime::fromQDateTime(today.addDays(-s.daysAgo)));
        // create has just put the order at the first status of its type, and this moves it on.
        // "Knust glass" goes from "demo-status-received" to "demo-status-parts". The status must
        // belong to the type in the same row, or the order stays where it was.
        book.setStatus(order, QString::fromLatin1(s.statusUid));
        // Names are kept by customer, not by order, so both orders of "demo-customer-10001" are
        // found by the same name.
        if (*s.customerName)
            book.customerNames.insert(order.customerUid, QString::fromUtf8(s.customerName));
    }
    // A history of several kinds on "Knust glass": a message sent by
    // e-mail with its status change, an internal note and an event of a
    // status its type no longer lists.
    {
        const QString uid = QStringLiteral("demo-service-order-3");
        auto &events = book.events[uid];
        // Appends one event and returns a reference to the stored copy, so the caller can add to
        // it. The reference must be used before the next event is appended, since the list may
        // then move its elements.
        const auto event
            = [&](const char *status, wire::VisibilityENUM visibility, const char *note,
                  int hoursAgo) -> wire::ServiceEventResponseSchema & {
            wire::ServiceEventResponseSchema e;
            // Numbered from the length of the list before the append, so the first is
            // "demo-service-order-3-event-1". The route that adds events counts the same way and
            // goes on with 5.
            e.serviceEventUid = QStringLiteral("%1-event-%2").arg(uid).arg(events.size() + 1);
            e.serviceOrderUid = uid;
            e.serviceStatusUid = QString::fromLatin1(status);
            e.note = QString::fromUtf8(note);
            e.visibility = visibility;
            // The calls below run from 72 hours ago down to 2, which keeps the list oldest first.
            // The order itself is 4 days, or 96 hours, old, so no event comes before its creation.
            e.createdAt = wire::DateTime::fromQDateTime(today.addSecs(-hoursAgo * 3600));
            e.createdBy = QStringLiteral("Verksted");
            events << e;
            return events.last();
        };
        wire::ServiceEventNotificationResponseSchema mail;
        mail.notificationUid = QStringLiteral("demo-notification-1");
        mail.type = wire::MessageTypeENUM::email;
        mail.recipient = QStringLiteral("kunde@example.no");
        event("demo-status-working", wire::VisibilityENUM::public_,
            "Vi har sett på glasset og bestiller nytt.", 72)
                .notifications
            << mail;
        // These events are written straight to the history without setStatus, so a status unknown
        // to the type can stand here while the order keeps the one from its row.
        event("demo-status-retired", wire::VisibilityENUM::internal, "Gammel status", 60);
        event("demo-status-parts", wire::VisibilityENUM::internal,
            "Glass bestilt fra leverandør, levering om to dager.", 48);
        event("demo-status-parts", wire::VisibilityENUM::internal, "", 2);
    }
    // Parts used on "Knust glass": a glass at its regular price, three
    // tubes of glue at an agreed unit price, a serial-numbered battery, a
    // cover billed on the settled sale and a screw on a cancelled one.
    {
        // The order must already exist: operator[] would otherwise add an empty one under this uid
        // without complaint.
        auto &order = book.byUid[QStringLiteral("demo-service-order-3")];
        // Stays empty when there is no order book or the sale is not found. The cover then counts
        // as unsold, because an empty sale uid is what marks a line as open.
        QString settled;
        if (const auto orders = demoOrderBook(backend)) {
            const auto found = orders->search(
                QJsonObject { { QStringLiteral("orderNumber"), QStringLiteral("100041") } }, {});
            if (!found.items.isEmpty())
                settled = found.items.constFirst().orderUid;
        }
        // Uid, product and SKU take their number from the length of the list before the append, so
        // the first line becomes "demo-service-item-1", "demo-service-product-1" and "SV-1".
        const auto item = [&](const char *name, qint64 quantity, qint64 price, qint64 originalPrice,
                              const char *serial, const QString &sold) {
            wire::ServiceOrderItemResponseSchema i;
            i.serviceOrderItemUid
                = QStringLiteral("demo-service-item-%1").arg(order.items.size() + 1);
            i.serviceOrderUid = order.serviceOrderUid;
            i.warehouseUid = QStringLiteral("demo-warehouse");
            i.productUid = QStringLiteral("demo-service-product-%1").arg(order.items.size() + 1);
            i.name = QString::fromUtf8(name);
            i.sku = QStringLiteral("SV-%1").arg(order.items.size() + 1);
            // Quantities count hundredths of a unit: 100 is one piece and 300 is three.
            i.quantity = quantity;
            // A price of 0 means that no price was agreed and originalPrice applies. By that rule
            // the glue costs 4900 a piece instead of 5900, and the glass its regular 89000.
            i.price = price;
            i.originalPrice = originalPrice;
            i.serialNumber = QString::fromLatin1(serial);
            // A line with a sale uid is sold, and the PUT route for items refuses to change it.
            i.salesOrderUid = sold;
            i.createdAt = order.createdAt;
            i.createdBy = QStringLiteral("Vera Verksted");
            i.lastModifiedAt = i.createdAt;
            i.lastModifiedBy = i.createdBy;
            order.items << i;
        };
        item("Skjermglass 6,1\"", 100, 0, 89000, "", {});
        item("Glasslim", 300, 4900, 5900, "", {});
        item("Batteri 3000 mAh", 100, 0, 49900, "SN-4411", {});
        item("Deksel", 100, 0, 19900, "", settled);
        item("Skrue M1,4", 200, 0, 500, "", QStringLiteral("demo-service-sale-100090"));
    }
    // The first concerns the first line of a settled sale.
    if (const auto orders = demoOrderBook(backend)) {
        const auto found = orders->search(
            QJsonObject { { QStringLiteral("orderNumber"), QStringLiteral("100041") } }, {});
        // Both the hit list and the sale's lines are checked, because constFirst must not be
        // called on an empty list. Without a match the order simply has no link to a sale.
        if (!found.items.isEmpty() && !found.items.constFirst().items.isEmpty()) {
            auto &first = book.byUid[QStringLiteral("demo-service-order-1")];
            // The sale's uid is set directly, since apply reads no such key; the body can set only
            // the product line.
            first.orderUid = found.items.constFirst().orderUid;
            first.orderProductLineUid = found.items.constFirst().items.constFirst().orderItemUid;
        }
    }
}

} // namespace

namespace {

// Finds the book of a backend for the snapshot functions, which get no book passed in. The weak
// pointers keep this table from prolonging a book's life: once the last owner is gone, lock gives
// null and the entry counts as absent.
QHash<const Backend *, std::weak_ptr<ServiceOrderBook>> &serviceBooksByBackend()
{
    static QHash<const Backend *, std::weak_ptr<ServiceOrderBook>> books;
    return books;
}

// A record as its answer carries it: an unset date is the backend's
// minimum date, which the record's own reader takes back.
template <class Record> QJsonObject keptRecord(const Record &record)
{
    // withBackendMinimumDates works on JSON text, so the record is written out, adjusted and
    // parsed again into an object.
    return QJsonDocument::fromJson(
        withBackendMinimumDates(QJsonDocument(record.toJson().toQJsonValue().toObject()).toJson()))
        .object();
}

} // namespace

// Gathers the book into one JSON object that restoreDemoServiceOrders reads back. A backend
// without a living book gives an empty object, which the restore refuses because it has no array
// of orders.
QJsonObject demoServiceOrdersSnapshot(const Backend &backend)
{
    const std::shared_ptr<ServiceOrderBook> book = serviceBooksByBackend().value(&backend).lock();
    if (!book)
        return {};
    QJsonArray orders;
    // as_const keeps the loop from detaching the map, which would copy it if it were shared.
    for (const auto &order : std::as_const(book->byUid))
        orders << keptRecord(order);
    QJsonObject names;
    for (auto it = book->customerNames.cbegin(); it != book->customerNames.cend(); ++it)
        names.insert(it.key(), it.value());
    QJsonObject events;
    for (auto it = book->events.cbegin(); it != book->events.cend(); ++it) {
        QJsonArray list;
        for (const auto &event : it.value())
            list << keptRecord(event);
        events.insert(it.key(), list);
    }
    return { { QStringLiteral("orders"), orders }, { QStringLiteral("customerNames"), names },
        { QStringLiteral("events"), events }, { QStringLiteral("serial"), book->serial } };
}

// Restores everything or nothing. It returns false and leaves the book as it was when the backend
// has no book, when the orders are missing or when a record cannot be read.
bool restoreDemoServiceOrders(const Backend &backend, const QJsonObject &snapshot)
{
    const std::shared_ptr<ServiceOrderBook> book = serviceBooksByBackend().value(&backend).lock();
    if (!book || !snapshot.value(QStringLiteral("orders")).isArray())
        return false;
    // Orders and events are read into local containers first. A record that throws halfway through
    // then costs only these, not the live data.
    QMap<QString, wire::ServiceOrderResponseSchema> orders;
    QHash<QString, QList<wire::ServiceEventResponseSchema>> events;
    try {
        for (const QJsonValue &value : snapshot.value(QStringLiteral("orders")).toArray()) {
            const auto order = wire::ServiceOrderResponseSchema::fromJson(value.toObject());
            // The key comes from the record itself. If the snapshot held the same uid twice, the
            // later record would replace the earlier.
            orders.insert(order.serviceOrderUid, order);
        }
        const QJsonObject kept = snapshot.value(QStringLiteral("events")).toObject();
        for (auto it = kept.begin(); it != kept.end(); ++it) {
            QList<wire::ServiceEventResponseSchema> list;
            for (const QJsonValue &value : it.value().toArray())
                list << wire::ServiceEventResponseSchema::fromJson(value.toObject());
            events.insert(it.key(), list);
        }
    } catch (const std::exception &) {
        return false;
    }
    QHash<QString, QString> names;
    const QJsonObject keptNames = snapshot.value(QStringLiteral("customerNames")).toObject();
    for (auto it = keptNames.begin(); it != keptNames.end(); ++it)
        names.insert(it.key(), it.value().toString());
    // The contents are replaced inside the existing book, because the route handlers hold pointers
    // to that very object and would not see a new one. Pointers and references to single orders
    // from before this point are no longer valid.
    book->byUid = std::move(orders);
    book->events = std::move(events);
    book->customerNames = std::move(names);
    // The counter does not go back, so uids handed out since the snapshot are not given again.
    // With 8 in the book and 6 in the snapshot it stays at 8, and the next order is
    // "demo-service-order-9".
    book->serial = std::max(book->serial, snapshot.value(QStringLiteral("serial")).toInt());
    return true;
}

// Fills a new book, makes it findable by backend and registers the routes on it. The handlers copy
// the shared pointer, so the book lives at least as long as they do. The seeds ask for the demo
// order book at once; if it is not available by then, they go without their links to the settled
// sale.
std::shared_ptr<ServiceOrderBook> registerServiceOrderDemo(Backend &backend)
{
    auto book = std::make_shared<ServiceOrderBook>();
    seed(*book, backend);
    // A second registration for the same backend, or for a new one at the same address, replaces
    // the older entry.
    serviceBooksByBackend().insert(&backend, book);

    const QString tenant = backend.baseUrl().path() + QStringLiteral("/tenants/{tenantUid}");
    const QString store = tenant + QStringLiteral("/stores/{storeUid}");
    const QString order = store + QStringLiteral("/serviceorders/{serviceOrderUid}");
    // Wraps each handler in the checks all these routes share, so the handlers can assume a
    // signed-in user and the demo tenant. The user is checked first: a refused caller gets that
    // refusal also for an unknown tenant. The handler is captured by value because it runs long
    // after this function has returned.
    auto on = [&backend](const QByteArray &method, const QString &path, Handler handler) {
        backend.route(method, path, [&backend, handler](const Request &r, const PathParams &p) {
            if (auto refusal = backend.rejectUnlessUser(r))
                return *refusal;
            if (p.value(QStringLiteral("tenantUid")) != QLatin1String(kDemoTenant))
                return Reply::error(404, QStringLiteral("ErrTenantNotFound"),
                    QStringLiteral("Ukjent kunde av systemet"));
            return handler(r, p);
        });
    };
    // Gives a pointer into the book, or null if the order does not exist or belongs to another
    // store than the one in the path. Handlers change the order through it in place, so it must
    // not be kept beyond the request.
    auto find = [book](const PathParams &p) -> wire::ServiceOrderResponseSchema * {
        const auto it = book->byUid.find(p.value(QStringLiteral("serviceOrderUid")));
        if (it == book->byUid.end() || it->storeUid != p.value(QStringLiteral("storeUid")))
            return nullptr;
        return &*it;
    };
    auto notFound = [] {
        return Reply::error(404, QStringLiteral("ErrServiceOrderNotFound"),
            QStringLiteral("Serviceordren finnes ikke"));
    };

    on("POST", store + QStringLiteral("/serviceorders/search"),
        [book](const Request &r, const PathParams &p) {
            const QJsonObject body = r.json().toObject();
            QList<wire::ServiceOrderResponseSchema> found;
            for (const auto &o : std::as_const(book->byUid)) {
                if (o.storeUid == p.value(QStringLiteral("storeUid")) && book->matches(o, body))
                    found << o;
            }
            // Only the exact text "ASC" sorts oldest first; a missing or different value gives
            // newest first.
            const bool ascending
                = r.query.queryItemValue(QStringLiteral("sortDirection")) == u"ASC";
            // Sorting comes before paging, so that pages are cut from the full ordered list. The
            // stable sort keeps orders with equal times in the same sequence from one request to
            // the next, and so on the same page.
            std::stable_sort(found.begin(), found.end(), [ascending](const auto &a, const auto &b) {
                return ascending ? a.createdAt.toQDateTime() < b.createdAt.toQDateTime()
                                 : a.createdAt.toQDateTime() > b.createdAt.toQDateTime();
            });
            return recordReply(pageOf<wire::ServiceOrderListResponse>(found, r, 20));
        });
    on("POST", store + QStringLiteral("/serviceorders"),
        [book](const Request &r, const PathParams &p) {
            const QJsonObject body = r.json().toObject();
            // The lookup also catches a type uid that is given but unknown. This has to happen
            // before create, which takes the body as it is and would use up a number.
            if (text(body, "customerUid").isEmpty() || !serviceType(text(body, "serviceTypeUid")))
                return Reply::error(400, QStringLiteral("ErrValidation"),
                    QStringLiteral("Kunde og servicetype må velges"));
            return recordReply(
                book->create(p.value(QStringLiteral("storeUid")), body, serviceNow()), 201);
        });
    on("GET", order, [find, notFound](const Request &, const PathParams &p) {
        const auto *found = find(p);
        return found ? recordReply(*found) : notFound();
    });
    on("PUT", order, [find, notFound](const Request &r, const PathParams &p) {
        auto *found = find(p);
        if (!found)
            return notFound();
        // Only the keys in the body change, so a client may send a single field. The modification
        // time is set even if nothing differs.
        ServiceOrderBook::apply(*found, r.json().toObject());
        found->lastModifiedAt = serviceNow();
        return recordReply(*found);
    });
    on("DELETE", order, [book, find, notFound](const Request &, const PathParams &p) {
        // The lookup also checks the store, which the removal by uid alone would not do.
        if (!find(p))
            return notFound();
        // The order's events stay in the book under its uid. No new order picks them up, since the
        // counter does not hand that uid out again.
        book->byUid.remove(p.value(QStringLiteral("serviceOrderUid")));
        return Reply::empty();
    });
    on("GET", order + QStringLiteral("/events"),
        [book, find, notFound](const Request &r, const PathParams &p) {
            if (!find(p))
                return notFound();
            // value returns a copy, so reversing it for a newest-first answer leaves the stored
            // list oldest first. An order without events gives an empty page.
            auto list = book->events.value(p.value(QStringLiteral("serviceOrderUid")));
            std::reverse(list.begin(), list.end());
            return recordReply(pageOf<wire::ServiceEventListResponse>(list, r, 50));
        });
    on("POST", order + QStringLiteral("/events"),
        [book, find, notFound](const Request &r, const PathParams &p) {
            auto *found = find(p);
            if (!found)
                return notFound();
            const QJsonObject body = r.json().toObject();
            // operator[] starts an empty list when this is the order's first event.
            auto &events = book->events[found->serviceOrderUid];
            wire::ServiceEventResponseSchema event;
            event.serviceEventUid
                = QStringLiteral("%1-event-%2").arg(found->serviceOrderUid).arg(events.size() + 1);
            event.serviceOrderUid = found->serviceOrderUid;
            event.serviceStatusUid = text(body, "serviceStatusUid");
            event.note = text(body, "note");
            event.visibility = wire::enumFromJson<wire::VisibilityENUM>(body.value(u"visibility"));
            event.createdAt = serviceNow();
            event.createdBy = QStringLiteral("Demo Manager");
            // The messages asked for are recorded as sent.
            for (const auto &kind : body.value(u"notifications").toArray()) {
                wire::ServiceEventNotificationResponseSchema sent;
                // The event's uid plus the kind tells the messages of one event apart, as long as
                // each kind is asked for once.
                sent.notificationUid = event.serviceEventUid + u'-' + kind.toString();
                sent.type = wire::enumFromJson<wire::MessageTypeENUM>(kind);
                event.notifications << sent;
            }
            events << event;
            // An event may be a mere note: without a status the order stays where it is. A status
            // outside the order's type is still recorded in the history but does not move the
            // order.
            if (!event.serviceStatusUid.isEmpty())
                book->setStatus(*found, event.serviceStatusUid);
            return recordReply(event, 201);
        });
    // A product used on a job: one unit, named from the demo catalogue.
    on("POST", order + QStringLiteral("/items"),
        [find, notFound](const Request &r, const PathParams &p) {
            auto *found = find(p);
            if (!found)
                return notFound();
            const QJsonObject body = r.json().toObject();
            const QString productUid = text(body, "productUid");
            if (productUid.isEmpty() || text(body, "warehouseUid").isEmpty())
                return Reply::error(400, QStringLiteral("ErrValidation"),
                    QStringLiteral("Vare og lager må velges"));
            wire::ServiceOrderItemResponseSchema item;
            item.serviceOrderItemUid = QStringLiteral("%1-item-%2")
                                           .arg(found->serviceOrderUid)
                                           .arg(found->items.size() + 1);
            item.serviceOrderUid = found->serviceOrderUid;
            item.productUid = productUid;
            item.warehouseUid = text(body, "warehouseUid");
            // A missing quantity becomes 100 hundredths, that is one unit.
            item.quantity = qint64(body.value(u"quantity").toDouble(100));
            item.price = qint64(body.value(u"price").toDouble());
            item.serialNumber = text(body, "serialNumber");
            // The uid stands in as name and SKU until a fixture supplies the real ones, so a
            // product found in none of them still gives a readable line.
            item.name = productUid;
            item.sku = productUid;
            // The product search lists the products of every catalogue
            // fixture, so a line is named from whichever holds the product.
            for (const char *fixture : { "demo_catalogue", "demo_product_card",
                     "demo_sale_products", "demo_purchase_products" }) {
                const QJsonObject catalogue
                    = QJsonDocument::fromJson(Backend::fixture(QString::fromLatin1(fixture)))
                          .object();
                // The search does not stop at the first hit. If several fixtures hold the product,
                // the last in the list above decides its name, SKU and price.
                for (const auto &value : catalogue.value(u"products").toArray()) {
                    const QJsonObject product = value.toObject();
                    if (product.value(u"productUid").toString() == productUid) {
                        item.name = product.value(u"name").toString();
                        item.sku = product.value(u"sku").toString();
                        item.originalPrice = qint64(product.value(u"price").toDouble());
                    }
                }
            }
            // Must come after the search, which sets originalPrice. An agreed price of 4900 for
            // 300 hundredths gives 4900 * 300 / 100 = 14700; with price 0 and a regular price of
            // 89000, one unit gives 89000. Multiplying before dividing keeps parts of a unit: 50
            // hundredths at 333 give 166, with the remainder dropped.
            item.totalPrice
                = (item.price == 0 ? item.originalPrice : item.price) * item.quantity / 100;
            item.createdAt = serviceNow();
            item.createdBy = QStringLiteral("Demo Manager");
            item.lastModifiedAt = item.createdAt;
            item.lastModifiedBy = item.createdBy;
            found->items << item;
            // The answer is the whole order with its new line, not the line alone; the PUT below
            // answers the same way.
            return recordReply(*found, 201);
        });
    on("PUT", order + QStringLiteral("/items/{serviceOrderItemUid}"),
        [find, notFound](const Request &r, const PathParams &p) {
            auto *found = find(p);
            if (!found)
                return notFound();
            const QJsonObject body = r.json().toObject();
            // Taken by reference, since the line is changed in place in the book.
            for (auto &item : found->items) {
                if (item.serviceOrderItemUid != p.value(QStringLiteral("serviceOrderItemUid")))
                    continue;
                // Checked before anything is written, so a refused request leaves the line
                // untouched.
                if (!item.salesOrderUid.isEmpty())
                    return Reply::error(400, QStringLiteral("ErrServiceOrderItemSold"),
                        QStringLiteral("Produktet er solgt"));
                if (body.contains(u"price"))
                    item.price = qint64(body.value(u"price").toDouble());
                if (body.contains(u"quantity"))
                    item.quantity = qint64(body.value(u"quantity").toDouble());
                // Worked out again after both fields may have changed. Setting the price to 0
                // drops the agreed price: three tubes of glue then cost 5900 * 300 / 100 = 17700
                // instead of 14700.
                item.totalPrice
                    = (item.price == 0 ? item.originalPrice : item.price) * item.quantity / 100;
                item.lastModifiedAt = serviceNow();
                return recordReply(*found);
            }
            // Reached only when no line had the uid, because a match returns from inside the loop.
            return Reply::error(404, QStringLiteral("ErrServiceOrderItemNotFound"),
                QStringLiteral("Produktet finnes ikke"));
        });
    on("DELETE", order + QStringLiteral("/items/{serviceOrderItemUid}"),
        [find, notFound](const Request &, const PathParams &p) {
            auto *found = find(p);
            if (!found)
                return notFound();
            // removeIf returns how many lines it took out, so 0 means that the uid was unknown and
            // turns into the 404 below.
            const auto removed = found->items.removeIf([&p](const auto &item) {
                return item.serviceOrderItemUid == p.value(QStringLiteral("serviceOrderItemUid"));
            });
            return removed ? Reply::empty()
                           : Reply::error(404, QStringLiteral("ErrServiceOrderItemNotFound"),
                               QStringLiteral("Produktet finnes ikke"));
        });
    on("GET", order + QStringLiteral("/reports"),
        [book, find, notFound](const Request &, const PathParams &p) {
            const auto *found = find(p);
            if (!found)
                return notFound();
            // For a store that is not in the register, its uid takes the place of the name, both
            // in the report and in the file name.
            const auto shop = demoTenantStore(found->storeUid);
            wire::Base64EncodedFileContentSchema file;
            // The PDF bytes travel inside a JSON record, so they are encoded as Base64 text. A
            // customer without a recorded name gives an empty string, and the report then leaves
            // that line out.
            file.content = QString::fromLatin1(serviceReportPdf(*found,
                shop ? shop->name : found->storeUid, book->customerNames.value(found->customerUid))
                                                   .toBase64());
            file.contentType = QStringLiteral("application/pdf");
            file.filename = QStringLiteral("Service %1 - %2.pdf")
                                .arg(found->serviceNumber, shop ? shop->name : found->storeUid);
            return recordReply(file);
        });
    on("GET", tenant + QStringLiteral("/serviceorders/types"),
        [](const Request &r, const PathParams &) {
            QList<wire::ServiceTypeResponseSchema> types = serviceTypes();
            // Descending order is the built-in list turned around; no field is compared. Any other
            // value keeps the order in which serviceTypes lists them.
            if (r.query.queryItemValue(QStringLiteral("sortDirection")) == u"DESC")
                std::reverse(types.begin(), types.end());
            return recordReply(pageOf<wire::ServiceTypeListResponse>(types, r, 50));
        });
    on("GET", tenant + QStringLiteral("/serviceorders/types/{serviceTypeUid}"),
        [](const Request &, const PathParams &p) {
            const auto type = serviceType(p.value(QStringLiteral("serviceTypeUid")));
            return type ? recordReply(*type)
                        : Reply::error(404, QStringLiteral("ErrServiceTypeNotFound"),
                            QStringLiteral("Servicetypen finnes ikke"));
        });
    // A store of the register with its details; any other as the bare table answers.
    on("GET", tenant + QStringLiteral("/stores/{storeUid}"),
        [](const Request &, const PathParams &p) {
            if (auto shop = demoTenantStore(p.value(QStringLiteral("storeUid")))) {
                shop->email = QStringLiteral("verksted@demo.example");
                return recordReply(*shop);
            }
            // An unknown store is thus answered with a sample record and not with a 404.
            Reply reply;
            reply.body = sampleAnswer(QStringLiteral("StoreResponseSchema"));
            return reply;
        });
    // The users a job can be assigned to.
    on("GET", tenant + QStringLiteral("/users"), [](const Request &r, const PathParams &) {
        QList<wire::TenantUserResponseSchema> users;
        // This is the table userName reads, so assigning any user listed here also fills in the
        // display name.
        for (const DemoUser &user : kUsers) {
            wire::TenantUserResponseSchema record;
            record.tenantUserUid = QString::fromLatin1(user.uid);
            record.displayName = QString::fromUtf8(user.name);
            record.tenantUid = QString::fromLatin1(kDemoTenant);
            users << record;
        }
        return recordReply(pageOf<wire::TenantUserListResponse>(users, r, 20));
    });
    // The callback looks the order up anew on each call, so a deleted order gives null instead of
    // a stale pointer. It searches by uid alone and does not compare the store.
    registerServiceAssetsDemo(
        backend, [book](const QString &uid) -> wire::ServiceOrderResponseSchema * {
            const auto it = book->byUid.find(uid);
            return it == book->byUid.end() ? nullptr : &*it;
        });
    // The first callback hands out the order's own list of lines, so changes made through it land
    // in the book; null means that there is no such order. The second gives an empty customer uid
    // for an unknown order, because value then returns a default record.
    registerServiceWorkDemo(
        backend,
        [book](const QString &uid) -> QList<wire::ServiceOrderItemResponseSchema> * {
            const auto it = book->byUid.find(uid);
            return it == book->byUid.end() ? nullptr : &it->items;
        },
        [book](const QString &uid) { return book->byUid.value(uid).customerUid; });
    return book;
}

} // namespace standin
