#include "ui/display/animations.h"

#include "ui/display/rich_text_builder.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethod>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace {
bool g_enabled = true;
// Set only while a sky frame alone is painted, inside one synchronous
// repaint (see showNextFrame).
bool g_skyFrameOnly = false;
} // namespace

namespace KitAnimations {
bool enabled()
{
    return g_enabled;
}
void setEnabled(bool enabled)
{
    g_enabled = enabled;
}
void run(QVariantAnimation *animation)
{
    animation->stop();
    if (g_enabled) {
        animation->start();
        return;
    }
    // Straight to the last frame: the end value, as a finished run leaves it.
    animation->setCurrentTime(animation->totalDuration() < 0 ? 0 : animation->totalDuration());
}
} // namespace KitAnimations

GlobalAnimatedCountUpTextWidget::GlobalAnimatedCountUpTextWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
    , m_animation(new QVariantAnimation(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_text = kitText(
        format(0, m_args.decimals, m_args.thousandsSeparator, m_args.prefix, m_args.suffix),
        m_args.role, SpanStyle { .weight = m_args.weight, .color = m_args.color }, 1, false);
    row->addWidget(m_text);
    m_animation->setDuration(300);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(m_args.value);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_text->setRuns(
            { RichTextRun { format(v.toDouble(), m_args.decimals, m_args.thousandsSeparator,
                                m_args.prefix, m_args.suffix),
                SpanStyle { .weight = m_args.weight, .color = m_args.color }, {} } });
        setAccessibleName(m_text->text());
    });
    KitAnimations::run(m_animation);
}

void GlobalAnimatedCountUpTextWidget::setValue(double value)
{
    if (value == m_args.value)
        return;
    m_args.value = value;
    m_animation->setEndValue(value);
    KitAnimations::run(m_animation);
}

QString GlobalAnimatedCountUpTextWidget::text() const
{
    return m_text->text();
}

QString GlobalAnimatedCountUpTextWidget::format(double value, int decimals,
    const std::optional<QString> &separator, const QString &prefix, const QString &suffix)
{
    QString number = QString::number(value, 'f', decimals);
    if (separator) {
        const bool negative = number.startsWith(u'-');
        if (negative)
            number.remove(0, 1);
        const qsizetype point = number.indexOf(u'.');
        QString whole = point < 0 ? number : number.left(point);
        const QString rest = point < 0 ? QString() : number.mid(point);
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, *separator);
        number = (negative ? QStringLiteral("-") : QString()) + whole + rest;
    }
    return prefix + number + suffix;
}

GlobalSlideInTransitionWidget::GlobalSlideInTransitionWidget(
    bool fromRight, QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
    , m_animation(new QVariantAnimation(this))
    , m_offset(fromRight ? 1.0 : -1.0)
{
    child->setParent(this);
    m_animation->setDuration(200);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    m_animation->setStartValue(m_offset);
    m_animation->setEndValue(0.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_offset = v.toDouble();
        place();
    });
    setSizePolicy(child->sizePolicy());
}

QSize GlobalSlideInTransitionWidget::sizeHint() const
{
    return m_child->sizeHint();
}

QSize GlobalSlideInTransitionWidget::minimumSizeHint() const
{
    return m_child->minimumSizeHint();
}

void GlobalSlideInTransitionWidget::place()
{
    m_child->setGeometry(int(std::lround(m_offset * width())), 0, width(), height());
}

void GlobalSlideInTransitionWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void GlobalSlideInTransitionWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    KitAnimations::run(m_animation);
}

GlobalColorPulseAnimation::GlobalColorPulseAnimation(QColor from, QColor to, QWidget *child,
    std::function<void(QWidget *, const QColor &)> apply, QWidget *parent)
    : QWidget(parent)
    , m_from(from)
    , m_to(to)
    , m_color(from)
    , m_animation(new QVariantAnimation(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(child);
    // One period: there (750 ms) and back (750 ms).
    m_animation->setDuration(1500);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setLoopCount(-1);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
        [this, child, apply](const QVariant &v) {
            m_color = colorAt(m_from, m_to, v.toDouble());
            if (apply)
                apply(child, m_color);
        });
    if (apply)
        apply(child, m_color);
    // A repeating animation stands still at its start while animations are off.
    if (KitAnimations::enabled())
        m_animation->start();
}

