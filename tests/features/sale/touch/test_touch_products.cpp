// The touch sale's product area against the stand-in backend: the
// quick-sale tree walked down and back (names in code-unit order, only the
// latest load shown), and what Enter in the search field does with the
// typed text (an exact match added, with its quantity prefix; otherwise a
// search; a customer code handed on; a failed lookup said and kept).

#include "../sale_test_support.h"
#include "test_registry.h"

#include "data/repository/category_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/session/user_manager.h"
#include "demo_domains.h"
#include "demo_touch_sale.h"
#include "features/products/search/store_product_search_cubit.h"
#include "features/sale/add_product/sale_flow_repositories.h"
#include "features/sale/sale_links.h"
#include "features/sale/touch/products_view.h"
#include "features/sale/touch/quick_sale_category_cubit.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/widgets/choices/global_checkbox_widget.h"
#include "wire/catalogue/store_product_schemas.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

using namespace testing;

namespace {

// Used both as the store's quick-sale root in the harness and as the cubit's start category, so
// the two agree.
const QString kRoot = QString::fromLatin1(standin::kDemoQuickSaleRoot);

// Child categories come first, then products, each in the order the cubit holds them. Nothing is
// sorted here, so a comparison with this list tests the cubit's own order.
QStringList namesOf(const Category &category)
{
    QStringList names;
    for (const auto &child : category.categories)
        names << child.name;
    for (const auto &product : category.products)
        names << product.name;
    return names;
}

// A signed-in user and a store whose quick-sale root is kRoot. `sale` must stay declared before
// `categories`, which is built from its API.
struct QuickSaleHarness {
    SaleHarness sale { [](QJsonObject &info) {
        QJsonObject store = info.value(QStringLiteral("storeInfo")).toObject();
        store.insert(QStringLiteral("quicksaleCategoryUid"), kRoot);
        // `toObject()` returned a copy, so the changed store has to be put back or the new uid
        // would be lost.
        info.insert(QStringLiteral("storeInfo"), store);
    } };
    CategoryRepository categories { sale.demo.api() };

    QuickSaleHarness()
    {
        // The user lives in a singleton that outlasts the harness, which is why the destructor
        // clears it before the next test.
        UserManager::instance().setUser({ .tenantUid = QString::fromLatin1(standin::kDemoTenant),
            .storeUid = QString::fromLatin1(standin::kDemoStore),
            .username = QStringLiteral("1001") });
    }
    ~QuickSaleHarness() { UserManager::instance().clearUser(); }

    // Gives an empty Category while no data is there, so a polling comparison can call it at any
    // time and just sees an empty uid.
    static Category shown(const QuickSaleCategoryCubit &cubit)
    {
        return cubit.state().category.data.value_or(Category {});
    }
    // An error ends the wait too, so a caller still has to check what was loaded. On a timeout
    // QTRY_VERIFY records the failure and returns from this helper only; the calling test goes on.
    static void waitLoaded(const QuickSaleCategoryCubit &cubit)
    {
        QTRY_VERIFY(cubit.state().category.isComplete() || cubit.state().category.isError());
    }
};

// The base is built first, so the user is set before the view exists. Members die in reverse
// order: `window` and its children go before the repositories declared above it, and those before
// `sale` in the base.
struct ProductsHarness : QuickSaleHarness {
    StockRepository stock { sale.demo.api() };
    WarehouseRepository warehouses { sale.demo.api() };
    QWidget window;
    QuickSaleCategoryCubit *quickSale = nullptr;
    StoreProductInfinitePaginationSearchCubit *search = nullptr;
    ProductsView *view = nullptr;

