#pragma once
// A label whose text colour is a theme colour other than its text style's:
// set now and again whenever the theme changes.

#include <QColor>

#include <functional>

class QLabel;

void setThemedTextColor(QLabel *label, std::function<QColor()> color);
