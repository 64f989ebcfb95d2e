/*
 * Converts provider, method and timeslot records from their wire form into client values, and
 * answers two small questions about the results. Nested records are converted on the way: a method
 * maps its system mappings, and a day's availability maps its timeslots, through the element
 * type's own fromZaduCore. isProfrakt() and label() then work on the converted values alone.
 */
#include "data/models/deliveries/delivery_provider_model.h"

using sales::mapList;

DeliveryProvider DeliveryProvider::fromZaduCore(const wire::DeliveryProviderResponseSchema &wire)
{
    // Values meet members by position, so they must follow the declaration order in the struct;
    // two swapped QStrings would still compile.
    return { wire.name, wire.externalId, wire.deliveryProviderUid };
}

DeliveryProviderMethodMapping DeliveryProviderMethodMapping::fromZaduCore(
    const wire::DeliveryProviderMethodMappingResponseSchema &wire)
{
    return { wire.deliveryProviderMethodMappingUid,
        fromWireEnum<ExternalSystemCodeENUM>(wire.systemCode), wire.externalId };
}

DeliveryProviderMethod DeliveryProviderMethod::fromZaduCore(
    const wire::DeliveryProviderMethodResponseSchema &wire)
{
    return { wire.name, wire.externalId, wire.deliveryProviderMethodUid, wire.freightProductUid,
        mapList<DeliveryProviderMethodMapping>(
            wire.externalSystemMappings, DeliveryProviderMethodMapping::fromZaduCore),
        wire.dynamicOptions };
}

bool DeliveryProviderMethod::isProfrakt() const
{
    // One matching entry is enough, whatever other systems the method is mapped to; the mapping's
    // externalId plays no part.
    return models::anyOf(externalSystemMappings, [](const DeliveryProviderMethodMapping &m) {
        return m.systemCode == ExternalSystemCodeENUM::profrakt;
    });
}

QString DeliveryProviderWithMethod::label() const
{
    return provider.name + QStringLiteral(" - ") + method.name;
}

DeliveryProviderMethodTimeslotResponseSchema
DeliveryProviderMethodTimeslotResponseSchema::fromZaduCore(
    const wire::DeliveryProviderMethodTimeslotResponseSchema &wire)
{
    return { wire.deliveryProviderMethodTimeslotUid, wire.name, wire.startTime, wire.endTime,
        fromWireEnums<WeekDayENUM>(wire.applicableDays), wire.excludedDates, wire.deliveryCount };
}

DeliveryProviderMethodTimeslotAvailableResponseSchema
DeliveryProviderMethodTimeslotAvailableResponseSchema::fromZaduCore(
    const wire::DeliveryProviderMethodTimeslotAvailableResponseSchema &wire)
{
    return { sales::fromWire(wire.date),
        mapList<DeliveryProviderMethodTimeslotResponseSchema>(
            wire.timeslots, DeliveryProviderMethodTimeslotResponseSchema::fromZaduCore) };
}
