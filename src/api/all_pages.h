#pragma once
// Reading a paged list to its end: pages 1, 2, … until the total is reached.
// An empty page ends it too (a total the pages never reach), as does the page
// bound, so a backend whose count and pages disagree cannot keep the client
// asking for ever. A failing page fails the whole read.

#include <QCoroTask>
#include <QList>

#include <utility>

namespace coreapi {

inline constexpr int kMaxPages = 1000;

template <class Page> struct AllPages {
    decltype(Page::items) items;
    qint64 totalCount = 0; // as the last page read gave it
};

// fetch(page) answers one page: a record with `items` and
// `paging.totalCount`. Pass a named callable: this compiler destroys one built
// inside the co_await expression twice.
template <class Page, class Fetch> QCoro::Task<AllPages<Page>> readAllPages(Fetch fetch)
{
    AllPages<Page> all;
    for (int page = 1; page <= kMaxPages; ++page) {
        Page answer = co_await fetch(page);
        const bool emptyPage = answer.items.isEmpty();
        all.items += std::move(answer.items);
        all.totalCount = answer.paging.totalCount;
        if (emptyPage || all.items.size() >= all.totalCount)
            break;
    }
    co_return all;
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
