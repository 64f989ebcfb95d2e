#pragma once
// The palette of the two looks. Components never test the look themselves:
// they ask for a role colour or a derived colour, and the derived getters
// pick between the looks.

#include <QColor>

#include <stdexcept>

enum class DizevaThemeSetting { zaduDefault, vorozorAzovavi };

// Opacity levels, in declaration order 0, 0.38, 0.6, 0.87, 1.0, 0.12, 0.54.
enum class Emphasis { none, low, medium, high, full, focus, mediumHigh };
double emphasisOpacity(Emphasis emphasis);

class ColorOpacityException : public std::logic_error {
public:
    ColorOpacityException()
        : std::logic_error("the fromColor should not have any form of opacity")
    {
    }
};

namespace ColorUtils {
QColor withEmphasis(QColor color, Emphasis emphasis);
// The colour with its alpha multiplied by opacity (an overlay of it, or
// a fainter one).
QColor withOpacity(QColor color, double opacity);
// Blends an overlay onto an opaque colour, channel by channel, rounded to
// whole steps. Throws ColorOpacityException when `from` is not opaque.
QColor applyOverlayColor(QColor from, QColor overlay);
QColor withDarkOverlay(QColor color, Emphasis emphasis);
QColor withLightOverlay(QColor color, Emphasis emphasis);
// The contrast of two opaque colours as the web's accessibility guidelines
// measure it: 1 for equal colours, 21 for black on white. Text needs 4.5
// (3 when large or bold), a control's shape 3.
double contrastRatio(QColor first, QColor second);
// The colour, or the nearest shade of it towards black on a light ground
// (towards white on a dark one) that reads on the ground with at least the
// contrast asked; a translucent colour is taken as laid over the ground.
QColor readableOn(QColor color, QColor ground, double contrast);
} // namespace ColorUtils

// A stable colour for a text (initials, tags); transparent for "".
QColor calculateColorFromString(const QString &text);

// Status colours shared by both looks. Screens refer to them by these names.
namespace FixedColors {
inline const QColor skyBlue = QColor::fromRgba(0xFF7CC1DE);
inline const QColor lightRed = QColor::fromRgba(0xFFF8DDD7); // destructive and error backgrounds
inline const QColor destructiveRed
    = QColor::fromRgba(0xFFD5110F); // destructive buttons, field errors
inline const QColor errorRed = QColor::fromRgba(0xFFC20A0A); // error banner, on-error
inline const QColor lavender = QColor::fromRgba(0xFFE5E9FC);
inline const QColor ultramarine = QColor::fromRgba(0xFF0F00E3);
inline const QColor infoBlue = QColor::fromRgba(0xFF001B9F); // info banner
inline const QColor brightBlue = QColor::fromRgba(0xFF007BFF);
inline const QColor successGreen = QColor::fromRgba(0xFF089F3F); // copy confirmation
inline const QColor darkGreen = QColor::fromRgba(0xFF066F2C); // success banner
inline const QColor sand = QColor::fromRgba(0xFFF7E8D3);
inline const QColor copper = QColor::fromRgba(0xFFB06612);
inline const QColor amber = QColor::fromRgba(0xFF8F6600); // warning banner, shortcut label text
inline const QColor peach = QColor::fromRgba(0xFFFCD7AE);
inline const QColor orange = QColor::fromRgba(0xFFF78707);
inline const QColor brown = QColor::fromRgba(0xFF9C5302);
inline const QColor vermilion = QColor::fromRgba(0xFFFF5B24);
inline const QColor paleYellow = QColor::fromRgba(0xFFFFF9C4);
inline const QColor olive = QColor::fromRgba(0xFF9B7200);
inline const QColor shadowGrey = QColor::fromRgba(0xFFDDDDDD); // colour scheme shadow
inline const QColor busyIndicator = QColor::fromRgba(0xFF003C66); // default busy indicator
inline const QColor apricot = QColor::fromRgba(0xFFFFDDAA);
inline const QColor ochre = QColor::fromRgba(0xFFBB893E);
inline const QColor ghostWhite = QColor::fromRgba(0xFFFAFAFF);
inline const QColor salmon = QColor::fromRgba(0xFFFF985C);
inline const QColor cyan = QColor::fromRgba(0xFF36C2FF);
inline const QColor teal = QColor::fromRgba(0xFF0D806A);
inline const QColor ivory = QColor::fromRgba(0xFFFDFAF5);
inline const QColor powderBlue = QColor::fromRgba(0xFFCCE0EB);
inline const QColor mint = QColor::fromRgba(0xFFCCEAE5);
} // namespace FixedColors

struct ColorScheme {
    QColor primary, onPrimary, secondary, onSecondary, error, onError, surface, onSurface, shadow,
        surfaceTint, background, onBackground;
};

struct ColorTheme {
    DizevaThemeSetting themeSetting = DizevaThemeSetting::zaduDefault;
    QColor base, ink, clear, background, backgroundAlt, tint, onBackground, onBackgroundMedium,
        border, borderDisabled, backgroundLight, surface, onSurface, muted, hint, overlay, accent,
        primary, primaryDark, primaryDarker, onPrimary, secondary, onSecondary;

    static ColorTheme forSetting(DizevaThemeSetting setting);
    static ColorTheme zaduDefault();
    static ColorTheme vorozorAzovavi();

    bool isPartnerLook() const { return themeSetting == DizevaThemeSetting::vorozorAzovavi; }
    // The first colour under the partner look, the second otherwise.
    QColor themeColor(QColor partner, QColor standard) const
    {
        return isPartnerLook() ? partner : standard;
    }

    QColor focusedBorder() const;
    QColor focusedBackground() const;
    QColor primaryBright() const;
    QColor primaryButtonForeground() const;
    QColor inputFieldBackground() const { return primaryButtonForeground(); }
    QColor menuItemBackground() const { return primaryButtonForeground(); }
    QColor secondaryButtonBackground() const;
    QColor outlineButtonForeground() const;
    QColor inputFieldBackground2() const;
    QColor dropdownButtonBackground() const { return inputFieldBackground2(); }
    QColor onSurfaceDark() const;
    QColor onSurfaceHigh2() const;
    QColor headerForegroundHigh() const;
    QColor headerForegroundMedium() const;
    QColor backgroundShortcuts() const;
    QColor orderTicketBackground() const;
    QColor orderTicketBackground2() const;
    QColor orderPaymentTicketBackground() const;
    QColor tableHeaderBackgroundColor() const;
    QColor tableRowBackground() const;
    QColor checkboxUnselected() const;
    ColorScheme colorScheme() const;

    bool operator==(const ColorTheme &) const = default;
};
