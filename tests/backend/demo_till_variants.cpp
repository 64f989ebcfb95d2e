#include "demo_till_variants.h"

#include "demo_domains.h"
#include "demo_tills_state.h"
#include "demo_touch_sale.h"
#include "standin_backend.h"
#include "wire/parties/extension_schemas.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace standin {

namespace {

DemoPayExTerminal &payExTerminal()
{
    static DemoPayExTerminal terminal;
    return terminal;
}

QString drawerOf(DemoDeviceVariant variant)
{
    switch (variant) {
    case DemoDeviceVariant::drawer:
    case DemoDeviceVariant::storeReconciliation:
    case DemoDeviceVariant::tillLinkRemoved:
        return QStringLiteral("demo-cashdrawer-1");
    case DemoDeviceVariant::externalDrawer:
        return QStringLiteral("external");
    case DemoDeviceVariant::noDrawer:
    case DemoDeviceVariant::touchSale:
    case DemoDeviceVariant::payex:
    case DemoDeviceVariant::centralWarehouse:
        break;
    }
    return QString();
}

void patch(QJsonObject &info, DemoDeviceVariant variant)
{
    QJsonObject till = info.value(QStringLiteral("tillInfo")).toObject();
    till.insert(QStringLiteral("cashDrawer"), drawerOf(variant));
    if (variant == DemoDeviceVariant::payex) {
        const DemoPayExTerminal &terminal = payExTerminal();
        const auto setting = [](const char *key, const QString &value) {
            return QJsonObject { { QStringLiteral("key"), QLatin1String(key) },
                { QStringLiteral("value"), value } };
        };
        till.insert(QStringLiteral("paymentTerminal"), QStringLiteral("PAYEX"));
        till.insert(QStringLiteral("settings"),
            QJsonArray { setting("PAYEX_COMMAND_QUEUE", terminal.commandQueue),
                setting("PAYEX_TERMINAL_IP", terminal.terminalAddress),
                setting("PAYEX_TERMINAL_PORT", QString::number(terminal.terminalPort)) });
    }
    info.insert(QStringLiteral("tillInfo"), till);
    QJsonObject store = info.value(QStringLiteral("storeInfo")).toObject();
    store.insert(QStringLiteral("enableStoreCashReconciliation"),
        variant == DemoDeviceVariant::storeReconciliation);
    if (variant == DemoDeviceVariant::touchSale) {
        store.insert(QStringLiteral("quicksaleCategoryUid"), QLatin1String(kDemoQuickSaleRoot));
        QJsonObject appSettings = store.value(QStringLiteral("appSettings")).toObject();
        appSettings.insert(QStringLiteral("enableUnlinkedPayments"), true);
        store.insert(QStringLiteral("appSettings"), appSettings);
        QJsonObject tenant = info.value(QStringLiteral("tenantInfo")).toObject();
        QJsonArray extensions = tenant.value(QStringLiteral("extensions")).toArray();
        for (const char *code : { "VEXAGIFTCARD", "STORE_CREDIT" })
            extensions.append(QJsonObject { { QStringLiteral("active"), true },
                { QStringLiteral("extensionCode"), QLatin1String(code) },
                { QStringLiteral("name"), QLatin1String(code) },
                { QStringLiteral("tenantExtensionUid"),
                    QStringLiteral("demo-extension-") + QString::fromLatin1(code).toLower() } });
        tenant.insert(QStringLiteral("extensions"), extensions);
        info.insert(QStringLiteral("tenantInfo"), tenant);
    }
    if (variant == DemoDeviceVariant::centralWarehouse) {
        QJsonObject tenant = info.value(QStringLiteral("tenantInfo")).toObject();
        QJsonArray extensions = tenant.value(QStringLiteral("extensions")).toArray();
        extensions.append(QJsonObject { { QStringLiteral("active"), true },
            { QStringLiteral("extensionCode"), QStringLiteral("CENTRAL_WAREHOUSE") },
            { QStringLiteral("name"), QStringLiteral("Sentrallager") },
            { QStringLiteral("tenantExtensionUid"),
                QLatin1String(kDemoCentralWarehouseExtension) } });
        tenant.insert(QStringLiteral("extensions"), extensions);
        info.insert(QStringLiteral("tenantInfo"), tenant);
    }
    info.insert(QStringLiteral("storeInfo"), store);
}

// The extension's details as the backend answers them: the warehouse in
// its tenant parameters.
wire::TenantExtensionResponseSchema centralWarehouseExtension()
{
    wire::TenantExtensionResponseSchema extension;
    extension.tenantExtensionUid = QLatin1String(kDemoCentralWarehouseExtension);
    extension.name = QStringLiteral("Sentrallager");
    extension.active = true;
    extension.extensionCode = wire::ExtensionCodeENUM::centralWarehouse;
    wire::GeneralParameterResponseSchema warehouse;
    warehouse.key = QStringLiteral("CENTRAL_WAREHOUSE_WAREHOUSE_UID");
    warehouse.name = QStringLiteral("Warehouse");
    warehouse.value = QLatin1String(kDemoCentralWarehouse);
    warehouse.type = wire::GeneralParameterTypeENUM::string;
    warehouse.required = true;
    extension.tenantParameters << warehouse;
    return extension;
}

} // namespace

