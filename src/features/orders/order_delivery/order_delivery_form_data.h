#pragma once
// The delivery being edited in the order delivery dialog, the services
// chosen per line, and what the delivery-options lookup hands back.
//
// Dates are local midnight of the chosen day (the week view keys its days
// so, and the wire writes a date by its own calendar day); money is in
// hundredths.

#include "data/models/deliveries/delivery_option_model.h"
#include "data/models/deliveries/order_delivery_model.h"
#include "data/models/deliveries/service_product_model.h"
#include "data/models/orders/order_model.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>

struct StoreProduct;

namespace service_products {

// The line is that service: its product, linked to the service's order line
// by a service link (value) or a freight-service link (freight).
bool isEqualToOrderItem(const ServiceProduct &service, const OrderItem &line);
// The entries for one order line, in list order.
QList<ServiceProduct> forOrderItem(const QList<ServiceProduct> &services, const QString &uid);
// The line's uid, product and ordered quantity with the offered product.
ServiceProduct make(const OrderItem &line, const StoreProduct &offered, bool freight);

} // namespace service_products

// What the lookup gives the dialog: the chosen option, the date, window and
// price of its chosen sub-option, and the services chosen.
struct OrderDeliveryOptionsLookupResult {
    QString freightProductName = {};
    QString freightProductUid = {};
    QString deliveryProviderProcessIndicator = {};
    std::optional<QDateTime> deliveryDate = {};
    std::optional<QString> startTime = {};
    std::optional<QString> endTime = {};
    std::optional<DeliveryOptionPickupPoint> pickupPoint = {};
    qint64 price = 0; // hundredths
    QList<ServiceProduct> selectedServiceProducts = {};

    bool operator==(const OrderDeliveryOptionsLookupResult &) const = default;
};

struct OrderDeliveryFormData {
    std::optional<QString> deliveryUid = {}; // none or empty: a new delivery
    std::optional<OrderDeliveryAddress> address = {};
    std::optional<QDateTime> deliveryDate = {};
    std::optional<QTime> deliveryFromTime = {};
    std::optional<QTime> deliveryToTime = {};
    std::optional<QString> externalDeliveryReference = {};
    std::optional<QString> deliveryProviderUid = {};
    std::optional<QString> deliveryProviderMethodUid = {};
    std::optional<QString> note = {}; // carried, not edited here
    // None or empty: no timeslot chosen.
    std::optional<QString> deliveryProviderMethodTimeslotUid = {};
    std::optional<qint64> price = {}; // hundredths, of a looked-up option
    std::optional<QString> freightProductUid = {};
    std::optional<QString> freightProductName = {};
    std::optional<QString> deliveryProviderProcessIndicator = {};
    std::optional<OrderDeliveryPickupPoint> pickupPoint = {};
    QList<ServiceProduct> selectedServiceProducts = {};

    bool operator==(const OrderDeliveryFormData &) const = default;

    bool isNew() const { return !deliveryUid || deliveryUid->isEmpty(); }
    bool hasTimeslot() const
    {
        return deliveryProviderMethodTimeslotUid && !deliveryProviderMethodTimeslotUid->isEmpty();
    }

    // The order's customer address (its VAT number left out), nothing else.
    static OrderDeliveryFormData fromOrderAddress(const OrderAddress &address);
    // An existing delivery with the pair of its method; the order gives the
    // freight line of a method with dynamic options and the chosen services
    // (every service line of the order, by the line it serves).
    static OrderDeliveryFormData fromOrderDelivery(const OrderDelivery &delivery,
        const DeliveryProviderWithMethod &providerMethod, const Order &order);
    // Without the timeslot, the window and the looked-up option: what
    // depends on the lines chosen.
    OrderDeliveryFormData clearDeliveryOptions() const;
};
