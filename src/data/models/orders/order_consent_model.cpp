#include "data/models/orders/order_consent_model.h"

using sales::fromWire;
using sales::mapList;

OrderConsent OrderConsent::fromZaduCore(const wire::OrderConsentResponseSchema &wire)
{
    return { wire.orderItemUid, wire.sku, fromWireEnum<OrderConsentENUM>(wire.type),
        fromWireEnum<OrderConsentResponseTypeENUM>(wire.status) };
}

OrderConsentListResponse OrderConsentListResponse::fromZaduCore(
    const wire::OrderConsentListResponse &wire)
{
    return { mapList<OrderConsent>(wire.items, OrderConsent::fromZaduCore) };
}

bool OrderConsentListResponse::allConsentsAccepted() const
{
    return !models::anyOf(items, [](const OrderConsent &consent) {
        return consent.status != OrderConsentResponseTypeENUM::accept;
    });
}

OrderCount OrderCount::fromZaduCore(const wire::OrderCountResponseSchema &wire)
{
    return { wire.queryKey, wire.count };
}

OrderCounts OrderCounts::fromZaduCore(const wire::OrderCountResponseListSchema &wire)
{
    return { mapList<OrderCount>(wire.results, OrderCount::fromZaduCore) };
}

OrderStatus OrderStatus::fromZaduCore(const wire::OrderStatusResponseSchema &wire)
{
    return { mapList<OrderItemStatus>(wire.orderItems, OrderItemStatus::fromZaduCore),
        mapList<OrderDeliveryStatus>(wire.deliveries, OrderDeliveryStatus::fromZaduCore) };
}

TransactionTemplateResponse TransactionTemplateResponse::fromZaduCore(
    const wire::TransactionTemplateResponseSchema &wire)
{
    return { wire.type, wire.name, wire.template_, fromWireEnum<TemplateMimeType>(wire.mimeType),
        wire.templateUid, fromWire(wire.createdAt), wire.createdBy, fromWire(wire.lastModifiedAt),
        wire.lastModifiedBy };
}

ConsentSchema ConsentSchema::fromZaduCore(const wire::ConsentSchema &wire)
{
    return { wire.consentUid, wire.name, wire.description, wire.active, fromWire(wire.createdAt),
        wire.createdBy, fromWire(wire.lastModifiedAt), wire.lastModifiedBy, wire.externalId };
}

wire::CustomerConsentChangeSchema CustomerConsentChangeSchema::toZaduCore() const
{
    wire::CustomerConsentChangeSchema out;
    out.source = source;
    out.status = status;
    return out;
}

AccountingConfigsFullCustomerResponse AccountingConfigsFullCustomerResponse::fromZaduCore(
    const wire::AccountingConfigsFullCustomerResponseSchema &wire)
{
    return { AccountingConfigs::fromZaduCore(wire.accounting),
        Customer::fromZaduCore(wire.customer) };
}
