#include "demo_domains.h"

namespace standin {

void registerCustomerDemo(Backend &)
{
}

} // namespace standin
