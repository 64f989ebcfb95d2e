#pragma once
// Moving the keyboard focus, in focus order or by direction, within a
// focus scope: the nearest ancestor marked as one (a focus scope area, a
// keyboard list) or else the window. The widgets the focus moves among are
// the scope's visible, enabled widgets that take the focus by Tab.

#include <QList>

class QWidget;

enum class FocusDirection { up, down, left, right };

void markFocusScope(QWidget *widget);
QWidget *focusScopeOf(QWidget *widget);
// In focus order (Qt's tab order).
QList<QWidget *> focusCandidates(QWidget *scope);

// The next (or previous) candidate of from's scope after from, wrapping
// around at the scope's end; from need not be a candidate itself. Null
// when there is no other candidate.
QWidget *nextInFocusOrder(QWidget *from, bool forward = true);
// Gives it the focus; false when there is none.
bool moveFocusInOrder(QWidget *from, bool forward);

// The nearest candidate in that direction. Up and down look at the
// widgets whose centre lies beyond from's edge, and take the nearest one
// that overlaps from's column; failing that, the nearest row's widget
// nearest from's centre. Left and right alike, with rows for columns.
// False when nothing lies that way.
bool moveFocusInDirection(QWidget *from, FocusDirection direction);
