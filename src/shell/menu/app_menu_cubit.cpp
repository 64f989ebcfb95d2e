/*
 * Holds which folders are open in one menu and what is typed into its search, and answers each
 * change with a freshly emitted state. Opening or leaving a folder clears the query and its hits,
 * while typing keeps the open folders. When the tree has been rebuilt, the open folders are looked
 * up again through a page they contain, because the new entries are different objects.
 */
#include "shell/menu/app_menu_cubit.h"

#include "l10n/localizations.h"

namespace {

// A page somewhere below the folder, the mark by which the same folder is
// found in a tree built in another language.
std::optional<AppPageENUM> pageBelow(const AppMenuItemPtr &folder)
{
    // Depth first, so the first page in tree order is the mark. A folder holding only buttons
    // gives none.
    for (const AppMenuItemPtr &child : folder->children) {
        if (child->type == AppMenuItemType::page && child->page)
            return child->page;
        if (child->type == AppMenuItemType::folder) {
            if (const auto page = pageBelow(child))
                return page;
        }
    }
    return std::nullopt;
}

QList<AppMenuItemPtr> sameFoldersInTheNewTree(const QList<AppMenuItemPtr> &stack)
{
    if (stack.isEmpty())
        return {};
    // The innermost folder is enough, since the path to a page below it also names the folders
    // around it.
    const auto page = pageBelow(stack.constLast());
    if (!page)
        return {};
    QList<AppMenuItemPtr> path = AppMenuItems::findPathToPage(*page);
    // The path ends with the page's own entry, so two open folders need a path of at least three
    // entries, of which the first two are kept.
    if (path.size() <= stack.size())
        return {};
    return path.mid(0, stack.size());
}

} // namespace

AppMenuState AppMenuState::copyWith(QString newQuery, QList<AppMenuItemSearchResult> results) const
{
    return { navigationStack, std::move(newQuery), std::move(results) };
}

QString AppMenuState::breadcrumbPath() const
{
    QStringList parts { t().menu() };
    for (const AppMenuItemPtr &folder : navigationStack)
        parts << folder->title;
    return parts.join(QStringLiteral(" > "));
}

AppMenuCubit::AppMenuCubit(QObject *parent)
    : Cubit(AppMenuState {}, parent)
{
}

void AppMenuCubit::onInit(std::optional<AppPageENUM> page)
{
    if (!page)
        return;
    QList<AppMenuItemPtr> path = AppMenuItems::findPathToPage(*page);
    if (path.isEmpty())
        return;
    // The last element is the page entry itself, and the stack holds only folders.
    path.removeLast();
    emitState({ std::move(path), {}, {} });
}

void AppMenuCubit::navigateToFolder(const AppMenuItemPtr &item)
{
    if (!item || item->type != AppMenuItemType::folder)
        return;
    auto stack = state().navigationStack;
    stack << item;
    emitState({ std::move(stack), {}, {} });
}

void AppMenuCubit::navigateBack()
{
    if (state().navigationStack.isEmpty())
        return;
    auto stack = state().navigationStack;
    stack.removeLast();
    emitState({ std::move(stack), {}, {} });
}

void AppMenuCubit::onMenuItemsReplaced(const QString &query)
{
    auto results
        = query.isEmpty() ? QList<AppMenuItemSearchResult> {} : AppMenuItems::search(query);
    // The old folders are still readable here, as the stack's shared pointers keep them alive
    // after the tree has replaced them.
    emitState({ sameFoldersInTheNewTree(state().navigationStack), query, std::move(results) });
}

void AppMenuCubit::onSearchChanged(const QString &query)
{
    auto results
        = query.isEmpty() ? QList<AppMenuItemSearchResult> {} : AppMenuItems::search(query);
    emitState(state().copyWith(query, std::move(results)));
}
