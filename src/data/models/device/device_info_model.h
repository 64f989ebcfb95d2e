#pragma once
// The linked device as the backend describes it: its tenant, store and till,
// the cash denominations of its currency, its printers, settings and reason
// lists. Nearly every screen asks it something: the touch layout, the
// inactivity sign-out, the currency, the printer for a job and, through the
// tenant-extension switches, which features exist at all.

#include "data/models/model_support.h"
#include "data/models/parties/store_model.h"
#include "data/models/parties/tenant_model.h"
#include "data/models/receipts/receipt_model.h"
#include "device/device_touch_mode.h"
#include "wire/parties/device_info_schemas.h"
#include "wire/parties/till_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

struct Customer;

enum class PrinterTypeENUM { unknown, label, receipt, general };
ZADU_ENUM_NAMES(PrinterTypeENUM, "unknown", "label", "receipt", "general")

// The Stripe, Nets, Verifone and Softpay terminals have no client member.
enum class TillPaymentTerminalENUM { unknown, none, adyen, payex };
ZADU_ENUM_NAMES(TillPaymentTerminalENUM, "unknown", "none", "adyen", "payex")

// The terminal settings of the other terminals have no client member.
enum class TillSettingKeyENUM {
    unknown,
    adyenPosTerminalId,
    payexTerminalIp,
    payexTerminalPort,
    payexCommandQueue,
};
ZADU_ENUM_NAMES(TillSettingKeyENUM, "unknown", "adyenPosTerminalId", "payexTerminalIp",
    "payexTerminalPort", "payexCommandQueue")

// How the device setting "TOUCH_MODE" asks for the touch layout; not a wire
// enum, and without a fallback.
ZADU_ENUM_NAMES(DeviceTouchModeENUM, "always", "optionalOn", "optionalOff", "unavailable")

struct DeviceReason {
    QString code;
    QString description;
    QString reasonUid;
    bool requiresReference = false; // the user must type a reference

    static DeviceReason fromZaduCore(const wire::AvailableReasonResponseSchema &wire);

    auto props() const { return std::tie(code, description, reasonUid, requiresReference); }
    bool operator==(const DeviceReason &) const = default;
    MODEL_HASH(DeviceReason)
};

struct DeviceReasons {
    QList<DeviceReason> discountReasons;
    QList<DeviceReason> returnReasons;

    static DeviceReasons fromZaduCore(const wire::AvailableReasonsSchema &wire);

    auto props() const { return std::tie(discountReasons, returnReasons); }
    bool operator==(const DeviceReasons &) const = default;
    MODEL_HASH(DeviceReasons)
};

// A printer the device may print on; print requests name it by its uid.
struct BasicPrinter {
    QString printerUid;
    QString name;
    PrinterTypeENUM type = PrinterTypeENUM::unknown;

    static BasicPrinter fromZaduCore(const wire::BasicPrinterResponseSchema &wire);

    auto props() const { return std::tie(printerUid, name, type); }
    bool operator==(const BasicPrinter &) const = default;
    MODEL_HASH(BasicPrinter)
};

struct CurrencyDenomination {
    QString currencyCode;
    qint64 denomination = 0; // the face value in hundredths
    CurrencyDenominationMaterialENUM material = CurrencyDenominationMaterialENUM::unknown;

    static CurrencyDenomination fromZaduCore(const wire::DeviceCurrencyDenominationSchema &wire);

    auto props() const { return std::tie(currencyCode, denomination, material); }
    bool operator==(const CurrencyDenomination &) const = default;
    MODEL_HASH(CurrencyDenomination)
};

// A payment-terminal setting of a till.
struct TillSetting {
    TillSettingKeyENUM key = TillSettingKeyENUM::unknown;
    QString value;

    static TillSetting fromZaduCore(const wire::TillSettingSchema &wire);

    auto props() const { return std::tie(key, value); }
    bool operator==(const TillSetting &) const = default;
    MODEL_HASH(TillSetting)
};

struct Till {
    // Empty without a drawer; "external" (any letter case) for one the client
    // does not control.
    QString cashDrawer;
    std::optional<QString> barcodePrinter;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> lastModifiedAt;
    QList<TillSetting> settings;
    QString lastOrderUid;
    QString lastOrderNumber;
    QString name;
    TillPaymentTerminalENUM paymentTerminal = TillPaymentTerminalENUM::unknown;
    QString tillUid;
    qint64 tillNumber = 0;

    static Till fromZaduCore(const wire::TillResponseSchema &wire);

    bool hasCashDrawer() const { return !cashDrawer.isEmpty(); }
    // A drawer the application can open.
    bool hasCashDrawerWithControl() const
    {
        return hasCashDrawer() && cashDrawer.toLower() != QStringLiteral("external");
    }
    // "3 - Front".
    QString displayName() const
    {
        return QString::number(tillNumber) + QStringLiteral(" - ") + name;
    }

    auto props() const
    {
        return std::tie(cashDrawer, barcodePrinter, createdAt, settings, lastModifiedAt,
            lastOrderUid, lastOrderNumber, name, paymentTerminal, tillUid, tillNumber);
    }
    bool operator==(const Till &) const = default;
    MODEL_HASH(Till)
};

