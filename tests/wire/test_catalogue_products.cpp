// Products and the records that carry the product block: the product, the
// store product and the add-on read and write those 67 keys alike, yet stay
// types of their own.

#include "test_catalogue_support.h"
#include "test_registry.h"
#include "time_zone.h"
#include "wire/catalogue/product_addon_schemas.h"
#include "wire/catalogue/store_product_schemas.h"
#include "wire/sales/delivery_provider_schemas.h"

using namespace wire;
using namespace cataloguetest;

namespace {

// The product keys in the order every carrier writes them.
const QList<QString> productKeys { "allowAddon", "allowCredit", "allowNegativePrice",
    "allowPurchase", "allowQuantity", "allowSale", "allowSaleDate", "allowDelivery",
    "allowDeliveryDate", "allowOrderSpecificCost", "allowOrderSpecificName", "allowDiscount",
    "availableForWeb", "brandUid", "brandName", "calculationFactor", "categoryUids", "createdAt",
    "customerAgeRestriction", "description", "discontinuedFrom", "externalId", "externalInfo",
    "externalUrl", "gtins", "height", "internalInfo", "lastModifiedAt", "ledgerNumber", "length",
    "name", "optionProperties", "priceOverride", "productGroupUid", "productGroupPath",
    "productUid", "productType", "recommendedDizevaPrice", "requiredVariantPropertyUids",
    "serialNoRequired", "sellOnlyAsAddon", "shortDescription", "sku", "manufacturerSku",
    "suppliers", "textProperties", "unitLabel", "variantProductUids", "variantParentProductUid",
    "variants", "vatCodeUid", "weight", "width", "links", "parents", "requirements", "coverImage",
    "imageCount", "relevance", "visibility", "commission", "productWarrantyUid",
    "excludeFromStatistics", "purchasePrice", "numberOfPieces", "limitToStoreUids", "tradeUnit" };

// Figures that agree with each other: price 49900 less cost price 21000 gives the gross profit
// 28900, which is 58 percent of the price when rounded. The outer object and its one warehouse
// line share several key names, so a path must go through warehouseStockDetails to reach the inner
// ones.
QJsonObject storeDetails()
{
    return parseObject(R"({"grossProfitAmount": 28900, "grossProfitPercentage": 58,
        "costPrice": 21000, "price": 49900, "campaignPrice": 39900, "campaignName": "Spring",
        "quantityReserved": 100, "quantityStock": 1200, "quantityOrdered": 0,
        "warehouseStockDetails": [{"grossProfitAmount": 28900, "grossProfitPercentage": 58,
            "costPrice": 21000, "quantityReserved": 100, "quantityStock": 1200,
            "locationLabel": "B-3", "storeUid": "store-1", "storeName": "Bergen",
            "warehouseUid": "wh-1", "warehouseName": "Back room"}],
        "soaAmounts": [{"soaUid": "soa-1", "soaName": "Subsidy", "amount": 5000,
            "fromDateTime": "2025-01-01T00:00:00.000Z", "toDateTime": "2025-12-31T23:59:59.000Z",
            "soaAmountUid": "sa-1"}]})");
}

// The three record types that hold the product block. The value serves as a test data column, so
// one test function can run against each of them.
enum class Carrier { Product, StoreProduct, Addon };

// What a carrier made of an object: the product block, and what it writes.
struct Decoded {
    // Filled by converting the whole record, so decode() only compiles while each carrier still
    // converts to ProductFieldGroup.
    ProductFieldGroup block;
    Json written;
};

// Turns a plain product object into input for the given carrier by adding the key that carrier has
// on top of the block. The block stays at the top level, so a path such as "gtins.1.primary" means
// the same place for all three.
QJsonObject carried(Carrier carrier, const QJsonObject &product)
{
    switch (carrier) {
    case Carrier::Product:
        return product;
    case Carrier::StoreProduct:
        // The details are required by the store product. Without them each store product row would
        // fail on this key instead of on the one the row edits.
        return merged(product, QJsonObject { { "storeProductDetails", storeDetails() } });
    case Carrier::Addon:
        return merged(product, QJsonObject { { "productLinkType", "ACCESSORY" } });
    }
    // Not reached for the three enumerators. It gives the function a result on the path after the
    // switch, which has no default so that the compiler can warn when a new enumerator is left
    // out.
    return product;
}

