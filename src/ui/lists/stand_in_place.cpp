/*
 * Ties a hidden widget to the place where its picture is seen, by hanging a StandInPlace on it as
 * a direct child. The lookups climb from a widget to the nearest such child, then ask its origin
 * function afresh, so a scrolled picture needs no update here. Without a place, a live holder or
 * an origin, they fall back to the widget itself.
 */
#include "ui/lists/stand_in_place.h"

#include <QWidget>

StandInPlace::StandInPlace(QWidget *standIn, QWidget *holder, Origin origin)
    : QObject(standIn)
    , m_holder(holder)
    , m_origin(std::move(origin))
{
    setObjectName(QStringLiteral("standInPlace"));
}

void StandInPlace::set(QWidget *standIn, QWidget *holder, Origin origin)
{
    if (!standIn)
        return;
    // One place a stand-in: the child, and with it the place, goes with it.
    delete standIn->findChild<StandInPlace *>(QString(), Qt::FindDirectChildrenOnly);
    new StandInPlace(standIn, holder, std::move(origin));
}

const StandInPlace *StandInPlace::of(const QWidget *widget, const QWidget **standIn)
{
    for (const QWidget *at = widget; at; at = at->parentWidget()) {
        if (const auto *place
            = at->findChild<const StandInPlace *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (standIn)
                *standIn = at;
            return place;
        }
        // The window itself has been looked at by now; a place set on the window that owns a
        // dialog does not count for the dialog.
        if (at->isWindow())
            break;
    }
    return nullptr;
}

QRect StandInPlace::shownRect(const QWidget *widget, const QWidget *window)
{
    if (!widget || !window)
        return {};
    const QWidget *standIn = nullptr;
    const StandInPlace *place = of(widget, &standIn);
    const std::optional<QPoint> origin
        = place && place->m_holder && place->m_origin ? place->m_origin() : std::nullopt;
    if (!origin) {
        const QPoint at = window->isAncestorOf(widget)
            ? widget->mapTo(window, QPoint(0, 0))
            : window->mapFromGlobal(widget->mapToGlobal(QPoint(0, 0)));
        return { at, widget->size() };
    }
    // Through global coordinates: the holder and the stand-in need not be
    // in one branch of the window's tree.
    const QPoint standInAt = window->mapFromGlobal(place->m_holder->mapToGlobal(*origin));
    return { standInAt + widget->mapTo(standIn, QPoint(0, 0)), widget->size() };
}

QWidget *StandInPlace::focusHolder(QWidget *widget)
{
    const StandInPlace *place = of(widget);
    const bool shownElsewhere = place && place->m_holder && place->m_origin && place->m_origin();
    return shownElsewhere ? place->m_holder.data() : widget;
}
