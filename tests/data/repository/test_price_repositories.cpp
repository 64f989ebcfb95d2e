// The price list, campaign and asset repositories against the stand-in
// backend: what each operation sends, price lists longer than a page, raw
// file bytes both ways and the error mapping.

#include "core_api_routes.h"
#include "data/repository/asset_repository.h"
#include "data/repository/campaign_repository.h"
#include "data/repository/price_repository.h"
#include "repository_test_support.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

#include <functional>

namespace {

struct PriceRepositories {
    PriceRepository price;
    CampaignRepository campaign;
    AssetRepository asset;

    explicit PriceRepositories(CoreApi &api)
        : price(api)
        , campaign(api)
        , asset(api)
    {
    }
};

using PriceCall = testing::RepositoryCall<PriceRepositories>;

using testing::jsonObject;
using testing::store;
using testing::tenant;

// Midnight UTC on a day of June 2024, so day must be 1 to 30. The UTC spec keeps the expected JSON
// the same in every time zone: at(1) is sent as 2024-06-01T00:00:00.000Z.
QDateTime at(int day)
{
    return QDateTime(QDate(2024, 6, day), QTime(0, 0), Qt::UTC);
}

// Starts from the schema's sample answer, so fields these tests don't care about are still filled
// in, then overwrites the ones that tell prices apart. price(3) has the uid price-3, the name
// "Produkt 3" and the amount 10003. The tests rely on the uid to check order and duplicates.
QJsonObject price(int index)
{
    QJsonObject p = jsonObject(standin::sampleAnswer(QStringLiteral("PriceResponseSchema")));
    p.insert(QStringLiteral("priceUid"), QStringLiteral("price-%1").arg(index));
    p.insert(QStringLiteral("pricelistUid"), QStringLiteral("pl-sommer"));
    p.insert(QStringLiteral("productName"), QStringLiteral("Produkt %1").arg(index));
    p.insert(QStringLiteral("price"), 10000 + index);
    return p;
}

// A backend that answers `count` prices at most `pageSize` a page, whatever
// size was asked for, claims `claimedTotal` and fails the page `failingPage`.
standin::Handler pricePages(int count, int pageSize, int claimedTotal, int failingPage = 0)
{
    // The price function is handed over as the builder of single items. Pages count from 1, so the
    // default failingPage of 0 fails none of them.
    return testing::pagedAnswer(price, count, pageSize, claimedTotal, failingPage,
        standin::Reply::error(
            502, QStringLiteral("ErrGateway"), QStringLiteral("Prisene kom ikke")));
}

// The same backend as one that does not know the page number: every request
// answers the first page.
standin::Handler ignoringThePageNumber(standin::Handler pages)
{
    // The wrapped handler is captured by value because the backend calls it after this function
    // has returned. The request arrives const, so the page number is taken out of a copy.
    return [pages](const standin::Request &request, const standin::PathParams &params) {
        standin::Request first = request;
        first.query.removeAllQueryItems(QStringLiteral("pageNumber"));
        return pages(first, params);
    };
}

// Pages that overlap: each page after the first starts again with the last
// price of the page before, as when a price is added while the list is read.
standin::Handler overlappingPricePages(int count, int pageSize)
{
    // count and pageSize are captured by value, since the handler runs long after this call has
    // ended.
    return [=](const standin::Request &request, const standin::PathParams &) {
        // The first request carries no pageNumber. The missing value reads as an empty string,
        // toInt() makes that 0, and qMax lifts it to page 1.
        const int page
            = qMax(1, request.query.queryItemValue(QStringLiteral("pageNumber")).toInt());
        QJsonArray items;
        // Pages after the first begin one index early and so hold up to pageSize + 1 prices. With
        // 5 prices and a page size of 2, page 1 has price-1 and price-2, page 2 has price-2 to
        // price-4, and page 3 has price-4 and price-5. Past the end the loop adds nothing and the
        // page is empty.
        const int first = page == 1 ? 0 : (page - 1) * pageSize - 1;
        for (int i = first; i < qMin(count, page * pageSize); ++i)
            items.append(price(i + 1));
        // totalCount is the number of distinct prices; the repeated ones are not counted in it.
        return standin::Reply::json(QJsonObject { { QStringLiteral("items"), items },
            { QStringLiteral("paging"),
                QJsonObject { { QStringLiteral("pageNumber"), page },
                    { QStringLiteral("pageSize"), pageSize },
                    { QStringLiteral("totalCount"), count } } } });
    };
}

} // namespace

