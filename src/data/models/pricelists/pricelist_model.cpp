/*
 * Converts price lists, their prices and batch results from wire records to client records, and
 * client requests back to wire records. Instants from the backend become local time on the way in,
 * through a LocalTimes cache that lives for one conversion call. On the way out, a new price turns
 * its date into UTC itself, while a batch update sends the date as it was given.
 */
#include "data/models/pricelists/pricelist_model.h"

using models::fromWire;
using models::toWire;
using models::toZaduCoreList;

Pricelist Pricelist::fromZaduCore(const wire::PricelistResponseSchema &wire)
{
    // Filled by position, so the order must follow the fields of Pricelist; two swapped dates
    // would still compile.
    return { fromWire(wire.createdAt), wire.externalId, fromWire(wire.lastModifiedAt), wire.name,
        wire.pricelistUid };
}

QDateTime PricelistPrice::LocalTimes::of(const wire::DateTime &value)
{
    // Keyed by the wire value, so 200 prices with the same start date cost one zone conversion.
    // The result is returned by value and stays valid when later inserts rearrange the hash.
    auto found = m_turned.constFind(value);
    if (found == m_turned.constEnd())
        found = m_turned.insert(value, fromWire(value).toLocalTime());
    return *found;
}

PricelistPrice PricelistPrice::fromZaduCore(const wire::PriceResponseSchema &wire)
{
    // Even for a single price the cache can help: equal creation and modification instants are
    // converted once.
    LocalTimes times;
    return fromZaduCore(wire, times);
}

PricelistPrice PricelistPrice::fromZaduCore(
    const wire::PriceResponseSchema &wire, LocalTimes &times)
{
    return {
        .createdAt = times.of(wire.createdAt),
        .fromDate = times.of(wire.fromDate),
        .lastModifiedAt = times.of(wire.lastModifiedAt),
        .price = wire.price,
        .priceUid = wire.priceUid,
        .pricelistUid = wire.pricelistUid,
        .productExternalId = wire.productExternalId,
        .productUid = wire.productUid,
        .productName = wire.productName,
        .productRecommendedDizevaPrice = wire.productRecommendedDizevaPrice,
        .productSku = wire.productSku,
        .brand = PriceBrand::fromZaduCore(wire.brand),
        .productGroup = PriceProductGroup::fromZaduCore(wire.productGroup),
    };
}

PricelistPriceListResponse PricelistPriceListResponse::fromZaduCore(
    const wire::PriceListResponse &wire)
{
    PricelistPriceListResponse response;
    // Declared outside the loop so that all items share it; one cache per item would convert a
    // common start date again for every price.
    PricelistPrice::LocalTimes times;
    response.items.reserve(qsizetype(wire.items.size()));
    for (const auto &item : wire.items)
        response.items.append(PricelistPrice::fromZaduCore(item, times));
    response.paging = AppPaging::fromZaduCore(wire.paging);
    return response;
}

wire::PriceSearchRequest PricelistPriceSearch::toZaduCore() const
{
    wire::PriceSearchRequest out;
    out.query = query;
    return out;
}

wire::PricelistCreateRequestSchema PricelistCreate::toZaduCore() const
{
    wire::PricelistCreateRequestSchema out;
    out.externalId = externalId;
    out.name = name;
    return out;
}

wire::PricelistUpdateRequestSchema PricelistUpdate::toZaduCore() const
{
    wire::PricelistUpdateRequestSchema out;
    out.name = name;
    return out;
}

wire::PriceCreateSchema PricelistPriceCreate::toZaduCore() const
{
    wire::PriceCreateSchema out;
    // Midnight chosen at UTC+2 goes out as 22:00 of the day before.
    out.fromDate = toWire(fromDate.toUTC());
    out.price = price;
    out.productUid = productUid;
    return out;
}

wire::PriceUpdateBatchSchema PriceUpdateBatch::toZaduCore() const
{
    wire::PriceUpdateBatchSchema out;
    // No toUTC() here, unlike for a new price: fromDate must already be in UTC when this is
    // called.
    out.fromDate = toWire(fromDate);
    out.price = price;
    out.priceUid = priceUid;
    return out;
}

wire::PriceDeleteBatchSchema PriceDeleteBatch::toZaduCore() const
{
    return { priceUid };
}

wire::PriceBatchRequestSchema PriceBatchCreate::toZaduCore() const
{
    wire::PriceBatchRequestSchema out;
    // An absent list leaves the wire field at its default, while a list that is present but empty
    // is still assigned.
    if (update)
        out.update = toZaduCoreList<wire::PriceUpdateBatchSchema>(*update);
    if (delete_)
        out.delete_ = toZaduCoreList<wire::PriceDeleteBatchSchema>(*delete_);
    return out;
}

PriceBatchResult PriceBatchResult::fromZaduCore(const wire::PriceBatchResponseSchema &wire)
{
    // Both halves of the answer have the same shape and share this lambda; a half without errors
    // gives an empty list.
    auto failures = [](const wire::PriceBatchResponseItemPriceSchema &part) {
        QList<PriceBatchFailure> out;
        for (const auto &e : part.errors)
            out << PriceBatchFailure { e.priceUid, e.errorCode, e.message };
        return out;
    };
    // Both members have the same type, so only the order, updates first, keeps the failures apart.
    return { failures(wire.update), failures(wire.delete_) };
}
