/*
 * Gathers a root widget and all its descendants, keeps those that need a name but have only a
 * blank one, and describes each in a line, root first.
 */
#include "accessible_names.h"

#include <QAccessible>
#include <QDialog>
#include <QWidget>

namespace {
bool needsName(const QWidget *widget, const QWidget *root)
{
    // Visibility is measured only up to the root, so a tree not on screen can be checked; the root
    // itself is judged even while hidden.
    if (widget != root && !widget->isVisibleTo(root))
        return false;
    if (qobject_cast<const QDialog *>(widget))
        return true;
    // What the keyboard reaches; a text selectable by the mouse alone is not.
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
}

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    QString name = face ? face->text(QAccessible::Name) : widget->accessibleName();
    // A dialog is announced by its window title; the gallery shows dialogs
    // embedded, where the accessibility layer does not read it.
    if (name.trimmed().isEmpty() && qobject_cast<QDialog *>(widget))
        name = widget->windowTitle();
    // Trimmed, so a name of spaces alone counts as missing.
    return name.trimmed();
}

} // namespace

QString describeWidget(const QWidget *widget)
{
    QString line = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        line += u'#' + widget->objectName();
    QStringList within;
    // Stops after four ancestors, nearest first, and may climb past the root being checked. A
    // field "code" in an unnamed QFrame inside "panel" gives "QLineEdit#code in QFrame < panel".
    for (const QWidget *up = widget->parentWidget(); up && within.size() < 4;
         up = up->parentWidget()) {
        within << (up->objectName().isEmpty() ? QString::fromLatin1(up->metaObject()->className())
                                              : up->objectName());
    }
    if (!within.isEmpty())
        line += QStringLiteral(" in ") + within.join(QStringLiteral(" < "));
    return line;
}

QStringList widgetsWithoutAccessibleName(const QWidget *root)
{
    QStringList lines;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    // findChildren leaves out the root, so without this a nameless dialog passed as root would go
    // unreported.
    widgets.prepend(const_cast<QWidget *>(root));
    for (QWidget *widget : std::as_const(widgets)) {
        if (needsName(widget, root) && accessibleName(widget).isEmpty())
            lines << describeWidget(widget);
    }
    return lines;
}
