/*
 * Turns sales-order calls into backend requests and backend answers into the application's models.
 * A typical method converts its request model to a wire schema, awaits the API call through
 * mapFailures and converts the answer back; no answer is kept between calls, and the only state
 * shared by the methods is the API reference. Reservations against a purchase order take one more
 * step: the sales lines are first grouped by product and note, the groups are matched to
 * purchase-order lines in plain synchronous code, and then one request is sent per match. That
 * matching is a free function without I/O, so it can be run and compared on its own.
 */
#include "data/repository/order_repository.h"

#include "data/repository/handle_exception.h"
#include "data/repository/sort_direction.h"
#include "device/device_manager.h"

namespace {

// Shared by the typed search and the look-up by number. The look-up keeps only the first hit, so
// with this key and descending order it finds the order changed last; another key would change
// which order wins when several share a number.
const QString kDefaultSortBy = QStringLiteral("lastModifiedAt");

// The sales lines that one purchase-order line may take at once.
struct ReservationGroup {
    QString productUid = {};
    std::optional<QString> note = {}; // a noted line; none for the lines without a note
    qint64 quantity = 0; // the noted line's, or the rest of the product's total
    // Set only on the group of lines without a note, and only when the same product also has noted
    // lines. It keeps that group off purchase-order lines that carry a note.
    bool needsLineWithoutNote = false;
    // Sent together in one reservation update and never split over several purchase-order lines. A
    // group is only stored with at least one line in it.
    QList<OrderItemReservationUpdate> lines = {};
};

// Builds one group per noted sales line and at most one further group per product for its lines
// without a note. If a product's total is 10 and its noted quantity is 4, held by one line, the
// result is a noted group of 4 followed by a rest group of 6 with needsLineWithoutNote set. A
// product without noted lines gives a single group of its full total. Products without sales lines
// add nothing.
QList<ReservationGroup> reservationGroups(const QList<PurchaseRequestProduct> &products)
{
    QList<ReservationGroup> groups;
    for (const PurchaseRequestProduct &product : products) {
        const bool hasNotedLines = product.hasOrderItemsWithNote();
        // The quantity comes from the product's own totals and not from adding up the lines below,
        // so it is final before the loop starts. The loop only collects the lines that belong to
        // it.
        ReservationGroup rest { product.productUid, std::nullopt,
            product.totalQuantityOrdered - product.quantityOrderedWithNote(), hasNotedLines, {} };
        for (const PurchaseRequestOrder &order : product.orders) {
            for (const PurchaseRequestOrderItem &item : order.items) {
                const OrderItemReservationUpdate line { order.orderUid, item.orderItemUid };
                // Only an empty note counts as no note. A note of blanks alone would make its line
                // a noted one here.
                if (item.note.isEmpty()) {
                    rest.lines.append(line);
                } else {
                    // Two lines with the same note and the same quantity still become two groups,
                    // so they need two purchase-order lines. Appending at once, while the rest
                    // waits until the loops end, puts the noted groups first, which is the order
                    // the matching tries them in.
                    groups.append(
                        { product.productUid, item.note, item.quantityOrdered, false, { line } });
                }
            }
        }
        // After the product's noted lines.
        if (!rest.lines.isEmpty())
            groups.append(rest);
    }
    return groups;
}

// Tells whether the purchase-order line can take the whole group. It knows nothing of groups
// already given away; purchaseOrderLineReservations keeps track of that.
bool covers(const PurchaseOrderItem &line, const ReservationGroup &group)
{
    if (line.productUid != group.productUid)
        return false;
    // A noted group needs an exact match: a group of 4 does not fit a line of 5 with the same
    // note. What is already reserved on the line plays no part in this branch.
    if (group.note)
        return line.note == *group.note && line.quantityOrdered == group.quantity;
    // When the product has no noted lines the flag is false, and its group may then go to a
    // purchase-order line with or without a note.
    if (group.needsLineWithoutNote && !line.note.isEmpty())
        return false;
    // Here room is enough and equality is not needed. A line of 10 with 4 reserved has 6 left, so
    // it takes a group of 6 but not one of 7.
    return line.quantityOrdered - line.quantityReserved() >= group.quantity;
}

} // namespace

