#pragma once
// Names for focusable rows, cells and boxes that have no caption of their
// own, so a screen reader does not announce them blank:
//
//   nameAfterShownTexts(row);    // "Order 1042, Kari Nordmann, kr 899"
//   nameAfterRegion(handler);    // the dialog it sits in: "Address"
//
// The name is worked out each time the widget shows; a name the caller set
// is kept.

#include <QString>

class QWidget;

// The texts shown by the widget's parts that Tab does not reach, in order,
// joined by commas.
QString shownTexts(const QWidget *root);

void nameAfterShownTexts(QWidget *widget);
// The name of the nearest named ancestor (a dialog's title), else the
// first text the widget shows.
void nameAfterRegion(QWidget *widget);
