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

namespace {
// Text's least contrast on its ground: on the partner look's deep blues the
// enhanced level, as a light figure's thin strokes show darker than its
// colour there (a red made for 4.6 was seen at 3.2).
constexpr double kTextContrast = 7.0;
} // namespace

QColor hueOn(QColor hue, InkGround ground)
{
    const ColorTheme &theme = themeColors();
    // The light look's grounds are white and near it, where the hues were
    // chosen to stand.
    if (!theme.isPartnerLook())
        return hue;
    if (ground == InkGround::surface)
        return ColorUtils::readableOn(hue, theme.surface, kTextContrast);
    // Both of the ticket's stripes: a line's figure stands on either.
    return ColorUtils::readableOn(
        ColorUtils::readableOn(hue, theme.orderTicketBackground(), kTextContrast),
        theme.orderTicketBackground2(), kTextContrast);
}

QColor lossOn(InkGround ground)
{
    return hueOn(lossRed(), ground);
}
QColor gainOn(InkGround ground)
{
    return hueOn(gainGreen(), ground);
}
} // namespace StateColors
