/*
 * Turns stock-log answers from their wire form into the app's models, and the log searches into
 * wire requests. Both kinds of log entry pass through copyLogEntry, which fills the fields they
 * share and has StockLogReference convert the nested document references. The responseType stored
 * beside those optional references later decides which one toDisplayable reads and what
 * hasVisibleReference answers. The conversions return new values and keep no state between calls.
 */
#include "data/models/stock/stock_log_model.h"

#include "l10n/localizations.h"

using models::fromWire;
using models::fromZaduCoreOptional;

StockLogSalesOrderReference StockLogSalesOrderReference::fromZaduCore(
    const wire::StockLogSalesOrderReferenceSchema &wire)
{
    // Filled by position, so the values must follow the member order of the struct; two swapped
    // strings would still compile.
    return { wire.orderNumber, wire.orderUid, wire.storeUid, wire.orderItemUid };
}

StockLogRmaOrderReference StockLogRmaOrderReference::fromZaduCore(
    const wire::StockLogRmaOrderReferenceSchema &wire)
{
    // The store uid comes second here, before the order uid, unlike in the sales order reference.
    return { wire.rmaNumber, wire.storeUid, wire.rmaOrderUid, wire.rmaOrderItemUid };
}

StockLogStocktakingReference StockLogStocktakingReference::fromZaduCore(
    const wire::StockLogStocktakingReferenceSchema &wire)
{
    return { wire.name, wire.storeUid, wire.stocktakingUid, wire.stocktakingItemUid };
}

StockLogInternalPurchaseOrderReference StockLogInternalPurchaseOrderReference::fromZaduCore(
    const wire::StockLogInternalPurchaseOrderReferenceSchema &wire)
{
    return { wire.internalPurchaseNumber, wire.storeUid, wire.internalPurchaseOrderUid,
        wire.internalPurchaseOrderItemUid };
}

StockLogServiceOrderReference StockLogServiceOrderReference::fromZaduCore(
    const wire::StockLogServiceOrderReferenceSchema &wire)
{
    return { wire.serviceOrderNumber, wire.storeUid, wire.serviceOrderUid,
        wire.serviceOrderItemUid };
}

StockLogReceivementReference StockLogReceivementReference::fromZaduCore(
    const wire::StockLogReceivementReferenceSchema &wire)
{
    // The purchase order pair goes before the receivement pair, as the struct declares them.
    return { wire.purchaseNumber, wire.storeUid, wire.purchaseOrderUid, wire.purchaseOrderItemUid,
        wire.receivementUid, wire.receivementItemUid };
}

QString label(StockLogReferenceResponseTypeENUM value)
{
    using E = StockLogReferenceResponseTypeENUM;
    // There is no default branch, so a compiler with switch warnings on can point out a new
    // enumerator that has no case.
    switch (value) {
    case E::salesOrder:
        return t().salesOrder();
    case E::rmaOrder:
        return t().rmaOrder();
    case E::stocktaking:
        return t().stockTaking();
    case E::internalPurchaseOrder:
        return t().internalOrder();
    case E::serviceOrder:
        return t().service();
    case E::receivement:
        return t().purchase();
    case E::noReference:
        return t().noReference();
    // Leaves the switch for the shared return below, which also covers a value outside the
    // enumerators.
    case E::unknown:
        break;
    }
    return t().unknown();
}

// Each optional reference is converted on its own, without comparing it with responseType. The
// type can therefore name a document that is absent, which is why toDisplayable tests the optional
// before reading it.
StockLogReference StockLogReference::fromZaduCore(const wire::StockLogReferenceSchema &wire)
{
    using W = wire::StockLogReferenceSchemaResponseType;
    using C = StockLogReferenceResponseTypeENUM;
    // The wire members are spelled in lower case.
    const C type = fromWireEnum<C>(wire.responseType,
        { { W::salesorder, C::salesOrder }, { W::rmaorder, C::rmaOrder },
            { W::stocktaking, C::stocktaking },
            { W::internalpurchaseorder, C::internalPurchaseOrder },
            { W::serviceorder, C::serviceOrder }, { W::receivement, C::receivement },
            { W::noreference, C::noReference } });
    return {
        fromZaduCoreOptional<StockLogSalesOrderReference>(wire.salesOrder),
        fromZaduCoreOptional<StockLogRmaOrderReference>(wire.rmaOrder),
        fromZaduCoreOptional<StockLogStocktakingReference>(wire.stocktaking),
        fromZaduCoreOptional<StockLogInternalPurchaseOrderReference>(wire.internalPurchaseOrder),
        fromZaduCoreOptional<StockLogServiceOrderReference>(wire.serviceOrder),
        fromZaduCoreOptional<StockLogReceivementReference>(wire.receivement),
        type,
    };
}

