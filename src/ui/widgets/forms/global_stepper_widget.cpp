#include "ui/widgets/forms/global_stepper_widget.h"

#include "device/app_sizes_scaler.h"
#include "ui/theme/app_theme.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {
constexpr qreal kRadius = 30;
constexpr qreal kLineLength = 220;
constexpr qreal kLineThickness = 4;

QFont titleFont(bool active)
{
    return themeText().bodyMedium.withWeight(active ? 700 : 400).font();
}
QFont lineTextFont()
{
    return themeText().bodySmall.font();
}
} // namespace

GlobalStepperWidget::GlobalStepperWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    refreshAccessibleText();
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this, [this] {
        updateGeometry();
        update();
    });
}

void GlobalStepperWidget::setActiveStep(int step)
{
    if (step == m_args.activeStep)
        return;
    m_args.activeStep = step;
    refreshAccessibleText();
    update();
}

void GlobalStepperWidget::refreshAccessibleText()
{
    QStringList titles;
    for (const GlobalStepperStepItem &step : std::as_const(m_args.steps))
        titles << step.title;
    setAccessibleDescription(titles.join(QLatin1String(", ")));
    setAccessibleName(m_args.steps.value(m_args.activeStep).title);
}

GlobalStepperWidget::Geometry GlobalStepperWidget::geometry() const
{
    const qreal f = AppSizesScaler::instance().factor();
    Geometry g { kRadius * f, kLineLength * f, 0, 0, 0 };
    g.textWidth = 2 * g.radius + g.line - 16;
    // The titles centred under the outer steps may reach past the circles.
    qreal widest = 0;
    for (const GlobalStepperStepItem &step : m_args.steps) {
        widest
            = std::max<qreal>(widest, QFontMetrics(titleFont(true)).horizontalAdvance(step.title));
        widest = std::max<qreal>(
            widest, QFontMetrics(lineTextFont()).horizontalAdvance(step.lineText));
    }
    g.margin = std::max<qreal>(0, std::min(widest, g.textWidth) / 2 - g.radius) + 2;
    g.textTop = 2 * g.radius + 8;
    return g;
}

QRectF GlobalStepperWidget::lineTextRect(int index) const
{
    const Geometry g = geometry();
    const qreal centre = g.margin + index * (2 * g.radius + g.line) + g.radius;
    const qreal top = g.textTop + QFontMetrics(titleFont(true)).height() + 4;
    return { centre - g.textWidth / 2, top, g.textWidth,
        qreal(QFontMetrics(lineTextFont()).height()) };
}

QSize GlobalStepperWidget::sizeHint() const
{
    const Geometry g = geometry();
    const int n = int(m_args.steps.size());
    const qreal width = 2 * g.margin + n * 2 * g.radius + std::max(0, n - 1) * g.line;
    const qreal height = g.textTop + QFontMetrics(titleFont(true)).height() + 4
        + QFontMetrics(lineTextFont()).height() + 4;
    return { int(std::ceil(width)), int(std::ceil(height)) };
}

void GlobalStepperWidget::paintEvent(QPaintEvent *)
{
    const ColorTheme &colors = themeColors();
    const Geometry g = geometry();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor faded = colors.primary;
    faded.setAlphaF(0.2f);
    const int active = m_args.activeStep;
    for (int i = 0; i < m_args.steps.size(); ++i) {
        const GlobalStepperStepItem &step = m_args.steps.at(i);
        const qreal left = g.margin + i * (2 * g.radius + g.line);
        const QRectF circle(left, 0, 2 * g.radius, 2 * g.radius);
        if (i + 1 < m_args.steps.size()) {
            const QRectF line(
                circle.right(), g.radius - kLineThickness / 2, g.line, kLineThickness);
            painter.fillRect(line, i < active ? colors.primary : faded);
        }
        const bool reached = i <= active;
        if (reached) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colors.primary);
        } else {
            QPen dotted(colors.primary, 2);
            dotted.setDashPattern({ 3, 1.5 }); // 6 and 3, in units of the pen's width
            painter.setPen(dotted);
            painter.setBrush(colors.surface);
        }
        painter.drawEllipse(circle.adjusted(1, 1, -1, -1));
        const qreal icon = g.radius;
        paintKitIcon(painter,
            QRectF(circle.center() - QPointF(icon / 2, icon / 2), QSizeF(icon, icon)), step.icon,
            reached ? colors.onPrimary : colors.primary);

        const QRectF textBox(circle.center().x() - g.textWidth / 2, g.textTop, g.textWidth,
            QFontMetrics(titleFont(true)).height());
        const QFont title = titleFont(i == active);
        painter.setFont(title);
        painter.setPen(i == active ? colors.primary : themeText().bodyMedium.color);
        painter.drawText(textBox, Qt::AlignHCenter | Qt::AlignTop,
            QFontMetrics(title).elidedText(step.title, Qt::ElideRight, int(g.textWidth)));
        if (i == active) {
            const QFont small = lineTextFont();
            painter.setFont(small);
            painter.setPen(colors.primary);
            const QRectF lineBox = lineTextRect(i);
            painter.drawText(lineBox, Qt::AlignHCenter | Qt::AlignTop,
                QFontMetrics(small).elidedText(step.lineText, Qt::ElideRight, int(g.textWidth)));
        }
    }
}