// Qt Test stores row values in QVariant, which needs both types declared as metatypes. The macro
// has to stand at global scope, hence after the unnamed namespace has closed.
Q_DECLARE_METATYPE(PriceCall)
Q_DECLARE_METATYPE(standin::Handler)

class TestPriceRepositories : public QObject, testing::RepositoryFixture<PriceRepositories> {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init() before and cleanup() after each data row, not just each test function,
    // so a route replaced for one row is set up afresh for the next.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Qt Test pairs this table with sendsEachOperation() by the _data suffix, so the two must be
    // renamed together. A row gives the call, the HTTP method, the path, the query and the body,
    // in that order. Value types must match the columns exactly: a bare literal is stored as
    // QString, which is why method and body are wrapped in QByteArray.
    void sendsEachOperation_data()
    {
        addRequestColumns();

        QTest::newRow("price lists, filtered")
            << PriceCall([](PriceRepositories &r) {
                   testing::await(r.price.listPricelists(
                       tenant(), 1, 20, QStringLiteral("Sommer"), QStringLiteral("name")));
               })
            << QByteArray("GET") << "/tenants/demo-tenant/pricelists"
            << "pricelistName=Sommer&pageNumber=1&pageSize=20&sortBy=name" << QByteArray();
        // With the optional arguments left out nothing is added to the query: no default page,
        // size or sort key is sent.
        QTest::newRow("price lists without options") << PriceCall([](PriceRepositories &r) {
            testing::await(r.price.listPricelists(tenant()));
        }) << QByteArray("GET") << "/tenants/demo-tenant/pricelists"
                                                     << "" << QByteArray();
        QTest::newRow("price list") << PriceCall([](PriceRepositories &r) {
            testing::await(r.price.getPricelist(QStringLiteral("pl-sommer"), tenant()));
        }) << QByteArray("GET") << "/tenants/demo-tenant/pricelists/pl-sommer"
                                    << "" << QByteArray();
        QTest::newRow("new price list") << PriceCall([](PriceRepositories &r) {
            PricelistCreate create { QStringLiteral("SOMMER24"), QStringLiteral("Sommer 2024") };
            testing::await(r.price.createPricelist(create, tenant()));
        }) << QByteArray("POST") << "/tenants/demo-tenant/pricelists"
                                        << ""
                                        << QByteArray(
                                               R"({"externalId":"SOMMER24","name":"Sommer 2024"})");
        // The rename sends the name alone; the uid travels in the path, not in the body.
        QTest::newRow("price list rename") << PriceCall([](PriceRepositories &r) {
            PricelistUpdate update { QStringLiteral("Sommersalg") };
            testing::await(r.price.updatePricelist(QStringLiteral("pl-sommer"), update, tenant()));
        }) << QByteArray("PUT") << "/tenants/demo-tenant/pricelists/pl-sommer"
                                           << "" << QByteArray(R"({"name":"Sommersalg"})");
        QTest::newRow("price list delete") << PriceCall([](PriceRepositories &r) {
            testing::await(r.price.deletePricelist(QStringLiteral("pl-sommer"), tenant()));
        }) << QByteArray("DELETE") << "/tenants/demo-tenant/pricelists/pl-sommer"
                                           << "" << QByteArray();
        // The caller passes no size, yet the request asks for 9999 prices. That number comes from
        // listPrices() itself.
        QTest::newRow("prices of a list") << PriceCall([](PriceRepositories &r) {
            testing::await(r.price.listPrices(QStringLiteral("pl-sommer"), tenant()));
        }) << QByteArray("GET") << "/tenants/demo-tenant/pricelists/pl-sommer/prices"
                                          << "pageSize=9999" << QByteArray();
        // The row passes only page 2 and the sort key; the page size of 20 and the descending
        // direction are supplied by searchPrices().
        QTest::newRow("price search, newest first")
            << PriceCall([](PriceRepositories &r) {
                   PricelistPriceSearch search { QStringLiteral("ull") };
                   std::optional<QString> sortBy = QStringLiteral("productName");
                   testing::await(r.price.searchPrices(
                       2, search, QStringLiteral("pl-sommer"), sortBy, tenant()));
               })
            << QByteArray("POST") << "/tenants/demo-tenant/pricelists/pl-sommer/prices/search"
            << "pageNumber=2&pageSize=20&sortBy=productName&sortDirection=DESC"
            << QByteArray(R"({"query":"ull"})");
        // An unset sort key drops sortBy from the query while sortDirection stays. An unset search
        // text leaves an empty JSON object as the body, not an empty body.
        QTest::newRow("price search without sort key")
            << PriceCall([](PriceRepositories &r) {
                   PricelistPriceSearch search;
                   testing::await(r.price.searchPrices(
                       1, search, QStringLiteral("pl-sommer"), std::nullopt, tenant()));
               })
            << QByteArray("POST") << "/tenants/demo-tenant/pricelists/pl-sommer/prices/search"
            << "pageNumber=1&pageSize=20&sortDirection=DESC" << QByteArray(R"({})");
        QTest::newRow("new price")
            << PriceCall([](PriceRepositories &r) {
                   PricelistPriceCreate create { at(1), 129900, QStringLiteral("p-1") };
                   testing::await(
                       r.price.createPricelistPrice(create, QStringLiteral("pl-sommer"), tenant()));
               })
            << QByteArray("POST") << "/tenants/demo-tenant/pricelists/pl-sommer/prices"
            << ""
            << QByteArray(
                   R"({"fromDate":"2024-06-01T00:00:00.000Z","price":129900,"productUid":"p-1"})");
        // The member is called delete_ because delete is a C++ keyword; in the JSON the key is
        // plain "delete". The parts of the batch that are not set don't appear in the body.
        QTest::newRow("price batch") << PriceCall([](PriceRepositories &r) {
            PriceBatchCreate batch;
            batch.delete_ = QList<PriceDeleteBatch> { { QStringLiteral("price-1") } };
            testing::await(r.price.batchCreatePrices(batch, QStringLiteral("pl-sommer"), tenant()));
        }) << QByteArray("POST") << "/tenants/demo-tenant/pricelists/pl-sommer/prices/batch"
                                     << "" << QByteArray(R"({"delete":[{"priceUid":"price-1"}]})");
        // The row sets no statuses, yet they go out as an empty array, unlike unset fields
        // elsewhere in this table, which are left out.
        QTest::newRow("campaign search") << PriceCall([](PriceRepositories &r) {
            CampaignSearch search;
            search.query = QStringLiteral("Vinter");
            testing::await(r.campaign.searchForCampaigns(search, tenant()));
        }) << QByteArray("POST") << "/tenants/demo-tenant/campaigns/search"
                                         << "" << QByteArray(R"({"query":"Vinter","statuses":[]})");
        QTest::newRow("campaign") << PriceCall([](PriceRepositories &r) {
            testing::await(r.campaign.getCampaign(QStringLiteral("cmp-1"), tenant()));
        }) << QByteArray("GET") << "/tenants/demo-tenant/campaigns/cmp-1"
                                  << "" << QByteArray();
        // type and discountType are not set here but are expected in the body, so this row also
        // pins the values a new campaign gets by default.
        QTest::newRow("new campaign")
            << PriceCall([](PriceRepositories &r) {
                   CampaignCreate create;
                   create.name = QStringLiteral("Vintersalg");
                   create.displayName = QStringLiteral("Vintersalg");
                   create.validFrom = at(1);
                   create.validTo = at(30);
                   create.storeUids = { store() };
                   testing::await(r.campaign.createCampaign(create, tenant()));
               })
            << QByteArray("POST") << "/tenants/demo-tenant/campaigns"
            << ""
            << QByteArray(
                   R"({"name":"Vintersalg","displayName":"Vintersalg","validFrom":"2024-06-01T00:00:00.000Z","validTo":"2024-06-30T00:00:00.000Z","type":"CAMPAIGN","discountType":"QUALIFIED_PRODUCT","storeUids":["demo-store"]})");
        // Only the status is set, so only the status may be sent. Note the argument order:
        // updateCampaign() takes the tenant before the update, updatePricelist() takes it after.
        QTest::newRow("campaign status change") << PriceCall([](PriceRepositories &r) {
            CampaignUpdate update;
            update.status = CampaignStatusENUM::active;
            testing::await(r.campaign.updateCampaign(QStringLiteral("cmp-1"), tenant(), update));
        }) << QByteArray("PUT") << "/tenants/demo-tenant/campaigns/cmp-1"
                                                << "" << QByteArray(R"({"status":"ACTIVE"})");
        // The selection is nested three deep: the brands go into include, and that goes into
        // create. Each level sends only the part that was filled in.
        QTest::newRow("campaign selection")
            << PriceCall([](PriceRepositories &r) {
                   CampaignSetSelectionRequest request;
                   CampaignSelectionRequest add;
                   CampaignProductSelectionRequest brands;
                   brands.brandUids = QList<QString> { QStringLiteral("brand-swix") };
                   add.include = brands;
                   request.create = add;
                   testing::await(r.campaign.setSelectionsOnCampaign(
                       QStringLiteral("cmp-1"), request, tenant()));
               })
            << QByteArray("POST") << "/tenants/demo-tenant/campaigns/cmp-1/selections"
            << "" << QByteArray(R"({"create":{"include":{"brandUids":["brand-swix"]}}})");
        QTest::newRow("campaign delete") << PriceCall([](PriceRepositories &r) {
            testing::await(r.campaign.deleteCampaign(QStringLiteral("cmp-1"), tenant()));
        }) << QByteArray("DELETE") << "/tenants/demo-tenant/campaigns/cmp-1"
                                         << "" << QByteArray();
        // createAsset() sends only the description of the file; the bytes go separately through
        // uploadAsset(). The category and isPublic are not set by the row, so their defaults are
        // checked too.
        QTest::newRow("asset announced")
            << PriceCall([](PriceRepositories &r) {
                   AssetCreateRequest request { QStringLiteral("skade.jpg"),
                       { QStringLiteral("so-1") } };
                   testing::await(r.asset.createAsset(request, tenant()));
               })
            << QByteArray("POST") << "/tenants/demo-tenant/assets"
            << ""
            << QByteArray(
                   R"({"name":"skade.jpg","category":"SERVICE","isPublic":false,"serviceOrderUids":["so-1"]})");
        QTest::newRow("asset delete") << PriceCall([](PriceRepositories &r) {
            testing::await(r.asset.deleteAsset(QStringLiteral("a-1"), tenant()));
        }) << QByteArray("DELETE") << "/tenants/demo-tenant/assets/a-1"
                                      << "" << QByteArray();
    }
    void sendsEachOperation() { checkRowsRequest(); }

