#pragma once
// The demo tenant's stateful behaviour, domain by domain, registered over the
// table's routes (later routes win) so that what the client creates or
// changes reads back. Each domain keeps its data for the life of the server.
// The demo tenant is "demo-tenant", its store "demo-store", its till
// "demo-till-1" and its warehouse "demo-warehouse" (fixtures/device_info.json).

#include "standin_backend.h"

#include <QJsonObject>
#include <QList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace wire {
struct CurrencyResponseSchema;
struct OrderAddressResponseSchema;
} // namespace wire

namespace standin {

inline constexpr const char *kDemoTenant = "demo-tenant";
inline constexpr const char *kDemoStore = "demo-store";
inline constexpr const char *kDemoTill = "demo-till-1";
inline constexpr const char *kDemoWarehouse = "demo-warehouse";

void registerOrderDemo(Backend &backend); // orders, lines, receipts, handlings, settlements
void registerTillDemo(Backend &backend); // tills, cash and reports
void registerCatalogueDemo(Backend &backend); // products, store products, stock
// A catalogue product's name and item code, as the backend fills them into
// the lines that name only the product.
struct DemoProductNaming {
    QString name;
    QString sku;
};
std::optional<DemoProductNaming> demoProductNaming(
    const Backend &backend, const QString &productUid);
// The loyalty member of the customer register, whose balance is 1 250,50.
inline constexpr const char *kDemoLoyaltyMemberId = "10001";
void registerCustomerDemo(Backend &backend); // customers and their contacts
// The customer an order names, made from the order's customer address
// where the register lacks it; false when it was there already.
// The register as a JSON document the running program keeps across its
// restarts, and taken back from one.
QJsonObject demoCustomersSnapshot(const Backend &backend);
bool restoreDemoCustomers(const Backend &backend, const QJsonObject &snapshot);
// Stock per product and warehouse, and the purchase orders, likewise.
QJsonObject demoStockSnapshot(const Backend &backend);
bool restoreDemoStock(const Backend &backend, const QJsonObject &snapshot);
QJsonObject demoPurchaseOrdersSnapshot(const Backend &backend);
bool restoreDemoPurchaseOrders(const Backend &backend, const QJsonObject &snapshot);
bool addDemoCustomerFromOrder(
    Backend &backend, const QString &customerUid, const wire::OrderAddressResponseSchema &address);
void registerOrderDeliveryDemo(Backend &backend); // the deliveries of orders
void registerPurchaseOrderDemo(Backend &backend); // purchase orders and their lines
// The tenant's currencies other than NOK ("SEK" at 0,98 and "EUR" at 11,50).
QList<wire::CurrencyResponseSchema> demoCurrencies();
void registerCurrencyDemo(Backend &backend);

// The card-terminal callback: every terminal message posted is kept; the
// answer is the body scripted for its message type, else one with an empty
// message type (nothing goes back to the terminal).
struct CardTerminalScript {
    QHash<QString, QByteArray> replies;
    QList<QJsonObject> received;
};
// Registers it anew (the newest route wins) and hands back its script.
std::shared_ptr<CardTerminalScript> registerCardTerminalDemo(Backend &backend);

// The services beside the backend that the shell talks to: the update feed
// ("/dist/vexadizeva/<stage>/appcast.xml", serving `feed` for every stage,
// an empty channel until a test sets it) with its signature beside it
// ("appcast.xml.sig": Ed25519 over the feed's SHA-256, by a key made for the
// script, whose public half is `publicKey`), the error-report endpoint
// ("/error-reports") and the feedback endpoint ("/feedback"); what was
// posted is kept.
struct ShellServicesScript {
    QByteArray feed;
    QStringList feedStagesAsked;
    QByteArray publicKey; // Base64 of the 32 key bytes
    // Served in place of the feed's own signature when set.
    std::optional<QByteArray> signature;
    // When set, the feed answers with a redirect there.
    QUrl feedRedirect;
    // The Base64 signature of a text by the script's key.
    std::function<QByteArray(const QByteArray &)> sign;
    QList<QJsonObject> errorReports;
    QList<QJsonObject> feedback;
    QList<QByteArray> feedbackSecrets; // the secret header of each
};
std::shared_ptr<ShellServicesScript> registerShellServicesDemo(Backend &backend);
// The signature of a text by a key made for the call: well-formed, and
// verified by no script's public key.
QByteArray signatureByAnotherKey(const QByteArray &text);

// The signed-in user's own account (PUT "/tenants/<uid>/account"): which
// users had their PIN changed (never the PIN itself) and the language each
// one saved, which later answers carry.
struct AccountScript {
    QStringList changedPins;
    QHash<QString, QString> languages;
};
std::shared_ptr<AccountScript> registerAccountDemo(Backend &backend);

// The backend writes its minimum date ("no date") as a full date-time; a
// date-only field of year 1 comes out of the codec as "1-01-01", which no
// reader takes.
inline QByteArray withBackendMinimumDates(QByteArray body)
{
    return body.replace("\"1-01-01\"", "\"0001-01-01T00:00:00Z\"");
}

// A wire record as the answer, in the record's own key order.
template <class Record> Reply recordReply(const Record &record, int status = 200)
{
    Reply reply;
    reply.status = status;
    reply.body = withBackendMinimumDates(QByteArray(record.toJson().toText()));
    return reply;
}

// One page of a list as the backend pages it: "pageNumber" from 1,
// "pageSize" or the default.
template <class List, class Item>
List pageOf(const QList<Item> &all, const Request &request, int defaultSize)
{
    int size = request.query.queryItemValue(QStringLiteral("pageSize")).toInt();
    if (size <= 0)
        size = defaultSize;
    int number = request.query.queryItemValue(QStringLiteral("pageNumber")).toInt();
    if (number <= 0)
        number = 1;
    List list;
    list.items = all.mid(qsizetype(number - 1) * size, size);
    list.paging.pageNumber = number;
    list.paging.pageSize = size;
    list.paging.totalCount = all.size();
    return list;
}

// Everything the program serves: every operation of the client's table with
// a sample answer, then the domains above.
void registerDemoTenant(Backend &backend);

} // namespace standin
