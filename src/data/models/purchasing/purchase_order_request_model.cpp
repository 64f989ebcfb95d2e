/*
 * Turns the client's purchase-order requests into the wire schemas. Each toZaduCore fills a fresh
 * schema from the struct's fields; an order's create or update request converts its invoice
 * address through that struct's own toZaduCore, and a create request does the same with its lines
 * and proposal. The two from… factories prefill the address structs before that, from a store or
 * from an existing order. Nothing here checks the values.
 */
#include "data/models/purchasing/purchase_order_request_model.h"

#include "data/models/parties/store_model.h"

using models::toWire;

wire::TenantPurchaseOrderSearchSchema PurchaseOrderTenantSearch::toZaduCore() const
{
    wire::TenantPurchaseOrderSearchSchema out;
    out.supplierUid = supplierUid;
    out.productUids = productUids;
    out.fromDateTime = toWire(fromDateTime);
    out.toDateTime = toWire(toDateTime);
    out.query = query;
    out.storeUids = storeUids;
    out.organizationUids = organizationUids;
    out.orderStatuses = toWireEnums<wire::PurchaseOrderStatusENUM>(orderStatuses);
    out.hasConfirmedReceivements = hasConfirmedReceivements;
    return out;
}

wire::PurchaseOrderItemCreateSchema PurchaseOrderItemCreate::toZaduCore() const
{
    wire::PurchaseOrderItemCreateSchema out;
    out.expectedDeliveryDate = toWire(expectedDeliveryDate);
    out.productUid = productUid;
    // A plain number, not an optional, so a line whose quantity was never set still carries 0. The
    // unit is hundredths: 2.5 pieces are 250.
    out.quantityOrdered = quantityOrdered;
    out.supplierSku = supplierSku;
    out.unitPrice = unitPrice;
    out.note = note;
    return out;
}

wire::PurchaseOrderItemUpdateSchema PurchaseOrderItemUpdate::toZaduCore() const
{
    wire::PurchaseOrderItemUpdateSchema out;
    out.expectedDeliveryDate = toWire(expectedDeliveryDate);
    out.quantityOrdered = quantityOrdered;
    out.supplierSku = supplierSku;
    out.unitPrice = unitPrice;
    out.note = note;
    out.sortOrder = sortOrder;
    return out;
}

PurchaseOrderCreateInvoiceAddress PurchaseOrderCreateInvoiceAddress::fromStoreAddress(
    const StoreAddress *address)
{
    // Leaves all seven optionals unset, unlike the update variant below, which sets every field
    // even without a source.
    if (!address)
        return {};
    // Filled by position, and the members share one type, so the compiler does not notice two
    // swapped values. Keep the order of the struct's declaration.
    return { address->companyName, address->address, address->postalCode, address->city,
        address->countryCode, address->vatNumber, address->email };
}

wire::PurchaseOrderInvoiceAddressCreateSchema PurchaseOrderCreateInvoiceAddress::toZaduCore() const
{
    return { companyName, address, postalCode, city, countryCode, vatNumber, email };
}

PurchaseOrderUpdateInvoiceAddress
PurchaseOrderUpdateInvoiceAddress::fromPurchaseOrderInvoiceAddress(
    const PurchaseOrderInvoiceAddress *address)
{
    const QString empty = QStringLiteral("");
    // Every optional holds a string here, so the fields count as given and not as left unset.
    if (!address)
        return { empty, empty, empty, empty, empty, empty, empty };
    return { address->companyName, address->address, address->postalCode, address->city,
        address->countryCode, address->vatNumber, address->email };
}

wire::PurchaseOrderInvoiceAddressUpdateSchema PurchaseOrderUpdateInvoiceAddress::toZaduCore() const
{
    return { companyName, address, postalCode, city, countryCode, vatNumber, email };
}

wire::PurchaseOrderCreateSchema_AutoOrderProposal
PurchaseOrderCreateAutoOrderProposal::toZaduCore() const
{
    // The last value is fixed, since the client struct has no field for it: callers choose only
    // the warehouse and whether reserved items count.
    return { warehouseUid, countReservedItems, true };
}

wire::PurchaseOrderCreateSchema PurchaseOrderCreate::toZaduCore() const
{
    wire::PurchaseOrderCreateSchema out;
    out.deliveryName = deliveryName;
    out.deliveryAddress = deliveryAddress;
    out.deliveryPostalCode = deliveryPostalCode;
    out.deliveryCity = deliveryCity;
    out.supplierUid = supplierUid;
    out.currency = currency;
    out.exchangeRate = exchangeRate;
    // Tests whether a list was given, not whether it has lines: an empty list is still converted
    // and assigned.
    if (items)
        out.items = models::toZaduCoreList<wire::PurchaseOrderItemCreateSchema>(*items);
    if (autoOrderProposal)
        out.autoOrderProposal = autoOrderProposal->toZaduCore();
    if (invoiceAddress)
        out.invoiceAddress = invoiceAddress->toZaduCore();
    return out;
}

wire::PurchaseOrderUpdateSchema PurchaseOrderUpdate::toZaduCore() const
{
    wire::PurchaseOrderUpdateSchema out;
    out.deliveryAddress = deliveryAddress;
    out.deliveryCity = deliveryCity;
    out.deliveryCountryCode = deliveryCountryCode;
    out.deliveryName = deliveryName;
    out.deliveryPostalCode = deliveryPostalCode;
    out.note = note;
    out.status = toWireEnum<wire::PurchaseOrderStatusENUM>(status);
    out.discountRate = discountRate;
    out.freight = freight;
    out.supplierUid = supplierUid;
    // An address that is present but has all its fields unset is still assigned; only an absent
    // one leaves the schema's default.
    if (invoiceAddress)
        out.invoiceAddress = invoiceAddress->toZaduCore();
    out.reserveAfter = toWire(reserveAfter);
    return out;
}