    // Each row sets up a backend and states how many requests the reading may take and how many
    // prices must come out of it.
    void everyPriceIsReadPageByPage_data()
    {
        QTest::addColumn<int>("count"); // prices in the list
        QTest::addColumn<int>("pageSize"); // what the backend answers per page at most
        QTest::addColumn<int>("claimedTotal");
        // The exact number of requests expected, so one page too many fails the row just as one
        // too few does.
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("received");

        QTest::newRow("one page") << 3 << 9999 << 3 << 1 << 3;
        // Pages of 2, 2 and 1 prices. The backend caps the page at 2 although 9999 were asked for,
        // so a page shorter than the requested size must not be taken as the last one.
        QTest::newRow("more than a page") << 5 << 2 << 5 << 3 << 5;
        // After 2 + 2 prices the claimed total of 4 is reached, so no third request is made.
        QTest::newRow("full pages, none empty after") << 4 << 2 << 4 << 2 << 4;
        // The pages hold 2, 1 and 0 prices against a claimed total of 10. The short second page
        // doesn't end the reading; the empty third one does.
        QTest::newRow("total never reached ends on the empty page") << 3 << 2 << 10 << 3 << 3;
        QTest::newRow("empty list") << 0 << 9999 << 0 << 1 << 0;
    }
    void everyPriceIsReadPageByPage()
    {
        QFETCH(int, count);
        QFETCH(int, pageSize);
        QFETCH(int, claimedTotal);
        QFETCH(int, requests);
        QFETCH(int, received);
        const QString path = m_demo->path(QStringLiteral("/tenants/{t}/pricelists/{p}/prices"));
        m_demo->backend().route("GET", path, pricePages(count, pageSize, claimedTotal));
        // Requests are counted below, so the log is emptied right before the call under test.
        m_demo->backend().clearRequests();

        const auto prices
            = testing::await(m_repos->price.listPrices(QStringLiteral("pl-sommer"), tenant()));

        // Comparing the size first guards the loop: a failed QCOMPARE leaves the function before
        // items[i] could run past the end.
        QCOMPARE(prices.items.size(), received);
        for (int i = 0; i < received; ++i)
            QCOMPARE(prices.items[i].priceUid, QStringLiteral("price-%1").arg(i + 1));
        // The total is passed on as the backend claimed it, even when fewer prices arrived: 10
        // against 3 in the row whose total is never reached.
        QCOMPARE(prices.paging.totalCount, claimedTotal);
        const auto &sent = m_demo->backend().requests();
        // As above, the count is settled before sent[i] is indexed.
        QCOMPARE(sent.size(), requests);
        for (int i = 0; i < requests; ++i) {
            QCOMPARE(sent[i].path,
                m_demo->path(QStringLiteral("/tenants/demo-tenant/pricelists/pl-sommer/prices")));
            QCOMPARE(
                sent[i].query.queryItemValue(QStringLiteral("pageSize")), QStringLiteral("9999"));
            // The first page is the plain request; the later ones name their page.
            QCOMPARE(sent[i].query.queryItemValue(QStringLiteral("pageNumber")),
                i == 0 ? QString() : QString::number(i + 1));
            // Checked for every page, since the follow-up requests need the credentials as much as
            // the first one.
            QVERIFY(!sent[i].header("Authorization").isEmpty());
        }
    }

