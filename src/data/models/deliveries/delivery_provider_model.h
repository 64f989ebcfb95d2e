/*
 * Defines plain value types for carriers, their methods and the methods' time windows, as the
 * client holds them after a response arrives. Data enters through the static fromZaduCore
 * functions, which build the nested lists as well, so a caller converts the outermost record and
 * gets the whole tree. Members have default values and are public, and equality goes by content,
 * not by uid. The list types at the end wrap these records for whole responses.
 */
#pragma once
// Carriers set up for the tenant, the delivery methods they offer (home
// delivery, pickup point, parcel) and the methods' named time windows.

#include "data/models/sales/sales_record.h"
#include "data/models/sales/shared_client_enums.h"
#include "wire/sales/delivery_provider_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

struct DeliveryProvider {
    QString name = {};
    QString externalId = {};
    QString deliveryProviderUid = {};

    static DeliveryProvider fromZaduCore(const wire::DeliveryProviderResponseSchema &wire);

    // std::tie gives references to the members, not copies, so the tuple must not outlive the
    // object it was taken from.
    auto props() const { return std::tie(name, externalId, deliveryProviderUid); }
    // Compares member by member: two records with the same deliveryProviderUid but different names
    // are unequal.
    bool operator==(const DeliveryProvider &) const = default;
    MODEL_HASH(DeliveryProvider)
};

// The method's id in an outside system.
struct DeliveryProviderMethodMapping {
    QString deliveryProviderMethodMappingUid = {};
    // Starts as unknown, so a default mapping does not make its method count as Profrakt.
    ExternalSystemCodeENUM systemCode = ExternalSystemCodeENUM::unknown;
    QString externalId = {};

    static DeliveryProviderMethodMapping fromZaduCore(
        const wire::DeliveryProviderMethodMappingResponseSchema &wire);

    auto props() const
    {
        return std::tie(deliveryProviderMethodMappingUid, systemCode, externalId);
    }
    bool operator==(const DeliveryProviderMethodMapping &) const = default;
    MODEL_HASH(DeliveryProviderMethodMapping)
};

struct DeliveryProviderMethod {
    QString name = {};
    QString externalId = {};
    QString deliveryProviderMethodUid = {};
    QString freightProductUid = {}; // the freight product sold for this method
    // A list, because one method can be known in several outside systems; isProfrakt() searches it
    // by systemCode.
    QList<DeliveryProviderMethodMapping> externalSystemMappings = {};
    bool dynamicOptions = false;

    static DeliveryProviderMethod fromZaduCore(
        const wire::DeliveryProviderMethodResponseSchema &wire);

    // Handled by the Profrakt shipping-label service.
    bool isProfrakt() const;

    // A new member has to be added to this list by hand, whereas the defaulted operator== takes it
    // in by itself. The positional initialiser in fromZaduCore depends on the member order too.
    auto props() const
    {
        return std::tie(name, externalId, deliveryProviderMethodUid, freightProductUid,
            externalSystemMappings, dynamicOptions);
    }
    bool operator==(const DeliveryProviderMethod &) const = default;
    MODEL_HASH(DeliveryProviderMethod)
};

// One method together with its provider; made by the delivery repository.
struct DeliveryProviderWithMethod {
    DeliveryProvider provider = {};
    DeliveryProviderMethod method = {};

    // "Provider - Method".
    QString label() const;

    auto props() const { return std::tie(provider, method); }
    bool operator==(const DeliveryProviderWithMethod &) const = default;
    MODEL_HASH(DeliveryProviderWithMethod)
};

// One timeslot of a method (the client record has its wire twin's name).
struct DeliveryProviderMethodTimeslotResponseSchema {
    QString deliveryProviderMethodTimeslotUid = {};
    QString name = {};
    // Start and end stay text here, as do the excluded dates; code that needs to compare or
    // calculate with them must parse them first.
    QString startTime = {};
    QString endTime = {};
    QList<WeekDayENUM> applicableDays = {};
    QList<QString> excludedDates = {};
    qint64 deliveryCount = 0;

    static DeliveryProviderMethodTimeslotResponseSchema fromZaduCore(
        const wire::DeliveryProviderMethodTimeslotResponseSchema &wire);

    auto props() const
    {
        return std::tie(deliveryProviderMethodTimeslotUid, name, startTime, endTime, applicableDays,
            excludedDates, deliveryCount);
    }
    bool operator==(const DeliveryProviderMethodTimeslotResponseSchema &) const = default;
    MODEL_HASH(DeliveryProviderMethodTimeslotResponseSchema)
};

// The timeslots available on one day.
struct DeliveryProviderMethodTimeslotAvailableResponseSchema {
    // Not optional: a default record holds an invalid QDateTime, so test isValid() where a record
    // may not have come from fromZaduCore.
    QDateTime date = {};
    QList<DeliveryProviderMethodTimeslotResponseSchema> timeslots = {};

    static DeliveryProviderMethodTimeslotAvailableResponseSchema fromZaduCore(
        const wire::DeliveryProviderMethodTimeslotAvailableResponseSchema &wire);

    auto props() const { return std::tie(date, timeslots); }
    bool operator==(const DeliveryProviderMethodTimeslotAvailableResponseSchema &) const = default;
    MODEL_HASH(DeliveryProviderMethodTimeslotAvailableResponseSchema)
};

// The arguments are the list type to declare, its element type and the wire list it corresponds
// to.
MODEL_LIST_RESPONSE(
    DeliveryProviderListResponse, DeliveryProvider, wire::DeliveryProviderListResponse)
MODEL_LIST_RESPONSE(DeliveryProviderMethodListResponse, DeliveryProviderMethod,
    wire::DeliveryProviderMethodListResponse)
MODEL_LIST_RESPONSE(DeliveryProviderMethodTimeslotListResponse,
    DeliveryProviderMethodTimeslotResponseSchema, wire::DeliveryProviderMethodTimeslotListResponse)
MODEL_LIST_RESPONSE(DeliveryProviderMethodTimeslotAvailableListResponse,
    DeliveryProviderMethodTimeslotAvailableResponseSchema,
    wire::DeliveryProviderMethodTimeslotAvailableListResponse)

// Built by the delivery repository from the provider and method lists.
struct DeliveryProviderWithMethodListResponse : BaseListResponse<DeliveryProviderWithMethod> {
    // Names no wire list, unlike the list types above, since its elements pair records from two
    // separate lists.
    MODEL_IDENTITY_EQUALITY(DeliveryProviderWithMethodListResponse)
};
