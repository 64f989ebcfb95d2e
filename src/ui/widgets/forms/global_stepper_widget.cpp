/*
 * Lays out and paints a row of step circles joined by lines, with titles below and the active
 * step's text under its title. Size hints, height for width and painting all start from
 * geometry(), which shortens the lines when the width is too small; the title line count then
 * follows from the resulting text width. These paths must use the same fonts, gaps and line count,
 * or the text is painted outside the height that was asked for.
 */
#include "ui/widgets/forms/global_stepper_widget.h"

#include "device/app_sizes_scaler.h"
#include "ui/theme/app_theme.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {
constexpr qreal kRadius = 30;
constexpr qreal kLineLength = 220;
constexpr qreal kShortestLineLength = 24;
constexpr qreal kLineThickness = 4;

QFont titleFont(bool active)
{
    return themeText().bodyMedium.withWeight(active ? 700 : 400).font();
}
QFont lineTextFont()
{
    return themeText().bodySmall.font();
}

// A title wider than its step wraps onto a second line ("Valmistellaan" /
// "lähetettäväksi") rather than being cut; the steps then all take two lines.
int stepperTitleLines(const QList<GlobalStepperStepItem> &steps, qreal width)
{
    // Measured in the bold weight of the active step for all titles, so the line count does not
    // change as the active step moves.
    const QFontMetricsF metrics(titleFont(true));
    for (const GlobalStepperStepItem &step : steps) {
        if (metrics.horizontalAdvance(step.title) > width)
            return 2;
    }
    return 1;
}

// The title in at most two lines of the given width, broken between words;
// what still does not fit is elided at the end of the second line.
QString stepperTitleText(const QString &title, const QFont &font, int width, int lines)
{
    const QFontMetrics metrics(font);
    if (lines < 2 || metrics.horizontalAdvance(title) <= width)
        return metrics.elidedText(title, Qt::ElideRight, width);
    const QStringList words = title.split(u' ', Qt::SkipEmptyParts);
    QString first;
    qsizetype taken = 0;
    while (taken < words.size()) {
        const QString longer = first.isEmpty() ? words[taken] : first + u' ' + words[taken];
        // The first word is taken even when it is too wide, and is elided below. With width 100, a
        // space of 5 and words of 60, 50 and 40, the second word would make 115, so it starts the
        // second line, which needs 95.
        if (!first.isEmpty() && metrics.horizontalAdvance(longer) > width)
            break;
        first = longer;
        ++taken;
    }
    const QString rest = words.mid(taken).join(u' ');
    return metrics.elidedText(first, Qt::ElideRight, width)
        + (rest.isEmpty() ? QString()
                          : QStringLiteral("\n") + metrics.elidedText(rest, Qt::ElideRight, width));
}
} // namespace

GlobalStepperWidget::GlobalStepperWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    // The width may shrink below the hint but not grow past it; the height follows the width
    // because narrow titles wrap.
    QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    refreshAccessibleText();
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this, [this] {
        // A theme can bring other fonts, which changes the size and not just the colours.
        updateGeometry();
        update();
    });
}

void GlobalStepperWidget::refreshAccessibleText()
{
    QStringList titles;
    for (const GlobalStepperStepItem &step : std::as_const(m_args.steps))
        titles << step.title;
    setAccessibleDescription(titles.join(QLatin1String(", ")));
    // value() gives a default item for an index outside the list, so an empty list yields an empty
    // name.
    setAccessibleName(m_args.steps.value(m_args.activeStep).title);
}