// First fit, without going back on an earlier choice. Take a noted group of 4 and a rest group of
// 6 for one product, and purchase-order lines of 6 without a note and then 4 with the note. The
// first line fails on the noted group and takes the rest; the second takes the noted group. The
// result follows the purchase-order lines, so the rest comes first in it.
QList<PurchaseOrderLineReservation> purchaseOrderLineReservations(
    const PurchaseOrder &purchaseOrder, const QList<PurchaseRequestProduct> &products)
{
    QList<ReservationGroup> groups = reservationGroups(products);
    // Runs parallel to groups by index, so groups must not be reordered or resized after this
    // point.
    QList<bool> taken(groups.size(), false);
    QList<PurchaseOrderLineReservation> reservations;
    for (const PurchaseOrderItem &line : purchaseOrder.items) {
        for (int index = 0; index < groups.size(); ++index) {
            // The taken check is what gives a sales line to one purchase-order line at most;
            // without it two lines with enough room would both reserve the same sales lines.
            if (taken[index] || !covers(line, groups[index]))
                continue;
            taken[index] = true;
            // Only matches are recorded. A group that fits no purchase-order line is absent from
            // the result, so the caller can get fewer entries than there are groups, or none.
            reservations.append({ line.purchaseOrderItemUid, groups[index].lines });
            // Ends the search for this purchase-order line even if it has room left: a line of 10
            // that took a group of 6 is not offered another one.
            break;
        }
    }
    return reservations;
}

// Orders ----------------------------------------------------------------------

QCoro::Task<Order> OrderRepository::getOrder(QString orderUid, QString storeUid, QString tenantUid)
{
    // The ids go to the API from the outside in, tenant first, which is the reverse of this
    // method's own parameters. All are QString, so the compiler does not notice two that are
    // swapped.
    auto answer = co_await mapFailures(m_api.getOrder(tenantUid, storeUid, orderUid));
    co_return Order::fromZaduCore(answer);
}

// Finds the order without knowing its store. As in the other coroutines here, the parameters are
// taken by value: they then live in the coroutine frame and stay valid while the call is
// suspended, which a reference to a caller's temporary would not.
QCoro::Task<Order> OrderRepository::getOrderByOrderUid(QString orderUid, QString tenantUid)
{
    auto answer = co_await mapFailures(m_api.getOrderByOrderUid(tenantUid, orderUid));
    co_return Order::fromZaduCore(answer);
}

QCoro::Task<std::optional<Order>> OrderRepository::getOrderByOrderNumber(QString orderNumber)
{
    // Copied into a local before the request is awaited, so this look-up works with one tenant
    // from start to end.
    const QString tenantUid = DeviceManager::instance().tenantUid();
    // The search record always sends its enum filters, as empty lists;
    // the look-up by number asks with the number alone.
    wire::JsonObject criteria;
    criteria.insert(QStringLiteral("orderNumber"), orderNumber);
    // The criteria are moved from here, so any further key has to be inserted before this line.
    HttpBody body = QString::fromUtf8(wire::Json(std::move(criteria)).toText());
    QStringList ids { tenantUid };
    // The values carry no names, so their position counts: page, page size, sort key, direction,
    // in the order the typed search passes them. If two stores both have an order 1042, the
    // descending sort puts the one changed last on this page of one.
    QList<std::optional<QString>> query { QStringLiteral("1"), QStringLiteral("1"), kDefaultSortBy,
        wireSortDirection(SortDirectionENUM::desc).text };
    // The same backend operation as in orderSearchInAllStores, but called through the general
    // execute because the body is built by hand. The answer therefore comes back raw and is
    // decoded below.
    auto response = co_await mapFailures(m_api.execute(
        coreapi::Op::searchOrdersInAllStores, std::move(ids), std::move(query), std::move(body)));
    const auto answer = coreapi::decode<wire::OrderListResponse>(response);
    // No hit is a normal result and not a failure; failures of the call itself surface at the
    // await above. The check must stay before first(), which needs a list with an item.
    if (answer.items.isEmpty())
        co_return std::nullopt;
    co_return Order::fromZaduCore(answer.items.first());
}

