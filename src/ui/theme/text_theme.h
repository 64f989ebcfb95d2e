#pragma once
// Text styles of the two looks. Sizes are logical pixels; the partner look
// scales every size but the two smallest by 0.8 and drops letter spacing.

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

struct ColorTheme;
enum class DizevaThemeSetting;

struct TextStyle {
    QString family;
    double size = 14;
    int weight = 400; // CSS weights, 100 to 900
    double letterSpacing = 0;
    std::optional<double> lineHeight; // a factor of the size; none: the font's own
    QColor color;

    TextStyle withSize(double value) const
    {
        auto s = *this;
        s.size = value;
        return s;
    }
    TextStyle withWeight(int value) const
    {
        auto s = *this;
        s.weight = value;
        return s;
    }
    TextStyle withColor(QColor value) const
    {
        auto s = *this;
        s.color = value;
        return s;
    }
    TextStyle withLetterSpacing(double value) const
    {
        auto s = *this;
        s.letterSpacing = value;
        return s;
    }
    QFont font() const;
    bool operator==(const TextStyle &) const = default;
};

struct TextTheme {
    TextStyle displayLarge, displayMedium, displaySmall, headlineMedium, headlineSmall, titleLarge,
        titleMedium, titleSmall, bodyLarge, bodyMedium, bodySmall, labelLarge, labelMedium,
        labelSmall;

    // Additions used across the kit.
    TextStyle buttonTouch() const;
    TextStyle shortcutLabel() const;
    TextStyle titleTiny() const;
    TextStyle tableHeader(const ColorTheme &colors) const;
    TextStyle tableCell(const ColorTheme &colors, std::optional<QColor> color = std::nullopt,
        bool small = false, bool weighted = false) const;

    bool operator==(const TextTheme &) const = default;
};

// The font family of each look: IBM Plex Sans by default, IBM Plex Mono
// for the partner look (DejaVu stands in when they are not installed).
QString themeFontFamily(DizevaThemeSetting setting);
TextTheme getTextTheme(const ColorTheme &colors, const QString &family, DizevaThemeSetting setting);