QColor GlobalColorPulseAnimation::colorAt(const QColor &from, const QColor &to, double progress)
{
    const double half = progress < 0.5 ? progress * 2 : 2 - progress * 2;
    const double t = QEasingCurve(QEasingCurve::InOutCubic).valueForProgress(half);
    const auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
        mix(from.blue(), to.blue()), mix(from.alpha(), to.alpha()));
}

GlobalSkyLayerCache::GlobalSkyLayerCache(QWidget *layer)
    : QGraphicsEffect(layer)
    , m_layer(layer)
{
    // A still sky lays no pictures: the memory goes until it moves again.
    connect(this, &QGraphicsEffect::enabledChanged, this, [this](bool enabled) {
        if (!enabled) {
            m_picture = QImage();
            m_drawn = QRegion();
        }
    });
}

void GlobalSkyLayerCache::sourceChanged(ChangeFlags flags)
{
    if (flags & (SourceAttached | SourceDetached | SourceBoundingRectChanged)) {
        m_picture = QImage();
        m_drawn = QRegion();
    }
}

// Draws the part of the form (in its own coordinates) into the picture,
// replacing what the picture held there.
void GlobalSkyLayerCache::drawAfresh(const QRegion &part)
{
    if (part.isEmpty())
        return;
    {
        QPainter clear(&m_picture);
        clear.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect &rect : part)
            clear.fillRect(rect, Qt::transparent);
    }
    // Inside draw() Qt paints the form itself rather than through this
    // effect again, as it does for its own effects' pictures. The part's
    // corner goes where it lies in the form: render() places the part's
    // corner at the offset given.
    m_layer->render(&m_picture, part.boundingRect().topLeft(), part, QWidget::DrawChildren);
    m_drawn += part;
}

void GlobalSkyLayerCache::draw(QPainter *painter)
{
    QWidget *layer = m_layer;
    const QTransform toDevice = painter->deviceTransform();
    // The picture is kept pixel for pixel: a scaled or high-density paint
    // draws the form the usual way.
    if (!layer || toDevice.type() > QTransform::TxTranslate
        || painter->device()->devicePixelRatio() != 1.0) {
        m_lastReused = false;
        drawSource(painter);
        return;
    }
    // The part Qt paints now is the painter's clip, in device pixels.
    QRegion part = layer->rect();
    if (const QPaintEngine *engine = painter->paintEngine();
        engine && !engine->systemClip().isEmpty())
        part &= engine->systemClip().translated(-int(toDevice.dx()), -int(toDevice.dy()));
    if (part.isEmpty())
        return;
    if (m_picture.size() != layer->size() && g_skyFrameOnly) {
        m_picture = QImage(layer->size(), QImage::Format_ARGB32_Premultiplied);
        m_picture.fill(Qt::transparent);
        m_drawn = QRegion();
    }
    m_lastReused = g_skyFrameOnly;
    if (!g_skyFrameOnly) {
        // Something in the form may have changed there (a cursor, a frame
        // of the mascot): it paints itself the usual way, and the picture
        // of that part is drawn again at the next sky frame, once for all
        // that changed in between.
        m_drawn -= part;
        drawSource(painter);
        return;
    }
    drawAfresh(part - m_drawn);
    for (const QRect &rect : part)
        painter->drawImage(rect.topLeft(), m_picture, rect);
}

GlobalAnimatedSkyBackgroundWidget::GlobalAnimatedSkyBackgroundWidget(QWidget *parent)
    : QWidget(parent)
    , m_tick(new QTimer(this))
    , m_inactiveRest(new QTimer(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Every pixel is painted: nothing below needs to be drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_tick->setInterval(1000 / kFramesPerSecond);
    m_tick->setTimerType(Qt::CoarseTimer);
    connect(m_tick, &QTimer::timeout, this, &GlobalAnimatedSkyBackgroundWidget::showNextFrame);
    m_inactiveRest->setSingleShot(true);
    m_inactiveRest->setInterval(kInactiveRestMs);
    connect(m_inactiveRest, &QTimer::timeout, this, [this] {
        m_rested = true;
        updateRunning();
    });
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this, [this] {
        m_frameValid = false;
        update();
    });
}

