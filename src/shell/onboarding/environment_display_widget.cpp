/*
 * Draws a small coloured pill that names the backend kind of a device link, or takes no room when
 * that kind is not among the shown ones. The constructor and setEnvironment() both go through
 * apply(), which settles visibility, accessible name and size; sizeHint() and paintEvent() then
 * rely on the flag it set.
 */
#include "shell/onboarding/environment_display_widget.h"

#include "ui/theme/app_theme.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kHeight = 24;
constexpr int kPadding = 10;
} // namespace

EnvironmentDisplayWidget::EnvironmentDisplayWidget(
    EnvironmentENUM environment, QList<EnvironmentENUM> shownEnvironments, QWidget *parent)
    : QWidget(parent)
    , m_environment(environment)
    , m_shownEnvironments(std::move(shownEnvironments))
{
    setObjectName(QStringLiteral("environmentDisplay"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    apply();
}

void EnvironmentDisplayWidget::setEnvironment(EnvironmentENUM environment)
{
    if (environment == m_environment)
        return;
    m_environment = environment;
    apply();
}

void EnvironmentDisplayWidget::apply()
{
    // Must come first: sizeHint() below reads m_shown and gives 0 by 0 while it is false.
    m_shown = m_shownEnvironments.contains(m_environment);
    setAccessibleName(m_shown ? label(m_environment) : QString());
    if (m_shown)
        setFixedSize(sizeHint());
    else
        setFixedSize(0, 0);
    updateGeometry();
    update();
}

QString EnvironmentDisplayWidget::label(EnvironmentENUM environment)
{
    switch (environment) {
    case EnvironmentENUM::production:
        return QStringLiteral("Production");
    case EnvironmentENUM::stage:
        return QStringLiteral("Stage");
    case EnvironmentENUM::developer:
        return QStringLiteral("Developer");
    // There is no default label, so a compiler that checks switches over enums can point out a
    // kind added later. A value outside the list also ends as "Unknown".
    case EnvironmentENUM::unknown:
        break;
    }
    return QStringLiteral("Unknown");
}

QColor EnvironmentDisplayWidget::color(EnvironmentENUM environment)
{
    return environment == EnvironmentENUM::production ? themeColors().primary : FixedColors::orange;
}

QSize EnvironmentDisplayWidget::sizeHint() const
{
    if (!m_shown)
        return { 0, 0 };
    // The same font as in paintEvent(); if the two differ, the text no longer fits the pill. A
    // word 60 pixels wide gives 60 + 2 * 10 = 80 by 24.
    QFont font = this->font();
    font.setPixelSize(12);
    font.setWeight(QFont::DemiBold);
    return { QFontMetrics(font).horizontalAdvance(label(m_environment)) + 2 * kPadding, kHeight };
}

void EnvironmentDisplayWidget::paintEvent(QPaintEvent *)
{
    if (!m_shown)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the smoothed edge inside the widget. At a height of 24 the box is
    // 23 high and the corner radius 11.5, which makes the ends round.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath pill;
    pill.addRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.fillPath(pill, color(m_environment));
    QFont font = this->font();
    font.setPixelSize(12);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, label(m_environment));
}