QCoro::Task<OrderListResponse> OrderRepository::orderSearchInAllStores(OrderTenantSearch search,
    int pageNumber, int pageSize, QString tenantUid, std::optional<QString> sortBy,
    std::optional<SortDirectionENUM> sortDirection)
{
    wire::TenantOrderSearchSchema body = search.toZaduCore();
    // The default replaces only a missing value. A caller that passes an empty string sends that
    // empty string.
    QString sortKey = sortBy.value_or(kDefaultSortBy);
    coreapi::WireText direction
        = wireSortDirection(sortDirection.value_or(SortDirectionENUM::desc));
    auto answer = co_await mapFailures(m_api.searchOrdersInAllStores(std::move(body), tenantUid,
        pageNumber, pageSize, std::move(sortKey), std::move(direction)));
    co_return OrderListResponse::fromZaduCore(answer);
}

QCoro::Task<Order> OrderRepository::createOrder(
    OrderCreate request, QString storeUid, QString tenantUid)
{
    // The wire body is made before the first suspension and then moved into the call, so it must
    // not be read again after that. The other methods with a body follow the same pattern.
    wire::OrderCreateRequestSchema body = request.toZaduCore();
    auto answer = co_await mapFailures(m_api.createOrder(std::move(body), tenantUid, storeUid));
    co_return Order::fromZaduCore(answer);
}

// Takes the same request model and wire schema as createOrder; only the order id tells the two
// calls apart.
QCoro::Task<Order> OrderRepository::updateOrder(
    OrderCreate request, QString orderUid, QString storeUid, QString tenantUid)
{
    wire::OrderCreateRequestSchema body = request.toZaduCore();
    auto answer
        = co_await mapFailures(m_api.updateOrder(std::move(body), tenantUid, storeUid, orderUid));
    co_return Order::fromZaduCore(answer);
}

QCoro::Task<Order> OrderRepository::changeOrderStatus(
    QString orderUid, OrderChangeStatusENUM status, QString storeUid, QString tenantUid)
{
    OrderStatusChange change;
    change.status = status;
    wire::OrderStatusChangeSchema body = change.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.changeOrderStatus(std::move(body), tenantUid, storeUid, orderUid));
    co_return Order::fromZaduCore(answer);
}

QCoro::Task<void> OrderRepository::deleteOrder(
    QString orderUid, QString storeUid, QString tenantUid)
{
    co_await mapFailures(m_api.deleteOrder(tenantUid, storeUid, orderUid));
}

QCoro::Task<OrderStatus> OrderRepository::getOrderStatus(
    QString orderUid, QString storeUid, QString tenantUid)
{
    auto answer = co_await mapFailures(m_api.getOrderStatus(tenantUid, storeUid, orderUid));
    co_return OrderStatus::fromZaduCore(answer);
}

// Asks for the whole tenant, with no store id among the arguments.
QCoro::Task<OrderCounts> OrderRepository::getCountsOfOrders(
    OrderCountsRequest request, QString tenantUid)
{
    wire::OrderCountRequestListSchema body = request.toZaduCore();
    auto answer = co_await mapFailures(m_api.getCountOfOrders(std::move(body), tenantUid));
    co_return OrderCounts::fromZaduCore(answer);
}

QCoro::Task<OrderAdditionalNotesListResponse> OrderRepository::listOrderAdditionalNotes(
    QString orderUid, QString storeUid, QString tenantUid)
{
    auto answer
        = co_await mapFailures(m_api.listOrderAdditionalNotes(tenantUid, storeUid, orderUid));
    co_return OrderAdditionalNotesListResponse::fromZaduCore(answer);
}

QCoro::Task<qint64> OrderRepository::getLoyaltyProgramMemberBalanceForCustomerForOrder(
    QString orderUid, QString tenantUid)
{
    // The balance is a plain number, so it is handed on as it arrives, without a model conversion.
    co_return co_await mapFailures(
        m_api.getLoyaltyProgramMemberBalanceForCustomerForOrder(tenantUid, orderUid));
}

// Order lines -----------------------------------------------------------------

QCoro::Task<Order> OrderRepository::createOrderItem(
    OrderItemCreate request, QString orderUid, QString storeUid, QString tenantUid)
{
    wire::OrderItemCreateSchema body = request.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.createOrderItem(std::move(body), tenantUid, storeUid, orderUid));
    co_return Order::fromZaduCore(answer);
}

