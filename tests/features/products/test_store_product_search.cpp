// The store product search against the demo tenant: the body each preset
// and filter choice sends (and what the stand-in finds with it), the
// product-group tap rules on the demo tree, one search for a burst of
// changes, the cost-price switch that sends nothing, the pickers worked
// with keys, the tenant search body, and the filter dialog's sections.

#include "features/products/search/filters/store_product_search_filter_dialog.h"
#include "features/products/search/product_search_cubit.h"
#include "features/products/search/product_search_dialogs.h"
#include "features/products/search/store_product_search_cubit.h"
#include "manual_search_debounce.h"
#include "products_test_support.h"
#include "test_registry.h"

#include "device/app_sizes_scaler.h"
#include "features/paging/global_filter_dialog.h"
#include "features/paging/global_list_item.h"
#include "features/paging/infinite_pagination_list_view_body.h"
#include "features/products/search/store_product_search_view.h"
#include "ui/display/rich_text_builder.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/icons/kit_fonts.h"
#include "ui/lists/product_list_body.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/global_button.h"

#include "ui/widgets/choices/global_checkbox_widget.h"

#include <QAbstractScrollArea>
#include <QJsonArray>
#include <QLineEdit>
#include <QScopeGuard>
#include <QUrlQuery>

using namespace testing;

