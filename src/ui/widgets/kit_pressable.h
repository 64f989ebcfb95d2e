#pragma once
// What every button of the kit does with presses: mouse, Space and Enter
// run its action, Enter only without modifiers (Ctrl Enter belongs to the
// screen's shortcut, not to the focused button) and never on a key repeat;
// a button that refuses presses (working, just copied) swallows them and
// keeps its look.

#include <QAbstractButton>

#include <functional>

class KitPressable : public QAbstractButton {
    Q_OBJECT
public:
    using Action = std::function<void()>;

    void setOnPressed(Action onPressed) { m_onPressed = std::move(onPressed); }

protected:
    explicit KitPressable(Action onPressed, QWidget *parent = nullptr);

    // False while presses are to be ignored.
    virtual bool acceptsPresses() const { return true; }
    // Runs after each accepted press, before the action.
    virtual void pressAccepted() { }

    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void run();

    Action m_onPressed;
};
