#pragma once
// A neighbour of the sale opened from one line (the discount of a row):
// the opener reads the line with saleNeighbourLine() before it suspends.
//
//   startFlow(self, openSaleNeighbourForLine(SaleNeighbour::discount, self, uid));

#include "features/sale/sale_links.h"

#include <optional>

QCoro::Task<bool> openSaleNeighbourForLine(
    SaleNeighbour neighbour, QWidget *context, QString orderItemUid);
// The line of the opening under way, or none.
std::optional<QString> saleNeighbourLine();
