#include "features/orders/order_delivery/timeslot_list_cubit.h"

#include "data/repository/timeslot_repository.h"
#include "data/support/dates/date_utils.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"

#include <vector>

namespace {

using DayList = DeliveryProviderMethodTimeslotAvailableListResponse;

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
    const auto alive = lifeGuard();
    const quint64 request = ++m_request;
    emitState({ AsyncData<TimeslotsByDay>::inProgress(), weekStart });
    const QString tenant = shared_device::tenantUid();
    // All seven go out before the first answer is awaited.
    QList<QDateTime> days;
    std::vector<QCoro::Task<DayList>> pending;
    for (int i = 0; i < 7; ++i) {
        days << weekStart.addDays(i);
        pending.push_back(dayOf(
            &m_repository, days.last(), deliveryProviderMethodUid, deliveryProviderUid, tenant));
    }
    TimeslotsByDay week;
    std::optional<QString> failure;
    for (int i = 0; i < 7; ++i) {
        try {
            const DayList answer = co_await std::move(pending[std::size_t(i)]);
            week.insert(days[i],
                answer.items.isEmpty() ? QList<DeliveryProviderMethodTimeslotResponseSchema> {}
                                       : answer.items.first().timeslots);
        } catch (...) {
            if (!failure)
                failure = exceptionMessage(std::current_exception());
        }
        if (!alive)
            co_return;
    }
    // A week asked for since: its answer is the one to show.
    if (request != m_request)
        co_return;
    if (failure)
        emitState({ AsyncData<TimeslotsByDay>::failed(*failure), weekStart });
    else
        emitState({ AsyncData<TimeslotsByDay>::complete(week), weekStart });
}
