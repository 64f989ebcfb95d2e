#pragma once
// The main menu as a tree: folders holding entries, pages that become the
// frame's active page, buttons that run an action, and two layout entries.
// The tree is built once per sign-in with the tenant's handlings, and again
// in the new language when a menu notices the language changed; beside it
// the holder keeps a page map (page to entry) and a search index (title to
// entry). Entries are compared by identity.
//
//   AppMenuItems::setMenuItems(handlings.items);   // after sign-in
//   AppMenuItems::setMenuItems();                  // same handlings, current language
//   AppMenuItems::search(QStringLiteral("report")); // at most six hits

#include "data/models/orders/handling_model.h"
#include "shell/frame/app_page.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct AppSession;

enum class AppMenuItemType { folder, page, button, spacer, divider };
// "AppMenuItemType.folder".
QString appMenuItemTypeName(AppMenuItemType type);

struct AppMenuItem;
using AppMenuItemPtr = std::shared_ptr<const AppMenuItem>;
// Given the widget of the entry's row and the session of the menu that
// shows the entry (the tree outlives any one session, so it keeps none).
using AppMenuAction = std::function<void(QWidget *context, AppSession &session)>;
using AppMenuTrailingBuilder = std::function<QWidget *(QWidget *context, AppSession &session)>;

struct AppMenuItem {
    QString title; // "" for the spacer and the divider
    AppMenuItemType type = AppMenuItemType::button;
    std::optional<AppPageENUM> page; // page entries only
    QList<AppMenuItemPtr> children; // folders only
    AppMenuAction onPressed; // buttons only
    AppMenuTrailingBuilder menuItemTrailingBuilder; // a view at the end of the row
    AppPageBuilder pageBuilder; // page entries only

    static AppMenuItemPtr makePage(AppPageBuilder builder, AppPageENUM page, QString title,
        AppMenuTrailingBuilder trailing = {});
    static AppMenuItemPtr makeButton(
        AppMenuAction onPressed, QString title, AppMenuTrailingBuilder trailing = {});
    static AppMenuItemPtr makeFolder(QList<AppMenuItemPtr> children, QString title);
    // The entry of a section whose tenant extension is not active: a button
    // opening the not-available dialog, "Not activated" at its end.
    static AppMenuItemPtr unavailablePage(QString title);
    static AppMenuItemPtr spacer();
    static AppMenuItemPtr divider();

    bool isSearchable() const
    {
        return type == AppMenuItemType::page || type == AppMenuItemType::button;
    }
    // A page entry of that page, or a folder holding one at any depth.
    bool hasChildPage(std::optional<AppPageENUM> target) const;
    AppPagePtr asPage() const { return AppPage::fromAppMenuNavigationItem(*this); }
};

struct AppMenuItemSearchResult {
    AppMenuItemPtr item;
    AppMenuItemPtr parent; // the folder that holds it; null at the top level

    // The title, trimmed and in lower case, contains the query, trimmed and
    // in lower case.
    bool isMatch(const QString &query) const;
    bool operator==(const AppMenuItemSearchResult &) const = default;
};

class AppMenuItems {
public:
    AppMenuItems() = delete;

    // Absent handlings reuse those of the previous build. Titles are read in
    // the language in force now; so are the extension switches.
    static void setMenuItems(std::optional<QList<Handling>> handlings = std::nullopt);
    static const QList<AppMenuItemPtr> &definitions();
    // The sale page entry; null before the first build.
    static AppMenuItemPtr getPageNavigationItem();
    static AppMenuItemPtr pageEntry(AppPageENUM page);
    // The page's entry title in the language in force now; chosenAs when
    // the tree holds no entry for it.
    static QString pageTitle(AppPageENUM page, const QString &chosenAs);
    static QList<AppMenuItemSearchResult> search(const QString &query);
    // The folders leading to the page followed by its entry; empty when
    // the tree does not hold it.
    static QList<AppMenuItemPtr> findPathToPage(AppPageENUM page);
    // Forgets the tree, for tests.
    static void reset();
};
