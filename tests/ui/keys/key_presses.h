#pragma once
// Keys as the platform delivers them: to the focus widget, through the
// application's filters, with the modifier keys pressed and released around
// them (QTest does that). Controls are found by their accessible name.

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace keys {

inline QWidget *focused()
{
    return QApplication::focusWidget();
}

inline void click(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(focused(), key, modifiers);
}

// QTest cannot mark an event as an auto-repeat.
inline void sendRepeat(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), true);
    QApplication::sendEvent(focused(), &event);
}

inline QWidget *byName(const QWidget *root, const QString &name)
{
    const auto all = root->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (w->accessibleName() == name)
            return w;
    }
    return nullptr;
}

inline QString focusedName()
{
    return focused() ? focused()->accessibleName() : QString();
}

// Shows the window and waits until it has the keyboard.
inline bool showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace keys
