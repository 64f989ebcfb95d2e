/*
 * Builds purchase orders from their wire records and answers questions about quantities, receipts,
 * reservations and costs. Conversion starts at the order and works down through its lines to their
 * receipt lines, links and reservations. The order's answers are mostly worked out from its lines
 * on each call and nothing is cached, so a copy with other lines gives matching answers at once.
 * Quantities stay in hundredths throughout, and an amount per unit has to be scaled back by 100
 * after multiplying.
 */
#include "data/models/purchasing/purchase_order_model.h"

#include "data/models/parties/store_model.h"
#include "data/support/dates/date_utils.h"

using models::anyOf;
using models::fromWire;
using models::fromZaduCoreList;
using models::sumOf;

namespace {
// An amount per unit times a quantity in hundredths of a unit, to the
// hundredth (ties away from zero): 1,5 units stay 1,5 units.
Price timesQuantity(qint64 perUnit, qint64 quantityHundredths)
{
    // Multiplying comes first on purpose: 1000 * 150 / 100 is 1500, while 150 / 100 on its own is
    // an integer division that gives 1 and loses the half unit.
    return Price::fromInt(perUnit) * quantityHundredths / 100;
}

// The backend's "no date" told from the wire's own date, before it becomes
// a local date-time: each of those looks the system's zone up, and every
// line of an order without an expected date carries one.
std::optional<QDateTime> dateUnlessApiMin(const wire::DateTime &value)
{
    if (isApiMinDate(value.date()))
        return std::nullopt;
    // The date is tested again after conversion, because moving to local time can shift a value to
    // another day.
    return nullIfApiMinDate(fromWire(value));
}
} // namespace

PurchaseOrderCurrency PurchaseOrderCurrency::fromZaduCore(
    const wire::PurchaseOrderCurrencySchema &wire)
{
    return { wire.code, wire.exchangeRate };
}

PurchaseOrderInvoiceAddress PurchaseOrderInvoiceAddress::fromZaduCore(
    const wire::PurchaseOrderInvoiceAddress &wire)
{
    // The values follow the declaration order, companyName first, which differs from the order in
    // props(). All seven are strings, so a misplaced one would compile and end up in the wrong
    // field.
    return { wire.companyName, wire.address, wire.postalCode, wire.city, wire.countryCode,
        wire.vatNumber, wire.email };
}

PurchaseOrderInvoiceAddress PurchaseOrderInvoiceAddress::fromStoreAddress(
    const StoreAddress *address)
{
    if (!address)
        return {};
    return { address->companyName, address->address, address->postalCode, address->city,
        address->countryCode, address->vatNumber, address->email };
}

PurchaseOrderItemCurrency PurchaseOrderItemCurrency::fromZaduCore(
    const wire::PurchaseOrderItemCurrencySchema &wire)
{
    // Five integers matched by position; their order must stay that of the struct.
    return { wire.unitPrice, wire.discountAmount, wire.freightAmount, wire.unitCost,
        wire.totalLinePrice };
}

PurchaseOrderItemLink PurchaseOrderItemLink::fromZaduCore(
    const wire::PurchaseOrderItemLinkSchema &wire)
{
    return { wire.purchaseOrderItemUid,
        fromWireEnum<PurchaseOrderLinkTypeResponseENUM>(wire.type) };
}

PurchaseReceivementItem PurchaseReceivementItem::fromZaduCore(
    const wire::PurchaseReceivementItemResponseSchema &wire)
{
    return {
        .receivementUid = wire.receivementUid,
        .receivementStatus = fromWireEnum<ReceivementStatusENUM>(wire.receivementStatus),
        .createdAt = fromWire(wire.createdAt),
        .createdBy = wire.createdBy,
        .externalId = wire.externalId,
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
        .lastModifiedBy = wire.lastModifiedBy,
        .purchaseOrderItemUid = wire.purchaseOrderItemUid,
        .quantity = wire.quantity,
        .unitCost = wire.unitCost,
        .receivementItemUid = wire.receivementItemUid,
        .serialnumber = wire.serialnumber,
        .status = wire.status,
        .note = wire.note,
        .reservations = fromZaduCoreList<OrderItemReservation>(wire.reservations),
    };
}

