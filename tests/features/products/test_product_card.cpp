// The product card against the demo tenant: the tabs of each kind of
// product, the first load one request after another, a failing request and
// the retry, stock per store with the user's store first, the tab numbers,
// the serial-number search, the card's keys, the GTIN copy rules, and the
// reservation and purchase-order counts that never read as "none" while
// they run or after they failed.

#include "features/products/product_info_dialog/product_info_cubit.h"
#include "features/products/product_info_dialog/product_info_dialog.h"
#include "features/products/product_info_dialog/tabs/product_info_tabs.h"
#include "features/products/product_links.h"
#include "products_test_support.h"
#include "requests_under_way.h"
#include "test_registry.h"

#include "contrast.h"
#include "ui/display/product_media_widgets.h"
#include "ui/display/rich_text_builder.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/tables/global_table.h"
#include "ui/tabs/global_tabs.h"
#include "ui/theme/app_theme.h"
#include "wait_until.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

using namespace testing;

namespace {

// The cases lean on the demo data behind these uids: the helmet has pictures, two GTINs, a
// campaign and no external id; the GPS has serial numbers in two warehouses; the lights have no
// media, a single GTIN and no campaign.
const QString kHelmet = QStringLiteral("demo-product-hjelm");
const QString kGps = QStringLiteral("demo-product-gps");
const QString kLights = QStringLiteral("demo-product-sykkellys");

// Sets only the two fields the tab rules are tested on and leaves the rest at their defaults, so a
// row of the data table needs no backend.
StoreProduct ofKind(ProductTypeENUM type, SerialNoRequiredENUM serial = SerialNoRequiredENUM::no)
{
    StoreProduct p;
    p.productType = type;
    p.serialNoRequired = serial;
    return p;
}

} // namespace

class TestProductCard : public QObject {
    Q_OBJECT

private:
    // Owns the backend, the repositories and the window that parents the cards. Cubits and cards
    // are locals of the cases, so they are gone before cleanup() drops it.
    std::unique_ptr<ProductsHarness> h;

    // Returns a cubit whose first load has ended, well or badly: a refused request ends the wait
    // too, so a case that depends on the outcome checks isComplete() or isError() itself.
    std::unique_ptr<ProductInfoCubit> loaded(const QString &uid)
    {
        auto cubit
            = std::make_unique<ProductInfoCubit>(h->repositories(), uid, ProductsHarness::user());
        cubit->onFetchProductInfo();
        const ProductInfoCubit *loading = cubit.get();
        // This relies on onFetchProductInfo() marking the product as in progress before it
        // returns. Otherwise the wait would end at once, on a state nothing has been loaded into.
        waitUntil([loading] { return !loading->state().product.isInProgress(); });
        return cubit;
    }
    // The card over a loaded product, shown and active.
    ProductInfoDialog *card(ProductInfoCubit *cubit, ProductInfoDialogOptions options = {})
    {
        // The dialog gets the harness window as parent, yet the callers hold it in a unique_ptr.
        // That works because a deleted QObject leaves its parent's child list, so the window does
        // not delete it a second time.
        auto *dialog = new ProductInfoDialog(cubit, h->repositories(), options, h->window.get());
        dialog->show();
        // QApplication::setActiveWindow() is deprecated in Qt 6, hence the muted warning. The card
        // has to be active because QApplication::focusWidget(), which the key cases send to or
        // check, is only set inside an active window.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(dialog);
        QT_WARNING_POP
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(dialog);
        // The key cases start from the tab bar, so the focus is put there whatever took it when
        // the window opened.
        dialog->refocusTabBar();
        return dialog;
    }
    // The position of a tab depends on the kind of product, so it is looked up in the loaded state
    // and not taken from the enum's value. A tab the product does not show gives -1.
    int tabIndex(ProductInfoCubit *cubit, ProductInfoTabENUM tab)
    {
        return int(cubit->state().visibleTabs.indexOf(tab));
    }

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each data row too, so no recorded request, route
    // or override passes from one row to the next.
    void init() { h = std::make_unique<ProductsHarness>(); }
    void cleanup() { h.reset(); }

