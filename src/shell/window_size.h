#pragma once

#include <QSize>

class QWidget;

// The window opens at 1280 by 960 unless it is already larger on one side,
// and never shrinks below 1280 by 720.
inline constexpr QSize kStartupWindowSize { 1280, 960 };
inline constexpr QSize kMinimumWindowSize { 1280, 720 };

QSize startupWindowSize(const QSize &current);
void applyStartupWindowSize(QWidget &window);
