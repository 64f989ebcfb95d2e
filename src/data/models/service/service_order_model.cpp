/*
 * Turns the backend's service answers into client records and adds two derived values, a line's
 * total and an order's image files. Each conversion copies plain fields, passes dates through
 * fromWire and enums through fromWireEnum, and hands nested lists to the element type's
 * conversion. An order thus brings its items and assets along, an event its notifications and a
 * service type its statuses. A new field has to be added to the struct, to its props and to the
 * conversion here.
 */
#include "data/models/service/service_order_model.h"

#include "data/support/money/price.h"

using models::fromWire;
using models::fromZaduCoreList;

ServiceOrderAsset ServiceOrderAsset::fromZaduCore(const wire::ServiceOrderAssetResponse &wire)
{
    // The values go in by position, in the order the struct declares its members. Most are
    // strings, so two swapped ones would compile and mix up the fields.
    return { wire.assetUid, wire.name, wire.description, wire.isPublic, wire.publicUrl,
        wire.mimeType };
}

ServiceOrderItem ServiceOrderItem::fromZaduCore(const wire::ServiceOrderItemResponseSchema &wire)
{
    // Fields are named here, but C++ still wants them in declaration order; a member left out
    // silently keeps its default.
    return {
        .serviceOrderItemUid = wire.serviceOrderItemUid,
        .serviceOrderUid = wire.serviceOrderUid,
        .warehouseUid = wire.warehouseUid,
        .tenantUserUid = wire.tenantUserUid,
        .productUid = wire.productUid,
        .salesOrderUid = wire.salesOrderUid,
        .quantity = wire.quantity,
        .name = wire.name,
        .sku = wire.sku,
        .price = wire.price,
        .originalPrice = wire.originalPrice,
        .serialNumber = wire.serialNumber,
        .note = wire.note,
        .tenantUserDisplayName = wire.tenantUserDisplayName,
        .createdAt = fromWire(wire.createdAt),
        .createdBy = wire.createdBy,
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
        .lastModifiedBy = wire.lastModifiedBy,
    };
}

// Prices and quantity are both in hundredths, so their product is divided by 100 once. With no
// agreed price, a regular price of 20000 and a quantity of 250, 20000 * 250 / 100 gives 50000,
// that is 500.00. Multiplying before dividing keeps the part units.
qint64 ServiceOrderItem::totalPrice() const
{
    // 0 means that no price was agreed, so it selects the regular price and is not itself used as
    // a price.
    const qint64 unitPrice = price == 0 ? originalPrice : price;
    // A line of 2,5 units costs 2,5 unit prices, not 2.
    return (Price::fromInt(unitPrice) * quantity / 100).asIntApiValue();
}

ServiceOrder ServiceOrder::fromZaduCore(const wire::ServiceOrderResponseSchema &wire)
{
    // Filled member by member, so the order of the lines is free, but a forgotten field goes
    // unnoticed and keeps its default.
    ServiceOrder o;
    o.serviceOrderUid = wire.serviceOrderUid;
    o.tenantUid = wire.tenantUid;
    o.assignedUserUid = wire.assignedUserUid;
    o.assignedUserDisplayName = wire.assignedUserDisplayName;
    o.storeUid = wire.storeUid;
    o.serviceNumber = wire.serviceNumber;
    o.orderUid = wire.orderUid;
    o.orderProductLineUid = wire.orderProductLineUid;
    o.customerUid = wire.customerUid;
    o.serviceTypeUid = wire.serviceTypeUid;
    o.serviceTypeName = wire.serviceTypeName;
    o.serviceStatusUid = wire.serviceStatusUid;
    o.serviceStatusName = wire.serviceStatusName;
    // The status itself is chosen by the tenant's service type and carried as uid and name; the
    // state is the fixed enum that code can switch on.
    o.serviceState = fromWireEnum<ServiceStateENUM>(wire.serviceState);
    o.title = wire.title;
    o.locationLabel = wire.locationLabel;
    o.description = wire.description;
    o.priority = fromWireEnum<PriorityENUM>(wire.priority);
    o.requiresPriceEstimate = wire.requiresPriceEstimate;
    o.warranty = wire.warranty;
    o.estimatedPrice = wire.estimatedPrice;
    o.maxPrice = wire.maxPrice;
    o.readyAtEstimate = fromWire(wire.readyAtEstimate);
    o.readyAtNeeded = fromWire(wire.readyAtNeeded);
    o.publicPageHash = wire.publicPageHash;
    o.createdAt = fromWire(wire.createdAt);
    o.createdBy = wire.createdBy;
    o.lastModifiedAt = fromWire(wire.lastModifiedAt);
    o.lastModifiedBy = wire.lastModifiedBy;
    // Both lists are converted in full here, so imageAssets and totalPrice work on the record
    // without another request.
    o.items = fromZaduCoreList<ServiceOrderItem>(wire.items);
    o.assets = fromZaduCoreList<ServiceOrderAsset>(wire.assets);
    o.rmaOrderItemUid = wire.rmaOrderItemUid;
    o.rmaOrderUid = wire.rmaOrderUid;
    return o;
}

