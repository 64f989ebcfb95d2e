/*
 * Places small boxes beside a component as children of its window, and lets a coroutine wait for a
 * popover to end. A GlobalOverlayEntry takes its width and its side of the component when made,
 * then filters the component's events to move along and to hide with it. The field-error box is
 * such an entry around a painted label. openPopoverAndWait opens the popover, publishes it through
 * the shared pointer and stays suspended until PopoverEnd reports the end.
 */
#include "ui/overlay/global_floating_box.h"

#include "l10n/formatting.h"
#include "ui/display/plain_tool_tip.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/forms/themed_text.h"

#include <QCoroSignal>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kRoom = 40;
constexpr int kSide = 2;

// A box in the field-error red with rounded corners.
class ErrorBox : public QWidget {
public:
    explicit ErrorBox(const QString &message)
    {
        setObjectName(QStringLiteral("fieldErrorBox"));
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(4, 4, 4, 4);
        auto *label = new QLabel(message, this);
        // Shown as written, so a message with angle brackets is not taken for rich text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        setTextStyle(label, TextStyleRole::bodySmall);
        setThemedTextColor(label, [] { return themeColors().base; });
        label->setAccessibleName(message);
        column->addWidget(label);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 4, 4);
        painter.fillPath(path, FixedColors::errorRed);
    }
};

// Ends when the popover has closed or is gone.
class PopoverEnd : public QObject {
    Q_OBJECT
public:
    // Two signals lead to one, since the coroutine waits for a single signal: a popover deleted
    // without having closed must not leave it waiting for good.
    explicit PopoverEnd(GlobalPopover *popover)
    {
        connect(popover, &GlobalPopover::closed, this, &PopoverEnd::ended);
        connect(popover, &QObject::destroyed, this, &PopoverEnd::ended);
    }
Q_SIGNALS:
    void ended();
};
} // namespace

int floatingBoxOffset(int componentTop, int componentHeight, int screenHeight)
{
    // On a screen 800 high, a component 50 high with its top at 700 gives 740 against 750, so the
    // box goes below at offset 50. With its top at 711 it is 751 against 750, and the box goes to
    // -40.
    if (componentTop + kRoom > screenHeight - componentHeight)
        return -kRoom;
    return componentHeight;
}

GlobalOverlayEntry::GlobalOverlayEntry(QWidget *component, QWidget *content)
    : QWidget(component->window())
    , m_component(component)
{
    setObjectName(QStringLiteral("globalOverlayEntry"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    content->setParent(this);
    layout->addWidget(content);
    // Measured once: a later change of the component's size does not move the box.
    const QPoint top = component->mapToGlobal(QPoint(0, 0));
    const QScreen *screen = component->screen();
    const int screenHeight = screen ? screen->geometry().height() : component->window()->height();
    m_offset = floatingBoxOffset(top.y(), component->height(), screenHeight);
    // A component 200 wide gives a box of 196, which follow() starts 2 in from the left. The
    // maximum keeps a very narrow component from giving a negative width.
    m_width = std::max(0, component->width() - 2 * kSide);
    setFixedWidth(m_width);
    component->installEventFilter(this);
    hide();
    follow();
}

void GlobalOverlayEntry::follow()
{
    // The box is a child of the window, not of the component, so it can outlive the component; it
    // then stays where it was.
    if (!m_component)
        return;
    // The parent holds the component (its window when the box was made).
    QWidget *holder = parentWidget();
    // mapTo() needs an ancestor to map to, which the holder no longer is once the component has
    // moved to another window.
    if (!holder || !holder->isAncestorOf(m_component))
        return;
    const QPoint at = m_component->mapTo(holder, QPoint(kSide, m_offset));
    // As tall as the content needs at the box's own width: a message that
    // wraps there takes its lines (the natural width would give it one).
    QLayout *column = layout();
    const int height = column && column->hasHeightForWidth() ? column->totalHeightForWidth(m_width)
                                                             : sizeHint().height();
    resize(m_width, height);
    move(at);
    raise();
}

bool GlobalOverlayEntry::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_component) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            follow();
            break;
        // Only hiding is followed; showing the box again is left to its caller.
        case QEvent::Hide:
            hide();
            break;
        default:
            break;
        }
    }
    // The component still gets its events: they are watched here, not taken.
    return QWidget::eventFilter(watched, event);
}

GlobalOverlayEntry *globalOverlayEntry(QWidget *component, QWidget *content)
{
    return new GlobalOverlayEntry(component, content);
}

GlobalOverlayEntry *globalFieldErrorOverlayEntry(QWidget *component, const QString &message)
{
    return new GlobalOverlayEntry(component, new ErrorBox(message));
}

QString pressToCopyTooltipText(const std::optional<QString> &copiedElement)
{
    QString text = t().clickToCopyTooltipMessage();
    // An element "Order Number" adds " order number" to the message.
    if (copiedElement)
        text += u' ' + copiedElement->toLower();
    return text;
}

QString longPressToCopyTooltipText(const std::optional<QString> &copiedElement)
{
    QString text = t().longPressToCopyTooltipMessage();
    if (copiedElement)
        text += u' ' + copiedElement->toLower();
    return text;
}

GlobalTooltip::GlobalTooltip(QWidget *child, const QString &message)
    : SingleChildWidget(child)
{
    setPlainToolTip(this, message);
    // With -1 Qt works out the time on show from the length of the text.
    setToolTipDuration(-1);
}

GlobalTooltip *GlobalTooltip::custom(QWidget *child, const QString &message)
{
    return new GlobalTooltip(child, message);
}

QCoro::Task<> openPopoverAndWait(QWidget *anchor, QWidget *body, PopoverDirection direction,
    std::shared_ptr<QPointer<GlobalPopover>> opened)
{
    // The popover exists only from here on: a close function called while the body was still being
    // built finds no popover to dismiss, and leaves just its value.
    GlobalPopover *popover = GlobalPopover::open(anchor, body, direction);
    *opened = popover;
    // Lives in the coroutine's frame across the wait, and its connections go with it.
    PopoverEnd end(popover);
    co_await qCoro(&end, &PopoverEnd::ended);
}

#include "global_floating_box.moc"
