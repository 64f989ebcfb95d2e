/*
 * Keeps one process-wide opener function, empty until set, in a function-local static built on
 * first use.
 */
#include "features/shared/service_order_opener.h"

namespace {
ServiceOrderOpener &serviceOrderOpenerSlot()
{
    static ServiceOrderOpener opener;
    return opener;
}
} // namespace

void setServiceOrderOpener(ServiceOrderOpener opener)
{
    serviceOrderOpenerSlot() = std::move(opener);
}

const ServiceOrderOpener &serviceOrderOpener()
{
    return serviceOrderOpenerSlot();
}
