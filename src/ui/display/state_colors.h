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

// The ground a figure in a state's hue is written on: the screens' own
// surface (their lists and panels) or the order ticket's paper.
enum class InkGround { surface, orderTicket };

namespace StateColors {
QColor lossRed(); // negative margins, struck-through prices, amounts still due
QColor gainGreen(); // positive margins, discounts on the ticket
QColor reservedBrown(); // reserved stock
// The hue as text on the ground: itself where it reads there, else the
// nearest shade of it that does (a lighter red on the partner look's deep
// blue). A hue fixed for both looks cannot read on both of their grounds.
QColor lossOn(InkGround ground);
QColor gainOn(InkGround ground);
QColor hueOn(QColor hue, InkGround ground); // the same for any fixed hue
} // namespace StateColors
