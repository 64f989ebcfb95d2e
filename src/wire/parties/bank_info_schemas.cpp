#include "wire/parties/bank_info_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(BankInfoResponseSchema, field<Required>(u"accountNumber", &Self::accountNumber),
    field<Required>(u"bankName", &Self::bankName), field<Required>(u"iban", &Self::iban),
    field<Required>(u"swift", &Self::swift))

} // namespace wire