    void eachKindOfProductShowsItsTabs_data()
    {
        using T = ProductInfoTabENUM;
        QTest::addColumn<StoreProduct>("product");
        QTest::addColumn<QList<ProductInfoTabENUM>>("tabs");
        // The same tail, in the same order, closes the expected list of all the rows; the rows
        // differ only in what stands before it.
        const QList<T> links { T::insurance, T::accessories, T::spareParts, T::service,
            T::alternatives, T::soa };
        QTest::newRow("stock with serial numbers on receive")
            << ofKind(ProductTypeENUM::stock, SerialNoRequiredENUM::onReceive)
            << (QList<T> { T::overview, T::description, T::media, T::properties, T::warehouse,
                    T::serialNumbers, T::reservations, T::purchases }
                   + links);
        // Serial numbers asked for on sale give no serial-number tab; only the row with onReceive
        // expects one. The warehouse tab stays in both.
        QTest::newRow("stock with serial numbers on sale")
            << ofKind(ProductTypeENUM::stock, SerialNoRequiredENUM::onSale)
            << (QList<T> { T::overview, T::description, T::media, T::properties, T::warehouse,
                    T::reservations, T::purchases }
                   + links);
        // Without stock the warehouse tab goes, but reservations and purchases stay.
        QTest::newRow("no stock") << ofKind(ProductTypeENUM::noStock)
                                  << (QList<T> { T::overview, T::description, T::media,
                                          T::properties, T::reservations, T::purchases }
                                         + links);
        // A package lists its components instead of a warehouse, and has no purchases tab; the
        // configurable product below has neither of the three.
        QTest::newRow("dynamic package")
            << ofKind(ProductTypeENUM::packageDynamic)
            << (QList<T> { T::overview, T::description, T::media, T::properties,
                    T::packageComponents, T::reservations }
                   + links);
        QTest::newRow("configurable")
            << ofKind(ProductTypeENUM::configurable)
            << (QList<T> { T::overview, T::description, T::media, T::properties, T::reservations }
                   + links);
    }
    void eachKindOfProductShowsItsTabs()
    {
        QFETCH(StoreProduct, product);
        QFETCH(QList<ProductInfoTabENUM>, tabs);
        // The lists are compared whole, so the order of the tabs is checked along with their
        // presence.
        QCOMPARE(ProductInfoCubit::visibleTabsFor(product), tabs);
    }

    void theFirstLoadAsksOneThingAfterAnother()
    {
        auto cubit = loaded(kHelmet);
        QVERIFY(cubit->state().product.isComplete());
        QStringList asked;
        for (const auto &r : h->backend().requests()) {
            // Keeps what follows the tenant in the path:
            // ".../demo-tenant/products/demo-product-hjelm/media" becomes
            // "products/demo-product-hjelm/media". A path without the tenant gives an empty text
            // and is left out, so requests outside the tenant do not disturb the list.
            QString step = r.path.section(QStringLiteral("/demo-tenant/"), 1);
            if (step.isEmpty())
                continue;
            // Only the link type is taken from the query, to tell the five add-on requests apart.
            // A query without one still adds the question mark, which is why the two searches are
            // expected as "orders/search?" and "purchase-orders/search?".
            if (!r.query.isEmpty())
                step += u'?' + r.query.queryItemValue(QStringLiteral("productLinkType"));
            asked << QString::fromLatin1(r.method) + u' ' + step;
        }
        // The list fixes order as well as content. A new request, a dropped one or two that swap
        // places all fail here, and the failing-request case below counts on the same order.
        QCOMPARE(asked,
            (QStringList { "GET stores/demo-store/products/demo-product-hjelm",
                "GET products/demo-product-hjelm/media",
                "GET products/demo-product-hjelm/addons?INSURANCE",
                "GET products/demo-product-hjelm/addons?ACCESSORY",
                "GET products/demo-product-hjelm/addons?SPARE_PART",
                "GET products/demo-product-hjelm/addons?SERVICE",
                "GET products/demo-product-hjelm/addons?ALTERNATIVE",
                "GET stores/demo-store/stock/demo-product-hjelm", "POST orders/search?",
                "POST purchase-orders/search?" }));
        // first() needs a non-empty list; the comparison above has already shown that this search
        // was sent, and sent once.
        const auto reservations
            = ProductsHarness::bodyOf(h->sent("POST", QStringLiteral("/orders/search")).first());
        QCOMPARE(reservations.value(u"hasReservedLines").toBool(), true);
        QCOMPARE(reservations.value(u"productUids").toArray().first().toString(), kHelmet);
        const auto purchases = h->sent("POST", QStringLiteral("/purchase-orders/search")).first();
        // The page size travels in the query while the product uids travel in the body, so the two
        // are read from different places.
        QCOMPARE(purchases.query.queryItemValue(QStringLiteral("pageSize")), QStringLiteral("1"));
        QCOMPARE(
            ProductsHarness::bodyOf(purchases).value(u"productUids").toArray().first().toString(),
            kHelmet);
    }

