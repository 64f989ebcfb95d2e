// Campaign and price list records: conversion from the wire and the bodies
// of their requests.

#include "data/models/campaigns/campaign_model.h"
#include "data/models/pricelists/pricelist_model.h"
#include "test_models_support.h"
#include "test_registry.h"

#include <ctime>

using namespace modelstest;

namespace {
Campaign fixtureCampaign()
{
    return Campaign::fromZaduCore(wireFixture<wire::CampaignResponseSchema>("campaign.json"));
}

QJsonObject priceJson()
{
    return { { u"createdAt"_qs, u"2025-01-01T00:00:00Z"_qs },
        { u"lastModifiedAt"_qs, u"2025-01-02T00:00:00Z"_qs },
        { u"fromDate"_qs, u"2025-03-01T00:00:00Z"_qs }, { u"price"_qs, 39900 },
        { u"priceUid"_qs, u"pr-1"_qs }, { u"pricelistUid"_qs, u"pl-1"_qs },
        { u"productExternalId"_qs, u""_qs }, { u"productUid"_qs, u"prod-42"_qs },
        { u"productName"_qs, u"Lantern"_qs }, { u"productSku"_qs, u"L-42"_qs },
        { u"brand"_qs,
            QJsonObject { { u"brandUid"_qs, u"b-7"_qs }, { u"name"_qs, u"Nordlys"_qs } } },
        { u"productGroup"_qs,
            QJsonObject { { u"productGroupUid"_qs, u"pg-2"_qs }, { u"name"_qs, u"Lanterns"_qs },
                { u"path"_qs, QJsonArray {} } } } };
}
} // namespace

