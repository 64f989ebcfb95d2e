#pragma once
// Small arrangements the touch sale's columns share.

class QWidget;

// The child centred in a box that fills its place (a working indicator, a
// notice).
QWidget *centredInBox(QWidget *child);
