#pragma once
// Receipts (the settled part of an order), the tenant's handlings with their
// triggers, and gift cards.

#include "wire/sales/order_schemas.h"

namespace wire {

enum class ReceiptStateENUM { swaggerGeneratedUnknown, notStarted, inProgress, complete };
WIRE_ENUM(ReceiptStateENUM, receiptStateENUM, WIRE_MEMBER(notStarted, "NOT_STARTED"),
    WIRE_MEMBER(inProgress, "IN_PROGRESS"), WIRE_MEMBER(complete, "COMPLETE"))

enum class HandlingTriggerENUM { swaggerGeneratedUnknown, autoPrintPickupLabels, setExpiryDate };
WIRE_ENUM(HandlingTriggerENUM, handlingTriggerENUM,
    WIRE_MEMBER(autoPrintPickupLabels, "AUTO_PRINT_PICKUP_LABELS"),
    WIRE_MEMBER(setExpiryDate, "SET_EXPIRY_DATE"))

enum class GiftcardStatusENUM { swaggerGeneratedUnknown, active, inactive, cleared };
WIRE_ENUM(GiftcardStatusENUM, giftcardStatusENUM, WIRE_MEMBER(active, "ACTIVE"),
    WIRE_MEMBER(inactive, "INACTIVE"), WIRE_MEMBER(cleared, "CLEARED"))

struct ReceiptResponseSchema {
    QString storeUid;
    QString orderUid;
    QString orderReceiptUid;
    ReceiptStateENUM settleState = ReceiptStateENUM::swaggerGeneratedUnknown;
    QString voucherNumber;
    QString externalVoucherNumber;
    QString sellerDisplayName;
    ::wire::DateTime settledAt;
    OrderDeliveryStateENUM deliveryState = OrderDeliveryStateENUM::swaggerGeneratedUnknown;
    qint64 grandTotal = 0;
    OrderSettlementTotalsSchema settlementTotals;
    QList<SettlementResponseSchema> settlements;
    QList<OrderItemResponseSchema> items;
    OrderAddressResponseSchema address;
    QString customerUid;
    QString note;

    WIRE_RECORD(ReceiptResponseSchema)
};

WIRE_PAGED_LIST(ReceiptListResponse, ReceiptResponseSchema)

struct TenantOrderReceiptSearchSchema {
    std::optional<QList<QString>> storeUids;
    ::wire::Any organizationUids;
    ::wire::Any customerQuery;
    ::wire::Any customerUids;
    ::wire::Any settledAtFrom;
    std::optional<QString> orderNumber;
    ::wire::Any voucherNumber;
    ::wire::Any voucherNumbers;
    ::wire::Any productSkus;
    ::wire::Any tenantPaymentMethodUids;
    ::wire::Any settledAtTo;
    ::wire::Any tenantUserUids;
    std::optional<QList<OrderDeliveryStateENUM>> deliveryStates;
    ::wire::Any query;
    ::wire::Any productUids;
    ::wire::Any amountRange;
    ::wire::Any hasUnpaidInvoices;
    ::wire::Any settlementExternalPaymentReferences;

    WIRE_REQUEST(TenantOrderReceiptSearchSchema)
};

struct ReceiptCreateRequestSchema {
    QList<QString> orderItemUids;
    ::wire::Any settlementUids;
    ::wire::Any orderReceiptUid;

    WIRE_REQUEST(ReceiptCreateRequestSchema)
};

struct HandlingTriggerResponseSchema {
    bool active = false;
    HandlingTriggerENUM trigger = HandlingTriggerENUM::swaggerGeneratedUnknown;
    HandlingStateENUM state = HandlingStateENUM::swaggerGeneratedUnknown;
    QString value;
    QString handlingTriggerUid;

    WIRE_RECORD(HandlingTriggerResponseSchema)
};

struct HandlingResponseSchema {
    bool active = false;
    ::wire::DateTime createdAt;
    QString createdBy;
    QString description;
    QString handlingUid;
    ::wire::DateTime lastModifiedAt;
    QString lastModifiedBy;
    QString name;
    QList<HandlingTriggerResponseSchema> triggers;
    bool requireSerialnumberForComplete = false;
    QString templateUidForComplete;

    WIRE_RECORD(HandlingResponseSchema)
};

WIRE_PAGED_LIST(HandlingListResponse, HandlingResponseSchema)

struct GiftcardDetailsResponseSchema {
    std::optional<bool> active;
    qint64 balance = 0;
    qint64 cardId = 0;
    QString cardNumber;
    std::optional<::wire::DateTime> validTo;
    qint64 brandId = 0;
    QString brandName;
    QString issuerName;
    QString note;
    GiftcardStatusENUM status = GiftcardStatusENUM::swaggerGeneratedUnknown;
    bool cvcRequired = false;
    QString legacyCardNumber;

    WIRE_RECORD(GiftcardDetailsResponseSchema)
};

struct GiftcardUpdateRequest {
    std::optional<::wire::DateTime> validTo;
    std::optional<bool> active;
    std::optional<QString> note;
    ::wire::Any extensionCode;
    ::wire::Any status;

    WIRE_REQUEST(GiftcardUpdateRequest)
};

} // namespace wire
