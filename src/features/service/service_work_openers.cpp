/*
 * Keeps one set of openers for the whole process, default-made on first use; setting it replaces
 * the whole set.
 */
#include "features/service/service_work_openers.h"

namespace {
ServiceWorkOpeners &slot()
{
    static ServiceWorkOpeners openers;
    return openers;
}
} // namespace

void setServiceWorkOpeners(ServiceWorkOpeners openers)
{
    slot() = std::move(openers);
}

const ServiceWorkOpeners &serviceWorkOpeners()
{
    return slot();
}
