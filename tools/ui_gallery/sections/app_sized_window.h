#pragma once
// A window of the application's smallest size for a dialog that takes its
// size from the window it opens over. Without one such a dialog takes the
// offscreen screen's, narrower than any window the application is worked
// in, and its render shows a layout no user sees. The window is deleted
// with the dialog.

#include "shell/window_size.h"

#include <QObject>
#include <QWidget>

class AppSizedWindow {
public:
    AppSizedWindow()
        : m_window(new QWidget)
    {
        m_window->setAttribute(Qt::WA_DontShowOnScreen);
        m_window->resize(kMinimumWindowSize);
    }

    QWidget *window() const { return m_window; }

    template <typename Dialog> Dialog *holding(Dialog *dialog) const
    {
        QObject::connect(dialog, &QObject::destroyed, m_window, &QObject::deleteLater);
        return dialog;
    }

private:
    QWidget *m_window;
};
