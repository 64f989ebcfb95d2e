#pragma once
// The client enums declared with the sales records: orders and their lines,
// discounts, handlings, settlements, payment methods, receipts, deliveries
// and consents. Each keeps its own member order (screens compare positions);
// conversion to and from the wire twins goes by member name
// (data/models/model_support.h).

#include "data/models/model_support.h"
#include "data/support/enums/enum_traits.h"

#include <QList>
#include <QString>

#include <array>
#include <string_view>

// Orders ---------------------------------------------------------------------

enum class OrderTypeENUM { unknown, offer, order, payment };
ZADU_ENUM_NAMES(OrderTypeENUM, "unknown", "offer", "order", "payment")
QString label(OrderTypeENUM value);

enum class OrderChangeStatusENUM { unknown, parked, open, confirmed };
ZADU_ENUM_NAMES(OrderChangeStatusENUM, "unknown", "parked", "open", "confirmed")

enum class OrderPrintTypeENUM { unknown, receipt, exchangenote, giftcard, pickup };
ZADU_ENUM_NAMES(OrderPrintTypeENUM, "unknown", "receipt", "exchangenote", "giftcard", "pickup")

// The client only ever asks for the receipt.
enum class OrderPdfTypeENUM { receipt };
ZADU_ENUM_NAMES(OrderPdfTypeENUM, "receipt")

enum class OrderEmailTypeENUM { unknown, receipt, giftcard };
ZADU_ENUM_NAMES(OrderEmailTypeENUM, "unknown", "receipt", "giftcard")

// The statuses a tenant-wide order search filters on.
enum class OrderStatusENUM { unknown, open, parked, canceled, readyForDelivery, delivered, unpaid };
ZADU_ENUM_NAMES(OrderStatusENUM, "unknown", "open", "parked", "canceled", "readyForDelivery",
    "delivered", "unpaid")

enum class OrderNoteIndex { open, internal };
ZADU_ENUM_NAMES(OrderNoteIndex, "open", "internal")

enum class OrderLineType { product, insurance, service, freightService, note };
ZADU_ENUM_NAMES(OrderLineType, "product", "insurance", "service", "freightService", "note")

// Which part of an order ticket a ticket component draws.
enum class OrderTicketType { start, middle, end };
ZADU_ENUM_NAMES(OrderTicketType, "start", "middle", "end")

enum class AllowedOrderActionENUM { delete_, offer, loyaltyPoints, unknown };
ZADU_ENUM_NAMES(AllowedOrderActionENUM, "delete", "offer", "loyaltyPoints", "unknown")

// Order lines ------------------------------------------------------------------

// No members for the wire's purchase and payable.
enum class AllowedActionENUM {
    quantitySold,
    priceSale,
    discount,
    serialnumber,
    serialnumberRequired,
    credit,
    addon,
    customerRequired,
    insurance,
    customerMobileRequired,
    customerEmailRequired,
    deliveryPostalAddressRequired,
    delete_,
    deliver,
    costPrice,
    productName,
    negativePrice,
    unknown
};
ZADU_ENUM_NAMES(AllowedActionENUM, "quantitySold", "priceSale", "discount", "serialnumber",
    "serialnumberRequired", "credit", "addon", "customerRequired", "insurance",
    "customerMobileRequired", "customerEmailRequired", "deliveryPostalAddressRequired", "delete",
    "deliver", "costPrice", "productName", "negativePrice", "unknown")

// No members for the wire's compensation, compensated and autoAdd.
enum class OrderLinkTypeResponseENUM {
    unknown,
    credit,
    insurance,
    insured,
    package,
    packageComponent,
    service,
    hasService,
    freightService,
    hasFreightService
};
ZADU_ENUM_NAMES(OrderLinkTypeResponseENUM, "unknown", "credit", "insurance", "insured", "package",
    "packageComponent", "service", "hasService", "freightService", "hasFreightService")

