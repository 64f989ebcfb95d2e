#include "features/sale/add_product/sale_flow_repositories.h"

namespace {

SaleFlowRepositories &installed()
{
    static SaleFlowRepositories repositories;
    return repositories;
}

} // namespace

void setSaleFlowRepositories(SaleFlowRepositories repositories)
{
    installed() = repositories;
}

const SaleFlowRepositories &saleFlowRepositories()
{
    return installed();
}
