/*
 * Builds tables out of widgets: a header band, a scrolled column of rows and an optional footer,
 * plus free functions that lay out, frame and elide cells. Header and rows both send their cells
 * through layoutTableCells, with one flag that settles which of a cell's two widths counts. A row
 * holds the state its cells depend on: its FocusWatch sets the focus flag, and the row's text
 * style and tint follow from it. A cell text without a style of its own climbs its parents to that
 * row whenever it measures or paints, so it has to sit inside the row to follow it. Lines are
 * broken and elided for the width at hand, not stored.
 */
#include "ui/tables/global_table.h"

#include "device/app_sizes_scaler.h"
#include "ui/display/plain_tool_tip.h"
#include "ui/focus/accessible_text.h"
#include "ui/focus/focus_watch.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

// Where a cell has both a flex and a width, the header takes the flex and a row takes the width:
// flex 2 with width 100 stretches in the header and is fixed at 100 in a row. A cell with neither
// keeps its child's size hint.
void layoutTableCells(QHBoxLayout *run, const QList<GlobalTableCell> &cells, bool header)
{
    for (const GlobalTableCell &cell : cells) {
        QWidget *child = cell.child;
        // A cell without a child adds nothing to the run, not even a gap, so the cells after it
        // move up one place.
        if (!child)
            continue;
        QSizePolicy policy = child->sizePolicy();
        // Expanding lets the child fill the row's height, so that cell frames meet from top to
        // bottom.
        policy.setVerticalPolicy(QSizePolicy::Expanding);
        const bool byFlex = cell.flex && (header || !cell.width);
        const bool byWidth = cell.width && !byFlex;
        if (byFlex) {
            // Ignored: the share of the free width alone decides, not the
            // child's own wish.
            policy.setHorizontalPolicy(QSizePolicy::Ignored);
            child->setSizePolicy(policy);
            run->addWidget(child, *cell.flex);
        } else if (byWidth) {
            child->setFixedWidth(int(std::lround(*cell.width)));
            child->setSizePolicy(policy);
            run->addWidget(child, 0);
        } else {
            policy.setHorizontalPolicy(QSizePolicy::Fixed);
            child->setSizePolicy(policy);
            run->addWidget(child, 0);
        }
    }
}

// The fill goes first and the borders over it. The vertical borders come last, so the corners take
// their colour.
void paintTableCellFrame(QPainter &painter, const QRect &rect, const TableCellFrame &frame)
{
    const ColorTheme &colors = themeColors();
    if (frame.color)
        painter.fillRect(rect, *frame.color);
    // Rounded to whole pixels but at least one, so a border width of 0.4 still paints a line of 1.
    const int w = std::max(1, int(std::lround(frame.borderWidth)));
    const QColor horizontal = frame.horizontalBorderColor.value_or(colors.borderDisabled);
    const QColor vertical = frame.verticalBorderColor.value_or(colors.tint);
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), w), horizontal);
    // QRect's bottom() is the last row inside the rectangle, hence the + 1: with top 0, height 40
    // and w 2 the bottom is 39, and the border starts at 38 and covers 38 and 39. The right border
    // is worked out the same way.
    painter.fillRect(QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w), horizontal);
    painter.fillRect(QRect(rect.left(), rect.top(), w, rect.height()), vertical);
    painter.fillRect(QRect(rect.right() - w + 1, rect.top(), w, rect.height()), vertical);
}

