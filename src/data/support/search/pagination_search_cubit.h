#pragma once
// The state holder of the page-numbered lists (previous page, page n of m,
// next page). A subclass says how to fetch one page; only one fetch runs at a
// time. Queries and page moves asked for meanwhile are dropped; a filter
// change is not: the running fetch's answer, which belongs to the filter no
// longer held, is thrown away and the latest filter is fetched in its place,
// so the rows shown always match the filter shown.

#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QString>

#include <QCoroTask>

#include <optional>
#include <utility>
#include <variant>

template <class ListResponse, class Filter = std::monostate> struct PaginationSearchState {
    int pageSize = 10;
    QString query = {}; // of the last successful search
    AsyncData<ListResponse> itemList = {};
    std::optional<Filter> filter = {};

    bool operator==(const PaginationSearchState &) const = default;

    // Absent arguments keep the current value (the filter cannot be cleared).
    struct Changes {
        std::optional<int> pageSize = std::nullopt;
        std::optional<QString> query = std::nullopt;
        std::optional<AsyncData<ListResponse>> itemList = std::nullopt;
        std::optional<Filter> filter = std::nullopt;
    };
    PaginationSearchState copyWith(Changes c) const
    {
        return { c.pageSize.value_or(pageSize), c.query.value_or(query),
            c.itemList ? std::move(*c.itemList) : itemList,
            c.filter ? std::move(c.filter) : filter };
    }

    bool hasAnswer() const { return itemList.data.has_value(); }
    int currentPage() const { return hasAnswer() ? int(itemList.data->paging.pageNumber) : 1; }

    // 1 before the first answer; 0 for an empty answer.
    int totalPageCount() const
    {
        if (!hasAnswer())
            return 1;
        const auto &paging = itemList.data->paging;
        if (paging.totalCount == 0 || paging.pageSize == 0)
            return 0;
        return int((qint64(paging.totalCount) + paging.pageSize - 1) / paging.pageSize);
    }
    bool hasMultipleResultPages() const { return hasAnswer() && totalPageCount() > 1; }
    // None on the last page, and for an answer without pages.
    std::optional<int> nextPageNumber() const
    {
        if (currentPage() >= totalPageCount())
            return std::nullopt;
        return currentPage() + 1;
    }
    std::optional<int> prevPageNumber() const
    {
        if (!hasAnswer() || currentPage() <= 1)
            return std::nullopt;
        return currentPage() - 1;
    }
};

template <class ListResponse, class Filter = std::monostate>
class PaginationSearchCubit : public Cubit<PaginationSearchState<ListResponse, Filter>> {
public:
    using State = PaginationSearchState<ListResponse, Filter>;

    // Accepted once, when the list knows how many rows fit.
    QCoro::Task<> onSetPageSize(int pageSize)
    {
        if (m_pageSizeSet)
            co_return;
        m_pageSizeSet = true;
        this->emitState(this->state().copyWith({ .pageSize = pageSize }));
        co_await onQuerySubmitted(this->state().query, 1);
    }

    QCoro::Task<> onFetchFirstPage() { return onQuerySubmitted(QString(), 1); }

    QCoro::Task<> onQuerySubmitted(QString query, int pageNumber = 1)
    {
        if (busy())
            co_return;
        co_await run(std::move(query), pageNumber);
    }

    QCoro::Task<> onFetchNextPage()
    {
        if (busy() || !this->state().hasAnswer())
            co_return;
        const auto &paging = this->state().itemList.data->paging;
        if (qint64(paging.pageNumber) * paging.pageSize >= paging.totalCount)
            co_return;
        co_await fetchPage(int(paging.pageNumber) + 1);
    }

    QCoro::Task<> onFetchPreviousPage()
    {
        if (busy() || !this->state().hasAnswer() || this->state().currentPage() <= 1)
            co_return;
        co_await fetchPage(this->state().currentPage() - 1);
    }

    // Does nothing while a fetch runs.
    QCoro::Task<> onRefreshCurrentPage()
    {
        return onQuerySubmitted(this->state().query, this->state().currentPage());
    }

    QCoro::Task<> onFilterChanged(Filter filter)
    {
        this->emitState(this->state().copyWith({ .filter = std::move(filter) }));
        return fetchWithLatestFilter(1);
    }

    QCoro::Task<> onResetSearch()
    {
        this->emitState(this->state().copyWith({ .query = QString(), .filter = m_initialFilter }));
        return fetchWithLatestFilter(1, QString());
    }

    const std::optional<Filter> &initialFilter() const { return m_initialFilter; }

protected:
    explicit PaginationSearchCubit(
        std::optional<Filter> initialFilter = std::nullopt, QObject *parent = nullptr)
        : Cubit<State>(State { .filter = initialFilter }, parent)
        , m_initialFilter(std::move(initialFilter))
    {
    }

    // One page through the repository, with the state's page size and filter;
    // without a query, the state's query.
    virtual QCoro::Task<ListResponse> fetchQuery(int pageNumber, std::optional<QString> query) = 0;

    // For a subclass whose own operations change the held filter: fetches
    // the page with it at once, or, while a fetch runs, in that fetch's
    // place once it ends. Without a query, the query of the search shown
    // (or being run).
    QCoro::Task<> fetchWithLatestFilter(int pageNumber, std::optional<QString> query = std::nullopt)
    {
        if (busy()) {
            m_pending = Pending { pageNumber, query };
            co_return;
        }
        co_await run(query.value_or(this->state().query), pageNumber);
    }

private:
    struct Pending {
        int pageNumber = 1;
        std::optional<QString> query = std::nullopt;
    };

    bool busy() const { return this->state().itemList.isInProgress(); }

    // Without a query, a page of the current search, whose query the state
    // keeps as it is.
    // By hand: one read at a time; a page asked for meanwhile is read next, in its place.
    QCoro::Task<> run(std::optional<QString> query, int pageNumber)
    {
        const auto alive = this->lifeGuard();
        this->emitState(
            this->state().copyWith({ .itemList = AsyncData<ListResponse>::inProgress() }));
        for (;;) {
            m_running = query.value_or(this->state().query);
            // Named first: this compiler destroys a lambda built inside a
            // co_await expression twice.
            auto fetch = [this, pageNumber, query] { return fetchQuery(pageNumber, query); };
            auto result = co_await AsyncData<ListResponse>::guard(std::move(fetch));
            if (!alive)
                co_return;
            if (m_pending) {
                const Pending next = *std::exchange(m_pending, std::nullopt);
                pageNumber = next.pageNumber;
                query = next.query.value_or(m_running);
                continue;
            }
            if (result.isComplete() && query)
                this->emitState(
                    this->state().copyWith({ .query = *query, .itemList = std::move(result) }));
            else
                this->emitState(this->state().copyWith({ .itemList = std::move(result) }));
            co_return;
        }
    }

    QCoro::Task<> fetchPage(int pageNumber) { return run(std::nullopt, pageNumber); }

    std::optional<Filter> m_initialFilter;
    std::optional<Pending> m_pending;
    QString m_running;
    bool m_pageSizeSet = false;
};
