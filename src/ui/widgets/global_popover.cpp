#include "ui/widgets/global_popover.h"

#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kMinWidth = 220;
constexpr int kPopoverPadding = 12;
constexpr int kGap = 4;
constexpr double kPopoverRadius = 12; // the theme's dialog corner
constexpr int kWindowMargin = 8;
} // namespace

GlobalPopover::~GlobalPopover()
{
    // The scroll area is deleted by the base class after this part: the
    // focus its content gives up then must not reach it.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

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
    // A list of actions taller than the window (the touch sale line's menu
    // at 720) scrolls inside the card, which stays within the window; one
    // that fits shows no scroll bar.
    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("globalPopoverScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_scroll->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setWidget(content);
    // The card paints its own background under the content.
    content->setAutoFillBackground(false);
    layout->addWidget(m_scroll);
    // The focus moved by a key into a part scrolled out of sight is shown.
    connect(qApp, &QApplication::focusChanged, this,
        [scroll = QPointer<QScrollArea>(m_scroll)](QWidget *, QWidget *now) {
            if (scroll && now && scroll->widget() && scroll->widget()->isAncestorOf(now))
                scroll->ensureWidgetVisible(now, 0, 0);
        });
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 3);
    shadow->setColor(QColor(0, 0, 0, 60));
    setGraphicsEffect(shadow);
    // Through the router, the innermost handler: the window's own Esc (a
    // dialog's close, a search's clear) sits on an ancestor and is asked
    // after this one, so Esc closes the popover alone.
    addKeyHandler(this, [this](const QKeyEvent &event) {
        if (!isEscape(event) || event.modifiers() != Qt::NoModifier)
            return KeyResult::ignored;
        if (event.type() == QEvent::KeyPress)
            dismiss();
        return KeyResult::handled;
    });
    place();
}

void GlobalPopover::place()
{
    QWidget *window = parentWidget();
    // The content's own hint: a scroll area's is bounded by its font's size.
    const int padding = 2 * kPopoverPadding;
    const QSize natural = m_content->sizeHint()
                              .expandedTo(m_content->minimumSize())
                              .boundedTo(m_content->maximumSize());
    QSize size = (natural + QSize(padding, padding)).expandedTo(QSize(kMinWidth + padding, 0));
    const int room = std::max(0, window->height() - 2 * kWindowMargin);
    if (size.height() > room) {
        size.setHeight(room);
        // The scroll bar stands beside the content, not over its width.
        size.rwidth() += m_scroll->verticalScrollBar()->sizeHint().width();
    }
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
    // Kept inside the window, whatever room the chosen side has, and across
    // inside the room the window lays its content in: a dialog's panel,
    // where a menu from a button at its right end ran out over the veil.
    const QRect laidOut = window->layout()
        ? window->contentsRect().marginsRemoved(window->layout()->contentsMargins())
        : window->rect();
    const int left = std::max(0, laidOut.left());
    const int across = std::max(size.width(), std::min(laidOut.width(), window->width()));
    pos.setX(left + keptInside(pos.x() - left, size.width(), across, kWindowMargin));
    // A menu above an anchor with no room above it inside that room (the
    // first row of a dialog's list) opens below it instead, and one below
    // with no room there opens above: pushed down or up by the window's
    // edge alone, it stood over the dialog's header, away from its row.
    const int top = std::max(0, laidOut.top()) + kWindowMargin;
    const int bottom = std::min(window->height(), laidOut.bottom() + 1) - kWindowMargin;
    const int above = at.top() - kGap - size.height();
    const int below = at.bottom() + 1 + kGap;
    if (m_direction == PopoverDirection::top && above < top && below + size.height() <= bottom)
        pos.setY(below);
    else if (m_direction == PopoverDirection::bottom && below + size.height() > bottom
        && above >= top)
        pos.setY(above);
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
