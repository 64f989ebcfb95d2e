// Assets live per backend; the service order's asset list follows every
// creation and deletion, as the backend's own does.

#include "demo_service_assets.h"

#include "demo_domains.h"

#include "wire/catalogue/catalogue_reference_schemas.h"

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>

#include <algorithm>

#include <memory>

namespace standin {

namespace {

// The record is what the routes answer as JSON; the bytes stay empty until the content is
// uploaded.
struct StoredAsset {
    wire::AssetResponseSchema record;
    QByteArray bytes;
};

struct AssetBook {
    // Owns the assets; the service orders hold only short copies of them.
    QMap<QString, StoredAsset> byUid;
    // Only counts up, so the uid of a deleted asset is not used again.
    int made = 0;
};

// Goes by the text after the last dot, in lower case, and not by the content: "photo.JPG" gives
// image/jpeg. An ending not listed here gives application/octet-stream.
QString mimeTypeOf(const QString &name)
{
    const QString extension = name.section(QLatin1Char('.'), -1).toLower();
    if (extension == u"png")
        return QStringLiteral("image/png");
    if (extension == u"jpg" || extension == u"jpeg")
        return QStringLiteral("image/jpeg");
    if (extension == u"gif" || extension == u"bmp" || extension == u"webp")
        return QStringLiteral("image/") + extension;
    if (extension == u"pdf")
        return QStringLiteral("application/pdf");
    return QStringLiteral("application/octet-stream");
}

// A small picture: a diagonal blend of two colours with a lighter disc.
QByteArray picture(const QColor &from, const QColor &to, int width, int height, const char *format)
{
    QImage image(width, height, QImage::Format_RGB32);
    const int cx = width / 2;
    const int cy = height / 2;
    // The disc's radius, a quarter of the shorter side, squared so that the loop needs no square
    // root. At 480 x 320 the radius is 80 and this is 6400, around the centre 240, 160.
    const int r2 = (std::min(width, height) / 4) * (std::min(width, height) / 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The share of the second colour: 0 in the top left corner and just under 1 in the
            // bottom right, 798 / 800 at 480 x 320.
            const double f = double(x + y) / double(width + height);
            QColor c = QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * f,
                from.greenF() + (to.greenF() - from.greenF()) * f,
                from.blueF() + (to.blueF() - from.blueF()) * f);
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < r2)
                c = c.lighter(150);
            image.setPixel(x, y, c.rgb());
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

wire::DateTime now()
{
    return wire::DateTime::fromQDateTime(QDateTime::currentDateTimeUtc());
}

// The short form of an asset that a service order lists. It is a copy and does not follow the
// record, but fill changes only size, time and bytes, none of which it holds.
wire::ServiceOrderAssetResponse onOrder(const wire::AssetResponseSchema &asset)
{
    wire::ServiceOrderAssetResponse entry;
    entry.assetUid = asset.assetUid;
    entry.name = asset.name;
    entry.description = asset.description;
    entry.isPublic = asset.isPublic;
    entry.publicUrl = asset.publicUrl;
    entry.mimeType = asset.mimeType;
    return entry;
}

// Keeps a new asset in the book and lists it on each service order it names. The result refers to
// the entry inside the map, so that the caller can fill it at once.
StoredAsset &create(AssetBook &book, const ServiceOrderOf &orderOf, const QString &name,
    const QStringList &serviceOrderUids, bool isPublic)
{
    StoredAsset stored;
    auto &a = stored.record;
    a.assetUid = QStringLiteral("demo-asset-%1").arg(++book.made);
    a.name = name;
    a.category = wire::AssetCategoryENUM::service;
    a.isPublic = isPublic;
    a.mimeType = mimeTypeOf(name);
    // Sizes are text on the wire; this one stands until fill sets the real length.
    a.size = QStringLiteral("0");
    a.serviceOrderUids = serviceOrderUids;
    a.createdAt = now();
    a.createdBy = QStringLiteral("Demo Manager");
    a.lastModifiedAt = a.createdAt;
    a.lastModifiedBy = a.createdBy;
    for (const QString &uid : serviceOrderUids) {
        // An order that is not found is passed over, though its uid stays in the asset's record.
        if (auto *order = orderOf(uid))
            order->assets << onOrder(a);
    }
    auto &kept = book.byUid[a.assetUid];
    kept = stored;
    return kept;
}

// The one place that sets content, so that size and bytes agree. The bytes are taken by value: the
// seed's static pictures are left intact while the copy is moved in.
void fill(StoredAsset &asset, QByteArray bytes)
{
    asset.record.size = QString::number(bytes.size());
    asset.record.lastModifiedAt = now();
    asset.bytes = std::move(bytes);
}

// Puts four assets, demo-asset-1 to 4 in the order below, on one service order. That order must
// already be there for orderOf to find, or its list stays without them.
void seed(AssetBook &book, const ServiceOrderOf &orderOf)
{
    // Drawn once a process: every stand-in seeds the same pictures, and
    // drawing them pixel by pixel took longer than most tests run.
    static const QByteArray front
        = picture(QColor(0x1f, 0x4e, 0x79), QColor(0x9c, 0xc3, 0xe6), 480, 320, "PNG");
    static const QByteArray crack
        = picture(QColor(0x7f, 0x3f, 0x00), QColor(0xf4, 0xb1, 0x83), 640, 480, "JPG");
    static const QByteArray back
        = picture(QColor(0x37, 0x56, 0x23), QColor(0xc5, 0xe0, 0xb4), 320, 480, "PNG");
    const QStringList on { QString::fromLatin1(kDemoImagesServiceOrder) };
    fill(create(book, orderOf, QStringLiteral("skjerm-forside.png"), on, false), front);
    fill(create(book, orderOf, QStringLiteral("sprekk-naerbilde.jpg"), on, false), crack);
    fill(create(book, orderOf, QStringLiteral("baksiden.png"), on, false), back);
    fill(create(book, orderOf, QStringLiteral("kvittering.pdf"), on, false),
        QByteArrayLiteral("%PDF-1.4\n%%EOF\n"));
}

} // namespace

void registerServiceAssetsDemo(Backend &backend, ServiceOrderOf orderOf)
{
    // Shared by all handlers below, so it lives as long as the routes do.
    auto book = std::make_shared<AssetBook>();
    seed(*book, orderOf);
    const QString assets = backend.baseUrl().path() + QStringLiteral("/tenants/{tenantUid}/assets");
    // Each route first requires a user, then the demo tenant, and only then runs its handler; the
    // handlers can therefore skip both checks.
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
    const auto notFound = [] {
        return Reply::error(
            404, QStringLiteral("ErrAssetNotFound"), QStringLiteral("Filen finnes ikke"));
    };

    // The first of two steps: this stores name and links and answers the uid, and the content
    // follows in a POST to that uid.
    on("POST", assets, [book, orderOf](const Request &r, const PathParams &) {
        const QJsonObject body = r.json().toObject();
        const QString name = body.value(u"name").toString();
        // A name of spaces alone is refused too, before an asset is made or a uid used.
        if (name.trimmed().isEmpty())
            return Reply::error(
                400, QStringLiteral("ErrValidation"), QStringLiteral("Filen mangler navn"));
        QStringList uids;
        for (const QJsonValue &uid : body.value(u"serviceOrderUids").toArray())
            uids << uid.toString();
        const auto &made = create(*book, orderOf, name, uids, body.value(u"isPublic").toBool());
        return recordReply(made.record, 201);
    });
    on("POST", assets + QStringLiteral("/{assetUid}"),
        [book, notFound](const Request &r, const PathParams &p) {
            const auto it = book->byUid.find(p.value(QStringLiteral("assetUid")));
            if (it == book->byUid.end())
                return notFound();
            // The request body is the file itself, not JSON. A second upload replaces the first.
            fill(*it, r.body);
            return recordReply(it->record);
        });
    on("GET", assets + QStringLiteral("/{assetUid}/download"),
        [book, notFound](const Request &, const PathParams &p) {
            const auto it = book->byUid.constFind(p.value(QStringLiteral("assetUid")));
            if (it == book->byUid.cend())
                return notFound();
            Reply reply;
            // Empty, but still a normal reply, when no content has been uploaded yet.
            reply.body = it->bytes;
            reply.contentType = it->record.mimeType.toUtf8();
            return reply;
        });
    on("DELETE", assets + QStringLiteral("/{assetUid}"),
        [book, orderOf, notFound](const Request &, const PathParams &p) {
            const auto it = book->byUid.find(p.value(QStringLiteral("assetUid")));
            if (it == book->byUid.end())
                return notFound();
            // The orders' entries go first, because the lookup reads the uids from the record that
            // the erase below destroys. Orders no longer found are passed over.
            for (const QString &uid : std::as_const(it->record.serviceOrderUids)) {
                if (auto *order = orderOf(uid))
                    order->assets.removeIf(
                        [&it](const auto &a) { return a.assetUid == it->record.assetUid; });
            }
            book->byUid.erase(it);
            return Reply::empty();
        });
}

} // namespace standin
