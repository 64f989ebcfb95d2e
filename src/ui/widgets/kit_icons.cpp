/*
 * Draws each symbol from strokes and dots in 24 by 24 grid units, so one set of coordinates serves
 * every size. paintKitIcon is the way in: it skips empty requests, saves the painter, maps the
 * grid onto the largest square centred in the box and hands over to drawSymbol. drawSymbol and
 * strokeCheck know nothing of the box, and drawSymbol changes pen and brush without putting them
 * back, so it relies on the save and restore around it.
 */
#include "ui/widgets/kit_icons.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
// Every symbol is drawn on a 24 by 24 grid with 2-wide strokes, the grid of
// the icon font it stands in for.
constexpr double kGrid = 24;

// The offsets are taken from centre, so scale resizes the mark without shifting it, and the pen
// keeps its width because only the points are scaled. With 0.75 and (12, 12.5) the mark runs from
// (7.875, 12.875) through (10.875, 15.875) to (16.5, 9.875), inside the circle of radius 9.
void strokeCheck(QPainter &p, double scale = 1.0, QPointF centre = { 12, 12 })
{
    QPainterPath path;
    path.moveTo(centre + QPointF(-5.5, 0.5) * scale);
    path.lineTo(centre + QPointF(-1.5, 4.5) * scale);
    path.lineTo(centre + QPointF(6, -3.5) * scale);
    p.drawPath(path);
}

void drawSymbol(QPainter &p, KitIcon icon, const QColor &color)
{
    // The width is in grid units and grows with the painter's scale: on a 48 pixel square it comes
    // out 4 pixels wide.
    QPen pen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (icon) {
    case KitIcon::none:
        return;
    case KitIcon::check:
        strokeCheck(p, 1.15);
        return;
    case KitIcon::checkCircle:
        p.drawEllipse(QPointF(12, 12), 9, 9);
        strokeCheck(p, 0.75, { 12, 12.5 });
        return;
    case KitIcon::errorOutline:
        p.drawEllipse(QPointF(12, 12), 9, 9);
        p.drawLine(QPointF(12, 7.5), QPointF(12, 12.5));
        // The dot is filled without an outline; the 2-wide pen would add 1 to its radius of 1.25.
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QPointF(12, 16.2), 1.25, 1.25);
        return;
    case KitIcon::infoOutline:
        p.drawEllipse(QPointF(12, 12), 9, 9);
        p.drawLine(QPointF(12, 11), QPointF(12, 16.5));
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QPointF(12, 7.8), 1.25, 1.25);
        return;
    case KitIcon::close:
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
        return;
    case KitIcon::copy:
        p.drawRoundedRect(QRectF(8.5, 7.5, 10, 13), 1.5, 1.5);
        // Only the left and top edges of the rear sheet are drawn, because nothing is filled and a
        // whole rectangle would show through the front one.
        p.drawPolyline(QPolygonF({ { 5.5, 15.5 }, { 5.5, 4.5 }, { 14.5, 4.5 } }));
        return;
    case KitIcon::moreVert:
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        for (double y : { 6.0, 12.0, 18.0 })
            p.drawEllipse(QPointF(12, y), 2, 2);
        return;
    case KitIcon::deleteOutline:
        p.drawLine(QPointF(4.5, 6.5), QPointF(19.5, 6.5));
        p.drawPolyline(QPolygonF({ { 9.5, 6.5 }, { 9.5, 4 }, { 14.5, 4 }, { 14.5, 6.5 } }));
        p.drawPolyline(QPolygonF({ { 6.5, 6.5 }, { 7.5, 20 }, { 16.5, 20 }, { 17.5, 6.5 } }));
        p.drawLine(QPointF(10.5, 10), QPointF(10.5, 16.5));
        p.drawLine(QPointF(13.5, 10), QPointF(13.5, 16.5));
        return;
    case KitIcon::editOutline: {
        // The braces around this case keep later labels from jumping past the path's
        // initialisation; inside them the name hides the QPen above.
        QPainterPath pen;
        pen.moveTo(4.5, 19.5);
        pen.lineTo(5.5, 15.5);
        pen.lineTo(15.5, 5.5);
        pen.lineTo(18.5, 8.5);
        pen.lineTo(8.5, 18.5);
        pen.closeSubpath();
        p.drawPath(pen);
        p.drawLine(QPointF(13.5, 7.5), QPointF(16.5, 10.5));
        return;
    }
    case KitIcon::scan:
        p.drawPolyline(QPolygonF({ { 3.5, 8 }, { 3.5, 4.5 }, { 7, 4.5 } }));
        p.drawPolyline(QPolygonF({ { 17, 4.5 }, { 20.5, 4.5 }, { 20.5, 8 } }));
        p.drawPolyline(QPolygonF({ { 20.5, 16 }, { 20.5, 19.5 }, { 17, 19.5 } }));
        p.drawPolyline(QPolygonF({ { 7, 19.5 }, { 3.5, 19.5 }, { 3.5, 16 } }));
        // Flat caps end the bars exactly at 8 and 16, and keep the narrow gaps open: the bar at
        // 13.5 ends at 14.25 and the thin one at 15 begins at 14.55.
        p.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::FlatCap));
        for (double x : { 7.5, 10.0, 13.5, 16.5 })
            p.drawLine(QPointF(x, 8), QPointF(x, 16));
        p.setPen(QPen(color, 0.9, Qt::SolidLine, Qt::FlatCap));
        for (double x : { 11.75, 15.0 })
            p.drawLine(QPointF(x, 8), QPointF(x, 16));
        return;
    case KitIcon::search:
        p.drawEllipse(QPointF(10, 10), 5.5, 5.5);
        // The circle reaches about 13.9 on the diagonal, so the handle starts right at its edge.
        p.drawLine(QPointF(14, 14), QPointF(19.5, 19.5));
        return;
    case KitIcon::add:
        p.drawLine(QPointF(12, 5), QPointF(12, 19));
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
        return;
    }
}
} // namespace

void paintKitIcon(QPainter &painter, KitIcon icon, const QRectF &box, const QColor &color)
{
    // A box without width or height would give a scale of zero or below.
    if (icon == KitIcon::none || box.isEmpty())
        return;
    const double side = std::min(box.width(), box.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The move must come before the scaling, as it is in the caller's units. A 40 by 20 box at the
    // origin gives side 20 and a corner at (10, 0), so grid point (12, 12) lands on the box's
    // centre (20, 10).
    painter.translate(box.center() - QPointF(side / 2, side / 2));
    painter.scale(side / kGrid, side / kGrid);
    drawSymbol(painter, icon, color);
    painter.restore();
}
