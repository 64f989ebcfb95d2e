/*
 * Lets the user pick a delivery timeslot from a week view in a dialog. The button's press starts a
 * coroutine that opens the dialog, waits for its result and hands a choice to the callback. The
 * dialog owns the cubit and shares it with the list: the list asks it for weeks and redraws on its
 * state changes, while the dialog turns the same changes into the loading overlay and the error
 * banner. Tapping a row closes the dialog with that day and timeslot. The dialog has to listen to
 * the cubit before the list is built, because building the list already starts the first load.
 */
#include "features/orders/order_delivery/timeslot_list_dialog.h"

#include "data/support/dates/date_utils.h"
#include "data/support/flows/start_flow.h"
#include "features/paging/global_list_item.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/key_router.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/kit_icon_button.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Plain text is forced because QLabel otherwise guesses the format, and a timeslot name containing
// markup would be rendered instead of shown as written.
QLabel *timeslotLabel(const QString &text, TextStyleRole role = TextStyleRole::bodyMedium)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, role);
    return label;
}

// A week box: pressed by the pointer only.
class WeekBox : public QWidget {
public:
    // An inactive box keeps its place and its week text, but with the plain surface colour, a
    // disabled label and an arrow cursor.
    WeekBox(const QString &text, bool chevronFirst, KitIcon chevron, bool active,
        std::function<void()> onTap)
        : m_onTap(std::move(onTap))
        , m_active(active)
    {
        setFocusPolicy(Qt::NoFocus);
        setCursor(active ? Qt::PointingHandCursor : Qt::ArrowCursor);
        setAccessibleName(text);
        setProperty("active", active);
        // A plain QWidget paints its palette's Window colour only with this on; without it the
        // active colour set below might not show.
        setAutoFillBackground(true);
        QPalette look = palette();
        look.setColor(
            QPalette::Window, active ? themeColors().primaryBright() : themeColors().surface);
        setPalette(look);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(12, 8, 12, 8);
        row->setSpacing(4);
        // The chevron is decoration: its handler is empty, and being transparent for the mouse
        // lets a click on it land on the box.
        auto *icon = new KitIconButton(chevron, 20, true, [] {});
        icon->setFocusPolicy(Qt::NoFocus);
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        QLabel *label = timeslotLabel(text, TextStyleRole::labelLarge);
        if (!active)
            label->setEnabled(false);
        if (chevronFirst)
            row->addWidget(icon);
        row->addWidget(label);
        if (!chevronFirst)
            row->addWidget(icon);
    }

protected:
    // Acts on release inside the box, so pressing and then dragging off it cancels the tap.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (m_active && event->button() == Qt::LeftButton && rect().contains(event->pos())
            && m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
    bool m_active;
};

QString weekText(int number)
{
    return t().week() + u' ' + QString::number(number);
}

} // namespace

TimeslotListItemWidget::TimeslotListItemWidget(
    const DeliveryProviderMethodTimeslotResponseSchema &timeslot, std::function<void()> onTap,
    bool isSelected, bool autofocus, QWidget *parent)
    : QWidget(parent)
{
    auto *body = new QWidget;
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    auto *left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(timeslotLabel(timeslot.name, TextStyleRole::titleSmall));
    left->addWidget(timeslotLabel(timeslot.startTime + QStringLiteral(" - ") + timeslot.endTime));
    row->addLayout(left, 1);
    if (isSelected) {
        auto *check = new KitIconButton(KitIcon::checkCircle, 24, true, [] {});
        check->setFocusPolicy(Qt::NoFocus);
        check->setColor([] { return QColor(0xFF089F3F); });
        check->setObjectName(QStringLiteral("timeslotSelectedMark"));
        row->addWidget(check);
    }
    // The count comes as rich text, so this label is made by hand rather than by timeslotLabel(),
    // which would show the tags.
    auto *bookings
        = new QLabel(countedRichText(&AppLocalizations::deliveryCount, timeslot.deliveryCount));
    bookings->setTextFormat(Qt::RichText);
    setTextStyle(bookings, TextStyleRole::bodyMedium);
    bookings->setObjectName(QStringLiteral("timeslotBookings"));
    row->addWidget(bookings);
    m_item
        = new GlobalListItem({ .body = body, .onTap = std::move(onTap), .autofocus = autofocus });
    // Name and times sit in separate labels inside the body, so the row gets one joined name for
    // screen readers, such as "Morning 08:00 - 12:00".
    m_item->setAccessibleName(
        timeslot.name + u' ' + timeslot.startTime + QStringLiteral(" - ") + timeslot.endTime);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_item);
}

