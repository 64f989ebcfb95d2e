#include "ui/widgets/window_popup.h"

#include "ui/lists/stand_in_place.h"
#include "ui/theme/app_theme.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>

WindowPopup::WindowPopup(QWidget *anchor, bool returnFocus)
    : QFrame(anchor->window())
    , m_anchor(anchor)
    , m_returnFocus(returnFocus)
{
    qApp->installEventFilter(this);
    // The anchor's own destroyed() comes while it and its parents are half
    // gone (a widget announces it before its children go): nothing of them
    // is read any more, not even where the focus would go back to.
    connect(anchor, &QObject::destroyed, this, [this] {
        m_anchor = nullptr;
        dismiss();
    });
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this, [this] {
        place();
        update();
    });
}

void WindowPopup::dismiss()
{
    if (m_dismissed)
        return;
    m_dismissed = true;
    qApp->removeEventFilter(this);
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    hide();
    // The widget showing the anchor's picture holds the focus for it: the
    // anchor itself would take the keys out of sight.
    QWidget *back = m_anchor ? StandInPlace::focusHolder(m_anchor) : nullptr;
    if (m_returnFocus && hadFocus && back && back->isVisible() && back->isEnabled())
        back->setFocus(Qt::PopupFocusReason);
    Q_EMIT closed();
    deleteLater();
}

QRect WindowPopup::anchorRect() const
{
    QWidget *window = parentWidget();
    if (!m_anchor || !window)
        return {};
    // A part of a row that a list only draws stands beside its picture.
    return StandInPlace::shownRect(m_anchor, window);
}

int WindowPopup::keptInside(int position, int size, int room, int margin)
{
    return std::clamp(position, margin, std::max(margin, room - size - margin));
}

QList<QWidget *> WindowPopup::focusChain() const
{
    QList<QWidget *> out;
    for (QWidget *w : findChildren<QWidget *>()) {
        if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            out << w;
    }
    return out;
}

bool WindowPopup::eventFilter(QObject *watched, QEvent *event)
{
    if (m_dismissed)
        return false;
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        // The window's layout moves its widgets only after this filter has
        // seen the resize, and a list lays its rows out later still: placed
        // now, the popup would stay where its anchor stood before.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_dismissed)
                    place();
            },
            Qt::QueuedConnection);
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto *target = qobject_cast<QWidget *>(watched);
        if (target && target->window() == window() && target != this && !isAncestorOf(target)) {
            dismiss();
            return true;
        }
    }
    return false;
}

bool WindowPopup::focusNextPrevChild(bool next)
{
    const QList<QWidget *> chain = focusChain();
    if (chain.isEmpty())
        return true;
    const qsizetype at = chain.indexOf(QApplication::focusWidget());
    const qsizetype count = chain.size();
    const qsizetype to = at < 0 ? 0 : (at + (next ? 1 : count - 1)) % count;
    chain[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
