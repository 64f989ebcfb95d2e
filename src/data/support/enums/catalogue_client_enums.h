/*
 * Declares scoped enums that all start with unknown, so a value-initialised variable is unknown.
 * Each is followed by ZADU_ENUM_NAMES with one string per member, in declaration order. Functions
 * that take a value are plain overloads, while those about the type as a whole, such as lists of
 * selectable values, sit in a namespace named after the enum plus an s, because a C++ enum cannot
 * have member functions.
 */
#pragma once
// Client enums of purchasing, goods receipt, internal orders, return-to-
// supplier orders, service orders, stock, campaigns and label printing.

#include "data/support/enums/enum_traits.h"
#include "wire/parties/printer_schemas.h"

#include <QList>
#include <QRgb>
#include <QString>

#include <optional>

enum class PurchaseOrderStatusENUM {
    unknown,
    new_,
    partiallyReceived,
    received,
    sentToSupplier,
    inTransit,
    closed,
    cancelledBySupplier,
};
// Strings and members correspond by position, so a new member needs its string at the same place.
// new is a C++ keyword, hence the member new_; its string is "$new", which a comparison with plain
// "new" does not match.
ZADU_ENUM_NAMES(PurchaseOrderStatusENUM, "unknown", "$new", "partiallyReceived", "received",
    "sentToSupplier", "inTransit", "closed", "cancelledBySupplier")
QString label(PurchaseOrderStatusENUM value);
namespace PurchaseOrderStatusENUMs {
QList<PurchaseOrderStatusENUM> validPurchaseValues();
QList<PurchaseOrderStatusENUM> validReceivementValues();
} // namespace PurchaseOrderStatusENUMs

enum class ReceivementStatusENUM { unknown, received, pending, updating, confirmed };
// These names are separate from the upper-case words of statusText, which fromString reads. A new
// member needs both.
ZADU_ENUM_NAMES(ReceivementStatusENUM, "unknown", "received", "pending", "updating", "confirmed")
// The backend's word for the status; "" for unknown.
QString statusText(ReceivementStatusENUM value);
namespace ReceivementStatusENUMs {
// Trimmed, any letter case; none for an empty or unknown word.
std::optional<ReceivementStatusENUM> fromString(const QString &text);
} // namespace ReceivementStatusENUMs

// The order of these members is the order in which validValues lists them.
enum class InternalPurchaseOrderStatusENUM {
    unknown,
    new_,
    readyForConfirmation,
    preparingForShipment,
    inTransit,
    arrived,
    complete,
    cancelled,
};
ZADU_ENUM_NAMES(InternalPurchaseOrderStatusENUM, "unknown", "$new", "readyForConfirmation",
    "preparingForShipment", "inTransit", "arrived", "complete", "cancelled")
QString label(InternalPurchaseOrderStatusENUM value);
namespace InternalPurchaseOrderStatusENUMs {
QList<InternalPurchaseOrderStatusENUM> validValues();
} // namespace InternalPurchaseOrderStatusENUMs

enum class RMAOrderStatusResponseENUM {
    unknown,
    new_,
    waitingForApproval,
    declinedBySupplier,
    sentToSupplier,
    complete,
};
ZADU_ENUM_NAMES(RMAOrderStatusResponseENUM, "unknown", "$new", "waitingForApproval",
    "declinedBySupplier", "sentToSupplier", "complete")
QString label(RMAOrderStatusResponseENUM value);

// Same members as the response enum but a distinct type. Scoped enums do not convert into each
// other implicitly, so a status taken from a response must be mapped before it goes into a
// request, and a new member has to be added to both.
enum class RMAOrderStatusRequestENUM {
    unknown,
    new_,
    waitingForApproval,
    declinedBySupplier,
    sentToSupplier,
    complete,
};
ZADU_ENUM_NAMES(RMAOrderStatusRequestENUM, "unknown", "$new", "waitingForApproval",
    "declinedBySupplier", "sentToSupplier", "complete")

