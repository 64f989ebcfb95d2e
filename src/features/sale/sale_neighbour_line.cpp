#include "features/sale/sale_neighbour_line.h"
#include "features/sale/sale_links.h"

namespace {

std::optional<QString> &openingLine()
{
    static std::optional<QString> line;
    return line;
}

} // namespace

QCoro::Task<bool> openSaleNeighbourForLine(
    SaleNeighbour neighbour, QWidget *context, QString orderItemUid)
{
    if (!bool(screenLinks<SaleLinks>().neighbour(neighbour)) || !context)
        co_return false;
    // The opener starts at once and reads the line before it first waits.
    openingLine() = std::move(orderItemUid);
    auto opened = openSaleNeighbour(neighbour, context);
    openingLine().reset();
    co_return co_await std::move(opened);
}

std::optional<QString> saleNeighbourLine()
{
    return openingLine();
}
