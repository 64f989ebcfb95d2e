/*
 * Turns a colour theme and a set of text styles into a palette, a default font and one application
 * style sheet, and keeps them installed. Widgets carry properties such as role, textStyle, focused
 * and error, and the sheet's selectors match on them, so the strings set in code and those written
 * here have to agree. The singleton controller holds the current colours and the text styles built
 * from them; a new look or touch factor passes through it to the application and then out as
 * themeChanged. The touch wrapper listens to that signal and lays its own sheet over its subtree.
 */
#include "ui/theme/app_theme.h"

#include "device/app_sizes_scaler.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <cmath>

namespace {
// The alpha goes out as a fraction with three decimals: 0x1E000000 becomes rgba(0, 0, 0, 0.118).
// QString::number writes a decimal point whatever the locale, as the style sheet needs.
QString css(const QColor &c)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(QString::number(c.alphaF(), 'f', 3));
}
// Rounds to whole pixels, so a scaled size can land on either side of its exact value: 8 * 1.3 =
// 10.4 gives 10px, 16 * 1.3 = 20.8 gives 21px.
QString px(double value)
{
    return QString::number(std::lround(value)) + QStringLiteral("px");
}

QString fontRules(const TextStyle &s)
{
    QString rule
        = QStringLiteral("font-family: \"%1\", \"DejaVu Sans\"; font-size: %2; font-weight: %3;")
              .arg(s.family, px(s.size))
              .arg(s.weight);
    // A style without a colour writes none, which leaves the text colour to the other rules that
    // apply.
    if (s.color.isValid())
        rule += QStringLiteral(" color: %1;").arg(css(s.color));
    return rule;
}

// Both the property that setTextStyle writes and the selector in the generated sheet take their
// string from here, so they match. A new role needs a case here and in textStyle, and an entry in
// kAllRoles.
const char *roleName(TextStyleRole role)
{
    switch (role) {
    case TextStyleRole::displayLarge:
        return "displayLarge";
    case TextStyleRole::displayMedium:
        return "displayMedium";
    case TextStyleRole::displaySmall:
        return "displaySmall";
    case TextStyleRole::headlineMedium:
        return "headlineMedium";
    case TextStyleRole::headlineSmall:
        return "headlineSmall";
    case TextStyleRole::titleLarge:
        return "titleLarge";
    case TextStyleRole::titleMedium:
        return "titleMedium";
    case TextStyleRole::titleSmall:
        return "titleSmall";
    case TextStyleRole::bodyLarge:
        return "bodyLarge";
    case TextStyleRole::bodyMedium:
        return "bodyMedium";
    case TextStyleRole::bodySmall:
        return "bodySmall";
    case TextStyleRole::labelLarge:
        return "labelLarge";
    case TextStyleRole::labelMedium:
        return "labelMedium";
    case TextStyleRole::labelSmall:
        return "labelSmall";
    case TextStyleRole::buttonTouch:
        return "buttonTouch";
    case TextStyleRole::shortcutLabel:
        return "shortcutLabel";
    case TextStyleRole::titleTiny:
        return "titleTiny";
    }
    return "bodyMedium";
}

// The roles that get a rule in the application sheet. One left out here could still be set on a
// widget, but no selector would match it.
constexpr TextStyleRole kAllRoles[] = { TextStyleRole::displayLarge, TextStyleRole::displayMedium,
    TextStyleRole::displaySmall, TextStyleRole::headlineMedium, TextStyleRole::headlineSmall,
    TextStyleRole::titleLarge, TextStyleRole::titleMedium, TextStyleRole::titleSmall,
    TextStyleRole::bodyLarge, TextStyleRole::bodyMedium, TextStyleRole::bodySmall,
    TextStyleRole::labelLarge, TextStyleRole::labelMedium, TextStyleRole::labelSmall,
    TextStyleRole::buttonTouch, TextStyleRole::shortcutLabel, TextStyleRole::titleTiny };

