/*
 * Reads timeslot lists from the repository and puts them into the state through run(), which gets
 * the field or the function that places the result and a lambda that does the reading. The list
 * for the whole method and the list for one day go to separate fields, so neither read overwrites
 * the other. The user's choice is changed by copying the state, altering one field and emitting
 * the copy.
 */
#include "features/deliveries/timeslot/delivery_timeslots_cubit.h"

#include "data/repository/timeslot_repository.h"
#include "data/support/dates/date_utils.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"

#include <exception>

using Timeslots = DeliveryTimeslotsState::Timeslots;

DeliveryTimeslotsCubit::DeliveryTimeslotsCubit(QString deliveryProviderMethodUid,
    QString deliveryProviderUid, TimeslotRepository &repository, QObject *parent)
    : Cubit(DeliveryTimeslotsState {}, parent)
    , m_method(std::move(deliveryProviderMethodUid))
    , m_provider(std::move(deliveryProviderUid))
    , m_repository(repository)
{
    // A constructor cannot await, so the first read is started here as a flow of its own.
    startFlow(this, listTimeslotsForDeliveryProviderMethod());
}

DeliveryTimeslotsCubit::DeliveryTimeslotsCubit(
    TimeslotRepository &repository, DeliveryTimeslotsState shown, QObject *parent)
    : Cubit(std::move(shown), parent)
    , m_repository(repository)
{
}

QCoro::Task<> DeliveryTimeslotsCubit::listTimeslotsForDeliveryProviderMethod()
{
    // Without both uids nothing is asked, and providerTimeslots keeps its initial value.
    if (m_method.isEmpty() || m_provider.isEmpty())
        co_return;
    // Captures copies and a pointer to the repository, not the cubit, so the read does not depend
    // on the cubit's members while it waits.
    auto list = [timeslots = &m_repository, method = m_method, provider = m_provider,
                    tenant = shared_device::tenantUid()]() -> QCoro::Task<Timeslots> {
        co_return (
            co_await timeslots->listDeliveryProviderMethodTimeslots(method, provider, tenant))
            .items;
    };
    co_await run(&DeliveryTimeslotsState::providerTimeslots, std::move(list));
}

QCoro::Task<> DeliveryTimeslotsCubit::loadAvailableTimeslots(
    QDate date, QString methodUid, QString providerUid)
{
    auto list = [timeslots = &m_repository, day = QDateTime(date, QTime(0, 0)), methodUid,
                    providerUid, tenant = shared_device::tenantUid()]() -> QCoro::Task<Timeslots> {
        const auto days = co_await timeslots->listAvailableDeliveryProviderMethodTimeslots(
            *startOfDate(day), *endOfDate(day), methodUid, providerUid, tenant);
        // Only the first day of the answer is used. An answer without days gives an empty list,
        // not an error.
        co_return days.items.isEmpty() ? Timeslots {} : days.items.first().timeslots;
    };
    // A later request's answer is the newer one: this one's is dropped.
    co_await run<AsyncData<Timeslots>>(
        m_availableRequests,
        [](const DeliveryTimeslotsState &now, AsyncData<Timeslots> available) {
            // Only the day's list is replaced; the method's timeslots and the user's choice are
            // carried over from the state passed in.
            DeliveryTimeslotsState next = now;
            next.availableTimeslots = std::move(available);
            return next;
        },
        std::move(list));
}

QCoro::Task<> DeliveryTimeslotsCubit::onDateChanged(QDate date)
{
    return loadAvailableTimeslots(date, m_method, m_provider);
}

void DeliveryTimeslotsCubit::onTimeslotSelected(
    DeliveryProviderMethodTimeslotResponseSchema timeslot)
{
    auto next = state();
    next.selectedTimeslot = std::move(timeslot);
    emitState(std::move(next));
}

void DeliveryTimeslotsCubit::onTimeslotUnselected()
{
    auto next = state();
    // An empty optional means that nothing is chosen, which a default timeslot could not express.
    next.selectedTimeslot = std::nullopt;
    emitState(std::move(next));
}
