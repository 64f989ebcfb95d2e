/*
 * Table cells that take the keyboard focus and run a callback on a click or a plain key press. One
 * family wraps a child widget and shows focus as a thicker coloured border; the other paints a
 * single icon and shows focus or hover as a filled background. In both, mouse and keyboard end in
 * one method that copies the callback before calling it. The icon base draws frame and highlight,
 * while its subclasses supply the fill colour and the symbol.
 */
#include "ui/tables/global_table_cells.h"

#include "l10n/localizations.h"
#include "ui/focus/accessible_text.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/copy_buttons.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace {
// The keypad flag is masked out because Qt sets it on the numeric keypad's Enter, which would
// otherwise not count as plain. Ctrl+Enter or Shift+Enter still fails the test and travels on.
bool isPlainCellPress(const QKeyEvent &event)
{
    return keyEventKind(event) == KeyEventKind::down
        && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
} // namespace

// --- GlobalFocusableTableCellWidget

GlobalFocusableTableCellWidget::GlobalFocusableTableCellWidget(
    QWidget *child, Args args, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
    , m_args(std::move(args))
{
    setFocusPolicy(m_args.canRequestFocus ? Qt::StrongFocus : Qt::NoFocus);
    if (m_args.canRequestFocus)
        nameAfterShownTexts(this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(m_args.insets);
    layout->setSpacing(0);
    if (m_child)
        layout->addWidget(m_child, 0, m_args.alignment);
    // The request is kept for showEvent, and dropped for a cell that may not hold the focus.
    m_autofocusPending = m_args.autofocus && m_args.canRequestFocus;
    // Enter and Space activate only a cell that has something to do; else
    // they travel on to the row.
    addKeyHandler(this, [this](const QKeyEvent &event) {
        if (!m_args.onTap || !isPlainCellPress(event) || !(isEnterAny(event) || isSpace(event)))
            return KeyResult::ignored;
        activate();
        return KeyResult::handled;
    });
}

void GlobalFocusableTableCellWidget::setBorderColor(std::optional<QColor> color)
{
    if (color == m_args.borderColor)
        return;
    // While the cell has the focus the new colour is only stored: currentFrame() prefers the focus
    // colour, so it appears once the focus leaves.
    m_args.borderColor = color;
    update();
}

// Focus overrides the caller's border colour. Without focus an unset borderColor is passed on
// unset, which lets the frame fall back to the theme's dividers. The width goes from 1 to 2 in the
// painting only; the layout margins stay, so the child does not shift.
TableCellFrame GlobalFocusableTableCellWidget::currentFrame() const
{
    TableCellFrame frame;
    frame.color = m_args.color;
    if (m_hasFocus) {
        QColor focus = themeColors().primary;
        focus.setAlphaF(0.5);
        frame.horizontalBorderColor = focus;
        frame.verticalBorderColor = focus;
        frame.borderWidth = 2;
    } else {
        frame.horizontalBorderColor = m_args.borderColor;
        frame.verticalBorderColor = m_args.borderColor;
        frame.borderWidth = 1;
    }
    return frame;
}

void GlobalFocusableTableCellWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintTableCellFrame(painter, rect(), currentFrame());
}

void GlobalFocusableTableCellWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Keeps onFocusChange to real transitions. The flag is set before the callback, so code called
    // from there already gets the focused frame. Qt also sends focus events when the window gains
    // or loses activation, so the callback fires then too.
    if (m_hasFocus)
        return;
    m_hasFocus = true;
    if (m_args.onFocusChange)
        m_args.onFocusChange(true);
    update();
}

void GlobalFocusableTableCellWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (!m_hasFocus)
        return;
    m_hasFocus = false;
    if (m_args.onFocusChange)
        m_args.onFocusChange(false);
    update();
}