// Amounts arrive twice: the line's own fields are in the order's currency, localCurrency holds the
// store's. Neither is computed from the other here.
PurchaseOrderItem PurchaseOrderItem::fromZaduCore(const wire::PurchaseOrderItemResponseSchema &wire)
{
    return {
        .createdAt = fromWire(wire.createdAt),
        .createdBy = wire.createdBy,
        .expectedDeliveryDate = dateUnlessApiMin(wire.expectedDeliveryDate),
        .externalId = wire.externalId,
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
        .lastModifiedBy = wire.lastModifiedBy,
        .productUid = wire.productUid,
        .productName = wire.productName,
        .productSerialNoRequired = fromWireEnum<SerialNoRequiredENUM>(wire.productSerialNoRequired),
        .productSku = wire.productSku,
        .purchaseOrderItemUid = wire.purchaseOrderItemUid,
        .quantityOrdered = wire.quantityOrdered,
        .quantityReceived = wire.quantityReceived,
        .supplierSku = wire.supplierSku,
        .unitPrice = wire.unitPrice,
        .unitCost = wire.unitCost,
        .totalLinePrice = wire.totalLinePrice,
        .receivementItems = fromZaduCoreList<PurchaseReceivementItem>(wire.receivementItems),
        .discountAmount = wire.discountAmount,
        .freightAmount = wire.freightAmount,
        .localCurrency = PurchaseOrderItemCurrency::fromZaduCore(wire.localCurrency),
        .reservations = fromZaduCoreList<OrderItemReservation>(wire.reservations),
        .note = wire.note,
        .sortOrder = wire.sortOrder,
        .purchaseOrderItemLinks
        = fromZaduCoreList<PurchaseOrderItemLink>(wire.purchaseOrderItemLinks),
    };
}

// An absent argument keeps the current value, while a given 0 is applied, since the test is for
// presence and not for the number. Nothing else is adjusted: receipt lines and totals stay as they
// were.
PurchaseOrderItem PurchaseOrderItem::copyWith(
    std::optional<qint64> newQuantityReceived, std::optional<qint64> newSortOrder) const
{
    PurchaseOrderItem copy = *this;
    if (newQuantityReceived)
        copy.quantityReceived = *newQuantityReceived;
    if (newSortOrder)
        copy.sortOrder = *newSortOrder;
    return copy;
}

// The first link of type package decides; later ones are not looked at. hasPackageParentLink()
// rests on this, and through it getItem() passes over component lines.
std::optional<QString> PurchaseOrderItem::packageParentPurchaseOrderItemUid() const
{
    for (const PurchaseOrderItemLink &link : purchaseOrderItemLinks) {
        if (link.type == PurchaseOrderLinkTypeResponseENUM::package)
            return link.purchaseOrderItemUid;
    }
    return std::nullopt;
}

bool PurchaseOrderItem::isPackageProduct() const
{
    // Looks for packageComponent links, not package links: a component line that only points to
    // its package gives false.
    return anyOf(purchaseOrderItemLinks, [](const PurchaseOrderItemLink &link) {
        return link.type == PurchaseOrderLinkTypeResponseENUM::packageComponent;
    });
}

QSet<QString> PurchaseOrderItem::receivedReceivementUids() const
{
    QSet<QString> uids;
    for (const PurchaseReceivementItem &item : receivementItems) {
        // Tests the receipt line's own status text, not receivementStatus, which belongs to the
        // whole receipt. Lines with a null receipt uid are skipped, and two received lines of one
        // receipt yield a single uid because the result is a set.
        if (ReceivementStatusENUMs::fromString(item.status) == ReceivementStatusENUM::received
            && !item.receivementUid.isNull())
            uids.insert(item.receivementUid);
    }
    return uids;
}

