#pragma once
// The widgets of a rendered screen or dialog that a screen reader would
// announce without a name: every visible widget that Tab can reach,
// and every dialog, whose accessible name (as the accessibility layer
// reports it, so a button's text or a field's buddy label counts, and a
// dialog's window title) is empty. A widget that hands its focus to a proxy is judged by the proxy.

#include <QStringList>

class QWidget;

// One line per nameless widget: its class, object name and the nearest
// named ancestors, enough to find it in the source.
QStringList widgetsWithoutAccessibleName(const QWidget *root);

// A widget as the screens step's findings name it: its class, object name
// and the nearest ancestors.
QString describeWidget(const QWidget *widget);
