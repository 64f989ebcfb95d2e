#include "shell/frame/app_bar_clock_widget.h"

#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/dialogs/window_backdrop.h"
#include "ui/fields/global_calendar_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_popover.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <utility>

std::pair<QString, QString> formattedDate(const QDateTime &date)
{
    const QString datePart = t().week() + QLatin1Char(' ')
        + QString::number(date.date().weekNumber()) + QStringLiteral(", ") + formatDateLong(date);
    const QTime time = date.time();
    const auto two
        = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    const QString timePart = two(time.hour()) + QLatin1Char(':') + two(time.minute())
        + QLatin1Char(':') + two(time.second());
    return { datePart, timePart };
}

AppBarClockWidget::AppBarClockWidget(std::function<QDateTime()> now, QWidget *parent)
    : KitPressable({}, parent)
    , m_now(now ? std::move(now) : [] { return QDateTime::currentDateTime(); })
    , m_datePart(new QLabel(this))
    , m_timePart(new QLabel(this))
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("appBarClock"));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // Opaque over the window's own background, so that each second repaints
    // the clock's rectangle alone rather than every layer of the window
    // beneath its labels.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setOnPressed([this] { showCalendar(); });
    for (QLabel *label : { m_datePart, m_timePart }) {
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        setTextStyle(label, TextStyleRole::bodyLarge);
    }
    m_datePart->setObjectName(QStringLiteral("appBarClockDate"));
    m_timePart->setObjectName(QStringLiteral("appBarClockTime"));
    QFont bold = m_timePart->font();
    bold.setWeight(QFont::DemiBold);
    m_timePart->setFont(bold);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(m_datePart);
    row->addWidget(m_timePart);
    // The time's label keeps one size whatever the digits: a label that
    // may change size asks every layout up to the window to run again,
    // and the time's changed each second on a till left alone.
    m_timePart->installEventFilter(this);
    fitTimePart();
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &AppBarClockWidget::tick);
    tick();
}

void AppBarClockWidget::fitTimePart()
{
    const QFontMetrics metrics(m_timePart->font());
    QChar widest = u'0';
    for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
        if (metrics.horizontalAdvance(digit) > metrics.horizontalAdvance(widest))
            widest = digit;
    }
    const QString longest
        = QString(2, widest) + u':' + QString(2, widest) + u':' + QString(2, widest);
    // The label's own measure of its widest time, so it sits as before.
    const QString shown = m_timePart->text();
    m_timePart->setMinimumSize(0, 0);
    m_timePart->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_timePart->setText(longest);
    const QSize fitted = m_timePart->sizeHint();
    m_timePart->setText(shown);
    m_timePart->setFixedSize(fitted);
}

bool AppBarClockWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The style sheet sets the label's font when it is polished, and again
    // in touch mode.
    if (watched == m_timePart && event->type() == QEvent::FontChange)
        fitTimePart();
    return KitPressable::eventFilter(watched, event);
}

void AppBarClockWidget::showEvent(QShowEvent *event)
{
    KitPressable::showEvent(event);
    tick();
    m_timer->start();
}

void AppBarClockWidget::hideEvent(QHideEvent *event)
{
    KitPressable::hideEvent(event);
    m_timer->stop();
}

QString AppBarClockWidget::text() const
{
    return m_datePart->text() + QLatin1Char(' ') + m_timePart->text();
}

bool AppBarClockWidget::isTicking() const
{
    return m_timer->isActive();
}

void AppBarClockWidget::tick()
{
    m_date = m_now();
    render();
    // A dialog's veil over the window shows the clock as it stands, not as
    // it stood when the dialog opened.
    GlobalDialog::backdropPartChanged(this);
}

void AppBarClockWidget::render()
{
    const auto [datePart, timePart] = formattedDate(m_date);
    m_datePart->setText(datePart + QLatin1Char(','));
    m_timePart->setText(timePart);
    setAccessibleName(datePart + QStringLiteral(", ") + timePart);
}

void AppBarClockWidget::paintEvent(QPaintEvent *)
{
    // The labels draw the text; the clock itself has no face.
}

void AppBarClockWidget::moveEvent(QMoveEvent *event)
{
    KitPressable::moveEvent(event);
    placeChanged();
}

void AppBarClockWidget::resizeEvent(QResizeEvent *event)
{
    KitPressable::resizeEvent(event);
    placeChanged();
}

void AppBarClockWidget::placeChanged()
{
    // A clock that grows or shrinks (a new language's week and day names)
    // leaves its old place in a dialog's veil: the veil takes both in
    // again, or it went on showing the old text's start beside the new
    // ("VeViikko").
    // Taken once the move is over and the labels are laid out at it.
    const QRect now(mapTo(window(), QPoint(0, 0)), size());
    if (m_placed.isValid() && m_placed != now) {
        const bool queued = m_stale.isValid();
        m_stale = m_stale.united(m_placed).united(now);
        if (!queued)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    const QRect stale = std::exchange(m_stale, QRect());
                    if (isVisible())
                        WindowBackdrop::partChanged(window(), stale);
                },
                Qt::QueuedConnection);
    }
    m_placed = now;
}

void AppBarClockWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        render();
    KitPressable::changeEvent(event);
}

void AppBarClockWidget::showCalendar()
{
    auto *calendar
        = new GlobalCalendarWidget({ .initialDate = m_date.date(), .mode = CalendarMode::view });
    GlobalPopover::open(this, calendar, PopoverDirection::bottom);
}
