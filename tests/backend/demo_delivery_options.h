#pragma once
// The demo tenant's carriers, their methods and timeslots, the delivery
// services of products and the delivery options of a period, and an order
// of the demo store made for delivering (see demo_delivery_options.cpp).

#include "standin_backend.h"

#include "wire/sales/delivery_provider_schemas.h"
#include "wire/sales/order_delivery_schemas.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace standin {

inline constexpr const char *kDemoProviderPost = "demo-provider-post";
inline constexpr const char *kDemoProviderProfrakt = "demo-provider-profrakt";
inline constexpr const char *kDemoMethodHome = "demo-method-home"; // with timeslots
inline constexpr const char *kDemoMethodLookup = "demo-method-lookup"; // options looked up
inline constexpr const char *kDemoMethodProfrakt = "demo-method-profrakt";
inline constexpr const char *kDemoTimeslotMorning = "demo-timeslot-morning"; // 08:00-12:00
inline constexpr const char *kDemoTimeslotDay = "demo-timeslot-day"; // 12:00-16:00
inline constexpr const char *kDemoTimeslotEvening = "demo-timeslot-evening"; // 17:00-21:00
inline constexpr const char *kDemoServiceCarryIn = "demo-service-carry-in"; // a value service
inline constexpr const char *kDemoServiceReturnPickup = "demo-service-return-pickup"; // freight
inline constexpr const char *kDemoFreightHome = "demo-freight-home-evening";
inline constexpr const char *kDemoFreightPickup = "demo-freight-pickup";
inline constexpr const char *kDemoFreightParcel = "demo-freight-parcel";

void registerDeliveryOptionsDemo(Backend &backend);

// The demo method's timeslot of that uid, none for another uid.
std::optional<wire::DeliveryProviderMethodTimeslotResponseSchema> demoTimeslot(const QString &uid);

// Puts a delivery into the order's deliveries as the client would read it.
// A delivery address from sent JSON, absent keys as empty texts.
wire::DeliveryAddressResponseSchema deliveryAddressFrom(const QJsonObject &sent);

void keepOrderDelivery(
    Backend &backend, const QString &orderUid, const wire::OrderDeliveryResponseSchema &delivery);
// A delivery kept for the order, to change in place; null when there is none.
wire::OrderDeliveryResponseSchema *keptOrderDelivery(
    Backend &backend, const QString &orderUid, const QString &deliveryUid);

// An open order of the demo store with a customer address in 0150 Oslo:
// "first" (2 pieces) and "second" reserved in the demo warehouse on no
// delivery, "onDelivery" on delivery `deliveryUid` (by the home method,
// dated `deliveryDay`, timeslot evening) with its value service line
// "service", a line on another delivery ("elsewhere") and a package line.
struct DeliveryDemoOrder {
    QString orderUid;
    QString first, second, onDelivery, service, elsewhere, package;
    QString deliveryUid;
};
DeliveryDemoOrder seedDeliveryDemoOrder(Backend &backend, const QDate &deliveryDay);

} // namespace standin
