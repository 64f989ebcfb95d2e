#include "features/reports/pdf_report_cubits.h"

#include "data/repository/reports_repository.h"
#include "data/support/dates/date_utils.h"

CashControlCubit::CashControlCubit(ReportsRepository &reports, QString tenantUid, QObject *parent)
    : Cubit(CashControlState { .selectedDate = localNow() }, parent)
    , m_reports(reports)
    , m_tenantUid(std::move(tenantUid))
{
}

void CashControlCubit::onStoreSelected(const Store &store)
{
    CashControlState next = state();
    next.selectedStore = store;
    emitState(std::move(next));
}

void CashControlCubit::onDateSelected(const std::optional<QDateTime> &date)
{
    if (!date)
        return;
    CashControlState next = state();
    next.selectedDate = *date;
    emitState(std::move(next));
}

QCoro::Task<> CashControlCubit::onPreviewReport()
{
    if (!state().selectedStore)
        co_return;
    const auto alive = lifeGuard();
    const QString storeUid = state().selectedStore->storeUid;
    const QDateTime day = state().selectedDate;
    CashControlState next = state();
    next.previewReportState = AsyncState<Base64EncodedFile>::inProgress();
    emitState(next);
    AsyncState<Base64EncodedFile> answer;
    try {
        answer = AsyncState<Base64EncodedFile>::complete(
            co_await m_reports.getCashControlPerTillAndPaymentmethodAsFile(
                day, storeUid, m_tenantUid));
    } catch (...) {
        answer = AsyncState<Base64EncodedFile>::failed(exceptionMessage(std::current_exception()));
    }
    if (!alive)
        co_return;
    next = state();
    next.previewReportState = std::move(answer);
    emitState(std::move(next));
}

ZReportCubit::ZReportCubit(ReportsRepository &reports, QString tenantUid, QObject *parent)
    : Cubit(ZReportState { .selectedDate = localNow() }, parent)
    , m_reports(reports)
    , m_tenantUid(std::move(tenantUid))
{
}

void ZReportCubit::onStoreSelected(const Store &store)
{
    ZReportState next = state();
    next.selectedStore = store;
    next.selectedTill = std::nullopt;
    emitState(std::move(next));
}

void ZReportCubit::onTillSelected(const std::optional<Till> &till)
{
    ZReportState next = state();
    next.selectedTill = till;
    emitState(std::move(next));
}

void ZReportCubit::onDateSelected(const std::optional<QDateTime> &date)
{
    if (!date)
        return;
    ZReportState next = state();
    next.selectedDate = *date;
    emitState(std::move(next));
}

QCoro::Task<> ZReportCubit::onPreviewReport()
{
    if (!state().selectedStore || !state().selectedTill)
        co_return;
    const auto alive = lifeGuard();
    const QString storeUid = state().selectedStore->storeUid;
    const QString tillUid = state().selectedTill->tillUid;
    const QDateTime day = state().selectedDate;
    ZReportState next = state();
    next.previewReportState = AsyncState<Base64EncodedFile>::inProgress();
    emitState(next);
    AsyncState<Base64EncodedFile> answer;
    try {
        answer = AsyncState<Base64EncodedFile>::complete(
            co_await m_reports.getZReport(day, storeUid, m_tenantUid, tillUid));
    } catch (...) {
        answer = AsyncState<Base64EncodedFile>::failed(exceptionMessage(std::current_exception()));
    }
    if (!alive)
        co_return;
    next = state();
    next.previewReportState = std::move(answer);
    emitState(std::move(next));
}
