#pragma once
// The list answers of the backend: one page of records and its paging.

#include <QList>

#include <utility>

struct AppPaging {
    int totalCount = 0; // matching records in the backend
    int pageSize = 0;
    int pageNumber = 0; // counted from 1

    bool operator==(const AppPaging &) const = default;

    // From the wire paging record (totalCount, pageSize, pageNumber).
    template <class WirePaging> static AppPaging fromZaduCore(const WirePaging &paging)
    {
        return { int(paging.totalCount), int(paging.pageSize), int(paging.pageNumber) };
    }

    // The paging of a request: page and size, no total.
    static AppPaging request(int pageNumber, int pageSize) { return { 0, pageSize, pageNumber }; }
};

// The base of every client list answer. A domain's answer derives from it
// (struct OrderListResponse : BaseListResponse<Order> { ... }) and converts
// the wire answer with fromWireList.
template <class T> struct BaseListResponse {
    using Item = T;

    QList<T> items = {}; // in the backend's order
    AppPaging paging = {};

    bool operator==(const BaseListResponse &) const = default;

    // 0 for an empty page, whatever the total says.
    int itemCount() const { return items.isEmpty() ? 0 : paging.totalCount; }
    bool isEmpty() const { return items.isEmpty(); }

    // Each wire item through T::fromZaduCore, in order, and the wire paging.
    template <class Response, class WireList> static Response fromWireList(const WireList &wire)
    {
        Response response;
        response.items.reserve(qsizetype(wire.items.size()));
        for (const auto &item : wire.items)
            response.items.append(T::fromZaduCore(item));
        response.paging = AppPaging::fromZaduCore(wire.paging);
        return response;
    }
};