QCoro::Task<Order> OrderRepository::updateOrderItem(OrderItemUpdate request, QString orderItemUid,
    QString orderUid, QString storeUid, QString tenantUid)
{
    wire::OrderItemUpdateSchema body = request.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.updateOrderItem(std::move(body), tenantUid, storeUid, orderUid, orderItemUid));
    co_return Order::fromZaduCore(answer);
}

QCoro::Task<Order> OrderRepository::deleteOrderItem(
    QString orderItemUid, QString orderUid, QString storeUid, QString tenantUid)
{
    // Unlike deleteOrder, this has an answer to convert: the order as it stands without the line,
    // so the caller need not load it again.
    auto answer
        = co_await mapFailures(m_api.deleteOrderItem(tenantUid, storeUid, orderUid, orderItemUid));
    co_return Order::fromZaduCore(answer);
}

QCoro::Task<Order> OrderRepository::deliverOrderItem(OrderItemDeliverRequest request,
    QString orderItemUid, QString orderUid, QString storeUid, QString tenantUid)
{
    wire::OrderItemDeliverRequestSchema body = request.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.deliverOrderItem(std::move(body), tenantUid, storeUid, orderUid, orderItemUid));
    co_return Order::fromZaduCore(answer);
}

QCoro::Task<QList<OrderItemAddon>> OrderRepository::listOrderItemAddOns(QString orderItemUid,
    QString orderUid, QString storeUid, QString tenantUid,
    std::optional<ProductLinkTypeENUM> productLinkType)
{
    // A member without a wire twin becomes the wire fallback, which has
    // no text: the key is then left out, as when no type is given.
    coreapi::WireText linkType = toWireEnum<wire::ProductLinkTypeENUM>(productLinkType);
    auto answer = co_await mapFailures(m_api.listOrderItemAddOns(
        tenantUid, storeUid, orderUid, orderItemUid, std::move(linkType)));
    // Only the items of the list answer are kept; the callers get a plain list.
    co_return models::fromZaduCoreList<OrderItemAddon>(answer.items);
}

// Sends a single reservation update. It can be called directly, and
// updateReservationsToPurchaseOrder uses it for each of its matches.
QCoro::Task<void> OrderRepository::updateSalesOrderReservations(
    OrderItemsReservationUpdate request, QString tenantUid)
{
    wire::OrderItemsReservationUpdateSchema body = request.toZaduCore();
    co_await mapFailures(m_api.updateSalesOrderReservations(std::move(body), tenantUid));
}

QCoro::Task<void> OrderRepository::updateReservationsToPurchaseOrder(
    PurchaseOrder purchaseOrder, QList<PurchaseRequestProduct> products, QString tenantUid)
{
    // All matches are worked out before the first request, so the answers cannot influence them.
    // With no match the loop does not run and nothing is sent.
    const QList<PurchaseOrderLineReservation> reservations
        = purchaseOrderLineReservations(purchaseOrder, products);
    for (const PurchaseOrderLineReservation &reservation : reservations) {
        // Built anew in each round because the call below moves it away.
        OrderItemsReservationUpdate update;
        // This is the id of the purchase-order line and not of the purchase order. The type set
        // next belongs with it and must be changed together with it.
        update.uid = reservation.purchaseOrderItemUid;
        update.reservationType = OrderItemsReservationUpdateReservationTypeENUM::purchaseorder;
        update.orders = reservation.orders;
        // Awaited inside the loop, so the next request starts only after this one has finished,
        // and an exception leaves the loop. The tenant id is copied and not moved because later
        // rounds still need it.
        co_await updateSalesOrderReservations(std::move(update), tenantUid);
    }
}

// Discounts -------------------------------------------------------------------

QCoro::Task<OrderDiscount> OrderRepository::addDiscountToOrder(
    OrderDiscountCreate request, QString orderUid, QString storeUid, QString tenantUid)
{
    wire::OrderDiscountCreateRequest body = request.toZaduCore();
    // The answer is the discount alone and not the order, in contrast to the changes of order
    // lines. A caller that shows order totals has to load the order afterwards.
    auto answer = co_await mapFailures(
        m_api.addDiscountToOrder(std::move(body), tenantUid, storeUid, orderUid));
    co_return OrderDiscount::fromZaduCore(answer);
}

