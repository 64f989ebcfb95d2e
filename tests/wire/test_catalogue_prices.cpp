// Price lists, prices and price batches, and campaigns with their
// selections and requests.

#include "test_catalogue_support.h"
#include "test_registry.h"
#include "time_zone.h"
#include "wire/catalogue/campaign_schemas.h"
#include "wire/catalogue/price_schemas.h"

using namespace wire;
using namespace cataloguetest;

namespace {

// A complete price with an end date, a brand and a product group whose path holds one parent
// group. That parent has an empty parentUid, a present value that must survive the round trip.
QJsonObject price()
{
    return parseObject(R"({"createdAt": "2025-01-02T08:00:00.000Z",
        "lastModifiedAt": "2025-01-02T08:00:00.000Z", "fromDate": "2025-02-01T06:00:00.000Z",
        "toDate": "2025-12-31T22:59:59.000Z", "price": 44900, "priceUid": "pr-1",
        "pricelistUid": "pl-1", "productExternalId": "ext-42", "productUid": "prod-42",
        "productName": "Lantern", "productRecommendedDizevaPrice": 49900, "productSku": "LAN-42",
        "brand": {"brandUid": "brand-7", "name": "Nordlys"},
        "productGroup": {"productGroupUid": "pg-2", "name": "Lanterns",
            "path": [{"name": "Lighting", "parentUid": "", "productGroupUid": "pg-1"}]}})");
}

// Builds a price page around the given items. The paging block is fixed at a total of 2 whatever
// the number of items, so tests must take the number of records from items.
QJsonObject pricePage(const QJsonArray &items)
{
    QJsonObject page
        = parseObject(R"({"paging": {"pageNumber": 1, "pageSize": 50, "totalCount": 2}})");
    page.insert("items", items);
    return page;
}

// A batch answer with one result for each kind of operation. The errors have two shapes: an update
// error names a price, an upsert error names a product, so the two lists are decoded as different
// records.
QJsonObject batchAnswer()
{
    return parseObject(R"({"create": {"errors": [], "success": 0},
        "delete": {"errors": [], "success": 0},
        "update": {"errors": [{"errorCode": "ErrPriceNotFound", "message": "gone",
            "priceUid": "pr-9"}], "success": 2},
        "upsert": {"errors": [{"errorCode": "E", "message": "m", "productUid": "prod-1"}],
            "success": 0}})");
}

// One entry of a batch update. 07:00 on 1 March is winter time in Oslo, one hour ahead of UTC, so
// it is sent as 06:00Z; this relies on the time zone pinned by the test class. The end date stays
// unset.
PriceUpdateBatchSchema updateEntry(const char *uid, qint64 amount)
{
    PriceUpdateBatchSchema entry;
    entry.fromDate = DateTime::local(QDate(2025, 3, 1), QTime(7, 0)).toUtc();
    entry.price = amount;
    entry.priceUid = QString::fromLatin1(uid);
    return entry;
}

} // namespace

