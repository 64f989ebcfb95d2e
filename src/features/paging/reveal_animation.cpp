/*
 * Opens and closes a widget by driving its maximum height and an opacity effect from a
 * QVariantAnimation, or the opacity alone for a plain fade. The current animation is kept in a
 * dynamic property of the widget, which is how a new run finds and stops the old one and how
 * isRunning() gets its answer. When a run reaches its end, the finished handler removes the
 * effect, sets the final visibility and clears the property.
 */
#include "features/paging/reveal_animation.h"

#include "ui/display/animations.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <algorithm>

namespace {

constexpr const char *kRunning = "revealAnimation";
constexpr int kUnbounded = QWIDGETSIZE_MAX;

// Stopping an animation before its end emits no finished(), so the run replaced here does not
// settle the widget under the new one.
QVariantAnimation *replaceRun(QWidget *widget)
{
    if (auto *old = widget->property(kRunning).value<QVariantAnimation *>()) {
        old->stop();
        old->deleteLater();
    }
    auto *animation = new QVariantAnimation(widget);
    widget->setProperty(kRunning, QVariant::fromValue(animation));
    return animation;
}

// An effect left by a replaced run is used again; setting a new one would delete the old.
QGraphicsOpacityEffect *opacityOf(QWidget *widget)
{
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    return effect;
}

// The widget as it stands after the run: no limits, no effect left over
// (an effect draws through an image, which a still widget does not need).
void settle(QWidget *widget, bool open)
{
    widget->setMaximumHeight(kUnbounded);
    widget->setGraphicsEffect(nullptr);
    widget->setVisible(open);
    widget->setProperty(kRunning, QVariant());
}

} // namespace

namespace RevealAnimation {

// Coming in, the opacity stays 0 until 0.4 and at 0.7 is 0.3 / 0.6 = 0.5; going out, it is 0.5 at
// 0.3 and 0 from 0.6 on.
double opacityAt(double progress, bool in)
{
    progress = std::clamp(progress, 0.0, 1.0);
    if (in)
        return std::clamp((progress - 0.4) / 0.6, 0.0, 1.0);
    return std::clamp(1.0 - progress / 0.6, 0.0, 1.0);
}

bool isRunning(const QWidget *widget)
{
    auto *animation = widget->property(kRunning).value<QVariantAnimation *>();
    return animation && animation->state() == QAbstractAnimation::Running;
}

void run(QWidget *widget, bool open, int durationMs, QEasingCurve curve)
{
    if (!widget)
        return;
    if (!KitAnimations::enabled()) {
        if (auto *old = widget->property(kRunning).value<QVariantAnimation *>()) {
            old->stop();
            old->deleteLater();
        }
        settle(widget, open);
        return;
    }
    // A visible widget starts from its present height, so a run turned round halfway goes on from
    // there.
    const int from = widget->isVisible() ? widget->height() : 0;
    widget->setMaximumHeight(kUnbounded);
    // A widget without a layout may hint a height of -1, which must not become a target.
    const int natural = std::max(0, widget->sizeHint().height());
    const int to = open ? natural : 0;
    auto *effect = opacityOf(widget);
    effect->setOpacity(open ? 0.0 : 1.0);
    // The limit stands before show(), or an opening widget could appear at full height first.
    widget->setMaximumHeight(from);
    widget->show();
    auto *animation = replaceRun(widget);
    animation->setDuration(durationMs);
    animation->setEasingCurve(curve);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    const QPointer<QWidget> target(widget);
    QObject::connect(animation, &QVariantAnimation::valueChanged, widget,
        [target, animation, effect, from, to, open](const QVariant &value) {
            if (!target)
                return;
            const double eased = value.toDouble();
            target->setMaximumHeight(int(from + (to - from) * eased));
            // The fade follows plain time, not the eased value: closing from 120 px, at 100 of 200
            // ms the default curve gives 60 px and the opacity is 1 - 0.5 / 0.6, about 0.17.
            const double linear = animation->duration() > 0
                ? double(animation->currentTime()) / animation->duration()
                : 1.0;
            effect->setOpacity(opacityAt(linear, open));
        });
    QObject::connect(animation, &QVariantAnimation::finished, widget, [target, animation, open] {
        // Only the run still recorded on the widget may settle it.
        if (target && target->property(kRunning).value<QVariantAnimation *>() == animation)
            settle(target, open);
        animation->deleteLater();
    });
    animation->start();
}

void fade(QWidget *widget, bool in, int durationMs)
{
    if (!widget)
        return;
    if (!KitAnimations::enabled()) {
        widget->setGraphicsEffect(nullptr);
        widget->setVisible(in);
        return;
    }
    auto *effect = opacityOf(widget);
    effect->setOpacity(in ? 0.0 : 1.0);
    widget->show();
    auto *animation = replaceRun(widget);
    animation->setDuration(durationMs);
    // Here the animated value is the opacity itself, with no curve set, so it changes evenly.
    animation->setStartValue(in ? 0.0 : 1.0);
    animation->setEndValue(in ? 1.0 : 0.0);
    const QPointer<QWidget> target(widget);
    QObject::connect(animation, &QVariantAnimation::valueChanged, widget,
        [effect](const QVariant &value) { effect->setOpacity(value.toDouble()); });
    QObject::connect(animation, &QVariantAnimation::finished, widget, [target, animation, in] {
        if (target && target->property(kRunning).value<QVariantAnimation *>() == animation) {
            target->setGraphicsEffect(nullptr);
            target->setVisible(in);
            target->setProperty(kRunning, QVariant());
        }
        animation->deleteLater();
    });
    animation->start();
}

} // namespace RevealAnimation
