#include "demo_domains.h"

namespace standin {

void registerOrderDemo(Backend &)
{
}

} // namespace standin
