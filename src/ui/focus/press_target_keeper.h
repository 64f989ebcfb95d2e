#pragma once
// A press that moves the focus can move what it pressed. The focus leaving
// a text field lets its form close the editor or show the saved text, and
// the layout that follows (before the finger lifts) slides the button under
// the press away; Qt then sees the release outside the button and drops the
// click, so the first tap after typing did nothing. While such a press
// lasts, each widget it reached receives the press's moves and its release
// at the places they have from where that widget stood when the press
// began: a tap presses what it landed on, wherever the layout put it since.
// A drag off the widget still leaves it, as before.
//
// Installed with the key router (the application's input filters go in
// together, on first use); install() is idempotent.

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>

class QMouseEvent;
class QWidget;

class PressTargetKeeper final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PressTargetKeeper)
public:
    static PressTargetKeeper &instance();
    void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PressTargetKeeper() = default;
    // True when the event went to the widget anew, at its kept place.
    bool redeliver(QWidget *widget, QMouseEvent &event);

    struct Reached {
        QPointer<QWidget> widget;
        QPointF origin; // the widget's top left on the screen at the press
    };
    QList<Reached> m_reached;
    bool m_focusMovedByPress = false;
    bool m_keeping = false; // the press in progress moved the focus
    bool m_redelivering = false;
    bool m_installed = false;
};
