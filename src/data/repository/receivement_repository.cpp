/*
 * Runs the goods receipt calls of the purchasing API: the receipts themselves, their lines, and
 * sending one by e-mail. Each method makes one request through mapFailures, converting models to
 * wire schemas before it and the answer back after it. Nothing is cached, so after a line change a
 * caller that shows the whole receipt has to update its own copy or call getReceivement.
 */
#include "data/repository/receivement_repository.h"

#include "data/models/model_support.h"
#include "data/repository/handle_exception.h"
#include "data/repository/sort_direction.h"

QCoro::Task<ReceivementListResponse> ReceivementRepository::listReceivements(
    QString purchaseOrderUid, QList<ReceivementStatusENUM> statuses, QString storeUid,
    QString tenantUid, std::optional<int> pageNumber, std::optional<int> pageSize,
    std::optional<QString> productUid, std::optional<QString> sortBy,
    std::optional<SortDirectionENUM> sortDirection)
{
    // Members without a wire text drop out; the API leaves an empty
    // filter out of the query.
    coreapi::WireTexts status = toWireEnums<wire::ReceivementStatusENUM>(statuses);
    // Converted apart from sortBy, which is text already and goes on unchanged.
    coreapi::WireText direction = wireSortDirection(sortDirection);
    // The purchase order uid is a filter here and sits after productUid in the API call. The
    // optional filters and sort texts are moved because nothing reads them once the request has
    // started.
    auto answer = co_await mapFailures(
        m_api.listReceivements(tenantUid, storeUid, std::move(productUid), purchaseOrderUid,
            std::move(status), pageNumber, pageSize, std::move(sortBy), std::move(direction)));
    co_return ReceivementListResponse::fromZaduCore(answer);
}

QCoro::Task<Receivement> ReceivementRepository::getReceivement(
    QString receivementUid, QString storeUid, QString tenantUid)
{
    // The outermost uid goes first: tenant, store, receipt. The signature lists them the other way
    // round.
    auto answer = co_await mapFailures(m_api.getReceivement(tenantUid, storeUid, receivementUid));
    co_return Receivement::fromZaduCore(answer);
}

QCoro::Task<Receivement> ReceivementRepository::createReceivement(
    ReceivementCreate create, QString storeUid, QString tenantUid)
{
    wire::ReceivementCreateRequestSchema body = create.toZaduCore();
    auto answer
        = co_await mapFailures(m_api.createReceivement(std::move(body), tenantUid, storeUid));
    co_return Receivement::fromZaduCore(answer);
}

QCoro::Task<Receivement> ReceivementRepository::updateReceivement(
    QString receivementUid, ReceivementUpdate update, QString storeUid, QString tenantUid)
{
    wire::ReceivementUpdateRequestSchema body = update.toZaduCore();
    // The uid names the receipt to change and the body holds the changes; the result is read from
    // the answer, not from update.
    auto answer = co_await mapFailures(
        m_api.updateReceivement(std::move(body), tenantUid, storeUid, receivementUid));
    co_return Receivement::fromZaduCore(answer);
}

QCoro::Task<void> ReceivementRepository::deleteReceivement(
    QString receivementUid, QString storeUid, QString tenantUid)
{
    co_await mapFailures(m_api.deleteReceivement(tenantUid, storeUid, receivementUid));
}

QCoro::Task<ReceivementItem> ReceivementRepository::createReceivementItem(
    ReceivementItemCreate create, QString receivementUid, QString storeUid, QString tenantUid)
{
    wire::ReceivementItemCreateRequestSchema body = create.toZaduCore();
    // The new line is attached to its receipt by receivementUid, which is passed beside the body.
    auto answer = co_await mapFailures(
        m_api.createReceivementItem(std::move(body), tenantUid, storeUid, receivementUid));
    co_return ReceivementItem::fromZaduCore(answer);
}

QCoro::Task<ReceivementItem> ReceivementRepository::updateReceivementItem(
    ReceivementItemUpdate update, QString receivementItemUid, QString receivementUid,
    QString storeUid, QString tenantUid)
{
    wire::ReceivementItemUpdateRequestSchema body = update.toZaduCore();
    // Two uids of the same type stand side by side here: the receipt comes first, then the line.
    // The signature has them in the opposite order.
    auto answer = co_await mapFailures(m_api.updateReceivementItem(
        std::move(body), tenantUid, storeUid, receivementUid, receivementItemUid));
    co_return ReceivementItem::fromZaduCore(answer);
}

QCoro::Task<void> ReceivementRepository::deleteReceivementItem(
    QString receivementItemUid, QString receivementUid, QString storeUid, QString tenantUid)
{
    // Needs the receipt uid as well as the line uid, and returns neither the line nor the
    // remaining receipt.
    co_await mapFailures(
        m_api.deleteReceivementItem(tenantUid, storeUid, receivementUid, receivementItemUid));
}

QCoro::Task<void> ReceivementRepository::sendReceivementToEmail(EmailNotificationRequest request,
    QString receivementUid, QString storeUid, QString tenantUid, std::optional<bool> includePDF)
{
    wire::EmailNotificationRequestSchema body = request.toZaduCore();
    // Tests whether a choice was made, not what it was: an explicit false is written to the body
    // too, and only none leaves the field as toZaduCore set it.
    if (includePDF)
        body.includePDF = *includePDF;
    co_await mapFailures(
        m_api.sendEmailOfReceivement(std::move(body), tenantUid, storeUid, receivementUid));
}
