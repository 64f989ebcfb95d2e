#pragma once
// Small answers of the order domain: the consents an order's lines need, the
// order counts per saved search, the order's status messages, the tenant's
// text templates and consent types, and a customer's accounting
// configuration.

#include "data/models/customers/customer_model.h"
#include "data/models/deliveries/order_delivery_model.h"
#include "data/models/orders/order_item_model.h"
#include "data/models/sales/sales_record.h"
#include "wire/parties/customer_request_schemas.h"
#include "wire/sales/consent_reason_schemas.h"
#include "wire/sales/order_list_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

// One line's consent state.
struct OrderConsent {
    QString orderItemUid = {};
    QString sku = {};
    OrderConsentENUM type = OrderConsentENUM::unknown;
    OrderConsentResponseTypeENUM status = OrderConsentResponseTypeENUM::unknown;

    static OrderConsent fromZaduCore(const wire::OrderConsentResponseSchema &wire);

    auto props() const { return std::tie(orderItemUid, sku, type, status); }
    bool operator==(const OrderConsent &) const = default;
    MODEL_HASH(OrderConsent)
};

// No paging.
struct OrderConsentListResponse {
    QList<OrderConsent> items = {};

    static OrderConsentListResponse fromZaduCore(const wire::OrderConsentListResponse &wire);

    // Every consent accepted (true without consents).
    bool allConsentsAccepted() const;

    auto props() const { return std::tie(items); }
    bool operator==(const OrderConsentListResponse &) const = default;
    MODEL_HASH(OrderConsentListResponse)
};

struct OrderCount {
    QString queryKey = {}; // the key the request gave its query
    qint64 count = 0;

    static OrderCount fromZaduCore(const wire::OrderCountResponseSchema &wire);

    auto props() const { return std::tie(queryKey, count); }
    bool operator==(const OrderCount &) const = default;
    MODEL_HASH(OrderCount)
};

struct OrderCounts {
    QList<OrderCount> results = {};

    static OrderCounts fromZaduCore(const wire::OrderCountResponseListSchema &wire);

    auto props() const { return std::tie(results); }
    bool operator==(const OrderCounts &) const = default;
    MODEL_HASH(OrderCounts)
};

// The order's current problems as the backend reports them.
struct OrderStatus {
    QList<OrderItemStatus> orderItems = {};
    QList<OrderDeliveryStatus> deliveries = {};

    static OrderStatus fromZaduCore(const wire::OrderStatusResponseSchema &wire);

    bool hasAnyStatuses() const { return !orderItems.isEmpty() || !deliveries.isEmpty(); }

    auto props() const { return std::tie(orderItems, deliveries); }
    bool operator==(const OrderStatus &) const = default;
    MODEL_HASH(OrderStatus)
};

// A text template of the tenant, such as for messages.
struct TransactionTemplateResponse {
    QString type = {};
    QString name = {};
    QString template_ = {}; // the template body
    TemplateMimeType mimeType = TemplateMimeType::unknown;
    QString templateUid = {};
    QDateTime createdAt = {};
    QString createdBy = {};
    QDateTime lastModifiedAt = {};
    QString lastModifiedBy = {};

    static TransactionTemplateResponse fromZaduCore(
        const wire::TransactionTemplateResponseSchema &wire);

    auto props() const
    {
        return std::tie(type, name, template_, mimeType, templateUid, createdAt, createdBy,
            lastModifiedAt, lastModifiedBy);
    }
    bool operator==(const TransactionTemplateResponse &) const = default;
    MODEL_HASH(TransactionTemplateResponse)
};

MODEL_LIST_RESPONSE(TransactionTemplateListResponse, TransactionTemplateResponse,
    wire::TransactionTemplatesResponse)

// One consent type of the tenant (the client record has its wire twin's name).
struct ConsentSchema {
    QString consentUid = {};
    QString name = {};
    QString description = {};
    bool active = false;
    QDateTime createdAt = {};
    QString createdBy = {};
    QDateTime lastModifiedAt = {};
    QString lastModifiedBy = {};
    QString externalId = {};

    static ConsentSchema fromZaduCore(const wire::ConsentSchema &wire);

    auto props() const
    {
        return std::tie(consentUid, name, description, active, createdAt, createdBy, lastModifiedAt,
            lastModifiedBy, externalId);
    }
    bool operator==(const ConsentSchema &) const = default;
    MODEL_HASH(ConsentSchema)
};

MODEL_LIST_RESPONSE(ConsentListResponse, ConsentSchema, wire::ConsentListResponse)

// A consent given or withdrawn (the client record has its wire twin's name).
struct CustomerConsentChangeSchema {
    bool status = false; // consent given
    QString source = {};

    wire::CustomerConsentChangeSchema toZaduCore() const;

    auto props() const { return std::tie(status, source); }
    bool operator==(const CustomerConsentChangeSchema &) const = default;
    MODEL_HASH(CustomerConsentChangeSchema)
};

// A customer's ledger number in the store's accounting; both answer and
// request.
struct AccountingConfigs {
    QString ledgerNumber = {};

    static AccountingConfigs fromZaduCore(const wire::AccountingConfigsCustomerSchema &wire)
    {
        return { wire.ledgerNumber };
    }
    wire::AccountingConfigsCustomerSchema toZaduCore() const { return { ledgerNumber }; }

    auto props() const { return std::tie(ledgerNumber); }
    bool operator==(const AccountingConfigs &) const = default;
    MODEL_HASH(AccountingConfigs)
};

struct AccountingConfigsFullCustomerResponse {
    AccountingConfigs accounting = {};
    Customer customer = {};

    static AccountingConfigsFullCustomerResponse fromZaduCore(
        const wire::AccountingConfigsFullCustomerResponseSchema &wire);

    auto props() const { return std::tie(accounting, customer); }
    bool operator==(const AccountingConfigsFullCustomerResponse &) const = default;
    MODEL_HASH(AccountingConfigsFullCustomerResponse)
};
