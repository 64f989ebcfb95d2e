/*
 * Reads suppliers and their product terms from the wire and builds the requests that change them.
 * Creating and updating a supplier share one template that copies the common form fields, so both
 * requests carry the same data.
 */
#include "data/models/purchasing/supplier_model.h"

using models::fromWire;

Supplier Supplier::fromZaduCore(const wire::SupplierResponseSchema &wire)
{
    return {
        .address = wire.address,
        .city = wire.city,
        .contactEmail = wire.contactEmail,
        .contactName = wire.contactName,
        .countryCode = wire.countryCode,
        .createdAt = fromWire(wire.createdAt),
        .email = wire.email,
        .externalId = wire.externalId,
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
        .name = wire.name,
        .phone = wire.phone,
        .postalCode = wire.postalCode,
        .supplierUid = wire.supplierUid,
        .vatNumber = wire.vatNumber,
        .fixedDiscountRate = wire.fixedDiscountRate,
        .currency = wire.currency,
        .freightPercentage = wire.freightPercentage,
    };
}

SupplierProduct SupplierProduct::fromZaduCore(const wire::SupplierProductResponseSchema &wire)
{
    // The order follows the struct's fields, not their names: both times and several uids share a
    // type, so the compiler would not notice a swap.
    return { fromWire(wire.createdAt), fromWire(wire.lastModifiedAt), wire.productUid,
        wire.supplierUid, wire.purchasePrice, wire.supplierProductUid, wire.supplierSku };
}

wire::SupplierProductUpdateRequestSchema SupplierProductUpdate::toZaduCore() const
{
    return { purchasePrice, supplierSku };
}

namespace {
// Request is the create or the update schema; both need the fields assigned here under the same
// names. Optional values are copied without a fallback, which keeps none apart from an empty text
// or a 0. A field added to the form reaches neither request until it is assigned here.
template <class Request> Request supplierRequest(const SupplierRequestFields &form)
{
    Request out;
    out.address = form.address;
    out.city = form.city;
    out.countryCode = form.countryCode;
    out.email = form.email;
    out.externalId = form.externalId;
    out.name = form.name;
    out.phone = form.phone;
    out.postalCode = form.postalCode;
    out.vatNumber = form.vatNumber;
    out.fixedDiscountRate = form.fixedDiscountRate;
    out.currency = form.currency;
    out.freightPercentage = form.freightPercentage;
    return out;
}
} // namespace

wire::SupplierCreateRequestSchema SupplierCreate::toZaduCore() const
{
    // The object binds to its SupplierRequestFields base, so a field declared in SupplierCreate
    // itself would not be visible to the template.
    return supplierRequest<wire::SupplierCreateRequestSchema>(*this);
}

wire::SupplierUpdateRequestSchema SupplierUpdate::toZaduCore() const
{
    return supplierRequest<wire::SupplierUpdateRequestSchema>(*this);
}