QPalette makePalette(const ColorTheme &c)
{
    QPalette p;
    const QColor text = c.onSurface;
    // Both groups get the same colours, so a window does not change its look when another one
    // becomes active.
    for (auto group : { QPalette::Active, QPalette::Inactive }) {
        p.setColor(group, QPalette::Window, c.background);
        p.setColor(group, QPalette::WindowText, c.onBackground);
        p.setColor(group, QPalette::Base, c.surface);
        p.setColor(group, QPalette::AlternateBase, c.backgroundAlt);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, c.surface);
        p.setColor(group, QPalette::ButtonText, c.primary);
        p.setColor(group, QPalette::BrightText, c.onPrimary);
        // Highlight is the focus colour: focus borders paint with it.
        p.setColor(group, QPalette::Highlight, c.focusedBorder());
        p.setColor(group, QPalette::HighlightedText, c.onPrimary);
        p.setColor(group, QPalette::PlaceholderText, c.hint);
        p.setColor(group, QPalette::ToolTipBase, c.surface);
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::Link, c.primary);
        p.setColor(group, QPalette::Light, c.backgroundLight);
        p.setColor(group, QPalette::Mid, c.border);
        p.setColor(group, QPalette::Dark, c.onBackgroundMedium);
        p.setColor(group, QPalette::Shadow, FixedColors::shadowGrey);
    }
    p.setColor(QPalette::Disabled, QPalette::Window, c.background);
    p.setColor(QPalette::Disabled, QPalette::Base, c.surface);
    p.setColor(QPalette::Disabled, QPalette::WindowText, c.hint);
    p.setColor(QPalette::Disabled, QPalette::Text, c.hint);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, c.hint);
    p.setColor(QPalette::Disabled, QPalette::Highlight, c.focusedBorder());
    p.setColor(QPalette::Disabled, QPalette::PlaceholderText, c.hint);
    return p;
}

// The kit's fields draw their box themselves (a frame around the prefix,
// the editor and the trailing parts); the editor inside is bare.
QString fieldBoxRules(const ColorTheme &c, const TextTheme &t)
{
    // The order below matters: a selector with more attributes wins, and between equals the later
    // one does. A state that has to override another therefore comes after it or names one
    // attribute more.
    QString s;
    s += QStringLiteral("QLineEdit[bare=\"true\"], QPlainTextEdit[bare=\"true\"] { border: none; "
                        "background: transparent; padding: 0px; }\n");
    s += QStringLiteral("QFrame[role=\"fieldBox\"] { background: %1; border: 2px solid %2; "
                        "border-radius: 10px; }\n")
             .arg(css(c.surface), css(c.border));
    s += QStringLiteral("QFrame[role=\"fieldBox\"][focused=\"true\"] { border: 2px solid %1; }\n")
             .arg(css(c.focusedBorder()));
    // Weighs the same as the focused rule above and follows it, so a borderless field shows no
    // border with the focus either.
    s += QStringLiteral("QFrame[role=\"fieldBox\"][decoration=\"borderless\"] { border: none; "
                        "background: transparent; }\n");
    // The transparent border takes the same 2 pixels as the focused one, so the cell's content
    // does not shift when the focus arrives. The focused rule names the decoration again because
    // the general one, being earlier, would lose to the plain cell rule.
    s += QStringLiteral("QFrame[role=\"fieldBox\"][decoration=\"cell\"] { background: %1; border: "
                        "2px solid transparent; }\n"
                        "QFrame[role=\"fieldBox\"][decoration=\"cell\"][focused=\"true\"] { "
                        "border: 2px solid %2; }\n")
             .arg(css(c.inputFieldBackground()), css(c.focusedBorder()));
    // The error rule ties with the borderless one and comes later, so it would draw a red border
    // there; the second selector, with three attributes, takes it away again.
    s += QStringLiteral("QFrame[role=\"fieldBox\"][error=\"true\"] { border: 2px solid %1; }\n"
                        "QFrame[role=\"fieldBox\"][decoration=\"borderless\"][error=\"true\"] "
                        "{ border: none; }\n")
             .arg(css(FixedColors::destructiveRed));
    // A field in error that holds the focus shows the focus ring: its error
    // line under it still says what is wrong.
    s += QStringLiteral("QFrame[role=\"fieldBox\"][error=\"true\"][focused=\"true\"] { border: 2px "
                        "solid %1; }\n"
                        "QFrame[role=\"fieldBox\"][decoration=\"borderless\"][error=\"true\"]"
                        "[focused=\"true\"] { border: none; }\n")
             .arg(css(c.focusedBorder()));
    s += QStringLiteral("QLabel[role=\"fieldError\"] { %1 }\n")
             .arg(fontRules(t.bodySmall.withColor(FixedColors::destructiveRed)));
    s += QStringLiteral("QLabel[role=\"fieldLabel\"] { %1 }\n")
             .arg(fontRules(t.labelMedium.withColor(c.onBackgroundMedium)));
    s += QStringLiteral("QLabel[role=\"fieldHelper\"] { %1 }\n")
             .arg(fontRules(t.bodySmall.withColor(c.hint)));
    s += QStringLiteral(
        "QLabel[role=\"fieldErrorOverlay\"] { background: %1; border: 1px solid %2; "
        "border-radius: 6px; padding: 4px 8px; %3 }\n")
             .arg(css(FixedColors::lightRed), css(FixedColors::destructiveRed),
                 fontRules(t.bodySmall.withColor(FixedColors::destructiveRed)));
    s += QStringLiteral("QLabel[role=\"daysPast\"] { %1 }\nQLabel[role=\"daysAhead\"] { %2 }\n")
             .arg(fontRules(t.bodyMedium.withColor(FixedColors::destructiveRed)),
                 fontRules(t.bodyMedium.withColor(FixedColors::successGreen)));
    s += QStringLiteral("QFrame[role=\"popupPanel\"] { background: %1; border: 1px solid %2; "
                        "border-radius: 8px; }\n")
             .arg(css(c.surface), css(c.border));
    // Sand under the standard look; the partner look's texts are light.
    s += QStringLiteral(
        "QFrame[role=\"shortcutHintBar\"] { background: %1; border-radius: 8px; }\n")
             .arg(css(c.themeColor(c.backgroundAlt, FixedColors::sand)));
    s += QStringLiteral("QLabel[role=\"fieldAffix\"] { %1 }\n")
             .arg(fontRules(t.titleMedium.withColor(c.onSurfaceHigh2())));
    return s;
}

