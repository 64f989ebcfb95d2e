// The executor and the operations that depart from the common rules: raw
// bytes up and down, built bodies, the paging loop and the terminal callback.

#include "api/core_api_base.h"

#include "api/api_utils.h"
#include "api/http/http_client_with_middleware.h"
#include "device/api_config.h"
#include "wire/catalogue/catalogue_reference_schemas.h"
#include "wire/catalogue/purchase_order_schemas.h"
#include "wire/parties/notification_schemas.h"
#include "wire/parties/report_schemas.h"
#include "wire/sales/payex_callback_schemas.h"

#include <QDebug>
#include <QLoggingCategory>

// Info is the default threshold, so the warning that callbackPayex writes appears without any
// logging rule, while a debug message added here would stay hidden until a rule enables it.
Q_LOGGING_CATEGORY(lcCoreApi, "zadu.api.core", QtInfoMsg)

using coreapi::Op;

namespace {

// Braced lists inside co_await trip the compiler; these build the same.
template <class... Ids> QStringList idList(const Ids &...ids)
{
    // The list keeps the order of the arguments, and execute takes path ids by position. They are
    // all QString, so a swapped pair compiles: idList(tenantUid, orderUid) must put the tenant
    // first.
    return QStringList { ids... };
}

QList<std::optional<QString>> noQuery()
{
    return {};
}

} // namespace

// Takes URL, headers and verb from the operation's row. The parameters are by value because a
// coroutine frame keeps its own copies across a suspension, where references to a caller's
// temporaries could dangle.
QCoro::Task<HttpResponse> CoreApiBase::execute(
    Op op, QStringList pathIds, QList<std::optional<QString>> queryValues, HttpBody body)
{
    const coreapi::Operation &row = coreapi::operation(op);
    const QUrl url = coreapi::operationUrl(m_config.getBaseUrl(), op, pathIds, queryValues);
    HttpHeaders headers;
    switch (row.headers) {
    case coreapi::HeaderSet::byVerb:
        // A GET row leaves the headers empty; POST, PUT and DELETE rows get the same headers as
        // HeaderSet::json.
        if (row.verb != coreapi::Verb::GET)
            headers = defaultPostHeaders(m_config.getUserAgent());
        break;
    case coreapi::HeaderSet::none:
        break;
    case coreapi::HeaderSet::json:
        headers = defaultPostHeaders(m_config.getUserAgent());
        break;
    case coreapi::HeaderSet::pdf:
        headers
            = HttpHeaders { { QStringLiteral("Content-type"), QStringLiteral("application/json") },
                  { QStringLiteral("Accept"), QStringLiteral("application/pdf") } };
        break;
    case coreapi::HeaderSet::binary: {
        // std::get throws if the variant holds another alternative, hence the test first. A
        // QByteArray of 2048 bytes gives 2048, a text body gives 0.
        const qint64 size
            = std::holds_alternative<QByteArray>(body) ? std::get<QByteArray>(body).size() : 0;
        headers = binaryPostHeaders(m_config.getUserAgent(), size);
        break;
    }
    }
    HttpResponse response;
    // Only the POST and PUT branches hand the body on; for GET and DELETE it is not sent. Mind the
    // argument order: post takes the headers before the body, put after it.
    switch (row.verb) {
    case coreapi::Verb::GET:
        response = co_await m_client->get(url, headers);
        break;
    case coreapi::Verb::POST:
        response = co_await m_client->post(url, headers, body);
        break;
    case coreapi::Verb::PUT:
        response = co_await m_client->put(url, body, headers);
        break;
    case coreapi::Verb::DELETE:
        response = co_await m_client->del(url, headers);
        break;
    }
    // No result is looked at here, so a refused status can only travel as an exception, which
    // skips the decode step in the callers.
    checkResponse(response);
    co_return response;
}

QCoro::Task<qint64> CoreApiBase::getLoyaltyProgramMemberBalanceForCustomerForOrder(
    QString tenantUid, QString orderUid)
{
    HttpBody none;
    const auto response = co_await execute(Op::getLoyaltyProgramMemberBalanceForCustomerForOrder,
        idList(tenantUid, orderUid), noQuery(), std::move(none));
    const QJsonValue balance = coreapi::answerObject(response).value(QStringLiteral("balance"));
    const double number = balance.toDouble();
    if (!balance.isDouble() || number != double(qint64(number)))
        throw wire::DecodeError(wire::DecodeError::Kind::Type, QStringLiteral("balance"),
            QStringLiteral("expected a whole number"));
    co_return qint64(number);
}

