/*
 * Measures and draws a list row's body straight onto a painter, from a tree of boxes held by
 * value. Sizes are worked out from the leaves up on every call and nothing is cached, so a deep
 * tree is walked again for each question asked of it. Measuring and painting share the same
 * helpers for row widths and chip padding, so a paragraph in a row is wrapped at the width it was
 * measured with. The columns sit on top: they are added from left to right, then painting checks
 * that they fit, splits the width among them and hands each content its slot, which the content
 * may fill or be centred in.
 */
#include "ui/lists/painted_list_body.h"

#include "device/app_sizes_scaler.h"
#include "ui/theme/app_theme.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// Both fits() and paint() count with this gap and the least width below, so a change here moves
// the width at which a row stops being painted.
constexpr int kPaintedColumnGap = 16;
constexpr int kPaintedColumnLeast = 80;
constexpr qreal kPaintedChipRadius = 6;

// Used for the size hint, the height for a width and the painting alike, so the text gets back
// exactly the room that was added around it. A text of 40 by 16 makes a chip of 56 by 24, or 48 by
// 20 when dense.
QMargins chipPadding(bool dense)
{
    return dense ? QMargins(4, 2, 4, 2) : QMargins(8, 4, 8, 4);
}

// Shares `room` among items the way a box layout does: each item first
// has its size hint, and what is left goes to the items that grow, by
// their stretch where any has one, else alike; a room too small takes
// from the growing items first.
QList<int> shareLine(
    const QList<int> &hints, const QList<bool> &grows, QList<int> stretches, int room)
{
    const qsizetype n = hints.size();
    // A list of another length, such as the empty default of a row, counts as no stretch at all:
    // the growing items then share alike.
    if (stretches.size() != n)
        stretches = QList<int>(n, 0);
    QList<int> sizes = hints;
    int hinted = 0;
    int stretchSum = 0;
    int growing = 0;
    for (qsizetype i = 0; i < n; ++i) {
        hinted += hints[i];
        if (grows[i]) {
            ++growing;
            stretchSum += std::max(0, stretches[i]);
        }
    }
    // With nothing that grows the hints stand, even when they add up to more or less than the
    // room.
    if (growing == 0)
        return sizes;
    // Negative when the hints need more than the room; the same split below then takes width away
    // instead of adding it.
    const int surplus = room - hinted;
    int given = 0;
    int shareSoFar = 0;
    const int shares = stretchSum > 0 ? stretchSum : growing;
    for (qsizetype i = 0; i < n; ++i) {
        if (!grows[i])
            continue;
        const int share = stretchSum > 0 ? std::max(0, stretches[i]) : 1;
        if (share == 0 && surplus >= 0)
            continue;
        shareSoFar += share == 0 ? 0 : share;
        // Rounds the running total rather than each share, so the parts add up to the surplus with
        // no pixel lost. A surplus of 10 among three alike gives running totals of 3, 7 and 10, so
        // the items get 3, 4 and 3.
        const int upTo = int(std::lround(double(surplus) * shareSoFar / std::max(1, shares)));
        sizes[i] = std::max(0, hints[i] + upTo - given);
        given = upTo;
    }
    return sizes;
}
} // namespace

// The drawing is held as shared and const, so copies of the box, as made when boxes are put into
// lists, point at one drawing. Only the text and chip kinds set it, and only they may read it.
PaintedBox PaintedBox::text(RichTextDrawing text)
{
    PaintedBox box;
    box.m_kind = Kind::text;
    box.m_text = std::make_shared<const RichTextDrawing>(std::move(text));
    return box;
}

PaintedBox PaintedBox::centredText(RichTextDrawing text)
{
    PaintedBox box = PaintedBox::text(std::move(text));
    // The kind stays text, so measuring and drawing are the same; the flag only changes the height
    // the box takes in placeIn().
    box.m_centred = true;
    return box;
}

PaintedBox PaintedBox::chip(RichTextDrawing text, QColor fill, bool dense)
{
    PaintedBox box;
    box.m_kind = Kind::chip;
    box.m_text = std::make_shared<const RichTextDrawing>(std::move(text));
    box.m_color = fill;
    box.m_dense = dense;
    return box;
}

PaintedBox PaintedBox::icon(KitIcon icon, int size, QColor color)
{
    PaintedBox box;
    box.m_kind = Kind::icon;
    box.m_icon = icon;
    box.m_size = size;
    box.m_color = color;
    return box;
}

PaintedBox PaintedBox::row(QList<PaintedBox> boxes, int spacing, QList<int> stretches)
{
    PaintedBox box;
    box.m_kind = Kind::row;
    box.m_boxes = std::move(boxes);
    box.m_spacing = spacing;
    box.m_stretches = std::move(stretches);
    return box;
}

PaintedBox PaintedBox::column(QList<PaintedBox> boxes, int spacing)
{
    PaintedBox box;
    box.m_kind = Kind::column;
    box.m_boxes = std::move(boxes);
    box.m_spacing = spacing;
    return box;
}

PaintedBox PaintedBox::empty()
{
    return {};
}