    // Uses the fixed order of the first load: by the third add-on request the product and its
    // media have been answered, and the stock and the two searches have not been asked for.
    void aFailingThirdAddonRequestEndsTheLoadAndRetryLoadsAgain()
    {
        // The third add-on request of the first load is refused; every other answers.
        auto calls = std::make_shared<int>(0);
        // The counter is shared with the handler by value, because the route stays in the backend
        // until cleanup(), after the locals of this case are gone.
        h->backend().route("GET", h->demo.path(QStringLiteral("/tenants/{t}/products/{p}/addons")),
            [calls](const standin::Request &, const standin::PathParams &) {
                // Only call number 3 is refused, the spare parts of the first load. The retry
                // makes calls 4 to 8, which are all answered.
                if (++*calls == 3)
                    return standin::Reply::error(
                        500, QStringLiteral("ErrInternal"), QStringLiteral("down"));
                return standin::Reply::json(QJsonObject { { "items", QJsonArray() },
                    { "paging",
                        QJsonObject {
                            { "pageNumber", 1 }, { "pageSize", 0 }, { "totalCount", 0 } } } });
            });
        auto cubit = loaded(kHelmet);
        QVERIFY(cubit->state().product.isError());
        // Exactly 3 shows that the load stopped at the refusal and did not go on to the two
        // remaining link types.
        QCOMPARE(*calls, 3);
        // Nothing read before the failure reached the state.
        QVERIFY(cubit->state().media.isIdle());
        // The insurance list had been answered two requests earlier and is still idle: a load
        // hands over its results only when it gets through.
        QVERIFY(cubit->state().insuranceList.isIdle());
        // The tab list is filled even though the product failed to load.
        QVERIFY(!cubit->state().visibleTabs.isEmpty());
        QVERIFY(h->sent("GET", QStringLiteral("/stock/demo-product-hjelm")).isEmpty());
        cubit->onFetchProductInfo();
        // The state must have left its error for "in progress" when the call above returns; if
        // not, this wait would pass at once and the next check would meet the old error.
        QTRY_VERIFY(!cubit->state().product.isInProgress());
        QVERIFY(cubit->state().product.isComplete());
        QVERIFY(cubit->state().media.isComplete());
        // Two requests for the product itself, one per load: the retry starts from the beginning
        // and does not resume at the refused request. The media and add-on paths go on after the
        // uid and are not counted.
        QCOMPARE(h->sent("GET", QStringLiteral("/products/demo-product-hjelm")).size(), 2);
        // 3 calls from the first load and 5 from the complete second one.
        QCOMPARE(*calls, 8);
    }

    void stockIsGroupedByStoreWithTheUsersStoreFirst()
    {
        auto cubit = loaded(kHelmet);
        const auto &groups = *cubit->state().stockList.data;
        QCOMPARE(groups.size(), 3);
        QCOMPARE(groups.at(0).storeUid, DemoTenant::store());
        // The user's store is exempt from the sorting; the stores after it go by name.
        QVERIFY(groups.at(1).storeName < groups.at(2).storeName);
        // Every row of every store counts, in whole units.
        qint64 sum = 0;
        for (const auto &g : groups)
            for (const auto &row : g.stocks)
                sum += row.quantityStock;
        // Quantities are held in hundredths, and the rows are summed before the division. Two rows
        // of 150 make 300 and count as 3, where cutting each row first would give 2.
        QCOMPARE(cubit->state().productStockCount(), int(sum / 100));
        std::unique_ptr<ProductInfoDialog> dialog(card(cubit.get()));
        const auto headers = dialog->findChildren<QWidget *>(QStringLiteral("storeStockHeader"));
        QCOMPARE(headers.size(), 3);
        // The shading alternates from an unshaded first store. The headers are taken in child
        // order, which is expected to be the order of the groups.
        QCOMPARE(headers.at(0)->property("shaded").toBool(), false);
        QCOMPARE(headers.at(1)->property("shaded").toBool(), true);
    }

