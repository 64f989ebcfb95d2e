#include "data/repository/delivery_repository.h"

#include "data/models/deliveries/delivery_service_model.h"
#include "data/repository/handle_exception.h"

QCoro::Task<OrderDeliverySearchListResponse> DeliveryRepository::search(
    OrderDeliverySearchRequest request, int pageNumber, std::optional<QString> sortBy,
    QString tenantUid)
{
    try {
        wire::DeliverySearchRequestSchema body = request.toZaduCore();
        coreapi::WireText ascending(QStringLiteral("ASC"));
        auto answer = co_await m_api.searchForDeliveries(
            std::move(body), tenantUid, pageNumber, sortBy, ascending);
        co_return OrderDeliverySearchListResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<DeliveryProviderListResponse> DeliveryRepository::listDeliveryProviders(
    QString tenantUid)
{
    try {
        auto answer = co_await m_api.listDeliveryProviders(tenantUid);
        co_return DeliveryProviderListResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<DeliveryProviderMethodListResponse> DeliveryRepository::listDeliveryProviderMethods(
    QString deliveryProviderUid, QString tenantUid)
{
    try {
        auto answer = co_await m_api.listDeliveryProviderMethods(tenantUid, deliveryProviderUid);
        co_return DeliveryProviderMethodListResponse::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<DeliveryProviderWithMethodListResponse>
DeliveryRepository::listDeliveryMethodsWithProvider(QString tenantUid)
{
    // Each step already maps its own failure, so the error travels as it is.
    const DeliveryProviderListResponse providers = co_await listDeliveryProviders(tenantUid);
    DeliveryProviderWithMethodListResponse pairs;
    for (const DeliveryProvider &provider : providers.items) {
        const DeliveryProviderMethodListResponse methods
            = co_await listDeliveryProviderMethods(provider.deliveryProviderUid, tenantUid);
        for (const DeliveryProviderMethod &method : methods.items)
            pairs.items.append(DeliveryProviderWithMethod { provider, method });
    }
    pairs.paging = AppPaging { int(pairs.items.size()), providers.paging.pageSize, 1 };
    co_return pairs;
}

QCoro::Task<OrderDelivery> DeliveryRepository::getDelivery(
    QString deliveryUid, QString orderUid, QString storeUid, QString tenantUid)
{
    try {
        auto answer = co_await m_api.getOrderDelivery(tenantUid, storeUid, orderUid, deliveryUid);
        co_return OrderDelivery::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<Base64EncodedFile> DeliveryRepository::downloadDeliveryPackingListPdf(
    QString deliveryUid, QString orderUid, QString storeUid, QString tenantUid)
{
    try {
        auto answer = co_await m_api.downloadPackingListForDelivery(
            tenantUid, storeUid, orderUid, deliveryUid);
        co_return Base64EncodedFile::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}

QCoro::Task<Base64EncodedFile> DeliveryRepository::downloadPackingListForSeveralDeliveries(
    QList<QString> deliveryUids, QString tenantUid)
{
    try {
        const DeliveryDownloadCombinedPackingListRequest request { std::move(deliveryUids) };
        wire::PostRequestCombinedDeliveriesPackingList body = request.toZaduCore();
        auto answer
            = co_await m_api.downloadPackingListForSeveralDeliveries(std::move(body), tenantUid);
        co_return Base64EncodedFile::fromZaduCore(answer);
    } catch (...) {
        handleException(std::current_exception());
    }
}
