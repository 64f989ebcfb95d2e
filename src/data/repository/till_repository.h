#pragma once
// The store's tills and their cash reports: opening and closing the
// device's till, the comment of a cash report, cash withdrawals and the cash
// drawer.

#include "api/core_api_tills.h"
#include "data/models/device/device_info_model.h"
#include "data/models/device/till_model.h"
#include "data/models/receipts/receipt_model.h"
#include "data/support/enums/client_enums.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class TillRepository {
public:
    explicit TillRepository(CoreApi &api)
        : m_api(api)
    {
    }

    QCoro::Task<Till> getTill(QString storeUid, QString tenantUid, QString tillUid);
    QCoro::Task<TillListResponse> listTills(QString storeUid, QString tenantUid);
    // The till's current cash report.
    QCoro::Task<TillCashReport> getTillStatus(QString storeUid, QString tenantUid, QString tillUid);
    // The current cash report of the till linked to the device token; a
    // device without a till fails with the code "ErrTillNotFound".
    QCoro::Task<TillCashReport> getTillCashReportByDeviceInToken(
        QString storeUid, QString tenantUid);
    QCoro::Task<TillCashReport> getTillCashReport(
        QString cashreportUid, QString storeUid, QString tenantUid, QString tillUid);
    // Opens, closes or closes without counting the device's till. An absent
    // amount or cashDetails (nothing counted) leaves its key out of the body.
    QCoro::Task<TillCashReport> setTillStatus(std::optional<qint64> bankdepositAmount,
        std::optional<qint64> cashAmount, std::optional<QList<CashDetail>> cashDetails,
        TillStatusENUM status, QString storeUid, QString tenantUid,
        std::optional<QString> bankdepositReference = std::nullopt);
    QCoro::Task<TillCashReport> updateTillCashReport(CashReportUpdate update, QString cashreportUid,
        QString storeUid, QString tenantUid, QString tillUid);
    QCoro::Task<void> withdrawCashFromCashDrawer(CashReportWithdrawalCreate create,
        QString cashreportUid, QString storeUid, QString tenantUid, QString tillUid);
    QCoro::Task<void> openCashdrawer(QString storeUid, QString tenantUid, QString tillUid);

private:
    CoreApi &m_api;
};