    ProductsHarness()
    {
        // The lambda keeps its own copy of the struct, but the pointers in it lead to members of
        // this harness. The link is global, so the destructor must empty it or it would point at
        // dead repositories.
        screenLinks<SaleLinks>().flowRepositories =
            [r = SaleFlowRepositories { &sale.repos.products, &stock, &warehouses }] { return r; };
        window.resize(1000, 800);
        GlobalBanner::init(&window);
        quickSale = new QuickSaleCategoryCubit(categories, kRoot, &window);
        search = new StoreProductInfinitePaginationSearchCubit(
            StoreProductSearchFilter::sale(), sale.repos.products);
        view = new ProductsView(*sale.cubit, sale.repos.products, search, quickSale, &window);
        view->resize(window.size());
        window.show();
        sale.openOrderWith({});
        // The first category load has to be over before the requests are cleared, or its request
        // could turn up among those a test counts.
        waitLoaded(*quickSale);
        // From here the counts cover what the test itself sets off, not the opening of the order
        // or the first load.
        sale.backend().clearRequests();
    }
    ~ProductsHarness()
    {
        GlobalBanner::clearBanner();
        screenLinks<SaleLinks>().flowRepositories = {};
    }
    // The field is filled as well as the text passed on, so a test can tell whether the field was
    // emptied or got its text back.
    void submit(const QString &text)
    {
        view->searchField()->setText(text);
        view->submit(text);
    }
    // Waits for the expected number of posts, then for whatever is still under way, so that a post
    // too many is returned as well. With `expected` 1 and two posts the list has two entries, and
    // the caller's size check fails.
    QList<QJsonObject> settledLines(int expected)
    {
        waitUntil([&] { return sale.count("POST", QStringLiteral("/items")) >= expected; });
        waitForSentRequests(sale.backend());
        QList<QJsonObject> out;
        for (const auto &r : sale.sent("POST", QStringLiteral("/items")))
            out << r.json().toObject();
        return out;
    }
    // Counts the exact lookup and the ordinary search alike, since both post to this path. A
    // lookup followed by a search therefore gives 2.
    int lookups() const { return sale.count("POST", QStringLiteral("/products/search")); }
};

} // namespace

