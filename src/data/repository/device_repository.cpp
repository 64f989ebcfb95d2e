/*
 * Asks the device API about the linked device: each method awaits one call through mapFailures,
 * and all but the record variant then convert the wire answer into a client model, outside the
 * mapping.
 */
#include "data/repository/device_repository.h"

#include "data/repository/handle_exception.h"
#include "data/support/enums/wire_mapping.h"

QCoro::Task<DeviceInfo> DeviceRepository::getDeviceInformation()
{
    auto answer = co_await mapFailures(m_api.getDeviceInfo());
    co_return DeviceInfo::fromZaduCore(answer);
}

// Makes the same request as getDeviceInformation but hands the wire record on unconverted.
QCoro::Task<wire::DeviceInfoResponseSchema> DeviceRepository::getDeviceInformationRecord()
{
    co_return co_await mapFailures(m_api.getDeviceInfo());
}

QCoro::Task<DeviceHealthStatusResponse> DeviceRepository::getHealth()
{
    auto answer = co_await mapFailures(m_api.getHealth());
    co_return DeviceHealthStatusResponse::fromZaduCore(answer);
}

QCoro::Task<DeviceUserListResponse> DeviceRepository::listDeviceUsers(
    QList<TenantAccountTypeENUM> accountTypes)
{
    QList<wire::TenantAccountTypeENUM> types;
    types.reserve(accountTypes.size());
    for (const TenantAccountTypeENUM type : accountTypes)
        types.append(toWireEnum<wire::TenantAccountTypeENUM>(type));
    // The direction is fixed here, so a caller cannot choose another order.
    std::optional<QString> ascending = QStringLiteral("ASC");
    auto answer = co_await mapFailures(m_api.listDeviceUsers(std::move(types), ascending));
    co_return DeviceUserListResponse::fromZaduCore(answer);
}
