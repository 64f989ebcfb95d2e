#pragma once
// What the client asks the backend to do with an order: create or change
// it, change its status, add or change a line, tie lines to reservations,
// give discounts, produce its PDF, print or e-mail its documents, ask for a
// consent and deliver a line out. A field left unset is not sent; an empty
// text is.

#include "data/models/sales/sales_record.h"
#include "data/models/sales/shared_client_enums.h"
#include "wire/sales/order_delivery_schemas.h"
#include "wire/sales/order_request_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct OrderAddress;

// An address typed for an order.
struct OrderAddressCreate {
    QString address = {};
    QString city = {};
    QString companyName = {};
    QString countryCode = {};
    QString email = {};
    QString firstname = {};
    QString lastname = {};
    QString mobile = {};
    QString postalCode = {};
    QString vatNumber = {};

    // Ten empty texts, all sent.
    static OrderAddressCreate empty() { return {}; }
    // The customer's address fields (a customer record or its wire form).
    template <class Customer> static OrderAddressCreate fromCustomer(const Customer &customer)
    {
        using sales::detail::textOf;
        return { textOf(customer.address), textOf(customer.city), textOf(customer.companyName),
            textOf(customer.countryCode), textOf(customer.email), textOf(customer.firstname),
            textOf(customer.lastname), textOf(customer.mobile), textOf(customer.postalCode),
            textOf(customer.vatNumber) };
    }
    // The display name is not taken.
    static OrderAddressCreate fromOrderAddress(const OrderAddress &orderAddress);

    wire::OrderAddressSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(address, city, companyName, countryCode, email, firstname, lastname, mobile,
            postalCode, vatNumber);
    }
    bool operator==(const OrderAddressCreate &) const = default;
    MODEL_HASH(OrderAddressCreate)
};

// The body of both order creation and order update. Equal only to itself.
struct OrderCreate {
    std::optional<QString> customerUid = {};
    std::optional<QString> customerContactUid = {};
    std::optional<OrderAddressCreate> customerAddress = {};
    std::optional<OrderAddressCreate> invoiceAddress = {};
    std::optional<QString> deviceIdentifier = {};
    std::optional<QString> note = {};
    std::optional<QString> internalNote = {};
    std::optional<OrderTypeENUM> type = {};
    std::optional<QDateTime> validUntil = {};
    std::optional<bool> vatFree = {};

    wire::OrderCreateRequestSchema toZaduCore() const;

    MODEL_IDENTITY_EQUALITY(OrderCreate)
};

// Equal only to itself.
struct OrderStatusChange {
    OrderChangeStatusENUM status = OrderChangeStatusENUM::unknown;

    wire::OrderStatusChangeSchema toZaduCore() const;

    MODEL_IDENTITY_EQUALITY(OrderStatusChange)
};

// A change of one order line; discounts go through the discount requests.
// Equal only to itself.
struct OrderItemUpdate {
    std::optional<qint64> itemPrice = {};
    std::optional<QString> note = {};
    std::optional<qint64> quantityOrdered = {};
    std::optional<QString> serialnumber = {};
    std::optional<QString> warehouseUid = {};
    std::optional<QString> deliveryUid = {};
    std::optional<SalesReservationTypeENUM> reservationType = {};
    std::optional<QString> purchaseOrderItemUid = {};
    std::optional<qint64> sortOrder = {};
    std::optional<qint64> itemCostPrice = {};
    std::optional<QString> productName = {};

    wire::OrderItemUpdateSchema toZaduCore() const;

    MODEL_IDENTITY_EQUALITY(OrderItemUpdate)
};

struct OrderProductLineProperty {
    QString key = {};
    QString value = {};

    wire::OrderProductLinePropertySchema toZaduCore() const;

    auto props() const { return std::tie(key, value); }
    bool operator==(const OrderProductLineProperty &) const = default;
    MODEL_HASH(OrderProductLineProperty)
};

struct OrderItemLink {
    OrderLinkTypeRequestENUM linkType = OrderLinkTypeRequestENUM::unknown;
    QString orderItemUid = {}; // the line linked to

    wire::OrderItemLinkSchema toZaduCore() const;

    auto props() const { return std::tie(linkType, orderItemUid); }
    bool operator==(const OrderItemLink &) const = default;
    MODEL_HASH(OrderItemLink)
};

// A new order line; a return line orders a negative quantity.
struct OrderItemCreate {
    QString productUid = {};
    std::optional<QString> discountReasonCode = {};
    std::optional<qint64> itemDiscountAmount = {};
    std::optional<qint64> itemDiscountPercentage = {};
    std::optional<qint64> itemPrice = {};
    std::optional<OrderItemLink> orderItemLink = {};
    std::optional<QList<OrderProductLineProperty>> properties = {};
    qint64 quantityOrdered = 0;
    std::optional<QString> returnReasonCode = {};
    std::optional<QString> serialnumber = {};
    std::optional<QString> warehouseUid = {};
    std::optional<SalesReservationTypeENUM> reservationType = {};
    std::optional<QString> deliveryUid = {};

    wire::OrderItemCreateSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(productUid, discountReasonCode, itemDiscountAmount, itemDiscountPercentage,
            itemPrice, orderItemLink, properties, quantityOrdered, returnReasonCode, serialnumber,
            warehouseUid, reservationType, deliveryUid);
    }
    bool operator==(const OrderItemCreate &) const = default;
    MODEL_HASH(OrderItemCreate)
};

