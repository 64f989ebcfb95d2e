/*
 * Turns styled text parts into runs and shows them as a QLabel with markup, when the text must be
 * selectable, or as a paragraph laid out and painted by hand. The widget RichTextParagraph and the
 * widgetless RichTextDrawing share one layout function and one paint function, so both break and
 * cut lines alike. Both keep recent layouts by width, because size hints and painting ask for the
 * same ones again; in the widget new runs or a new theme drop them. Further functions fill
 * arguments into translated messages and reduce backend text to a few bare tags.
 */
#include "ui/display/rich_text_builder.h"
#include "ui/display/rich_text_drawing.h"

#include "l10n/localizations.h"
#include "ui/widgets/copy_buttons.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

// What is set in over wins and the rest stays. Strike-through can only be switched on this way: a
// false in over leaves a struck base struck.
SpanStyle SpanStyle::merged(const SpanStyle &over) const
{
    SpanStyle s = *this;
    if (over.weight)
        s.weight = over.weight;
    if (over.color)
        s.color = over.color;
    if (over.size)
        s.size = over.size;
    if (over.strikeThrough)
        s.strikeThrough = true;
    if (over.strikeColor)
        s.strikeColor = over.strikeColor;
    if (over.role)
        s.role = over.role;
    return s;
}

SimpleTextSpanItem SimpleTextSpanItem::color(const QColor &value) const
{
    SpanStyle s = style.value_or(SpanStyle {});
    s.color = value;
    return { text, s, {} };
}

namespace SimpleRichText {
namespace {
SimpleTextSpanItem weighted(const QString &text, int weight)
{
    return { text, SpanStyle { .weight = weight }, {} };
}
std::function<void()> copying(const QString &text, const std::optional<QString> &feedback)
{
    // The default feedback is looked up at the tap and not when the item is made, so it comes in
    // the language in use by then.
    return [text, feedback] {
        GlobalClipboardCopyWithFeedbackWidget::copyWithFeedback(
            text, feedback.value_or(t().copied()));
    };
}
} // namespace

SimpleTextSpanItem normal(const QString &text)
{
    return { text, std::nullopt, {} };
}
SimpleTextSpanItem slim(const QString &text)
{
    return weighted(text, 300);
}
SimpleTextSpanItem medium(const QString &text)
{
    return weighted(text, 500);
}
SimpleTextSpanItem semiBold(const QString &text)
{
    return weighted(text, 600);
}
SimpleTextSpanItem bold(const QString &text)
{
    return weighted(text, 700);
}
SimpleTextSpanItem normalWithStyle(const QString &text, const SpanStyle &style)
{
    return { text, style, {} };
}
SimpleTextSpanItem semiBoldWithStyle(const QString &text, const SpanStyle &style)
{
    // The given style is merged over the 600, so a weight of its own wins.
    return { text, SpanStyle { .weight = 600 }.merged(style), {} };
}
SimpleTextSpanItem normalCopyable(const QString &text, const std::optional<QString> &feedback)
{
    return { text, std::nullopt, copying(text, feedback) };
}
SimpleTextSpanItem semiBoldCopyable(const QString &text, const std::optional<QString> &feedback)
{
    return { text, SpanStyle { .weight = 600 }, copying(text, feedback) };
}
SimpleTextSpanItem boldCopyable(const QString &text, const std::optional<QString> &feedback)
{
    return { text, SpanStyle { .weight = 700 }, copying(text, feedback) };
}
SimpleTextSpanItem semiBoldLink(const QString &text, std::function<void()> onTap)
{
    // The colour is read from the theme at this call; an item kept over a theme change has to be
    // made anew to follow it.
    return { text, SpanStyle { .weight = 600, .color = themeColors().primary }, std::move(onTap) };
}
} // namespace SimpleRichText

namespace {
// Whether the blank between two parts goes: where the words already part
// (a line break or a blank at the seam), after an opening bracket and
// before a closing one or a mark that holds on to the word before it, so
// that "(", "2" and "reserved)" read "(2 reserved)" and ", " follows a
// name without a blank before it. An empty part takes no blank either.
bool partsTouch(const QString &before, const QString &after)
{
    static const QString kOpening = QStringLiteral("([{");
    static const QString kHolding = QStringLiteral(")]},.:;!?");
    return (!before.isEmpty() && (before.back().isSpace() || kOpening.contains(before.back())))
        || (!after.isEmpty() && (after.front().isSpace() || kHolding.contains(after.front())));
}
} // namespace

QList<RichTextRun> RichTextBuilder::runs() const
{
    const SpanStyle base = baseStyle ? baseStyle->over : SpanStyle {};
    QList<RichTextRun> result;
    const QString *shown = nullptr; // the last part with text
    for (const SimpleTextSpanItem &part : parts) {
        // The blank is judged against the last part that had text, so an empty part between two
        // others does not double it: "a", "" and "b" read "a b". It takes the base style and no
        // tap, so it belongs to neither neighbour.
        if (spacing && shown && !part.text.isEmpty() && !partsTouch(*shown, part.text))
            result.append({ QStringLiteral(" "), base, {} });
        result.append({ part.text, part.style ? base.merged(*part.style) : base, part.onTap });
        if (!part.text.isEmpty())
            shown = &part.text;
    }
    return result;
}

