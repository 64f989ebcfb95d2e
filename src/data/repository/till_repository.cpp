/*
 * Reads tills and cash reports and sends changes to them, with one CoreApi request per method,
 * awaited through mapFailures. Most answers become models through fromZaduCore; the withdrawal and
 * the drawer opening report nothing beyond success. Some requests name the till by its uid, while
 * those ending in ByDeviceInToken send only tenant and store. No till state is kept between calls,
 * so a caller works from the report it was last given.
 */
#include "data/repository/till_repository.h"

#include "data/models/model_support.h"
#include "data/repository/handle_exception.h"
#include "data/support/enums/wire_mapping.h"

QCoro::Task<Till> TillRepository::getTill(QString storeUid, QString tenantUid, QString tillUid)
{
    // The api orders the uids tenant, store, till, unlike the parameters here. All are QString, so
    // the compiler does not notice a mixed-up order.
    auto answer = co_await mapFailures(m_api.getTill(tenantUid, storeUid, tillUid));
    co_return Till::fromZaduCore(answer);
}

QCoro::Task<TillListResponse> TillRepository::listTills(QString storeUid, QString tenantUid)
{
    auto answer = co_await mapFailures(m_api.listTills(tenantUid, storeUid));
    co_return TillListResponse::fromZaduCore(answer);
}

QCoro::Task<TillCashReport> TillRepository::getTillStatus(
    QString storeUid, QString tenantUid, QString tillUid)
{
    auto answer = co_await mapFailures(m_api.getTillStatus(tenantUid, storeUid, tillUid));
    co_return TillCashReport::fromZaduCore(answer);
}

QCoro::Task<TillCashReport> TillRepository::getTillCashReportByDeviceInToken(
    QString storeUid, QString tenantUid)
{
    auto answer = co_await mapFailures(m_api.getTillStatusByDeviceInToken(tenantUid, storeUid));
    co_return TillCashReport::fromZaduCore(answer);
}

QCoro::Task<TillCashReport> TillRepository::getTillCashReport(
    QString cashreportUid, QString storeUid, QString tenantUid, QString tillUid)
{
    // The cash report's uid goes last, after the till it belongs to, although it is the first
    // parameter here.
    auto answer = co_await mapFailures(
        m_api.getTillCashreport(tenantUid, storeUid, tillUid, cashreportUid));
    co_return TillCashReport::fromZaduCore(answer);
}

QCoro::Task<TillCashReport> TillRepository::setTillStatus(std::optional<qint64> bankdepositAmount,
    std::optional<qint64> cashAmount, std::optional<QList<CashDetail>> cashDetails,
    TillStatusENUM status, QString storeUid, QString tenantUid,
    std::optional<QString> bankdepositReference)
{
    wire::TillStatusRequestSchema body;
    // The optionals are assigned whole, so an absent amount stays absent, while a counted amount
    // of 0 goes in as a present 0.
    body.bankdepositAmount = bankdepositAmount;
    body.bankdepositReference = bankdepositReference;
    body.cashAmount = cashAmount;
    body.status = toWireEnum<wire::TillStatusENUM>(status);
    // The check guards the dereference. An optional holding an empty list still enters the branch;
    // only an absent one leaves the body's field at its default.
    if (cashDetails)
        body.cashDetails = models::toZaduCoreList<wire::CashDetailSchema>(*cashDetails);
    auto answer = co_await mapFailures(
        m_api.setTillStatusByDeviceInToken(std::move(body), tenantUid, storeUid));
    co_return TillCashReport::fromZaduCore(answer);
}

QCoro::Task<TillCashReport> TillRepository::updateTillCashReport(CashReportUpdate update,
    QString cashreportUid, QString storeUid, QString tenantUid, QString tillUid)
{
    wire::CashReportUpdateRequestSchema body = update.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.updateTillCashreport(std::move(body), tenantUid, storeUid, tillUid, cashreportUid));
    co_return TillCashReport::fromZaduCore(answer);
}

QCoro::Task<void> TillRepository::withdrawCashFromCashDrawer(CashReportWithdrawalCreate create,
    QString cashreportUid, QString storeUid, QString tenantUid, QString tillUid)
{
    wire::CashReportWithdrawalRequestSchema body = create.toZaduCore();
    // There is no answer to convert: finishing without an exception is the caller's only sign of
    // success.
    co_await mapFailures(m_api.createTillCashWithdrawal(
        std::move(body), tenantUid, storeUid, tillUid, cashreportUid));
}

QCoro::Task<void> TillRepository::openCashdrawer(
    QString storeUid, QString tenantUid, QString tillUid)
{
    co_await mapFailures(m_api.openCashdrawer(tenantUid, storeUid, tillUid));
}
