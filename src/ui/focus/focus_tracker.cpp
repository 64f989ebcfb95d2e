/*
 * Mirrors each focus change of the application into one guarded pointer, so focusPrevious() does
 * nothing once the recorded widget is destroyed.
 */
#include "ui/focus/focus_tracker.h"

#include <QApplication>

FocusTracker &FocusTracker::instance()
{
    static FocusTracker tracker;
    return tracker;
}

void FocusTracker::init()
{
    // Dropping the old connection first lets init() be called again without recording twice. The
    // current focus is then read directly, as the signal reports only later changes.
    dispose();
    m_recorded = QApplication::focusWidget();
    m_connection = connect(
        qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { record(now); });
}

void FocusTracker::dispose()
{
    disconnect(m_connection);
    m_recorded = nullptr;
}

void FocusTracker::record(QWidget *now)
{
    m_recorded = now;
}

void FocusTracker::focusPrevious()
{
    if (m_recorded)
        m_recorded->setFocus();
}