// The link kinds a new line may ask for.
enum class OrderLinkTypeRequestENUM { unknown, credit, insurance, service, freightService };
ZADU_ENUM_NAMES(
    OrderLinkTypeRequestENUM, "unknown", "credit", "insurance", "service", "freightService")

enum class SalesReservationTypeENUM {
    unknown,
    none,
    warehouse,
    purchaseorder,
    purchaseOrderConfirmed,
    requestPurchaseorder
};
ZADU_ENUM_NAMES(SalesReservationTypeENUM, "unknown", "none", "warehouse", "purchaseorder",
    "purchaseOrderConfirmed", "requestPurchaseorder")
// Warehouse, purchaseorder, purchaseOrderConfirmed and requestPurchaseorder.
bool isAny(SalesReservationTypeENUM value);

enum class OrderItemsReservationUpdateReservationTypeENUM {
    unknown,
    warehouse,
    purchaseorder,
    purchaseOrderConfirmed
};
ZADU_ENUM_NAMES(OrderItemsReservationUpdateReservationTypeENUM, "unknown", "warehouse",
    "purchaseorder", "purchaseOrderConfirmed")

// What a line does to stock.
enum class OrderItemWarehouseTransaction {
    deliverNone,
    deliverLater,
    deliverPartial,
    deliverNow,
    delivered,
    receiveNone,
    receiveLater,
    receivePartial,
    receiveNow,
    received
};
ZADU_ENUM_NAMES(OrderItemWarehouseTransaction, "deliverNone", "deliverLater", "deliverPartial",
    "deliverNow", "delivered", "receiveNone", "receiveLater", "receivePartial", "receiveNow",
    "received")

// Discounts and handlings ------------------------------------------------------

enum class DiscountTypeENUM { unknown, percentage, amount };
ZADU_ENUM_NAMES(DiscountTypeENUM, "unknown", "percentage", "amount")

enum class DiscountOriginENUM { unknown, loyalty, manual, priceReduction, campaign };
ZADU_ENUM_NAMES(DiscountOriginENUM, "unknown", "loyalty", "manual", "priceReduction", "campaign")

enum class DiscountScopeENUM { wholeOrder, specificLine, productList, specificLineList, unknown };
ZADU_ENUM_NAMES(
    DiscountScopeENUM, "wholeOrder", "specificLine", "productList", "specificLineList", "unknown")

// No member for the wire's onHold.
enum class HandlingStateENUM { unknown, notStarted, inProgress, complete };
ZADU_ENUM_NAMES(HandlingStateENUM, "unknown", "notStarted", "inProgress", "complete")
// New, In progress, Completed; "unknown" for unknown.
QString label(HandlingStateENUM value);

enum class HandlingTriggerENUM { autoPrintPickupLabels, setExpiryDate, unknown };
ZADU_ENUM_NAMES(HandlingTriggerENUM, "autoPrintPickupLabels", "setExpiryDate", "unknown")

// Consents, statuses and templates --------------------------------------------

enum class OrderConsentENUM { unknown, subscription };
ZADU_ENUM_NAMES(OrderConsentENUM, "unknown", "subscription")

enum class OrderConsentResponseTypeENUM { unknown, accept, reject, pending };
ZADU_ENUM_NAMES(OrderConsentResponseTypeENUM, "unknown", "accept", "reject", "pending")

enum class SeverityENUM { unknown, warning, error };
ZADU_ENUM_NAMES(SeverityENUM, "unknown", "warning", "error")

enum class TemplateMimeType { unknown, html, text };
ZADU_ENUM_NAMES(TemplateMimeType, "unknown", "html", "text")

// Settlements, payment methods, gift cards -------------------------------------

enum class SettlementStateENUM { unknown, notStarted, inProgress, complete, terminated };
ZADU_ENUM_NAMES(
    SettlementStateENUM, "unknown", "notStarted", "inProgress", "complete", "terminated")