QString messageArgument(int index)
{
    // A placeholder from Unicode's private use area, which ordinary text does not contain: index 0
    // gives U+E000, index 2 gives U+E002. The composed message carries it to the spot where
    // walkMessage() finds the argument again. The area ends at U+F8FF, so an index must stay below
    // 6400.
    return QString(QChar(char16_t(0xE000 + index)));
}

namespace {
// The composed message's words and argument places in order: words(text)
// for each run of words, argument(i) for each place of one of the count
// arguments.
template <typename Words, typename Argument>
void walkMessage(const QString &composed, qsizetype count, Words words, Argument argument)
{
    // With one argument, "Hi ", U+E000 and "!" give words("Hi "), argument(0), words("!"). The
    // words may be empty, when a place starts or ends the message or two places touch, and the
    // callbacks have to accept that.
    QString run;
    for (const QChar c : composed) {
        const int index = c.unicode() - 0xE000;
        // Ordinary characters below U+E000 give a negative index. A placeholder at or past count
        // has no argument and stays in the text, which also keeps the callers' list access in
        // range.
        if (index < 0 || index >= count) {
            run += c;
            continue;
        }
        words(run);
        run.clear();
        argument(index);
    }
    words(run);
}
} // namespace

QList<SimpleTextSpanItem> messageParts(
    const QString &composed, const QList<SimpleTextSpanItem> &arguments)
{
    QList<SimpleTextSpanItem> parts;
    // The arguments come in the order in which the message names them, which a translation may
    // change; it may also use one twice or leave one out.
    walkMessage(
        composed, arguments.size(),
        [&parts](const QString &words) {
            if (!words.isEmpty())
                parts << SimpleRichText::normal(words);
        },
        [&](int index) { parts << arguments[index]; });
    return parts;
}

QString messageMarkup(const QString &composed, const QStringList &argumentMarkup)
{
    QString markup;
    // Only the message's own words are escaped. The arguments go in as markup as they are, so the
    // caller must already have escaped any plain text in them.
    walkMessage(
        composed, argumentMarkup.size(),
        [&markup](const QString &words) { markup += words.toHtmlEscaped(); },
        [&](int index) { markup += argumentMarkup[index]; });
    return markup;
}

QString RichTextBuilder::plainText() const
{
    QString text;
    for (const RichTextRun &run : runs())
        text += run.text;
    return text;
}

namespace {
QString cssColor(const QColor &c)
{
    // The alpha is written as a fraction: 128 of 255 becomes 0.502.
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(QString::number(c.alphaF(), 'f', 3));
}

// Escaped text of the runs, each in a span of its own style.
QString runsAsMarkup(const QList<RichTextRun> &runs)
{
    QString html;
    for (const RichTextRun &run : runs) {
        QStringList css;
        if (run.style.weight)
            css << QStringLiteral("font-weight:%1").arg(*run.style.weight);
        if (run.style.color)
            css << QStringLiteral("color:%1").arg(cssColor(*run.style.color));
        // Sizes are rounded to whole pixels, so 13.5 becomes 14.
        if (run.style.size)
            css << QStringLiteral("font-size:%1px").arg(std::lround(*run.style.size));
        if (run.style.strikeThrough)
            css << QStringLiteral("text-decoration:line-through");
        // Escaping comes first; done after the line breaks it would turn their tags into visible
        // text.
        QString text = run.text.toHtmlEscaped();
        text.replace(u'\n', QStringLiteral("<br>"));
        html += QStringLiteral("<span style=\"%1\">%2</span>").arg(css.join(u';'), text);
    }
    return html;
}
} // namespace

QWidget *RichTextBuilder::build(QWidget *parent) const
{
    const BaseTextStyle base = baseStyle.value_or(BaseTextStyle {});
    // The kind of widget depends on selectable. The label made further down wraps freely: maxLines
    // and ellipsis act only on the paragraph.
    if (!selectable)
        return new RichTextParagraph(base, runs(), maxLines, ellipsis, alignment, parent);
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setText(runsAsMarkup(runs()));
    label->setWordWrap(true);
    label->setAlignment(alignment);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setOpenExternalLinks(false);
    label->setAccessibleName(plainText());
    // Captures the label and a copy of the base style but not the builder, which may be a
    // temporary that is gone when the theme changes.
    const auto restyle = [label, base] {
        TextStyle style = textStyle(themeText(), base.over.role.value_or(base.role));
        if (base.over.weight)
            style = style.withWeight(*base.over.weight);
        if (base.over.size)
            style = style.withSize(*base.over.size);
        label->setFont(style.font());
        const QColor color = base.over.color.value_or(style.color);
        label->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(color)));
    };
    restyle();
    // With the label as context the connection ends when the label is destroyed, so restyle never
    // runs on a dead pointer.
    QObject::connect(&ThemeController::instance(), &ThemeController::themeChanged, label, restyle);
    return label;
}

