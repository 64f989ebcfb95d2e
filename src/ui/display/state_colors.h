#pragma once
// The colour language of states: every state chip of the kit takes its text
// and background from one of six pairs, beside three single colours for
// money and stock. Pairs are read at paint time: success and neutral follow
// the look.

#include <QColor>

enum class StatePair { success, error, warning, information, notice, neutral };

struct ColorPair {
    QColor text;
    QColor background;
    bool operator==(const ColorPair &) const = default;
};

ColorPair stateColors(StatePair pair);

namespace StateColors {
QColor lossRed(); // negative margins, struck-through prices, amounts still due
QColor gainGreen(); // positive margins, discounts on the ticket
QColor reservedBrown(); // reserved stock
} // namespace StateColors
