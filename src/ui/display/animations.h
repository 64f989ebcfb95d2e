#pragma once
// The kit's small animations, and the one switch that turns every one of
// them off: with animations off an animation jumps to its end at once (a
// repeating one stands still at its start), so tests and the screens step
// render the same picture every time.
//
//   KitAnimations::setEnabled(false); // in a test's initTestCase

#include "ui/theme/app_theme.h"

#include <QColor>
#include <QElapsedTimer>
#include <QGraphicsEffect>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class RichTextParagraph;

namespace KitAnimations {
bool enabled();
void setEnabled(bool enabled);
// Runs the animation from its start, or with animations off sets it to its
// end value (and finishes it) at once.
void run(QVariantAnimation *animation);
// The image a frame may write its pixels into itself, in place of a
// painter: the device as a 32-bit raster image at a pixel ratio of 1 (the
// window's backing store a repaint hands a widget, or that store's own
// device), or null for any other device (a pixmap, a scaled or other kind
// of image).
QImage *writableFrameImage(QPaintDevice *device);
// Shows a frame straight in the window's raster backing store, as the
// repaint manager would but without its walk of the widgets: begins a
// paint of `area` (the window's coordinates), hands the store's image to
// `write`, and flushes the region `write` says it changed. False, with
// nothing flushed, where the window is not on screen as a raster store of
// its own size or `write` gives no region (the frame is then the
// repaint's to show).
bool showInWindow(QWidget *window, const QRect &area,
    const std::function<std::optional<QRegion>(QImage &image)> &write);
// The area of `widget` (its own coordinates) in its window's, when the way
// up shows it whole: no widget on the way cuts it (lies partly outside its
// parent) or has an effect, a mask or a native window of its own, and every
// later sibling shown over it on the way (drawn above it) is one
// `mayLieOver` accepts (given the sibling and the area in their parent's
// coordinates). None otherwise.
std::optional<QRect> areaInWindow(const QWidget *widget, QRect area,
    const std::function<bool(const QWidget *above, const QRect &area)> &mayLieOver);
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
        std::optional<int> weight = std::nullopt;
        std::optional<QColor> color = std::nullopt;
    };
    explicit GlobalAnimatedCountUpTextWidget(Args args, QWidget *parent = nullptr);

    void setValue(double value);
    // Repaints the shown figure in another colour (the look changed).
    void setColor(const QColor &color);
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

// What a form over the sky draws (the form and everything in it), kept as
// one picture while the sky moves, so that a new sky frame lays the picture
// over itself rather than repainting every label, field and button of the
// form. Whatever changes the form's looks asks Qt to repaint its part, as
// always, and that part of the picture is drawn afresh then; only the sky's
// own frames, painted with nothing else waiting, reuse the picture.
class GlobalSkyLayerCache : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit GlobalSkyLayerCache(QWidget *layer);

    QWidget *layer() const { return m_layer; }
    // The picture made whole: every part the form repainted since it was
    // last drawn there is drawn afresh. Premultiplied, the form's size.
    const QImage &upToDatePicture();

protected:
    void draw(QPainter *painter) override;
    void sourceChanged(ChangeFlags flags) override;

private:
    void drawAfresh(const QRegion &part);

    QPointer<QWidget> m_layer;
    QImage m_picture;
    QRegion m_drawn; // the part of m_picture that holds what the form drew
    // Set while upToDatePicture has the form render itself into the
    // picture: that paint passes through this effect too.
    bool m_rendering = false;
};

