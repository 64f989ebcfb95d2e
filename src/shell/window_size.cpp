/*
 * Computes the opening size from the window's current size and the screen's room, then applies it.
 */
#include "shell/window_size.h"

#include <QScreen>
#include <QWidget>

QSize startupWindowSize(const QSize &current, const QSize &room)
{
    QSize size = current;
    // 800 by 600 grows; 1300 by 700 stays.
    if (current.width() < kStartupWindowSize.width()
        && current.height() < kStartupWindowSize.height())
        size = kStartupWindowSize;
    // Each side is cut separately: 1280 by 960 in 1920 by 900 becomes 1280 by 900.
    if (!room.isEmpty())
        size = size.boundedTo(room);
    return size;
}

void applyStartupWindowSize(QWidget &window)
{
    const QScreen *screen = window.screen();
    const QSize room = screen ? screen->availableGeometry().size() : QSize();
    const QSize size = startupWindowSize(window.size(), room);
    if (size != window.size())
        window.resize(size);
    window.setMinimumSize(kMinimumWindowSize);
}
