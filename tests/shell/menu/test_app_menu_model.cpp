/*
 * Checks the menu tree that AppMenuItems holds for the whole process, the search over it, and the
 * AppMenuCubit that keeps the query, hits and open folders of one menu. No menu widget is shown:
 * the tests call the cubit and the tree directly and compare titles, entry types and entry
 * pointers. Because tree, device and language are shared, init() and cleanup() set them anew
 * around each test. A test that changes handlings or extensions has to call setMenuItems()
 * afterwards, since that call builds the tree the lookups read.
 */
#include "data/models/orders/handling_model.h"
#include "device_test_support.h"
#include "l10n/localizations.h"
#include "shell/app_session.h"
#include "shell/menu/app_menu_cubit.h"
#include "shell/menu/app_menu_items.h"
#include "test_registry.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace testing;

namespace {

Handling handlingNamed(const QString &uid, const QString &name)
{
    Handling handling;
    handling.handlingUid = uid;
    handling.name = name;
    handling.active = true;
    return handling;
}

// Keeps the order of the results, so a comparison with the returned list checks the order of the
// hits as well as their titles.
QStringList titles(const QList<AppMenuItemSearchResult> &results)
{
    QStringList out;
    for (const auto &result : results)
        out << result.item->title;
    return out;
}

// Looks only at the top level, not into folders, and returns null when no title matches. Titles
// are translated, so callers pass the text of the current language, mostly through t().
AppMenuItemPtr topLevel(const QString &title)
{
    for (const AppMenuItemPtr &item : AppMenuItems::definitions())
        if (item->title == title)
            return item;
    return nullptr;
}

// The demo device, with the tenant extensions given active.
void deviceWithExtensions(QList<wire::ExtensionCodeENUM> codes)
{
    loadDeviceInfo({});
    // Starts from the complete fixture, so that the extension list is the one thing that differs
    // from the demo device.
    auto info = wire::DeviceInfoResponseSchema::fromJson(
        QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("device_info"))).object());
    // Exactly these: the demo tenant's own extensions are left out.
    info.tenantInfo.extensions.clear();
    for (const auto code : codes) {
        wire::TenantExtensionSchema extension;
        extension.extensionCode = code;
        extension.active = true;
        info.tenantInfo.extensions << extension;
    }
    // Waits until the device info is set, because the caller rebuilds the tree next and the entry
    // types depend on the extensions. This function does not rebuild the tree itself.
    await(DeviceManager::instance().setDeviceInfo(info));
}

} // namespace

