#pragma once
// Focus and scrolling helpers for widgets.

#include <QSize>

#include <QCoroTask>

class QAbstractScrollArea;
class QWidget;

// After msDelay milliseconds the widget asks for the focus, if it still exists
// and has not been hidden in its window since.
void requestFocusDelayed(QWidget *widget, int msDelay = 20);
// After 20 milliseconds the focus moves to the next widget in tab order.
void nextFocusDelayed(QWidget *widget);
// The next widget after this one in focus order, in its focus scope
// (focus_moves.h).
QWidget *nextFocusableWidget(QWidget *widget);
// Scrolls to the top in 150 ms, easing in and out.
void animateToStart(QAbstractScrollArea *area);
