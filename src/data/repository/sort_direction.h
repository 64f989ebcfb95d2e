#pragma once
// The sort direction as the backend's query spells it: "ASC" or "DESC";
// none leaves the key out.

#include "api/operations/core_api_request.h"
#include "data/support/enums/client_enums.h"

#include <optional>

inline coreapi::WireText wireSortDirection(std::optional<SortDirectionENUM> direction)
{
    if (!direction)
        return std::nullopt;
    return *direction == SortDirectionENUM::asc ? QStringLiteral("ASC") : QStringLiteral("DESC");
}
