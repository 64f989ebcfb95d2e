#pragma once
// Reading a paged list to its end: pages 1, 2, … until the total is reached.
// A page that brings nothing new ends it too: an empty page (a total the pages
// never reach), or, when the caller names each record's key, a page of
// records already read (a backend that ignores the page number answers the
// first page again). A list still unfinished at the page bound fails, so a
// backend whose count and pages disagree can neither keep the client asking
// for ever nor hand back part of a list as if it were all of it. A failing
// page fails the whole read.

#include "foundation/exceptions.h"

#include <QCoroTask>
#include <QList>
#include <QSet>

#include <type_traits>
#include <utility>

namespace coreapi {

inline constexpr int kMaxPages = 1000;

// The list went on past the page bound; nothing of it was kept.
class PageBoundException : public AppException {
public:
    PageBoundException(qint64 read, qint64 total)
        : AppException(QStringLiteral("The list did not end within %1 pages: %2 of %3 records "
                                      "read, none kept")
                           .arg(kMaxPages)
                           .arg(read)
                           .arg(total))
    {
    }
};

template <class Page> struct AllPages {
    decltype(Page::items) items;
    qint64 totalCount = 0; // as the last page read gave it
};

namespace detail {

// keep(item) says whether a record is new; the rest are dropped.
template <class Page, class Fetch, class Keep>
QCoro::Task<AllPages<Page>> readPages(Fetch fetch, Keep keep)
{
    AllPages<Page> all;
    for (int page = 1; page <= kMaxPages; ++page) {
        Page answer = co_await fetch(page);
        bool broughtNew = false;
        for (auto &item : answer.items) {
            if (!keep(item))
                continue;
            all.items.append(std::move(item));
            broughtNew = true;
        }
        all.totalCount = answer.paging.totalCount;
        if (!broughtNew || all.items.size() >= all.totalCount)
            co_return all;
    }
    throw PageBoundException(all.items.size(), all.totalCount);
}

} // namespace detail

// fetch(page) answers one page: a record with `items` and
// `paging.totalCount`. Pass a named callable: this compiler destroys one built
// inside the co_await expression twice.
template <class Page, class Fetch> QCoro::Task<AllPages<Page>> readAllPages(Fetch fetch)
{
    auto every = [](const auto &) { return true; };
    return detail::readPages<Page>(std::move(fetch), std::move(every));
}

// The same for records with a key of their own (keyOf(item)): one copy of
// each key is kept, the first read, and a page of keys already read ends the
// list.
template <class Page, class Fetch, class KeyOf>
QCoro::Task<AllPages<Page>> readAllPages(Fetch fetch, KeyOf keyOf)
{
    using Item = typename decltype(Page::items)::value_type;
    using Key = std::decay_t<decltype(keyOf(std::declval<const Item &>()))>;
    auto firstOfItsKey = [keyOf, seen = QSet<Key>()](const auto &item) mutable {
        const Key key = keyOf(item);
        if (seen.contains(key))
            return false;
        seen.insert(key);
        return true;
    };
    return detail::readPages<Page>(std::move(fetch), std::move(firstOfItsKey));
}

// The whole list as one page of its list answer: every record read and the
// last total.
template <class List> List wholeList(AllPages<List> pages)
{
    List list;
    list.items = std::move(pages.items);
    list.paging.totalCount = pages.totalCount;
    list.paging.pageSize = list.items.size();
    list.paging.pageNumber = 1;
    return list;
}

} // namespace coreapi