std::optional<DemoDeviceVariant> demoDeviceVariantNamed(const QString &name)
{
    if (name == u"no-drawer")
        return DemoDeviceVariant::noDrawer;
    if (name == u"drawer")
        return DemoDeviceVariant::drawer;
    if (name == u"external-drawer")
        return DemoDeviceVariant::externalDrawer;
    if (name == u"store-reconciliation")
        return DemoDeviceVariant::storeReconciliation;
    if (name == u"till-link-removed")
        return DemoDeviceVariant::tillLinkRemoved;
    if (name == u"touch-sale")
        return DemoDeviceVariant::touchSale;
    if (name == u"payex")
        return DemoDeviceVariant::payex;
    if (name == u"central-warehouse")
        return DemoDeviceVariant::centralWarehouse;
    return std::nullopt;
}

void setDemoPayExTerminal(DemoPayExTerminal terminal)
{
    payExTerminal() = std::move(terminal);
}

QJsonObject demoDeviceInfoJson(DemoDeviceVariant variant)
{
    QJsonObject info
        = QJsonDocument::fromJson(Backend::fixture(QStringLiteral("device_info"))).object();
    info.insert(
        QStringLiteral("deviceIdentifier"), QString::fromLatin1(Backend::kDemoDeviceIdentifier));
    patch(info, variant);
    return info;
}

wire::DeviceInfoResponseSchema demoDeviceInfo(DemoDeviceVariant variant)
{
    return wire::DeviceInfoResponseSchema::fromJson(demoDeviceInfoJson(variant));
}

void useDemoDeviceVariant(Backend &backend, DemoDeviceVariant variant)
{
    // A newer route wins over the demo one.
    backend.route("GET", QStringLiteral("/v2/device"),
        [&backend, variant](const Request &r, const PathParams &) {
            if (auto rejected = backend.rejectUnlessDevice(r))
                return *rejected;
            return Reply::json(demoDeviceInfoJson(variant));
        });
    if (variant == DemoDeviceVariant::centralWarehouse) {
        backend.route("GET",
            backend.baseUrl().path() + QStringLiteral("/tenants/{tenant}/extensions/{extension}"),
            [&backend](const Request &r, const PathParams &params) {
                if (auto rejected = backend.rejectUnlessUser(r))
                    return *rejected;
                if (params.value(QStringLiteral("extension"))
                    != QLatin1String(kDemoCentralWarehouseExtension))
                    return Reply::error(
                        404, QStringLiteral("ErrNotFound"), QStringLiteral("Extension not found"));
                return recordReply(centralWarehouseExtension());
            });
    }
    const auto state = tills::tillStateOf(backend);
    if (!state)
        return;
    state->deviceTillLinked = variant != DemoDeviceVariant::tillLinkRemoved;
    if (tills::DemoTill *own = state->till(QString::fromLatin1(kDemoTill))) {
        own->till.cashDrawer = drawerOf(variant);
        // The till's own record says what the device's does.
        const auto device = demoDeviceInfo(variant);
        own->till.paymentTerminal = device.tillInfo.paymentTerminal;
        own->till.settings = device.tillInfo.settings;
    }
}

} // namespace standin
