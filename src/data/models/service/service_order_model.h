#pragma once
// Service orders: a repair or workshop job with its type, status, priority,
// price limits and dates, the parts and products used, booked hours, status
// events with customer messages and attached files; the tenant's service
// types with their ordered statuses and its hourly rates. Amounts and
// quantities are hundredths; minutes are whole minutes.

#include "data/models/model_support.h"
#include "data/models/orders/order_model.h"
#include "data/models/sales/shared_client_enums.h"
#include "data/support/enums/catalogue_client_enums.h"
#include "wire/parties/service_event_schemas.h"
#include "wire/parties/service_hours_schemas.h"
#include "wire/parties/service_order_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <tuple>

// A file attached to a service order.
struct ServiceOrderAsset {
    QString assetUid;
    QString name;
    QString description;
    bool isPublic = false;
    QString publicUrl;
    QString mimeType;

    static ServiceOrderAsset fromZaduCore(const wire::ServiceOrderAssetResponse &wire);

    auto props() const
    {
        return std::tie(assetUid, name, description, isPublic, publicUrl, mimeType);
    }
    bool operator==(const ServiceOrderAsset &) const = default;
    MODEL_HASH(ServiceOrderAsset)
};

// A product or part used on the job.
struct ServiceOrderItem {
    QString serviceOrderItemUid;
    QString serviceOrderUid;
    QString warehouseUid;
    QString tenantUserUid;
    QString productUid;
    QString salesOrderUid; // the sales order the line was billed on
    qint64 quantity = 0; // hundredths of a unit
    QString name;
    QString sku;
    qint64 price = 0; // agreed for this job; 0 for none
    qint64 originalPrice = 0; // the product's regular price
    QString serialNumber;
    QString note;
    QString tenantUserDisplayName;
    QDateTime createdAt;
    QString createdBy;
    QDateTime lastModifiedAt;
    QString lastModifiedBy;

    static ServiceOrderItem fromZaduCore(const wire::ServiceOrderItemResponseSchema &wire);

    // The agreed price (the regular price when there is none) times the
    // quantity, to the hundredth: part units are not dropped.
    qint64 totalPrice() const;

    auto props() const
    {
        return std::tie(serviceOrderItemUid, serviceOrderUid, warehouseUid, tenantUserUid,
            productUid, salesOrderUid, quantity, name, sku, price, originalPrice, serialNumber,
            note, tenantUserDisplayName, createdAt, createdBy, lastModifiedAt, lastModifiedBy);
    }
    bool operator==(const ServiceOrderItem &) const = default;
    MODEL_HASH(ServiceOrderItem)
};

struct ServiceOrder {
    QString serviceOrderUid;
    QString tenantUid;
    QString assignedUserUid;
    QString assignedUserDisplayName;
    QString storeUid;
    QString serviceNumber;
    QString orderUid; // the linked sales order
    QString orderProductLineUid;
    QString customerUid;
    QString serviceTypeUid;
    QString serviceTypeName;
    QString serviceStatusUid;
    QString serviceStatusName;
    ServiceStateENUM serviceState = ServiceStateENUM::unknown;
    QString title;
    QString locationLabel; // where the item is stored
    QString description;
    PriorityENUM priority = PriorityENUM::unknown;
    bool requiresPriceEstimate = false;
    bool warranty = false;
    qint64 estimatedPrice = 0;
    qint64 maxPrice = 0;
    QDateTime readyAtEstimate;
    QDateTime readyAtNeeded;
    QString publicPageHash;
    QDateTime createdAt;
    QString createdBy;
    QDateTime lastModifiedAt;
    QString lastModifiedBy;
    QList<ServiceOrderItem> items;
    QList<ServiceOrderAsset> assets;
    QString rmaOrderItemUid;
    QString rmaOrderUid;

    static ServiceOrder fromZaduCore(const wire::ServiceOrderResponseSchema &wire);

    // The assets whose media type starts with "image", in order.
    QList<ServiceOrderAsset> imageAssets() const;
    bool hasImages() const { return !imageAssets().isEmpty(); }

    auto props() const
    {
        return std::tie(serviceOrderUid, tenantUid, assignedUserUid, storeUid, serviceNumber,
            orderUid, orderProductLineUid, customerUid, serviceTypeUid, serviceTypeName,
            serviceStatusUid, serviceStatusName, serviceState, title, locationLabel, description,
            priority, requiresPriceEstimate, warranty, estimatedPrice, maxPrice,
            assignedUserDisplayName, readyAtEstimate, readyAtNeeded, publicPageHash, createdAt,
            createdBy, lastModifiedAt, lastModifiedBy, items, assets, rmaOrderItemUid, rmaOrderUid);
    }
    MODEL_PROPS_EQUALITY(ServiceOrder)
};

MODEL_LIST_RESPONSE(ServiceOrderListResponse, ServiceOrder, wire::ServiceOrderListResponse)

// A message sent with a status event.
struct ServiceEventNotification {
    QString notificationUid;
    MessageTypeENUM type = MessageTypeENUM::unknown;
    QString recipient;

    static ServiceEventNotification fromZaduCore(
        const wire::ServiceEventNotificationResponseSchema &wire);

    auto props() const { return std::tie(notificationUid, type, recipient); }
    bool operator==(const ServiceEventNotification &) const = default;
    MODEL_HASH(ServiceEventNotification)
};

