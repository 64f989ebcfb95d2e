#pragma once
// One delivery of an order's goods: its state and date, the lines it
// carries with the delivered quantities, and its shipping (address or pickup
// point, provider and method, timeslot, tracking number, freight line).

#include "data/models/deliveries/delivery_option_model.h"
#include "data/models/deliveries/delivery_provider_model.h"
#include "data/models/orders/order_item_model.h"
#include "data/models/sales/sales_record.h"
#include "wire/sales/order_delivery_schemas.h"
#include "wire/sales/order_list_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>

struct OrderAddress;

struct OrderDeliveryAddress {
    QString address = {};
    QString city = {};
    QString companyName = {};
    QString countryCode = {};
    QString email = {};
    QString mobile = {};
    QString firstname = {};
    QString lastname = {};
    QString postalCode = {};
    QString displayName = {};

    static OrderDeliveryAddress fromZaduCore(const wire::DeliveryAddressResponseSchema &wire);
    // Ten empty texts.
    static OrderDeliveryAddress empty() { return {}; }
    // The customer's fields of the same names (a customer record or its wire form).
    template <class Customer> static OrderDeliveryAddress fromCustomer(const Customer &customer)
    {
        using sales::detail::textOf;
        return { textOf(customer.address), textOf(customer.city), textOf(customer.companyName),
            textOf(customer.countryCode), textOf(customer.email), textOf(customer.mobile),
            textOf(customer.firstname), textOf(customer.lastname), textOf(customer.postalCode),
            textOf(customer.displayName) };
    }
    // The display name and VAT number are not taken.
    static OrderDeliveryAddress fromOrderAddress(const OrderAddress &orderAddress);

    // Every field but the display name is empty.
    bool isEmpty() const;
    // Display name, address, and city with postal code, joined by ", ".
    QString displayInfo() const;
    // The address on one line.
    QString displayAddress() const;

    // The display name is not sent.
    wire::DeliveryAddressRequestSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(address, city, companyName, countryCode, email, mobile, firstname, lastname,
            postalCode, displayName);
    }
    bool operator==(const OrderDeliveryAddress &) const = default;
    MODEL_HASH(OrderDeliveryAddress)
};

struct OrderDeliveryTimeslot {
    QString name = {};
    std::optional<QTime> fromTime = {};
    std::optional<QTime> toTime = {};

    static OrderDeliveryTimeslot fromZaduCore(
        const wire::OrderDeliveryTimeslotResponseSchema &wire);

    // "Evening: from 17:00 to 21:00"; none for a slot without name and times.
    std::optional<QString> label() const;

    auto props() const { return std::tie(name, fromTime, toTime); }
    bool operator==(const OrderDeliveryTimeslot &) const = default;
    MODEL_HASH(OrderDeliveryTimeslot)
};

struct OrderDeliveryPickupPoint {
    QString pickupPointId = {};
    QString pickupPointType = {};
    QString name = {};
    QString address = {};
    QString postalCode = {};
    QString city = {};
    QString countryCode = {};

    static OrderDeliveryPickupPoint fromZaduCore(
        const wire::OrderDeliveryPickupPointResponseSchema &wire);
    // The chosen option's point; coordinates, description, price and date
    // are not taken.
    static OrderDeliveryPickupPoint fromDeliveryOptionPickupPoint(
        const DeliveryOptionPickupPoint &option);

    auto props() const
    {
        return std::tie(
            pickupPointId, pickupPointType, name, address, postalCode, city, countryCode);
    }
    bool operator==(const OrderDeliveryPickupPoint &) const = default;
    MODEL_HASH(OrderDeliveryPickupPoint)
};

struct OrderDeliveryShipping {
    QString deliveryCustomerAddressUid = {}; // the customer's stored address used
    OrderDeliveryAddress deliveryAddress = {};
    QString trackingNumber = {};
    QString deliveryProviderUid = {};
    QString deliveryProviderMethodUid = {};
    QString deliveryProviderMethodTimeslotUid = {};
    OrderDeliveryTimeslot timeslot = {};
    QString deliveryProviderProcessIndicator = {};
    QString freightOrderItemUid = {}; // the line that carries the freight
    OrderDeliveryPickupPoint pickupPoint = {};
    std::optional<qint64> shippingId = {};

    static OrderDeliveryShipping fromZaduCore(
        const wire::OrderDeliveryShippingResponseSchema &wire);