    // Here the backend repeats prices it has already sent. Repeats must be dropped, and they must
    // neither keep the reading going for ever nor end it too early.
    void eachPriceIsKeptOnce_data()
    {
        QTest::addColumn<standin::Handler>("pages");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("received");

        // The second request brings price-1 and price-2 again. The claimed total of 5 can never be
        // reached and no page is ever empty, so the reading has to stop because a page held
        // nothing new.
        QTest::newRow("backend ignores the page number")
            << ignoringThePageNumber(pricePages(5, 2, 5)) << 2 << 2;
        // After two pages 5 prices have arrived but only 4 different ones. Counting the repeat
        // towards the total of 5 would stop there and lose price-5; the third request shows that
        // distinct prices are counted.
        QTest::newRow("pages overlap by one") << overlappingPricePages(5, 2) << 3 << 5;
    }
    void eachPriceIsKeptOnce()
    {
        QFETCH(standin::Handler, pages);
        QFETCH(int, requests);
        QFETCH(int, received);
        m_demo->backend().route(
            "GET", m_demo->path(QStringLiteral("/tenants/{t}/pricelists/{p}/prices")), pages);
        m_demo->backend().clearRequests();

        const auto prices
            = testing::await(m_repos->price.listPrices(QStringLiteral("pl-sommer"), tenant()));

        QCOMPARE(m_demo->backend().requests().size(), requests);
        QCOMPARE(prices.items.size(), received);
        QSet<QString> uids;
        for (int i = 0; i < received; ++i) {
            QCOMPARE(prices.items[i].priceUid, QStringLiteral("price-%1").arg(i + 1));
            uids.insert(prices.items[i].priceUid);
        }
        // A set drops duplicates, so it matches the list in size only if no uid occurs twice.
        QCOMPARE(uids.size(), received);
    }

