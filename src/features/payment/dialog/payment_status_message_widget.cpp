/*
 * Draws one message line whose position and opacity both follow a single progress number from 0 to
 * 1. The constructor picks one of two starts: at rest, or transparent and waiting for the first
 * show event, which runs the animation. Its steps move the label inside the widget, so the
 * widget's own geometry, and with it the surrounding layout, stays put. The end drops the fade
 * effect and emits appeared(), which a line created at rest does not do.
 */
#include "features/payment/dialog/payment_status_message_widget.h"

#include "ui/display/animations.h"
#include "ui/theme/app_theme.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QVariantAnimation>

#include <cmath>

namespace {
// Copied into the animation when a line is constructed, so a change leaves existing lines at their
// old duration.
int g_statusMessageAppearMs = PaymentStatusMessageWidget::kAppearMs;
} // namespace

void PaymentStatusMessageWidget::setAppearDuration(int ms)
{
    g_statusMessageAppearMs = ms;
}

PaymentStatusMessageWidget::PaymentStatusMessageWidget(
    const QString &message, bool appears, QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(QStringLiteral("- ") + message, this))
    , m_animation(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("paymentStatusMessage"));
    m_label->setObjectName(QStringLiteral("paymentStatusMessageText"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    setTextStyle(m_label, TextStyleRole::bodyLarge);
    setAccessibleName(m_label->text());
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_animation->setDuration(g_statusMessageAppearMs);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    // offset() is computed from m_progress, so the new value has to be stored before place() runs.
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_progress = value.toDouble();
        if (m_fade)
            m_fade->setOpacity(m_progress);
        place();
    });
    connect(m_animation, &QVariantAnimation::finished, this, [this] { rest(); });
    // Without animations there is nothing to wait for: the line is drawn at
    // rest from the first paint (renders stay the same every time).
    if (!appears || !KitAnimations::enabled()) {
        m_started = true;
        return;
    }
    m_progress = 0.0;
    m_fade = new QGraphicsOpacityEffect(m_label);
    m_fade->setOpacity(0.0);
    m_label->setGraphicsEffect(m_fade);
}

QString PaymentStatusMessageWidget::text() const
{
    return m_label->text();
}

QSize PaymentStatusMessageWidget::sizeHint() const
{
    return m_label->sizeHint();
}

QSize PaymentStatusMessageWidget::minimumSizeHint() const
{
    return m_label->minimumSizeHint();
}

int PaymentStatusMessageWidget::heightForWidth(int width) const
{
    return m_label->heightForWidth(width);
}

void PaymentStatusMessageWidget::place()
{
    // With a height of 40 and a progress of 0.5 the offset is 0.25, so the label sits 10 pixels
    // down.
    const int rise = int(std::lround(offset() * height()));
    m_label->setGeometry(0, rise, width(), height());
}

void PaymentStatusMessageWidget::rest()
{
    m_progress = 1.0;
    // An effect left on would draw the line through an offscreen buffer.
    if (m_fade) {
        m_label->setGraphicsEffect(nullptr);
        // Removing the effect deleted it, so the pointer must not be kept.
        m_fade = nullptr;
    }
    place();
    Q_EMIT appeared();
}

void PaymentStatusMessageWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void PaymentStatusMessageWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_started)
        return;
    // Set before the run, so hiding and showing the line again does not replay its arrival.
    m_started = true;
    KitAnimations::run(m_animation);
    // Switched off since the line was made: at rest at once.
    if (m_animation->state() != QAbstractAnimation::Running)
        rest();
}