// Looks at the type alone, so it can be true while the matching optional is empty and
// toDisplayable returns an empty string.
bool StockLogReference::hasVisibleReference() const
{
    using C = StockLogReferenceResponseTypeENUM;
    switch (responseType) {
    case C::salesOrder:
    case C::rmaOrder:
    case C::internalPurchaseOrder:
    case C::serviceOrder:
    case C::receivement:
        return true;
    // A stock-taking still has a name for toDisplayable, but does not count as a visible
    // reference.
    case C::stocktaking:
    case C::noReference:
    case C::unknown:
        break;
    }
    return false;
}

// Reads just the reference that responseType selects. With type rmaOrder and an rmaNumber of "R7"
// the result is "R7"; with rmaOrder unset it is empty, even if salesOrder is filled.
QString StockLogReference::toDisplayable() const
{
    using C = StockLogReferenceResponseTypeENUM;
    switch (responseType) {
    case C::salesOrder:
        return salesOrder ? salesOrder->orderNumber : QString();
    case C::rmaOrder:
        return rmaOrder ? rmaOrder->rmaNumber : QString();
    case C::stocktaking:
        return stocktaking ? stocktaking->name : QString();
    case C::internalPurchaseOrder:
        return internalPurchaseOrder ? internalPurchaseOrder->internalPurchaseNumber : QString();
    case C::serviceOrder:
        return serviceOrder ? serviceOrder->serviceOrderNumber : QString();
    case C::receivement:
        return receivement ? receivement->purchaseNumber : QString();
    case C::noReference:
    case C::unknown:
        break;
    }
    return QString();
}

namespace {
// A template because the two log structs have no common base: it works by member name, so a field
// added here must exist in both of them.
template <class Log> void copyLogEntry(Log &log, const wire::StockLogFieldGroup &wire)
{
    log.costDelta = wire.costDelta;
    log.costNew = wire.costNew;
    log.costOrigin = wire.costOrigin;
    log.createdAt = fromWire(wire.createdAt);
    log.quantityDelta = wire.quantityDelta;
    log.quantityNew = wire.quantityNew;
    log.quantityNotAvailable = wire.quantityNotAvailable;
    log.quantityOrigin = wire.quantityOrigin;
    log.reference = wire.reference;
    log.referenceDetails = StockLogReference::fromZaduCore(wire.referenceDetails);
    log.serialnumber = wire.serialnumber;
    log.tenantUserUid = wire.tenantUserUid;
    log.tenantUserName = wire.tenantUserName;
    log.transactionType = fromWireEnum<TransactionTypeENUM>(wire.transactionType);
}
} // namespace

WarehouseStockLog WarehouseStockLog::fromZaduCore(const wire::WarehouseStockLogResponseSchema &wire)
{
    WarehouseStockLog log;
    log.storeUid = wire.storeUid;
    log.storeName = wire.storeName;
    log.warehouseUid = wire.warehouseUid;
    log.warehouseName = wire.warehouseName;
    // Fills the shared fields; the store, warehouse and product fields around it are not part of
    // that group and must be set here.
    copyLogEntry(log, wire);
    log.productUId = wire.productUId;
    log.productName = wire.productName;
    log.productSku = wire.productSku;
    return log;
}

WarehouseProductStockLog WarehouseProductStockLog::fromZaduCore(
    const wire::StockLogResponseSchema &wire)
{
    WarehouseProductStockLog log;
    // The shared group covers all the fields of this type; one added outside the group would keep
    // its default unless set here.
    copyLogEntry(log, wire);
    return log;
}

wire::WarehouseStockLogRequestSchema WarehouseStockLogSearch::toZaduCore() const
{
    // By position again: the start time must precede the end time, as swapping the two would still
    // compile.
    return { models::toWire(fromDateTime), models::toWire(toDateTime), warehouseUids,
        toWireEnums<wire::TransactionTypeENUM>(transactionTypes) };
}

wire::StockLogSearchRequestSchema WarehouseProductStockLogSearch::toZaduCore() const
{
    // Filled by name, so wire fields that are not mentioned keep their defaults.
    wire::StockLogSearchRequestSchema out;
    out.fromDateTime = models::toWire(fromDateTime);
    out.toDateTime = models::toWire(toDateTime);
    return out;
}
