#include "ui/focus/focus_helpers.h"

#include "ui/focus/focus_moves.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

void requestFocusDelayed(QWidget *widget, int msDelay)
{
    if (!widget)
        return;
    // A page hidden in the meantime (a list whose rows arrived after the user
    // moved on) must not take the keyboard from the page now shown: Qt gives
    // a hidden widget the focus all the same, and the keys go nowhere.
    QTimer::singleShot(msDelay, widget, [widget] {
        if (widget->isVisibleTo(widget->window()))
            widget->setFocus(Qt::OtherFocusReason);
    });
}

QWidget *nextFocusableWidget(QWidget *widget)
{
    return nextInFocusOrder(widget);
}

void nextFocusDelayed(QWidget *widget)
{
    if (!widget)
        return;
    QTimer::singleShot(20, widget, [widget] {
        if (QWidget *next = nextFocusableWidget(widget))
            next->setFocus(Qt::TabFocusReason);
    });
}

void animateToStart(QAbstractScrollArea *area)
{
    if (!area)
        return;
    auto *animation = new QPropertyAnimation(area->verticalScrollBar(), "value", area);
    animation->setDuration(150);
    animation->setEasingCurve(QEasingCurve::InOutCubic);
    animation->setEndValue(0);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
