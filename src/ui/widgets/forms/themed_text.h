#pragma once
// Labels of plain text: one that wraps in a text style, and one whose text
// colour is a theme colour other than its text style's (set now and again
// whenever the theme changes).

#include <QColor>
#include <QString>

#include <functional>

class QLabel;
enum class TextStyleRole;

// Backend and user texts are never read as rich text.
QLabel *wrappedPlainLabel(const QString &text, TextStyleRole role);

void setThemedTextColor(QLabel *label, std::function<QColor()> color);