class TestTouchProducts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    // The language is global to the process, so it is set back for the test classes that run
    // afterwards.
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    // The root, a child category and back again; no Back at the root.
    void walksDownAndBack()
    {
        QuickSaleHarness h;
        QuickSaleCategoryCubit cubit(h.categories, kRoot);
        QuickSaleHarness::waitLoaded(cubit);
        Category root = QuickSaleHarness::shown(cubit);
        QCOMPARE(root.categoryUid, kRoot);
        QCOMPARE(root.categories.size(), 3);
        QCOMPARE(root.categories.first().name, QStringLiteral("Kaffe og sjokolade"));
        cubit.onGoBack(); // at the root: nothing
        QCOMPARE(QuickSaleHarness::shown(cubit).categoryUid, kRoot);
        cubit.onCategorySelected(root.categories.at(1));
        // The load is asynchronous: until the answer is in, `shown` may still give another
        // category, so this polls.
        QTRY_COMPARE(
            QuickSaleHarness::shown(cubit).categoryUid, QStringLiteral("demo-quicksale-ski"));
        QCOMPARE(QuickSaleHarness::shown(cubit).parentUid, kRoot);
        cubit.onGoBack();
        QTRY_COMPARE(QuickSaleHarness::shown(cubit).categoryUid, kRoot);
    }

    // Names in plain code-unit order: a capital Z before a small a.
    void namesInCodeUnitOrder()
    {
        QuickSaleHarness h;
        // The route pattern takes any category uid, so each category request gets this same root
        // with four children.
        h.sale.backend().route("GET",
            h.sale.demo.path(QStringLiteral("/tenants/{t}/categories/{c}")),
            [](const standin::Request &, const standin::PathParams &) {
                wire::CategoryResponseSchema root;
                root.categoryUid = kRoot;
                root.name = QStringLiteral("Root");
                // Deliberately out of order, so that the test cannot pass unless something sorts.
                // The names are UTF-8 because of the Ø.
                for (const char *name : { "apple", "Zebra", "Østfold", "Banan" }) {
                    wire::ChildCategoryResponseSchema child;
                    child.categoryUid = QString::fromUtf8(name);
                    child.name = QString::fromUtf8(name);
                    root.categories << child;
                }
                return standin::recordReply(root);
            });
        QuickSaleCategoryCubit cubit(h.categories, kRoot);
        QuickSaleHarness::waitLoaded(cubit);
        // By first code unit: B is 0x42, Z 0x5A, a 0x61 and Ø 0xD8. A locale-aware or case-blind
        // sort would put apple first and fail here.
        QCOMPARE(namesOf(QuickSaleHarness::shown(cubit)),
            QStringList({ QStringLiteral("Banan"), QStringLiteral("Zebra"), QStringLiteral("apple"),
                QStringLiteral("Østfold") }));
    }

    // A category left before its answer came: the late answer does not
    // replace the one chosen after it.
    void lateAnswerOfALeftCategoryIsDropped()
    {
        QuickSaleHarness h;
        QuickSaleCategoryCubit cubit(h.categories, kRoot);
        QuickSaleHarness::waitLoaded(cubit);
        const Category root = QuickSaleHarness::shown(cubit);
        h.sale.backend().setOverride("GET",
            h.sale.demo.path(QStringLiteral("/tenants/demo-tenant/categories/demo-quicksale-food")),
            heldUntilReleased(1));
        cubit.onCategorySelected(root.categories.at(0)); // food, held
        // Makes sure the food request has reached the backend before ski is chosen; otherwise
        // there might be no late answer to drop.
        QTRY_COMPARE(h.sale.count("GET", QStringLiteral("/categories/demo-quicksale-food")), 1);
        cubit.onCategorySelected(root.categories.at(1)); // ski
        QTRY_COMPARE(
            QuickSaleHarness::shown(cubit).categoryUid, QStringLiteral("demo-quicksale-ski"));
        h.sale.backend().releaseHeld();
        // The released answer must have been delivered before the checks below, or they would pass
        // without having tested anything.
        QVERIFY(waitForSentRequests(h.sale.backend()));
        QCOMPARE(QuickSaleHarness::shown(cubit).categoryUid, QStringLiteral("demo-quicksale-ski"));
        QVERIFY(cubit.state().category.isComplete());
    }

    // An empty category shows "No products"; a missing root the notice.
    void emptyCategoryAndMissingRoot()
    {
        // Declared before the views that have it as parent, so they are destroyed first. The other
        // way round the window would delete objects that live on the stack.
        QWidget window;
        QuickSaleCategoryView missing(nullptr, {}, {}, &window);
        auto *notice = missing.findChild<QLabel *>(QStringLiteral("quickSaleCategoryMissing"));
        QVERIFY(notice);
        // Narrower than the notice: it wraps, and every line is shown.
        missing.setFixedSize(300, 400);
        window.show();
        // The label's size is only meaningful once the window is up and its layout has run.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(notice->width() < notice->sizeHint().width() || notice->width() <= 300);
        // `heightForWidth` is the height the wrapped text needs at the width the label really got;
        // anything less would cut lines off.
        QVERIFY(notice->height() >= notice->heightForWidth(notice->width()));

        QuickSaleHarness h;
        QuickSaleCategoryCubit cubit(h.categories, QStringLiteral("demo-quicksale-empty"));
        // Added to a window already shown, this child stays hidden, but `findChild` finds hidden
        // widgets too.
        QuickSaleCategoryView view(&cubit, {}, {}, &window);
        QuickSaleHarness::waitLoaded(cubit);
        QTRY_VERIFY(view.findChild<QWidget *>(QStringLiteral("quickSaleNoProducts")));
    }

    void submitSteps_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("addWhenExact");
        // In hundredths of a piece: no prefix gives 100, and the prefix 3 gives 300.
        QTest::addColumn<int>("quantityAdded"); // 0: nothing added
        QTest::addColumn<QString>("searched"); // the search text afterwards
        QTest::addColumn<int>("lookups");
        QTest::newRow("exact match added")
            << QStringLiteral("30060") << true << 100 << QString() << 1;
        QTest::newRow("quantity prefix")
            << QStringLiteral("3*30060") << true << 300 << QString() << 1;
        // The prefix is split off even when nothing is added, so the search text is 30060 and not
        // 3*30060.
        QTest::newRow("exact match, option off")
            << QStringLiteral("3*30060") << false << 0 << QStringLiteral("30060") << 2;
        // Zero is not taken as a quantity, so the typed text stays whole, with its 0*, and goes to
        // the search.
        QTest::newRow("zero prefix is text")
            << QStringLiteral("0*30060") << true << 0 << QStringLiteral("0*30060") << 2;
        QTest::newRow("no exact match searched")
            << QStringLiteral("termo") << true << 0 << QStringLiteral("termo") << 2;
        // No request at all and no search text: the code is recognised before the product lookup.
        QTest::newRow("customer code never looked up")
            << QStringLiteral("CUST#10001") << true << 0 << QString() << 0;
    }
    void submitSteps()
    {
        QFETCH(QString, typed);
        QFETCH(bool, addWhenExact);
        QFETCH(int, quantityAdded);
        QFETCH(QString, searched);
        QFETCH(int, lookups);
        ProductsHarness h;
        // The click toggles the box, so this relies on it being ticked at the start. The check
        // below proves that in the rows that do not click.
        if (!addWhenExact)
            QTest::mouseClick(h.view->exactMatchBox(), Qt::LeftButton);
        QCOMPARE(h.view->addWhenExactMatch(), addWhenExact);
        h.submit(typed);
        if (quantityAdded > 0) {
            const auto lines = h.settledLines(1);
            QCOMPARE(lines.size(), 1);
            QCOMPARE(lines.first().value(u"quantityOrdered").toInt(), quantityAdded);
        } else {
            // That nothing was added can only be judged once the requests under way have finished.
            QVERIFY(waitForSentRequests(h.sale.backend()));
            QCOMPARE(h.sale.count("POST", QStringLiteral("/items")), 0);
        }
        QTRY_COMPARE(h.search->state().searchText, searched);
        // Polled, because the search request may go out after the search text has changed.
        QTRY_COMPARE(h.lookups(), lookups);
        QCOMPARE(h.view->searchField()->text(), QString());
        // The quick-sale tree gives way as soon as there is a search text. `isVisibleTo` asks
        // about the view alone, whatever the state of the window.
        QCOMPARE(h.view->quickSaleView()->isVisibleTo(h.view), searched.isEmpty());
    }

    // Two products answer the exact lookup: the ordinary search runs.
    void twoMatchesSearch()
    {
        ProductsHarness h;
        // The reply reports two hits in `totalCount` but carries no items, so there is no single
        // product to add.
        h.sale.backend().setOverride("POST",
            h.sale.demo.path(
                QStringLiteral("/tenants/demo-tenant/stores/demo-store/products/search")),
            answerWith(200,
                QJsonDocument(QJsonObject { { QStringLiteral("items"), QJsonArray {} },
                                  { QStringLiteral("paging"),
                                      QJsonObject { { QStringLiteral("pageNumber"), 1 },
                                          { QStringLiteral("pageSize"), 1 },
                                          { QStringLiteral("totalCount"), 2 } } } })
                    .toJson(QJsonDocument::Compact),
                1));
        h.submit(QStringLiteral("30060"));
        // Once the text has reached the search, the lookup has been decided, so the count of
        // posted lines below is not taken too early.
        QTRY_COMPARE(h.search->state().searchText, QStringLiteral("30060"));
        QCOMPARE(h.sale.count("POST", QStringLiteral("/items")), 0);
    }

    // A failed lookup: the cashier reads why, and the scanned text is back
    // in the field; nothing is added and no search starts.
    void failedLookupIsSaidAndKept()
    {
        ProductsHarness h;
        h.sale.backend().setOverride("POST",
            h.sale.demo.path(
                QStringLiteral("/tenants/demo-tenant/stores/demo-store/products/search")),
            answerWith(500, std::nullopt, 1));
        h.submit(QStringLiteral("2*30060"));
        // The whole text returns, quantity prefix included, so pressing Enter again would still
        // ask for two.
        QTRY_COMPARE(h.view->searchField()->text(), QStringLiteral("2*30060"));
        QVERIFY(GlobalBanner::current());
        QCOMPARE(h.search->state().searchText, QString());
        QCOMPARE(h.sale.count("POST", QStringLiteral("/items")), 0);
    }
};

ZADU_TEST(TestTouchProducts)
#include "test_touch_products.moc"
