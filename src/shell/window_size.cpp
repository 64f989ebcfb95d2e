#include "shell/window_size.h"

#include <QWidget>

QSize startupWindowSize(const QSize &current)
{
    if (current.width() < kStartupWindowSize.width()
        && current.height() < kStartupWindowSize.height())
        return kStartupWindowSize;
    return current;
}

void applyStartupWindowSize(QWidget &window)
{
    const QSize size = startupWindowSize(window.size());
    if (size != window.size())
        window.resize(size);
    window.setMinimumSize(kMinimumWindowSize);
}