// execute stands outside the try, so a failed request still reaches the caller as an exception. A
// 200 answer that does not decode is logged and replaced by the fallback; another status that
// passes the check gets the fallback without a log line.
QCoro::Task<wire::PayexCallbackResponse> CoreApiBase::callbackPayex(
    wire::PayexCallbackSchema request, QString tenantUid)
{
    const auto response = co_await execute(
        Op::callbackPayex, idList(tenantUid), noQuery(), coreapi::jsonBody(request));
    if (response.statusCode == 200) {
        try {
            co_return coreapi::decode<wire::PayexCallbackResponse>(response);
        } catch (const std::exception &error) {
            qCWarning(lcCoreApi).noquote()
                << "callbackPayex: the answer is not a callback answer:" << error.what();
        }
    }
    // An empty message type: nothing goes on to the terminal.
    wire::PayexCallbackResponse fallback;
    fallback.version = 1;
    co_return fallback;
}

namespace {

// Stands in for coreapi::jsonBody in the two report requests below: the record goes out just as
// toJson renders it, with no keys taken away.
template <class Record> HttpBody unstrippedBody(const Record &record)
{
    return QString::fromUtf8(record.toJson().toText());
}

} // namespace

// The date goes into the request as it comes, without the wall-clock conversion that the turnover
// reports apply.
QCoro::Task<wire::Base64EncodedFileContentSchema> CoreApiBase::getXZReportAsFile(
    wire::DateTime date, QString tenantUid, QString storeUid, QString tillUid)
{
    wire::XZReportPDFRequestSchema request;
    request.date = date;
    co_return coreapi::decode<wire::Base64EncodedFileContentSchema>(
        co_await execute(Op::getXZReportAsFile, idList(tenantUid, storeUid, tillUid), noQuery(),
            unstrippedBody(request)));
}

QCoro::Task<wire::Base64EncodedFileContentSchema>
CoreApiBase::getCashControlPerTillAndPaymentmethodAsFile(
    wire::DateTime date, QString tenantUid, QString storeUid)
{
    wire::CashControlReportPDFRequestSchema request;
    request.date = date;
    co_return coreapi::decode<wire::Base64EncodedFileContentSchema>(
        co_await execute(Op::getCashControlPerTillAndPaymentmethodAsFile,
            idList(tenantUid, storeUid), noQuery(), unstrippedBody(request)));
}

namespace {

// Both ends keep their clock reading and are only labelled UTC: 08:00 in a UTC+2 zone goes out as
// 08:00 UTC, not 06:00. An unset tenantUserUid stays unset in the record.
wire::TurnoverRequestSchema turnoverBody(
    const wire::DateTime &from, const wire::DateTime &to, std::optional<QString> tenantUserUid)
{
    wire::TurnoverRequestSchema body;
    body.fromDateTime = coreapi::wallClockAsUtc(from);
    body.toDateTime = coreapi::wallClockAsUtc(to);
    body.tenantUserUid = std::move(tenantUserUid);
    return body;
}

} // namespace

QCoro::Task<wire::StoreTurnoverResponse> CoreApiBase::getTurnoverReportForStores(
    wire::DateTime fromDateTime, wire::DateTime toDateTime, QString tenantUid,
    std::optional<QString> tenantUserUid)
{
    co_return coreapi::decode<wire::StoreTurnoverResponse>(
        co_await execute(Op::getTurnoverReportForStores, idList(tenantUid), noQuery(),
            coreapi::jsonBody(turnoverBody(fromDateTime, toDateTime, tenantUserUid))));
}

QCoro::Task<wire::TurnoverResponseProductGroup> CoreApiBase::getTurnoverReportForRootProductGroups(
    wire::DateTime fromDateTime, wire::DateTime toDateTime, QString tenantUid, QString storeUid,
    std::optional<QString> tenantUserUid)
{
    co_return coreapi::decode<wire::TurnoverResponseProductGroup>(
        co_await execute(Op::getTurnoverReportForRootProductGroups, idList(tenantUid, storeUid),
            noQuery(), coreapi::jsonBody(turnoverBody(fromDateTime, toDateTime, tenantUserUid))));
}

QCoro::Task<wire::TurnoverResponseProductGroup> CoreApiBase::getTurnoverReportForProductGroup(
    wire::DateTime fromDateTime, wire::DateTime toDateTime, QString tenantUid, QString storeUid,
    QString productGroupUid, std::optional<QString> tenantUserUid)
{
    // Unlike its neighbours this one takes true UTC instants.
    wire::JsonObject body;
    // turnoverBody must not be swapped in here: 08:00 in a UTC+2 zone has to go out as 06:00 UTC,
    // and the wall-clock form would shift the range by two hours.
    body.insert(QStringLiteral("fromDateTime"), coreapi::instantText(fromDateTime));
    body.insert(QStringLiteral("toDateTime"), coreapi::instantText(toDateTime));
    // This object is built by hand and passes no stripping step, so the key is inserted only when
    // a user is given.
    if (tenantUserUid)
        body.insert(QStringLiteral("tenantUserUid"), *tenantUserUid);
    co_return coreapi::decode<wire::TurnoverResponseProductGroup>(co_await execute(
        Op::getTurnoverReportForProductGroup, idList(tenantUid, storeUid, productGroupUid),
        noQuery(), QString::fromUtf8(wire::Json(std::move(body)).toText())));
}