// A status change or note on the order.
struct ServiceEvent {
    QString serviceEventUid;
    QString serviceOrderUid;
    QString serviceStatusUid; // the status the event set
    QString tenantUserUid;
    QString tenantUserDisplayName;
    QString note;
    VisibilityENUM visibility = VisibilityENUM::unknown;
    QDateTime createdAt;
    QString createdBy;
    QDateTime lastModifiedAt;
    QString lastModifiedBy;
    QList<ServiceEventNotification> notifications;

    static ServiceEvent fromZaduCore(const wire::ServiceEventResponseSchema &wire);

    auto props() const
    {
        return std::tie(serviceEventUid, serviceOrderUid, serviceStatusUid, tenantUserUid,
            tenantUserDisplayName, note, visibility, createdAt, createdBy, lastModifiedAt,
            lastModifiedBy, notifications);
    }
    bool operator==(const ServiceEvent &) const = default;
    MODEL_HASH(ServiceEvent)
};

MODEL_LIST_RESPONSE(ServiceEventListResponse, ServiceEvent, wire::ServiceEventListResponse)

// One status of a service type's ordered list.
struct ServiceStatusWithPosition {
    QString serviceStatusUid;
    QString serviceStatusName;
    qint64 position = 0;
    ServiceStateENUM state = ServiceStateENUM::unknown;

    static ServiceStatusWithPosition fromZaduCore(const wire::ServiceStatusWithPosition &wire);

    auto props() const { return std::tie(serviceStatusUid, serviceStatusName, position, state); }
    bool operator==(const ServiceStatusWithPosition &) const = default;
    MODEL_HASH(ServiceStatusWithPosition)
};

struct ServiceType {
    QString serviceTypeUid;
    QString tenantUid;
    QString name;
    bool deprecated = false;
    QList<ServiceStatusWithPosition> serviceStatuses; // in the backend's order

    static ServiceType fromZaduCore(const wire::ServiceTypeResponseSchema &wire);

    auto props() const
    {
        return std::tie(serviceTypeUid, tenantUid, name, deprecated, serviceStatuses);
    }
    bool operator==(const ServiceType &) const = default;
    MODEL_HASH(ServiceType)
};

MODEL_LIST_RESPONSE(ServiceTypeListResponse, ServiceType, wire::ServiceTypeListResponse)

// Booked work.
struct ServiceHoursEntry {
    QString serviceHoursUid;
    QString serviceOrderUid;
    QString tenantUserUid;
    QString note;
    QString hourlyRateUid;
    QString salesOrderUid; // the sales order made for these hours; blank for none
    QDateTime serviceDate;
    qint64 usedMinutes = 0;
    qint64 billedMinutes = 0;
    qint64 hourPrice = 0;
    qint64 totalPrice = 0;
    QString tenantUserDisplayName;
    QDateTime createdAt;
    QString createdBy;
    QDateTime lastModifiedAt;
    QString lastModifiedBy;

    static ServiceHoursEntry fromZaduCore(const wire::ServiceHoursResponseSchema &wire);

    // Billed on a sales order: the uid is not blank.
    bool hasSalesOrder() const { return !salesOrderUid.trimmed().isEmpty(); }

    auto props() const
    {
        return std::tie(serviceHoursUid, serviceOrderUid, tenantUserUid, note, hourlyRateUid,
            salesOrderUid, serviceDate, usedMinutes, billedMinutes, hourPrice, totalPrice,
            tenantUserDisplayName, createdAt, createdBy, lastModifiedAt, lastModifiedBy);
    }
    bool operator==(const ServiceHoursEntry &) const = default;
    MODEL_HASH(ServiceHoursEntry)
};

MODEL_LIST_RESPONSE(
    ServiceHoursEntryListResponse, ServiceHoursEntry, wire::ServiceHoursListResponse)

// An hour entry and the sales order it was billed on.
struct ServiceOrderHoursSalesOrderRef {
    QString serviceHoursUid;
    Order order;

    bool operator==(const ServiceOrderHoursSalesOrderRef &) const = default;
};

// A service order line and the sales order it was billed on.
struct ServiceOrderItemSalesOrderRef {
    QString serviceOrderItemUid;
    Order order;

    bool operator==(const ServiceOrderItemSalesOrderRef &) const = default;
};

// A named price per hour of work.
struct HourlyRate {
    QString hourlyRateUid;
    QString name;
    qint64 price = 0; // hundredths per hour
    QDateTime createdAt;
    QString createdBy;
    QDateTime lastModifiedAt;
    QString lastModifiedBy;

    static HourlyRate fromZaduCore(const wire::HourlyRateResponseSchema &wire);

    auto props() const
    {
        return std::tie(
            hourlyRateUid, name, price, createdAt, createdBy, lastModifiedAt, lastModifiedBy);
    }
    bool operator==(const HourlyRate &) const = default;
    MODEL_HASH(HourlyRate)
};

MODEL_LIST_RESPONSE(HourlyRateListResponse, HourlyRate, wire::HourlyRateListResponse)

// The kind of a service product offered with an order line for delivery.
enum class ServiceTypeENUM { value, freight };
ZADU_ENUM_NAMES(ServiceTypeENUM, "value", "freight")