// Answers are tested by damaging one place of a valid sample, and requests by comparing exact
// text, which fixes key order, date format and the treatment of unset fields at once.
class TestCataloguePrices : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The dates below are built in local time and compared in UTC, so the expected hours hold for
    // this zone only.
    void initTestCase() { pinTimeZone("Europe/Oslo"); }

    void priceWritesWhatItReads()
    {
        const auto read = PriceResponseSchema::fromJson(price());
        QVERIFY(read.toJson() == asJson(price()));
        // QJsonObject sorts its keys, so the order has to be checked on the written record; the
        // comparison with the sample does not show it.
        QCOMPARE(keysOf(read.toJson()),
            (QList<QString> { "createdAt", "lastModifiedAt", "fromDate", "toDate", "price",
                "priceUid", "pricelistUid", "productExternalId", "productUid", "productName",
                "productRecommendedDizevaPrice", "productSku", "brand", "productGroup" }));
        QVERIFY(roundTrips(read));
        QCOMPARE(read.productGroup.path[0].productGroupUid, QStringLiteral("pg-1"));
    }

    // The client creates prices without an end date; reading one back must
    // not reject the price or the page it is on.
    void openEndedPriceReads_data()
    {
        // The two rows send no end date in both possible ways, by leaving the key out and by an
        // explicit null. They must give the same result.
        QTest::addColumn<QByteArray>("toDate");
        QTest::newRow("no end date") << QByteArray();
        QTest::newRow("end date null") << QByteArray("null");
    }
    void openEndedPriceReads()
    {
        QFETCH(QByteArray, toDate);
        const QJsonObject openEnded = with(price(), "toDate", toDate);
        const auto read = PriceResponseSchema::fromJson(openEnded);
        QVERIFY(!read.toDate);
        // The key is kept and written as null, even if it was absent in the input.
        QVERIFY(read.toJson()[u"toDate"].isNull());
        QVERIFY(roundTrips(read));

        // A page with both kinds of price checks that the open end stays with its own item and
        // does not affect its neighbour.
        const auto page = PriceListResponse::fromJson(pricePage({ price(), openEnded }));
        QCOMPARE(page.items.size(), 2);
        QVERIFY(page.items[0].toDate && !page.items[1].toDate);

        // An end date that is there must still be a date-time.
        QCOMPARE(decodeFailure<PriceResponseSchema>(with(price(), "toDate", R"("31.12.2025")")),
            QStringLiteral("toDate: not an ISO-8601 date-time"));
        // A number gets another message than a malformed text: the type is checked before the
        // format.
        QCOMPARE(decodeFailure<PriceResponseSchema>(with(price(), "toDate", "0")),
            QStringLiteral("toDate: expected a date-time string, got a number"));
    }

    void priceReadingRules_data()
    {
        // As in the other tables, an empty value removes the key, an empty error expects success,
        // and an empty written text skips the comparison.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QByteArray>("written");
        // The recommended price is optional and comes back as null; the price's brand and start
        // date below are not.
        QTest::newRow("no recommended price")
            << "productRecommendedDizevaPrice" << QByteArray() << "" << QByteArray("null");
        // Cut, not rounded: 12990.5 becomes 12990.
        QTest::newRow("recommended price truncated")
            << "productRecommendedDizevaPrice" << QByteArray("12990.5") << ""
            << QByteArray("12990");
        // Digits in quotes are still a string and are not converted.
        QTest::newRow("recommended price as text")
            << "productRecommendedDizevaPrice" << QByteArray(R"("12990")")
            << "productRecommendedDizevaPrice: expected a number, got a string" << QByteArray();
        // For a required object, null counts as missing and gives the same message.
        QTest::newRow("brand null")
            << "brand" << QByteArray("null") << "brand: missing required value" << QByteArray();
        QTest::newRow("brand without name")
            << "brand.name" << QByteArray() << "brand.name: missing required value" << QByteArray();
        // An absent path is accepted as empty. The key is nested, so the test body checks it and
        // this row gives no written text.
        QTest::newRow("group without path")
            << "productGroup.path" << QByteArray() << "" << QByteArray();
        // The element is a bare identifier instead of an object, so the error points at its index
        // inside the nested list.
        QTest::newRow("group path element not an object")
            << "productGroup.path" << QByteArray("[\"pg-1\"]")
            << "productGroup.path[0]: expected an object, got a string" << QByteArray();
        QTest::newRow("no start") << "fromDate" << QByteArray()
                                  << "fromDate: missing required value" << QByteArray();
    }
    // Compares the error first and ends there for rows that expect one. The record is then decoded
    // once more and written, and the text at the path is compared.
    void priceReadingRules()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(QString, error);
        QFETCH(QByteArray, written);
        const QJsonObject object = with(price(), path, value);
        QCOMPARE(decodeFailure<PriceResponseSchema>(object), error);
        if (!error.isEmpty())
            return;
        const Json json = PriceResponseSchema::fromJson(object).toJson();
        if (!written.isEmpty())
            QCOMPARE(json[path].toText(), written);
        // The nested list is reached key by key, since a dotted path is not a key of the written
        // object.
        if (path == u"productGroup.path")
            QCOMPARE(json[u"productGroup"][u"path"].toText(), "[]");
    }

    void priceLists()
    {
        // The external identifier is an empty string here and must be accepted as it is.
        const QJsonObject list = parseObject(R"({"createdAt": "2024-01-01T00:00:00.000Z",
            "externalId": "", "lastModifiedAt": "2024-01-01T00:00:00.000Z", "name": "Standard",
            "pricelistUid": "pl-1"})");
        const auto read = PricelistResponseSchema::fromJson(list);
        QVERIFY(read.toJson() == asJson(list));
        // The empty last argument removes the key instead of setting an empty text, so this is the
        // missing case, in contrast to the sample above.
        QCOMPARE(decodeFailure<PricelistResponseSchema>(with(list, "externalId", "")),
            QStringLiteral("externalId: missing required value"));
        QJsonObject page = pricePage({ list });
        // The item read from the page equals the record read alone, so wrapping changes nothing in
        // how it is decoded.
        QCOMPARE(PricelistListResponse::fromJson(page).items[0], read);
        QCOMPARE(decodeFailure<PricelistListResponse>(with(page, "paging", "")),
            QStringLiteral("paging: missing required value"));
        // The same rule as in other list answers: absent items give an empty list, absent paging
        // is an error.
        QVERIFY(PricelistListResponse::fromJson(with(page, "items", "")).items.isEmpty());
    }

    void priceListBodies()
    {
        PricelistCreateRequestSchema create;
        create.externalId = QStringLiteral("EXT");
        create.name = QStringLiteral("Outlet");
        // The identifier is unset on a new price list. It appears as null in the printed form and
        // is dropped from the body below.
        QCOMPARE(create.toString(),
            QStringLiteral(R"({"pricelistUid":null,"externalId":"EXT","name":"Outlet"})"));
        QCOMPARE(sent(requestBody(create)), R"({"externalId":"EXT","name":"Outlet"})");

        PricelistUpdateRequestSchema rename;
        rename.name = QStringLiteral("Outlet 2");
        QCOMPARE(sent(requestBody(rename)), R"({"name":"Outlet 2"})");

        // A search by text alone: the brand and group filters are unset, so they are left out of
        // the body and not sent as empty lists.
        PriceSearchRequest search;
        search.query = QStringLiteral("lan");
        QCOMPARE(search.toString(),
            QStringLiteral(R"({"query":"lan","brandUids":null,"productGroupUids":null})"));
        QCOMPARE(sent(requestBody(search)), R"({"query":"lan"})");
    }

    void priceCreationBody()
    {
        PriceCreateSchema create;
        // 07:30 in Oslo on 1 March is 06:30Z. Without toUtc() the value would still be local time
        // when it is written.
        create.fromDate = DateTime::local(QDate(2025, 3, 1), QTime(7, 30)).toUtc();
        create.price = 39900;
        create.productUid = QStringLiteral("prod-42");
        create.toDate = DateTime::utc(QDate(2026, 1, 1)); // never sent, whatever it holds
        // The end date set above shows as null here and is absent from the body, so a price
        // created this way is open-ended.
        QCOMPARE(create.toString(),
            QStringLiteral(R"({"fromDate":"2025-03-01T06:30:00.000Z","toDate":null,"price":39900,)"
                           R"("productUid":"prod-42","priceUid":null})"));
        QCOMPARE(sent(requestBody(create)),
            R"({"fromDate":"2025-03-01T06:30:00.000Z","price":39900,"productUid":"prod-42"})");
    }

    void batchBodies()
    {
        PriceBatchRequestSchema save;
        // Both entries get the same start, so they differ in amount and identifier only and their
        // order can be recognised in the output.
        save.update
            = QList<PriceUpdateBatchSchema> { updateEntry("pr-1", 100), updateEntry("pr-2", 200) };
        save.create = QJsonArray { QJsonObject { { "productUid", "p" } } }; // never sent
        // The keys stand in this fixed order whether or not they are set, and the C++ member
        // delete_ is written as delete.
        QCOMPARE(
            keysOf(save.toJson()), (QList<QString> { "create", "delete", "update", "upsert" }));
        QCOMPARE(save.toString(),
            QStringLiteral(
                R"({"create":null,"delete":null,"update":[)"
                R"({"fromDate":"2025-03-01T06:00:00.000Z","toDate":null,"price":100,"priceUid":"pr-1"},)"
                R"({"fromDate":"2025-03-01T06:00:00.000Z","toDate":null,"price":200,"priceUid":"pr-2"}],)"
                R"("upsert":null})"));
        // Unset fields are left out at each depth: the three unused operations at the top and the
        // end date inside both entries.
        QCOMPARE(sent(requestBody(save)),
            R"({"update":[{"fromDate":"2025-03-01T06:00:00.000Z","price":100,"priceUid":"pr-1"},)"
            R"({"fromDate":"2025-03-01T06:00:00.000Z","price":200,"priceUid":"pr-2"}]})");

        PriceBatchRequestSchema remove;
        PriceDeleteBatchSchema entry;
        entry.priceUid = QStringLiteral("pr-3");
        remove.delete_ = QList<PriceDeleteBatchSchema> { entry };
        // A delete entry consists of the price identifier alone.
        QCOMPARE(sent(requestBody(remove)), R"({"delete":[{"priceUid":"pr-3"}]})");

        PriceBatchRequestSchema swapped;
        swapped.update
            = QList<PriceUpdateBatchSchema> { updateEntry("pr-2", 200), updateEntry("pr-1", 100) };
        // Clears the field that was set for the check above. The order of the two updates is then
        // the one difference between the records.
        save.create = Any();
        // List order counts in equality: the same two entries the other way round are a different
        // request.
        QVERIFY(!(swapped == save));
        std::swap((*swapped.update)[0], (*swapped.update)[1]);
        QCOMPARE(swapped, save);
        // Records that are equal must have the same hash, or they could not serve as keys in a
        // hash table.
        QCOMPARE(qHash(swapped), qHash(save));
    }

    void batchAnswers_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("error");
        // An empty path means that the sample is used unchanged.
        QTest::newRow("as sent") << "" << QByteArray() << "";
        // The error list may be absent from a result, but its success count may not, as the delete
        // row below shows.
        QTest::newRow("update without errors") << "update.errors" << QByteArray() << "";
        // A whole number written as 3.0 is accepted and read as 3, replacing the sample's 2.
        QTest::newRow("success as real") << "update.success" << QByteArray("3.0") << "";
        QTest::newRow("result without success")
            << "delete.success" << QByteArray() << "delete.success: missing required value";
        // Each kind of error has its own required fields; this row removes one from a price error,
        // and the next one from a product error.
        QTest::newRow("error without message")
            << "update.errors.0.message" << QByteArray()
            << "update.errors[0].message: missing required value";
        QTest::newRow("product error without product")
            << "upsert.errors.0.productUid" << QByteArray()
            << "upsert.errors[0].productUid: missing required value";
        // The four results are not optional: an answer that leaves one out is rejected, and so is
        // one with a list in its place.
        QTest::newRow("a result missing")
            << "create" << QByteArray() << "create: missing required value";
        QTest::newRow("a result not an object")
            << "upsert" << QByteArray("[]") << "upsert: expected an object, got an array";
    }
    void batchAnswers()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(QString, error);
        // The helper is bypassed for the empty path, so that row tests the sample exactly as it
        // was built.
        const QJsonObject object
            = path.isEmpty() ? batchAnswer() : with(batchAnswer(), path, value);
        QCOMPARE(decodeFailure<PriceBatchResponseSchema>(object), error);
        if (!error.isEmpty())
            return;
        const auto read = PriceBatchResponseSchema::fromJson(object);
        QVERIFY(roundTrips(read));
        // Three rows get past the error check, and each has its own branch here: the untouched
        // sample, the missing error list and the success count.
        if (path.isEmpty()) {
            QVERIFY(read.toJson() == asJson(object));
            QCOMPARE(read.update.errors[0].priceUid, QStringLiteral("pr-9"));
            QCOMPARE(read.upsert.errors[0].productUid, QStringLiteral("prod-1"));
        } else if (path == u"update.errors") {
            QVERIFY(read.update.errors.isEmpty());
            QCOMPARE(read.toJson()[u"update"][u"errors"].toText(), "[]");
        } else {
            // Only the update.success row reaches this branch. A new row that decodes without
            // error needs a branch of its own, or it will be compared with 3 here.
            QCOMPARE(read.update.success, qint64(3));
        }
    }
};

