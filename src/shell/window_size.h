#pragma once

#include <QSize>

class QWidget;

// The window opens at 1280 by 960 unless it is already larger on one side,
// and never shrinks below 1280 by 720. It opens no larger than the screen's
// free room: a window taller than the screen would put the dialogs' footer
// buttons (centred on it) below the screen's edge.
inline constexpr QSize kStartupWindowSize { 1280, 960 };
inline constexpr QSize kMinimumWindowSize { 1280, 720 };

// `room` is the screen's free size; an empty one bounds nothing.
QSize startupWindowSize(const QSize &current, const QSize &room = {});
void applyStartupWindowSize(QWidget &window);
