/*
 * Stops the caret's blinking after a quiet time and starts it again on the next input. An event
 * filter on the application restarts a single-shot timer at each input event; when the timer runs
 * out, rest() sets the flash time to 0, and the next input restores the value saved by install().
 */
#include "ui/focus/caret_rest.h"

#include <QApplication>
#include <QEvent>

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

} // namespace

CaretRest &CaretRest::instance()
{
    static CaretRest rest;
    return rest;
}

void CaretRest::install()
{
    if (m_installed)
        return;
    m_installed = true;
    // Saved before rest() can set it to 0. The check above keeps a second install() from saving
    // that 0 as the value to restore.
    m_flashTime = QApplication::cursorFlashTime();
    m_idle.setSingleShot(true);
    m_idle.setInterval(kRestAfterMs);
    connect(&m_idle, &QTimer::timeout, this, &CaretRest::rest);
    qApp->installEventFilter(this);
    m_idle.start();
}

void CaretRest::setRestAfter(int milliseconds)
{
    m_idle.setInterval(milliseconds);
    if (m_installed)
        m_idle.start();
}

bool CaretRest::eventFilter(QObject *, QEvent *event)
{
    if (!isInput(event->type()))
        return false;
    // The application's flash time is touched only when leaving rest, not at each key.
    if (m_resting) {
        m_resting = false;
        QApplication::setCursorFlashTime(m_flashTime);
    }
    m_idle.start();
    // The filter only observes; input goes on to its target.
    return false;
}

void CaretRest::rest()
{
    // A platform that never blinks (0) has nothing to rest.
    if (m_flashTime <= 0)
        return;
    m_resting = true;
    QApplication::setCursorFlashTime(0);
}
