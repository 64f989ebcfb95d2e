/*
 * Holds the colour tables of the two looks and the colour arithmetic behind them. Each table fills
 * in the same base colours, and the const methods of ColorTheme derive further ones, often through
 * themeColor, which takes the partner look's colour first and the standard look's second. Blending
 * goes through applyOverlayColor, which throws on a translucent base, so primary and onBackground
 * have to stay opaque in both tables.
 */
#include "ui/theme/color_theme.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace {
// fromRgba keeps the alpha in the top byte, which the QColor constructor for a QRgb ignores:
// 0x1E000000 is black at 30 of 255.
QColor argb(QRgb value)
{
    return QColor::fromRgba(value);
}
// Replaces the alpha the colour already has, whereas ColorUtils::withOpacity multiplies it.
QColor opacity(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}
const QColor kWhite = argb(0xFFFFFFFF);
const QColor kInk = argb(0xFF212121);
} // namespace

double emphasisOpacity(Emphasis emphasis)
{
    switch (emphasis) {
    case Emphasis::none:
        return 0.0;
    case Emphasis::low:
        return 0.38;
    case Emphasis::medium:
        return 0.6;
    case Emphasis::high:
        return 0.87;
    case Emphasis::full:
        return 1.0;
    case Emphasis::focus:
        return 0.12;
    case Emphasis::mediumHigh:
        return 0.54;
    }
    return 1.0;
}

QColor ColorUtils::withEmphasis(QColor color, Emphasis emphasis)
{
    return opacity(color, emphasisOpacity(emphasis));
}

QColor ColorUtils::withOpacity(QColor color, double opacity)
{
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

// Paints overlay over from, channel by channel, weighted by the overlay's alpha, and returns an
// opaque colour. Black at 0.38 over #1A73E8 turns the red of 26 into 26 * 0.62 = 16. With a
// translucent base the result would depend on what lies under it.
QColor ColorUtils::applyOverlayColor(QColor from, QColor overlay)
{
    if (from.alpha() != 255)
        throw ColorOpacityException();
    const double a = overlay.alphaF();
    auto channel = [a](double over, double base) {
        return int(std::lround((over * a + base * (1.0 - a)) * 255.0)) & 0xFF;
    };
    return QColor(channel(overlay.redF(), from.redF()), channel(overlay.greenF(), from.greenF()),
        channel(overlay.blueF(), from.blueF()));
}

QColor ColorUtils::withDarkOverlay(QColor color, Emphasis emphasis)
{
    return applyOverlayColor(color, opacity(Qt::black, emphasisOpacity(emphasis)));
}

QColor ColorUtils::withLightOverlay(QColor color, Emphasis emphasis)
{
    return applyOverlayColor(color, opacity(Qt::white, emphasisOpacity(emphasis)));
}

namespace {
// The WCAG relative luminance, from 0 for black to 1 for white. Alpha is ignored, so a translucent
// colour has to be blended with its ground first.
double relativeLuminance(const QColor &color)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF())
        + 0.0722 * channel(color.blueF());
}
} // namespace