// A paragraph laid out at one width: what the widget and the drawing
// without a widget both paint from.
struct LaidParagraphText {
    // A run's share of one hard line, in that line's positions.
    struct Piece {
        int start;
        int length;
        int run;
    };
    // One line as shown on screen. The index counts within its own layout and so starts at 0 again
    // after each hard line break; layoutIndex finds the pieces that belong to it.
    struct Line {
        QTextLayout *layout;
        int layoutIndex;
        int index;
    };
    // Held by pointer, so that Line::layout stays valid while this vector grows.
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    std::vector<QList<Piece>> pieces; // per layout
    QList<Line> lines;
    qreal height = 0;
    qreal width = 0;
    // Set when maxLines left some of the text out, not when a box is too small.
    bool cut = false;
    int laidWidth = 0; // the width it was laid out in
    QFont font; // the base font it was laid out with
};

struct RichTextParagraph::Laid : LaidParagraphText { };

namespace {
QFont paragraphFontOf(const BaseTextStyle &base, const SpanStyle &style)
{
    // The role comes from the run, else from the base's override, else from the base. Weight and
    // size are read from style alone, so those of base.over must already be merged into it, as
    // runs() does.
    TextStyle s = textStyle(themeText(), style.role.value_or(base.role));
    if (base.over.role && !style.role)
        s = textStyle(themeText(), *base.over.role);
    if (style.weight)
        s = s.withWeight(*style.weight);
    if (style.size)
        s = s.withSize(*style.size);
    QFont font = s.font();
    font.setStrikeOut(false); // drawn by hand, with its own thickness and colour
    return font;
}

QColor paragraphColorOf(
    const BaseTextStyle &base, const std::function<QColor()> &baseColor, const SpanStyle &style)
{
    // A run's own colour comes first, then the colour function, then the role's colour. As runs()
    // merges the base colour into every run, the function shows only where neither base nor run
    // names a colour.
    if (style.color)
        return *style.color;
    if (baseColor)
        return baseColor();
    return textStyle(themeText(), base.role).color;
}

// Adds to laid, so laid must be freshly made. The result holds positions and fonts but no colours,
// which are looked up at painting.
void layOutParagraphText(LaidParagraphText &laid, const BaseTextStyle &base,
    const QList<RichTextRun> &runs, std::optional<int> maxLines, Qt::Alignment alignment, int width)
{
    const QFont baseFont = paragraphFontOf(base, base.over);
    laid.laidWidth = width;
    laid.font = baseFont;
    QString all;
    for (const RichTextRun &run : runs)
        all += run.text;
    // One layout per hard line; the runs become format ranges of it.
    const QStringList hardLines = all.split(u'\n');
    // Where the current hard line begins in the joined text: for "ab\ncd" first 0, then 3.
    int offset = 0;
    const int limit = maxLines.value_or(std::numeric_limits<int>::max());
    // A width of 0 or less is laid out as 1, so that lines can still be formed.
    const qreal available = std::max(1, width);
    for (qsizetype h = 0; h < hardLines.size(); ++h) {
        const QString &lineText = hardLines[h];
        // The lines so far may be complete, but hard lines are left over, so the text counts as
        // cut.
        if (laid.lines.size() >= limit) {
            laid.cut = true;
            break;
        }
        auto layout = std::make_unique<QTextLayout>(lineText, baseFont);
        QList<QTextLayout::FormatRange> formats;
        QList<LaidParagraphText::Piece> pieces;
        int runStart = 0;
        for (qsizetype r = 0; r < runs.size(); ++r) {
            const int runEnd = runStart + int(runs[r].text.size());
            // The run's span is trimmed to this hard line. With the runs "ab\nc" and "d" the
            // second line "cd" begins at 3: the first run covers 0 to 4 and gives the piece 0 to
            // 1, the second covers 4 to 5 and gives 1 to 2.
            const int start = std::max(runStart, offset);
            const int end = std::min(runEnd, offset + int(lineText.size()));
            if (end > start) {
                QTextLayout::FormatRange range;
                range.start = start - offset;
                range.length = end - start;
                range.format.setFont(paragraphFontOf(base, runs[r].style));
                formats.append(range);
                // The layout knows only fonts, for measuring. The piece leads back to the run,
                // from which painting takes colour and strike, and the mouse handling the tap.
                pieces.append({ start - offset, end - start, int(r) });
            }
            runStart = runEnd;
        }
        layout->setFormats(formats);
        // Only the horizontal part goes to the layout; vertical centring is done in
        // paintLaidParagraph().
        QTextOption option(alignment & Qt::AlignHorizontal_Mask);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        layout->beginLayout();
        while (true) {
            // An empty hard line still yields one line, so a blank line keeps its height and
            // counts towards maxLines.
            QTextLine line = layout->createLine();
            if (!line.isValid())
                break;
            // Tested after the line was created: that it is valid proves that text is left. A text
            // that exactly fills the last allowed line is therefore not marked as cut.
            if (laid.lines.size() >= limit) {
                laid.cut = true;
                break;
            }
            line.setLineWidth(available);
            // The height runs on over all hard lines, so every line's y is measured from the top
            // of the paragraph and not of its own layout.
            line.setPosition(QPointF(0, laid.height));
            laid.height += line.height();
            laid.width = std::max(laid.width, line.naturalTextWidth());
            laid.lines.append({ layout.get(), int(laid.layouts.size()), line.lineNumber() });
        }
        layout->endLayout();
        laid.layouts.push_back(std::move(layout));
        laid.pieces.push_back(pieces);
        // The 1 steps over the line break that split() removed.
        offset += int(lineText.size()) + 1;
    }
    // With no line laid, as for a maxLines of 0, the paragraph still takes the height of one line.
    if (laid.lines.isEmpty())
        laid.height = QFontMetricsF(baseFont).height();
}

// Paints the laid paragraph in a box of the given size at the painter's
// origin.
void paintLaidParagraph(QPainter &painter, const LaidParagraphText &laid, QSize box,
    const BaseTextStyle &base, const std::function<QColor()> &baseColor,
    const QList<RichTextRun> &runs, bool ellipsis, Qt::Alignment alignment)
{
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int boxWidth = box.width();
    const int boxHeight = box.height();
    qreal top = 0;
    if (alignment & Qt::AlignVCenter)
        top = std::max<qreal>(0, (boxHeight - laid.height) / 2);
    const QFont baseFont = paragraphFontOf(base, base.over);
    const qreal ellipsisWidth = QFontMetricsF(baseFont).horizontalAdvance(u'…');
    // A paragraph given less height than it asked for shows the lines that
    // fit, the last of them cut with the ellipsis.
    qsizetype shown = laid.lines.size();
    // Three lines of 20 in a box 45 high: the third would end at 60 and goes, the second ends at
    // 40 and stays. The first line is kept however low the box is. The 0.5 forgives fractions of a
    // pixel in the line heights.
    while (shown > 1) {
        const LaidParagraphText::Line &last = laid.lines[shown - 1];
        const QTextLine line = last.layout->lineAt(last.index);
        if (top + line.y() + line.height() <= boxHeight + 0.5)
            break;
        --shown;
    }
    const bool cut = laid.cut || shown < laid.lines.size();
    for (qsizetype i = 0; i < shown; ++i) {
        const LaidParagraphText::Line &entry = laid.lines[i];
        const QTextLine line = entry.layout->lineAt(entry.index);
        const bool lastShown = i == shown - 1;
        const bool overflow = line.naturalTextWidth() > boxWidth + 0.5;
        // Besides the last line of a cut text, any line wider than the box gets an ellipsis of its
        // own.
        const bool elide = ellipsis && ((lastShown && cut) || overflow);
        // An elided line is cut at the width less the ellipsis, which follows
        // the last character drawn.
        const qreal limit = elide ? boxWidth - ellipsisWidth : boxWidth;
        qreal drawnEnd = 0;
        // The clip ends where the ellipsis may begin, so it has to be undone by restore() before
        // the ellipsis is drawn.
        painter.save();
        painter.setClipRect(
            QRectF(0, top + line.y(), std::max<qreal>(0, limit), line.height()), Qt::IntersectClip);
        const QString &text = entry.layout->text();
        for (const LaidParagraphText::Piece &piece : laid.pieces[entry.layoutIndex]) {
            // A piece can run over several wrapped lines, and a line can hold several pieces; only
            // their overlap is drawn here.
            const int start = std::max(piece.start, line.textStart());
            const int end
                = std::min(piece.start + piece.length, line.textStart() + line.textLength());
            if (end <= start)
                continue;
            const RichTextRun &run = runs[piece.run];
            const QColor color = paragraphColorOf(base, baseColor, run.style);
            // Must be the same font as in the layout, or the text would not fit the positions
            // taken from it.
            const QFont font = paragraphFontOf(base, run.style);
            const qreal x1 = line.x() + line.cursorToX(start);
            const qreal x2 = line.x() + line.cursorToX(end);
            const qreal baseline = top + line.y() + line.ascent();
            painter.setPen(color);
            painter.setFont(font);
            painter.drawText(QPointF(x1, baseline), text.mid(start, end - start));
            if (run.style.strikeThrough) {
                // The strike runs half the x-height above the baseline: with a baseline at 30 and
                // an x-height of 10 it lies at 25.
                const qreal y = baseline - QFontMetricsF(font).xHeight() / 2;
                painter.setPen(QPen(run.style.strikeColor.value_or(color), 2));
                painter.drawLine(QPointF(x1, y), QPointF(std::min(x2, limit), y));
            }
            drawnEnd = std::max(drawnEnd, std::min(x2, limit));
        }
        painter.restore();
        if (elide) {
            // The base style and not the last run's, because ellipsisWidth was measured with the
            // base font.
            painter.setFont(baseFont);
            painter.setPen(paragraphColorOf(base, baseColor, base.over));
            // In a box of 100 with an ellipsis of 10 the limit is 90: left-aligned text that ends
            // at 60 has the ellipsis at 60, text that would reach 140 has it at 90.
            painter.drawText(QPointF(std::min(drawnEnd, limit), top + line.y() + line.ascent()),
                QStringLiteral("…"));
        }
    }
}
} // namespace

