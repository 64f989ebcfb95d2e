#pragma once
// The base of every infinite-scroll search: typed text becomes debounced
// search runs, pages are fetched through the one operation a subclass
// implements (fetchQuery), and the answers accumulate in one
// PaginatedSearchState.
//
//   class OrderSearchCubit
//       : public InfinitePaginationSearchCubit<Order, OrderListResponse, OrderFilter> {
//       QCoro::Task<OrderListResponse> fetchQuery(int page, std::optional<QString> query) override
//       {
//           // query given by typed runs only; else the state's searchText
//       }
//   };
//
// Ordering rules, all on the one event loop:
// - only the latest typed run may apply its answer; page requests neither
//   start nor apply while a run is in progress, and do not start while a
//   pause (typing or filter) is pending;
// - every new first page (typed text, filter, refresh, clear) opens a new
//   generation: answers of an older generation are dropped, and within one
//   generation each page is requested at most once, however often the list
//   asks for it. A failed page may be asked for again (retry).

#include "data/support/cubit/cubit.h"
#include "data/support/flows/start_flow.h"
#include "data/support/search/paginated_search_state.h"
#include "data/support/search/search_debounce.h"
#include "data/support/search/search_run.h"
#include "l10n/formatting.h"

#include <QCoroTask>
#include <QSet>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

template <class T, class R, class F>
class InfinitePaginationSearchCubit : public Cubit<PaginatedSearchState<T, F>> {
public:
    using State = PaginatedSearchState<T, F>;
    using Item = T;
    using Response = R;
    using Filter = F;
    using ItemId = std::function<QString(const T &)>;

    // Typed text changed: lower-cased and trimmed, it searches after the pause.
    void onQueryChanged(const QString &text)
    {
        qCDebug(lcInfinitePaginationSearch).noquote() << QStringLiteral("onQueryChanged: ") + text;
        const QString query = text.toLower().trimmed();
        // Answers to pages of the old text must not land on the new one.
        newGeneration();
        const SearchRun run = m_runs.start(query);
        m_searchDebounce->run([this, run] { startFlow(this, executeRun(run)); });
    }

    QCoro::Task<> onFetchFirstPage() { return onFetchPage(1); }

    // One page. Page 1 starts a new generation; a later page is asked for at
    // most once per generation.
    // By hand: the paged status is a course of its own (first page, next pages, their errors).
    QCoro::Task<> onFetchPage(int page)
    {
        if (isSearchRunInProgress())
            co_return;
        const QString prefix = QStringLiteral("onFetchPage: %1, state.searchText: %2")
                                   .arg(page)
                                   .arg(this->state().searchText);
        qCDebug(lcInfinitePaginationSearch).noquote() << prefix;
        const QString searchText = this->state().searchText;
        if (debouncing()) {
            qCDebug(lcInfinitePaginationSearch).noquote()
                << QStringLiteral("onFetchPage: %1 - _filterChangeDebouncer.isRunning: %2 || "
                                  "_searchDebouncer.isRunning: %3")
                       .arg(page)
                       .arg(m_filterDebounce->isRunning())
                       .arg(m_searchDebounce->isRunning());
            co_return;
        }
        if (page == 1)
            newGeneration();
        else if (m_requestedPages.contains(page))
            co_return;
        m_requestedPages.insert(page);
        const int generation = m_generation;
        const auto alive = this->lifeGuard();

        qCDebug(lcInfinitePaginationSearch).noquote()
            << prefix + QStringLiteral(" - running copyWithNextPageSearching");
        this->emitState(this->state().copyWithNextPageSearching(page));
        std::exception_ptr failure;
        std::optional<R> answer;
        try {
            auto fetch = fetchQuery(page, std::nullopt);
            answer = co_await std::move(fetch);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!alive || generation != m_generation)
            co_return;
        if (failure) {
            // Not asked for yet, so the list's retry may ask again.
            m_requestedPages.remove(page);
            const QString message = exceptionMessage(failure);
            this->emitState(page == 1 ? this->state().copyWithFirstPageError(message)
                                      : this->state().copyWithNextPageError(message));
            co_return;
        }
        if (isSearchRunInProgress())
            co_return;
        if (debouncing() && this->state().searchText != searchText) {
            qCDebug(lcInfinitePaginationSearch).noquote() << prefix
                    + QStringLiteral(
                        " - a new search has been started while awaiting fetchQuery, returning");
            co_return;
        }
        qCDebug(lcInfinitePaginationSearch).noquote()
            << prefix + QStringLiteral(" - running copyWithSuccess");
        this->emitState(this->state().copyWithSuccess(answer->items, answer->paging.totalCount));
        m_runs.writeStatistics();
    }

    // After a failed later page: fetches it again (the list's retry).
    QCoro::Task<> onRetryFailedPage()
    {
        if (this->state().status != PaginatedSearchStatus::nextPageError)
            return onFetchFirstPage();
        return onFetchPage(this->state().pageNumber);
    }

    // An equal filter changes nothing; another one shows at once and
    // searches after the pause.
    void onFilterChanged(F filter)
    {
        if (filter == this->state().filter)
            return;
        newGeneration();
        this->emitState(this->state().copyWithFilter(std::move(filter)));
        m_filterDebounce->run([this] { startFlow(this, onFetchFirstPage()); });
    }
    void onFilterReset() { onFilterChanged(this->state().initialFilter); }

    void onRefreshResults(bool clearSelectedItems = false)
    {
        if (clearSelectedItems)
            this->emitState(this->state().copyWithSelectedItems({}));
        if (!this->state().searchText.isEmpty())
            onQueryChanged(this->state().searchText);
        else
            startFlow(this, onFetchFirstPage());
    }

