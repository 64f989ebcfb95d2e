#pragma once
// The cost-price right of the stock routes: only a tenant admin or an admin
// of the store may set a product's average cost.

#include "standin_backend.h"

#include <optional>

namespace standin {

// The 403 answer for a stock change of `storeUid` carrying "averageCost"
// from a user without the right; none when the change may go on.
std::optional<Reply> refuseCostPriceWithoutRight(
    const Backend &backend, const Request &request, const QString &storeUid);

} // namespace standin
