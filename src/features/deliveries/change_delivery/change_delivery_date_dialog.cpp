/*
 * Keeps three pieces of choice state, namely the selected date, the cubit's selected timeslot and
 * a flag for a timeslot the user emptied, and derives everything shown or sent from them. A change
 * in the date field or the week view updates that state and starts a read of the day's timeslots.
 * Each change of the timeslot cubit then rebuilds the timeslot part and re-evaluates the confirm
 * button. Submitting hands the deliveries, the date and the timeslot choice to the caller's cubit,
 * and the dialog closes from that cubit's state change, not from submit itself.
 */
#include "features/deliveries/change_delivery/change_delivery_date_dialog.h"

#include "data/support/dates/date_utils.h"
#include "data/support/flows/start_flow.h"
#include "features/deliveries/timeslot/delivery_timeslots_cubit.h"
#include "features/deliveries/widgets/delivery_widgets.h"
#include "features/orders/order_delivery/timeslot_list_dialog.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dropdowns/domain_dropdowns.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/shortcuts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QApplication>
#include <QVBoxLayout>

// The initializers rely on the member order in the class: m_args is filled before m_selectedDate
// reads it, and m_firstDate before it serves as the fallback. Without an initial value the dialog
// therefore starts on today's date, and m_selectedDate is always set at this point.
ChangeDeliveryDateDialog::ChangeDeliveryDateDialog(
    UpdateDeliveriesCubit *updates, TimeslotRepository &timeslots, Args args, QWidget *parent)
    : GlobalDialog({ .title = t().deliveryChangeDeliveryDateButtonLabel(),
                       .width = GlobalDialog::kDefaultWidth },
        parent)
    , m_updates(updates)
    , m_args(std::move(args))
    , m_firstDate(localNow().date())
    , m_selectedDate(m_args.initialValue.value_or(m_firstDate))
    , m_timeslotRepository(timeslots)
{
    setObjectName(QStringLiteral("changeDeliveryDateDialog"));
    setAccessibleName(t().deliveryChangeDeliveryDateButtonLabel());
    // value(0) gives a default-constructed update for an empty list, where first() would be
    // invalid.
    const DeliveryDataUpdate first = m_args.deliveries.value(0);
    m_currentTimeslotUid = first.deliveryProviderMethodTimeslotUid;
    m_timeslots = m_args.preview ? new DeliveryTimeslotsCubit(timeslots, *m_args.preview, this)
                                 : new DeliveryTimeslotsCubit(first.deliveryProviderMethodUid,
                                     first.deliveryProviderUid, timeslots, this);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_dateColumn = new QVBoxLayout;
    m_dateColumn->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_dateColumn);
    buildDateField(true);
    m_timeslotColumn = new QVBoxLayout;
    m_timeslotColumn->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_timeslotColumn);
    column->addSpacing(20);
    m_confirm = GlobalButtonPrimary::submit([this] { submit(); }, { .expandWidth = true });
    m_confirm->setObjectName(QStringLiteral("changeDeliveryDateConfirm"));
    column->addWidget(m_confirm);
    setContent(content);
    setDialogKeys(shortcutsHandler(ShortcutsHelper::createBindings(
        { ShortcutsHelper::defined().submit.bind([this] { submit(); }) })));

    // Both connections are made before the first read starts, so no state change from it is
    // missed.
    connect(m_timeslots, &CubitBase::stateChanged, this, [this] {
        renderTimeslots();
        renderConfirm();
    });
    connect(m_updates, &CubitBase::stateChanged, this, [this] { onUpdatesChanged(); });
    // Several deliveries have no common timeslot list, and a preview must keep the state it was
    // given, so neither starts a read.
    if (single() && !m_args.preview)
        startFlow(m_timeslots, m_timeslots->onDateChanged(*m_selectedDate));
    // Drawn once by hand, because with several deliveries or a preview no state change may follow
    // to do it.
    renderTimeslots();
    renderConfirm();
}

QCoro::Task<std::optional<bool>> ChangeDeliveryDateDialog::open(QWidget *context,
    UpdateDeliveriesCubit *updates, QList<DeliveryDataUpdate> deliveries,
    TimeslotRepository &timeslots, std::optional<QDate> initialValue,
    std::function<void()> onDateUpdated)
{
    auto *dialog = new ChangeDeliveryDateDialog(updates, timeslots,
        { std::move(deliveries), initialValue, std::move(onDateUpdated) }, context);
    co_return co_await GlobalDialog::awaitResult<bool>(dialog);
}

bool ChangeDeliveryDateDialog::dateUnchanged() const
{
    // The first test matters when there is no initial value: an emptied date field would otherwise
    // compare equal to it and count as unchanged. Without an initial value even today's
    // preselected date counts as a change.
    return m_args.initialValue && m_selectedDate == m_args.initialValue;
}

