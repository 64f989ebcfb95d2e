/*
 * Shows the recorded requests as a scrolling list of painted cards. The view passes its rows to
 * the model, which fills in a text measure for a row when it is first asked for. Size hints,
 * painting and hit tests all give that measure and a row rectangle to HTTPLogRowLayout::of, so
 * heights, drawing and clicks agree only while they share it. Font figures live in one static
 * record that a theme change marks stale and the next reader measures anew; a counter then tells
 * the model to drop its own measures. A press or key ends in onOpen or on the clipboard.
 */
#include "shell/devtools/http_log_list.h"

#include "data/support/dates/date_utils.h"
#include "l10n/formatting.h"
#include "shell/devtools/devtools_dialog.h"
#include "ui/banner/global_banner.h"
#include "ui/display/rich_text_drawing.h"
#include "ui/display/state_colors.h"
#include "ui/icons/kit_icons.h"
#include "ui/theme/app_theme.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kLogCardPadX = 12;
constexpr int kLogCardPadY = 8;
constexpr int kLogRowSpacing = 8;
// The method, status and copy columns have fixed widths, so they line up from card to card
// whatever their texts are.
constexpr int kLogMethodWidth = 64;
constexpr int kLogStatusWidth = 48;
constexpr int kLogCopyIcon = 16;
constexpr int kLogCopySide = kLogCopyIcon + 4; // the icon and its focus ring
// Limits of the duration chip with its padding included: a text of 30 pixels plus 8 of padding
// gives 38 and is raised to 64, while one of 100 gives 108 and is held at 96.
constexpr int kLogDurationLeast = 64;
constexpr int kLogDurationMost = 96;
constexpr qreal kLogChipRadius = 6;
constexpr qreal kLogCardRadius = 8;
// Measured once per look and added to each summary's own width, so the painted text and the
// measured text must both begin with this same prefix.
constexpr QStringView kLogSummaryPrefix = u"Zadu Dizeva API: ";

// A font's advances by character, read once: a row's texts are measured
// by adding them up, with no text shaped, so the heights of a whole day's
// rows are known at once. Kerning only narrows a text, so the sum is never
// less than what is drawn.
class LogAdvances {
public:
    // Leaves m_metrics null, so such an object is only a placeholder: it must be assigned from a
    // font before it measures anything.
    LogAdvances() = default;
    // The spacing fields have to be set before the table is filled, because advance() reads them
    // for each of the 128 entries.
    explicit LogAdvances(const QFont &font)
        : m_metrics(std::make_shared<QFontMetricsF>(font))
    {
        // The font's letter spacing is laid out with each character.
        if (font.letterSpacingType() == QFont::PercentageSpacing)
            m_scale = font.letterSpacing() / 100.0;
        else
            m_spacing = font.letterSpacing();
        for (int c = 0; c < 128; ++c)
            m_ascii[c] = advance(QChar(c));
    }
    // Characters below 128 come from the table and others ask the font each time. An empty text
    // gives 0.
    qreal width(QStringView text) const
    {
        qreal sum = 0;
        for (const QChar c : text)
            sum += c.unicode() < 128 ? m_ascii[c.unicode()] : advance(c);
        return sum;
    }
    // Rounds up and adds one pixel of slack, so a text of 41.2 becomes 43 and rounding in the
    // drawing does not cut it.
    int pixels(QStringView text) const { return int(std::ceil(width(text))) + 1; }

private:
    // A scale of 0 means no percentage spacing was set and counts as 1. Negative spacing is
    // ignored, which keeps the sum on the large side.
    qreal advance(QChar c) const
    {
        return m_metrics->horizontalAdvance(c) * (m_scale > 0 ? m_scale : 1.0)
            + std::max<qreal>(0, m_spacing);
    }
    // Shared, so copying a LogAdvances into the metrics record does not copy the font's figures.
    std::shared_ptr<QFontMetricsF> m_metrics;
    qreal m_scale = 0;
    qreal m_spacing = 0;
    qreal m_ascii[128] = {};
};

