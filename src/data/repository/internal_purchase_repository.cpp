/*
 * Carries the operations on internal purchase orders and their lines to the core API. A request
 * model is first converted to its wire schema, the call is awaited through mapFailures, and the
 * answer is converted back; the deletions return nothing. Only the API call is mapped, so an
 * exception from either conversion would leave as it is. The methods keep no state between calls,
 * and what they return comes from the backend's answer, not from the request.
 */
#include "data/repository/internal_purchase_repository.h"

#include "data/models/model_support.h"
#include "data/repository/handle_exception.h"
#include "data/repository/sort_direction.h"
#include "data/support/enums/client_enums.h"

namespace {

// An empty filter would ask for orders of no status at all.
std::optional<coreapi::WireTexts> statusFilter(
    const std::optional<QList<InternalPurchaseOrderStatusENUM>> &statuses)
{
    // Three inputs end without a filter: no list, an empty list, and a list that yields no wire
    // text. One usable status is enough to get a filter.
    if (!statuses)
        return std::nullopt;
    coreapi::WireTexts texts = toWireEnums<wire::InternalPurchaseOrderStatusENUM>(*statuses);
    // This is checked after the conversion, because a list with entries can still come out without
    // any text.
    if (texts.texts.isEmpty())
        return std::nullopt;
    return texts;
}

} // namespace

QCoro::Task<InternalPurchaseOrderListResponse>
InternalPurchaseRepository::listInternalPurchaseOrders(std::optional<QDateTime> fromDate,
    std::optional<QList<InternalPurchaseOrderStatusENUM>> statuses, std::optional<QDateTime> toDate,
    QString organizationUid, int pageNumber, std::optional<QString> receivingStoreUid,
    std::optional<QString> sendingStoreUid, QString tenantUid)
{
    std::optional<coreapi::WireTexts> status = statusFilter(statuses);
    // Each end of the period is converted on its own, and their order is not checked here: a
    // reversed period goes to the backend as given.
    std::optional<wire::DateTime> from = models::toWire(fromDate);
    std::optional<wire::DateTime> to = models::toWire(toDate);
    // The direction is not a parameter: every page must be asked for in the same order, or paging
    // would repeat and skip orders.
    coreapi::WireText direction = wireSortDirection(SortDirectionENUM::desc);
    // The receiving store comes before the sending store. Both are optional strings, so the
    // compiler would accept them the wrong way round and the list would be filtered by the wrong
    // side.
    auto answer = co_await mapFailures(m_api.listInternalPurchaseOrders(tenantUid, organizationUid,
        std::move(status), std::move(from), std::move(to), std::move(receivingStoreUid),
        std::move(sendingStoreUid), pageNumber, std::move(direction)));
    co_return InternalPurchaseOrderListResponse::fromZaduCore(answer);
}

QCoro::Task<InternalPurchaseOrder> InternalPurchaseRepository::getInternalPurchaseOrderDetails(
    QString internalPurchaseOrderUid, QString organizationUid, QString tenantUid)
{
    // The API takes its uids from the outermost owner inwards (tenant, organization, order), while
    // the methods here take them the other way round. All are QString, so only the order written
    // here keeps them apart.
    auto answer = co_await mapFailures(m_api.getInternalPurchaseOrderDetails(
        tenantUid, organizationUid, internalPurchaseOrderUid));
    co_return InternalPurchaseOrder::fromZaduCore(answer);
}

QCoro::Task<InternalPurchaseOrder> InternalPurchaseRepository::createInternalPurchaseOrder(
    InternalPurchaseOrderCreate create, QString organizationUid, QString tenantUid)
{
    // The body is built before the call, so if the conversion throws, nothing has been sent.
    wire::InternalPurchaseOrderCreateSchema body = create.toZaduCore();
    // When this fails without an answer, the order may exist all the same; isUnansweredFailure
    // tells that case from a refusal, and a blind repeat could create a second order.
    auto answer = co_await mapFailures(
        m_api.createInternalPurchaseOrder(std::move(body), tenantUid, organizationUid));
    co_return InternalPurchaseOrder::fromZaduCore(answer);
}

QCoro::Task<InternalPurchaseOrder> InternalPurchaseRepository::updateInternalPurchaseOrderDetails(
    InternalPurchaseOrderUpdate update, QString internalPurchaseOrderUid, QString organizationUid,
    QString tenantUid)
{
    wire::InternalPurchaseOrderUpdateSchema body = update.toZaduCore();
    // The body carries the changes only to the call; the order returned is read from the answer
    // and replaces what the caller held.
    auto answer = co_await mapFailures(m_api.updateInternalPurchaseOrderDetails(
        std::move(body), tenantUid, organizationUid, internalPurchaseOrderUid));
    co_return InternalPurchaseOrder::fromZaduCore(answer);
}

