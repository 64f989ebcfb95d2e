#include "ui/display/animations.h"

#include "ui/display/rich_text_builder.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethod>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QWindow>

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
bool g_enabled = true;
// Set only while a sky frame alone is painted, inside one synchronous
// repaint (see showNextFrame).
bool g_skyFrameOnly = false;

// a and b mixed channel by channel, b weighing `weight` of 256, rounded
// down, as Qt's scaler mixes two pixels.
inline QRgb mixPixels(QRgb a, QRgb b, uint weight)
{
    const uint rest = 256 - weight;
    const uint redBlue = (((a & 0xff00ff) * rest + (b & 0xff00ff) * weight) >> 8) & 0xff00ff;
    const uint alphaGreen
        = (((a >> 8) & 0xff00ff) * rest + ((b >> 8) & 0xff00ff) * weight) & 0xff00ff00;
    return alphaGreen | redBlue;
}

// Two rows of pixels mixed, pixel by pixel.
void mixRows(const QRgb *a, const QRgb *b, uint weight, QRgb *out, int count)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i of = _mm_set1_epi16(short(weight));
    const __m128i rest = _mm_set1_epi16(short(256 - weight));
    for (; i + 4 <= count; i += 4) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a + i));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + i));
        const __m128i low
            = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(va, zero), rest),
                                 _mm_mullo_epi16(_mm_unpacklo_epi8(vb, zero), of)),
                8);
        const __m128i high
            = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(va, zero), rest),
                                 _mm_mullo_epi16(_mm_unpackhi_epi8(vb, zero), of)),
                8);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i)
        out[i] = mixPixels(a[i], b[i], weight);
}

// The four pixels from a towards b that an enlargement by four puts
// between their centres (b weighing 32, 96, 160 and 224 of 256).
inline void quarterSteps(QRgb a, QRgb b, QRgb *out)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i pa = _mm_unpacklo_epi8(_mm_set1_epi32(int(a)), zero);
    const __m128i pb = _mm_unpacklo_epi8(_mm_set1_epi32(int(b)), zero);
    const __m128i firstTwo = _mm_set_epi16(96, 96, 96, 96, 32, 32, 32, 32);
    const __m128i lastTwo = _mm_set_epi16(224, 224, 224, 224, 160, 160, 160, 160);
    const __m128i whole = _mm_set1_epi16(256);
    const __m128i first
        = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(pa, _mm_sub_epi16(whole, firstTwo)),
                             _mm_mullo_epi16(pb, firstTwo)),
            8);
    const __m128i last
        = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(pa, _mm_sub_epi16(whole, lastTwo)),
                             _mm_mullo_epi16(pb, lastTwo)),
            8);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(first, last));
#else
    for (int step = 0; step < 4; ++step)
        out[step] = mixPixels(a, b, uint(32 + 64 * step));
#endif
}

// `count` pixels of a row whose pixels are each `times` wide, from its
// pixel `from` on (in the wide row's pixels).
void widenRow(const QRgb *row, int times, int from, int count, QRgb *out)
{
    int at = 0;
#if defined(__SSE2__)
    if (times == 2) {
        if (from % 2 && count > 0)
            out[at++] = row[from / 2];
        const QRgb *source = row + (from + at) / 2;
        for (; at + 8 <= count; at += 8, source += 4) {
            const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i *>(source));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + at), _mm_unpacklo_epi32(four, four));
            _mm_storeu_si128(
                reinterpret_cast<__m128i *>(out + at + 4), _mm_unpackhi_epi32(four, four));
        }
    } else if (times == 4) {
        for (; (from + at) % 4 && at < count; ++at)
            out[at] = row[(from + at) / 4];
        const QRgb *source = row + (from + at) / 4;
        for (; at + 16 <= count; at += 16, source += 4) {
            const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i *>(source));
            auto *to = reinterpret_cast<__m128i *>(out + at);
            _mm_storeu_si128(to, _mm_shuffle_epi32(four, 0x00));
            _mm_storeu_si128(to + 1, _mm_shuffle_epi32(four, 0x55));
            _mm_storeu_si128(to + 2, _mm_shuffle_epi32(four, 0xaa));
            _mm_storeu_si128(to + 3, _mm_shuffle_epi32(four, 0xff));
        }
    }