// Returns the lines to paint, at most maxLines of them; an empty text, or no width or lines to
// show it in, gives an empty list.
QStringList elidedCellLines(const QString &text, const QFont &font, int width, int maxLines)
{
    QStringList lines;
    if (text.isEmpty() || width <= 0 || maxLines <= 0)
        return lines;
    const QFontMetricsF metrics(font);
    QString flat = text;
    // One character replaces one, so the positions the layout reports below still index into flat.
    flat.replace(u'\n', u' ');
    // A single line, or a text that fits on one, needs no layout; elidedText leaves a text that
    // fits as it is.
    if (maxLines == 1 || metrics.horizontalAdvance(flat) <= width) {
        lines << metrics.elidedText(flat, Qt::ElideRight, width);
        return lines;
    }
    // Lines break between words only: a word longer than the line ends the
    // text there in an ellipsis, as "Skjermgl…", where breaking it anywhere
    // read as two words, "Skjermgla" and "ss".
    QTextLayout layout(flat, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    while (lines.size() < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // With maxLines 2 the first line is taken as broken, and the second, where lines.size() is
        // 1, takes all that is left. The half pixel of tolerance keeps a rounding difference from
        // passing for a word that is too long. Such a word ends the text early, with fewer lines
        // than maxLines.
        if (lines.size() == maxLines - 1 || line.naturalTextWidth() > width + 0.5) {
            // The last line shown takes the rest of the text, elided.
            lines << metrics.elidedText(flat.mid(line.textStart()), Qt::ElideRight, width);
            break;
        }
        lines << flat.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// --- GlobalTableCellWidget

GlobalTableCellWidget::GlobalTableCellWidget(QWidget *child, Args args, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
    , m_args(args)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(m_args.insets);
    layout->setSpacing(0);
    // Without a child the cell is still a frame, painted empty.
    if (!m_child)
        return;
    // A cell text takes the whole height and centres its lines itself, so
    // a second line is not cut off at the height of one.
    const bool text = qobject_cast<GlobalCellTextWidget *>(m_child) != nullptr;
    layout->addWidget(m_child, text ? 1 : 0,
        text ? (m_args.alignment & Qt::AlignHorizontal_Mask) : m_args.alignment);
}

// Repaints without a new layout: the insets come from the constructor, so a thicker border does
// not move the child.
void GlobalTableCellWidget::setFrame(const TableCellFrame &frame)
{
    m_args.frame = frame;
    update();
}

void GlobalTableCellWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintTableCellFrame(painter, rect(), m_args.frame);
}

// --- GlobalCellTextWidget

GlobalCellTextWidget::GlobalCellTextWidget(
    const QString &text, int maxLines, std::optional<TextStyle> style, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_maxLines(std::max(1, maxLines))
    , m_style(std::move(style))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setAccessibleName(text);
}

// The accessible name has to change along with the text, and the geometry is announced because the
// size hint is measured from the text.
void GlobalCellTextWidget::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

void GlobalCellTextWidget::setAlignment(Qt::Alignment alignment)
{
    // Only the horizontal part is kept, since paintEvent centres the block of lines vertically by
    // itself.
    alignment &= Qt::AlignHorizontal_Mask;
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

// Looks first at the style given to the cell, then at the nearest row above it, and last at the
// widget's own font and palette, for a text used outside a row. effectiveFont() follows the same
// order and must stay in step, or texts would be measured in one font and coloured after another
// style.
TextStyle GlobalCellTextWidget::effectiveStyle() const
{
    if (m_style)
        return *m_style;
    // Read from the row itself: font and palette inheritance do not
    // survive the application's style sheet everywhere.
    for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        if (auto *row = qobject_cast<GlobalTableRowWidget *>(up))
            return row->effectiveTextStyle();
    }
    TextStyle ambient;
    ambient.family = font().family();
    // pixelSize() is -1 for a font that was set in points, and then the point size stands in.
    ambient.size = font().pixelSize() > 0 ? font().pixelSize() : font().pointSizeF();
    ambient.weight = font().weight();
    ambient.color = palette().color(QPalette::WindowText);
    return ambient;
}

QFont GlobalCellTextWidget::effectiveFont() const
{
    if (m_style)
        return m_style->font();
    for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        if (auto *row = qobject_cast<GlobalTableRowWidget *>(up))
            return row->effectiveTextStyle().font();
    }
    return font();
}

QStringList GlobalCellTextWidget::shownLines() const
{
    return elidedCellLines(m_text, effectiveFont(), contentsRect().width(), m_maxLines);
}

QSize GlobalCellTextWidget::sizeHint() const
{
    // In a row, the width its text takes while the row has the focus (and
    // its weight): a cell that keeps its asked width shows its whole text
    // whether the row is focused or not.
    QFont font = effectiveFont();
    if (!m_style) {
        for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
            if (auto *row = qobject_cast<GlobalTableRowWidget *>(up)) {
                font = row->focusedTextStyle().font();
                break;
            }
        }
    }
    // horizontalAdvance() rounds to whole pixels while elidedCellLines measures in fractions: a
    // text 80.4 wide reads as 80 here, and the extra pixel makes 81, enough to show it without an
    // ellipsis.
    const QFontMetrics metrics(font);
    const QMargins margins = contentsMargins();
    return { metrics.horizontalAdvance(m_text) + 1 + margins.left() + margins.right(),
        metrics.height() + margins.top() + margins.bottom() };
}

