/*
 * Paints and drives a labelled check box whose value belongs to the caller. A click or Space ends
 * in clicked(), which calls onChanged with the opposite of the shown value; the box itself changes
 * only through setValue(). The size methods and paintEvent() build on the same sum of focus frame,
 * mark, gap and caption, so a change to one must be made in the others. Fonts and scaled sizes are
 * read afresh on each call, so a theme change needs only a new layout and a repaint.
 */
#include "ui/widgets/choices/global_checkbox_widget.h"

#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/choice_support.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

using namespace choices;

namespace {
constexpr int kGap = 8;
constexpr int kVerticalPadding = 8;

QFont captionFont()
{
    return themeText().bodyMedium.font();
}
} // namespace

GlobalCheckboxWidget::GlobalCheckboxWidget(Args args, QWidget *parent)
    : QCheckBox(parent)
    , m_args(std::move(args))
{
    // The caption is painted by hand and not set as the button's text, so assistive tools get it
    // from here.
    setAccessibleName(m_args.label);
    setChecked(m_args.value);
    setEnabled(!m_args.disabled);
    // Caption first takes the spare width, so that its box can sit at the far right edge of the
    // row.
    setSizePolicy(
        m_args.checkboxFirst ? QSizePolicy::Preferred : QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A click is the caller's to act on; the box only shows the value.
    connect(this, &QAbstractButton::clicked, this, [this] {
        // nextCheckState() leaves the state alone, so isChecked() is still the value from before
        // the click: a ticked box reports false.
        if (m_args.onChanged)
            m_args.onChanged(!isChecked());
    });
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this, [this] {
        updateGeometry();
        update();
    });
}

void GlobalCheckboxWidget::setValue(bool value)
{
    // A box shown partly ticked (QCheckBox's third state) is plain again.
    setTristate(false);
    setChecked(value);
}

void GlobalCheckboxWidget::setLabel(const QString &label)
{
    if (label == m_args.label)
        return;
    m_args.label = label;
    setAccessibleName(label);
    updateGeometry();
    update();
}

int GlobalCheckboxWidget::heightFor(int lines) const
{
    return heightOfLines(lines);
}

int GlobalCheckboxWidget::heightOfLines(int lines)
{
    // No lines count as one, so an empty caption keeps the row's height. The taller of text and
    // mark slot wins: three lines of 16 need 48, more than a slot of 24.
    const int text = QFontMetrics(captionFont()).height() * std::max(1, lines);
    return 2 * kFocusFrame + 2 * scaled(kVerticalPadding) + std::max(scaled(kMarkSize) + 4, text);
}

int GlobalCheckboxWidget::captionWidth(int width) const
{
    return width - 2 * kFocusFrame - scaled(kMarkSize) - 4 - kGap;
}

QSize GlobalCheckboxWidget::sizeHint() const
{
    if (m_args.label.isEmpty())
        return minimumSizeHint();
    const QFontMetrics metrics(captionFont());
    const int text = metrics.horizontalAdvance(m_args.label);
    const int width = 2 * kFocusFrame + scaled(kMarkSize) + 4 + kGap + text;
    return { width, heightFor(1) };
}

QSize GlobalCheckboxWidget::markOnlySize()
{
    return { 2 * kFocusFrame + scaled(kMarkSize) + 4, heightOfLines(1) };
}

QSize GlobalCheckboxWidget::minimumSizeHint() const
{
    // A mark without a caption (a list row's selection) needs only itself.
    if (m_args.label.isEmpty())
        return markOnlySize();
    // Leaves the caption room of three font heights, 48 pixels for a font 16 high.
    return { 2 * kFocusFrame + scaled(kMarkSize) + 4 + kGap
            + QFontMetrics(captionFont()).height() * 3,
        heightFor(1) };
}

int GlobalCheckboxWidget::heightForWidth(int width) const
{
    const int lines = int(
        elidedLines(m_args.label, captionFont(), captionWidth(width), m_args.maxLines).size());
    return heightFor(lines);
}

void GlobalCheckboxWidget::paintEvent(QPaintEvent *)
{
    const ColorTheme &colors = themeColors();
    QPainter painter(this);
    const QRectF outer = rect();
    if (hasFocus())
        paintFocusBorder(painter, outer, colors.focusedBorder());
    const QRect inner = rect().adjusted(kFocusFrame, kFocusFrame, -kFocusFrame, -kFocusFrame);

    const QFont font = captionFont();
    const QFontMetrics metrics(font);
    const QStringList lines
        = elidedLines(m_args.label, font, captionWidth(width()), m_args.maxLines);
    int textWidth = 0;
    for (const QString &line : lines)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line));

    const int mark = scaled(kMarkSize);
    const int markSlot = mark + 4;
    const int content = markSlot + kGap + textWidth;
    // Box first sits at the left; caption first sits at the right.
    const int left = m_args.checkboxFirst ? inner.left() : inner.right() + 1 - content;
    const int markLeft = m_args.checkboxFirst ? left : left + textWidth + kGap;
    const int textLeft = m_args.checkboxFirst ? left + markSlot + kGap : left;

    // center() names a whole pixel and the 0.5 moves to its middle: with a centre of 14 and a mark
    // of 20 the box runs from 4.5 to 24.5.
    const QRectF box(markLeft + 2, inner.center().y() - mark / 2.0 + 0.5, mark, mark);
    const MarkColors markColors {
        .side = colors.onBackgroundMedium,
        .fill = isEnabled() ? colors.outlineButtonForeground() : colors.onBackgroundMedium,
        .empty = colors.checkboxUnselected(),
        .check = colors.checkboxUnselected(),
    };
    paintCheckMark(painter, box, checkState(), markColors);

    painter.setFont(font);
    painter.setPen(isEnabled() ? themeText().bodyMedium.color : colors.hint);
    const int lineHeight = metrics.height();
    int y = inner.center().y() - lineHeight * int(lines.size()) / 2;
    for (const QString &line : lines) {
        painter.drawText(
            QRect(textLeft, y, textWidth + 1, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += lineHeight;
    }
}

void GlobalCheckboxWidget::keyPressEvent(QKeyEvent *event)
{
    if (isActivationKey(*event, /*spaceOnly=*/true)) {
        click();
        event->accept();
        return;
    }
    // Arrows, Enter and the rest go on to the enclosing handlers.
    QWidget::keyPressEvent(event);
}

void GlobalCheckboxWidget::keyReleaseEvent(QKeyEvent *event)
{
    // Space has already clicked on the press, so the button's own release handling is passed over.
    QWidget::keyReleaseEvent(event);
}

void GlobalCheckboxWidget::showEvent(QShowEvent *event)
{
    QCheckBox::showEvent(event);
    // Only the first show takes the focus; a widget hidden and shown again leaves it where it is.
    if (m_args.autofocus && !m_autofocused) {
        m_autofocused = true;
        setFocus(Qt::OtherFocusReason);
    }
}

bool GlobalCheckboxWidget::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void GlobalCheckboxWidget::nextCheckState()
{
    // The value changes only through setValue().
}
