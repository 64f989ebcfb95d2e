#pragma once
// The kit's small animations, and the one switch that turns every one of
// them off: with animations off an animation jumps to its end at once (a
// repeating one stands still at its start), so tests and the screens step
// render the same picture every time.
//
//   KitAnimations::setEnabled(false); // in a test's initTestCase

#include "ui/theme/app_theme.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <optional>

class RichTextParagraph;

namespace KitAnimations {
bool enabled();
void setEnabled(bool enabled);
// Runs the animation from its start, or with animations off sets it to its
// end value (and finishes it) at once.
void run(QVariantAnimation *animation);
} // namespace KitAnimations

// A number that counts up from 0 to its value over 300 ms (linear) each time
// the value changes; the same value again changes nothing.
class GlobalAnimatedCountUpTextWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        double value = 0;
        int decimals = 0;
        std::optional<QString> thousandsSeparator = std::nullopt; // none: no grouping
        QString prefix = {};
        QString suffix = {};
        TextStyleRole role = TextStyleRole::titleLarge;
    };
    explicit GlobalAnimatedCountUpTextWidget(Args args, QWidget *parent = nullptr);

    void setValue(double value);
    QString text() const;
    bool isRunning() const { return m_animation->state() == QAbstractAnimation::Running; }

    // The text for one frame: rounded to the decimals, digits grouped by the
    // separator from the right, between prefix and suffix.
    static QString format(double value, int decimals, const std::optional<QString> &separator,
        const QString &prefix, const QString &suffix);

private:
    Args m_args;
    QVariantAnimation *m_animation;
    RichTextParagraph *m_text;
};

// Slides its child in from beyond the right (or left) edge over 200 ms,
// linear, once, as it is first shown.
class GlobalSlideInTransitionWidget : public QWidget {
    Q_OBJECT
public:
    GlobalSlideInTransitionWidget(bool fromRight, QWidget *child, QWidget *parent = nullptr);

    // The child's offset in fractions of its width: 1 or -1 at the start, 0 at the end.
    double offset() const { return m_offset; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void place();

    QWidget *m_child;
    QVariantAnimation *m_animation;
    double m_offset;
    bool m_started = false;
};

// A colour going from one to the other and back, 750 ms each way with
// ease-in-out, for as long as the widget lives; apply() gets every colour.
class GlobalColorPulseAnimation : public QWidget {
    Q_OBJECT
public:
    GlobalColorPulseAnimation(QColor from, QColor to, QWidget *child,
        std::function<void(QWidget *child, const QColor &color)> apply, QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    // The colour at a point of one period (0 and 1 the from colour, 0.5 the to colour).
    static QColor colorAt(const QColor &from, const QColor &to, double progress);

private:
    QColor m_from;
    QColor m_to;
    QColor m_color;
    QVariantAnimation *m_animation;
};

// The slowly moving sky behind the sign-in and device-link screens: soft
// blobs of four colours from the theme's primary towards warm white.
class GlobalAnimatedSkyBackgroundWidget : public QWidget {
    Q_OBJECT
public:
    explicit GlobalAnimatedSkyBackgroundWidget(QWidget *parent = nullptr);

    // P at 80 %, P 30 % towards warm white at 60 %, 70 % towards it at 50 %,
    // and warm white at 40 %.
    static QList<QColor> colors(const QColor &primary);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVariantAnimation *m_animation;
    double m_phase = 0;
};

// Lifts a centred form by a fraction of its size while an on-screen
// keyboard covers more than 100 of the window's bottom; 250 ms ease-in-out.
class GlobalBottomInsetSlideWidget : public QWidget {
    Q_OBJECT
public:
    GlobalBottomInsetSlideWidget(QWidget *child, QPointF offset, QWidget *parent = nullptr);

    // The covered bottom height; the input method's keyboard by default.
    void setBottomInset(double inset);
    QPointF currentOffset() const { return m_current; }
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QWidget *m_child;
    QPointF m_offset;
    QPointF m_current;
    QVariantAnimation *m_animation;
};
