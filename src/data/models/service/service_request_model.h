#pragma once
// What the service screens ask the backend to do: create or change a
// service order, search the list, add status events, book and change hours,
// add and change the products used, and bill the job. A field left unset is
// not sent.

#include "data/models/model_support.h"
#include "data/models/sales/shared_client_enums.h"
#include "data/support/enums/catalogue_client_enums.h"
#include "wire/parties/service_event_schemas.h"
#include "wire/parties/service_hours_schemas.h"
#include "wire/parties/service_order_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>

// Creating and changing a service order use the same body.
struct ServiceOrderCreate {
    std::optional<QString> customerUid;
    QString serviceTypeUid;
    std::optional<QString> orderProductLineUid;
    std::optional<QString> assignedUserUid;
    QString title;
    std::optional<QString> description;
    PriorityENUM priority = PriorityENUM::unknown;
    bool requiresPriceEstimate = false;
    bool warranty = false;
    std::optional<qint64> estimatedPrice;
    std::optional<qint64> maxPrice;
    std::optional<QDateTime> readyAtEstimate;
    std::optional<QDateTime> readyAtNeeded;
    std::optional<QString> rmaOrderItemUid;

    wire::ServiceOrderCreateRequestSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(customerUid, serviceTypeUid, orderProductLineUid, assignedUserUid, title,
            description, priority, requiresPriceEstimate, warranty, estimatedPrice, maxPrice,
            readyAtEstimate, readyAtNeeded, rmaOrderItemUid);
    }
    bool operator==(const ServiceOrderCreate &) const = default;
    MODEL_HASH(ServiceOrderCreate)
};

// The filter of the service order list; the two dates go out as dates.
struct ServiceOrderSearch {
    std::optional<QString> query;
    std::optional<QDateTime> fromCreatedDate;
    std::optional<QDateTime> toCreatedDate;
    std::optional<QList<QString>> assignedUserUids;
    std::optional<QList<QString>> createdFromStoreUids;
    std::optional<QList<PriorityENUM>> priorities;
    std::optional<QList<ServiceStateENUM>> serviceStates;
    std::optional<QList<QString>> serviceTypeUids;

    wire::ServiceOrderSearchRequestSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(query, fromCreatedDate, toCreatedDate, assignedUserUids,
            createdFromStoreUids, priorities, serviceStates, serviceTypeUids);
    }
    bool operator==(const ServiceOrderSearch &) const = default;
    MODEL_HASH(ServiceOrderSearch)
};

// A new status event; the customer is told on the channels given (none:
// the key is not sent).
struct ServiceEventCreate {
    QString note;
    QString serviceStatusUid; // the status to move to
    VisibilityENUM visibility = VisibilityENUM::unknown;
    std::optional<QList<MessageTypeENUM>> notifications;

    wire::ServiceEventCreateRequestSchema toZaduCore() const;

    auto props() const { return std::tie(note, serviceStatusUid, visibility, notifications); }
    bool operator==(const ServiceEventCreate &) const = default;
    MODEL_HASH(ServiceEventCreate)
};

struct ServiceHoursEntryCreate {
    QString hourlyRateUid;
    QDateTime serviceDate;
    qint64 usedMinutes = 0;
    QString note;
    qint64 billedMinutes = 0;

    wire::ServiceHoursCreateRequestSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(serviceDate, usedMinutes, note, billedMinutes, hourlyRateUid);
    }
    MODEL_PROPS_EQUALITY(ServiceHoursEntryCreate)
};

struct ServiceHoursEntryUpdate {
    QDateTime serviceDate;
    qint64 usedMinutes = 0;
    QString note;
    qint64 billedMinutes = 0;
    QString hourlyRateUid;

    wire::ServiceHoursUpdateRequestSchema toZaduCore() const;

    auto props() const
    {
        return std::tie(serviceDate, usedMinutes, note, billedMinutes, hourlyRateUid);
    }
    bool operator==(const ServiceHoursEntryUpdate &) const = default;
    MODEL_HASH(ServiceHoursEntryUpdate)
};

// A product used on the job: always one unit (100), whatever the screen
// shows; the quantity is changed afterwards with an update.
struct ServiceOrderItemCreate {
    static constexpr qint64 quantity = 100;

    QString productUid;
    QString warehouseUid;
    qint64 price = 0;
    std::optional<QString> serialNumber;

    wire::ServiceOrderItemCreateRequestSchema toZaduCore() const;

    auto props() const { return std::tie(productUid, warehouseUid, price, serialNumber); }
    bool operator==(const ServiceOrderItemCreate &) const = default;
    MODEL_HASH(ServiceOrderItemCreate)
};

// A price change sends the new price with the line's quantity; a quantity
// change the quantity alone.
struct ServiceOrderItemUpdate {
    std::optional<qint64> price;
    qint64 quantity = 0;

    wire::ServiceOrderItemUpdateRequestSchema toZaduCore() const;

    auto props() const { return std::tie(price, quantity); }
    bool operator==(const ServiceOrderItemUpdate &) const = default;
    MODEL_HASH(ServiceOrderItemUpdate)
};

// Bills the job in the given store.
struct ServiceOrderSalesOrderCreate {
    QString sellerStoreUid;

    wire::ServiceOrderSalesOrderRequest toZaduCore() const;

    auto props() const { return std::tie(sellerStoreUid); }
    bool operator==(const ServiceOrderSalesOrderCreate &) const = default;
    MODEL_HASH(ServiceOrderSalesOrderCreate)
};
