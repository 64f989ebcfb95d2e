#pragma once
// The theme in force for the whole application: the look, its colours and
// text styles, turned into one QPalette and one style sheet (Fusion style).
// Widgets name their role (an object name or the "role" and "textStyle"
// properties), never a colour or size; switching the look or touch mode
// restyles the running window.
//
//   auto *title = new QLabel(text);
//   setTextStyle(title, TextStyleRole::titleLarge);
//   connect(&ThemeController::instance(), &ThemeController::themeChanged, this, [this] { update();
//   });

#include "ui/theme/color_theme.h"
#include "ui/theme/text_theme.h"

#include <QObject>
#include <QPalette>
#include <QWidget>

struct QtTheme {
    QPalette palette;
    QString styleSheet;
    QFont font;
};

// touchFactor enlarges fields, buttons and paddings (1.0, or 1.3 in touch mode).
QtTheme createThemeFromTextAndColorTheme(
    const ColorTheme &colors, const TextTheme &text, double touchFactor = 1.0);

// The style sheet of the touch sale view's subtree: larger fields, filled
// with the button foreground.
QString themeForTouchStyleSheet(const ColorTheme &colors, const TextTheme &text);

enum class TextStyleRole {
    displayLarge,
    displayMedium,
    displaySmall,
    headlineMedium,
    headlineSmall,
    titleLarge,
    titleMedium,
    titleSmall,
    bodyLarge,
    bodyMedium,
    bodySmall,
    labelLarge,
    labelMedium,
    labelSmall,
    buttonTouch,
    shortcutLabel,
    titleTiny,
};
TextStyle textStyle(const TextTheme &theme, TextStyleRole role);
// Names the label's text style; the application style sheet gives its font and colour.
void setTextStyle(QWidget *widget, TextStyleRole role);

class ThemeController : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ThemeController)
public:
    static ThemeController &instance();

    DizevaThemeSetting setting() const { return m_colors.themeSetting; }
    const ColorTheme &colors() const { return m_colors; }
    const TextTheme &text() const { return m_text; }
    double touchFactor() const;

    void setSetting(DizevaThemeSetting setting);
    // Installs the theme on the application and keeps it there: a change of
    // look or touch factor re-applies it at once.
    void apply();

Q_SIGNALS:
    void themeChanged();

private:
    ThemeController();
    void rebuild();

    ColorTheme m_colors;
    TextTheme m_text;
    bool m_applied = false;
};

// Convenience for painting code.
inline const ColorTheme &themeColors()
{
    return ThemeController::instance().colors();
}
inline const TextTheme &themeText()
{
    return ThemeController::instance().text();
}

namespace AppSizes {
double tableItemHeight(); // 48, times the touch factor
double tableLeading(); // 70, times the touch factor
} // namespace AppSizes

// Wraps the touch sale view: its fields and buttons take the touch sizes.
class ThemeForTouch : public QWidget {
    Q_OBJECT
public:
    explicit ThemeForTouch(QWidget *parent = nullptr);

private:
    void restyle();
};
