#include "features/service/service_order_open/service_order_events_widget.h"

#include "data/support/flows/start_flow.h"
#include "features/service/service_order_open/service_order_open_cubit.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/icons/kit_icons.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace {

const QColor kInternalIcon = QColor::fromRgba(0xFFB06612);
const QColor kInternalBox = QColor::fromRgba(0xFFF7E8D3);

QString bold(const QString &text)
{
    return QStringLiteral("<b>") + text.toHtmlEscaped() + QStringLiteral("</b>");
}

QString normal(const QString &text)
{
    return text.toHtmlEscaped();
}

QString messageTypeLabel(MessageTypeENUM type)
{
    switch (type) {
    case MessageTypeENUM::email:
        return t().email();
    case MessageTypeENUM::sms:
        return QStringLiteral("SMS");
    case MessageTypeENUM::unknown:
        break;
    }
    return {};
}

// The time on its timeline: a line through a dot, the time (with the
// date when not today) and how long ago.
class TimestampWidget final : public QWidget {
public:
    explicit TimestampWidget(const QDateTime &at, QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setFixedWidth(120);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(20, 8, 0, 8);
        column->setSpacing(2);
        column->addStretch();
        const bool today = at.toLocalTime().date() == QDate::currentDate();
        auto *time = new QLabel(today ? formatTime(at) : formatDateTime(at));
        time->setObjectName(QStringLiteral("eventTime"));
        time->setTextFormat(Qt::PlainText);
        time->setAlignment(Qt::AlignCenter);
        time->setWordWrap(true);
        // How long ago changes with the day it is read ("2 months ago" is
        // wider than "3 weeks ago"): a longer one takes a second line.
        auto *ago = new QLabel(timeAgo(at));
        ago->setTextFormat(Qt::PlainText);
        ago->setAlignment(Qt::AlignCenter);
        ago->setWordWrap(true);
        ago->setProperty("role", QStringLiteral("hint"));
        column->addWidget(time);
        column->addWidget(ago);
        column->addStretch();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor line = themeColors().border;
        painter.setPen(QPen(line, 1));
        painter.drawLine(QPointF(8.5, 0), QPointF(8.5, height()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(themeColors().onBackgroundMedium);
        painter.drawEllipse(QRectF(4.5, height() / 2.0 - 4, 8, 8));
    }
};

QWidget *entryWidget(const ServiceOrderEventModel &event)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("serviceOrderEvent"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(new TimestampWidget(event.createdAt));

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(6);
    auto *head = new QHBoxLayout;
    head->setSpacing(8);
    auto *text = new QLabel(ServiceOrderEventsWidget::entryText(event));
    text->setObjectName(QStringLiteral("eventText"));
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setAccessibleName(QTextDocumentFragment::fromHtml(text->text()).toPlainText());
    head->addWidget(text, 1);
    const bool isPublic = event.visibility == VisibilityENUM::public_;
    auto *eye = new KitIconWidget(isPublic ? KitIcon::visibility : KitIcon::visibilityOff, 18);
    eye->setColor(isPublic ? themeColors().accent : kInternalIcon);
    eye->setAccessibleName(label(event.visibility));
    head->addWidget(eye, 0, Qt::AlignTop);
    for (const ServiceEventNotification &notification : event.notifications) {
        auto *chipBody = new QWidget;
        auto *chipRow = new QHBoxLayout(chipBody);
        chipRow->setContentsMargins(0, 0, 0, 0);
        chipRow->setSpacing(4);
        chipRow->addWidget(new KitIconWidget(KitIcon::notifications, 12));
        auto *name = new QLabel(messageTypeLabel(notification.type));
        name->setTextFormat(Qt::PlainText);
        chipRow->addWidget(name);
        head->addWidget(new GlobalChipWidget(chipBody, {}), 0, Qt::AlignTop);
    }
    column->addLayout(head);
    if (!event.note.isEmpty()) {
        auto *note = new QLabel(event.note);
        note->setObjectName(QStringLiteral("eventNote"));
        note->setTextFormat(Qt::PlainText);
        note->setWordWrap(true);
        note->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // At most three lines.
        note->setMaximumHeight(note->fontMetrics().lineSpacing() * 3 + 16);
        note->setContentsMargins(8, 8, 8, 8);
        note->setAutoFillBackground(true);
        QPalette palette = note->palette();
        QColor publicBox = themeColors().accent;
        publicBox.setAlphaF(0.15);
        palette.setColor(QPalette::Window, isPublic ? publicBox : kInternalBox);
        palette.setColor(QPalette::WindowText, QColor(Qt::black));
        note->setPalette(palette);
        column->addWidget(note);
    }
    layout->addWidget(body, 1);
    return row;
}

} // namespace

ServiceOrderEventsWidget::ServiceOrderEventsWidget(ServiceOrderOpenCubit *cubit, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
{
    setObjectName(QStringLiteral("serviceOrderEvents"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    connect(cubit, &CubitBase::stateChanged, this, [this] { render(); });
    render();
}

QString ServiceOrderEventsWidget::entryText(const ServiceOrderEventModel &event)
{
    // Whole sentences with the names and statuses in bold: German puts the
    // verb last ("hat den Status von … auf … geändert").
    const QString name = messageArgument(0);
    if (event.isStatusChange()) {
        return messageMarkup(
            t().serviceOrderEventStatusChanged(name, messageArgument(1), messageArgument(2)),
            { bold(event.createdBy), bold(event.previousEvent->serviceStatusName),
                bold(event.serviceStatusName) });
    }
    if (event.isRegistration()) {
        return messageMarkup(t().serviceOrderEventRegistered(name, messageArgument(1)),
            { bold(event.createdBy), bold(*event.storeName) });
    }
    if (event.visibility == VisibilityENUM::report) {
        return bold(event.createdBy)
            + normal(event.previousEvent && event.previousEvent->isStatusChange()
                    ? t().serviceOrderEventAddedFinalReportSuffix()
                    : t().serviceOrderEventAddedReportSuffix());
    }
    return messageMarkup(t().serviceOrderEventAddedNote(name), { bold(event.createdBy) });
}

void ServiceOrderEventsWidget::render()
{
    const auto &events = m_cubit->state().events;
    // Rebuilt only when the history itself changed.
    if (m_shown && *m_shown == events)
        return;
    m_shown = events;
    delete m_body;
    m_body = nullptr;
    if (events.isError()) {
        auto *error = GlobalErrorWidget::retry(
            [cubit = m_cubit] { startFlow(cubit, cubit->onRetryServiceEvents()); },
            t().somethingWentWrong(), { .subtitle = events.error, .showIcon = false });
        error->setObjectName(QStringLiteral("serviceOrderEventsError"));
        m_body = error;
    } else if (!events.isComplete()) {
        auto *working = new QWidget;
        auto *center = new QVBoxLayout(working);
        center->addStretch();
        center->addWidget(new GlobalWorkingIndicatorWidget(50), 0, Qt::AlignCenter);
        center->addStretch();
        m_body = working;
    } else {
        auto *scroll = new QScrollArea;
        // No Tab stop of its own, which would show nothing: the focus moving
        // through what it holds scrolls it.
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setObjectName(QStringLiteral("serviceOrderEventsList"));
        scroll->setAccessibleName(t().history());
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto *list = new QWidget;
        auto *column = new QVBoxLayout(list);
        column->setContentsMargins(20, 0, 20, 20);
        column->setSpacing(0);
        for (const auto &event : *events.data)
            column->addWidget(entryWidget(event));
        column->addStretch();
        scroll->setWidget(list);
        m_body = scroll;
    }
    m_column->addWidget(m_body);
}
