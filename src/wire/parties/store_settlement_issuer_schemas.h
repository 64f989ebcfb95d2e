#pragma once
// The issuer of a settlement, as a settlement answer holds it.

#include "wire/core/paging.h"

namespace wire {

struct StoreSettlementIssuerSchema {
    QString storeSettlementIssuerUid;
    QString name;
    QString code;

    WIRE_RECORD(StoreSettlementIssuerSchema)
};

} // namespace wire
