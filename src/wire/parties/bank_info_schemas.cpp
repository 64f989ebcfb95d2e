/*
 * Defines the operations of the bank details record, with every field required.
 */
#include "wire/parties/bank_info_schemas.h"

#include "wire/core/fields.h"

namespace wire {

WIRE_DEFINE_RECORD(BankInfoResponseSchema, (Required, accountNumber), (Required, bankName),
    (Required, iban), (Required, swift))

} // namespace wire