QCoro::Task<void> InternalPurchaseRepository::deleteInternalPurchaseOrder(
    QString internalPurchaseOrderUid, QString organizationUid, QString tenantUid)
{
    // There is no answer to convert: finishing without an exception is the only sign of success.
    co_await mapFailures(
        m_api.deleteInternalPurchaseOrder(tenantUid, organizationUid, internalPurchaseOrderUid));
}

QCoro::Task<Base64EncodedFile> InternalPurchaseRepository::downloadInternalPurchaseOrderPDF(
    QString internalPurchaseOrderUid, QString organizationUid, QString tenantUid)
{
    // The API calls this document a receipt; the file comes back as Base64 text in the model, not
    // as raw bytes.
    auto answer = co_await mapFailures(m_api.downloadInternalPurchaseOrderReceipt(
        tenantUid, organizationUid, internalPurchaseOrderUid));
    co_return Base64EncodedFile::fromZaduCore(answer);
}

QCoro::Task<InternalPurchaseOrderItem> InternalPurchaseRepository::createInternalPurchaseOrderItem(
    InternalPurchaseOrderItemCreate create, QString internalPurchaseOrderUid,
    QString organizationUid, QString tenantUid)
{
    wire::InternalPurchaseOrderItemCreateSchema body = create.toZaduCore();
    // The new line is addressed by its order alone; its own uid is first known from the answer.
    auto answer = co_await mapFailures(m_api.createInternalPurchaseOrderItem(
        std::move(body), tenantUid, organizationUid, internalPurchaseOrderUid));
    co_return InternalPurchaseOrderItem::fromZaduCore(answer);
}

QCoro::Task<InternalPurchaseOrderItem>
InternalPurchaseRepository::updateInternalPurchaseOrderItemDetails(
    InternalPurchaseOrderItemUpdate update, QString internalPurchaseOrderItemUid,
    QString internalPurchaseOrderUid, QString organizationUid, QString tenantUid)
{
    wire::InternalPurchaseOrderItemUpdateSchema body = update.toZaduCore();
    // From here on a line needs four uids, with the line's own uid last, after the order it
    // belongs to.
    auto answer = co_await mapFailures(m_api.updateInternalPurchaseOrderItemDetails(std::move(body),
        tenantUid, organizationUid, internalPurchaseOrderUid, internalPurchaseOrderItemUid));
    co_return InternalPurchaseOrderItem::fromZaduCore(answer);
}

QCoro::Task<InternalPurchaseOrderItem> InternalPurchaseRepository::sendInternalPurchaseOrderItem(
    InternalPurchaseOrderItemSend send, QString internalPurchaseOrderItemUid,
    QString internalPurchaseOrderUid, QString organizationUid, QString tenantUid)
{
    wire::InternalPurchaseOrderItemSendSchema body = send.toZaduCore();
    // Sending has its own API call and its own schema, apart from the plain line update, so a sent
    // quantity must not be routed through updateInternalPurchaseOrderItemDetails.
    auto answer = co_await mapFailures(
        m_api.updateInternalPurchaseOrderItemDetailsWithSendQuantity(std::move(body), tenantUid,
            organizationUid, internalPurchaseOrderUid, internalPurchaseOrderItemUid));
    co_return InternalPurchaseOrderItem::fromZaduCore(answer);
}

QCoro::Task<InternalPurchaseOrderItem> InternalPurchaseRepository::receiveInternalPurchaseOrderItem(
    InternalPurchaseOrderItemReceive receive, QString internalPurchaseOrderItemUid,
    QString internalPurchaseOrderUid, QString organizationUid, QString tenantUid)
{
    wire::InternalPurchaseOrderItemReceiveSchema body = receive.toZaduCore();
    // The counterpart for the receiving store: same uids as for sending, but a different call and
    // schema, so the two must not be interchanged.
    auto answer = co_await mapFailures(
        m_api.updateInternalPurchaseOrderItemDetailsWithReceiveQuantity(std::move(body), tenantUid,
            organizationUid, internalPurchaseOrderUid, internalPurchaseOrderItemUid));
    co_return InternalPurchaseOrderItem::fromZaduCore(answer);
}

QCoro::Task<void> InternalPurchaseRepository::deleteInternalPurchaseOrderItem(
    QString internalPurchaseOrderItemUid, QString internalPurchaseOrderUid, QString organizationUid,
    QString tenantUid)
{
    // Removes the one line; the order's uid is needed only to address it.
    co_await mapFailures(m_api.deleteInternalPurchaseOrderItem(
        tenantUid, organizationUid, internalPurchaseOrderUid, internalPurchaseOrderItemUid));
}