// Builds a new list on each call, and hasImages does so too; keep the result when both are needed.
// The comparison is case-sensitive: "image/png" is taken, "Image/png" and an empty type are not.
QList<ServiceOrderAsset> ServiceOrder::imageAssets() const
{
    return models::where(
        assets, [](const ServiceOrderAsset &asset) { return asset.mimeType.startsWith(u"image"); });
}

ServiceEventNotification ServiceEventNotification::fromZaduCore(
    const wire::ServiceEventNotificationResponseSchema &wire)
{
    // By position again: uid, channel, recipient. The two strings must not change places.
    return { wire.notificationUid, fromWireEnum<MessageTypeENUM>(wire.type), wire.recipient };
}

ServiceEvent ServiceEvent::fromZaduCore(const wire::ServiceEventResponseSchema &wire)
{
    return {
        .serviceEventUid = wire.serviceEventUid,
        .serviceOrderUid = wire.serviceOrderUid,
        .serviceStatusUid = wire.serviceStatusUid,
        .tenantUserUid = wire.tenantUserUid,
        .tenantUserDisplayName = wire.tenantUserDisplayName,
        .note = wire.note,
        .visibility = fromWireEnum<VisibilityENUM>(wire.visibility),
        .createdAt = fromWire(wire.createdAt),
        .createdBy = wire.createdBy,
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
        .lastModifiedBy = wire.lastModifiedBy,
        .notifications = fromZaduCoreList<ServiceEventNotification>(wire.notifications),
    };
}

// The parameter is the wire type of the same name. position is only copied; nothing here sorts by
// it.
ServiceStatusWithPosition ServiceStatusWithPosition::fromZaduCore(
    const wire::ServiceStatusWithPosition &wire)
{
    return { wire.serviceStatusUid, wire.serviceStatusName, wire.position,
        fromWireEnum<ServiceStateENUM>(wire.state) };
}

ServiceType ServiceType::fromZaduCore(const wire::ServiceTypeResponseSchema &wire)
{
    // A deprecated type is converted like the others, so whoever offers types for choice has to
    // look at the flag.
    return { wire.serviceTypeUid, wire.tenantUid, wire.name, wire.deprecated,
        fromZaduCoreList<ServiceStatusWithPosition>(wire.serviceStatuses) };
}

ServiceHoursEntry ServiceHoursEntry::fromZaduCore(const wire::ServiceHoursResponseSchema &wire)
{
    // totalPrice is taken from the backend as it stands, unlike an item's total, which is
    // calculated here. salesOrderUid is copied untrimmed, which is why hasSalesOrder trims before
    // testing for blank.
    return {
        .serviceHoursUid = wire.serviceHoursUid,
        .serviceOrderUid = wire.serviceOrderUid,
        .tenantUserUid = wire.tenantUserUid,
        .note = wire.note,
        .hourlyRateUid = wire.hourlyRateUid,
        .salesOrderUid = wire.salesOrderUid,
        .serviceDate = fromWire(wire.serviceDate),
        .usedMinutes = wire.usedMinutes,
        .billedMinutes = wire.billedMinutes,
        .hourPrice = wire.hourPrice,
        .totalPrice = wire.totalPrice,
        .tenantUserDisplayName = wire.tenantUserDisplayName,
        .createdAt = fromWire(wire.createdAt),
        .createdBy = wire.createdBy,
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
        .lastModifiedBy = wire.lastModifiedBy,
    };
}

HourlyRate HourlyRate::fromZaduCore(const wire::HourlyRateResponseSchema &wire)
{
    // Filled by position: createdBy and lastModifiedBy are both strings and each must follow its
    // own date.
    return { wire.hourlyRateUid, wire.name, wire.price, fromWire(wire.createdAt), wire.createdBy,
        fromWire(wire.lastModifiedAt), wire.lastModifiedBy };
}
