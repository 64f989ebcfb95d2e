#include "features/shared/delivery_opener.h"

namespace {
DeliveryOpener &slot()
{
    static DeliveryOpener opener;
    return opener;
}
} // namespace

void setDeliveryOpener(DeliveryOpener opener)
{
    slot() = std::move(opener);
}

const DeliveryOpener &deliveryOpener()
{
    return slot();
}