// The order of the arguments does not matter. The result runs from 1 for equal colours to 1.05 /
// 0.05 = 21 for black and white.
double ColorUtils::contrastRatio(QColor first, QColor second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ColorUtils::readableOn(QColor color, QColor ground, double contrast)
{
    // An opaque ground keeps the blends below from throwing.
    ground.setAlpha(255);
    QColor shown = color.alpha() == 255 ? color : applyOverlayColor(ground, color);
    // Away from the ground: black is further from a light ground than
    // white is, and the other way round.
    const QColor away = contrastRatio(Qt::black, ground) >= contrastRatio(Qt::white, ground)
        ? QColor(Qt::black)
        : QColor(Qt::white);
    const QColor start = shown;
    // Each step blends afresh from the start colour, by 5, 10 and up to 100 percent, and stops at
    // the first that reaches the contrast. If none does, step 20 leaves pure black or white.
    for (int step = 1; step <= 20 && contrastRatio(shown, ground) < contrast; ++step)
        shown = applyOverlayColor(start, opacity(away, step / 20.0));
    return shown;
}

QColor calculateColorFromString(const QString &text)
{
    if (text.isEmpty())
        return QColor(Qt::transparent);
    qint64 sum = 0;
    for (QChar unit : text)
        sum += unit.unicode();
    int red = int(sum * 23 % 255);
    int green = int(sum * 47 % 255);
    int blue = int(sum * 89 % 255);
    if ((0.299 * red + 0.587 * green + 0.114 * blue) / 255.0 > 0.5) {
        red = int(std::lround(red * 0.8));
        green = int(std::lround(green * 0.8));
        blue = int(std::lround(blue * 0.8));
    }
    return QColor(red, green, blue);
}

ColorTheme ColorTheme::zaduDefault()
{
    ColorTheme t;
    t.themeSetting = DizevaThemeSetting::zaduDefault;
    t.base = kWhite;
    t.ink = kInk;
    t.clear = argb(0x00FFFFFF);
    t.background = argb(0xFFF3F3F3);
    t.backgroundAlt = argb(0xFFFAFAFA);
    t.tint = argb(0x0C000000);
    t.onBackground = argb(0xFF1D1D1D);
    t.onBackgroundMedium = argb(0xFF686868);
    t.border = argb(0xFFE6EBF1);
    t.borderDisabled = argb(0x1E000000);
    t.backgroundLight = argb(0xFFF6F9FC);
    t.surface = kWhite;
    t.onSurface = argb(0xDE000000);
    t.muted = argb(0x643D332C);
    t.hint = opacity(Qt::black, 0.38);
    t.overlay = argb(0x1E000000);
    t.accent = argb(0xFF2EB5A5);
    t.primary = argb(0xFF1A73E8);
    t.primaryDark = argb(0xFF135CBB);
    t.primaryDarker = argb(0xFF1B4597);
    t.onPrimary = kWhite;
    t.secondary = argb(0xFF135CBB);
    t.onSecondary = argb(0x99000000);
    return t;
}

// Background and surface are the same blue here, and the text colours on them are opaque white
// without dimmed variants. tint and overlay are opaque white too, not the faint black of the
// standard look.
ColorTheme ColorTheme::vorozorAzovavi()
{
    ColorTheme t;
    t.themeSetting = DizevaThemeSetting::vorozorAzovavi;
    t.base = kWhite;
    t.ink = kInk;
    t.clear = argb(0x00FFFFFF);
    t.background = argb(0xFF000088);
    t.backgroundAlt = argb(0xFF1616E4);
    t.tint = kWhite;
    t.onBackground = kWhite;
    t.onBackgroundMedium = kWhite;
    t.border = argb(0xFF4D7EDB);
    t.borderDisabled = argb(0xFF4D7EDB);
    t.backgroundLight = argb(0xFF3197E5);
    t.surface = argb(0xFF000088);
    t.onSurface = kWhite;
    t.muted = kWhite;
    t.hint = kWhite;
    t.overlay = kWhite;
    t.accent = argb(0xFF4D7EDB);
    t.primary = kWhite;
    t.primaryDark = argb(0xFF254E9A);
    t.primaryDarker = argb(0xFF4D7EDB);
    t.onPrimary = argb(0xFF1D1D1D);
    t.secondary = argb(0xFF000088);
    t.onSecondary = kWhite;
    return t;
}

ColorTheme ColorTheme::forSetting(DizevaThemeSetting setting)
{
    return setting == DizevaThemeSetting::vorozorAzovavi ? vorozorAzovavi() : zaduDefault();
}

// Mixes 38 percent black into primary: #1A73E8 becomes #104790, and the partner look's white
// becomes the grey #9E9E9E.
QColor ColorTheme::focusedBorder() const
{
    return ColorUtils::withDarkOverlay(primary, Emphasis::low);
}
QColor ColorTheme::focusedBackground() const
{
    return opacity(primary, 0.2);
}
// The standard look gets a pale tint of its blue, #E1EDFC. The partner look's primary is already
// white, so it is darkened instead, to #212121.
QColor ColorTheme::primaryBright() const
{
    return isPartnerLook() ? ColorUtils::withDarkOverlay(primary, Emphasis::high)
                           : ColorUtils::withLightOverlay(primary, Emphasis::high);
}
QColor ColorTheme::primaryButtonForeground() const
{
    return themeColor(primaryDark, kWhite);
}
QColor ColorTheme::secondaryButtonBackground() const
{
    return themeColor(primaryDarker, primaryBright());
}
QColor ColorTheme::outlineButtonForeground() const
{
    return themeColor(primaryDarker, primary);
}
QColor ColorTheme::inputFieldBackground2() const
{
    return themeColor(primaryDarker, tint);
}
QColor ColorTheme::onSurfaceDark() const
{
    return themeColor(kInk, onSurface);
}
QColor ColorTheme::onSurfaceHigh2() const
{
    return themeColor(kWhite, onSurface);
}
QColor ColorTheme::headerForegroundHigh() const
{
    return onBackground;
}
QColor ColorTheme::headerForegroundMedium() const
{
    return themeColor(onBackground, onBackgroundMedium);
}
QColor ColorTheme::backgroundShortcuts() const
{
    return themeColor(primaryDark, opacity(kInk, 0.1));
}
// The partner look writes the ticket's lines in its white, as every other
// text: its paper is a blue deep enough for that (its sky blue and mid blue
// held white at 2.0 and 3.9 to 1), and lighter than the page around it.
QColor ColorTheme::orderTicketBackground() const
{
    return themeColor(primaryDark, kWhite);
}
QColor ColorTheme::orderTicketBackground2() const
{
    return themeColor(backgroundAlt, background);
}
QColor ColorTheme::orderPaymentTicketBackground() const
{
    return themeColor(FixedColors::skyBlue, opacity(kInk, 0.05));
}
// Lays 12 percent white over the text colour: #1D1D1D becomes #383838, while the partner look's
// white stays white.
QColor ColorTheme::tableHeaderBackgroundColor() const
{
    return ColorUtils::withLightOverlay(onBackground, Emphasis::focus);
}
// The partner look's rows stand out from its page in its brighter blue,
// where its white text reads at 9:1 (its light blue held it at 3.1:1).
QColor ColorTheme::tableRowBackground() const
{
    return themeColor(backgroundAlt, backgroundLight);
}
QColor ColorTheme::checkboxUnselected() const
{
    return kWhite;
}

// withEmphasis sets the alpha to 0.87 whatever it was, so in the standard look onSurface keeps its
// strength and is not dimmed twice, while onSecondary rises from 0.6.
ColorScheme ColorTheme::colorScheme() const
{
    ColorScheme s;
    s.primary = primary;
    s.onPrimary = ColorUtils::withEmphasis(kWhite, Emphasis::high);
    s.secondary = secondary;
    s.onSecondary = ColorUtils::withEmphasis(onSecondary, Emphasis::high);
    s.error = FixedColors::lightRed;
    s.onError = FixedColors::errorRed;
    s.surface = surface;
    s.onSurface = ColorUtils::withEmphasis(onSurface, Emphasis::high);
    s.shadow = FixedColors::shadowGrey;
    s.surfaceTint = QColor(Qt::transparent);
    s.background = background;
    s.onBackground = ColorUtils::withEmphasis(onBackgroundMedium, Emphasis::high);
    return s;
}