    // Each store's heading stands in the middle of its bar, level with the
    // column titles beside it.
    void theStoreHeadingsStandLevelWithTheColumnTitles()
    {
        auto cubit = loaded(kHelmet);
        std::unique_ptr<ProductInfoDialog> dialog(card(cubit.get()));
        dialog->tabView()->changeTab(tabIndex(cubit.get(), ProductInfoTabENUM::warehouse));
        QList<QWidget *> headers;
        // The list is fetched anew on each poll, since the headers may not exist yet when the tab
        // has just been changed.
        QTRY_VERIFY(!(headers = dialog->findChildren<QWidget *>(QStringLiteral("storeStockHeader")))
                         .isEmpty());
        for (QWidget *header : std::as_const(headers)) {
            // The geometry below is only meaningful once the header has been shown and laid out.
            QTRY_VERIFY(header->isVisible());
            const auto cells = header->findChildren<GlobalTableHeaderCellWidget *>();
            QVERIFY(cells.size() > 1);
            for (GlobalTableHeaderCellWidget *cell : cells) {
                auto *title = cell->findChild<RichTextParagraph *>();
                QVERIFY(title);
                // A paragraph draws its text from its top: it must stand at
                // its own height in the middle, not fill the bar.
                QVERIFY2(title->height() <= title->heightForWidth(title->width()) + 1,
                    qPrintable(title->text()));
                // Both centres are in the cell's coordinates, which holds for a title placed
                // directly in its cell. QRect halves whole pixels, so an odd and an even height
                // can differ by one: a 32 high cell has its centre at 15, as has a 17 high title
                // starting at 7.
                QVERIFY2(std::abs(title->geometry().center().y() - cell->rect().center().y()) <= 1,
                    qPrintable(title->text()));
            }
        }
    }

    // Works on a state filled by hand, so each number can be traced to its input without a load.
    void tabNumbersTruncateAndCountLinks()
    {
        ProductInfoState s;
        StoreProduct p;
        // Two accessories, one insurance and no alternative, so the three link tabs must read 2, 1
        // and 0. A loaded product with no such link gives a real zero, not a missing number.
        p.links = { { ProductLinkTypeENUM::accessory, "a" },
            { ProductLinkTypeENUM::accessory, "b" }, { ProductLinkTypeENUM::insurance, "c" } };
        p.storeProductDetails.soaAmounts = { {}, {} };
        s.product = AsyncData<StoreProduct>::complete(p);
        Stock a;
        // 150 and 249 hundredths make 399, which the warehouse tab shows as 3. Rounding would show
        // 4.
        a.quantityStock = 150;
        Stock b;
        b.quantityStock = 249;
        s.stockList = AsyncData<QList<StoreStock>>::complete({ StoreStock { "s", "S", { a, b } } });
        ProductMediaListResponse emptyMedia;
        // The total claims 4 while the list of items is empty. The media tab is expected to read
        // 0, so it counts the items it has and not the total of the paging.
        emptyMedia.paging.totalCount = 4;
        s.media = AsyncData<ProductMediaListResponse>::complete(emptyMedia);
        using K = ProductInfoTabCount;
        QCOMPARE(s.getTabContentQuantity(ProductInfoTabENUM::warehouse), K::number(3));
        QCOMPARE(s.getTabContentQuantity(ProductInfoTabENUM::accessories), K::number(2));
        QCOMPARE(s.getTabContentQuantity(ProductInfoTabENUM::insurance), K::number(1));
        QCOMPARE(s.getTabContentQuantity(ProductInfoTabENUM::alternatives), K::number(0));
        QCOMPARE(s.getTabContentQuantity(ProductInfoTabENUM::soa), K::number(2));
        QCOMPARE(s.getTabContentQuantity(ProductInfoTabENUM::media), K::number(0));
        // The overview has nothing to count, which is a kind of its own and differs from the
        // number 0.
        QCOMPARE(s.getTabContentQuantity(ProductInfoTabENUM::overview).kind, K::Kind::none);
        // A search under way and a failed one each have their own kind as well, so neither can be
        // taken for a count of 0.
        s.reservations = AsyncData<OrderListResponse>::inProgress();
        QCOMPARE(s.getTabContentQuantity(ProductInfoTabENUM::reservations).kind, K::Kind::counting);
        s.purchaseOrders = AsyncData<PurchaseOrderListResponse>::failed("no");
        QCOMPARE(s.getTabContentQuantity(ProductInfoTabENUM::purchases).kind, K::Kind::failed);
        // Cuts toward zero on both sides: 1250 gives 12 and not 13, and -1250 gives -12 where
        // rounding down would give -13.
        QCOMPARE(ProductInfoTabs::wholeUnits(1250), QStringLiteral("12"));
        QCOMPARE(ProductInfoTabs::wholeUnits(-1250), QStringLiteral("-12"));
    }