// Strictly later than the current week's start: if this week starts on the 10th, the 10th gives
// false and the 17th gives true. Both the previous box and the left arrow key go by this test, so
// they stay in step.
bool TimeslotDateSelectorWidget::previousAllowed(const QDateTime &weekStart)
{
    return weekStart > localStartOfWeek(localNow());
}

// Drawn for one fixed week: the boxes capture weekStart by value and only report the neighbouring
// week. Showing another week takes a new selector, which TimeslotListWidget makes on every render.
TimeslotDateSelectorWidget::TimeslotDateSelectorWidget(
    QDateTime weekStart, std::function<void(QDateTime)> onWeekChanged, QWidget *parent)
    : QWidget(parent)
{
    const int number = weekStart.date().weekNumber();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 20, 20, 20);
    const bool allowed = previousAllowed(weekStart);
    // The number is taken from the date seven days earlier, not from number - 1, because week
    // numbers restart. From 30 December 2024, which is in week 1, it gives 23 December and week
    // 52, where subtracting would give 0.
    auto *previous = new WeekBox(weekText(weekStart.date().addDays(-7).weekNumber()), true,
        KitIcon::chevronLeft, allowed,
        [onWeekChanged, weekStart] { onWeekChanged(localPreviousWeekStart(weekStart)); });
    previous->setObjectName(QStringLiteral("timeslotPreviousWeek"));
    m_previous = previous;
    row->addWidget(previous);
    row->addStretch(1);
    // The title is rich text for the bold week number, so the inserted texts are escaped. The
    // three-argument arg() fills the places in one pass, so a percent sign in one text is not
    // taken for a place marker.
    auto *title = new QLabel(
        QStringLiteral("<b>%1:</b> %2 - %3")
            .arg(weekText(number).toHtmlEscaped(), formatFullDate(weekStart).toHtmlEscaped(),
                formatFullDate(*endOfWeek(weekStart)).toHtmlEscaped()));
    title->setTextFormat(Qt::RichText);
    title->setObjectName(QStringLiteral("timeslotWeekTitle"));
    setTextStyle(title, TextStyleRole::bodyLarge);
    row->addWidget(title);
    row->addStretch(1);
    auto *next = new WeekBox(weekText(weekStart.date().addDays(7).weekNumber()), false,
        KitIcon::chevronRight, true,
        [onWeekChanged, weekStart] { onWeekChanged(localNextWeekStart(weekStart)); });
    next->setObjectName(QStringLiteral("timeslotNextWeek"));
    m_next = next;
    row->addWidget(next);
}

