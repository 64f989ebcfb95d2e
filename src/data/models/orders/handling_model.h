#pragma once
// Handlings: work steps the tenant defines (picking, preparation) with their
// automatic triggers, the handlings attached to an order, and the requests
// that attach one and move it through its states.

#include "data/models/sales/sales_record.h"
#include "data/models/sales/shared_client_enums.h"
#include "data/repository/base_list_response.h"
#include "wire/sales/order_request_schemas.h"
#include "wire/sales/receipt_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

struct HandlingTrigger {
    bool active = false;
    HandlingTriggerENUM trigger = HandlingTriggerENUM::unknown;

    static HandlingTrigger fromZaduCore(const wire::HandlingTriggerResponseSchema &wire);

    auto props() const { return std::tie(active, trigger); }
    bool operator==(const HandlingTrigger &) const = default;
    MODEL_HASH(HandlingTrigger)
};

// A handling defined for the tenant.
struct Handling {
    bool active = false;
    QDateTime createdAt = {};
    QString createdBy = {};
    QString description = {};
    QString handlingUid = {};
    QDateTime lastModifiedAt = {};
    QString lastModifiedBy = {};
    QString name = {};
    QList<HandlingTrigger> triggers = {};
    bool requireSerialnumberForComplete = false;
    QString templateUidForComplete = {}; // the document template used on completion

    static Handling fromZaduCore(const wire::HandlingResponseSchema &wire);

    // Some active trigger prints pickup labels automatically.
    bool hasTriggerAutoPrintPickupLabels() const;

    auto props() const
    {
        return std::tie(active, createdAt, createdBy, description, handlingUid, lastModifiedAt,
            lastModifiedBy, name, triggers, requireSerialnumberForComplete, templateUidForComplete);
    }
    bool operator==(const Handling &) const = default;
    MODEL_HASH(Handling)
};

MODEL_LIST_RESPONSE(HandlingListResponse, Handling, wire::HandlingListResponse)

// A handling attached to an order.
struct OrderHandling {
    bool active = false;
    QDateTime createdAt = {};
    QString createdBy = {};
    QString description = {};
    QString handlingUid = {}; // the handling it applies
    QDateTime lastModifiedAt = {};
    QString lastModifiedBy = {};
    QString name = {};
    QString orderHandlingUid = {};
    HandlingStateENUM state = HandlingStateENUM::unknown;

    static OrderHandling fromZaduCore(const wire::OrderHandlingResponseSchema &wire);

    auto props() const
    {
        return std::tie(active, createdAt, createdBy, description, handlingUid, lastModifiedAt,
            lastModifiedBy, name, orderHandlingUid, state);
    }
    bool operator==(const OrderHandling &) const = default;
    MODEL_HASH(OrderHandling)
};

// Attaches a handling to an order.
struct OrderHandlingCreate {
    QString handlingUid = {};

    wire::OrderHandlingCreateRequestSchema toZaduCore() const;

    auto props() const { return std::tie(handlingUid); }
    bool operator==(const OrderHandlingCreate &) const = default;
    MODEL_HASH(OrderHandlingCreate)
};

struct OrderHandlingUpdateRequest {
    HandlingStateENUM state = HandlingStateENUM::unknown;

    wire::OrderHandlingUpdateRequestSchema toZaduCore() const;

    auto props() const { return std::tie(state); }
    bool operator==(const OrderHandlingUpdateRequest &) const = default;
    MODEL_HASH(OrderHandlingUpdateRequest)
};
