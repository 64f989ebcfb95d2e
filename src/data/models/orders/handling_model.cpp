#include "data/models/orders/handling_model.h"

using sales::fromWire;

HandlingTrigger HandlingTrigger::fromZaduCore(const wire::HandlingTriggerResponseSchema &wire)
{
    return { wire.active, fromWireEnum<HandlingTriggerENUM>(wire.trigger) };
}

Handling Handling::fromZaduCore(const wire::HandlingResponseSchema &wire)
{
    return {
        .active = wire.active,
        .createdAt = fromWire(wire.createdAt),
        .createdBy = wire.createdBy,
        .description = wire.description,
        .handlingUid = wire.handlingUid,
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
        .lastModifiedBy = wire.lastModifiedBy,
        .name = wire.name,
        .triggers = sales::mapList<HandlingTrigger>(wire.triggers, HandlingTrigger::fromZaduCore),
        .requireSerialnumberForComplete = wire.requireSerialnumberForComplete,
        .templateUidForComplete = wire.templateUidForComplete,
    };
}

bool Handling::hasTriggerAutoPrintPickupLabels() const
{
    return sales::anyOf(triggers, [](const HandlingTrigger &trigger) {
        return trigger.active && trigger.trigger == HandlingTriggerENUM::autoPrintPickupLabels;
    });
}

OrderHandling OrderHandling::fromZaduCore(const wire::OrderHandlingResponseSchema &wire)
{
    return {
        .active = wire.active,
        .createdAt = fromWire(wire.createdAt),
        .createdBy = wire.createdBy,
        .description = wire.description,
        .handlingUid = wire.handlingUid,
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
        .lastModifiedBy = wire.lastModifiedBy,
        .name = wire.name,
        .orderHandlingUid = wire.orderHandlingUid,
        .state = fromWireEnum<HandlingStateENUM>(wire.state),
    };
}

wire::OrderHandlingCreateRequestSchema OrderHandlingCreate::toZaduCore() const
{
    wire::OrderHandlingCreateRequestSchema out;
    out.handlingUid = handlingUid;
    return out;
}

wire::OrderHandlingUpdateRequestSchema OrderHandlingUpdateRequest::toZaduCore() const
{
    wire::OrderHandlingUpdateRequestSchema out;
    out.state = toWireEnum<wire::HandlingStateENUM>(state);
    return out;
}