    // A subsidy's amount reads like every other amount of the card: the
    // decimal mark and grouping of the language, both decimals when it has
    // any ("50.5" was shown), none when it is whole.
    void subsidyAmountsAreWrittenAsAmounts_data()
    {
        QTest::addColumn<qint64>("hundredths");
        QTest::addColumn<QString>("text");
        // 5050 keeps its final zero, 399900 is whole and loses its decimals, and 5 needs both the
        // leading zero and the padded decimal.
        QTest::newRow("half a unit more") << qint64(5050) << QStringLiteral("50,50");
        QTest::newRow("whole, grouped") << qint64(399900) << QStringLiteral("3 999");
        QTest::newRow("below one") << qint64(5) << QStringLiteral("0,05");
    }
    void subsidyAmountsAreWrittenAsAmounts()
    {
        QFETCH(qint64, hundredths);
        QFETCH(QString, text);
        // The grouping mark may be a no-break space (U+00A0), which looks like the plain space of
        // the expected text but does not compare equal to it.
        QCOMPARE(ProductInfoTabs::subsidyAmountText(hundredths).replace(QChar(0xa0), u' '), text);
    }

    void aFailedCountShowsAMarkNotZero()
    {
        auto cubit = loaded(kHelmet);
        std::unique_ptr<ProductInfoDialog> dialog(card(cubit.get()));
        // Set only after the load, so the first reservation search was answered and the failure
        // comes from the update alone.
        h->backend().setOverride("POST", h->demo.path(QStringLiteral("/tenants/{t}/orders/search")),
            standin::Override { .status = 500 });
        cubit->updateReservationData();
        QTRY_VERIFY(cubit->state().reservations.isError());
        const int index = tabIndex(cubit.get(), ProductInfoTabENUM::reservations);
        // The card follows the state in its own time, so the bar is polled until it reaches the
        // tab before the tab is read.
        QTRY_VERIFY(dialog->tabView() && dialog->tabView()->tabBar()->tabWidgets().size() > index);
        const GlobalTab tab = dialog->tabView()->tabBar()->tabWidgets().at(index)->tab();
        // No count at all, as even a 0 would claim that there are no reservations. The failure
        // shows in the label instead: it still begins with the tab's name but has something added.
        QVERIFY(!tab.count.has_value());
        QVERIFY(tab.label.startsWith(label(ProductInfoTabENUM::reservations)));
        QVERIFY(tab.label != label(ProductInfoTabENUM::reservations));
    }

