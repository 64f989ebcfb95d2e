#pragma once
// Finding controls the way a screen reader does: by accessible name.

#include <QString>
#include <QWidget>

template <class T = QWidget> T *findByAccessibleName(const QWidget *root, const QString &name)
{
    for (T *widget : root->findChildren<T *>()) {
        if (widget->accessibleName() == name)
            return widget;
    }
    return nullptr;
}

// The colour painted at a point of the widget's own rendering.
inline QColor pixelAt(QWidget *widget, QPointF at)
{
    return widget->grab().toImage().pixelColor(at.toPoint());
}
