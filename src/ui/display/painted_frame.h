#pragma once
// A widget that draws its own frame (a card's rounded border, a row's
// outline) notes where it drew it, each time it paints, so that a text laid
// over the frame can be found by a look at the laid-out widget tree: the
// outline, and the band inside it that the stroke and the rounded corners
// take. What lies wholly inside the band's inner edge, or wholly outside
// the outline, is clear of the frame.
//
//   painter.drawRoundedRect(frame, 6, 6);
//   notePaintedFrame(this, frame.toAlignedRect(), 6, 1);

#include <QRect>

#include <optional>

class QWidget;

struct PaintedFrame {
    QRect outline; // in the widget's own coordinates
    int band = 0; // from the outline inwards
    QRect inner() const { return outline.adjusted(band, band, -band, -band); }
};

void notePaintedFrame(QWidget *widget, const QRect &outline, double radius, double stroke);
std::optional<PaintedFrame> paintedFrameOf(const QWidget *widget);