// A minimum width of 0 lets a narrow column squeeze the cell below its text, which is then elided
// instead of widening the row.
QSize GlobalCellTextWidget::minimumSizeHint() const
{
    const QFontMetrics metrics(effectiveFont());
    return { 0, metrics.height() };
}

void GlobalCellTextWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(effectiveFont());
    painter.setPen(effectiveStyle().color);
    const QStringList lines = shownLines();
    const QFontMetrics metrics(effectiveFont());
    const QRect room = contentsRect();
    const int total = int(lines.size()) * metrics.height();
    // Centres the block of lines: two lines of 16 in a room of 48 start at 8. Where the block is
    // higher than the room it starts at the top, so the first line stays in view.
    int y = room.top() + std::max(0, (room.height() - total) / 2);
    for (const QString &line : lines) {
        painter.drawText(QRect(room.left(), y, room.width(), metrics.height()),
            int(m_alignment) | Qt::AlignVCenter | Qt::TextSingleLine, line);
        y += metrics.height();
    }
}

void GlobalCellTextWidget::changeEvent(QEvent *event)
{
    // A new font changes the size hint as well as the look, so the layout is told too.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}

// --- header

namespace {
// Shared by the header cells, as a fixed height, and by the header itself, as its minimum; both
// must agree for bare labels and header cells to give the same band.
constexpr int kHeaderCellHeight = 36;

void applyHeaderStyle(QWidget *widget)
{
    const TextStyle style = themeText().tableHeader(themeColors());
    widget->setFont(style.font());
    QPalette palette = widget->palette();
    // Labels draw with WindowText and input fields with Text, so both roles are set.
    palette.setColor(QPalette::WindowText, style.color);
    palette.setColor(QPalette::Text, style.color);
    widget->setPalette(palette);
}
} // namespace

GlobalTableHeaderCellWidget::GlobalTableHeaderCellWidget(
    QWidget *child, Qt::Alignment alignment, bool filled, QWidget *parent)
    : QWidget(parent)
    , m_filled(filled)
{
    setFixedHeight(kHeaderCellHeight);
    auto *layout = new QHBoxLayout(this);
    // The 8 on either side come off the title's room: a column of 120 leaves it 104.
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(0);
    if (child)
        layout->addWidget(child, 1, alignment);
}

// A filled header cell without a title; the child of size 0 only stands in for one.
GlobalTableHeaderCellWidget *GlobalTableHeaderCellWidget::empty()
{
    auto *nothing = new QWidget;
    nothing->setFixedSize(0, 0);
    return new GlobalTableHeaderCellWidget(nothing, Qt::AlignCenter, true);
}

GlobalTableHeaderCellWidget *GlobalTableHeaderCellWidget::text(
    const QString &text, Qt::Alignment alignment)
{
    auto *label = new GlobalTableHeaderTextWidget(text, alignment);
    // Ignored, so that a long title does not claim width; the column decides, and the title wraps
    // or is elided within it.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The title takes the cell's height, which holds a second line for a
    // title its column is too narrow for; it centres its lines itself.
    return new GlobalTableHeaderCellWidget(label, {});
}

GlobalTableHeaderTextWidget::GlobalTableHeaderTextWidget(
    const QString &text, Qt::Alignment alignment, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_alignment(alignment)
{
    setAccessibleName(text);
    // A theme can bring another font, which changes the size hint and whether the title is cut, so
    // the tooltip is worked out again along with the repaint.
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this, [this] {
        updateGeometry();
        showWholeWhenCut();
        update();
    });
}

namespace {
// A header title's lines at its width: the whole title on one line where
// it fits; else broken between its words onto as many lines as its height
// holds ("Forv." over "leveringsdato" in a column of 120), the last line
// shown ending in an ellipsis where the rest does not fit, and a word
// longer than the width likewise, never broken inside.
QStringList headerTitleLines(const QString &text, const QFont &font, QSize box)
{
    const QFontMetrics metrics(font);
    const int width = box.width();
    // How many lines fit the height, at least one: a height of 36 with a line spacing of 17 holds
    // two.
    const int room = std::max(1, box.height() / std::max(1, metrics.lineSpacing()));
    if (room == 1 || metrics.horizontalAdvance(text) <= width)
        return { metrics.elidedText(text, Qt::ElideRight, width) };
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The last line the height holds takes the rest of the title.
        const bool last = lines.size() == room - 1;
        const QString part
            = (last ? text.mid(line.textStart()) : text.mid(line.textStart(), line.textLength()))
                  .trimmed();
        // Unlike in elidedCellLines, a word too long for its line does not end the title: it is
        // elided there and the following words go on in the next line.
        lines << metrics.elidedText(part, Qt::ElideRight, width);
        if (last)
            break;
    }
    layout.endLayout();
    return lines;
}
} // namespace

