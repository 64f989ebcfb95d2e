// The catalogue repositories against the stand-in backend: what each
// operation sends, the demo catalogue read back through them, brand lists
// that the backend pages, the product-group pages and the error mapping.

#include "data/repository/brand_repository.h"
#include "data/repository/category_repository.h"
#include "data/repository/product_group_repository.h"
#include "data/repository/product_package_repository.h"
#include "data/repository/product_repository.h"
#include "repository_test_support.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>

namespace {

// Gathers the five repositories under test behind one constructor argument, so a table row can
// reach whichever it needs through a single reference. RepositoryFixture builds it anew in setUp.
struct CatalogueRepositories {
    ProductRepository product;
    ProductGroupRepository productGroup;
    BrandRepository brand;
    CategoryRepository category;
    ProductPackageRepository productPackage;

    // RepositoryFixture creates its Repos as make_unique<Repos>(m_demo->api()), so this
    // one-argument signature is required. The CoreApi belongs to the DemoTenant and has to outlive
    // the repositories built on it.
    explicit CatalogueRepositories(CoreApi &api)
        : product(api)
        , productGroup(api)
        , brand(api)
        , category(api)
        , productPackage(api)
    {
    }
};

using CatalogueCall = testing::RepositoryCall<CatalogueRepositories>;

using testing::jsonObject;
using testing::pagedAnswer;
using testing::store;
using testing::tenant;

// The record builder handed to pagedAnswer, which counts from 1 across pages: with two per page,
// page 2 holds brand-3 and brand-4. Because the uid carries the position, a test can tell a
// skipped, repeated or reordered record from its uid alone.
QJsonObject brand(int index)
{
    return { { QStringLiteral("brandUid"), QStringLiteral("brand-%1").arg(index) },
        { QStringLiteral("createdAt"), QStringLiteral("2024-01-15T08:00:00.000Z") },
        { QStringLiteral("externalId"), QString() },
        { QStringLiteral("lastModifiedAt"), QStringLiteral("2024-01-15T08:00:00.000Z") },
        { QStringLiteral("name"), QStringLiteral("Merke %1").arg(index) } };
}

// Like brand(), numbered from 1 over all pages. The empty parentUid makes each group a root, and
// the scope is the wire text that productGroupsArePaged expects back as
// ProductGroupScopeENUM::sale.
QJsonObject productGroup(int index)
{
    return { { QStringLiteral("createdAt"), QStringLiteral("2024-01-15T08:00:00.000Z") },
        { QStringLiteral("externalId"), QString() },
        { QStringLiteral("lastModifiedAt"), QStringLiteral("2024-01-15T08:00:00.000Z") },
        { QStringLiteral("name"), QStringLiteral("Gruppe %1").arg(index) },
        { QStringLiteral("parentUid"), QString() }, { QStringLiteral("productCount"), 1 },
        { QStringLiteral("productGroupUid"), QStringLiteral("group-%1").arg(index) },
        { QStringLiteral("scope"), QStringLiteral("SALE") } };
}

} // namespace

// Lets a call travel through a QTest data column and come back out with QFETCH. The macro
// specialises a Qt template, so it has to stand at global scope, outside the anonymous namespace.
// The fixture's own Call alias is the same type and is covered by it.
Q_DECLARE_METATYPE(CatalogueCall)

