/*
 * Gives the choice controls their drawing and keyboard helpers as free functions that keep no
 * state of their own. The painters save and restore the painter, and pull the rectangle in by 1
 * before drawing with a pen 2 wide, so the outline stays inside the box they were given. The
 * mark's size goes through scaled(), while the paddings around it in tileGeometry() are fixed.
 * Both focus movers walk the focus chain and use takesTabFocus() to pick their candidates.
 */
#include "ui/widgets/choices/choice_support.h"

#include "device/app_sizes_scaler.h"
#include "ui/theme/app_theme.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace choices {

void paintCheckMark(
    QPainter &painter, const QRectF &box, Qt::CheckState state, const MarkColors &colors)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the path and reaches 1 to either side: a box 18 wide gives a path 16
    // wide, and the outline fills the 18 exactly.
    const QRectF r = box.adjusted(1, 1, -1, -1);
    // A partly checked box is filled like a checked one; only the mark inside differs.
    if (state == Qt::Unchecked) {
        painter.setPen(QPen(colors.side, 2));
        painter.setBrush(colors.empty);
    } else {
        painter.setPen(QPen(colors.fill, 2));
        painter.setBrush(colors.fill);
    }
    painter.drawRoundedRect(r, 2, 2);
    QPen mark(colors.check, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(mark);
    painter.setBrush(Qt::NoBrush);
    if (state == Qt::Checked) {
        // The corners are fractions of the box, so the tick scales with it. In a box of 18 at the
        // origin it runs from (4.52, 9.32) down to (7.72, 12.52) and up to (13.48, 5.8).
        QPainterPath tick;
        tick.moveTo(r.left() + r.width() * 0.22, r.top() + r.height() * 0.52);
        tick.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.72);
        tick.lineTo(r.left() + r.width() * 0.78, r.top() + r.height() * 0.30);
        painter.drawPath(tick);
    } else if (state == Qt::PartiallyChecked) {
        // The dash spans the middle half: from x 5 to 13 at y 9 in a box of 18.
        const qreal y = r.center().y();
        painter.drawLine(
            QPointF(r.left() + r.width() * 0.25, y), QPointF(r.right() - r.width() * 0.25, y));
    }
    painter.restore();
}

void paintRadioMark(QPainter &painter, const QRectF &box, bool selected, const MarkColors &colors)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = box.adjusted(1, 1, -1, -1);
    painter.setPen(QPen(selected ? colors.fill : colors.side, 2));
    // The inside of the ring keeps the empty colour when selected too, so the dot stands apart
    // from the ring.
    painter.setBrush(colors.empty);
    painter.drawEllipse(r);
    if (selected) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.fill);
        // A quarter off each side leaves a dot half as wide as the path: 8 in a box of 18.
        const qreal inset = r.width() * 0.25;
        painter.drawEllipse(r.adjusted(inset, inset, -inset, -inset));
    }
    painter.restore();
}

void paintFocusBorder(QPainter &painter, const QRectF &outer, const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(outer.adjusted(1, 1, -1, -1), 6, 6);
    painter.restore();
}

// Lays out each paragraph by itself and collects its lines until the text or maxLines runs out.
// Empty text, or a width or line count of zero or less, gives an empty list.
QStringList elidedLines(const QString &text, const QFont &font, int width, int maxLines)
{
    QStringList lines;
    if (text.isEmpty() || width <= 0 || maxLines <= 0)
        return lines;
    const QFontMetrics metrics(font);
    // A line break in the text ends its line: a text layout reads it as a
    // blank, and the painter, given the lines joined, broke there once more.
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (qsizetype at = 0; at < paragraphs.size(); ++at) {
        const QString &paragraph = paragraphs[at];
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            // Tested before the line is added: with maxLines 2 and one line kept, this is the
            // second and last. Returning from here keeps the list from growing past maxLines.
            if (lines.size() + 1 == maxLines) {
                // The last line takes the rest of the text, cut with an ellipsis.
                const QStringList rest = QStringList(paragraphs.mid(at + 1));
                // simplified() turns the remaining breaks and runs of blanks into single blanks
                // and drops the trailing one. "Red\nLarge" with maxLines 1 becomes "Red Large",
                // which elidedText() leaves whole if it fits.
                const QString left
                    = (paragraph.mid(line.textStart()) + u' ' + rest.join(u' ')).simplified();
                lines << metrics.elidedText(left, Qt::ElideRight, width);
                layout.endLayout();
                return lines;
            }
            // A wrapped line still holds the blank it was broken at, hence the trim.
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines;
}

bool isActivationKey(const QKeyEvent &event, bool spaceOnly)
{
    // Auto-repeat is refused, so a key held down acts once.
    if (event.type() != QEvent::KeyPress || event.isAutoRepeat())
        return false;
    // The Enter key of the number pad carries the keypad modifier, so that one is let through.
    if (event.modifiers() & ~Qt::KeypadModifier)
        return false;
    // Space counts in both modes; spaceOnly rules out just Return and Enter.
    if (event.key() == Qt::Key_Space)
        return true;
    return !spaceOnly && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter);
}