// The one-line heights and advances of the card's texts, measured once per
// look (a change of theme or text sizes measures again).
struct LogRowMetrics {
    LogAdvances chip; // the chips' text, bodyMedium at weight 400
    LogAdvances count; // the group's count, titleMedium at weight 400
    LogAdvances uriNormal; // the URL's parts, bodyLarge
    LogAdvances uriSemiBold;
    LogAdvances uriBold;
    int chipLine = 0;
    int smallLine = 0;
    int countLine = 0;
    int uriOneLine = 0;
    int uriTwoLines = 0;
    // The start and end times' column, as wide as its widest digits make
    // it: one width for every row, so a row's height never follows the
    // clock.
    int timesWidth = 0;
    qreal summaryPrefix = 0; // "Zadu Dizeva API: "
};

SpanStyle logChipWeight()
{
    return SpanStyle { .weight = 400 };
}

// Used both to measure line heights and to paint, so a chip measured with a role and weight is as
// high as the text later drawn with them.
RichTextDrawing logLine(const QString &text, TextStyleRole role, SpanStyle over = {},
    Qt::Alignment alignment = Qt::AlignLeft, std::function<QColor()> color = {})
{
    return RichTextDrawing(BaseTextStyle { role, over }, { RichTextRun { text, over, {} } }, 1,
        true, alignment, std::move(color));
}

// Without a weight the role's own weight is kept.
QFont logFontOf(TextStyleRole role, std::optional<int> weight)
{
    TextStyle style = textStyle(themeText(), role);
    if (weight)
        style = style.withWeight(*weight);
    return style.font();
}

// Counts the looks measured: a row measured in an earlier one is measured again.
int &logRowLook()
{
    static int look = 0;
    return look;
}

// The returned reference is to a static record that is overwritten in place after a theme change,
// so read it afresh for each use and do not keep figures from it across looks.
const LogRowMetrics &logRowMetrics()
{
    static LogRowMetrics metrics;
    static bool measured = false;
    static bool listening = false;
    // Connects once for the life of the program. The slot only marks the record stale; the
    // measuring waits for the next call, so several theme changes in a row cost one measuring.
    if (!listening) {
        listening = true;
        QObject::connect(&ThemeController::instance(), &ThemeController::themeChanged,
            &ThemeController::instance(), [] { measured = false; });
    }
    if (!measured) {
        measured = true;
        // Counted together with the new figures, so a model that calls logRowMetrics() before
        // comparing looks cannot miss the change.
        ++logRowLook();
        const QString sample = QStringLiteral("Ag");
        metrics.chip = LogAdvances(logFontOf(TextStyleRole::bodyMedium, 400));
        metrics.summaryPrefix = metrics.chip.width(kLogSummaryPrefix);
        metrics.count = LogAdvances(logFontOf(TextStyleRole::titleMedium, 400));
        const int uriWeight = textStyle(themeText(), TextStyleRole::bodyLarge).weight;
        metrics.uriNormal = LogAdvances(logFontOf(TextStyleRole::bodyLarge, uriWeight));
        metrics.uriSemiBold = LogAdvances(logFontOf(TextStyleRole::bodyLarge, 600));
        metrics.uriBold = LogAdvances(logFontOf(TextStyleRole::bodyLarge, 700));
        metrics.chipLine
            = logLine(sample, TextStyleRole::bodyMedium, logChipWeight()).sizeHint().height();
        metrics.smallLine = logLine(sample, TextStyleRole::bodySmall).sizeHint().height();
        metrics.countLine
            = logLine(sample, TextStyleRole::titleMedium, logChipWeight()).sizeHint().height();
        // Goes through the same builder as the painted URL, so the heights come from its real
        // style and line limit. The host is left out, and the sample line reads "/Ag".
        RichTextBuilder uri = uriRichTextBuilder(QUrl(QStringLiteral("https://h/Ag")));
        metrics.uriOneLine = RichTextDrawing::of(uri).sizeHint().height();
        uri.parts = { SimpleRichText::normal(QStringLiteral("Ag Ag Ag Ag Ag Ag Ag Ag")) };
        // A width of 1 forces a break between the words, and the builder's limit of two lines
        // stops it there: the result is the height of a full two-line URL.
        metrics.uriTwoLines = RichTextDrawing::of(uri).heightForWidth(1);
        const QFontMetricsF small(logFontOf(TextStyleRole::bodySmall, {}));
        const UserFacedTimeOptions precise { .includeSeconds = true, .includeMilliseconds = true };
        // The hour 10 has two digits in both 12 and 24 hour clocks, so the shape has as many
        // digits as a time can need.
        const QString shape = toUserFacedTime(QDateTime(QDate(2026, 1, 1), QTime(10, 0)), precise);
        metrics.timesWidth = 0;
        // Digits may differ in width in a proportional font, so the time is measured with all its
        // digits set to 0, then to 1 and so on up to 9, each with both labels, and the widest
        // result is kept.
        for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
            QString time = shape;
            for (QChar &c : time) {
                if (c.isDigit())
                    c = QChar(digit);
            }
            for (const QString &label : { QStringLiteral("Start: "), QStringLiteral("End: ") })
                metrics.timesWidth = std::max(
                    metrics.timesWidth, int(std::ceil(small.horizontalAdvance(label + time))) + 1);
        }
    }
    return metrics;
}

