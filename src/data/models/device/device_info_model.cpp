/*
 * Builds the device description from its wire form and answers questions about it: currency,
 * settings, tenant features, invoice sending and printers. DeviceInfo::fromZaduCore converts the
 * whole tree, handing each part to the conversion of its own type. Settings arrive as key and text
 * pairs, and the typed getters all read them through settingValue, each adding its own reading of
 * the text and of a missing key. The queries leave the object unchanged and can be called in any
 * order.
 */
#include "data/models/device/device_info_model.h"

#include "data/models/customers/customer_model.h"

#include <stdexcept>

using models::firstWhere;
using models::fromWire;
using models::fromZaduCoreList;

DeviceReason DeviceReason::fromZaduCore(const wire::AvailableReasonResponseSchema &wire)
{
    return { wire.code, wire.description, wire.reasonUid, wire.requiresReference };
}

DeviceReasons DeviceReasons::fromZaduCore(const wire::AvailableReasonsSchema &wire)
{
    // Both lists have the same type and are matched by position, so discount must stay first and
    // return second; a swap would compile.
    return { fromZaduCoreList<DeviceReason>(wire.discount),
        fromZaduCoreList<DeviceReason>(wire.return_) };
}

BasicPrinter BasicPrinter::fromZaduCore(const wire::BasicPrinterResponseSchema &wire)
{
    return { wire.printerUid, wire.name, fromWireEnum<PrinterTypeENUM>(wire.type) };
}

CurrencyDenomination CurrencyDenomination::fromZaduCore(
    const wire::DeviceCurrencyDenominationSchema &wire)
{
    return { wire.currencyCode, wire.denomination,
        fromWireEnum<CurrencyDenominationMaterialENUM>(wire.material) };
}

TillSetting TillSetting::fromZaduCore(const wire::TillSettingSchema &wire)
{
    return { fromWireEnum<TillSettingKeyENUM>(wire.key), wire.value };
}

Till Till::fromZaduCore(const wire::TillResponseSchema &wire)
{
    return {
        .cashDrawer = wire.cashDrawer,
        .barcodePrinter = wire.barcodePrinter,
        .createdAt = fromWire(wire.createdAt),
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
        .settings = fromZaduCoreList<TillSetting>(wire.settings),
        .lastOrderUid = wire.lastOrderUid,
        .lastOrderNumber = wire.lastOrderNumber,
        .name = wire.name,
        .paymentTerminal = fromWireEnum<TillPaymentTerminalENUM>(wire.paymentTerminal),
        .tillUid = wire.tillUid,
        .tillNumber = wire.tillNumber,
    };
}

DeviceInfo DeviceInfo::fromZaduCore(const wire::DeviceInfoResponseSchema &wire)
{
    return {
        .store = Store::fromZaduCore(wire.storeInfo),
        .tenant = Tenant::fromZaduCore(wire.tenantInfo),
        .till = Till::fromZaduCore(wire.tillInfo),
        .currencyDenominations = fromZaduCoreList<CurrencyDenomination>(wire.currencyDenominations),
        .deviceIdentifier = wire.deviceIdentifier,
        .name = wire.name,
        .printers = fromZaduCoreList<BasicPrinter>(wire.printers),
        .settings = fromZaduCoreList<GeneralParameterResponse>(wire.settings),
        .availableReasons = DeviceReasons::fromZaduCore(wire.availableReasons),
    };
}

const DeviceInfo &DeviceInfo::empty()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. The terminal is set by hand because a default Till starts with unknown, which
    // would not say that there is no terminal.
    static const DeviceInfo info = [] {
        DeviceInfo empty;
        empty.till.paymentTerminal = TillPaymentTerminalENUM::none;
        return empty;
    }();
    return info;
}

QString DeviceInfo::currencyCode() const
{
    // The test must come first, since first() may not be called on an empty list.
    return currencyDenominations.isEmpty() ? QString() : currencyDenominations.first().currencyCode;
}

std::optional<QString> DeviceInfo::settingValue(const QString &key) const
{
    // The comparison is case-sensitive and the earliest of duplicate keys wins. A setting with an
    // empty text still returns a value, which differs from a missing setting.
    for (const GeneralParameterResponse &setting : settings) {
        if (setting.key == key)
            return setting.value;
    }
    return std::nullopt;
}

