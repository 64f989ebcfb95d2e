// The demo tenant's purchase orders, kept per backend so that a purchase
// order the client creates, and the lines it adds, read back. One is seeded:
// "demo-po-1" in "demo-store", new, with one line. A line without a
// quantity is refused, as the real backend refuses it. A purchase order the
// demo never made answers as the bare operation table does (its sample), so
// tests of single requests keep working.

#include "core_api_routes.h"
#include "demo_domains.h"

#include "wire/catalogue/purchase_order_schemas.h"

#include <QJsonObject>
#include <QMap>

#include <memory>

namespace standin {

namespace {

struct PurchaseOrderBook {
    QMap<QString, wire::PurchaseOrderResponseSchema> byUid;
    int serial = 0;

    QString nextUid(const QString &prefix)
    {
        return QStringLiteral("%1-%2").arg(prefix).arg(++serial);
    }

    wire::PurchaseOrderResponseSchema &create(const QString &storeUid, const QJsonObject &body)
    {
        wire::PurchaseOrderResponseSchema order;
        order.purchaseOrderUid = nextUid(QStringLiteral("purchase-order"));
        order.purchaseNumber = QString::number(7000 + serial);
        order.storeUid = storeUid;
        order.storeName
            = storeUid == QLatin1String(kDemoStore) ? QStringLiteral("Demo Store Oslo") : storeUid;
        order.supplierUid = body.value(QStringLiteral("supplierUid")).toString();
        order.supplierName = body.value(QStringLiteral("supplierName")).toString();
        order.note = body.value(QStringLiteral("note")).toString();
        order.status = wire::PurchaseOrderStatusENUM::new_;
        order.createdAt = wire::DateTime::fromQDateTime(QDateTime::currentDateTimeUtc());
        order.lastModifiedAt = order.createdAt;
        auto &stored = byUid[order.purchaseOrderUid];
        stored = order;
        return stored;
    }

    void addLine(wire::PurchaseOrderResponseSchema &order, const QJsonObject &body)
    {
        wire::PurchaseOrderItemResponseSchema line;
        line.purchaseOrderItemUid = nextUid(QStringLiteral("purchase-order-item"));
        line.productUid = body.value(QStringLiteral("productUid")).toString();
        line.productName = line.productUid;
        line.quantityOrdered = qint64(body.value(QStringLiteral("quantityOrdered")).toDouble());
        line.unitPrice = qint64(body.value(QStringLiteral("unitPrice")).toDouble());
        line.note = body.value(QStringLiteral("note")).toString();
        line.sortOrder = order.items.size() + 1;
        line.totalLinePrice = line.unitPrice * line.quantityOrdered / 100;
        order.items << line;
        order.lastModifiedAt = wire::DateTime::fromQDateTime(QDateTime::currentDateTimeUtc());
    }
};

} // namespace

void registerPurchaseOrderDemo(Backend &backend)
{
    auto book = std::make_shared<PurchaseOrderBook>();
    {
        // Made like any other, then kept under its well-known uid.
        wire::PurchaseOrderResponseSchema seeded = book->create(QString::fromLatin1(kDemoStore),
            QJsonObject { { QStringLiteral("supplierUid"), QStringLiteral("demo-supplier-kaffe") },
                { QStringLiteral("supplierName"), QStringLiteral("Kaffegrossisten AS") } });
        book->byUid.remove(seeded.purchaseOrderUid);
        seeded.purchaseOrderUid = QStringLiteral("demo-po-1");
        auto &kept = book->byUid[seeded.purchaseOrderUid];
        kept = seeded;
        book->addLine(kept,
            QJsonObject {
                { QStringLiteral("productUid"), QStringLiteral("demo-order-product-kaffe") },
                { QStringLiteral("quantityOrdered"), 1200 } });
    }
    const QString store
        = backend.baseUrl().path() + QStringLiteral("/tenants/{tenantUid}/stores/{storeUid}");
    const QString order = store + QStringLiteral("/purchase-orders/{purchaseOrderUid}");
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
    auto find = [book](const PathParams &p) -> wire::PurchaseOrderResponseSchema * {
        const auto it = book->byUid.find(p.value(QStringLiteral("purchaseOrderUid")));
        if (it == book->byUid.end() || it->storeUid != p.value(QStringLiteral("storeUid")))
            return nullptr;
        return &*it;
    };
    auto sample = [] {
        Reply reply;
        reply.body = sampleAnswer(QStringLiteral("PurchaseOrderResponseSchema"));
        return reply;
    };

    on("POST", store + QStringLiteral("/purchase-orders"),
        [book](const Request &r, const PathParams &p) {
            return recordReply(
                book->create(p.value(QStringLiteral("storeUid")), r.json().toObject()), 201);
        });
    on("GET", order, [find, sample](const Request &, const PathParams &p) {
        const auto *found = find(p);
        return found ? recordReply(*found) : sample();
    });
    on("POST", order + QStringLiteral("/purchase-order-items"),
        [book, find, sample](const Request &r, const PathParams &p) {
            auto *found = find(p);
            if (!found)
                return sample();
            const QJsonObject body = r.json().toObject();
            if (body.value(QStringLiteral("quantityOrdered")).toDouble() <= 0)
                return Reply::error(400, QStringLiteral("ErrValidation"),
                    QStringLiteral("Antall må være større enn null"));
            book->addLine(*found, body);
            return recordReply(*found, 201);
        });
}

} // namespace standin
