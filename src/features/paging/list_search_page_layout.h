#pragma once
// The page-numbered list: an optional search field and create button, a
// table header, the rows of the current page, the pager, and the loading,
// error and empty states. Arrow Left and Right change the page, Arrow Down
// on the last row loads the next one, the activator with N creates. The
// page size fits the result area: the first time it is measured, the rows
// that fit (its height over the table row height, rounded down) minus one.
//
//   auto *layout = makeListSearchPageLayout(cubit, {
//       .header = new GlobalTableHeaderWidget(columns),
//       .search = { .enabled = true, .hintText = t().search() },
//       .rows = { .cellsBuilder = [](const Supplier &s, bool focused) { return cells(s); } } });

#include "data/support/flows/start_flow.h"
#include "data/support/search/pagination_search_cubit.h"
#include "ui/tables/global_table.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalButtonBody;
class GlobalTextFieldSearchWidget;
class QLabel;
class QStackedWidget;
class QVBoxLayout;

// What the create and edit dialogs answer: whether the list must reload.
struct ListSearchPageLayoutModalResult {
    bool refresh = false;
};

// Page n of m with the neighbouring pages, clickable (not focusable).
class GlobalSearchResultsPagerWidget final : public QWidget {
    Q_OBJECT
public:
    GlobalSearchResultsPagerWidget(int current, int total, std::optional<int> previous,
        std::optional<int> next, std::function<void()> onPrevious, std::function<void()> onNext,
        QWidget *parent = nullptr);
    QWidget *previousPart() const { return m_previous; }
    QWidget *nextPart() const { return m_next; }
    QString centreText() const;
    QString tipText() const;

private:
    QWidget *m_previous;
    QWidget *m_next;
    QLabel *m_centre;
    QLabel *m_tip;
};

// The layout's view of its page-numbered search, whatever the item type.
struct ListSearchPageHooks {
    CubitBase *stateHolder = nullptr;
    std::function<AsyncStatus()> status = {};
    std::function<QString()> error = {};
    std::function<int()> itemCount = {}; // on the current page
    std::function<int()> currentPage = {};
    std::function<int()> totalPages = {};
    std::function<std::optional<int>()> previousPage = {};
    std::function<std::optional<int>()> nextPage = {};
    std::function<QString()> query = {};
    std::function<GlobalTableRowWidget::Args(int row)> rowArgs = {}; // cells and keys of a row
    std::function<void(int)> setPageSize = {};
    std::function<void(const QString &)> submit = {};
    std::function<void()> nextPageAction = {};
    std::function<void()> previousPageAction = {};
    std::function<void()> refreshCurrentPage = {};
    std::function<void()> resetSearch = {};
};

struct ListSearchPageLayoutArgs {
    // With a search field shown, the first load leaves the focus in the
    // field (the page opens ready for typing); the loads after it move it
    // to the first row.
    bool autofocusFirstRow = false;
    // A later load takes the focus to its first row only when the focus was
    // in the list (or nowhere) as it started, not from a filter beside it.
    bool reloadsKeepOutsideFocus = false;
    GlobalTableHeaderWidget *header = nullptr; // taken over
    // Create action: yields whether to reload.
    std::function<QCoro::Task<std::optional<ListSearchPageLayoutModalResult>>(QWidget *)> create
        = {};
    struct Search {
        bool enabled = false;
        QString hintText = {};
    } search = {};
    QWidget *leadingButton = nullptr; // left of the search field, taken over
    QMargins insets = {};
};

class ListSearchPageLayoutWidget final : public QWidget {
    Q_OBJECT
public:
    ListSearchPageLayoutWidget(
        ListSearchPageHooks hooks, ListSearchPageLayoutArgs args, QWidget *parent = nullptr);

    GlobalTextFieldSearchWidget *searchField() const { return m_search; }
    GlobalButtonBody *createButton() const { return m_create; }
    QList<GlobalTableRowWidget *> rows() const { return m_rows; }
    // The rule of the first measured height; at least one row.
    static int pageSizeFor(double areaHeight, double rowHeight);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void render();
    void runCreate();
    using CreateAction = decltype(ListSearchPageLayoutArgs::create);
    static QCoro::Task<> createAndRefresh(
        QPointer<ListSearchPageLayoutWidget> self, CreateAction create);
    KeyResult onRowKey(int row, const QKeyEvent &event);

    ListSearchPageHooks m_hooks;
    ListSearchPageLayoutArgs m_args;
    GlobalTextFieldSearchWidget *m_search = nullptr;
    GlobalButtonBody *m_create = nullptr;
    QWidget *m_area;
    QStackedWidget *m_stack;
    QWidget *m_loading;
    QWidget *m_error = nullptr;
    QWidget *m_empty = nullptr;
    QWidget *m_page;
    QVBoxLayout *m_rowColumn;
    QList<GlobalTableRowWidget *> m_rows = {};
    GlobalSearchResultsPagerWidget *m_pager = nullptr;
    bool m_pageSizeSent = false;
    bool m_focusFirstRow = false;
    // The query the list last showed the results of.
    QString m_shownQuery;
    bool m_focusInsideAtLoad = true;
    AsyncStatus m_lastStatus = AsyncStatus::idle;
};

// Builds the layout over a page-numbered search state holder (not owned).
template <class C, class CellsBuilder>
ListSearchPageLayoutWidget *makeListSearchPageLayout(C *cubit, ListSearchPageLayoutArgs args,
    CellsBuilder cellsBuilder, std::function<void(int row)> onSelect = {},
    QWidget *parent = nullptr)
{
    ListSearchPageHooks h;
    h.stateHolder = cubit;
    h.status = [cubit] { return cubit->state().itemList.status; };
    h.error = [cubit] { return cubit->state().itemList.error.value_or(QString()); };
    h.itemCount = [cubit] {
        return cubit->state().hasAnswer() ? int(cubit->state().itemList.data->items.size()) : 0;
    };
    h.currentPage = [cubit] { return cubit->state().currentPage(); };
    h.totalPages = [cubit] { return cubit->state().totalPageCount(); };
    h.previousPage = [cubit] { return cubit->state().prevPageNumber(); };
    h.nextPage = [cubit] { return cubit->state().nextPageNumber(); };
    h.query = [cubit] { return cubit->state().query; };
    h.rowArgs = [cubit, cellsBuilder, onSelect](int row) {
        GlobalTableRowWidget::Args a;
        a.cells = cellsBuilder(cubit->state().itemList.data->items.at(row));
        if (onSelect)
            a.onTap = [onSelect, row] { onSelect(row); };
        return a;
    };
    // The loads run as flows of the state holder: a task left unawaited
    // would lose its failure.
    h.setPageSize = [cubit](int size) { startFlow(cubit, cubit->onSetPageSize(size)); };
    h.submit = [cubit](const QString &q) { startFlow(cubit, cubit->onQuerySubmitted(q)); };
    h.nextPageAction = [cubit] { startFlow(cubit, cubit->onFetchNextPage()); };
    h.previousPageAction = [cubit] { startFlow(cubit, cubit->onFetchPreviousPage()); };
    h.refreshCurrentPage = [cubit] { startFlow(cubit, cubit->onRefreshCurrentPage()); };
    h.resetSearch = [cubit] { startFlow(cubit, cubit->onResetSearch()); };
    return new ListSearchPageLayoutWidget(std::move(h), std::move(args), parent);
}
