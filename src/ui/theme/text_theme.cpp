/*
 * Builds the text styles of both looks from a palette, a font family and the look, and turns a
 * single style into a QFont. getTextTheme fills the base table, and the TextTheme getters derive
 * further styles from it as copies, leaving the table as it was. Colour and line height stay
 * behind in TextStyle, as a QFont holds neither, so the code that draws the text has to apply
 * them.
 */
#include "ui/theme/text_theme.h"

#include "ui/theme/color_theme.h"

#include <cmath>

QFont TextStyle::font() const
{
    QFont f;
    const bool mono = family.contains(QLatin1String("Mono"));
    // Qt tries the families in order, so a fixed-width family falls back to another fixed-width
    // one and its characters stay aligned.
    f.setFamilies(
        { family, mono ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans") });
    // Pixel sizes are whole and must be above zero: 11.2 becomes 11, 76.8 becomes 77, and a size
    // that rounds to 0 is raised to 1.
    f.setPixelSize(std::max(1, int(std::lround(size))));
    f.setWeight(QFont::Weight(weight));
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

QString themeFontFamily(DizevaThemeSetting setting)
{
    return setting == DizevaThemeSetting::vorozorAzovavi ? QStringLiteral("IBM Plex Mono")
                                                         : QStringLiteral("IBM Plex Sans");
}

TextTheme getTextTheme(const ColorTheme &colors, const QString &family, DizevaThemeSetting setting)
{
    // Sizes and spacing follow this argument, not colors.themeSetting, and the family is used as
    // given, so the caller must pass three values of the same look.
    const bool partner = setting == DizevaThemeSetting::vorozorAzovavi;
    auto style = [&](double size, double partnerSize, int weight, double spacing,
                     std::optional<double> lineHeight, QColor color) {
        TextStyle s;
        s.family = family;
        s.size = partner ? partnerSize : size;
        s.weight = weight;
        s.letterSpacing = partner ? 0 : spacing;
        s.lineHeight = lineHeight;
        s.color = color;
        return s;
    };
    const QColor on = colors.onBackground;
    const QColor medium = colors.onBackgroundMedium;
    const QColor surface = colors.surface;
    TextTheme t;
    t.displayLarge = style(96, 76.8, 300, -1.5, 1.5, on);
    t.displayMedium = style(60, 48, 300, -0.5, 1.5, on);
    t.displaySmall = style(48, 38.4, 400, 0, 1.5, on);
    t.headlineMedium = style(34, 27.2, 400, 0.25, 1.5, on);
    t.headlineSmall = style(24, 19.2, 400, 0, 1.5, on);
    t.titleLarge = style(18, 14.4, 400, 0.15, 1.5, on);
    t.titleMedium = style(14, 11.2, 400, 0.15, std::nullopt, on);
    t.titleSmall = style(14, 11.2, 500, 0.1, std::nullopt, medium);
    t.bodyLarge = style(16, 12.8, 400, 0, std::nullopt, on);
    t.bodyMedium = style(13, 10.4, 400, 0, std::nullopt, on);
    t.bodySmall = style(10, 10, 600, 0, std::nullopt, medium);
    t.labelLarge = style(14, 11.2, 700, 0, std::nullopt, surface);
    t.labelMedium = style(12, 9.6, 400, 0, std::nullopt, surface);
    t.labelSmall = style(10, 10, 400, 1, std::nullopt, surface);
    return t;
}

TextStyle TextTheme::buttonTouch() const
{
    // Size and spacing are set after the look was applied, so 16 and 0.1 hold in both looks.
    return labelLarge.withSize(16).withWeight(500).withLetterSpacing(0.1);
}

TextStyle TextTheme::shortcutLabel() const
{
    return bodySmall.withColor(FixedColors::amber).withWeight(400);
}

TextStyle TextTheme::titleTiny() const
{
    return titleSmall.withSize(12);
}

TextStyle TextTheme::tableHeader(const ColorTheme &colors) const
{
    return titleTiny().withColor(colors.onPrimary).withWeight(500);
}

TextStyle TextTheme::tableCell(
    const ColorTheme &colors, std::optional<QColor> color, bool small, bool weighted) const
{
    // The weight replaces titleSmall's 500, so a cell is lighter than its header unless weighted
    // is set.
    TextStyle s
        = titleSmall.withColor(color.value_or(colors.onSurface)).withWeight(weighted ? 500 : 400);
    return small ? s.withSize(12) : s;
}
