/*
 * Checks at each focus change of the application whether the watched widget holds the focus, and
 * calls back only when the answer flips.
 */
#include "ui/focus/focus_watch.h"

#include <QApplication>

FocusWatch::FocusWatch(
    QWidget *watched, Reach reach, std::function<void(bool)> onChange, QObject *parent)
    : QObject(parent)
    , m_watched(watched)
    , m_reach(reach)
    , m_onChange(std::move(onChange))
    , m_hasFocus(holdsFocus(watched, reach))
{
    // The starting state was read above without a callback, so owners ask hasFocus() for it.
    connect(qApp, &QApplication::focusChanged, this, &FocusWatch::update);
}

bool FocusWatch::holdsFocus(const QWidget *widget, Reach reach)
{
    const QWidget *focus = QApplication::focusWidget();
    if (!widget || !focus)
        return false;
    return focus == widget || (reach == Reach::within && widget->isAncestorOf(focus));
}

void FocusWatch::update()
{
    // A destroyed watched widget reads as null here and so counts as unfocused.
    const bool now = holdsFocus(m_watched, m_reach);
    if (now == m_hasFocus)
        return;
    // Stored before the callback, which therefore sees the new value in hasFocus().
    m_hasFocus = now;
    if (m_onChange)
        m_onChange(now);
}
