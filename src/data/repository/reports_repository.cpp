/*
 * Fetches turnover figures and report files for a period or day, converting dates to wire form
 * before each request and answers to models after it. Only the store turnover is cached, in a
 * single slot that getUserSalesStatsWithCompare also uses by calling getTurnoverReportForStores
 * twice. Because that slot is written after a co_await, when the repository may be gone, these two
 * methods hold a weak copy of m_life and check it before touching a member again. The other
 * reports touch no member after their await.
 */
#include "data/repository/reports_repository.h"

#include "data/models/model_support.h"
#include "data/repository/handle_exception.h"

#include <stdexcept>

QCoro::Task<StoreTurnoverResponse> ReportsRepository::getTurnoverReportForStores(
    QDateTime from, QString tenantUid, QDateTime to, std::optional<QString> tenantUserUid)
{
    // Copies the arguments before the request, so the answer is later stored under exactly what
    // was asked for.
    StoreTurnoverKey key { tenantUid, tenantUserUid, from, to };
    // The slot is tested first because the other conditions read through it. A cached store-wide
    // answer for March does not serve a call for one seller in March: tenantUserUid differs, the
    // keys are unequal, and a request goes out.
    if (m_storeTurnover && !m_storeTurnover->answer.isExpired() && m_storeTurnover->key == key
        && m_storeTurnover->answer.value.isDateRangesTheSame(from, to))
        co_return StoreTurnoverResponse(m_storeTurnover->answer.value); // the cache keeps its own
    wire::DateTime fromDateTime = models::toWire(from);
    wire::DateTime toDateTime = models::toWire(to);
    // Taken while the repository surely exists. The copy lives in the coroutine frame, so it can
    // be read after the repository is destroyed, and being weak it does not keep m_life alive.
    const std::weak_ptr<const bool> alive = m_life;
    auto answer = co_await mapFailures(
        m_api.getTurnoverReportForStores(fromDateTime, toDateTime, tenantUid, tenantUserUid));
    StoreTurnoverResponse response = StoreTurnoverResponse::fromZaduCore(answer, from, to);
    // This check must stay between the await and the write to m_storeTurnover, which would
    // otherwise touch a destroyed object.
    if (alive.expired())
        co_return response;
    // Stamped when the answer came, not when it was asked for.
    m_storeTurnover.emplace(
        CachedStoreTurnover { std::move(key), CachedData<StoreTurnoverResponse>(response) });
    co_return response;
}

QCoro::Task<ProductGroupTurnoverResponse> ReportsRepository::getTurnoverReportForRootProductGroups(
    QDateTime from, QString storeUid, QString tenantUid, QDateTime to,
    std::optional<QString> tenantUserUid)
{
    wire::DateTime fromDateTime = models::toWire(from);
    wire::DateTime toDateTime = models::toWire(to);
    auto answer = co_await mapFailures(m_api.getTurnoverReportForRootProductGroups(
        fromDateTime, toDateTime, tenantUid, storeUid, tenantUserUid));
    // The period is handed to the conversion along with the answer, as the original QDateTime
    // values and not the wire ones.
    co_return ProductGroupTurnoverResponse::fromZaduCore(answer, from, to);
}

QCoro::Task<ProductGroupTurnoverResponse> ReportsRepository::getTurnoverReportForProductGroups(
    QDateTime from, QString productGroupUid, QString storeUid, QString tenantUid,
    std::optional<QString> tenantUserUid, QDateTime to)
{
    wire::DateTime fromDateTime = models::toWire(from);
    wire::DateTime toDateTime = models::toWire(to);
    // Same result type as the root groups, but productGroupUid selects the group whose children
    // are reported.
    auto answer = co_await mapFailures(m_api.getTurnoverReportForProductGroup(
        fromDateTime, toDateTime, tenantUid, storeUid, productGroupUid, tenantUserUid));
    co_return ProductGroupTurnoverResponse::fromZaduCore(answer, from, to);
}