QCoro::Task<OrderDiscount> OrderRepository::updateOrderDiscount(OrderDiscountUpdate request,
    QString orderDiscountUid, QString orderUid, QString storeUid, QString tenantUid)
{
    wire::OrderDiscountUpdateRequest body = request.toZaduCore();
    auto answer = co_await mapFailures(m_api.updateOrderDiscount(
        std::move(body), tenantUid, storeUid, orderUid, orderDiscountUid));
    co_return OrderDiscount::fromZaduCore(answer);
}

QCoro::Task<void> OrderRepository::deleteOrderDiscount(
    QString orderDiscountUid, QString orderUid, QString storeUid, QString tenantUid)
{
    co_await mapFailures(
        m_api.deleteOrderDiscount(tenantUid, storeUid, orderUid, orderDiscountUid));
}

// Settlements and payments ----------------------------------------------------

QCoro::Task<OrderPaymentMethodListResponse> OrderRepository::getAvailablePaymentMethodsForOrder(
    QString orderUid, QString storeUid, QString tenantUid)
{
    auto answer = co_await mapFailures(
        m_api.getAvailablePaymentMethodsForOrder(tenantUid, storeUid, orderUid));
    co_return OrderPaymentMethodListResponse::fromZaduCore(answer);
}

QCoro::Task<Settlement> OrderRepository::createOrderSettlement(
    OrderSettlementCreate request, QString orderUid, QString storeUid, QString tenantUid)
{
    wire::OrderSettlementCreateSchema body = request.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.createOrderSettlement(std::move(body), tenantUid, storeUid, orderUid));
    co_return Settlement::fromZaduCore(answer);
}

// The settlement methods take the order id before the settlement id, whereas those for order
// lines, discounts and deliveries take the inner id first. Mixing the two up still compiles.
QCoro::Task<Settlement> OrderRepository::getOrderSettlement(std::optional<bool> checkStatus,
    QString orderUid, QString settlementUid, QString storeUid, QString tenantUid)
{
    // checkStatus keeps its three states on the way to the API: none, false and true. Giving it a
    // default here would remove the difference between none and false.
    auto answer = co_await mapFailures(
        m_api.getOrderSettlement(tenantUid, storeUid, orderUid, settlementUid, checkStatus));
    co_return Settlement::fromZaduCore(answer);
}

QCoro::Task<Settlement> OrderRepository::updateOrderSettlement(SettlementUpdate request,
    QString orderUid, QString settlementUid, QString storeUid, QString tenantUid)
{
    wire::OrderSettlementUpdateSchema body = request.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.updateOrderSettlement(std::move(body), tenantUid, storeUid, orderUid, settlementUid));
    co_return Settlement::fromZaduCore(answer);
}

QCoro::Task<void> OrderRepository::deleteOrderSettlement(QString orderUid, QString settlementUid,
    QString storeUid, QString tenantUid, std::optional<bool> forceDelete)
{
    // Always holds a value, so none and false send the same request. This differs from checkStatus
    // in getOrderSettlement, where none stays none.
    std::optional<bool> force = forceDelete.value_or(false);
    co_await mapFailures(
        m_api.deleteOrderSettlement(tenantUid, storeUid, orderUid, settlementUid, force));
}

QCoro::Task<Settlement> OrderRepository::createOrderPrePaymentSettlement(
    SettlementCreate request, QString orderUid, QString storeUid, QString tenantUid)
{
    wire::SettlementCreateRequestSchema body = request.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.createOrderPrePaymentSettlement(std::move(body), tenantUid, storeUid, orderUid));
    co_return Settlement::fromZaduCore(answer);
}

QCoro::Task<Settlement> OrderRepository::createOrderPrePaymentRefundSettlement(
    SettlementRefundCreate request, QString orderUid, QString storeUid, QString tenantUid)
{
    wire::SettlementRefundCreateRequestSchema body = request.toZaduCore();
    // The API names this operation as a refund of the prepayment settlement, yet it answers with a
    // settlement just as the creating call does.
    auto answer = co_await mapFailures(
        m_api.refundOrderPrePaymentSettlement(std::move(body), tenantUid, storeUid, orderUid));
    co_return Settlement::fromZaduCore(answer);
}

