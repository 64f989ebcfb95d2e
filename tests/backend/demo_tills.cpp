#include "demo_domains.h"

namespace standin {

void registerTillDemo(Backend &)
{
}

} // namespace standin
