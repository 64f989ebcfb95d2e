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
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kLogCardPadX = 12;
constexpr int kLogCardPadY = 8;
constexpr int kLogRowSpacing = 8;
constexpr int kLogMethodWidth = 64;
constexpr int kLogStatusWidth = 48;
constexpr int kLogCopyIcon = 16;
constexpr int kLogCopySide = kLogCopyIcon + 4; // the icon and its focus ring
constexpr int kLogDurationLeast = 64;
constexpr int kLogDurationMost = 96;
constexpr qreal kLogChipRadius = 6;
constexpr qreal kLogCardRadius = 8;

// The one-line heights and fonts of the card's texts, measured once per
// look (a change of theme or text sizes measures again).
struct LogRowMetrics {
    QFont chipFont; // the chips' text, bodyMedium at weight 400
    QFont smallFont; // the times, bodySmall
    QFont countFont; // the group's count, titleMedium at weight 400
    int chipLine = 0;
    int smallLine = 0;
    int countLine = 0;
};

SpanStyle logChipWeight()
{
    return SpanStyle { .weight = 400 };
}

RichTextDrawing logLine(const QString &text, TextStyleRole role, SpanStyle over = {},
    Qt::Alignment alignment = Qt::AlignLeft, std::function<QColor()> color = {})
{
    return RichTextDrawing(BaseTextStyle { role, over }, { RichTextRun { text, over, {} } }, 1,
        true, alignment, std::move(color));
}

QFont logFontOf(TextStyleRole role, std::optional<int> weight)
{
    TextStyle style = textStyle(themeText(), role);
    if (weight)
        style = style.withWeight(*weight);
    return style.font();
}

const LogRowMetrics &logRowMetrics()
{
    static LogRowMetrics metrics;
    static bool measured = false;
    static bool listening = false;
    if (!listening) {
        listening = true;
        QObject::connect(&ThemeController::instance(), &ThemeController::themeChanged,
            &ThemeController::instance(), [] { measured = false; });
    }
    if (!measured) {
        measured = true;
        const QString sample = QStringLiteral("Ag");
        metrics.chipFont = logFontOf(TextStyleRole::bodyMedium, 400);
        metrics.smallFont = logFontOf(TextStyleRole::bodySmall, {});
        metrics.countFont = logFontOf(TextStyleRole::titleMedium, 400);
        metrics.chipLine
            = logLine(sample, TextStyleRole::bodyMedium, logChipWeight()).sizeHint().height();
        metrics.smallLine = logLine(sample, TextStyleRole::bodySmall).sizeHint().height();
        metrics.countLine
            = logLine(sample, TextStyleRole::titleMedium, logChipWeight()).sizeHint().height();
    }
    return metrics;
}

int textWidth(const QFont &font, const QString &text)
{
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + 1;
}

QString durationText(const HTTPResponseLogEntry &entry)
{
    return QString::number(entry.requestTimeDelta()) + QStringLiteral("ms");
}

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

QString summaryText(const HTTPResponseLogEntry &entry)
{
    return entry.operation && !entry.operation->summary.isEmpty()
        ? QStringLiteral("Zadu Dizeva API: ") + entry.operation->summary
        : QString();
}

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
    painter.drawRoundedRect(
        QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), kLogChipRadius, kLogChipRadius);
    painter.restore();
    const QColor ink = colors.text;
    logLine(text, role, logChipWeight(), alignment, [ink] {
        return ink;
    }).paint(painter, rect.marginsRemoved(padding));
}

const QMargins kDenseChipPadding(4, 2, 4, 2);
const QMargins kChipPadding(8, 4, 8, 4);

} // namespace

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
            if (seen.contains(name))
                continue;
            if (!seen.isEmpty())
                parts << SimpleRichText::normal(QStringLiteral("&"));
            seen << name;
            const QString value
                = equals < 0 ? QString() : QUrl::fromPercentEncoding(part.mid(equals + 1).toUtf8());
            parts << SimpleRichText::semiBold(name) << SimpleRichText::normal(QStringLiteral("="))
                  << SimpleRichText::bold(value).color(FixedColors::brightBlue);
        }
    }
    if (parts.isEmpty())
        parts << SimpleRichText::normal(QString());
    return RichTextBuilder { .baseStyle = BaseTextStyle { .role = TextStyleRole::bodyLarge },
        .ellipsis = true,
        .maxLines = 2,
        .parts = parts,
        .spacing = false };
}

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
    if (items == m_items)
        return;
    beginResetModel();
    m_items = items;
    endResetModel();
}

int HTTPLogListModel::rowCount(const QModelIndex &parent) const
{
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
        return methodName(item.entry.method) + u' ' + QString::number(item.entry.statusCode) + u' '
            + uriDisplayText(QUrl(item.entry.url));
    case Qt::AccessibleDescriptionRole:
        return HTTPLogRowLayout::shownTexts(item, true).join(u'\n');
    case Qt::ToolTipRole:
        return item.entry.url;
    default:
        return {};
    }
}

QStringList HTTPLogRowLayout::shownTexts(const HTTPResponseLogItem &item, bool wide)
{
    const HTTPResponseLogEntry &entry = item.entry;
    QStringList out { methodName(entry.method), QString::number(entry.statusCode) };
    if (const QString summary = summaryText(entry); !summary.isEmpty())
        out << summary;
    out << uriDisplayText(QUrl(entry.url));
    if (wide && showsCount(item)) {
        out << QString::number(item.count);
        return out;
    }
    if (wide)
        out << timeAgo(entry.timestamp);
    out << durationText(entry) << startText(entry) << endText(entry);
    return out;
}