namespace {
// Marks a tip the paragraph set itself, for a text cut to its box.
constexpr char kCutTextTip[] = "cutTextTip";
// The word the drawn text broke over two lines, "" when every break falls
// between words: a word longer than the line is broken anywhere, which the
// screens' layout check reads here as a fault of the layout.
constexpr char kSplitWord[] = "splitWord";

QString splitWordOf(const LaidParagraphText &laid)
{
    for (const LaidParagraphText::Line &entry : laid.lines) {
        // The first line of a layout starts at a hard break or at the start of the text, so no
        // word was split there.
        if (entry.index == 0)
            continue;
        const QString text = entry.layout->text();
        const qsizetype at = entry.layout->lineAt(entry.index).textStart();
        // A word is split only if a letter or digit stands on both sides of the break; a blank or
        // a hyphen there makes it an ordinary one.
        if (at <= 0 || at >= text.size() || !text[at - 1].isLetterOrNumber()
            || !text[at].isLetterOrNumber())
            continue;
        // Widens from the break to the whole word. If "my overview" breaks before the "v" of
        // "view", at is 7, start goes back to 3 and end on to 11, which gives "overview". The
        // first split word found is returned.
        qsizetype start = at;
        while (start > 0 && text[start - 1].isLetterOrNumber())
            --start;
        qsizetype end = at;
        while (end < text.size() && text[end].isLetterOrNumber())
            ++end;
        return text.mid(start, end - start);
    }
    return {};
}
} // namespace

