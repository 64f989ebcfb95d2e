#pragma once
// The navigation of one open menu: the folders opened from the top level,
// the search text and its hits. Each menu view makes its own.

#include "data/support/cubit/cubit.h"
#include "shell/menu/app_menu_items.h"

struct AppMenuState {
    QList<AppMenuItemPtr> navigationStack; // outermost first; empty at the top
    QString query;
    QList<AppMenuItemSearchResult> searchResults;

    // Keeps the open folders.
    AppMenuState copyWith(QString query, QList<AppMenuItemSearchResult> results) const;
    // "Menu", or "Menu > Reports" with the reports folder open.
    QString breadcrumbPath() const;
    bool operator==(const AppMenuState &) const = default;
};

class AppMenuCubit : public Cubit<AppMenuState> {
    Q_OBJECT
public:
    explicit AppMenuCubit(QObject *parent = nullptr);

    // Opens the folders that hold the page; nothing for none, a page the
    // tree does not hold, or one at the top level.
    void onInit(std::optional<AppPageENUM> page);
    // Entries that are not folders are ignored.
    void navigateToFolder(const AppMenuItemPtr &item);
    void navigateBack();
    void onSearchChanged(const QString &query);
    // The tree was built again (in another language): the open folders and
    // the hits of the query are taken from the new tree, so that no title
    // of the old language stays on screen.
    void onMenuItemsReplaced(const QString &query);
};
