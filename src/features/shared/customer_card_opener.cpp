/*
 * Keeps one opener for the whole process in a function-local static, which the setter replaces and
 * the getter returns by reference.
 */
#include "features/shared/customer_card_opener.h"

namespace {
CustomerCardOpener &customerCardOpenerSlot()
{
    static CustomerCardOpener opener;
    return opener;
}
} // namespace

void setCustomerCardOpener(CustomerCardOpener opener)
{
    customerCardOpenerSlot() = std::move(opener);
}

const CustomerCardOpener &customerCardOpener()
{
    return customerCardOpenerSlot();
}