// The URL's text on one line as uriRichTextBuilder writes it, its parts
// in their weights, read from the URL's text as it stands. What the card
// leaves out (a repeated parameter) and what decoding shortens only make
// the sum larger, so a URL said to fit one line does.
qreal uriTextWidth(const LogRowMetrics &metrics, const QString &text)
{
    const auto decoded = [](QStringView part) {
        return part.contains(u'%') ? QUrl::fromPercentEncoding(part.toUtf8()) : part.toString();
    };
    QStringView rest(text);
    if (const qsizetype scheme = rest.indexOf(u"://"); scheme >= 0) {
        rest = rest.mid(scheme + 3);
        qsizetype hostEnd = -1;
        for (const QChar end : { u'/', u'?', u'#' }) {
            const qsizetype at = rest.indexOf(end);
            if (at >= 0 && (hostEnd < 0 || at < hostEnd))
                hostEnd = at;
        }
        rest = hostEnd < 0 ? QStringView() : rest.mid(hostEnd);
    }
    // The fragment goes before the query is looked for, so a question mark inside a fragment is
    // not taken for the start of a query.
    if (const qsizetype fragment = rest.indexOf(u'#'); fragment >= 0)
        rest = rest.left(fragment);
    const qsizetype mark = rest.indexOf(u'?');
    const QStringView path = mark < 0 ? rest : rest.left(mark);
    qreal sum = 0;
    const qreal slash = metrics.uriNormal.width(u"/");
    for (const QStringView segment : path.split(u'/', Qt::SkipEmptyParts))
        sum += slash + metrics.uriNormal.width(decoded(segment));
    const QStringView query = mark < 0 ? QStringView() : rest.mid(mark + 1);
    if (query.isEmpty())
        return sum;
    sum += metrics.uriNormal.width(u"?");
    bool first = true;
    for (const QStringView part : query.split(u'&')) {
        if (!first)
            sum += metrics.uriNormal.width(u"&");
        first = false;
        const qsizetype equals = part.indexOf(u'=');
        // Without an equals sign the index is -1 and left() returns the whole part, so "flag" is
        // measured as "flag=", just as the card writes it.
        sum += metrics.uriSemiBold.width(decoded(part.left(equals)))
            + metrics.uriNormal.width(u"=");
        if (equals >= 0)
            sum += metrics.uriBold.width(decoded(part.mid(equals + 1)));
    }
    return sum;
}

QString durationText(const HTTPResponseLogEntry &entry)
{
    return QString::number(entry.requestTimeDelta()) + QStringLiteral("ms");
}

// An entry without a request keeps the bare label, so the line still has its place above the end
// time.
QString startText(const HTTPResponseLogEntry &entry)
{
    const UserFacedTimeOptions precise { .includeSeconds = true, .includeMilliseconds = true };
    return QStringLiteral("Start: ")
        + (entry.request ? toUserFacedTime(entry.request->timestamp.toLocalTime(), precise)
                         : QString());
}

QString endText(const HTTPResponseLogEntry &entry)
{
    const UserFacedTimeOptions precise { .includeSeconds = true, .includeMilliseconds = true };
    return QStringLiteral("End: ") + toUserFacedTime(entry.timestamp.toLocalTime(), precise);
}

// An empty result means no summary chip. The test has to match the one in HTTPLogRowMeasure::of,
// which reserves the chip's place.
QString summaryText(const HTTPResponseLogEntry &entry)
{
    return entry.operation && !entry.operation->summary.isEmpty()
        ? kLogSummaryPrefix.toString() + entry.operation->summary
        : QString();
}

// A group of one is shown like a single request, with its times and duration instead of a count.
bool showsCount(const HTTPResponseLogItem &item)
{
    return item.grouped && item.count > 1;
}

