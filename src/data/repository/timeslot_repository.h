#pragma once
// The time windows of a carrier's delivery method: all of them, and those
// still free day by day within a period.

#include "api/core_api_deliveries.h"
#include "data/models/deliveries/delivery_provider_model.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>

class TimeslotRepository {
public:
    explicit TimeslotRepository(CoreApi &api)
        : m_api(api)
    {
    }

    QCoro::Task<DeliveryProviderMethodTimeslotListResponse> listDeliveryProviderMethodTimeslots(
        QString deliveryProviderMethodUid, QString deliveryProviderUid, QString tenantUid);
    // One entry per day of the period with its free timeslots; the period
    // goes out as UTC instants.
    QCoro::Task<DeliveryProviderMethodTimeslotAvailableListResponse>
    listAvailableDeliveryProviderMethodTimeslots(QDateTime from, QDateTime to,
        QString deliveryProviderMethodUid, QString deliveryProviderUid, QString tenantUid);

private:
    CoreApi &m_api;
};
