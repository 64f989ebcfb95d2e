/*
 * Breaks the text itself and gives QLabel the finished lines joined by newlines. m_full stays the
 * source: lines() wraps it for a width, relayout() shows the result, and the size methods measure
 * the same source. A new text, a resize and a change of font or style each lead back to
 * relayout().
 */
#include "ui/status/max_lines_label.h"
#include "ui/display/plain_tool_tip.h"

#include <QEvent>
#include <QTextLayout>

#include <cmath>

// A limit below 1 becomes 1, so that lines() always has a last line to put the rest in.
MaxLinesLabel::MaxLinesLabel(const QString &text, int maxLines, QWidget *parent)
    : QLabel(parent)
    , m_maxLines(std::max(1, maxLines))
{
    setTextFormat(Qt::PlainText);
    // The breaks are already in the text; wrapping by QLabel could break the lines again and
    // exceed the limit.
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setFullText(text);
}

void MaxLinesLabel::setFullText(const QString &text)
{
    m_full = text;
    setAccessibleName(text);
    setPlainToolTip(this, text);
    relayout();
}

QStringList MaxLinesLabel::lines(int width) const
{
    // Before the first layout there may be no width to wrap to, so the text is passed on whole.
    if (width <= 0)
        return { m_full };
    const QFontMetrics metrics(font());
    QStringList out;
    const QStringList paragraphs = m_full.split(u'\n');
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        QTextLayout layout(paragraphs[p], font());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // With a limit of 2, one finished line makes the next one the last: it takes the
            // remaining words and paragraphs, cut only if they are too wide.
            if (int(out.size()) == m_maxLines - 1) {
                // The last line allowed takes the rest of the text, elided.
                QString rest = paragraphs[p].mid(line.textStart());
                for (qsizetype q = p + 1; q < paragraphs.size(); ++q)
                    rest += u' ' + paragraphs[q];
                const QString elided = metrics.elidedText(rest, Qt::ElideRight, width);
                out << elided;
                layout.endLayout();
                return out;
            }
            out << paragraphs[p].mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        if (paragraphs[p].isEmpty())
            out << QString();
    }
    return out;
}

void MaxLinesLabel::relayout()
{
    const QString shown = lines(contentsRect().width()).join(u'\n');
    if (shown != text())
        QLabel::setText(shown);
    // Needed even when the shown text is unchanged, as sizeHint() measures m_full.
    updateGeometry();
}

int MaxLinesLabel::heightForWidth(int width) const
{
    // Margins come off before wrapping and back on below: 3 lines of 20 with margins of 4 and 4
    // give 68.
    const int count
        = int(lines(width - contentsMargins().left() - contentsMargins().right()).size());
    return QFontMetrics(font()).lineSpacing() * std::max(1, count) + contentsMargins().top()
        + contentsMargins().bottom();
}

QSize MaxLinesLabel::sizeHint() const
{
    // Rounded up from the exact advance: a width rounded down would elide
    // the very text it was measured for.
    const QFontMetricsF metrics(font());
    int widest = 0;
    for (const QString &line : m_full.split(u'\n'))
        widest = std::max(widest, int(std::ceil(metrics.horizontalAdvance(line))));
    // A paragraph 700 wide is capped at 480 and wraps, and the height follows from that width.
    const int width = std::min(widest, 480) + contentsMargins().left() + contentsMargins().right();
    return { width, heightForWidth(width) };
}

QSize MaxLinesLabel::minimumSizeHint() const
{
    return { QFontMetrics(font()).averageCharWidth() * 4, QFontMetrics(font()).lineSpacing() };
}

void MaxLinesLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    relayout();
}

void MaxLinesLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        relayout();
}
