#include "ui/display/painted_frame.h"

#include <QVariant>
#include <QWidget>

#include <cmath>

namespace {
constexpr char kOutline[] = "paintedFrameOutline";
constexpr char kBand[] = "paintedFrameBand";
} // namespace

void notePaintedFrame(QWidget *widget, const QRect &outline, double radius, double stroke)
{
    // A text box set square in a rounded corner touches the curve where the
    // corner's diagonal meets it: r (1 - 1/sqrt 2) in from either edge.
    const int band = int(std::ceil(stroke + radius * (1.0 - 1.0 / std::sqrt(2.0))));
    if (widget->property(kOutline).toRect() != outline)
        widget->setProperty(kOutline, outline);
    if (widget->property(kBand).toInt() != band)
        widget->setProperty(kBand, band);
}

std::optional<PaintedFrame> paintedFrameOf(const QWidget *widget)
{
    const QVariant outline = widget->property(kOutline);
    if (!outline.isValid())
        return std::nullopt;
    return PaintedFrame { outline.toRect(), widget->property(kBand).toInt() };
}
