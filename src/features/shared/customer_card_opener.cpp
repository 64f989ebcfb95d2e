#include "features/shared/customer_card_opener.h"

namespace {
CustomerCardOpener &slot()
{
    static CustomerCardOpener opener;
    return opener;
}
} // namespace

void setCustomerCardOpener(CustomerCardOpener opener)
{
    slot() = std::move(opener);
}

const CustomerCardOpener &customerCardOpener()
{
    return slot();
}