// A rect of the given height centred in the band's height.
QRect centredIn(int x, int width, int height, const QRect &band)
{
    return { x, band.top() + (band.height() - height) / 2, width, height };
}

ColorPair logNeutralPair()
{
    return stateColors(StatePair::neutral);
}

void paintLogChip(QPainter &painter, const QRect &rect, const QString &text, ColorPair colors,
    TextStyleRole role, const QMargins &padding, Qt::Alignment alignment)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colors.background, 1));
    painter.setBrush(colors.background);
    // The half pixel puts the one-pixel outline on pixel centres, so the chip stays within its
    // rectangle.
    painter.drawRoundedRect(
        QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), kLogChipRadius, kLogChipRadius);
    painter.restore();
    const QColor ink = colors.text;
    // Painted after the restore, so the chip's pen, brush and render hint do not carry over to the
    // text.
    logLine(text, role, logChipWeight(), alignment, [ink] {
        return ink;
    }).paint(painter, rect.marginsRemoved(padding));
}

// Left, top, right, bottom. The layout adds these margins to the measured text and paintLogChip
// takes them off again, so both must use the same set for a chip: with a line of 18 the dense chip
// is 22 high.
const QMargins kDenseChipPadding(4, 2, 4, 2);
const QMargins kChipPadding(8, 4, 8, 4);

} // namespace

// Path and query are split while still encoded and decoded part by part, so an encoded slash or
// ampersand stays inside its segment or value: "/a%2Fb" is one segment, shown as "/a/b". Empty
// segments drop out. A change to what is written here belongs in uriTextWidth too.
RichTextBuilder uriRichTextBuilder(const QUrl &url)
{
    QList<SimpleTextSpanItem> parts;
    const QStringList segments = url.path(QUrl::FullyEncoded).split(u'/', Qt::SkipEmptyParts);
    for (const QString &segment : segments)
        parts << SimpleRichText::normal(u'/' + QUrl::fromPercentEncoding(segment.toUtf8()));
    if (url.hasQuery() && !url.query().isEmpty()) {
        parts << SimpleRichText::normal(QStringLiteral("?"));
        QStringList seen;
        for (const QString &part : url.query(QUrl::FullyEncoded).split(u'&')) {
            const qsizetype equals = part.indexOf(u'=');
            const QString name = QUrl::fromPercentEncoding(part.left(equals).toUtf8());
            // The first value of a name wins: "?a=1&b=2&a=3" is shown as "?a=1&b=2". The check
            // comes before the ampersand is added, so a skipped parameter leaves no separator
            // behind.
            if (seen.contains(name))
                continue;
            if (!seen.isEmpty())
                parts << SimpleRichText::normal(QStringLiteral("&"));
            seen << name;
            // Only the first equals sign splits, so "t=a=b" has the value "a=b". A name without
            // one gets an empty value but still shows its equals sign.
            const QString value
                = equals < 0 ? QString() : QUrl::fromPercentEncoding(part.mid(equals + 1).toUtf8());
            parts << SimpleRichText::semiBold(name) << SimpleRichText::normal(QStringLiteral("="))
                  << SimpleRichText::bold(value).color(FixedColors::brightBlue);
        }
    }
    // A URL with neither path nor query still gets one empty part, so the parts handed to the
    // drawing are never an empty list.
    if (parts.isEmpty())
        parts << SimpleRichText::normal(QString());
    return RichTextBuilder { .baseStyle = BaseTextStyle { .role = TextStyleRole::bodyLarge },
        .ellipsis = true,
        .maxLines = 2,
        .parts = parts,
        .spacing = false };
}

// Takes the whole URL, host included, although the card shows only path and query.
void copyLogUrlToClipboard(const QString &url)
{
    QGuiApplication::clipboard()->setText(url);
    GlobalBanner::showInfoBanner(QStringLiteral("URLen ble kopiert"));
}

HTTPLogListModel::HTTPLogListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void HTTPLogListModel::setItems(const QList<HTTPResponseLogItem> &items)
{
    // A model reset makes the view lose its current row, so an unchanged list must not cause one.
    if (items == m_items)
        return;
    beginResetModel();
    m_items = items;
    // Dropped within the reset, since the measures belong to rows by position and would describe
    // other requests afterwards.
    m_measures.clear();
    endResetModel();
}