    // A column header chose a sort: search again with it.
    void onSortChanged(std::optional<QString> sortBy, std::optional<SortDirectionENUM> direction)
    {
        this->emitState(this->state().copyWithSort(std::move(sortBy), direction));
        onRefreshResults();
    }

    // Back to the start with the current filter: results, marks and sort
    // direction go, nothing is requested.
    void onSearchCleared()
    {
        newGeneration();
        m_searchDebounce->cancel();
        m_runs.cancelLatest(QStringLiteral("search cleared"));
        this->emitState(State::initial(this->state().filter, this->state().sortBy));
    }

    // The search field hands the text to the screen instead: the pending
    // search is dropped and what is loaded counts as the whole result.
    void onSearchCanceled()
    {
        m_searchDebounce->cancel();
        m_filterDebounce->cancel();
        // The run whose start was just cancelled would otherwise stay in
        // progress and hold back every page request.
        m_runs.cancelLatest(QStringLiteral("search canceled"));
        newGeneration();
        auto s = this->state();
        s.status = PaginatedSearchStatus::success;
        s.result.totalCount = int(s.result.items.size());
        s.result.isLastPage = true;
        s.result.nextPageNumber = 1;
        s.totalCount = s.result.totalCount;
        s.hasResultChanged = true;
        s.errorMessage.clear();
        s.onlyDisplaySelectedItems = false;
        this->emitState(std::move(s));
    }

    void onItemSelectionToggled(const T &item)
    {
        auto selected = this->state().selectedItems;
        if (this->state().isItemSelected(item))
            selected.removeAll(item);
        else
            selected << item;
        this->emitState(this->state().copyWithSelectedItems(std::move(selected)));
    }
    void onAllItemsSelectionToggled()
    {
        if (this->state().isAllItemsSelected())
            this->emitState(this->state().copyWithSelectedItems({}));
        else
            this->emitState(this->state().copyWithSelectedItems(this->state().result.items));
    }
    void onToggleOnlyDisplaySelectedItems()
    {
        this->emitState(this->state().copyWithOnlyDisplaySelectedItems(
            !this->state().onlyDisplaySelectedItems));
    }

    const QList<SearchRun> &searchRuns() const { return m_runs.runs(); }
    std::optional<SearchRun> latestSearchRun() const { return m_runs.latest(); }
    bool isSearchRunInProgress() const { return m_runs.isInProgress(); }
    QString itemId(const T &item) const { return m_itemId ? m_itemId(item) : QString(); }

protected:
    InfinitePaginationSearchCubit(ItemId itemId, F initialFilter, QString initialSearchText = {},
        std::optional<QString> sortBy = std::nullopt, QObject *parent = nullptr)
        : Cubit<State>(State::initial(std::move(initialFilter), std::move(sortBy),
                           std::move(initialSearchText)),
            parent)
        , m_itemId(std::move(itemId))
        , m_searchDebounce(SearchDebounce::create())
        , m_filterDebounce(SearchDebounce::create())
    {
    }

    // One page from the backend with the state's filter and sort; query is
    // given by typed runs only, else the state's searchText applies.
    virtual QCoro::Task<R> fetchQuery(int pageNumber, std::optional<QString> query) = 0;

    void onClose() override
    {
        m_searchDebounce->cancel();
        m_filterDebounce->cancel();
    }

private:
    bool debouncing() const
    {
        return m_filterDebounce->isRunning() || m_searchDebounce->isRunning();
    }
    void newGeneration()
    {
        ++m_generation;
        m_requestedPages.clear();
    }

    // By hand: a newer search overtakes it, and its failure shows until that one answers.
    QCoro::Task<> executeRun(SearchRun run)
    {
        qCDebug(lcInfinitePaginationSearch).noquote()
            << run.line() + QStringLiteral(" debounced execution starting");
        if (!m_runs.isCurrent(run)) {
            m_runs.markCancelled(run, QStringLiteral("superseded by newer search"));
            co_return;
        }
        const auto alive = this->lifeGuard();
        newGeneration();
        m_requestedPages.insert(1);
        const int generation = m_generation;
        this->emitState(this->state().copyWithFirstPageSearching(run.query));
        std::exception_ptr failure;
        std::optional<R> answer;
        try {
            auto fetch = fetchQuery(1, run.query);
            answer = co_await std::move(fetch);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!alive)
            co_return;
        if (failure) {
            // A failure shows even when a newer run is on its way: the user
            // sees it until that run's answer replaces it.
            const QString message = exceptionMessage(failure);
            m_runs.markFailed(run, message);
            if (generation == m_generation || m_runs.isInProgress())
                this->emitState(this->state().copyWithFirstPageError(message));
            co_return;
        }
        if (!m_runs.isCurrent(run) || generation != m_generation) {
            m_runs.markCancelled(run, QStringLiteral("superseded during fetch"));
            co_return;
        }
        this->emitState(this->state().copyWithFirstPageSearching(run.query));
        this->emitState(this->state().copyWithSuccess(answer->items, answer->paging.totalCount));
        m_runs.markCompleted(run);
        m_runs.writeStatistics();
    }

    ItemId m_itemId;
    std::unique_ptr<SearchDebounce> m_searchDebounce;
    std::unique_ptr<SearchDebounce> m_filterDebounce;
    SearchRunLog m_runs;
    // By hand: the pages read belong to one search; a new search drops the answers of the last.
    int m_generation = 0;
    QSet<int> m_requestedPages;
};
