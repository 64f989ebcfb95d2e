#pragma once
// A line of the open order moved to another place in the list, stored with
// as few changes as possible: one new sort key between its new neighbours,
// or, where no key is free there, fresh keys for it and every line after it,
// each through the sale's queue. Both sale layouts move lines this way.

#include "data/models/orders/order_line_model.h"

#include <QList>

class SaleCubit;

// lines: the listed lines in display order; origin: the moved line's index;
// target: the index it goes before (lines.size() for the end).
void storeOrderLineMove(SaleCubit &sale, const QList<OrderLine> &lines, int origin, int target);
