/*
 * Declares scoped enums, each paired with a list of name texts in member order, plus the functions
 * that link payment methods and settlements to the backend's codes. For those two enums the
 * member's number is also its index into a code table, so a new or moved member means changing the
 * enum, its names and its code table together. The other enums need only their names kept in step.
 */
#pragma once
// The client enums of order states, deliveries, settlements, payment codes,
// customer types, messages and products, shared by the sales, customer and
// catalogue records. Their labels and offerable values are in
// core/enums/client_enums.h.

#include "data/models/sales/sales_enums.h"

#include <QString>

// With unknown first, a value-initialised state is unknown. The settlement status and the two code
// enums below put unknown last, so there a zero value is a real member.
enum class OrderOrderStateENUM { unknown, open, parked, confirmed, canceled, complete };
ZADU_ENUM_NAMES(
    OrderOrderStateENUM, "unknown", "open", "parked", "confirmed", "canceled", "complete")

enum class OrderSettleStateENUM { unknown, notStarted, inProgress, complete };
ZADU_ENUM_NAMES(OrderSettleStateENUM, "unknown", "notStarted", "inProgress", "complete")

enum class OrderDeliveryStateENUM { unknown, notStarted, inProgress, complete };
ZADU_ENUM_NAMES(OrderDeliveryStateENUM, "unknown", "notStarted", "inProgress", "complete")

enum class DeliveryStateENUM { unknown, notDelivered, new_, started, inTransit, delivered };
// The member is new_ because new is a C++ keyword; its name text is "$new", not the C++ spelling.
ZADU_ENUM_NAMES(
    DeliveryStateENUM, "unknown", "notDelivered", "$new", "started", "inTransit", "delivered")

enum class SettlementStatusENUM {
    // This is the zero value, so a status that is not known must be set to unknown explicitly.
    new_,
    processing,
    authorized,
    captured,
    refunded,
    partiallyRefunded,
    pendingRefund,
    // isAnyCancelledStatus is true from here through rejected. It lists the members by name, so it
    // does not depend on their standing together.
    failed,
    cancelledByMerchant,
    cancelledByUser,
    cancelledForce,
    deleted,
    denied,
    rejected,
    unknown
};
ZADU_ENUM_NAMES(SettlementStatusENUM, "$new", "processing", "authorized", "captured", "refunded",
    "partiallyRefunded", "pendingRefund", "failed", "cancelledByMerchant", "cancelledByUser",
    "cancelledForce", "deleted", "denied", "rejected", "unknown")
bool isAnyCancelledStatus(SettlementStatusENUM status);

// The order must match the payment code table. code() looks up by number and throws
// std::out_of_range for a value cast from beyond the table.
enum class PaymentMethodCodeENUM {
    cash,
    invoice,
    vipps,
    adyenCard,
    payexCard,
    netsCard,
    stripeCard,
    // No settlement member has this code, so toPaymentMethodCodeENUM does not return it.
    verifoneCard,
    santander,
    vexagiftcard,
    payexGiftcard,
    storeCredit,
    foreignCash,
    transferMoney,
    external_,
    twoInvoice,
    dinteroPaymentLink,
    prePayment,
    ostrel,
    loyaltyPoints,
    unknown
};
ZADU_ENUM_NAMES(PaymentMethodCodeENUM, "cash", "invoice", "vipps", "adyenCard", "payexCard",
    "netsCard", "stripeCard", "verifoneCard", "santander", "vexagiftcard", "payexGiftcard",
    "storeCredit", "foreignCash", "transferMoney", "$external", "twoInvoice", "dinteroPaymentLink",
    "prePayment", "ostrel", "loyaltyPoints", "unknown")
QString code(PaymentMethodCodeENUM value);

// Do not cast between this enum and the payment methods: stripeCard is 7 here, while 7 there is
// verifoneCard. toPaymentMethodCodeENUM does the conversion.
enum class SettlementCodeENUM {
    cash,
    invoice,
    twoInvoice,
    vipps,
    adyenCard,
    payexCard,
    netsCard,
    stripeCard,
    santander,
    external_,
    // This and rounding exist for settlements only and convert to the unknown payment method.
    cashback,
    rounding,
    foreignCash,
    transferMoney,
    vexagiftcard,
    payexGiftcard,
    storecredit,
    // Its name differs from dinteroPaymentLink, but both have the code "DINTERO_PAYMENT_LINK",
    // which is how the conversion pairs them.
    dintero,
    prePayment,
    ostrel,
    loyaltyPoints,
    unknown
};
ZADU_ENUM_NAMES(SettlementCodeENUM, "cash", "invoice", "twoInvoice", "vipps", "adyenCard",
    "payexCard", "netsCard", "stripeCard", "santander", "$external", "cashback", "rounding",
    "foreignCash", "transferMoney", "vexagiftcard", "payexGiftcard", "storecredit", "dintero",
    "prePayment", "ostrel", "loyaltyPoints", "unknown")
QString code(SettlementCodeENUM value);
// The member whose code text is exactly the text; else $external for a text
// beginning with "EXTERNAL", else unknown.
SettlementCodeENUM settlementCodeToEnum(const QString &settlementCode);
// The payment method with the same code text, or unknown when there is none.
PaymentMethodCodeENUM toPaymentMethodCodeENUM(SettlementCodeENUM value);

// Not interchangeable with CustomerTypeENUM by number: person is 2 here and 1 there.
enum class PaymentMethodCustomerTypeENUM { unknown, any, person, company };
ZADU_ENUM_NAMES(PaymentMethodCustomerTypeENUM, "unknown", "any", "person", "company")

enum class CustomerTypeENUM { unknown, person, company, b2b };
ZADU_ENUM_NAMES(CustomerTypeENUM, "unknown", "person", "company", "b2b")

enum class MessageTypeENUM { unknown, email, sms };
ZADU_ENUM_NAMES(MessageTypeENUM, "unknown", "email", "sms")

enum class ProductTypeENUM {
    unknown,
    stock,
    vexagiftcard,
    payexGiftcard,
    nonPhysical,
    noStock,
    packageFixed,
    packageDynamic,
    configurable
};
ZADU_ENUM_NAMES(ProductTypeENUM, "unknown", "stock", "vexagiftcard", "payexGiftcard", "nonPhysical",
    "noStock", "packageFixed", "packageDynamic", "configurable")

enum class AllowSaleENUM { unknown, yes, no, notBeforeDate };
ZADU_ENUM_NAMES(AllowSaleENUM, "unknown", "yes", "no", "notBeforeDate")

enum class AllowDeliveryENUM { unknown, yes, no, notBeforeDate };
ZADU_ENUM_NAMES(AllowDeliveryENUM, "unknown", "yes", "no", "notBeforeDate")

enum class SerialNoRequiredENUM { unknown, no, onSale, onReceive };
// no is 1 here but 2 in the two allow enums above, so compare members, not numbers.
ZADU_ENUM_NAMES(SerialNoRequiredENUM, "unknown", "no", "onSale", "onReceive")

enum class ProductLinkTypeENUM {
    unknown,
    insurance,
    alternative,
    accessory,
    sparePart,
    service,
    freightService
};
ZADU_ENUM_NAMES(ProductLinkTypeENUM, "unknown", "insurance", "alternative", "accessory",
    "sparePart", "service", "freightService")