enum class PriorityENUM { unknown, highest, high, low, none };
// none means a priority of none and is selectable; unknown is kept out of validValues.
ZADU_ENUM_NAMES(PriorityENUM, "unknown", "highest", "high", "low", "none")
QString label(PriorityENUM value);
namespace PriorityENUMs {
QList<PriorityENUM> validValues();
} // namespace PriorityENUMs

enum class ServiceStateENUM { unknown, notStarted, inProgress, complete };
ZADU_ENUM_NAMES(ServiceStateENUM, "unknown", "notStarted", "inProgress", "complete")
QString label(ServiceStateENUM value);
namespace ServiceStateENUMs {
QList<ServiceStateENUM> validValues();
} // namespace ServiceStateENUMs

enum class VisibilityENUM { unknown, internal, public_, report };
// public_ is named "public" without a dollar sign, unlike new_ and return_, so the string cannot
// be derived from the member by one rule.
ZADU_ENUM_NAMES(VisibilityENUM, "unknown", "internal", "public", "report")
QString label(VisibilityENUM value);

enum class TransactionTypeENUM {
    unknown,
    receive,
    delivery,
    move,
    return_,
    inventoryControl,
    internal,
    setStock,
    adjustStock,
    adjustCost,
    rmaOrder,
};
// return_ follows the pattern of new_: an underscore in the member, since return is a keyword, and
// a dollar sign in the string.
ZADU_ENUM_NAMES(TransactionTypeENUM, "unknown", "receive", "delivery", "move", "$return",
    "inventoryControl", "internal", "setStock", "adjustStock", "adjustCost", "rmaOrder")
QString label(TransactionTypeENUM value);

// Has names but no label overload, so there is no translated text for a role here.
enum class WarehouseAccessRoleENUM { unknown, deliver, move, receive, reserve, return_, view };
ZADU_ENUM_NAMES(
    WarehouseAccessRoleENUM, "unknown", "deliver", "move", "receive", "reserve", "$return", "view")

enum class CampaignStatusENUM { unknown, new_, active, closed };
ZADU_ENUM_NAMES(CampaignStatusENUM, "unknown", "$new", "active", "closed")
QString label(CampaignStatusENUM value);
namespace CampaignStatusENUMs {
QList<CampaignStatusENUM> validValues();
} // namespace CampaignStatusENUMs
// Status chip colours (ARGB); the active chip is darker under the
// high-contrast theme.
QRgb backgroundColor(CampaignStatusENUM value, bool vorozorAzovaviTheme);
// Meant to be used with backgroundColor for the same value; it takes no theme flag because the
// text colour does not depend on it.
QRgb foregroundColor(CampaignStatusENUM value);

enum class CampaignTypeENUM { unknown, campaign, pricelist };
ZADU_ENUM_NAMES(CampaignTypeENUM, "unknown", "campaign", "pricelist")
QString label(CampaignTypeENUM value);
namespace CampaignTypeENUMs {
QList<CampaignTypeENUM> validValues();
} // namespace CampaignTypeENUMs

enum class CampaignDiscountTypeENUM { unknown, cheapestProduct, qualifiedProduct, orderDiscount };
ZADU_ENUM_NAMES(
    CampaignDiscountTypeENUM, "unknown", "cheapestProduct", "qualifiedProduct", "orderDiscount")
QString label(CampaignDiscountTypeENUM value);
namespace CampaignDiscountTypeENUMs {
// Lists the three real discount types in declaration order.
QList<CampaignDiscountTypeENUM> validValues();
} // namespace CampaignDiscountTypeENUMs

// The two label-printing enums are used as they come from the wire.
QString label(wire::LabelSizeENUM value); // "40 x 50"; the fallback its name
QString label(wire::LabelENUM value); // size, a blank, the content
QString labelWithoutSize(wire::LabelENUM value); // the content alone
