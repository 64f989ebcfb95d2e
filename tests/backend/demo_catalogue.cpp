#include "demo_domains.h"

namespace standin {

void registerCatalogueDemo(Backend &)
{
}

} // namespace standin
