#pragma once
// The ways of delivery a freight service offers for an order's products and
// a postal code within a date range: pickup points, home delivery in a time
// window, parcels; with the request that asks for them.

#include "data/models/sales/sales_record.h"
#include "wire/sales/delivery_provider_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct DeliveryOptionPickupPoint {
    QString pickupPointType = {};
    QString pickupPointId = {};
    QString name = {};
    QString latitude = {}; // as the backend sends them
    QString longitude = {};
    QString address = {};
    QString postalCode = {};
    QString city = {};
    QString countryCode = {};
    QString description = {};
    qint64 price = 0;
    QDateTime deliveryDate = {};

    static DeliveryOptionPickupPoint fromZaduCore(
        const wire::DeliveryOptionPickupPointSchema &wire);

    auto props() const
    {
        return std::tie(pickupPointType, pickupPointId, name, latitude, longitude, address,
            postalCode, city, countryCode, description, price, deliveryDate);
    }
    bool operator==(const DeliveryOptionPickupPoint &) const = default;
    MODEL_HASH(DeliveryOptionPickupPoint)
};

// Home delivery in a time window.
struct DeliveryOptionAddress {
    QDateTime deliveryDate = {};
    QString startTime = {};
    QString endTime = {};
    qint64 price = 0;

    static DeliveryOptionAddress fromZaduCore(const wire::DeliveryOptionAddressSchema &wire);

    auto props() const { return std::tie(deliveryDate, startTime, endTime, price); }
    bool operator==(const DeliveryOptionAddress &) const = default;
    MODEL_HASH(DeliveryOptionAddress)
};

struct DeliveryOptionParcel {
    QDateTime deliveryDate = {};
    qint64 price = 0;

    static DeliveryOptionParcel fromZaduCore(const wire::DeliveryOptionParcelSchema &wire);

    auto props() const { return std::tie(deliveryDate, price); }
    bool operator==(const DeliveryOptionParcel &) const = default;
    MODEL_HASH(DeliveryOptionParcel)
};

// The offers of one freight product.
struct OrderDeliveryOption {
    QString freightProductUid = {};
    QString freightProductName = {};
    QString deliveryProviderProcessIndicator = {}; // sent back when the option is booked
    QList<DeliveryOptionPickupPoint> pickupDelivery = {};
    QList<DeliveryOptionAddress> addressDelivery = {};
    QList<DeliveryOptionParcel> parcelDelivery = {};

    static OrderDeliveryOption fromZaduCore(const wire::DeliveryOptionSchema &wire);

    bool isPickupDelivery() const { return !pickupDelivery.isEmpty(); }
    bool isParcelDelivery() const { return !parcelDelivery.isEmpty(); }
    bool hasDeliveryOptions() const;
    // The lowest price among all its offers; none without offers.
    std::optional<qint64> lowestPrice() const;

    auto props() const
    {
        return std::tie(freightProductUid, freightProductName, deliveryProviderProcessIndicator,
            pickupDelivery, addressDelivery, parcelDelivery);
    }
    bool operator==(const OrderDeliveryOption &) const = default;
    MODEL_HASH(OrderDeliveryOption)
};

// The answer, with the carrier's information and error messages.
struct OrderDeliveryOptions {
    QList<OrderDeliveryOption> deliveryOptions = {};
    QList<QString> information = {};
    QList<QString> errors = {};

    static OrderDeliveryOptions fromZaduCore(const wire::DeliveryOptionResponseSchema &wire);

    bool hasErrors() const { return !errors.isEmpty(); }
    bool hasNoOptionsOrMessages() const;

    auto props() const { return std::tie(deliveryOptions, information, errors); }
    bool operator==(const OrderDeliveryOptions &) const = default;
    MODEL_HASH(OrderDeliveryOptions)
};

// A product to deliver, with the services chosen for it.
struct OrderDeliveryOptionProduct {
    QString productUid = {};
    qint64 quantity = 0; // hundredths, as on the order line
    QList<QString> freightServiceProductUids = {};
    QList<QString> serviceProductUids = {};

    wire::DeliveryOptionProductSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(productUid, quantity, freightServiceProductUids, serviceProductUids);
    }
    bool operator==(const OrderDeliveryOptionProduct &) const = default;
    MODEL_HASH(OrderDeliveryOptionProduct)
};

struct OrderDeliveryOptionsRequest {
    QDateTime startDate = {}; // sent as dates
    QDateTime endDate = {};
    QString postalCode = {};
    QList<OrderDeliveryOptionProduct> products = {};

    wire::DeliveryOptionRequestSchema toZaduCore() const;

    auto props() const { return std::tie(startDate, endDate, postalCode, products); }
    bool operator==(const OrderDeliveryOptionsRequest &) const = default;
    MODEL_HASH(OrderDeliveryOptionsRequest)
};
