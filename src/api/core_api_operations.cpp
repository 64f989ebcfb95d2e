// The operations that follow the common rules: each hands its ids, query
// values and body to the executor and decodes the answer.

#include "api/core_api.h"

using coreapi::Op;
using coreapi::queryText;

// This is the shape shared by the operations below: gather the path ids, the query values and the
// body into locals, hand them to execute with the matching Op, and decode what comes back. The
// parameters are taken by value because this is a coroutine: they are copied into its frame and
// outlive the suspension at co_await. Reference parameters could dangle once the caller's
// temporaries were gone.
QCoro::Task<wire::OrderResponseSchema> CoreApi::createOrder(
    wire::OrderCreateRequestSchema request, QString tenantUid, QString storeUid)
{
    // The ids carry no names, so position is their only meaning: the first fills the first id
    // place in the operation's path, the second the next. All are QString, so a swapped pair still
    // compiles and would simply address something else. Copying them into the list is cheap
    // because QString is implicitly shared.
    QStringList ids { tenantUid, storeUid };
    // An empty list says that this operation sends no query values. It differs from a list holding
    // one empty optional, which still takes up a slot, as in getOrderSettlement when the caller
    // gives no checkStatus.
    QList<std::optional<QString>> query {};
    // The request is turned into JSON here, before execute is called, so the executor gets
    // finished content and needs no knowledge of the wire type. A change made to the caller's own
    // request afterwards has no effect on what is sent.
    HttpBody body { coreapi::jsonBody(request) };
    // The inner co_await finishes first, and execute has checked the status by then, so decode
    // works on an answer that passed that check. The template argument must agree with the
    // declared return type and with what this Op answers. The three locals are moved because
    // nothing reads them afterwards.
    co_return coreapi::decode<wire::OrderResponseSchema>(
        co_await execute(Op::createOrder, std::move(ids), std::move(query), std::move(body)));
}

QCoro::Task<wire::OrderResponseSchema> CoreApi::getOrder(
    QString tenantUid, QString storeUid, QString orderUid)
{
    // Three ids against the two of createOrder: the trailing orderUid is what narrows the path
    // from the store's orders to a single one. The number of ids has to match the places in the
    // operation's path, and the compiler checks neither the count nor the order.
    QStringList ids { tenantUid, storeUid, orderUid };
    QList<std::optional<QString>> query {};
    // A default HttpBody stands for a request without content. It is the same value that execute
    // takes as its default argument, so spelling it out changes nothing and keeps the call in the
    // same four-argument form as the operations that do send JSON.
    HttpBody body {};
    co_return coreapi::decode<wire::OrderResponseSchema>(
        co_await execute(Op::getOrder, std::move(ids), std::move(query), std::move(body)));
}