// Reads the object as the carrier's own record type and writes it straight back. A DecodeError
// from fromJson is passed on, as the caller compares its message.
Decoded decode(Carrier carrier, const QJsonObject &object)
{
    switch (carrier) {
    case Carrier::Product: {
        const auto record = ProductResponseSchema::fromJson(object);
        return { record, record.toJson() };
    }
    case Carrier::StoreProduct: {
        const auto record = StoreProductResponseSchema::fromJson(object);
        return { record, record.toJson() };
    }
    case Carrier::Addon: {
        const auto record = ProductAddonResponseSchema::fromJson(object);
        return { record, record.toJson() };
    }
    }
    // Only a value outside the three enumerators gets here, and it yields an empty result.
    return {};
}

// True when a == b compiles for the two types, false when it doesn't. A failed lookup inside a
// requires expression is an answer and not a compile error, which lets the tests assert that a
// comparison does not exist.
template <class A, class B>
constexpr bool comparable = requires(const A &a, const B &b) { a == b; };

} // namespace

// Lets Carrier be stored in a QVariant, which the data column and QFETCH need. The macro
// specialises a Qt template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Carrier)

class TestCatalogueProducts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs initTestCase before the first test function, so the date-time checks below
    // don't depend on the zone of the machine they run on.
    void initTestCase() { pinTimeZone("Europe/Oslo"); }

    // Checks the fixture that nearly all the other tests start from. When this test fails, look
    // here first, as failures further down may only be a consequence.
    void productWritesItsFixtureBack()
    {
        checkFixtureRoundTrip<ProductResponseSchema>("product.json");
        // Ties the fixture to productKeys, which the later tests use as the expected write order.
        // A key added to the block has to be added in both places, at the same position.
        QCOMPARE(fixtureKeys("product.json"), productKeys);
        const auto product = ProductResponseSchema::fromJson(fixture("product.json"));
        QCOMPARE(product.productType, ProductTypeENUM::vexagiftcard);
        QCOMPARE(product.allowSale, AllowSaleENUM::notBeforeDate);
        // Six fractional digits must survive. A value held in milliseconds would come back as
        // 123000 and fail here.
        QCOMPARE(product.lastModifiedAt.microsecond(), 123456);
        QCOMPARE(product.gtins.size(), 2);
        // The group path runs from the outer group to the inner one: entry 1 names entry 0 as its
        // parent.
        QCOMPARE(
            product.productGroupPath[1].parentUid, product.productGroupPath[0].productGroupUid);
    }

    // Each case edits one key of the product block, and runs against every
    // record that carries the block: all three must behave the same.
    void productBlockIsReadAlikeByEveryCarrier_data()
    {
        // One row is a carrier, an edit made of path and value, and the outcome expected from it.
        QTest::addColumn<Carrier>("carrier");
        // Dots separate the steps and a number picks a list element. Error messages write the same
        // place with brackets, so "gtins.1.primary" is reported as "gtins[1].primary".
        QTest::addColumn<QString>("path");
        // Raw JSON text. Empty means the key is left out, while "null" puts a JSON null there. The
        // rows keep the two apart because both have to be covered.
        QTest::addColumn<QByteArray>("value");
        // Empty when the object must decode, otherwise the exact message.
        QTest::addColumn<QString>("error");
        QTest::addColumn<QByteArray>("written"); // the key written back, if it decodes

        struct Case {
            const char *name;
            const char *path;
            QByteArray value;
            const char *error;
            QByteArray written;
        };
        // Keys differ in how strict they are. Missing gtins or variants read as an empty list, but
        // limitToStoreUids must be present, and there "[]" is accepted while null is not. An enum
        // key never fails in these rows: "stock" and the number 5 decode and are written back as
        // null, and only the wire text "STOCK" is kept. Fractions are cut, not rounded, so 1234.9
        // becomes 1234.
        const Case cases[] = {
            { "no end of sale", "discontinuedFrom", "null", "", "null" },
            { "end of sale missing", "discontinuedFrom", "", "", "null" },
            { "end of sale in UTC", "discontinuedFrom", R"("2025-01-31T00:00:00Z")", "",
                R"("2025-01-31T00:00:00.000Z")" },
            { "store limit missing", "limitToStoreUids", "",
                "limitToStoreUids: missing required value", "" },
            { "store limit null", "limitToStoreUids", "null",
                "limitToStoreUids: missing required value", "" },
            { "store limit empty", "limitToStoreUids", "[]", "", "[]" },
            { "barcodes missing", "gtins", "", "", "[]" },
            { "suppliers null", "suppliers", "null", "", "[]" },
            { "variants missing", "variants", "", "", "[]" },
            { "relevance integer", "relevance", "3", "", "3" },
            { "purchase price truncated", "purchasePrice", "1234.9", "", "1234" },
            { "type by member name", "productType", R"("stock")", "", "null" },
            { "type by wire text", "productType", R"("STOCK")", "", R"("STOCK")" },
            { "visibility number", "visibility", "5", "", "null" },
            { "requirements missing", "requirements", "", "requirements: missing required value",
                "" },
            { "cover image null", "coverImage", "null", "coverImage: missing required value", "" },
            { "cover image array", "coverImage", "[]",
                "coverImage: expected an object, got an array", "" },
            { "cover image incomplete", "coverImage.thumbnailUrl", "",
                "coverImage.thumbnailUrl: missing required value", "" },
            { "boolean as text", "allowAddon", R"("true")",
                "allowAddon: expected a boolean, got a string", "" },
            { "text as number", "name", "5", "name: expected a string, got a number", "" },
            { "date in another form", "createdAt", R"("01.03.2024")",
                "createdAt: not an ISO-8601 date-time", "" },
            { "barcode incomplete", "gtins.1.primary", "",
                "gtins[1].primary: missing required value", "" },
            { "property text null", "optionProperties.0.propertyText", "null", "", "" },
            { "property name null", "textProperties.0.propertyName", "null",
                "textProperties[0].propertyName: missing required value", "" },
            { "category uid number", "categoryUids", "[1]",
                "categoryUids[0]: expected a string, got a number", "" },
        };
        // Three carriers times 25 cases gives 75 rows. A new case is picked up by all the carriers
        // without further work.
        const std::pair<Carrier, const char *> carriers[] = { { Carrier::Product, "product" },
            { Carrier::StoreProduct, "store product" }, { Carrier::Addon, "add-on" } };
        for (const auto &[carrier, carrierName] : carriers) {
            for (const Case &c : cases) {
                // The carrier name keeps the row names unique, as in "add-on: barcode incomplete".
                // The values must follow the order and types of the addColumn calls above.
                QTest::addRow("%s: %s", carrierName, c.name)
                    << carrier << QString::fromLatin1(c.path) << c.value
                    << QString::fromLatin1(c.error) << c.written;
            }
        }
    }
    void productBlockIsReadAlikeByEveryCarrier()
    {
        QFETCH(Carrier, carrier);
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(QString, error);
        QFETCH(QByteArray, written);
        // The edit is made on the plain product before the carrier's own key is added, so the
        // expected messages need no prefix for any carrier.
        const QJsonObject object = carried(carrier, with(fixture("product.json"), path, value));
        try {
            const Decoded decoded = decode(carrier, object);
            // Reached only when decoding succeeded, so a row that expects an error fails here and
            // shows the message that never came.
            QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("decoded, expected ") + error));
            // An empty text means the row doesn't check the written value, as in "property text
            // null". Rows that do check it use a path of one key, because the lookup takes the
            // path as a single key.
            if (!written.isEmpty())
                QCOMPARE(decoded.written[path].toText(), written);
        } catch (const DecodeError &e) {
            // Also covers rows that should have decoded: their expected error is empty, so any
            // message fails the comparison and is shown.
            QCOMPARE(e.message(), error);
        }
    }

    // Both carriers write one key of their own and then the whole block in productKeys order.
    // QJsonObject sorts its keys, so the order seen here comes from the record and not from the
    // input.
    void carriersPutTheirOwnKeyFirst()
    {
        const QJsonObject product = fixture("product.json");

        const auto store
            = StoreProductResponseSchema::fromJson(carried(Carrier::StoreProduct, product));
        const Json storeJson = store.toJson();
        QCOMPARE(keysOf(storeJson).first(), QStringLiteral("storeProductDetails"));
        // Skips the carrier's own key; what remains must be the block, with nothing added, lost or
        // moved.
        QCOMPARE(keysOf(storeJson).mid(1), productKeys);
        QCOMPARE(storeJson[u"storeProductDetails"], asJson(storeDetails()));
        // The wire text ends in Z, so it must be read as UTC and not in the zone pinned at the
        // start.
        QCOMPARE(store.storeProductDetails.soaAmounts[0].toDateTime,
            DateTime::utc(QDate(2025, 12, 31), QTime(23, 59, 59)));
        QCOMPARE(store.name, QStringLiteral("Lantern"));
        QVERIFY(roundTrips(store));

        // An add-on without its link type writes null there, still first.
        const auto addon = ProductAddonResponseSchema::fromJson(product);
        // The plain product has no productLinkType, yet the add-on decodes with the unknown
        // member. The store product is stricter about its own key: leaving out storeProductDetails
        // is an error.
        QCOMPARE(addon.productLinkType, ProductLinkTypeENUM::swaggerGeneratedUnknown);
        const Json addonJson = addon.toJson();
        QCOMPARE(keysOf(addonJson).first(), QStringLiteral("productLinkType"));
        QVERIFY(addonJson[u"productLinkType"].isNull());
        QCOMPARE(keysOf(addonJson).mid(1), productKeys);
        QCOMPARE(
            ProductAddonResponseSchema::fromJson(carried(Carrier::Addon, product)).productLinkType,
            ProductLinkTypeENUM::accessory);
        // Holds for the unknown link type too: it is written as null, and null reads back as the
        // same member.
        QVERIFY(roundTrips(addon));
    }

    void carriersAreTypesOfTheirOwn()
    {
        // These checks run at compile time. All three types share the block, so an equality
        // operator that accepts the block could let two different records compare by it alone and
        // ignore their own keys.
        static_assert(!comparable<ProductAddonResponseSchema, ProductResponseSchema>);
        static_assert(!comparable<StoreProductResponseSchema, ProductResponseSchema>);
        static_assert(!comparable<StoreProductResponseSchema, ProductAddonResponseSchema>);
        // Sharing the block must not make the other carriers products, or a store product could be
        // passed wherever a product is taken.
        static_assert(!std::is_base_of_v<ProductResponseSchema, StoreProductResponseSchema>);
        static_assert(!std::is_base_of_v<ProductResponseSchema, ProductAddonResponseSchema>);

        // Read from one and the same object, a product and an add-on differ in
        // hash and text form, while each equals itself read again.
        const QJsonObject object = fixture("product.json");
        const auto product = ProductResponseSchema::fromJson(object);
        const auto addon = ProductAddonResponseSchema::fromJson(object);
        QVERIFY(qHash(product) != qHash(addon));
        // The text forms differ because the add-on also writes its link type, even when that is
        // null.
        QVERIFY(product.toString() != addon.toString());
        QCOMPARE(addon, ProductAddonResponseSchema::fromJson(object));

        // Every field of the block takes part in equality and hash.
        const auto other = StoreProductResponseSchema::fromJson(
            carried(Carrier::StoreProduct, with(object, "tradeUnit", "7")));
        // Differs from the record above in tradeUnit alone, which is 7 there and 6 in the fixture.
        const auto store
            = StoreProductResponseSchema::fromJson(carried(Carrier::StoreProduct, object));
        QVERIFY(!(store == other));
        QVERIFY(qHash(store) != qHash(other));
        auto sameAgain = other;
        // Putting the one changed field back to 6 must restore both equality and hash. This shows
        // that nothing else differed, and that equal records hash alike.
        sameAgain.tradeUnit = 6;
        QCOMPARE(sameAgain, store);
        QCOMPARE(qHash(sameAgain), qHash(store));
    }

    // The details object is required, but the two lists inside it may be missing or null. Once a
    // line is present, its own keys are checked in turn.
    void storeDetailsAndTheirLines_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("error");
        QTest::newRow("details missing") << "storeProductDetails" << QByteArray()
                                         << "storeProductDetails: missing required value";
        QTest::newRow("details null") << "storeProductDetails" << QByteArray("null")
                                      << "storeProductDetails: missing required value";
        QTest::newRow("warehouse lines missing")
            << "storeProductDetails.warehouseStockDetails" << QByteArray() << "";
        QTest::newRow("subsidy lines null")
            << "storeProductDetails.soaAmounts" << QByteArray("null") << "";
        QTest::newRow("warehouse name number")
            << "storeProductDetails.warehouseStockDetails.0.warehouseName" << QByteArray("4")
            << "storeProductDetails.warehouseStockDetails[0].warehouseName: expected a string, got "
               "a number";
        QTest::newRow("subsidy without end")
            << "storeProductDetails.soaAmounts.0.toDateTime" << QByteArray()
            << "storeProductDetails.soaAmounts[0].toDateTime: missing required value";
        // The block's rules still apply when the details are complete.
        QTest::newRow("product key missing")
            << "limitToStoreUids" << QByteArray() << "limitToStoreUids: missing required value";
    }
    void storeDetailsAndTheirLines()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(QString, error);
        // The edit comes after the details are added here, unlike in the carrier test, because
        // most paths lead into them.
        const QJsonObject object
            = with(carried(Carrier::StoreProduct, fixture("product.json")), path, value);
        // For an object that decodes, the failure text is empty, so this one comparison serves
        // both kinds of row.
        QCOMPARE(decodeFailure<StoreProductResponseSchema>(object), error);
        // The rows that expect an error must stop here, since fromJson below would throw for them.
        if (!error.isEmpty())
            return;
        const Json written = StoreProductResponseSchema::fromJson(object).toJson();
        QCOMPARE(keysOf(written[u"storeProductDetails"]),
            (QList<QString> { "grossProfitAmount", "grossProfitPercentage", "costPrice", "price",
                "campaignPrice", "campaignName", "quantityReserved", "quantityStock",
                "quantityOrdered", "warehouseStockDetails", "soaAmounts" }));
        // Drops the first step of the path, so "storeProductDetails.soaAmounts" looks up
        // "soaAmounts". The rows that get this far edit one of the two lists, which is why "[]" is
        // the expected text. A new row for a missing key that isn't a list would need another
        // expectation.
        if (value.isEmpty() || value == "null")
            QCOMPARE(written[u"storeProductDetails"][path.section(u'.', 1)].toText(), "[]");
    }

    void warehouseStockTruncates()
    {
        const auto store = StoreProductResponseSchema::fromJson(
            with(carried(Carrier::StoreProduct, fixture("product.json")),
                "storeProductDetails.warehouseStockDetails.0.quantityStock", "5.9"));
        // Cut towards zero, where rounding would give 6. The expected value is a qint64 because
        // QCOMPARE wants both sides of the same type.
        QCOMPARE(store.storeProductDetails.warehouseStockDetails[0].quantityStock, qint64(5));
    }

    // Two barcode types read the same keys under different rules: ProductGtinSchema accepts an
    // object without any of them, ProductGtinResponseSchema refuses it.
    void barcodesOfOrderLinesMayBeEmpty()
    {
        const QJsonObject empty;
        const auto gtin = ProductGtinSchema::fromJson(empty);
        QVERIFY(!gtin.gtin && !gtin.primary && !gtin.type);
        // A missing primary is written as null and not as false, so "not given" stays distinct
        // from "no".
        QCOMPARE(gtin.toString(), QStringLiteral(R"({"gtin":null,"primary":null,"type":null})"));
        // The very object accepted above fails here at its first key, gtin.
        QCOMPARE(decodeFailure<ProductGtinResponseSchema>(empty),
            QStringLiteral("gtin: missing required value"));
        const auto full = ProductGtinSchema::fromJson(
            parseObject(R"({"gtin": "123", "primary": true, "type": "EAN8"})"));
        QCOMPARE(full.toString(), QStringLiteral(R"({"gtin":"123","primary":true,"type":"EAN8"})"));
    }

    void listAnswers()
    {
        const QJsonObject product = fixture("product.json");
        const QJsonObject paging { { "pageNumber", 1 }, { "pageSize", 20 }, { "totalCount", 2 } };
        // The same product twice: a list keeps duplicates, so the size is 2.
        QJsonObject page { { "items", QJsonArray { product, product } }, { "paging", paging } };
        const auto list = ProductListResponse::fromJson(page);
        QCOMPARE(list.items.size(), 2);
        QVERIFY(roundTrips(list));

        // Null items mean an empty page, but the paging object can't be left out.
        QVERIFY(ProductListResponse::fromJson(with(page, "items", "null")).items.isEmpty());
        QCOMPARE(decodeFailure<ProductListResponse>(with(page, "paging", "")),
            QStringLiteral("paging: missing required value"));
        // One bad product rejects the page.
        QCOMPARE(decodeFailure<ProductListResponse>(with(page, "items.1.limitToStoreUids", "")),
            QStringLiteral("items[1].limitToStoreUids: missing required value"));

        QJsonObject stores { { "items", QJsonArray { carried(Carrier::StoreProduct, product) } },
            { "paging", paging } };
        // Shows that the items are read as full store products, with their details, and not just
        // as the block.
        QCOMPARE(
            StoreProductSearchListResponse::fromJson(stores).items[0].storeProductDetails.price,
            qint64(49900));
        QJsonObject addons { { "items", QJsonArray { carried(Carrier::Addon, product) } },
            { "paging", paging } };
        QCOMPARE(ProductAddonListResponse::fromJson(addons).items[0].sku, QStringLiteral("LAN-42"));
        // An error inside an item is reported with the list key and index in front of the item's
        // own path.
        QCOMPARE(decodeFailure<ProductAddonListResponse>(with(addons, "items.0.name", "")),
            QStringLiteral("items[0].name: missing required value"));
    }

    // The sales records nest store products through the same block.
    void deliveryServicesCarryStoreProducts()
    {
        const QJsonObject store = carried(Carrier::StoreProduct, fixture("product.json"));
        const QJsonObject service { { "productUid", "prod-42" },
            { "serviceProducts", QJsonArray { store } } };
        // The list freightServiceProducts isn't in the input; it must read as empty without an
        // error.
        const auto decoded = DeliveryServiceResponseSchema::fromJson(service);
        QCOMPARE(decoded.serviceProducts[0].coverImage.productMediaUid, QStringLiteral("m-1"));
        QVERIFY(decoded.freightServiceProducts.isEmpty());
        // The product's required keys stay required when it is nested, and the message leads down
        // to the element.
        QCOMPARE(decodeFailure<DeliveryServiceResponseSchema>(
                     with(service, "serviceProducts.0.coverImage", "")),
            QStringLiteral("serviceProducts[0].coverImage: missing required value"));
    }

    void categoriesHoldStoreProducts()
    {
        // The inner category leaves out parentUid, categories and products and still decodes. The
        // outer one is refused when its parentUid is null, while an empty string is accepted.
        QJsonObject category = parseObject(R"({"categoryUid": "c-1",
            "createdAt": "2024-01-01T00:00:00.000Z", "externalId": "", "lastModifiedAt":
            "2024-01-02T00:00:00.000Z", "name": "Drinks", "parentUid": "",
            "categories": [{"categoryUid": "c-2", "createdAt": "2024-01-01T00:00:00.000Z",
                "externalId": "x", "lastModifiedAt": "2024-01-01T00:00:00.000Z", "name": "Cold"}]})");
        category.insert(
            "products", QJsonArray { carried(Carrier::StoreProduct, fixture("product.json")) });
        const auto read = CategoryResponseSchema::fromJson(category);
        QCOMPARE(read.categories[0].name, QStringLiteral("Cold"));
        QCOMPARE(read.products[0].productUid, QStringLiteral("prod-42"));
        QCOMPARE(keysOf(read.toJson()),
            (QList<QString> { "categories", "categoryUid", "createdAt", "externalId",
                "lastModifiedAt", "name", "parentUid", "products" }));
        QVERIFY(roundTrips(read));

        // Both lists may be missing, and each then reads as empty.
        const auto bare = CategoryResponseSchema::fromJson(
            with(with(category, "categories", ""), "products", ""));
        QVERIFY(bare.categories.isEmpty() && bare.products.isEmpty());
        QCOMPARE(decodeFailure<CategoryResponseSchema>(with(category, "parentUid", "null")),
            QStringLiteral("parentUid: missing required value"));
        // Leaving the list out is fine, but an element of the wrong kind is an error.
        QCOMPARE(decodeFailure<CategoryResponseSchema>(with(category, "products", "[3]")),
            QStringLiteral("products[0]: expected an object, got a number"));
    }

    void storeProductSearchBody()
    {
        StoreProductSearchSchema search;
        search.query = QStringLiteral("lantern");
        search.exactMatch = false;
        search.includeDiscontinued = true; // the client leaves it unset; set, it goes as it stands
        search.visibility = QList<QString> { QStringLiteral("ALWAYS_VISIBLE") };
        // toJson writes all 15 keys, including the fields never set above. Compare this with the
        // request body below, where most unset keys are gone.
        QCOMPARE(keysOf(search.toJson()),
            (QList<QString> { "brandUids", "exactMatch", "query", "productGroupUids",
                "productGroupScopes", "supplierUid", "productUids", "hideVariants",
                "includeDiscontinued", "visibility", "productTypes", "warehouseUids", "onlyInStock",
                "hideNotAllowPurchase", "hasSoaAmounts" }));
        QCOMPARE(search.toJson()[u"includeDiscontinued"].toText(), "true");
        // An empty Any counts as unset, so the key drops out of the body.
        search.includeDiscontinued = Any();
        // Three lists are sent even when there is nothing to send: the unset productGroupScopes
        // and productTypes appear as []. The visibility set above is sent as [] as well, so its
        // content doesn't reach the body.
        QCOMPARE(sent(requestBody(search)),
            R"({"exactMatch":false,"query":"lantern","productGroupScopes":[],"visibility":[],"productTypes":[]})");

        search.productGroupScopes = QList<ProductGroupScopeENUM> { ProductGroupScopeENUM::sale,
            ProductGroupScopeENUM::service };
        // Here the group scopes do go out with their content, unlike in the plain product search
        // tested next.
        QCOMPARE(requestBody(search)[u"productGroupScopes"].toText(), R"(["SALE","SERVICE"])");
        // The unknown member is written as null when a decoded record is written back, but a
        // request refuses it with an EncodeError.
        search.productGroupScopes
            = QList<ProductGroupScopeENUM> { ProductGroupScopeENUM::swaggerGeneratedUnknown };
        QVERIFY_THROWS_EXCEPTION(EncodeError, requestBody(search));
    }

    void plainProductSearchBody()
    {
        ProductSearchSchema search;
        search.exactMatch = false;
        search.query = QStringLiteral("lan");
        search.productUids = QList<QString> { QStringLiteral("prod-1") };
        search.hideVariants = true;
        // Set on purpose, to show that this search sends [] for the scopes whatever they hold.
        search.productGroupScopes = QList<ProductGroupScopeENUM> { ProductGroupScopeENUM::sale };
        // The key order is this type's own: productGroupScopes comes before query, where the store
        // product search has it after.
        QCOMPARE(sent(requestBody(search)),
            R"({"exactMatch":false,"productGroupScopes":[],"query":"lan","productUids":["prod-1"],)"
            R"("hideVariants":true,"visibility":[],"productTypes":[]})");

        // A field that is always written empty still takes part in equality.
        ProductSearchSchema plain = search;
        // Unset and holding one scope give the same body, yet the two searches must not compare
        // equal.
        plain.productGroupScopes.reset();
        QVERIFY(!(plain == search));
    }

    // toText gives the enum type and member name, as in "ProductVisibilityENUM.notVisible". The
    // text used on the wire is a separate form, such as "NO_SEARCH" for noSearch.
    void enumTextForms()
    {
        QCOMPARE(toText(ProductVisibilityENUM::notVisible),
            QStringLiteral("ProductVisibilityENUM.notVisible"));
        QCOMPARE(
            toText(ProductMediaSourceENUM::zadu), QStringLiteral("ProductMediaSourceENUM.zadu"));
        // A list that isn't set becomes [] and not null, which is how unset scopes still end up in
        // the search body.
        QCOMPARE(productGroupScopeENUMListToJson(std::nullopt).toText(), "[]");
        QCOMPARE(productGroupScopeENUMListToJson(
                     QList<ProductGroupScopeENUM> {
                         ProductGroupScopeENUM::sale, ProductGroupScopeENUM::noSearch })
                     .toText(),
            R"(["SALE","NO_SEARCH"])");
        // Members of two enums with the same wire texts are never mixed up.
        static_assert(!std::is_same_v<AllowSaleENUM, AllowDeliveryENUM>);
        // AllowSaleENUM has a notBeforeDate member too; the type name in front tells the two texts
        // apart.
        QCOMPARE(toText(AllowDeliveryENUM::notBeforeDate),
            QStringLiteral("AllowDeliveryENUM.notBeforeDate"));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included here, after the
// class is complete.
ZADU_TEST(TestCatalogueProducts)
#include "test_catalogue_products.moc"