RichTextParagraph::RichTextParagraph(BaseTextStyle base, QList<RichTextRun> runs,
    std::optional<int> maxLines, bool ellipsis, Qt::Alignment alignment, QWidget *parent)
    : QWidget(parent)
    , m_base(base)
    , m_runs(std::move(runs))
    , m_maxLines(maxLines)
    , m_ellipsis(ellipsis)
    , m_alignment(alignment)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // sizePolicy() returns a copy, so the changed policy has to be set again. Without the flag
    // layouts would not ask heightForWidth(), and wrapped text would get the height of the hint.
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(text());
    // Without tracking no move events come while no button is held, and the hand cursor over a
    // tappable run needs them. Text without a tap is spared the events.
    setMouseTracking(std::any_of(
        m_runs.cbegin(), m_runs.cend(), [](const RichTextRun &r) { return bool(r.onTap); }));
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this, [this] {
        // layOut() compares only the base font, so a change in the font of a single run would go
        // unnoticed if the kept layouts stayed.
        forgetLayouts();
        updateGeometry();
        update();
    });
}

void RichTextParagraph::forgetLayouts()
{
    for (auto &laid : m_laid)
        laid.reset();
}

QString RichTextParagraph::text() const
{
    QString t;
    for (const RichTextRun &run : m_runs)
        t += run.text;
    return t;
}

void RichTextParagraph::setBaseColor(std::function<QColor()> color)
{
    m_baseColor = std::move(color);
    // Colours are no part of a layout, so a repaint is enough and the kept layouts stay valid.
    update();
}

void RichTextParagraph::setRuns(QList<RichTextRun> runs)
{
    // A tip that paintEvent() set holds the old text. It must go before the runs change, because
    // afterwards text() no longer equals it and it would pass for a tip set by the screen.
    if (property(kCutTextTip).toBool() && toolTip() == text()) {
        setToolTip(QString());
        setProperty(kCutTextTip, false);
    }
    m_runs = std::move(runs);
    // The pieces of a layout refer to runs by their number, so no kept layout may outlive the runs
    // it was made from.
    forgetLayouts();
    setAccessibleName(text());
    updateGeometry();
    update();
}

QFont RichTextParagraph::fontOf(const SpanStyle &style) const
{
    return paragraphFontOf(m_base, style);
}

std::shared_ptr<const RichTextParagraph::Laid> RichTextParagraph::layOut(int width) const
{
    // Reuses a kept layout if width and base font are the same, else makes one and puts it in
    // front. The shared pointer keeps a layout alive for its caller even if a later call pushes it
    // out, which is why callers hold it in a local before they take references into it.
    const QFont baseFont = fontOf(m_base.over);
    for (const auto &kept : m_laid) {
        if (kept && kept->laidWidth == width && kept->font == baseFont)
            return kept;
    }
    auto made = std::make_shared<Laid>();
    layOutParagraphText(*made, m_base, m_runs, m_maxLines, m_alignment, width);
    // The newest first; the oldest drops out.
    for (std::size_t i = std::size(m_laid) - 1; i > 0; --i)
        m_laid[i] = std::move(m_laid[i - 1]);
    m_laid[0] = made;
    return made;
}

int RichTextParagraph::lineCount() const
{
    return int(layOut(width())->lines.size());
}

bool RichTextParagraph::isCut() const
{
    const auto held = layOut(width());
    const Laid &laid = *held;
    if (laid.cut)
        return true;
    // Even without a line limit a line can be too wide, where a single character does not fit. The
    // 0.5 is the one that paintLaidParagraph() uses, so tip and ellipsis agree on such a line.
    for (const Laid::Line &line : laid.lines) {
        if (line.layout->lineAt(line.index).naturalTextWidth() > width() + 0.5)
            return true;
    }
    return false;
}

QSize RichTextParagraph::sizeHint() const
{
    // At this width in practice only hard breaks end a line, so the hint is the longest hard line.
    // The extra 1 is slack, so that the text does not wrap at its own hint: 80.2 becomes 82.
    const auto held = layOut(QWIDGETSIZE_MAX / 4);
    const Laid &laid = *held;
    return { int(std::ceil(laid.width)) + 1, int(std::ceil(laid.height)) };
}

