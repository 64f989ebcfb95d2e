/*
 * Draws a partial arc over a faint full ring and advances it by a timer. The widget starts its
 * ticker when shown and stops it when hidden, so a hidden indicator causes no repaints. Each tick
 * only raises the frame number and asks the owner to repaint; the owner's paintEvent then passes
 * that number to paintWorkingIndicator, which keeps no state of its own.
 */
#include "ui/widgets/global_working_indicator_widget.h"

#include "ui/theme/app_theme.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr int kFrameMs = 33;
constexpr int kDegreesPerFrame = 12;
constexpr int kArcDegrees = 100;
} // namespace

void paintWorkingIndicator(
    QPainter &painter, const QRectF &box, const QColor &color, const QColor &track, int frame)
{
    const double side = std::min(box.width(), box.height());
    // The ring is inset by half the stroke so that its outer edge just touches the box: a side of
    // 24 gives a stroke of 3 and a ring 21 across. Below 16 the stroke stays at 2.
    const double stroke = std::max(2.0, side / 8);
    const QRectF ring(box.center().x() - side / 2 + stroke / 2,
        box.center().y() - side / 2 + stroke / 2, side - stroke, side - stroke);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor faint = track;
    faint.setAlphaF(track.alphaF() * 0.3);
    painter.setPen(QPen(faint, stroke));
    painter.drawEllipse(ring);
    painter.setPen(QPen(color, stroke, Qt::SolidLine, Qt::RoundCap));
    // Qt's angles run counter-clockwise in sixteenths of a degree; the arc turns clockwise.
    const int start = 90 - (frame * kDegreesPerFrame) % 360;
    // Frame 0 starts at 90 degrees, the top; frame 1 at 78. Frame 30 is back at 90, about one
    // second later. The negative span makes the arc run clockwise from there.
    painter.drawArc(ring, start * 16, -kArcDegrees * 16);
    painter.restore();
}

WorkingIndicatorTicker::WorkingIndicatorTicker(QWidget *owner)
    // A child of the widget it turns: a ticker that outlived its widget
    // would call update() on freed memory every frame.
    : QObject(owner)
    , m_owner(owner)
{
    m_timer.setInterval(kFrameMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        ++m_frame;
        m_owner->update();
    });
}

void WorkingIndicatorTicker::setRunning(bool running)
{
    // A repeated call with true must not fall through, or the arc would jump back to its first
    // frame.
    if (running == m_timer.isActive())
        return;
    if (running) {
        m_frame = 0;
        m_timer.start();
    } else {
        m_timer.stop();
    }
}

GlobalWorkingIndicatorWidget::GlobalWorkingIndicatorWidget(
    int size, std::optional<QColor> color, QWidget *parent)
    : QWidget(parent)
    , m_size(size)
    , m_color(color)
    , m_ticker(this)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        qOverload<>(&QWidget::update));
}

void GlobalWorkingIndicatorWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF box((width() - m_size) / 2.0, (height() - m_size) / 2.0, m_size, m_size);
    paintWorkingIndicator(painter, box, m_color.value_or(FixedColors::busyIndicator),
        themeColors().primary, m_ticker.frame());
}

void GlobalWorkingIndicatorWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_ticker.setRunning(true);
}

void GlobalWorkingIndicatorWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_ticker.setRunning(false);
}