QString ChangeDeliveryDateDialog::timeslotUidToSend() const
{
    if (const auto &chosen = m_timeslots->state().selectedTimeslot)
        return chosen->deliveryProviderMethodTimeslotUid;
    // Untouched, the booking stays; only a new date or the user's own
    // clearing gives it up.
    if (single() && dateUnchanged() && !m_timeslotCleared)
        return m_currentTimeslotUid;
    // Also reached with several deliveries and nothing chosen, whatever their bookings are.
    return QString();
}

std::optional<QString> ChangeDeliveryDateDialog::timeslotChoice() const
{
    if (const auto &chosen = m_timeslots->state().selectedTimeslot)
        return chosen->deliveryProviderMethodTimeslotUid;
    // An empty uid and no value differ here: empty is the user's explicit clearing, no value
    // leaves the decision to each delivery's own date. For a single delivery booked in A, clearing
    // gives the empty uid, while a new date without a chosen timeslot gives no value.
    if (m_timeslotCleared)
        return QString();
    if (single() && dateUnchanged())
        return m_currentTimeslotUid;
    return std::nullopt;
}

bool ChangeDeliveryDateDialog::timeslotRequired() const
{
    // Until the method's timeslots are read they count as offered; a method
    // without any, or a failed read, leaves the date free to change alone.
    const auto &offered = m_timeslots->state().providerTimeslots;
    // The data is looked at only after isComplete, so an unfinished read is never dereferenced.
    const bool none = offered.isError() || (offered.isComplete() && offered.data->isEmpty());
    return single() && !m_currentTimeslotUid.isEmpty() && !none;
}

bool ChangeDeliveryDateDialog::canConfirm() const
{
    if (!m_selectedDate)
        return false;
    // A booked delivery moved to another day, or its booking emptied, would
    // be stored without a timeslot: it waits for one to be chosen.
    if (timeslotRequired() && timeslotUidToSend().isEmpty())
        return false;
    // Either difference is enough. With 3 June and timeslot A booked, the untouched dialog cannot
    // confirm; B on 3 June can, and so can A's uid chosen again on 4 June, because the date
    // differs.
    return !(dateUnchanged() && timeslotUidToSend() == m_currentTimeslotUid);
}

void ChangeDeliveryDateDialog::onDateChanged(std::optional<QDate> date)
{
    // A repeated report of the same day must not reach the code below, which would drop the chosen
    // timeslot and read the list again.
    if (date == m_selectedDate) {
        renderConfirm();
        return;
    }
    m_selectedDate = date;
    // An emptied field keeps the cubit's list and choice, since there is no day to read;
    // canConfirm refuses until a date is back.
    if (date && single()) {
        // A new day starts without the earlier clearing. If the user clears A on 3 June, goes to 4
        // June and returns, the booking A is shown and kept again.
        m_timeslotCleared = false;
        m_timeslots->onTimeslotUnselected();
        startFlow(m_timeslots, m_timeslots->onDateChanged(*date));
    }
    renderTimeslots();
    renderConfirm();
}

void ChangeDeliveryDateDialog::renderConfirm()
{
    m_confirm->setEnabled(canConfirm());
}

