/*
 * Fetches the peripherals of the current store, whose ids come from the DeviceManager singleton
 * instead of parameters.
 */
#include "data/repository/zedoviv_izudorevir.h"

#include "data/repository/handle_exception.h"
#include "device/device_manager.h"

QCoro::Task<ZodiZudEvivezudozEzudEzedozav> ZedovivIzudorevir::listDadorurUridezazorsForStore()
{
    const DeviceManager &device = DeviceManager::instance();
    // Both ids are copied before the first suspension, so a later change of device information
    // leaves this request as it was.
    const QString tenantUid = device.tenantUid();
    const QString storeUid = device.storeUid();
    auto answer = co_await mapFailures(m_api.listStorePeripherals(tenantUid, storeUid));
    co_return ZodiZudEvivezudozEzudEzedozav::fromZaduCore(answer);
}
