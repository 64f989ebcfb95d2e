/*
 * Builds the main menu from the localized titles, the tenant's handlings and the device's
 * extension switches, and keeps it in one holder shared by the whole process. A build fills the
 * tree first and then walks it once to derive the page map and the search index, so these three
 * must always be replaced together. Lookups read the holder through a check that rebuilds the tree
 * when the language has changed. A rebuild creates new entries, so a pointer kept from before it
 * no longer equals the entry now in the tree.
 */
#include "shell/menu/app_menu_items.h"

#include "data/models/device/device_info_model.h"
#include "data/models/orders/handling_model.h"
#include "device/device_manager.h"
#include "l10n/localizations.h"
#include "shell/campaigns/campaign_pages.h"
#include "shell/customers/customer_dialogs.h"
#include "shell/menu/menu_entry_actions.h"
#include "shell/orders/delivery_screens.h"
#include "shell/orders/order_screens.h"
#include "shell/products/products_pages.h"
#include "shell/purchasing/customer_reservations_screens.h"
#include "shell/purchasing/internal_purchase_order_screens.h"
#include "shell/purchasing/purchasing_screens.h"
#include "shell/reports/report_screens.h"
#include "shell/service/rma_screens.h"
#include "shell/service/service_dialogs.h"

#include <QHash>