// How the card holder was verified.
enum class SettlementIdMethodENUM {
    unknown,
    noCvmRulePerformed,
    signature,
    pinOnline,
    pinOffline,
    pinOnlineAndSignature,
    pinOfflineAndSignature,
    noCvm,
    failed,
    onDevice,
    refund
};
ZADU_ENUM_NAMES(SettlementIdMethodENUM, "unknown", "noCvmRulePerformed", "signature", "pinOnline",
    "pinOffline", "pinOnlineAndSignature", "pinOfflineAndSignature", "noCvm", "failed", "onDevice",
    "refund")

// No member for the wire's customerLedger.
enum class LedgerTypeENUM { unknown, ledger, generalLedger };
ZADU_ENUM_NAMES(LedgerTypeENUM, "unknown", "ledger", "generalLedger")

enum class TenantPaymentMethodParameterTypeENUM {
    unknown,
    text,
    integer,
    numeric,
    date,
    mobile,
    modulus10,
    modulus11
};
ZADU_ENUM_NAMES(TenantPaymentMethodParameterTypeENUM, "unknown", "text", "integer", "numeric",
    "date", "mobile", "modulus10", "modulus11")

// No fallback of its own: what the client does not know is listed.
enum class PaymentMethodVisibilityENUM { featured, listed, hidden };
ZADU_ENUM_NAMES(PaymentMethodVisibilityENUM, "featured", "listed", "hidden")

enum class TenantPaymentMethodAmountInputENUM { unknown, none, autofillRemaining, forceRemaining };
ZADU_ENUM_NAMES(
    TenantPaymentMethodAmountInputENUM, "unknown", "none", "autofillRemaining", "forceRemaining")

enum class GiftcardStatusENUM { unknown, active, inactive, cleared };
ZADU_ENUM_NAMES(GiftcardStatusENUM, "unknown", "active", "inactive", "cleared")

// The card system of a gift card or store-credit card that paid an order.
enum class ExtendedGiftcardExtensionCodeENUM {
    unknown,
    vexagiftcard,
    payexGiftcard,
    storeCredit,
    ostrel
};
ZADU_ENUM_NAMES(ExtendedGiftcardExtensionCodeENUM, "unknown", "vexagiftcard", "payexGiftcard",
    "storeCredit", "ostrel")

// Receipts, till counts, parameters ----------------------------------------------

enum class ReceiptStateENUM { unknown, notStarted, inProgress, complete };
ZADU_ENUM_NAMES(ReceiptStateENUM, "unknown", "notStarted", "inProgress", "complete")

enum class CurrencyDenominationMaterialENUM { coin, note, unknown };
ZADU_ENUM_NAMES(CurrencyDenominationMaterialENUM, "coin", "note", "unknown")

// No member for the wire's password.
enum class GeneralParameterTypeENUM { string, integer, decimal, bool_, enum_, unknown };
ZADU_ENUM_NAMES(
    GeneralParameterTypeENUM, "string", "integer", "decimal", "bool", "$enum", "unknown")

// Deliveries ------------------------------------------------------------------------

enum class WeekDayENUM { monday, tuesday, wednesday, thursday, friday, saturday, sunday, unknown };
ZADU_ENUM_NAMES(WeekDayENUM, "monday", "tuesday", "wednesday", "thursday", "friday", "saturday",
    "sunday", "unknown")

enum class ExternalSystemCodeENUM { omnium, orderImport, profrakt, unknown };
ZADU_ENUM_NAMES(ExternalSystemCodeENUM, "omnium", "orderImport", "profrakt", "unknown")

enum class OrderDeliveryServiceProductTypeENUM { value, freight };
ZADU_ENUM_NAMES(OrderDeliveryServiceProductTypeENUM, "value", "freight")

// Value lists offered for choice (new lists on every call) --------------------------

namespace HandlingStateENUMs {
QList<HandlingStateENUM> validValues(); // notStarted, inProgress, complete
} // namespace HandlingStateENUMs

namespace OrderTypeENUMs {
// The order types the search filter offers for orders that are not settled.
QList<OrderTypeENUM> validValuesUnSettledOrderFilter(); // offer, order
} // namespace OrderTypeENUMs
