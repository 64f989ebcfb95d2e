/*
 * Ties the settlement issuer record to its wire fields, all of them Required.
 */
#include "wire/parties/store_settlement_issuer_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(StoreSettlementIssuerSchema, (Required, storeSettlementIssuerUid),
    (Required, name), (Required, code))

} // namespace wire