// Delivers part of a line out.
struct OrderItemDeliverRequest {
    QString deliveryUid = {};
    qint64 quantityDelivered = 0;
    std::optional<QString> serialnumber = {};
    std::optional<QString> sku = {};
    std::optional<QString> warehouseUid = {};

    wire::OrderItemDeliverRequestSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(deliveryUid, quantityDelivered, serialnumber, sku, warehouseUid);
    }
    bool operator==(const OrderItemDeliverRequest &) const = default;
    MODEL_HASH(OrderItemDeliverRequest)
};

struct OrderItemReservationUpdate {
    QString orderUid = {};
    QString orderItemUid = {};

    wire::OrderItemUpdateReservationSchema toZaduCore() const;

    auto props() const { return std::tie(orderUid, orderItemUid); }
    bool operator==(const OrderItemReservationUpdate &) const = default;
    MODEL_HASH(OrderItemReservationUpdate)
};

// Ties customer-order lines to a stock or purchase reservation.
struct OrderItemsReservationUpdate {
    QString uid = {}; // the reserving line, such as a purchase-order line
    OrderItemsReservationUpdateReservationTypeENUM reservationType
        = OrderItemsReservationUpdateReservationTypeENUM::unknown;
    QList<OrderItemReservationUpdate> orders = {};

    wire::OrderItemsReservationUpdateSchema toZaduCore() const;

    auto props() const { return std::tie(uid, reservationType, orders); }
    bool operator==(const OrderItemsReservationUpdate &) const = default;
    MODEL_HASH(OrderItemsReservationUpdate)
};

// A discount on the order, or on one line when orderItemUid is given.
struct OrderDiscountCreate {
    std::optional<QString> discountCode = {};
    std::optional<DiscountTypeENUM> type = {};
    qint64 amount = 0;
    DiscountOriginENUM origin = DiscountOriginENUM::unknown;
    std::optional<QString> orderItemUid = {};
    std::optional<QString> discountReasonCode = {};
    std::optional<QString> discountReference = {};

    wire::OrderDiscountCreateRequest toZaduCore() const;

    auto props() const
    {
        return std::tie(discountCode, type, amount, origin, orderItemUid, discountReasonCode,
            discountReference);
    }
    bool operator==(const OrderDiscountCreate &) const = default;
    MODEL_HASH(OrderDiscountCreate)
};

struct OrderDiscountUpdate {
    DiscountTypeENUM type = DiscountTypeENUM::unknown;
    qint64 amount = 0;
    DiscountOriginENUM origin = DiscountOriginENUM::unknown;
    std::optional<QString> orderItemUid = {};
    std::optional<QString> discountReasonCode = {};
    std::optional<QString> discountReference = {};

    wire::OrderDiscountUpdateRequest toZaduCore() const;

    auto props() const
    {
        return std::tie(type, amount, origin, orderItemUid, discountReasonCode, discountReference);
    }
    bool operator==(const OrderDiscountUpdate &) const = default;
    MODEL_HASH(OrderDiscountUpdate)
};

// Always the receipt.
struct OrderPdfCreate {
    OrderPdfTypeENUM type = OrderPdfTypeENUM::receipt;

    wire::OrderPDFSchema toZaduCore() const;

    auto props() const { return std::tie(type); }
    bool operator==(const OrderPdfCreate &) const = default;
    MODEL_HASH(OrderPdfCreate)
};

// The receipt or the gift cards by e-mail.
struct OrderEmail {
    OrderEmailTypeENUM type = OrderEmailTypeENUM::unknown;
    QString email = {};

    wire::OrderEmailSchema toZaduCore() const;

    auto props() const { return std::tie(type, email); }
    bool operator==(const OrderEmail &) const = default;
    MODEL_HASH(OrderEmail)
};

// Printed on a store printer by the backend. The exchange note's validity
// date takes no part in equality.
struct OrderPrintRequest {
    OrderPrintTypeENUM type = OrderPrintTypeENUM::unknown;
    std::optional<QList<QString>> orderItemUids = {}; // the lines to print
    std::optional<QDateTime> exchangenoteValidUntil = {}; // sent as a date
    QString printerUid = {};

    wire::OrderPrintSchema toZaduCore() const;

    auto props() const { return std::tie(type, orderItemUids, printerUid); }
    bool operator==(const OrderPrintRequest &other) const { return props() == other.props(); }
    MODEL_HASH(OrderPrintRequest)
};

// Always the subscription consent.
struct OrderConsentRequest {
    OrderConsentENUM consent = OrderConsentENUM::subscription;

    wire::OrderConsentRequestSchema toZaduCore() const;

    auto props() const { return std::tie(consent); }
    bool operator==(const OrderConsentRequest &) const = default;
    MODEL_HASH(OrderConsentRequest)
};

wire::OrderTypeENUM orderTypeToZaduCore(OrderTypeENUM value);
OrderTypeENUM orderTypeFromZaduCore(wire::OrderTypeENUM value);
wire::DiscountOriginENUM discountOriginToZaduCore(DiscountOriginENUM value);
DiscountOriginENUM discountOriginFromZaduCore(wire::DiscountOriginENUM value);