// The row must exist. The reference holds until the items or the look change, so use it at once
// and do not store it.
const HTTPLogRowMeasure &HTTPLogListModel::measure(int row) const
{
    logRowMetrics(); // the look's figures first: a new look counts
    // Either sign of change empties all the slots: a new look, or a size that differs because
    // setItems cleared them. Each row is then measured when first asked for.
    if (m_measuredLook != logRowLook() || m_measures.size() != std::size_t(m_items.size())) {
        m_measures.assign(m_items.size(), std::nullopt);
        m_measuredLook = logRowLook();
    }
    std::optional<HTTPLogRowMeasure> &kept = m_measures[std::size_t(row)];
    if (!kept)
        kept = HTTPLogRowMeasure::of(m_items.at(row));
    return *kept;
}

int HTTPLogListModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant HTTPLogListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const HTTPResponseLogItem &item = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // This is also the text that the view's type-to-find searches, so it begins with the
        // method, followed by the status and the path.
        return methodName(item.entry.method) + u' ' + QString::number(item.entry.statusCode) + u' '
            + uriDisplayText(QUrl(item.entry.url));
    case Qt::AccessibleDescriptionRole:
        // The description is that of the wide card whatever the view's width, so it does not
        // change when the window is resized.
        return HTTPLogRowLayout::shownTexts(item, true).join(u'\n');
    case Qt::ToolTipRole:
        return item.entry.url;
    default:
        return {};
    }
}

// Lists what the layout places, in reading order, and has to be kept in step with
// HTTPLogRowLayout::of.
QStringList HTTPLogRowLayout::shownTexts(const HTTPResponseLogItem &item, bool wide)
{
    const HTTPResponseLogEntry &entry = item.entry;
    QStringList out { methodName(entry.method), QString::number(entry.statusCode) };
    if (const QString summary = summaryText(entry); !summary.isEmpty())
        out << summary;
    out << uriDisplayText(QUrl(entry.url));
    // On a wide card the count takes the place of the relative time, the duration and the times,
    // so the list ends here. A narrow card shows no count and goes on to the duration.
    if (wide && showsCount(item)) {
        out << QString::number(item.count);
        return out;
    }
    if (wide)
        out << timeAgo(entry.timestamp);
    out << durationText(entry) << startText(entry) << endText(entry);
    return out;
}

// Holds the widths that depend on the entry but not on the view, so resizing the window needs no
// new measuring, only a new layout.
HTTPLogRowMeasure HTTPLogRowMeasure::of(const HTTPResponseLogItem &item)
{
    const LogRowMetrics &metrics = logRowMetrics();
    const HTTPResponseLogEntry &entry = item.entry;
    HTTPLogRowMeasure out;
    out.uriWidth = uriTextWidth(metrics, entry.url);
    out.durationWidth = std::clamp(metrics.chip.pixels(durationText(entry))
            + kDenseChipPadding.left() + kDenseChipPadding.right(),
        kLogDurationLeast, kLogDurationMost);
    if (showsCount(item))
        out.countWidth = metrics.count.pixels(QString::number(item.count)) + kChipPadding.left()
            + kChipPadding.right();
    // The layout reads a width above 0 as "has a summary", so it is set only when there is one.
    if (entry.operation && !entry.operation->summary.isEmpty())
        out.summaryWidth
            = int(std::ceil(metrics.summaryPrefix + metrics.chip.width(entry.operation->summary)))
            + 1 + kDenseChipPadding.left() + kDenseChipPadding.right();
    return out;
}

HTTPLogRowLayout HTTPLogRowLayout::of(const HTTPResponseLogItem &item, const QRect &row)
{
    return of(item, row, HTTPLogRowMeasure::of(item));
}

