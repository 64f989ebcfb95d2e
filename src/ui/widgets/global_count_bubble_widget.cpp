/*
 * Paints a number on a filled pill; the drawn text, the width and the accessible name all go
 * through countText, so they agree. A new count or a theme change asks for layout as well as a
 * repaint, because the theme's font decides the width. Painting asks sizeHint again and centres
 * the pill, so a widget stretched by its parent does not stretch the pill.
 */
#include "ui/widgets/global_count_bubble_widget.h"

#include "ui/theme/app_theme.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kHeight = 20;
constexpr int kWidePadding = 5;

QFont bubbleFont()
{
    return themeText().labelMedium.withWeight(500).font();
}
} // namespace

GlobalCountBubbleWidget::GlobalCountBubbleWidget(
    int count, std::optional<QColor> color, std::optional<QColor> textColor, QWidget *parent)
    : QWidget(parent)
    , m_count(count)
    , m_color(color)
    , m_textColor(textColor)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(countText(count));
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this, [this] {
        updateGeometry();
        update();
    });
}

QString GlobalCountBubbleWidget::countText(int count)
{
    // Only the upper side is capped: 999 is shown as it is, 1000 becomes 999+, and -1000 is
    // written out in full.
    return count >= 1000 ? QStringLiteral("999+") : QString::number(count);
}

void GlobalCountBubbleWidget::setCount(int count)
{
    if (count == m_count)
        return;
    m_count = count;
    setAccessibleName(countText(count));
    updateGeometry();
    update();
}

QSize GlobalCountBubbleWidget::sizeHint() const
{
    // Wide for three digits either way: -100 needs the room as much as 100.
    if (std::abs(m_count) <= 99)
        return { kHeight, kHeight };
    const int text = QFontMetrics(bubbleFont()).horizontalAdvance(countText(m_count));
    // A text 26 wide gives 26 + 2 * 5 = 36; the height is the lower bound, so the rounded ends
    // never overlap.
    return { std::max(kHeight, text + 2 * kWidePadding), kHeight };
}

void GlobalCountBubbleWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSize size = sizeHint();
    const QRectF bubble(
        (width() - size.width()) / 2.0, (height() - kHeight) / 2.0, size.width(), kHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color.value_or(themeColors().primary));
    painter.drawRoundedRect(bubble, kHeight / 2.0, kHeight / 2.0);
    painter.setFont(bubbleFont());
    painter.setPen(m_textColor.value_or(themeColors().onPrimary));
    painter.drawText(bubble, Qt::AlignCenter, countText(m_count));
}