MODEL_LIST_RESPONSE(TillListResponse, Till, wire::TillListResponse)

struct DeviceInfo {
    Store store;
    Tenant tenant;
    Till till;
    QList<CurrencyDenomination> currencyDenominations;
    QString deviceIdentifier;
    QString name;
    QList<BasicPrinter> printers;
    QList<GeneralParameterResponse> settings;
    DeviceReasons availableReasons;

    static DeviceInfo fromZaduCore(const wire::DeviceInfoResponseSchema &wire);
    // Before the device information is known and after sign-out: every text
    // empty, numbers 0, flags false, lists empty, no terminal.
    static const DeviceInfo &empty();

    QString storeName() const { return store.name; }
    QString storeUid() const { return store.storeUid; }
    // The currency of the first denomination; empty without any.
    QString currencyCode() const;

    // The value of the first setting of exactly that key; none without one.
    std::optional<QString> settingValue(const QString &key) const;

    // "TOUCH_MODE": none without the setting; any text but the four values
    // (lower case too) reads as unavailable.
    std::optional<DeviceTouchModeENUM> deviceTouchMode() const;
    bool isTouchModeEnabled() const; // always or optionalOn
    bool isTouchModeAlwaysSet() const; // always or unavailable: no switch offered
    // "AUTO_LOGOUT" in whole seconds; none without it, for "-1" (the tenant's
    // value applies) and for a text that is no number.
    std::optional<qint64> autoLogoutDurationOnDevice() const;
    qint64 autoLogoutDurationInSeconds() const;
    // "APP_SALE_STOP_AT_DELIVERY" is exactly "true".
    bool saleStopAtDelivery() const;

    // Tenant-extension switches: an active entry of the code in the tenant's
    // extensions.
    bool tenantHasExtension(ExtensionCodeENUM code) const;
    bool tenantHasServiceExtension() const
    {
        return tenantHasExtension(ExtensionCodeENUM::serviceWorkshop);
    }
    bool tenantHasCampaignExtension() const
    {
        return tenantHasExtension(ExtensionCodeENUM::campaign);
    }
    bool tenantHasSMSExtension() const { return tenantHasExtension(ExtensionCodeENUM::sms); }
    bool tenantHasCentralWarehouseExtension() const
    {
        return tenantHasExtension(ExtensionCodeENUM::centralWarehouse);
    }
    bool tenantHasTwoInvoiceExtension() const
    {
        return tenantHasExtension(ExtensionCodeENUM::twoInvoice);
    }
    bool tenantHasEHFExtension() const { return tenantHasExtension(ExtensionCodeENUM::ehf); }
    bool tenantHasCompanyRegistryExtension() const
    {
        return tenantHasExtension(ExtensionCodeENUM::companyRegistry);
    }
    bool tenantHasB2BExtension() const { return tenantHasExtension(ExtensionCodeENUM::b2b); }
    bool tenantHasLoyaltyPointsExtension() const
    {
        return tenantHasExtension(ExtensionCodeENUM::loyaltyPoints);
    }
    bool tenantHasExternalCustomerSearchExtension() const
    {
        return tenantHasExtension(ExtensionCodeENUM::externalCustomerSearch);
    }
    bool tenantHasPayExGiftcardExtension() const
    {
        return tenantHasExtension(ExtensionCodeENUM::payexGiftcard);
    }
    bool tenantHasOstrelExtension() const { return tenantHasExtension(ExtensionCodeENUM::ostrel); }
    bool tenantHasZaduGiftCardExtension() const
    {
        return tenantHasExtension(ExtensionCodeENUM::vexagiftcard);
    }
    bool tenantHasStoreCreditExtension() const
    {
        return tenantHasExtension(ExtensionCodeENUM::storeCredit);
    }
    // The uid of the active central-warehouse extension, whose settings are
    // read after sign-in. Throws std::out_of_range when there is none; ask
    // tenantHasCentralWarehouseExtension first.
    QString tenantHasCentralWarehouseExtensionUid() const;

    bool storeHasEHFExtension() const
    {
        return hasAvailableExtension(store.availableExtensions, ExtensionCodeENUM::ehf);
    }
    // Invoices go out externally; else, for a customer in a store offering
    // e-invoices, whether that customer gets them.
    bool isManualSendingOfInvoiceDisabled(const Customer *customer = nullptr) const;

    bool hasLabelPrinter() const { return labelPrinter().has_value(); }
    bool hasReceiptPrinter() const { return receiptPrinter().has_value(); }
    bool hasLabelOrReceiptPrinter() const { return hasLabelPrinter() || hasReceiptPrinter(); }
    std::optional<BasicPrinter> labelPrinter() const;
    std::optional<BasicPrinter> receiptPrinter() const;
    // The first receipt printer, else the first label printer.
    std::optional<BasicPrinter> receiptFirstOrLabelPrinter() const;

    auto props() const
    {
        return std::tie(store, tenant, till, currencyDenominations, deviceIdentifier, name,
            printers, settings, availableReasons);
    }
    bool operator==(const DeviceInfo &) const = default;
    MODEL_HASH(DeviceInfo)
};
