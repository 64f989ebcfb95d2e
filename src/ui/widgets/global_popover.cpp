#include "ui/widgets/global_popover.h"

#include "ui/theme/app_theme.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kMinWidth = 220;
constexpr int kPadding = 12;
constexpr int kGap = 4;
constexpr double kRadius = 12; // the theme's dialog corner
constexpr int kWindowMargin = 8;

QList<QWidget *> focusableChildren(QWidget *root)
{
    QList<QWidget *> out;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (w->isVisibleTo(root) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            out << w;
    }
    return out;
}
} // namespace

GlobalPopover *GlobalPopover::open(QWidget *anchor, QWidget *content, PopoverDirection direction)
{
    auto *popover = new GlobalPopover(anchor, content, direction);
    popover->show();
    popover->raise();
    return popover;
}

GlobalPopover::GlobalPopover(QWidget *anchor, QWidget *content, PopoverDirection direction)
    : QFrame(anchor->window())
    , m_anchor(anchor)
    , m_content(content)
    , m_direction(direction)
{
    setObjectName(QStringLiteral("globalPopover"));
    setAttribute(Qt::WA_StyledBackground, false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->addWidget(content);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 3);
    shadow->setColor(QColor(0, 0, 0, 60));
    setGraphicsEffect(shadow);
    qApp->installEventFilter(this);
    parentWidget()->installEventFilter(this);
    connect(anchor, &QObject::destroyed, this, &GlobalPopover::dismiss);
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this, [this] {
        place();
        update();
    });
    place();
}

void GlobalPopover::place()
{
    QWidget *window = parentWidget();
    adjustSize();
    QSize size = sizeHint().expandedTo(QSize(kMinWidth + 2 * kPadding, 0));
    size.setWidth(std::min(size.width(), std::max(kMinWidth, window->width() - 2 * kWindowMargin)));
    resize(size);
    if (!m_anchor)
        return;
    const QRect at(m_anchor->mapTo(window, QPoint(0, 0)), m_anchor->size());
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
    pos.setX(std::clamp(pos.x(), kWindowMargin,
        std::max(kWindowMargin, window->width() - size.width() - kWindowMargin)));
    pos.setY(std::clamp(pos.y(), kWindowMargin,
        std::max(kWindowMargin, window->height() - size.height() - kWindowMargin)));
    move(pos);
}

void GlobalPopover::dismiss()
{
    if (m_dismissed)
        return;
    m_dismissed = true;
    qApp->removeEventFilter(this);
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    hide();
    if (hadFocus && m_anchor && m_anchor->isVisible() && m_anchor->isEnabled())
        m_anchor->setFocus(Qt::PopupFocusReason);
    Q_EMIT closed();
    deleteLater();
}

bool GlobalPopover::eventFilter(QObject *watched, QEvent *event)
{
    if (m_dismissed)
        return false;
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        place();
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto *target = qobject_cast<QWidget *>(watched);
        if (target && target->window() == window() && target != this && !isAncestorOf(target)) {
            // A press outside closes the popover; it does not reach what is under it.
            dismiss();
            return true;
        }
    }
    return false;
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

bool GlobalPopover::focusNextPrevChild(bool next)
{
    const QList<QWidget *> chain = focusableChildren(this);
    if (chain.isEmpty())
        return true;
    const qsizetype at = chain.indexOf(QApplication::focusWidget());
    const qsizetype count = chain.size();
    const qsizetype to = at < 0 ? 0 : (at + (next ? 1 : count - 1)) % count;
    chain[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void GlobalPopover::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorTheme &c = themeColors();
    painter.setPen(QPen(c.border, 1));
    painter.setBrush(c.menuItemBackground());
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
}