class TestModelsCampaigns : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Local times must differ from UTC for the conversions to show.
    void initTestCase()
    {
        m_tz = qgetenv("TZ");
        qputenv("TZ", "Europe/Oslo");
        tzset();
    }
    void cleanupTestCase()
    {
        if (m_tz.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_tz);
        tzset();
    }

    void campaignFromWire()
    {
        const Campaign campaign = fixtureCampaign();
        QCOMPARE(campaign.status, CampaignStatusENUM::active);
        QCOMPARE(campaign.type, CampaignTypeENUM::campaign);
        QCOMPARE(campaign.discountType, CampaignDiscountTypeENUM::cheapestProduct);
        // The backend spells the key "productGroups:".
        QCOMPARE(campaign.selection.include.productGroups,
            (QList<CampaignProductGroup> { { u"pg-2"_qs, u"Lanterns"_qs } }));
        QCOMPARE(campaign.selection.exclude.products.size(), 1);
        QCOMPARE(campaign.stores.size(), 2);
        QCOMPARE(campaign.pricelist, (CampaignPriceList { u"pl-1"_qs, u"Standard"_qs }));
        QCOMPARE(campaign.customerGroupUid, QStringLiteral("cg-1"));
        QVERIFY(campaign.hasCustomerGroup());
        QVERIFY(campaign.hasCampaignCode());
        QVERIFY(campaign.preventCombinations);

        // Valid from a UTC midnight: the same moment, held as local time.
        QCOMPARE(campaign.validFrom, QDateTime(QDate(2025, 3, 1), QTime(0, 0), Qt::UTC));
        QCOMPARE(campaign.validFrom.timeSpec(), Qt::LocalTime);
        QCOMPARE(campaign.validFrom.time(), QTime(1, 0)); // Oslo in winter
        QCOMPARE(fixtureCampaign(), campaign);
    }

    void campaignWithoutGroupOrCode()
    {
        const auto wire
            = wireFixture<wire::CampaignResponseSchema>("campaign.json", [](QJsonObject &o) {
                  o.remove(u"customerGroup");
                  o[u"campaignCode"] = QString();
                  o[u"status"] = QStringLiteral("ARCHIVED");
                  QJsonObject selection = o[u"selection"].toObject();
                  QJsonObject include = selection[u"include"].toObject();
                  include[u"productGroups"] = include.take(u"productGroups:");
                  selection[u"include"] = include;
                  o[u"selection"] = selection;
              });
        const Campaign campaign = Campaign::fromZaduCore(wire);
        QCOMPARE(campaign.customerGroupUid, QString());
        QVERIFY(!campaign.hasCustomerGroup());
        QVERIFY(!campaign.hasCampaignCode());
        QCOMPARE(campaign.status, CampaignStatusENUM::unknown);
        QVERIFY(campaign.selection.include.productGroups.isEmpty());
    }

    void campaignSearch()
    {
        CampaignSearch search;
        search.query = QStringLiteral("spring");
        search.discountType = CampaignDiscountTypeENUM::unknown;
        search.type = CampaignTypeENUM::pricelist;
        search.statuses
            = QList<CampaignStatusENUM> { CampaignStatusENUM::active, CampaignStatusENUM::closed };
        const auto wire = search.toZaduCore();
        QVERIFY(!wire.discountType.has_value());
        const QJsonObject sent = body(wire);
        QVERIFY(!sent.contains(u"discountType"));
        QCOMPARE(sent.value(u"type").toString(), QStringLiteral("PRICELIST"));
        QCOMPARE(sent.value(u"statuses").toArray(), (QJsonArray { u"ACTIVE"_qs, u"CLOSED"_qs }));
        for (const char *key : { "campaignCode", "displayName", "name", "storeUids" })
            QVERIFY2(!sent.contains(QLatin1StringView(key)), key);
        QVERIFY(!CampaignSearch {}.toZaduCore().statuses.has_value());
    }

    void campaignCreateAndUpdate()
    {
        CampaignCreate create;
        create.name = QStringLiteral("Spring");
        create.displayName = QStringLiteral("Spring sale");
        create.validFrom = QDateTime(QDate(2025, 3, 1), QTime(0, 0), Qt::UTC);
        create.validTo = QDateTime(QDate(2025, 3, 31), QTime(0, 0), Qt::UTC);
        create.storeUids = { u"store-1"_qs };
        const QJsonObject sent = body(create.toZaduCore());
        QCOMPARE(sent.value(u"discountType").toString(), QStringLiteral("QUALIFIED_PRODUCT"));
        for (const char *key : { "quantityThreshold", "amountThreshold", "discountAmount",
                 "discountPercent", "maxUsage", "priority", "campaignUid", "preventCombinations" })
            QVERIFY2(!sent.contains(QLatin1StringView(key)), key);

        CampaignUpdate statusOnly;
        statusOnly.status = CampaignStatusENUM::closed;
        QCOMPARE(body(statusOnly.toZaduCore()), (QJsonObject { { u"status"_qs, u"CLOSED"_qs } }));
        CampaignUpdate activation;
        activation.status = CampaignStatusENUM::active;
        activation.validFrom = create.validFrom;
        activation.validTo = create.validTo;
        QCOMPARE(sortedKeys(body(activation.toZaduCore())),
            (QStringList { u"status"_qs, u"validFrom"_qs, u"validTo"_qs }));
    }

    void selectionChange()
    {
        CampaignSetSelectionRequest change;
        CampaignProductSelectionRequest include;
        include.productUids = QList<QString> {};
        include.brandUids = QList<QString> { u"b-7"_qs };
        change.create = CampaignSelectionRequest { include, std::nullopt };
        QCOMPARE(body(change.toZaduCore()),
            (QJsonObject { { u"create"_qs,
                QJsonObject { { u"include"_qs,
                    QJsonObject { { u"brandUids"_qs, QJsonArray { u"b-7"_qs } },
                        { u"productUids"_qs, QJsonArray {} } } } } } }));
    }

    void priceListsAndPrices()
    {
        const PricelistPrice price
            = PricelistPrice::fromZaduCore(wire::PriceResponseSchema::fromJson(priceJson()));
        QVERIFY(!price.productRecommendedDizevaPrice.has_value());
        QCOMPARE(price.fromDate, QDateTime(QDate(2025, 3, 1), QTime(0, 0), Qt::UTC));
        QCOMPARE(price.fromDate.timeSpec(), Qt::LocalTime);
        QCOMPARE(price.brand.name, QStringLiteral("Nordlys"));
        QCOMPARE(price.productGroup.productGroupUid, QStringLiteral("pg-2"));
        QJsonObject withRecommended = priceJson();
        withRecommended[u"productRecommendedDizevaPrice"] = 0;
        QCOMPARE(PricelistPrice::fromZaduCore(wire::PriceResponseSchema::fromJson(withRecommended))
                     .productRecommendedDizevaPrice,
            0);

        QCOMPARE(body(PricelistPriceSearch { u""_qs }.toZaduCore()),
            (QJsonObject { { u"query"_qs, u""_qs } }));
        QCOMPARE(body(PricelistPriceSearch {}.toZaduCore()), QJsonObject());
        QCOMPARE(body(PricelistCreate { u"ext"_qs, u"Summer"_qs }.toZaduCore()),
            (QJsonObject { { u"externalId"_qs, u"ext"_qs }, { u"name"_qs, u"Summer"_qs } }));
        QCOMPARE(body(PricelistUpdate { u"Winter"_qs }.toZaduCore()),
            (QJsonObject { { u"name"_qs, u"Winter"_qs } }));
    }

    // A list answer's prices in local time, each as if it were read alone:
    // the second price of the answer shares its instant with the first, or
    // its wall time without the zone, or lies across a change of the clocks
    // from it (Oslo: 29 March 2026 02:00 to 03:00, 25 October 03:00 to 02:00).
    void aListAnswersPricesInLocalTime_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QTime>("shown");
        QTest::addColumn<int>("offset");

        QTest::newRow("the same instant") << "2026-03-29T01:30:00Z"
                                          << "2026-03-29T01:30:00Z" << QTime(3, 30) << 7200;
        QTest::newRow("the same wall time, no zone")
            << "2026-03-29T01:30:00Z"
            << "2026-03-29T01:30:00" << QTime(1, 30) << 3600;
        QTest::newRow("an hour on, the clocks gone forward")
            << "2026-03-29T00:30:00Z"
            << "2026-03-29T01:30:00Z" << QTime(3, 30) << 7200;
        QTest::newRow("an hour on, the clocks gone back")
            << "2026-10-25T00:30:00Z"
            << "2026-10-25T01:30:00Z" << QTime(2, 30) << 3600;
        QTest::newRow("an hour back, the clocks going back")
            << "2026-10-25T01:30:00Z"
            << "2026-10-25T00:30:00Z" << QTime(2, 30) << 7200;
    }

    void aListAnswersPricesInLocalTime()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QTime, shown);
        QFETCH(int, offset);
        const auto priceAt = [](const QString &uid, const QString &from, const QString &created,
                                 const QString &changed) {
            QJsonObject o = priceJson();
            o[u"priceUid"] = uid;
            o[u"fromDate"] = from;
            o[u"createdAt"] = created;
            o[u"lastModifiedAt"] = changed;
            return wire::PriceResponseSchema::fromJson(o);
        };
        wire::PriceListResponse answer;
        // Each instant also stands in another field of the other price.
        answer.items << priceAt(u"pr-1"_qs, first, second, first)
                     << priceAt(u"pr-2"_qs, second, first, second);
        const auto read = PricelistPriceListResponse::fromZaduCore(answer).items;
        QCOMPARE(read.size(), 2);
        for (qsizetype i = 0; i < read.size(); ++i) {
            const PricelistPrice &price = read.at(i);
            QCOMPARE(price, PricelistPrice::fromZaduCore(answer.items.at(i)));
            for (const QDateTime &at : { price.createdAt, price.fromDate, price.lastModifiedAt })
                QCOMPARE(at.timeSpec(), Qt::LocalTime);
        }
        const PricelistPrice &later = read.at(1);
        QCOMPARE(later.fromDate.time(), shown);
        QCOMPARE(later.fromDate.offsetFromUtc(), offset);
        QCOMPARE(later.lastModifiedAt.time(), shown);
        QCOMPARE(read.at(0).createdAt.time(), shown);
        QCOMPARE(later.fromDate, wire::DateTime::parse(second)->toQDateTime());
    }

    // The device's zone changed between two reads: the second answer shows
    // the new zone's times.
    void aListAnswerAfterTheZoneChanged()
    {
        wire::PriceListResponse answer;
        answer.items << wire::PriceResponseSchema::fromJson(priceJson());
        QCOMPARE(PricelistPriceListResponse::fromZaduCore(answer).items.at(0).fromDate.time(),
            QTime(1, 0));
        qputenv("TZ", "America/New_York");
        tzset();
        const QDateTime inNewYork
            = PricelistPriceListResponse::fromZaduCore(answer).items.at(0).fromDate;
        qputenv("TZ", "Europe/Oslo");
        tzset();
        QCOMPARE(inNewYork.date(), QDate(2025, 2, 28));
        QCOMPARE(inNewYork.time(), QTime(19, 0));
    }

    void newPricesGoOutInUtc()
    {
        const QDateTime localTen(QDate(2025, 6, 2), QTime(10, 0), Qt::LocalTime);
        const auto wire = PricelistPriceCreate { localTen, 39900, u"prod-42"_qs }.toZaduCore();
        QVERIFY(wire.fromDate.isUtc());
        QCOMPARE(wire.fromDate.toQDateTime(), localTen);
        QCOMPARE(wire.fromDate.time(), QTime(8, 0)); // Oslo in summer
        const QJsonObject sent = body(wire);
        QVERIFY(sent.value(u"fromDate").toString().endsWith(u'Z'));
        QVERIFY(!sent.contains(u"toDate"));
        QVERIFY(!sent.contains(u"priceUid"));

        PriceBatchCreate batch;
        batch.delete_ = QList<PriceDeleteBatch> { { u"pr-1"_qs } };
        QCOMPARE(body(batch.toZaduCore()),
            (QJsonObject {
                { u"delete"_qs, QJsonArray { QJsonObject { { u"priceUid"_qs, u"pr-1"_qs } } } } }));
    }

private:
    QByteArray m_tz;
};

ZADU_TEST(TestModelsCampaigns)
#include "test_models_campaigns.moc"
