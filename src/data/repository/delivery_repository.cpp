/*
 * Searches deliveries, lists providers with their methods and fetches packing lists, converting
 * between wire and client models around CoreApi calls. Most methods make one call;
 * listDeliveryMethodsWithProvider builds on two others and so has to cope with the repository
 * closing between its steps.
 */
#include "data/repository/delivery_repository.h"

#include "data/models/deliveries/delivery_service_model.h"
#include "data/repository/handle_exception.h"

#include <stdexcept>

QCoro::Task<OrderDeliverySearchListResponse> DeliveryRepository::search(
    OrderDeliverySearchRequest request, int pageNumber, std::optional<QString> sortBy,
    QString tenantUid)
{
    wire::DeliverySearchRequestSchema body = request.toZaduCore();
    // The direction is fixed; only the sort key is the caller's choice.
    coreapi::WireText ascending(QStringLiteral("ASC"));
    auto answer = co_await mapFailures(
        m_api.searchForDeliveries(std::move(body), tenantUid, pageNumber, sortBy, ascending));
    co_return OrderDeliverySearchListResponse::fromZaduCore(answer);
}

QCoro::Task<DeliveryProviderListResponse> DeliveryRepository::listDeliveryProviders(
    QString tenantUid)
{
    auto answer = co_await mapFailures(m_api.listDeliveryProviders(tenantUid));
    co_return DeliveryProviderListResponse::fromZaduCore(answer);
}

QCoro::Task<DeliveryProviderMethodListResponse> DeliveryRepository::listDeliveryProviderMethods(
    QString deliveryProviderUid, QString tenantUid)
{
    auto answer
        = co_await mapFailures(m_api.listDeliveryProviderMethods(tenantUid, deliveryProviderUid));
    co_return DeliveryProviderMethodListResponse::fromZaduCore(answer);
}

// Makes one request for the providers and then one per provider, in turn: 3 providers take 4
// requests. A failure in any of them ends the method, and the pairs gathered so far are lost.
QCoro::Task<DeliveryProviderWithMethodListResponse>
DeliveryRepository::listDeliveryMethodsWithProvider(QString tenantUid)
{
    // Each step already maps its own failure, so the error travels as it is.
    const std::shared_ptr<bool> alive = m_alive;
    // The flag is copied before this first wait, as the members may be gone when the coroutine
    // resumes.
    const DeliveryProviderListResponse providers = co_await listDeliveryProviders(tenantUid);
    DeliveryProviderWithMethodListResponse pairs;
    for (const DeliveryProvider &provider : providers.items) {
        // Tested through the local copy before this object is used again, on each round, because
        // each round waits.
        if (!*alive)
            throw std::runtime_error("the delivery repository was closed during a read");
        const DeliveryProviderMethodListResponse methods
            = co_await listDeliveryProviderMethods(provider.deliveryProviderUid, tenantUid);
        // A provider without methods adds no pair and so doesn't appear in the result.
        for (const DeliveryProviderMethod &method : methods.items)
            pairs.items.append(DeliveryProviderWithMethod { provider, method });
    }
    // The total counts pairs, not providers: two providers with 2 and 3 methods give 5, on page 1.
    // The page size is the providers' own, so the list can be longer than it.
    pairs.paging = AppPaging { int(pairs.items.size()), providers.paging.pageSize, 1 };
    co_return pairs;
}

QCoro::Task<OrderDelivery> DeliveryRepository::getDelivery(
    QString deliveryUid, QString orderUid, QString storeUid, QString tenantUid)
{
    // Four strings in a row, from tenant down to delivery, the reverse of this method's order.
    auto answer
        = co_await mapFailures(m_api.getOrderDelivery(tenantUid, storeUid, orderUid, deliveryUid));
    co_return OrderDelivery::fromZaduCore(answer);
}

QCoro::Task<Base64EncodedFile> DeliveryRepository::downloadDeliveryPackingListPdf(
    QString deliveryUid, QString orderUid, QString storeUid, QString tenantUid)
{
    auto answer = co_await mapFailures(
        m_api.downloadPackingListForDelivery(tenantUid, storeUid, orderUid, deliveryUid));
    co_return Base64EncodedFile::fromZaduCore(answer);
}

QCoro::Task<Base64EncodedFile> DeliveryRepository::downloadPackingListForSeveralDeliveries(
    QList<QString> deliveryUids, QString tenantUid)
{
    // The client request model wraps the uids so that its toZaduCore builds the body; the list is
    // moved and not used again.
    const DeliveryDownloadCombinedPackingListRequest request { std::move(deliveryUids) };
    wire::PostRequestCombinedDeliveriesPackingList body = request.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.downloadPackingListForSeveralDeliveries(std::move(body), tenantUid));
    // One file comes back for all the deliveries, not one for each.
    co_return Base64EncodedFile::fromZaduCore(answer);
}
