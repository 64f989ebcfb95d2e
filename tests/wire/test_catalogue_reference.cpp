// Reference data (brands, product groups, countries, currencies, assets) and
// what belongs to a product beside its record (package slots, media, label
// printing).

#include "test_catalogue_support.h"
#include "test_registry.h"
#include "time_zone.h"
#include "wire/catalogue/catalogue_reference_schemas.h"
#include "wire/catalogue/product_addon_schemas.h"

using namespace wire;
using namespace cataloguetest;

namespace {

// A bare member without outer braces, so that referencePage can wrap it into an object. The
// numbers come back in listAnswers as Paging { 1, 50, 1 }, so both places have to change together.
const QByteArray paging = R"("paging": {"pageNumber": 1, "pageSize": 50, "totalCount": 1})";

// This and the functions down to media() parse a new object on each call, with the keys of the
// record filled. A test can therefore change one key without another test seeing it.
QJsonObject brand()
{
    return parseObject(R"({"brandUid": "b-1", "createdAt": "2024-01-01T00:00:00.000Z",
        "externalId": "", "lastModifiedAt": "2024-02-01T10:00:00.000Z", "name": "Nordlys"})");
}

QJsonObject productGroup()
{
    return parseObject(R"({"createdAt": "2024-01-01T00:00:00.000Z", "externalId": "pg",
        "lastModifiedAt": "2024-01-01T00:00:00.000Z", "name": "Spare parts", "parentUid": "",
        "productCount": 12, "productGroupUid": "pg-9", "scope": "SERVICE"})");
}

QJsonObject country()
{
    return parseObject(R"({"code": "NO", "countryUid": "c-no",
        "createdAt": "2024-01-01T00:00:00.000Z", "currency": "NOK",
        "lastModifiedAt": "2024-01-01T00:00:00.000Z", "name": "Norway", "phonePrefix": "+47",
        "languageCode": "nb"})");
}

QJsonObject currency()
{
    // The rate has to be a whole number here, because the record keeps no decimals: 1150.99 would
    // be written as 1150 and the comparison with the source would fail.
    return parseObject(R"({"currencyUid": "cur-1", "currencyCode": "EUR", "exchangeRate": 1150,
        "createdAt": "2024-01-01T00:00:00.000Z", "createdBy": "u-1",
        "lastModifiedAt": "2024-01-01T00:00:00.000Z", "lastModifiedBy": "u-2"})");
}

QJsonObject asset()
{
    // The size is a number in text form and must stay quoted, since the record refuses a bare
    // 20480. The one service order lets a row put a wrong entry behind a good one.
    return parseObject(R"({"assetUid": "a-1", "name": "front.jpg", "description": "",
        "category": "SERVICE", "isPublic": false, "publicUrl": "", "mimeType": "image/jpeg",
        "size": "20480", "serviceOrderUids": ["so-1"], "createdBy": "u-1",
        "createdAt": "2024-05-01T09:00:00.000Z", "lastModifiedBy": "u-1",
        "lastModifiedAt": "2024-05-01T09:00:00.000Z"})");
}

// The component fills both of its optional amounts, specialPrice and availableStock, so that
// componentOptionalAmounts can take them away. Its product is a nested object that the component
// can't be read without.
QJsonObject packageSlot()
{
    return parseObject(R"({"productPackageSlotUid": "slot-1", "name": "Drink", "position": 1,
        "minComponentsAllowed": 1, "maxComponentsAllowed": 2, "normPrice": 2500,
        "components": [{"productPackageComponentUid": "pc-1",
            "product": {"productUid": "p-7", "name": "Cola", "sku": "C-1", "brand": "Fizz",
                "description": "0.5 l"},
            "position": 1, "quantity": 100, "specialPrice": 1990, "required": false,
            "availableStock": 4200, "createdBy": "u", "createdAt": "2024-01-01T00:00:00.000Z",
            "lastModifiedBy": "u", "lastModifiedAt": "2024-01-01T00:00:00.000Z"}],
        "createdBy": "u", "createdAt": "2024-01-01T00:00:00.000Z", "lastModifiedBy": "u",
        "lastModifiedAt": "2024-01-01T00:00:00.000Z"})");
}

