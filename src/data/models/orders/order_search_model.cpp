/*
 * Builds the bodies for searching and counting orders, and joins an order with the stock figures
 * of its products. A count request wraps an ordinary search under a key, so a filter added to the
 * search conversion reaches the counts as well. On the stock side, figures are gathered per
 * product into a map, and the deliverable lines are then judged against that map.
 */
#include "data/models/orders/order_search_model.h"

#include "data/models/orders/order_request_model.h"

using sales::toWire;

wire::TenantOrderSearchSchema OrderTenantSearch::toZaduCore() const
{
    wire::TenantOrderSearchSchema out;
    out.storeUids = storeUids;
    out.organizationUids = organizationUids;
    out.customerUid = customerUid;
    out.createdAtFrom = toWire(createdAtFrom);
    out.settledAtFrom = toWire(settledAtFrom);
    out.orderNumber = orderNumber;
    out.createdAtTo = toWire(createdAtTo);
    out.settledAtTo = toWire(settledAtTo);
    out.tenantUserUids = tenantUserUids;
    out.orderStates = toWireEnums<wire::OrderOrderStateENUM>(orderStates);
    out.settleStates = toWireEnums<wire::OrderSettleStateENUM>(settleStates);
    out.deliveryStates = toWireEnums<wire::OrderDeliveryStateENUM>(deliveryStates);
    out.orderStatuses = toWireEnums<wire::OrderStatusENUM>(orderStatuses);
    out.orderTypes = toWireEnums<wire::OrderTypeENUM>(orderTypes);
    out.orderHandlingStates = toWireEnums<wire::HandlingStateENUM>(orderHandlingStates);
    out.orderHandlingUids = orderHandlingUids;
    out.deliverFromStoreUids = deliverFromStoreUids;
    out.query = query;
    out.productUids = productUids;
    // Mapped through the dedicated converter rather than toWireEnums, so the search names
    // reservation types just as the order line requests do.
    out.reservationTypes = sales::mapList<wire::SalesReservationTypeENUM>(
        reservationTypes, salesReservationTypeToZaduCore);
    out.isCustomerOrder = isCustomerOrder;
    out.hasReservedLines = hasReservedLines;
    return out;
}

wire::OrderCountRequestSchema OrderCountRequest::toZaduCore() const
{
    return { queryKey, query.toZaduCore() };
}

wire::OrderCountRequestListSchema OrderCountsRequest::toZaduCore() const
{
    return { sales::mapList<wire::OrderCountRequestSchema>(
        queries, [](const OrderCountRequest &q) { return q.toZaduCore(); }) };
}

OrderWithStockInfo OrderWithStockInfo::fromOrder(
    const Order &order, QMap<QString, ProductSearchStockDetails> productStockInfo)
{
    OrderWithStockInfo out;
    // Assigns only the Order part, so a field added to Order is carried over without a change
    // here. The copied item list shares its data with the source, so the mapping's account in
    // itemsPlaceBefore still vouches for it until one of them is changed.
    static_cast<Order &>(out) = order;
    out.productStockInfo = std::move(productStockInfo);
    return out;
}

OrderWithStockInfo OrderWithStockInfo::fromOrderAndPageStock(
    const Order &order, const QList<ProductSearchStockDetails> &pageStock)
{
    QMap<QString, ProductSearchStockDetails> stock;
    for (const QString &productUid : order.uniqueProductUids()) {
        const auto figures
            = models::firstWhere(pageStock, [&productUid](const ProductSearchStockDetails &s) {
                  return s.productUid == productUid;
              });
        // A product without figures on the page gets no entry, and getTotalQuantityStock later
        // reads it as 0.
        if (figures)
            stock.insert(productUid, *figures);
    }
    return fromOrder(order, std::move(stock));
}

qint64 OrderWithStockInfo::getTotalQuantityStock(const QString &productUid) const
{
    // A lookup that adds nothing to the map; a result of 0 can mean either no stock or no known
    // figures.
    const auto found = productStockInfo.constFind(productUid);
    return found == productStockInfo.cend() ? 0 : found->totalQuantityStock;
}

QList<OrderItem> OrderWithStockInfo::getDeliverableOrderItems() const
{
    return models::where(items, [this](const OrderItem &item) {
        // The first test keeps out lines with nothing reserved, which would otherwise pass as 0 >=
        // 0. A line reserving 3 passes with a stock of 3 and fails with 2. Lines are weighed one
        // at a time against the full figure: with a stock of 4, two lines reserving 3 each of the
        // same product both pass.
        return item.quantityReserved > 0
            && getTotalQuantityStock(item.productUid) >= item.quantityReserved;
    });
}