    void serialNumbersLoadOnceAndAreSearchedInPlace()
    {
        auto cubit = loaded(kGps);
        // The first load leaves serial numbers alone; they are fetched when their tab is selected.
        QVERIFY(cubit->state().serialNumbers.isIdle());
        cubit->onSerialNumbersTabSelected();
        // The second selection comes while the first is still loading and must not send the
        // requests again.
        cubit->onSerialNumbersTabSelected();
        QTRY_VERIFY(cubit->state().serialNumbers.isComplete());
        QCOMPARE(h->sent("GET", QStringLiteral("/serialnumbers")).size(), 2); // one per warehouse
        const auto &all = *cubit->state().serialNumbers.data;
        QCOMPARE(all.size(), 2);
        QCOMPARE(all.first().warehouseName, QStringLiteral("Hovedlager")); // the default warehouse
        // The search matches inside a number and ignores case, so "ab" finds both "XAB1" and
        // "ab2". The result keeps the sections and leaves only the matching numbers in them.
        const auto found = ProductInfoSerialNumbersTabView::sections(all, QStringLiteral("ab"));
        QCOMPARE(found.size(), 2);
        QCOMPARE(found.at(0).serialNumbers, QStringList { "XAB1" });
        QCOMPARE(found.at(1).serialNumbers, QStringList { "ab2" });
        QCOMPARE(ProductInfoSerialNumbersTabView::sections(all, QStringLiteral("gps")).size(), 1);
        // An empty search filters nothing and keeps both sections.
        QCOMPARE(ProductInfoSerialNumbersTabView::sections(all, QString()).size(), 2);
        cubit->onSerialNumbersTabSelected();
        // Lets requests under way reach the backend first; otherwise the count could be read
        // before a wrongly repeated request arrived.
        QVERIFY(waitForSentRequests(h->backend()));
        QCOMPARE(h->sent("GET", QStringLiteral("/serialnumbers")).size(), 2);
    }

    void theTabBarWrapsAndEntersOnlyTabsWithContent()
    {
        auto cubit = loaded(kHelmet);
        std::unique_ptr<ProductInfoDialog> dialog(card(cubit.get()));
        auto *tabs = dialog->tabView();
        QCOMPARE(tabs->currentIndex(), 0);
        dialogs::press(Qt::Key_Up);
        // Up from the first tab wraps to the last, and Down from there wraps back to the first.
        QCOMPARE(tabs->currentIndex(), int(cubit->state().visibleTabs.size()) - 1);
        dialogs::press(Qt::Key_Down);
        QCOMPARE(tabs->currentIndex(), 0);
        // The media tab has pictures: arrow right goes into the gallery, and
        // left from the first picture comes back.
        dialogs::press(Qt::Key_Down);
        // From the overview at 0, two steps down pass the description and land on the media tab at
        // 2.
        dialogs::press(Qt::Key_Down);
        QCOMPARE(dialog->currentTab(), ProductInfoTabENUM::media);
        dialogs::press(Qt::Key_Right);
        QTRY_VERIFY(qobject_cast<ProductMediaGalleryWidget *>(QApplication::focusWidget()));
        dialogs::press(Qt::Key_Left);
        QTRY_VERIFY(tabs->tabBarHasFocus());
        // The overview cannot be entered.
        tabs->changeTab(0);
        dialogs::press(Qt::Key_Right);
        QVERIFY(!dialog->activeTabHasFocus());
    }

    void aProductWithoutMediaKeepsTheFocusOnTheBar()
    {
        auto cubit = loaded(kLights);
        std::unique_ptr<ProductInfoDialog> dialog(card(cubit.get()));
        dialog->tabView()->changeTab(tabIndex(cubit.get(), ProductInfoTabENUM::media));
        // Right has to be pressed with the focus on the bar, so that what is tested is the refusal
        // to enter an empty tab.
        dialog->refocusTabBar();
        dialogs::press(Qt::Key_Right);
        QVERIFY(!dialog->activeTabHasFocus());
        QVERIFY(dialog->findChild<QWidget *>(QStringLiteral("noMedia")));
    }

    void holdingCRevealsTheCostPrice()
    {
        auto cubit = loaded(kHelmet);
        std::unique_ptr<ProductInfoDialog> dialog(card(cubit.get()));
        auto *cost = dialog->findChild<CostPriceWidget *>();
        QVERIFY(cost && !cost->isRevealed());
        // A press without a release stands for the key being held.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_C);
        QVERIFY(cost->isRevealed());
        // A second press with no release between them, as a held key can send. One release must
        // then be enough to hide the price.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_C, Qt::NoModifier, -1);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_C);
        QVERIFY(!cost->isRevealed());
        // A press on the hidden price shows it until the press ends.
        QTest::mousePress(cost, Qt::LeftButton);
        QVERIFY(cost->isRevealed());
        QTest::mouseRelease(cost, Qt::LeftButton);
        QVERIFY(!cost->isRevealed());
    }

