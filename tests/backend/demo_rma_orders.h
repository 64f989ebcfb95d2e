#pragma once
// The demo tenant's return-to-supplier (RMA) orders: a store's orders paged
// newest first, their creation, texts, status along its flow only, lines
// while the order is new, the PDF as Base64, the e-mail (kept), and the
// finalize, which takes the lines out of stock once, sets the status
// complete and answers the stock report as PDF bytes; a second finalize is
// refused with 409.

#include "standin_backend.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

namespace standin {

struct RmaOrderBook;

// What tests look at: the e-mails sent, the stock taken out per
// "productUid/warehouseUid" (hundredths) and the finalizes taken.
struct RmaOrderLedger {
    QList<QJsonObject> emails;
    QHash<QString, qint64> withdrawn;
    int finalizes = 0;
};

// Seeded in "demo-store": "RMA-1001" (new, three lines), "RMA-1002" (new,
// no lines), "RMA-1003" (waiting for approval), "RMA-1004" (sent to the
// supplier), "RMA-1005" (declined), "RMA-1006" (complete); "RMA-2001" in
// "demo-store-bergen". Registered anew, the newest routes win.
std::shared_ptr<RmaOrderLedger> registerRmaOrderDemo(Backend &backend);

inline constexpr const char *kDemoRmaNew = "demo-rma-1001";
inline constexpr const char *kDemoRmaEmpty = "demo-rma-1002";
inline constexpr const char *kDemoRmaWaiting = "demo-rma-1003";
inline constexpr const char *kDemoRmaSent = "demo-rma-1004";
inline constexpr const char *kDemoRmaDeclined = "demo-rma-1005";
inline constexpr const char *kDemoRmaComplete = "demo-rma-1006";

} // namespace standin