// The last step, goToWeek(), already renders, so the column, the key handler and the state
// connection have to be in place before it. The cubit is borrowed and must stay alive as long as
// this widget uses it.
TimeslotListWidget::TimeslotListWidget(ListTimeslotsCubit *cubit, QString deliveryProviderMethodUid,
    QString deliveryProviderUid, std::optional<SelectedTimeslot> selected,
    std::function<void(SelectedTimeslot)> onChosen, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_method(std::move(deliveryProviderMethodUid))
    , m_provider(std::move(deliveryProviderUid))
    , m_selected(std::move(selected))
    , m_onChosen(std::move(onChosen))
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *inner = new QWidget;
    m_column = new QVBoxLayout(inner);
    m_column->setContentsMargins(0, 0, 8, 0);
    scroll->setWidget(inner);
    outer->addWidget(scroll);
    // Plain arrow presses step the week; with a modifier, or on key release, the event is passed
    // on. A left arrow in the current week also falls through as ignored.
    addKeyHandler(this, [this](const QKeyEvent &event) {
        if (event.type() != QEvent::KeyPress || event.modifiers() != Qt::NoModifier)
            return KeyResult::ignored;
        if (event.key() == Qt::Key_Right) {
            goToWeek(localNextWeekStart(m_weekStart));
            return KeyResult::handled;
        }
        if (event.key() == Qt::Key_Left
            && TimeslotDateSelectorWidget::previousAllowed(m_weekStart)) {
            goToWeek(localPreviousWeekStart(m_weekStart));
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
    connect(m_cubit, &CubitBase::stateChanged, this, [this] { render(); });
    // Opens on the week of the timeslot already chosen, or on the current week without one.
    goToWeek(localStartOfWeek(m_selected ? m_selected->date : localNow()));
}

// m_weekStart is set first because render() reads it, and a state change from the load calls
// render() as well. The render() here is also what draws a frozen cubit's week, since its load
// returns without changing the state.
void TimeslotListWidget::goToWeek(const QDateTime &weekStart)
{
    m_weekStart = weekStart;
    startFlow(m_cubit, m_cubit->loadTimeslotsForWeek(m_method, m_provider, weekStart));
    render();
}

// Rebuilds the whole content, selector included, from m_weekStart and the cubit's state, and swaps
// it in at the end. Nothing is updated in place, so widgets from an earlier render must not be
// kept.
void TimeslotListWidget::render()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(
        new TimeslotDateSelectorWidget(m_weekStart, [this](QDateTime next) { goToWeek(next); }));
    QList<TimeslotListItemWidget *> rows;
    const auto &week = m_cubit->state().timeslots;
    if (week.isInProgress()) {
        // Nothing while the week loads: the overlay shows.
    } else if (week.data && !week.data->isEmpty()) {
        struct Shown {
            QDateTime day;
            DeliveryProviderMethodTimeslotResponseSchema slot;
            bool selected;
        };
        // Timeslots are filtered into a flat list before any widget is made. A day whose timeslots
        // have all begun then leaves no header behind, and whether a chosen row is among them is
        // known before the first row is built.
        QList<Shown> shown;
        for (auto day = week.data->constBegin(); day != week.data->constEnd(); ++day) {
            for (const auto &slot : day.value()) {
                if (isTimeInPast(day.key(), slot.startTime))
                    continue;
                // The day is compared as well as the uid, so the same uid listed under another day
                // is not marked as chosen.
                const bool selected = m_selected && m_selected->date == day.key()
                    && m_selected->timeslot.deliveryProviderMethodTimeslotUid
                        == slot.deliveryProviderMethodTimeslotUid;
                shown << Shown { day.key(), slot, selected };
            }
        }
        const bool anySelected
            = std::any_of(shown.begin(), shown.end(), [](const Shown &s) { return s.selected; });
        // The map is ordered by day, so rows of one day are adjacent and a header is due whenever
        // the day changes. It starts out invalid, which gives the first day a header without a gap
        // above: two rows on the 10th and one on the 11th make two headers and one gap.
        QDateTime header;
        for (const Shown &s : std::as_const(shown)) {
            if (s.day != header) {
                if (header.isValid())
                    column->addSpacing(20);
                header = s.day;
                column->addWidget(
                    timeslotLabel(isDateToday(s.day) ? t().today() : formatFullDate(s.day),
                        TextStyleRole::titleMedium));
            }
            // The row's handler keeps its own copy, as the flat list ends with this call and the
            // cubit's week may be replaced before the tap.
            const SelectedTimeslot chosen { s.day, s.slot };
            auto *row = new TimeslotListItemWidget(
                s.slot,
                [this, chosen] {
                    if (m_onChosen)
                        m_onChosen(chosen);
                },
                s.selected, false);
            // Marks one row for the focus: with rows A, B and C and B chosen, B is marked; with
            // none chosen it is A, since the row list is empty only then.
            row->setProperty("autofocusRow", anySelected ? s.selected : rows.isEmpty());
            rows << row;
            column->addWidget(row);
        }
    } else {
        QLabel *none = timeslotLabel(t().noTimeslotsAvailable().trimmed());
        none->setAlignment(Qt::AlignCenter);
        none->setObjectName(QStringLiteral("timeslotsNone"));
        column->addSpacing(40);
        column->addWidget(none);
    }
    column->addStretch(1);
    // The old content is gone from view at once but deleted later, because this call may come from
    // a mouse release in one of its own week boxes. Deleting it here would destroy that box while
    // its handler is still running.
    if (m_content) {
        m_column->removeWidget(m_content);
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = content;
    // The row pointers belong to the content just swapped in; a list taken from rows() earlier
    // points to rows due for deletion.
    m_rows = rows;
    m_column->addWidget(content);
    content->show();
    // The chosen row (or the first) takes the focus once drawn.
    for (TimeslotListItemWidget *row : std::as_const(m_rows)) {
        if (row->property("autofocusRow").toBool()) {
            // The row is the timer's context, so if another render deletes it first, the call is
            // dropped.
            QTimer::singleShot(0, row, [row] { row->listItem()->setFocus(Qt::OtherFocusReason); });
            break;
        }
    }
}

// The delegated constructor runs first and sets up the listener. A new cubit has no valid week
// start, so nothing is built there, and the list is built here with the real uids.
TimeslotListDialog::TimeslotListDialog(TimeslotRepository &repository,
    QString deliveryProviderMethodUid, QString deliveryProviderUid,
    std::optional<SelectedTimeslot> selected, QWidget *parent)
    : TimeslotListDialog(new ListTimeslotsCubit(repository), std::move(selected), parent)
{
    build(std::move(deliveryProviderMethodUid), std::move(deliveryProviderUid));
}

TimeslotListDialog::TimeslotListDialog(
    ListTimeslotsCubit *cubit, std::optional<SelectedTimeslot> selected, QWidget *parent)
    : GlobalDialog({ .title = t().timeslot(), .width = 700, .closable = true }, parent)
    , m_cubit(cubit)
    , m_selected(std::move(selected))
{
    setObjectName(QStringLiteral("timeslotListDialog"));
    m_cubit->setParent(this);
    // Works on transitions: the overlay is hidden only when a load has just ended, and the banner
    // appears when the error is new, not at every later change of a failed state.
    cubit->listen(
        this, [this](const ListTimeslotsState &previous, const ListTimeslotsState &current) {
            if (current.timeslots.isInProgress())
                GlobalLoadingOverlayWidget::of(this).show();
            else if (previous.timeslots.isInProgress())
                GlobalLoadingOverlayWidget::of(this).hide();
            if (current.timeslots.isError() && !previous.timeslots.isError())
                GlobalBanner::showErrorBanner(
                    current.timeslots.error.value_or(t().somethingWentWrong()));
        });
    // A valid week start means the state came filled in. The empty uids do no harm with a frozen
    // cubit, whose load returns before using them.
    if (m_cubit->state().weekStart.isValid())
        build({}, {});
}

// The cubit is a child of the dialog, so it is deleted by the base destructor after this body and
// can still be closed here.
TimeslotListDialog::~TimeslotListDialog()
{
    m_cubit->close();
}

// Builds the list once; a second call returns at once and its uids are ignored.
void TimeslotListDialog::build(QString deliveryProviderMethodUid, QString deliveryProviderUid)
{
    if (m_list)
        return;
    m_list = new TimeslotListWidget(m_cubit, std::move(deliveryProviderMethodUid),
        std::move(deliveryProviderUid), m_selected,
        [this](SelectedTimeslot chosen) { closeWith(std::move(chosen)); });
    // Sizes the list to the window it opens over: a height of 1000 gives 800 - 120 = 680. Without
    // a parent it falls back to 520.
    if (QWidget *window = parentWidget() ? parentWidget()->window() : nullptr)
        m_list->setMinimumHeight(int(window->height() * 0.8) - 120);
    else
        m_list->setMinimumHeight(520);
    setContent(m_list);
}

// The cubit keeps a reference to the repository, so the repository must outlive the dialog, not
// just this call.
QCoro::Task<std::optional<SelectedTimeslot>> TimeslotListDialog::open(QWidget *context,
    TimeslotRepository &repository, QString deliveryProviderMethodUid, QString deliveryProviderUid,
    std::optional<SelectedTimeslot> selected)
{
    auto *dialog = new TimeslotListDialog(repository, std::move(deliveryProviderMethodUid),
        std::move(deliveryProviderUid), std::move(selected), context);
    co_return co_await GlobalDialog::awaitResult<SelectedTimeslot>(dialog);
}

TimeslotListButton::TimeslotListButton(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *button
        = new GlobalButtonText({ .label = t().showAvailableTimeslots() }, [this] { press(); });
    button->setObjectName(QStringLiteral("timeslotListButton"));
    layout->addWidget(button, 0, Qt::AlignLeft);
}

namespace {

// Over the window: the button goes with the section it sits in, which is
// rebuilt while the week view is open.
QCoro::Task<> pickTimeslot(QPointer<QWidget> window, TimeslotListButton::Args args)
{
    if (!window)
        co_return;
    const std::optional<SelectedTimeslot> chosen
        = co_await TimeslotListDialog::open(window, *args.repository,
            args.deliveryProviderMethodUid, args.deliveryProviderUid, args.selectedTimeslot);
    // An empty result means no choice was made, and the callback is not called.
    if (chosen && args.onTimeslotSelected)
        args.onTimeslotSelected(*chosen);
}

} // namespace

// This check is what keeps a null repository out of pickTimeslot(), which dereferences the pointer
// without testing it. The flow is started on the window, not on the button, so that it does not
// hang on a widget that may be rebuilt.
void TimeslotListButton::press()
{
    if (m_args.deliveryProviderUid.isEmpty() || m_args.deliveryProviderMethodUid.isEmpty()
        || !m_args.repository)
        return;
    startFlow(window(), pickTimeslot(QPointer<QWidget>(window()), m_args));
}
