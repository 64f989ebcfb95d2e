#pragma once
// The free timeslots of a carrier method, one week at a time: seven day
// requests sent together, the week shown once all seven answered (one
// failure fails the week). A week asked for later replaces one still under
// way: the answer of a week the user stepped away from is dropped.

#include "data/models/deliveries/delivery_provider_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QMap>

class TimeslotRepository;

// A chosen day (local midnight, as the week view keys it) and timeslot.
struct SelectedTimeslot {
    QDateTime date = {};
    DeliveryProviderMethodTimeslotResponseSchema timeslot = {};
    bool operator==(const SelectedTimeslot &) const = default;
};

using TimeslotsByDay = QMap<QDateTime, QList<DeliveryProviderMethodTimeslotResponseSchema>>;

struct ListTimeslotsState {
    AsyncData<TimeslotsByDay> timeslots = {};
    QDateTime weekStart = {}; // the week the timeslots are of (or are loading for)
    bool operator==(const ListTimeslotsState &) const = default;
};

class ListTimeslotsCubit final : public Cubit<ListTimeslotsState> {
public:
    explicit ListTimeslotsCubit(TimeslotRepository &repository, QObject *parent = nullptr);
    // Shows the given week and loads nothing: for previews.
    ListTimeslotsCubit(
        TimeslotRepository &repository, ListTimeslotsState shown, QObject *parent = nullptr);

    QCoro::Task<> loadTimeslotsForWeek(
        QString deliveryProviderMethodUid, QString deliveryProviderUid, QDateTime weekStart);

private:
    TimeslotRepository &m_repository;
    // The latest week asked for: an older answer is stale.
    LatestRequest m_requests;
    bool m_frozen = false;
};