QSize RichTextParagraph::minimumSizeHint() const
{
    // Each size asked for lays the text out again: ask once.
    const QFontMetrics metrics(fontOf(m_base.over));
    const int width = sizeHint().width();
    // The width may shrink to a "W" with an ellipsis, or to the text if that is shorter. The
    // height belongs to the preferred width; taken at the narrowest one, a long text would demand
    // the height of a column one letter wide.
    return { std::min(width, metrics.horizontalAdvance(QStringLiteral("W…"))),
        heightForWidth(width) };
}

int RichTextParagraph::heightForWidth(int width) const
{
    // Rounded up, so that the last line passes the height test when painted in a box of this
    // height.
    return int(std::ceil(layOut(width)->height));
}

void RichTextParagraph::paintEvent(QPaintEvent *)
{
    // A text cut to its box (a long Finnish chip, a narrow column) reads
    // whole as its tip where the pointer rests on it; a tip the screen set
    // stays, and a text shown whole leaves the tip to its parent.
    const bool ownTip = property(kCutTextTip).toBool() && toolTip() == text();
    if (toolTip().isEmpty() || ownTip) {
        const bool cut = isCut();
        // Touched only on a change, because setToolTip() sends an event at each call and painting
        // happens often.
        if (cut != ownTip) {
            setToolTip(cut ? text() : QString());
            setProperty(kCutTextTip, cut);
        }
    }
    QPainter painter(this);
    const auto held = layOut(width());
    // A property that was never set reads as "", so a text without a split word does not get one.
    if (const QString split = splitWordOf(*held); property(kSplitWord).toString() != split)
        setProperty(kSplitWord, split);
    paintLaidParagraph(
        painter, *held, size(), m_base, m_baseColor, m_runs, m_ellipsis, m_alignment);
}

RichTextDrawing::RichTextDrawing(BaseTextStyle base, QList<RichTextRun> runs,
    std::optional<int> maxLines, bool ellipsis, Qt::Alignment alignment,
    std::function<QColor()> baseColor)
    : m_base(base)
    , m_runs(std::move(runs))
    , m_maxLines(maxLines)
    , m_ellipsis(ellipsis)
    , m_alignment(alignment)
    , m_baseColor(std::move(baseColor))
{
}

RichTextDrawing RichTextDrawing::text(
    const QString &text, TextStyleRole role, SpanStyle over, std::optional<int> maxLines)
{
    // The style goes in both as base and on the run. The run's font reads only its own weight and
    // size, while the ellipsis and the one-line test use the base.
    return RichTextDrawing(
        BaseTextStyle { role, over }, { RichTextRun { text, over, {} } }, maxLines, true);
}

RichTextDrawing RichTextDrawing::of(const RichTextBuilder &builder)
{
    return RichTextDrawing(builder.baseStyle.value_or(BaseTextStyle {}), builder.runs(),
        builder.maxLines, builder.ellipsis, builder.alignment);
}

void RichTextDrawing::setBaseColor(std::function<QColor()> color)
{
    m_baseColor = std::move(color);
}

namespace {
// Whether a text layout would place every character of the text on one
// line the way a plain drawText() from its start does: no breaks, tabs or
// controls, no right-to-left or bidi marks, no soft hyphen, nothing that
// another font would draw (its metrics could make the line taller), and no
// trailing blank (a laid line does not count it in its width), and no
// last glyph a ligature or mark would change (the line's width counts the
// ink of its last glyph beyond its advance).
bool drawsAsPlainLine(const QString &text, const QFontMetricsF &metrics)
{
    if (text.isEmpty() || text.back().isSpace() || text.back().isMark())
        return false;
    // The last letter after an "f" may be drawn joined to it, as in "fi", and then the right
    // bearing of that letter alone says nothing about the ink.
    if (text.size() > 1 && text[text.size() - 2] == u'f')
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0xAD)
            return false;
        if (u < 0x80)
            continue;
        // From U+0590 on come right-to-left scripts and others that need shaping. Let back in are
        // general punctuation and the currency signs; the gap from U+2028 to U+202F leaves out
        // separators and bidi controls.
        const bool plain = u < 0x0590 || (u >= 0x2010 && u <= 0x2027)
            || (u >= 0x2030 && u <= 0x205E) || (u >= 0x20A0 && u <= 0x20CF);
        if (!plain || !metrics.inFont(c))
            return false;
    }
    return true;
}
} // namespace