QJsonObject media()
{
    return parseObject(R"({"productMediaUid": "m-1", "mainUrl": "cdn.invalid/m.jpg",
        "thumbnailUrl": "cdn.invalid/t.jpg", "position": 2, "width": 800, "height": 600,
        "isCoverImage": true, "source": "ZADU", "createdAt": "2024-01-01T00:00:00.000Z",
        "createdBy": "u", "lastModifiedAt": "2024-01-01T00:00:00.000Z", "lastModifiedBy": "u"})");
}

// Wraps one item into a list answer. As the list holds a single item, the error paths expected for
// list answers begin with items[0].
QJsonObject referencePage(const QJsonObject &item)
{
    QJsonObject page = parseObject("{" + paging + "}");
    page.insert("items", QJsonArray { item });
    return page;
}

// Reads the object into a Record and compares what it writes with the source. A failed check
// returns from this helper only, so recordsWriteWhatTheyRead goes on to the next record and one
// run can report several failures.
template <class Record> void expectSelfWritten(const QJsonObject &object)
{
    const Record record = Record::fromJson(object);
    // A QJsonObject does not keep the order in which its keys were given, so this comparison says
    // nothing about the order of the written keys. The keysOf checks below cover that. On failure
    // the record's own text is the message.
    QVERIFY2(record.toJson() == asJson(object), record.toString().toUtf8().constData());
    QVERIFY(roundTrips(record));
}

} // namespace