// Campaign answers read from a fixture, and the bodies for searching, creating, updating and
// selecting products. Enum values are the recurring point: unknown ones are tolerated in answers
// and refused in requests.
class TestCatalogueCampaigns : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { pinTimeZone("Europe/Oslo"); }

    void campaignWritesItsFixtureBack()
    {
        checkFixtureRoundTrip<CampaignResponseSchema>("campaign.json");
        const auto campaign = CampaignResponseSchema::fromJson(fixture("campaign.json"));
        QCOMPARE(campaign.selection.include.productGroups[0].name, QStringLiteral("Lanterns"));
        // The first key really ends in a colon, and the written form has to repeat it.
        QCOMPARE(keysOf(campaign.toJson()[u"selection"][u"include"]),
            (QList<QString> { "productGroups:", "brands", "categories", "products" }));
        // The customer group is optional, hence the arrow; the fixture has one.
        QCOMPARE(campaign.customerGroup->customerGroupUid, QStringLiteral("cg-1"));
        QCOMPARE(campaign.discountType, CampaignDiscountTypeENUM::cheapestProduct);
    }

    void readingRules_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QByteArray>("written");
        // The customer group may be absent or null. Once it is there, it must be complete, so a
        // missing name inside it fails the campaign.
        QTest::newRow("no customer group")
            << "customerGroup" << QByteArray() << "" << QByteArray("null");
        QTest::newRow("customer group null")
            << "customerGroup" << QByteArray("null") << "" << QByteArray("null");
        QTest::newRow("customer group without name")
            << "customerGroup.name" << QByteArray() << "customerGroup.name: missing required value"
            << QByteArray();
        // The price list is the opposite case: required, with null treated as missing.
        QTest::newRow("no price list")
            << "pricelist" << QByteArray() << "pricelist: missing required value" << QByteArray();
        QTest::newRow("price list null") << "pricelist" << QByteArray("null")
                                         << "pricelist: missing required value" << QByteArray();
        QTest::newRow("no stores") << "stores" << QByteArray() << "" << QByteArray("[]");
        // Index 1 is the second store. One incomplete store fails the whole campaign although the
        // list itself may be absent.
        QTest::newRow("store without name")
            << "stores.1.name" << QByteArray() << "stores[1].name: missing required value"
            << QByteArray();
        // Statuses are matched by case, so new is unknown and written back as null, while NEW in
        // the next row is kept.
        QTest::newRow("status lower case")
            << "status" << QByteArray(R"("new")") << "" << QByteArray("null");
        QTest::newRow("status new")
            << "status" << QByteArray(R"("NEW")") << "" << QByteArray(R"("NEW")");
        QTest::newRow("type unknown")
            << "type" << QByteArray(R"("BUNDLE")") << "" << QByteArray("null");
        // 2.9 is cut to 2 and not rounded up to 3.
        QTest::newRow("threshold truncated")
            << "quantityThreshold" << QByteArray("2.9") << "" << QByteArray("2");
        QTest::newRow("threshold as text")
            << "quantityThreshold" << QByteArray(R"("2")")
            << "quantityThreshold: expected a number, got a string" << QByteArray();
        QTest::newRow("usage limit null") << "maxUsage" << QByteArray("null")
                                          << "maxUsage: missing required value" << QByteArray();
        // Both sides of the selection must be present, even though the lists inside a side may be
        // absent or empty.
        QTest::newRow("selection side missing")
            << "selection.exclude" << QByteArray() << "selection.exclude: missing required value"
            << QByteArray();
        QTest::newRow("selected brand without name")
            << "selection.include.brands.0.name" << QByteArray()
            << "selection.include.brands[0].name: missing required value" << QByteArray();
        QTest::newRow("selected product without sku")
            << "selection.exclude.products.0.sku" << QByteArray()
            << "selection.exclude.products[0].sku: missing required value" << QByteArray();
    }
    void readingRules()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(QString, error);
        QFETCH(QByteArray, written);
        const QJsonObject object = with(fixture("campaign.json"), path, value);
        QCOMPARE(decodeFailure<CampaignResponseSchema>(object), error);
        // The rows with a written text all have a top-level path, so the path can be used directly
        // as a key.
        if (error.isEmpty() && !written.isEmpty())
            QCOMPARE(CampaignResponseSchema::fromJson(object).toJson()[path].toText(), written);
    }

    // The backend's product-group key ends in a colon; the plain spelling is
    // an unknown key.
    void productGroupsKeepTheirColon()
    {
        QJsonObject side = parseObject(R"({"productGroups": [{"productGroupUid": "pg-1",
            "name": "Lighting"}], "brands": [], "categories": [], "products": []})");
        const auto read = CampaignProductSelectionResponseSchema::fromJson(side);
        // The list under the plain spelling is ignored without an error, which makes a wrong key
        // easy to overlook: the result is simply empty.
        QVERIFY(read.productGroups.isEmpty());
        QCOMPARE(read.toString(),
            QStringLiteral(R"({"productGroups:":[],"brands":[],"categories":[],"products":[]})"));
        // take() removes the list from the plain key and returns it, so the same data moves to the
        // key with the colon and is now found.
        side.insert("productGroups:", side.take("productGroups"));
        QCOMPARE(CampaignProductSelectionResponseSchema::fromJson(side).productGroups.size(), 1);
        QCOMPARE(toText(CampaignStatusENUM::new_), QStringLiteral("CampaignStatusENUM.$new"));
    }

    void listAnswer()
    {
        QJsonObject page
            = parseObject(R"({"paging": {"pageNumber": 1, "pageSize": 20, "totalCount": 1}})");
        page.insert("items", QJsonArray { fixture("campaign.json") });
        QCOMPARE(
            CampaignListResponse::fromJson(page).items[0].campaignCode, QStringLiteral("SPRING"));
        // An error inside a campaign rejects the whole page and carries the item's index in its
        // path.
        QCOMPARE(decodeFailure<CampaignListResponse>(with(page, "items.0.pricelist", "")),
            QStringLiteral("items[0].pricelist: missing required value"));
        QCOMPARE(decodeFailure<CampaignListResponse>(with(page, "paging", "")),
            QStringLiteral("paging: missing required value"));
    }

    void searchBody()
    {
        CampaignSearchRequestSchema search;
        // The status list starts out set and empty, so it is sent even in an otherwise untouched
        // search, while the other filters stay out of the body.
        QCOMPARE(sent(requestBody(search)), R"({"statuses":[]})");

        search.query = QStringLiteral("spring");
        search.discountType = CampaignDiscountTypeENUM::orderDiscount;
        search.type = CampaignTypeENUM::campaign;
        // These dates are built in UTC, so the expected text shows them unchanged, with no shift
        // for the pinned zone.
        search.validFrom = DateTime::utc(QDate(2025, 3, 1));
        search.validTo = DateTime::utc(QDate(2025, 4, 1));
        search.statuses
            = QList<CampaignStatusENUM> { CampaignStatusENUM::new_, CampaignStatusENUM::active };
        QCOMPARE(sent(requestBody(search)),
            R"({"query":"spring","discountType":"ORDER_DISCOUNT","type":"CAMPAIGN",)"
            R"("validFrom":"2025-03-01T00:00:00.000Z","validTo":"2025-04-01T00:00:00.000Z",)"
            R"("statuses":["NEW","ACTIVE"]})");
        search.statuses->append(CampaignStatusENUM::swaggerGeneratedUnknown);
        // The fallback has no wire text, so encoding fails both for the whole body and for the
        // list alone. The two valid statuses before it do not change that.
        QVERIFY_THROWS_EXCEPTION(EncodeError, requestBody(search));
        QVERIFY_THROWS_EXCEPTION(EncodeError, campaignStatusENUMListToJson(search.statuses));
        // For a list that is not set at all, this helper writes [] and not null.
        QCOMPARE(campaignStatusENUMListToJson(std::nullopt).toText(), "[]");
    }

    void creationBody()
    {
        CampaignCreateRequestSchema create;
        create.name = QStringLiteral("Spring");
        create.displayName = QStringLiteral("Spring sale");
        create.validFrom = DateTime::utc(QDate(2025, 3, 1));
        create.validTo = DateTime::utc(QDate(2025, 3, 31), QTime(21, 59, 59));
        create.type = CampaignTypeENUM::pricelist;
        create.discountType = CampaignDiscountTypeENUM::qualifiedProduct;
        create.storeUids = QList<QString> { QStringLiteral("store-1") };
        create.quantityThreshold = 200;
        // Zero is a value that was set, so it is sent; a body that dropped zeros would lose it.
        create.amountThreshold = 0;
        create.pricelistUid = QStringLiteral("pl-1");
        create.campaignCode = QStringLiteral("SPRING");
        create.customerGroupUid = QStringLiteral("cg-1");
        const Json written = create.toJson();
        // Eighteen keys are written, twelve of them set above. The other six, such as
        // discountAmount and priority, are null here and missing from the body below.
        QCOMPARE(keysOf(written),
            (QList<QString> { "name", "displayName", "validFrom", "validTo", "type", "discountType",
                "storeUids", "quantityThreshold", "amountThreshold", "discountAmount",
                "discountPercent", "maxUsage", "pricelistUid", "priority", "campaignUid",
                "campaignCode", "preventCombinations", "customerGroupUid" }));
        QCOMPARE(sent(requestBody(create)),
            R"({"name":"Spring","displayName":"Spring sale","validFrom":"2025-03-01T00:00:00.000Z",)"
            R"("validTo":"2025-03-31T21:59:59.000Z","type":"PRICELIST","discountType":"QUALIFIED_PRODUCT",)"
            R"("storeUids":["store-1"],"quantityThreshold":200,"amountThreshold":0,)"
            R"("pricelistUid":"pl-1","campaignCode":"SPRING","customerGroupUid":"cg-1"})");
    }

    void updateBodies()
    {
        CampaignUpdateRequestSchema activate;
        activate.status = CampaignStatusENUM::active;
        const Json written = activate.toJson();
        QCOMPARE(keysOf(written),
            (QList<QString> { "name", "displayName", "status", "validFrom", "validTo", "storeUids",
                "quantityThreshold", "amountThreshold", "discountAmount", "discountPercent",
                "maxUsage", "priority", "pricelistUid", "campaignCode", "discountType",
                "preventCombinations", "customerGroupUid" }));
        int nulls = 0;
        // isNull() adds 1 for each null member. Of the 17 keys one is set, so 16 must be null,
        // which proves that no field starts with a default.
        for (const auto &member : written.toObject())
            nulls += member.value.isNull();
        QCOMPARE(nulls, 16);
        // Activating a campaign sends the status alone. Each further key in the body would be a
        // change to the campaign that nobody asked for.
        QCOMPARE(sent(requestBody(activate)), R"({"status":"ACTIVE"})");

        // Closing sends the validity period together with the status, in the record's key order.
        CampaignUpdateRequestSchema close;
        close.status = CampaignStatusENUM::closed;
        close.validFrom = DateTime::utc(QDate(2025, 3, 1));
        close.validTo = DateTime::utc(QDate(2025, 3, 10), QTime(12, 0));
        QCOMPARE(sent(requestBody(close)),
            R"({"status":"CLOSED","validFrom":"2025-03-01T00:00:00.000Z","validTo":"2025-03-10T12:00:00.000Z"})");

        CampaignUpdateRequestSchema rules;
        rules.quantityThreshold = 300;
        rules.discountPercent = 15;
        rules.discountType = CampaignDiscountTypeENUM::cheapestProduct;
        // Setting false is different from leaving the field unset, so the key is expected in the
        // body.
        rules.preventCombinations = false;
        QCOMPARE(sent(requestBody(rules)),
            R"({"quantityThreshold":300,"discountPercent":15,"discountType":"CHEAPEST_PRODUCT","preventCombinations":false})");
    }

    // Shows three states of a list side by side: filled, set but empty, and unset. The brands are
    // sent as [], the categories are left out.
    void selectionBody()
    {
        CampaignProductSelectionSchema include;
        include.productGroupUids = QList<QString> { QStringLiteral("pg-1") };
        include.brandUids = QList<QString> {};
        include.productUids = QList<QString> { QStringLiteral("prod-1"), QStringLiteral("prod-2") };
        CampaignProductSelectionRequestSchema create;
        // Each level is copied into the next one, so the inner record must be complete before it
        // is assigned; later changes to it would not show in the request.
        create.include = include;
        CampaignSelectionRequestSchema request;
        request.create = create;
        QCOMPARE(request.toString(),
            QStringLiteral(
                R"({"create":{"include":{"productGroupUids":["pg-1"],"brandUids":[],)"
                R"("categoryUids":null,"productUids":["prod-1","prod-2"]},"exclude":null},)"
                R"("delete":null})"));
        // Unset parts vanish at each level: categoryUids inside the selection, exclude beside it
        // and delete at the top. The empty brand list remains, because it was set.
        QCOMPARE(sent(requestBody(request)),
            R"({"create":{"include":{"productGroupUids":["pg-1"],"brandUids":[],"productUids":["prod-1","prod-2"]}}})");
    }
};

ZADU_TEST(TestCataloguePrices)
ZADU_TEST(TestCatalogueCampaigns)
#include "test_catalogue_prices.moc"
