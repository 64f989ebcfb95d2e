#include "features/shared/service_order_opener.h"

namespace {
ServiceOrderOpener &slot()
{
    static ServiceOrderOpener opener;
    return opener;
}
} // namespace

void setServiceOrderOpener(ServiceOrderOpener opener)
{
    slot() = std::move(opener);
}

const ServiceOrderOpener &serviceOrderOpener()
{
    return slot();
}
