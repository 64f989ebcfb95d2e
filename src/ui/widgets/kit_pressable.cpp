/*
 * Turns mouse and key presses into the button's clicked signal, which the constructor connects to
 * run, the one place that starts the action. The event handlers sort out refused presses and plain
 * Enter before QAbstractButton sees them.
 */
#include "ui/widgets/kit_pressable.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {
bool isActivationKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
        || event->key() == Qt::Key_Enter;
}
// The keypad's Enter carries KeypadModifier, which is masked out so that it counts as plain; Shift
// or Ctrl still disqualifies the key.
bool isPlainEnter(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
} // namespace

KitPressable::KitPressable(Action onPressed, QWidget *parent)
    : QAbstractButton(parent)
    , m_onPressed(std::move(onPressed))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::clicked, this, &KitPressable::run);
}

void KitPressable::run()
{
    // Asked again here because click() called from code reaches this slot without passing the
    // event handlers.
    if (!acceptsPresses())
        return;
    pressAccepted();
    // The action may close the screen that owns this button.
    const Action action = m_onPressed;
    if (action)
        action();
}

void KitPressable::keyPressEvent(QKeyEvent *event)
{
    if (isActivationKey(event) && !acceptsPresses()) {
        event->accept();
        return;
    }
    if (isPlainEnter(event)) {
        event->accept();
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void KitPressable::keyReleaseEvent(QKeyEvent *event)
{
    // Enter has already clicked on the press, so its release has nothing left to do.
    if (isPlainEnter(event)) {
        event->accept();
        return;
    }
    QAbstractButton::keyReleaseEvent(event);
}

void KitPressable::mousePressEvent(QMouseEvent *event)
{
    if (!acceptsPresses()) {
        event->accept();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

void KitPressable::mouseReleaseEvent(QMouseEvent *event)
{
    // A button that began refusing while held down still needs the release, or it would stay down.
    if (!acceptsPresses() && !isDown()) {
        event->accept();
        return;
    }
    QAbstractButton::mouseReleaseEvent(event);
}

void KitPressable::focusInEvent(QFocusEvent *event)
{
    QAbstractButton::focusInEvent(event);
    update();
}

void KitPressable::focusOutEvent(QFocusEvent *event)
{
    QAbstractButton::focusOutEvent(event);
    update();
}
