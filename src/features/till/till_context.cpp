/*
 * Calls the registry's till slot afresh each time and caches nothing.
 */
#include "features/till/till_context.h"

#include "features/till/till_links.h"

TillCubit *appTillCubit()
{
    const auto &till = screenLinks<TillLinks>().till;
    return till ? till() : nullptr;
}