// Update takes the same OrderCreateRequestSchema as createOrder; there is no separate update type
// as there is for order items or customers. What makes it an update is the extra orderUid in the
// path together with Op::updateOrder, so passing a request meant for one to the other compiles
// without complaint.
QCoro::Task<wire::OrderResponseSchema> CoreApi::updateOrder(
    wire::OrderCreateRequestSchema request, QString tenantUid, QString storeUid, QString orderUid)
{
    QStringList ids { tenantUid, storeUid, orderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::OrderResponseSchema>(
        co_await execute(Op::updateOrder, std::move(ids), std::move(query), std::move(body)));
}

// The task carries no value, so its completion is the whole result. A caller has to await it to
// learn how the request ended; finishing normally means that execute accepted the status.
QCoro::Task<void> CoreApi::deleteOrder(QString tenantUid, QString storeUid, QString orderUid)
{
    QStringList ids { tenantUid, storeUid, orderUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    // The HttpResponse is dropped on purpose, since there is nothing to decode for a void
    // operation. The co_await has to stay even so: without it this coroutine would finish before
    // the request did, and its caller could go on to read the order list too early.
    co_await execute(Op::deleteOrder, std::move(ids), std::move(query), std::move(body));
}

// Reads an order without naming its store, for callers that hold only the order's uid. It decodes
// into the same type as getOrder, so code that handles one result handles the other, but it is a
// separate Op with a shorter path.
QCoro::Task<wire::OrderResponseSchema> CoreApi::getOrderByOrderUid(
    QString tenantUid, QString orderUid)
{
    // Only two ids here. Adding a store uid to match getOrder would put it where the path expects
    // the order.
    QStringList ids { tenantUid, orderUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::OrderResponseSchema>(co_await execute(
        Op::getOrderByOrderUid, std::move(ids), std::move(query), std::move(body)));
}

// Sends just the status change, not the order, yet gets the whole order back. The caller can
// therefore replace the order it holds with the result and needs no getOrder afterwards.
QCoro::Task<wire::OrderResponseSchema> CoreApi::changeOrderStatus(
    wire::OrderStatusChangeSchema request, QString tenantUid, QString storeUid, QString orderUid)
{
    QStringList ids { tenantUid, storeUid, orderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::OrderResponseSchema>(
        co_await execute(Op::changeOrderStatus, std::move(ids), std::move(query), std::move(body)));
}

// Answers with the small status type and not with an order, unlike changeOrderStatus, which takes
// the same three ids. Use it where only the status matters; the result cannot stand in for an
// OrderResponseSchema.
QCoro::Task<wire::OrderStatusResponseSchema> CoreApi::getOrderStatus(
    QString tenantUid, QString storeUid, QString orderUid)
{
    QStringList ids { tenantUid, storeUid, orderUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::OrderStatusResponseSchema>(
        co_await execute(Op::getOrderStatus, std::move(ids), std::move(query), std::move(body)));
}

// The search is split in two: the criteria travel as JSON in the body, while paging and sorting
// travel in the query. One call fetches one page, so a caller that wants all matches has to call
// again with a higher pageNumber. The page arguments are plain values, so this search makes the
// caller choose both of them.
QCoro::Task<wire::OrderListResponse> CoreApi::searchOrdersInAllStores(
    wire::TenantOrderSearchSchema request, QString tenantUid, int pageNumber, int pageSize,
    QString sortBy, coreapi::WireText sortDirection)
{
    QStringList ids { tenantUid };
    // Query values are as nameless as the path ids and are matched by position: page number, page
    // size, sort field, sort direction. The first two are both int, so swapping them compiles. A
    // request for page 2 with 50 rows would turn into page 50 with 2 rows.
    QList<std::optional<QString>> query { queryText(pageNumber), queryText(pageSize),
        queryText(sortBy), queryText(sortDirection) };
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::OrderListResponse>(co_await execute(
        Op::searchOrdersInAllStores, std::move(ids), std::move(query), std::move(body)));
}

// Both the request and the answer are list types, so several counts can be asked for in a single
// round trip. The path names the tenant alone, which leaves the body as the only place to say what
// is to be counted.
QCoro::Task<wire::OrderCountResponseListSchema> CoreApi::getCountOfOrders(
    wire::OrderCountRequestListSchema request, QString tenantUid)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::OrderCountResponseListSchema>(
        co_await execute(Op::getCountOfOrders, std::move(ids), std::move(query), std::move(body)));
}

// Answers with the whole order and not with the new item. A caller that needs the uid of the item
// it just added has to find it in the returned order, and should replace any older copy of the
// order it still holds.
QCoro::Task<wire::OrderResponseSchema> CoreApi::createOrderItem(
    wire::OrderItemCreateSchema request, QString tenantUid, QString storeUid, QString orderUid)
{
    QStringList ids { tenantUid, storeUid, orderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::OrderResponseSchema>(
        co_await execute(Op::createOrderItem, std::move(ids), std::move(query), std::move(body)));
}

// The item is addressed by four ids, from the outside in: tenant, store, order, item. The body has
// its own update type, so an OrderItemCreateSchema cannot be passed by mistake. As with
// createOrderItem the result is the complete order.
QCoro::Task<wire::OrderResponseSchema> CoreApi::updateOrderItem(wire::OrderItemUpdateSchema request,
    QString tenantUid, QString storeUid, QString orderUid, QString orderItemUid)
{
    QStringList ids { tenantUid, storeUid, orderUid, orderItemUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::OrderResponseSchema>(
        co_await execute(Op::updateOrderItem, std::move(ids), std::move(query), std::move(body)));
}

// This delete has an answer, unlike deleteOrder: the order that the item belonged to is decoded
// and returned. Turning it into a void operation for symmetry would take away the caller's fresh
// copy of the order.
QCoro::Task<wire::OrderResponseSchema> CoreApi::deleteOrderItem(
    QString tenantUid, QString storeUid, QString orderUid, QString orderItemUid)
{
    QStringList ids { tenantUid, storeUid, orderUid, orderItemUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::OrderResponseSchema>(
        co_await execute(Op::deleteOrderItem, std::move(ids), std::move(query), std::move(body)));
}

// The add-ons are looked up for one item already on an order; listProductAddons is the counterpart
// for a product that is not tied to an order. Both pass productLinkType as their single query
// value.
QCoro::Task<wire::OrderItemAddonListResponse> CoreApi::listOrderItemAddOns(QString tenantUid,
    QString storeUid, QString orderUid, QString orderItemUid, coreapi::WireText productLinkType)
{
    QStringList ids { tenantUid, storeUid, orderUid, orderItemUid };
    // One value gives a list of exactly one slot, whatever queryText makes of the text. The slot
    // is what ties the value to its query name, so it is filled through queryText and never left
    // out by a condition here.
    QList<std::optional<QString>> query { queryText(productLinkType) };
    HttpBody body {};
    co_return coreapi::decode<wire::OrderItemAddonListResponse>(co_await execute(
        Op::listOrderItemAddOns, std::move(ids), std::move(query), std::move(body)));
}

// Returns the discount alone, not the order. An order object that the caller read earlier knows
// nothing of it, so code that shows order figures has to read the order again after this call.
QCoro::Task<wire::OrderDiscountResponseSchema> CoreApi::addDiscountToOrder(
    wire::OrderDiscountCreateRequest request, QString tenantUid, QString storeUid, QString orderUid)
{
    QStringList ids { tenantUid, storeUid, orderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::OrderDiscountResponseSchema>(co_await execute(
        Op::addDiscountToOrder, std::move(ids), std::move(query), std::move(body)));
}

// Needs the discountUid that comes with a discount added before, as the fourth id. The body type
// differs from that of addDiscountToOrder, so the two calls cannot be given each other's request.
QCoro::Task<wire::OrderDiscountResponseSchema> CoreApi::updateOrderDiscount(
    wire::OrderDiscountUpdateRequest request, QString tenantUid, QString storeUid, QString orderUid,
    QString discountUid)
{
    QStringList ids { tenantUid, storeUid, orderUid, discountUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::OrderDiscountResponseSchema>(co_await execute(
        Op::updateOrderDiscount, std::move(ids), std::move(query), std::move(body)));
}

// Returns neither the discount nor the order. This differs from deleteOrderItem, where the changed
// order comes back, so a caller that keeps an order in memory must fetch it again itself once this
// has completed.
QCoro::Task<void> CoreApi::deleteOrderDiscount(
    QString tenantUid, QString storeUid, QString orderUid, QString discountUid)
{
    QStringList ids { tenantUid, storeUid, orderUid, discountUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_await execute(Op::deleteOrderDiscount, std::move(ids), std::move(query), std::move(body));
}

// Takes no page arguments, so there is no way to ask for a further page through this method; what
// the one answer holds is what the caller gets.
QCoro::Task<wire::OrderAdditionalNoteListResponse> CoreApi::listOrderAdditionalNotes(
    QString tenantUid, QString storeUid, QString orderUid)
{
    QStringList ids { tenantUid, storeUid, orderUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::OrderAdditionalNoteListResponse>(co_await execute(
        Op::listOrderAdditionalNotes, std::move(ids), std::move(query), std::move(body)));
}

// The file comes back as Base64 text inside a JSON answer, which is why it can pass through the
// ordinary decode. Operations that answer with raw bytes, such as downloadAsset, are kept in
// CoreApiBase instead. The caller still has to turn the Base64 content into bytes before writing
// or showing it.
QCoro::Task<wire::Base64EncodedFileContentSchema> CoreApi::createOrderPdf(
    wire::OrderPDFSchema request, QString tenantUid, QString storeUid, QString orderUid)
{
    QStringList ids { tenantUid, storeUid, orderUid };
    QList<std::optional<QString>> query {};
    // Although the result is a document, the call sends a body: the options for the PDF are part
    // of the request and not of the query.
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::Base64EncodedFileContentSchema>(
        co_await execute(Op::createOrderPdf, std::move(ids), std::move(query), std::move(body)));
}

// The OrderPrintSchema body is shared with printOrderReceipt; the two differ in the last id, an
// order here and a receipt there. As both ids are QString, only the choice of method keeps them
// apart. Nothing is returned, so the document itself does not pass through the client.
QCoro::Task<void> CoreApi::printOrder(
    wire::OrderPrintSchema request, QString tenantUid, QString storeUid, QString orderUid)
{
    QStringList ids { tenantUid, storeUid, orderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_await execute(Op::printOrder, std::move(ids), std::move(query), std::move(body));
}

// Completion means that the request was accepted. The task has no value from which a caller could
// learn whether the mail was delivered later on.
QCoro::Task<void> CoreApi::sendOrderByEmail(
    wire::OrderEmailSchema request, QString tenantUid, QString storeUid, QString orderUid)
{
    QStringList ids { tenantUid, storeUid, orderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_await execute(Op::sendOrderByEmail, std::move(ids), std::move(query), std::move(body));
}

// Asks per order and not per store, so a result fetched for one order should not be reused for
// another one.
QCoro::Task<wire::OrderPaymentMethodListResponse> CoreApi::getAvailablePaymentMethodsForOrder(
    QString tenantUid, QString storeUid, QString orderUid)
{
    QStringList ids { tenantUid, storeUid, orderUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::OrderPaymentMethodListResponse>(co_await execute(
        Op::getAvailablePaymentMethodsForOrder, std::move(ids), std::move(query), std::move(body)));
}

// The path holds the tenant and nothing else, so the items and orders concerned can only be named
// in the body. That is what lets one call cover more than a single order. No order is returned;
// copies held by the caller stay as they were.
QCoro::Task<void> CoreApi::updateSalesOrderReservations(
    wire::OrderItemsReservationUpdateSchema request, QString tenantUid)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_await execute(
        Op::updateSalesOrderReservations, std::move(ids), std::move(query), std::move(body));
}

// The returned settlement carries what later calls need: getOrderSettlement,
// updateOrderSettlement, deleteOrderSettlement and the payment operations take a settlementUid as
// their fourth id. This operation therefore comes first in that sequence.
QCoro::Task<wire::SettlementResponseSchema> CoreApi::createOrderSettlement(
    wire::OrderSettlementCreateSchema request, QString tenantUid, QString storeUid,
    QString orderUid)
{
    QStringList ids { tenantUid, storeUid, orderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::SettlementResponseSchema>(co_await execute(
        Op::createOrderSettlement, std::move(ids), std::move(query), std::move(body)));
}

// Reads one settlement, and lets the caller say whether its status is to be checked as part of the
// read. The answer has the same type either way, so the flag cannot be told from the result.
QCoro::Task<wire::SettlementResponseSchema> CoreApi::getOrderSettlement(QString tenantUid,
    QString storeUid, QString orderUid, QString settlementUid, std::optional<bool> checkStatus)
{
    QStringList ids { tenantUid, storeUid, orderUid, settlementUid };
    // The optional<bool> has three states: not given, false and true. It goes to queryText as it
    // is, so that "not given" stays distinct from an explicit false. Replacing it with a plain
    // bool or value_or(false) would merge two of the three.
    QList<std::optional<QString>> query { queryText(checkStatus) };
    HttpBody body {};
    co_return coreapi::decode<wire::SettlementResponseSchema>(co_await execute(
        Op::getOrderSettlement, std::move(ids), std::move(query), std::move(body)));
}

// Uses the update schema, while the create call has its own. The settlement comes back in the same
// type as from createOrderSettlement, so the caller can overwrite its earlier copy.
QCoro::Task<wire::SettlementResponseSchema> CoreApi::updateOrderSettlement(
    wire::OrderSettlementUpdateSchema request, QString tenantUid, QString storeUid,
    QString orderUid, QString settlementUid)
{
    QStringList ids { tenantUid, storeUid, orderUid, settlementUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::SettlementResponseSchema>(co_await execute(
        Op::updateOrderSettlement, std::move(ids), std::move(query), std::move(body)));
}

// The flag forceDelete is optional, so a caller that leaves it out makes no choice and one that
// passes false makes one. Nothing is returned, and neither the order nor its remaining settlements
// are refreshed by this call.
QCoro::Task<void> CoreApi::deleteOrderSettlement(QString tenantUid, QString storeUid,
    QString orderUid, QString settlementUid, std::optional<bool> forceDelete)
{
    QStringList ids { tenantUid, storeUid, orderUid, settlementUid };
    QList<std::optional<QString>> query { queryText(forceDelete) };
    HttpBody body {};
    co_await execute(Op::deleteOrderSettlement, std::move(ids), std::move(query), std::move(body));
}

// Easily confused with addPaymentForSettlement: the four ids are the same, but this one takes an
// OrderSettlementCreateSchema, the type that createOrderSettlement takes, and answers with the
// whole order. Choose by what the caller has to send and wants back, since the names hardly tell
// them apart.
QCoro::Task<wire::OrderResponseSchema> CoreApi::createPaymentForSettlement(
    wire::OrderSettlementCreateSchema request, QString tenantUid, QString storeUid,
    QString orderUid, QString settlementUid)
{
    QStringList ids { tenantUid, storeUid, orderUid, settlementUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::OrderResponseSchema>(co_await execute(
        Op::createPaymentForSettlement, std::move(ids), std::move(query), std::move(body)));
}

// Sends a PaymentCreateRequest and returns the single payment. The order is not part of the
// answer, so unlike after createPaymentForSettlement the caller must read it again if it needs the
// order's new state.
QCoro::Task<wire::PaymentResponseSchema> CoreApi::addPaymentForSettlement(
    wire::PaymentCreateRequest request, QString tenantUid, QString storeUid, QString orderUid,
    QString settlementUid)
{
    QStringList ids { tenantUid, storeUid, orderUid, settlementUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::PaymentResponseSchema>(co_await execute(
        Op::addPaymentForSettlement, std::move(ids), std::move(query), std::move(body)));
}

// Lists the payments under one settlement only. For an order with two settlements a caller needs
// two calls, one for each settlementUid.
QCoro::Task<wire::PaymentListResponse> CoreApi::listPaymentsForSettlement(
    QString tenantUid, QString storeUid, QString orderUid, QString settlementUid)
{
    QStringList ids { tenantUid, storeUid, orderUid, settlementUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::PaymentListResponse>(co_await execute(
        Op::listPaymentsForSettlement, std::move(ids), std::move(query), std::move(body)));
}

// Takes SettlementCreateRequestSchema, the type also used by createSettlementOnReceipt, and not
// the OrderSettlementCreateSchema of createOrderSettlement. The answer is an ordinary settlement,
// so the code that handles the other settlements can handle this one too.
QCoro::Task<wire::SettlementResponseSchema> CoreApi::createOrderPrePaymentSettlement(
    wire::SettlementCreateRequestSchema request, QString tenantUid, QString storeUid,
    QString orderUid)
{
    QStringList ids { tenantUid, storeUid, orderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::SettlementResponseSchema>(co_await execute(
        Op::createOrderPrePaymentSettlement, std::move(ids), std::move(query), std::move(body)));
}

// The path stops at the order and names no settlement. Whatever identifies what is to be refunded,
// and how much, has to come from the body. The refund is itself answered as a settlement.
QCoro::Task<wire::SettlementResponseSchema> CoreApi::refundOrderPrePaymentSettlement(
    wire::SettlementRefundCreateRequestSchema request, QString tenantUid, QString storeUid,
    QString orderUid)
{
    QStringList ids { tenantUid, storeUid, orderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::SettlementResponseSchema>(co_await execute(
        Op::refundOrderPrePaymentSettlement, std::move(ids), std::move(query), std::move(body)));
}

// Despite the name no order uid goes into the path, which ends at the store. The order has to be
// named in the request body, so a caller with only an orderUid at hand must put it there.
QCoro::Task<wire::ReceiptResponseSchema> CoreApi::createReceiptOnOrder(
    wire::ReceiptCreateRequestSchema request, QString tenantUid, QString storeUid)
{
    QStringList ids { tenantUid, storeUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::ReceiptResponseSchema>(co_await execute(
        Op::createReceiptOnOrder, std::move(ids), std::move(query), std::move(body)));
}

// Receipts are addressed directly under their store, without the order they came from. The
// receiptUid is the third id, in the place where getOrder has its orderUid; the two are not
// interchangeable.
QCoro::Task<wire::ReceiptResponseSchema> CoreApi::getReceipt(
    QString tenantUid, QString storeUid, QString receiptUid)
{
    QStringList ids { tenantUid, storeUid, receiptUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::ReceiptResponseSchema>(
        co_await execute(Op::getReceipt, std::move(ids), std::move(query), std::move(body)));
}

// Same path ids as getReceipt but no answer to decode. A caller showing a list of receipts has to
// drop the row itself or run its search again.
QCoro::Task<void> CoreApi::deleteReceipt(QString tenantUid, QString storeUid, QString receiptUid)
{
    QStringList ids { tenantUid, storeUid, receiptUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_await execute(Op::deleteReceipt, std::move(ids), std::move(query), std::move(body));
}

// Unlike searchOrdersInAllStores this search has no query values at all, so paging and sorting can
// only be expressed if the search schema in the body has room for them.
QCoro::Task<wire::ReceiptListResponse> CoreApi::searchForOrderReceiptsInAllStoresOnTenant(
    wire::TenantOrderReceiptSearchSchema request, QString tenantUid)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::ReceiptListResponse>(
        co_await execute(Op::searchForOrderReceiptsInAllStoresOnTenant, std::move(ids),
            std::move(query), std::move(body)));
}

// The body type is the one printOrder takes, so the same print choices can be reused. The third id
// must be a receipt's uid; an order's uid would compile just as well.
QCoro::Task<void> CoreApi::printOrderReceipt(
    wire::OrderPrintSchema request, QString tenantUid, QString storeUid, QString receiptUid)
{
    QStringList ids { tenantUid, storeUid, receiptUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_await execute(Op::printOrderReceipt, std::move(ids), std::move(query), std::move(body));
}

// The receipt's version of a settlement. It answers with the same SettlementResponseSchema as the
// order's version, but the settlement belongs to a receipt path afterwards and is read and deleted
// with the ...OnReceipt methods.
QCoro::Task<wire::SettlementResponseSchema> CoreApi::createSettlementOnReceipt(
    wire::SettlementCreateRequestSchema request, QString tenantUid, QString storeUid,
    QString receiptUid)
{
    QStringList ids { tenantUid, storeUid, receiptUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::SettlementResponseSchema>(co_await execute(
        Op::createSettlementOnReceipt, std::move(ids), std::move(query), std::move(body)));
}

// Mirrors getOrderSettlement with a receipt in the third place. The settlementUid must belong to
// that receipt, since both stand in the same path.
QCoro::Task<wire::SettlementResponseSchema> CoreApi::getSettlementOnReceipt(QString tenantUid,
    QString storeUid, QString receiptUid, QString settlementUid, std::optional<bool> checkStatus)
{
    QStringList ids { tenantUid, storeUid, receiptUid, settlementUid };
    // Passed on as an optional for the same reason as in getOrderSettlement: leaving the flag out
    // and sending false remain two different requests.
    QList<std::optional<QString>> query { queryText(checkStatus) };
    HttpBody body {};
    co_return coreapi::decode<wire::SettlementResponseSchema>(co_await execute(
        Op::getSettlementOnReceipt, std::move(ids), std::move(query), std::move(body)));
}

// Counterpart of deleteOrderSettlement for settlements on a receipt, with the same optional
// forceDelete in the single query slot. The receipt is not returned, so its state has to be read
// again with getReceipt.
QCoro::Task<void> CoreApi::deleteSettlementOnReceipt(QString tenantUid, QString storeUid,
    QString receiptUid, QString settlementUid, std::optional<bool> forceDelete)
{
    QStringList ids { tenantUid, storeUid, receiptUid, settlementUid };
    QList<std::optional<QString>> query { queryText(forceDelete) };
    HttpBody body {};
    co_await execute(
        Op::deleteSettlementOnReceipt, std::move(ids), std::move(query), std::move(body));
}

// Read-only partner of sendEhfInvoice: both take the same ids and answer with the same type. A
// caller can send first and then ask here repeatedly, putting each result in the place of the
// last.
QCoro::Task<wire::EhfInvoiceResponseSchema> CoreApi::getEhfInvoiceStatus(
    QString tenantUid, QString storeUid, QString receiptUid)
{
    QStringList ids { tenantUid, storeUid, receiptUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::EhfInvoiceResponseSchema>(co_await execute(
        Op::getEhfInvoiceStatus, std::move(ids), std::move(query), std::move(body)));
}

// Sending needs no content from the caller: the receipt is named by its ids and the body is empty.
// The ids are the same as for getEhfInvoiceStatus, so the Op alone decides between asking and
// sending. Take care when copying one from the other.
QCoro::Task<wire::EhfInvoiceResponseSchema> CoreApi::sendEhfInvoice(
    QString tenantUid, QString storeUid, QString receiptUid)
{
    QStringList ids { tenantUid, storeUid, receiptUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::EhfInvoiceResponseSchema>(
        co_await execute(Op::sendEhfInvoice, std::move(ids), std::move(query), std::move(body)));
}

// The deliveryUid in the answer's delivery is what the operations that follow need, such as
// getOrderDelivery, the packing list and the label. A delivery therefore has to exist before any
// of those can be called.
QCoro::Task<wire::OrderDeliveryResponseSchema> CoreApi::createOrderDelivery(
    wire::OrderDeliveryCreateRequestSchema request, QString tenantUid, QString storeUid,
    QString orderUid)
{
    QStringList ids { tenantUid, storeUid, orderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::OrderDeliveryResponseSchema>(co_await execute(
        Op::createOrderDelivery, std::move(ids), std::move(query), std::move(body)));
}

// The odd spelling of the name is repeated in the Op, and both belong to the same operation.
// Renaming one here without the other breaks the build.
QCoro::Task<wire::OrderDeliveryListResponse> CoreApi::listDeliveriesForAndOrder(
    QString tenantUid, QString storeUid, QString orderUid)
{
    QStringList ids { tenantUid, storeUid, orderUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::OrderDeliveryListResponse>(co_await execute(
        Op::listDeliveriesForAndOrder, std::move(ids), std::move(query), std::move(body)));
}

// The delivery is found through its order: four ids, with deliveryUid last. A deliveryUid taken
// from a search across the tenant is not enough on its own; the store and the order uid are needed
// as well.
QCoro::Task<wire::OrderDeliveryResponseSchema> CoreApi::getOrderDelivery(
    QString tenantUid, QString storeUid, QString orderUid, QString deliveryUid)
{
    QStringList ids { tenantUid, storeUid, orderUid, deliveryUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::OrderDeliveryResponseSchema>(
        co_await execute(Op::getOrderDelivery, std::move(ids), std::move(query), std::move(body)));
}

// Has its own update type and returns the delivery as it stands after the change, so the caller
// need not call getOrderDelivery afterwards.
QCoro::Task<wire::OrderDeliveryResponseSchema> CoreApi::updateOrderDelivery(
    wire::OrderDeliveryUpdateRequestSchema request, QString tenantUid, QString storeUid,
    QString orderUid, QString deliveryUid)
{
    QStringList ids { tenantUid, storeUid, orderUid, deliveryUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::OrderDeliveryResponseSchema>(co_await execute(
        Op::updateOrderDelivery, std::move(ids), std::move(query), std::move(body)));
}

// No answer is decoded, so a caller that keeps the order's deliveries in a list has to remove the
// entry or call listDeliveriesForAndOrder again.
QCoro::Task<void> CoreApi::deleteOrderDelivery(
    QString tenantUid, QString storeUid, QString orderUid, QString deliveryUid)
{
    QStringList ids { tenantUid, storeUid, orderUid, deliveryUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_await execute(Op::deleteOrderDelivery, std::move(ids), std::move(query), std::move(body));
}

// Covers exactly one delivery, named by the path, and sends no body. For a single document over
// several deliveries there is downloadPackingListForSeveralDeliveries, which names them in its
// body instead. Both give Base64 content inside JSON.
QCoro::Task<wire::Base64EncodedFileContentSchema> CoreApi::downloadPackingListForDelivery(
    QString tenantUid, QString storeUid, QString orderUid, QString deliveryUid)
{
    QStringList ids { tenantUid, storeUid, orderUid, deliveryUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::Base64EncodedFileContentSchema>(co_await execute(
        Op::downloadPackingListForDelivery, std::move(ids), std::move(query), std::move(body)));
}

// Works on a delivery that already exists: the deliveryUid is part of the path, even though the
// name speaks of creating. The same delivery type comes back, so the result replaces the caller's
// copy from createOrderDelivery.
QCoro::Task<wire::OrderDeliveryResponseSchema> CoreApi::createProfraktDeliveryForOrder(
    wire::OrderProfraktDeliveryRequestSchema request, QString tenantUid, QString storeUid,
    QString orderUid, QString deliveryUid)
{
    QStringList ids { tenantUid, storeUid, orderUid, deliveryUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::OrderDeliveryResponseSchema>(co_await execute(
        Op::createProfraktDeliveryForOrder, std::move(ids), std::move(query), std::move(body)));
}

// Prints without handing the label to the caller; the task has no value. The ids are those of the
// delivery, so the delivery has to have been created before.
QCoro::Task<void> CoreApi::printProfraktLabelForOrder(
    QString tenantUid, QString storeUid, QString orderUid, QString deliveryUid)
{
    QStringList ids { tenantUid, storeUid, orderUid, deliveryUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_await execute(
        Op::printProfraktLabelForOrder, std::move(ids), std::move(query), std::move(body));
}

// Reads like a plain list but sends a body, because the options depend on details in the request
// and not only on the order. The result is therefore valid for that request; after a change in the
// details it should be asked for again.
QCoro::Task<wire::DeliveryOptionResponseSchema> CoreApi::listOrderDeliveryOptions(
    wire::DeliveryOptionRequestSchema request, QString tenantUid, QString storeUid,
    QString orderUid)
{
    QStringList ids { tenantUid, storeUid, orderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::DeliveryOptionResponseSchema>(co_await execute(
        Op::listOrderDeliveryOptions, std::move(ids), std::move(query), std::move(body)));
}

// A near twin of listOrderDeliveryOptions with the same three ids, but both the request and the
// answer are types of their own, so the compiler catches a mix-up of the two.
QCoro::Task<wire::DeliveryServiceListResponse> CoreApi::listDeliveryServices(
    wire::DeliveryServiceRequestSchema request, QString tenantUid, QString storeUid,
    QString orderUid)
{
    QStringList ids { tenantUid, storeUid, orderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::DeliveryServiceListResponse>(co_await execute(
        Op::listDeliveryServices, std::move(ids), std::move(query), std::move(body)));
}

// Acts on one item line, yet returns the whole order. With several lines to deliver, each call
// gives a newer order, so only the last result should be kept.
QCoro::Task<wire::OrderResponseSchema> CoreApi::deliverOrderItem(
    wire::OrderItemDeliverRequestSchema request, QString tenantUid, QString storeUid,
    QString orderUid, QString orderItemUid)
{
    QStringList ids { tenantUid, storeUid, orderUid, orderItemUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::OrderResponseSchema>(
        co_await execute(Op::deliverOrderItem, std::move(ids), std::move(query), std::move(body)));
}

// Searches over the whole tenant. There is a page number but no page size, so callers cannot
// choose how many rows come per page and must not derive a row offset from a size they assume.
QCoro::Task<wire::DeliverySearchListResponse> CoreApi::searchForDeliveries(
    wire::DeliverySearchRequestSchema request, QString tenantUid, int pageNumber,
    std::optional<QString> sortBy, coreapi::WireText sortDirection)
{
    QStringList ids { tenantUid };
    // Three slots: page number, sort field, sort direction. The sort field may be absent, and its
    // slot is kept even so; leaving it out of the list would move the direction into the place of
    // the field.
    QList<std::optional<QString>> query { queryText(pageNumber), queryText(sortBy),
        queryText(sortDirection) };
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::DeliverySearchListResponse>(co_await execute(
        Op::searchForDeliveries, std::move(ids), std::move(query), std::move(body)));
}

// The deliveries are listed in the body, so they may belong to different orders and stores: the
// path names only the tenant. One combined file comes back, not one for each delivery.
QCoro::Task<wire::Base64EncodedFileContentSchema> CoreApi::downloadPackingListForSeveralDeliveries(
    wire::PostRequestCombinedDeliveriesPackingList request, QString tenantUid)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::Base64EncodedFileContentSchema>(
        co_await execute(Op::downloadPackingListForSeveralDeliveries, std::move(ids),
            std::move(query), std::move(body)));
}

// The first of three lookups that build on each other: a provider from here gives the uid for
// listDeliveryProviderMethods, and a method from there gives the uid for the time slots.
QCoro::Task<wire::DeliveryProviderListResponse> CoreApi::listDeliveryProviders(QString tenantUid)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::DeliveryProviderListResponse>(co_await execute(
        Op::listDeliveryProviders, std::move(ids), std::move(query), std::move(body)));
}

// Second step of the lookup. The result belongs to the one provider in the path, so a method list
// must be thrown away when the user picks another provider.
QCoro::Task<wire::DeliveryProviderMethodListResponse> CoreApi::listDeliveryProviderMethods(
    QString tenantUid, QString deliveryProviderUid)
{
    QStringList ids { tenantUid, deliveryProviderUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::DeliveryProviderMethodListResponse>(co_await execute(
        Op::listDeliveryProviderMethods, std::move(ids), std::move(query), std::move(body)));
}

// Third step, needing both the provider and the method. It takes no dates, so it answers with the
// slots of the method as such; for slots within a period use
// listAvailableDeliveryProviderMethodTimeslots, whose answer is a different type.
QCoro::Task<wire::DeliveryProviderMethodTimeslotListResponse>
CoreApi::listDeliveryProviderMethodTimeslots(
    QString tenantUid, QString deliveryProviderUid, QString deliveryProviderMethodUid)
{
    QStringList ids { tenantUid, deliveryProviderUid, deliveryProviderMethodUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::DeliveryProviderMethodTimeslotListResponse>(
        co_await execute(Op::listDeliveryProviderMethodTimeslots, std::move(ids), std::move(query),
            std::move(body)));
}

// Adds a period to the slot lookup. Both bounds are required, and nothing here compares them, so a
// caller that mixes up from and to sends the reversed period as it is.
QCoro::Task<wire::DeliveryProviderMethodTimeslotAvailableListResponse>
CoreApi::listAvailableDeliveryProviderMethodTimeslots(QString tenantUid,
    QString deliveryProviderUid, QString deliveryProviderMethodUid, wire::DateTime fromDateTime,
    wire::DateTime toDateTime)
{
    QStringList ids { tenantUid, deliveryProviderUid, deliveryProviderMethodUid };
    // These bounds go through instantText, while listInternalPurchaseOrders and listRMAOrders put
    // theirs through wallClockText. The right helper therefore depends on the operation and not on
    // the type wire::DateTime, and must not be picked by analogy. The start comes first, the end
    // second.
    QList<std::optional<QString>> query { coreapi::instantText(fromDateTime),
        coreapi::instantText(toDateTime) };
    HttpBody body {};
    co_return coreapi::decode<wire::DeliveryProviderMethodTimeslotAvailableListResponse>(
        co_await execute(Op::listAvailableDeliveryProviderMethodTimeslots, std::move(ids),
            std::move(query), std::move(body)));
}

// The tills listed here supply the tillUid that getTill, getTillStatus, openCashdrawer and the
// cash report operations take as their third id.
QCoro::Task<wire::TillListResponse> CoreApi::listTills(QString tenantUid, QString storeUid)
{
    QStringList ids { tenantUid, storeUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::TillListResponse>(
        co_await execute(Op::listTills, std::move(ids), std::move(query), std::move(body)));
}

// Describes the till itself. For its cash state use getTillStatus, which takes the same ids but
// answers with a cash report.
QCoro::Task<wire::TillResponseSchema> CoreApi::getTill(
    QString tenantUid, QString storeUid, QString tillUid)
{
    QStringList ids { tenantUid, storeUid, tillUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::TillResponseSchema>(
        co_await execute(Op::getTill, std::move(ids), std::move(query), std::move(body)));
}

// The status of a till is expressed as a cash report, the same type that getTillCashreport
// returns. The difference lies in the path: no cashreportUid is needed here, so this is the call
// for a caller that does not know one yet.
QCoro::Task<wire::TillCashReportResponseSchema> CoreApi::getTillStatus(
    QString tenantUid, QString storeUid, QString tillUid)
{
    QStringList ids { tenantUid, storeUid, tillUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::TillCashReportResponseSchema>(
        co_await execute(Op::getTillStatus, std::move(ids), std::move(query), std::move(body)));
}

// No tillUid is sent. The request differs from caller to caller only in what the client adds to
// it, so the same two arguments may give different tills under different tokens. Results should
// not be shared between logins.
QCoro::Task<wire::TillCashReportResponseSchema> CoreApi::getTillStatusByDeviceInToken(
    QString tenantUid, QString storeUid)
{
    QStringList ids { tenantUid, storeUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::TillCashReportResponseSchema>(co_await execute(
        Op::getTillStatusByDeviceInToken, std::move(ids), std::move(query), std::move(body)));
}

// Writes through the same path ids as getTillStatusByDeviceInToken, and again names no till. The
// answer is the resulting cash report, so reading the status afterwards is not necessary.
QCoro::Task<wire::TillCashReportResponseSchema> CoreApi::setTillStatusByDeviceInToken(
    wire::TillStatusRequestSchema request, QString tenantUid, QString storeUid)
{
    QStringList ids { tenantUid, storeUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::TillCashReportResponseSchema>(co_await execute(
        Op::setTillStatusByDeviceInToken, std::move(ids), std::move(query), std::move(body)));
}

// A command without content in either direction: no query, no body, no decoded answer. Calling it
// twice sends two requests, so a caller that retries must be ready for the command to be carried
// out twice.
QCoro::Task<void> CoreApi::openCashdrawer(QString tenantUid, QString storeUid, QString tillUid)
{
    QStringList ids { tenantUid, storeUid, tillUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_await execute(Op::openCashdrawer, std::move(ids), std::move(query), std::move(body));
}

// Reads one particular report by its uid, where getTillStatus leaves the choice of report to the
// server. The fourth id must be a report of the till in the third place.
QCoro::Task<wire::TillCashReportResponseSchema> CoreApi::getTillCashreport(
    QString tenantUid, QString storeUid, QString tillUid, QString cashreportUid)
{
    QStringList ids { tenantUid, storeUid, tillUid, cashreportUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::TillCashReportResponseSchema>(
        co_await execute(Op::getTillCashreport, std::move(ids), std::move(query), std::move(body)));
}

// The answer is the updated report in the same type as from getTillCashreport, so a caller can
// show it directly.
QCoro::Task<wire::TillCashReportResponseSchema> CoreApi::updateTillCashreport(
    wire::CashReportUpdateRequestSchema request, QString tenantUid, QString storeUid,
    QString tillUid, QString cashreportUid)
{
    QStringList ids { tenantUid, storeUid, tillUid, cashreportUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::TillCashReportResponseSchema>(co_await execute(
        Op::updateTillCashreport, std::move(ids), std::move(query), std::move(body)));
}

// Unlike updateTillCashreport this returns nothing, so the effect of the withdrawal on the report
// becomes visible only after another read with getTillCashreport or getTillStatus.
QCoro::Task<void> CoreApi::createTillCashWithdrawal(wire::CashReportWithdrawalRequestSchema request,
    QString tenantUid, QString storeUid, QString tillUid, QString cashreportUid)
{
    QStringList ids { tenantUid, storeUid, tillUid, cashreportUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_await execute(
        Op::createTillCashWithdrawal, std::move(ids), std::move(query), std::move(body));
}

// The card is addressed by its number and not by a uid, as the third path id after tenant and
// store. The number is text, so leading zeros survive; turning it into an integer on the way would
// lose them.
QCoro::Task<wire::GiftcardDetailsResponseSchema> CoreApi::getGiftcardDetails(QString tenantUid,
    QString storeUid, QString cardNumber, coreapi::WireText extensionCode,
    std::optional<QString> cvc)
{
    QStringList ids { tenantUid, storeUid, cardNumber };
    QList<std::optional<QString>> query { queryText(extensionCode), queryText(cvc) };
    HttpBody body {};
    co_return coreapi::decode<wire::GiftcardDetailsResponseSchema>(co_await execute(
        Op::getGiftcardDetails, std::move(ids), std::move(query), std::move(body)));
}

// Changes the card through the same three path ids as getGiftcardDetails and answers with the same
// details type, so the result can take the place of what was read before.
QCoro::Task<wire::GiftcardDetailsResponseSchema> CoreApi::updateGiftcardDetails(
    wire::GiftcardUpdateRequest request, QString tenantUid, QString storeUid, QString cardNumber)
{
    QStringList ids { tenantUid, storeUid, cardNumber };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::GiftcardDetailsResponseSchema>(co_await execute(
        Op::updateGiftcardDetails, std::move(ids), std::move(query), std::move(body)));
}

// The notification is sent for one store, and the answer describes that single notification. To
// find earlier ones use searchNotifications, which covers the whole tenant.
QCoro::Task<wire::NotificationResponseSchema> CoreApi::sendNotification(
    wire::GeneralNotificationRequestSchema request, QString tenantUid, QString storeUid)
{
    QStringList ids { tenantUid, storeUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::NotificationResponseSchema>(
        co_await execute(Op::sendNotification, std::move(ids), std::move(query), std::move(body)));
}

// Needs no store in the path, so it can return notifications from any store of the tenant. The
// page number is required and the sort field is not; no page size can be given.
QCoro::Task<wire::NotificationListResponse> CoreApi::searchNotifications(
    wire::NotificationSearchSchema request, QString tenantUid, int pageNumber,
    std::optional<QString> sortBy)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query { queryText(pageNumber), queryText(sortBy) };
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::NotificationListResponse>(co_await execute(
        Op::searchNotifications, std::move(ids), std::move(query), std::move(body)));
}

// Lists the consents defined for the tenant. The uid of an entry is what
// addConsentChangeForCustomer takes as its third id; the state for a given order comes from
// getCustomerConsentStatusOnOrder instead.
QCoro::Task<wire::ConsentListResponse> CoreApi::listConsents(QString tenantUid)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::ConsentListResponse>(
        co_await execute(Op::listConsents, std::move(ids), std::move(query), std::move(body)));
}

// The consent type goes into the query as a wire text, so it narrows the answer and does not
// belong to the path. The result is a list even when one type is asked for.
QCoro::Task<wire::OrderConsentListResponse> CoreApi::getCustomerConsentStatusOnOrder(
    QString tenantUid, QString storeUid, QString orderUid, coreapi::WireText orderConsentType)
{
    QStringList ids { tenantUid, storeUid, orderUid };
    QList<std::optional<QString>> query { queryText(orderConsentType) };
    HttpBody body {};
    co_return coreapi::decode<wire::OrderConsentListResponse>(co_await execute(
        Op::getCustomerConsentStatusOnOrder, std::move(ids), std::move(query), std::move(body)));
}

// Only starts the request to the customer; the customer's reply is not part of the result. A
// caller has to ask getCustomerConsentStatusOnOrder later, and may have to do so more than once.
QCoro::Task<void> CoreApi::askCustomerForConsentOnOrder(
    wire::OrderConsentRequestSchema request, QString tenantUid, QString storeUid, QString orderUid)
{
    QStringList ids { tenantUid, storeUid, orderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_await execute(
        Op::askCustomerForConsentOnOrder, std::move(ids), std::move(query), std::move(body));
}

// One method serves reasons for different purposes, told apart by reasonType. A caller that caches
// the list has to keep one copy per type.
QCoro::Task<wire::ReasonListResponse> CoreApi::listReasons(
    QString tenantUid, std::optional<QString> sortBy, coreapi::WireText reasonType)
{
    QStringList ids { tenantUid };
    // The sort field comes before the type, in the order of the query values and not of their
    // importance. Both start out as text, so a swap would not necessarily be caught when
    // compiling.
    QList<std::optional<QString>> query { queryText(sortBy), queryText(reasonType) };
    HttpBody body {};
    co_return coreapi::decode<wire::ReasonListResponse>(
        co_await execute(Op::listReasons, std::move(ids), std::move(query), std::move(body)));
}

// These are the tenant's general handlings. What createOrderHandling makes is another type, tied
// to an order, and its uid is the one that updateOrderHandling and deleteOrderHandling expect.
QCoro::Task<wire::HandlingListResponse> CoreApi::listHandlings(QString tenantUid)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::HandlingListResponse>(
        co_await execute(Op::listHandlings, std::move(ids), std::move(query), std::move(body)));
}

// Attaches a handling to an order and returns just that handling. The order is not returned, so a
// copy held by the caller does not show it yet.
QCoro::Task<wire::OrderHandlingResponseSchema> CoreApi::createOrderHandling(
    wire::OrderHandlingCreateRequestSchema request, QString tenantUid, QString storeUid,
    QString orderUid)
{
    QStringList ids { tenantUid, storeUid, orderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::OrderHandlingResponseSchema>(co_await execute(
        Op::createOrderHandling, std::move(ids), std::move(query), std::move(body)));
}

// The handlingUid is the one received for this order from createOrderHandling. It stands fourth,
// after the order that it belongs to.
QCoro::Task<wire::OrderHandlingResponseSchema> CoreApi::updateOrderHandling(
    wire::OrderHandlingUpdateRequestSchema request, QString tenantUid, QString storeUid,
    QString orderUid, QString handlingUid)
{
    QStringList ids { tenantUid, storeUid, orderUid, handlingUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::OrderHandlingResponseSchema>(co_await execute(
        Op::updateOrderHandling, std::move(ids), std::move(query), std::move(body)));
}

// Ends the life of a handling on an order. As there is no answer, the order must be read again if
// the caller's copy lists its handlings.
QCoro::Task<void> CoreApi::deleteOrderHandling(
    QString tenantUid, QString storeUid, QString orderUid, QString handlingUid)
{
    QStringList ids { tenantUid, storeUid, orderUid, handlingUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_await execute(Op::deleteOrderHandling, std::move(ids), std::move(query), std::move(body));
}

// Gives the templates of the tenant as one list without paging; getTransactionTemplate reads a
// single one by its uid and answers with the singular type. The two type names differ by one
// letter in the middle, so check which is meant.
QCoro::Task<wire::TransactionTemplatesResponse> CoreApi::listTransactionTemplates(QString tenantUid)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::TransactionTemplatesResponse>(co_await execute(
        Op::listTransactionTemplates, std::move(ids), std::move(query), std::move(body)));
}

// Needs a templateUid, which a caller can take from listTransactionTemplates.
QCoro::Task<wire::TransactionTemplateResponseSchema> CoreApi::getTransactionTemplate(
    QString tenantUid, QString templateUid)
{
    QStringList ids { tenantUid, templateUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::TransactionTemplateResponseSchema>(co_await execute(
        Op::getTransactionTemplate, std::move(ids), std::move(query), std::move(body)));
}

// The accounting settings belong to the pair of store and customer, not to the customer alone, so
// the same customer may have different settings in another store. The result has the very type
// that updateAccountingConfigCustomer accepts.
QCoro::Task<wire::AccountingConfigsCustomerSchema> CoreApi::getAccountingConfigCustomer(
    QString tenantUid, QString storeUid, QString customerUid)
{
    QStringList ids { tenantUid, storeUid, customerUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::AccountingConfigsCustomerSchema>(co_await execute(
        Op::getAccountingConfigCustomer, std::move(ids), std::move(query), std::move(body)));
}

// Same ids as getAccountingConfigCustomer but a wider answer type. That answer cannot be sent back
// with updateAccountingConfigCustomer; to read, change and write, start from the other method.
QCoro::Task<wire::AccountingConfigsFullCustomerResponseSchema>
CoreApi::getAccountingConfigCustomerFull(QString tenantUid, QString storeUid, QString customerUid)
{
    QStringList ids { tenantUid, storeUid, customerUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::AccountingConfigsFullCustomerResponseSchema>(co_await execute(
        Op::getAccountingConfigCustomerFull, std::move(ids), std::move(query), std::move(body)));
}

// Request and answer share one type, and it is also what getAccountingConfigCustomer returns. A
// caller can thus read the settings, change one field and send the whole object, which keeps the
// other fields at the values that were read.
QCoro::Task<wire::AccountingConfigsCustomerSchema> CoreApi::updateAccountingConfigCustomer(
    wire::AccountingConfigsCustomerSchema request, QString tenantUid, QString storeUid,
    QString customerUid)
{
    QStringList ids { tenantUid, storeUid, customerUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::AccountingConfigsCustomerSchema>(co_await execute(
        Op::updateAccountingConfigCustomer, std::move(ids), std::move(query), std::move(body)));
}

// Customers live directly under the tenant, so no store is named. The same customer is therefore
// reached from every store of the tenant.
QCoro::Task<wire::CustomerResponseSchema> CoreApi::getCustomer(
    QString tenantUid, QString customerUid)
{
    QStringList ids { tenantUid, customerUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::CustomerResponseSchema>(
        co_await execute(Op::getCustomer, std::move(ids), std::move(query), std::move(body)));
}

// The uid of the new customer comes with the answer and is needed for the contacts, addresses and
// consents below, which all hang on a customerUid.
QCoro::Task<wire::CustomerResponseSchema> CoreApi::createCustomer(
    wire::CustomerCreateSchema request, QString tenantUid)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::CustomerResponseSchema>(
        co_await execute(Op::createCustomer, std::move(ids), std::move(query), std::move(body)));
}

// Uses CustomerUpdateSchema and not the create type, so a form that serves both cases has to fill
// a different request for each. The answer is the same customer type in both.
QCoro::Task<wire::CustomerResponseSchema> CoreApi::updateCustomer(
    wire::CustomerUpdateSchema request, QString tenantUid, QString customerUid)
{
    QStringList ids { tenantUid, customerUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::CustomerResponseSchema>(
        co_await execute(Op::updateCustomer, std::move(ids), std::move(query), std::move(body)));
}

// Takes away the customer by uid and returns nothing. Contacts and addresses have their own delete
// operations; this method does not call them.
QCoro::Task<void> CoreApi::deleteCustomer(QString tenantUid, QString customerUid)
{
    QStringList ids { tenantUid, customerUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_await execute(Op::deleteCustomer, std::move(ids), std::move(query), std::move(body));
}

// All three query arguments are optional, in contrast to searchProducts, where page and size must
// be given. A caller that leaves them out gives up control over which part of the matches it gets,
// so code that loops over pages should pass them explicitly.
QCoro::Task<wire::CustomerListResponse> CoreApi::searchCustomers(wire::CustomerSearchSchema request,
    QString tenantUid, std::optional<int> pageNumber, std::optional<int> pageSize,
    std::optional<QString> sortBy)
{
    QStringList ids { tenantUid };
    // The order is page number, page size, sort field. An absent value keeps its place: with no
    // page number, a size of 50 and no sort field, the list still has three slots and the 50 stays
    // in the second.
    QList<std::optional<QString>> query { queryText(pageNumber), queryText(pageSize),
        queryText(sortBy) };
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::CustomerListResponse>(
        co_await execute(Op::searchCustomers, std::move(ids), std::move(query), std::move(body)));
}

// Takes the same CustomerSearchSchema as searchCustomers but returns a type of its own, so the
// rows cannot be used where a customer of the tenant is expected. It has no page size either, and
// its page number is required.
QCoro::Task<wire::CustomerExternalListResponse> CoreApi::searchCustomersExternal(
    wire::CustomerSearchSchema request, QString tenantUid, int pageNumber,
    std::optional<QString> sortBy)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query { queryText(pageNumber), queryText(sortBy) };
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::CustomerExternalListResponse>(co_await execute(
        Op::searchCustomersExternal, std::move(ids), std::move(query), std::move(body)));
}

// The points are read by a call of their own and have their own answer type. The loyalty balance
// for an order is a different operation, in CoreApiBase.
QCoro::Task<wire::CustomerLoyaltyPointResponseSchema> CoreApi::getCustomerLoyaltyPoints(
    QString tenantUid, QString customerUid)
{
    QStringList ids { tenantUid, customerUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::CustomerLoyaltyPointResponseSchema>(co_await execute(
        Op::getCustomerLoyaltyPoints, std::move(ids), std::move(query), std::move(body)));
}

// The body describes a change and the answer is the resulting status, so the two are different
// types. Three ids are used: tenant, customer and the consent, whose uid comes from listConsents.
QCoro::Task<wire::CustomerConsentStatusSchema> CoreApi::addConsentChangeForCustomer(
    wire::CustomerConsentChangeSchema request, QString tenantUid, QString customerUid,
    QString consentUid)
{
    QStringList ids { tenantUid, customerUid, consentUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::CustomerConsentStatusSchema>(co_await execute(
        Op::addConsentChangeForCustomer, std::move(ids), std::move(query), std::move(body)));
}

// Adds the extension data to an existing customer and answers with the whole customer.
// createCustomer does not take this request, so the customer has to be made first and extended
// afterwards.
QCoro::Task<wire::CustomerResponseSchema> CoreApi::createCustomerExtension(
    wire::CustomerExtensionRequestSchema request, QString tenantUid, QString customerUid)
{
    QStringList ids { tenantUid, customerUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::CustomerResponseSchema>(co_await execute(
        Op::createCustomerExtension, std::move(ids), std::move(query), std::move(body)));
}

// Gives all that the server answers for one customer, without page arguments. The contactUid
// values in it are what the contact operations below take as their third id.
QCoro::Task<wire::CustomerContactListResponse> CoreApi::listCustomerContact(
    QString tenantUid, QString customerUid)
{
    QStringList ids { tenantUid, customerUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::CustomerContactListResponse>(co_await execute(
        Op::listCustomerContact, std::move(ids), std::move(query), std::move(body)));
}

// A contact is found only together with its customer; the contactUid alone does not make a
// complete path.
QCoro::Task<wire::CustomerContactResponseSchema> CoreApi::getCustomerContact(
    QString tenantUid, QString customerUid, QString contactUid)
{
    QStringList ids { tenantUid, customerUid, contactUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::CustomerContactResponseSchema>(co_await execute(
        Op::getCustomerContact, std::move(ids), std::move(query), std::move(body)));
}

// Returns the new contact and not the customer, unlike createCustomerExtension. A customer object
// that was read before does not change through it.
QCoro::Task<wire::CustomerContactResponseSchema> CoreApi::createCustomerContact(
    wire::CustomerContactCreateRequestSchema request, QString tenantUid, QString customerUid)
{
    QStringList ids { tenantUid, customerUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::CustomerContactResponseSchema>(co_await execute(
        Op::createCustomerContact, std::move(ids), std::move(query), std::move(body)));
}

// Has its own update type next to the create type. The third id picks the contact; the first two
// are the same as for creating one.
QCoro::Task<wire::CustomerContactResponseSchema> CoreApi::updateCustomerContact(
    wire::CustomerContactUpdateRequestSchema request, QString tenantUid, QString customerUid,
    QString contactUid)
{
    QStringList ids { tenantUid, customerUid, contactUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::CustomerContactResponseSchema>(co_await execute(
        Op::updateCustomerContact, std::move(ids), std::move(query), std::move(body)));
}

// The customer stays; only the contact named by the last id is addressed. With the third id
// missing, the list would be that of deleteCustomer, so keep the id count and the Op in step.
QCoro::Task<void> CoreApi::deleteCustomerContact(
    QString tenantUid, QString customerUid, QString contactUid)
{
    QStringList ids { tenantUid, customerUid, contactUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_await execute(Op::deleteCustomerContact, std::move(ids), std::move(query), std::move(body));
}

// Does for a contact what createCustomerExtension does for a customer, and follows the same rule:
// the contact has to exist, since its uid is in the path, and the whole contact is the answer.
QCoro::Task<wire::CustomerContactResponseSchema> CoreApi::createCustomerContactExtension(
    wire::CustomerContactExtensionRequestSchema request, QString tenantUid, QString customerUid,
    QString contactUid)
{
    QStringList ids { tenantUid, customerUid, contactUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::CustomerContactResponseSchema>(co_await execute(
        Op::createCustomerContactExtension, std::move(ids), std::move(query), std::move(body)));
}

// The answer is the new address with its uid. Keep that uid if the address is to be changed or
// removed later, because updateCustomerAddress and deleteCustomerAddress need it as their third
// id.
QCoro::Task<wire::CustomerAddressResponseSchema> CoreApi::createCustomerAddress(
    wire::CustomerAddressCreateRequestSchema request, QString tenantUid, QString customerUid)
{
    QStringList ids { tenantUid, customerUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::CustomerAddressResponseSchema>(co_await execute(
        Op::createCustomerAddress, std::move(ids), std::move(query), std::move(body)));
}

// The addressUid stands where the contact operations have the contactUid. Both are plain strings
// after the same two ids, so only the method chosen says which kind is meant.
QCoro::Task<wire::CustomerAddressResponseSchema> CoreApi::updateCustomerAddress(
    wire::CustomerAddressUpdateRequestSchema request, QString tenantUid, QString customerUid,
    QString addressUid)
{
    QStringList ids { tenantUid, customerUid, addressUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::CustomerAddressResponseSchema>(co_await execute(
        Op::updateCustomerAddress, std::move(ids), std::move(query), std::move(body)));
}

// Returns nothing, so a caller that shows the customer has to read it again with getCustomer to
// see the remaining addresses.
QCoro::Task<void> CoreApi::deleteCustomerAddress(
    QString tenantUid, QString customerUid, QString addressUid)
{
    QStringList ids { tenantUid, customerUid, addressUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_await execute(Op::deleteCustomerAddress, std::move(ids), std::move(query), std::move(body));
}

// Returns one page of groups. To see the customers in a group use listCustomerGroupCustomers,
// which answers with customers and not with groups.
QCoro::Task<wire::CustomerGroupListResponse> CoreApi::listCustomerGroups(QString tenantUid,
    std::optional<int> pageNumber, std::optional<int> pageSize, std::optional<QString> sortBy,
    coreapi::WireText sortDirection)
{
    QStringList ids { tenantUid };
    // Four slots in the order page number, page size, sort field, sort direction, the same as in
    // searchOrdersInAllStores, though the first three may be absent here. Both counts are of one
    // type, so their order is not checked by the compiler.
    QList<std::optional<QString>> query { queryText(pageNumber), queryText(pageSize),
        queryText(sortBy), queryText(sortDirection) };
    HttpBody body {};
    co_return coreapi::decode<wire::CustomerGroupListResponse>(co_await execute(
        Op::listCustomerGroups, std::move(ids), std::move(query), std::move(body)));
}

// Reads the group itself. Its members are paged separately through listCustomerGroupCustomers,
// since a group may be large.
QCoro::Task<wire::CustomerGroupResponseSchema> CoreApi::getCustomerGroup(
    QString tenantUid, QString customerGroupUid)
{
    QStringList ids { tenantUid, customerGroupUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::CustomerGroupResponseSchema>(
        co_await execute(Op::getCustomerGroup, std::move(ids), std::move(query), std::move(body)));
}

// Creates the group only. Its customers are set in a second step with
// updateCustomerGroupCustomers, which needs the uid from this answer.
QCoro::Task<wire::CustomerGroupResponseSchema> CoreApi::createCustomerGroup(
    wire::CustomerGroupCreateRequest request, QString tenantUid)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::CustomerGroupResponseSchema>(co_await execute(
        Op::createCustomerGroup, std::move(ids), std::move(query), std::move(body)));
}

// Changes the group's own data. The membership goes through another request type and another Op,
// in updateCustomerGroupCustomers.
QCoro::Task<wire::CustomerGroupResponseSchema> CoreApi::updateCustomerGroup(
    wire::CustomerGroupUpdateRequest request, QString tenantUid, QString customerGroupUid)
{
    QStringList ids { tenantUid, customerGroupUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::CustomerGroupResponseSchema>(co_await execute(
        Op::updateCustomerGroup, std::move(ids), std::move(query), std::move(body)));
}

// Addresses the group and no customer: the path holds no customerUid. Removing single customers
// from a group is a matter for updateCustomerGroupCustomers.
QCoro::Task<void> CoreApi::deleteCustomerGroup(QString tenantUid, QString customerGroupUid)
{
    QStringList ids { tenantUid, customerGroupUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_await execute(Op::deleteCustomerGroup, std::move(ids), std::move(query), std::move(body));
}

// Answers with the same CustomerListResponse as searchCustomers, so one table model can show both.
// The page size is a plain int and must be given, while the page number may be left out;
// listCustomerGroups has both as optional.
QCoro::Task<wire::CustomerListResponse> CoreApi::listCustomerGroupCustomers(QString tenantUid,
    QString customerGroupUid, std::optional<int> pageNumber, int pageSize,
    std::optional<QString> sortBy)
{
    QStringList ids { tenantUid, customerGroupUid };
    // The sort text passes through nonEmpty as well, which listCustomerGroups does not do with its
    // own. The step concerns a caller that hands over an empty text instead of no value, for
    // instance from an unset field. Removing it to make the two alike would change the request in
    // that case.
    QList<std::optional<QString>> query { queryText(pageNumber), queryText(pageSize),
        coreapi::nonEmpty(queryText(sortBy)) };
    HttpBody body {};
    co_return coreapi::decode<wire::CustomerListResponse>(co_await execute(
        Op::listCustomerGroupCustomers, std::move(ids), std::move(query), std::move(body)));
}

// Sends the change in membership as one request and returns nothing. To show the group afterwards
// the caller has to start again at the first page of listCustomerGroupCustomers, because rows may
// have moved between pages.
QCoro::Task<void> CoreApi::updateCustomerGroupCustomers(
    wire::CustomerGroupCustomersUpdateRequest request, QString tenantUid, QString customerGroupUid)
{
    QStringList ids { tenantUid, customerGroupUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_await execute(
        Op::updateCustomerGroupCustomers, std::move(ids), std::move(query), std::move(body));
}

// Searches the tenant's products without regard to a store. For results as a store sees them there
// is searchProductsForStore, with other request and answer types.
QCoro::Task<wire::ProductListResponse> CoreApi::searchProducts(wire::ProductSearchSchema request,
    QString tenantUid, int pageNumber, int pageSize, std::optional<QString> sortBy)
{
    QStringList ids { tenantUid };
    // Page number and page size come first and are both required; the optional sort field comes
    // last. With page 3, size 20 and no sort field the slots are 3, 20 and an unset one.
    QList<std::optional<QString>> query { queryText(pageNumber), queryText(pageSize),
        queryText(sortBy) };
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::ProductListResponse>(
        co_await execute(Op::searchProducts, std::move(ids), std::move(query), std::move(body)));
}

// The store is part of the path, so the rows belong to that store and must be fetched again when
// the user changes store. There is no sort argument, so the caller has to accept the order of the
// answer or sort the page itself.
QCoro::Task<wire::StoreProductSearchListResponse> CoreApi::searchProductsForStore(
    wire::StoreProductSearchSchema request, QString tenantUid, QString storeUid, int pageNumber,
    int pageSize)
{
    QStringList ids { tenantUid, storeUid };
    QList<std::optional<QString>> query { queryText(pageNumber), queryText(pageSize) };
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::StoreProductSearchListResponse>(co_await execute(
        Op::searchProductsForStore, std::move(ids), std::move(query), std::move(body)));
}

// Returns the product as that store has it, in a type different from the rows of
// searchProductsForStore. A row from the search therefore cannot be replaced by this result
// without conversion.
QCoro::Task<wire::StoreProductResponseSchema> CoreApi::getProductForStore(
    QString tenantUid, QString storeUid, QString productUid)
{
    QStringList ids { tenantUid, storeUid, productUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::StoreProductResponseSchema>(co_await execute(
        Op::getProductForStore, std::move(ids), std::move(query), std::move(body)));
}

// Needs no store and no order, only the product. The kind of link is chosen by the one query
// value, as in listOrderItemAddOns, but the answer type is another one.
QCoro::Task<wire::ProductAddonListResponse> CoreApi::listProductAddons(
    QString tenantUid, QString productUid, coreapi::WireText productLinkType)
{
    QStringList ids { tenantUid, productUid };
    QList<std::optional<QString>> query { queryText(productLinkType) };
    HttpBody body {};
    co_return coreapi::decode<wire::ProductAddonListResponse>(
        co_await execute(Op::listProductAddons, std::move(ids), std::move(query), std::move(body)));
}

// The direction is the only thing a caller can choose. There are no page arguments, so the slots
// of a package come in a single answer.
QCoro::Task<wire::ProductPackageSlotListResponse> CoreApi::listProductPackageSlots(
    QString tenantUid, QString productUid, coreapi::WireText sortDirection)
{
    QStringList ids { tenantUid, productUid };
    QList<std::optional<QString>> query { queryText(sortDirection) };
    HttpBody body {};
    co_return coreapi::decode<wire::ProductPackageSlotListResponse>(co_await execute(
        Op::listProductPackageSlots, std::move(ids), std::move(query), std::move(body)));
}

// Lists the media entries of a product; this answer is JSON that describes them. The bytes of an
// asset are fetched separately by downloadAsset, which needs the assetUid.
QCoro::Task<wire::ProductMediaListResponse> CoreApi::listProductMedia(
    QString tenantUid, QString productUid)
{
    QStringList ids { tenantUid, productUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::ProductMediaListResponse>(
        co_await execute(Op::listProductMedia, std::move(ids), std::move(query), std::move(body)));
}

// The name is in the plural, but the path names one product. To print labels for several products,
// call it once for each.
QCoro::Task<void> CoreApi::printProducts(
    wire::ProductBarcodePrintSchema request, QString tenantUid, QString productUid)
{
    QStringList ids { tenantUid, productUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_await execute(Op::printProducts, std::move(ids), std::move(query), std::move(body));
}

// Fetches a single page. Callers that need every group should use listAllProductGroups of the base
// class, which repeats the paging up to kMaxProductGroupPages. There is no page size to set, so do
// not stop a loop of your own because a page looks short by some assumed size.
QCoro::Task<wire::ProductGroupListResponse> CoreApi::listProductGroups(
    QString tenantUid, int pageNumber)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query { queryText(pageNumber) };
    HttpBody body {};
    co_return coreapi::decode<wire::ProductGroupListResponse>(
        co_await execute(Op::listProductGroups, std::move(ids), std::move(query), std::move(body)));
}

// The storeUid is the last parameter and is required, but it is a query value and not part of the
// path.
QCoro::Task<wire::CategoryResponseSchema> CoreApi::getCategory(
    QString tenantUid, QString categoryUid, QString storeUid)
{
    // Two ids only: tenant and category. Most calls that have a store put it second in this list;
    // doing so here would push the category out of its place.
    QStringList ids { tenantUid, categoryUid };
    QList<std::optional<QString>> query { queryText(storeUid) };
    HttpBody body {};
    co_return coreapi::decode<wire::CategoryResponseSchema>(
        co_await execute(Op::getCategory, std::move(ids), std::move(query), std::move(body)));
}

// Apart from the tenant and the sort direction, every argument may be absent. The filter by name
// goes in the query and not in a search body, so this stays a plain list operation.
QCoro::Task<wire::BrandListResponse> CoreApi::listBrands(QString tenantUid,
    std::optional<QString> brandName, std::optional<int> pageNumber, std::optional<int> pageSize,
    std::optional<QString> sortBy, coreapi::WireText sortDirection)
{
    QStringList ids { tenantUid };
    // Five slots: name, page number, page size, sort field, direction. The name leads the paging
    // values here, so a list copied from listCustomerGroups would be off by one from the first
    // slot on.
    QList<std::optional<QString>> query { queryText(brandName), queryText(pageNumber),
        queryText(pageSize), queryText(sortBy), queryText(sortDirection) };
    HttpBody body {};
    co_return coreapi::decode<wire::BrandListResponse>(
        co_await execute(Op::listBrands, std::move(ids), std::move(query), std::move(body)));
}

// Creates the entry for an asset but carries no file content. The bytes follow in a second call,
// uploadAsset of the base class, which needs the assetUid and so cannot come first. Both calls
// answer with the same asset type.
QCoro::Task<wire::AssetResponseSchema> CoreApi::createAsset(
    wire::AssetCreateRequestSchema request, QString tenantUid)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::AssetResponseSchema>(
        co_await execute(Op::createAsset, std::move(ids), std::move(query), std::move(body)));
}

// Takes the same pair of ids as uploadAsset and downloadAsset. If an upload fails after
// createAsset, this is the call with which a caller can remove the entry left behind.
QCoro::Task<void> CoreApi::deleteAsset(QString tenantUid, QString assetUid)
{
    QStringList ids { tenantUid, assetUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_await execute(Op::deleteAsset, std::move(ids), std::move(query), std::move(body));
}

// Mind the names: PricelistListResponse is a list of pricelists, while the PriceListResponse
// returned by listPrice and searchForPrices is a list of prices. They differ in the capital L and
// the extra word.
QCoro::Task<wire::PricelistListResponse> CoreApi::listPricelists(QString tenantUid,
    std::optional<QString> pricelistName, std::optional<int> pageNumber,
    std::optional<int> pageSize, std::optional<QString> sortBy)
{
    QStringList ids { tenantUid };
    // Both texts pass through nonEmpty, so this operation treats an empty filter or sort field in
    // its own way; listBrands and listSuppliers hand theirs on directly. The two numbers need no
    // such step. The order is name, page number, page size, sort field.
    QList<std::optional<QString>> query { coreapi::nonEmpty(queryText(pricelistName)),
        queryText(pageNumber), queryText(pageSize), coreapi::nonEmpty(queryText(sortBy)) };
    HttpBody body {};
    co_return coreapi::decode<wire::PricelistListResponse>(
        co_await execute(Op::listPricelists, std::move(ids), std::move(query), std::move(body)));
}

// Returns the pricelist itself. The prices in it are read page by page with listPrice, using the
// same two ids.
QCoro::Task<wire::PricelistResponseSchema> CoreApi::getPricelist(
    QString tenantUid, QString pricelistUid)
{
    QStringList ids { tenantUid, pricelistUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::PricelistResponseSchema>(
        co_await execute(Op::getPricelist, std::move(ids), std::move(query), std::move(body)));
}

// The answer gives the pricelistUid, which createPrice and batchCreatePrices need in their path. A
// new pricelist therefore has to be created before any price can be added to it.
QCoro::Task<wire::PricelistResponseSchema> CoreApi::createPricelist(
    wire::PricelistCreateRequestSchema request, QString tenantUid)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::PricelistResponseSchema>(
        co_await execute(Op::createPricelist, std::move(ids), std::move(query), std::move(body)));
}

// Changes the pricelist's own data and not its prices, which have their own operations further
// down. Its request type is separate from the one for creating.
QCoro::Task<wire::PricelistResponseSchema> CoreApi::updatePricelist(
    wire::PricelistUpdateRequestSchema request, QString tenantUid, QString pricelistUid)
{
    QStringList ids { tenantUid, pricelistUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::PricelistResponseSchema>(
        co_await execute(Op::updatePricelist, std::move(ids), std::move(query), std::move(body)));
}

// Works on the pricelist as a whole. No price is named in the path, so this cannot be used to take
// a single price out.
QCoro::Task<void> CoreApi::deletePricelist(QString tenantUid, QString pricelistUid)
{
    QStringList ids { tenantUid, pricelistUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_await execute(Op::deletePricelist, std::move(ids), std::move(query), std::move(body));
}

// The simple way to read prices: no criteria, just an optional page number. With none given, the
// choice of page is not made here.
QCoro::Task<wire::PriceListResponse> CoreApi::listPrice(
    QString tenantUid, QString pricelistUid, std::optional<int> pageNumber)
{
    QStringList ids { tenantUid, pricelistUid };
    QList<std::optional<QString>> query { queryText(pageNumber) };
    HttpBody body {};
    co_return coreapi::decode<wire::PriceListResponse>(
        co_await execute(Op::listPrice, std::move(ids), std::move(query), std::move(body)));
}

// The same answer type as listPrice, but with criteria in the body and sorting in the query. Here
// the page number is required, so code moving from listPrice must decide on a starting page.
QCoro::Task<wire::PriceListResponse> CoreApi::searchForPrices(wire::PriceSearchRequest request,
    QString tenantUid, QString pricelistUid, int pageNumber, std::optional<QString> sortBy,
    coreapi::WireText sortDirection)
{
    QStringList ids { tenantUid, pricelistUid };
    // Page number, sort field, direction: no slot for a page size exists, unlike in
    // searchProducts, where the second slot is the size. Copying that list would put a size where
    // the sort field belongs.
    QList<std::optional<QString>> query { queryText(pageNumber), queryText(sortBy),
        queryText(sortDirection) };
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::PriceListResponse>(
        co_await execute(Op::searchForPrices, std::move(ids), std::move(query), std::move(body)));
}

// Adds one price and returns it. For many prices batchCreatePrices sends them together, which
// costs one request in place of one per price.
QCoro::Task<wire::PriceResponseSchema> CoreApi::createPrice(
    wire::PriceCreateSchema request, QString tenantUid, QString pricelistUid)
{
    QStringList ids { tenantUid, pricelistUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::PriceResponseSchema>(
        co_await execute(Op::createPrice, std::move(ids), std::move(query), std::move(body)));
}

// Path ids as for createPrice; the body holds the batch. The answer is a type of its own and not a
// list of prices, so a caller should look into it for the outcome and not treat the finished call
// as a count of prices made.
QCoro::Task<wire::PriceBatchResponseSchema> CoreApi::batchCreatePrices(
    wire::PriceBatchRequestSchema request, QString tenantUid, QString pricelistUid)
{
    QStringList ids { tenantUid, pricelistUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::PriceBatchResponseSchema>(
        co_await execute(Op::batchCreatePrices, std::move(ids), std::move(query), std::move(body)));
}

// Has a body and no query values, so there are no page arguments to pass. A caller that finds
// fewer campaigns than expected cannot ask this method for a next page.
QCoro::Task<wire::CampaignListResponse> CoreApi::searchForCampaigns(
    wire::CampaignSearchRequestSchema request, QString tenantUid)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::CampaignListResponse>(co_await execute(
        Op::searchForCampaigns, std::move(ids), std::move(query), std::move(body)));
}

// Reads one campaign in the same type that creating, updating and setting its selections return,
// so the latest of these results is enough to refresh a view.
QCoro::Task<wire::CampaignResponseSchema> CoreApi::getCampaign(
    QString tenantUid, QString campaignUid)
{
    QStringList ids { tenantUid, campaignUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::CampaignResponseSchema>(
        co_await execute(Op::getCampaign, std::move(ids), std::move(query), std::move(body)));
}

// Makes the campaign; what it applies to is set afterwards with setSelectionsOnCampaign, which
// needs the campaignUid from this answer.
QCoro::Task<wire::CampaignResponseSchema> CoreApi::createCampaign(
    wire::CampaignCreateRequestSchema request, QString tenantUid)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::CampaignResponseSchema>(
        co_await execute(Op::createCampaign, std::move(ids), std::move(query), std::move(body)));
}

// Takes the same ids as setSelectionsOnCampaign but another request type, so the campaign's own
// data and its selections are saved in two calls. Await the first before the second and keep only
// the last answer.
QCoro::Task<wire::CampaignResponseSchema> CoreApi::updateCampaign(
    wire::CampaignUpdateRequestSchema request, QString tenantUid, QString campaignUid)
{
    QStringList ids { tenantUid, campaignUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::CampaignResponseSchema>(
        co_await execute(Op::updateCampaign, std::move(ids), std::move(query), std::move(body)));
}

// The campaign is named by tenant and uid; no store is involved, so the deletion is not limited to
// one store.
QCoro::Task<void> CoreApi::deleteCampaign(QString tenantUid, QString campaignUid)
{
    QStringList ids { tenantUid, campaignUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_await execute(Op::deleteCampaign, std::move(ids), std::move(query), std::move(body));
}

// Sends the selections in one request and gets the whole campaign back. The method has no argument
// for adding or removing a single selection, so the body has to express everything the caller
// wants to change.
QCoro::Task<wire::CampaignResponseSchema> CoreApi::setSelectionsOnCampaign(
    wire::CampaignSelectionRequestSchema request, QString tenantUid, QString campaignUid)
{
    QStringList ids { tenantUid, campaignUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::CampaignResponseSchema>(co_await execute(
        Op::setSelectionsOnCampaign, std::move(ids), std::move(query), std::move(body)));
}

// The uid of a warehouse from this list is the third id in the stock operations below. Both page
// arguments are optional; without them the caller cannot tell from the call whether it got every
// warehouse.
QCoro::Task<wire::WarehouseListResponse> CoreApi::listWarehouses(
    QString tenantUid, QString storeUid, std::optional<int> pageNumber, std::optional<int> pageSize)
{
    QStringList ids { tenantUid, storeUid };
    QList<std::optional<QString>> query { queryText(pageNumber), queryText(pageSize) };
    HttpBody body {};
    co_return coreapi::decode<wire::WarehouseListResponse>(
        co_await execute(Op::listWarehouses, std::move(ids), std::move(query), std::move(body)));
}

// The warehouse is read through the store, so the storeUid must be one under which the warehouse
// can be reached.
QCoro::Task<wire::WarehouseResponseSchema> CoreApi::getWarehouse(
    QString tenantUid, QString storeUid, QString warehouseUid)
{
    QStringList ids { tenantUid, storeUid, warehouseUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::WarehouseResponseSchema>(
        co_await execute(Op::getWarehouse, std::move(ids), std::move(query), std::move(body)));
}

// Tells which warehouses are open to the caller, which is not the same question as listWarehouses
// answers. There is no user id among the arguments, so the result depends on who is logged in and
// must be dropped at a change of user.
QCoro::Task<wire::MyWarehouseAccessListResponse> CoreApi::listWarehouseAccess(
    QString tenantUid, QString storeUid, coreapi::WireText warehouseRole)
{
    QStringList ids { tenantUid, storeUid };
    QList<std::optional<QString>> query { queryText(warehouseRole) };
    HttpBody body {};
    co_return coreapi::decode<wire::MyWarehouseAccessListResponse>(co_await execute(
        Op::listWarehouseAccess, std::move(ids), std::move(query), std::move(body)));
}

// Without a warehouseUid it asks for the product's stock across the store; with one it narrows the
// same list. The answer is a list in both cases, so a caller with a single warehouse may prefer
// getStockForProductInWarehouse.
QCoro::Task<wire::StockListResponse> CoreApi::listStockForStore(
    QString tenantUid, QString storeUid, QString productUid, std::optional<QString> warehouseUid)
{
    // The warehouse is not among the ids, because it is an optional filter, and a path has no way
    // to leave out a segment. The product therefore stands third here, while the operations on a
    // single warehouse have it fourth.
    QStringList ids { tenantUid, storeUid, productUid };
    QList<std::optional<QString>> query { queryText(warehouseUid) };
    HttpBody body {};
    co_return coreapi::decode<wire::StockListResponse>(
        co_await execute(Op::listStockForStore, std::move(ids), std::move(query), std::move(body)));
}

// Answers with one stock entry and not with a list. The ids go store, warehouse, product; note
// that the product comes after the warehouse, the reverse of the parameter order in
// listStockForStore.
QCoro::Task<wire::StockResponseSchema> CoreApi::getStockForProductInWarehouse(
    QString tenantUid, QString storeUid, QString warehouseUid, QString productUid)
{
    QStringList ids { tenantUid, storeUid, warehouseUid, productUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::StockResponseSchema>(co_await execute(
        Op::getStockForProductInWarehouse, std::move(ids), std::move(query), std::move(body)));
}

// Takes products and locations together in the body, so a table of many rows can be filled with a
// single call instead of one getStockForProductInWarehouse per cell.
QCoro::Task<wire::ProductSearchStockResponse> CoreApi::getStockListForProductsAndLocations(
    wire::ProductSearchStockRequestSchema request, QString tenantUid)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::ProductSearchStockResponse>(
        co_await execute(Op::getStockListForProductsAndLocations, std::move(ids), std::move(query),
            std::move(body)));
}

// The answer is NullableStockResponseSchema, not the StockResponseSchema of
// moveProductWarehouseStock. The type leaves room for an answer without stock data, so a caller
// has to test for that before using the result.
QCoro::Task<wire::NullableStockResponseSchema> CoreApi::setProductWarehouseStock(
    wire::AdjustStockRequestSchema request, QString tenantUid, QString storeUid,
    QString warehouseUid, QString productUid)
{
    QStringList ids { tenantUid, storeUid, warehouseUid, productUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::NullableStockResponseSchema>(co_await execute(
        Op::setProductWarehouseStock, std::move(ids), std::move(query), std::move(body)));
}

// The path names one warehouse and one product. A move has a second end as well, and the body is
// the only place left to give it. The single stock entry returned cannot show both ends, so read
// the other one again if it is on screen.
QCoro::Task<wire::StockResponseSchema> CoreApi::moveProductWarehouseStock(
    wire::MoveStockRequestSchema request, QString tenantUid, QString storeUid, QString warehouseUid,
    QString productUid)
{
    QStringList ids { tenantUid, storeUid, warehouseUid, productUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::StockResponseSchema>(co_await execute(
        Op::moveProductWarehouseStock, std::move(ids), std::move(query), std::move(body)));
}

// One page of entries for a single product in a single warehouse. The page size cannot be chosen,
// and the four ids must be in the order used by getStockForProductInWarehouse.
QCoro::Task<wire::StockDetailListResponse> CoreApi::listSerialNumbersForProductInWarehouse(
    QString tenantUid, QString storeUid, QString warehouseUid, QString productUid, int pageNumber,
    coreapi::WireText sortDirection)
{
    QStringList ids { tenantUid, storeUid, warehouseUid, productUid };
    QList<std::optional<QString>> query { queryText(pageNumber), queryText(sortDirection) };
    HttpBody body {};
    co_return coreapi::decode<wire::StockDetailListResponse>(
        co_await execute(Op::listSerialNumbersForProductInWarehouse, std::move(ids),
            std::move(query), std::move(body)));
}

// There is no value to inspect: the answer body is thrown away, so the only outcome the caller
// sees is whether the awaited call goes through execute's status check. Wrap the call accordingly,
// and do not wait for a true or false.
QCoro::Task<void> CoreApi::checkAvailableSerial(QString tenantUid, QString storeUid,
    QString warehouseUid, QString productUid, QString serialNumber,
    coreapi::WireText availabilityType)
{
    // The longest id list among these operations, with five entries. The serial number is part of
    // the path and not a query value, so text typed or scanned by a user ends up as an id; the
    // executor's encoding keeps a slash inside it from starting a new segment.
    QStringList ids { tenantUid, storeUid, warehouseUid, productUid, serialNumber };
    QList<std::optional<QString>> query { queryText(availabilityType) };
    HttpBody body {};
    co_await execute(Op::checkAvailableSerial, std::move(ids), std::move(query), std::move(body));
}

// Covers a store: neither a warehouse nor a product is in the path, so narrowing down to them is
// left to the body. Its rows have another type than those of listWarehouseProductStockHistory.
QCoro::Task<wire::WarehouseStockLogListResponse> CoreApi::listWarehouseStockHistory(
    wire::WarehouseStockLogRequestSchema request, QString tenantUid, QString storeUid,
    int pageNumber, int pageSize, coreapi::WireText sortDirection)
{
    QStringList ids { tenantUid, storeUid };
    // Two numbers and a direction, with no sort field between them. The field slot that other
    // searches have is missing, so the direction is third here and not fourth.
    QList<std::optional<QString>> query { queryText(pageNumber), queryText(pageSize),
        queryText(sortDirection) };
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::WarehouseStockLogListResponse>(co_await execute(
        Op::listWarehouseStockHistory, std::move(ids), std::move(query), std::move(body)));
}

// The history of one product in one warehouse, both fixed by the path. It offers no sort
// direction, so a caller that needs the other order must sort each page itself.
QCoro::Task<wire::StockLogListResponse> CoreApi::listWarehouseProductStockHistory(
    wire::StockLogSearchRequestSchema request, QString tenantUid, QString storeUid,
    QString warehouseUid, QString productUid, int pageNumber, int pageSize)
{
    QStringList ids { tenantUid, storeUid, warehouseUid, productUid };
    QList<std::optional<QString>> query { queryText(pageNumber), queryText(pageSize) };
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::StockLogListResponse>(co_await execute(
        Op::listWarehouseProductStockHistory, std::move(ids), std::move(query), std::move(body)));
}

// Searches across the tenant's stores. A result row alone does not open the order:
// getPurchaseOrder also needs the storeUid, so keep the store together with the order's uid.
QCoro::Task<wire::PurchaseOrderListResponse> CoreApi::searchPurchaseOrders(
    wire::TenantPurchaseOrderSearchSchema request, QString tenantUid, std::optional<int> pageNumber,
    std::optional<int> pageSize, std::optional<QString> sortBy, coreapi::WireText sortDirection)
{
    QStringList ids { tenantUid };
    // Same four slots and order as in searchOrdersInAllStores, but page, size and sort field may
    // be absent here. An absent page number still holds the first slot, so the size does not slide
    // into it.
    QList<std::optional<QString>> query { queryText(pageNumber), queryText(pageSize),
        queryText(sortBy), queryText(sortDirection) };
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::PurchaseOrderListResponse>(co_await execute(
        Op::searchPurchaseOrders, std::move(ids), std::move(query), std::move(body)));
}

// Returns the complete purchase order. It is also the read to do at the end of a run of
// addPurchaseOrderItemUnread calls, which give no order back themselves.
QCoro::Task<wire::PurchaseOrderResponseSchema> CoreApi::getPurchaseOrder(
    QString tenantUid, QString storeUid, QString purchaseOrderUid)
{
    QStringList ids { tenantUid, storeUid, purchaseOrderUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::PurchaseOrderResponseSchema>(
        co_await execute(Op::getPurchaseOrder, std::move(ids), std::move(query), std::move(body)));
}

// The path ends at the store. The uid in the answer is needed to add lines, so the order must
// exist before addPurchaseOrderItem can be called.
QCoro::Task<wire::PurchaseOrderResponseSchema> CoreApi::createPurchaseOrder(
    wire::PurchaseOrderCreateSchema request, QString tenantUid, QString storeUid)
{
    QStringList ids { tenantUid, storeUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::PurchaseOrderResponseSchema>(co_await execute(
        Op::createPurchaseOrder, std::move(ids), std::move(query), std::move(body)));
}

// The update type is separate from the create type, and the lines have their own operations, so
// changes to a line go through updatePurchaseOrderItem.
QCoro::Task<wire::PurchaseOrderResponseSchema> CoreApi::updatePurchaseOrder(
    wire::PurchaseOrderUpdateSchema request, QString tenantUid, QString storeUid,
    QString purchaseOrderUid)
{
    QStringList ids { tenantUid, storeUid, purchaseOrderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::PurchaseOrderResponseSchema>(co_await execute(
        Op::updatePurchaseOrder, std::move(ids), std::move(query), std::move(body)));
}

// Ids as in getPurchaseOrder, with nothing returned. To remove one line and keep the order, use
// removePurchaseOrderItem, which has a fourth id.
QCoro::Task<void> CoreApi::deletePurchaseOrder(
    QString tenantUid, QString storeUid, QString purchaseOrderUid)
{
    QStringList ids { tenantUid, storeUid, purchaseOrderUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_await execute(Op::deletePurchaseOrder, std::move(ids), std::move(query), std::move(body));
}

// Decodes the whole order after adding one line, so the cost of each call grows with the order:
// adding 100 lines in a row reads an answer of about 1, then 2, and finally 100 lines. That suits
// a single line added by hand. For a long run the base class has addPurchaseOrderItemUnread.
QCoro::Task<wire::PurchaseOrderResponseSchema> CoreApi::addPurchaseOrderItem(
    wire::PurchaseOrderItemCreateSchema request, QString tenantUid, QString storeUid,
    QString purchaseOrderUid)
{
    QStringList ids { tenantUid, storeUid, purchaseOrderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::PurchaseOrderResponseSchema>(co_await execute(
        Op::addPurchaseOrderItem, std::move(ids), std::move(query), std::move(body)));
}

// The fourth id is the line and the third the order. The line's uid is not returned separately
// when the line is added; it has to be looked up in the order.
QCoro::Task<wire::PurchaseOrderResponseSchema> CoreApi::updatePurchaseOrderItem(
    wire::PurchaseOrderItemUpdateSchema request, QString tenantUid, QString storeUid,
    QString purchaseOrderUid, QString purchaseOrderItemUid)
{
    QStringList ids { tenantUid, storeUid, purchaseOrderUid, purchaseOrderItemUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::PurchaseOrderResponseSchema>(co_await execute(
        Op::updatePurchaseOrderItem, std::move(ids), std::move(query), std::move(body)));
}

// Returns the order without the caller having to read it again, as deleteOrderItem does for sales
// orders. The name says remove and not delete, and the Op follows it.
QCoro::Task<wire::PurchaseOrderResponseSchema> CoreApi::removePurchaseOrderItem(
    QString tenantUid, QString storeUid, QString purchaseOrderUid, QString purchaseOrderItemUid)
{
    QStringList ids { tenantUid, storeUid, purchaseOrderUid, purchaseOrderItemUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::PurchaseOrderResponseSchema>(co_await execute(
        Op::removePurchaseOrderItem, std::move(ids), std::move(query), std::move(body)));
}

// The request type is specific to purchase orders and differs from the
// EmailNotificationRequestSchema used by sendEmailOfReceivement, so the mail data of the two
// cannot be shared without conversion.
QCoro::Task<void> CoreApi::sendPurchaseOrderEmail(
    wire::PurchaseOrderEmailNotificationRequestSchema request, QString tenantUid, QString storeUid,
    QString purchaseOrderUid)
{
    QStringList ids { tenantUid, storeUid, purchaseOrderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_await execute(Op::sendPurchaseOrderEmail, std::move(ids), std::move(query), std::move(body));
}

// Sends no body, unlike createOrderPdf for sales orders, so there are no options for the document.
// The content is Base64 text within the decoded answer.
QCoro::Task<wire::Base64EncodedFileContentSchema> CoreApi::getPurchaseOrderAsPdf(
    QString tenantUid, QString storeUid, QString purchaseOrderUid)
{
    QStringList ids { tenantUid, storeUid, purchaseOrderUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::Base64EncodedFileContentSchema>(co_await execute(
        Op::getPurchaseOrderAsPdf, std::move(ids), std::move(query), std::move(body)));
}

// Sends its criteria as a body even though it lists. The same PurchaseRequestRequest can be given
// to listPurchaseRequestsByOrders, which answers in another type.
QCoro::Task<wire::PurchaseRequestListResponse> CoreApi::listPurchaseRequests(
    wire::PurchaseRequestRequest request, QString tenantUid, int pageNumber)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query { queryText(pageNumber) };
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::PurchaseRequestListResponse>(co_await execute(
        Op::listPurchaseRequests, std::move(ids), std::move(query), std::move(body)));
}

// Takes exactly the arguments of listPurchaseRequests, so a view can switch between the two with
// the same criteria. Page numbers do not carry over, because the rows are different; start again
// at the first page after a switch.
QCoro::Task<wire::PurchaseRequestOrdersListResponse> CoreApi::listPurchaseRequestsByOrders(
    wire::PurchaseRequestRequest request, QString tenantUid, int pageNumber)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query { queryText(pageNumber) };
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::PurchaseRequestOrdersListResponse>(co_await execute(
        Op::listPurchaseRequestsByOrders, std::move(ids), std::move(query), std::move(body)));
}

// The purchase order is a required argument, although it sits among the filters, so this lists
// receivements in connection with a given order. The product filter next to it is optional.
QCoro::Task<wire::ReceivementListResponse> CoreApi::listReceivements(QString tenantUid,
    QString storeUid, std::optional<QString> receivementProductUid,
    QString receivementPurchaseOrderUid, coreapi::WireTexts status, std::optional<int> pageNumber,
    std::optional<int> pageSize, std::optional<QString> sortBy, coreapi::WireText sortDirection)
{
    QStringList ids { tenantUid, storeUid };
    // Seven slots: product, purchase order, status, page number, page size, sort field, direction.
    // The statuses are a list of texts that queryText turns into one value, so several of them
    // take one slot. Only that slot goes through nonEmpty, since the list is a plain argument and
    // may have no entries.
    QList<std::optional<QString>> query { queryText(receivementProductUid),
        queryText(receivementPurchaseOrderUid), coreapi::nonEmpty(queryText(status)),
        queryText(pageNumber), queryText(pageSize), queryText(sortBy), queryText(sortDirection) };
    HttpBody body {};
    co_return coreapi::decode<wire::ReceivementListResponse>(
        co_await execute(Op::listReceivements, std::move(ids), std::move(query), std::move(body)));
}

// Returns one receivement by its uid. The item operations below do not return the receivement, so
// this is the call to make after them.
QCoro::Task<wire::ReceivementResponseSchema> CoreApi::getReceivement(
    QString tenantUid, QString storeUid, QString receivementUid)
{
    QStringList ids { tenantUid, storeUid, receivementUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::ReceivementResponseSchema>(
        co_await execute(Op::getReceivement, std::move(ids), std::move(query), std::move(body)));
}

// The answer's uid opens the item operations, so the receivement is created first and its items
// are added one by one afterwards.
QCoro::Task<wire::ReceivementResponseSchema> CoreApi::createReceivement(
    wire::ReceivementCreateRequestSchema request, QString tenantUid, QString storeUid)
{
    QStringList ids { tenantUid, storeUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::ReceivementResponseSchema>(
        co_await execute(Op::createReceivement, std::move(ids), std::move(query), std::move(body)));
}

// Changes the receivement's own data. The items are not addressed here; each has its own uid and
// its own update call.
QCoro::Task<wire::ReceivementResponseSchema> CoreApi::updateReceivement(
    wire::ReceivementUpdateRequestSchema request, QString tenantUid, QString storeUid,
    QString receivementUid)
{
    QStringList ids { tenantUid, storeUid, receivementUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::ReceivementResponseSchema>(
        co_await execute(Op::updateReceivement, std::move(ids), std::move(query), std::move(body)));
}

// Removes by the receivement's uid. The list of ids would need a fourth entry to mean an item,
// which is what deleteReceivementItem has.
QCoro::Task<void> CoreApi::deleteReceivement(
    QString tenantUid, QString storeUid, QString receivementUid)
{
    QStringList ids { tenantUid, storeUid, receivementUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_await execute(Op::deleteReceivement, std::move(ids), std::move(query), std::move(body));
}

// Answers with the new item alone, which differs from addPurchaseOrderItem, where the entire order
// returns. The receivement held by the caller is out of date after this call, but the cost of each
// answer does not grow with the number of items.
QCoro::Task<wire::ReceivementItemResponseSchema> CoreApi::createReceivementItem(
    wire::ReceivementItemCreateRequestSchema request, QString tenantUid, QString storeUid,
    QString receivementUid)
{
    QStringList ids { tenantUid, storeUid, receivementUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::ReceivementItemResponseSchema>(co_await execute(
        Op::createReceivementItem, std::move(ids), std::move(query), std::move(body)));
}

// Returns the one changed item. A caller can replace that row directly; figures shown for the
// receivement as a whole need another getReceivement.
QCoro::Task<wire::ReceivementItemResponseSchema> CoreApi::updateReceivementItem(
    wire::ReceivementItemUpdateRequestSchema request, QString tenantUid, QString storeUid,
    QString receivementUid, QString receivementItemUid)
{
    QStringList ids { tenantUid, storeUid, receivementUid, receivementItemUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::ReceivementItemResponseSchema>(co_await execute(
        Op::updateReceivementItem, std::move(ids), std::move(query), std::move(body)));
}

// Returns nothing at all, neither item nor receivement, so the caller has to remove the row on its
// own.
QCoro::Task<void> CoreApi::deleteReceivementItem(
    QString tenantUid, QString storeUid, QString receivementUid, QString receivementItemUid)
{
    QStringList ids { tenantUid, storeUid, receivementUid, receivementItemUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_await execute(Op::deleteReceivementItem, std::move(ids), std::move(query), std::move(body));
}

// Uses the general EmailNotificationRequestSchema, which sendRMAOrderToSupplierByEmail takes too.
// A dialog for the mail data can therefore serve both.
QCoro::Task<void> CoreApi::sendEmailOfReceivement(wire::EmailNotificationRequestSchema request,
    QString tenantUid, QString storeUid, QString receivementUid)
{
    QStringList ids { tenantUid, storeUid, receivementUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_await execute(Op::sendEmailOfReceivement, std::move(ids), std::move(query), std::move(body));
}

// Filter, paging and sort field are all optional query values, and there is no body.
QCoro::Task<wire::SupplierListResponse> CoreApi::listSuppliers(QString tenantUid,
    std::optional<QString> supplierName, std::optional<int> pageNumber, std::optional<int> pageSize,
    std::optional<QString> sortBy)
{
    QStringList ids { tenantUid };
    // The name filter stands first, then page number, page size and sort field, as in
    // listPricelists. The texts are not passed through nonEmpty here, so a caller should hand over
    // no value, and not an empty text, when it means "no filter".
    QList<std::optional<QString>> query { queryText(supplierName), queryText(pageNumber),
        queryText(pageSize), queryText(sortBy) };
    HttpBody body {};
    co_return coreapi::decode<wire::SupplierListResponse>(
        co_await execute(Op::listSuppliers, std::move(ids), std::move(query), std::move(body)));
}

// Suppliers belong to the tenant, so no store is needed to read one.
QCoro::Task<wire::SupplierResponseSchema> CoreApi::getSupplier(
    QString tenantUid, QString supplierUid)
{
    QStringList ids { tenantUid, supplierUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::SupplierResponseSchema>(
        co_await execute(Op::getSupplier, std::move(ids), std::move(query), std::move(body)));
}

// The answer carries the supplierUid that updateSupplierProduct and the filter of listRMAOrders
// ask for.
QCoro::Task<wire::SupplierResponseSchema> CoreApi::createSupplier(
    wire::SupplierCreateRequestSchema request, QString tenantUid)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::SupplierResponseSchema>(
        co_await execute(Op::createSupplier, std::move(ids), std::move(query), std::move(body)));
}

// Changes the supplier's own record. The data that links a supplier to a product is kept apart and
// goes through updateSupplierProduct.
QCoro::Task<wire::SupplierResponseSchema> CoreApi::updateSupplier(
    wire::SupplierUpdateRequestSchema request, QString tenantUid, QString supplierUid)
{
    QStringList ids { tenantUid, supplierUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::SupplierResponseSchema>(
        co_await execute(Op::updateSupplier, std::move(ids), std::move(query), std::move(body)));
}

// Two ids, and nothing to decode. The supplier's products are not mentioned in the call, so a list
// of them on screen has to be read again.
QCoro::Task<void> CoreApi::deleteSupplier(QString tenantUid, QString supplierUid)
{
    QStringList ids { tenantUid, supplierUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_await execute(Op::deleteSupplier, std::move(ids), std::move(query), std::move(body));
}

// Addresses the link between a supplier and a product, so it needs both uids: supplier second,
// product third. There is no uid for the link itself.
QCoro::Task<wire::SupplierProductResponseSchema> CoreApi::updateSupplierProduct(
    wire::SupplierProductUpdateRequestSchema request, QString tenantUid, QString supplierUid,
    QString productUid)
{
    QStringList ids { tenantUid, supplierUid, productUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::SupplierProductResponseSchema>(co_await execute(
        Op::updateSupplierProduct, std::move(ids), std::move(query), std::move(body)));
}

// Looks from the product's side: given one product, which suppliers have it. The second id is
// therefore a product, while updateSupplierProduct has the supplier in that place.
QCoro::Task<wire::SupplierProductListResponse> CoreApi::listSupplierProductsForProduct(
    QString tenantUid, QString productUid)
{
    QStringList ids { tenantUid, productUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::SupplierProductListResponse>(co_await execute(
        Op::listSupplierProductsForProduct, std::move(ids), std::move(query), std::move(body)));
}

// Internal orders belong to an organization and not to a store, so organizationUid is the second
// id throughout this group. The two stores, receiving and sending, are only filters here, and each
// may be left out independently of the other.
QCoro::Task<wire::InternalPurchaseOrderListResponse> CoreApi::listInternalPurchaseOrders(
    QString tenantUid, QString organizationUid,
    std::optional<coreapi::WireTexts> internalPurchasingOrderStatuses,
    std::optional<wire::DateTime> internalPurchasingOrderFromDate,
    std::optional<wire::DateTime> internalPurchasingOrderToDate,
    std::optional<QString> receivingStoreUid, std::optional<QString> sendingStoreUid,
    int pageNumber, coreapi::WireText sortDirection)
{
    QStringList ids { tenantUid, organizationUid };
    // Seven slots: statuses, from date, to date, receiving store, sending store, page number,
    // direction. The stores are neighbours of one type, so a swap compiles and would look for
    // transfers in the wrong direction. The statuses are an optional list and, unlike in
    // listReceivements, are not passed through nonEmpty.
    QList<std::optional<QString>> query { queryText(internalPurchasingOrderStatuses),
        coreapi::wallClockText(internalPurchasingOrderFromDate),
        coreapi::wallClockText(internalPurchasingOrderToDate), queryText(receivingStoreUid),
        queryText(sendingStoreUid), queryText(pageNumber), queryText(sortDirection) };
    HttpBody body {};
    co_return coreapi::decode<wire::InternalPurchaseOrderListResponse>(co_await execute(
        Op::listInternalPurchaseOrders, std::move(ids), std::move(query), std::move(body)));
}

// Needs the organization as well as the order's uid. A storeUid in the second place would compile
// but would not address an organization.
QCoro::Task<wire::InternalPurchaseOrderResponseSchema> CoreApi::getInternalPurchaseOrderDetails(
    QString tenantUid, QString organizationUid, QString internalPurchaseOrderUid)
{
    QStringList ids { tenantUid, organizationUid, internalPurchaseOrderUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::InternalPurchaseOrderResponseSchema>(co_await execute(
        Op::getInternalPurchaseOrderDetails, std::move(ids), std::move(query), std::move(body)));
}

// Creates the order without any store in the path, so the sending and receiving stores have to be
// given by the request.
QCoro::Task<wire::InternalPurchaseOrderResponseSchema> CoreApi::createInternalPurchaseOrder(
    wire::InternalPurchaseOrderCreateSchema request, QString tenantUid, QString organizationUid)
{
    QStringList ids { tenantUid, organizationUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::InternalPurchaseOrderResponseSchema>(co_await execute(
        Op::createInternalPurchaseOrder, std::move(ids), std::move(query), std::move(body)));
}

// Changes the order's own data. The quantities on its lines go through the item operations below,
// each with a request type of its own.
QCoro::Task<wire::InternalPurchaseOrderResponseSchema> CoreApi::updateInternalPurchaseOrderDetails(
    wire::InternalPurchaseOrderUpdateSchema request, QString tenantUid, QString organizationUid,
    QString internalPurchaseOrderUid)
{
    QStringList ids { tenantUid, organizationUid, internalPurchaseOrderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::InternalPurchaseOrderResponseSchema>(co_await execute(
        Op::updateInternalPurchaseOrderDetails, std::move(ids), std::move(query), std::move(body)));
}

// Removes the whole internal order. Of the ids only the last tells one order from another within
// the organization.
QCoro::Task<void> CoreApi::deleteInternalPurchaseOrder(
    QString tenantUid, QString organizationUid, QString internalPurchaseOrderUid)
{
    QStringList ids { tenantUid, organizationUid, internalPurchaseOrderUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_await execute(
        Op::deleteInternalPurchaseOrder, std::move(ids), std::move(query), std::move(body));
}

// The receipt arrives as Base64 within JSON, in the same type as the other documents, so a single
// routine for saving files can handle them all.
QCoro::Task<wire::Base64EncodedFileContentSchema> CoreApi::downloadInternalPurchaseOrderReceipt(
    QString tenantUid, QString organizationUid, QString internalPurchaseOrderUid)
{
    QStringList ids { tenantUid, organizationUid, internalPurchaseOrderUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::Base64EncodedFileContentSchema>(
        co_await execute(Op::downloadInternalPurchaseOrderReceipt, std::move(ids), std::move(query),
            std::move(body)));
}

// Returns the new item and not the order, as createReceivementItem does. The item's uid from this
// answer is the fourth id of the update calls that follow.
QCoro::Task<wire::InternalPurchaseOrderItemResponseSchema> CoreApi::createInternalPurchaseOrderItem(
    wire::InternalPurchaseOrderItemCreateSchema request, QString tenantUid, QString organizationUid,
    QString internalPurchaseOrderUid)
{
    QStringList ids { tenantUid, organizationUid, internalPurchaseOrderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::InternalPurchaseOrderItemResponseSchema>(co_await execute(
        Op::createInternalPurchaseOrderItem, std::move(ids), std::move(query), std::move(body)));
}

// One of three updates that take the same four ids and return the same item type: this one for the
// item's data, the others for the quantity sent and the quantity received. They differ in request
// type and Op, so the compiler catches a wrong request but not a wrong Op.
QCoro::Task<wire::InternalPurchaseOrderItemResponseSchema>
CoreApi::updateInternalPurchaseOrderItemDetails(wire::InternalPurchaseOrderItemUpdateSchema request,
    QString tenantUid, QString organizationUid, QString internalPurchaseOrderUid,
    QString internalPurchaseOrderItemUid)
{
    QStringList ids { tenantUid, organizationUid, internalPurchaseOrderUid,
        internalPurchaseOrderItemUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::InternalPurchaseOrderItemResponseSchema>(
        co_await execute(Op::updateInternalPurchaseOrderItemDetails, std::move(ids),
            std::move(query), std::move(body)));
}

// Takes the send schema, for the side that dispatches the goods. It is kept apart from the general
// update, so a change to the item's other data needs a second call.
QCoro::Task<wire::InternalPurchaseOrderItemResponseSchema>
CoreApi::updateInternalPurchaseOrderItemDetailsWithSendQuantity(
    wire::InternalPurchaseOrderItemSendSchema request, QString tenantUid, QString organizationUid,
    QString internalPurchaseOrderUid, QString internalPurchaseOrderItemUid)
{
    QStringList ids { tenantUid, organizationUid, internalPurchaseOrderUid,
        internalPurchaseOrderItemUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::InternalPurchaseOrderItemResponseSchema>(
        co_await execute(Op::updateInternalPurchaseOrderItemDetailsWithSendQuantity, std::move(ids),
            std::move(query), std::move(body)));
}

// The receiving side's counterpart of the send update, with the receive schema. Because the order
// has a sending and a receiving store, the two calls will normally come from different places and
// at different times, and each returns only the item.
QCoro::Task<wire::InternalPurchaseOrderItemResponseSchema>
CoreApi::updateInternalPurchaseOrderItemDetailsWithReceiveQuantity(
    wire::InternalPurchaseOrderItemReceiveSchema request, QString tenantUid,
    QString organizationUid, QString internalPurchaseOrderUid, QString internalPurchaseOrderItemUid)
{
    QStringList ids { tenantUid, organizationUid, internalPurchaseOrderUid,
        internalPurchaseOrderItemUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::InternalPurchaseOrderItemResponseSchema>(
        co_await execute(Op::updateInternalPurchaseOrderItemDetailsWithReceiveQuantity,
            std::move(ids), std::move(query), std::move(body)));
}

// Names the item by four ids but returns nothing, in contrast to the three updates above it. The
// order has to be read again for its remaining items.
QCoro::Task<void> CoreApi::deleteInternalPurchaseOrderItem(QString tenantUid,
    QString organizationUid, QString internalPurchaseOrderUid, QString internalPurchaseOrderItemUid)
{
    QStringList ids { tenantUid, organizationUid, internalPurchaseOrderUid,
        internalPurchaseOrderItemUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_await execute(
        Op::deleteInternalPurchaseOrderItem, std::move(ids), std::move(query), std::move(body));
}

// Bound to one store by the path, unlike the searches for sales and purchase orders, which run
// over the tenant. To cover several stores the caller has to search in each of them.
QCoro::Task<wire::ServiceOrderListResponse> CoreApi::searchForServiceOrders(
    wire::ServiceOrderSearchRequestSchema request, QString tenantUid, QString storeUid,
    int pageNumber, int pageSize, coreapi::WireText sortDirection)
{
    QStringList ids { tenantUid, storeUid };
    // Page number, page size, direction: the sort field that searchOrdersInAllStores has in its
    // third slot does not exist here, so the direction moves up.
    QList<std::optional<QString>> query { queryText(pageNumber), queryText(pageSize),
        queryText(sortDirection) };
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::ServiceOrderListResponse>(co_await execute(
        Op::searchForServiceOrders, std::move(ids), std::move(query), std::move(body)));
}

// Returns the service order itself. Its events and its hours are separate lists with their own
// operations.
QCoro::Task<wire::ServiceOrderResponseSchema> CoreApi::getServiceOrder(
    QString tenantUid, QString storeUid, QString serviceOrderUid)
{
    QStringList ids { tenantUid, storeUid, serviceOrderUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::ServiceOrderResponseSchema>(
        co_await execute(Op::getServiceOrder, std::move(ids), std::move(query), std::move(body)));
}

// The answer holds the serviceOrderUid, on which events, hours, items and the sales order below
// depend.
QCoro::Task<wire::ServiceOrderResponseSchema> CoreApi::createServiceOrder(
    wire::ServiceOrderCreateRequestSchema request, QString tenantUid, QString storeUid)
{
    QStringList ids { tenantUid, storeUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::ServiceOrderResponseSchema>(co_await execute(
        Op::createServiceOrder, std::move(ids), std::move(query), std::move(body)));
}

// Accepts the same ServiceOrderCreateRequestSchema as createServiceOrder, as updateOrder does with
// its type. Only the third id and the Op tell a change from a new order, so a form can build one
// request and choose the method by whether it has a uid.
QCoro::Task<wire::ServiceOrderResponseSchema> CoreApi::updateServiceOrder(
    wire::ServiceOrderCreateRequestSchema request, QString tenantUid, QString storeUid,
    QString serviceOrderUid)
{
    QStringList ids { tenantUid, storeUid, serviceOrderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::ServiceOrderResponseSchema>(co_await execute(
        Op::updateServiceOrder, std::move(ids), std::move(query), std::move(body)));
}

// Addresses the service order only. A sales order made from it with
// createSalesOrderForServiceOrder has a uid of its own and is not named here.
QCoro::Task<void> CoreApi::deleteServiceOrder(
    QString tenantUid, QString storeUid, QString serviceOrderUid)
{
    QStringList ids { tenantUid, storeUid, serviceOrderUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_await execute(Op::deleteServiceOrder, std::move(ids), std::move(query), std::move(body));
}

// A read without options: no query and no body. The report is made from the stored order, so
// unsaved changes in a form will not appear in it unless updateServiceOrder has completed first.
QCoro::Task<wire::Base64EncodedFileContentSchema> CoreApi::getServiceOrderReportAsPdf(
    QString tenantUid, QString storeUid, QString serviceOrderUid)
{
    QStringList ids { tenantUid, storeUid, serviceOrderUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::Base64EncodedFileContentSchema>(co_await execute(
        Op::getServiceOrderReportAsPdf, std::move(ids), std::move(query), std::move(body)));
}

// Gives the events in the direction asked for. There is no page argument, so the list comes in one
// answer.
QCoro::Task<wire::ServiceEventListResponse> CoreApi::listServiceOrderEvents(
    QString tenantUid, QString storeUid, QString serviceOrderUid, coreapi::WireText sortDirection)
{
    QStringList ids { tenantUid, storeUid, serviceOrderUid };
    QList<std::optional<QString>> query { queryText(sortDirection) };
    HttpBody body {};
    co_return coreapi::decode<wire::ServiceEventListResponse>(co_await execute(
        Op::listServiceOrderEvents, std::move(ids), std::move(query), std::move(body)));
}

// Adds an event and returns it alone. There is no call here to change or delete an event later,
// whereas the hours entries have both.
QCoro::Task<wire::ServiceEventResponseSchema> CoreApi::createServiceOrderEvent(
    wire::ServiceEventCreateRequestSchema request, QString tenantUid, QString storeUid,
    QString serviceOrderUid)
{
    QStringList ids { tenantUid, storeUid, serviceOrderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::ServiceEventResponseSchema>(co_await execute(
        Op::createServiceOrderEvent, std::move(ids), std::move(query), std::move(body)));
}

// Separate from the events although both hang on the service order and take the same arguments.
// The answer types differ, so the two lists cannot be mixed up unnoticed.
QCoro::Task<wire::ServiceHoursListResponse> CoreApi::listServiceOrderHoursEntries(
    QString tenantUid, QString storeUid, QString serviceOrderUid, coreapi::WireText sortDirection)
{
    QStringList ids { tenantUid, storeUid, serviceOrderUid };
    QList<std::optional<QString>> query { queryText(sortDirection) };
    HttpBody body {};
    co_return coreapi::decode<wire::ServiceHoursListResponse>(co_await execute(
        Op::listServiceOrderHoursEntries, std::move(ids), std::move(query), std::move(body)));
}

// Returns the entry with its serviceHoursUid, which the update and the delete below take as their
// fourth id.
QCoro::Task<wire::ServiceHoursResponseSchema> CoreApi::createServiceOrderHoursEntry(
    wire::ServiceHoursCreateRequestSchema request, QString tenantUid, QString storeUid,
    QString serviceOrderUid)
{
    QStringList ids { tenantUid, storeUid, serviceOrderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::ServiceHoursResponseSchema>(co_await execute(
        Op::createServiceOrderHoursEntry, std::move(ids), std::move(query), std::move(body)));
}

// The entry is addressed through its service order. The request type is that for updates, and the
// changed entry comes back on its own.
QCoro::Task<wire::ServiceHoursResponseSchema> CoreApi::updateServiceOrderHoursEntry(
    wire::ServiceHoursUpdateRequestSchema request, QString tenantUid, QString storeUid,
    QString serviceOrderUid, QString serviceHoursUid)
{
    QStringList ids { tenantUid, storeUid, serviceOrderUid, serviceHoursUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::ServiceHoursResponseSchema>(co_await execute(
        Op::updateServiceOrderHoursEntry, std::move(ids), std::move(query), std::move(body)));
}

// Nothing comes back, so a total of hours shown by the caller has to be worked out again from the
// remaining entries.
QCoro::Task<void> CoreApi::deleteServiceOrderHoursEntry(
    QString tenantUid, QString storeUid, QString serviceOrderUid, QString serviceHoursUid)
{
    QStringList ids { tenantUid, storeUid, serviceOrderUid, serviceHoursUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_await execute(
        Op::deleteServiceOrderHoursEntry, std::move(ids), std::move(query), std::move(body));
}

// Answers with the whole service order, unlike createServiceOrderHoursEntry, which gives only the
// entry. The new item's uid has to be found in that order.
QCoro::Task<wire::ServiceOrderResponseSchema> CoreApi::addServiceOrderItem(
    wire::ServiceOrderItemCreateRequestSchema request, QString tenantUid, QString storeUid,
    QString serviceOrderUid)
{
    QStringList ids { tenantUid, storeUid, serviceOrderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::ServiceOrderResponseSchema>(co_await execute(
        Op::addServiceOrderItem, std::move(ids), std::move(query), std::move(body)));
}

// Returns the whole service order as well, so the result replaces the caller's copy. The item is
// the fourth id and the order the third.
QCoro::Task<wire::ServiceOrderResponseSchema> CoreApi::updateServiceOrderItem(
    wire::ServiceOrderItemUpdateRequestSchema request, QString tenantUid, QString storeUid,
    QString serviceOrderUid, QString serviceOrderItemUid)
{
    QStringList ids { tenantUid, storeUid, serviceOrderUid, serviceOrderItemUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::ServiceOrderResponseSchema>(co_await execute(
        Op::updateServiceOrderItem, std::move(ids), std::move(query), std::move(body)));
}

// The odd one out among the three item calls: adding and updating return the service order,
// deleting returns nothing. After it the caller needs getServiceOrder to be up to date.
QCoro::Task<void> CoreApi::deleteServiceOrderItem(
    QString tenantUid, QString storeUid, QString serviceOrderUid, QString serviceOrderItemUid)
{
    QStringList ids { tenantUid, storeUid, serviceOrderUid, serviceOrderItemUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_await execute(Op::deleteServiceOrderItem, std::move(ids), std::move(query), std::move(body));
}

// Crosses from one kind of order to the other: the path names a service order, and the answer is a
// sales order. The uid in the result belongs to the order operations at the top, such as getOrder,
// and must not be used as a serviceOrderUid.
QCoro::Task<wire::OrderResponseSchema> CoreApi::createSalesOrderForServiceOrder(
    wire::ServiceOrderSalesOrderRequest request, QString tenantUid, QString storeUid,
    QString serviceOrderUid)
{
    QStringList ids { tenantUid, storeUid, serviceOrderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::OrderResponseSchema>(co_await execute(
        Op::createSalesOrderForServiceOrder, std::move(ids), std::move(query), std::move(body)));
}

// Defined for the tenant, so the list can be reused while the user moves between stores. The
// direction is the single query value.
QCoro::Task<wire::ServiceTypeListResponse> CoreApi::listServiceTypes(
    QString tenantUid, coreapi::WireText sortDirection)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query { queryText(sortDirection) };
    HttpBody body {};
    co_return coreapi::decode<wire::ServiceTypeListResponse>(
        co_await execute(Op::listServiceTypes, std::move(ids), std::move(query), std::move(body)));
}

// The path takes the tenant and the type, and no service order, whatever the name suggests. The
// serviceTypeUid comes from listServiceTypes.
QCoro::Task<wire::ServiceTypeResponseSchema> CoreApi::getServiceOrderType(
    QString tenantUid, QString serviceTypeUid)
{
    QStringList ids { tenantUid, serviceTypeUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::ServiceTypeResponseSchema>(co_await execute(
        Op::getServiceOrderType, std::move(ids), std::move(query), std::move(body)));
}

// Has neither query values nor paging, so one call is all there is to make.
QCoro::Task<wire::HourlyRateListResponse> CoreApi::listHourlyRates(QString tenantUid)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::HourlyRateListResponse>(
        co_await execute(Op::listHourlyRates, std::move(ids), std::move(query), std::move(body)));
}

// RMA orders hang on the tenant. The store is nevertheless required here, but as a filter in the
// query; the other RMA operations below do without any store.
QCoro::Task<wire::RMAOrderListResponse> CoreApi::listRMAOrders(QString tenantUid, int pageNumber,
    coreapi::WireText sortDirection, std::optional<wire::DateTime> rmaOrderFromDate,
    std::optional<wire::DateTime> rmaOrderToDate, QString rmaOrderStoreUid,
    std::optional<QString> rmaOrderSupplierUid)
{
    QStringList ids { tenantUid };
    // Six slots: page number, direction, from date, to date, store, supplier. The paging values
    // come first here, while listInternalPurchaseOrders has its filters first. The dates use
    // wallClockText and stay optional, so a period may be open at either end or at both.
    QList<std::optional<QString>> query { queryText(pageNumber), queryText(sortDirection),
        coreapi::wallClockText(rmaOrderFromDate), coreapi::wallClockText(rmaOrderToDate),
        queryText(rmaOrderStoreUid), queryText(rmaOrderSupplierUid) };
    HttpBody body {};
    co_return coreapi::decode<wire::RMAOrderListResponse>(
        co_await execute(Op::listRMAOrders, std::move(ids), std::move(query), std::move(body)));
}

// Two ids suffice, tenant and order, although the list needs a store. The uid from a list row is
// therefore enough to open the order.
QCoro::Task<wire::RMAOrderResponseSchema> CoreApi::getRMAOrder(
    QString tenantUid, QString rmaOrderUid)
{
    QStringList ids { tenantUid, rmaOrderUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::RMAOrderResponseSchema>(
        co_await execute(Op::getRMAOrder, std::move(ids), std::move(query), std::move(body)));
}

// With only the tenant in the path, the store and the supplier that the list filters by can come
// from nowhere but the request.
QCoro::Task<wire::RMAOrderResponseSchema> CoreApi::createRMAOrder(
    wire::RMAOrderCreateRequestSchema request, QString tenantUid)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::RMAOrderResponseSchema>(
        co_await execute(Op::createRMAOrder, std::move(ids), std::move(query), std::move(body)));
}

// Changes an order by its uid, with an update type of its own. The step that completes the order
// is a separate operation, finalizeRMAOrder in the base class, which returns raw bytes.
QCoro::Task<wire::RMAOrderResponseSchema> CoreApi::updateRMAOrder(
    wire::RMAOrderUpdateRequestSchema request, QString tenantUid, QString rmaOrderUid)
{
    QStringList ids { tenantUid, rmaOrderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::RMAOrderResponseSchema>(
        co_await execute(Op::updateRMAOrder, std::move(ids), std::move(query), std::move(body)));
}

// Takes the order's uid as its last id; with an item uid after it the list would be the one for
// deleteRMAOrderItem.
QCoro::Task<void> CoreApi::deleteRMAOrder(QString tenantUid, QString rmaOrderUid)
{
    QStringList ids { tenantUid, rmaOrderUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_await execute(Op::deleteRMAOrder, std::move(ids), std::move(query), std::move(body));
}

// Returns the whole RMA order with the new item in it, so the caller replaces its copy and reads
// the item's uid from there.
QCoro::Task<wire::RMAOrderResponseSchema> CoreApi::createRMAOrderItem(
    wire::RMAOrderItemCreateRequestSchema request, QString tenantUid, QString rmaOrderUid)
{
    QStringList ids { tenantUid, rmaOrderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::RMAOrderResponseSchema>(co_await execute(
        Op::createRMAOrderItem, std::move(ids), std::move(query), std::move(body)));
}

// Three ids here, where sales and purchase order items need four: there is no store in the path.
// The entire order is the answer.
QCoro::Task<wire::RMAOrderResponseSchema> CoreApi::updateRMAOrderItem(
    wire::RMAOrderItemUpdateRequestSchema request, QString tenantUid, QString rmaOrderUid,
    QString rmaOrderItemUid)
{
    QStringList ids { tenantUid, rmaOrderUid, rmaOrderItemUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::RMAOrderResponseSchema>(co_await execute(
        Op::updateRMAOrderItem, std::move(ids), std::move(query), std::move(body)));
}

// Returns nothing, although creating and updating an item return the order. Call getRMAOrder
// afterwards if the order stays on screen.
QCoro::Task<void> CoreApi::deleteRMAOrderItem(
    QString tenantUid, QString rmaOrderUid, QString rmaOrderItemUid)
{
    QStringList ids { tenantUid, rmaOrderUid, rmaOrderItemUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_await execute(Op::deleteRMAOrderItem, std::move(ids), std::move(query), std::move(body));
}

// The supplier is not an argument, so the call names only the RMA order and the mail data. As
// there is no result, a caller cannot read from it what was sent.
QCoro::Task<void> CoreApi::sendRMAOrderToSupplierByEmail(
    wire::EmailNotificationRequestSchema request, QString tenantUid, QString rmaOrderUid)
{
    QStringList ids { tenantUid, rmaOrderUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_await execute(
        Op::sendRMAOrderToSupplierByEmail, std::move(ids), std::move(query), std::move(body));
}

// Gives Base64 content through the usual decode, whereas finalizeRMAOrder hands out a QByteArray.
// Code that saves files must not run the same conversion on both: this one still has to be decoded
// from Base64.
QCoro::Task<wire::Base64EncodedFileContentSchema> CoreApi::downloadRMAOrder(
    QString tenantUid, QString rmaOrderUid)
{
    QStringList ids { tenantUid, rmaOrderUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::Base64EncodedFileContentSchema>(
        co_await execute(Op::downloadRMAOrder, std::move(ids), std::move(query), std::move(body)));
}

// The organization is an optional filter in the first slot, ahead of the paging values and the
// sort field. Without it the call asks for the tenant's stores in general.
QCoro::Task<wire::StoreListResponse> CoreApi::listStores(QString tenantUid,
    std::optional<QString> storeOrganizationUid, std::optional<int> pageNumber,
    std::optional<int> pageSize, std::optional<QString> sortBy)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query { queryText(storeOrganizationUid), queryText(pageNumber),
        queryText(pageSize), queryText(sortBy) };
    HttpBody body {};
    co_return coreapi::decode<wire::StoreListResponse>(
        co_await execute(Op::listStores, std::move(ids), std::move(query), std::move(body)));
}

// Reads the store's own record. Its addresses and peripherals are obtained by the two calls below
// with the same ids.
QCoro::Task<wire::StoreResponseSchema> CoreApi::getStore(QString tenantUid, QString storeUid)
{
    QStringList ids { tenantUid, storeUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::StoreResponseSchema>(
        co_await execute(Op::getStore, std::move(ids), std::move(query), std::move(body)));
}

// A store may have several addresses, so the result is a list, and a caller that wants one has to
// choose.
QCoro::Task<wire::StoreAddressListResponse> CoreApi::listStoreAddresses(
    QString tenantUid, QString storeUid)
{
    QStringList ids { tenantUid, storeUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::StoreAddressListResponse>(co_await execute(
        Op::listStoreAddresses, std::move(ids), std::move(query), std::move(body)));
}

// Asks for one store's peripherals in a single call without paging. The answer's type occurs
// nowhere else among these operations, so it has to change together with the template argument of
// decode.
QCoro::Task<wire::ZodizudEvivezudozEzudEzedozav> CoreApi::listStorePeripherals(
    QString tenantUid, QString storeUid)
{
    QStringList ids { tenantUid, storeUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::ZodizudEvivezudozEzudEzedozav>(co_await execute(
        Op::listStorePeripherals, std::move(ids), std::move(query), std::move(body)));
}

// Offers a page size but no page number, so users beyond the first answer cannot be reached
// through this method. A caller that needs the full list has to pass a size large enough to hold
// it.
QCoro::Task<wire::TenantUserListResponse> CoreApi::listUsers(
    QString tenantUid, std::optional<int> pageSize)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query { queryText(pageSize) };
    HttpBody body {};
    co_return coreapi::decode<wire::TenantUserListResponse>(
        co_await execute(Op::listUsers, std::move(ids), std::move(query), std::move(body)));
}

// No user uid is passed, so the account concerned can only follow from the token or from the
// request itself. It is not a general call for editing a chosen user from listUsers.
QCoro::Task<wire::TenantUserResponseSchema> CoreApi::updateTenantAccountInfo(
    wire::TenantUserUpdateRequestSchema request, QString tenantUid)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::TenantUserResponseSchema>(co_await execute(
        Op::updateTenantAccountInfo, std::move(ids), std::move(query), std::move(body)));
}

// Answers in the CustomerListResponse that searchCustomers uses, so the hits can be shown in the
// same list. They are results of a lookup, however, and a uid in them should not be taken for that
// of a stored customer without checking.
QCoro::Task<wire::CustomerListResponse> CoreApi::companyRegistryLookup(
    wire::CompanyRegistryLookupSchema request, QString tenantUid)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query {};
    HttpBody body { coreapi::jsonBody(request) };
    co_return coreapi::decode<wire::CustomerListResponse>(co_await execute(
        Op::companyRegistryLookup, std::move(ids), std::move(query), std::move(body)));
}

// The tenantExtensionUid stands second, directly under the tenant. The result describes the
// extension for this tenant, so it should be read again after a change of tenant.
QCoro::Task<wire::TenantExtensionResponseSchema> CoreApi::getTenantExtensionDetails(
    QString tenantUid, QString tenantExtensionUid)
{
    QStringList ids { tenantUid, tenantExtensionUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::TenantExtensionResponseSchema>(co_await execute(
        Op::getTenantExtensionDetails, std::move(ids), std::move(query), std::move(body)));
}

// Reads a printer without naming a store. The print operations above do not take a printerUid as
// an argument, so a choice of printer has to travel inside their request.
QCoro::Task<wire::PrinterResponseSchema> CoreApi::getPrinter(QString tenantUid, QString printerUid)
{
    QStringList ids { tenantUid, printerUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::PrinterResponseSchema>(
        co_await execute(Op::getPrinter, std::move(ids), std::move(query), std::move(body)));
}

// The list is per tenant, unlike countries and labels below, so it cannot be shared between
// tenants.
QCoro::Task<wire::CurrencyListResponse> CoreApi::listCurrencies(QString tenantUid)
{
    QStringList ids { tenantUid };
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::CurrencyListResponse>(
        co_await execute(Op::listCurrencies, std::move(ids), std::move(query), std::move(body)));
}

// Takes no arguments at all, not even a tenant, so the result can be kept across a change of
// tenant or store.
QCoro::Task<wire::CountryListResponse> CoreApi::listCountries()
{
    // The empty list says that the path of this operation has no place for an id. It is still
    // passed, since execute has no default for its ids; only the body has one.
    QStringList ids {};
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::CountryListResponse>(
        co_await execute(Op::listCountries, std::move(ids), std::move(query), std::move(body)));
}

// Like listCountries it has no ids, no query and no body, so the Op alone defines the request. If
// the labels ever become specific to a tenant, the id list and the operation's path have to change
// together.
QCoro::Task<wire::LabelListResponse> CoreApi::listLabels()
{
    QStringList ids {};
    QList<std::optional<QString>> query {};
    HttpBody body {};
    co_return coreapi::decode<wire::LabelListResponse>(
        co_await execute(Op::listLabels, std::move(ids), std::move(query), std::move(body)));
}