    // A card with room to spare shows a short value on one line, next to
    // its copy button where it has one, not broken after a word or a hyphen.
    void aValueWithRoomShowsOnOneLine_data()
    {
        QTest::addColumn<QString>("row");
        QTest::newRow("name") << QStringLiteral("nameRow");
        QTest::newRow("product group") << QStringLiteral("productGroupRow");
        QTest::newRow("uid") << QStringLiteral("uidRow");
    }
    void aValueWithRoomShowsOnOneLine()
    {
        QFETCH(QString, row);
        auto cubit = loaded(kHelmet);
        std::unique_ptr<ProductInfoDialog> dialog(card(cubit.get()));
        auto *box = dialog->findChild<QWidget *>(row);
        QVERIFY(box);
        auto *value = box->findChild<QLabel *>();
        QVERIFY(value && !value->text().isEmpty());
        QTRY_VERIFY(value->isVisible() && value->width() > 0);
        // The label is at least as wide as its whole text on one line, so it has no need to wrap;
        // the height below two line spacings confirms that it did not.
        QVERIFY2(value->width() >= value->fontMetrics().horizontalAdvance(value->text()),
            qPrintable(value->text()));
        QVERIFY(value->height() < 2 * value->fontMetrics().lineSpacing());
    }

    void gtinsAndOptionalCodesCopyByTheirRules()
    {
        auto cubit = loaded(kHelmet);
        std::unique_ptr<ProductInfoDialog> dialog(card(cubit.get()));
        // Answers false for a row that does not exist as well as for one without a copy button.
        const auto copyIn = [&dialog](const QString &row) {
            auto *w = dialog->findChild<QWidget *>(row);
            return w && w->findChild<QWidget *>(QStringLiteral("copyButton")) != nullptr;
        };
        QVERIFY(!copyIn(QStringLiteral("gtinRow"))); // two codes
        QVERIFY(!copyIn(QStringLiteral("externalIdRow"))); // empty
        QVERIFY(copyIn(QStringLiteral("manufacturerSkuRow")));
        QVERIFY(copyIn(QStringLiteral("skuRow")));
        QVERIFY(dialog->findChild<QWidget *>(QStringLiteral("campaignRow")));
        QCOMPARE(ProductInfoTabs::gtinText(cubit->state().product.data->gtins),
            QStringLiteral("0001234500010, 7080000020010"));
        // The counterpart with a single GTIN, where the copy button is offered because there is
        // one code to copy.
        auto single = loaded(kLights);
        std::unique_ptr<ProductInfoDialog> other(card(single.get()));
        auto *gtin = other->findChild<QWidget *>(QStringLiteral("gtinRow"));
        QVERIFY(gtin->findChild<QWidget *>(QStringLiteral("copyButton")));
        QVERIFY(!other->findChild<QWidget *>(QStringLiteral("campaignRow")));
    }

    void linkTablesOfferAddOnlyInSaleContext()
    {
        auto cubit = loaded(kHelmet);
        QString addedUid;
        // Starts as unknown, so a click that never reaches the recorder cannot pass for an
        // insurance.
        ProductLinkTypeENUM addedType = ProductLinkTypeENUM::unknown;
        // Stands in for the program's own way of adding a product and only records what it is
        // given. A QCoro::Task runs as soon as it is called, so the values are set without waiting
        // for the task.
        screenLinks<ProductLinks>().addAddon
            = [&addedUid, &addedType](QWidget *, ProductLinkTypeENUM type, std::optional<OrderItem>,
                  QString uid) -> QCoro::Task<> {
            addedUid = uid;
            addedType = type;
            co_return;
        };
        {
            // The scope closes the plain card before the sale card opens over the same cubit.
            std::unique_ptr<ProductInfoDialog> plain(card(cubit.get()));
            QVERIFY(!plain->findChild<QWidget *>(QStringLiteral("addLinkedProduct")));
        }
        std::unique_ptr<ProductInfoDialog> sale(card(cubit.get(), { .inSaleContext = true }));
        QVERIFY(sale->findChild<QWidget *>(QStringLiteral("addLinkedProduct")));
        auto *add
            = findByAccessibleName<QWidget>(sale.get(), QStringLiteral("Add Montering av sykkel"));
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(addedUid, QStringLiteral("demo-product-montering"));
        // The type comes from the link the row belongs to, which is the insurance list here, and
        // it must reach the add call together with the uid.
        QCOMPARE(addedType, ProductLinkTypeENUM::insurance);
        // The hook is shared beyond this case and still refers to addedUid and addedType, which
        // end with it.
        screenLinks<ProductLinks>().addAddon = {};
    }