// Only the row's left, top and width are read; the height is a result. That lets sizeHint pass a
// height of 0 and paint pass the full row and still get the same card. Rectangles not set for a
// layout stay empty, which tells paint to skip them.
HTTPLogRowLayout HTTPLogRowLayout::of(
    const HTTPResponseLogItem &item, const QRect &row, const HTTPLogRowMeasure &measure)
{
    const LogRowMetrics &metrics = logRowMetrics();
    HTTPLogRowLayout out;
    out.wide = row.width() >= kWideLayoutWidth;
    const int chipHeight = metrics.chipLine + kDenseChipPadding.top() + kDenseChipPadding.bottom();
    const int durationWidth = measure.durationWidth;
    const int timesWidth = metrics.timesWidth;
    const int timesHeight = 2 * metrics.smallLine;
    const bool hasSummary = measure.summaryWidth > 0;
    const qreal uriNatural = measure.uriWidth;
    // One line when it fits, else two (the most the card shows, cut after).
    const auto uriLinesIn = [uriNatural](int width) { return uriNatural <= width ? 1 : 2; };

    const int left = row.left() + kLogCardPadX;
    // QRect::right() is the last pixel inside, so the edge just past the content is right + 1: a
    // row from 0 with width 1200 has right 1187 and edge 1188.
    const int right = row.right() - kLogCardPadX; // inclusive
    const int top = row.top() + kLogCardPadY;
    int x = left;
    // Gives the next free x and moves on by width and spacing. From a row at 0 the method gets 12,
    // the status 84 and the copy button 140, leaving x at 168 for the middle.
    const auto take = [&x](int width) {
        const int at = x;
        x += width + kLogRowSpacing;
        return at;
    };
    const int methodX = take(kLogMethodWidth);
    const int statusX = take(kLogStatusWidth);
    const int copyX = take(kLogCopySide);
    int content = 0;
    if (out.wide) {
        const bool count = showsCount(item);
        int blockWidth = 0;
        int blockHeight = 0;
        if (count) {
            blockWidth = measure.countWidth;
            blockHeight = metrics.countLine + kChipPadding.top() + kChipPadding.bottom();
        } else {
            // The relative time changes while the row shows: it takes the
            // block's width, cut when longer, and never moves the URL.
            blockWidth = durationWidth + 2 + timesWidth;
            blockHeight = metrics.smallLine + 2 + std::max(chipHeight, timesHeight);
        }
        // What is left between the copy button and the block: with x at 168, the edge at 1188 and
        // a block of 196 that is 1188 - 196 - 8 - 168 = 816. It stops at 0 when the block needs
        // more than there is.
        const int middleWidth = std::max(0, right + 1 - blockWidth - kLogRowSpacing - x);
        const int summaryHeight = hasSummary ? chipHeight + 2 : 0;
        out.uriLines = uriLinesIn(middleWidth);
        const int uriHeight = out.uriLines == 1 ? metrics.uriOneLine : metrics.uriTwoLines;
        const int middleHeight = summaryHeight + uriHeight;
        // The highest part sets the card's content height and the others are centred in it, so
        // none reaches outside the card.
        content = std::max({ chipHeight, kLogCopySide, middleHeight, blockHeight });
        const QRect band(left, top, right + 1 - left, content);
        out.method = centredIn(methodX, kLogMethodWidth, chipHeight, band);
        out.status = centredIn(statusX, kLogStatusWidth, chipHeight, band);
        out.copyUrl = centredIn(copyX, kLogCopySide, kLogCopySide, band);
        const int middleTop = band.top() + (content - middleHeight) / 2;
        if (hasSummary) {
            const int summaryWidth = std::min(middleWidth, measure.summaryWidth);
            out.summary = QRect(x, middleTop, summaryWidth, chipHeight);
        }
        out.uri = QRect(x, middleTop + summaryHeight, middleWidth, uriHeight);
        const int blockX = right + 1 - blockWidth;
        const int blockTop = band.top() + (content - blockHeight) / 2;
        if (count) {
            out.count = QRect(blockX, blockTop, blockWidth, blockHeight);
        } else {
            out.ago = QRect(blockX, blockTop, blockWidth, metrics.smallLine);
            const QRect line(blockX, blockTop + metrics.smallLine + 2, blockWidth,
                std::max(chipHeight, timesHeight));
            out.times = centredIn(right + 1 - timesWidth, timesWidth, timesHeight, line);
            out.duration
                = centredIn(out.times.left() - 2 - durationWidth, durationWidth, chipHeight, line);
        }
    } else {
        // The narrow card stacks its parts: method, status, copy button, duration and times on the
        // first line, then the summary if any, then the URL over the full width.
        const int firstHeight = std::max({ chipHeight, kLogCopySide, timesHeight });
        const QRect band(left, top, right + 1 - left, firstHeight);
        out.method = centredIn(methodX, kLogMethodWidth, chipHeight, band);
        out.status = centredIn(statusX, kLogStatusWidth, chipHeight, band);
        out.copyUrl = centredIn(copyX, kLogCopySide, kLogCopySide, band);
        out.times = centredIn(right + 1 - timesWidth, timesWidth, timesHeight, band);
        out.duration = centredIn(
            out.times.left() - kLogRowSpacing - durationWidth, durationWidth, chipHeight, band);
        int y = top + firstHeight + 4;
        const int width = right + 1 - left;
        if (hasSummary) {
            const int summaryWidth = std::min(width, measure.summaryWidth);
            out.summary = QRect(left, y, summaryWidth, chipHeight);
            y += chipHeight + 4;
        }
        out.uriLines = uriLinesIn(width);
        out.uri
            = QRect(left, y, width, out.uriLines == 1 ? metrics.uriOneLine : metrics.uriTwoLines);
        // With a first line of 30, a summary of 22 and a URL of 24 this is 30 + 4 + 22 + 4 + 24 =
        // 84, and the card is 84 + 16 = 100 high.
        content = out.uri.bottom() + 1 - top;
    }
    out.card = QRect(row.left(), row.top(), row.width(), content + 2 * kLogCardPadY);
    // The gap belongs to the row but not to the card, which is how cards stand apart without any
    // spacing set on the view.
    out.height = out.card.height() + kGap;
    return out;
}

