/*
 * Wraps a child in widgets that report, confine or outline the keyboard focus. The reporting and
 * outlining ones each own a FocusWatch and take their state from its flag instead of keeping a
 * copy. The scope area only marks itself; its static moves work on whatever scope surrounds the
 * given context, through the functions of focus_moves.h.
 */
#include "ui/focus/focus_widgets.h"

#include "ui/focus/focus_moves.h"
#include "ui/focus/focus_watch.h"

#include <QApplication>
#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr int kBorderWidth = 2;
constexpr int kBorderPadding = 2;
// The corner radius of the theme's raised buttons.
constexpr qreal kBorderRadius = 6;

// The focus widget when it lies in context's scope.
QWidget *focusInScopeOf(QWidget *context)
{
    // The scope widget itself counts as inside. A null context has no scope and gives null.
    QWidget *scope = focusScopeOf(context);
    QWidget *focus = QApplication::focusWidget();
    return scope && focus && (focus == scope || scope->isAncestorOf(focus)) ? focus : nullptr;
}
} // namespace

GlobalFocusAwareWidget::GlobalFocusAwareWidget(
    QWidget *child, std::function<void(bool)> onFocusChange, QWidget *parent)
    : SingleChildWidget(child, parent)
    , m_watch(
          std::make_unique<FocusWatch>(this, FocusWatch::Reach::within, std::move(onFocusChange)))
{
    // Keeps the wrapper out of the Tab order; focus inside the child still counts, as the watch
    // reaches within.
    setFocusPolicy(Qt::NoFocus);
}

GlobalFocusAwareWidget::~GlobalFocusAwareWidget() = default;

bool GlobalFocusAwareWidget::hasFocusWithin() const
{
    return m_watch->hasFocus();
}

// The flag follows focusNode, which need not be the wrapped child or lie inside it.
GlobalFocusChangeWidget::GlobalFocusChangeWidget(
    QWidget *focusNode, QWidget *child, std::function<void(bool)> onFocusChange, QWidget *parent)
    : SingleChildWidget(child, parent)
    , m_watch(std::make_unique<FocusWatch>(
          focusNode, FocusWatch::Reach::within, std::move(onFocusChange)))
{
}

GlobalFocusChangeWidget::~GlobalFocusChangeWidget() = default;

bool GlobalFocusChangeWidget::hasFocus() const
{
    return m_watch->hasFocus();
}

GlobalFocusScopeArea::GlobalFocusScopeArea(QWidget *child, QWidget *parent)
    : SingleChildWidget(child, parent)
{
    setFocusPolicy(Qt::NoFocus);
    markFocusScope(this);
}

void GlobalFocusScopeArea::nextFocus(QWidget *context)
{
    // The focus widget need not be a candidate: the move goes on from its place in the focus
    // chain.
    if (QWidget *focus = focusInScopeOf(context)) {
        moveFocusInOrder(focus, true);
        return;
    }
    // With the focus elsewhere or nowhere, the scope's first candidate takes it; an empty scope
    // leaves the focus alone.
    const QList<QWidget *> candidates = focusCandidates(focusScopeOf(context));
    if (!candidates.isEmpty())
        candidates.first()->setFocus(Qt::TabFocusReason);
}

void GlobalFocusScopeArea::downRightFocus(QWidget *context)
{
    if (QWidget *focus = focusInScopeOf(context)) {
        moveFocusInDirection(focus, FocusDirection::down);
        // The focus is read again, so this move starts where the first one landed. From the left
        // field of row 1 it goes to the left field of row 2, then to the right one. If nothing
        // lies below, it goes right from the starting field, and if nothing lies to the right, the
        // first move stands.
        moveFocusInDirection(QApplication::focusWidget(), FocusDirection::right);
    }
}

// The callback ignores its flag and only asks for a repaint; paintEvent() then reads the state
// from the watch, which has already stored it.
GlobalBorderWhenFocusedWidget::GlobalBorderWhenFocusedWidget(
    QWidget *focusNode, QWidget *child, std::optional<QColor> color, QWidget *parent)
    : SingleChildWidget(child, parent)
    , m_watch(std::make_unique<FocusWatch>(
          focusNode, FocusWatch::Reach::primary, [this](bool) { update(); }))
    , m_color(std::move(color))
{
    constexpr int inset = kBorderWidth + kBorderPadding;
    frameLayout()->setContentsMargins(inset, inset, inset, inset);
}

GlobalBorderWhenFocusedWidget::~GlobalBorderWhenFocusedWidget() = default;

bool GlobalBorderWhenFocusedWidget::isBorderShown() const
{
    return m_watch->hasFocus();
}

void GlobalBorderWhenFocusedWidget::paintEvent(QPaintEvent *)
{
    if (!isBorderShown())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The palette is read at each paint, so a changed highlight colour shows with the next
    // repaint.
    painter.setPen(QPen(m_color.value_or(palette().color(QPalette::Highlight)), kBorderWidth));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the rectangle moves in by half the width to keep the stroke
    // inside the widget: at width 2, a 100 by 40 widget is outlined from (1, 1) to (99, 39).
    const qreal half = kBorderWidth / 2.0;
    painter.drawRoundedRect(
        QRectF(rect()).adjusted(half, half, -half, -half), kBorderRadius, kBorderRadius);
}
