#pragma once
// A paragraph drawn with a painter and no widget: the same lines, cuts,
// ellipsis and colours as RichTextParagraph, for rows of long lists that
// are painted from their data.
//
//   const RichTextDrawing name = RichTextDrawing::text(order.orderNumber, {}, {}, 2);
//   name.paint(painter, QRect(x, y, 100, name.heightForWidth(100)));

#include "ui/display/rich_text_builder.h"

#include <QRect>

#include <memory>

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
    void paint(QPainter &painter, const QRect &rect) const;

private:
    std::shared_ptr<const LaidParagraphText> layOut(int width) const;

    BaseTextStyle m_base;
    QList<RichTextRun> m_runs;
    std::optional<int> m_maxLines;
    bool m_ellipsis;
    Qt::Alignment m_alignment;
    std::function<QColor()> m_baseColor;
    mutable std::shared_ptr<const LaidParagraphText> m_laid[2];
};