HTTPLogRowDelegate::HTTPLogRowDelegate(QListView *view)
    : QStyledItemDelegate(view)
    , m_view(view)
{
}

// The width comes from the viewport, not from the option. The 0 returned as width keeps a row from
// asking for more room than the view has; only the height counts.
QSize HTTPLogRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    // Relies on the view being set directly on an HTTPLogListModel; a proxy model in between would
    // make this cast wrong.
    const auto *model = static_cast<const HTTPLogListModel *>(index.model());
    const int width = m_view->viewport()->width();
    return { 0,
        HTTPLogRowLayout::of(
            model->item(index.row()), QRect(0, 0, width, 0), model->measure(index.row()))
            .height };
}

void HTTPLogRowDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = static_cast<const HTTPLogListModel *>(index.model());
    const HTTPResponseLogItem &item = model->item(index.row());
    const HTTPResponseLogEntry &entry = item.entry;
    const HTTPLogRowLayout laid
        = HTTPLogRowLayout::of(item, option.rect, model->measure(index.row()));
    const ColorTheme &colors = themeColors();
    const bool focused = option.state.testFlag(QStyle::State_HasFocus);
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(focused ? colors.focusedBorder() : colors.border, focused ? 2 : 1));
    painter->setBrush(hovered ? colors.backgroundAlt : colors.surface);
    // Drawn one pixel inside the card, so the two-pixel focus border is not cut at the card's
    // edge.
    painter->drawRoundedRect(
        QRectF(laid.card).adjusted(1, 1, -1, -1), kLogCardRadius, kLogCardRadius);
    painter->restore();

    paintLogChip(*painter, laid.method, methodName(entry.method), logNeutralPair(),
        TextStyleRole::bodyMedium, kDenseChipPadding, Qt::AlignHCenter);
    paintLogChip(*painter, laid.status, QString::number(entry.statusCode),
        httpStatusChipColors(entry.statusCode), TextStyleRole::bodyMedium, kDenseChipPadding,
        Qt::AlignHCenter);
    const qreal inset = (kLogCopySide - kLogCopyIcon) / 2.0;
    paintKitIcon(*painter, QRectF(laid.copyUrl).adjusted(inset, inset, -inset, -inset),
        KitIcon::contentCopy, colors.primary);
    if (!laid.summary.isEmpty())
        paintLogChip(*painter, laid.summary, summaryText(entry), logNeutralPair(),
            TextStyleRole::bodyMedium, kDenseChipPadding, Qt::AlignLeft);
    RichTextBuilder uri = uriRichTextBuilder(QUrl(entry.url));
    // Holds the drawing to the lines the layout reserved, so a URL given one line cannot wrap
    // below its rectangle.
    uri.maxLines = laid.uriLines;
    RichTextDrawing::of(uri).paint(*painter, laid.uri);
    if (!laid.count.isEmpty())
        paintLogChip(*painter, laid.count, QString::number(item.count), logNeutralPair(),
            TextStyleRole::titleMedium, kChipPadding, Qt::AlignHCenter);
    if (!laid.ago.isEmpty())
        logLine(timeAgo(entry.timestamp), TextStyleRole::bodySmall, {}, Qt::AlignRight)
            .paint(*painter, laid.ago);
    if (!laid.duration.isEmpty())
        paintLogChip(*painter, laid.duration, durationText(entry), logNeutralPair(),
            TextStyleRole::bodyMedium, kDenseChipPadding, Qt::AlignHCenter);
    if (!laid.times.isEmpty()) {
        // The column is two small lines high: the upper half takes the start time, the lower half
        // the end time.
        const int line = laid.times.height() / 2;
        logLine(startText(entry), TextStyleRole::bodySmall, {}, Qt::AlignRight)
            .paint(*painter, laid.times.adjusted(0, 0, 0, -line));
        logLine(endText(entry), TextStyleRole::bodySmall, {}, Qt::AlignRight)
            .paint(*painter, laid.times.adjusted(0, line, 0, 0));
    }
}

