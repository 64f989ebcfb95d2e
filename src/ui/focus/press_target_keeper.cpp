#include "ui/focus/press_target_keeper.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QWidget>

#include <utility>

PressTargetKeeper &PressTargetKeeper::instance()
{
    static PressTargetKeeper keeper;
    return keeper;
}

void PressTargetKeeper::install()
{
    if (m_installed)
        return;
    qApp->installEventFilter(this);
    m_installed = true;
}

bool PressTargetKeeper::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // Qt gives the focus before the press reaches any widget.
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason)
            m_focusMovedByPress = true;
        return false;
    case QEvent::MouseButtonPress: {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || m_redelivering)
            return false;
        // The same press goes on to the parents of a widget that ignores
        // it: each of them is kept, the first one starts the list.
        const bool goesOn = !m_reached.isEmpty() && m_reached.constLast().widget
            && m_reached.constLast().widget->parentWidget() == widget;
        if (!goesOn) {
            m_reached.clear();
            m_keeping = std::exchange(m_focusMovedByPress, false);
        }
        // Where the widget stood as Qt placed the press in it: the focus
        // change may have moved it already.
        const auto &mouse = *static_cast<QMouseEvent *>(event);
        if (m_keeping)
            m_reached << Reached { widget, mouse.globalPosition() - mouse.position() };
        return false;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto *widget = qobject_cast<QWidget *>(watched);
        auto &mouse = *static_cast<QMouseEvent *>(event);
        if (!widget || m_redelivering || !m_keeping
            || (event->type() == QEvent::MouseMove && mouse.buttons() == Qt::NoButton))
            return false;
        const bool done = redeliver(widget, mouse);
        if (event->type() == QEvent::MouseButtonRelease && mouse.buttons() == Qt::NoButton
            && (m_reached.isEmpty() || m_reached.constFirst().widget == widget)) {
            // The press is over once its first widget has the release.
            m_keeping = false;
            m_reached.clear();
        }
        return done;
    }
    default:
        return false;
    }
}

bool PressTargetKeeper::redeliver(QWidget *widget, QMouseEvent &event)
{
    for (const Reached &reached : std::as_const(m_reached)) {
        if (reached.widget != widget)
            continue;
        const QPointF local = event.globalPosition() - reached.origin;
        if (local == event.position())
            return false;
        QMouseEvent kept(event.type(), local, event.scenePosition() + (local - event.position()),
            event.globalPosition(), event.button(), event.buttons(), event.modifiers(),
            event.pointingDevice());
        kept.setTimestamp(event.timestamp());
        m_redelivering = true;
        QCoreApplication::sendEvent(widget, &kept);
        m_redelivering = false;
        // Its parents had their turn inside that delivery.
        event.accept();
        return true;
    }
    return false;
}
