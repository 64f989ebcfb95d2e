#pragma once
// The paging state of an infinite-scroll list (loaded pages, their numbers,
// whether a next page exists, loading, error) as a list model, kept in step
// with a search engine's state by four result listeners. The engine never
// touches it; the list view draws it and asks it for more (canFetchMore /
// fetchMore), which it passes on as a page request the engine may refuse.

#include "data/support/flows/start_flow.h"
#include "data/support/search/paginated_search_state.h"

#include <QAbstractListModel>
#include <QList>

#include <functional>

class PagingModelBase : public QAbstractListModel {
    Q_OBJECT
public:
    struct Status {
        bool hasNextPage = true;
        bool isLoading = false;
        QString error = {};
        bool operator==(const Status &) const = default;
    };

    const Status &status() const { return m_status; }
    const QList<int> &keys() const { return m_keys; }
    bool hasPages() const { return !m_keys.isEmpty(); }

    // The list asks for the next page; the request goes to the engine.
    void setNextPageRequest(std::function<void()> request) { m_request = std::move(request); }
    bool canFetchMore(const QModelIndex &parent = {}) const override;
    void fetchMore(const QModelIndex &parent = {}) override;
    QVariant data(const QModelIndex &index, int role) const override;

Q_SIGNALS:
    void statusChanged();

protected:
    explicit PagingModelBase(QObject *parent = nullptr);
    void setStatus(Status status);

    Status m_status;
    QList<int> m_keys;

private:
    std::function<void()> m_request;
};

template <class T> class PagingController final : public PagingModelBase {
public:
    explicit PagingController(QObject *parent = nullptr)
        : PagingModelBase(parent)
    {
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_items.size());
    }
    const T &item(int row) const { return m_items.at(row); }

    // No pages, no error, a next page to come.
    void reset()
    {
        beginResetModel();
        m_keys.clear();
        m_items = {};
        endResetModel();
        setStatus({});
    }
    void setLoading(bool loading)
    {
        auto s = m_status;
        s.isLoading = loading;
        setStatus(s);
    }
    void setError(const QString &error)
    {
        auto s = m_status;
        s.isLoading = false;
        s.error = error;
        setStatus(s);
    }

    // From a success: page 1 replaces the pages, a later page is appended.
    // A later page without items adds nothing and ends the asking.
    // The rows are the engine's own loaded items: the store they share
    // grows by the page, so the list holds no copy of its rows.
    template <class F> void applySuccess(const PaginatedSearchState<T, F> &s)
    {
        const qsizetype added = s.result.lastPageItems.size();
        if (s.pageNumber == 1) {
            beginResetModel();
            m_keys = { 1 };
            m_items = s.result.items;
            endResetModel();
        } else if (s.hasResultChanged && s.result.items.size() == m_items.size() + added) {
            beginInsertRows({}, int(m_items.size()), int(m_items.size() + added) - 1);
            m_keys << s.pageNumber;
            m_items = s.result.items;
            endInsertRows();
        } else if (s.hasResultChanged) {
            // Out of step with the engine: its items, from the top.
            beginResetModel();
            m_keys << s.pageNumber;
            m_items = s.result.items;
            endResetModel();
        }
        setStatus({ !s.result.isLastPage && (s.pageNumber == 1 || s.hasResultChanged), false,
            s.errorMessage });
    }

private:
    LoadedItems<T> m_items; // shared with the engine's state
};

// The four listeners, in their order: result changed, loading, refresh,
// error. onError gets the text each time the error goes from none to some.
template <class Cubit>
void installResultListeners(Cubit *cubit, PagingController<typename Cubit::Item> *controller,
    std::function<void(const QString &)> onError)
{
    using Status = PaginatedSearchStatus;
    cubit->listen(controller, [cubit, controller, onError](const auto &p, const auto &s) {
        if ((p.status == Status::firstPageSearching || p.status == Status::nextPageSearching)
            && s.status == Status::success)
            controller->applySuccess(cubit->state());
        if ((p.status == Status::nextPageSearching) != (s.status == Status::nextPageSearching))
            controller->setLoading(s.status == Status::nextPageSearching);
        if (s.shouldRefreshSearchResults())
            controller->reset();
        if (p.errorMessage.isEmpty() && !s.errorMessage.isEmpty()) {
            controller->setError(s.errorMessage);
            if (onError)
                onError(s.errorMessage);
        }
    });
    controller->setNextPageRequest([cubit] {
        const auto &s = cubit->state();
        const int next = s.result.nextPageNumber;
        if (s.canSearchNextResultsPage(next))
            startFlow(cubit, cubit->onFetchPage(next));
    });
}