// Joins the lines that would be painted and compares them with the title: "Forv." and
// "leveringsdato" give the title back, while a line ending in an ellipsis does not. It uses the
// same helper, font and size as paintEvent, so the tooltip agrees with what is painted.
bool GlobalTableHeaderTextWidget::isCut() const
{
    const QFont font = themeText().tableHeader(themeColors()).font();
    return headerTitleLines(m_text, font, size()).join(u' ') != m_text.simplified();
}

void GlobalTableHeaderTextWidget::showWholeWhenCut()
{
    setPlainToolTip(this, isCut() ? m_text : QString());
}

// The width and height decide how the title breaks, so the tooltip is settled anew at each resize,
// after the base class has had the event.
void GlobalTableHeaderTextWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    showWholeWhenCut();
}

QSize GlobalTableHeaderTextWidget::sizeHint() const
{
    const QFontMetrics metrics(themeText().tableHeader(themeColors()).font());
    return { metrics.horizontalAdvance(m_text) + 1, metrics.height() };
}

QSize GlobalTableHeaderTextWidget::minimumSizeHint() const
{
    return { 0, sizeHint().height() };
}

void GlobalTableHeaderTextWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const TextStyle style = themeText().tableHeader(themeColors());
    painter.setFont(style.font());
    painter.setPen(style.color);
    const QStringList lines = headerTitleLines(m_text, style.font(), size());
    const int lineHeight = painter.fontMetrics().lineSpacing();
    // A single line gets the full height and is centred in it. Several are stacked as a block: two
    // lines of 17 in a height of 36 start at 1.
    const int block = lines.size() == 1 ? height() : int(lines.size()) * lineHeight;
    int top = (height() - block) / 2;
    for (const QString &line : lines) {
        const QRect box(0, top, width(), lines.size() == 1 ? height() : lineHeight);
        painter.drawText(box,
            int((m_alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter) | Qt::TextSingleLine,
            line);
        top += lineHeight;
    }
}

void GlobalTableHeaderCellWidget::paintEvent(QPaintEvent *)
{
    // An unfilled cell leaves the header's band showing behind its title.
    if (!m_filled)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), themeColors().onBackgroundMedium);
}

GlobalTableHeaderWidget::GlobalTableHeaderWidget(
    const QList<GlobalTableCell> &cells, std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
    , m_onTap(std::move(onTap))
{
    auto *run = new QHBoxLayout(this);
    run->setContentsMargins(0, 0, 0, 0);
    run->setSpacing(0);
    layoutTableCells(run, cells, true);
    // A header of bare labels is as high as one of header cells, so every
    // table's band looks alike.
    setMinimumHeight(kHeaderCellHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (m_onTap)
        setCursor(Qt::PointingHandCursor);
    restyle();
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        &GlobalTableHeaderWidget::restyle);
}

// Sets the font and palette on the header itself, for children that inherit them; the header
// titles read the theme on their own.
void GlobalTableHeaderWidget::restyle()
{
    applyHeaderStyle(this);
    update();
}

void GlobalTableHeaderWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintTableHeaderBand(painter, rect());
}