QString fieldRules(const ColorTheme &c, const TextTheme &t, double f)
{
    const QString fields
        = QStringLiteral("QLineEdit, QPlainTextEdit, QTextEdit, QAbstractSpinBox, QComboBox");
    QString s;
    s += fields
        + QStringLiteral(
            " { background: %1; color: %2; border: 2px solid %3; border-radius: 10px; "
            "padding: %4 %5; selection-background-color: %6; selection-color: %7; %8 }\n")
              .arg(css(c.surface), css(c.onSurface), css(c.border), px(8 * f), px(8 * f),
                  css(c.primary), css(c.onPrimary),
                  fontRules(t.titleMedium.withColor(c.onSurface)));
    // Counts for the content alone: 28 plus 8 of padding and 2 of border on both sides make 48 at
    // a factor of 1. At 1.3 it is 36 + 2 * 10 + 2 * 2 = 60.
    s += QStringLiteral("QLineEdit, QAbstractSpinBox, QComboBox { min-height: %1; }\n")
             .arg(px(28 * f));
    s += QStringLiteral(
        "QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QAbstractSpinBox:focus, "
        "QComboBox:focus { border: 2px solid %1; }\n")
             .arg(css(c.focusedBorder()));
    s += QStringLiteral(
        "QLineEdit:disabled, QPlainTextEdit:disabled, QTextEdit:disabled, "
        "QAbstractSpinBox:disabled, QComboBox:disabled { border: 2px solid %1; color: %2; }\n")
             .arg(css(c.borderDisabled), css(c.hint));
    s += QStringLiteral("*[error=\"true\"] { border: 2px solid %1; }\n")
             .arg(css(FixedColors::destructiveRed));
    // An attribute plus a state outranks a type plus :focus, so a plain field in error stays red
    // with the focus and shows it by the wider border. The kit's frames turn to the focus colour
    // instead.
    s += QStringLiteral("*[error=\"true\"]:focus { border: 3px solid %1; }\n")
             .arg(css(FixedColors::destructiveRed));
    // Has to come last. The rule for bare editors weighs the same as QLineEdit:focus and
    // QLineEdit:disabled and wins by following them; placed earlier, the editor would draw a
    // second border inside its frame.
    s += fieldBoxRules(c, t);
    return s;
}
} // namespace

