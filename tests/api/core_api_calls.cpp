// Generated with the operation table: one call of every typed operation
// with sample arguments, and the query text it must send.

#include "core_api_calls.h"

namespace testing {

// Builds a list that pairs each core API operation with sample identifiers, the query text
// expected for it, and a coroutine that performs the call. Control passes in two stages: the
// function only stores closures, and a request starts when a caller later invokes one with a
// CoreApi. Each closure repeats the identifiers of its own entry as literals, so list and call
// have to be edited together. Results of differing types are all reduced to QString, which gives
// every closure one signature. Entries share nothing but two constant sample times and can run in
// any order, while the vector keeps the order in which they were added.
std::vector<CoreApiCall> coreApiCalls()
{
    // A sample time given in UTC. Its digits are expected unchanged on the wire: 21:59:59 on 30
    // June becomes 2024-06-30T21%3A59%3A59.000Z, with milliseconds added and each colon
    // percent-encoded. Only the available-timeslots entry uses it, for both ends of the range, so
    // changing this value means changing both dates in that entry's query text.
    const auto kInstant = wire::DateTime::utc(QDate(2024, 6, 30), QTime(21, 59, 59));
    // A sample time given as local clock time. The entries that use it, listInternalPurchaseOrders
    // and listRMAOrders, expect 2024-03-01T10%3A00%3A00.000Z, so the digits 10:00 are kept and
    // followed by Z with no shift for the machine's zone. A conversion on a machine at UTC+1 would
    // produce 09:00 and no longer match. The seconds come from QTime's default of zero.
    const auto kWallClock = wire::DateTime::local(QDate(2024, 3, 1), QTime(10, 0));
    std::vector<CoreApiCall> calls;
    // The braces fill the entry by position: operation, identifiers, query text, coroutine. The
    // identifiers appear in the order in which the method takes them, after the request if there
    // is one. Creating an order needs just tenant and store, since the order has no identifier of
    // its own yet.
    calls.push_back({ coreapi::Op::createOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // The request is created inside the coroutine, not captured from outside. It therefore
            // lives in the coroutine frame across the co_await, and each invocation starts with a
            // fresh object, so moving it away below does not spoil a second run of the same
            // closure. The empty braces also keep plain number or flag members of an aggregate
            // from being left indeterminate.
            wire::OrderCreateRequestSchema request {};
            // The parentheses around co_await are needed because member access binds tighter:
            // without them toString() would be applied to the task and not to the awaited result.
            // The request comes first in the argument list and the identifiers follow, an order
            // shared by the operations that take a request.
            co_return (
                co_await api.createOrder(std::move(request), u"id-tenantUid"_qs, u"id-storeUid"_qs))
                .toString();
        } });
    // The sample identifiers spell out the parameter they belong to. The method's arguments here
    // are all strings, so the compiler accepts them in any order; with three different texts, a
    // swapped store and order show up as different values instead of passing unnoticed.
    calls.push_back({ coreapi::Op::getOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (
                co_await api.getOrder(u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-orderUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::updateOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // Updating takes the same request type as createOrder, so a change to
            // OrderCreateRequestSchema affects both entries. What tells the two calls apart is the
            // extra order identifier, passed as a separate argument.
            wire::OrderCreateRequestSchema request {};
            co_return (co_await api.updateOrder(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-orderUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::deleteOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // The awaited call is a statement of its own because nothing is read from it. The
            // co_await still matters: the closure goes on only once the deletion has finished, and
            // an exception thrown by the operation surfaces here.
            co_await api.deleteOrder(u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-orderUid"_qs);
            // A default-constructed QString gives operations without a result the same return type
            // as the rest. It is a null string, so a caller can tell it from text with isNull(),
            // though it compares equal to an empty one.
            co_return QString();
        } });
    // Looks an order up by tenant and order alone, whereas getOrder also needs the store. The two
    // are separate operations with separate argument lists, so the store identifier must not be
    // added here to make the entries look alike.
    calls.push_back({ coreapi::Op::getOrderByOrderUid,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-orderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getOrderByOrderUid(u"id-tenantUid"_qs, u"id-orderUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::changeOrderStatus,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // The status change has a request type of its own and does not reuse the order schema
            // of updateOrder. Both calls take the same three identifiers after the request, so the
            // type of the request is what the compiler checks to keep them apart.
            wire::OrderStatusChangeSchema request {};
            co_return (co_await api.changeOrderStatus(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-orderUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::getOrderStatus,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getOrderStatus(
                           u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-orderUid"_qs))
                .toString();
        } });
    // The search covers a whole tenant, so no store is listed. The query text fixes the order of
    // the parameters as well as their values: page number, page size, sort field, direction. The
    // keys are written by the operation; the closure supplies only the four values.
    calls.push_back(
        { coreapi::Op::searchOrdersInAllStores, QStringList { QStringLiteral("id-tenantUid") },
            QByteArrayLiteral("pageNumber=3&pageSize=25&sortBy=q-sortBy&sortDirection=DESC"),
            [=](CoreApi &api) -> QCoro::Task<QString> {
                wire::TenantOrderSearchSchema request {};
                // Page number and page size are both integers, so different numbers are used. With
                // 3 and 25 the expected text is pageNumber=3&pageSize=25; if the two were
                // exchanged on the way it would read pageNumber=25&pageSize=3 and differ. The
                // search criteria travel in the request, apart from the paging values.
                co_return (co_await api.searchOrdersInAllStores(std::move(request),
                               u"id-tenantUid"_qs, 3, 25, u"q-sortBy"_qs, u"DESC"_qs))
                    .toString();
            } });
    calls.push_back({ coreapi::Op::getCountOfOrders, QStringList { QStringLiteral("id-tenantUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // The request is a list schema, and the tenant is the only identifier passed. Whatever
            // narrows the count to particular orders can therefore be carried only by the request,
            // which is left at its defaults here.
            wire::OrderCountRequestListSchema request {};
            co_return (co_await api.getCountOfOrders(std::move(request), u"id-tenantUid"_qs))
                .toString();
        } });
    // Adding an item names the order it goes into but no item. Compare updateOrderItem, which
    // takes the same three identifiers and then the item's own as a fourth. This parent-then-child
    // pattern returns for discounts, settlements, deliveries and handlings.
    calls.push_back({ coreapi::Op::createOrderItem,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::OrderItemCreateSchema request {};
            co_return (co_await api.createOrderItem(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-orderUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::updateOrderItem,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid"), QStringLiteral("id-orderItemUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // Items have different request types for creating and updating, unlike orders, where
            // one schema serves both. Copying the request line from createOrderItem would not fit
            // this method.
            wire::OrderItemUpdateSchema request {};
            co_return (co_await api.updateOrderItem(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-orderUid"_qs, u"id-orderItemUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::deleteOrderItem,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid"), QStringLiteral("id-orderItemUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // Deleting an item yields a value that is turned into text, while deleteOrder yields
            // nothing. A shared pattern for all deletions would therefore not work: this entry has
            // to read the awaited result, the other has to discard it.
            co_return (co_await api.deleteOrderItem(u"id-tenantUid"_qs, u"id-storeUid"_qs,
                           u"id-orderUid"_qs, u"id-orderItemUid"_qs))
                .toString();
        } });
    // The value is written in capitals with a W_ prefix and the parameter's name, so it is easy to
    // recognise in the query. It contains only letters and an underscore, which need no
    // percent-encoding, so it appears in the expected text exactly as passed.
    calls.push_back({ coreapi::Op::listOrderItemAddOns,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid"), QStringLiteral("id-orderItemUid") },
        QByteArrayLiteral("productLinkType=W_PRODUCTLINKTYPE"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listOrderItemAddOns(u"id-tenantUid"_qs, u"id-storeUid"_qs,
                           u"id-orderUid"_qs, u"id-orderItemUid"_qs, u"W_PRODUCTLINKTYPE"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::addDiscountToOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // Adding a discount and updating one use two request types, OrderDiscountCreateRequest
            // and OrderDiscountUpdateRequest. The update also passes the discount's identifier
            // last, after the order that owns it.
            wire::OrderDiscountCreateRequest request {};
            co_return (co_await api.addDiscountToOrder(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-orderUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::updateOrderDiscount,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid"), QStringLiteral("id-discountUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::OrderDiscountUpdateRequest request {};
            co_return (co_await api.updateOrderDiscount(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-orderUid"_qs, u"id-discountUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::deleteOrderDiscount,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid"), QStringLiteral("id-discountUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // Needs the whole chain of tenant, store, order and discount, since a discount is
            // addressed through its order. No result is read, in contrast to the calls that add or
            // update a discount, which both return something to convert.
            co_await api.deleteOrderDiscount(
                u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-orderUid"_qs, u"id-discountUid"_qs);
            co_return QString();
        } });
    calls.push_back({ coreapi::Op::listOrderAdditionalNotes,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listOrderAdditionalNotes(
                           u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-orderUid"_qs))
                .toString();
        } });
    // Producing the PDF takes a request like a creation and returns a result that is converted to
    // text. Printing and mailing the order take the same three identifiers but return nothing, so
    // those closures end with a plain QString() and this one does not.
    calls.push_back({ coreapi::Op::createOrderPdf,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::OrderPDFSchema request {};
            co_return (co_await api.createOrderPdf(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-orderUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::printOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // The same OrderPrintSchema is used again by printOrderReceipt. A change to its fields
            // or defaults thus reaches two operations, one addressed by order and one by receipt.
            wire::OrderPrintSchema request {};
            co_await api.printOrder(
                std::move(request), u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-orderUid"_qs);
            co_return QString();
        } });
    calls.push_back({ coreapi::Op::sendOrderByEmail,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::OrderEmailSchema request {};
            co_await api.sendOrderByEmail(
                std::move(request), u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-orderUid"_qs);
            co_return QString();
        } });
    calls.push_back({ coreapi::Op::getAvailablePaymentMethodsForOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getAvailablePaymentMethodsForOrder(
                           u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-orderUid"_qs))
                .toString();
        } });
    // Although the operation concerns sales orders, neither a store nor an order is passed, just
    // the tenant. The items to change can therefore be named only inside the request, which lets
    // one call cover items without an identifier argument for each.
    calls.push_back(
        { coreapi::Op::updateSalesOrderReservations, QStringList { QStringLiteral("id-tenantUid") },
            QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
                wire::OrderItemsReservationUpdateSchema request {};
                co_await api.updateSalesOrderReservations(std::move(request), u"id-tenantUid"_qs);
                co_return QString();
            } });
    calls.push_back({ coreapi::Op::createOrderSettlement,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // This schema is used twice: here, to create a settlement on an order, and in
            // createPaymentForSettlement, which acts on a settlement that already exists. The
            // number of identifiers tells the calls apart, three here and four there.
            wire::OrderSettlementCreateSchema request {};
            co_return (co_await api.createOrderSettlement(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-orderUid"_qs))
                .toString();
        } });
    // The expected text holds two flags, while the call passes a single bool after the
    // identifiers. At least one of checkStatus and includeDisplayMessages is therefore filled in
    // by the operation without an argument of its own. Both have to stay in the text, in this
    // order. A bool is written as the word true and not as 1.
    calls.push_back({ coreapi::Op::getOrderSettlement,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid"), QStringLiteral("id-settlementUid") },
        QByteArrayLiteral("checkStatus=true&includeDisplayMessages=true"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getOrderSettlement(u"id-tenantUid"_qs, u"id-storeUid"_qs,
                           u"id-orderUid"_qs, u"id-settlementUid"_qs, true))
                .toString();
        } });
    calls.push_back({ coreapi::Op::updateOrderSettlement,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid"), QStringLiteral("id-settlementUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::OrderSettlementUpdateSchema request {};
            co_return (co_await api.updateOrderSettlement(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-orderUid"_qs, u"id-settlementUid"_qs))
                .toString();
        } });
    // The trailing true asks for a forced deletion and appears as forceDelete=true. This is a
    // deletion with a query parameter, so a change to the flag in the call needs the same change
    // in the expected text.
    calls.push_back({ coreapi::Op::deleteOrderSettlement,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid"), QStringLiteral("id-settlementUid") },
        QByteArrayLiteral("forceDelete=true"), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_await api.deleteOrderSettlement(u"id-tenantUid"_qs, u"id-storeUid"_qs,
                u"id-orderUid"_qs, u"id-settlementUid"_qs, true);
            co_return QString();
        } });
    calls.push_back({ coreapi::Op::createPaymentForSettlement,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid"), QStringLiteral("id-settlementUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // The request is of the settlement creation type even though a payment is being
            // created. The neighbouring addPaymentForSettlement takes the same four identifiers
            // but a PaymentCreateRequest, so the request type is the visible difference between
            // two calls with similar names.
            wire::OrderSettlementCreateSchema request {};
            co_return (
                co_await api.createPaymentForSettlement(std::move(request), u"id-tenantUid"_qs,
                    u"id-storeUid"_qs, u"id-orderUid"_qs, u"id-settlementUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::addPaymentForSettlement,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid"), QStringLiteral("id-settlementUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::PaymentCreateRequest request {};
            co_return (co_await api.addPaymentForSettlement(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-orderUid"_qs, u"id-settlementUid"_qs))
                .toString();
        } });
    // Lists the payments of one settlement, so all four identifiers are needed, the settlement
    // last. No paging values are passed, unlike in the tenant-wide searches.
    calls.push_back({ coreapi::Op::listPaymentsForSettlement,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid"), QStringLiteral("id-settlementUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listPaymentsForSettlement(u"id-tenantUid"_qs, u"id-storeUid"_qs,
                           u"id-orderUid"_qs, u"id-settlementUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::createOrderPrePaymentSettlement,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // A prepayment settlement uses SettlementCreateRequestSchema and not the
            // OrderSettlementCreateSchema of createOrderSettlement, although both calls take
            // tenant, store and order. The names are close enough to mix up when editing;
            // createSettlementOnReceipt shares the type used here.
            wire::SettlementCreateRequestSchema request {};
            co_return (co_await api.createOrderPrePaymentSettlement(std::move(request),
                           u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-orderUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::refundOrderPrePaymentSettlement,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // The refund has a request type of its own. It is addressed by the order and not by a
            // settlement identifier, so no fourth identifier belongs in this entry.
            wire::SettlementRefundCreateRequestSchema request {};
            co_return (co_await api.refundOrderPrePaymentSettlement(std::move(request),
                           u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-orderUid"_qs))
                .toString();
        } });
    // Despite the name, no order identifier is passed, only tenant and store. A link to an order
    // can thus be made only through the request, which is at its defaults in this sample.
    calls.push_back({ coreapi::Op::createReceiptOnOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::ReceiptCreateRequestSchema request {};
            co_return (co_await api.createReceiptOnOrder(
                           std::move(request), u"id-tenantUid"_qs, u"id-storeUid"_qs))
                .toString();
        } });
    // From here the third identifier is the receipt and not the order. Receipts are addressed
    // beside orders, directly under the store, so an order identifier does not appear in the
    // receipt entries.
    calls.push_back({ coreapi::Op::getReceipt,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-receiptUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (
                co_await api.getReceipt(u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-receiptUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::deleteReceipt,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-receiptUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_await api.deleteReceipt(u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-receiptUid"_qs);
            co_return QString();
        } });
    // This tenant-wide search passes no page, size or sort values, in contrast to
    // searchOrdersInAllStores, which takes all four. The criteria are in the request alone, so
    // paging arguments cannot simply be copied over from the order search.
    calls.push_back({ coreapi::Op::searchForOrderReceiptsInAllStoresOnTenant,
        QStringList { QStringLiteral("id-tenantUid") }, QByteArrayLiteral(""),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::TenantOrderReceiptSearchSchema request {};
            co_return (co_await api.searchForOrderReceiptsInAllStoresOnTenant(
                           std::move(request), u"id-tenantUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::printOrderReceipt,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-receiptUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::OrderPrintSchema request {};
            // Identifiers and request type match printOrder except that the third identifier names
            // a receipt. Both are plain strings, so only the differing sample text, id-receiptUid
            // against id-orderUid, reveals a mix-up between the two operations.
            co_await api.printOrderReceipt(
                std::move(request), u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-receiptUid"_qs);
            co_return QString();
        } });
    calls.push_back({ coreapi::Op::createSettlementOnReceipt,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-receiptUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::SettlementCreateRequestSchema request {};
            co_return (co_await api.createSettlementOnReceipt(std::move(request),
                           u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-receiptUid"_qs))
                .toString();
        } });
    // Mirrors getOrderSettlement with a receipt in place of the order: the same single bool and
    // the same pair of flags in the query. If the flags or their order change for one of the two
    // operations, check the other entry as well.
    calls.push_back({ coreapi::Op::getSettlementOnReceipt,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-receiptUid"), QStringLiteral("id-settlementUid") },
        QByteArrayLiteral("checkStatus=true&includeDisplayMessages=true"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getSettlementOnReceipt(u"id-tenantUid"_qs, u"id-storeUid"_qs,
                           u"id-receiptUid"_qs, u"id-settlementUid"_qs, true))
                .toString();
        } });
    // The receipt counterpart of deleteOrderSettlement, with the same forceDelete flag taken from
    // the last argument. The settlement identifier stays in fourth place; only the third changes
    // from order to receipt.
    calls.push_back({ coreapi::Op::deleteSettlementOnReceipt,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-receiptUid"), QStringLiteral("id-settlementUid") },
        QByteArrayLiteral("forceDelete=true"), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_await api.deleteSettlementOnReceipt(u"id-tenantUid"_qs, u"id-storeUid"_qs,
                u"id-receiptUid"_qs, u"id-settlementUid"_qs, true);
            co_return QString();
        } });
    calls.push_back({ coreapi::Op::getEhfInvoiceStatus,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-receiptUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getEhfInvoiceStatus(
                           u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-receiptUid"_qs))
                .toString();
        } });
    // Sending the invoice takes the same three identifiers as reading its status and no request
    // object, so the two closures differ only in the method they call. The operation in the entry
    // and the method in the closure have to be changed together, since the compiler does not link
    // them.
    calls.push_back({ coreapi::Op::sendEhfInvoice,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-receiptUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.sendEhfInvoice(
                           u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-receiptUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::createOrderDelivery,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // Creating and updating a delivery use different request types. The creation names
            // only the order; the identifier of the new delivery is first needed by
            // getOrderDelivery and the entries after it.
            wire::OrderDeliveryCreateRequestSchema request {};
            co_return (co_await api.createOrderDelivery(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-orderUid"_qs))
                .toString();
        } });
    // The unusual spelling ForAndOrder occurs both in the enumerator and in the method. Both names
    // are declared elsewhere, so correcting it in this entry alone would stop the code from
    // compiling.
    calls.push_back({ coreapi::Op::listDeliveriesForAndOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listDeliveriesForAndOrder(
                           u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-orderUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::getOrderDelivery,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid"), QStringLiteral("id-deliveryUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getOrderDelivery(u"id-tenantUid"_qs, u"id-storeUid"_qs,
                           u"id-orderUid"_qs, u"id-deliveryUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::updateOrderDelivery,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid"), QStringLiteral("id-deliveryUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::OrderDeliveryUpdateRequestSchema request {};
            co_return (co_await api.updateOrderDelivery(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-orderUid"_qs, u"id-deliveryUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::deleteOrderDelivery,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid"), QStringLiteral("id-deliveryUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // The deletion is addressed through the owning order, with the delivery last. Its
            // result is not used, whereas the calls that read or update a delivery both have a
            // result to convert.
            co_await api.deleteOrderDelivery(
                u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-orderUid"_qs, u"id-deliveryUid"_qs);
            co_return QString();
        } });
    calls.push_back({ coreapi::Op::downloadPackingListForDelivery,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid"), QStringLiteral("id-deliveryUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // The downloaded list goes through the same toString() step as any other result. The
            // closure must return a QString, so a change in the operation's result type is
            // harmless here as long as that type still offers a toString() that gives one.
            co_return (co_await api.downloadPackingListForDelivery(u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-orderUid"_qs, u"id-deliveryUid"_qs))
                .toString();
        } });
    // This is a creation, yet it already takes a delivery identifier as its fourth one. The call
    // builds on an existing delivery, so the usual rule that a creation names only its parent
    // still holds, with the delivery as the parent.
    calls.push_back({ coreapi::Op::createProfraktDeliveryForOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid"), QStringLiteral("id-deliveryUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::OrderProfraktDeliveryRequestSchema request {};
            co_return (
                co_await api.createProfraktDeliveryForOrder(std::move(request), u"id-tenantUid"_qs,
                    u"id-storeUid"_qs, u"id-orderUid"_qs, u"id-deliveryUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::printProfraktLabelForOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid"), QStringLiteral("id-deliveryUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // Printing the label takes no request and returns nothing, so the four identifiers are
            // the only input. printOrder differs in that respect, as it passes a print request.
            co_await api.printProfraktLabelForOrder(
                u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-orderUid"_qs, u"id-deliveryUid"_qs);
            co_return QString();
        } });
    calls.push_back({ coreapi::Op::listOrderDeliveryOptions,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // A listing that nevertheless takes a request, just as listDeliveryServices does with
            // its own type. Other listings, such as listDeliveriesForAndOrder, take identifiers
            // only, so the word list in a name does not say whether a request is needed.
            wire::DeliveryOptionRequestSchema request {};
            co_return (co_await api.listOrderDeliveryOptions(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-orderUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::listDeliveryServices,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::DeliveryServiceRequestSchema request {};
            co_return (co_await api.listDeliveryServices(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-orderUid"_qs))
                .toString();
        } });
    // Delivering is addressed by order item and not by delivery. The four identifiers are thus
    // those of updateOrderItem, and only the request type and the method differ.
    calls.push_back({ coreapi::Op::deliverOrderItem,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid"), QStringLiteral("id-orderItemUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::OrderItemDeliverRequestSchema request {};
            co_return (co_await api.deliverOrderItem(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-orderUid"_qs, u"id-orderItemUid"_qs))
                .toString();
        } });
    // The query holds pageSize=20 although the closure passes no size. The arguments after the
    // tenant are 3, the sort field and the direction, so the 20 has to come from the operation
    // itself. If that built-in size changes, this text changes too, with no change to the call.
    calls.push_back(
        { coreapi::Op::searchForDeliveries, QStringList { QStringLiteral("id-tenantUid") },
            QByteArrayLiteral("pageNumber=3&pageSize=20&sortBy=q-sortBy&sortDirection=DESC"),
            [=](CoreApi &api) -> QCoro::Task<QString> {
                wire::DeliverySearchRequestSchema request {};
                co_return (co_await api.searchForDeliveries(std::move(request), u"id-tenantUid"_qs,
                               3, u"q-sortBy"_qs, u"DESC"_qs))
                    .toString();
            } });
    // The packing list spans several deliveries, so no store, order or delivery is passed. The
    // deliveries can be chosen only through the request, while downloadPackingListForDelivery
    // names its single delivery by identifier.
    calls.push_back({ coreapi::Op::downloadPackingListForSeveralDeliveries,
        QStringList { QStringLiteral("id-tenantUid") }, QByteArrayLiteral(""),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::PostRequestCombinedDeliveriesPackingList request {};
            co_return (co_await api.downloadPackingListForSeveralDeliveries(
                           std::move(request), u"id-tenantUid"_qs))
                .toString();
        } });
    calls.push_back(
        { coreapi::Op::listDeliveryProviders, QStringList { QStringLiteral("id-tenantUid") },
            QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
                co_return (co_await api.listDeliveryProviders(u"id-tenantUid"_qs)).toString();
            } });
    // Delivery providers belong to the tenant, so no store appears in these entries. The
    // identifiers grow by one level at a time: the tenant for the providers, then the provider for
    // its methods, then the method for its timeslots.
    calls.push_back({ coreapi::Op::listDeliveryProviderMethods,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-deliveryProviderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listDeliveryProviderMethods(
                           u"id-tenantUid"_qs, u"id-deliveryProviderUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::listDeliveryProviderMethodTimeslots,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-deliveryProviderUid"),
            QStringLiteral("id-deliveryProviderMethodUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listDeliveryProviderMethodTimeslots(u"id-tenantUid"_qs,
                           u"id-deliveryProviderUid"_qs, u"id-deliveryProviderMethodUid"_qs))
                .toString();
        } });
    // Both bounds use the same instant, so the two values in the query are identical and only the
    // keys differ. Colons are percent-encoded as %3A while hyphens and dots stay as they are. The
    // whole query stands in one literal so that it can be compared byte by byte.
    calls.push_back({ coreapi::Op::listAvailableDeliveryProviderMethodTimeslots,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-deliveryProviderUid"),
            QStringLiteral("id-deliveryProviderMethodUid") },
        QByteArrayLiteral(
            "fromDateTime=2024-06-30T21%3A59%3A59.000Z&toDateTime=2024-06-30T21%3A59%3A59.000Z"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            // Here [=] really copies something, the sample instant, into the closure. A coroutine
            // lambda reads its captures through the closure object and does not move them into its
            // frame, so the entry has to stay alive until the returned task has finished. The
            // CoreApi is held by reference and has to outlive the task as well.
            co_return (co_await api.listAvailableDeliveryProviderMethodTimeslots(u"id-tenantUid"_qs,
                           u"id-deliveryProviderUid"_qs, u"id-deliveryProviderMethodUid"_qs,
                           kInstant, kInstant))
                .toString();
        } });
    calls.push_back({ coreapi::Op::listTills,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listTills(u"id-tenantUid"_qs, u"id-storeUid"_qs)).toString();
        } });
    calls.push_back({ coreapi::Op::getTill,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-tillUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (
                co_await api.getTill(u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-tillUid"_qs))
                .toString();
        } });
    // Reads the status of a till named by the caller, so the till identifier is passed. The
    // ByDeviceInToken operations that follow leave it out; keep the third identifier here and do
    // not add it there.
    calls.push_back({ coreapi::Op::getTillStatus,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-tillUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (
                co_await api.getTillStatus(u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-tillUid"_qs))
                .toString();
        } });
    // No till identifier is passed, only tenant and store. The method name points to the token as
    // the source of the device, and the argument list agrees in that it gives the caller no way to
    // name a till.
    calls.push_back({ coreapi::Op::getTillStatusByDeviceInToken,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (
                co_await api.getTillStatusByDeviceInToken(u"id-tenantUid"_qs, u"id-storeUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::setTillStatusByDeviceInToken,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // The new status travels in the request, while the identifiers are the two used for
            // reading it. Setting returns a result as well, so the closure converts it and does
            // not end with a plain QString().
            wire::TillStatusRequestSchema request {};
            co_return (co_await api.setTillStatusByDeviceInToken(
                           std::move(request), u"id-tenantUid"_qs, u"id-storeUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::openCashdrawer,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-tillUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // The three identifiers are all the input this action takes, and nothing comes back.
            // What a caller can observe through this closure is that the awaited call finished or
            // threw.
            co_await api.openCashdrawer(u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-tillUid"_qs);
            co_return QString();
        } });
    // The cash report is addressed through its till, which makes four identifiers. The same four
    // serve the update and the withdrawal below, so a change in this chain affects three entries.
    calls.push_back({ coreapi::Op::getTillCashreport,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-tillUid"), QStringLiteral("id-cashreportUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getTillCashreport(u"id-tenantUid"_qs, u"id-storeUid"_qs,
                           u"id-tillUid"_qs, u"id-cashreportUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::updateTillCashreport,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-tillUid"), QStringLiteral("id-cashreportUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::CashReportUpdateRequestSchema request {};
            co_return (co_await api.updateTillCashreport(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-tillUid"_qs, u"id-cashreportUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::createTillCashWithdrawal,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-tillUid"), QStringLiteral("id-cashreportUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::CashReportWithdrawalRequestSchema request {};
            // The withdrawal is recorded against an existing cash report, which is why a creation
            // here takes all four identifiers. Unlike most creations in the list it has no result,
            // so the awaited call is not converted.
            co_await api.createTillCashWithdrawal(std::move(request), u"id-tenantUid"_qs,
                u"id-storeUid"_qs, u"id-tillUid"_qs, u"id-cashreportUid"_qs);
            co_return QString();
        } });
    // The third identifier is a card number and not a Uid. Two string values follow it and feed
    // the query in the same order, extensionCode and then cvc. Their sample texts differ in style,
    // W_EXTENSIONCODE and q-cvc, so an exchange of the two would show at once.
    calls.push_back({ coreapi::Op::getGiftcardDetails,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-cardNumber") },
        QByteArrayLiteral("extensionCode=W_EXTENSIONCODE&cvc=q-cvc"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getGiftcardDetails(u"id-tenantUid"_qs, u"id-storeUid"_qs,
                           u"id-cardNumber"_qs, u"W_EXTENSIONCODE"_qs, u"q-cvc"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::updateGiftcardDetails,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-cardNumber") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // The update sends its data in the request and passes just the three identifiers. The
            // extension code and cvc that getGiftcardDetails takes as arguments have no place in
            // this call.
            wire::GiftcardUpdateRequest request {};
            co_return (co_await api.updateGiftcardDetails(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-cardNumber"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::sendNotification,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::GeneralNotificationRequestSchema request {};
            // Sending a notification returns a result to convert, whereas sendOrderByEmail and
            // sendPurchaseOrderEmail return nothing. Check the return type of a send operation
            // before copying the shape of another entry.
            co_return (co_await api.sendNotification(
                           std::move(request), u"id-tenantUid"_qs, u"id-storeUid"_qs))
                .toString();
        } });
    // Two of the four query values have no argument behind them: the closure passes page 3 and the
    // sort field, while pageSize=20 and sortDirection=DESC come from the operation.
    // searchForDeliveries expects the same text but does take the direction as an argument, so the
    // two calls are not interchangeable.
    calls.push_back(
        { coreapi::Op::searchNotifications, QStringList { QStringLiteral("id-tenantUid") },
            QByteArrayLiteral("pageNumber=3&pageSize=20&sortBy=q-sortBy&sortDirection=DESC"),
            [=](CoreApi &api) -> QCoro::Task<QString> {
                wire::NotificationSearchSchema request {};
                co_return (co_await api.searchNotifications(
                               std::move(request), u"id-tenantUid"_qs, 3, u"q-sortBy"_qs))
                    .toString();
            } });
    calls.push_back({ coreapi::Op::listConsents, QStringList { QStringLiteral("id-tenantUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listConsents(u"id-tenantUid"_qs)).toString();
        } });
    // The consent type is a query value, not one of the identifiers, and is passed after them.
    // Asking for consent, in the next entry, has no such argument; there the details can go only
    // into the request.
    calls.push_back({ coreapi::Op::getCustomerConsentStatusOnOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid") },
        QByteArrayLiteral("orderConsentType=W_ORDERCONSENTTYPE"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getCustomerConsentStatusOnOrder(u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-orderUid"_qs, u"W_ORDERCONSENTTYPE"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::askCustomerForConsentOnOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::OrderConsentRequestSchema request {};
            // Asking for consent returns nothing, so the outcome cannot be taken from this call.
            // Reading the status is the separate operation getCustomerConsentStatusOnOrder, which
            // does return a result.
            co_await api.askCustomerForConsentOnOrder(
                std::move(request), u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-orderUid"_qs);
            co_return QString();
        } });
    // The sort field comes before the filter, in the call and in the query alike. In listBrands,
    // listPricelists and listSuppliers the filter comes first, so the order has to be taken from
    // each operation and cannot be assumed.
    calls.push_back({ coreapi::Op::listReasons, QStringList { QStringLiteral("id-tenantUid") },
        QByteArrayLiteral("sortBy=q-sortBy&reasonType=W_REASONTYPE"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (
                co_await api.listReasons(u"id-tenantUid"_qs, u"q-sortBy"_qs, u"W_REASONTYPE"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::listHandlings, QStringList { QStringLiteral("id-tenantUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listHandlings(u"id-tenantUid"_qs)).toString();
        } });
    // Handlings exist on two levels: listHandlings needs only the tenant, while a handling on an
    // order needs store and order as well. Creating one names the order, and the update and
    // deletion below add the handling's own identifier.
    calls.push_back({ coreapi::Op::createOrderHandling,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::OrderHandlingCreateRequestSchema request {};
            co_return (co_await api.createOrderHandling(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-orderUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::updateOrderHandling,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid"), QStringLiteral("id-handlingUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::OrderHandlingUpdateRequestSchema request {};
            co_return (co_await api.updateOrderHandling(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-orderUid"_qs, u"id-handlingUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::deleteOrderHandling,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-orderUid"), QStringLiteral("id-handlingUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // Addresses the handling through its order, as the update does, but takes no request
            // and returns nothing. The four identifiers must match those listed for the entry,
            // since the closure repeats them as separate literals.
            co_await api.deleteOrderHandling(
                u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-orderUid"_qs, u"id-handlingUid"_qs);
            co_return QString();
        } });
    calls.push_back(
        { coreapi::Op::listTransactionTemplates, QStringList { QStringLiteral("id-tenantUid") },
            QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
                co_return (co_await api.listTransactionTemplates(u"id-tenantUid"_qs)).toString();
            } });
    // Templates sit directly under the tenant, so two identifiers are enough to fetch one. The
    // listing above takes the tenant alone, without paging or sort values.
    calls.push_back({ coreapi::Op::getTransactionTemplate,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-templateUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (
                co_await api.getTransactionTemplate(u"id-tenantUid"_qs, u"id-templateUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::getAccountingConfigCustomer,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-customerUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getAccountingConfigCustomer(
                           u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-customerUid"_qs))
                .toString();
        } });
    // Takes exactly the same identifiers as getAccountingConfigCustomer. The two entries can be
    // told apart only by the operation and the method, so both have to be changed when one entry
    // is copied from the other.
    calls.push_back({ coreapi::Op::getAccountingConfigCustomerFull,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-customerUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getAccountingConfigCustomerFull(
                           u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-customerUid"_qs))
                .toString();
        } });
    // There is one update for the two ways of reading this configuration. The store is part of the
    // address here, although the customer entries that follow reach a customer through the tenant
    // alone.
    calls.push_back({ coreapi::Op::updateAccountingConfigCustomer,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-customerUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::AccountingConfigsCustomerSchema request {};
            co_return (co_await api.updateAccountingConfigCustomer(std::move(request),
                           u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-customerUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::getCustomer,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-customerUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getCustomer(u"id-tenantUid"_qs, u"id-customerUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::createCustomer, QStringList { QStringLiteral("id-tenantUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // Creating and updating a customer use separate request types. Only the tenant is
            // passed on creation; the customer's identifier first appears in the update and is
            // passed after the tenant.
            wire::CustomerCreateSchema request {};
            co_return (co_await api.createCustomer(std::move(request), u"id-tenantUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::updateCustomer,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-customerUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::CustomerUpdateSchema request {};
            co_return (co_await api.updateCustomer(
                           std::move(request), u"id-tenantUid"_qs, u"id-customerUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::deleteCustomer,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-customerUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_await api.deleteCustomer(u"id-tenantUid"_qs, u"id-customerUid"_qs);
            co_return QString();
        } });
    // Three paging values are passed and three are expected. This search has no sort direction,
    // unlike searchOrdersInAllStores, so adding sortDirection to the text would describe a
    // parameter that the call has no argument for.
    calls.push_back({ coreapi::Op::searchCustomers, QStringList { QStringLiteral("id-tenantUid") },
        QByteArrayLiteral("pageNumber=3&pageSize=25&sortBy=q-sortBy"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::CustomerSearchSchema request {};
            co_return (co_await api.searchCustomers(
                           std::move(request), u"id-tenantUid"_qs, 3, 25, u"q-sortBy"_qs))
                .toString();
        } });
    // Uses the same request type as searchCustomers but takes one number less. The internal search
    // passes 3 and 25 and expects pageSize=25; this one passes only 3 and expects pageSize=20,
    // which the operation supplies itself. Copying the expected text between the two entries would
    // make one of them wrong.
    calls.push_back(
        { coreapi::Op::searchCustomersExternal, QStringList { QStringLiteral("id-tenantUid") },
            QByteArrayLiteral("pageNumber=3&pageSize=20&sortBy=q-sortBy"),
            [=](CoreApi &api) -> QCoro::Task<QString> {
                wire::CustomerSearchSchema request {};
                co_return (co_await api.searchCustomersExternal(
                               std::move(request), u"id-tenantUid"_qs, 3, u"q-sortBy"_qs))
                    .toString();
            } });
    calls.push_back({ coreapi::Op::getCustomerLoyaltyPoints,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-customerUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (
                co_await api.getCustomerLoyaltyPoints(u"id-tenantUid"_qs, u"id-customerUid"_qs))
                .toString();
        } });
    // Three identifiers from three levels: the tenant, the customer and the consent being changed.
    // The consent is named by identifier, so the request needs to carry only the change itself.
    calls.push_back({ coreapi::Op::addConsentChangeForCustomer,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-customerUid"),
            QStringLiteral("id-consentUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::CustomerConsentChangeSchema request {};
            co_return (co_await api.addConsentChangeForCustomer(std::move(request),
                           u"id-tenantUid"_qs, u"id-customerUid"_qs, u"id-consentUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::createCustomerExtension,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-customerUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // An extension is attached to an existing customer, which is why a creation already
            // takes the customer's identifier. createCustomerContactExtension does the same one
            // level deeper, with a request type of its own.
            wire::CustomerExtensionRequestSchema request {};
            co_return (co_await api.createCustomerExtension(
                           std::move(request), u"id-tenantUid"_qs, u"id-customerUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::listCustomerContact,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-customerUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listCustomerContact(u"id-tenantUid"_qs, u"id-customerUid"_qs))
                .toString();
        } });
    // A contact is reached through its customer. The listing and the creation stop at the
    // customer, and reading, updating, deleting and extending a contact add the contact as the
    // third identifier.
    calls.push_back({ coreapi::Op::getCustomerContact,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-customerUid"),
            QStringLiteral("id-contactUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getCustomerContact(
                           u"id-tenantUid"_qs, u"id-customerUid"_qs, u"id-contactUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::createCustomerContact,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-customerUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::CustomerContactCreateRequestSchema request {};
            co_return (co_await api.createCustomerContact(
                           std::move(request), u"id-tenantUid"_qs, u"id-customerUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::updateCustomerContact,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-customerUid"),
            QStringLiteral("id-contactUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::CustomerContactUpdateRequestSchema request {};
            // All three identifiers follow the request as separate string arguments, so customer
            // and contact could be exchanged without a compile error. The sample texts
            // id-customerUid and id-contactUid make such an exchange visible.
            co_return (co_await api.updateCustomerContact(std::move(request), u"id-tenantUid"_qs,
                           u"id-customerUid"_qs, u"id-contactUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::deleteCustomerContact,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-customerUid"),
            QStringLiteral("id-contactUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_await api.deleteCustomerContact(
                u"id-tenantUid"_qs, u"id-customerUid"_qs, u"id-contactUid"_qs);
            co_return QString();
        } });
    calls.push_back({ coreapi::Op::createCustomerContactExtension,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-customerUid"),
            QStringLiteral("id-contactUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // This type differs from the CustomerExtensionRequestSchema used for a customer by a
            // single word in its name. The compiler catches a mix-up here, because the operation
            // is called with an object of this type.
            wire::CustomerContactExtensionRequestSchema request {};
            co_return (co_await api.createCustomerContactExtension(std::move(request),
                           u"id-tenantUid"_qs, u"id-customerUid"_qs, u"id-contactUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::createCustomerAddress,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-customerUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::CustomerAddressCreateRequestSchema request {};
            co_return (co_await api.createCustomerAddress(
                           std::move(request), u"id-tenantUid"_qs, u"id-customerUid"_qs))
                .toString();
        } });
    // Addresses follow the same scheme as contacts, with the address as the third identifier. In
    // this list they can be created, updated and deleted, but no entry reads an address by itself.
    calls.push_back({ coreapi::Op::updateCustomerAddress,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-customerUid"),
            QStringLiteral("id-addressUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::CustomerAddressUpdateRequestSchema request {};
            co_return (co_await api.updateCustomerAddress(std::move(request), u"id-tenantUid"_qs,
                           u"id-customerUid"_qs, u"id-addressUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::deleteCustomerAddress,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-customerUid"),
            QStringLiteral("id-addressUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_await api.deleteCustomerAddress(
                u"id-tenantUid"_qs, u"id-customerUid"_qs, u"id-addressUid"_qs);
            co_return QString();
        } });
    // All four paging values are passed as arguments and there is no request.
    // searchOrdersInAllStores expects the same query text but also takes a request, so equal
    // queries do not mean equal argument lists.
    calls.push_back(
        { coreapi::Op::listCustomerGroups, QStringList { QStringLiteral("id-tenantUid") },
            QByteArrayLiteral("pageNumber=3&pageSize=25&sortBy=q-sortBy&sortDirection=DESC"),
            [=](CoreApi &api) -> QCoro::Task<QString> {
                co_return (co_await api.listCustomerGroups(
                               u"id-tenantUid"_qs, 3, 25, u"q-sortBy"_qs, u"DESC"_qs))
                    .toString();
            } });
    calls.push_back({ coreapi::Op::getCustomerGroup,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-customerGroupUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getCustomerGroup(u"id-tenantUid"_qs, u"id-customerGroupUid"_qs))
                .toString();
        } });
    calls.push_back(
        { coreapi::Op::createCustomerGroup, QStringList { QStringLiteral("id-tenantUid") },
            QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
                wire::CustomerGroupCreateRequest request {};
                co_return (co_await api.createCustomerGroup(std::move(request), u"id-tenantUid"_qs))
                    .toString();
            } });
    // The update takes the request first, then the tenant and the group. The group's members are
    // not handled through this identifier pair alone: updateCustomerGroupCustomers uses the same
    // pair with another request type.
    calls.push_back({ coreapi::Op::updateCustomerGroup,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-customerGroupUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::CustomerGroupUpdateRequest request {};
            co_return (co_await api.updateCustomerGroup(
                           std::move(request), u"id-tenantUid"_qs, u"id-customerGroupUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::deleteCustomerGroup,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-customerGroupUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_await api.deleteCustomerGroup(u"id-tenantUid"_qs, u"id-customerGroupUid"_qs);
            co_return QString();
        } });
    // Lists the members of a group with page, size and sort field, but without the sort direction
    // that listCustomerGroups takes. The five arguments mix strings and integers: two identifiers,
    // 3, 25 and then the sort field.
    calls.push_back({ coreapi::Op::listCustomerGroupCustomers,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-customerGroupUid") },
        QByteArrayLiteral("pageNumber=3&pageSize=25&sortBy=q-sortBy"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listCustomerGroupCustomers(
                           u"id-tenantUid"_qs, u"id-customerGroupUid"_qs, 3, 25, u"q-sortBy"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::updateCustomerGroupCustomers,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-customerGroupUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::CustomerGroupCustomersUpdateRequest request {};
            // Changing the members returns nothing, although updateCustomerGroup, addressed by the
            // same two identifiers, does return a result. To see the new members a caller has to
            // use listCustomerGroupCustomers.
            co_await api.updateCustomerGroupCustomers(
                std::move(request), u"id-tenantUid"_qs, u"id-customerGroupUid"_qs);
            co_return QString();
        } });
    calls.push_back({ coreapi::Op::searchProducts, QStringList { QStringLiteral("id-tenantUid") },
        QByteArrayLiteral("pageNumber=3&pageSize=25&sortBy=q-sortBy"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::ProductSearchSchema request {};
            co_return (co_await api.searchProducts(
                           std::move(request), u"id-tenantUid"_qs, 3, 25, u"q-sortBy"_qs))
                .toString();
        } });
    // The call ends with 3 and 25 and passes no sort field, yet sortBy=name is expected, so the
    // operation always adds that value to this call. The tenant-wide searchProducts does take a
    // sort field, which is why its text has the sample q-sortBy instead.
    calls.push_back({ coreapi::Op::searchProductsForStore,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid") },
        QByteArrayLiteral("pageNumber=3&pageSize=25&sortBy=name"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::StoreProductSearchSchema request {};
            co_return (co_await api.searchProductsForStore(
                           std::move(request), u"id-tenantUid"_qs, u"id-storeUid"_qs, 3, 25))
                .toString();
        } });
    calls.push_back({ coreapi::Op::getProductForStore,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-productUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getProductForStore(
                           u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-productUid"_qs))
                .toString();
        } });
    // Expects the same query as listOrderItemAddOns, though the call is addressed by tenant and
    // product and not by an order item. The link type is the last argument in both, right after
    // the identifiers.
    calls.push_back({ coreapi::Op::listProductAddons,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-productUid") },
        QByteArrayLiteral("productLinkType=W_PRODUCTLINKTYPE"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listProductAddons(
                           u"id-tenantUid"_qs, u"id-productUid"_qs, u"W_PRODUCTLINKTYPE"_qs))
                .toString();
        } });
    // Only the direction is passed. The sort field position comes from the operation, so of the
    // two values in the query just DESC can be changed from this closure.
    calls.push_back({ coreapi::Op::listProductPackageSlots,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-productUid") },
        QByteArrayLiteral("sortBy=position&sortDirection=DESC"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listProductPackageSlots(
                           u"id-tenantUid"_qs, u"id-productUid"_qs, u"DESC"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::listProductMedia,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-productUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listProductMedia(u"id-tenantUid"_qs, u"id-productUid"_qs))
                .toString();
        } });
    // Takes a product identifier and a barcode print request and returns nothing. The plural in
    // the name does not mean a list of identifiers; one product is passed.
    calls.push_back({ coreapi::Op::printProducts,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-productUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::ProductBarcodePrintSchema request {};
            co_await api.printProducts(std::move(request), u"id-tenantUid"_qs, u"id-productUid"_qs);
            co_return QString();
        } });
    // The closure passes only the page number 3, so pageSize=500 is set by the operation. The size
    // differs from one operation to another, 20 in some and 500 here, so it has to be looked up
    // for each.
    calls.push_back({ coreapi::Op::listProductGroups,
        QStringList { QStringLiteral("id-tenantUid") },
        QByteArrayLiteral("pageNumber=3&pageSize=500"), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listProductGroups(u"id-tenantUid"_qs, 3)).toString();
        } });
    // The store is a query value here and not an identifier, which the prefix shows: q-storeUid
    // for a value in the query, id-storeUid for one in the identifier list. The two texts differ
    // so that a store passed in the wrong role is noticed.
    calls.push_back({ coreapi::Op::getCategory,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-categoryUid") },
        QByteArrayLiteral("storeUid=q-storeUid"), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getCategory(
                           u"id-tenantUid"_qs, u"id-categoryUid"_qs, u"q-storeUid"_qs))
                .toString();
        } });
    // The name filter comes first, in the call and in the query, followed by the four paging
    // values. Several of the arguments are strings, and each sample value repeats the name of its
    // key, so brandName=q-brandName can be checked by eye.
    calls.push_back({ coreapi::Op::listBrands, QStringList { QStringLiteral("id-tenantUid") },
        QByteArrayLiteral(
            "brandName=q-brandName&pageNumber=3&pageSize=25&sortBy=q-sortBy&sortDirection=DESC"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listBrands(u"id-tenantUid"_qs, u"q-brandName"_qs, 3, 25,
                           u"q-sortBy"_qs, u"DESC"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::createAsset, QStringList { QStringLiteral("id-tenantUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::AssetCreateRequestSchema request {};
            co_return (co_await api.createAsset(std::move(request), u"id-tenantUid"_qs)).toString();
        } });
    // Assets have an entry for creation and one for deletion in this list, both directly under the
    // tenant. The deletion returns nothing, while the creation returns a result to convert.
    calls.push_back({ coreapi::Op::deleteAsset,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-assetUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_await api.deleteAsset(u"id-tenantUid"_qs, u"id-assetUid"_qs);
            co_return QString();
        } });
    // Like listBrands, the filter precedes the paging values, but there is no sort direction here.
    // The expected text therefore ends with the sort field, and the call ends with it too.
    calls.push_back({ coreapi::Op::listPricelists, QStringList { QStringLiteral("id-tenantUid") },
        QByteArrayLiteral("pricelistName=q-pricelistName&pageNumber=3&pageSize=25&sortBy=q-sortBy"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listPricelists(
                           u"id-tenantUid"_qs, u"q-pricelistName"_qs, 3, 25, u"q-sortBy"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::getPricelist,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-pricelistUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getPricelist(u"id-tenantUid"_qs, u"id-pricelistUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::createPricelist, QStringList { QStringLiteral("id-tenantUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::PricelistCreateRequestSchema request {};
            co_return (co_await api.createPricelist(std::move(request), u"id-tenantUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::updatePricelist,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-pricelistUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // Creating and updating a price list use separate request types, and the update adds
            // the identifier of the list. That same pair of identifiers, tenant and price list,
            // also addresses the prices in the entries below.
            wire::PricelistUpdateRequestSchema request {};
            co_return (co_await api.updatePricelist(
                           std::move(request), u"id-tenantUid"_qs, u"id-pricelistUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::deletePricelist,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-pricelistUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_await api.deletePricelist(u"id-tenantUid"_qs, u"id-pricelistUid"_qs);
            co_return QString();
        } });
    // No paging value is passed at all, but the query still carries pageSize=9999, which the
    // operation adds on its own. There is also no page number in the text. searchForPrices is the
    // operation on the same price list that does take a page.
    calls.push_back({ coreapi::Op::listPrice,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-pricelistUid") },
        QByteArrayLiteral("pageSize=9999"), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listPrice(u"id-tenantUid"_qs, u"id-pricelistUid"_qs))
                .toString();
        } });
    // The closure passes the page, the sort field and the direction; pageSize=20 is filled in by
    // the operation and stands between them in the text. So argument 3 becomes pageNumber=3, and
    // the next argument, the sort field, lands in the third query position and not in the second.
    calls.push_back({ coreapi::Op::searchForPrices,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-pricelistUid") },
        QByteArrayLiteral("pageNumber=3&pageSize=20&sortBy=q-sortBy&sortDirection=DESC"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::PriceSearchRequest request {};
            co_return (co_await api.searchForPrices(std::move(request), u"id-tenantUid"_qs,
                           u"id-pricelistUid"_qs, 3, u"q-sortBy"_qs, u"DESC"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::createPrice,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-pricelistUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::PriceCreateSchema request {};
            co_return (co_await api.createPrice(
                           std::move(request), u"id-tenantUid"_qs, u"id-pricelistUid"_qs))
                .toString();
        } });
    // Batch and single creation take the same two identifiers and differ in the request type:
    // PriceBatchRequestSchema here, PriceCreateSchema above. Neither needs a product identifier as
    // an argument.
    calls.push_back({ coreapi::Op::batchCreatePrices,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-pricelistUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::PriceBatchRequestSchema request {};
            co_return (co_await api.batchCreatePrices(
                           std::move(request), u"id-tenantUid"_qs, u"id-pricelistUid"_qs))
                .toString();
        } });
    // A tenant-wide search without paging arguments, like the receipt search and unlike the
    // product and customer searches. Its criteria can be carried only by the request.
    calls.push_back(
        { coreapi::Op::searchForCampaigns, QStringList { QStringLiteral("id-tenantUid") },
            QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
                wire::CampaignSearchRequestSchema request {};
                co_return (co_await api.searchForCampaigns(std::move(request), u"id-tenantUid"_qs))
                    .toString();
            } });
    calls.push_back({ coreapi::Op::getCampaign,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-campaignUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getCampaign(u"id-tenantUid"_qs, u"id-campaignUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::createCampaign, QStringList { QStringLiteral("id-tenantUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::CampaignCreateRequestSchema request {};
            co_return (co_await api.createCampaign(std::move(request), u"id-tenantUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::updateCampaign,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-campaignUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // Campaigns have separate types for searching, creating, updating and selecting. The
            // update and setSelectionsOnCampaign take the same two identifiers, so the request
            // type is what distinguishes these two calls to the compiler.
            wire::CampaignUpdateRequestSchema request {};
            co_return (co_await api.updateCampaign(
                           std::move(request), u"id-tenantUid"_qs, u"id-campaignUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::deleteCampaign,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-campaignUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_await api.deleteCampaign(u"id-tenantUid"_qs, u"id-campaignUid"_qs);
            co_return QString();
        } });
    // Sets what a campaign applies to through an operation of its own, beside the general update.
    // It returns a result, so the closure converts it, whereas the deletion just above ends with
    // QString().
    calls.push_back({ coreapi::Op::setSelectionsOnCampaign,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-campaignUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::CampaignSelectionRequestSchema request {};
            co_return (co_await api.setSelectionsOnCampaign(
                           std::move(request), u"id-tenantUid"_qs, u"id-campaignUid"_qs))
                .toString();
        } });
    // Takes a page and a size but no sort values, so the query ends after pageSize=25. The 25 is
    // passed by the closure and is not a size built into the operation.
    calls.push_back({ coreapi::Op::listWarehouses,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid") },
        QByteArrayLiteral("pageNumber=3&pageSize=25"), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listWarehouses(u"id-tenantUid"_qs, u"id-storeUid"_qs, 3, 25))
                .toString();
        } });
    calls.push_back({ coreapi::Op::getWarehouse,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-warehouseUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getWarehouse(
                           u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-warehouseUid"_qs))
                .toString();
        } });
    // The role is a query value after the two identifiers, with the capital W_ form also used for
    // link, consent and reason types. No warehouse identifier is passed, so the listing is not
    // limited to one warehouse by an argument.
    calls.push_back({ coreapi::Op::listWarehouseAccess,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid") },
        QByteArrayLiteral("warehouseRole=W_WAREHOUSEROLE"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listWarehouseAccess(
                           u"id-tenantUid"_qs, u"id-storeUid"_qs, u"W_WAREHOUSEROLE"_qs))
                .toString();
        } });
    // The warehouse is a query value here, q-warehouseUid, while the product is the last
    // identifier. In the next entry the warehouse moves into the identifiers. The same thing is
    // thus passed in two different roles by two similar operations.
    calls.push_back({ coreapi::Op::listStockForStore,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-productUid") },
        QByteArrayLiteral("warehouseUid=q-warehouseUid"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listStockForStore(u"id-tenantUid"_qs, u"id-storeUid"_qs,
                           u"id-productUid"_qs, u"q-warehouseUid"_qs))
                .toString();
        } });
    // The warehouse comes before the product, both in the list and in the call. The stock
    // operations below keep this order, and since both arguments are strings, the order is not
    // checked by the compiler.
    calls.push_back({ coreapi::Op::getStockForProductInWarehouse,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-warehouseUid"), QStringLiteral("id-productUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getStockForProductInWarehouse(u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-warehouseUid"_qs, u"id-productUid"_qs))
                .toString();
        } });
    // Covers many products and locations in one call, so the tenant is the only identifier.
    // Products and places can be chosen only through the request, in contrast to
    // getStockForProductInWarehouse, which names one of each.
    calls.push_back({ coreapi::Op::getStockListForProductsAndLocations,
        QStringList { QStringLiteral("id-tenantUid") }, QByteArrayLiteral(""),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::ProductSearchStockRequestSchema request {};
            co_return (co_await api.getStockListForProductsAndLocations(
                           std::move(request), u"id-tenantUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::setProductWarehouseStock,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-warehouseUid"), QStringLiteral("id-productUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::AdjustStockRequestSchema request {};
            co_return (co_await api.setProductWarehouseStock(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-warehouseUid"_qs, u"id-productUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::moveProductWarehouseStock,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-warehouseUid"), QStringLiteral("id-productUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // Moving stock takes the same four identifiers as setting it. They name just one
            // warehouse, so the other side of the move has no argument and can be given only in
            // the request. The request type is what separates the two calls.
            wire::MoveStockRequestSchema request {};
            co_return (
                co_await api.moveProductWarehouseStock(std::move(request), u"id-tenantUid"_qs,
                    u"id-storeUid"_qs, u"id-warehouseUid"_qs, u"id-productUid"_qs))
                .toString();
        } });
    // Two values are built into the operation: pageSize=100 and sortBy=serialnumber. The closure
    // passes the page and the direction, so 3 and DESC end up in the first and last place of the
    // query, with the fixed values between them.
    calls.push_back({ coreapi::Op::listSerialNumbersForProductInWarehouse,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-warehouseUid"), QStringLiteral("id-productUid") },
        QByteArrayLiteral("pageNumber=3&pageSize=100&sortBy=serialnumber&sortDirection=DESC"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (
                co_await api.listSerialNumbersForProductInWarehouse(u"id-tenantUid"_qs,
                    u"id-storeUid"_qs, u"id-warehouseUid"_qs, u"id-productUid"_qs, 3, u"DESC"_qs))
                .toString();
        } });
    // The longest identifier list here: the serial number follows the product as a fifth
    // identifier. It is data entered in the identifier position, like the card number in
    // getGiftcardDetails, while the availability type goes into the query.
    calls.push_back({ coreapi::Op::checkAvailableSerial,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-warehouseUid"), QStringLiteral("id-productUid"),
            QStringLiteral("id-serialNumber") },
        QByteArrayLiteral("availabilityType=W_AVAILABILITYTYPE"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            // The check returns no value that could be read as yes or no. The closure can report
            // only that the call came to an end, so a caller must not take the null string it
            // returns for a negative answer.
            co_await api.checkAvailableSerial(u"id-tenantUid"_qs, u"id-storeUid"_qs,
                u"id-warehouseUid"_qs, u"id-productUid"_qs, u"id-serialNumber"_qs,
                u"W_AVAILABILITYTYPE"_qs);
            co_return QString();
        } });
    // Takes a request as well as page, size and direction. The sort field createdAt is fixed by
    // the operation, so it has to stay in the expected text even though no argument mentions it.
    calls.push_back({ coreapi::Op::listWarehouseStockHistory,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid") },
        QByteArrayLiteral("pageNumber=3&pageSize=25&sortBy=createdAt&sortDirection=DESC"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::WarehouseStockLogRequestSchema request {};
            co_return (co_await api.listWarehouseStockHistory(std::move(request),
                           u"id-tenantUid"_qs, u"id-storeUid"_qs, 3, 25, u"DESC"_qs))
                .toString();
        } });
    // The narrower history, for one product in one warehouse. It takes a different request type
    // from listWarehouseStockHistory and no direction, and its query has no sort values, so
    // neither the call nor the text can be copied from the entry above.
    calls.push_back({ coreapi::Op::listWarehouseProductStockHistory,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-warehouseUid"), QStringLiteral("id-productUid") },
        QByteArrayLiteral("pageNumber=3&pageSize=25"), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::StockLogSearchRequestSchema request {};
            co_return (co_await api.listWarehouseProductStockHistory(std::move(request),
                           u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-warehouseUid"_qs,
                           u"id-productUid"_qs, 3, 25))
                .toString();
        } });
    calls.push_back(
        { coreapi::Op::searchPurchaseOrders, QStringList { QStringLiteral("id-tenantUid") },
            QByteArrayLiteral("pageNumber=3&pageSize=25&sortBy=q-sortBy&sortDirection=DESC"),
            [=](CoreApi &api) -> QCoro::Task<QString> {
                wire::TenantPurchaseOrderSearchSchema request {};
                // The arguments after the tenant map one to one onto the query: 3, 25, q-sortBy,
                // DESC. As no value is supplied by the operation, each part of the expected text
                // can be traced to a literal in this call.
                co_return (co_await api.searchPurchaseOrders(std::move(request), u"id-tenantUid"_qs,
                               3, 25, u"q-sortBy"_qs, u"DESC"_qs))
                    .toString();
            } });
    calls.push_back({ coreapi::Op::getPurchaseOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-purchaseOrderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getPurchaseOrder(
                           u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-purchaseOrderUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::createPurchaseOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::PurchaseOrderCreateSchema request {};
            co_return (co_await api.createPurchaseOrder(
                           std::move(request), u"id-tenantUid"_qs, u"id-storeUid"_qs))
                .toString();
        } });
    // Purchase orders are addressed under a store, although the search above covers the whole
    // tenant. Creation uses tenant and store, and reading, updating and deleting add the purchase
    // order as the third identifier.
    calls.push_back({ coreapi::Op::updatePurchaseOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-purchaseOrderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::PurchaseOrderUpdateSchema request {};
            co_return (co_await api.updatePurchaseOrder(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-purchaseOrderUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::deletePurchaseOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-purchaseOrderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_await api.deletePurchaseOrder(
                u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-purchaseOrderUid"_qs);
            co_return QString();
        } });
    calls.push_back({ coreapi::Op::addPurchaseOrderItem,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-purchaseOrderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::PurchaseOrderItemCreateSchema request {};
            co_return (co_await api.addPurchaseOrderItem(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-purchaseOrderUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::updatePurchaseOrderItem,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-purchaseOrderUid"), QStringLiteral("id-purchaseOrderItemUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // Items of a purchase order have their own update type, separate from the creation
            // type above. The update passes both the purchase order and the item, whose sample
            // texts differ only in the word Item, so read them closely when editing.
            wire::PurchaseOrderItemUpdateSchema request {};
            co_return (
                co_await api.updatePurchaseOrderItem(std::move(request), u"id-tenantUid"_qs,
                    u"id-storeUid"_qs, u"id-purchaseOrderUid"_qs, u"id-purchaseOrderItemUid"_qs))
                .toString();
        } });
    // Removing an item returns a result that is converted, as deleteOrderItem does for sales
    // orders. Deleting the whole purchase order returns nothing, so these two closures have to
    // keep their different endings.
    calls.push_back({ coreapi::Op::removePurchaseOrderItem,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-purchaseOrderUid"), QStringLiteral("id-purchaseOrderItemUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.removePurchaseOrderItem(u"id-tenantUid"_qs, u"id-storeUid"_qs,
                           u"id-purchaseOrderUid"_qs, u"id-purchaseOrderItemUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::sendPurchaseOrderEmail,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-purchaseOrderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // Purchase orders have an email request type of their own. The
            // EmailNotificationRequestSchema used for receivements and RMA orders is a different
            // type and does not belong in this call.
            wire::PurchaseOrderEmailNotificationRequestSchema request {};
            co_await api.sendPurchaseOrderEmail(std::move(request), u"id-tenantUid"_qs,
                u"id-storeUid"_qs, u"id-purchaseOrderUid"_qs);
            co_return QString();
        } });
    calls.push_back({ coreapi::Op::getPurchaseOrderAsPdf,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-purchaseOrderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getPurchaseOrderAsPdf(
                           u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-purchaseOrderUid"_qs))
                .toString();
        } });
    // The number 3 is the only paging argument, and pageSize=20 comes from the operation. The
    // request type PurchaseRequestRequest is shared with the next entry, which lists by orders, so
    // a change to it touches both.
    calls.push_back({ coreapi::Op::listPurchaseRequests,
        QStringList { QStringLiteral("id-tenantUid") },
        QByteArrayLiteral("pageNumber=3&pageSize=20"), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::PurchaseRequestRequest request {};
            co_return (co_await api.listPurchaseRequests(std::move(request), u"id-tenantUid"_qs, 3))
                .toString();
        } });
    calls.push_back({ coreapi::Op::listPurchaseRequestsByOrders,
        QStringList { QStringLiteral("id-tenantUid") },
        QByteArrayLiteral("pageNumber=3&pageSize=20"), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::PurchaseRequestRequest request {};
            co_return (co_await api.listPurchaseRequestsByOrders(
                           std::move(request), u"id-tenantUid"_qs, 3))
                .toString();
        } });
    // The query is written as adjacent literals that the compiler joins without a separator. The
    // status value is split across a break: B_ ends one piece and C begins the next, giving
    // status=A%2CB_C. Adding a space or line break inside the quotes would become part of the
    // expected text.
    calls.push_back({ coreapi::Op::listReceivements,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid") },
        QByteArrayLiteral("receivementProductUid=q-receivementProductUid&"
                          "receivementPurchaseOrderUid=q-receivementPurchaseOrderUid&status=A%2CB_"
                          "C&pageNumber=3&pageSize=25&sortBy=q-sortBy&sortDirection=DESC"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            // The status filter is a list of two values, A and B_C, so that joining can be seen.
            // They become one parameter with a comma between them, and the comma is
            // percent-encoded: A,B_C turns into A%2CB_C. The underscore stays as it is. The
            // parentheses keep the built-up list together as a single argument.
            co_return (co_await api.listReceivements(u"id-tenantUid"_qs, u"id-storeUid"_qs,
                           u"q-receivementProductUid"_qs, u"q-receivementPurchaseOrderUid"_qs,
                           (QStringList(u"A"_qs) << u"B_C"_qs), 3, 25, u"q-sortBy"_qs, u"DESC"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::getReceivement,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-receivementUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getReceivement(
                           u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-receivementUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::createReceivement,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // Creating and updating a receivement use separate request types. The creation takes
            // no receivement and also no purchase order as an argument, so a link to a purchase
            // order can be expressed only in the request.
            wire::ReceivementCreateRequestSchema request {};
            co_return (co_await api.createReceivement(
                           std::move(request), u"id-tenantUid"_qs, u"id-storeUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::updateReceivement,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-receivementUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::ReceivementUpdateRequestSchema request {};
            co_return (co_await api.updateReceivement(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-receivementUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::deleteReceivement,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-receivementUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_await api.deleteReceivement(
                u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-receivementUid"_qs);
            co_return QString();
        } });
    calls.push_back({ coreapi::Op::createReceivementItem,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-receivementUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::ReceivementItemCreateRequestSchema request {};
            co_return (co_await api.createReceivementItem(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-receivementUid"_qs))
                .toString();
        } });
    // An item is reached through its receivement, so the update lists four identifiers. Creating
    // an item stops at the receivement, and deleting one uses the same four as here but takes no
    // request.
    calls.push_back({ coreapi::Op::updateReceivementItem,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-receivementUid"), QStringLiteral("id-receivementItemUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::ReceivementItemUpdateRequestSchema request {};
            co_return (co_await api.updateReceivementItem(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-receivementUid"_qs, u"id-receivementItemUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::deleteReceivementItem,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-receivementUid"), QStringLiteral("id-receivementItemUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_await api.deleteReceivementItem(u"id-tenantUid"_qs, u"id-storeUid"_qs,
                u"id-receivementUid"_qs, u"id-receivementItemUid"_qs);
            co_return QString();
        } });
    calls.push_back({ coreapi::Op::sendEmailOfReceivement,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-receivementUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // This email request type is shared with sendRMAOrderToSupplierByEmail. A new field or
            // default in it therefore affects the mail sent for a receivement and the one sent for
            // an RMA order.
            wire::EmailNotificationRequestSchema request {};
            co_await api.sendEmailOfReceivement(
                std::move(request), u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-receivementUid"_qs);
            co_return QString();
        } });
    // The filter on the supplier's name comes first and the paging values follow. As in
    // listPricelists, there is no direction, so the sort field closes both the call and the query.
    calls.push_back({ coreapi::Op::listSuppliers, QStringList { QStringLiteral("id-tenantUid") },
        QByteArrayLiteral("supplierName=q-supplierName&pageNumber=3&pageSize=25&sortBy=q-sortBy"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listSuppliers(
                           u"id-tenantUid"_qs, u"q-supplierName"_qs, 3, 25, u"q-sortBy"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::getSupplier,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-supplierUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getSupplier(u"id-tenantUid"_qs, u"id-supplierUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::createSupplier, QStringList { QStringLiteral("id-tenantUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::SupplierCreateRequestSchema request {};
            co_return (co_await api.createSupplier(std::move(request), u"id-tenantUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::updateSupplier,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-supplierUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::SupplierUpdateRequestSchema request {};
            co_return (co_await api.updateSupplier(
                           std::move(request), u"id-tenantUid"_qs, u"id-supplierUid"_qs))
                .toString();
        } });
    // Suppliers belong to the tenant, so two identifiers are enough to delete one. The store,
    // which purchase orders and receivements require, does not appear in any of the supplier
    // entries.
    calls.push_back({ coreapi::Op::deleteSupplier,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-supplierUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_await api.deleteSupplier(u"id-tenantUid"_qs, u"id-supplierUid"_qs);
            co_return QString();
        } });
    // Addresses the link between a supplier and a product, with the supplier first. The next entry
    // looks from the other side and passes only the product, so the product moves from third place
    // to second.
    calls.push_back({ coreapi::Op::updateSupplierProduct,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-supplierUid"),
            QStringLiteral("id-productUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::SupplierProductUpdateRequestSchema request {};
            co_return (co_await api.updateSupplierProduct(std::move(request), u"id-tenantUid"_qs,
                           u"id-supplierUid"_qs, u"id-productUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::listSupplierProductsForProduct,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-productUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listSupplierProductsForProduct(
                           u"id-tenantUid"_qs, u"id-productUid"_qs))
                .toString();
        } });
    // The joined literals break in the middle of an escape: one piece ends in T10% and the next
    // starts with 3A00, which together give T10%3A00. The breaks have no meaning for the text. The
    // query also contains pageSize=20, for which the call has no argument, and a direction without
    // any sort field.
    calls.push_back({ coreapi::Op::listInternalPurchaseOrders,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-organizationUid") },
        QByteArrayLiteral(
            "internalPurchasingOrderStatuses=A%2CB_C&internalPurchasingOrderFromDate=2024-03-01T10%"
            "3A00%3A00.000Z&internalPurchasingOrderToDate=2024-03-01T10%3A00%3A00.000Z&"
            "receivingStoreUid=q-receivingStoreUid&sendingStoreUid=q-sendingStoreUid&pageNumber=3&"
            "pageSize=20&sortDirection=DESC"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            // The captured sample time serves as both ends of the date range, so the closure has
            // to outlive its task, as in the timeslot entry. The list A and B_C is again joined to
            // A%2CB_C. The arguments follow the order of the query: statuses, from, to, receiving
            // store, sending store, page, direction.
            co_return (
                co_await api.listInternalPurchaseOrders(u"id-tenantUid"_qs,
                    u"id-organizationUid"_qs, (QStringList(u"A"_qs) << u"B_C"_qs), kWallClock,
                    kWallClock, u"q-receivingStoreUid"_qs, u"q-sendingStoreUid"_qs, 3, u"DESC"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::getInternalPurchaseOrderDetails,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-organizationUid"),
            QStringLiteral("id-internalPurchaseOrderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getInternalPurchaseOrderDetails(u"id-tenantUid"_qs,
                           u"id-organizationUid"_qs, u"id-internalPurchaseOrderUid"_qs))
                .toString();
        } });
    // Internal purchase orders are addressed by organization where ordinary purchase orders use a
    // store. The second identifier is therefore id-organizationUid in all of these entries; the
    // stores involved appear only as filters in the listing.
    calls.push_back({ coreapi::Op::createInternalPurchaseOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-organizationUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::InternalPurchaseOrderCreateSchema request {};
            co_return (co_await api.createInternalPurchaseOrder(
                           std::move(request), u"id-tenantUid"_qs, u"id-organizationUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::updateInternalPurchaseOrderDetails,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-organizationUid"),
            QStringLiteral("id-internalPurchaseOrderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::InternalPurchaseOrderUpdateSchema request {};
            // The three identifiers follow the request as usual, the internal purchase order last.
            // The method name ends in Details, while the matching creation and deletion do not,
            // and the enumerator has to follow the same spelling.
            co_return (co_await api.updateInternalPurchaseOrderDetails(std::move(request),
                           u"id-tenantUid"_qs, u"id-organizationUid"_qs,
                           u"id-internalPurchaseOrderUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::deleteInternalPurchaseOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-organizationUid"),
            QStringLiteral("id-internalPurchaseOrderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_await api.deleteInternalPurchaseOrder(
                u"id-tenantUid"_qs, u"id-organizationUid"_qs, u"id-internalPurchaseOrderUid"_qs);
            co_return QString();
        } });
    calls.push_back({ coreapi::Op::downloadInternalPurchaseOrderReceipt,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-organizationUid"),
            QStringLiteral("id-internalPurchaseOrderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // The downloaded receipt is converted with toString() like other results, so the
            // closure does not depend on how the operation represents the document. It takes the
            // same three identifiers as getInternalPurchaseOrderDetails.
            co_return (co_await api.downloadInternalPurchaseOrderReceipt(u"id-tenantUid"_qs,
                           u"id-organizationUid"_qs, u"id-internalPurchaseOrderUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::createInternalPurchaseOrderItem,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-organizationUid"),
            QStringLiteral("id-internalPurchaseOrderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::InternalPurchaseOrderItemCreateSchema request {};
            co_return (
                co_await api.createInternalPurchaseOrderItem(std::move(request), u"id-tenantUid"_qs,
                    u"id-organizationUid"_qs, u"id-internalPurchaseOrderUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::updateInternalPurchaseOrderItemDetails,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-organizationUid"),
            QStringLiteral("id-internalPurchaseOrderUid"),
            QStringLiteral("id-internalPurchaseOrderItemUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // There are three updates for an item of an internal purchase order: details here,
            // then sent and received quantities. They take the same four identifiers, and each has
            // its own request type, so using the wrong type does not fit the called method.
            wire::InternalPurchaseOrderItemUpdateSchema request {};
            co_return (
                co_await api.updateInternalPurchaseOrderItemDetails(std::move(request),
                    u"id-tenantUid"_qs, u"id-organizationUid"_qs, u"id-internalPurchaseOrderUid"_qs,
                    u"id-internalPurchaseOrderItemUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::updateInternalPurchaseOrderItemDetailsWithSendQuantity,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-organizationUid"),
            QStringLiteral("id-internalPurchaseOrderUid"),
            QStringLiteral("id-internalPurchaseOrderItemUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // The request type carries the word Send, matching WithSendQuantity in the method. The
            // receiving update below has the counterpart with Receive. When one entry is copied to
            // make the other, the enumerator, the request type and the method name all have to
            // change.
            wire::InternalPurchaseOrderItemSendSchema request {};
            co_return (
                co_await api.updateInternalPurchaseOrderItemDetailsWithSendQuantity(
                    std::move(request), u"id-tenantUid"_qs, u"id-organizationUid"_qs,
                    u"id-internalPurchaseOrderUid"_qs, u"id-internalPurchaseOrderItemUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::updateInternalPurchaseOrderItemDetailsWithReceiveQuantity,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-organizationUid"),
            QStringLiteral("id-internalPurchaseOrderUid"),
            QStringLiteral("id-internalPurchaseOrderItemUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // Four identifiers and a result, exactly as for the sending update. Since the
            // identifiers are the same, the enumerator is the only part of the entry outside the
            // closure that says which of the two quantities is meant.
            wire::InternalPurchaseOrderItemReceiveSchema request {};
            co_return (
                co_await api.updateInternalPurchaseOrderItemDetailsWithReceiveQuantity(
                    std::move(request), u"id-tenantUid"_qs, u"id-organizationUid"_qs,
                    u"id-internalPurchaseOrderUid"_qs, u"id-internalPurchaseOrderItemUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::deleteInternalPurchaseOrderItem,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-organizationUid"),
            QStringLiteral("id-internalPurchaseOrderUid"),
            QStringLiteral("id-internalPurchaseOrderItemUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_await api.deleteInternalPurchaseOrderItem(u"id-tenantUid"_qs,
                u"id-organizationUid"_qs, u"id-internalPurchaseOrderUid"_qs,
                u"id-internalPurchaseOrderItemUid"_qs);
            co_return QString();
        } });
    // The closure passes page, size and direction, and the operation adds sortBy=createdAt. The
    // direction argument DESC is thus the fourth query value but only the third paging argument,
    // because the fixed field stands before it.
    calls.push_back({ coreapi::Op::searchForServiceOrders,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid") },
        QByteArrayLiteral("pageNumber=3&pageSize=25&sortBy=createdAt&sortDirection=DESC"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::ServiceOrderSearchRequestSchema request {};
            co_return (co_await api.searchForServiceOrders(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, 3, 25, u"DESC"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::getServiceOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-serviceOrderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getServiceOrder(
                           u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-serviceOrderUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::createServiceOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::ServiceOrderCreateRequestSchema request {};
            co_return (co_await api.createServiceOrder(
                           std::move(request), u"id-tenantUid"_qs, u"id-storeUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::updateServiceOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-serviceOrderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // Updating a service order reuses the creation type, just as updateOrder does for
            // sales orders. Its items and hours have separate update types, so the reuse applies
            // to the service order itself and not to its parts.
            wire::ServiceOrderCreateRequestSchema request {};
            co_return (co_await api.updateServiceOrder(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-serviceOrderUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::deleteServiceOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-serviceOrderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_await api.deleteServiceOrder(
                u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-serviceOrderUid"_qs);
            co_return QString();
        } });
    calls.push_back({ coreapi::Op::getServiceOrderReportAsPdf,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-serviceOrderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getServiceOrderReportAsPdf(
                           u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-serviceOrderUid"_qs))
                .toString();
        } });
    // One argument, the direction, follows the identifiers; sortBy=createdAt is added by the
    // operation. The listing of hours entries below works in the same way and expects the same
    // query, so a change to the fixed sort field in either operation shows up in its own entry.
    calls.push_back({ coreapi::Op::listServiceOrderEvents,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-serviceOrderUid") },
        QByteArrayLiteral("sortBy=createdAt&sortDirection=DESC"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listServiceOrderEvents(u"id-tenantUid"_qs, u"id-storeUid"_qs,
                           u"id-serviceOrderUid"_qs, u"DESC"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::createServiceOrderEvent,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-serviceOrderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::ServiceEventCreateRequestSchema request {};
            co_return (co_await api.createServiceOrderEvent(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-serviceOrderUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::listServiceOrderHoursEntries,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-serviceOrderUid") },
        QByteArrayLiteral("sortBy=createdAt&sortDirection=DESC"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listServiceOrderHoursEntries(u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-serviceOrderUid"_qs, u"DESC"_qs))
                .toString();
        } });
    // An hours entry is created under a service order, so three identifiers suffice. Updating and
    // deleting it add id-serviceHoursUid as the fourth. Here the word Entry is in the method name
    // but not in the request type or the identifier.
    calls.push_back({ coreapi::Op::createServiceOrderHoursEntry,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-serviceOrderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::ServiceHoursCreateRequestSchema request {};
            co_return (co_await api.createServiceOrderHoursEntry(std::move(request),
                           u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-serviceOrderUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::updateServiceOrderHoursEntry,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-serviceOrderUid"), QStringLiteral("id-serviceHoursUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::ServiceHoursUpdateRequestSchema request {};
            co_return (
                co_await api.updateServiceOrderHoursEntry(std::move(request), u"id-tenantUid"_qs,
                    u"id-storeUid"_qs, u"id-serviceOrderUid"_qs, u"id-serviceHoursUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::deleteServiceOrderHoursEntry,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-serviceOrderUid"), QStringLiteral("id-serviceHoursUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // The hours entry is addressed through its service order. Nothing is returned, while
            // creating and updating an entry do return results, so this closure has no conversion
            // step.
            co_await api.deleteServiceOrderHoursEntry(u"id-tenantUid"_qs, u"id-storeUid"_qs,
                u"id-serviceOrderUid"_qs, u"id-serviceHoursUid"_qs);
            co_return QString();
        } });
    calls.push_back({ coreapi::Op::addServiceOrderItem,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-serviceOrderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::ServiceOrderItemCreateRequestSchema request {};
            co_return (co_await api.addServiceOrderItem(std::move(request), u"id-tenantUid"_qs,
                           u"id-storeUid"_qs, u"id-serviceOrderUid"_qs))
                .toString();
        } });
    // Items of a service order follow the scheme of the hours entries: the parent as third
    // identifier and the item as fourth. The update type differs from the creation type used in
    // the entry above.
    calls.push_back({ coreapi::Op::updateServiceOrderItem,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-serviceOrderUid"), QStringLiteral("id-serviceOrderItemUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::ServiceOrderItemUpdateRequestSchema request {};
            co_return (
                co_await api.updateServiceOrderItem(std::move(request), u"id-tenantUid"_qs,
                    u"id-storeUid"_qs, u"id-serviceOrderUid"_qs, u"id-serviceOrderItemUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::deleteServiceOrderItem,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-serviceOrderUid"), QStringLiteral("id-serviceOrderItemUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_await api.deleteServiceOrderItem(u"id-tenantUid"_qs, u"id-storeUid"_qs,
                u"id-serviceOrderUid"_qs, u"id-serviceOrderItemUid"_qs);
            co_return QString();
        } });
    calls.push_back({ coreapi::Op::createSalesOrderForServiceOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid"),
            QStringLiteral("id-serviceOrderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            // The result is a sales order made from a service order, but the call is addressed by
            // the service order alone. The request type belongs to this operation and is not the
            // OrderCreateRequestSchema used by createOrder.
            wire::ServiceOrderSalesOrderRequest request {};
            co_return (co_await api.createSalesOrderForServiceOrder(std::move(request),
                           u"id-tenantUid"_qs, u"id-storeUid"_qs, u"id-serviceOrderUid"_qs))
                .toString();
        } });
    // The direction is the only query value, and no sort field is added, unlike in
    // listServiceOrderEvents. The expected text is therefore just sortDirection=DESC, taken from
    // the last argument.
    calls.push_back({ coreapi::Op::listServiceTypes, QStringList { QStringLiteral("id-tenantUid") },
        QByteArrayLiteral("sortDirection=DESC"), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listServiceTypes(u"id-tenantUid"_qs, u"DESC"_qs)).toString();
        } });
    calls.push_back({ coreapi::Op::getServiceOrderType,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-serviceTypeUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (
                co_await api.getServiceOrderType(u"id-tenantUid"_qs, u"id-serviceTypeUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::listHourlyRates, QStringList { QStringLiteral("id-tenantUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listHourlyRates(u"id-tenantUid"_qs)).toString();
        } });
    // The paging values come first here and the filters last, the reverse of
    // listInternalPurchaseOrders. Two values have no argument, pageSize=20 and sortBy=createdAt.
    // The literal is broken inside the date and inside a sample value, and the pieces join to
    // 2024-03-01T10%3A00%3A00.000Z and q-rmaOrderStoreUid.
    calls.push_back({ coreapi::Op::listRMAOrders, QStringList { QStringLiteral("id-tenantUid") },
        QByteArrayLiteral(
            "pageNumber=3&pageSize=20&sortBy=createdAt&sortDirection=DESC&rmaOrderFromDate=2024-03-"
            "01T10%3A00%3A00.000Z&rmaOrderToDate=2024-03-01T10%3A00%3A00.000Z&rmaOrderStoreUid=q-"
            "rmaOrderStoreUid&rmaOrderSupplierUid=q-rmaOrderSupplierUid"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            // The local sample time is captured and used for both dates, so the entry has to stay
            // alive while the task runs. The direction precedes the dates in the call because it
            // does so in the query. Store and supplier are filters here and not identifiers.
            co_return (co_await api.listRMAOrders(u"id-tenantUid"_qs, 3, u"DESC"_qs, kWallClock,
                           kWallClock, u"q-rmaOrderStoreUid"_qs, u"q-rmaOrderSupplierUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::getRMAOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-rmaOrderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getRMAOrder(u"id-tenantUid"_qs, u"id-rmaOrderUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::createRMAOrder, QStringList { QStringLiteral("id-tenantUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::RMAOrderCreateRequestSchema request {};
            co_return (co_await api.createRMAOrder(std::move(request), u"id-tenantUid"_qs))
                .toString();
        } });
    // RMA orders are addressed by the tenant and their own identifier, without a store. This sets
    // them apart from sales, purchase and service orders, which require the store for the same
    // kind of update.
    calls.push_back({ coreapi::Op::updateRMAOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-rmaOrderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::RMAOrderUpdateRequestSchema request {};
            co_return (co_await api.updateRMAOrder(
                           std::move(request), u"id-tenantUid"_qs, u"id-rmaOrderUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::deleteRMAOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-rmaOrderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_await api.deleteRMAOrder(u"id-tenantUid"_qs, u"id-rmaOrderUid"_qs);
            co_return QString();
        } });
    // Creating an item names the RMA order it belongs to, which makes two identifiers. The update
    // and deletion that follow add the item as the third, one fewer than for purchase order items
    // because no store is involved.
    calls.push_back({ coreapi::Op::createRMAOrderItem,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-rmaOrderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::RMAOrderItemCreateRequestSchema request {};
            co_return (co_await api.createRMAOrderItem(
                           std::move(request), u"id-tenantUid"_qs, u"id-rmaOrderUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::updateRMAOrderItem,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-rmaOrderUid"),
            QStringLiteral("id-rmaOrderItemUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::RMAOrderItemUpdateRequestSchema request {};
            co_return (co_await api.updateRMAOrderItem(std::move(request), u"id-tenantUid"_qs,
                           u"id-rmaOrderUid"_qs, u"id-rmaOrderItemUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::deleteRMAOrderItem,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-rmaOrderUid"),
            QStringLiteral("id-rmaOrderItemUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_await api.deleteRMAOrderItem(
                u"id-tenantUid"_qs, u"id-rmaOrderUid"_qs, u"id-rmaOrderItemUid"_qs);
            co_return QString();
        } });
    calls.push_back({ coreapi::Op::sendRMAOrderToSupplierByEmail,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-rmaOrderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::EmailNotificationRequestSchema request {};
            // The supplier is not passed, although the name mentions one. The arguments are the
            // request, the tenant and the RMA order, so the recipient cannot be chosen by an
            // identifier in this call.
            co_await api.sendRMAOrderToSupplierByEmail(
                std::move(request), u"id-tenantUid"_qs, u"id-rmaOrderUid"_qs);
            co_return QString();
        } });
    calls.push_back({ coreapi::Op::downloadRMAOrder,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-rmaOrderUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.downloadRMAOrder(u"id-tenantUid"_qs, u"id-rmaOrderUid"_qs))
                .toString();
        } });
    // The organization is a filter in the query, q-storeOrganizationUid, and not an identifier as
    // in the internal purchase order entries. It comes before the page, size and sort field, and
    // there is no direction.
    calls.push_back({ coreapi::Op::listStores, QStringList { QStringLiteral("id-tenantUid") },
        QByteArrayLiteral(
            "storeOrganizationUid=q-storeOrganizationUid&pageNumber=3&pageSize=25&sortBy=q-sortBy"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listStores(
                           u"id-tenantUid"_qs, u"q-storeOrganizationUid"_qs, 3, 25, u"q-sortBy"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::getStore,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getStore(u"id-tenantUid"_qs, u"id-storeUid"_qs)).toString();
        } });
    calls.push_back({ coreapi::Op::listStoreAddresses,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listStoreAddresses(u"id-tenantUid"_qs, u"id-storeUid"_qs))
                .toString();
        } });
    // Like the listing of addresses above it, this one takes only the tenant and the store.
    // Nothing is paged or sorted through arguments, so the closure has no values to keep in step
    // beyond the two identifiers.
    calls.push_back({ coreapi::Op::listStorePeripherals,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-storeUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listStorePeripherals(u"id-tenantUid"_qs, u"id-storeUid"_qs))
                .toString();
        } });
    // The single number passed is a page size, not a page: 25 becomes pageSize=25, and the query
    // has no page number. In listProductGroups the single number is the page, so the meaning of a
    // lone integer has to be checked for each operation. The sort field displayName is added by
    // the operation.
    calls.push_back({ coreapi::Op::listUsers, QStringList { QStringLiteral("id-tenantUid") },
        QByteArrayLiteral("pageSize=25&sortBy=displayName"),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listUsers(u"id-tenantUid"_qs, 25)).toString();
        } });
    calls.push_back({ coreapi::Op::updateTenantAccountInfo,
        QStringList { QStringLiteral("id-tenantUid") }, QByteArrayLiteral(""),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            // The request is a user update, yet no user identifier is passed, only the tenant. The
            // call therefore gives no way to pick another user through its arguments.
            wire::TenantUserUpdateRequestSchema request {};
            co_return (co_await api.updateTenantAccountInfo(std::move(request), u"id-tenantUid"_qs))
                .toString();
        } });
    // A lookup that takes a request in place of search arguments. The tenant is the only
    // identifier, so the company to look for can be given only in the request, which this sample
    // leaves at its defaults.
    calls.push_back({ coreapi::Op::companyRegistryLookup,
        QStringList { QStringLiteral("id-tenantUid") }, QByteArrayLiteral(""),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            wire::CompanyRegistryLookupSchema request {};
            co_return (co_await api.companyRegistryLookup(std::move(request), u"id-tenantUid"_qs))
                .toString();
        } });
    // The extension is addressed by an identifier of its own beneath the tenant. The customer and
    // contact extensions earlier in the list are created through their owner and never pass this
    // identifier.
    calls.push_back({ coreapi::Op::getTenantExtensionDetails,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-tenantExtensionUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getTenantExtensionDetails(
                           u"id-tenantUid"_qs, u"id-tenantExtensionUid"_qs))
                .toString();
        } });
    calls.push_back({ coreapi::Op::getPrinter,
        QStringList { QStringLiteral("id-tenantUid"), QStringLiteral("id-printerUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.getPrinter(u"id-tenantUid"_qs, u"id-printerUid"_qs)).toString();
        } });
    calls.push_back({ coreapi::Op::listCurrencies, QStringList { QStringLiteral("id-tenantUid") },
        QByteArrayLiteral(""), [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listCurrencies(u"id-tenantUid"_qs)).toString();
        } });
    // This operation and listLabels are the two that take no arguments, not even a tenant. The
    // identifier list is an empty QStringList and not a list with one blank text, so code that
    // walks over the identifiers does no steps for these entries.
    calls.push_back({ coreapi::Op::listCountries, QStringList {}, QByteArrayLiteral(""),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listCountries()).toString();
        } });
    calls.push_back({ coreapi::Op::listLabels, QStringList {}, QByteArrayLiteral(""),
        [=](CoreApi &api) -> QCoro::Task<QString> {
            co_return (co_await api.listLabels()).toString();
        } });
    // The vector is returned by value, which moves or builds it in place and does not copy the
    // closures. Each call to the function builds a new, independent list, so a caller that starts
    // tasks has to keep its own vector until they are done; the closures with captured sample
    // times depend on it.
    return calls;
}

} // namespace testing