    // Page 1 succeeds with two prices and page 2 answers 502. The call has to fail with the
    // backend's own code and message rather than return the two prices as if they were the whole
    // list.
    void aFailingPricePageFailsTheWholeList()
    {
        m_demo->backend().route("GET",
            m_demo->path(QStringLiteral("/tenants/{t}/pricelists/{p}/prices")),
            pricePages(5, 2, 5, 2));
        const auto error
            = testing::failureOf(m_repos->price.listPrices(QStringLiteral("pl-sommer"), tenant()));
        testing::expectRefusal(
            error, QStringLiteral("ErrGateway"), QStringLiteral("Prisene kom ikke"));
    }

    // The bytes go up and come back as they are, through one of the demo
    // tenant's stored files.
    void assetBytesTravelRaw()
    {
        const QString uid = QStringLiteral("demo-asset-1");
        // The length is given because the data contains a zero byte: without it QByteArray would
        // stop there and keep 8 of the 11 bytes. The zero, the line endings and the byte above
        // 0x7F would each show up a conversion to text on the way.
        const QByteArray bytes("\x89PNG\r\n\x1a\n\0\x01\x02", 11);
        testing::await(m_repos->asset.uploadAsset(uid, bytes, tenant()));
        // The upload is checked before the download starts, because last() then gives the
        // download's request.
        const auto &upload = m_demo->last();
        QCOMPARE(upload.method, QByteArray("POST"));
        QCOMPARE(upload.path, m_demo->path(QStringLiteral("/tenants/demo-tenant/assets/") + uid));
        QCOMPARE(upload.body, bytes);

        const QByteArray downloaded = testing::await(m_repos->asset.downloadAsset(uid, tenant()));
        QCOMPARE(m_demo->last().path,
            m_demo->path(QStringLiteral("/tenants/demo-tenant/assets/") + uid
                + QStringLiteral("/download")));
        QCOMPARE(downloaded, bytes);
    }

