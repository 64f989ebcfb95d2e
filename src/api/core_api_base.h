#pragma once
// The part of CoreApi written by hand: the generic executor, which reads an
// operation's row of the table in operations/core_api_table.h, and the
// operations that depart from the common rules (raw bytes up and down, built
// bodies, the paging loop, the terminal callback; core_api.cpp). CoreApi
// itself, with one typed operation per remaining row, is generated from the
// table at build time (api/core_api.h, by tools/api_gen). Sent over the user
// client, which adds the user's bearer token. Callers pass every id; each id
// is percent-encoded into its own path segment.

#include "api/all_pages.h"
#include "api/http/request_data.h"
#include "api/operations/core_api_request.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class ApiConfig;
class HttpClientWithMiddleware;

namespace wire {
struct AssetResponseSchema;
struct Base64EncodedFileContentSchema;
struct PayexCallbackResponse;
struct PayexCallbackSchema;
struct PurchaseOrderItemCreateSchema;
struct ProductGroupListResponse;
struct ProductGroupResponseSchema;
struct StoreTurnoverResponse;
struct TenantUserReportTurnoverResponse;
struct TurnoverResponse;
struct TurnoverResponseProductGroup;
} // namespace wire

class CoreApiBase {
public:
    CoreApiBase(ApiConfig &config, std::shared_ptr<HttpClientWithMiddleware> client)
        : m_config(config)
        , m_client(std::move(client))
    {
    }

    // The generic executor: the row's URL, query, headers and the body as
    // given; checks the status and hands back the answer.
    QCoro::Task<HttpResponse> execute(coreapi::Op op, QStringList pathIds,
        QList<std::optional<QString>> queryValues, HttpBody body = {});

    // The entry "balance" of the answer object, a whole number.
    QCoro::Task<qint64> getLoyaltyProgramMemberBalanceForCustomerForOrder(
        QString tenantUid, QString orderUid);
    // An answer that is not a callback answer gives the empty message type.
    QCoro::Task<wire::PayexCallbackResponse> callbackPayex(
        wire::PayexCallbackSchema request, QString tenantUid);
    QCoro::Task<wire::Base64EncodedFileContentSchema> getXZReportAsFile(
        wire::DateTime date, QString tenantUid, QString storeUid, QString tillUid);
    QCoro::Task<wire::Base64EncodedFileContentSchema> getCashControlPerTillAndPaymentmethodAsFile(
        wire::DateTime date, QString tenantUid, QString storeUid);
    QCoro::Task<wire::StoreTurnoverResponse> getTurnoverReportForStores(wire::DateTime fromDateTime,
        wire::DateTime toDateTime, QString tenantUid, std::optional<QString> tenantUserUid);
    QCoro::Task<wire::TurnoverResponseProductGroup> getTurnoverReportForRootProductGroups(
        wire::DateTime fromDateTime, wire::DateTime toDateTime, QString tenantUid, QString storeUid,
        std::optional<QString> tenantUserUid);
    QCoro::Task<wire::TurnoverResponseProductGroup> getTurnoverReportForProductGroup(
        wire::DateTime fromDateTime, wire::DateTime toDateTime, QString tenantUid, QString storeUid,
        QString productGroupUid, std::optional<QString> tenantUserUid);
    QCoro::Task<wire::TurnoverResponse> getTurnoverReportForProducts(wire::DateTime fromDateTime,
        wire::DateTime toDateTime, QString tenantUid, QString storeUid, QString productGroupUid,
        std::optional<QString> tenantUserUid);
    QCoro::Task<wire::TurnoverResponse> getTurnoverReportForOrders(wire::DateTime fromDateTime,
        wire::DateTime toDateTime, QString tenantUid, QString storeUid, QString productGroupUid,
        QString productUid, std::optional<QString> tenantUserUid);
    QCoro::Task<wire::TenantUserReportTurnoverResponse> getTurnoverReportForUsers(
        wire::DateTime fromDateTime, wire::DateTime toDateTime, QString tenantUid,
        QString storeUid);
    QCoro::Task<void> printCustomerMembershipCard(QString tenantUid, QString customerUid);
    QCoro::Task<wire::AssetResponseSchema> uploadAsset(
        QByteArray bytes, QString tenantUid, QString assetUid);
    QCoro::Task<QByteArray> downloadAsset(QString tenantUid, QString assetUid);
    QCoro::Task<QByteArray> finalizeRMAOrder(QString tenantUid, QString rmaOrderUid);
    // addPurchaseOrderItem with its answer, the whole order, left unread: a
    // run of many lines reads the order once at its end instead of once per
    // line, so each line costs the same however long the order has grown.
    QCoro::Task<void> addPurchaseOrderItemUnread(wire::PurchaseOrderItemCreateSchema request,
        QString tenantUid, QString storeUid, QString purchaseOrderUid);
    // Every page of listProductGroups, read to the end.
    QCoro::Task<QList<wire::ProductGroupResponseSchema>> listAllProductGroups(QString tenantUid);

    // Pages asked for at most before listAllProductGroups gives up.
    static constexpr int kMaxProductGroupPages = coreapi::kMaxPages;

    HttpClientWithMiddleware &client() const { return *m_client; }

private:
    QCoro::Task<wire::ProductGroupListResponse> productGroupsPage(QString tenantUid, int page);

    ApiConfig &m_config;
    std::shared_ptr<HttpClientWithMiddleware> m_client;
};
