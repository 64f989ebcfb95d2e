/*
 * Loads one week of timeslots for a carrier method and publishes it as a ListTimeslotsState. A
 * load starts one request per day from the given week start, gathers the answers into a map keyed
 * by day, and passes through run() with m_requests, which decides whether the week may still be
 * shown. A cubit built over a ready-made state skips all of this and keeps what it was given.
 */
#include "features/orders/order_delivery/timeslot_list_cubit.h"

#include "data/repository/timeslot_repository.h"
#include "data/support/dates/date_utils.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"

#include <vector>

namespace {

using DayList = DeliveryProviderMethodTimeslotAvailableListResponse;

// Asks for the span from the start to the end of the given day, so the time of day in the argument
// does not matter.
QCoro::Task<DayList> dayOf(
    TimeslotRepository *repository, QDateTime day, QString method, QString provider, QString tenant)
{
    co_return co_await repository->listAvailableDeliveryProviderMethodTimeslots(
        *startOfDate(day), *endOfDate(day), method, provider, tenant);
}

} // namespace

ListTimeslotsCubit::ListTimeslotsCubit(TimeslotRepository &repository, QObject *parent)
    : Cubit(ListTimeslotsState {}, parent)
    , m_repository(repository)
{
}

ListTimeslotsCubit::ListTimeslotsCubit(
    TimeslotRepository &repository, ListTimeslotsState shown, QObject *parent)
    : Cubit(std::move(shown), parent)
    , m_repository(repository)
    , m_frozen(true)
{
}

QCoro::Task<> ListTimeslotsCubit::loadTimeslotsForWeek(
    QString deliveryProviderMethodUid, QString deliveryProviderUid, QDateTime weekStart)
{
    if (m_frozen)
        co_return;
    // The repository is captured as a pointer and the rest by value, so the read does not lean on
    // this call's parameters.
    auto read = [repository = &m_repository, method = deliveryProviderMethodUid,
                    provider = deliveryProviderUid, weekStart,
                    tenant = shared_device::tenantUid()]() -> QCoro::Task<TimeslotsByDay> {
        // All seven go out before the first answer is awaited; the first
        // failure is the week's, once all have ended.
        QList<QDateTime> days;
        std::vector<QCoro::Task<DayList>> pending;
        for (int i = 0; i < 7; ++i) {
            days << weekStart.addDays(i);
            pending.push_back(dayOf(repository, days.last(), method, provider, tenant));
        }
        TimeslotsByDay week;
        std::exception_ptr failure;
        for (int i = 0; i < 7; ++i) {
            try {
                const DayList answer = co_await std::move(pending[std::size_t(i)]);
                // Only the first item of an answer is read. A day without items is still entered,
                // with an empty list, so a successful week has seven keys.
                week.insert(days[i],
                    answer.items.isEmpty() ? QList<DeliveryProviderMethodTimeslotResponseSchema> {}
                                           : answer.items.first().timeslots);
            } catch (...) {
                if (!failure)
                    failure = std::current_exception();
            }
        }
        if (failure)
            std::rethrow_exception(failure);
        co_return week;
    };
    // A week asked for since: its answer is the one to show.
    co_await run<AsyncData<TimeslotsByDay>>(
        m_requests,
        [weekStart](const ListTimeslotsState &, AsyncData<TimeslotsByDay> week) {
            return ListTimeslotsState { std::move(week), weekStart };
        },
        std::move(read));
}