QCoro::Task<TurnoverResponse> ReportsRepository::getTurnoverReportForProducts(QDateTime from,
    QString productGroupUid, QString storeUid, QString tenantUid,
    std::optional<QString> tenantUserUid, QDateTime to)
{
    wire::DateTime fromDateTime = models::toWire(from);
    wire::DateTime toDateTime = models::toWire(to);
    auto answer = co_await mapFailures(m_api.getTurnoverReportForProducts(
        fromDateTime, toDateTime, tenantUid, storeUid, productGroupUid, tenantUserUid));
    co_return TurnoverResponse::fromZaduCore(answer);
}

QCoro::Task<TurnoverResponse> ReportsRepository::getTurnoverReportForOrders(QDateTime from,
    QString productGroupUid, QString productUid, QString storeUid, QString tenantUid,
    std::optional<QString> tenantUserUid, QDateTime to)
{
    wire::DateTime fromDateTime = models::toWire(from);
    wire::DateTime toDateTime = models::toWire(to);
    // The narrowest report: group and product are both passed, group first.
    auto answer = co_await mapFailures(m_api.getTurnoverReportForOrders(
        fromDateTime, toDateTime, tenantUid, storeUid, productGroupUid, productUid, tenantUserUid));
    co_return TurnoverResponse::fromZaduCore(answer);
}

QCoro::Task<TenantUserReportTurnoverResponse> ReportsRepository::getTurnoverReportForUsers(
    QDateTime from, QString storeUid, QString tenantUid, QDateTime to)
{
    wire::DateTime fromDateTime = models::toWire(from);
    wire::DateTime toDateTime = models::toWire(to);
    auto answer = co_await mapFailures(
        m_api.getTurnoverReportForUsers(fromDateTime, toDateTime, tenantUid, storeUid));
    co_return TenantUserReportTurnoverResponse::fromZaduCore(answer);
}

QCoro::Task<Base64EncodedFile> ReportsRepository::getCashControlPerTillAndPaymentmethodAsFile(
    QDateTime date, QString storeUid, QString tenantUid)
{
    // A single date goes out instead of a period.
    wire::DateTime day = models::toWire(date);
    auto answer = co_await mapFailures(
        m_api.getCashControlPerTillAndPaymentmethodAsFile(day, tenantUid, storeUid));
    co_return Base64EncodedFile::fromZaduCore(answer);
}

QCoro::Task<Base64EncodedFile> ReportsRepository::getZReport(
    QDateTime date, QString storeUid, QString tenantUid, QString tillUid)
{
    wire::DateTime day = models::toWire(date);
    auto answer = co_await mapFailures(m_api.getXZReportAsFile(day, tenantUid, storeUid, tillUid));
    co_return Base64EncodedFile::fromZaduCore(answer);
}

QCoro::Task<StatsCompareModel> ReportsRepository::getUserSalesStatsWithCompare(
    DateRange compareRange, DateRange currentRange, QString tenantUid, QString tenantUserUid)
{
    // The ranges' ends are optional and are dereferenced below, so all four are checked first.
    // Being thrown inside a coroutine, the exception reaches the caller when it awaits the task.
    if (!currentRange.start || !currentRange.end || !compareRange.start || !compareRange.end)
        throw std::invalid_argument("a sales comparison needs both periods with start and end");
    // Wrapped so that a seller is always set; this path never asks for the store-wide totals.
    std::optional<QString> seller = tenantUserUid;
    const std::weak_ptr<const bool> alive = m_life;
    // The two reads run one after the other and share one slot. With March as current and February
    // as compare period, February is what remains cached afterwards, so repeating the comparison
    // requests both again.
    const StoreTurnoverResponse current = co_await getTurnoverReportForStores(
        *currentRange.start, tenantUid, *currentRange.end, seller);
    // The second read is a call on this object, so it must not start once the object is gone. The
    // guard inside the first call covers only that call's own write.
    if (alive.expired())
        throw std::runtime_error("the reports repository was closed during a sales comparison");
    const StoreTurnoverResponse compare = co_await getTurnoverReportForStores(
        *compareRange.start, tenantUid, *compareRange.end, seller);
    // Only the totals are kept, current period first.
    co_return StatsCompareModel { current.total, compare.total };
}
