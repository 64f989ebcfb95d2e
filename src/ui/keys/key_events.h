#pragma once
// One meaning for "a key was pressed" across every component that handles
// keys itself: a press is a key-down event, never a repeat; a release is
// the key's final key-up, never the up half of an auto-repeat.

#include <QKeyEvent>

enum class KeyEventKind { down, repeat, up, other };

inline KeyEventKind keyEventKind(const QKeyEvent &event)
{
    if (event.type() == QEvent::KeyPress)
        return event.isAutoRepeat() ? KeyEventKind::repeat : KeyEventKind::down;
    if (event.type() == QEvent::KeyRelease)
        return event.isAutoRepeat() ? KeyEventKind::repeat : KeyEventKind::up;
    return KeyEventKind::other;
}

// The logical key, whatever the kind of event. Enter is the main Enter;
// the keypad's Enter is a key of its own (Qt::Key_Enter).
// Shift+Tab arrives as Qt::Key_Backtab; its logical key is still Tab.
inline bool isTab(const QKeyEvent &e)
{
    return e.key() == Qt::Key_Tab || e.key() == Qt::Key_Backtab;
}
inline bool isArrowLeft(const QKeyEvent &e)
{
    return e.key() == Qt::Key_Left;
}
inline bool isArrowRight(const QKeyEvent &e)
{
    return e.key() == Qt::Key_Right;
}
inline bool isArrowUp(const QKeyEvent &e)
{
    return e.key() == Qt::Key_Up;
}
inline bool isArrowDown(const QKeyEvent &e)
{
    return e.key() == Qt::Key_Down;
}
inline bool isSpace(const QKeyEvent &e)
{
    return e.key() == Qt::Key_Space;
}
inline bool isEscape(const QKeyEvent &e)
{
    return e.key() == Qt::Key_Escape;
}
inline bool isEnterNumpad(const QKeyEvent &e)
{
    return e.key() == Qt::Key_Enter;
}
inline bool isEnterAny(const QKeyEvent &e)
{
    return e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter;
}

namespace keyevents_detail {
inline bool down(const QKeyEvent &e)
{
    return keyEventKind(e) == KeyEventKind::down;
}
inline bool up(const QKeyEvent &e)
{
    return keyEventKind(e) == KeyEventKind::up;
}
} // namespace keyevents_detail

inline bool wasTabKeyPressedDown(const QKeyEvent &e)
{
    return keyevents_detail::down(e) && isTab(e);
}
inline bool wasArrowLeftPressedDown(const QKeyEvent &e)
{
    return keyevents_detail::down(e) && isArrowLeft(e);
}
inline bool wasArrowRightPressedDown(const QKeyEvent &e)
{
    return keyevents_detail::down(e) && isArrowRight(e);
}
inline bool wasArrowUpPressedDown(const QKeyEvent &e)
{
    return keyevents_detail::down(e) && isArrowUp(e);
}
inline bool wasArrowDownPressedDown(const QKeyEvent &e)
{
    return keyevents_detail::down(e) && isArrowDown(e);
}
inline bool wasSpacePressedDown(const QKeyEvent &e)
{
    return keyevents_detail::down(e) && isSpace(e);
}
inline bool wasEscapeKeyPressedDown(const QKeyEvent &e)
{
    return keyevents_detail::down(e) && isEscape(e);
}
inline bool wasEnterAnyKeyPressedDown(const QKeyEvent &e)
{
    return keyevents_detail::down(e) && isEnterAny(e);
}
inline bool wasBackspacePressedDown(const QKeyEvent &e)
{
    return keyevents_detail::down(e) && e.key() == Qt::Key_Backspace;
}

inline bool wasArrowUpPressedUp(const QKeyEvent &e)
{
    return keyevents_detail::up(e) && isArrowUp(e);
}
inline bool wasSpacePressedUp(const QKeyEvent &e)
{
    return keyevents_detail::up(e) && isSpace(e);
}
inline bool wasBackspacePressedUp(const QKeyEvent &e)
{
    return keyevents_detail::up(e) && e.key() == Qt::Key_Backspace;
}