// The slowly moving sky behind the sign-in and device-link screens: soft
// blobs of four colours from the theme's primary towards warm white.
//
// A till waits on these screens for hours, so the sky rests as much as it
// can: it moves one frame in two seconds (its blobs are a window wide and
// circle once in two minutes, so a step shifts a colour by a few shades of
// a blurred gradient; at a frame a second the frames were most of what the
// sign-in page cost at rest), draws each frame small and scales it up (the
// blobs have no edges to lose), lays
// the forms above it as kept pictures (keepLayerAbove), and stands still
// while the window is hidden, minimised, or not active for a while, and with
// animations off. Where nothing but those forms lies over it, a frame is
// laid with them straight into the window's backing store, and only the
// pixels it changed are flushed: the solid parts of a form and most of its
// see-through box keep their pixels from one frame to the next.
class GlobalAnimatedSkyBackgroundWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFrameMs = 2000;
    static constexpr int kPeriodMs = 120000;
    // How long the sky keeps moving in a window that lost activation.
    static constexpr int kInactiveRestMs = 30000;
    // The frame is drawn at this fraction of the widget's size.
    static constexpr int kFrameScale = 8;
    // Of that scale, the part left to each paint (without smoothing): the
    // frame's neighbouring pixels differ by a shade or two, so blocks of
    // four pixels a side lie about a shade apart, and there are a quarter
    // as many pixels to mix as with blocks of two.
    static constexpr int kSmoothPart = 4;

    explicit GlobalAnimatedSkyBackgroundWidget(QWidget *parent = nullptr);

    // P at 80 %, P 30 % towards warm white at 60 %, 70 % towards it at 50 %,
    // and warm white at 40 %.
    static QList<QColor> colors(const QColor &primary);

    // Whether the sky is moving now (its frame timer runs).
    bool isAnimating() const;
    // The point of the two-minute drift shown, 0 to 1.
    double phase() const { return m_phase; }

    // Keeps what the layer (a form above the sky) draws as one picture while
    // the sky moves; the layer owns it. With the sky still, the layer paints
    // as any widget does.
    GlobalSkyLayerCache *keepLayerAbove(QWidget *layer);

    // The next frame, painted at once: what the frame timer calls.
    void showNextFrame();
    // The frame at a point of the drift (0 to 1), painted at once.
    void showFrameAt(double phase);
    // Whether the last frame was shown in the window's backing store
    // itself, no widget repainted.
    bool lastFrameShownInPlace() const { return m_lastInPlace; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchWindow();
    void updateRunning();
    void renderFrame();
    void enlargeFrame();
    void widenFrame();
    bool paintInPlace(const QRegion &region);

    // A kept form over the sky and the part of the sky it lies on (the
    // sky's coordinates), cut to what its holders show of it.
    struct LaidLayer {
        GlobalSkyLayerCache *cache = nullptr;
        QPoint at;
        QRect shown;
    };
    // The kept forms over the sky, or none when anything else draws over
    // it (a widget that is neither a kept form nor a bare holder of them)
    // or something cuts or shapes it.
    std::optional<QList<LaidLayer>> layersOver() const;
    bool showInPlace();

    // Where each pixel of a row (or column) enlarged by Qt's smooth scaling
    // comes from: the pixel `from` and the next one, the next weighing
    // `weight` of 256 (none at either edge).
    struct EnlargeTap {
        int from = 0;
        uint weight = 0;
    };
    static std::vector<EnlargeTap> enlargeTaps(int source, int target);

    QTimer *m_tick;
    QTimer *m_inactiveRest;
    QElapsedTimer m_clock;
    qint64 m_elapsedBeforeMs = 0;
    double m_phase = 0;
    QImage m_frame;
    // The frame smoothly scaled up to a kSmoothPart-th of the widget's
    // size; painted with each pixel widened to a block of that side.
    QImage m_smooth;
    // m_smooth with each pixel widened, made for a paint that cannot write
    // the window's pixels itself (a grab, a render).
    QImage m_paintedFrame;
    bool m_paintedValid = false;
    // How the frame is enlarged, kept while its size holds, and a row of it
    // mixed down on the way.
    std::vector<EnlargeTap> m_tapsAcross;
    std::vector<EnlargeTap> m_tapsDown;
    std::vector<QRgb> m_downRow;
    std::vector<QRgb> m_stepRows;
    // The smooth frame the window shows where only the sky lies, once a
    // frame was laid in place and none painted since.
    QImage m_shownSmooth;
    bool m_shownSmoothValid = false;
    bool m_quarterSteps = false;
    bool m_halfSteps = false;
    bool m_frameValid = false;
    bool m_rested = false; // inactive for longer than kInactiveRestMs
    bool m_lastInPlace = false;
    QPointer<QWidget> m_window;
    QList<QPointer<GlobalSkyLayerCache>> m_layers;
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