void ChangeDeliveryDateDialog::renderTimeslots()
{
    // Focus is read before the old part is hidden, as hiding a focused widget moves the focus
    // away.
    const QWidget *focused = QApplication::focusWidget();
    const bool hadFocus = m_timeslotPart && focused && m_timeslotPart->isAncestorOf(focused);
    if (m_timeslotPart) {
        m_timeslotPart->hide();
        // Deleted later, not at once: this method can run from a callback of the dropdown or week
        // button inside the part, which must survive until that callback returns.
        m_timeslotPart->deleteLater();
    }
    m_timeslotPart = nullptr;
    if (!single())
        return;
    const DeliveryTimeslotsState &s = m_timeslots->state();
    auto *part = new QWidget;
    part->setObjectName(QStringLiteral("changeDeliveryDateTimeslots"));
    auto *column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    bool any = false;
    const DeliveryDataUpdate &first = m_args.deliveries.first();
    if (s.providerTimeslots.isComplete() && !s.providerTimeslots.data->isEmpty()) {
        // The guarded pointer covers a week view that reports its choice after this dialog is
        // gone.
        QPointer<ChangeDeliveryDateDialog> self(this);
        column->addSpacing(8);
        column->addWidget(new TimeslotListButton({ .repository = &m_timeslotRepository,
            .deliveryProviderUid = first.deliveryProviderUid,
            .deliveryProviderMethodUid = first.deliveryProviderMethodUid,
            .onTimeslotSelected = [self](const SelectedTimeslot &chosen) {
                if (self)
                    self->chooseFromWeek(chosen.date.date(), chosen.timeslot);
            } }));
        any = true;
    }
    if (s.availableTimeslots.isInProgress()) {
        column->addSpacing(20);
        column->addWidget(new GlobalWorkingIndicatorWidget(50), 0, Qt::AlignCenter);
        any = true;
    } else if (s.availableTimeslots.isComplete() && !s.availableTimeslots.data->isEmpty()) {
        // Follows the same precedence as timeslotUidToSend, so the dropdown shows what confirming
        // would send: a choice first, then the untouched booking on its own date, else nothing.
        std::optional<QString> shown;
        if (s.selectedTimeslot)
            shown = s.selectedTimeslot->deliveryProviderMethodTimeslotUid;
        else if (dateUnchanged() && !m_timeslotCleared && !m_currentTimeslotUid.isEmpty())
            shown = m_currentTimeslotUid;
        QPointer<ChangeDeliveryDateDialog> self(this);
        auto *slots = timeslotDropdown({ .timeslots = *s.availableTimeslots.data,
            .selectedUid = shown,
            .onChanged
            = [self](const std::optional<DeliveryProviderMethodTimeslotResponseSchema> &slot) {
                  if (!self)
                      return;
                  if (slot) {
                      self->m_timeslots->onTimeslotSelected(*slot);
                  } else {
                      // Set before the cubit call, because a render triggered by it already reads
                      // the flag. Choosing a timeslot later needs no reset, since a selected
                      // timeslot is tested ahead of the flag.
                      self->m_timeslotCleared = true;
                      self->m_timeslots->onTimeslotUnselected();
                      // The flag is not part of the cubit's state, so clearing the delivery's own
                      // booking, with nothing selected in the cubit, may bring no state change to
                      // refresh the button.
                      self->renderConfirm();
                  }
              } });
        slots->setObjectName(QStringLiteral("changeDeliveryDateTimeslot"));
        slots->setAccessibleName(t().timeslot());
        column->addSpacing(20);
        column->addWidget(slots);
        if (hadFocus)
            slots->setFocus();
        any = true;
    }
    if (!any) {
        // This part was never added to a layout or shown, so it can be deleted directly.
        delete part;
        return;
    }
    m_timeslotPart = part;
    m_timeslotColumn->addWidget(part);
}

// Built anew for a date set from outside the field, which a field that
// holds the focus would not show.
void ChangeDeliveryDateDialog::buildDateField(bool autofocus)
{
    // The new field takes over the focus only if the old one held it, so a rebuild does not pull
    // the focus from elsewhere.
    const bool hadFocus = m_date && m_date->hasFieldFocus();
    if (m_date) {
        m_date->hide();
        m_date->deleteLater();
    }
    m_date = new GlobalDateFieldWidget({ .autofocus = autofocus,
        .isRequired = true,
        .blankIsEmpty = true,
        .showDatePicker = true,
        .labelText = t().deliveryDate(),
        .initialDate = m_selectedDate,
        .firstDate = m_firstDate,
        .onChanged = [this](std::optional<QDate> day) { onDateChanged(day); } });
    m_date->setObjectName(QStringLiteral("changeDeliveryDateField"));
    m_dateColumn->addWidget(m_date);
    if (hadFocus)
        m_date->dayBox()->setFocus();
}

void ChangeDeliveryDateDialog::chooseFromWeek(
    QDate day, DeliveryProviderMethodTimeslotResponseSchema slot)
{
    // The day is stored before the field is rebuilt, because the field takes its initial date from
    // it. Should the field report that day, onDateChanged sees no difference and leaves the
    // timeslot alone.
    m_selectedDate = day;
    m_timeslotCleared = false;
    buildDateField(false);
    startFlow(m_timeslots, m_timeslots->onDateChanged(day));
    m_timeslots->onTimeslotSelected(std::move(slot));
    renderTimeslots();
    renderConfirm();
}

void ChangeDeliveryDateDialog::submit()
{
    // The submit key reaches this without passing the button, so its disabled state is no
    // protection and the conditions are tested again.
    if (m_date->errorText() || !m_selectedDate || !canConfirm())
        return;
    startFlow(m_updates,
        m_updates->onChangeDeliveryDate(m_args.deliveries, *m_selectedDate, timeslotChoice()));
}

void ChangeDeliveryDateDialog::onUpdatesChanged()
{
    const auto &change = m_updates->state().updateDeliveryDateState;
    // The cubit also reports changes of its other parts; only a change of this operation's own
    // state is followed, so an earlier result is not handled twice.
    if (change == m_updates->previousState().updateDeliveryDateState)
        return;
    followOperation(this, change.status, change.error, [this, day = change.data] {
        GlobalBanner::showSuccessBanner(t().deliveryDateWasChangedSuccessText(
            formatDate(QDateTime(day.value_or(QDate()), QTime(0, 0)))));
        if (m_args.onDateUpdated)
            m_args.onDateUpdated();
        closeWith(true);
    });
}