// Uses the same request model as createOrderSettlement but answers with the whole order.
// addPaymentForSettlement answers only with the payment it registered.
QCoro::Task<Order> OrderRepository::createPaymentForSettlement(OrderSettlementCreate request,
    QString orderUid, QString settlementUid, QString storeUid, QString tenantUid)
{
    wire::OrderSettlementCreateSchema body = request.toZaduCore();
    auto answer = co_await mapFailures(m_api.createPaymentForSettlement(
        std::move(body), tenantUid, storeUid, orderUid, settlementUid));
    co_return Order::fromZaduCore(answer);
}

QCoro::Task<SettlementPayment> OrderRepository::addPaymentForSettlement(
    SettlementPaymentCreate request, QString orderUid, QString settlementUid, QString storeUid,
    QString tenantUid)
{
    wire::PaymentCreateRequest body = request.toZaduCore();
    auto answer = co_await mapFailures(m_api.addPaymentForSettlement(
        std::move(body), tenantUid, storeUid, orderUid, settlementUid));
    co_return SettlementPayment::fromZaduCore(answer);
}

QCoro::Task<QList<SettlementPayment>> OrderRepository::listPaymentsForSettlement(
    QString orderUid, QString settlementUid, QString storeUid, QString tenantUid)
{
    auto answer = co_await mapFailures(
        m_api.listPaymentsForSettlement(tenantUid, storeUid, orderUid, settlementUid));
    // A settlement without payments gives an empty list.
    co_return models::fromZaduCoreList<SettlementPayment>(answer.items);
}

// Deliveries ------------------------------------------------------------------

QCoro::Task<OrderDeliveryListResponse> OrderRepository::listDeliveriesForAnOrder(
    QString orderUid, QString storeUid, QString tenantUid)
{
    auto answer
        = co_await mapFailures(m_api.listDeliveriesForAndOrder(tenantUid, storeUid, orderUid));
    co_return OrderDeliveryListResponse::fromZaduCore(answer);
}

QCoro::Task<OrderDelivery> OrderRepository::createOrderDelivery(
    OrderDeliveryCreate request, QString orderUid, QString storeUid, QString tenantUid)
{
    wire::OrderDeliveryCreateRequestSchema body = request.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.createOrderDelivery(std::move(body), tenantUid, storeUid, orderUid));
    co_return OrderDelivery::fromZaduCore(answer);
}

QCoro::Task<OrderDelivery> OrderRepository::updateOrderDelivery(OrderDeliveryUpdate request,
    QString deliveryUid, QString orderUid, QString storeUid, QString tenantUid)
{
    wire::OrderDeliveryUpdateRequestSchema body = request.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.updateOrderDelivery(std::move(body), tenantUid, storeUid, orderUid, deliveryUid));
    co_return OrderDelivery::fromZaduCore(answer);
}

QCoro::Task<void> OrderRepository::deleteOrderDelivery(
    QString deliveryUid, QString orderUid, QString storeUid, QString tenantUid)
{
    // The backend's answer holds nothing for the caller: normal completion means success, and a
    // failure arrives as an exception.
    co_await mapFailures(m_api.deleteOrderDelivery(tenantUid, storeUid, orderUid, deliveryUid));
}

QCoro::Task<OrderDeliveryOptions> OrderRepository::fetchDeliveryOptions(
    OrderDeliveryOptionsRequest request, QString orderUid, QString storeUid, QString tenantUid)
{
    // Although this only fetches options, it sends a body, because the request carries what the
    // options depend on. fetchDeliveryServices works the same way.
    wire::DeliveryOptionRequestSchema body = request.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.listOrderDeliveryOptions(std::move(body), tenantUid, storeUid, orderUid));
    co_return OrderDeliveryOptions::fromZaduCore(answer);
}

