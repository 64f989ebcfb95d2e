// The device information: conversion from the device answer, the settings
// the shell reads (touch mode, automatic sign-out, stop at delivery), the
// tenant-extension switches, printer choice, invoice sending and the till's
// cash drawer.

#include "data/models/customers/customer_model.h"
#include "data/models/device/device_info_model.h"
#include "test_models_support.h"
#include "test_registry.h"

#include <stdexcept>

using namespace modelstest;

namespace {
// Each call converts the fixture again, which gives every caller a device of its own to change and
// lets two results be compared for equality and hash.
DeviceInfo fixtureDevice()
{
    return DeviceInfo::fromZaduCore(
        wireFixture<wire::DeviceInfoResponseSchema>("device_info.json"));
}

// Both arguments are texts, so numbers and switches are passed as they appear on the wire, such as
// "300" or "true". The getters on DeviceInfo do the reading.
GeneralParameterResponse setting(const QString &key, const QString &value)
{
    GeneralParameterResponse parameter;
    parameter.key = key;
    parameter.value = value;
    return parameter;
}

// The device with exactly these settings, given as key, value, key, value ...
DeviceInfo withSettings(const QStringList &keysAndValues)
{
    // The rest of the fixture stays in place, above all the tenant's sign-out time of 900 seconds,
    // which the autoLogout rows fall back to.
    DeviceInfo device = fixtureDevice();
    // The fixture brings three settings of its own. Left in, they would stand before the given
    // ones, and for a repeated key the first entry decides.
    device.settings.clear();
    // Takes two texts per turn: four texts give settings at i = 0 and i = 2. The test on i + 1
    // leaves out a last key without a value. Appending keeps the given order, which the rows with
    // a repeated key rely on.
    for (qsizetype i = 0; i + 1 < keysAndValues.size(); i += 2)
        device.settings.append(setting(keysAndValues[i], keysAndValues[i + 1]));
    return device;
}

// The name is derived from the code, so entries differ by code, active flag and uid. The uid may
// be left out where a test does not look at it.
TenantExtension extension(ExtensionCodeENUM code, bool active, const QString &uid = {})
{
    return { enumName(code), active, code, uid };
}

// The uid is used as the name too, which lets a row tell by a single text which printer was
// chosen.
BasicPrinter printer(const QString &uid, PrinterTypeENUM type)
{
    return { uid, uid, type };
}

using Switch = bool (DeviceInfo::*)() const;
// Ties one getter to the extension code that must switch it on. The getter is a pointer to a const
// member function without arguments that returns bool, so a getter of another form does not fit
// the table.
struct SwitchCase {
    const char *name;
    Switch getter;
    ExtensionCodeENUM code;
};

// Three tests run over this table: each switch by itself, the tenant with an unknown extension,
// and the empty device. A new getter added here is covered by all three without further code.
const SwitchCase switchCases[] = {
    { "service", &DeviceInfo::tenantHasServiceExtension, ExtensionCodeENUM::serviceWorkshop },
    { "campaign", &DeviceInfo::tenantHasCampaignExtension, ExtensionCodeENUM::campaign },
    { "sms", &DeviceInfo::tenantHasSMSExtension, ExtensionCodeENUM::sms },
    { "central warehouse", &DeviceInfo::tenantHasCentralWarehouseExtension,
        ExtensionCodeENUM::centralWarehouse },
    { "two invoice", &DeviceInfo::tenantHasTwoInvoiceExtension, ExtensionCodeENUM::twoInvoice },
    { "ehf", &DeviceInfo::tenantHasEHFExtension, ExtensionCodeENUM::ehf },
    { "company registry", &DeviceInfo::tenantHasCompanyRegistryExtension,
        ExtensionCodeENUM::companyRegistry },
    { "b2b", &DeviceInfo::tenantHasB2BExtension, ExtensionCodeENUM::b2b },
    { "loyalty points", &DeviceInfo::tenantHasLoyaltyPointsExtension,
        ExtensionCodeENUM::loyaltyPoints },
    { "external customer search", &DeviceInfo::tenantHasExternalCustomerSearchExtension,
        ExtensionCodeENUM::externalCustomerSearch },
    { "payex giftcard", &DeviceInfo::tenantHasPayExGiftcardExtension,
        ExtensionCodeENUM::payexGiftcard },
    { "ostrel", &DeviceInfo::tenantHasOstrelExtension, ExtensionCodeENUM::ostrel },
    { "own giftcard", &DeviceInfo::tenantHasZaduGiftCardExtension,
        ExtensionCodeENUM::vexagiftcard },
    { "store credit", &DeviceInfo::tenantHasStoreCreditExtension, ExtensionCodeENUM::storeCredit },
};
} // namespace