int scaled(double size)
{
    // Rounds to the nearest whole pixel, halves away from zero: 22.5 becomes 23.
    return int(std::lround(AppSizesScaler::instance().scaled(size)));
}

void setCheckedFromState(QAbstractButton *button, bool checked)
{
    if (button->isChecked() == checked)
        return;
    // Exclusivity is lifted only for the one change and then put back as it was. setChecked()
    // emits toggled but not clicked, so handlers of a user's click do not run.
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(exclusive);
}

} // namespace choices

namespace choices {

void paintTileFrame(
    QPainter &painter, const QRectF &rect, const QColor &background, bool focused, qreal radius)
{
    const ColorTheme &colors = themeColors();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Both borders are equally wide, so taking focus changes the colour and moves nothing.
    painter.setPen(QPen(focused ? colors.focusedBorder() : colors.border, 2));
    painter.setBrush(background);
    const QRectF r = rect.adjusted(1, 1, -1, -1);
    if (radius > 0)
        painter.drawRoundedRect(r, radius, radius);
    else
        painter.drawRect(r);
    painter.restore();
}

// With a mark of 18, a tile of 200 by 48 at the origin puts the mark at x 8 to 26 and y 15 to 33,
// and the title at x 34 with a width of 158. Size hints that add up the same paddings must change
// together with this.
TileGeometry tileGeometry(const QRectF &rect)
{
    const qreal mark = scaled(kMarkSize);
    const qreal left = rect.left() + 8;
    const QRectF markRect(left, rect.center().y() - mark / 2, mark, mark);
    const qreal titleLeft = markRect.right() + 8;
    return { markRect, QRectF(titleLeft, rect.top(), rect.right() - 8 - titleLeft, rect.height()) };
}

} // namespace choices

namespace choices {

namespace {
// A widget with a focus proxy is passed over, because setting focus on it would land on another
// widget.
bool takesTabFocus(QWidget *w, QWidget *window)
{
    return w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
        && w->isVisibleTo(window) && !w->focusProxy();
}
} // namespace

bool moveFocusInOrder(QWidget *from, bool next)
{
    QWidget *window = from->window();
    // The focus chain is a ring, so the walk wraps round at the end of the window and stops on
    // coming back to the start.
    for (QWidget *w = next ? from->nextInFocusChain() : from->previousInFocusChain();
         w && w != from; w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (takesTabFocus(w, window)) {
            // Widgets can react to the reason; a line edit, for one, selects its text when reached
            // by Tab.
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

bool moveFocusDown(QWidget *from)
{
    QWidget *window = from->window();
    // Candidates may have different parents, so positions are compared in window coordinates.
    const QRect origin(from->mapTo(window, QPoint(0, 0)), from->size());
    QWidget *best = nullptr;
    bool bestOverlaps = false;
    QPoint bestDistance;
    for (QWidget *w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        // Has to come before mapTo(), which needs the window to be an ancestor of the widget.
        if (!takesTabFocus(w, window))
            continue;
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        // QRect's bottom is top + height - 1, so a widget directly below still counts: an origin
        // of y 0 to 47 and a top of 48 are 1 apart.
        if (r.top() < origin.bottom())
            continue;
        const bool overlaps = r.left() <= origin.right() && r.right() >= origin.left();
        // Not a position: x holds the gap downwards, y the sideways distance between the centres.
        const QPoint distance(
            r.top() - origin.bottom(), std::abs(r.center().x() - origin.center().x()));
        // Overlap outranks distance, then the smaller gap wins, then the smaller sideways
        // distance. An overlapping widget 40 below beats one off to the side 5 below; between two
        // overlapping ones, (10, 30) beats (12, 0). On a full tie the earlier one in the chain
        // stays.
        const bool better = !best || (overlaps && !bestOverlaps)
            || (overlaps == bestOverlaps
                && std::pair(distance.x(), distance.y())
                    < std::pair(bestDistance.x(), bestDistance.y()));
        if (better) {
            best = w;
            bestOverlaps = overlaps;
            bestDistance = distance;
        }
    }
    if (!best)
        return false;
    best->setFocus(Qt::TabFocusReason);
    return true;
}

} // namespace choices
