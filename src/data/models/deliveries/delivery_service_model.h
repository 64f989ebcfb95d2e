#pragma once
// The value and freight services a product can be sold with, and the
// requests that book or change a delivery with its shipping details.

#include "data/models/deliveries/order_delivery_model.h"
#include "data/models/products/store_product_model.h"
#include "data/models/sales/sales_record.h"
#include "wire/sales/delivery_provider_schemas.h"
#include "wire/sales/order_delivery_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>
#include <type_traits>

struct OrderDeliveryServiceRequest {
    QString postalCode = {};
    QList<QString> productUids = {};

    wire::DeliveryServiceRequestSchema toZaduCore() const;

    auto props() const { return std::tie(postalCode, productUids); }
    bool operator==(const OrderDeliveryServiceRequest &) const = default;
    MODEL_HASH(OrderDeliveryServiceRequest)
};

struct ServiceProductWithType {
    StoreProduct storeProduct = {};
    OrderDeliveryServiceProductTypeENUM type = OrderDeliveryServiceProductTypeENUM::value;

    auto props() const { return std::tie(storeProduct, type); }
    bool operator==(const ServiceProductWithType &) const = default;
    MODEL_HASH(ServiceProductWithType)
};

// The services one product can be sold with.
struct OrderDeliveryServiceProduct {
    QString productUid = {}; // the product the services belong to
    QList<StoreProduct> serviceProducts = {}; // value services
    QList<StoreProduct> freightServiceProducts = {};

    static OrderDeliveryServiceProduct fromZaduCore(
        const wire::DeliveryServiceResponseSchema &wire);

    bool hasAnyServices() const;
    // The value services, then the freight services.
    QList<ServiceProductWithType> allServiceProductsWithType() const;
    // A service of the owner product, of the given kind, is still offered here.
    bool isServiceProductPartOf(const QString &ownerProductUid, const QString &serviceProductUid,
        OrderDeliveryServiceProductTypeENUM type) const;
    // For a service chosen in the delivery-options lookup: its productUid
    // (the product it belongs to), serviceProductUid and type (value or freight).
    template <class ServiceProduct> bool isServiceProductPartOf(const ServiceProduct &service) const
    {
        using Type = std::remove_cvref_t<decltype(service.type)>;
        return isServiceProductPartOf(service.productUid, service.serviceProductUid,
            service.type == Type::freight ? OrderDeliveryServiceProductTypeENUM::freight
                                          : OrderDeliveryServiceProductTypeENUM::value);
    }

    auto props() const { return std::tie(productUid, serviceProducts, freightServiceProducts); }
    bool operator==(const OrderDeliveryServiceProduct &) const = default;
    MODEL_HASH(OrderDeliveryServiceProduct)
};

// The answer, with the carrier's information and error messages.
struct OrderDeliveryServiceListResponse {
    QList<OrderDeliveryServiceProduct> items = {};
    QList<QString> information = {};
    QList<QString> errors = {};

    static OrderDeliveryServiceListResponse fromZaduCore(
        const wire::DeliveryServiceListResponse &wire);

    bool hasNoMessages() const { return errors.isEmpty() && information.isEmpty(); }

    auto props() const { return std::tie(items, information, errors); }
    bool operator==(const OrderDeliveryServiceListResponse &) const = default;
    MODEL_HASH(OrderDeliveryServiceListResponse)
};

struct OrderDeliveryPickupPointRequest {
    QString pickupPointId = {};
    QString pickupPointType = {};
    QString name = {};
    QString address = {};
    QString postalCode = {};
    QString city = {};
    QString countryCode = {};

    static OrderDeliveryPickupPointRequest empty() { return {}; }
    // Empty without a point.
    static OrderDeliveryPickupPointRequest fromOrderDeliveryPickupPoint(
        const std::optional<OrderDeliveryPickupPoint> &point);

    wire::OrderDeliveryPickupPointRequestSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(
            pickupPointId, pickupPointType, name, address, postalCode, city, countryCode);
    }
    bool operator==(const OrderDeliveryPickupPointRequest &) const = default;
    MODEL_HASH(OrderDeliveryPickupPointRequest)
};

// A time window typed for a delivery, as "HH:MM".
struct OrderDeliveryTimeslotRequest {
    QString fromTime = {};
    QString toTime = {};

    // None unless both times are given.
    static std::optional<OrderDeliveryTimeslotRequest> fromTimeOfDay(
        const std::optional<QTime> &from, const std::optional<QTime> &to);

    wire::OrderDeliveryTimeslotRequestSchema toZaduCore() const;

    auto props() const { return std::tie(fromTime, toTime); }
    bool operator==(const OrderDeliveryTimeslotRequest &) const = default;
    MODEL_HASH(OrderDeliveryTimeslotRequest)
};

struct OrderDeliveryShippingRequest {
    std::optional<QString> deliveryCustomerAddressUid = {};
    std::optional<OrderDeliveryAddress> deliveryAddress = {};
    std::optional<OrderDeliveryPickupPointRequest> pickupPoint = {};
    std::optional<QString> trackingNumber = {};
    std::optional<QString> deliveryProviderUid = {};
    std::optional<QString> deliveryProviderMethodUid = {};
    std::optional<QString> deliveryProviderMethodTimeslotUid = {};
    std::optional<OrderDeliveryTimeslotRequest> timeslot = {};
    std::optional<QString> deliveryProviderProcessIndicator = {};
    std::optional<QString> freightProductUid = {};
    std::optional<qint64> freightPrice = {}; // hundredths

    // Every text empty, an empty address and pickup point, no timeslot and
    // no freight price.
    static OrderDeliveryShippingRequest empty();

    wire::OrderDeliveryShippingRequestSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(deliveryCustomerAddressUid, deliveryAddress, pickupPoint, trackingNumber,
            deliveryProviderUid, deliveryProviderMethodUid, deliveryProviderMethodTimeslotUid,
            timeslot, deliveryProviderProcessIndicator, freightProductUid, freightPrice);
    }
    bool operator==(const OrderDeliveryShippingRequest &) const = default;
    MODEL_HASH(OrderDeliveryShippingRequest)
};

struct OrderDeliveryCreate {
    std::optional<QDateTime> deliveryDate = {}; // sent as a date
    std::optional<QString> externalDeliveryReference = {};
    std::optional<OrderDeliveryShippingRequest> shipping = {};

    wire::OrderDeliveryCreateRequestSchema toZaduCore() const;

    auto props() const { return std::tie(deliveryDate, externalDeliveryReference, shipping); }
    bool operator==(const OrderDeliveryCreate &) const = default;
    MODEL_HASH(OrderDeliveryCreate)
};

struct OrderDeliveryUpdate {
    std::optional<DeliveryStateENUM> deliveryState = {};
    std::optional<QDateTime> deliveryDate = {}; // sent as a date
    std::optional<QString> externalDeliveryReference = {};
    std::optional<OrderDeliveryShippingRequest> shipping = {};

    wire::OrderDeliveryUpdateRequestSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(deliveryState, deliveryDate, externalDeliveryReference, shipping);
    }
    bool operator==(const OrderDeliveryUpdate &) const = default;
    MODEL_HASH(OrderDeliveryUpdate)
};

struct DeliveryDownloadCombinedPackingListRequest {
    QList<QString> deliveryUids = {};

    wire::PostRequestCombinedDeliveriesPackingList toZaduCore() const;

    auto props() const { return std::tie(deliveryUids); }
    bool operator==(const DeliveryDownloadCombinedPackingListRequest &) const = default;
    MODEL_HASH(DeliveryDownloadCombinedPackingListRequest)
};
