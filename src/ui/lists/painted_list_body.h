#pragma once
// A list row's body drawn from its data, for the rows of a long list that
// are only pictures: columns of boxes (paragraphs, chips, icons) placed the
// way the body's widgets would be laid out, with no widget made. The row
// that takes keys or presses still gets the body as widgets (build()).
//
//   PaintedColumns columns;
//   columns.add(PaintedBox::text(RichTextDrawing::text(order.orderNumber)),
//   OrderColumns::orderNumber); columns.paint(painter, room);

#include "data/support/columns/list_column_config.h"
#include "ui/display/rich_text_drawing.h"
#include "ui/icons/kit_icons.h"

#include <QColor>
#include <QList>
#include <QMargins>
#include <QRect>

#include <functional>
#include <memory>

class QPainter;
class QWidget;

// What a row's builder hands the list in place of a body widget.
class PaintedListBody {
public:
    virtual ~PaintedListBody() = default;
    // The body as widgets, for the row that takes keys or presses.
    virtual QWidget *build() const = 0;
    // Draws the body in the room its frame leaves; false, and nothing
    // drawn, for a body with parts only its widgets draw.
    virtual bool paint(QPainter &painter, const QRect &room) const = 0;
};

// One box of a drawn body, sized like the widget it stands for.
class PaintedBox {
public:
    // A paragraph: grows in width, its height follows its width.
    static PaintedBox text(RichTextDrawing text);
    // A paragraph as tall as its text, centred on its line's height, as a
    // label laid out with Qt::AlignVCenter beside a taller box.
    static PaintedBox centredText(RichTextDrawing text);
    // A paragraph on a rounded fill with the chip's padding; keeps its size.
    static PaintedBox chip(RichTextDrawing text, QColor fill, bool dense);
    // A glyph of its own size; the colour invalid for the theme's default.
    static PaintedBox icon(KitIcon icon, int size, QColor color = {});
    // Boxes side by side, or under each other; each box keeps the share
    // of the line a box layout gives it.
    static PaintedBox row(QList<PaintedBox> boxes, int spacing, QList<int> stretches = {});
    static PaintedBox column(QList<PaintedBox> boxes, int spacing);
    static PaintedBox empty();

    QSize sizeHint() const;
    int heightForWidth(int width) const;
    bool growsWide() const;
    bool growsTall() const;
    // Draws the box where a box layout's item of that room puts it.
    void paintIn(QPainter &painter, const QRect &room) const;

private:
    enum class Kind { text, chip, icon, row, column, empty };
    void paintAt(QPainter &painter, const QRect &rect) const;
    QRect placeIn(const QRect &room) const;
    // A row's boxes' widths across the given width, gaps taken off.
    QList<int> rowWidths(int width) const;
    Kind m_kind = Kind::empty;
    std::shared_ptr<const RichTextDrawing> m_text;
    QColor m_color;
    bool m_dense = false;
    bool m_centred = false;
    KitIcon m_icon = KitIcon {};
    int m_size = 0;
    int m_spacing = 0;
    QList<PaintedBox> m_boxes;
    QList<int> m_stretches;
};

// The columns of a list body side by side with gaps of 16, as
// ListBodyColumns lays them out.
class PaintedColumns {
public:
    void add(PaintedBox content, ListColumnConfig column);
    // Whether the columns have their least widths in this width; a row
    // narrower than that is squeezed by its widgets' own rules.
    bool fits(int width) const;
    // False, and nothing drawn, where the columns do not fit.
    bool paint(QPainter &painter, const QRect &room) const;

private:
    struct Column {
        PaintedBox content;
        ListColumnConfig config;
    };
    QList<Column> m_columns;
};