QCoro::Task<OrderDeliveryServiceListResponse> OrderRepository::fetchDeliveryServices(
    OrderDeliveryServiceRequest request, QString orderUid, QString storeUid, QString tenantUid)
{
    wire::DeliveryServiceRequestSchema body = request.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.listDeliveryServices(std::move(body), tenantUid, storeUid, orderUid));
    co_return OrderDeliveryServiceListResponse::fromZaduCore(answer);
}

// Works on a delivery that is already known by its id, so the delivery has to exist on the order
// first.
QCoro::Task<OrderDelivery> OrderRepository::createProfraktDeliveryForOrder(
    QString deliveryUid, QString orderUid, QString storeUid, QString tenantUid)
{
    wire::OrderProfraktDeliveryRequestSchema body;
    // Fixed here, so callers cannot turn it off. printProfraktLabelForOrder asks for the label by
    // itself, without this creating step.
    body.autoPrint = true;
    auto answer = co_await mapFailures(m_api.createProfraktDeliveryForOrder(
        std::move(body), tenantUid, storeUid, orderUid, deliveryUid));
    co_return OrderDelivery::fromZaduCore(answer);
}

QCoro::Task<void> OrderRepository::printProfraktLabelForOrder(
    QString deliveryUid, QString orderUid, QString storeUid, QString tenantUid)
{
    co_await mapFailures(
        m_api.printProfraktLabelForOrder(tenantUid, storeUid, orderUid, deliveryUid));
}

// Consents, printing, e-mail and documents ------------------------------------

QCoro::Task<OrderConsentListResponse> OrderRepository::getOrderConsentForOrder(
    QString orderUid, QString storeUid, QString tenantUid)
{
    // Fixed to the subscription consent, as in askForSubscriptionCustomerConsentOnOrder. The two
    // belong together: that method asks and this one reads the status, so a change of the type has
    // to be made in both.
    coreapi::WireText consentType = wire::OrderConsentENUM::subscription;
    auto answer = co_await mapFailures(m_api.getCustomerConsentStatusOnOrder(
        tenantUid, storeUid, orderUid, std::move(consentType)));
    co_return OrderConsentListResponse::fromZaduCore(answer);
}

QCoro::Task<void> OrderRepository::askForSubscriptionCustomerConsentOnOrder(
    QString orderUid, QString storeUid, QString tenantUid)
{
    // Goes through the model because the consent travels in a body here, while the status query
    // passes the wire value as an argument. No consent comes back from this call; the result is
    // read with getOrderConsentForOrder.
    OrderConsentRequest request;
    request.consent = OrderConsentENUM::subscription;
    wire::OrderConsentRequestSchema body = request.toZaduCore();
    co_await mapFailures(
        m_api.askCustomerForConsentOnOrder(std::move(body), tenantUid, storeUid, orderUid));
}

QCoro::Task<void> OrderRepository::printOrder(
    OrderPrintRequest request, QString orderUid, QString storeUid, QString tenantUid)
{
    wire::OrderPrintSchema body = request.toZaduCore();
    // The printing is requested from the backend; nothing is sent to a local printer here.
    co_await mapFailures(m_api.printOrder(std::move(body), tenantUid, storeUid, orderUid));
}

QCoro::Task<void> OrderRepository::sendOrderReceipt(
    QString email, QString orderUid, OrderEmailTypeENUM type, QString storeUid, QString tenantUid)
{
    OrderEmail request;
    // The type chosen by the caller decides what is sent, so this is not limited to the receipt
    // that the method's name mentions.
    request.type = type;
    request.email = email;
    wire::OrderEmailSchema body = request.toZaduCore();
    co_await mapFailures(m_api.sendOrderByEmail(std::move(body), tenantUid, storeUid, orderUid));
}

QCoro::Task<Base64EncodedFile> OrderRepository::downloadOrderPdf(
    QString orderUid, QString storeUid, QString tenantUid)
{
    OrderPdfCreate request;
    // Fixed to the receipt; other document types would need a parameter. The PDF is requested anew
    // on each call, since nothing is cached here.
    request.type = OrderPdfTypeENUM::receipt;
    wire::OrderPDFSchema body = request.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.createOrderPdf(std::move(body), tenantUid, storeUid, orderUid));
    // The file is handed over in its encoded model; nothing is decoded or written to disk here.
    co_return Base64EncodedFile::fromZaduCore(answer);
}
