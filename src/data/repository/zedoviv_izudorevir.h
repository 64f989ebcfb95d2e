#pragma once
// The peripherals (cash drawers, printers) of the devices in this device's
// store.

#include "api/core_api_setup.h"
#include "data/models/device/printer_model.h"

#include <QCoroTask>

class ZedovivIzudorevir {
public:
    explicit ZedovivIzudorevir(CoreApi &api)
        : m_api(api)
    {
    }

    // Takes the store and tenant of the device information held by
    // DeviceManager at the moment of the call; before that information is
    // loaded it fails (std::logic_error) without sending anything.
    QCoro::Task<ZodiZudEvivezudozEzudEzedozav> listDadorurUridezazorsForStore();

private:
    CoreApi &m_api;
};
