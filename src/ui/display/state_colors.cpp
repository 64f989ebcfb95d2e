#include "ui/display/state_colors.h"

#include "ui/theme/app_theme.h"

ColorPair stateColors(StatePair pair)
{
    const ColorTheme &theme = themeColors();
    switch (pair) {
    case StatePair::success:
        // The partner look fills the chip with the dark green, where its
        // white reads at 6.3:1 (3.5 on the strong green; dark green text
        // vanished in that).
        return { theme.themeColor(Qt::white, FixedColors::darkGreen),
            theme.themeColor(FixedColors::darkGreen, QColor::fromRgba(0xFFDAF1E2)) };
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
    // The theme's default chip: its text on its border colour, in the
    // partner look on its dark blue, where white reads at 8:1 (3.9 on its
    // border blue).
    return { theme.onSurface, theme.themeColor(theme.primaryDark, theme.border) };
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
// colour there (a red made for 4.6 was seen at 3.2); on the light look's
// white and near it the plain level, which the gain green (3.5:1) and the
// copper (4.4:1) miss by themselves.
constexpr double kTextContrast = 7.0;
constexpr double kLightTextContrast = 4.5;
} // namespace

QColor hueOn(QColor hue, InkGround ground)
{
    const ColorTheme &theme = themeColors();
    const double contrast = theme.isPartnerLook() ? kTextContrast : kLightTextContrast;
    if (ground == InkGround::surface)
        return ColorUtils::readableOn(hue, theme.surface, contrast);
    // Both of the ticket's stripes: a line's figure stands on either.
    return ColorUtils::readableOn(
        ColorUtils::readableOn(hue, theme.orderTicketBackground(), contrast),
        theme.orderTicketBackground2(), contrast);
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
