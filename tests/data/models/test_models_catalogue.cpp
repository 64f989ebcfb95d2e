// Catalogue reference records: brands, product groups, categories, assets,
// add-ons, media, package slots and barcode label printing.

#include "data/models/products/catalogue_reference_model.h"
#include "data/models/products/product_addon_model.h"
#include "test_models_support.h"
#include "test_registry.h"

using namespace modelstest;

namespace {
// The returned object is a separate copy, so a caller can add or overwrite keys before parsing it.
// With storeProductDetails gone, what remains is the plain product part that the add-on schema
// reads in addonFromWire().
QJsonObject productBlock()
{
    QJsonObject object = fixture("store_product.json");
    object.remove(u"storeProductDetails");
    return object;
}

// Creator and last modifier differ on purpose of comparison: u-1 against u-2, with dates one day
// apart. If a conversion took createdBy from the wrong key, the check on the media record would
// see u-2.
QJsonObject audit()
{
    return { { u"createdBy"_qs, u"u-1"_qs }, { u"createdAt"_qs, u"2025-01-01T08:00:00Z"_qs },
        { u"lastModifiedBy"_qs, u"u-2"_qs }, { u"lastModifiedAt"_qs, u"2025-01-02T08:00:00Z"_qs } };
}

// The object comes in by value, so the caller's own is untouched. insert() replaces a key that
// already exists, which means the audit values win over a field of the same name in the argument.
QJsonObject withAudit(QJsonObject object)
{
    // One named object has to supply both begin() and end(). Calling audit() in the loop header
    // for each would compare iterators of two different temporaries.
    const QJsonObject fields = audit();
    for (auto it = fields.begin(); it != fields.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}
} // namespace

// Records that are received start as JSON, pass the wire schema's fromJson() and then the model's
// fromZaduCore(). Requests go the other way, from a filled model through toZaduCore() and body()
// to JSON. The class has no members, so the slots share no state and do not depend on their order.
class TestModelsCatalogue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addonFromWire()
    {
        QJsonObject json = productBlock();
        // The link type is set and the product type overwritten after the fixture is read.
        // SUBSCRIPTION_BOX has no enumerator to map to, so the conversion must still fill the
        // other fields and give the type as unknown.
        json[u"productLinkType"] = QStringLiteral("INSURANCE");
        json[u"productType"] = QStringLiteral("SUBSCRIPTION_BOX");
        const ProductAddon addon
            = ProductAddon::fromZaduCore(wire::ProductAddonResponseSchema::fromJson(json));
        QCOMPARE(addon.productUid, QStringLiteral("prod-42"));
        QCOMPARE(addon.productType, ProductTypeENUM::unknown);
        QCOMPARE(addon.gtins.size(), 2);
        QCOMPARE(addon.links.size(), 2);
        QCOMPARE(addon.links[0].linkType, ProductLinkTypeENUM::unknown); // AUTO_ADD
        QCOMPARE(addon.requirements.orderItemReference, QStringLiteral("^[0-9]{6}$"));
        QCOMPARE(addon.suppliers.size(), 1);
        // Converting the same JSON a second time must give an equal add-on, which ties the
        // equality operator to the nested links, requirements and suppliers as well as to the
        // plain fields.
        QCOMPARE(
            ProductAddon::fromZaduCore(wire::ProductAddonResponseSchema::fromJson(json)), addon);
    }