namespace {

// Store uid handed to the presets that take one: purchase, variants and rma. The sale and
// products-page presets are built without it.
const QString kStore = QStringLiteral("demo-store");

// Fills in only the uid and the parent, which is all these tests need from a group made by hand.
// Leaving the parent out gives a group with an empty parentUid.
ProductGroup group(const QString &uid, const QString &parent = {})
{
    ProductGroup g;
    g.productGroupUid = uid;
    g.parentUid = parent;
    return g;
}

// The filters of the table, made in the test: presets read the device's store.
StoreProductSearchFilter filterFor(const QString &name)
{
    // Every choice below starts from this one sale filter. copyWith hands back a changed copy, so
    // the branches cannot affect each other.
    const auto sale = StoreProductSearchFilter::sale();
    // Sets the flag and a warehouse list together to show which one wins: the expected body has
    // onlyInStock true and no warehouseUids at all.
    if (name == u"all warehouses with two chosen")
        return sale.copyWith({ .onlyInStockAllWarehouses = true,
            .warehouseUids = QList<QString> { "demo-warehouse", "demo-warehouse-backroom" } });
    // The flag stays off here, yet the expected body still has onlyInStock true: choosing a
    // warehouse is enough to ask for stock, and its uid is sent along.
    if (name == u"one warehouse")
        return sale.copyWith({ .warehouseUids = QList<QString> { "demo-warehouse-backroom" } });
    if (name == u"subsidies on")
        return sale.copyWith({ .hasSoaAmounts = true });
    // The sale filter is passed in as the base, so its brand and group must come through into the
    // variants body. The group goes out as its uid alone; the parent given here is not sent.
    if (name == u"variants over a sale filter with brands and groups")
        return StoreProductSearchFilter::variants(
            sale.copyWith({ .brandUids = QList<QString> { "demo-brand-bergans" },
                .productGroups
                = QList<ProductGroup> { group("demo-group-sykkel", "demo-group-sport") } }),
            { "demo-product-sykkel-m", "demo-product-sykkel-l" }, kStore);
    if (name == u"purchase with its supplier")
        return StoreProductSearchFilter::purchase(kStore, "demo-supplier-1");
    // An empty Wrapped means "set to nothing", while a field not named in copyWith keeps its
    // value. That is why the supplier disappears from the body but hideNotAllowPurchase stays
    // true.
    if (name == u"purchase with the supplier switched off")
        return StoreProductSearchFilter::purchase(kStore, "demo-supplier-1")
            .copyWith({ .supplierUid = Wrapped<QString> {} });
    // Any name not matched above gives the plain sale filter, so a row name in the data table has
    // to match its branch letter for letter.
    return sale;
}

// Keeps the order of the list. JSON arrays compare in order, so expected uids must be written in
// the order the filter holds them.
QJsonArray texts(const QStringList &list)
{
    return QJsonArray::fromStringList(list);
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. init and cleanup run around every single row, so no requests or filter choices carry
// over from one row to the next.
class TestStoreProductSearch : public QObject {
    Q_OBJECT

private:
    // Supplies the repositories, the parent window and the demo backend. Cubits, views and dialogs
    // made in a test are locals that use these, so they have to be gone before cleanup drops the
    // harness.
    std::unique_ptr<ProductsHarness> h;

    // Makes a cubit without a view. No product search goes out until onFetchFirstPage or a filter
    // change asks for one, which is what lets the tests count searches exactly.
    std::unique_ptr<StoreProductInfinitePaginationSearchCubit> searchOf(StoreProductSearchFilter f)
    {
        return std::make_unique<StoreProductInfinitePaginationSearchCubit>(
            std::move(f), h->products);
    }
    // Keeps the order of the result; a caller that compares against a fixed set sorts the list
    // first.
    static QStringList uidsOf(const QList<StoreProduct> &items)
    {
        QStringList out;
        for (const auto &p : items)
            out << p.productUid;
        return out;
    }
    // Sorted, because the order in which taps add groups to the filter is not under test. Expected
    // lists must therefore be written in alphabetical order.
    static QStringList groupUids(const StoreProductSearchFilter &f)
    {
        QStringList out;
        for (const auto &g : f.productGroups.value)
            out << g.productGroupUid;
        out.sort();
        return out;
    }

private Q_SLOTS:
    // A new harness per row starts the request log afresh, so counts such as "one search" are not
    // disturbed by an earlier row.
    void init() { h = std::make_unique<ProductsHarness>(); }
    void cleanup() { h.reset(); }

    void theBodyFollowsThePresetAndTheChoices_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QStringList>("found"); // empty: not checked
        // The whole body of a plain sale search. Each row copies it and changes only what its
        // choice affects; since whole objects are compared, a key too many fails just like a key
        // too few.
        const QJsonObject base { { "query", "" }, { "productGroupScopes", QJsonArray() },
            { "onlyInStock", false }, { "productUids", QJsonArray() }, { "exactMatch", false },
            { "hideVariants", true }, { "hideNotAllowPurchase", false },
            { "productGroupUids", QJsonArray() }, { "brandUids", QJsonArray() },
            { "visibility", QJsonArray() }, { "productTypes", QJsonArray() } };
        QTest::newRow("sale with nothing chosen") << base << QStringList();
        // No warehouseUids here although the filter of this row names two: the flag for all
        // warehouses overrides the list.
        auto all = base;
        all["onlyInStock"] = true;
        QTest::newRow("all warehouses with two chosen") << all << QStringList();
        auto one = base;
        one["onlyInStock"] = true;
        one["warehouseUids"] = texts({ "demo-warehouse-backroom" });
        QTest::newRow("one warehouse") << one << QStringList();
        // hasSoaAmounts is absent from the base body and appears only once the choice is on.
        auto soa = base;
        soa["hasSoaAmounts"] = true;
        QTest::newRow("subsidies on") << soa << QStringList { "demo-product-hjelm" };
        // hideVariants has to be false, or the two variants asked for by uid would be hidden. The
        // found list is sorted, so l comes before m there, while productUids keeps the m, l order
        // of the filter.
        auto variants = base;
        variants["hideVariants"] = false;
        variants["productUids"] = texts({ "demo-product-sykkel-m", "demo-product-sykkel-l" });
        variants["brandUids"] = texts({ "demo-brand-bergans" });
        variants["productGroupUids"] = texts({ "demo-group-sykkel" });
        QTest::newRow("variants over a sale filter with brands and groups")
            << variants << QStringList { "demo-product-sykkel-l", "demo-product-sykkel-m" };
        // The purchase preset changes three things at once: variants are shown, products that may
        // not be bought are hidden, and the supplier narrows the result.
        auto purchase = base;
        purchase["hideVariants"] = false;
        purchase["hideNotAllowPurchase"] = true;
        purchase["supplierUid"] = "demo-supplier-1";
        QTest::newRow("purchase with its supplier")
            << purchase << QStringList { "demo-product-gps" };
        // The row above already holds its own copy of the object, so removing the key here changes
        // only the next row. With no supplier the key is left out, not sent as an empty text.
        purchase.remove("supplierUid");
        QTest::newRow("purchase with the supplier switched off") << purchase << QStringList();
    }
    void theBodyFollowsThePresetAndTheChoices()
    {
        QFETCH(QJsonObject, body);
        QFETCH(QStringList, found);
        // The row's name doubles as the key for filterFor, which keeps the filter and its expected
        // body tied together by one text.
        auto search = searchOf(filterFor(QString::fromLatin1(QTest::currentDataTag())));
        search->onFetchFirstPage();
        // The statuses are compared as text so that a failure prints readable names.
        QTRY_COMPARE(toString(search->state().status), toString(PaginatedSearchStatus::success));
        // Exactly one request: neither building the cubit nor fetching the first page may send a
        // second search.
        QCOMPARE(h->storeSearches().size(), 1);
        const auto request = h->storeSearches().first();
        QCOMPARE(ProductsHarness::bodyOf(request), body);
        // Paging and sorting travel in the URL, not in the body. The parameters are sorted first,
        // so their order in the URL does not matter.
        QCOMPARE(
            sortedQuery(request.query), QStringLiteral("pageNumber=1&pageSize=20&sortBy=name"));
        // Rows with an empty list check only what is sent, not what comes back.
        if (!found.isEmpty()) {
            QStringList uids = uidsOf(search->state().result.items);
            uids.sort();
            QCOMPARE(uids, found);
        }
        // Without the supplier the purchase rule still holds: nothing that
        // may not be bought is listed.
        for (const auto &p : search->state().result.items) {
            if (body.value(u"hideNotAllowPurchase").toBool())
                QVERIFY(p.allowPurchase);
        }
    }

    // Each row is a series of taps on the demo tree and the full set of groups selected
    // afterwards. The rule is that a parent is selected exactly when all its children are.
    void aGroupTapCarriesItsSubtreeAndAncestors_data()
    {
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QStringList>("selected");
        // One tap on the parent selects four groups: itself and its three children.
        QTest::newRow("a parent with three children")
            << QStringList { "demo-group-friluft" }
            << QStringList { "demo-group-friluft", "demo-group-jakker", "demo-group-ski",
                   "demo-group-ull" };
        // The first tap selects all four groups. The second takes out jakker, and the parent with
        // it, since not all its children are chosen any more; ski and ull remain.
        QTest::newRow("untapping one child leaves the parent incomplete")
            << QStringList { "demo-group-friluft", "demo-group-jakker" }
            << QStringList { "demo-group-ski", "demo-group-ull" };
        // After the first tap only the helmet group is selected. The second completes sykkel, and
        // that in turn completes sport, so two taps end in four groups.
        QTest::newRow("the last child completes parent and grandparent")
            << QStringList { "demo-group-sykkel-hjelm", "demo-group-sykkel-lys" }
            << QStringList { "demo-group-sport", "demo-group-sykkel", "demo-group-sykkel-hjelm",
                   "demo-group-sykkel-lys" };
        // The same four groups as in the row above, reached from the top with a single tap.
        QTest::newRow("a grandparent carries two levels")
            << QStringList { "demo-group-sport" }
            << QStringList { "demo-group-sport", "demo-group-sykkel", "demo-group-sykkel-hjelm",
                   "demo-group-sykkel-lys" };
    }
    void aGroupTapCarriesItsSubtreeAndAncestors()
    {
        QFETCH(QStringList, taps);
        QFETCH(QStringList, selected);
        auto search = searchOf(StoreProductSearchFilter::sale());
        // Taps are ignored until the tree has been read, so this wait must come before the first
        // one.
        QTRY_VERIFY(search->productGroups().isComplete());
        for (const QString &uid : taps) {
            // Looks the group up in the loaded tree so that the tap carries the real group with
            // its parent, as a tap in the dialog would.
            const auto &all = *search->productGroups().data;
            const auto it = std::find_if(all.cbegin(), all.cend(),
                [&uid](const ProductGroup &g) { return g.productGroupUid == uid; });
            // Stops the test on a uid missing from the tree, before the iterator is dereferenced.
            QVERIFY(it != all.cend());
            search->onTapProductGroupFilterCheckbox(*it);
        }
        // No wait is needed: a tap changes the filter at once, and only the search it causes comes
        // later.
        QCOMPARE(groupUids(search->state().filter), selected);
    }

    void groupTapsWaitForTheTreeAndAFailedReadIsRetried()
    {
        // Only the first read of the tree fails, so the retry further down gets the real answer.
        // The override has to be in place before the cubit exists, or the read could succeed
        // first.
        h->backend().setOverride("GET", h->demo.path(QStringLiteral("/tenants/{t}/product-groups")),
            standin::Override { .status = 500, .times = 1 });
        auto search = searchOf(StoreProductSearchFilter::sale());
        QTRY_VERIFY(search->productGroups().isError());
        // Without the tree a tap could not keep the filter true to it.
        search->onTapProductGroupFilterCheckbox(group("demo-group-friluft"));
        // The tapped group exists in the demo tree, so the filter stays empty only because the
        // tree has not loaded.
        QVERIFY(search->state().filter.productGroups.value.isEmpty());

        // Built over the same cubit, so it starts out with the failed read. Declared after the
        // cubit and therefore destroyed before it, and well before the window that is its parent.
        std::unique_ptr<GlobalFilterDialog> dialog(StoreProductSearchFilterDialog::build(
            h->window.get(), search.get(), { h->products, h->suppliers, h->warehouses }));
        auto *section = dialog->findChild<QWidget *>(QStringLiteral("productGroupSection"));
        QVERIFY(section);
        auto *error = section->findChild<GlobalErrorWidget *>();
        QVERIFY(error);
        // A single button means the click below can only be the retry.
        QCOMPARE(error->buttons().size(), 1);
        QTest::mouseClick(error->buttons().first(), Qt::LeftButton);
        QTRY_VERIFY(search->productGroups().isComplete());
        // The section swaps the error for the group panel once the tree arrives, without the
        // dialog being rebuilt.
        QTRY_VERIFY(section->findChild<QWidget *>(QStringLiteral("productGroupFilterPanel")));
        // The failed read and the retry, and nothing more: neither the ignored tap nor opening the
        // dialog reads the tree again.
        QCOMPARE(h->sent("GET", QStringLiteral("/product-groups")).size(), 2);
    }

    // Checks that a burst of changes is gathered into one search, and that this search sends the
    // filter as it stands at the end of the burst.
    void twoBrandTapsWithinThePauseSearchOnceWithTheStartingFilter()
    {
        // With this clock the pause before a search passes only when the test advances it, so a
        // slow machine cannot split the burst in two.
        ManualSearchClock clock;
        auto search = searchOf(StoreProductSearchFilter::sale());
        search->onFetchFirstPage();
        QTRY_COMPARE(toString(search->state().status), toString(PaginatedSearchStatus::success));
        Brand brand;
        brand.brandUid = QStringLiteral("demo-brand-bergans");
        // The first tap adds the brand and the second, 100 later, takes it out again. Nothing may
        // be sent between them, and 200 after the second tap the pause is over.
        search->onTapBrandFilterCheckbox(brand);
        clock.advance(100);
        search->onTapBrandFilterCheckbox(brand);
        clock.advance(200);
        // Two in all: the first page and one search for both taps. A third would mean that each
        // tap had searched for itself.
        QTRY_COMPARE(h->storeSearches().size(), 2);
        QTRY_COMPARE(toString(search->state().status), toString(PaginatedSearchStatus::success));
        // The brand was gone before the search went out, so the list is empty; a filter captured
        // at the first tap would still hold the brand.
        QCOMPARE(ProductsHarness::bodyOf(h->storeSearches().last()).value(u"brandUids").toArray(),
            QJsonArray());
        QCOMPARE(search->state().filter, StoreProductSearchFilter::sale());
    }

    // Single warehouses and the flag for all warehouses exclude each other: turning one on clears
    // the other. The checks read the filter straight after each call, since it changes at once.
    void warehouseChoicesAndTheAllWarehousesFlag()
    {
        auto search = searchOf(StoreProductSearchFilter::sale());
        search->onToggleWarehouseFilter(QStringLiteral("demo-warehouse"));
        QCOMPARE(search->state().filter.warehouseUids.value, QList<QString> { "demo-warehouse" });
        search->onToggleStockOnlyAllWarehouses();
        QVERIFY(search->state().filter.onlyInStockAllWarehouses.value);
        QVERIFY(search->state().filter.warehouseUids.value.isEmpty());
        search->onToggleWarehouseFilter(QStringLiteral("demo-warehouse-backroom"));
        QVERIFY(!search->state().filter.onlyInStockAllWarehouses.value);
        // On and off again. Turning the flag on drops the backroom chosen just before, and turning
        // it off does not bring it back, so nothing is chosen at the end.
        search->onToggleStockOnlyAllWarehouses();
        search->onToggleStockOnlyAllWarehouses();
        QVERIFY(!search->state().filter.onlyInStockAllWarehouses.value);
        QVERIFY(search->state().filter.warehouseUids.value.isEmpty());
    }

    void theCostPriceSwitchSendsNothing()
    {
        // The view fetches its first page on its own once it is up, unlike the bare cubits in the
        // tests above.
        StoreProductSearchView view(h->products, { .filter = StoreProductSearchFilter::sale() });
        view.resize(1200, 700);
        view.show();
        QTRY_COMPARE(
            toString(view.cubit()->state().status), toString(PaginatedSearchStatus::success));
        // Counted only after the first page is in, and over every request, so any kind of traffic
        // caused by the switch would show.
        const auto before = h->demo.backend().requests().size();
        // setActiveWindow is deprecated in Qt 6, hence the silenced warning. It is needed because
        // a widget reports focus only while its window is the active one.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(&view);
        QT_WARNING_POP
        view.listView()->searchField()->setFocus();
        QTRY_VERIFY(view.listView()->searchField()->lineEdit()->hasFocus());
        // Pressed while the search field has focus, to show that the shortcut works from there and
        // is not swallowed as text input.
        dialogs::press(Qt::Key_D, Qt::ControlModifier);
        QVERIFY(view.cubit()->displayCostPrice());
        // A search caused by the switch would leave only after the pause, so comparing the counts
        // straight away would prove nothing.
        QVERIFY(waitPastSearchPause(h->demo.backend()));
        QCOMPARE(h->demo.backend().requests().size(), before);
        QVERIFY(view.findChild<QWidget *>(QStringLiteral("costPriceToggle")));
    }

    // Actions given by the caller take the place of the built-in switch, and its shortcut goes
    // with it.
    void givenActionsReplaceTheCostPriceSwitch()
    {
        StoreProductSearchView view(h->products,
            { .filter = StoreProductSearchFilter::sale(), .actions = [](StoreProductSearchView *) {
                 // One bare widget is enough: what counts is that actions were given, not what
                 // they do.
                 return QList<QWidget *> { new QWidget };
             } });
        view.show();
        QVERIFY(!view.findChild<QWidget *>(QStringLiteral("costPriceToggle")));
        QTRY_COMPARE(
            toString(view.cubit()->state().status), toString(PaginatedSearchStatus::success));
        view.listView()->searchField()->setFocus();
        dialogs::press(Qt::Key_D, Qt::ControlModifier);
        // Ctrl+D must do nothing here; otherwise cost prices could be shown with no visible switch
        // to hide them again.
        QVERIFY(!view.cubit()->displayCostPrice());
    }

    // A variant shows the properties its parent requires, or all its options when none are named.
    // A product that is not a variant shows only the properties picked through the second
    // argument.
    void aRowShowsThePropertiesOfItsKind()
    {
        StoreProduct variant;
        variant.variantParentProductUid = QStringLiteral("parent");
        variant.requiredVariantPropertyUids = { QStringLiteral("size") };
        ProductProperty size;
        size.propertyUid = QStringLiteral("size");
        size.propertyOptionName = QStringLiteral("M");
        ProductProperty colour;
        colour.propertyUid = QStringLiteral("colour");
        colour.propertyOptionName = QStringLiteral("Green");
        variant.optionProperties = { size, colour };
        // Two options, but only size is required, so colour is left out.
        QCOMPARE(StoreProductSearchView::rowProperties(variant, {}).size(), 1);
        // With no required properties named, the variant falls back to showing both options.
        variant.requiredVariantPropertyUids.clear();
        QCOMPARE(StoreProductSearchView::rowProperties(variant, {}).size(), 2);
        // Keeps both options and loses only the parent uid, so the different outcome comes from
        // the kind of product alone.
        StoreProduct plain = variant;
        plain.variantParentProductUid.clear();
        QVERIFY(StoreProductSearchView::rowProperties(plain, {}).isEmpty());
        const auto chosen
            = StoreProductSearchView::rowProperties(plain, { QStringLiteral("colour") });
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().propertyOptionName, QStringLiteral("Green"));
    }