// Adds up reservations whatever their type, whereas hasReservations() accepts three types only, so
// the two need not agree.
qint64 PurchaseOrderItem::quantityReserved() const
{
    return sumOf(reservations, [](const OrderItemReservation &r) { return r.quantity; });
}

bool PurchaseOrderItem::hasReservations() const
{
    return anyOf(reservations, [](const OrderItemReservation &r) {
        return r.reservationType == SalesReservationTypeENUM::purchaseorder
            || r.reservationType == SalesReservationTypeENUM::warehouse
            || r.reservationType == SalesReservationTypeENUM::purchaseOrderConfirmed;
    });
}

bool PurchaseOrderItem::hasUnhandledReservations() const
{
    // Quantities are hundredths, so 1 means 0,01 unit: any received amount is enough. Warehouse
    // reservations are left out, so a line with only those has reservations but no unhandled ones.
    return quantityReceived >= 1 && anyOf(reservations, [](const OrderItemReservation &r) {
        return r.reservationType == SalesReservationTypeENUM::purchaseorder
            || r.reservationType == SalesReservationTypeENUM::purchaseOrderConfirmed;
    });
}

// Based on the ordered quantity, whatever has been received: unitPrice 1250 and quantityOrdered
// 300 give 3750.
Price PurchaseOrderItem::totalCostBeforeFreightAndDiscount() const
{
    return timesQuantity(unitPrice, quantityOrdered);
}

Price PurchaseOrderItem::totalFreightAmount() const
{
    return timesQuantity(freightAmount, quantityOrdered);
}

Price PurchaseOrderItem::totalDiscountAmount() const
{
    return timesQuantity(localCurrency.discountAmount, quantityOrdered);
}

Price PurchaseOrderItem::totalCostWithFreightWithoutDiscount() const
{
    return Price::fromInt(totalLinePrice) + totalDiscountAmount();
}

PurchaseOrder PurchaseOrder::fromZaduCore(const wire::PurchaseOrderResponseSchema &wire)
{
    PurchaseOrder o;
    o.createdAt = fromWire(wire.createdAt);
    o.createdBy = wire.createdBy;
    o.deliveryAddress = wire.deliveryAddress;
    o.deliveryCity = wire.deliveryCity;
    o.deliveryCountryCode = wire.deliveryCountryCode;
    o.deliveryName = wire.deliveryName;
    o.deliveryPostalCode = wire.deliveryPostalCode;
    o.externalId = wire.externalId;
    o.items = fromZaduCoreList<PurchaseOrderItem>(wire.items);
    o.lastModifiedAt = fromWire(wire.lastModifiedAt);
    o.lastModifiedBy = wire.lastModifiedBy;
    o.note = wire.note;
    o.purchaseNumber = wire.purchaseNumber;
    o.purchaseOrderUid = wire.purchaseOrderUid;
    o.status = fromWireEnum<PurchaseOrderStatusENUM>(wire.status);
    o.storeUid = wire.storeUid;
    o.storeName = wire.storeName;
    o.supplierUid = wire.supplierUid;
    o.supplierName = wire.supplierName;
    o.discountRate = wire.discountRate;
    o.freight = wire.freight;
    o.currency = PurchaseOrderCurrency::fromZaduCore(wire.currency);
    o.supplierReferenceNumber = wire.supplierReferenceNumber;
    o.invoiceAddress = PurchaseOrderInvoiceAddress::fromZaduCore(wire.invoiceAddress);
    // The minimum date becomes no value, which isAvailableForReservation() reads as open for
    // reservations.
    o.reserveAfter = nullIfApiMinDate(fromWire(wire.reserveAfter));
    o.hasConfirmedReceivements = wire.hasConfirmedReceivements;
    return o;
}

// Takes the list by value and moves it in, so a caller that gives up its own list avoids a copy.
// The other fields are kept unchanged.
PurchaseOrder PurchaseOrder::copyWith(QList<PurchaseOrderItem> newItems) const
{
    PurchaseOrder copy = *this;
    copy.items = std::move(newItems);
    return copy;
}

