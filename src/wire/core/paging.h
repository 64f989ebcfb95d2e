#pragma once
// The paging part of every list answer, the list envelopes built on it, and
// the date-only encoding that the records share.

#include "wire/core/record.h"

namespace wire {

struct Paging {
    qint64 pageNumber = 0;
    qint64 pageSize = 0;
    qint64 totalCount = 0;

    WIRE_RECORD(Paging)
};

// An optional date-time as a date-only text (its own calendar day, no zone
// conversion), or null.
Json _dateToJson(const std::optional<DateTime> &date);

} // namespace wire

// List answers. The usual one holds "items" and a required "paging":
//   WIRE_PAGED_LIST(OrderListResponse, OrderResponseSchema)
// and, in the .cpp, WIRE_DEFINE_PAGED_LIST(OrderListResponse). A few hold
// "items" alone (WIRE_ITEMS_LIST / WIRE_DEFINE_ITEMS_LIST); envelopes of other
// shapes are ordinary records.
#define WIRE_PAGED_LIST(Name, Item)                                                                \
    struct Name {                                                                                  \
        QList<Item> items;                                                                         \
        ::wire::Paging paging;                                                                     \
        WIRE_RECORD(Name)                                                                          \
    };

#define WIRE_ITEMS_LIST(Name, Item)                                                                \
    struct Name {                                                                                  \
        QList<Item> items;                                                                         \
        WIRE_RECORD(Name)                                                                          \
    };

#define WIRE_DEFINE_PAGED_LIST(Name) WIRE_DEFINE_RECORD(Name, (List, items), (Required, paging))

#define WIRE_DEFINE_ITEMS_LIST(Name) WIRE_DEFINE_RECORD(Name, (List, items))
