/*
 * Flows items into lines and starts a new one where the next item no longer fits. Measuring and
 * placing share one routine, arrange, so the height reported for a width agrees with what
 * setGeometry then does at that width. Lines are worked out anew on each call, which is why a
 * changed setting only has to invalidate the layout. Empty items, such as hidden widgets, take
 * neither width nor gap.
 */
#include "ui/touch/wrap_layout.h"

#include <QWidget>

#include <algorithm>

WrapLayout::WrapLayout(QWidget *parent, int gap)
    : WrapLayout(parent, gap, gap)
{
}

WrapLayout::WrapLayout(QWidget *parent, int horizontalGap, int verticalGap)
    : QLayout(parent)
    , m_horizontalGap(horizontalGap)
    , m_verticalGap(verticalGap)
{
    setContentsMargins(0, 0, 0, 0);
}

WrapLayout::~WrapLayout()
{
    // takeAt returns null once the list is empty, which ends the loop. Deleting a widget's layout
    // item does not delete the widget.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void WrapLayout::setLineAlignment(Qt::Alignment alignment)
{
    // Vertical flags are dropped; items always stand at the top of their line.
    m_lineAlignment = alignment & Qt::AlignHorizontal_Mask;
    invalidate();
}

QLayoutItem *WrapLayout::takeAt(int index)
{
    // The item leaves the list here, and the caller owns it from then on.
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

void WrapLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int WrapLayout::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    // arrange removes the margins itself and returns the bare content height, so top and bottom
    // are added back.
    return arrange(QRect(0, 0, width, 0), false) + margins.top() + margins.bottom();
}

QSize WrapLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        width += hint.width();
        height = std::max(height, hint.height());
        ++shown;
    }
    // Gaps lie only between shown items: three of width 50 with a gap of 8 need 150 + 16 = 166.
    width += std::max(0, shown - 1) * m_horizontalGap;
    const QMargins margins = contentsMargins();
    return { width + margins.left() + margins.right(), height + margins.top() + margins.bottom() };
}

QSize WrapLayout::minimumSize() const
{
    // Any item can stand on a line of its own: the widest one's least width.
    QSize size;
    for (const QLayoutItem *item : m_items) {
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    return size.grownBy(margins);
}

void WrapLayout::setKeepsLastWithPrevious(bool keeps)
{
    m_keepsLastWithPrevious = keeps;
    invalidate();
}

int WrapLayout::arrange(const QRect &outer, bool place) const
{
    const QRect rect = outer.marginsRemoved(contentsMargins());
    // Margins wider than the rectangle would make the width negative.
    const int room = std::max(0, rect.width());
    struct Placed {
        QLayoutItem *item;
        QSize size;
    };
    QList<QList<Placed>> lines;
    int lineWidth = 0;
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        QSize size = item->sizeHint();
        // An item wider than the line is held to it; one whose height
        // follows its width is as tall as it is at the width it gets.
        if (size.width() > room && room > 0)
            size.setWidth(std::max(room, item->minimumSize().width()));
        if (item->hasHeightForWidth())
            size.setHeight(item->heightForWidth(size.width()));
        const int needed
            = lines.isEmpty() ? size.width() : lineWidth + m_horizontalGap + size.width();
        // With room 200, gap 8 and three items of 90, the second needs 188 and stays, the third
        // needs 286 and wraps. The first item opens a line whatever its width.
        if (lines.isEmpty() || needed > room) {
            lines.emplaceBack();
            lineWidth = size.width();
        } else {
            lineWidth = needed;
        }
        lines.last().append({ item, size });
    }
    // Summed again instead of reusing lineWidth, because the step below may move an item between
    // lines.
    const auto widthOf = [this](const QList<Placed> &line) {
        int width = 0;
        for (const Placed &each : line)
            width += each.size.width();
        return width + std::max(0, int(line.size()) - 1) * m_horizontalGap;
    };
    // The last item wrapped alone goes with the one before it, when the two
    // fit a line together.
    if (m_keepsLastWithPrevious && lines.size() >= 2 && lines.last().size() == 1
        && lines[lines.size() - 2].size() >= 2) {
        QList<Placed> &before = lines[lines.size() - 2];
        // A copy, since removeLast would leave a reference dangling. Prepending it keeps the
        // items' order, and the line before has at least two items, so it is never emptied.
        const Placed moved = before.last();
        if (moved.size.width() + m_horizontalGap + lines.last().first().size.width() <= room) {
            before.removeLast();
            lines.last().prepend(moved);
        }
    }
    int y = rect.y();
    for (const QList<Placed> &line : std::as_const(lines)) {
        int lineHeight = 0;
        for (const Placed &each : line)
            lineHeight = std::max(lineHeight, each.size.height());
        if (place) {
            // A lone item whose minimum width exceeds the room makes the spare width negative;
            // centred or right-aligned, it then starts left of the rectangle.
            const int width = widthOf(line);
            int x = rect.x();
            if (m_lineAlignment & Qt::AlignHCenter)
                x += (room - width) / 2;
            else if (m_lineAlignment & Qt::AlignRight)
                x += room - width;
            for (const Placed &each : line) {
                each.item->setGeometry(QRect(QPoint(x, y), each.size));
                x += each.size.width() + m_horizontalGap;
            }
        }
        y += lineHeight + m_verticalGap;
    }
    // Takes off the gap added after the last line.
    return lines.isEmpty() ? 0 : y - m_verticalGap - rect.y();
}
