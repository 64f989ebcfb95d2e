#pragma once
// The search screen body of every infinite-scroll search: the search bar
// with its filter button and the screen's buttons, the toolbar for marked
// items, the found line, the results (InfinitePaginationListViewBody) and
// the keys of the rows under them while a row has the focus.
//
//   auto *view = makeInfinitePaginationListView(
//       std::make_unique<OrderSearchCubit>(...),
//       { .foundText = &AppLocalizations::foundOrders, .onFilterPressed = [=] { openFilter(); } },
//       [](const InfinitePaginationItemBuilderData<Order> &row) { return orderRow(row); });
//
// The view owns its search state holder; a screen that changed an item calls
// InfinitePaginationListView::of(widget)->refreshResults().

#include "data/support/flows/start_flow.h"
#include "features/paging/global_list_item.h"
#include "features/paging/infinite_pagination_list_view_body.h"
#include "features/paging/paging_controller.h"
#include "l10n/formatting.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class GlobalButtonBody;
class GlobalCountBubbleWidget;
class GlobalTextFieldSearchWidget;
class GlobalTouchSwitchWidget;
class QHBoxLayout;
class QLabel;

// What a row builder is given.
template <class T> struct InfinitePaginationItemBuilderData {
    T item;
    int index = 0; // among the marked items in the marked-only view
    bool isSelected = false;
    std::function<void(bool clearSelectedItems)> onRefreshResults = {};

    template <class U> InfinitePaginationItemBuilderData<U> copyWith(U other) const
    {
        return { std::move(other), index, isSelected, onRefreshResults };
    }
};

struct InfinitePaginationListViewArgs {
    QString noResultsText = {};
    bool fetchFirstPageOnInit = true;
    // Search data.
    QString hintText = {}; // "Search" when empty
    std::function<void()> onFilterPressed = {};
    // The filter button repeated under "No more results"; off where the
    // one beside the search stays in view above the empty list (a tab of
    // a card).
    bool filterUnderNoResults = true;
    std::function<void(const QString &)> onSubmitted = {};
    bool hideSearchField = false;
    bool narrowFilterGap = false;
    bool resetOnSearchCleared = false;
    std::function<void()> onArrowLeft = {};
    bool autofocusSearch = false;
    // The found line, worded by the total ("Found 3 orders"); none without it.
    CountedMessage foundText = nullptr;
    // The keys the rows understand, shown under the list while a row has the focus.
    QList<QPair<ShortcutConfig, QString>> itemShortcutHints = {};
    // Marking: the marked-items toolbar's buttons; without them nothing is
    // shown or bound for marked items.
    std::function<QList<QWidget *>()> selectionActions = {};
    bool disableSelectAll = false;
    // The screen's buttons beside the search bar.
    std::function<QList<QWidget *>()> actions = {};
    // The screen's own keys.
    QList<ShortcutBinding> extraShortcuts = {};
    // Rows with fields to edit: the current row is worked in place (see
    // PagedRowsView).
    bool editableRows = false;
    // Rows of differing heights: the kind of a row of the paging model (see
    // PagedListBodySource::rowKind).
    std::function<int(int row)> rowKind = {};
    // Rows that wrap at their width take their own heights as they are
    // shown (see PagedListBodySource::rowFollowsWidth).
    std::function<bool(int row)> rowFollowsWidth = {};
    // Editable rows: the current row moves on in the same widgets (see
    // PagedListBodySource::refillRow and rowLook).
    std::function<bool(GlobalListItem *made, int row)> refillRow = {};
    std::function<QString(int row)> rowLook = {};
    // What the header shows: it is kept while this stays the same (see
    // PagedListBodySource::headerLook).
    std::function<QString()> headerLook = {};
};

// The typed side, filled by makeInfinitePaginationListView.
struct InfinitePaginationListViewHooks {
    PagedListBodySource body;
    std::function<void(const QString &)> onQueryChanged = {};
    std::function<void()> onSearchCleared = {};
    std::function<void()> onSearchCanceled = {};
    std::function<void(bool)> onRefreshResults = {};
    std::function<void()> onAllItemsSelectionToggled = {};
    std::function<void()> onToggleOnlyDisplaySelectedItems = {};
    std::function<int()> activeFilterCount = {};
    std::function<bool()> isAnyFilterShown = {};
    std::function<int()> totalCount = {};
    std::function<int()> selectedCount = {};
    std::function<QString()> searchText = {};
};

class InfinitePaginationListView final : public QWidget {
    Q_OBJECT
public:
    InfinitePaginationListView(CubitBase *stateHolder, InfinitePaginationListViewHooks hooks,
        InfinitePaginationListViewArgs args, QWidget *parent = nullptr);
    // Stops following the focus before the rows go: deleting a focused row
    // moves the focus, and the hints row would be read half destroyed.
    ~InfinitePaginationListView() override;

