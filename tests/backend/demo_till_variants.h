#pragma once
// The demo device in the shapes a till can have: without a cash drawer (the
// fixture as it is), with a drawer the client opens, with an "external"
// drawer, in a store that reconciles cash per store, and with its till link
// removed at the backend. Tests pick one; the running stand-in takes one
// from its --device-variant option.
//
//   standin::useDemoDeviceVariant(backend, standin::DemoDeviceVariant::drawer);
//   DeviceManager::instance().setDeviceInfo(standin::demoDeviceInfo(...));

#include "wire/parties/device_info_schemas.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace standin {

class Backend;

enum class DemoDeviceVariant {
    noDrawer,
    drawer,
    externalDrawer,
    storeReconciliation,
    tillLinkRemoved,
    // The touch sale's store: a quick-sale root, unlinked payments on, and
    // a tenant with the gift card and store credit extensions.
    touchSale,
    // A till whose card terminal is the PayEx one, its three settings as
    // setDemoPayExTerminal gave them.
    payex,
    // A tenant with the central-warehouse extension, whose warehouse is
    // Bergen's "Sentrallager" (kDemoCentralWarehouse): its details are read
    // at sign-in, and a sale line from it needs a customer before payment.
    centralWarehouse
};

inline constexpr const char *kDemoCentralWarehouseExtension = "demo-extension-central-warehouse";
inline constexpr const char *kDemoCentralWarehouse = "demo-warehouse-bergen";

// Where the PayEx till's bridge goes: the broker's command queue (with
// the broker's user and password, as the backend sends it) and the
// terminal's address and port.
struct DemoPayExTerminal {
    QString commandQueue = QStringLiteral("amqp://guest:guest@127.0.0.1:5672/%2F");
    QString terminalAddress = QStringLiteral("127.0.0.1");
    int terminalPort = 6000;
};
void setDemoPayExTerminal(DemoPayExTerminal terminal);

// "no-drawer", "drawer", "external-drawer", "store-reconciliation", "till-link-removed",
// "touch-sale", "payex", "central-warehouse".
std::optional<DemoDeviceVariant> demoDeviceVariantNamed(const QString &name);

// The device information of the variant, as the device route answers it.
QJsonObject demoDeviceInfoJson(DemoDeviceVariant variant);
wire::DeviceInfoResponseSchema demoDeviceInfo(DemoDeviceVariant variant);

// The backend answers the device route and keeps the device's till (its
// drawer, its link) as the variant says. Registered demo tills first.
void useDemoDeviceVariant(Backend &backend, DemoDeviceVariant variant);

} // namespace standin
