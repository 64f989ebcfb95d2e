/*
 * Paints the closed dropdown and works out its size, while its owner pushes state in through the
 * setters. A setter that finds a change stores it and asks for a repaint, and for a new layout
 * where the size may differ. Measuring, placing and painting share padding() and the same
 * arithmetic for the room left by the arrow and the trailing part, so the text is measured in the
 * width it is drawn in. The arrow is a child widget with its own painting; box, border, floating
 * label and text are drawn by the face itself.
 */
#include "ui/dropdowns/dropdown_face.h"

#include "l10n/localizations.h"
#include "ui/icons/kit_icons.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/choice_support.h"

#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

namespace {
constexpr double kRadius = 10; // as the theme's text fields
constexpr double kBorder = 2;
constexpr int kIconSize = 24;
// Used by both textWidth and layoutChildren, which have to agree or the text would run under the
// trailing part.
constexpr int kTrailingGap = 23;
constexpr int kMaxLines = 2;
} // namespace

GlobalDropdownIcon::GlobalDropdownIcon(bool isOpen, QWidget *parent)
    : QWidget(parent)
    , m_open(isOpen)
{
    // Presses on the arrow go through to the face below it, so the whole box acts as one target.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
}

void GlobalDropdownIcon::setOpen(bool isOpen)
{
    if (m_open == isOpen)
        return;
    m_open = isOpen;
    update();
}

QSize GlobalDropdownIcon::sizeHint() const
{
    const int side = choices::scaled(kIconSize);
    return { side, side };
}

void GlobalDropdownIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintKitIcon(painter, rect(), m_open ? KitIcon::expandLess : KitIcon::expandMore,
        themeColors().onBackgroundMedium);
}

DropdownCustomButtonWidget::DropdownCustomButtonWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
    , m_icon(new GlobalDropdownIcon(false, this))
{
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The order matters: the icon takes its new scaled size first, because the height asked for by
    // updateGeometry and the positions set by layoutChildren are both worked out from it. Passing
    // this as the context ends the connection when the face is destroyed.
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this, [this] {
        m_icon->setFixedSize(m_icon->sizeHint());
        updateGeometry();
        layoutChildren();
        update();
    });
}

void DropdownCustomButtonWidget::setValueText(std::optional<QString> valueText)
{
    if (m_value == valueText)
        return;
    m_value = std::move(valueText);
    updateGeometry();
    update();
}

// Takes ownership and deletes the former part at once, so a caller must not keep a pointer to it.
// Null removes the part. Handing in the current part again returns early, before the delete could
// destroy it.
void DropdownCustomButtonWidget::setTrailing(QWidget *trailing)
{
    if (m_trailing == trailing)
        return;
    delete m_trailing;
    m_trailing = trailing;
    if (m_trailing) {
        m_trailing->setParent(this);
        m_trailing->setAttribute(Qt::WA_TransparentForMouseEvents);
        // setParent leaves a widget hidden, so it has to be shown again. layoutChildren runs
        // afterwards and hides it once more if there is no value.
        m_trailing->show();
    }
    updateGeometry();
    layoutChildren();
    update();
}

void DropdownCustomButtonWidget::setFocused(bool focused)
{
    if (m_focused == focused)
        return;
    m_focused = focused;
    update();
}

void DropdownCustomButtonWidget::setMenuOpen(bool open)
{
    m_icon->setOpen(open);
}

void DropdownCustomButtonWidget::setErrorShown(bool error)
{
    if (m_error == error)
        return;
    m_error = error;
    update();
}

// An empty string set as the value still counts as a value and is shown as empty text; only a
// missing optional moves on to the label or hint.
QString DropdownCustomButtonWidget::shownText() const
{
    if (m_value)
        return *m_value;
    if (m_args.isRequired)
        return m_args.labelText.value_or(QString());
    if (m_args.hintText)
        return *m_args.hintText;
    return t().blankEmptyDropdownValueText();
}

std::optional<QString> DropdownCustomButtonWidget::floatingLabel() const
{
    if (m_args.variant == DropdownVariant::filled)
        return std::nullopt;
    if (m_args.isRequired && !m_value)
        return std::nullopt;
    // An empty label is treated as none, or paintEvent would cut a gap in the border with nothing
    // in it.
    if (!m_args.labelText || m_args.labelText->isEmpty())
        return std::nullopt;
    return m_args.labelText;
}

QMargins DropdownCustomButtonWidget::padding() const
{
    const int h = choices::scaled(12);
    const int v = choices::scaled(m_args.compact ? 8 : 12);
    return { h, v, h, v };
}

// If scaling leaves the sizes as they are, a face 300 wide has 300 - 12 - 24 = 264 up to the
// arrow, and 264 - 8 - 12 = 244 for the text. A trailing part 60 wide takes 23 + 60 more and
// leaves 161. The result is never negative, so a very narrow face gives 0.
int DropdownCustomButtonWidget::textWidth(int width) const
{
    const QMargins pad = padding();
    int right = width - pad.right() - m_icon->width();
    if (m_trailing && m_value)
        right -= kTrailingGap + m_trailing->sizeHint().boundedTo(size()).width();
    return std::max(0, right - 8 - pad.left());
}

QFont DropdownCustomButtonWidget::textFont() const
{
    return themeText().titleMedium.font();
}

QRect DropdownCustomButtonWidget::textRect() const
{
    const QMargins pad = padding();
    return { pad.left(), pad.top(), textWidth(width()), height() - pad.top() - pad.bottom() };
}