    // The found product's row is as tall as its body: the stock box's
    // second line (the location label) reads whole above the EAN, in every
    // language, both looks and touch mode.
    void aProductRowHoldsItsStockBoxWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("partner");
        QTest::addColumn<bool>("touch");
        // All seven languages run in the default look without touch. The three rows after them add
        // the partner look and touch mode for chosen languages, giving 10 rows instead of the 28
        // of every combination.
        for (const char *language : { "nb", "nn", "sv", "da", "fi", "de", "en" })
            QTest::newRow(language) << QString::fromLatin1(language) << false << false;
        QTest::newRow("nb, partner look") << QStringLiteral("nb") << true << false;
        QTest::newRow("nb, touch mode") << QStringLiteral("nb") << false << true;
        QTest::newRow("fi, partner look, touch mode") << QStringLiteral("fi") << true << true;
    }
    void aProductRowHoldsItsStockBoxWhole()
    {
        QFETCH(QString, language);
        QFETCH(bool, partner);
        QFETCH(bool, touch);
        // The kit fonts have to be loaded before anything is measured, since every height below
        // depends on them.
        loadKitFonts();
        ThemeController::instance().apply();
        Localization::instance().setLanguageCode(language);
        ThemeController::instance().setSetting(
            partner ? DizevaThemeSetting::vorozorAzovavi : DizevaThemeSetting::zaduDefault);
        AppSizesScaler::instance().setFactor(touch ? AppSizesScaler::kTouchFactor : 1.0);
        // Language, look and size factor live in singletons that outlast the test. The guard
        // resets them even when a failed check returns early, so later tests do not run in the
        // wrong look.
        const auto restore = qScopeGuard([] {
            AppSizesScaler::instance().setFactor(1.0);
            ThemeController::instance().setSetting(DizevaThemeSetting::zaduDefault);
            Localization::instance().setLanguageCode(QStringLiteral("en"));
        });
        // The dialog stays open while the test goes on; the answer is filled in only when the
        // dialog closes.
        auto answer = dialogs::start(openStoreProductSearchDialog(h->window.get(), h->products,
            QStringLiteral("Products"), StoreProductSearchFilter::sale(), {}));
        auto *dialog = dialogs::shownDialog();
        QVERIFY(dialog);
        auto *view = dialog->findChild<StoreProductSearchView *>();
        PagedRowsView *rows = view->listView()->body()->rows();
        QTRY_VERIFY(rows->model()->rowCount() > 0);
        // Gives the index of the row whose product has this name, or -1. A row without a widget,
        // or without a product body in it, is passed over.
        const auto showing = [rows](const QString &name) {
            for (int i = 0; i < rows->model()->rowCount(); ++i) {
                GlobalListItem *each = rows->rowWidget(i);
                auto *product = each ? each->findChild<GlobalListItemBodyProduct *>() : nullptr;
                if (product && product->accessibleName() == name)
                    return i;
            }
            return -1;
        };
        const int found = showing(QStringLiteral("Classic kasserolle 2,5 l"));
        QVERIFY(found >= 0);
        GlobalListItem *row = rows->rowWidget(found);
        auto *body = row->findChild<GlobalListItemBodyProduct *>();
        // The product must have a stock strip, since everything below measures against it.
        QVERIFY(body->stockStrip());
        // The row as the list draws it: at the height the list gives it.
        const int given = rows->visualRect(rows->model()->index(found, 0)).height() - 6;
        // Waits until the row widget has really been given that height; measuring earlier would
        // judge a size the user never sees.
        QTRY_COMPARE(row->height(), given);
        QTRY_VERIFY(!row->layout() || !row->layout()->geometry().isEmpty());
        // Carries out any pending layout now, so the positions read below are final.
        row->layout()->activate();
        // The body's rectangle in the row's own coordinates, so the two can be compared directly.
        const QRect bodyRect(body->mapTo(row, QPoint()), body->size());
        QVERIFY2(row->rect().contains(bodyRect),
            qPrintable(QStringLiteral("body %1 high in a row of %2")
                           .arg(bodyRect.height())
                           .arg(row->height())));
        // Fitting inside the row is not enough: a body squeezed below its size hint would fit as
        // well, but with its content cut.
        QVERIFY2(body->height() >= body->sizeHint().height(),
            qPrintable(QStringLiteral("body %1 high, needs %2")
                           .arg(body->height())
                           .arg(body->sizeHint().height())));
        // Every line of the stock box reads whole, inside what the strip shows,
        // and nothing below it runs into it.
        QAbstractScrollArea *strip = body->stockStrip();
        // The part of the strip that can be seen, in body coordinates. Content scrolled or pushed
        // outside the viewport counts as not shown.
        const QRect shown(strip->viewport()->mapTo(body, QPoint()), strip->viewport()->size());
        const QList<QWidget *> lines = strip->viewport()->findChildren<QWidget *>();
        int boxLines = 0;
        for (QWidget *line : lines) {
            auto *text = qobject_cast<RichTextParagraph *>(line);
            // Only visible text lines are counted; other widgets in the strip and hidden lines are
            // passed over.
            if (!text || !text->isVisible())
                continue;
            ++boxLines;
            const QRect at(text->mapTo(body, QPoint()), text->size());
            QVERIFY2(shown.contains(at) && text->height() >= text->heightForWidth(text->width()),
                qPrintable(
                    QStringLiteral("stock line %1,%2 %3x%4 needs %5, strip shows %6,%7 %8x%9")
                        .arg(at.x())
                        .arg(at.y())
                        .arg(at.width())
                        .arg(at.height())
                        .arg(text->heightForWidth(text->width()))
                        .arg(shown.x())
                        .arg(shown.y())
                        .arg(shown.width())
                        .arg(shown.height())));
        }
        // Each warehouse's box: its stock, and its location label.
        QVERIFY(boxLines >= 2 && boxLines % 2 == 0);
        // Now the texts outside the strip, such as the EAN: none may overlap the visible stock
        // box. Text beside the box passes, since rectangles overlap only when they meet in both
        // directions.
        for (auto *text : body->findChildren<RichTextParagraph *>()) {
            if (strip->isAncestorOf(text) || !text->isVisible())
                continue;
            const QRect at(text->mapTo(body, QPoint()), text->size());
            QVERIFY2(!at.intersects(shown) || at.bottom() < shown.top(),
                qPrintable(QStringLiteral("a line at %1 runs into the stock box at %2")
                               .arg(at.top())
                               .arg(shown.top())));
        }
        // Closed by hand so that the pending answer finishes before the test ends.
        dialogs::closeWindow(dialog);
        QTRY_VERIFY(answer->done);
    }

    void closingWithoutAnActionGivesNoProductAndTheAddActionGivesTheRow()
    {
        // The product is captured by copy because the action runs later, when the reference handed
        // to this function may no longer be valid.
        const auto actions = [](QWidget *context, const StoreProduct &p) {
            return QList<GlobalListItemAction> { GlobalListItemAction::add(
                [context, p] { closeProductPicker(context, p); }) };
        };
        // Both ways out of the same dialog: first closed with no choice made, then through the
        // row's add action.
        for (const bool add : { false, true }) {
            auto answer = dialogs::start(openStoreProductSearchDialog(h->window.get(), h->products,
                QStringLiteral("Products"), StoreProductSearchFilter::sale(), actions));
            auto *dialog = dialogs::shownDialog();
            QVERIFY(dialog);
            auto *view = dialog->findChild<StoreProductSearchView *>();
            QTRY_COMPARE(
                toString(view->cubit()->state().status), toString(PaginatedSearchStatus::success));
            // Read while the dialog is still open, as the view and its cubit belong to it.
            const QString first = view->cubit()->state().result.items.first().productUid;
            if (add) {
                // The row's own keys, as the list hands them to its current row.
                const QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
                // Ctrl+Return sets off the row's add action, which closes the picker with that
                // row's product.
                QVERIFY(view->listView()->body()->rows()->rowWidget(0)->handleKey(enter));
            } else {
                dialogs::closeWindow(dialog);
            }
            QTRY_VERIFY(answer->done);
            // A value is present exactly when the add action ran; closing the window gives an
            // empty answer, not a default product.
            QCOMPARE(answer->value.has_value(), add);
            if (add)
                QCOMPARE(answer->value->productUid, first);
        }
    }

    void escapeInTheSearchFieldClosesThePicker_data()
    {
        QTest::addColumn<bool>("store");
        QTest::newRow("store picker") << true;
        QTest::newRow("tenant picker") << false;
    }

    void escapeInTheSearchFieldClosesThePicker()
    {
        QFETCH(bool, store);
        // The two pickers answer with different types, so there is a pointer for each and only the
        // one for the current row is set.
        std::shared_ptr<dialogs::Answer<StoreProduct>> storeAnswer;
        std::shared_ptr<dialogs::Answer<Product>> tenantAnswer;
        if (store)
            storeAnswer = dialogs::start(openStoreProductSearchDialog(h->window.get(), h->products,
                QStringLiteral("Products"), StoreProductSearchFilter::sale(), {}));
        else
            tenantAnswer = dialogs::start(openProductSearchDialog(h->window.get(), h->products,
                ProductSearchFilter::orderSearchFilter(), {}, QStringLiteral("Products")));
        auto *dialog = dialogs::shownDialog();
        QVERIFY(dialog);
        // Both views are built on the same list widget, so the rest of the test can treat them
        // alike.
        InfinitePaginationListView *list = store
            ? dialog->findChild<StoreProductSearchView *>()->listView()
            : dialog->findChild<ProductSearchView *>()->listView();
        QTRY_VERIFY(list->body()->rows()->rowWidget(0));
        QLineEdit *field = list->searchField()->lineEdit();
        field->setFocus();
        // Escape goes to whichever widget has focus, so the field must hold it before any key is
        // pressed.
        QTRY_COMPARE(QApplication::focusWidget(), field);
        // Typed first so that the field is not empty: a single Escape has to close the picker, not
        // merely clear the text.
        QTest::keyClicks(field, QStringLiteral("sykkel"));
        dialogs::press(Qt::Key_Escape);
        // Only the pointer that was set may be dereferenced, hence the choice on store here and on
        // the next line.
        QTRY_VERIFY(store ? storeAnswer->done : tenantAnswer->done);
        QVERIFY(store ? !storeAnswer->value : !tenantAnswer->value);
    }

    // From the search field Down goes into the results, and on down them
    // row by row; Up from the first row goes back to the field.
    void downFromTheSearchFieldWalksTheRows()
    {
        auto answer = dialogs::start(openStoreProductSearchDialog(h->window.get(), h->products,
            QStringLiteral("Products"), StoreProductSearchFilter::sale(), {}));
        auto *dialog = dialogs::shownDialog();
        QVERIFY(dialog);
        InfinitePaginationListView *list
            = dialog->findChild<StoreProductSearchView *>()->listView();
        // Waits for the third row, because the walk below goes as far as index 2.
        QTRY_VERIFY(list->body()->rows()->rowWidget(2));
        QLineEdit *field = list->searchField()->lineEdit();
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), field);
        auto *rows = list->body()->rows();
        // Focus may sit on the list itself or on a widget inside one of its rows; both count as
        // being in the results.
        const auto inRows = [rows] {
            QWidget *focus = QApplication::focusWidget();
            return focus && (focus == rows || rows->isAncestorOf(focus));
        };
        // The first Down only enters the list and lands on row 0; it does not skip on to row 1.
        dialogs::press(Qt::Key_Down);
        QVERIFY(inRows());
        QCOMPARE(rows->currentIndex().row(), 0);
        for (int expected : { 1, 2 }) {
            dialogs::press(Qt::Key_Down);
            QVERIFY2(inRows(), qPrintable(QApplication::focusWidget()->objectName()));
            QCOMPARE(rows->currentIndex().row(), expected);
        }
        // Two steps up from row 2 reach row 0. Only one more Up, from the first row, leaves the
        // list for the field.
        dialogs::press(Qt::Key_Up);
        dialogs::press(Qt::Key_Up);
        QCOMPARE(rows->currentIndex().row(), 0);
        dialogs::press(Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), field);
        dialogs::closeWindow(dialog);
        QTRY_VERIFY(answer->done);
    }

    void theSelectDialogGivesTheMarkedRowsAndSkipsUnselectableOnes()
    {
        QList<QString> unselectable;
        {
            // A search made beforehand to learn which product comes second. It uses the same
            // preset as the dialog, so the same product will be at index 1 there. The block ends
            // its cubit before the dialog opens.
            auto first = searchOf(StoreProductSearchFilter::productsPage());
            first->onFetchFirstPage();
            QTRY_COMPARE(toString(first->state().status), toString(PaginatedSearchStatus::success));
            unselectable << first->state().result.items.at(1).productUid;
        }
        // The last argument builds the dialog's own buttons from the view, which gives the test a
        // way to close with the marked rows.
        auto answer = dialogs::start(openStoreProductSearchSelectDialog(h->window.get(),
            h->products, QStringLiteral("Choose"), unselectable,
            StoreProductSearchFilter::productsPage(), {}, [](StoreProductSearchView *view) {
                auto *cubit = view->cubit();
                // The marked rows are read when the button is clicked, not when it is built; at
                // that earlier point nothing is marked yet.
                auto *button = new GlobalButtonPrimary({ .label = QStringLiteral("Take them") },
                    [view, cubit] { closeProductPickerWith(view, cubit->state().selectedItems); });
                button->setAccessibleName(QStringLiteral("Take them"));
                return QList<QWidget *> { button };
            }));
        auto *dialog = dialogs::shownDialog();
        QVERIFY(dialog);
        auto *view = dialog->findChild<StoreProductSearchView *>();
        QTRY_COMPARE(
            toString(view->cubit()->state().status), toString(PaginatedSearchStatus::success));
        auto *rows = view->listView()->body()->rows();
        const QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        // The unselectable row shows no mark box and takes no mark.
        GlobalListItem *locked = rows->rowWidget(1);
        QVERIFY(locked->checkbox() && locked->checkbox()->isHidden());
        // Tries the key and then a press in the middle of the row, since each could mark it by a
        // separate route.
        locked->handleKey(space);
        locked->pressAt(QPoint(locked->width() / 2, locked->height() / 2));
        QVERIFY(view->cubit()->state().selectedItems.isEmpty());
        // The row above takes the same key, which shows that the locked row refused it and that
        // the key itself works.
        rows->rowWidget(0)->handleKey(space);
        QCOMPARE(view->cubit()->state().selectedItems.size(), 1);
        auto *take = findByAccessibleName<QWidget>(dialog, QStringLiteral("Take them"));
        QTRY_VERIFY(take && take->isVisible());
        QTest::mouseClick(take, Qt::LeftButton);
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value);
        // One row was marked, so one product comes back, and it is not the locked one.
        QCOMPARE(answer->value->size(), 1);
        QVERIFY(!unselectable.contains(answer->value->first().productUid));
    }

    // The tenant search has its own body, without store keys such as onlyInStock, brandUids or
    // hideNotAllowPurchase.
    void theTenantSearchSendsItsKeysAndAnEmptyText()
    {
        // The start text is a null QString, yet the body must carry query as an empty text: the
        // key is neither dropped nor sent as null.
        ProductInfinitePaginationSearchCubit search(
            ProductSearchFilter::orderSearchFilter(), QString(), h->products);
        search.onFetchFirstPage();
        QTRY_COMPARE(toString(search.state().status), toString(PaginatedSearchStatus::success));
        const auto sent = h->sent("POST", QStringLiteral("/tenants/demo-tenant/products/search"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(ProductsHarness::bodyOf(sent.first()),
            (QJsonObject { { "exactMatch", false }, { "query", "" },
                { "productUids", QJsonArray() }, { "hideVariants", true },
                { "productGroupScopes", QJsonArray() }, { "visibility", QJsonArray() },
                { "productTypes", QJsonArray() } }));
        // Unlike the store search, no sortBy is sent.
        QCOMPARE(sortedQuery(sent.first().query), QStringLiteral("pageNumber=1&pageSize=20"));
        // The request asks to hide variants, so no product with a variant parent may come back.
        for (const auto &p : search.state().result.items)
            QVERIFY(p.variantParentProductUid.isEmpty());
    }

    // Each row gives a preset, the sections its filter dialog offers, and the number of checkboxes
    // in the general section. The count is 0 for presets without that section.
    void theFilterDialogShowsTheSectionsThePresetOffers_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QStringList>("sections");
        QTest::addColumn<int>("generalBoxes");
        QTest::newRow("sale") << "sale"
                              << QStringList { "warehouseSection", "generalSection",
                                     "productGroupSection", "brandSection", "supplierSection",
                                     "productGroupScopeSection" }
                              << 1;
        QTest::newRow("products page")
            << "productsPage"
            << QStringList { "warehouseSection", "generalSection", "productGroupSection",
                   "brandSection", "supplierSection", "productGroupScopeSection" }
            << 3;
        // No warehouse section and no supplier section: the preset is given its supplier from the
        // start.
        QTest::newRow("purchase") << "purchase"
                                  << QStringList { "generalSection", "productGroupSection",
                                         "brandSection", "productGroupScopeSection" }
                                  << 1;
        QTest::newRow("variants") << "variants" << QStringList { "warehouseSection" } << 0;
        // With no section at all the dialog still has to build.
        QTest::newRow("rma") << "rma" << QStringList {} << 0;
    }
    void theFilterDialogShowsTheSectionsThePresetOffers()
    {
        QFETCH(QString, preset);
        QFETCH(QStringList, sections);
        QFETCH(int, generalBoxes);
        // The variants preset gets no base filter here, as the sections depend on the preset and
        // not on earlier choices. Any other name, "sale" among them, gives the sale filter.
        StoreProductSearchFilter f = preset == u"productsPage"
            ? StoreProductSearchFilter::productsPage()
            : preset == u"purchase" ? StoreProductSearchFilter::purchase(kStore, "demo-supplier-1")
            : preset == u"variants"
            ? StoreProductSearchFilter::variants(std::nullopt, { "x" }, kStore)
            : preset == u"rma" ? StoreProductSearchFilter::rma(kStore)
                               : StoreProductSearchFilter::sale();
        auto search = searchOf(f);
        std::unique_ptr<GlobalFilterDialog> dialog(StoreProductSearchFilterDialog::build(
            h->window.get(), search.get(), { h->products, h->suppliers, h->warehouses }));
        const QStringList all { "warehouseSection", "generalSection", "productGroupSection",
            "brandSection", "supplierSection", "productGroupScopeSection" };
        // Checks both ways, so a section that should not be there fails as surely as one that is
        // missing.
        for (const QString &name : all)
            QCOMPARE(dialog->findChild<QWidget *>(name) != nullptr, sections.contains(name));
        // Tiles are counted only where the section exists; its presence was already checked by the
        // loop above.
        if (auto *general = dialog->findChild<QWidget *>(QStringLiteral("generalSection")))
            QCOMPARE(general->findChildren<GlobalCheckboxListTileWidget *>().size(), generalBoxes);
    }

    // The submit button shows the number of hits and has to follow the search while the dialog
    // stays open.
    void theFilterDialogCountsTheCurrentResult()
    {
        auto search = searchOf(StoreProductSearchFilter::sale());
        search->onFetchFirstPage();
        QTRY_COMPARE(toString(search->state().status), toString(PaginatedSearchStatus::success));
        std::unique_ptr<GlobalFilterDialog> dialog(StoreProductSearchFilterDialog::build(
            h->window.get(), search.get(), { h->products, h->suppliers, h->warehouses }));
        QCOMPARE(dialog->submitButton()->label(),
            GlobalFilterDialog::submitText(search->state().totalCount));
        // Makes sure the later drop to 1 is a real change, so that the last check cannot pass on
        // an old label.
        QVERIFY(search->state().totalCount > 1);
        // The toggle starts a new search by itself. No manual clock is used here, so the wait
        // below covers the real pause as well as the answer.
        search->onToggleHasSoaAmounts();
        QTRY_COMPARE(search->state().totalCount, 1);
        // Read from the same dialog as before: the label changed because the cubit did, without a
        // new build.
        QCOMPARE(dialog->submitButton()->label(), GlobalFilterDialog::submitText(1));
    }
};

// Registers the class with the test runner. The moc file included after it is needed because a
// class with Q_OBJECT is defined here in a source file and not in a header.
ZADU_TEST(TestStoreProductSearch)
#include "test_store_product_search.moc"