// Shared end of clicks and keys. The focus is requested before onTap runs, so an action that moves
// the focus elsewhere has the last word. Nothing may touch members after onTap(), since the cell
// may be gone by then.
void GlobalFocusableTableCellWidget::activate()
{
    if (m_args.canRequestFocus)
        setFocus(Qt::OtherFocusReason);
    if (m_args.onTap) {
        const auto onTap = m_args.onTap; // the call may rebuild the table
        onTap();
    }
}

void GlobalFocusableTableCellWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt delivers the release to the pressed widget even when the pointer has left it, so the
    // position check lets a user drag off to cancel. Returning without the base call leaves the
    // event accepted, and the enclosing row does not take the same click.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos())) {
        activate();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void GlobalFocusableTableCellWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_autofocusPending) {
        // Cleared first, so that hiding and showing the cell again does not pull the focus back.
        m_autofocusPending = false;
        setFocus(Qt::OtherFocusReason);
    }
}

// --- GlobalFocusableCopyableTableCellWidget

GlobalFocusableCopyableTableCellWidget::GlobalFocusableCopyableTableCellWidget(
    const QString &copyText, QWidget *child, QWidget *parent)
    : GlobalFocusableTableCellWidget(child,
        { .autofocus = false,
            .canRequestFocus = true,
            .alignment = Qt::AlignCenter,
            .insets = QMargins(8, 0, 8, 0),
            .onTap
            = [copyText] { GlobalClipboardCopyWithFeedbackWidget::copyWithFeedback(copyText); } },
        parent)
    , m_copyText(copyText)
{
    // The tap handler above captures its own copy of the text, because m_copyText is initialised
    // only after the base class has been built.
    setToolTip(t().clickToCopyTooltipMessage());
}

// --- GlobalTableIconCellWidget

GlobalTableIconCellWidget::GlobalTableIconCellWidget(const QString &accessibleName,
    std::function<void()> action, double borderWidth, QWidget *parent)
    : QWidget(parent)
    , m_action(std::move(action))
    , m_borderWidth(borderWidth)
{
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    addKeyHandler(this, [this](const QKeyEvent &event) {
        // Space is not taken here, unlike in the focusable cell above.
        if (!isPlainCellPress(event) || !isEnterAny(event))
            return KeyResult::ignored;
        // A refused key is left for outer handlers. Once accepted, it counts as handled even when
        // no action was given.
        if (!acceptsAction())
            return KeyResult::ignored;
        run();
        return KeyResult::handled;
    });
}

QSize GlobalTableIconCellWidget::sizeHint() const
{
    // The height and the first 20 match the icon side in paintEvent; change them together.
    return { 20 + 16, 20 };
}

void GlobalTableIconCellWidget::setHighlighted(bool highlighted)
{
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    update();
}

void GlobalTableIconCellWidget::run()
{
    // Checked again here because a mouse release calls run() directly.
    if (!acceptsAction() || !m_action)
        return;
    const auto action = m_action; // the action may rebuild the table
    action();
}

void GlobalTableIconCellWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const ColorTheme &colors = themeColors();
    TableCellFrame frame;
    frame.borderWidth = m_borderWidth;
    if (m_highlighted)
        frame.color = highlightFill();
    paintTableCellFrame(painter, rect(), frame);
    const int side = 20;
    // QRect::center() rounds down, hence the + 1. In a 48 wide cell the centre is 23, so the box
    // starts at 14 and leaves 14 on both sides.
    const QRect box(
        rect().center().x() - side / 2 + 1, rect().center().y() - side / 2 + 1, side, side);
    // Set after the frame is painted, so only the symbol fades.
    painter.setOpacity(symbolOpacity());
    paintSymbol(painter, box, m_highlighted ? colors.surface : colors.onBackgroundMedium);
}

void GlobalTableIconCellWidget::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setHighlighted(true);
}

void GlobalTableIconCellWidget::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // The highlight stands for hover or focus: losing one keeps it while the other lasts.
    // focusOutEvent does the same with the pointer.
    setHighlighted(hasFocus());
}

void GlobalTableIconCellWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    setHighlighted(true);
}

void GlobalTableIconCellWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    setHighlighted(underMouse());
}

void GlobalTableIconCellWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->pos())) {
        run();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

// --- the three icon cells

GlobalDeleteButtonCellWidget::GlobalDeleteButtonCellWidget(
    std::function<void()> onDelete, bool disabled, double borderWidth, QWidget *parent)
    : GlobalTableIconCellWidget(t().delete_(), std::move(onDelete), borderWidth, parent)
{
    // Hides QWidget's non-virtual slot of the same name. A call through a QWidget pointer would
    // miss m_disabled, the focus policy and the cursor.
    setDisabled(disabled);
}

void GlobalDeleteButtonCellWidget::setDisabled(bool disabled)
{
    m_disabled = disabled;
    // Blocks pointer and focus for the whole cell; the painting is our own.
    setEnabled(!disabled);
    setFocusPolicy(disabled ? Qt::NoFocus : Qt::StrongFocus);
    setCursor(disabled ? Qt::ArrowCursor : Qt::PointingHandCursor);
    if (disabled && hasFocus())
        clearFocus();
    update();
}

QColor GlobalDeleteButtonCellWidget::highlightFill() const
{
    return m_disabled ? ColorUtils::withEmphasis(QColor(Qt::black), Emphasis::low)
                      : FixedColors::destructiveRed;
}

void GlobalDeleteButtonCellWidget::paintSymbol(QPainter &painter, const QRect &box, const QColor &c)
{
    paintKitIcon(painter, box, KitIcon::delete_, c);
}

GlobalEditButtonCellWidget::GlobalEditButtonCellWidget(
    std::function<void()> onEdit, QWidget *parent)
    : GlobalTableIconCellWidget(t().edit(), std::move(onEdit), 1, parent)
{
}

QColor GlobalEditButtonCellWidget::highlightFill() const
{
    return themeColors().primary;
}

void GlobalEditButtonCellWidget::paintSymbol(QPainter &painter, const QRect &box, const QColor &c)
{
    paintKitIcon(painter, box, KitIcon::edit, c);
}

GlobalPrintButtonCellWidget::GlobalPrintButtonCellWidget(
    std::function<void()> onPrint, bool busy, bool autofocus, QWidget *parent)
    : GlobalTableIconCellWidget(t().print(), std::move(onPrint), 1, parent)
    , m_autofocusPending(autofocus)
    , m_ticker(new WorkingIndicatorTicker(this))
{
    // Shows the highlight from the first paint, before the focus requested in showEvent arrives.
    setHighlighted(autofocus);
    setBusy(busy);
}

void GlobalPrintButtonCellWidget::setBusy(bool busy)
{
    m_busy = busy;
    // The constructor calls this while the cell is still hidden, so the ticker stays stopped then;
    // showEvent starts it from m_busy.
    m_ticker->setRunning(busy && isVisible());
    update();
}

void GlobalPrintButtonCellWidget::showEvent(QShowEvent *event)
{
    GlobalTableIconCellWidget::showEvent(event);
    m_ticker->setRunning(m_busy);
    if (m_autofocusPending) {
        m_autofocusPending = false;
        setFocus(Qt::OtherFocusReason);
    }
}

QColor GlobalPrintButtonCellWidget::highlightFill() const
{
    return themeColors().primary;
}

void GlobalPrintButtonCellWidget::paintSymbol(QPainter &painter, const QRect &box, const QColor &c)
{
    if (!m_busy) {
        paintKitIcon(painter, box, KitIcon::print, c);
        return;
    }
    // A 16 square centred in the 20 box: for a box starting at 14 the centre is 23, so the spinner
    // starts at 16, 2 in from each side.
    const QRectF spinner(box.center().x() - 8 + 1, box.center().y() - 8 + 1, 16, 16);
    // The track is the symbol colour at a quarter opacity, so it follows the highlight as the icon
    // does.
    QColor track = c;
    track.setAlphaF(0.25);
    painter.setRenderHint(QPainter::Antialiasing);
    paintWorkingIndicator(painter, spinner, c, track, m_ticker->frame());
}
