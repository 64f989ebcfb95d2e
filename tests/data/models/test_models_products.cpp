// Product and store product records: conversion from the wire, equality
// that leaves the stock flag out, the product rules and the search request.

#include "data/models/products/store_product_model.h"
#include "test_models_support.h"
#include "test_registry.h"

using namespace modelstest;

namespace {
// Returns the parsed wire record by value, so each caller converts or changes a copy of its own.
wire::StoreProductResponseSchema storeProductWire()
{
    return wireFixture<wire::StoreProductResponseSchema>("store_product.json");
}

// Starts from the full fixture and overwrites just the type and the stock flag, so every other
// field stays the same from one type to the next. Passing true for fromStoreAnswer stands for a
// record read from a store product answer, false for one made from a tenant product.
StoreProduct storeProductOfType(ProductTypeENUM type, bool fromStoreAnswer)
{
    StoreProduct product = StoreProduct::fromZaduCore(storeProductWire());
    product.productType = type;
    product.stockInfoAvailable = fromStoreAnswer;
    return product;
}
} // namespace

// Qt Test runs each private slot as a test function in the order of declaration. A slot whose name
// ends in _data is not a test itself: it fills the rows for the slot with the same name without
// the suffix.
class TestModelsProducts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void storeProductFromWire()
    {
        const StoreProduct product = StoreProduct::fromZaduCore(storeProductWire());

        // The conversion from the wire sets this flag, while StoreProduct::fromProduct leaves it
        // false. Without it hasStockInfo() is false for each product type.
        QVERIFY(product.stockInfoAvailable);
        QCOMPARE(product.productUid, QStringLiteral("prod-42"));
        QCOMPARE(product.productType, ProductTypeENUM::stock);
        QCOMPARE(product.serialNoRequired, SerialNoRequiredENUM::onSale);
        QCOMPARE(product.allowSale, AllowSaleENUM::notBeforeDate);
        // QDateTime compares moments, so the same instant held in another zone would pass too, for
        // example 08:00 at UTC+2.
        QCOMPARE(product.allowSaleDate, QDateTime(QDate(2025, 4, 1), QTime(6, 0), Qt::UTC));
        QVERIFY(product.discontinuedFrom.has_value());
        QCOMPARE(product.purchasePrice, 4550);
        // QCOMPARE leaves the test function when it fails, so a size check placed first keeps the
        // indexed reads after it inside the list.
        QCOMPARE(product.gtins.size(), 2);
        QCOMPARE(product.gtins[0].gtin, QStringLiteral("7070000000017"));
        QCOMPARE(product.gtins[0].primary, true);
        QCOMPARE(product.requirements.orderItemReference, QStringLiteral("^[0-9]{6}$"));

        // The automatic add-on link has no client kind.
        QCOMPARE(product.links.size(), 2);
        // A link type that has no client value is kept as unknown instead of being dropped, so the
        // list still has two entries and the accessory link stays at index 1.
        QCOMPARE(product.links[0].linkType, ProductLinkTypeENUM::unknown);
        QCOMPARE(product.links[1].linkType, ProductLinkTypeENUM::accessory);
        QCOMPARE(product.links[1].productUid, QStringLiteral("prod-10"));

        const StoreProductDetails &details = product.storeProductDetails;
        QCOMPARE(details.price, 9900);
        QCOMPARE(details.campaignPrice, 7900);
        QCOMPARE(details.campaignName, QStringLiteral("Autumn"));
        QCOMPARE(details.quantityStock, 1500);
        QCOMPARE(details.warehouseStockDetails.size(), 2);
        QCOMPARE(details.warehouseStockDetails[0].locationLabel, QStringLiteral("A-12"));
        QVERIFY(details.warehouseStockDetails[0].hasLocationLabel());
        QVERIFY(!details.warehouseStockDetails[1].hasLocationLabel());
        QCOMPARE(details.soaAmounts.size(), 1);
        QCOMPARE(details.soaAmounts[0].amount, 150000);
        QVERIFY(product.hasSubsidies());
    }

    // The keys are removed from the JSON before it is parsed, so both the wire schema and the
    // conversion have to get through without all seven. A missing list ends up as an empty list,
    // while the missing date ends up as an empty optional, because a date has no neutral value of
    // its own.
    void missingListsAreEmptyAndDiscontinuedIsAbsent()
    {
        const auto wire = wireFixture<wire::StoreProductResponseSchema>(
            "store_product.json", [](QJsonObject &object) {
                for (const char *key : { "gtins", "suppliers", "optionProperties", "textProperties",
                         "links", "categoryUids", "discontinuedFrom" })
                    object.remove(QLatin1StringView(key));
            });
        const StoreProduct product = StoreProduct::fromZaduCore(wire);
        QVERIFY(product.gtins.isEmpty());
        QVERIFY(product.suppliers.isEmpty());
        QVERIFY(product.optionProperties.isEmpty());
        QVERIFY(product.links.isEmpty());
        QVERIFY(!product.discontinuedFrom.has_value());
    }

    // Equality and hash must change together: a field left out of one has to be left out of the
    // other.
    void equalityLeavesOutTheStockFlagAndPropertyNames()
    {
        const StoreProduct fromAnswer = StoreProduct::fromZaduCore(storeProductWire());
        StoreProduct withoutFlag = fromAnswer;
        withoutFlag.stockInfoAvailable = false;
        QCOMPARE(withoutFlag, fromAnswer);
        // Equal records must hash alike, or a QSet or QHash could hold the same product twice.
        // Both calls pass the seed 0, since hashes made with different seeds can't be compared.
        QCOMPARE(qHash(withoutFlag, 0), qHash(fromAnswer, 0));

        // The nested store details do take part in equality: raising the price from 9900 to 9901
        // is enough to make the records differ.
        StoreProduct otherPrice = fromAnswer;
        otherPrice.storeProductDetails.price += 1;
        QVERIFY(!(otherPrice == fromAnswer));

        // The same copy is changed step by step, so the order matters. With another name and uid
        // it still equals the original; once the option name becomes "Blue" it no longer does.
        // Changing the option name first would hide what the first comparison shows.
        ProductProperty renamed = fromAnswer.optionProperties[0];
        renamed.propertyName = QStringLiteral("Farge");
        renamed.propertyUid = QStringLiteral("other");
        QCOMPARE(renamed, fromAnswer.optionProperties[0]);
        renamed.propertyOptionName = QStringLiteral("Blue");
        QVERIFY(!(renamed == fromAnswer.optionProperties[0]));

        // Two conversions of equal answers are equal records.
        QCOMPARE(StoreProduct::fromZaduCore(storeProductWire()), fromAnswer);
    }

    void productTypeRules_data()
    {
        // The type is the input, and the other columns hold the expected answer of one rule each.
        // The last one is the answer of hasStockInfo() when the stock flag is set.
        QTest::addColumn<ProductTypeENUM>("type");
        QTest::addColumn<bool>("giftcard");
        QTest::addColumn<bool>("deliverable");
        QTest::addColumn<bool>("package");
        QTest::addColumn<bool>("stockInfoFromAnswer");

        QTest::newRow("stock") << ProductTypeENUM::stock << false << true << false << true;
        QTest::newRow("noStock") << ProductTypeENUM::noStock << false << true << false << false;
        QTest::newRow("configurable")
            << ProductTypeENUM::configurable << false << true << false << false;
        // Both gift card types are neither deliverable nor packages, and they show no stock
        // figures even with the flag set.
        QTest::newRow("vexagiftcard")
            << ProductTypeENUM::vexagiftcard << true << false << false << false;
        QTest::newRow("payexGiftcard")
            << ProductTypeENUM::payexGiftcard << true << false << false << false;
        QTest::newRow("nonPhysical")
            << ProductTypeENUM::nonPhysical << false << false << false << false;
        QTest::newRow("packageFixed")
            << ProductTypeENUM::packageFixed << false << true << true << true;
        // The two package types part ways on stock: a fixed package shows figures from the answer,
        // a dynamic one doesn't.
        QTest::newRow("packageDynamic")
            << ProductTypeENUM::packageDynamic << false << true << true << false;
        // A type the client doesn't know counts as deliverable, but has no stock figures.
        QTest::newRow("unknown") << ProductTypeENUM::unknown << false << true << false << false;
    }

    void productTypeRules()
    {
        QFETCH(ProductTypeENUM, type);
        QFETCH(bool, giftcard);
        QFETCH(bool, deliverable);
        QFETCH(bool, package);
        QFETCH(bool, stockInfoFromAnswer);

        const StoreProduct product = storeProductOfType(type, true);
        QCOMPARE(product.isGiftcard(), giftcard);
        QCOMPARE(product.isDeliverable(), deliverable);
        QCOMPARE(product.isPackageProduct(), package);
        QCOMPARE(product.hasStockInfo(), stockInfoFromAnswer);
        // These two rules hold for a single type each, so the expected value is worked out from
        // the type instead of taking a column.
        QCOMPARE(product.isPayexGiftcard(), type == ProductTypeENUM::payexGiftcard);
        QCOMPARE(product.isNonPhysical(), type == ProductTypeENUM::nonPhysical);
        // Made from a tenant product there are never stock figures.
        QVERIFY(!storeProductOfType(type, false).hasStockInfo());
    }

    void variantsReferenceAndGroupPath()
    {
        StoreProduct product = StoreProduct::fromZaduCore(storeProductWire());
        QVERIFY(product.hasVariants());
        QVERIFY(!product.isVariantProduct());
        QVERIFY(product.hasOrderItemReferenceRequirement());
        // The requirement is the pattern text itself: once the text is empty, there is no
        // requirement.
        product.requirements.orderItemReference.clear();
        QVERIFY(!product.hasOrderItemReferenceRequirement());

        // The path arrives leaf first: the store product keeps that order, the
        // product's label starts at the root.
        QCOMPARE(product.productGroupPathDisplay(), QStringLiteral("Lanterns / Lighting"));
        QCOMPARE(Product::fromStoreProduct(product).productGroupPathLabel(),
            QStringLiteral("Lighting / Lanterns"));

        // An empty path must give an empty text in both forms, with no stray separator.
        product.productGroupPath.clear();
        QCOMPARE(product.productGroupPathDisplay(), QString());
        QCOMPARE(Product::fromStoreProduct(product).productGroupPathLabel(), QString());
    }

    // Going from store product to product and back loses the store's own figures. The test pins
    // down what is lost and that the rest survives.
    void productAndStoreProductRoundTrip()
    {
        const StoreProduct original = StoreProduct::fromZaduCore(storeProductWire());
        const Product product = Product::fromStoreProduct(original);
        QCOMPARE(product.purchasePrice, 4550);
        QCOMPARE(product.name, original.name);

        const StoreProduct fromProduct = StoreProduct::fromProduct(product);
        QVERIFY(!fromProduct.stockInfoAvailable);
        QCOMPARE(fromProduct.purchasePrice, 0);
        QCOMPARE(fromProduct.storeProductDetails, StoreProductDetails::empty());
        QVERIFY(!fromProduct.hasStockInfo());

        // The purchase price is the one difference expected after the round trip: the first
        // product has 4550, fromProduct resets it to 0, and the second product therefore carries
        // 0. Any other field that Product compares must come through unchanged.
        Product expected = product;
        expected.purchasePrice = 0;
        QCOMPARE(Product::fromStoreProduct(fromProduct), expected);
    }

    void listResponseKeepsOrderAndPaging()
    {
        QJsonObject item = fixture("store_product.json");
        // The copy is changed on its own, so the first item keeps the uid from the fixture and the
        // two entries can be told apart by position.
        QJsonObject second = item;
        second[u"productUid"] = QStringLiteral("prod-43");
        // The total of 7 counts the hits over all pages, so it may be larger than the two items in
        // this page. The paging must be taken from the envelope and not worked out from the list.
        const QJsonObject envelope { { u"items"_qs, QJsonArray { item, second } },
            { u"paging"_qs,
                QJsonObject {
                    { u"totalCount"_qs, 7 }, { u"pageSize"_qs, 2 }, { u"pageNumber"_qs, 1 } } } };
        const auto list = StoreProductListResponse::fromZaduCore(
            wire::StoreProductSearchListResponse::fromJson(envelope));
        QCOMPARE(list.items.size(), 2);
        QCOMPARE(list.items[1].productUid, QStringLiteral("prod-43"));
        QCOMPARE(list.paging, (AppPaging { 7, 2, 1 }));
        QVERIFY(list.items[0].stockInfoAvailable);
    }

    void searchSendsOnlyWhatIsSet()
    {
        StoreProductSearch search;
        search.query = QStringLiteral("lantern");
        search.hideVariants = true;
        const QJsonObject sent = body(search.toZaduCore());
        QCOMPARE(sent.value(u"query").toString(), QStringLiteral("lantern"));
        QCOMPARE(sent.value(u"hideVariants").toBool(), true);
        QCOMPARE(sent.value(u"visibility").toArray(), QJsonArray());
        QCOMPARE(sent.value(u"productTypes").toArray(), QJsonArray());
        // An unset filter must leave no key at all, because a false or an empty list could be read
        // as a filter. The key is also the failure message, so a failing run names the one that
        // was sent.
        for (const char *key : { "onlyInStock", "productUids", "supplierUid", "exactMatch",
                 "hasSoaAmounts", "hideNotAllowPurchase", "productGroupUids", "brandUids",
                 "warehouseUids", "includeDiscontinued" })
            QVERIFY2(!sent.contains(QLatin1StringView(key)), key);

        // Enum values go out under their wire names, so noSearch becomes NO_SEARCH, and the list
        // keeps its order.
        search.productGroupScopes = QList<ProductGroupScopeENUM> { ProductGroupScopeENUM::service,
            ProductGroupScopeENUM::noSearch };
        QCOMPARE(body(search.toZaduCore()).value(u"productGroupScopes").toArray(),
            (QJsonArray { u"SERVICE"_qs, u"NO_SEARCH"_qs }));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included after it;
// without that its meta-object code would be missing at link time.
ZADU_TEST(TestModelsProducts)
#include "test_models_products.moc"