namespace {

// The holder's state. The page map and the index share their entries with definitions, so an entry
// found through them is the same object as the one in the tree.
struct MenuTree {
    QList<AppMenuItemPtr> definitions;
    // Kept so that a rebuild for a new language can be done without asking the caller for them
    // again.
    QList<Handling> handlings;
    QHash<int, AppMenuItemPtr> pageMap;
    // The search index keeps insertion order: a title met again replaces
    // the earlier value in the earlier one's place.
    QList<QString> searchOrder;
    // Keyed by title, so two entries with the same title give one hit, the one indexed last.
    QHash<QString, AppMenuItemSearchResult> searchIndex;
    QString languageCode; // the language the titles were read in
};

// Created on first use and never moved, so references to it stay valid through a rebuild or a
// reset; only the contents change.
MenuTree &tree()
{
    static MenuTree instance;
    return instance;
}

// Falls back to an empty description while the device has no information yet, so that a tree can
// be built at that point too.
DeviceInfo deviceInfoNow()
{
    auto &device = DeviceManager::instance();
    if (device.isInitialized() && device.hasDeviceInfo())
        return DeviceInfo::fromZaduCore(device.deviceInfo());
    return DeviceInfo::empty();
}

// Adds to the map and the index without clearing them, so the caller empties them first. The
// parent is the folder directly around the items, null for the top level, and ends up in each
// search hit.
void indexTree(const QList<AppMenuItemPtr> &items, const AppMenuItemPtr &parent)
{
    auto &t = tree();
    for (const AppMenuItemPtr &item : items) {
        // A folder is not indexed itself, only what it holds. A folder and a page in it may
        // therefore share a title, as the products ones do, without one displacing the other.
        if (item->type == AppMenuItemType::folder) {
            indexTree(item->children, item);
            continue;
        }
        if (item->type == AppMenuItemType::page && item->page)
            t.pageMap.insert(int(*item->page), item);
        if (item->isSearchable() && !item->title.isEmpty()) {
            // With the titles A, B, A the order stays A, B, while the value under A becomes that
            // of the third entry.
            if (!t.searchIndex.contains(item->title))
                t.searchOrder << item->title;
            t.searchIndex.insert(item->title, { item, parent });
        }
    }
}

// Depth-first search that uses path as its working stack. On true, path has gained the folders
// from the outside in and then the page entry; on false it is as it was passed in.
bool findPath(const QList<AppMenuItemPtr> &items, AppPageENUM page, QList<AppMenuItemPtr> &path)
{
    for (const AppMenuItemPtr &item : items) {
        // For a folder or a button, page is empty, and an empty optional never equals a page
        // value.
        if (item->page == page) {
            path << item;
            return true;
        }
        if (item->type == AppMenuItemType::folder) {
            path << item;
            if (findPath(item->children, page, path))
                return true;
            // The page is not in this folder, so the folder is taken off again before the next
            // sibling. Without this, folders searched in vain would stay in the path.
            path.removeLast();
        }
    }
    return false;
}

// Titles and extension switches are read once, here, and copied into the entries. A later change
// of either shows only after another build. The order of the entries is also the order in which
// search finds them.
QList<AppMenuItemPtr> buildTree(const QList<Handling> &handlings)
{
    const auto &text = t();
    const DeviceInfo info = deviceInfoNow();
    using Item = AppMenuItem;
    using namespace MenuEntryActions;

    QList<AppMenuItemPtr> orderHandling {
        Item::makePage(soldNotDeliveredPage(), AppPageENUM::orderHandlingSoldNotDelivered,
            text.soldNotDelivered()),
        Item::makePage(deliveriesPage(), AppPageENUM::orderHandlingDeliveries, text.deliveries()),
        Item::makeButton(openCustomerOrders(), text.customerOrders()),
    };
    // One button for each handling, after the three fixed entries and in the order given. The name
    // comes from the handling and not from the localizations, and one with an empty name is left
    // out of the search index.
    for (const Handling &handling : handlings)
        orderHandling << Item::makeButton(openOrderHandlingList(handling), handling.name);

    return {
        Item::makePage(salePage(), AppPageENUM::sale, text.sale(), saleTrailing()),
        Item::makeFolder(orderHandling, text.orderHandling()),
        Item::makeFolder(
            { Item::makePage(productsPageBuilder(), AppPageENUM::productsProducts, text.products()),
                Item::makePage(
                    pricelistsPageBuilder(), AppPageENUM::productsPricelists, text.pricelists()) },
            text.products()),
        Item::makeFolder(
            {
                Item::makePage(
                    purchasesPage(), AppPageENUM::purchaseAndReceivementPurchases, text.purchase()),
                Item::makePage(receivementPage(), AppPageENUM::purchaseAndReceivementReceivement,
                    text.receivement()),
                Item::makePage(customerReservationsPage(),
                    AppPageENUM::purchaseAndReceivementCustomerReservations,
                    text.customerPurchaseRequests()),
                Item::makePage(internalPurchaseOrdersPage(),
                    AppPageENUM::purchaseAndReceivementInternalPurchase, text.internalOrder()),
                Item::makePage(rmaOrdersPageBuilder(), AppPageENUM::purchaseAndReceivementRmaOrders,
                    text.rmaOrder()),
                Item::makePage(suppliersPage(), AppPageENUM::purchaseAndReceivementSuppliers,
                    text.suppliers()),
            },
            text.purchaseAndReceivement()),
        Item::makeFolder(
            {
                Item::makePage(
                    customersPageBuilder(), AppPageENUM::customersCustomers, text.customers()),
                Item::makePage(customerGroupsPageBuilder(), AppPageENUM::customersCustomerGroups,
                    text.customerGroups()),
                Item::makeButton(openMessages(text.messages()), text.messages()),
            },
            text.customers()),
        info.tenantHasCampaignExtension()
            ? Item::makePage(campaignsPageBuilder(), AppPageENUM::campaigns, text.campaigns())
            : Item::unavailablePage(text.campaigns()),
        Item::makeFolder(
            {
                Item::makeButton(openSellerReport(), text.sellerReport()),
                Item::makeButton(openQuickTotals(), text.quickTotals()),
                Item::makeButton(openWarehouseHistory(), text.warehouseHistory()),
                Item::makeButton(openZReport(), text.zReport()),
                Item::makeButton(openCashControlReport(), text.cashControlReport()),
            },
            text.reports()),
        info.tenantHasServiceExtension()
            ? Item::makePage(serviceOrdersPageBuilder(), AppPageENUM::service, text.service())
            : Item::unavailablePage(text.service()),
        Item::spacer(),
        Item::divider(),
        Item::makeButton(openSettings(), text.settings()),
        Item::makeButton(logOut(), text.logOut(), logOutTrailing()),
    };
}

} // namespace

