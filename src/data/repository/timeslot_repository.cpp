/*
 * Lists a delivery method's timeslots, either all of them or those available within a period, with
 * one CoreApi request and one conversion for each call.
 */
#include "data/repository/timeslot_repository.h"

#include "data/models/model_support.h"
#include "data/repository/handle_exception.h"

QCoro::Task<DeliveryProviderMethodTimeslotListResponse>
TimeslotRepository::listDeliveryProviderMethodTimeslots(
    QString deliveryProviderMethodUid, QString deliveryProviderUid, QString tenantUid)
{
    // The uids go out from the widest to the narrowest (tenant, provider, method), the exact
    // reverse of the parameter order.
    auto answer = co_await mapFailures(m_api.listDeliveryProviderMethodTimeslots(
        tenantUid, deliveryProviderUid, deliveryProviderMethodUid));
    co_return DeliveryProviderMethodTimeslotListResponse::fromZaduCore(answer);
}

QCoro::Task<DeliveryProviderMethodTimeslotAvailableListResponse>
TimeslotRepository::listAvailableDeliveryProviderMethodTimeslots(QDateTime from, QDateTime to,
    QString deliveryProviderMethodUid, QString deliveryProviderUid, QString tenantUid)
{
    wire::DateTime fromDateTime = models::toWire(from);
    wire::DateTime toDateTime = models::toWire(to);
    // The two instants follow the uids in the api's order, though they come first in the
    // parameters.
    auto answer = co_await mapFailures(m_api.listAvailableDeliveryProviderMethodTimeslots(
        tenantUid, deliveryProviderUid, deliveryProviderMethodUid, fromDateTime, toDateTime));
    co_return DeliveryProviderMethodTimeslotAvailableListResponse::fromZaduCore(answer);
}
