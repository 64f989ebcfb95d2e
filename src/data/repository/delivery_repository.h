#pragma once
// The tenant's deliveries: the delivery search, the carriers with their
// methods, one delivery of an order and the packing lists as PDF files.

#include "api/core_api_deliveries.h"
#include "data/models/deliveries/delivery_provider_model.h"
#include "data/models/deliveries/delivery_search_model.h"
#include "data/models/deliveries/order_delivery_model.h"
#include "data/models/notification_requests/notification_request_model.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class DeliveryRepository {
public:
    explicit DeliveryRepository(CoreApi &api)
        : m_api(api)
    {
    }
    ~DeliveryRepository() { *m_alive = false; }
    DeliveryRepository(const DeliveryRepository &) = delete;
    DeliveryRepository &operator=(const DeliveryRepository &) = delete;

    // 20 per page, always in ascending order.
    QCoro::Task<OrderDeliverySearchListResponse> search(OrderDeliverySearchRequest request,
        int pageNumber, std::optional<QString> sortBy, QString tenantUid);
    QCoro::Task<DeliveryProviderListResponse> listDeliveryProviders(QString tenantUid);
    QCoro::Task<DeliveryProviderMethodListResponse> listDeliveryProviderMethods(
        QString deliveryProviderUid, QString tenantUid);
    // Every provider's methods as one flat list for pickers, provider by
    // provider in answer order; any failed request fails the whole list.
    QCoro::Task<DeliveryProviderWithMethodListResponse> listDeliveryMethodsWithProvider(
        QString tenantUid);
    QCoro::Task<OrderDelivery> getDelivery(
        QString deliveryUid, QString orderUid, QString storeUid, QString tenantUid);
    QCoro::Task<Base64EncodedFile> downloadDeliveryPackingListPdf(
        QString deliveryUid, QString orderUid, QString storeUid, QString tenantUid);
    // One PDF for all the deliveries.
    QCoro::Task<Base64EncodedFile> downloadPackingListForSeveralDeliveries(
        QList<QString> deliveryUids, QString tenantUid);

private:
    CoreApi &m_api;
    // False once the repository is gone (it goes with the application's
    // start-up, possibly while a list read in steps waits for an answer):
    // the read then stops between its steps instead of using a freed API.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