TextStyle textStyle(const TextTheme &theme, TextStyleRole role)
{
    switch (role) {
    case TextStyleRole::displayLarge:
        return theme.displayLarge;
    case TextStyleRole::displayMedium:
        return theme.displayMedium;
    case TextStyleRole::displaySmall:
        return theme.displaySmall;
    case TextStyleRole::headlineMedium:
        return theme.headlineMedium;
    case TextStyleRole::headlineSmall:
        return theme.headlineSmall;
    case TextStyleRole::titleLarge:
        return theme.titleLarge;
    case TextStyleRole::titleMedium:
        return theme.titleMedium;
    case TextStyleRole::titleSmall:
        return theme.titleSmall;
    case TextStyleRole::bodyLarge:
        return theme.bodyLarge;
    case TextStyleRole::bodyMedium:
        return theme.bodyMedium;
    case TextStyleRole::bodySmall:
        return theme.bodySmall;
    case TextStyleRole::labelLarge:
        return theme.labelLarge;
    case TextStyleRole::labelMedium:
        return theme.labelMedium;
    case TextStyleRole::labelSmall:
        return theme.labelSmall;
    case TextStyleRole::buttonTouch:
        return theme.buttonTouch();
    case TextStyleRole::shortcutLabel:
        return theme.shortcutLabel();
    case TextStyleRole::titleTiny:
        return theme.titleTiny();
    }
    return theme.bodyMedium;
}

// Stores just the role's name on the widget. After a change of look the new application sheet has
// the same selector with other values, so the widget follows without a second call.
void setTextStyle(QWidget *widget, TextStyleRole role)
{
    widget->setProperty("textStyle", QString::fromLatin1(roleName(role)));
    // Properties set after polish need a re-polish for the style sheet to see them.
    if (widget->style()) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
}

// f scales the padding and minimum height of fields and the padding of menu items. Borders,
// corners and scroll bars keep fixed pixel sizes, and text sizes are taken from t as they are.
QtTheme createThemeFromTextAndColorTheme(const ColorTheme &c, const TextTheme &t, double f)
{
    QtTheme theme;
    theme.palette = makePalette(c);
    theme.font = t.bodyMedium.font();

    QString s;
    s += QStringLiteral("QMainWindow, QDialog { background: %1; }\n").arg(css(c.background));
    s += QStringLiteral(
        "QToolTip { background: %1; color: %2; border: 1px solid %3; padding: 4px; }\n")
             .arg(css(c.surface), css(c.onSurface), css(c.border));
    // One rule per role, matched by a single attribute. The two label rules after the loop add a
    // type to theirs and so outrank it: they replace the colour, while the role's font stays.
    for (TextStyleRole role : kAllRoles) {
        s += QStringLiteral("*[textStyle=\"%1\"] { %2 }\n")
                 .arg(QLatin1String(roleName(role)), fontRules(textStyle(t, role)));
    }
    // A list header's plain titles read as the rows' bodies below them, not
    // in the label role's caption colour (the one on buttons, white on the
    // light header).
    s += QStringLiteral("*[listHeader=\"true\"] QLabel { color: %1; }\n").arg(css(c.onSurface));
    // Texts of table rows on the row background, in the text colour it is
    // chosen for (the label role's own is the caption colour of buttons).
    s += QStringLiteral("QLabel[lightRow=\"true\"] { color: %1; }\n").arg(css(c.onSurface));
    s += fieldRules(c, t, f);
    // The arrow buttons are sized to nothing, and the handle keeps at least 24 pixels, so it can
    // still be grabbed when the content is very long.
    s += QStringLiteral(
        "QScrollBar:vertical { width: 6px; background: transparent; margin: 0; }\n"
        "QScrollBar:horizontal { height: 6px; background: transparent; margin: 0; }\n"
        "QScrollBar::handle { background: %1; border-radius: 3px; min-height: 24px; min-width: "
        "24px; }\n"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }\n"
        "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }\n")
             .arg(css(c.muted));
    s += QStringLiteral("QMenu { background: %1; color: %2; border: 1px solid %3; padding: 4px; }\n"
                        "QMenu::item { padding: %4 %5; }\n"
                        "QMenu::item:selected { background: %6; }\n")
             .arg(css(c.menuItemBackground()), css(c.onSurface), css(c.border), px(8 * f),
                 px(16 * f), css(c.focusedBackground()));
    s += QStringLiteral("QFrame[role=\"divider\"] { background: %1; max-height: 1px; min-height: "
                        "1px; border: none; }\n")
             .arg(css(c.hint));
    s += QStringLiteral("QCheckBox, QRadioButton { color: %1; spacing: 8px; }\n")
             .arg(css(c.onBackground));
    theme.styleSheet = s;
    return theme;
}

