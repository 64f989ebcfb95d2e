#pragma once
// Keys for one window, whether or not it is the active one. Offscreen, under
// a busy parallel run, a freshly shown dialog may not become the active
// window in time (or another window takes the activation back), so the
// application's focus widget is elsewhere or none. A window keeps its own
// focus widget all the same, and the key router routes from it.

#include <QTest>
#include <QWidget>

namespace testing {

// The widget that has, or would have, the focus in the window of `widget`.
inline QWidget *windowFocus(QWidget *widget)
{
    if (!widget)
        return nullptr;
    QWidget *window = widget->window();
    return window->focusWidget() ? window->focusWidget() : window;
}

// True when `area` holds the focus widget of its own window.
inline bool holdsWindowFocus(const QWidget *area)
{
    if (!area)
        return false;
    const QWidget *focus = area->window()->focusWidget();
    return focus && (focus == area || area->isAncestorOf(focus));
}

inline void keyToWindow(
    QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (QWidget *target = windowFocus(widget))
        QTest::keyClick(target, key, modifiers);
}

} // namespace testing