// The menu tree, its search index and the navigation of one open menu.
class TestAppMenuModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Several tests compare with literal English titles such as "Z Report", so the language is
        // fixed before the tree is built with its titles.
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        DeviceManager::reset();
        AppMenuItems::reset();
        // The explicit empty list leaves the tree with its built-in entries only. A call without
        // an argument would mean the stored handlings instead.
        AppMenuItems::setMenuItems(QList<Handling> {});
    }
    void cleanup()
    {
        AppMenuItems::reset();
        DeviceManager::reset();
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    void searchMatchesTitlesInTreeOrder_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("report ignores case, the folder is no hit")
            << u"report"_qs
            << QStringList { u"Seller-report"_qs, u"Z Report"_qs, u"Cash control report"_qs };
        // The query has two blanks before and one after it and is in capitals, yet "Suppliers" is
        // found: matching trims the query and ignores case.
        QTest::newRow("blanks around the query")
            << u"  SUPPLIERS "_qs << QStringList { u"Suppliers"_qs };
        QTest::newRow("nothing matches") << u"zzz"_qs << QStringList {};
    }
    void searchMatchesTitlesInTreeOrder()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        QCOMPARE(titles(AppMenuItems::search(query)), expected);
    }

    void aBlankQueryIsNotEmptySoTheFirstSixEntriesAreHits()
    {
        AppMenuCubit menu;
        // "Sale" contains no blank but is a hit, so matching works on the trimmed, empty text,
        // which every title contains. The cubit, however, tests the untrimmed query for emptiness
        // and therefore does search.
        menu.onSearchChanged(u" "_qs);
        QCOMPARE(menu.state().query, u" "_qs);
        QCOMPARE(titles(menu.state().searchResults),
            (QStringList { u"Sale"_qs, u"Sold, not delivered"_qs, u"Deliveries"_qs,
                u"Customer orders"_qs, u"Products"_qs, u"Price-lists"_qs }));
        // The hits keep the folder that holds them.
        QCOMPARE(menu.state().searchResults.at(1).parent, topLevel(t().orderHandling()));
        // "Sale" stands at the top level, so its hit has no parent, unlike "Sold, not delivered"
        // from the order handling folder.
        QVERIFY(!menu.state().searchResults.at(0).parent);
    }

    void twoHandlingsOfOneNameAreBothListedButOnlyTheLaterIsFound()
    {
        // Two handlings share a name under different uids, and the third has the name of a
        // built-in page, so both kinds of duplicate are covered.
        AppMenuItems::setMenuItems(QList<Handling> { handlingNamed(u"h-1"_qs, u"Picking"_qs),
            handlingNamed(u"h-2"_qs, u"Picking"_qs), handlingNamed(u"h-3"_qs, u"Deliveries"_qs) });
        const AppMenuItemPtr folder = topLevel(t().orderHandling());
        QVERIFY(folder);
        QStringList inFolder;
        for (const auto &child : folder->children)
            inFolder << child->title;
        // The three built-in entries come first, then the handlings in the order given, duplicates
        // included.
        QCOMPARE(inFolder,
            (QStringList { u"Sold, not delivered"_qs, u"Deliveries"_qs, u"Customer orders"_qs,
                u"Picking"_qs, u"Picking"_qs, u"Deliveries"_qs }));
        const auto picking = AppMenuItems::search(u"picking"_qs);
        QCOMPARE(picking.size(), 1);
        // Index 3 is the "Picking" of h-1 and index 4 that of h-2: the search keeps one entry for
        // a title, and the later one wins.
        QCOMPARE(picking.first().item, folder->children.at(4));
        // A handling named like the deliveries page hides that page from the
        // search, in the page's place (before "Customer orders").
        const auto deliveries = AppMenuItems::search(u"deliver"_qs);
        QCOMPARE(titles(deliveries), (QStringList { u"Sold, not delivered"_qs, u"Deliveries"_qs }));
        // Both candidates have the same title, so the type tells them apart: the handling is a
        // button, the built-in entry a page.
        QCOMPARE(deliveries.at(1).item->type, AppMenuItemType::button);
        // A later build without handlings keeps the stored ones.
        AppMenuItems::setMenuItems();
        // Three built-in entries and the three stored handlings make six.
        QCOMPARE(topLevel(t().orderHandling())->children.size(), 6);
    }

    void onInitOpensTheFoldersThatHoldThePage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("stack");
        QTest::newRow("price lists")
            << int(AppPageENUM::productsPricelists) << QStringList { u"Products"_qs };
        QTest::newRow("sale at the top") << int(AppPageENUM::sale) << QStringList {};
        QTest::newRow("suppliers") << int(AppPageENUM::purchaseAndReceivementSuppliers)
                                   << QStringList { u"Purchasing and receiving"_qs };
        // Without its extension the campaigns entry is no page, so no path leads to it and no
        // folder opens. The result equals that of "sale", which is a page but lies in no folder.
        QTest::newRow("campaigns without the extension")
            << int(AppPageENUM::campaigns) << QStringList {};
    }
    void onInitOpensTheFoldersThatHoldThePage()
    {
        QFETCH(int, page);
        QFETCH(QStringList, stack);
        AppMenuCubit menu;
        menu.onInit(AppPageENUM(page));
        QStringList open;
        for (const auto &folder : menu.state().navigationStack)
            open << folder->title;
        QCOMPARE(open, stack);
        // The breadcrumb is the menu's own title followed by the open folders, as in "Menu >
        // Products", or just "Menu" with an empty stack.
        QCOMPARE(
            menu.state().breadcrumbPath(), (QStringList { t().menu() } + stack).join(u" > "_qs));
    }

    void anInactiveExtensionIsAButtonThatSaysSo()
    {
        const AppMenuItemPtr campaigns = topLevel(t().campaigns());
        QVERIFY(campaigns);
        QCOMPARE(campaigns->type, AppMenuItemType::button);
        QVERIFY(campaigns->menuItemTrailingBuilder);
        AppSession session;
        // Built without a parent, so the unique_ptr has to delete the widget.
        std::unique_ptr<QWidget> trailing(campaigns->menuItemTrailingBuilder(nullptr, session));
        QVERIFY(trailing);
        // The entry can be found by its title, but not as a page, so nothing can make campaigns
        // the active page through pageEntry().
        QVERIFY(!AppMenuItems::pageEntry(AppPageENUM::campaigns));
        QCOMPARE(titles(AppMenuItems::search(u"campaign"_qs)), QStringList { u"Campaigns"_qs });
        QCOMPARE(topLevel(t().service())->type, AppMenuItemType::button);
    }

    void anActiveExtensionMakesItsSectionAPage()
    {
        deviceWithExtensions({ wire::ExtensionCodeENUM::campaign });
        AppMenuItems::setMenuItems();
        QCOMPARE(topLevel(t().campaigns())->type, AppMenuItemType::page);
        QVERIFY(AppMenuItems::pageEntry(AppPageENUM::campaigns));
        // Only the campaign extension was given, so the service section has to remain a button.
        QCOMPARE(topLevel(t().service())->type, AppMenuItemType::button);
        AppMenuCubit menu;
        menu.onInit(AppPageENUM::campaigns);
        QVERIFY(menu.state().navigationStack.isEmpty());
    }

    void navigationThatChangesNothingEmitsNothing()
    {
        AppMenuCubit menu;
        QSignalSpy changed(&menu, &CubitBase::stateChanged);
        // On a fresh cubit there is no folder to leave, the given entry opens none, and the query
        // is already empty, so the state stays equal and no signal may come.
        menu.navigateBack();
        menu.navigateToFolder(AppMenuItems::getPageNavigationItem());
        menu.onSearchChanged({});
        QCOMPARE(changed.size(), 0);

        const AppMenuItemPtr reports = topLevel(t().reports());
        menu.navigateToFolder(reports);
        QCOMPARE(menu.state().breadcrumbPath(), u"Menu > Reports"_qs);
        menu.onSearchChanged(u"z"_qs);
        QCOMPARE(titles(menu.state().searchResults), QStringList { u"Z Report"_qs });
        // Emptying the search keeps the folders open.
        menu.onSearchChanged({});
        QVERIFY(menu.state().searchResults.isEmpty());
        QCOMPARE(menu.state().navigationStack, QList<AppMenuItemPtr> { reports });
        menu.navigateBack();
        QVERIFY(menu.state().navigationStack.isEmpty());
    }

    void theTreeEndsWithSettingsAndSignOutBelowASpacer()
    {
        const auto &items = AppMenuItems::definitions();
        QCOMPARE(items.size(), 12);
        // Indexes 0 to 7 are the sections; the spacer, the divider, settings and sign out fill 8
        // to 11.
        QCOMPARE(items.at(8)->type, AppMenuItemType::spacer);
        QCOMPARE(items.at(9)->type, AppMenuItemType::divider);
        QCOMPARE(items.at(10)->title, t().settings());
        QCOMPARE(items.at(11)->title, t().logOut());
        QVERIFY(!items.at(8)->isSearchable());
        QVERIFY(topLevel(t().products())->hasChildPage(AppPageENUM::productsPricelists));
        // Asked without a page, even a folder that has pages answers no.
        QVERIFY(!topLevel(t().products())->hasChildPage(std::nullopt));
        QCOMPARE(
            appPageEnumName(AppPageENUM::productsPricelists), u"AppPageENUM.productsPricelists"_qs);
        QCOMPARE(appMenuItemTypeName(AppMenuItemType::divider), u"AppMenuItemType.divider"_qs);
    }
};

ZADU_TEST(TestAppMenuModel)
#include "test_app_menu_model.moc"
