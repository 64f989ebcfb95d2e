/*
 * Declares the till record with its settings, app settings and device nested by value. The payment
 * terminal is split in two: paymentTerminal names the kind, and the settings list holds the
 * details under keys that begin with the kind's name, so a reader picks the keys by the kind.
 * Parts a till may lack are std::optional.
 */
#pragma once
// A till of a store: identity and number, peripherals, payment terminal, last
// order, terminal settings, app settings and the device that works it.

#include "wire/core/paging.h"

namespace wire {

enum class TillPaymentTerminalENUM {
    // Differs from none below: none is the wire text NONE, a till without a terminal, while this
    // value has no wire text.
    swaggerGeneratedUnknown,
    none,
    adyen,
    payex,
    stripe,
    nets,
    verifone,
    softpay
};
WIRE_ENUM(TillPaymentTerminalENUM, tillPaymentTerminalENUM, WIRE_MEMBER(none, "NONE"),
    WIRE_MEMBER(adyen, "ADYEN"), WIRE_MEMBER(payex, "PAYEX"), WIRE_MEMBER(stripe, "STRIPE"),
    WIRE_MEMBER(nets, "NETS"), WIRE_MEMBER(verifone, "VERIFONE"), WIRE_MEMBER(softpay, "SOFTPAY"))

enum class TillSettingKeyENUM {
    swaggerGeneratedUnknown,
    stripeTerminalId,
    adyenPosTerminalId,
    payexTerminalIp,
    payexTerminalPort,
    payexCommandQueue,
    netsTerminalId,
    verifoneTerminalPoiId,
    softpayAppId
};
// Kinds need different numbers of keys: Payex has three, the others that appear here one each.
WIRE_ENUM(TillSettingKeyENUM, tillSettingKeyENUM,
    WIRE_MEMBER(stripeTerminalId, "STRIPE_TERMINAL_ID"),
    WIRE_MEMBER(adyenPosTerminalId, "ADYEN_POS_TERMINAL_ID"),
    WIRE_MEMBER(payexTerminalIp, "PAYEX_TERMINAL_IP"),
    WIRE_MEMBER(payexTerminalPort, "PAYEX_TERMINAL_PORT"),
    WIRE_MEMBER(payexCommandQueue, "PAYEX_COMMAND_QUEUE"),
    WIRE_MEMBER(netsTerminalId, "NETS_TERMINAL_ID"),
    WIRE_MEMBER(verifoneTerminalPoiId, "VERIFONE_TERMINAL_POI_ID"),
    WIRE_MEMBER(softpayAppId, "SOFTPAY_APP_ID"))

enum class TillTouchModeENUM {
    // Start value without a wire text, so code that switches on the mode needs a branch for it.
    swaggerGeneratedUnknown,
    unavailable,
    always,
    optionalOn,
    optionalOff
};
WIRE_ENUM(TillTouchModeENUM, tillTouchModeENUM, WIRE_MEMBER(unavailable, "UNAVAILABLE"),
    WIRE_MEMBER(always, "ALWAYS"), WIRE_MEMBER(optionalOn, "OPTIONAL_ON"),
    WIRE_MEMBER(optionalOff, "OPTIONAL_OFF"))

// Every value is a text, a port number too.
struct TillSettingSchema {
    TillSettingKeyENUM key = TillSettingKeyENUM::swaggerGeneratedUnknown;
    // A reader that needs a number, as for payexTerminalPort, must convert the text and handle one
    // that does not parse.
    QString value;

    WIRE_RECORD(TillSettingSchema)
};

struct TillAppSettingsSchema {
    bool saleStopAtDelivery = false;
    qint64 autoLogout = 0;
    TillTouchModeENUM touchMode = TillTouchModeENUM::swaggerGeneratedUnknown;

    WIRE_RECORD(TillAppSettingsSchema)
};

struct TillDeviceResponseSchema {
    QString deviceUid;
    QString identifier;
    QString name;

    WIRE_RECORD(TillDeviceResponseSchema)
};

struct TillResponseSchema {
    // The uid of the store peripheral that prints the till's labels.
    std::optional<QString> barcodePrinter;
    QString cashDrawer;
    DateTime createdAt;
    // Optional on its own, apart from device below, so one being set does not prove that the other
    // is.
    std::optional<QString> deviceIdentifier;
    DateTime lastModifiedAt;
    QString lastOrderUid;
    // A text, unlike tillNumber, so leading zeros survive and it should not be sorted as a number.
    QString lastOrderNumber;
    QString name;
    TillPaymentTerminalENUM paymentTerminal = TillPaymentTerminalENUM::swaggerGeneratedUnknown;
    std::optional<QString> receiptPrinter;
    std::optional<QString> regularPrinter;
    // Nothing here keeps the keys unique or ties them to the chosen terminal, so look for the
    // exact key and allow for its absence.
    QList<TillSettingSchema> settings;
    QString tillUid;
    qint64 tillNumber = 0;
    // Check that it is set before reading: a default-made record would show autoLogout 0 and an
    // unknown touch mode, which look like received values.
    std::optional<TillAppSettingsSchema> appSettings;
    std::optional<TillDeviceResponseSchema> device;

    WIRE_RECORD(TillResponseSchema)
};

WIRE_PAGED_LIST(TillListResponse, TillResponseSchema)

} // namespace wire