// Without a default case a compiler can warn when a new type is not named here. A value outside
// the enum gives an empty string.
QString appMenuItemTypeName(AppMenuItemType type)
{
    switch (type) {
    case AppMenuItemType::folder:
        return QStringLiteral("AppMenuItemType.folder");
    case AppMenuItemType::page:
        return QStringLiteral("AppMenuItemType.page");
    case AppMenuItemType::button:
        return QStringLiteral("AppMenuItemType.button");
    case AppMenuItemType::spacer:
        return QStringLiteral("AppMenuItemType.spacer");
    case AppMenuItemType::divider:
        return QStringLiteral("AppMenuItemType.divider");
    }
    return {};
}

// The entry is filled while still mutable and handed out as a pointer to const, so it no longer
// changes once it is in the tree. The other factories do the same.
AppMenuItemPtr AppMenuItem::makePage(
    AppPageBuilder builder, AppPageENUM page, QString title, AppMenuTrailingBuilder trailing)
{
    auto item = std::make_shared<AppMenuItem>();
    item->title = std::move(title);
    item->type = AppMenuItemType::page;
    item->page = page;
    item->pageBuilder = std::move(builder);
    item->menuItemTrailingBuilder = std::move(trailing);
    return item;
}

AppMenuItemPtr AppMenuItem::makeButton(
    AppMenuAction onPressed, QString title, AppMenuTrailingBuilder trailing)
{
    auto item = std::make_shared<AppMenuItem>();
    item->title = std::move(title);
    item->type = AppMenuItemType::button;
    item->onPressed = std::move(onPressed);
    item->menuItemTrailingBuilder = std::move(trailing);
    return item;
}

AppMenuItemPtr AppMenuItem::makeFolder(QList<AppMenuItemPtr> children, QString title)
{
    auto item = std::make_shared<AppMenuItem>();
    item->title = std::move(title);
    item->type = AppMenuItemType::folder;
    item->children = std::move(children);
    return item;
}

// The result is a button and carries no page, so search finds it but the page map and
// findPathToPage do not. The title is copied for both arguments: their order of evaluation is not
// fixed, and a move could leave the other one empty.
AppMenuItemPtr AppMenuItem::unavailablePage(QString title)
{
    return makeButton(MenuEntryActions::extensionNotActive(title), title,
        MenuEntryActions::extensionNotActiveTrailing());
}

AppMenuItemPtr AppMenuItem::spacer()
{
    auto item = std::make_shared<AppMenuItem>();
    item->type = AppMenuItemType::spacer;
    return item;
}

AppMenuItemPtr AppMenuItem::divider()
{
    auto item = std::make_shared<AppMenuItem>();
    item->type = AppMenuItemType::divider;
    return item;
}

// Buttons and layout entries always give false. The test for an empty target comes first because
// two empty optionals would compare equal below.
bool AppMenuItem::hasChildPage(std::optional<AppPageENUM> target) const
{
    if (!target)
        return false;
    if (type == AppMenuItemType::page)
        return page == target;
    if (type == AppMenuItemType::folder) {
        for (const AppMenuItemPtr &child : children)
            if (child->hasChildPage(target))
                return true;
    }
    return false;
}

// Each call makes a new AppPage, so two pages made from one entry are different objects. Where
// assertions are compiled out, an entry without a page value is given the sale value.
AppPagePtr AppPage::fromAppMenuNavigationItem(const AppMenuItem &item)
{
    Q_ASSERT_X(item.page && item.pageBuilder, "AppPage", "only a page entry becomes a page");
    auto page = std::make_shared<AppPage>();
    page->title = item.title;
    page->page = item.page.value_or(AppPageENUM::sale);
    page->builder = item.pageBuilder;
    return page;
}

