/*
 * Draws solid and dashed separator lines and a filled box behind a child widget. Constructors fix
 * the size and layout; the solid lines and the box then ask color() at each paint, so a colour
 * left unset is read from the current theme. followTheme completes this by scheduling a repaint
 * when the theme changes, while the dashed line keeps one given colour and does without it.
 */
#include "ui/display/dividers.h"

#include "ui/theme/app_theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace {
// The widget is the connection's context object, so Qt drops the connection when the widget is
// destroyed.
void followTheme(QWidget *widget)
{
    QObject::connect(&ThemeController::instance(), &ThemeController::themeChanged, widget,
        qOverload<>(&QWidget::update));
}
} // namespace

GlobalHDividerWidget::GlobalHDividerWidget(
    std::optional<QColor> color, int thickness, int indent, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
    , m_indent(indent)
{
    setFixedHeight(thickness);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    followTheme(this);
}

QColor GlobalHDividerWidget::color() const
{
    return m_color.value_or(themeColors().border);
}

void GlobalHDividerWidget::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect().adjusted(m_indent, 0, -m_indent, 0), color());
}

GlobalVDividerWidget::GlobalVDividerWidget(
    std::optional<QColor> color, int width, int height, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
{
    setFixedWidth(width);
    if (height > 0)
        setFixedHeight(height);
    // With no height given the policy must be Expanding, or the line would not stretch with its
    // row: 0 fills the row, 20 stays 20.
    setSizePolicy(QSizePolicy::Fixed, height > 0 ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    followTheme(this);
}

QColor GlobalVDividerWidget::color() const
{
    return m_color.value_or(themeColors().border);
}

void GlobalVDividerWidget::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), color());
}

GlobalDashedSeparatorWidget::GlobalDashedSeparatorWidget(int height, QColor color, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
{
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// For width 10 the count is floor(10 / 4) = 2 and the step (10 - 2) / 1 = 8, giving edges 0 and 8,
// so the last dash ends at 10.
QList<qreal> GlobalDashedSeparatorWidget::dashPositions(qreal width)
{
    constexpr qreal dash = 2;
    const int count = int(std::floor(width / 4));
    QList<qreal> positions;
    // Widths from 4 to under 8 give one dash, which would divide by zero in the spread below.
    // Under 4 the count is 0 and the list stays empty.
    if (count == 1) {
        positions.append(0);
        return positions;
    }
    // Even spread with the first dash at the start and the last at the end.
    for (int i = 0; i < count; ++i)
        positions.append(i * (width - dash) / (count - 1));
    return positions;
}

void GlobalDashedSeparatorWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The 2 drawn here has to equal dash in dashPositions, or the last dash no longer ends at the
    // right edge.
    for (qreal x : dashPositions(width()))
        painter.fillRect(QRectF(x, 0, 2, height()), m_color);
}

GlobalContentBoxWidget::GlobalContentBoxWidget(QWidget *child, Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    auto *column = new QVBoxLayout(this);
    const int padding = m_args.dense ? 4 : 14;
    column->setContentsMargins(padding, padding, padding, padding);
    column->addWidget(child);
    followTheme(this);
}

QColor GlobalContentBoxWidget::color() const
{
    return m_args.color ? m_args.color() : themeColors().border;
}

void GlobalContentBoxWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    const qreal radius = m_args.radius;
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    if (m_args.flatBottom) {
        QPainterPath bottom;
        bottom.addRect(QRectF(r.left(), r.center().y(), r.width(), r.height() / 2));
        // The lower half covers the two bottom curves. A union is needed because a path fills
        // odd-even by default: adding the rectangle to the same path would leave the overlap
        // empty.
        path = path.united(bottom);
    }
    painter.fillPath(path, color());
}