    // The nearest view around the widget; none outside one.
    static InfinitePaginationListView *of(QWidget *widget);
    void refreshResults();

    CubitBase *stateHolder() const { return m_stateHolder; }
    GlobalTextFieldSearchWidget *searchField() const { return m_search; }
    InfinitePaginationListViewBody *body() const { return m_body; }
    QLabel *foundLine() const { return m_found; }
    QWidget *markedToolbar() const { return m_toolbar; }
    QWidget *hintsRow() const { return m_hints; }

private:
    void render();
    void renderToolbar();
    void onArrowUpFromFirstRow();
    bool markingActive() const;

    CubitBase *m_stateHolder;
    InfinitePaginationListViewHooks m_hooks;
    InfinitePaginationListViewArgs m_args;
    GlobalTextFieldSearchWidget *m_search = nullptr;
    GlobalButtonBody *m_filterButton = nullptr;
    GlobalCountBubbleWidget *m_filterCount = nullptr;
    QWidget *m_toolbar;
    QHBoxLayout *m_toolbarRow;
    int m_toolbarCount = -1;
    GlobalTouchSwitchWidget *m_onlyMarked = nullptr;
    QLabel *m_found;
    InfinitePaginationListViewBody *m_body;
    QWidget *m_hints;
    QMetaObject::Connection m_followsFocus;
};

// Builds the view over a search state holder it takes over.
template <class C, class RowBuilder>
InfinitePaginationListView *makeInfinitePaginationListView(std::unique_ptr<C> owned,
    InfinitePaginationListViewArgs args, RowBuilder itemBuilder,
    std::function<QWidget *(bool allSelected, std::function<void()> toggleAll)> headerBuilder = {},
    QWidget *parent = nullptr)
{
    using T = typename C::Item;
    C *cubit = owned.release();
    auto *paging = new PagingController<T>(cubit);
    InfinitePaginationListViewHooks hooks;
    auto refresh = [cubit](bool clear) { cubit->onRefreshResults(clear); };
    hooks.body.model = paging;
    hooks.body.stateHolder = cubit;
    hooks.body.status = [cubit] { return cubit->state().status; };
    hooks.body.onlyDisplaySelectedItems
        = [cubit] { return cubit->state().onlyDisplaySelectedItems; };
    hooks.body.selectedCount = [cubit] { return cubit->state().selectedItemsCount(); };
    hooks.body.marksSignature = [cubit] {
        QStringList ids;
        for (const auto &item : cubit->state().selectedItems)
            ids << cubit->itemId(item);
        return ids.join(QLatin1Char('\n'));
    };
    hooks.body.buildRow
        = [cubit, paging, itemBuilder, refresh](int row, bool marked) -> GlobalListItem * {
        const auto &s = cubit->state();
        const T &item = marked ? s.selectedItems.at(row) : paging->item(row);
        return itemBuilder(
            InfinitePaginationItemBuilderData<T> { item, row, s.isItemSelected(item), refresh });
    };
    hooks.body.resultHasItems = [cubit] { return !cubit->state().result.items.isEmpty(); };
    if (headerBuilder)
        hooks.body.buildHeader = [cubit, headerBuilder] {
            return headerBuilder(cubit->state().isAllItemsSelected(),
                [cubit] { cubit->onAllItemsSelectionToggled(); });
        };
    hooks.body.retry = [cubit] { startFlow(cubit, cubit->onRetryFailedPage()); };
    hooks.body.activeFilterCount = [cubit] { return cubit->state().filter.activeCount(); };
    hooks.body.hasShownFilter = [cubit] { return cubit->state().filter.isAnyShown(); };
    hooks.onQueryChanged = [cubit](const QString &text) { cubit->onQueryChanged(text); };
    hooks.onSearchCleared = [cubit] { cubit->onSearchCleared(); };
    hooks.onSearchCanceled = [cubit] { cubit->onSearchCanceled(); };
    hooks.onRefreshResults = refresh;
    hooks.onAllItemsSelectionToggled = [cubit] { cubit->onAllItemsSelectionToggled(); };
    hooks.onToggleOnlyDisplaySelectedItems = [cubit] { cubit->onToggleOnlyDisplaySelectedItems(); };
    hooks.activeFilterCount = hooks.body.activeFilterCount;
    hooks.isAnyFilterShown = hooks.body.hasShownFilter;
    hooks.totalCount = [cubit] { return cubit->state().totalCount; };
    hooks.selectedCount = hooks.body.selectedCount;
    hooks.searchText = [cubit] { return cubit->state().searchText; };
    const bool fetchFirst = args.fetchFirstPageOnInit;
    auto *view = new InfinitePaginationListView(cubit, std::move(hooks), std::move(args), parent);
    cubit->setParent(view);
    installResultListeners(cubit, paging, {});
    if (fetchFirst)
        startFlow(cubit, cubit->onFetchFirstPage());
    return view;
}