const RichTextDrawing::OneLine *RichTextDrawing::oneLineIn(int width) const
{
    // Spares a simple text the full layout by measuring it once. The optional is nested: empty
    // outside means not tried yet, empty inside means tried and unfit, so a text that does not
    // qualify is not examined again. The returned pointer leads into this member and is valid only
    // as long as the drawing.
    if (!m_oneLine) {
        m_oneLine.emplace();
        const RichTextRun *only = nullptr;
        int nonEmpty = 0;
        for (const RichTextRun &run : m_runs) {
            if (!run.text.isEmpty()) {
                only = &run;
                ++nonEmpty;
            }
        }
        const QFont font = paragraphFontOf(m_base, m_base.over);
        const bool startsLeft
            = !(m_alignment & (Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify));
        // The text must be a single run in the base font, because it is measured with that font
        // and drawn from x = 0. The count is tested first, as only is null when every run is
        // empty.
        if (nonEmpty == 1 && startsLeft && m_maxLines.value_or(1) >= 1
            && paragraphFontOf(m_base, only->style) == font) {
            const QFontMetricsF metrics(font);
            if (drawsAsPlainLine(only->text, metrics)) {
                // The width adds the ink that the last glyph draws beyond its advance: an advance
                // of 80 and a right bearing of -1.5 give 81.5. The strike line ends at the advance
                // alone, as it does in a laid paragraph.
                const qreal advance = metrics.horizontalAdvance(only->text);
                *m_oneLine = OneLine { .text = only->text,
                    .font = font,
                    .width = advance + std::max<qreal>(0, -metrics.rightBearing(only->text.back())),
                    .advance = advance,
                    .ascent = metrics.ascent(),
                    // A laid line's height is rounded up to whole pixels.
                    .height = std::ceil(metrics.ascent() + metrics.descent()),
                    .xHeight = metrics.xHeight() };
            }
        }
    }
    const std::optional<OneLine> &line = *m_oneLine;
    // A line that only just fits is left to the layout, whose measure in
    // fixed point decides there.
    if (!line || line->width > width - 1)
        return nullptr;
    return &*line;
}

std::optional<qreal> RichTextDrawing::oneLineWidth() const
{
    // No value means that the text does not qualify for the simple path, not that it is empty or
    // too wide for some box.
    if (const OneLine *line = oneLineIn(QWIDGETSIZE_MAX / 4))
        return line->width;
    return std::nullopt;
}

std::shared_ptr<const LaidParagraphText> RichTextDrawing::layOut(int width) const
{
    // A drawing lives for one paint, in one look: its layouts are kept by
    // width alone. A paragraph starting at the left whose lines fit a
    // wider layout uncut has the same lines in any width they still fit.
    for (const auto &kept : m_laid) {
        if (!kept)
            continue;
        if (kept->laidWidth == width)
            return kept;
        const bool startsLeft = !(m_alignment & (Qt::AlignRight | Qt::AlignHCenter));
        // Laid out at 400 with the widest line at 120, the paragraph also serves a width of 200,
        // but not one of 100. A width above 400 is excluded, as wrapped lines could take in more
        // words there.
        if (startsLeft && !kept->cut && kept->laidWidth > width && kept->width <= width)
            return kept;
    }
    auto made = std::make_shared<LaidParagraphText>();
    layOutParagraphText(*made, m_base, m_runs, m_maxLines, m_alignment, width);
    m_laid[1] = std::move(m_laid[0]);
    m_laid[0] = made;
    return made;
}

QSize RichTextDrawing::sizeHint() const
{
    // Rounded up with the same extra 1 as RichTextParagraph::sizeHint(), so a text asks for the
    // same room as a drawing and as a widget.
    if (const OneLine *line = oneLineIn(QWIDGETSIZE_MAX / 4))
        return { int(std::ceil(line->width)) + 1, int(std::ceil(line->height)) };
    const auto held = layOut(QWIDGETSIZE_MAX / 4);
    return { int(std::ceil(held->width)) + 1, int(std::ceil(held->height)) };
}

int RichTextDrawing::heightForWidth(int width) const
{
    if (const OneLine *line = oneLineIn(width))
        return int(std::ceil(line->height));
    return int(std::ceil(layOut(width)->height));
}

QString RichTextDrawing::plainText() const
{
    QString t;
    for (const RichTextRun &run : m_runs)
        t += run.text;
    return t;
}

void RichTextDrawing::paint(QPainter &painter, const QRect &rect) const
{
    if (const OneLine *line = oneLineIn(rect.width())) {
        // What paintLaidParagraph() draws of a line that fits uncut.
        const RichTextRun &run = *std::find_if(
            m_runs.cbegin(), m_runs.cend(), [](const RichTextRun &r) { return !r.text.isEmpty(); });
        // Read at each paint and not kept with the measures, because setBaseColor() may change it
        // after the line was measured.
        const QColor color = paragraphColorOf(m_base, m_baseColor, run.style);
        painter.save();
        painter.translate(rect.topLeft());
        painter.setClipRect(QRect(QPoint(), rect.size()), Qt::IntersectClip);
        painter.setRenderHint(QPainter::TextAntialiasing);
        qreal top = 0;
        if (m_alignment & Qt::AlignVCenter)
            top = std::max<qreal>(0, (rect.height() - line->height) / 2);
        const qreal boxWidth = rect.width();
        painter.setClipRect(
            QRectF(0, top, std::max<qreal>(0, boxWidth), line->height), Qt::IntersectClip);
        const qreal baseline = top + line->ascent;
        painter.setPen(color);
        painter.setFont(line->font);
        painter.drawText(QPointF(0, baseline), line->text);
        if (run.style.strikeThrough) {
            const qreal y = baseline - line->xHeight / 2;
            painter.setPen(QPen(run.style.strikeColor.value_or(color), 2));
            painter.drawLine(QPointF(0, y), QPointF(std::min(line->advance, boxWidth), y));
        }
        painter.restore();
        return;
    }
    const auto held = layOut(rect.width());
    painter.save();
    // paintLaidParagraph() draws from the painter's origin, so the origin is moved to the
    // rectangle. The clip holds back what would not fit in it, and restore() hands the painter
    // back as it came.
    painter.translate(rect.topLeft());
    painter.setClipRect(QRect(QPoint(), rect.size()), Qt::IntersectClip);
    paintLaidParagraph(
        painter, *held, rect.size(), m_base, m_baseColor, m_runs, m_ellipsis, m_alignment);
    painter.restore();
}

