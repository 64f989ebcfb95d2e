/*
 * Holds a single process-wide opener, made on first use; setting it again replaces the earlier
 * one.
 */
#include "features/shared/delivery_opener.h"

namespace {
DeliveryOpener &deliveryOpenerSlot()
{
    static DeliveryOpener opener;
    return opener;
}
} // namespace

void setDeliveryOpener(DeliveryOpener opener)
{
    deliveryOpenerSlot() = std::move(opener);
}

const DeliveryOpener &deliveryOpener()
{
    return deliveryOpenerSlot();
}
