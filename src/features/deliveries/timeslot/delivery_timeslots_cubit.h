#pragma once
// The timeslot lists of the delivery date dialog: every timeslot of the
// delivery's method (read once, for the week view button), the timeslots
// still free on the chosen day (read again for each day), and the one the
// user chose. An answer for a day the dialog has left is dropped.

#include "data/models/deliveries/delivery_provider_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class TimeslotRepository;

struct DeliveryTimeslotsState {
    using Timeslots = QList<DeliveryProviderMethodTimeslotResponseSchema>;
    AsyncData<Timeslots> availableTimeslots = {};
    AsyncData<Timeslots> providerTimeslots = {};
    std::optional<DeliveryProviderMethodTimeslotResponseSchema> selectedTimeslot = {};

    bool operator==(const DeliveryTimeslotsState &) const = default;
};

class DeliveryTimeslotsCubit final : public Cubit<DeliveryTimeslotsState> {
    Q_OBJECT
public:
    // Reads the method's timeslots at once when both uids are given.
    DeliveryTimeslotsCubit(QString deliveryProviderMethodUid, QString deliveryProviderUid,
        TimeslotRepository &repository, QObject *parent = nullptr);
    // Starts from the given state and loads nothing: for previews.
    DeliveryTimeslotsCubit(
        TimeslotRepository &repository, DeliveryTimeslotsState shown, QObject *parent = nullptr);

    QString methodUid() const { return m_method; }
    QString providerUid() const { return m_provider; }

    QCoro::Task<> loadAvailableTimeslots(QDate date, QString methodUid, QString providerUid);
    QCoro::Task<> onDateChanged(QDate date);
    void onTimeslotSelected(DeliveryProviderMethodTimeslotResponseSchema timeslot);
    void onTimeslotUnselected();

private:
    QCoro::Task<> listTimeslotsForDeliveryProviderMethod();

    QString m_method;
    QString m_provider;
    TimeslotRepository &m_repository;
    // The latest day asked for: an older answer is stale.
    LatestRequest m_availableRequests;
};