GlobalStepperWidget::Geometry GlobalStepperWidget::geometry(qreal width) const
{
    const qreal f = AppSizesScaler::instance().factor();
    // Radius and line length scale with the factor; the small gaps added below are fixed.
    Geometry g { kRadius * f, kLineLength * f, 0, 0, 0 };
    qreal widest = 0;
    for (const GlobalStepperStepItem &step : m_args.steps) {
        widest
            = std::max<qreal>(widest, QFontMetrics(titleFont(true)).horizontalAdvance(step.title));
        widest = std::max<qreal>(
            widest, QFontMetrics(lineTextFont()).horizontalAdvance(step.lineText));
    }
    const auto place = [&g, widest] {
        // The distance between two circle centres less 16, which keeps neighbouring titles apart.
        // At factor 1 and full length this is 60 + 220 - 16 = 264.
        g.textWidth = 2 * g.radius + g.line - 16;
        // The titles centred under the outer steps may reach past the circles.
        g.margin = std::max<qreal>(0, std::min(widest, g.textWidth) / 2 - g.radius) + 2;
    };
    // Must come before the full length is computed, which needs the margin.
    place();
    const int n = int(m_args.steps.size());
    if (n > 1) {
        const qreal full = 2 * g.margin + n * 2 * g.radius + (n - 1) * g.line;
        if (width < full) {
            // Shorter lines narrow the titles too: place twice to settle the margin.
            for (int pass = 0; pass < 2; ++pass) {
                // Three steps at factor 1 with a widest text of 160 have a margin of 160 / 2 - 30
                // + 2 = 52 and a full length of 724. In a width of 600 each line gets (600 - 104 -
                // 180) / 2 = 158. The lower bound keeps a line visible in very narrow widths, and
                // n > 1 keeps the divisor above zero.
                g.line = std::max(
                    kShortestLineLength * f, (width - 2 * g.margin - n * 2 * g.radius) / (n - 1));
                place();
            }
        }
    }
    g.textTop = 2 * g.radius + 8;
    return g;
}

QRectF GlobalStepperWidget::lineTextRect(int index) const
{
    // Uses the current width, so the answer changes when the widget is resized.
    const Geometry g = geometry();
    const qreal centre = g.margin + index * (2 * g.radius + g.line) + g.radius;
    const qreal top = g.textTop
        + stepperTitleLines(m_args.steps, g.textWidth) * QFontMetrics(titleFont(true)).height() + 4;
    return { centre - g.textWidth / 2, top, g.textWidth,
        qreal(QFontMetrics(lineTextFont()).height()) };
}

QSize GlobalStepperWidget::sizeHint() const
{
    return sizeFor(geometry(QWIDGETSIZE_MAX));
}

QSize GlobalStepperWidget::minimumSizeHint() const
{
    // Width 0 drives the lines down to their shortest length.
    return sizeFor(geometry(0));
}

int GlobalStepperWidget::heightForWidth(int width) const
{
    return sizeFor(geometry(width)).height();
}

QSize GlobalStepperWidget::sizeFor(const Geometry &g) const
{
    const int n = int(m_args.steps.size());
    // The max keeps an empty list from subtracting a line.
    const qreal width = 2 * g.margin + n * 2 * g.radius + std::max(0, n - 1) * g.line;
    const qreal height = g.textTop
        + stepperTitleLines(m_args.steps, g.textWidth) * QFontMetrics(titleFont(true)).height() + 4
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
    const int titleLines = stepperTitleLines(m_args.steps, g.textWidth);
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
        // Inset by half the pen's width of 2, so the dotted outline stays inside the circle and
        // the widget's top edge does not cut it.
        painter.drawEllipse(circle.adjusted(1, 1, -1, -1));
        const qreal icon = g.radius;
        paintKitIcon(painter,
            QRectF(circle.center() - QPointF(icon / 2, icon / 2), QSizeF(icon, icon)), step.icon,
            reached ? colors.onPrimary : colors.primary);

        const QRectF textBox(circle.center().x() - g.textWidth / 2, g.textTop, g.textWidth,
            titleLines * QFontMetrics(titleFont(true)).height());
        const QFont title = titleFont(i == active);
        painter.setFont(title);
        painter.setPen(i == active ? colors.primary : themeText().bodyMedium.color);
        // No word-wrap flag is passed: the line break comes from stepperTitleText, measured in the
        // font being drawn.
        painter.drawText(textBox, Qt::AlignHCenter | Qt::AlignTop,
            stepperTitleText(step.title, title, int(g.textWidth), titleLines));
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
