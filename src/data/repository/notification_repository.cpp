/*
 * Sends customer notifications and searches the log, converting the request to its wire schema
 * before the call and the answer afterwards.
 */
#include "data/repository/notification_repository.h"

#include "data/repository/handle_exception.h"

QCoro::Task<Notification> NotificationRepository::sendNotification(
    NotificationCreateRequest request, QString storeUid, QString tenantUid)
{
    wire::GeneralNotificationRequestSchema body = request.toZaduCore();
    // After an unanswered failure the message may already be on its way, so repeating it could
    // reach the customer twice.
    auto answer
        = co_await mapFailures(m_api.sendNotification(std::move(body), tenantUid, storeUid));
    co_return Notification::fromZaduCore(answer);
}

QCoro::Task<NotificationListResponse> NotificationRepository::searchNotifications(
    NotificationSearchSchema search, int pageNumber, std::optional<QString> sortBy,
    QString tenantUid)
{
    wire::NotificationSearchSchema body = search.toZaduCore();
    // Page number and sort key pass through unchecked.
    auto answer = co_await mapFailures(
        m_api.searchNotifications(std::move(body), tenantUid, pageNumber, sortBy));
    co_return NotificationListResponse::fromZaduCore(answer);
}