// Decides whether a row gives the box a share of the spare width. An empty box grows too, with a
// hint of 0, so in a row it works as a spacer that pushes its neighbours apart.
bool PaintedBox::growsWide() const
{
    switch (m_kind) {
    case Kind::text:
    case Kind::empty:
        return true;
    case Kind::chip:
    case Kind::icon:
        return false;
    case Kind::row:
    case Kind::column:
        return true;
    }
    return true;
}

bool PaintedBox::growsTall() const
{
    return m_kind != Kind::chip && m_kind != Kind::icon && !m_centred;
}

QSize PaintedBox::sizeHint() const
{
    switch (m_kind) {
    case Kind::text:
        return m_text->sizeHint();
    case Kind::chip: {
        const QMargins pad = chipPadding(m_dense);
        return m_text->sizeHint().grownBy(pad);
    }
    case Kind::icon: {
        // Scaled at each call, so the icon follows the current app size instead of the one it was
        // made under.
        const int side = int(std::lround(AppSizesScaler::instance().scaled(m_size)));
        return { side, side };
    }
    case Kind::row: {
        int width = 0;
        int height = 0;
        for (const PaintedBox &box : m_boxes) {
            const QSize hint = box.sizeHint();
            width += hint.width();
            height = std::max(height, hint.height());
        }
        // The count is held at 0 because a row without boxes would otherwise come out one gap
        // narrower than nothing.
        width += m_spacing * int(std::max<qsizetype>(0, m_boxes.size() - 1));
        return { width, height };
    }
    case Kind::column: {
        int width = 0;
        int height = 0;
        for (const PaintedBox &box : m_boxes) {
            const QSize hint = box.sizeHint();
            width = std::max(width, hint.width());
            height += hint.height();
        }
        height += m_spacing * int(std::max<qsizetype>(0, m_boxes.size() - 1));
        return { width, height };
    }
    case Kind::empty:
        break;
    }
    return { 0, 0 };
}

int PaintedBox::heightForWidth(int width) const
{
    switch (m_kind) {
    case Kind::text:
        return m_text->heightForWidth(width);
    case Kind::chip: {
        // Its room follows its text's height at that width, though the chip
        // itself keeps the height of its text on one line.
        const QMargins pad = chipPadding(m_dense);
        return m_text->heightForWidth(width - pad.left() - pad.right()) + pad.top() + pad.bottom();
    }
    case Kind::icon:
        return sizeHint().height();
    case Kind::row: {
        // Each box is measured at the width it will be drawn with, since a paragraph in a narrow
        // share wraps to more lines and may set the height of the whole row.
        const QList<int> widths = rowWidths(width);
        int height = 0;
        for (qsizetype i = 0; i < m_boxes.size(); ++i)
            height = std::max(height, m_boxes[i].heightForWidth(widths[i]));
        return height;
    }
    case Kind::column: {
        int height = m_spacing * int(std::max<qsizetype>(0, m_boxes.size() - 1));
        for (const PaintedBox &box : m_boxes)
            height += box.heightForWidth(
                box.growsWide() ? width : std::min(width, box.sizeHint().width()));
        return height;
    }
    case Kind::empty:
        break;
    }
    return 0;
}

QRect PaintedBox::placeIn(const QRect &room) const
{
    // A box layout hands an item the whole room and the item keeps what
    // its widget may take, centred in the rest.
    QSize size = room.size();
    const QSize hint = sizeHint();
    if (!growsWide())
        size.setWidth(std::min(size.width(), hint.width()));
    // The width must be settled before this point, as a centred paragraph's height follows from
    // it. In a room 40 high, a text 17 high starts 11 below the top, and the odd pixel goes
    // underneath.
    if (m_centred)
        size.setHeight(std::min(size.height(), heightForWidth(size.width())));
    else if (!growsTall())
        size.setHeight(std::min(size.height(), hint.height()));
    return { room.x() + (room.width() - size.width()) / 2,
        room.y() + (room.height() - size.height()) / 2, size.width(), size.height() };
}

void PaintedBox::paintIn(QPainter &painter, const QRect &room) const
{
    paintAt(painter, placeIn(room));
}

// Both heightForWidth() and the row's painting take their widths from here; splitting the line
// differently in one of them would cut or misplace wrapped text.
QList<int> PaintedBox::rowWidths(int width) const
{
    QList<int> hints;
    QList<bool> grows;
    for (const PaintedBox &box : m_boxes) {
        hints << box.sizeHint().width();
        grows << box.growsWide();
    }
    const int gaps = m_spacing * int(std::max<qsizetype>(0, m_boxes.size() - 1));
    return shareLine(hints, grows, m_stretches, width - gaps);
}

