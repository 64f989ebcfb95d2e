#pragma once
// A paragraph drawn with a painter and no widget: the same lines, cuts,
// ellipsis and colours as RichTextParagraph, for rows of long lists that
// are painted from their data.
//
//   const RichTextDrawing name = RichTextDrawing::text(order.orderNumber, {}, {}, 2);
//   name.paint(painter, QRect(x, y, 100, name.heightForWidth(100)));

#include "ui/display/rich_text_builder.h"

#include <QFont>
#include <QRect>

#include <memory>
#include <optional>

class QPainter;
struct LaidParagraphText;

class RichTextDrawing {
public:
    RichTextDrawing(BaseTextStyle base, QList<RichTextRun> runs, std::optional<int> maxLines,
        bool ellipsis, Qt::Alignment alignment = Qt::AlignLeft,
        std::function<QColor()> baseColor = {});
    // As kitText makes it.
    static RichTextDrawing text(const QString &text, TextStyleRole role = TextStyleRole::bodyMedium,
        SpanStyle over = {}, std::optional<int> maxLines = std::nullopt);
    // As the builder's build() makes it (a plain, not selectable paragraph).
    static RichTextDrawing of(const RichTextBuilder &builder);

    void setBaseColor(std::function<QColor()> color);
    QString plainText() const;
    // What the paragraph widget asks of its layout.
    QSize sizeHint() const;
    int heightForWidth(int width) const;
    // The width of the paragraph as one line, where it is drawn as one line
    // in any width of at least this plus one (and measured there without a
    // text layout); none where only a text layout measures it.
    std::optional<qreal> oneLineWidth() const;
    void paint(QPainter &painter, const QRect &rect) const;

private:
    // A paragraph of one style on one line is measured once and drawn
    // with one drawText(), as the laid paragraph draws such a line.
    struct OneLine {
        QString text;
        QFont font;
        qreal width = 0; // the line's natural width, its last glyph's ink in
        qreal advance = 0; // where the line's last character ends
        qreal ascent = 0;
        qreal height = 0;
        qreal xHeight = 0;
    };
    std::shared_ptr<const LaidParagraphText> layOut(int width) const;
    // The paragraph as one line when it is one in this width; null when
    // it wraps, is cut, or has what only a text layout places.
    const OneLine *oneLineIn(int width) const;

    BaseTextStyle m_base;
    QList<RichTextRun> m_runs;
    std::optional<int> m_maxLines;
    bool m_ellipsis;
    Qt::Alignment m_alignment;
    std::function<QColor()> m_baseColor;
    mutable std::shared_ptr<const LaidParagraphText> m_laid[2];
    mutable std::optional<std::optional<OneLine>> m_oneLine;
};
