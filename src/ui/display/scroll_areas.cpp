/*
 * Adds scroll-edge shadows, a padded one-child scroll area, drag scrolling, a child-size callback
 * and a page stack that fades. The shadow is an overlay widget on the viewport: scroll bar signals
 * and viewport resizes lead to readMetrics(), which decides whether content lies beyond either end
 * and hands that to fade(); the animations then write the opacities that paintEvent() draws with.
 * The page stack treats its highest index as the top page, and push() and pop() both work at that
 * end. Where motion is turned off through KitAnimations, fades jump straight to their end state.
 */
#include "ui/display/scroll_areas.h"

#include "ui/display/animations.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QScroller>
#include <QVBoxLayout>

GlobalScrollShadowWidget::GlobalScrollShadowWidget(
    QAbstractScrollArea *area, Qt::Orientation axis, QWidget *parent)
    : QWidget(parent ? parent : area->viewport())
    , m_area(area)
    , m_viewport(area->viewport())
    , m_axis(axis)
    , m_startFade(new QVariantAnimation(this))
    , m_endFade(new QVariantAnimation(this))
{
    // The overlay covers the whole viewport, so without this it would swallow clicks and wheel
    // turns meant for the content below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    for (QVariantAnimation *fade : { m_startFade, m_endFade })
        fade->setDuration(kFadeMs);
    connect(m_startFade, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_startOpacity = v.toDouble();
        update();
    });
    connect(m_endFade, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_endOpacity = v.toDouble();
        update();
    });
    QScrollBar *bar
        = axis == Qt::Vertical ? area->verticalScrollBar() : area->horizontalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &GlobalScrollShadowWidget::readMetrics);
    // Content that grows or shrinks can move the end without moving the value, so the range is
    // watched as well.
    connect(bar, &QScrollBar::rangeChanged, this, &GlobalScrollShadowWidget::readMetrics);
    area->viewport()->installEventFilter(this);
    setGeometry(area->viewport()->rect());
    raise();
}