QCoro::Task<wire::TurnoverResponse> CoreApiBase::getTurnoverReportForProducts(
    wire::DateTime fromDateTime, wire::DateTime toDateTime, QString tenantUid, QString storeUid,
    QString productGroupUid, std::optional<QString> tenantUserUid)
{
    co_return coreapi::decode<wire::TurnoverResponse>(co_await execute(
        Op::getTurnoverReportForProducts, idList(tenantUid, storeUid, productGroupUid), noQuery(),
        coreapi::jsonBody(turnoverBody(fromDateTime, toDateTime, tenantUserUid))));
}

QCoro::Task<wire::TurnoverResponse> CoreApiBase::getTurnoverReportForOrders(
    wire::DateTime fromDateTime, wire::DateTime toDateTime, QString tenantUid, QString storeUid,
    QString productGroupUid, QString productUid, std::optional<QString> tenantUserUid)
{
    co_return coreapi::decode<wire::TurnoverResponse>(co_await execute(
        Op::getTurnoverReportForOrders, idList(tenantUid, storeUid, productGroupUid, productUid),
        noQuery(), coreapi::jsonBody(turnoverBody(fromDateTime, toDateTime, tenantUserUid))));
}

QCoro::Task<wire::TenantUserReportTurnoverResponse> CoreApiBase::getTurnoverReportForUsers(
    wire::DateTime fromDateTime, wire::DateTime toDateTime, QString tenantUid, QString storeUid)
{
    // This report has its own request type and no user parameter, so turnoverBody does not fit,
    // but both ends need the same conversion as there.
    wire::TenantUserTurnoverRequestSchema body;
    body.fromDateTime = coreapi::wallClockAsUtc(fromDateTime);
    body.toDateTime = coreapi::wallClockAsUtc(toDateTime);
    co_return coreapi::decode<wire::TenantUserReportTurnoverResponse>(
        co_await execute(Op::getTurnoverReportForUsers, idList(tenantUid, storeUid), noQuery(),
            coreapi::jsonBody(body)));
}

QCoro::Task<void> CoreApiBase::printCustomerMembershipCard(QString tenantUid, QString customerUid)
{
    // Its one key, "printerUid", is always null and so always stripped.
    co_await execute(Op::printCustomerMembershipCard, idList(tenantUid, customerUid), noQuery(),
        QStringLiteral("{}"));
}

// Sends the addPurchaseOrderItem operation and drops the answer undecoded. The status is still
// checked, but an answer that does not fit the schema cannot fail the call.
QCoro::Task<void> CoreApiBase::addPurchaseOrderItemUnread(
    wire::PurchaseOrderItemCreateSchema request, QString tenantUid, QString storeUid,
    QString purchaseOrderUid)
{
    co_await execute(Op::addPurchaseOrderItem, idList(tenantUid, storeUid, purchaseOrderUid),
        noQuery(), coreapi::jsonBody(request));
}

QCoro::Task<wire::AssetResponseSchema> CoreApiBase::uploadAsset(
    QByteArray bytes, QString tenantUid, QString assetUid)
{
    // The bytes enter HttpBody as its QByteArray alternative, the one execute measures for binary
    // headers; converted to text they would count as size 0.
    co_return coreapi::decode<wire::AssetResponseSchema>(
        co_await execute(Op::uploadAsset, idList(tenantUid, assetUid), noQuery(), bytes));
}

QCoro::Task<QByteArray> CoreApiBase::downloadAsset(QString tenantUid, QString assetUid)
{
    HttpBody none;
    // The body is returned as received, without decoding, so it may hold arbitrary bytes.
    co_return (co_await execute(
                   Op::downloadAsset, idList(tenantUid, assetUid), noQuery(), std::move(none)))
        .body;
}

QCoro::Task<QByteArray> CoreApiBase::finalizeRMAOrder(QString tenantUid, QString rmaOrderUid)
{
    HttpBody none;
    co_return (co_await execute(Op::finalizeRMAOrder, idList(tenantUid, rmaOrderUid), noQuery(),
                   std::move(none)))
        .body;
}

QCoro::Task<QList<wire::ProductGroupResponseSchema>> CoreApiBase::listAllProductGroups(
    QString tenantUid)
{
    // A plain lambda, not a coroutine: it merely starts productGroupsPage, which copies tenantUid
    // into its own frame. api is a bare pointer, so this object must live until the last page is
    // in.
    auto fetch
        = [api = this, tenantUid](int page) { return api->productGroupsPage(tenantUid, page); };
    auto all = co_await coreapi::readAllPages<wire::ProductGroupListResponse>(std::move(fetch));
    co_return std::move(all.items);
}

QCoro::Task<wire::ProductGroupListResponse> CoreApiBase::productGroupsPage(
    QString tenantUid, int page)
{
    // The list is built as a named local so that no braced list stands inside the co_await below.
    QList<std::optional<QString>> query { coreapi::queryText(page) };
    co_return coreapi::decode<wire::ProductGroupListResponse>(
        co_await execute(Op::listProductGroups, idList(tenantUid), std::move(query)));
}