class TestCatalogueRepositories : public QObject,
                                  testing::RepositoryFixture<CatalogueRepositories> {
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs init before each data row, but after the _data function has filled the table. No
    // tenant or repository exists while rows are being built, which is why each row holds a lambda
    // that receives the repositories later instead of using m_repos.
    void init() { setUp(); }
    // Also runs after a failed row, so a failure leaves no state for the next one. The
    // repositories go first, then the tenant whose API they were built on.
    void cleanup() { tearDown(); }

    void sendsEachOperation_data()
    {
        // Each row must stream its values in the order of these columns: call, method, path,
        // query, body. QTest turns a bare string literal into a QString, which suits path and
        // query; method and body have to be wrapped in QByteArray or the row's type does not match
        // its column.
        addRequestColumns();

        // Paging and sorting travel in the query, the filters in the body. The call names neither
        // exactMatch nor the scope, visibility and type lists, yet the body must carry them as
        // false and as empty arrays, so a changed default fails this row.
        QTest::newRow("tenant product search")
            << CatalogueCall([](CatalogueRepositories &r) {
                   std::optional<QList<QString>> uids = QList<QString> { QStringLiteral("p-1") };
                   std::optional<QString> sortBy = QStringLiteral("name");
                   std::optional<QString> text = QStringLiteral("jakke");
                   testing::await(
                       r.product.searchProduct(true, 2, 20, uids, sortBy, tenant(), text));
               })
            << QByteArray("POST") << "/tenants/demo-tenant/products/search"
            << "pageNumber=2&pageSize=20&sortBy=name"
            << QByteArray(
                   R"({"exactMatch":false,"productGroupScopes":[],"query":"jakke","productUids":["p-1"],"hideVariants":true,"visibility":[],"productTypes":[]})");
        // Unlike the tenant search, a filter left unset here is missing from the body: there is no
        // exactMatch and no productUids. The call names no sort order either, but sortBy=name is
        // still expected in the query.
        QTest::newRow("store product search")
            << CatalogueCall([](CatalogueRepositories &r) {
                   StoreProductSearch search;
                   search.query = QStringLiteral("ull");
                   search.onlyInStock = true;
                   testing::await(
                       r.product.searchProductsForStore(search, 3, 10, store(), tenant()));
               })
            << QByteArray("POST") << "/tenants/demo-tenant/stores/demo-store/products/search"
            << "pageNumber=3&pageSize=10&sortBy=name"
            << QByteArray(
                   R"({"query":"ull","productGroupScopes":[],"visibility":[],"productTypes":[],"onlyInStock":true})");
        // The arguments run product, store, tenant while the path runs tenant, store, product. All
        // three are strings, so swapped arguments would compile and show up only in the path
        // checked here.
        QTest::newRow("store product")
            << CatalogueCall([](CatalogueRepositories &r) {
                   testing::await(r.product.getProductForStore(
                       QStringLiteral("demo-product-swix-v40"), store(), tenant()));
               })
            << QByteArray("GET")
            << "/tenants/demo-tenant/stores/demo-store/products/demo-product-swix-v40"
            << "" << QByteArray();
        // The link type goes out as its wire text: sparePart becomes SPARE_PART.
        QTest::newRow("add-ons of a link type")
            << CatalogueCall([](CatalogueRepositories &r) {
                   testing::await(r.product.listProductAddons(ProductLinkTypeENUM::sparePart,
                       QStringLiteral("demo-product-bergans-letto-jakke"), tenant()));
               })
            << QByteArray("GET")
            << "/tenants/demo-tenant/products/demo-product-bergans-letto-jakke/addons"
            << "productLinkType=SPARE_PART" << QByteArray();
        // The unknown link type must not reach the backend as a value. The whole query pair is
        // dropped, so the request asks for add-ons without a type filter.
        QTest::newRow("add-ons of the unknown link type")
            << CatalogueCall([](CatalogueRepositories &r) {
                   testing::await(r.product.listProductAddons(ProductLinkTypeENUM::unknown,
                       QStringLiteral("demo-product-bergans-letto-jakke"), tenant()));
               })
            << QByteArray("GET")
            << "/tenants/demo-tenant/products/demo-product-bergans-letto-jakke/addons"
            << "" << QByteArray();
        QTest::newRow("media")
            << CatalogueCall([](CatalogueRepositories &r) {
                   testing::await(r.product.listProductMedia(
                       QStringLiteral("demo-product-bergans-letto-jakke"), tenant()));
               })
            << QByteArray("GET")
            << "/tenants/demo-tenant/products/demo-product-bergans-letto-jakke/media"
            << "" << QByteArray();
        // The request carries no pageSize, which leaves the page length to the backend. The row
        // also relies on the demo brands fitting on one page: a second page would mean a second
        // request, and expectOnlyRequest accepts exactly one.
        QTest::newRow("every brand, in the backend's page size")
            << CatalogueCall(
                   [](CatalogueRepositories &r) { testing::await(r.product.listBrands(tenant())); })
            << QByteArray("GET") << "/tenants/demo-tenant/brands"
            << "pageNumber=1&sortBy=name&sortDirection=ASC" << QByteArray();
        // ProductRepository and ProductGroupRepository both offer this list. This row and the next
        // hold them to the same request, with an explicit page size of 500.
        QTest::newRow("product groups") << CatalogueCall([](CatalogueRepositories &r) {
            testing::await(r.product.listAllProductGroups(tenant()));
        }) << QByteArray("GET") << "/tenants/demo-tenant/product-groups"
                                        << "pageNumber=1&pageSize=500" << QByteArray();
        QTest::newRow("product groups of their own repository")
            << CatalogueCall([](CatalogueRepositories &r) {
                   testing::await(r.productGroup.listAllProductGroups(tenant()));
               })
            << QByteArray("GET") << "/tenants/demo-tenant/product-groups"
            << "pageNumber=1&pageSize=500" << QByteArray();
        // The type BARCODE is not set by the call, so it has to come from the code under test, and
        // the template enum must turn into its exact wire text. Whether the backend accepts p-1
        // does not matter, since checkRowsRequest ignores the exception and looks at the request.
        QTest::newRow("label printing")
            << CatalogueCall([](CatalogueRepositories &r) {
                   ProductBarcodePrint print;
                   print.storeUid = store();
                   print.template_ = wire::LabelENUM::value_40x50BarcodeNameSku;
                   print.printerUid = QStringLiteral("printer-1");
                   print.copies = 3;
                   testing::await(
                       r.product.printLabelForProduct(print, QStringLiteral("p-1"), tenant()));
               })
            << QByteArray("POST") << "/tenants/demo-tenant/products/p-1/print"
            << ""
            << QByteArray(
                   R"({"storeUid":"demo-store","type":"BARCODE","template":"40X50_BARCODE_NAME_SKU","printerUid":"printer-1","copies":3})");
        // The caller picks the name filter, the page and the sort field. The page size of 20 and
        // the ascending direction are added by the repository, and the filter is sent under the
        // key brandName.
        QTest::newRow("brand page")
            << CatalogueCall([](CatalogueRepositories &r) {
                   std::optional<QString> name = QStringLiteral("Ber");
                   std::optional<QString> sortBy = QStringLiteral("name");
                   testing::await(r.brand.listBrands(name, 2, sortBy, tenant()));
               })
            << QByteArray("GET") << "/tenants/demo-tenant/brands"
            << "brandName=Ber&pageNumber=2&pageSize=20&sortBy=name&sortDirection=ASC"
            << QByteArray();
        // Each nullopt removes its own pair from the query instead of sending an empty value. The
        // two fixed pairs stay, and a missing page number is not replaced by 1.
        QTest::newRow("brand page without filter") << CatalogueCall([](CatalogueRepositories &r) {
            testing::await(r.brand.listBrands(std::nullopt, std::nullopt, std::nullopt, tenant()));
        }) << QByteArray("GET") << "/tenants/demo-tenant/brands"
                                                   << "pageSize=20&sortDirection=ASC"
                                                   << QByteArray();
        // The store is a query parameter here, not a path segment as it is for store products.
        QTest::newRow("category of a store") << CatalogueCall([](CatalogueRepositories &r) {
            testing::await(r.category.getCategory(QStringLiteral("cat-1"), store(), tenant()));
        }) << QByteArray("GET") << "/tenants/demo-tenant/categories/cat-1"
                                             << "storeUid=demo-store" << QByteArray();
        // The call has no sort arguments, so the order by position is the repository's own and
        // slots arrive in that order from the backend.
        QTest::newRow("package slots by position")
            << CatalogueCall([](CatalogueRepositories &r) {
                   testing::await(r.productPackage.listProductPackageSlots(
                       QStringLiteral("demo-product-bergans-letto-jakke"), tenant()));
               })
            << QByteArray("GET")
            << "/tenants/demo-tenant/products/demo-product-bergans-letto-jakke/packages/slots"
            << "sortBy=position&sortDirection=ASC" << QByteArray();
    }
    void sendsEachOperation() { checkRowsRequest(); }

    void productSearchWithoutTextSendsNoQuery()
    {
        // The label dialog fetches given products: no text, every variant.
        const QList<QString> uids
            = { QStringLiteral("demo-product-swix-v40"), QStringLiteral("demo-product-swix-v55") };
        // The page size equals the number of uids, here 2, so everything asked for fits on the
        // first page. The search text is left out and falls back to its default.
        const auto found = testing::await(m_repos->product.searchProduct(
            false, 1, int(uids.size()), uids, QStringLiteral("name"), tenant()));
        const QJsonObject sent = m_demo->last().json().toObject();
        // The key must be absent altogether; an empty text would still be sent as a query.
        QVERIFY(!sent.contains(u"query"));
        // A missing key reads as an undefined QJsonValue, which differs from false. The check
        // therefore also fails if hideVariants is dropped from the body instead of being sent as
        // false.
        QCOMPARE(sent.value(u"hideVariants"), QJsonValue(false));
        // QCOMPARE leaves the test on a mismatch, so the indexed reads below run only when both
        // products are there.
        QCOMPARE(found.items.size(), 2);
        QCOMPARE(found.items[0].name, QStringLiteral("V40 blå festevoks"));
        QCOMPARE(found.items[1].name, QStringLiteral("V55 rød festevoks"));
    }

    // total counts the matches over all pages, names lists just the requested page in its order.
    void findsDemoStoreProducts_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("exactMatch");
        QTest::addColumn<int>("pageNumber");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("total");
        QTest::addColumn<QStringList>("names");

        // With the two jackets of the purchase order's paste products.
        QTest::newRow("by name") << "jakke" << false << 1 << 20 << 5
                                 << QStringList { "Crew seilerjakke", "Falketind Gore-Tex jakke",
                                        "Letto jakke herre", "Åre kommisjonsjakke",
                                        "Årstidsjakke uten varianter" };
        // Five matches at two per page: page 1 holds the first two, page 2 the third and fourth,
        // which are the names expected here. The total stays 5.
        QTest::newRow("by brand, second page")
            << "Swix" << false << 2 << 2 << 5
            << QStringList { "Triac 3.0 langrennsstaver", "V40 blå festevoks" };
        QTest::newRow("by barcode")
            << "7080000010134" << true << 1 << 1 << 1 << QStringList { "Letto jakke herre" };
        // No match is an ordinary empty page with a total of 0, not an exception.
        QTest::newRow("unknown barcode") << "7000000000000" << true << 1 << 1 << 0 << QStringList();
    }
    void findsDemoStoreProducts()
    {
        QFETCH(QString, query);
        QFETCH(bool, exactMatch);
        QFETCH(int, pageNumber);
        QFETCH(int, pageSize);
        QFETCH(int, total);
        QFETCH(QStringList, names);
        StoreProductSearch search;
        search.query = query;
        search.exactMatch = exactMatch;
        const auto found = testing::await(m_repos->product.searchProductsForStore(
            search, pageNumber, pageSize, store(), tenant()));
        QStringList got;
        for (const auto &p : found.items)
            got << p.name;
        // Comparing whole lists checks the order as well as the content: the names starting with Å
        // have to come after Letto.
        QCOMPARE(got, names);
        QCOMPARE(found.paging.totalCount, total);
        QCOMPARE(found.paging.pageNumber, pageNumber);
    }

    void storeProductCarriesItsStock()
    {
        const auto product = testing::await(m_repos->product.getProductForStore(
            QStringLiteral("demo-product-bergans-letto-jakke"), store(), tenant()));
        QCOMPARE(product.name, QStringLiteral("Letto jakke herre"));
        QCOMPARE(product.brandName, QStringLiteral("Bergans"));
        // The group path label is a method of Product, so the store product is converted first.
        // This also checks that the conversion keeps the product's groups.
        QCOMPARE(Product::fromStoreProduct(product).productGroupPathLabel(),
            QStringLiteral("Friluft / Jakker"));
        QCOMPARE(product.storeProductDetails.price, 179900);
        // 6 in the main warehouse and 2 in the back room, in hundredths.
        QCOMPARE(product.storeProductDetails.quantityStock, 800);
        // One entry for each of the two places that add up to the total above.
        QCOMPARE(product.storeProductDetails.warehouseStockDetails.size(), 2);
    }

    // Reads the demo tenant's own lists without routing replacement answers. The counts and names
    // follow the demo data and have to change together with it.
    void demoListsRead()
    {
        const auto brands = testing::await(m_repos->product.listBrands(tenant()));
        QCOMPARE(brands.items.size(), 12);
        QCOMPARE(brands.items.first().name, QStringLiteral("Bergans"));
        QCOMPARE(brands.paging.totalCount, 12);

        const auto groups = testing::await(m_repos->productGroup.listAllProductGroups(tenant()));
        QCOMPARE(groups.size(), 15); // eleven, and the product card demo's three-level tree of four
        QCOMPARE(groups.first().name, QStringLiteral("Friluft"));
        QVERIFY(!groups.first().hasParent());
        // The second group is a child of the first, so a parent is expected ahead of its child in
        // the flat list.
        QCOMPARE(groups.at(1).parentUid, groups.first().productGroupUid);

        // The filter matches inside a name, not just at its start: none of the four expected
        // brands begins with "an".
        const auto page = testing::await(
            m_repos->brand.listBrands(QStringLiteral("an"), 1, QStringLiteral("name"), tenant()));
        QStringList names;
        for (const auto &b : page.items)
            names << b.name;
        QCOMPARE(names, (QStringList { "Bergans", "Helly Hansen", "Jordan", "Scanpan" }));
    }

    // The cases pin down when reading stops: once the received brands reach the claimed total, or
    // when a page comes back empty.
    void everyBrandIsReadPageByPage_data()
    {
        QTest::addColumn<int>("count"); // brands the backend has
        QTest::addColumn<int>("pageSize"); // what it answers per page, whatever was asked
        QTest::addColumn<int>("claimedTotal");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("received");

        QTest::newRow("one page") << 3 << 20 << 3 << 1 << 3;
        // Pages of 2, 2 and 1 brands reach the claimed 5 on the third request.
        QTest::newRow("split over three pages") << 5 << 2 << 5 << 3 << 5;
        // Two full pages already give 4 of 4, so a third request just to find an empty page would
        // fail this row.
        QTest::newRow("full pages, none empty after") << 4 << 2 << 4 << 2 << 4;
        // Page 1 brings two brands, page 2 one, page 3 none. The short second page does not end
        // the reading, as 3 is still below the claimed 10; the empty third page does, which keeps
        // a wrong total from looping forever.
        QTest::newRow("total never reached ends on the empty page") << 3 << 2 << 10 << 3 << 3;
        // The first request is always needed to learn the total, so even an empty list costs one.
        QTest::newRow("no brands") << 0 << 20 << 0 << 1 << 0;
    }
    void everyBrandIsReadPageByPage()
    {
        QFETCH(int, count);
        QFETCH(int, pageSize);
        QFETCH(int, claimedTotal);
        QFETCH(int, requests);
        QFETCH(int, received);
        const QString path = m_demo->path(QStringLiteral("/tenants/{t}/brands"));
        // Takes the place of the demo domain's brand list for this row. The placeholder {t}
        // matches whichever tenant the request names.
        m_demo->backend().route("GET", path, pagedAnswer(brand, count, pageSize, claimedTotal));
        m_demo->backend().clearRequests();

        const auto brands = testing::await(m_repos->product.listBrands(tenant()));

        QCOMPARE(brands.items.size(), received);
        // Consecutive uids prove that the pages were joined in order, with nothing lost or doubled
        // at a page boundary.
        for (int i = 0; i < received; ++i)
            QCOMPARE(brands.items[i].brandUid, QStringLiteral("brand-%1").arg(i + 1));
        // The merged list keeps the backend's claimed total, even in the row where 3 of 10 arrive,
        // and presents itself as page 1.
        QCOMPARE(brands.paging.totalCount, claimedTotal);
        QCOMPARE(brands.paging.pageNumber, 1);
        // Recorded requests are looked up by the real path with the tenant filled in, not by the
        // route's pattern.
        const auto sent = m_demo->backend().requests(
            "GET", m_demo->path(QStringLiteral("/tenants/demo-tenant/brands")));
        QCOMPARE(sent.size(), requests);
        for (int i = 0; i < requests; ++i) {
            QCOMPARE(
                sent[i].query.queryItemValue(QStringLiteral("pageNumber")), QString::number(i + 1));
            // No page may ask for a size. The backend chooses it, so the reader has to go by what
            // it received and not by an assumed page length.
            QVERIFY(!sent[i].query.hasQueryItem(QStringLiteral("pageSize")));
        }
    }

    void aFailingBrandPageFailsTheWholeList()
    {
        // The last argument makes page 2 fail. Page 1 succeeds with two brands, so the error
        // arrives when part of the list is already in hand.
        m_demo->backend().route("GET", m_demo->path(QStringLiteral("/tenants/{t}/brands")),
            pagedAnswer(brand, 5, 2, 5, 2));
        const auto error = testing::failureOf(m_repos->product.listBrands(tenant()));
        // The task must throw instead of returning the two brands it has. The code is the one in
        // pagedAnswer's default failure; message and status are not compared here.
        testing::expectRefusal(error, QStringLiteral("ErrInternal"));
    }

    void productGroupsArePaged_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("requests");

        QTest::newRow("none") << 0 << 1;
        QTest::newRow("exactly one page") << 500 << 1;
        // Group 501 is alone on the second page. Together with the row above it fixes the
        // boundary: 500 groups end after one request, 501 need another.
        QTest::newRow("one more than a page") << 501 << 2;
    }
    void productGroupsArePaged()
    {
        QFETCH(int, count);
        QFETCH(int, requests);
        m_demo->backend().route("GET", m_demo->path(QStringLiteral("/tenants/{t}/product-groups")),
            pagedAnswer(productGroup, count, 500, count));
        m_demo->backend().clearRequests();

        const auto groups = testing::await(m_repos->product.listAllProductGroups(tenant()));

        QCOMPARE(groups.size(), count);
        // first() and last() must not be called on an empty list, which is what the row without
        // groups returns.
        if (count > 0) {
            QCOMPARE(groups.first().productGroupUid, QStringLiteral("group-1"));
            QCOMPARE(groups.last().productGroupUid, QStringLiteral("group-%1").arg(count));
            QCOMPARE(groups.first().scope, ProductGroupScopeENUM::sale);
        }
        // Counts every request since the clearing, whatever its path, so a stray call elsewhere
        // would fail the row too.
        QCOMPARE(m_demo->backend().requests().size(), requests);
    }

    // One operation from each of the five repositories, and label printing as the POST. The path
    // is a pattern that has to match the call's real request; otherwise the refusal is not
    // triggered and the demo domain answers instead.
    void backendErrorsAreMapped_data()
    {
        addRefusalColumns();

        QTest::newRow("product") << CatalogueCall([](CatalogueRepositories &r) {
            testing::await(r.product.getProductForStore(QStringLiteral("p-1"), store(), tenant()));
        }) << QByteArray("GET") << "/tenants/{t}/stores/{s}/products/{p}";
        QTest::newRow("product group") << CatalogueCall([](CatalogueRepositories &r) {
            testing::await(r.productGroup.listAllProductGroups(tenant()));
        }) << QByteArray("GET") << "/tenants/{t}/product-groups";
        QTest::newRow("brand") << CatalogueCall([](CatalogueRepositories &r) {
            testing::await(r.brand.listBrands(std::nullopt, 1, std::nullopt, tenant()));
        }) << QByteArray("GET") << "/tenants/{t}/brands";
        QTest::newRow("category") << CatalogueCall([](CatalogueRepositories &r) {
            testing::await(r.category.getCategory(QStringLiteral("cat-1"), store(), tenant()));
        }) << QByteArray("GET") << "/tenants/{t}/categories/{c}";
        QTest::newRow("product package") << CatalogueCall([](CatalogueRepositories &r) {
            testing::await(
                r.productPackage.listProductPackageSlots(QStringLiteral("p-1"), tenant()));
        }) << QByteArray("GET") << "/tenants/{t}/products/{p}/packages/slots";
        // The printer is left unset, since the refusal is set up for the path and does not depend
        // on the body.
        QTest::newRow("label printing") << CatalogueCall([](CatalogueRepositories &r) {
            ProductBarcodePrint print;
            print.storeUid = store();
            print.template_ = wire::LabelENUM::value_40x50BarcodeNameSku;
            print.copies = 1;
            testing::await(r.product.printLabelForProduct(print, QStringLiteral("p-1"), tenant()));
        }) << QByteArray("POST") << "/tenants/{t}/products/{p}/print";
    }
    void backendErrorsAreMapped()
    {
        // The same code and message serve each row, also for brands and categories, because the
        // mapping has to pass on what the backend said regardless of the operation. The HTTP
        // status is compared as well, with checkRowIsRefused's default of 400.
        checkRowIsRefused(
            QStringLiteral("ErrProductNotFound"), QStringLiteral("Fant ikke produktet"));
    }
};

ZADU_TEST(TestCatalogueRepositories)
#include "test_catalogue_repositories.moc"
