#pragma once
// Bank details of a store or a supplier.

#include "wire/core/record.h"

namespace wire {

struct BankInfoResponseSchema {
    QString accountNumber;
    QString bankName;
    QString iban;
    QString swift;

    WIRE_RECORD(BankInfoResponseSchema)
};

} // namespace wire