    auto props() const
    {
        return std::tie(deliveryCustomerAddressUid, deliveryAddress, trackingNumber,
            deliveryProviderUid, deliveryProviderMethodUid, deliveryProviderMethodTimeslotUid,
            timeslot, deliveryProviderProcessIndicator, freightOrderItemUid, pickupPoint,
            shippingId);
    }
    bool operator==(const OrderDeliveryShipping &) const = default;
    MODEL_HASH(OrderDeliveryShipping)
};

// One delivered quantity of a line.
struct OrderItemDeliver {
    QString deliveryItemUid = {};
    qint64 quantityDelivered = 0;
    std::optional<QString> serialnumber = {};
    std::optional<QString> sku = {};
    QString warehouseUid = {};
    QString warehouseName = {};

    static OrderItemDeliver fromZaduCore(const wire::OrderItemDeliverResponseSchema &wire);

    auto props() const
    {
        return std::tie(
            deliveryItemUid, quantityDelivered, serialnumber, sku, warehouseUid, warehouseName);
    }
    bool operator==(const OrderItemDeliver &) const = default;
    MODEL_HASH(OrderItemDeliver)
};

struct OrderDelivery {
    QDateTime createdAt = {};
    QString createdBy = {};
    QString deliveryUid = {};
    QDateTime lastModifiedAt = {};
    QString lastModifiedBy = {};
    QString signature = {}; // the receiver's, may be empty
    DeliveryStateENUM deliveryState = DeliveryStateENUM::unknown;
    std::optional<QDateTime> deliveryDate = {}; // the backend's minimum date is none
    QString externalDeliveryReference = {};
    QList<OrderItemDeliver> items = {};
    QList<OrderItem> orderItems = {}; // the freight line included
    QString note = {};
    OrderDeliveryShipping shipping = {};

    static OrderDelivery fromZaduCore(const wire::OrderDeliveryResponseSchema &wire);

    // Every line fully delivered (true without lines).
    bool isItemsDelivered() const;
    std::optional<OrderItem> freightOrderItem() const;
    // The skus of the lines but the freight line, in order.
    QList<QString> productSkus() const;
    // The lines' warehouse names without repeats, joined by ", ".
    QString warehouseNames() const;
    bool isDeliveryToAddress() const { return !shipping.deliveryAddress.isEmpty(); }
    // Address, date and the extra text, those that are given, joined by " | ".
    QString getDisplayInfo(const std::optional<QString> &extra = std::nullopt) const;

    auto props() const
    {
        return std::tie(createdAt, createdBy, deliveryUid, lastModifiedAt, lastModifiedBy,
            signature, deliveryState, deliveryDate, externalDeliveryReference, items, orderItems,
            note, shipping);
    }
    bool operator==(const OrderDelivery &) const = default;
    MODEL_HASH(OrderDelivery)
};

MODEL_LIST_RESPONSE(OrderDeliveryListResponse, OrderDelivery, wire::OrderDeliveryListResponse)

// A delivery with the provider and method it uses, for showing it on the
// order lines.
struct OrderDeliveryWithDetails {
    OrderDelivery delivery = {};
    std::optional<DeliveryProviderWithMethod> deliveryProviderWithMethod = {};

    // Paired with the first provider-method pair whose method is the
    // delivery's; without one when none matches.
    static OrderDeliveryWithDetails fromDelivery(
        const OrderDelivery &delivery, const QList<DeliveryProviderWithMethod> &providerMethods);

    auto props() const { return std::tie(delivery, deliveryProviderWithMethod); }
    bool operator==(const OrderDeliveryWithDetails &) const = default;
    MODEL_HASH(OrderDeliveryWithDetails)
};

// One delivery's entry in the order status answer.
struct OrderDeliveryStatus {
    SeverityENUM severity = SeverityENUM::unknown;
    QString message = {};
    QString orderDeliveryUid = {};

    static OrderDeliveryStatus fromZaduCore(const wire::OrderDeliveryStatusSchema &wire);

    auto props() const { return std::tie(severity, message, orderDeliveryUid); }
    bool operator==(const OrderDeliveryStatus &) const = default;
    MODEL_HASH(OrderDeliveryStatus)
};

DeliveryStateENUM deliveryStateFromZaduCore(wire::DeliveryStateENUM value);
wire::DeliveryStateENUM deliveryStateToZaduCore(DeliveryStateENUM value);

namespace DeliveryStateENUMs {
// The states offered when a delivery's state is changed by hand.
QList<DeliveryStateENUM> validValues(); // $new, started, inTransit, delivered, notDelivered
} // namespace DeliveryStateENUMs