std::optional<DeviceTouchModeENUM> DeviceInfo::deviceTouchMode() const
{
    const auto value = settingValue(QStringLiteral("TOUCH_MODE"));
    if (!value)
        return std::nullopt;
    if (*value == u"ALWAYS")
        return DeviceTouchModeENUM::always;
    if (*value == u"OPTIONAL_OFF")
        return DeviceTouchModeENUM::optionalOff;
    if (*value == u"OPTIONAL_ON")
        return DeviceTouchModeENUM::optionalOn;
    // "UNAVAILABLE" has no test of its own and ends here with all unrecognised texts.
    return DeviceTouchModeENUM::unavailable;
}

bool DeviceInfo::isTouchModeEnabled() const
{
    const auto mode = deviceTouchMode();
    // An absent mode equals neither value, so a device without the setting gets false here and in
    // isTouchModeAlwaysSet. "OPTIONAL_OFF" also gives false in both, while "ALWAYS" gives true in
    // both.
    return mode == DeviceTouchModeENUM::always || mode == DeviceTouchModeENUM::optionalOn;
}

bool DeviceInfo::isTouchModeAlwaysSet() const
{
    const auto mode = deviceTouchMode();
    return mode == DeviceTouchModeENUM::always || mode == DeviceTouchModeENUM::unavailable;
}

std::optional<qint64> DeviceInfo::autoLogoutDurationOnDevice() const
{
    const auto value = settingValue(QStringLiteral("AUTO_LOGOUT"));
    if (!value)
        return std::nullopt;
    // toLongLong returns 0 when it fails, so without this flag a text such as "abc" would pass for
    // 0 seconds. Surrounding spaces are accepted: " 300 " gives 300.
    bool ok = false;
    const qint64 seconds = value->trimmed().toLongLong(&ok);
    // "-1" hands the choice to the tenant; a text that is no number is no
    // device value either.
    if (!ok || seconds == -1)
        return std::nullopt;
    return seconds;
}

qint64 DeviceInfo::autoLogoutDurationInSeconds() const
{
    // The tenant's value steps in only when the device has none. A device value of 0 is a value
    // and is kept.
    return autoLogoutDurationOnDevice().value_or(tenant.autoLogout);
}

bool DeviceInfo::saleStopAtDelivery() const
{
    // A missing setting compares unequal to the text and so gives false, as does "True".
    return settingValue(QStringLiteral("APP_SALE_STOP_AT_DELIVERY")) == QStringLiteral("true");
}

bool DeviceInfo::tenantHasExtension(ExtensionCodeENUM code) const
{
    return hasActiveExtension(tenant.extensions, code);
}

QString DeviceInfo::tenantHasCentralWarehouseExtensionUid() const
{
    // The active entry: an inactive one listed first must not win, its
    // settings are not the ones in force.
    const auto extension = firstWhere(tenant.extensions, [](const TenantExtension &entry) {
        return entry.active && entry.extensionCode == ExtensionCodeENUM::centralWarehouse;
    });
    if (!extension)
        throw std::out_of_range("no active central warehouse extension");
    return extension->tenantExtensionUid;
}

bool DeviceInfo::isManualSendingOfInvoiceDisabled(const Customer *customer) const
{
    // The tenant's setting decides first, whatever the customer. After that the customer counts
    // only if the store offers the extension; a null customer is allowed and gives false.
    if (tenant.settings.sendInvoicesExternally)
        return true;
    if (customer && storeHasEHFExtension())
        return customer->ehf.enabled;
    return false;
}

std::optional<BasicPrinter> DeviceInfo::labelPrinter() const
{
    // The first match in list order is taken. Printers of type general match neither this search
    // nor the receipt one, so a device with only such printers gets no printer from either.
    return firstWhere(printers,
        [](const BasicPrinter &printer) { return printer.type == PrinterTypeENUM::label; });
}

std::optional<BasicPrinter> DeviceInfo::receiptPrinter() const
{
    return firstWhere(printers,
        [](const BasicPrinter &printer) { return printer.type == PrinterTypeENUM::receipt; });
}

std::optional<BasicPrinter> DeviceInfo::receiptFirstOrLabelPrinter() const
{
    // The result is empty only when both searches fail, which is exactly when
    // hasLabelOrReceiptPrinter is false.
    if (auto printer = receiptPrinter())
        return printer;
    return labelPrinter();
}