#endif
    for (; at < count; ++at)
        out[at] = row[(from + at) / times];
}

// A premultiplied pixel laid over another, as Qt's raster painter lays an
// image (its rounding included).
inline QRgb sourceOver(QRgb over, QRgb under)
{
    const uint alpha = qAlpha(over);
    if (alpha == 255)
        return over;
    if (alpha == 0 && over == 0)
        return under;
    const uint rest = 255 - alpha;
    uint redBlue = (under & 0xff00ff) * rest;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint alphaGreen = ((under >> 8) & 0xff00ff) * rest;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return over + (alphaGreen | redBlue);
}

// A row of premultiplied pixels laid over another, in place.
void sourceOverRow(const QRgb *over, QRgb *under, int count)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(0x80);
    // Two pixels in 16-bit lanes times 255 less their over's alpha, / 255
    // rounded as Qt does: (t + (t >> 8) + 0x80) >> 8.
    const auto times = [&](__m128i pixels, __m128i overs) {
        const __m128i alpha = _mm_shufflehi_epi16(
            _mm_shufflelo_epi16(overs, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i t = _mm_mullo_epi16(pixels, _mm_sub_epi16(full, alpha));
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), half), 8);
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i o = _mm_loadu_si128(reinterpret_cast<const __m128i *>(over + i));
        // A form's margins and gaps are clear: nothing of it lies there.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(o, zero)) == 0xffff)
            continue;
        const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i *>(under + i));
        const __m128i low = times(_mm_unpacklo_epi8(u, zero), _mm_unpacklo_epi8(o, zero));
        const __m128i high = times(_mm_unpackhi_epi8(u, zero), _mm_unpackhi_epi8(o, zero));
        _mm_storeu_si128(
            reinterpret_cast<__m128i *>(under + i), _mm_add_epi8(o, _mm_packus_epi16(low, high)));
    }
#endif
    for (; i < count; ++i)
        under[i] = sourceOver(over[i], under[i]);
}

// Writes a run of pixels over what is shown where the two differ; whether
// they did. Inline: the frame has some forty thousand such runs, and a
// call to compare and another to copy each cost more than its pixels.
inline bool copyIfChanged(const QRgb *laid, QRgb *shown, int count)
{
    int i = 0;
    bool changed = false;
#if defined(__SSE2__)
    for (; i + 8 <= count; i += 8) {
        const auto *from = reinterpret_cast<const __m128i *>(laid + i);
        auto *to = reinterpret_cast<__m128i *>(shown + i);
        const __m128i a = _mm_loadu_si128(from);
        const __m128i b = _mm_loadu_si128(from + 1);
        const __m128i differs = _mm_or_si128(
            _mm_xor_si128(a, _mm_loadu_si128(to)), _mm_xor_si128(b, _mm_loadu_si128(to + 1)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(differs, _mm_setzero_si128())) != 0xffff) {
            _mm_storeu_si128(to, a);
            _mm_storeu_si128(to + 1, b);
            changed = true;
        }
    }
#endif
    for (; i < count; ++i) {
        if (shown[i] != laid[i]) {
            shown[i] = laid[i];
            changed = true;
        }
    }
    return changed;
}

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
QImage *writableFrameImage(QPaintDevice *device)
{
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto *image = static_cast<QImage *>(device);
    if (image->devicePixelRatio() != 1.0)
        return nullptr;
    switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return image;
    default:
        return nullptr;
    }
}

