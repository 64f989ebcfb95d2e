#pragma once
// The state of an infinite-scroll search: the loaded pages, the filter, the
// sort, the marked items and the last error, as one value. The named copies
// below are the only ways the search engine changes it.

#include "data/support/enums/client_enums.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

enum class PaginatedSearchStatus {
    initial,
    firstPageSearching,
    firstPageError,
    nextPageSearching,
    nextPageError,
    success,
};
QString toString(PaginatedSearchStatus status); // "PaginatedSearchStatus.initial"

// The sort state a sortable column title shows.
enum class HeaderSortStateENUM { none, ascending, descending };
QString toString(HeaderSortStateENUM state); // "HeaderSortStateENUM.none"

// The loaded items of a search. Later pages append to one store that the
// states share, without copying the pages before: a state sees the first
// size() items of the store, so an older state stays as it was when a newer
// one appends. (A plain list would copy every loaded item on every page.)
template <class T> class LoadedItems {
public:
    LoadedItems() = default;
    LoadedItems(const QList<T> &items)
        : m_store(std::make_shared<QList<T>>(items))
        , m_size(items.size())
    {
    }

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    const T &at(qsizetype i) const { return std::as_const(*m_store).at(i); }
    const T &operator[](qsizetype i) const { return at(i); }
    const T &first() const { return at(0); }
    typename QList<T>::const_iterator begin() const
    {
        return m_store ? std::as_const(*m_store).begin() : typename QList<T>::const_iterator();
    }
    typename QList<T>::const_iterator end() const { return begin() + m_size; }
    QList<T> toList() const { return m_store ? m_store->mid(0, m_size) : QList<T>(); }
    operator QList<T>() const { return toList(); }

    LoadedItems appended(const QList<T> &more) const
    {
        if (!m_store)
            return LoadedItems(more);
        LoadedItems next = *this;
        // Another state appended past this one: branch off with a copy.
        if (m_store->size() != m_size)
            next.m_store = std::make_shared<QList<T>>(m_store->mid(0, m_size));
        next.m_store->append(more);
        next.m_size = m_size + more.size();
        return next;
    }

    bool operator==(const LoadedItems &other) const
    {
        if (m_size != other.m_size)
            return false;
        if (m_store == other.m_store || m_size == 0)
            return true;
        return std::equal(begin(), end(), other.begin());
    }

private:
    std::shared_ptr<QList<T>> m_store;
    qsizetype m_size = 0;
};

template <class T> struct PaginatedSearchResult {
    QList<T> lastPageItems = {};
    LoadedItems<T> items = {}; // every loaded item, in page order
    bool isLastPage = false; // the loaded count equals the total count
    int nextPageNumber = 1; // 1 once the last page is in
    int totalCount = 0;

    bool operator==(const PaginatedSearchResult &) const = default;
};