QList<QColor> GlobalAnimatedSkyBackgroundWidget::colors(const QColor &primary)
{
    const QColor warm = FixedColors::ivory;
    const auto blend = [&](double t, double alpha) {
        QColor c(int(std::lround(primary.red() + (warm.red() - primary.red()) * t)),
            int(std::lround(primary.green() + (warm.green() - primary.green()) * t)),
            int(std::lround(primary.blue() + (warm.blue() - primary.blue()) * t)));
        c.setAlphaF(alpha);
        return c;
    };
    return { blend(0, 0.8), blend(0.3, 0.6), blend(0.7, 0.5), blend(1, 0.4) };
}

bool GlobalAnimatedSkyBackgroundWidget::isAnimating() const
{
    return m_tick->isActive();
}

void GlobalAnimatedSkyBackgroundWidget::watchWindow()
{
    QWidget *top = window();
    if (top == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = top;
    if (m_window && m_window != this)
        m_window->installEventFilter(this);
}

bool GlobalAnimatedSkyBackgroundWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::ActivationChange:
        case QEvent::WindowStateChange:
        case QEvent::Show:
        case QEvent::Hide:
            // After the window has handled it, so its state is the new one.
            QMetaObject::invokeMethod(
                this, &GlobalAnimatedSkyBackgroundWidget::updateRunning, Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GlobalAnimatedSkyBackgroundWidget::updateRunning()
{
    const QWidget *top = window();
    const bool shown = isVisible() && !top->isMinimized();
    const bool active = top->isActiveWindow();
    if (active) {
        m_inactiveRest->stop();
        m_rested = false;
    } else if (!m_rested && !m_inactiveRest->isActive()) {
        m_inactiveRest->start();
    }
    const bool run = KitAnimations::enabled() && shown && (active || !m_rested);
    if (run == isAnimating())
        return;
    // A still sky paints no frames: the layers then paint as widgets do.
    for (const QPointer<GlobalSkyLayerCache> &layer : std::as_const(m_layers)) {
        if (layer)
            layer->setEnabled(run);
    }
    if (run) {
        m_clock.start();
        m_tick->start();
    } else {
        m_elapsedBeforeMs += m_clock.isValid() ? m_clock.elapsed() : 0;
        m_clock.invalidate();
        m_tick->stop();
    }
}

GlobalSkyLayerCache *GlobalAnimatedSkyBackgroundWidget::keepLayerAbove(QWidget *layer)
{
    auto *cache = new GlobalSkyLayerCache(layer);
    cache->setEnabled(isAnimating());
    layer->setGraphicsEffect(cache);
    m_layers.append(cache);
    return cache;
}

void GlobalAnimatedSkyBackgroundWidget::showNextFrame()
{
    if (!KitAnimations::enabled()) {
        updateRunning();
        return;
    }
    const qint64 elapsed = m_elapsedBeforeMs + (m_clock.isValid() ? m_clock.elapsed() : 0);
    m_phase = double(elapsed % kPeriodMs) / kPeriodMs;
    m_frameValid = false;
    // Whatever else waits to be painted (typed text, a cursor, a hover) is
    // painted first, the usual way; the frame is then painted at once with
    // nothing else in it, so the layers above may lay their kept pictures.
    if (QWidget *top = window(); top && isVisible()) {
        QCoreApplication::sendPostedEvents(top, QEvent::UpdateRequest);
        g_skyFrameOnly = true;
        repaint();
        g_skyFrameOnly = false;
    } else {
        update();
    }
}

void GlobalAnimatedSkyBackgroundWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    watchWindow();
    updateRunning();
}

void GlobalAnimatedSkyBackgroundWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    updateRunning();
}

void GlobalAnimatedSkyBackgroundWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_frameValid = false;
}

