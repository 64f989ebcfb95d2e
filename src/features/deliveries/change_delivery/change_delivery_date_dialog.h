#pragma once
// Moves one or more deliveries to a new delivery date through the caller's
// UpdateDeliveriesCubit. For one delivery it also offers the timeslots of
// the delivery's method: the ones still free on the chosen day, and the
// week view for finding a day.
//
// The timeslot sent keeps a booking unless the user gave it up: while
// neither the date nor the timeslot was changed, the delivery's own
// timeslot goes again; a new date without a chosen timeslot, or a timeslot
// cleared by the user, sends the empty uid. With several deliveries each
// keeps its own booking when the new date is its own date. Confirming is not offered while
// the date field is empty, nor while date and timeslot are unchanged, nor
// while a delivery booked in a timeslot of a method that has timeslots has
// none chosen (a new date clears the choice: the day's list is another).
//
//   const auto changed = co_await ChangeDeliveryDateDialog::open(this, updates,
//       { update }, timeslots, delivery.deliveryDate->date());

#include "data/models/deliveries/delivery_provider_model.h"
#include "features/deliveries/timeslot/delivery_timeslots_cubit.h"
#include "features/deliveries/update_deliveries/update_deliveries_cubit.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/fields/global_date_field_widget.h"

#include <QCoroTask>
#include <QDate>
#include <QPointer>

#include <functional>
#include <optional>

class GlobalButtonBody;
class TimeslotRepository;
class QVBoxLayout;

class ChangeDeliveryDateDialog final : public GlobalDialog {
    Q_OBJECT
public:
    struct Args {
        QList<DeliveryDataUpdate> deliveries = {}; // at least one
        std::optional<QDate> initialValue = {};
        std::function<void()> onDateUpdated = {};
        // Timeslots shown as given, none read: for previews.
        std::optional<DeliveryTimeslotsState> preview = {};
    };
    ChangeDeliveryDateDialog(UpdateDeliveriesCubit *updates, TimeslotRepository &timeslots,
        Args args, QWidget *parent = nullptr);

    // True after a successful change, none otherwise.
    static QCoro::Task<std::optional<bool>> open(QWidget *context, UpdateDeliveriesCubit *updates,
        QList<DeliveryDataUpdate> deliveries, TimeslotRepository &timeslots,
        std::optional<QDate> initialValue = std::nullopt, std::function<void()> onDateUpdated = {});

    GlobalDateFieldWidget *dateField() const { return m_date; }
    GlobalButtonBody *confirmButton() const { return m_confirm; }
    DeliveryTimeslotsCubit *timeslots() const { return m_timeslots; }
    std::optional<QDate> selectedDate() const { return m_selectedDate; }
    // What confirming would send as the (first) delivery's timeslot uid.
    QString timeslotUidToSend() const;
    // What confirming hands the bulk change: a timeslot chosen or cleared
    // here, the delivery's own while its date stays, else none (each
    // delivery keeps its booking where its own date stays).
    std::optional<QString> timeslotChoice() const;
    bool canConfirm() const;
    void submit();
    // A day and timeslot of the week view: the field shows the day, the
    // dropdown the timeslot once the day's list is in.
    void chooseFromWeek(QDate day, DeliveryProviderMethodTimeslotResponseSchema slot);

private:
    bool single() const { return m_args.deliveries.size() == 1; }
    bool dateUnchanged() const;
    bool timeslotRequired() const;
    void onDateChanged(std::optional<QDate> date);
    void buildDateField(bool autofocus);
    void renderTimeslots();
    void renderConfirm();
    void onUpdatesChanged();

    UpdateDeliveriesCubit *m_updates;
    Args m_args;
    QDate m_firstDate;
    std::optional<QDate> m_selectedDate;
    QString m_currentTimeslotUid;
    bool m_timeslotCleared = false; // the user emptied the dropdown
    DeliveryTimeslotsCubit *m_timeslots = nullptr;
    TimeslotRepository &m_timeslotRepository;
    QPointer<GlobalDateFieldWidget> m_date;
    QVBoxLayout *m_dateColumn = nullptr;
    QVBoxLayout *m_timeslotColumn = nullptr;
    QPointer<QWidget> m_timeslotPart;
    GlobalButtonBody *m_confirm = nullptr;
};