int RichTextParagraph::runAt(QPoint position) const
{
    const auto held = layOut(width());
    const Laid &laid = *held;
    for (const Laid::Line &entry : laid.lines) {
        const QTextLine line = entry.layout->lineAt(entry.index);
        if (position.y() < line.y() || position.y() >= line.y() + line.height())
            continue;
        // Without this test the empty space to the right of a short line would count as its last
        // character, and a click there would set off a link at the line's end.
        if (position.x() > line.x() + line.naturalTextWidth())
            return -1;
        // Asks for the character under the pointer and not for the nearest gap between two, so the
        // right half of a letter still belongs to that letter.
        const int cursor = line.xToCursor(position.x(), QTextLine::CursorOnCharacter);
        for (const Laid::Piece &piece : laid.pieces[entry.layoutIndex]) {
            if (cursor >= piece.start && cursor < piece.start + piece.length)
                return piece.run;
        }
    }
    return -1;
}

void RichTextParagraph::mouseMoveEvent(QMouseEvent *event)
{
    const int run = runAt(event->position().toPoint());
    setCursor(run >= 0 && m_runs[run].onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

void RichTextParagraph::mousePressEvent(QMouseEvent *event)
{
    // Remembers where the press began, or -1 for another button or a spot without text; the
    // release compares with it.
    m_pressedRun = event->button() == Qt::LeftButton ? runAt(event->position().toPoint()) : -1;
    // Only a run with a tap keeps the press. Otherwise the base class ignores the event, and it
    // goes on to the parent, so a row or card under plain text can still be clicked.
    if (m_pressedRun >= 0 && m_runs[m_pressedRun].onTap)
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void RichTextParagraph::mouseReleaseEvent(QMouseEvent *event)
{
    const int run = runAt(event->position().toPoint());
    // Press and release must hit the same run, so dragging off a link before letting go cancels
    // the tap.
    if (event->button() == Qt::LeftButton && run >= 0 && run == m_pressedRun && m_runs[run].onTap) {
        m_pressedRun = -1;
        // The function is copied and the pressed run reset before the call, because the tap may
        // replace the runs or delete this widget. Nothing of the object is used after it.
        const auto tap = m_runs[run].onTap;
        tap();
        return;
    }
    m_pressedRun = -1;
    QWidget::mouseReleaseEvent(event);
}

RichTextParagraph *kitText(const QString &text, TextStyleRole role, SpanStyle over,
    std::optional<int> maxLines, bool ellipsis, QWidget *parent)
{
    // As in RichTextDrawing::text(), base and run get the same style, so the ellipsis matches the
    // text it follows.
    return new RichTextParagraph(BaseTextStyle { role, over }, { RichTextRun { text, over, {} } },
        maxLines, ellipsis, Qt::AlignLeft, parent);
}

QString sanitizedBackendRichText(const QString &text)
{
    // Every run possessive: the backend's text is not ours, and a run of
    // blanks after "<" was otherwise split in every way before failing.
    static const QRegularExpression token(
        QStringLiteral("<\\s*+(/?)\\s*+([a-zA-Z][a-zA-Z0-9]*+)((?:\\s[^<>]*+)?)(/?)\\s*>"
                       "|&(?:[a-zA-Z][a-zA-Z0-9]{1,31}|#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6});"));
    static const QStringList kept { QStringLiteral("b"), QStringLiteral("i"), QStringLiteral("u"),
        QStringLiteral("br"), QStringLiteral("p") };
    // The output is put together anew from the matches, with at marking the end of the last one.
    // Kept tags are written from their name alone, so a p tag with a style attribute comes out
    // bare, and upper case becomes lower case.
    QString out;
    qsizetype at = 0;
    auto it = token.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // A single "<" or "&" that forms no full tag or entity falls into this stretch and is
        // escaped like any other text.
        out += text.mid(at, m.capturedStart() - at).toHtmlEscaped();
        at = m.capturedEnd();
        if (m.captured(0).startsWith(u'&')) {
            // Escaping an entity once more would show its code in place of the character it stands
            // for.
            out += m.captured(0);
            continue;
        }
        const QString name = m.captured(2).toLower();
        const bool closing = !m.captured(1).isEmpty();
        if (name == QLatin1String("a"))
            continue; // a link's tags go, its text stays
        if (kept.contains(name)) {
            // A line break has no closing form, so both spellings come out as the same single tag.
            if (name == QLatin1String("br"))
                out += QStringLiteral("<br>");
            else
                out += closing ? QStringLiteral("</%1>").arg(name)
                               : QStringLiteral("<%1>").arg(name);
            continue;
        }
        // An unknown tag is shown as it was written and not dropped, so none of the text is lost
        // without a trace.
        out += m.captured(0).toHtmlEscaped();
    }
    // The rest after the last match, or the whole text when nothing matched.
    out += text.mid(at).toHtmlEscaped();
    return out;
}
