/*
 * Asks the slot anew on every call, so one filled later is seen.
 */
#include "features/sale/add_product/sale_flow_repositories.h"

#include "features/sale/sale_links.h"

SaleFlowRepositories saleFlowRepositories()
{
    const auto &installed = screenLinks<SaleLinks>().flowRepositories;
    return installed ? installed() : SaleFlowRepositories {};
}
