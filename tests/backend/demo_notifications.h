#pragma once
// The demo tenant's notification log (sending and searching) and its gift
// cards (lookup and change).

#include "standin_backend.h"

#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>

namespace standin {

// The demo's gift cards, one per status the client labels.
inline constexpr const char *kDemoGiftcardActive = "6001000000000001"; // 1 500,00, valid to 2030
inline constexpr const char *kDemoGiftcardExpired = "6001000000000002"; // valid to January 2024
inline constexpr const char *kDemoGiftcardNotActivated = "6001000000000003"; // valid-to in year 1
inline constexpr const char *kDemoGiftcardBlocked = "6001000000000004"; // cleared, no valid-to
inline constexpr const char *kDemoGiftcardEmpty = "6001000000000005"; // active, balance 0
inline constexpr const char *kDemoGiftcardPayEx = "7013000000000001"; // security code "123"
inline constexpr const char *kDemoGiftcardOstrel = "8000000000000001"; // with a legacy number
// Numbers starting so are unknown; any other number not above reads as an
// active card.
inline constexpr const char *kDemoGiftcardUnknown = "6001999";

// What tests steer and read: numbers the SMS gateway refuses, and the body
// of every notification accepted, in order.
struct NotificationScript {
    QSet<QString> unreachable;
    QList<QJsonObject> sent;
};
// Registers it anew with fresh data (the newest routes win) and hands back
// its script.
std::shared_ptr<NotificationScript> registerNotificationDemo(Backend &backend);

} // namespace standin
