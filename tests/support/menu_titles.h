#pragma once
// What a walk types into the main menu's search to reach a page: the
// title of its entry, wherever in the tree it sits.

#include "shell/menu/app_menu_items.h"

#include <QString>

namespace testing {

inline QString menuTitleOfPage(const QList<AppMenuItemPtr> &items, AppPageENUM page)
{
    for (const AppMenuItemPtr &item : items) {
        if (item->type == AppMenuItemType::page && item->page == page)
            return item->title;
        if (item->type == AppMenuItemType::folder) {
            const QString found = menuTitleOfPage(item->children, page);
            if (!found.isEmpty())
                return found;
        }
    }
    return {};
}

} // namespace testing