QString DropdownCustomButtonWidget::drawnText() const
{
    return choices::elidedLines(shownText(), textFont(), textRect().width(), kMaxLines)
        .join(QLatin1Char('\n'));
}

int DropdownCustomButtonWidget::heightForWidth(int width) const
{
    const QFont font = textFont();
    const QFontMetrics metrics(font);
    const QMargins pad = padding();
    // The lines in the room they are drawn in, measured as the painter sets
    // them: a trailing part (a timeslot's count of deliveries) takes its
    // share, and a label of two lines needs a face tall enough for both, or
    // they ran up under the floating label and out of the box.
    const int room = textWidth(width);
    int text = metrics.height();
    // In 40 pixels or less the lines are not measured and the height of one line stands in.
    if (m_value && room > 40) {
        const QString lines
            = choices::elidedLines(shownText(), font, room, kMaxLines).join(QLatin1Char('\n'));
        text = std::max(text,
            metrics.boundingRect(QRect(0, 0, room, QWIDGETSIZE_MAX), Qt::AlignLeft, lines)
                .height());
    }
    return std::max(
        choices::scaled(48), std::max(text, m_icon->height()) + pad.top() + pad.bottom());
}

QSize DropdownCustomButtonWidget::sizeHint() const
{
    return { 200, heightForWidth(width()) };
}

QSize DropdownCustomButtonWidget::minimumSizeHint() const
{
    return { 80, sizeHint().height() };
}

void DropdownCustomButtonWidget::resizeEvent(QResizeEvent *event)
{
    layoutChildren();
    // A layout that does not ask for the height at the width learns it here.
    if (heightForWidth(event->size().width()) != heightForWidth(event->oldSize().width()))
        updateGeometry();
}

void DropdownCustomButtonWidget::enterEvent(QEnterEvent *)
{
    m_hovered = true;
    update();
}

void DropdownCustomButtonWidget::leaveEvent(QEvent *)
{
    m_hovered = false;
    update();
}

// The arrow is placed from the right edge first, then the trailing part to the left of it, with
// the same subtractions as in textWidth.
void DropdownCustomButtonWidget::layoutChildren()
{
    const QMargins pad = padding();
    const QSize icon = m_icon->size();
    int right = width() - pad.right() - icon.width();
    m_icon->move(right, (height() - icon.height()) / 2);
    if (m_trailing) {
        // Within the face: a button asks for room for a focus ring around
        // it, which a trailing part that takes no focus never draws.
        const QSize shown = m_trailing->sizeHint().boundedTo(size());
        right -= kTrailingGap + shown.width();
        m_trailing->setGeometry(
            right, (height() - shown.height()) / 2, shown.width(), shown.height());
        m_trailing->setVisible(m_value.has_value());
    }
}

void DropdownCustomButtonWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorTheme &c = themeColors();
    const TextTheme &text = themeText();
    // A pen is centred on its path, so the box is drawn in by half the border (1 pixel) to keep
    // the whole stroke inside the widget.
    const QRectF box
        = QRectF(rect()).adjusted(kBorder / 2, kBorder / 2, -kBorder / 2, -kBorder / 2);

    QColor fill = m_args.variant == DropdownVariant::filled ? c.dropdownButtonBackground()
                                                            : c.inputFieldBackground();
    if (m_highlight && m_hovered && isEnabled())
        fill = ColorUtils::applyOverlayColor(fill, c.focusedBackground());
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, kRadius, kRadius);

    const std::optional<QString> label = floatingLabel();
    const QFont labelFont = text.labelSmall.font();
    const QFontMetricsF labelMetrics(labelFont);
    QRectF labelRect;
    if (label) {
        // The 8 extra pixels leave 4 on either side of the centred label, so the border does not
        // touch the letters.
        const qreal w = labelMetrics.horizontalAdvance(*label) + 8;
        labelRect = QRectF(box.left() + 10, 0, w, labelMetrics.height());
    }

    // The filled and borderless variants still get an outline while focused or in error.
    const bool border = m_args.variant == DropdownVariant::outlined || m_focused || m_error;
    if (border) {
        // The focus ring wins over the error's red: the error line under the
        // face still says what is wrong, and the keyboard must see where it is.
        QColor side
            = m_focused ? c.focusedBorder() : (m_error ? FixedColors::destructiveRed : c.border);
        // Disabled is tested last and so overrides both the focus and the error colour.
        if (!isEnabled())
            side = c.borderDisabled;
        QPainterPath outline;
        outline.addRoundedRect(box, kRadius, kRadius);
        if (label) {
            // The label sits in a gap of the top border.
            QPainterPath clip;
            clip.addRect(rect());
            QPainterPath gap;
            gap.addRect(labelRect.adjusted(0, -2, 0, 0));
            painter.setClipPath(clip.subtracted(gap));
        }
        painter.setPen(QPen(side, kBorder));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
        // The clip leaves out the very rectangle the label is drawn in, so it has to be off before
        // the label is painted.
        painter.setClipping(false);
    }
    if (label) {
        painter.setFont(labelFont);
        painter.setPen(m_focused ? c.focusedBorder() : c.onBackgroundMedium);
        painter.drawText(labelRect, Qt::AlignCenter, *label);
    }

    painter.setFont(textFont());
    // The colour follows the value and not the text, so a required face showing its label as text
    // uses the hint colour.
    painter.setPen(m_value ? c.onSurface : c.hint);
    // drawnText has already broken and shortened the lines, so no word-wrap flag is passed.
    painter.drawText(textRect(), Qt::AlignVCenter | Qt::AlignLeft, drawnText());
}