bool showInWindow(QWidget *window, const QRect &area,
    const std::function<std::optional<QRegion>(QImage &image)> &write)
{
    QWindow *handle = window->windowHandle();
    QBackingStore *store = window->backingStore();
    if (!handle || !store || !handle->isExposed() || window->isMinimized()
        || handle->surfaceType() != QSurface::RasterSurface || store->size() != window->size())
        return false;
    store->beginPaint(area);
    QImage *image = writableFrameImage(store->paintDevice());
    const std::optional<QRegion> changed = image ? write(*image) : std::nullopt;
    store->endPaint();
    if (changed && !changed->isEmpty())
        store->flush(*changed, handle);
    return changed.has_value();
}

std::optional<QRect> areaInWindow(const QWidget *widget, QRect area,
    const std::function<bool(const QWidget *above, const QRect &area)> &mayLieOver)
{
    // `area` is in the coordinates of `widget`'s parent, going up.
    while (!widget->isWindow()) {
        const QWidget *parent = widget->parentWidget();
        if (!parent || widget->graphicsEffect() || widget->internalWinId()
            || !widget->mask().isEmpty())
            return std::nullopt;
        area.translate(widget->pos());
        if (!parent->rect().contains(area))
            return std::nullopt;
        // A widget's later siblings are drawn over it.
        const QObjectList &siblings = parent->children();
        for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
            const auto *above = qobject_cast<const QWidget *>(siblings.at(i));
            if (above && above->isVisible() && !above->isWindow()
                && above->geometry().intersects(area) && !mayLieOver(above, area))
                return std::nullopt;
        }
        widget = parent;
    }
    if (widget->graphicsEffect() || !widget->mask().isEmpty())
        return std::nullopt;
    return area;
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

