/*
 * Adds a key handler that turns a plain Up or Down press into a focus move starting at the focused
 * widget.
 */
#include "ui/keys/arrow_focus_walk.h"

#include "ui/focus/focus_moves.h"
#include "ui/keys/key_router.h"

#include <QApplication>
#include <QKeyEvent>

void addArrowFocusWalk(QWidget *scope)
{
    addKeyHandler(scope, [](const QKeyEvent &event) {
        if (event.type() != QEvent::KeyPress || event.modifiers() != Qt::NoModifier
            || (event.key() != Qt::Key_Up && event.key() != Qt::Key_Down))
            return KeyResult::ignored;
        if (QWidget *from = QApplication::focusWidget())
            moveFocusInDirection(
                from, event.key() == Qt::Key_Down ? FocusDirection::down : FocusDirection::up);
        // Handled even with no focus widget, so the key stops here.
        return KeyResult::handled;
    });
}
