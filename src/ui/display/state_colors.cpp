#include "ui/display/state_colors.h"

#include "ui/theme/app_theme.h"

ColorPair stateColors(StatePair pair)
{
    const ColorTheme &theme = themeColors();
    switch (pair) {
    case StatePair::success:
        // The partner look fills the chip with the strong green: dark green
        // text would vanish in it.
        return { theme.themeColor(Qt::white, FixedColors::darkGreen),
            theme.themeColor(FixedColors::successGreen, QColor::fromRgba(0xFFDAF1E2)) };
    case StatePair::error:
        return { FixedColors::errorRed, FixedColors::lightRed };
    case StatePair::warning:
        return { FixedColors::brown, FixedColors::peach };
    case StatePair::information:
        return { FixedColors::infoBlue, FixedColors::lavender };
    case StatePair::notice:
        return { FixedColors::amber, FixedColors::sand };
    case StatePair::neutral:
        break;
    }
    // The theme's default chip: its text on its border colour.
    return { theme.onSurface, theme.border };
}

namespace StateColors {
QColor lossRed()
{
    return FixedColors::destructiveRed;
}
QColor gainGreen()
{
    return FixedColors::successGreen;
}
QColor reservedBrown()
{
    return FixedColors::copper;
}
} // namespace StateColors
