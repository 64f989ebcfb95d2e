#include "wire/core/paging.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(Paging, field<Required>(u"pageNumber", &Self::pageNumber),
    field<Required>(u"pageSize", &Self::pageSize),
    field<Required>(u"totalCount", &Self::totalCount))

Json _dateToJson(const std::optional<DateTime> &date)
{
    return date ? Json(date->toDateOnlyString()) : Json();
}

} // namespace wire
