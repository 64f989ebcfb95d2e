/*
 * Draws a radio row and turns a click or an activation key into a call of activated(), which the
 * derived template answers with its own value. An activation does not itself move the selection:
 * the tile stays as it is until the derived class calls showSelected(), so a caller that ignores
 * the call leaves the mark where it was. Keys reach activated() through click(), the same path as
 * the mouse.
 */
#include "ui/widgets/choices/global_radio_list_tile_widget.h"

#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/choice_support.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

using namespace choices;

RadioListTileBase::RadioListTileBase(
    const QString &title, bool dense, bool autofocus, QWidget *parent)
    : QRadioButton(parent)
    , m_title(title)
    , m_dense(dense)
    , m_autofocus(autofocus)
{
    setAccessibleName(title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A click on the selected tile still reports it: the caller decides.
    connect(this, &QAbstractButton::clicked, this, [this] { activated(); });
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this, [this] {
        updateGeometry();
        update();
    });
}

void RadioListTileBase::showSelected(bool selected)
{
    setCheckedFromState(this, selected);
    update();
}

QSize RadioListTileBase::sizeHint() const
{
    const QFontMetrics metrics(themeText().bodyMedium.font());
    // Across: margin, mark, gap, title, margin. With a mark of 20 and a title of 100 the hint is
    // 144 wide.
    return { 8 + scaled(kMarkSize) + 8 + metrics.horizontalAdvance(m_title) + 8,
        scaled(m_dense ? kDenseTileHeight : kTileHeight) };
}

QSize RadioListTileBase::minimumSizeHint() const
{
    // The title may shrink to about 48 pixels, where paintEvent() elides it; the height stays that
    // of the hint.
    return { 8 + scaled(kMarkSize) + 8 + 48, sizeHint().height() };
}

void RadioListTileBase::paintEvent(QPaintEvent *)
{
    const ColorTheme &colors = themeColors();
    QPainter painter(this);
    // hasFocus() decides the outline, which is why both focus handlers ask for a repaint.
    paintTileFrame(painter, rect(), colors.surface, hasFocus(), 0);
    const TileGeometry geometry = tileGeometry(rect());
    paintRadioMark(painter, geometry.mark, isChecked(),
        { .side = colors.onSurfaceDark(),
            .fill = colors.outlineButtonForeground(),
            .empty = colors.surface,
            .check = colors.surface });
    const QFont font = themeText().bodyMedium.font();
    painter.setFont(font);
    painter.setPen(isEnabled() ? colors.onSurfaceDark() : colors.hint);
    painter.drawText(geometry.title, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(font).elidedText(m_title, Qt::ElideRight, int(geometry.title.width())));
}

void RadioListTileBase::keyPressEvent(QKeyEvent *event)
{
    if (isActivationKey(*event)) {
        click();
        event->accept();
        return;
    }
    // Not the radio group's own arrow moves: arrows belong to the enclosing
    // traversal.
    QWidget::keyPressEvent(event);
}

void RadioListTileBase::keyReleaseEvent(QKeyEvent *event)
{
    QWidget::keyReleaseEvent(event);
}

void RadioListTileBase::showEvent(QShowEvent *event)
{
    QRadioButton::showEvent(event);
    if (m_autofocus && !m_autofocused) {
        // Set before setFocus(), so a later show does not take the focus again.
        m_autofocused = true;
        setFocus(Qt::OtherFocusReason);
    }
}

bool RadioListTileBase::hitButton(const QPoint &pos) const
{
    // The default hit area of a radio button follows the style's layout, not the tile painted
    // here.
    return rect().contains(pos);
}

void RadioListTileBase::nextCheckState()
{
    // Selection follows the caller's group value.
}

void RadioListTileBase::focusInEvent(QFocusEvent *event)
{
    // Not QAbstractButton's: for a radio group it takes every unfocused
    // member out of the Tab order, and each tile is a stop of its own.
    QWidget::focusInEvent(event);
    update();
}

void RadioListTileBase::focusOutEvent(QFocusEvent *event)
{
    QRadioButton::focusOutEvent(event);
    update();
}