bool GlobalScrollShadowWidget::eventFilter(QObject *watched, QEvent *event)
{
    // isNull() rather than a conversion: the pointer is tested while the
    // area is being destroyed, when it is no scroll area any more.
    if (watched == m_viewport && !m_area.isNull()) {
        if (event->type() == QEvent::Resize) {
            setGeometry(static_cast<const QWidget *>(m_viewport)->rect());
            raise();
            readMetrics();
        } else if (event->type() == QEvent::ChildAdded) {
            // A child added later is stacked above its siblings and would cover the shadows, so
            // the overlay goes back on top.
            raise();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GlobalScrollShadowWidget::fade(QVariantAnimation *animation, double &current, bool visible)
{
    const double target = visible ? 1.0 : 0.0;
    // The end value doubles as the record of the last requested state. readMetrics() calls this on
    // every scroll step, and without the early return each step would restart a running fade.
    if (animation->endValue().isValid() && animation->endValue().toDouble() == target)
        return;
    animation->stop();
    animation->setEasingCurve(visible ? QEasingCurve::InCubic : QEasingCurve::OutCubic);
    // Starts from the opacity on screen, so a reversal midway doesn't jump: a fade-in turned
    // around at 0.4 runs from 0.4 down to 0.
    animation->setStartValue(current);
    animation->setEndValue(target);
    KitAnimations::run(animation);
    current = KitAnimations::enabled() ? current : target;
    update();
}

void GlobalScrollShadowWidget::readMetrics()
{
    if (m_area.isNull())
        return;
    const QScrollBar *bar
        = m_axis == Qt::Vertical ? m_area->verticalScrollBar() : m_area->horizontalScrollBar();
    // With a range of 0 to 500, value 0 shows the end shadow alone, 200 shows both and 500 the
    // start shadow alone. Content that fits has an empty range, which counts as both ends reached,
    // so neither shows.
    m_reachedStart = bar->value() <= bar->minimum();
    m_reachedEnd = bar->value() >= bar->maximum();
    m_metricsKnown = true;
    fade(m_startFade, m_startOpacity, !m_reachedStart);
    fade(m_endFade, m_endOpacity, !m_reachedEnd);
}

void GlobalScrollShadowWidget::paintEvent(QPaintEvent *)
{
    // Nothing is drawn until readMetrics() has run once, as the constructor doesn't call it.
    if (!m_metricsKnown)
        return;
    QPainter painter(this);
    const QColor dark(0, 0, 0, 31); // black at 12 %
    const QColor clear(0, 0, 0, 0);
    // Darkest at `from`, the outer edge, and clear at `to`, towards the content. The painter's
    // opacity scales the gradient's own alpha, so a half-finished fade draws at about 6 %.
    const auto shadow = [&](const QRectF &box, QPointF from, QPointF to, double opacity) {
        if (opacity <= 0)
            return;
        QLinearGradient gradient(from, to);
        gradient.setColorAt(0, dark);
        gradient.setColorAt(1, clear);
        painter.setOpacity(opacity);
        painter.fillRect(box, gradient);
    };
    const qreal s = kShadowSize;
    if (m_axis == Qt::Vertical) {
        shadow(QRectF(0, -1, width(), s), { 0, -1 }, { 0, s - 1 }, m_startOpacity);
        shadow(QRectF(0, height() - s, width(), s), { 0, qreal(height()) }, { 0, height() - s },
            m_endOpacity);
    } else {
        shadow(QRectF(-1, 0, s, height()), { -1, 0 }, { s - 1, 0 }, m_startOpacity);
        shadow(QRectF(width() - s, 0, s, height()), { qreal(width()), 0 }, { width() - s, 0 },
            m_endOpacity);
    }
}

GlobalSingleChildScrollViewWidget::GlobalSingleChildScrollViewWidget(
    QWidget *child, Args args, QWidget *parent)
    : QScrollArea(parent)
    , m_fitContent(args.fitContent)
{
    // Scrolls to what has the focus; never a Tab stop of its own.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(args.padding);
    layout->addWidget(child);
    if (args.direction == Qt::Vertical) {
        // The holder is stretched to fill the viewport, so the spare height goes here and a short
        // child stays at the top at its own height.
        layout->addStretch();
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    holder->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setWidget(holder);
    // Made after setWidget(), so the overlay is stacked above the holder from the start.
    if (args.shadow)
        m_shadow = new GlobalScrollShadowWidget(this, args.direction);
}

void enableMouseDragScrolling(QAbstractScrollArea *area)
{
    // Acts on the viewport, where the presses on the content area arrive; a drag with the left
    // button then scrolls the area.
    QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
}

GlobalWidgetSizeCallback::GlobalWidgetSizeCallback(
    QWidget *child, std::function<void(QSize)> onSizeChanged, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
    , m_onSizeChanged(std::move(onSizeChanged))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
    child->installEventFilter(this);
}

bool GlobalWidgetSizeCallback::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_child && event->type() == QEvent::Resize) {
        const QSize size = m_child->size();
        // The first resize is reported whatever its size, since m_last is still unset. Later ones
        // are reported when the size differs from the last one reported.
        if (!m_last || *m_last != size) {
            // Stored before the call, so a callback that resizes the child again is compared with
            // this size and not with an older one.
            m_last = size;
            if (m_onSizeChanged)
                m_onSizeChanged(size);
        }
    }
    return QWidget::eventFilter(watched, event);
}

GlobalFadeTransitionStack::GlobalFadeTransitionStack(QWidget *parent)
    : QStackedWidget(parent)
{
}

void GlobalFadeTransitionStack::fadeIn(QWidget *page)
{
    // The page owns the effect, and setGraphicsEffect(nullptr) deletes it, so the pointer must not
    // be used after that.
    auto *effect = new QGraphicsOpacityEffect(page);
    page->setGraphicsEffect(effect);
    auto *animation = new QPropertyAnimation(effect, "opacity", page);
    animation->setDuration(kTransitionMs);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    QPointer<QWidget> guard(page);
    connect(animation, &QPropertyAnimation::finished, page, [guard] {
        // An effect left on would redraw the page through an offscreen buffer.
        if (guard)
            guard->setGraphicsEffect(nullptr);
    });
    if (KitAnimations::enabled())
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    else {
        page->setGraphicsEffect(nullptr);
        // DeleteWhenStopped works for an animation that was started; this one wasn't, so it is
        // deleted by hand.
        animation->deleteLater();
    }
}

void GlobalFadeTransitionStack::push(QWidget *page)
{
    addWidget(page);
    setCurrentWidget(page);
    fadeIn(page);
}

void GlobalFadeTransitionStack::pop()
{
    // The bottom page can't be popped, which also guarantees that index count() - 2 exists below.
    if (count() <= 1)
        return;
    QWidget *top = widget(count() - 1);
    QWidget *below = widget(count() - 2);
    const auto remove = [this, top, below] {
        // Switches first, so that the page shown next is the one below and not one the stack picks
        // when its current page is removed. removeWidget() leaves the page alive, hence the
        // deleteLater().
        setCurrentWidget(below);
        removeWidget(top);
        top->deleteLater();
    };
    if (!KitAnimations::enabled()) {
        remove();
        return;
    }
    auto *effect = new QGraphicsOpacityEffect(top);
    top->setGraphicsEffect(effect);
    auto *animation = new QPropertyAnimation(effect, "opacity", this);
    animation->setDuration(kTransitionMs);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    // The page stays in the stack, and current, until its fade has finished; the page below
    // appears after that.
    connect(animation, &QPropertyAnimation::finished, this, remove);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

QSize GlobalSingleChildScrollViewWidget::sizeHint() const
{
    // The default hint of a scroll area is capped at a size based on the font. Fitting the content
    // bypasses that cap, and the frame is added on both sides so that it takes no room from the
    // content.
    if (!m_fitContent || !widget())
        return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    return widget()->sizeHint() + QSize(frame, frame);
}
