/*
 * Paints an icon button in layers: optional background, press or hover tint, focus ring, then the
 * symbol. Colours are held as functions and called while painting, so a theme change needs only a
 * repaint. The setters for icon, colour and scale leave the size alone; only setFixedSide changes
 * it.
 */
#include "ui/widgets/kit_icon_button.h"

#include "ui/theme/app_theme.h"

#include <QPainter>

#include <algorithm>

namespace {
// A regular icon button leaves 8 around its symbol; the focus ring is 2 wide.
constexpr int kIconButtonPadding = 8;
constexpr int kIconButtonRing = 2;
} // namespace

KitIconButton::KitIconButton(
    KitIcon icon, int iconSize, bool compact, Action onPressed, QWidget *parent)
    : KitPressable(std::move(onPressed), parent)
    , m_icon(icon)
    , m_iconSize(iconSize)
    , m_compact(compact)
    , m_color([] { return themeColors().primary; })
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        qOverload<>(&QWidget::update));
}

void KitIconButton::setIcon(KitIcon icon)
{
    m_icon = icon;
    update();
}

void KitIconButton::setColor(std::function<QColor()> color)
{
    // Must hold a callable: paintEvent calls it unchecked whenever the button is enabled. An empty
    // background function, by contrast, simply means no background.
    m_color = std::move(color);
    update();
}

void KitIconButton::setBackground(std::function<QColor()> background)
{
    m_background = std::move(background);
    update();
}

void KitIconButton::setIconScale(double scale)
{
    // Scaling affects the drawn symbol only, not sizeHint, so an animated symbol does not move its
    // neighbours.
    m_scale = std::clamp(scale, 0.0, 1.0);
    update();
}

void KitIconButton::setFixedSide(int side)
{
    m_fixedSide = side;
    setFixedSize(side, side);
}

QSize KitIconButton::sizeHint() const
{
    if (m_fixedSide > 0)
        return { m_fixedSide, m_fixedSide };
    // A symbol of 24 gives 24 + 2 * 8 = 40, or 24 + 2 * 2 = 28 when compact, which just leaves
    // room for the focus ring.
    const int side = m_iconSize + 2 * (m_compact ? kIconButtonRing : kIconButtonPadding);
    return { side, side };
}

void KitIconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half the ring's width, since a pen is centred on its outline and would otherwise be
    // cut off at the widget's edge.
    const QRectF area = QRectF(rect()).adjusted(kIconButtonRing / 2.0, kIconButtonRing / 2.0,
        -kIconButtonRing / 2.0, -kIconButtonRing / 2.0);
    const double radius = m_compact ? 4 : std::min(area.width(), area.height()) / 2;
    const QColor foreground = isEnabled() ? m_color() : themeColors().hint;
    painter.setPen(Qt::NoPen);
    if (m_background) {
        painter.setBrush(m_background());
        painter.drawRoundedRect(area, radius, radius);
    }
    // Pressed is tested first because the pointer is usually over the button then as well.
    if (isDown())
        painter.setBrush(ColorUtils::withOpacity(foreground, 0.24));
    else if (underMouse() && isEnabled())
        painter.setBrush(ColorUtils::withOpacity(foreground, 0.08));
    else
        painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(area, radius, radius);
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(themeColors().focusedBorder(), kIconButtonRing));
        painter.drawRoundedRect(area, radius, radius);
    }
    const double side = m_iconSize * m_scale;
    paintKitIcon(painter, QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side),
        m_icon, foreground);
}