// The table in readingRules covers what one changed key does to one record. The other methods
// cover what such a row can't show: typed optional values, list answers and the bodies of
// requests.
class TestCatalogueReference : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs initTestCase once before the other test functions, so the zone is set before
    // any date-time is read and the results don't depend on the machine.
    void initTestCase() { pinTimeZone("Europe/Oslo"); }

    void recordsWriteWhatTheyRead()
    {
        expectSelfWritten<BrandResponseSchema>(brand());
        expectSelfWritten<ProductGroupResponseSchema>(productGroup());
        expectSelfWritten<CountrySchema>(country());
        expectSelfWritten<CurrencyResponseSchema>(currency());
        expectSelfWritten<AssetResponseSchema>(asset());
        expectSelfWritten<AssetUrlSchema>(
            parseObject(R"({"url": "cdn.invalid/logo.svg", "assetUid": "a-2"})"));
        expectSelfWritten<ProductPackageSlotResponseSchema>(packageSlot());
        expectSelfWritten<ProductMediaSchema>(media());
        // Comparing lists minds the order, so this pins the sequence in which the keys are written
        // as well as their names.
        QCOMPARE(keysOf(ProductGroupResponseSchema::fromJson(productGroup()).toJson()),
            (QList<QString> { "createdAt", "externalId", "lastModifiedAt", "name", "parentUid",
                "productCount", "productGroupUid", "scope" }));
        // The same check one level down. The order is not alphabetical, as product stands before
        // position, so a component written with sorted keys would fail here.
        QCOMPARE(keysOf(ProductPackageSlotResponseSchema::fromJson(packageSlot())
                            .toJson()[u"components"]
                            .toArray()
                            .front()),
            (QList<QString> { "productPackageComponentUid", "product", "position", "quantity",
                "specialPrice", "required", "availableStock", "createdBy", "createdAt",
                "lastModifiedBy", "lastModifiedAt" }));
    }

    // Each row changes the key at path in one good record and states the error or the text written
    // back. An empty error means the record must decode. An empty value takes the key out, while
    // the text null keeps the key and sets it to null.
    void readingRules_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QByteArray>("written"); // the key written back, if it decodes
        QTest::newRow("count truncated")
            << "group"
            << "productCount" << QByteArray("12.9") << "" << QByteArray("12");
        // Decimals are cut toward zero: -3.7 becomes -3, where rounding down would give -4.
        QTest::newRow("negative count truncated")
            << "group"
            << "productCount" << QByteArray("-3.7") << "" << QByteArray("-3");
        QTest::newRow("scope") << "group"
                               << "scope" << QByteArray(R"("NO_SEARCH")") << ""
                               << QByteArray(R"("NO_SEARCH")");
        // Enum texts are matched with their case. An unknown text is not an error: the record
        // still decodes, and the key is written back as null.
        QTest::newRow("scope lower case")
            << "group"
            << "scope" << QByteArray(R"("service")") << "" << QByteArray("null");
        QTest::newRow("scope of another enum")
            << "group"
            << "scope" << QByteArray(R"("OTHER")") << "" << QByteArray("null");
        // Even a value of the wrong type counts as unknown for an enum key. A number key is
        // stricter and refuses text, as the row "rate as text" shows.
        QTest::newRow("scope number") << "group"
                                      << "scope" << QByteArray("2") << "" << QByteArray("null");
        QTest::newRow("rate truncated")
            << "currency"
            << "exchangeRate" << QByteArray("1150.99") << "" << QByteArray("1150");
        QTest::newRow("rate as text")
            << "currency"
            << "exchangeRate" << QByteArray(R"("1150")")
            << "exchangeRate: expected a number, got a string" << QByteArray();
        // For a required key, null is treated like an absent key and gives the same message.
        QTest::newRow("brand without external id")
            << "brand"
            << "externalId" << QByteArray("null") << "externalId: missing required value"
            << QByteArray();
        // A country holds its currency as plain text such as NOK, not as a nested record.
        QTest::newRow("country currency as record")
            << "country"
            << "currency" << QByteArray(R"({"code": "NOK"})")
            << "currency: expected a string, got an object" << QByteArray();
        // A list may be left out. It then reads as empty and is written as [], not as null.
        QTest::newRow("asset without service orders")
            << "asset"
            << "serviceOrderUids" << QByteArray() << "" << QByteArray("[]");
        // A list may be absent, but its entries are still checked, and one bad entry refuses the
        // whole record. The index counts from zero, so the 7 in second place is reported as [1].
        QTest::newRow("asset service order number")
            << "asset"
            << "serviceOrderUids" << QByteArray("[\"so-1\", 7]")
            << "serviceOrderUids[1]: expected a string, got a number" << QByteArray();
        QTest::newRow("asset size as number")
            << "asset"
            << "size" << QByteArray("20480") << "size: expected a string, got a number"
            << QByteArray();
        // A null flag is refused and not taken for false, so a caller never gets an asset whose
        // visibility was merely assumed.
        QTest::newRow("asset public null") << "asset"
                                           << "isPublic" << QByteArray("null")
                                           << "isPublic: missing required value" << QByteArray();
        QTest::newRow("asset category unknown")
            << "asset"
            << "category" << QByteArray(R"("LOGO")") << "" << QByteArray("null");
        QTest::newRow("slot without components")
            << "slot"
            << "components" << QByteArray() << "" << QByteArray("[]");
        QTest::newRow("slot components null")
            << "slot"
            << "components" << QByteArray("null") << "" << QByteArray("[]");
        // The path leads into a list entry, so written stays empty and the row proves only that
        // the record decodes. That 4990 comes out is checked in componentOptionalAmounts.
        QTest::newRow("special price truncated")
            << "slot"
            << "components.0.specialPrice" << QByteArray("4990.7") << "" << QByteArray();
        QTest::newRow("special price as text")
            << "slot"
            << "components.0.specialPrice" << QByteArray(R"("4990")")
            << "components[0].specialPrice: expected a number, got a string" << QByteArray();
        // The path that picks the key uses dots, components.0.product, while the error names the
        // same place with the index in brackets, components[0].product.
        QTest::newRow("component without product")
            << "slot"
            << "components.0.product" << QByteArray()
            << "components[0].product: missing required value" << QByteArray();
        QTest::newRow("component product not an object")
            << "slot"
            << "components.0.product" << QByteArray(R"("p-7")")
            << "components[0].product: expected an object, got a string" << QByteArray();
        QTest::newRow("media source")
            << "media"
            << "source" << QByteArray(R"("URL")") << "" << QByteArray(R"("URL")");
        QTest::newRow("media source lower case")
            << "media"
            << "source" << QByteArray(R"("url")") << "" << QByteArray("null");
        // An absent enum key is treated like an unknown text, so the media record still decodes.
        QTest::newRow("media source missing")
            << "media"
            << "source" << QByteArray() << "" << QByteArray("null");
        QTest::newRow("media position truncated")
            << "media"
            << "position" << QByteArray("2.9") << "" << QByteArray("2");
        QTest::newRow("media position negative")
            << "media"
            << "position" << QByteArray("-2.9") << "" << QByteArray("-2");
        QTest::newRow("media cover flag as text")
            << "media"
            << "isCoverImage" << QByteArray(R"("yes")")
            << "isCoverImage: expected a boolean, got a string" << QByteArray();
    }
    // Picks the record by name, applies the row's change, then decodes and writes it in one shared
    // lambda. The names given to QFETCH must match the columns added in readingRules_data.
    void readingRules()
    {
        QFETCH(QString, record);
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(QString, error);
        QFETCH(QByteArray, written);
        // The decode parameter is auto because each branch below passes a lambda of its own type.
        // Each of them returns the written Json, which is all the checks need.
        const auto run = [&](auto decode, const QJsonObject &base) {
            try {
                const Json json = decode(with(base, path, value));
                // Reached only when decoding succeeded, so a row that expects an error fails here
                // instead of passing unnoticed.
                QVERIFY2(error.isEmpty(), "decoded");
                // Rows without a written text stop here. Those are the rows whose path has dots,
                // as the lookup below takes the path as a single key.
                if (!written.isEmpty())
                    QCOMPARE(json[path].toText(), written);
            } catch (const DecodeError &e) {
                // Covers the opposite case too: if a row expects no error but decoding throws, the
                // message is compared with an empty text and the row fails.
                QCOMPARE(e.message(), error);
            }
        };
        // A record name that no branch lists, such as a misspelt one, ends in the last branch and
        // is read as media. A row for a new record therefore needs its own branch.
        if (record == u"group")
            run(
                [](const QJsonObject &o) {
                    return ProductGroupResponseSchema::fromJson(o).toJson();
                },
                productGroup());
        else if (record == u"currency")
            run([](const QJsonObject &o) { return CurrencyResponseSchema::fromJson(o).toJson(); },
                currency());
        else if (record == u"brand")
            run([](const QJsonObject &o) { return BrandResponseSchema::fromJson(o).toJson(); },
                brand());
        else if (record == u"country")
            run([](const QJsonObject &o) { return CountrySchema::fromJson(o).toJson(); },
                country());
        else if (record == u"asset")
            run([](const QJsonObject &o) { return AssetResponseSchema::fromJson(o).toJson(); },
                asset());
        else if (record == u"slot")
            run(
                [](const QJsonObject &o) {
                    return ProductPackageSlotResponseSchema::fromJson(o).toJson();
                },
                packageSlot());
        else
            run([](const QJsonObject &o) { return ProductMediaSchema::fromJson(o).toJson(); },
                media());
    }

    void componentOptionalAmounts()
    {
        // Looks at the C++ value behind the "special price truncated" row: 4990.7 is held as the
        // whole number 4990.
        const auto truncated = ProductPackageSlotResponseSchema::fromJson(
            with(packageSlot(), "components.0.specialPrice", "4990.7"));
        QCOMPARE(truncated.components[0].specialPrice, std::optional<qint64>(4990));
        // Takes one amount out and sets the other to null, so both ways of giving no amount are
        // read in one go. Neither may turn into 0, which would be a real price or a real stock.
        const auto absent = ProductPackageSlotResponseSchema::fromJson(
            with(with(packageSlot(), "components.0.specialPrice", ""),
                "components.0.availableStock", "null"));
        QVERIFY(!absent.components[0].specialPrice && !absent.components[0].availableStock);
        const Json component = absent.toJson()[u"components"].toArray().front();
        QVERIFY(component[u"specialPrice"].isNull() && component[u"availableStock"].isNull());
    }

    // In a list answer the items may be null or absent, but paging is required, except for
    // currencies. Errors inside an item carry its index in front.
    void listAnswers()
    {
        QVERIFY(
            BrandListResponse::fromJson(referencePage(brand())).paging == (Paging { 1, 50, 1 }));
        QCOMPARE(decodeFailure<BrandListResponse>(with(referencePage(brand()), "paging", "")),
            QStringLiteral("paging: missing required value"));
        QCOMPARE(decodeFailure<ProductGroupListResponse>(
                     with(referencePage(productGroup()), "paging", "")),
            QStringLiteral("paging: missing required value"));
        QCOMPARE(
            decodeFailure<CountryListResponse>(with(referencePage(country()), "paging", "null")),
            QStringLiteral("paging: missing required value"));
        // Null items read as an empty list and are written as [], so a caller can loop over them
        // without asking first.
        const auto emptyGroups = ProductGroupListResponse::fromJson(
            with(referencePage(productGroup()), "items", "null"));
        QVERIFY(emptyGroups.items.isEmpty());
        QCOMPARE(emptyGroups.toJson()[u"items"].toText(), "[]");
        QCOMPARE(decodeFailure<CountryListResponse>(
                     with(referencePage(country()), "items.0.phonePrefix", "")),
            QStringLiteral("items[0].phonePrefix: missing required value"));

        // The currency list alone may come without paging.
        const auto currencies
            = CurrencyListResponse::fromJson(with(referencePage(currency()), "paging", ""));
        QVERIFY(!currencies.paging);
        QCOMPARE(currencies.items[0].currencyCode, QStringLiteral("EUR"));
        // The paging key is written even when it was not read, with null as its value.
        QCOMPARE(keysOf(currencies.toJson()), (QList<QString> { "items", "paging" }));
        QVERIFY(currencies.toJson()[u"paging"].isNull());
        QCOMPARE(CurrencyListResponse::fromJson(referencePage(currency())).paging,
            std::optional<Paging>(Paging { 1, 50, 1 }));

        // Three levels down the path is still complete: item, component, then key.
        QCOMPARE(decodeFailure<ProductPackageSlotListResponse>(
                     with(referencePage(packageSlot()), "items.0.components.0.product", "")),
            QStringLiteral("items[0].components[0].product: missing required value"));
        QVERIFY(ProductMediaListResponse::fromJson(with(referencePage(media()), "items", ""))
                    .items.isEmpty());
        QCOMPARE(
            decodeFailure<ProductMediaListResponse>(with(referencePage(media()), "paging", "")),
            QStringLiteral("paging: missing required value"));
    }

    // How a service order image is registered before its bytes are uploaded.
    void assetCreationBody()
    {
        AssetCreateRequestSchema request;
        request.name = QStringLiteral("front.jpg");
        request.category = AssetCategoryENUM::service;
        request.isPublic = false;
        request.serviceOrderUids = QList<QString> { QStringLiteral("so-1") };
        // The record itself writes all seven keys, with null for those that were not set.
        QCOMPARE(keysOf(request.toJson()),
            (QList<QString> { "name", "category", "description", "isPublic", "url", "assetUid",
                "serviceOrderUids" }));
        // The body leaves out description, url and assetUid, which are null here. isPublic stays,
        // because false is a value and not an absent one.
        QCOMPARE(sent(requestBody(request)),
            R"({"name":"front.jpg","category":"SERVICE","isPublic":false,"serviceOrderUids":["so-1"]})");

        // The never-filled keys still take part in equality.
        AssetCreateRequestSchema described = request;
        described.description = QStringLiteral("x");
        QVERIFY(!(described == request));
    }

    // Each row sets one of the two device uids and expects the body to name that one alone.
    void labelPrintBody_data()
    {
        QTest::addColumn<bool>("peripheral");
        QTest::addColumn<QString>("templateKey");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("on the label peripheral")
            << true << "40x50"
            << QByteArray(
                   R"({"storeUid":"store-1","type":"BARCODE","template":"40x50","peripheralUid":"per-1","copies":3})");
        // The template key is in the body even here, since only null values are left out.
        QTest::newRow("on a printer, no template")
            << false << ""
            << QByteArray(
                   R"({"storeUid":"store-1","type":"BARCODE","template":"","printerUid":"pr-1","copies":3})");
    }
    void labelPrintBody()
    {
        QFETCH(bool, peripheral);
        QFETCH(QString, templateKey);
        QFETCH(QByteArray, body);
        ProductBarcodePrintSchema request;
        request.storeUid = QStringLiteral("store-1");
        // The member ends in an underscore because template is a C++ keyword; the key on the wire
        // is plain "template".
        request.template_ = templateKey;
        if (peripheral)
            request.peripheralUid = QStringLiteral("per-1");
        else
            request.printerUid = QStringLiteral("pr-1");
        request.copies = 3;
        request.serialnumbers = QJsonArray { "SN-1" }; // never sent, whatever it holds
        const Json written = request.toJson();
        QCOMPARE(keysOf(written),
            (QList<QString> { "storeUid", "type", "template", "peripheralUid", "printerUid",
                "copies", "serialnumbers" }));
        QVERIFY(written[u"serialnumbers"].isNull());
        // The type is in both expected bodies as BARCODE although the test never sets it, so it
        // comes from the record's default.
        QCOMPARE(sent(requestBody(request)), body);
        // toText gives the enum and member name for messages, which differs from the text BARCODE
        // that is sent.
        QCOMPARE(toText(request.type), QStringLiteral("ProductBarcodeTypeENUM.barcode"));
    }
};

// The moc include has to follow the class, because the generated code needs the full definition of
// a Q_OBJECT class that is declared in a .cpp file.
ZADU_TEST(TestCatalogueReference)
#include "test_catalogue_reference.moc"