void PaintedBox::paintAt(QPainter &painter, const QRect &rect) const
{
    switch (m_kind) {
    case Kind::text:
        m_text->paint(painter, rect);
        return;
    case Kind::chip: {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_color, 1));
        painter.setBrush(m_color);
        // The half pixel inset keeps the outline, one pixel wide and centred on its path, inside
        // the chip's rectangle.
        painter.drawRoundedRect(
            QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), kPaintedChipRadius, kPaintedChipRadius);
        // Restored before the text is drawn, so the chip's pen and brush do not carry over to it.
        painter.restore();
        m_text->paint(painter, rect.marginsRemoved(chipPadding(m_dense)));
        return;
    }
    case Kind::icon: {
        // Limited by both sides of the rectangle, so in a tight slot the icon shrinks and stays
        // square.
        const int side = std::min({ sizeHint().width(), rect.width(), rect.height() });
        QRect box(0, 0, side, side);
        box.moveCenter(rect.center());
        paintKitIcon(
            painter, box, m_icon, m_color.isValid() ? m_color : themeColors().onBackgroundMedium);
        return;
    }
    case Kind::row: {
        const QList<int> widths = rowWidths(rect.width());
        int x = rect.x();
        for (qsizetype i = 0; i < m_boxes.size(); ++i) {
            // Each box gets the row's full height; a chip, an icon or a centred text then centres
            // itself in it, while a plain paragraph takes it all.
            m_boxes[i].paintIn(painter, QRect(x, rect.y(), widths[i], rect.height()));
            x += widths[i] + m_spacing;
        }
        return;
    }
    case Kind::column: {
        int y = rect.y();
        for (const PaintedBox &box : m_boxes) {
            const int height = box.heightForWidth(
                box.growsWide() ? rect.width() : std::min(rect.width(), box.sizeHint().width()));
            // Under each other, a box that keeps its width stands at the start.
            const QRect slot(rect.x(), y, rect.width(), height);
            // The box is centred across by placeIn(), so its left edge is set back here and it is
            // drawn with paintAt(), as paintIn() would centre it again.
            QRect placed = box.placeIn(slot);
            placed.moveLeft(slot.x());
            box.paintAt(painter, placed);
            y += height + m_spacing;
        }
        return;
    }
    case Kind::empty:
        return;
    }
}

void PaintedColumns::add(PaintedBox content, ListColumnConfig column)
{
    m_columns.append({ std::move(content), column });
}

// Columns of width 120, none and none need 2 * 16 + 120 + 80 + 80 = 312.
bool PaintedColumns::fits(int width) const
{
    int least = kPaintedColumnGap * int(std::max<qsizetype>(0, m_columns.size() - 1));
    for (const Column &column : m_columns)
        least += column.config.width.value_or(kPaintedColumnLeast);
    return width >= least;
}

bool PaintedColumns::paint(QPainter &painter, const QRect &room) const
{
    if (!fits(room.width()))
        return false;
    QList<int> hints;
    QList<bool> grows;
    QList<int> stretches;
    for (const Column &column : m_columns) {
        // A flex column asks for nothing of its own: it is a share.
        hints << column.config.width.value_or(0);
        grows << !column.config.width.has_value();
        stretches << column.config.flex.value_or(1);
    }
    const int gaps = kPaintedColumnGap * int(std::max<qsizetype>(0, m_columns.size() - 1));
    // In a room of 400, a column of width 120 beside flex 1 and flex 2 leaves 400 - 32 - 120 =
    // 248, which is split into 83 and 165.
    QList<int> widths = shareLine(hints, grows, stretches, room.width() - gaps);
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        if (grows[i])
            widths[i] = std::max(widths[i], kPaintedColumnLeast);
    }
    // Columns that all keep their widths share what is left as like gaps
    // before, between and after them.
    int spread = 0;
    if (!grows.contains(true)) {
        int used = gaps;
        for (const int width : std::as_const(widths))
            used += width;
        // Two columns of 100 in a room of 400 use 216 with their gap; the other 184 make three
        // spreads of 61. The added one also keeps the divisor above zero when there are no
        // columns.
        spread = std::max(0, room.width() - used) / int(m_columns.size() + 1);
    }
    int x = room.x() + spread;
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        const Column &column = m_columns[i];
        const int width = widths[i];
        const PaintedBox &content = column.content;
        const Qt::Alignment horizontal = column.config.alignment & Qt::AlignHorizontal_Mask;
        const Qt::Alignment vertical = column.config.alignment & Qt::AlignVertical_Mask;
        // Only content that grows and is aligned left fills its column; the rest takes its hinted
        // width, capped at the column's, so that it can be moved to the right edge.
        const int contentWidth = content.growsWide() && (horizontal & Qt::AlignLeft)
            ? width
            : std::min(width, content.sizeHint().width());
        // A centred column's cell puts its content after a blank that does
        // not grow and before one that does: it stands at the start.
        const int left = horizontal & Qt::AlignRight ? x + width - contentWidth : x;
        int top = room.y();
        int height = room.height();
        // Without a vertical flag the content gets the full height of the room and places itself
        // in it.
        if (vertical) {
            // Measured at the content's own width, not the column's, so that wrapped text is
            // aligned by the height it is drawn with.
            height = std::min(room.height(), content.heightForWidth(contentWidth));
            if (vertical & Qt::AlignVCenter)
                top = room.y() + (room.height() - height) / 2;
            else if (vertical & Qt::AlignBottom)
                top = room.bottom() + 1 - height;
        }
        content.paintIn(painter, QRect(left, top, contentWidth, height));
        x += width + kPaintedColumnGap + spread;
    }
    return true;
}
