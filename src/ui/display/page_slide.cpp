/*
 * Animates a page change with two pictures: slide() grabs the widget, runs the change, grabs it
 * again and lies over it while the pictures move. The animation takes m_progress from 0 to 1,
 * paintEvent() turns that into offsets, and finish() hides the overlay and drops the pictures.
 */
#include "ui/display/page_slide.h"

#include "ui/display/animations.h"

#include <QPainter>
#include <QVariantAnimation>

PageSlide::PageSlide(QWidget *parent)
    : QWidget(parent)
    , m_animation(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("pageSlide"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    m_animation->setDuration(300);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_progress = value.toDouble();
        update();
    });
    connect(m_animation, &QVariantAnimation::finished, this, [this] { finish(); });
}

void PageSlide::slide(QWidget *shown, const std::function<void()> &change, int direction)
{
    if (!shown || !shown->isVisible() || !KitAnimations::enabled()) {
        change();
        return;
    }
    m_animation->stop();
    m_leaving = shown->grab();
    change();
    m_coming = shown->grab();
    m_direction = direction < 0 ? -1 : 1;
    m_progress = 0;
    // mapTo() needs this overlay's parent to be an ancestor of `shown`.
    setGeometry(QRect(shown->mapTo(parentWidget(), QPoint(0, 0)), shown->size()));
    raise();
    show();
    KitAnimations::run(m_animation);
}

void PageSlide::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // At a width of 400, progress 0.25 and direction 1, the shift is 100: the old page is at -100,
    // the new one at 300. Direction -1 mirrors this to 100 and -300.
    const int shift = int(m_progress * width()) * m_direction;
    painter.drawPixmap(-shift, 0, m_leaving);
    painter.drawPixmap(m_direction * width() - shift, 0, m_coming);
}

void PageSlide::finish()
{
    hide();
    m_leaving = {};
    m_coming = {};
}