    void packageSlotsAndMedia()
    {
        // The component has no key for a special price or for available stock. The two has_value()
        // checks further down depend on that, so adding such a key here would break them.
        const QJsonObject component = withAudit({ { u"productPackageComponentUid"_qs, u"c-1"_qs },
            { u"product"_qs,
                QJsonObject { { u"productUid"_qs, u"p-1"_qs }, { u"name"_qs, u"Cable"_qs },
                    { u"sku"_qs, u"C-1"_qs }, { u"brand"_qs, u"Nordlys"_qs },
                    { u"description"_qs, u""_qs } } },
            { u"position"_qs, 1 }, { u"quantity"_qs, 200 }, { u"required"_qs, true } });
        const QJsonObject slot = withAudit({ { u"productPackageSlotUid"_qs, u"s-1"_qs },
            { u"name"_qs, u"Cables"_qs }, { u"position"_qs, 2 }, { u"minComponentsAllowed"_qs, 1 },
            { u"maxComponentsAllowed"_qs, 3 }, { u"normPrice"_qs, 19900 },
            { u"components"_qs, QJsonArray { component } } });
        const ProductPackageSlot converted = ProductPackageSlot::fromZaduCore(
            wire::ProductPackageSlotResponseSchema::fromJson(slot));
        // Slot and component hold different numbers for similar fields: the slot allows 3
        // components, while the one component has quantity 200. A value read from the wrong level
        // would therefore show.
        QCOMPARE(converted.maxComponentsAllowed, 3);
        QCOMPARE(converted.components.size(), 1);
        QCOMPARE(converted.components[0].product.brand, QStringLiteral("Nordlys"));
        QCOMPARE(converted.components[0].quantity, 200);
        // A key that is absent must become an empty optional. A 0 would instead say that the
        // special price is zero or that nothing is in stock.
        QVERIFY(!converted.components[0].specialPrice.has_value());
        QVERIFY(!converted.components[0].availableStock.has_value());

        const QJsonObject media = withAudit(
            { { u"productMediaUid"_qs, u"m-1"_qs }, { u"mainUrl"_qs, u"cdn.invalid/m.jpg"_qs },
                { u"thumbnailUrl"_qs, u"cdn.invalid/t.jpg"_qs }, { u"position"_qs, 1 },
                { u"width"_qs, 800 }, { u"height"_qs, 600 }, { u"isCoverImage"_qs, true },
                { u"source"_qs, u"URL"_qs } });
        const ProductMedia image
            = ProductMedia::fromZaduCore(wire::ProductMediaSchema::fromJson(media));
        QCOMPARE(image.mainUrl, QStringLiteral("cdn.invalid/m.jpg"));
        QCOMPARE(image.createdBy, QStringLiteral("u-1"));
    }

    void barcodeLabelPrint()
    {
        ProductBarcodePrint print;
        print.storeUid = QStringLiteral("store-1");
        print.template_ = wire::LabelENUM::value_40x50BarcodeNameSkuPrice;
        print.printerUid = QStringLiteral("pr-label");
        print.copies = 3;
        const QJsonObject sent = body(print.toZaduCore());
        QCOMPARE(sent.value(u"copies").toInteger(), 3);
        // The type is not assigned above, yet it goes out as BARCODE, so the model supplies it.
        QCOMPARE(sent.value(u"type").toString(), QStringLiteral("BARCODE"));
        QCOMPARE(
            sent.value(u"template").toString(), QStringLiteral("40X50_BARCODE_NAME_SKU_PRICE"));
        // contains() is needed here, because value() on a missing key also reads as an empty text.
        // The two fields were left unset, and their keys must be absent altogether.
        QVERIFY(!sent.contains(u"serialnumbers"));
        QVERIFY(!sent.contains(u"peripheralUid"));

        print.template_ = wire::LabelENUM::swaggerGeneratedUnknown;
        // toString() returns its default when the key is missing, so "absent" would appear if the
        // template were dropped. The expected result is the key present with an empty text.
        QCOMPARE(body(print.toZaduCore()).value(u"template").toString(u"absent"_qs), QString());
    }

    void brandsGroupsAndAssets()
    {
        const QJsonObject group { { u"createdAt"_qs, u"2024-01-01T00:00:00Z"_qs },
            { u"externalId"_qs, u""_qs }, { u"lastModifiedAt"_qs, u"2024-01-01T00:00:00Z"_qs },
            { u"name"_qs, u"Lighting"_qs }, { u"parentUid"_qs, u""_qs }, { u"productCount"_qs, 12 },
            { u"productGroupUid"_qs, u"pg-1"_qs }, { u"scope"_qs, u"NO_SEARCH"_qs } };
        const ProductGroup root
            = ProductGroup::fromZaduCore(wire::ProductGroupResponseSchema::fromJson(group));
        // An empty parentUid means a top-level group. The child below is the same JSON with
        // parentUid set to pg-1, which is enough to turn hasParent() to true.
        QVERIFY(!root.hasParent());
        QCOMPARE(root.scope, ProductGroupScopeENUM::noSearch);
        QCOMPARE(root.productCount, 12);
        // Writing to this copy leaves the const group as it is, since QJsonObject detaches on
        // change.
        QJsonObject child = group;
        child[u"parentUid"] = QStringLiteral("pg-1");
        child[u"scope"] = QStringLiteral("WEB");
        const ProductGroup sub
            = ProductGroup::fromZaduCore(wire::ProductGroupResponseSchema::fromJson(child));
        QVERIFY(sub.hasParent());
        QCOMPARE(sub.scope, ProductGroupScopeENUM::unknown);

        AssetCreateRequest asset { u"photo.jpg"_qs, { u"so-1"_qs } };
        // Whole objects are compared, so an extra key fails just like a missing one. The request
        // was given a name and one order uid; the SERVICE category and isPublic false are filled
        // in by the model.
        QCOMPARE(body(asset.toZaduCore()),
            (QJsonObject { { u"name"_qs, u"photo.jpg"_qs }, { u"category"_qs, u"SERVICE"_qs },
                { u"isPublic"_qs, false },
                { u"serviceOrderUids"_qs, QJsonArray { u"so-1"_qs } } }));

        const QJsonObject stored = withAudit({ { u"assetUid"_qs, u"a-1"_qs },
            { u"name"_qs, u"photo.jpg"_qs }, { u"description"_qs, u""_qs },
            { u"category"_qs, u"MARKETING"_qs }, { u"isPublic"_qs, false },
            { u"publicUrl"_qs, u""_qs }, { u"mimeType"_qs, u"image/jpeg"_qs },
            { u"size"_qs, u"2048"_qs }, { u"serviceOrderUids"_qs, QJsonArray { u"so-1"_qs } } });
        const AssetResponse response
            = AssetResponse::fromZaduCore(wire::AssetResponseSchema::fromJson(stored));
        QCOMPARE(response.category, AssetCategoryENUM::unknown);
        // The size travels as text and stays text, so a caller that wants to calculate with it
        // must convert it first.
        QCOMPARE(response.size, QStringLiteral("2048"));
    }

