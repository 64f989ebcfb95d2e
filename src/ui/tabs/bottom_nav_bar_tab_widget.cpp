#include "ui/tabs/bottom_nav_bar_tab_widget.h"

#include "ui/display/animations.h"
#include "ui/focus/focus_moves.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
constexpr int kTabWidth = 136;
constexpr int kTabHeight = 50;
constexpr int kIndicatorHeight = 6;
constexpr int kPulseMs = 600;
// A frame comes about as often as the bar's colour moves by one of a
// channel's 255 steps, at most 10 a second: six steps each way, the
// turning points (full and none) among them. Each frame under an X server
// is a flush and a round trip to it; at 30 a second the pulse alone cost a
// resting till's page more than its whole budget of half a percent of a
// core. A look whose bar differs little from its tab shows every colour of
// its pulse in fewer frames still.
constexpr int kPulseFastestFrameMs = 100;

QColor blended(const QColor &under, const QColor &over)
{
    const qreal a = over.alphaF();
    return QColor::fromRgbF(under.redF() + (over.redF() - under.redF()) * a,
        under.greenF() + (over.greenF() - under.greenF()) * a,
        under.blueF() + (over.blueF() - under.blueF()) * a);
}

// An opaque fill of the image's part of the area.
void fillImage(QImage &image, const QRect &area, QRgb colour)
{
    const QRect target = area.intersected(image.rect());
    const uint pixel = 0xff000000u | colour;
    for (int y = target.top(); y <= target.bottom(); ++y) {
        auto *line = reinterpret_cast<uint *>(image.scanLine(y)) + target.left();
        std::fill_n(line, target.width(), pixel);
    }
}
} // namespace

// ---- FocusedAnimatedTabBarIndicator -------------------------------------------

FocusedAnimatedTabBarIndicator::FocusedAnimatedTabBarIndicator(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("focusedTabIndicator"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedHeight(kIndicatorHeight);
    // It paints the tab's face under its bar itself: a frame of the pulse
    // then repaints its own strip, not the tab and the bar behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    takeLookColours();
    // A look set without a new palette still brings its own colours.
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        &FocusedAnimatedTabBarIndicator::takeLookColours);
}

FocusedAnimatedTabBarIndicator::~FocusedAnimatedTabBarIndicator()
{
    if (m_stripWindow)
        m_stripWindow->removeEventFilter(this);
}

bool FocusedAnimatedTabBarIndicator::isRunning() const
{
    return m_frames != 0;
}

int FocusedAnimatedTabBarIndicator::frameInterval() const
{
    return isRunning() ? m_interval : 0;
}

void FocusedAnimatedTabBarIndicator::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_frames)
        frame();
    else
        QWidget::timerEvent(event);
}

void FocusedAnimatedTabBarIndicator::frame()
{
    // From 1 down to 0 in one pulse, back up to 1 in the next, and so on.
    const qint64 phase = m_since.elapsed() % (2 * kPulseMs);
    const qreal opacity
        = phase < kPulseMs ? 1.0 - qreal(phase) / kPulseMs : qreal(phase - kPulseMs) / kPulseMs;
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    if (showInPlace())
        return;
    // Painted now, from the frame's own timer: a posted update would wake
    // the loop a second time for the same frame.
    repaint();
}

bool FocusedAnimatedTabBarIndicator::showInPlace()
{
    // A frame through the repaint manager cost several times the fill: the
    // update request and paint events through every filter, the walk of
    // the window's widgets for what to paint, the painter's redirection.
    // When the strip lies whole in the window's raster backing store with
    // nothing drawn over it, the frame is the opaque fill the paint would
    // make there, written and flushed as the repaint manager does. Anything
    // above it or cutting it (a dialog's panel or veil in the window, a
    // scroll area's edge, an effect, a mask, a native child) or a window
    // not on screen leaves the frame to the repaint, which knows them all.
    if (!updatesEnabled())
        return false;
    if (!m_stripWindow || m_clearStrip.isEmpty()) {
        const QRect strip = clearStrip();
        if (strip.isEmpty())
            return false;
        watchWindow(window());
        m_clearStrip = strip;
    }
    const QRect strip = m_clearStrip;
    const QRgb shown = shownColor(m_opacity).rgb();
    return KitAnimations::showInWindow(m_stripWindow, strip, [strip, shown](QImage &image) {
        fillImage(image, strip, shown);
        return std::optional<QRegion>(strip);
    });
}

QRect FocusedAnimatedTabBarIndicator::clearStrip() const
{
    // Nothing at all may lie over the strip.
    const auto nothing = [](const QWidget *, const QRect &) { return false; };
    return KitAnimations::areaInWindow(this, rect(), nothing).value_or(QRect());
}

void FocusedAnimatedTabBarIndicator::watchWindow(QWidget *top)
{
    if (m_stripWindow == top)
        return;
    if (m_stripWindow)
        m_stripWindow->removeEventFilter(this);
    top->installEventFilter(this);
    m_stripWindow = top;
}

