#pragma once
// Fixed list columns sized for their titles: a column keeps its designed
// width unless a title (or, for a title that may wrap, its longest word)
// needs more in the header's text style, as longer languages' titles do.
//
//   columns->add(caption(t().orders()), columnWidth(fittedColumnWidth(50, { t().orders() })));

#include <QStringList>

int fittedColumnWidth(int designed, const QStringList &titles, bool wraps = false);