    void categoriesSortByPlainTextOrder()
    {
        QJsonObject product = fixture("store_product.json");
        QJsonArray products;
        for (const char *name : { "b", "B", "a" }) {
            // append() stores its own copy, so the same product object can be renamed for each
            // turn and the array ends up as b, B, a.
            product[u"name"] = QString::fromLatin1(name);
            products.append(product);
        }
        // Both lists are out of order: the products as built above, the child categories as lamps
        // before Cables. Sorting has to handle each of them.
        const QJsonObject json {
            { u"categories"_qs,
                QJsonArray { QJsonObject { { u"categoryUid"_qs, u"c-2"_qs },
                                 { u"createdAt"_qs, u"2024-01-01T00:00:00Z"_qs },
                                 { u"externalId"_qs, u""_qs },
                                 { u"lastModifiedAt"_qs, u"2024-01-01T00:00:00Z"_qs },
                                 { u"name"_qs, u"lamps"_qs } },
                    QJsonObject { { u"categoryUid"_qs, u"c-3"_qs },
                        { u"createdAt"_qs, u"2024-01-01T00:00:00Z"_qs },
                        { u"externalId"_qs, u""_qs },
                        { u"lastModifiedAt"_qs, u"2024-01-01T00:00:00Z"_qs },
                        { u"name"_qs, u"Cables"_qs } } } },
            { u"categoryUid"_qs, u"c-1"_qs }, { u"createdAt"_qs, u"2024-01-01T00:00:00Z"_qs },
            { u"externalId"_qs, u""_qs }, { u"lastModifiedAt"_qs, u"2024-01-01T00:00:00Z"_qs },
            { u"name"_qs, u"Quick"_qs }, { u"parentUid"_qs, u""_qs }, { u"products"_qs, products }
        };
        const Category category
            = Category::fromZaduCore(wire::CategoryResponseSchema::fromJson(json));
        // Conversion keeps the order of the wire, so sorting is a separate step that the caller
        // asks for.
        QCOMPARE(category.products[0].name, QStringLiteral("b"));
        QVERIFY(category.products[0].stockInfoAvailable);

        const Category sorted = Category::sortedByName(category);
        QStringList names;
        for (const StoreProduct &p : sorted.products)
            names << p.name;
        // Names are ordered by character code: B is 66, a is 97 and b is 98. A sort that ignored
        // case or followed a locale would put a first.
        QCOMPARE(names, (QStringList { u"B"_qs, u"a"_qs, u"b"_qs }));
        // The nested categories are sorted by the same rule: the C of Cables is 67, the l of lamps
        // is 108.
        QCOMPARE(sorted.categories[0].name, QStringLiteral("Cables"));
        QCOMPARE(category.products[0].name, QStringLiteral("b")); // the original is left alone
        QCOMPARE(sorted.categoryUid, category.categoryUid);
    }
};

// The class is defined in a source file with Q_OBJECT, so its moc output is included below it. The
// generated code needs the complete class and cannot come earlier.
ZADU_TEST(TestModelsCatalogue)
#include "test_models_catalogue.moc"
