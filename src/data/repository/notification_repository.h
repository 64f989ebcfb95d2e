#pragma once
// SMS and e-mail notifications to customers, and the log of those sent.

#include "api/core_api_checkout.h"
#include "data/models/files/notification_model.h"
#include "data/models/notification_requests/notification_request_model.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class NotificationRepository {
public:
    explicit NotificationRepository(CoreApi &api)
        : m_api(api)
    {
    }

    QCoro::Task<Notification> sendNotification(
        NotificationCreateRequest request, QString storeUid, QString tenantUid);
    // 20 per page, newest first whatever the sort key.
    QCoro::Task<NotificationListResponse> searchNotifications(NotificationSearchSchema search,
        int pageNumber, std::optional<QString> sortBy, QString tenantUid);

private:
    CoreApi &m_api;
};