// Makes the optional known to Qt's meta-type system, so that it can be a column of
// touchMode_data(). The macro has to stand outside any namespace, which is why it follows the
// closing brace.
Q_DECLARE_METATYPE(std::optional<DeviceTouchModeENUM>)

class TestModelsDeviceInfo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void deviceInfoFromWire()
    {
        const DeviceInfo device = fixtureDevice();
        QCOMPARE(device.storeUid(), QStringLiteral("store-1"));
        QCOMPARE(device.storeName(), QStringLiteral("Oslo sentrum"));
        QCOMPARE(device.deviceIdentifier, QStringLiteral("MAC-01"));
        QCOMPARE(device.name, QStringLiteral("Kassa-Mac"));
        QCOMPARE(device.tenant.autoLogout, 900);
        QCOMPARE(device.tenant.extensions.size(), 5);
        // An extension code without an enumerator is kept in the list and marked, not dropped. The
        // count stays 5 and the positions match the wire.
        QCOMPARE(device.tenant.extensions[4].extensionCode, ExtensionCodeENUM::unknowm);

        // A terminal and a terminal setting the client does not know.
        QCOMPARE(device.till.paymentTerminal, TillPaymentTerminalENUM::unknown);
        QCOMPARE(device.till.settings.size(), 2);
        QCOMPARE(device.till.settings[0],
            (TillSetting { TillSettingKeyENUM::payexTerminalIp, u"10.0.0.20"_qs }));
        // Only the key of this setting is reduced to unknown. Its value n-1 is still there,
        // although the original key can no longer be told from it.
        QCOMPARE(device.till.settings[1].key, TillSettingKeyENUM::unknown);
        QCOMPARE(device.till.settings[1].value, QStringLiteral("n-1"));
        QCOMPARE(device.till.barcodePrinter, QStringLiteral("periph-label"));
        QVERIFY(device.till.createdAt.has_value());

        QCOMPARE(device.currencyDenominations.size(), 3);
        QCOMPARE(device.currencyDenominations[1],
            (CurrencyDenomination { u"NOK"_qs, 50000, CurrencyDenominationMaterialENUM::note }));
        QCOMPARE(
            device.currencyDenominations[2].material, CurrencyDenominationMaterialENUM::unknown);
        // The code agrees with the one on the denominations. When the device arrives without its
        // lists, as in missingListsAreEmpty(), the getter gives an empty text.
        QCOMPARE(device.currencyCode(), QStringLiteral("NOK"));

        QCOMPARE(device.printers.size(), 3);
        QCOMPARE(device.printers[1],
            (BasicPrinter { u"pr-label"_qs, u"Labels"_qs, PrinterTypeENUM::label }));

        QCOMPARE(device.availableReasons.discountReasons.size(), 1);
        // The list is compared as a whole, which checks the number of reasons and all four fields
        // of the one entry in a single step.
        QCOMPARE(device.availableReasons.returnReasons,
            (QList<DeviceReason> { { u"RET"_qs, u"Regret"_qs, u"r-2"_qs, true } }));
        QCOMPARE(device.settings.size(), 3);

        QCOMPARE(fixtureDevice(), device);
        // Two devices built apart must be equal and hash alike under the same seed. A field used
        // in the hash but not in the equality would break lookups by an equal device.
        QCOMPARE(qHash(fixtureDevice(), 0), qHash(device, 0));
    }

    void missingListsAreEmpty()
    {
        const auto wire = wireFixture<wire::DeviceInfoResponseSchema>(
            "device_info.json", [](QJsonObject &object) {
                for (const char *key : { "currencyDenominations", "printers", "settings" })
                    object.remove(QLatin1StringView(key));
                // The reasons are replaced by an empty object instead of being removed. The object
                // is there but both lists inside it are missing, and each must come out empty.
                object[u"availableReasons"] = QJsonObject();
            });
        const DeviceInfo device = DeviceInfo::fromZaduCore(wire);
        QVERIFY(device.currencyDenominations.isEmpty());
        QVERIFY(device.printers.isEmpty());
        QVERIFY(device.settings.isEmpty());
        QVERIFY(device.availableReasons.discountReasons.isEmpty());
        QVERIFY(device.availableReasons.returnReasons.isEmpty());
        QCOMPARE(device.currencyCode(), QString());
    }

    // Touch mode is enabled for ALWAYS and OPTIONAL_ON. The alwaysSet column means that the mode
    // is fixed, not that touch is on: it is true for ALWAYS and for UNAVAILABLE alike, and false
    // for the two optional modes.
    void touchMode_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<std::optional<DeviceTouchModeENUM>>("mode");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("alwaysSet");

        // The value streamed into a row must have exactly the column's type. A bare std::nullopt
        // has a type of its own, hence this typed empty optional.
        const std::optional<DeviceTouchModeENUM> none;
        // A missing setting gives no mode at all. Touch is off, as with UNAVAILABLE, but the mode
        // is not fixed.
        QTest::newRow("no setting") << QStringList() << none << false << false;
        QTest::newRow("always") << QStringList { u"TOUCH_MODE"_qs, u"ALWAYS"_qs }
                                << std::optional(DeviceTouchModeENUM::always) << true << true;
        QTest::newRow("optional on")
            << QStringList { u"TOUCH_MODE"_qs, u"OPTIONAL_ON"_qs }
            << std::optional(DeviceTouchModeENUM::optionalOn) << true << false;
        QTest::newRow("optional off")
            << QStringList { u"TOUCH_MODE"_qs, u"OPTIONAL_OFF"_qs }
            << std::optional(DeviceTouchModeENUM::optionalOff) << false << false;
        QTest::newRow("unavailable")
            << QStringList { u"TOUCH_MODE"_qs, u"UNAVAILABLE"_qs }
            << std::optional(DeviceTouchModeENUM::unavailable) << false << true;
        // Values are compared with their case. optional_on is not taken for OPTIONAL_ON but falls
        // to unavailable, so a misspelt value fixes touch mode to off instead of acting like a
        // missing setting.
        QTest::newRow("lower case reads as unavailable")
            << QStringList { u"TOUCH_MODE"_qs, u"optional_on"_qs }
            << std::optional(DeviceTouchModeENUM::unavailable) << false << true;
        QTest::newRow("empty value")
            << QStringList { u"TOUCH_MODE"_qs, u""_qs }
            << std::optional(DeviceTouchModeENUM::unavailable) << false << true;
        // A key in lower case is not found, so the result is that of the "no setting" row. A wrong
        // key and a wrong value thus end differently.
        QTest::newRow("the key is exact")
            << QStringList { u"touch_mode"_qs, u"ALWAYS"_qs } << none << false << false;
        QTest::newRow("the first entry counts")
            << QStringList { u"TOUCH_MODE"_qs, u"OPTIONAL_OFF"_qs, u"TOUCH_MODE"_qs, u"ALWAYS"_qs }
            << std::optional(DeviceTouchModeENUM::optionalOff) << false << false;
    }

    void touchMode()
    {
        QFETCH(QStringList, settings);
        QFETCH(std::optional<DeviceTouchModeENUM>, mode);
        QFETCH(bool, enabled);
        QFETCH(bool, alwaysSet);
        const DeviceInfo device = withSettings(settings);
        // The optional is compared as a whole, so the test tells "no mode" from the mode
        // unavailable. The two booleans alone would not show which enumerator lies behind them.
        QCOMPARE(device.deviceTouchMode(), mode);
        QCOMPARE(device.isTouchModeEnabled(), enabled);
        QCOMPARE(device.isTouchModeAlwaysSet(), alwaysSet);
    }

    // The onDevice column is what the device itself decides, empty if it leaves the matter open.
    // The seconds column is the final answer, which takes the tenant's value when the device gives
    // none.
    void autoLogout_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<std::optional<qint64>>("onDevice");
        QTest::addColumn<qint64>("seconds");

        // The fixture's tenant signs out after 900 seconds.
        const std::optional<qint64> none;
        // The cast matters: the column holds qint64, while a plain 900 would be streamed as int
        // and rejected as a type mismatch.
        QTest::newRow("no setting: the tenant's") << QStringList() << none << qint64(900);
        QTest::newRow("-1 hands over to the tenant")
            << QStringList { u"AUTO_LOGOUT"_qs, u"-1"_qs } << none << qint64(900);
        // Qt's text-to-number conversions return 0 on failure, and 0 is a setting of its own here.
        // Reading the value has to check whether the conversion succeeded, or "soon" would give 0
        // seconds and not 900.
        QTest::newRow("no number: the tenant's")
            << QStringList { u"AUTO_LOGOUT"_qs, u"soon"_qs } << none << qint64(900);
        QTest::newRow("empty: the tenant's")
            << QStringList { u"AUTO_LOGOUT"_qs, u""_qs } << none << qint64(900);
        // Zero is a value, not a missing one. The device's optional holds 0 and the answer is 0;
        // falling back whenever the number is zero would wrongly give 900.
        QTest::newRow("0 is the device's")
            << QStringList { u"AUTO_LOGOUT"_qs, u"0"_qs } << std::optional<qint64>(0) << qint64(0);
        QTest::newRow("300") << QStringList { u"AUTO_LOGOUT"_qs, u"300"_qs }
                             << std::optional<qint64>(300) << qint64(300);
        // Of the two negative values here, -1 hands over to the tenant and -5 is passed on
        // unchanged. Code that uses the seconds has to cope with a negative number.
        QTest::newRow("-5 is the device's") << QStringList { u"AUTO_LOGOUT"_qs, u"-5"_qs }
                                            << std::optional<qint64>(-5) << qint64(-5);
        // The search ends at the first AUTO_LOGOUT entry. Its -1 leaves the choice to the tenant,
        // and the 60 in the second entry is not looked at, so the answer is 900.
        QTest::newRow("the first entry counts")
            << QStringList { u"AUTO_LOGOUT"_qs, u"-1"_qs, u"AUTO_LOGOUT"_qs, u"60"_qs } << none
            << qint64(900);
    }

    void autoLogout()
    {
        QFETCH(QStringList, settings);
        QFETCH(std::optional<qint64>, onDevice);
        QFETCH(qint64, seconds);
        const DeviceInfo device = withSettings(settings);
        QCOMPARE(device.autoLogoutDurationOnDevice(), onDevice);
        // Both getters are checked on the same device, so a row shows whether a wrong total comes
        // from reading the setting or from the step to the tenant's value.
        QCOMPARE(device.autoLogoutDurationInSeconds(), seconds);
    }

    void saleStopAtDelivery_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<bool>("stops");

        // The key is shared by the rows so that they differ in the value alone. The sale stops for
        // the exact text "true"; other spellings, 1, a leading blank and an empty text all read as
        // false.
        const QString key = QStringLiteral("APP_SALE_STOP_AT_DELIVERY");
        QTest::newRow("true") << QStringList { key, u"true"_qs } << true;
        QTest::newRow("True") << QStringList { key, u"True"_qs } << false;
        QTest::newRow("TRUE") << QStringList { key, u"TRUE"_qs } << false;
        QTest::newRow("1") << QStringList { key, u"1"_qs } << false;
        QTest::newRow("padded") << QStringList { key, u" true"_qs } << false;
        QTest::newRow("false") << QStringList { key, u"false"_qs } << false;
        QTest::newRow("empty") << QStringList { key, u""_qs } << false;
        QTest::newRow("no setting") << QStringList() << false;
        // A later "true" does not override an earlier "false". The first entry with the key
        // decides here as well.
        QTest::newRow("the first entry counts")
            << QStringList { key, u"false"_qs, key, u"true"_qs } << false;
    }

    void saleStopAtDelivery()
    {
        QFETCH(QStringList, settings);
        QFETCH(bool, stops);
        QCOMPARE(withSettings(settings).saleStopAtDelivery(), stops);
    }

    void extensionSwitches_data()
    {
        // The column holds a position in switchCases, a plain int that needs no meta-type
        // declaration, unlike a struct with a member function pointer. The row takes its name from
        // the table, so a failure names the switch.
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(switchCases)); ++i)
            QTest::newRow(switchCases[i].name) << i;
    }

    // Only an active entry of the code switches a feature on.
    void extensionSwitches()
    {
        QFETCH(int, index);
        const SwitchCase &c = switchCases[index];
        // The empty device is copied into a local one. Each row starts without extensions, and the
        // changes below do not reach the next row.
        DeviceInfo device = DeviceInfo::empty();
        QVERIFY(!(device.*c.getter)());

        // The right code with active set to false: being listed is not enough to switch the
        // feature on.
        device.tenant.extensions = { extension(c.code, false) };
        QVERIFY(!(device.*c.getter)());

        // Other codes, active, do not count.
        device.tenant.extensions.append(extension(ExtensionCodeENUM::unknowm, true));
        // The foreign entry must have a code other than the one under test. SMS serves for every
        // row but its own, where EHF takes its place; an active SMS entry would rightly switch
        // that row on and break the check below.
        device.tenant.extensions.append(extension(
            c.code == ExtensionCodeENUM::sms ? ExtensionCodeENUM::ehf : ExtensionCodeENUM::sms,
            true));
        QVERIFY(!(device.*c.getter)());

        // The list now holds the inactive entry first and the active one of the same code last. A
        // search that stopped at the first entry with the code would find the inactive one and
        // answer false.
        device.tenant.extensions.append(extension(c.code, true));
        QVERIFY((device.*c.getter)());
        // The general lookup by code must agree with the named getter, which also confirms that
        // the table pairs the getter with the right code.
        QVERIFY(device.tenantHasExtension(c.code));

        // The order of the entries does not matter.
        std::reverse(device.tenant.extensions.begin(), device.tenant.extensions.end());
        QVERIFY((device.*c.getter)());
    }

    void unknownExtensionsSwitchNothingOn()
    {
        DeviceInfo device = DeviceInfo::empty();
        const auto wire = wireFixture<wire::DeviceInfoResponseSchema>("device_info.json");
        // Only the tenant is taken from the fixture. Store, till, settings and the rest stay those
        // of the empty device, so they cannot influence the switches.
        device.tenant = Tenant::fromZaduCore(wire.tenantInfo);
        // The new list is built with a copy of the fifth entry before the old list is replaced, so
        // reading from the same list on the right-hand side is fine.
        device.tenant.extensions = { device.tenant.extensions[4] }; // KLAVIYO, active
        // Asking for the unknown code gives false even though an active entry carries it.
        // Different unrecognised codes share this one enumerator, so a match would not say which
        // extension the tenant has.
        QVERIFY(!device.tenantHasExtension(ExtensionCodeENUM::unknowm));
        for (const SwitchCase &c : switchCases)
            QVERIFY2(!(device.*c.getter)(), c.name);
    }

    void fixtureSwitches()
    {
        const DeviceInfo device = fixtureDevice();
        QVERIFY(device.tenantHasSMSExtension());
        QVERIFY(!device.tenantHasCampaignExtension()); // listed, not active
        QVERIFY(!device.tenantHasServiceExtension());
        // The central warehouse is listed more than once in the fixture, and an inactive entry
        // comes first. The switch is on because of the active one.
        QVERIFY(device.tenantHasCentralWarehouseExtension());
    }

    // An inactive entry listed first must not stand in for the active one:
    // its settings are not the ones in force.
    void centralWarehouseUidIsTheActiveEntry()
    {
        const DeviceInfo device = fixtureDevice();
        QCOMPARE(device.tenant.extensions[0].tenantExtensionUid, QStringLiteral("ext-cw-old"));
        QCOMPARE(device.tenantHasCentralWarehouseExtensionUid(), QStringLiteral("ext-cw"));

        DeviceInfo inactiveOnly = DeviceInfo::empty();
        inactiveOnly.tenant.extensions
            = { extension(ExtensionCodeENUM::centralWarehouse, false, u"ext-cw-old"_qs) };
        QVERIFY(!inactiveOnly.tenantHasCentralWarehouseExtension());
        // Without an active entry the uid getter throws instead of returning an empty text. A
        // caller has to ask tenantHasCentralWarehouseExtension() first or handle
        // std::out_of_range.
        QVERIFY_THROWS_EXCEPTION(
            std::out_of_range, inactiveOnly.tenantHasCentralWarehouseExtensionUid());
        // An empty list ends in the same exception as a list with an inactive entry, so callers
        // have one failure to handle.
        QVERIFY_THROWS_EXCEPTION(
            std::out_of_range, DeviceInfo::empty().tenantHasCentralWarehouseExtensionUid());
    }

    // An empty text in the last three columns means that no printer is chosen. Printers are picked
    // by type and by their place in the list; the last column prefers a receipt printer and falls
    // back to a label printer.
    void printerChoice_data()
    {
        QTest::addColumn<QList<BasicPrinter>>("printers");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("receipt");
        QTest::addColumn<QString>("receiptFirstOrLabel");

        const BasicPrinter general = printer(u"general"_qs, PrinterTypeENUM::general);
        const BasicPrinter label1 = printer(u"label-1"_qs, PrinterTypeENUM::label);
        const BasicPrinter label2 = printer(u"label-2"_qs, PrinterTypeENUM::label);
        const BasicPrinter receipt1 = printer(u"receipt-1"_qs, PrinterTypeENUM::receipt);
        const BasicPrinter receipt2 = printer(u"receipt-2"_qs, PrinterTypeENUM::receipt);
        const BasicPrinter unknown = printer(u"unknown"_qs, PrinterTypeENUM::unknown);

        QTest::newRow("none") << QList<BasicPrinter> {} << ""
                              << ""
                              << "";
        // Neither a general printer nor one of unknown type stands in for a label or receipt
        // printer, even when there is no other.
        QTest::newRow("general and unknown only") << QList<BasicPrinter> { general, unknown } << ""
                                                  << ""
                                                  << "";
        // The label printer comes earlier in the list, but the combined choice is still receipt-1.
        // The type decides before the position does.
        QTest::newRow("general, label, receipt")
            << QList<BasicPrinter> { general, label1, receipt1 } << "label-1"
            << "receipt-1"
            << "receipt-1";
        // With no receipt printer the combined choice falls back to a label printer. label-2 wins
        // because it is listed first; neither name nor uid is used for sorting.
        QTest::newRow("labels only: the first label")
            << QList<BasicPrinter> { label2, label1 } << "label-2"
            << ""
            << "label-2";
        QTest::newRow("the first receipt printer")
            << QList<BasicPrinter> { receipt2, label1, receipt1 } << "label-1"
            << "receipt-2"
            << "receipt-2";
    }

    void printerChoice()
    {
        QFETCH(QList<BasicPrinter>, printers);
        QFETCH(QString, label);
        QFETCH(QString, receipt);
        QFETCH(QString, receiptFirstOrLabel);
        DeviceInfo device = DeviceInfo::empty();
        device.printers = printers;
        // Turns the optional printer into its uid, or into an empty text if there is none, so that
        // it can be compared with the rows without reading an empty optional.
        const auto uid
            = [](const std::optional<BasicPrinter> &p) { return p ? p->printerUid : QString(); };
        QCOMPARE(uid(device.labelPrinter()), label);
        QCOMPARE(uid(device.receiptPrinter()), receipt);
        QCOMPARE(uid(device.receiptFirstOrLabelPrinter()), receiptFirstOrLabel);
        // The three has-getters must agree with the choices above: true exactly when the matching
        // uid in the row is not empty.
        QCOMPARE(device.hasLabelPrinter(), !label.isEmpty());
        QCOMPARE(device.hasReceiptPrinter(), !receipt.isEmpty());
        QCOMPARE(device.hasLabelOrReceiptPrinter(), !receiptFirstOrLabel.isEmpty());
    }

    // Manual sending is disabled if the tenant sends invoices externally, whoever the customer is.
    // Otherwise it takes both an EHF store and a customer with e-invoice enabled; either one alone
    // leaves manual sending open.
    void manualInvoiceSending_data()
    {
        QTest::addColumn<bool>("sentExternally");
        QTest::addColumn<bool>("storeOffersEhf");
        QTest::addColumn<int>("customer"); // 0 none, 1 without e-invoice, 2 with
        QTest::addColumn<bool>("disabled");

        // No customer and no EHF in the store, yet the answer is true: external sending decides
        // before the customer is looked at.
        QTest::newRow("sent externally, no customer") << true << false << 0 << true;
        QTest::newRow("sent externally, any customer") << true << true << 1 << true;
        QTest::newRow("no customer") << false << true << 0 << false;
        QTest::newRow("ehf store, customer without e-invoice") << false << true << 1 << false;
        QTest::newRow("ehf store, customer with e-invoice") << false << true << 2 << true;
        // The customer has e-invoice enabled, but the store does not offer EHF, so the invoice can
        // still be sent by hand.
        QTest::newRow("no ehf in the store") << false << false << 2 << false;
    }

    void manualInvoiceSending()
    {
        QFETCH(bool, sentExternally);
        QFETCH(bool, storeOffersEhf);
        QFETCH(int, customer);
        QFETCH(bool, disabled);
        DeviceInfo device = DeviceInfo::empty();
        device.tenant.settings.sendInvoicesExternally = sentExternally;
        // In the other case the empty device's list is left alone. The check on
        // storeHasEHFExtension() below confirms both starting points before the actual question is
        // asked.
        if (storeOffersEhf)
            device.store.availableExtensions = { { ExtensionCodeENUM::ehf, u"EHF"_qs } };
        QCOMPARE(device.storeHasEHFExtension(), storeOffersEhf);
        Customer buyer;
        buyer.ehf.enabled = customer == 2;
        // The buyer exists in every row, but for 0 a null pointer is passed, which stands for a
        // sale without a customer. For 1 the buyer is passed with e-invoice off, so the two cases
        // remain distinct.
        QCOMPARE(device.isManualSendingOfInvoiceDisabled(customer ? &buyer : nullptr), disabled);
    }

    void storeExtensions()
    {
        const DeviceInfo device = fixtureDevice();
        // The fixture's store offers SMS and an extension the client does not know.
        QCOMPARE(device.store.availableExtensions.size(), 2);
        QCOMPARE(device.store.availableExtensions[1].extensionCode, ExtensionCodeENUM::unknowm);
        QVERIFY(!device.storeHasEHFExtension());
        QVERIFY(!device.store.hasTwoInvoiceExtension());

        // The change is made on a copy of the store, and the const device keeps its two
        // extensions. Store entries consist of a code and a name, so being listed is enough and no
        // active flag is involved.
        Store store = device.store;
        store.availableExtensions.append({ ExtensionCodeENUM::twoInvoice, u"Two"_qs });
        QVERIFY(store.hasTwoInvoiceExtension());
    }

    // An empty text means no drawer. The word external, in each of the three spellings here, is a
    // drawer that the till cannot control. Another text counts as the till's own drawer, with
    // control.
    void cashDrawerKinds_data()
    {
        QTest::addColumn<QString>("cashDrawer");
        QTest::addColumn<bool>("hasDrawer");
        QTest::addColumn<bool>("withControl");

        QTest::newRow("none") << "" << false << false;
        QTest::newRow("external") << "external" << true << false;
        QTest::newRow("EXTERNAL") << "EXTERNAL" << true << false;
        QTest::newRow("External") << "External" << true << false;
        QTest::newRow("own drawer") << "drawer-1" << true << true;
        // The whole text is compared, not its beginning. external2 is therefore a drawer of its
        // own and has control, unlike external.
        QTest::newRow("external-ish is a drawer of its own") << "external2" << true << true;
    }

    void cashDrawerKinds()
    {
        QFETCH(QString, cashDrawer);
        QFETCH(bool, hasDrawer);
        QFETCH(bool, withControl);
        Till till;
        // Nothing else on the till is set, so both answers come from this text and need neither a
        // terminal nor a printer.
        till.cashDrawer = cashDrawer;
        QCOMPARE(till.hasCashDrawer(), hasDrawer);
        QCOMPARE(till.hasCashDrawerWithControl(), withControl);
    }

    void tillDisplayName()
    {
        Till till;
        till.tillNumber = 3;
        till.name = QStringLiteral("Front");
        // The number comes first and is joined to the name with a spaced hyphen: 3 and Front give
        // "3 - Front".
        QCOMPARE(till.displayName(), QStringLiteral("3 - Front"));
        QCOMPARE(fixtureDevice().till.displayName(), QStringLiteral("3 - Kasse 1"));
    }

    // The empty device stands in where no device answer is available to a test, so each getter
    // used here must return an empty, false or zero result instead of failing. The uid of the
    // central warehouse is the exception, as it throws.
    void emptyDeviceAnswersEveryGetter()
    {
        const DeviceInfo &device = DeviceInfo::empty();
        // An empty till has the terminal none, which differs from unknown: unknown is the result
        // for a terminal code that was received but not recognised.
        QCOMPARE(device.till.paymentTerminal, TillPaymentTerminalENUM::none);
        QVERIFY(!device.till.barcodePrinter.has_value());
        QVERIFY(!device.till.createdAt.has_value());
        QVERIFY(!device.deviceTouchMode().has_value());
        QVERIFY(!device.isTouchModeEnabled());
        QVERIFY(!device.isTouchModeAlwaysSet());
        // There is neither a device setting nor a tenant value above zero, so the fallback itself
        // ends at 0.
        QCOMPARE(device.autoLogoutDurationInSeconds(), 0);
        QCOMPARE(device.currencyCode(), QString());
        QVERIFY(!device.saleStopAtDelivery());
        QVERIFY(!device.hasLabelOrReceiptPrinter());
        // Called without an argument, the getter works without a customer, and with external
        // sending off as well the answer is false.
        QVERIFY(!device.isManualSendingOfInvoiceDisabled());
        QVERIFY(!device.storeHasEHFExtension());
        QVERIFY(!device.tenant.hasAssetSplash());
        QCOMPARE(device.storeUid(), QString());
        QVERIFY(!device.till.hasCashDrawer());
        for (const SwitchCase &c : switchCases)
            QVERIFY2(!(device.*c.getter)(), c.name);
    }
};

ZADU_TEST(TestModelsDeviceInfo)
#include "test_models_device_info.moc"
