#include "wire/parties/store_settlement_issuer_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(StoreSettlementIssuerSchema,
    field<Required>(u"storeSettlementIssuerUid", &Self::storeSettlementIssuerUid),
    field<Required>(u"name", &Self::name), field<Required>(u"code", &Self::code))

} // namespace wire
