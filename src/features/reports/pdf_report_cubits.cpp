/*
 * Keeps the choices behind two report requests and runs them. A choice copies the current state,
 * changes it and emits the copy as a whole, so listeners can compare before and after. A preview
 * reads the choices at that moment and leaves its progress and result in the state's preview
 * field.
 */
#include "features/reports/pdf_report_cubits.h"

#include "data/repository/reports_repository.h"
#include "data/support/dates/date_utils.h"

// The repository is kept by reference and must outlive the cubit.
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
    // The store is dereferenced below, so this check has to come first.
    if (!state().selectedStore)
        co_return;
    // Captures values, not the state, so a choice changed during the request does not alter it.
    auto read = [reports = &m_reports, day = state().selectedDate,
                    storeUid = state().selectedStore->storeUid, tenant = m_tenantUid] {
        return reports->getCashControlPerTillAndPaymentmethodAsFile(day, storeUid, tenant);
    };
    // The member pointer tells run which field of the state receives the request's progress.
    co_await run(&CashControlState::previewReportState, std::move(read));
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
    // Cleared in the same emission, so no listener sees the new store with the old till.
    next.selectedTill = std::nullopt;
    emitState(std::move(next));
}

// None is a valid value here and clears the till.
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
    // The call takes the tenant before the till, unlike the capture order; keep them apart when
    // editing.
    auto read
        = [reports = &m_reports, day = state().selectedDate,
              storeUid = state().selectedStore->storeUid, tillUid = state().selectedTill->tillUid,
              tenant = m_tenantUid] { return reports->getZReport(day, storeUid, tenant, tillUid); };
    co_await run(&ZReportState::previewReportState, std::move(read));
}