void GlobalAnimatedCountUpTextWidget::setColor(const QColor &color)
{
    if (m_args.color == color)
        return;
    m_args.color = color;
    m_text->setRuns({ RichTextRun {
        m_text->text(), SpanStyle { .weight = m_args.weight, .color = m_args.color }, {} } });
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

const QImage &GlobalSkyLayerCache::upToDatePicture()
{
    QWidget *layer = m_layer;
    if (!layer)
        return m_picture;
    if (m_picture.size() != layer->size()) {
        m_picture = QImage(layer->size(), QImage::Format_ARGB32_Premultiplied);
        m_picture.fill(Qt::transparent);
        m_drawn = QRegion();
    }
    const QRegion missing = QRegion(layer->rect()) - m_drawn;
    if (!missing.isEmpty()) {
        m_rendering = true;
        drawAfresh(missing);
        m_rendering = false;
    }
    return m_picture;
}

void GlobalSkyLayerCache::draw(QPainter *painter)
{
    if (m_rendering) {
        // The form rendering itself into the picture, from upToDatePicture.
        drawSource(painter);
        return;
    }
    QWidget *layer = m_layer;
    const QTransform toDevice = painter->deviceTransform();
    // The picture is kept pixel for pixel: a scaled or high-density paint
    // draws the form the usual way.
    if (!layer || toDevice.type() > QTransform::TxTranslate
        || painter->device()->devicePixelRatio() != 1.0) {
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
    m_tick->setInterval(kFrameMs);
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
    showFrameAt(double(elapsed % kPeriodMs) / kPeriodMs);
}

void GlobalAnimatedSkyBackgroundWidget::showFrameAt(double phase)
{
    m_phase = phase;
    // Whatever else waits to be painted (typed text, a cursor, a hover) is
    // painted first, the usual way and over the frame shown; the new frame
    // is then painted at once with nothing else in it, so the layers above
    // may lay their kept pictures.
    m_lastInPlace = false;
    if (QWidget *top = window(); top && isVisible()) {
        QCoreApplication::sendPostedEvents(top, QEvent::UpdateRequest);
        m_frameValid = false;
        m_lastInPlace = showInPlace();
        if (m_lastInPlace)
            return;
        g_skyFrameOnly = true;
        repaint();
        g_skyFrameOnly = false;
    } else {
        m_frameValid = false;
        update();
    }
}

std::optional<QList<GlobalAnimatedSkyBackgroundWidget::LaidLayer>>
GlobalAnimatedSkyBackgroundWidget::layersOver() const
{
    const QWidget *top = window();
    const QPoint origin = mapTo(top, QPoint());
    QList<LaidLayer> laid;
    // Whether what `widget` draws over the sky is kept forms alone; `shown`
    // is what its holders let show (the sky's coordinates).
    const auto onlyLayers
        = [this, top, origin, &laid](const auto &self, const QWidget *widget, QRect shown) -> bool {
        const QRect area(widget->mapTo(top, QPoint()) - origin, widget->size());
        shown &= area;
        if (shown.isEmpty())
            return true;
        for (const QPointer<GlobalSkyLayerCache> &cache : m_layers) {
            if (cache && cache->isEnabled() && cache->layer() == widget) {
                laid << LaidLayer { cache.data(), area.topLeft(), shown };
                return true;
            }
        }
        // A bare holder draws nothing of its own: only its children show.
        if (widget->metaObject() != &QWidget::staticMetaObject || widget->autoFillBackground()
            || widget->testAttribute(Qt::WA_StyledBackground) || widget->graphicsEffect()
            || !widget->mask().isEmpty() || widget->internalWinId())
            return false;
        for (const QObject *child : widget->children()) {
            const auto *inside = qobject_cast<const QWidget *>(child);
            if (inside && inside->isVisible() && !inside->isWindow() && !self(self, inside, shown))
                return false;
        }
        return true;
    };
    // The sky's own children are drawn over it too.
    for (const QObject *child : children()) {
        const auto *inside = qobject_cast<const QWidget *>(child);
        if (inside && inside->isVisible() && !inside->isWindow()
            && !onlyLayers(onlyLayers, inside, rect()))
            return std::nullopt;
    }
    const auto layersOnly = [this, &onlyLayers](const QWidget *above, const QRect &) {
        return onlyLayers(onlyLayers, above, rect());
    };
    if (!KitAnimations::areaInWindow(this, rect(), layersOnly))
        return std::nullopt;
    return laid;
}

bool GlobalAnimatedSkyBackgroundWidget::showInPlace()
{
    // A frame through the repaint manager repainted the whole window: the
    // sky, then every form over it, laid from its picture through its
    // effect, and flushed every pixel. Here each row of the sky is widened
    // once, the forms' pictures laid over it as the painter lays them, and
    // only what differs from what the window shows is written and flushed.
    if (!updatesEnabled())
        return false;
    std::optional<QList<LaidLayer>> layers = layersOver();
    if (!layers)
        return false;
    QList<const QImage *> pictures;
    for (const LaidLayer &layer : std::as_const(*layers))
        pictures << &layer.cache->upToDatePicture();
    if (!m_frameValid)
        renderFrame();
    QWidget *top = window();
    // A see-through window has the area cleared by the paint's start:
    // nothing would be left to lay the frame over.
    if (top->testAttribute(Qt::WA_TranslucentBackground)
        || (top->windowHandle() && top->windowHandle()->format().hasAlpha()))
        return false;
    const QRect inTop(mapTo(top, QPoint()), size());
    const QRect inFrame(QPoint(), m_smooth.size() * kSmoothPart);
    if (!inFrame.contains(rect()))
        return false;
    const bool laidInPlace = KitAnimations::showInWindow(
        top, inTop, [this, &layers, &pictures, inTop](QImage &image) -> std::optional<QRegion> {
            // An opaque window's store: every pixel's alpha is full, so the
            // premultiplied form (which X's store takes for speed) holds the
            // same values.
            if ((image.format() != QImage::Format_RGB32
                    && image.format() != QImage::Format_ARGB32_Premultiplied)
                || !image.rect().contains(inTop))
                return std::nullopt;
            // What changed, in bands of rows and blocks of columns: a flush
            // per changed run of pixels would cost more than the pixels.
            constexpr int band = 16;
            constexpr int block = 32;
            const int blocks = (width() + block - 1) / block;
            std::vector<unsigned char> changedBlocks(static_cast<size_t>(blocks));
            QRegion changed;
            // Where no form lies, the window shows the last frame's sky as
            // it was widened: whether a block changed is told by the two
            // frames, a sixteenth of the pixels, and the store is not read
            // there (most of the window, and reading it cost more than the
            // sky's own drawing). Until a frame has been laid here, or once
            // another was painted, the store itself is compared.
            const bool knowsShown = m_shownSmoothValid && m_shownSmooth.size() == m_smooth.size();
            std::vector<unsigned char> skyChanged(static_cast<size_t>(blocks));
            std::vector<unsigned char> underLayer(static_cast<size_t>(blocks));
            // The sky's rows come in groups: each is widened once, and copied
            // only where a form is laid over it.
            std::vector<QRgb> skyRow(static_cast<size_t>(width()));
            std::vector<QRgb> row(static_cast<size_t>(width()));
            int widened = -1;
            for (int y = 0; y < height(); ++y) {
                if (y / kSmoothPart != widened) {
                    widened = y / kSmoothPart;
                    const auto *now
                        = reinterpret_cast<const QRgb *>(m_smooth.constScanLine(widened));
                    widenRow(now, kSmoothPart, 0, width(), skyRow.data());
                    if (knowsShown) {
                        const auto *was
                            = reinterpret_cast<const QRgb *>(m_shownSmooth.constScanLine(widened));
                        constexpr int across = block / kSmoothPart;
                        for (int b = 0; b < blocks; ++b) {
                            const int first = b * across;
                            const int count = std::min(
                                across, (width() + kSmoothPart - 1) / kSmoothPart - first);
                            skyChanged[size_t(b)]
                                = !std::equal(now + first, now + first + count, was + first);
                        }
                    }
                }
                const QRgb *laid = skyRow.data();
                std::fill(underLayer.begin(), underLayer.end(), 0);
                for (qsizetype i = 0; i < layers->size(); ++i) {
                    const LaidLayer &layer = layers->at(i);
                    if (y < layer.shown.top() || y > layer.shown.bottom())
                        continue;
                    if (laid != row.data()) {
                        std::copy(skyRow.cbegin(), skyRow.cend(), row.begin());
                        laid = row.data();
                    }
                    const auto *over = reinterpret_cast<const QRgb *>(
                                           pictures.at(i)->constScanLine(y - layer.at.y()))
                        - layer.at.x();
                    sourceOverRow(over + layer.shown.left(), row.data() + layer.shown.left(),
                        layer.shown.width());
                    for (int b = layer.shown.left() / block; b <= layer.shown.right() / block; ++b)
                        underLayer[size_t(b)] = 1;
                }
                auto *shown
                    = reinterpret_cast<QRgb *>(image.scanLine(inTop.top() + y)) + inTop.left();
                for (int at = 0, b = 0; at < width(); at += block, ++b) {
                    const int count = std::min(block, width() - at);
                    if (knowsShown && !underLayer[size_t(b)]) {
                        if (skyChanged[size_t(b)]) {
                            std::copy(laid + at, laid + at + count, shown + at);
                            changedBlocks[size_t(b)] = 1;
                        }
                    } else if (copyIfChanged(laid + at, shown + at, count)) {
                        changedBlocks[size_t(b)] = 1;
                    }
                }
                if ((y + 1) % band != 0 && y + 1 != height())
                    continue;
                const int bandTop = y / band * band;
                for (int from = 0; from < blocks;) {
                    if (!changedBlocks[size_t(from)]) {
                        ++from;
                        continue;
                    }
                    int to = from;
                    while (to < blocks && changedBlocks[size_t(to)])
                        changedBlocks[size_t(to++)] = 0;
                    changed += QRect(from * block, bandTop, (to - from) * block, y + 1 - bandTop)
                                   .intersected(rect())
                                   .translated(inTop.topLeft());
                    from = to;
                }
            }
            return changed;
        });
    if (laidInPlace) {
        // Shared until the next frame is drawn into m_smooth.
        m_shownSmooth = m_smooth;
        m_shownSmoothValid = true;
    }
    return laidInPlace;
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
    m_shownSmoothValid = false;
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
    enlargeFrame();
    m_paintedValid = false;
    m_frameValid = true;
}

// The sums Qt's smooth scaling makes for an enlargement, its fixed point
// steps included: the sky enlarged here is the one Qt's scaler drew, pixel
// for pixel.
std::vector<GlobalAnimatedSkyBackgroundWidget::EnlargeTap>
GlobalAnimatedSkyBackgroundWidget::enlargeTaps(int source, int target)
{
    std::vector<EnlargeTap> taps(size_t(std::max(0, target)));
    qint64 at = 0x8000 * qint64(source) / target - 0x8000;
    const qint64 step = (qint64(source) << 16) / target;
    for (EnlargeTap &tap : taps) {
        const qint64 from = at >> 16;
        tap.from = int(std::max<qint64>(0, from));
        tap.weight = from < 0 || from >= source - 1 ? 0 : uint((at >> 8) & 0xff);
        at += step;
    }
    return taps;
}

void GlobalAnimatedSkyBackgroundWidget::enlargeFrame()
{
    // Qt's scaler made each pixel of the enlargement from four of the
    // frame, mixing them down first, then across; here a row of the frame
    // mixed down is mixed across as it is written.
    constexpr int smoothFactor = kFrameScale / kSmoothPart;
    const int columns = m_frame.width();
    const int rows = m_frame.height();
    const QSize smoothSize(columns * smoothFactor, rows * smoothFactor);
    if (m_smooth.size() != smoothSize) {
        m_smooth = QImage(smoothSize, QImage::Format_RGB32);
        m_tapsAcross = enlargeTaps(columns, smoothSize.width());
        m_tapsDown = enlargeTaps(rows, smoothSize.height());
        // An enlargement by four puts four pixels between two centres of
        // the frame, at quarter steps from two in on: written four at a
        // time. By two, the two pixels between lie a quarter and three
        // quarters of the way, from one in on: each of the two a row of
        // mixes, laid in turn. Any other falls to the taps one by one.
        // Whether the taps put the pixels between two centres at even
        // steps, from half the factor in on, the edges the edge pixels.
        const auto evenSteps = [](const std::vector<EnlargeTap> &taps, int factor) {
            const int edge = factor / 2;
            const int last = int(taps.size()) - 1;
            for (int x = 0; x <= last; ++x) {
                const EnlargeTap &tap = taps[size_t(x)];
                const bool atEdge = x < edge || x > last - edge;
                const auto weight = uint(128 / factor + 256 / factor * ((x - edge) % factor));
                if (atEdge ? tap.weight != 0
                           : tap.from != (x - edge) / factor || tap.weight != weight)
                    return false;
            }
            return true;
        };
        m_quarterSteps = columns > 1 && smoothFactor == 4 && evenSteps(m_tapsAcross, 4);
        m_halfSteps = columns > 1 && smoothFactor == 2 && evenSteps(m_tapsAcross, 2);
    }
    m_downRow.resize(size_t(columns));
    m_stepRows.resize(2 * size_t(std::max(0, columns - 1)));
    for (int y = 0; y < smoothSize.height(); ++y) {
        const EnlargeTap &down = m_tapsDown[size_t(y)];
        const auto *top = reinterpret_cast<const QRgb *>(m_frame.constScanLine(down.from));
        const QRgb *row = top;
        if (down.weight) {
            const auto *bottom
                = reinterpret_cast<const QRgb *>(m_frame.constScanLine(down.from + 1));
            mixRows(top, bottom, down.weight, m_downRow.data(), columns);
            row = m_downRow.data();
        }
        auto *target = reinterpret_cast<QRgb *>(m_smooth.scanLine(y));
        if (m_quarterSteps) {
            // Two at either edge are the edge pixel itself.
            target[0] = target[1] = row[0];
            for (int from = 0; from + 1 < columns; ++from)
                quarterSteps(row[from], row[from + 1], target + 2 + 4 * from);
            target[smoothSize.width() - 2] = target[smoothSize.width() - 1] = row[columns - 1];
        } else if (m_halfSteps) {
            QRgb *const nearer = m_stepRows.data();
            QRgb *const farther = nearer + (columns - 1);
            mixRows(row, row + 1, 64, nearer, columns - 1);
            mixRows(row, row + 1, 192, farther, columns - 1);
            target[0] = row[0];
            for (int from = 0; from + 1 < columns; ++from) {
                target[1 + 2 * from] = nearer[from];
                target[2 + 2 * from] = farther[from];
            }
            target[smoothSize.width() - 1] = row[columns - 1];
        } else {
            for (int x = 0; x < smoothSize.width(); ++x) {
                const EnlargeTap &across = m_tapsAcross[size_t(x)];
                target[x] = across.weight
                    ? mixPixels(row[across.from], row[across.from + 1], across.weight)
                    : row[across.from];
            }
        }
    }
}

void GlobalAnimatedSkyBackgroundWidget::widenFrame()
{
    const QSize full = m_smooth.size() * kSmoothPart;
    if (m_paintedFrame.size() != full)
        m_paintedFrame = QImage(full, QImage::Format_RGB32);
    for (int y = 0; y < full.height(); ++y) {
        widenRow(reinterpret_cast<const QRgb *>(m_smooth.constScanLine(y / kSmoothPart)),
            kSmoothPart, 0, full.width(), reinterpret_cast<QRgb *>(m_paintedFrame.scanLine(y)));
    }
    m_paintedValid = true;
}

bool GlobalAnimatedSkyBackgroundWidget::paintInPlace(const QRegion &region)
{
    // Each frame is painted into the window's whole backing store: writing
    // the widened pixels there from the enlargement at once spares making a
    // widened picture of the whole frame (five megabytes at 1280 by 960)
    // and copying it again. The repaint of the window's backing store hands
    // its image to the widget being painted, and an opaque paint of the
    // region is what the painter's copy would put there. Any other device
    // (a grab's pixmap, a shared painter, a scaled or other kind of image)
    // keeps the painter.
    if (sharedPainter())
        return false;
    QPoint offset;
    QImage *image = KitAnimations::writableFrameImage(redirected(&offset));
    if (!image)
        return false;
    // The repaint redirects a widget's point p to p - offset of the image.
    const QRect inImage = image->rect().translated(offset);
    const QRect inFrame(QPoint(), m_smooth.size() * kSmoothPart);
    const QRect painted = region.boundingRect() & rect();
    if (!inImage.contains(painted) || !inFrame.contains(painted))
        return false;
    for (const QRect &part : region) {
        const QRect area = part & painted;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            widenRow(reinterpret_cast<const QRgb *>(m_smooth.constScanLine(y / kSmoothPart)),
                kSmoothPart, area.left(), area.width(),
                reinterpret_cast<QRgb *>(image->scanLine(y - offset.y()))
                    + (area.left() - offset.x()));
        }
    }
    return true;
}

void GlobalAnimatedSkyBackgroundWidget::paintEvent(QPaintEvent *event)
{
    if (!m_frameValid)
        renderFrame();
    // A frame other than the one laid in place (the two share their
    // pixels until the next is drawn): the window may now show both.
    if (m_shownSmooth.constBits() != m_smooth.constBits())
        m_shownSmoothValid = false;
    // The frame's last row and column lie beyond the widget's edge, so the
    // scaled picture has no darker border. The smooth part of the scaling
    // is done once per frame; the widening of its pixels (which the soft
    // blobs do not show) as they are painted, or once per frame for a
    // paint that copies the widened picture.
    if (paintInPlace(event->region()))
        return;
    if (!m_paintedValid)
        widenFrame();
    QPainter painter(this);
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