HTTPLogRowLayout HTTPLogRowLayout::of(const HTTPResponseLogItem &item, const QRect &row)
{
    const LogRowMetrics &metrics = logRowMetrics();
    const HTTPResponseLogEntry &entry = item.entry;
    HTTPLogRowLayout out;
    out.wide = row.width() >= kWideLayoutWidth;
    const int chipHeight = metrics.chipLine + kDenseChipPadding.top() + kDenseChipPadding.bottom();
    const int durationWidth = std::clamp(textWidth(metrics.chipFont, durationText(entry))
            + kDenseChipPadding.left() + kDenseChipPadding.right(),
        kLogDurationLeast, kLogDurationMost);
    const int timesWidth = std::max(textWidth(metrics.smallFont, startText(entry)),
        textWidth(metrics.smallFont, endText(entry)));
    const int timesHeight = 2 * metrics.smallLine;
    const bool hasSummary = !summaryText(entry).isEmpty();
    const RichTextDrawing uri = RichTextDrawing::of(uriRichTextBuilder(QUrl(entry.url)));

    const int left = row.left() + kLogCardPadX;
    const int right = row.right() - kLogCardPadX; // inclusive
    const int top = row.top() + kLogCardPadY;
    int x = left;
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
        int agoWidth = 0;
        if (count) {
            blockWidth = textWidth(metrics.countFont, QString::number(item.count))
                + kChipPadding.left() + kChipPadding.right();
            blockHeight = metrics.countLine + kChipPadding.top() + kChipPadding.bottom();
        } else {
            agoWidth = textWidth(metrics.smallFont, timeAgo(entry.timestamp));
            blockWidth = std::max(agoWidth, durationWidth + 2 + timesWidth);
            blockHeight = metrics.smallLine + 2 + std::max(chipHeight, timesHeight);
        }
        const int middleWidth = std::max(0, right + 1 - blockWidth - kLogRowSpacing - x);
        const int summaryHeight = hasSummary ? chipHeight + 2 : 0;
        const int uriHeight = uri.heightForWidth(middleWidth);
        const int middleHeight = summaryHeight + uriHeight;
        content = std::max({ chipHeight, kLogCopySide, middleHeight, blockHeight });
        const QRect band(left, top, right + 1 - left, content);
        out.method = centredIn(methodX, kLogMethodWidth, chipHeight, band);
        out.status = centredIn(statusX, kLogStatusWidth, chipHeight, band);
        out.copyUrl = centredIn(copyX, kLogCopySide, kLogCopySide, band);
        const int middleTop = band.top() + (content - middleHeight) / 2;
        if (hasSummary) {
            const int summaryWidth = std::min(middleWidth,
                textWidth(metrics.chipFont, summaryText(entry)) + kDenseChipPadding.left()
                    + kDenseChipPadding.right());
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
            const int summaryWidth = std::min(width,
                textWidth(metrics.chipFont, summaryText(entry)) + kDenseChipPadding.left()
                    + kDenseChipPadding.right());
            out.summary = QRect(left, y, summaryWidth, chipHeight);
            y += chipHeight + 4;
        }
        out.uri = QRect(left, y, width, uri.heightForWidth(width));
        content = out.uri.bottom() + 1 - top;
    }
    out.card = QRect(row.left(), row.top(), row.width(), content + 2 * kLogCardPadY);
    out.height = out.card.height() + kGap;
    return out;
}

HTTPLogRowDelegate::HTTPLogRowDelegate(QListView *view)
    : QStyledItemDelegate(view)
    , m_view(view)
{
}

QSize HTTPLogRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const auto *model = static_cast<const HTTPLogListModel *>(index.model());
    const int width = m_view->viewport()->width();
    return { 0, HTTPLogRowLayout::of(model->item(index.row()), QRect(0, 0, width, 0)).height };
}

void HTTPLogRowDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = static_cast<const HTTPLogListModel *>(index.model());
    const HTTPResponseLogItem &item = model->item(index.row());
    const HTTPResponseLogEntry &entry = item.entry;
    const HTTPLogRowLayout laid = HTTPLogRowLayout::of(item, option.rect);
    const ColorTheme &colors = themeColors();
    const bool focused = option.state.testFlag(QStyle::State_HasFocus);
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(focused ? colors.focusedBorder() : colors.border, focused ? 2 : 1));
    painter->setBrush(hovered ? colors.backgroundAlt : colors.surface);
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
    RichTextDrawing::of(uriRichTextBuilder(QUrl(entry.url))).paint(*painter, laid.uri);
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
    setItemDelegate(new HTTPLogRowDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(false);
    // The first rows are laid out and shown at once, the rest of a long
    // log in later turns of the event loop.
    setLayoutMode(QListView::Batched);
    setBatchSize(64);
    setResizeMode(QListView::Adjust);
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

QRect HTTPLogListView::cardRect(int row) const
{
    const QRect rect = visualRect(m_model->index(row));
    if (!rect.isValid())
        return {};
    return HTTPLogRowLayout::of(m_model->item(row), rect).card;
}

QRect HTTPLogListView::copyUrlRect(int row) const
{
    const QRect rect = visualRect(m_model->index(row));
    if (!rect.isValid())
        return {};
    return HTTPLogRowLayout::of(m_model->item(row), rect).copyUrl;
}

void HTTPLogListView::open(int row)
{
    if (row < 0 || row >= m_model->rowCount() || !onOpen)
        return;
    // A copy: opening may change the rows.
    const HTTPResponseLogItem item = m_model->item(row);
    onOpen(item);
}

void HTTPLogListView::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool press = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (press && modifiers == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            open(currentIndex().row());
        event->accept();
        return;
    }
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
    setCurrentIndex(index);
    const HTTPLogRowLayout laid
        = HTTPLogRowLayout::of(m_model->item(index.row()), visualRect(index));
    const QPoint at = event->position().toPoint();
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
