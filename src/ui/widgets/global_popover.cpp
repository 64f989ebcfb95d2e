#include "ui/widgets/global_popover.h"

#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"

#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kMinWidth = 220;
constexpr int kPopoverPadding = 12;
constexpr int kGap = 4;
constexpr double kPopoverRadius = 12; // the theme's dialog corner
constexpr int kWindowMargin = 8;
} // namespace

GlobalPopover *GlobalPopover::open(QWidget *anchor, QWidget *content, PopoverDirection direction)
{
    auto *popover = new GlobalPopover(anchor, content, direction);
    popover->show();
    popover->raise();
    return popover;
}

GlobalPopover::GlobalPopover(QWidget *anchor, QWidget *content, PopoverDirection direction)
    : WindowPopup(anchor, true)
    , m_content(content)
    , m_direction(direction)
{
    setObjectName(QStringLiteral("globalPopover"));
    setAttribute(Qt::WA_StyledBackground, false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPopoverPadding, kPopoverPadding, kPopoverPadding, kPopoverPadding);
    layout->addWidget(content);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 3);
    shadow->setColor(QColor(0, 0, 0, 60));
    setGraphicsEffect(shadow);
    // Esc closes the popover alone: asked through the key router, the
    // popover answers before the dialog it stands over, whose own Esc
    // would close the dialog under it.
    addKeyHandler(this, [this](const QKeyEvent &event) {
        if (event.type() != QEvent::KeyPress || event.key() != Qt::Key_Escape
            || event.modifiers() != Qt::NoModifier)
            return KeyResult::ignored;
        dismiss();
        return KeyResult::handled;
    });
    place();
}

void GlobalPopover::place()
{
    QWidget *window = parentWidget();
    adjustSize();
    QSize size = sizeHint().expandedTo(QSize(kMinWidth + 2 * kPopoverPadding, 0));
    size.setWidth(std::min(size.width(), std::max(kMinWidth, window->width() - 2 * kWindowMargin)));
    resize(size);
    if (!anchor())
        return;
    const QRect at = anchorRect();
    QPoint pos;
    switch (m_direction) {
    case PopoverDirection::top:
        pos = { at.left(), at.top() - kGap - size.height() };
        break;
    case PopoverDirection::bottom:
        pos = { at.left(), at.bottom() + 1 + kGap };
        break;
    case PopoverDirection::left:
        pos = { at.left() - kGap - size.width(), at.top() };
        break;
    case PopoverDirection::right:
        pos = { at.right() + 1 + kGap, at.top() };
        break;
    }
    // Kept inside the window, whatever room the chosen side has.
    pos.setX(keptInside(pos.x(), size.width(), window->width(), kWindowMargin));
    pos.setY(keptInside(pos.y(), size.height(), window->height(), kWindowMargin));
    move(pos);
}

void GlobalPopover::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        dismiss();
        return;
    }
    QFrame::keyPressEvent(event);
}

void GlobalPopover::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorTheme &c = themeColors();
    painter.setPen(QPen(c.border, 1));
    painter.setBrush(c.menuItemBackground());
    painter.drawRoundedRect(
        QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kPopoverRadius, kPopoverRadius);
}
