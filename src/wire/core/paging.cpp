/*
 * Defines the paging record's operations and the shared date-only encoding, where an empty date
 * becomes null.
 */
#include "wire/core/paging.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(Paging, (Required, pageNumber), (Required, pageSize), (Required, totalCount))

Json _dateToJson(const std::optional<DateTime> &date)
{
    return date ? Json(date->toDateOnlyString()) : Json();
}

} // namespace wire