// A band with its two upper corners rounded and the lower ones square, so that it sits flush on
// the rows below.
void paintTableHeaderBand(QPainter &painter, const QRectF &r)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = 6;
    QPainterPath band;
    band.moveTo(r.left(), r.bottom() + 1);
    band.lineTo(r.left(), r.top() + radius);
    // Qt counts angles counterclockwise from three o'clock, so 180 with a sweep of -90 runs
    // clockwise from the left edge up to the top edge. The second arc carries on from 90 down to
    // the right edge.
    band.arcTo(QRectF(r.left(), r.top(), 2 * radius, 2 * radius), 180, -90);
    band.lineTo(r.right() + 1 - radius, r.top());
    band.arcTo(QRectF(r.right() + 1 - 2 * radius, r.top(), 2 * radius, 2 * radius), 90, -90);
    band.lineTo(r.right() + 1, r.bottom() + 1);
    band.closeSubpath();
    painter.fillPath(band, themeColors().tableHeaderBackgroundColor());
    painter.restore();
}

void GlobalTableHeaderWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // The tap counts on release, and only inside the header, so dragging out before letting go
    // cancels it.
    if (m_onTap && event->button() == Qt::LeftButton && rect().contains(event->pos())) {
        m_onTap();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

// --- GlobalTableRowWidget

GlobalTableRowWidget::GlobalTableRowWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    setFocusPolicy(m_args.canRequestFocus ? Qt::StrongFocus : Qt::NoFocus);
    if (m_args.canRequestFocus)
        nameAfterShownTexts(this);
    setAttribute(Qt::WA_StyledBackground, false);
    auto *run = new QHBoxLayout(this);
    run->setContentsMargins(0, 0, 0, 0);
    run->setSpacing(0);
    layoutTableCells(run, m_args.cells, false);
    applyHeight();
    // m_shown is the colour being painted, apart from the colour asked for, because setColor fades
    // from one to the other.
    m_shown = background();

    m_watch = new FocusWatch(
        this, FocusWatch::Reach::within,
        [this](bool focused) {
            // A report that changes nothing stops here. Otherwise the flag is set first, as
            // restyle() reads it through effectiveTextStyle(), and the owner is told last, when
            // the row already has its new look.
            if (focused == m_hasFocus)
                return;
            m_hasFocus = focused;
            restyle();
            if (m_args.onFocusChange)
                m_args.onFocusChange(focused);
        },
        this);
    if (m_args.keypressArgs) {
        addKeyHandler(this,
            [args = *m_args.keypressArgs](const QKeyEvent &event) { return args.onKey(event); });
    }
    // Enter on the focused row itself (not in a cell of it) taps it, as a
    // click does, once the row's own keys above have passed the key on.
    addKeyHandler(this, [this](const QKeyEvent &event) {
        // The focus must be on the row itself, since a key pressed in a cell can reach this
        // handler too. The keypad's Enter carries KeypadModifier and is let through; with Shift,
        // Ctrl or another modifier the key is passed on.
        if (!m_args.onTap || window()->focusWidget() != this || !isEnterAny(event)
            || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return KeyResult::ignored;
        // Only the press taps. Other kinds of the same key event are still reported as handled, so
        // they do not travel on to another handler.
        if (keyEventKind(event) == KeyEventKind::down) {
            const auto tap = m_args.onTap; // the tap may take the row away
            tap();
        }
        return KeyResult::handled;
    });
    // The focus waits for the first showEvent; autofocus on a row that cannot take the focus has
    // no effect.
    m_autofocusPending = m_args.autofocus && m_args.canRequestFocus;
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        &GlobalTableRowWidget::restyle);
    // A height given by the owner is fixed; otherwise the row follows the app's size factor.
    if (!m_args.height) {
        connect(&AppSizesScaler::instance(), &AppSizesScaler::factorChanged, this,
            &GlobalTableRowWidget::applyHeight);
    }
    restyle();
}

GlobalTableRowWidget::~GlobalTableRowWidget()
{
    // A focused cell gives the focus up while the base class deletes it,
    // after this row's own members are gone: the watch must not report it.
    delete m_watch;
}

bool GlobalTableRowWidget::hasFocusWithin() const
{
    return m_hasFocus;
}

TextStyle GlobalTableRowWidget::effectiveTextStyle() const
{
    if (m_args.textStyle)
        return *m_args.textStyle;
    return themeText().tableCell(themeColors(), std::nullopt, false, m_hasFocus);
}

// The style as if the row had the focus, whatever its state now. Cell texts take their size hint
// from it, so a column does not shift when the focus brings a heavier weight.
TextStyle GlobalTableRowWidget::focusedTextStyle() const
{
    if (m_args.textStyle)
        return *m_args.textStyle;
    return themeText().tableCell(themeColors(), std::nullopt, false, true);
}