// The names are looked up by the enum's number, so they must stand in the order of AppPageENUM.
QString appPageEnumName(AppPageENUM page)
{
    static const char *const names[] = { "sale", "orderHandlingSoldNotDelivered",
        "orderHandlingDeliveries", "productsProducts", "productsPricelists",
        "purchaseAndReceivementPurchases", "purchaseAndReceivementReceivement",
        "purchaseAndReceivementCustomerReservations", "purchaseAndReceivementInternalPurchase",
        "purchaseAndReceivementRmaOrders", "purchaseAndReceivementSuppliers", "customersCustomers",
        "customersCustomerGroups", "campaigns", "service" };
    // Compares the count only: 15 names require service to be 14 and the last value. Two names in
    // the wrong order would still compile.
    static_assert(std::size(names) == int(AppPageENUM::service) + 1);
    return QStringLiteral("AppPageENUM.") + QLatin1StringView(names[int(page)]);
}

// The query " REP " becomes "rep" and matches "Reports". A query of spaces only becomes empty
// text, which every title contains. A result without an item matches nothing.
bool AppMenuItemSearchResult::isMatch(const QString &query) const
{
    return item && item->title.trimmed().toLower().contains(query.trimmed().toLower());
}

void AppMenuItems::setMenuItems(std::optional<QList<Handling>> handlings)
{
    auto &t = tree();
    // An empty list replaces the stored handlings; only an absent one keeps them.
    if (handlings)
        t.handlings = std::move(*handlings);
    // Recorded with every build, since current() compares it with the language in force and would
    // otherwise rebuild on each read.
    t.languageCode = Localization::instance().languageCode();
    t.definitions = buildTree(t.handlings);
    // The old entries are dropped before indexing, or titles of the previous language would still
    // be found.
    t.pageMap.clear();
    t.searchOrder.clear();
    t.searchIndex.clear();
    indexTree(t.definitions, nullptr);
}

namespace {
// The tree as it is read: one built before a language change still spoke
// the old language (the app bar's page title did after a language was
// saved), so it is built again in the language in force.
const MenuTree &current()
{
    // A reference to the holder, so after the rebuild below it already shows the new tree. An
    // empty tree is left alone: before the first build, and after a reset, readers get empty
    // results.
    const MenuTree &t = tree();
    if (!t.definitions.isEmpty() && t.languageCode != Localization::instance().languageCode())
        AppMenuItems::setMenuItems();
    return t;
}
} // namespace

// The list belongs to the holder and its contents change with the next build. Copy it to keep the
// entries beyond that.
const QList<AppMenuItemPtr> &AppMenuItems::definitions()
{
    return current().definitions;
}

AppMenuItemPtr AppMenuItems::getPageNavigationItem()
{
    return pageEntry(AppPageENUM::sale);
}

// Null when the tree has no such page entry, as for campaigns or service while their extension is
// not active.
AppMenuItemPtr AppMenuItems::pageEntry(AppPageENUM page)
{
    return current().pageMap.value(int(page));
}

QString AppMenuItems::pageTitle(AppPageENUM page, const QString &chosenAs)
{
    const AppMenuItemPtr entry = pageEntry(page);
    return entry ? entry->title : chosenAs;
}

QList<AppMenuItemSearchResult> AppMenuItems::search(const QString &query)
{
    constexpr int kMaxResults = 6;
    QList<AppMenuItemSearchResult> results;
    const auto &t = current();
    for (const QString &title : t.searchOrder) {
        // On a const hash this lookup inserts nothing and returns a value, whose life the
        // reference extends to the end of the loop body.
        const AppMenuItemSearchResult &result = t.searchIndex[title];
        if (result.isMatch(query))
            results << result;
        // Checked after each title, so the search ends with the sixth hit, and hits earlier in the
        // tree win over later ones.
        if (results.size() == kMaxResults)
            break;
    }
    return results;
}

QList<AppMenuItemPtr> AppMenuItems::findPathToPage(AppPageENUM page)
{
    QList<AppMenuItemPtr> path;
    if (!findPath(current().definitions, page, path))
        path.clear();
    return path;
}

// The handlings go as well, so a following setMenuItems() without an argument builds no handling
// buttons. Entries held elsewhere live on through their shared pointers.
void AppMenuItems::reset()
{
    tree() = MenuTree {};
}