bool FocusedAnimatedTabBarIndicator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_stripWindow) {
        switch (event->type()) {
        case QEvent::UpdateRequest:
            // The window is about to show something new: the strip is
            // looked at again at the next frame.
            m_clearStrip = QRect();
            break;
        case QEvent::WindowBlocked:
        case QEvent::WindowUnblocked:
            // Queued: the blocking window is counted as shown only once
            // the event has been handled.
            QMetaObject::invokeMethod(
                this, &FocusedAnimatedTabBarIndicator::followWindow, Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool FocusedAnimatedTabBarIndicator::windowShowsFrames() const
{
    const QWidget *top = window();
    if (!top->isActiveWindow())
        return false;
    // A modal window over this one (a dialog that covers the bar, or
    // blocks it with its veil) hides the pulse, active or not.
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::none_of(windows.cbegin(), windows.cend(), [top](const QWidget *other) {
        if (other == top || !other->isVisible() || !other->isModal())
            return false;
        if (other->windowModality() == Qt::ApplicationModal)
            return true;
        for (const QWidget *parent = other->parentWidget(); parent;
             parent = parent->parentWidget()) {
            if (parent->window() == top)
                return true;
        }
        return false;
    });
}

void FocusedAnimatedTabBarIndicator::followWindow()
{
    if (!isVisible())
        return;
    if (!windowShowsFrames()) {
        stopFrames();
        // The frame it stops on is the pulse's full bar.
        if (m_opacity != 1.0) {
            m_opacity = 1.0;
            update();
        }
        return;
    }
    if (!isRunning())
        startFrames();
}

void FocusedAnimatedTabBarIndicator::takeLookColours()
{
    m_fill = color();
    m_face = BottomNavBarTabWidget::faceColor(palette(), true);
}

QColor FocusedAnimatedTabBarIndicator::shownColor(qreal opacity) const
{
    QColor fill = m_fill;
    fill.setAlphaF(fill.alphaF() * opacity);
    return blended(m_face, fill);
}

int FocusedAnimatedTabBarIndicator::intervalForLook() const
{
    const QColor full = shownColor(1.0);
    const QColor none = shownColor(0.0);
    const int levels = std::max({ std::abs(full.red() - none.red()),
        std::abs(full.green() - none.green()), std::abs(full.blue() - none.blue()) });
    if (levels == 0)
        return 0;
    const int frames = std::min(levels, kPulseMs / kPulseFastestFrameMs);
    return kPulseMs / frames;
}

void FocusedAnimatedTabBarIndicator::stopFrames()
{
    if (m_frames != 0)
        killTimer(m_frames);
    m_frames = 0;
    m_interval = 0;
}

void FocusedAnimatedTabBarIndicator::startFrames()
{
    stopFrames();
    takeLookColours();
    if (!windowShowsFrames())
        return;
    const int interval = KitAnimations::enabled() ? intervalForLook() : 0;
    // A bar that looks the same at every opacity has no frames to show.
    if (interval <= 0)
        return;
    m_since.start();
    // On time, so that the frames of a pulse fall on its turning points
    // (full and none), as the interval divides the pulse.
    m_frames = startTimer(interval, Qt::PreciseTimer);
    if (m_frames != 0)
        m_interval = interval;
}

QColor FocusedAnimatedTabBarIndicator::color()
{
    // The focus colour is the primary darkened, which on the default look's
    // dark blue bar is all but the bar's own colour: the focused tab could
    // not be told from the others. The primary itself stands out there as
    // plainly as the partner look's dark accent does on its light bar.
    const ColorTheme &colors = themeColors();
    return colors.themeColor(colors.primaryDark, colors.primary);
}

void FocusedAnimatedTabBarIndicator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_opacity = 1.0;
    watchWindow(window());
    startFrames();
}

void FocusedAnimatedTabBarIndicator::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Another look: its colours ask for another pace.
    if (event->type() == QEvent::PaletteChange && isVisible())
        startFrames();
    if (event->type() == QEvent::ActivationChange)
        followWindow();
}

void FocusedAnimatedTabBarIndicator::hideEvent(QHideEvent *event)
{
    stopFrames();
    m_clearStrip = QRect();
    QWidget::hideEvent(event);
}

void FocusedAnimatedTabBarIndicator::paintEvent(QPaintEvent *event)
{
    // One opaque fill of the colour the bar over its tab's face comes to.
    const QColor shown = shownColor(m_opacity);
    if (fillInPlace(event->region(), shown.rgb()))
        return;
    QPainter painter(this);
    painter.fillRect(rect(), shown);
}

bool FocusedAnimatedTabBarIndicator::fillInPlace(const QRegion &region, QRgb colour) const
{
    // Most of a frame's cost was setting up a painter (its state, the
    // widget's font and palette, the raster engine) for one fill of a few
    // hundred pixels. The repaint of the window's backing store hands its
    // image to the widget being painted; an opaque fill of the region the
    // paint covers is what the painter would have drawn there. Anything
    // else (a shared painter, a pixmap, a scaled or other kind of image)
    // keeps the painter.
    if (sharedPainter())
        return false;
    QPoint offset;
    QImage *image = KitAnimations::writableFrameImage(redirected(&offset));
    if (!image)
        return false;
    // The repaint redirects a widget's point p to p - offset of the image.
    for (const QRect &part : region)
        fillImage(*image, part.intersected(rect()).translated(-offset), colour);
    return true;
}

// ---- BottomNavBarTabWidget ------------------------------------------------------

BottomNavBarTabWidget::BottomNavBarTabWidget(Args args, Action onPressed, QWidget *parent)
    : KitPressable(std::move(onPressed), parent)
    , m_args(std::move(args))
    , m_label(new QLabel(m_args.label, this))
    , m_indicator(new FocusedAnimatedTabBarIndicator(this))
    , m_hasFocus(m_args.autofocus)
{
    setObjectName(QStringLiteral("bottomNavBarTab"));
    setAccessibleName(m_args.label);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(kTabWidth, kTabHeight);
    // The tab paints its label itself, in the bar's text colour: a label
    // inside a button would take the button's colours from the style sheet.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setFont(textStyle(themeText(), TextStyleRole::labelLarge).withWeight(700).font());
    m_label->setFixedWidth(m_label->fontMetrics().horizontalAdvance(m_args.label) + 2);
    m_label->setText(QString());
    auto *row = new QHBoxLayout(this);
    // The focus bar runs along the bottom: the label and what follows it
    // keep clear of it, centred on the tile all the same.
    row->setContentsMargins(4, kIndicatorHeight, 4, kIndicatorHeight);
    row->setSpacing(12);
    row->addStretch();
    row->addWidget(m_label);
    if (m_args.trailing) {
        m_args.trailing->setParent(this);
        row->addWidget(m_args.trailing);
    }
    row->addStretch();
    m_indicator->setGeometry(0, kTabHeight - kIndicatorHeight, kTabWidth, kIndicatorHeight);
    m_indicator->setVisible(m_hasFocus);
    addKeyHandler(this, [this](const QKeyEvent &event) {
        if (wasArrowLeftPressedDown(event)) {
            moveFocusInOrder(this, false);
            return KeyResult::handled;
        }
        if (wasArrowRightPressedDown(event)) {
            moveFocusInOrder(this, true);
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
}

QString BottomNavBarTabWidget::label() const
{
    return m_args.label;
}

void BottomNavBarTabWidget::setAutofocus(bool autofocus)
{
    if (autofocus == m_args.autofocus)
        return;
    m_args.autofocus = autofocus;
    if (autofocus) {
        onFocusChange(true);
        setFocus(Qt::OtherFocusReason);
    } else {
        onFocusChange(false);
    }
}

void BottomNavBarTabWidget::showEvent(QShowEvent *event)
{
    KitPressable::showEvent(event);
    if (m_args.autofocus && !m_autofocused) {
        m_autofocused = true;
        setFocus(Qt::OtherFocusReason);
    }
}

void BottomNavBarTabWidget::keyPressEvent(QKeyEvent *event)
{
    // Only a key-down moves between tabs (the handler above); a held
    // arrow's repeats must not move the focus through the toolkit's button.
    if (isArrowLeft(*event) || isArrowRight(*event)) {
        event->ignore();
        return;
    }
    KitPressable::keyPressEvent(event);
}

void BottomNavBarTabWidget::focusInEvent(QFocusEvent *event)
{
    KitPressable::focusInEvent(event);
    onFocusChange(true);
}

void BottomNavBarTabWidget::focusOutEvent(QFocusEvent *event)
{
    KitPressable::focusOutEvent(event);
    onFocusChange(false);
}

void BottomNavBarTabWidget::onFocusChange(bool focused)
{
    m_hasFocus = focused;
    m_indicator->setGeometry(0, height() - kIndicatorHeight, width(), kIndicatorHeight);
    m_indicator->setVisible(focused);
    m_indicator->raise();
    update();
}

QColor BottomNavBarTabWidget::faceColor(const QPalette &palette, bool focused)
{
    const QColor base = themeColors().primaryDarker;
    if (!focused)
        return base;
    QColor highlight = palette.color(QPalette::Highlight);
    highlight.setAlphaF(0.5);
    return blended(base, highlight);
}

void BottomNavBarTabWidget::paintFace(
    QPainter &painter, const QRect &area, const QPalette &palette, bool focused)
{
    painter.fillRect(area, faceColor(palette, focused));
}

void BottomNavBarTabWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const ColorTheme &colors = themeColors();
    paintFace(painter, rect(), palette(), m_hasFocus);
    painter.setPen(colors.onPrimary);
    painter.setFont(m_label->font());
    painter.drawText(m_label->geometry(), Qt::AlignCenter, m_args.label);
}