QColor GlobalTableRowWidget::background() const
{
    return m_args.color.value_or(themeColors().tableRowBackground());
}

void GlobalTableRowWidget::setColor(std::optional<QColor> color)
{
    if (color == m_args.color)
        return;
    // The fade starts from the colour on screen, not from the one last asked for. The target is
    // read after m_args.color is set, so clearing the colour fades to the theme's row background.
    const QColor from = m_shown;
    m_args.color = color;
    const QColor to = background();
    auto *animation = new QVariantAnimation(this);
    animation->setDuration(200);
    animation->setStartValue(from);
    animation->setEndValue(to);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_shown = value.value<QColor>();
        update();
    });
    // The animation deletes itself when it ends; as a child of the row it also goes if the row
    // goes first.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void GlobalTableRowWidget::applyHeight()
{
    setFixedHeight(int(std::lround(m_args.height.value_or(AppSizes::tableItemHeight()))));
}

// Runs on focus and theme changes. The font and palette serve plain widgets in the cells, as cell
// texts ask the row directly.
void GlobalTableRowWidget::restyle()
{
    const TextStyle style = effectiveTextStyle();
    setFont(style.font());
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, style.color);
    palette.setColor(QPalette::Text, style.color);
    setPalette(palette);
    // A row without a colour of its own takes the new theme's background at once; for one with its
    // own colour m_shown is left to setColor and its fade.
    if (!m_args.color)
        m_shown = background();
    update();
}

void GlobalTableRowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_shown);
    if (m_hasFocus) {
        QColor highlight = themeColors().primary;
        // Painted at a fifth of full strength over the row's colour, so a coloured row can still
        // be told apart while focused.
        highlight.setAlphaF(0.2);
        painter.fillRect(rect(), highlight);
    }
}

void GlobalTableRowWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->pos())) {
        // The focus moves before the tap, so onTap already runs with the row asked to take it.
        if (m_args.canRequestFocus)
            setFocus(Qt::MouseFocusReason);
        if (m_args.onTap)
            m_args.onTap();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void GlobalTableRowWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_autofocusPending) {
        // Cleared before the focus is taken, so hiding and showing the row again later does not
        // pull the focus back.
        m_autofocusPending = false;
        setFocus(Qt::OtherFocusReason);
    }
}

// --- GlobalTableWidget

GlobalTableWidget::GlobalTableWidget(
    GlobalTableHeaderWidget *header, const QList<QWidget *> &rows, QWidget *footer, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Header and footer sit outside the scroll area and stay in place while the rows scroll;
    // either may be null.
    if (header)
        column->addWidget(header);
    m_scroll = new QScrollArea;
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keeps the scroll area itself from becoming a stop of the Tab key between the rows and their
    // surroundings.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    auto *body = new QWidget;
    body->setAutoFillBackground(false);
    m_rows = new QVBoxLayout(body);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    // This stretch stays the last item of the layout. It holds a few rows at the top, and setRows
    // counts on it when it inserts.
    m_rows->addStretch(1);
    m_scroll->setWidget(body);
    m_scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(m_scroll, 1);
    if (footer)
        column->addWidget(footer);
    setRows(rows);
}

// Replaces the rows and deletes the old ones, so the list must hold new widgets: a row passed in
// again would be deleted along with the rest.
void GlobalTableWidget::setRows(const QList<QWidget *> &rows)
{
    const QList<QWidget *> old = this->rows();
    for (QWidget *row : old) {
        m_rows->removeWidget(row);
        // Out of the layout the row is still a child of the body until its deletion, so it is
        // hidden at once. deleteLater lets a row's own handler replace the rows while it is still
        // running.
        row->hide();
        row->deleteLater();
    }
    // count() - 1 is the place of the closing stretch, so a row goes in just before it: the first
    // at 0, the second at 1, in the order of the list.
    for (QWidget *row : rows)
        m_rows->insertWidget(m_rows->count() - 1, row);
}

QList<QWidget *> GlobalTableWidget::rows() const
{
    QList<QWidget *> all;
    for (int i = 0; i < m_rows->count(); ++i) {
        // The stretch has no widget and is passed over here, which leaves the rows in the order
        // shown.
        if (QWidget *w = m_rows->itemAt(i)->widget())
            all << w;
    }
    return all;
}