    void ordersTabsWaitForTheirSearches()
    {
        auto cubit = loaded(kHelmet);
        std::unique_ptr<ProductInfoDialog> dialog(card(cubit.get()));
        // No tab is selected first, so the placeholders are already there when the card has been
        // built.
        QVERIFY(dialog->findChildren<QWidget *>(QStringLiteral("notInThisVersion")).size() >= 2);
    }

    // The stock rows are read-only texts on the row background: in
    // either look they read at 4.5:1 or better, in the theme's colours.
    void theStockRowsReadInBothLooks_data()
    {
        QTest::addColumn<DizevaThemeSetting>("look");
        QTest::newRow("standard") << DizevaThemeSetting::zaduDefault;
        QTest::newRow("partner") << DizevaThemeSetting::vorozorAzovavi;
    }
    void theStockRowsReadInBothLooks()
    {
        QFETCH(DizevaThemeSetting, look);
        // The look as the program installs it: palette and style sheet.
        // Last of the class, so the sheet stays on no other case.
        ThemeController &theme = ThemeController::instance();
        // Kept because the controller is a single instance shared by all the cases.
        const DizevaThemeSetting before = theme.setting();
        theme.setSetting(look);
        theme.apply();
        // Gives back the setting but does not call apply(), which is why this case has to stay
        // last. Being declared before the cubit and the dialog, the guard runs after both are
        // gone.
        const auto restore = qScopeGuard([&theme, before] { theme.setSetting(before); });
        auto cubit = loaded(kHelmet);
        std::unique_ptr<ProductInfoDialog> dialog(card(cubit.get()));
        dialog->tabView()->changeTab(tabIndex(cubit.get(), ProductInfoTabENUM::warehouse));
        QList<GlobalTableRowWidget *> rows;
        QTRY_VERIFY(
            !(rows = dialog->findChildren<GlobalTableRowWidget *>(QStringLiteral("storeStockRow")))
                 .isEmpty());
        int texts = 0;
        for (GlobalTableRowWidget *row : std::as_const(rows)) {
            QTRY_VERIFY(row->isVisible());
            // The row is rendered as it is on screen, so the background is read from what was
            // drawn and not from what a palette promises.
            const QImage shown = row->grab().toImage();
            // One pixel in from the corner, off the outermost edge and expected to be clear of the
            // texts.
            const QColor ground = shown.pixelColor(1, 1);
            QCOMPARE(ground.rgb(), themeColors().tableRowBackground().rgb());
            for (const QLabel *label : row->findChildren<QLabel *>()) {
                if (label->text().isEmpty() || !label->isVisible())
                    continue;
                ++texts;
                // The ink is taken from the palette, since the pixels of a drawn letter are
                // blended with the background at its edges.
                const QColor ink = label->palette().color(label->foregroundRole());
                const double contrast = contrastRatio(ink, ground);
                QVERIFY2(contrast >= 4.5,
                    qPrintable(QStringLiteral("%1: %2 on %3 reads at %4:1")
                                   .arg(label->text(), ink.name(), ground.name())
                                   .arg(contrast, 0, 'f', 2)));
                QCOMPARE(ink.rgb(), themeColors().onSurface.rgb());
            }
        }
        // Empty and hidden labels are skipped above, so without this check rows with no readable
        // text at all would pass.
        QVERIFY(texts > 0);
    }
};

ZADU_TEST(TestProductCard)
#include "test_product_card.moc"
