#pragma once
// The turnover reports (by store, product group, product, order and
// seller), the cash-control and Z reports as PDF files, and a seller's sales
// compared with an earlier period.
//
// The last store turnover answer is kept for 600 seconds together with what
// it was asked for (tenant, seller or none for the store-wide totals, and
// the period), so a seller's figures and the store-wide totals never stand
// in for each other. Every request that reaches the backend replaces it.
//
// A request may outlive the repository (the session is torn down while an
// answer is under way): the answer then goes to the caller but is kept
// nowhere, and a comparison stops before its second request.

#include "api/core_api_tills.h"
#include "data/models/notification_requests/notification_request_model.h"
#include "data/models/reports/turnover_model.h"
#include "data/support/async/cached_data.h"
#include "data/support/dates/date_range.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class ReportsRepository {
public:
    explicit ReportsRepository(CoreApi &api)
        : m_api(api)
    {
    }
    // A copy would share the life guard below.
    Q_DISABLE_COPY_MOVE(ReportsRepository)

    // Over all stores of the tenant; tenantUserUid narrows it to one seller.
    QCoro::Task<StoreTurnoverResponse> getTurnoverReportForStores(QDateTime from, QString tenantUid,
        QDateTime to, std::optional<QString> tenantUserUid = std::nullopt);
    QCoro::Task<ProductGroupTurnoverResponse> getTurnoverReportForRootProductGroups(QDateTime from,
        QString storeUid, QString tenantUid, QDateTime to,
        std::optional<QString> tenantUserUid = std::nullopt);
    // The sub-groups of one group.
    QCoro::Task<ProductGroupTurnoverResponse> getTurnoverReportForProductGroups(QDateTime from,
        QString productGroupUid, QString storeUid, QString tenantUid,
        std::optional<QString> tenantUserUid, QDateTime to);
    QCoro::Task<TurnoverResponse> getTurnoverReportForProducts(QDateTime from,
        QString productGroupUid, QString storeUid, QString tenantUid,
        std::optional<QString> tenantUserUid, QDateTime to);
    // One item per order.
    QCoro::Task<TurnoverResponse> getTurnoverReportForOrders(QDateTime from,
        QString productGroupUid, QString productUid, QString storeUid, QString tenantUid,
        std::optional<QString> tenantUserUid, QDateTime to);
    QCoro::Task<TenantUserReportTurnoverResponse> getTurnoverReportForUsers(
        QDateTime from, QString storeUid, QString tenantUid, QDateTime to);
    // The day's cash control of every till and payment method, as PDF.
    QCoro::Task<Base64EncodedFile> getCashControlPerTillAndPaymentmethodAsFile(
        QDateTime date, QString storeUid, QString tenantUid);
    // The Z report of that till and day, as PDF.
    QCoro::Task<Base64EncodedFile> getZReport(
        QDateTime date, QString storeUid, QString tenantUid, QString tillUid);
    // The seller's store turnover totals of currentRange beside those of
    // compareRange, both read through the cache above. Both ranges need a
    // start and an end (std::invalid_argument otherwise, before any request).
    QCoro::Task<StatsCompareModel> getUserSalesStatsWithCompare(
        DateRange compareRange, DateRange currentRange, QString tenantUid, QString tenantUserUid);

    // Forgets the cached store totals: another device link may be another
    // store of the same tenant, whose totals the key would not tell apart.
    void clearTurnoverCache() { m_storeTurnover.reset(); }

private:
    struct StoreTurnoverKey {
        QString tenantUid;
        std::optional<QString> tenantUserUid;
        QDateTime from;
        QDateTime to;

        bool operator==(const StoreTurnoverKey &) const = default;
    };
    struct CachedStoreTurnover {
        StoreTurnoverKey key;
        CachedData<StoreTurnoverResponse> answer;
    };

    CoreApi &m_api;
    std::optional<CachedStoreTurnover> m_storeTurnover;
    // Checked after each co_await through a weak copy: expired once the
    // repository is gone.
    std::shared_ptr<const bool> m_life = std::make_shared<const bool>(true);
};