template <class T, class F> struct PaginatedSearchState {
    using Result = PaginatedSearchResult<T>;

    PaginatedSearchStatus status = PaginatedSearchStatus::initial;
    Result result = {};
    F filter = {};
    F initialFilter = {};
    std::optional<QString> sortBy = std::nullopt; // the backend's sort key
    std::optional<SortDirectionENUM> sortDirection = std::nullopt;
    int pageSize = 20;
    int pageNumber = 1; // requested last
    int firstPageNumber = 1;
    QString searchText = {};
    QString errorMessage = {};
    bool hasResultChanged = false;
    int totalCount = 0;
    QList<T> selectedItems = {}; // in marking order
    bool onlyDisplaySelectedItems = false;

    bool operator==(const PaginatedSearchState &) const = default;

    static PaginatedSearchState initial(
        F filter, std::optional<QString> sortBy = std::nullopt, QString searchText = {})
    {
        PaginatedSearchState s;
        s.filter = filter;
        s.initialFilter = std::move(filter);
        s.sortBy = std::move(sortBy);
        s.searchText = std::move(searchText);
        return s;
    }

    bool hasError() const { return !errorMessage.isEmpty(); }
    bool hasSelectedItems() const { return !selectedItems.isEmpty(); }
    int selectedItemsCount() const { return int(selectedItems.size()); }
    bool isItemSelected(const T &item) const { return selectedItems.contains(item); }
    bool isAllItemsSelected() const
    {
        return !result.items.isEmpty() && selectedItems.size() == result.items.size();
    }
    bool shouldRefreshSearchResults() const
    {
        return status == PaginatedSearchStatus::initial
            || status == PaginatedSearchStatus::firstPageSearching
            || status == PaginatedSearchStatus::firstPageError;
    }
    bool canSearchNextResultsPage(int page) const
    {
        if (result.isLastPage)
            return false;
        if (status == PaginatedSearchStatus::firstPageSearching
            || status == PaginatedSearchStatus::initial)
            return false;
        if (hasError())
            return false;
        return page != pageNumber;
    }
    HeaderSortStateENUM sortStateForField(const QString &field) const
    {
        if (sortBy != field || !sortDirection)
            return HeaderSortStateENUM::none;
        return *sortDirection == SortDirectionENUM::asc ? HeaderSortStateENUM::ascending
                                                        : HeaderSortStateENUM::descending;
    }

    PaginatedSearchState copyWithFirstPageSearching(QString text) const
    {
        auto s = *this;
        s.status = PaginatedSearchStatus::firstPageSearching;
        s.errorMessage.clear();
        s.pageNumber = 1;
        s.searchText = std::move(text);
        s.onlyDisplaySelectedItems = false;
        return s;
    }
    // The error text stays: the list keeps showing it until a page arrives.
    PaginatedSearchState copyWithNextPageSearching(int page) const
    {
        auto s = *this;
        s.status = PaginatedSearchStatus::nextPageSearching;
        s.pageNumber = page;
        s.onlyDisplaySelectedItems = false;
        return s;
    }
    // Page 1 replaces the items, later pages append; pageNumber is the page
    // just loaded.
    PaginatedSearchState copyWithSuccess(
        const QList<T> &newItems, int total, std::optional<QString> text = std::nullopt) const
    {
        auto s = *this;
        s.status = PaginatedSearchStatus::success;
        s.errorMessage.clear();
        if (pageNumber == 1) {
            s.result.items = newItems;
            s.hasResultChanged = true;
        } else {
            s.result.items = result.items.appended(newItems);
            s.hasResultChanged = !newItems.isEmpty();
        }
        // Equality, not at-least: a total that shrank under the list keeps
        // it asking until a page comes back short.
        s.result.isLastPage = total == s.result.items.size();
        s.result.nextPageNumber = s.result.isLastPage ? 1 : pageNumber + 1;
        s.result.lastPageItems = newItems;
        s.result.totalCount = total;
        s.totalCount = total;
        if (text)
            s.searchText = std::move(*text);
        s.onlyDisplaySelectedItems = false;
        return s;
    }
    PaginatedSearchState copyWithFirstPageError(QString message) const
    {
        auto s = *this;
        s.status = PaginatedSearchStatus::firstPageError;
        s.errorMessage = std::move(message);
        s.result = {};
        s.totalCount = 0;
        s.onlyDisplaySelectedItems = false;
        return s;
    }
    // The loaded pages and their total stay: the list shows the failure at
    // its end and offers to fetch the page again.
    PaginatedSearchState copyWithNextPageError(QString message) const
    {
        auto s = *this;
        s.status = PaginatedSearchStatus::nextPageError;
        s.errorMessage = std::move(message);
        s.onlyDisplaySelectedItems = false;
        return s;
    }
    PaginatedSearchState copyWithFilter(F newFilter) const
    {
        auto s = *this;
        s.filter = std::move(newFilter);
        s.pageNumber = 1;
        s.onlyDisplaySelectedItems = false;
        return s;
    }
    PaginatedSearchState copyWithSelectedItems(QList<T> items) const
    {
        auto s = *this;
        s.selectedItems = std::move(items);
        if (s.selectedItems.isEmpty())
            s.onlyDisplaySelectedItems = false;
        return s;
    }
    PaginatedSearchState copyWithOnlyDisplaySelectedItems(bool only) const
    {
        auto s = *this;
        s.onlyDisplaySelectedItems = only;
        return s;
    }
    PaginatedSearchState copyWithSort(
        std::optional<QString> key, std::optional<SortDirectionENUM> direction) const
    {
        auto s = *this;
        s.sortBy = std::move(key);
        s.sortDirection = direction;
        s.pageNumber = 1;
        return s;
    }
};