HTTPLogListView::HTTPLogListView(QWidget *parent)
    : QListView(parent)
    , m_model(new HTTPLogListModel(this))
{
    setObjectName(QStringLiteral("devtoolsList"));
    setAccessibleName(QStringLiteral("Requests"));
    setModel(m_model);
    // The view does not take ownership of a delegate; passing this as the parent is what deletes
    // it and keeps its view pointer valid.
    setItemDelegate(new HTTPLogRowDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows differ in height by summary, URL lines and count, so the view must ask for each size.
    setUniformItemSizes(false);
    setResizeMode(QListView::Adjust);
    // Together with the hover attribute on the viewport this makes the mouse-over state that paint
    // reads follow the pointer.
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        [this] { scheduleDelayedItemsLayout(); });
}

void HTTPLogListView::setItems(const QList<HTTPResponseLogItem> &items)
{
    m_model->setItems(items);
}

// In viewport coordinates. A row out of range has no valid rectangle and gives an empty one,
// before the model is asked for its item.
QRect HTTPLogListView::cardRect(int row) const
{
    const QRect rect = visualRect(m_model->index(row));
    if (!rect.isValid())
        return {};
    return HTTPLogRowLayout::of(m_model->item(row), rect, m_model->measure(row)).card;
}

QRect HTTPLogListView::copyUrlRect(int row) const
{
    const QRect rect = visualRect(m_model->index(row));
    if (!rect.isValid())
        return {};
    return HTTPLogRowLayout::of(m_model->item(row), rect, m_model->measure(row)).copyUrl;
}

void HTTPLogListView::open(int row)
{
    // A missing current index arrives here as row -1 and is turned away, as is a view with no
    // onOpen set.
    if (row < 0 || row >= m_model->rowCount() || !onOpen)
        return;
    // A copy: opening may change the rows.
    const HTTPResponseLogItem item = m_model->item(row);
    onOpen(item);
}

void HTTPLogListView::keyPressEvent(QKeyEvent *event)
{
    // The keypad flag is removed so that Enter on the keypad counts as a plain Enter.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool press = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (press && modifiers == Qt::NoModifier) {
        // Holding the key down opens the row once; the repeats are still accepted, so they do not
        // reach the base class.
        if (!event->isAutoRepeat())
            open(currentIndex().row());
        event->accept();
        return;
    }
    // Handled before the base class, which would copy the row's display text instead of its full
    // URL.
    if (event->matches(QKeySequence::Copy)) {
        if (currentIndex().isValid())
            copyLogUrlToClipboard(m_model->item(currentIndex().row()).entry.url);
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void HTTPLogListView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !index.isValid()) {
        QListView::mousePressEvent(event);
        return;
    }
    // Makes the pressed row the current one, so a following Enter or copy key acts on it.
    setCurrentIndex(index);
    const HTTPLogRowLayout laid = HTTPLogRowLayout::of(
        m_model->item(index.row()), visualRect(index), m_model->measure(index.row()));
    const QPoint at = event->position().toPoint();
    // The copy button lies inside the card, so it is tested first; otherwise a press on it would
    // open the row. A press in the gap below the card only changes the current row.
    if (laid.copyUrl.contains(at)) {
        copyLogUrlToClipboard(m_model->item(index.row()).entry.url);
    } else if (laid.card.contains(at)) {
        open(index.row());
    }
    event->accept();
}

void HTTPLogListView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    // The rows' heights follow the width: lay them out again at once.
    if (viewport()->width() != m_laidWidth) {
        m_laidWidth = viewport()->width();
        scheduleDelayedItemsLayout();
    }
}