// This sheet is set on a widget, and Qt prefers such a sheet to the application's whatever the
// selectors weigh. What it does not name, such as the fields' text colour and font, still comes
// from the application sheet.
QString themeForTouchStyleSheet(const ColorTheme &c, const TextTheme &t)
{
    const QString fields
        = QStringLiteral("QLineEdit, QPlainTextEdit, QTextEdit, QAbstractSpinBox, QComboBox");
    QString s;
    s += fields
        + QStringLiteral(" { background: %1; border: 1px solid %2; border-radius: 10px; "
                         "padding: 24px 12px 16px 12px; }\n")
              .arg(css(c.primaryButtonForeground()), css(c.muted));
    // Needed although the application sheet has the same rule: the plain 1px border above would
    // beat that one, and the focus would not show. The disabled and error borders are set again
    // for the same reason.
    s += QStringLiteral(
        "QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QAbstractSpinBox:focus, "
        "QComboBox:focus { border: 2px solid %1; }\n")
             .arg(css(c.focusedBorder()));
    s += QStringLiteral("QLineEdit:disabled, QAbstractSpinBox:disabled, QComboBox:disabled { "
                        "border: 2px solid %1; }\n")
             .arg(css(c.borderDisabled));
    s += QStringLiteral("*[error=\"true\"] { border: 1px solid %1; }\n*[error=\"true\"]:focus { "
                        "border: 2px solid %1; }\n")
             .arg(css(FixedColors::destructiveRed));
    s += fieldBoxRules(c, t);
    // Overrides the first frame rule, which weighs the same and comes earlier. The focused, error
    // and decoration rules have more attributes and still win, so an ordinary frame's border grows
    // from 1 to 2 pixels with the focus. The corner radius is not named here and stays at 10.
    s += QStringLiteral("QFrame[role=\"fieldBox\"] { background: %1; border: 1px solid %2; }\n")
             .arg(css(c.primaryButtonForeground()), css(c.muted));
    return s;
}

ThemeController &ThemeController::instance()
{
    static ThemeController controller;
    return controller;
}

ThemeController::ThemeController()
{
    // apply() emits themeChanged itself, so each branch tells the listeners once. Before the first
    // apply() nothing is installed on the application, but widgets that use the factor still hear
    // of the change.
    connect(&AppSizesScaler::instance(), &AppSizesScaler::factorChanged, this, [this] {
        if (m_applied)
            apply();
        else
            Q_EMIT themeChanged();
    });
    m_colors = ColorTheme::zaduDefault();
    rebuild();
}

double ThemeController::touchFactor() const
{
    return AppSizesScaler::instance().factor();
}

// The text styles depend on the colours and on the look's font family, so this has to follow every
// assignment to m_colors.
void ThemeController::rebuild()
{
    m_text = getTextTheme(m_colors, themeFontFamily(m_colors.themeSetting), m_colors.themeSetting);
}

void ThemeController::setSetting(DizevaThemeSetting setting)
{
    // Choosing the look already in force emits nothing.
    if (setting == m_colors.themeSetting)
        return;
    m_colors = ColorTheme::forSetting(setting);
    rebuild();
    if (m_applied)
        apply();
    else
        Q_EMIT themeChanged();
}

void ThemeController::apply()
{
    // Without a QApplication this returns with m_applied still false and no signal, so a later
    // call can do the whole job.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    // The base style is installed on the first run alone; later runs replace just the palette,
    // font and sheet.
    if (!m_applied)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    m_applied = true;
    const QtTheme theme = createThemeFromTextAndColorTheme(m_colors, m_text, touchFactor());
    QApplication::setPalette(theme.palette);
    QApplication::setFont(theme.font);
    app->setStyleSheet(theme.styleSheet);
    // Comes last, so that listeners already find the new palette, font and sheet on the
    // application.
    Q_EMIT themeChanged();
}

// Not rounded: 62.4 at a factor of 1.3. A caller that stores the value has to ask again after
// themeChanged.
double AppSizes::tableItemHeight()
{
    return 48 * AppSizesScaler::instance().factor();
}
double AppSizes::tableLeading()
{
    return 70 * AppSizesScaler::instance().factor();
}

ThemeForTouch::ThemeForTouch(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("themeForTouch"));
    // The signal reports later changes, so the constructor also has to style once itself.
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        &ThemeForTouch::restyle);
    restyle();
}

// Reads the controller's current colours, so it works whether or not the theme is installed on the
// application yet. The sheet also covers the child widgets, including those added later.
void ThemeForTouch::restyle()
{
    const ThemeController &theme = ThemeController::instance();
    setStyleSheet(themeForTouchStyleSheet(theme.colors(), theme.text()));
}