bool PurchaseOrder::allItemsReceived() const
{
    // Receiving more than was ordered also counts as received. An order without lines gives true,
    // so ask hasItems() as well where that matters.
    for (const PurchaseOrderItem &item : items) {
        if (item.quantityReceived < item.quantityOrdered)
            return false;
    }
    return true;
}

bool PurchaseOrder::hasProduct(const QString &productUid) const
{
    return anyOf(
        items, [&](const PurchaseOrderItem &item) { return item.productUid == productUid; });
}

// Returns a copy of the first matching line; changing it leaves the order untouched. A product
// present only as a package component gives no item here, although hasProduct() is true for it.
std::optional<PurchaseOrderItem> PurchaseOrder::getItem(const QString &productUid) const
{
    return models::firstWhere(items, [&](const PurchaseOrderItem &item) {
        return item.productUid == productUid && !item.hasPackageParentLink();
    });
}

// Unlike getItem(), this includes component lines: 200 on the product's own line and 300 on a
// component line give 500.
qint64 PurchaseOrder::getQuantityOrderedOfItem(const QString &productUid) const
{
    return sumOf(items, [&](const PurchaseOrderItem &item) {
        return item.productUid == productUid ? item.quantityOrdered : 0;
    });
}

qint64 PurchaseOrder::getQuantityReservedOfItem(const QString &productUid) const
{
    return sumOf(items, [&](const PurchaseOrderItem &item) {
        return item.productUid == productUid ? item.quantityReserved() : 0;
    });
}

bool PurchaseOrder::hasReservations() const
{
    return anyOf(items, [](const PurchaseOrderItem &item) { return item.hasReservations(); });
}

bool PurchaseOrder::hasUnhandledReservations() const
{
    return anyOf(
        items, [](const PurchaseOrderItem &item) { return item.hasUnhandledReservations(); });
}

// Two lines with 2 and 1 reservations give 3, whatever their quantities or types.
int PurchaseOrder::reservationsCount() const
{
    return int(
        sumOf(items, [](const PurchaseOrderItem &item) { return item.reservations.size(); }));
}

QList<ProductQuantityDetails> PurchaseOrder::getReceivedProductQuantityDetails() const
{
    QList<ProductQuantityDetails> details;
    for (const PurchaseOrderItem &item : items) {
        // Both conditions must hold. Lines are not merged, so a product received on two lines
        // appears twice, each time with that line's unit cost.
        if (item.hasReceivements() && item.quantityReceived > 0)
            details.append({ item.productUid, item.productName, item.productSku,
                item.quantityReceived, item.unitCost });
    }
    return details;
}

bool isAvailableForReservation(const std::optional<QDateTime> &reserveAfter)
{
    // Whole local days are compared: with a reserve-after date on Monday, reservations open on
    // Tuesday, not later on Monday.
    return !reserveAfter || dateIsBeforeToday(reserveAfter->toLocalTime());
}

bool PurchaseOrder::isAvailableForReservation() const
{
    // The leading :: is needed: inside the class the plain name finds this member, which takes no
    // argument, and hides the free function.
    return ::isAvailableForReservation(reserveAfter);
}

bool PurchaseOrder::isInLocalCurrency(const QString &deviceCurrencyCode) const
{
    return currency.code.isEmpty() || currency.code == deviceCurrencyCode;
}

// Sums the line totals as the backend sent them, in the order's currency; the order's freight and
// discountRate are not applied.
qint64 PurchaseOrder::totalCost() const
{
    return sumOf(items, [](const PurchaseOrderItem &item) { return item.totalLinePrice; });
}

// Uses the backend's local line totals instead of converting totalCost() with the exchange rate.
qint64 PurchaseOrder::totalCostInLocalCurrency() const
{
    return sumOf(
        items, [](const PurchaseOrderItem &item) { return item.localCurrency.totalLinePrice; });
}