void GlobalAnimatedSkyBackgroundWidget::renderFrame()
{
    const QSize size((width() + kFrameScale - 1) / kFrameScale + 1,
        (height() + kFrameScale - 1) / kFrameScale + 1);
    if (m_frame.size() != size)
        m_frame = QImage(size, QImage::Format_RGB32);
    m_frame.fill(FixedColors::ivory);
    QPainter painter(&m_frame);
    const QList<QColor> palette = colors(themeColors().primary);
    // Four wide, soft blobs circling slowly: the blur is in their gradients.
    const double w = size.width();
    const double h = size.height();
    const double radius = std::max(w, h) * 0.75;
    for (int i = 0; i < palette.size(); ++i) {
        const double angle = 2 * M_PI * (m_phase + i / 4.0);
        const QPointF centre(w * (0.5 + 0.35 * std::cos(angle + i)),
            h * (0.5 + 0.35 * std::sin(angle * (i % 2 ? 1 : -1))));
        QRadialGradient gradient(centre, radius);
        gradient.setColorAt(0, palette[i]);
        QColor clear = palette[i];
        clear.setAlpha(0);
        gradient.setColorAt(1, clear);
        painter.fillRect(m_frame.rect(), gradient);
    }
    painter.end();
    const QImage smooth = m_frame.scaled(m_frame.size() * (kFrameScale / kSmoothPart),
        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The last step, each pixel kSmoothPart times across and down, is done
    // here once per frame, so that every paint of the sky (the whole frame,
    // or the strip under a blinking cursor) is a plain copy. Only the rows
    // are widened pixel by pixel; each widened row is then copied down whole,
    // through views of the picture that step over kSmoothPart rows at a time.
    const int rows = smooth.height();
    const QSize full(smooth.width() * kSmoothPart, rows * kSmoothPart);
    if (m_paintedFrame.size() != full)
        m_paintedFrame = QImage(full, QImage::Format_RGB32);
    const qsizetype stride = m_paintedFrame.bytesPerLine();
    uchar *const bits = m_paintedFrame.bits();
    const auto everyOtherRow = [&](int first) {
        return QImage(
            bits + first * stride, full.width(), rows, stride * kSmoothPart, QImage::Format_RGB32);
    };
    const QImage widened = everyOtherRow(0);
    {
        QImage target = everyOtherRow(0);
        QPainter widen(&target);
        widen.setCompositionMode(QPainter::CompositionMode_Source);
        widen.drawImage(QRect(0, 0, full.width(), rows), smooth);
    }
    for (int first = 1; first < kSmoothPart; ++first) {
        QImage target = everyOtherRow(first);
        QPainter copy(&target);
        copy.setCompositionMode(QPainter::CompositionMode_Source);
        copy.drawImage(0, 0, widened);
    }
    m_frameValid = true;
}

void GlobalAnimatedSkyBackgroundWidget::paintEvent(QPaintEvent *event)
{
    if (!m_frameValid)
        renderFrame();
    QPainter painter(this);
    // The frame's last row and column lie beyond the widget's edge, so the
    // scaled picture has no darker border. The smooth part of the scaling
    // is done once per frame, and the doubling of its pixels (which the
    // soft blobs do not show) too: a paint copies the part it covers.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect &rect : event->region())
        painter.drawImage(rect.topLeft(), m_paintedFrame, rect);
}

GlobalBottomInsetSlideWidget::GlobalBottomInsetSlideWidget(
    QWidget *child, QPointF offset, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
    , m_offset(offset)
    , m_animation(new QVariantAnimation(this))
{
    child->setParent(this);
    m_animation->setDuration(250);
    m_animation->setEasingCurve(QEasingCurve::InOutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_current = v.toPointF();
        place();
    });
    if (QInputMethod *input = QGuiApplication::inputMethod()) {
        connect(input, &QInputMethod::keyboardRectangleChanged, this, [this, input] {
            setBottomInset(input->isVisible() ? input->keyboardRectangle().height() : 0);
        });
    }
}

void GlobalBottomInsetSlideWidget::setBottomInset(double inset)
{
    const QPointF target = inset > 100 ? m_offset : QPointF(0, 0);
    if (target == m_animation->endValue().toPointF() && m_animation->endValue().isValid())
        return;
    m_animation->setStartValue(m_current);
    m_animation->setEndValue(target);
    KitAnimations::run(m_animation);
}

QSize GlobalBottomInsetSlideWidget::sizeHint() const
{
    return m_child->sizeHint();
}

void GlobalBottomInsetSlideWidget::place()
{
    const QSize size = m_child->sizeHint().boundedTo(this->size());
    const QPoint centre((width() - size.width()) / 2, (height() - size.height()) / 2);
    m_child->setGeometry(QRect(centre
            + QPoint(int(std::lround(m_current.x() * size.width())),
                int(std::lround(m_current.y() * size.height()))),
        size));
}

void GlobalBottomInsetSlideWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}