    // These rows need no query or body. The paths are route patterns with placeholders, not the
    // concrete paths of the request table.
    void backendErrorsAreMapped_data()
    {
        addRefusalColumns();

        QTest::newRow("price batch") << PriceCall([](PriceRepositories &r) {
            PriceBatchCreate batch;
            batch.delete_ = QList<PriceDeleteBatch> { { QStringLiteral("price-1") } };
            testing::await(r.price.batchCreatePrices(batch, QStringLiteral("pl-sommer"), tenant()));
        }) << QByteArray("POST") << "/tenants/{t}/pricelists/{p}/prices/batch";
        QTest::newRow("campaign") << PriceCall([](PriceRepositories &r) {
            testing::await(r.campaign.getCampaign(QStringLiteral("cmp-1"), tenant()));
        }) << QByteArray("GET") << "/tenants/{t}/campaigns/{c}";
        // A successful download answers raw bytes, not JSON, but a refusal must still come out as
        // the same mapped error as for the other calls.
        QTest::newRow("download of a deleted asset") << PriceCall([](PriceRepositories &r) {
            testing::await(r.asset.downloadAsset(QStringLiteral("a-1"), tenant()));
        }) << QByteArray("GET") << "/tenants/{t}/assets/{a}/download";
    }
    void backendErrorsAreMapped()
    {
        // The same code, message and status 404 are expected for each row, whichever repository
        // made the call.
        checkRowIsRefused(QStringLiteral("ErrNotFound"), QStringLiteral("Finnes ikke lenger"), 404);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the .moc include below has to stay at the
// end, after the class; without it the meta-object code would be missing when linking.
ZADU_TEST(TestPriceRepositories)
#include "test_price_repositories.moc"
