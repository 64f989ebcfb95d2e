#pragma once
// The two report documents of one day: the cash control of a store and the
// Z report of one of its tills. Each holds the choices of its dialog and
// the last request; the backend answers with the PDF as Base64 text.

#include "data/models/device/device_info_model.h"
#include "data/models/notification_requests/notification_request_model.h"
#include "data/models/parties/store_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>
#include <QDateTime>

#include <optional>

class ReportsRepository;

struct CashControlState {
    std::optional<Store> selectedStore = std::nullopt;
    QDateTime selectedDate = {}; // only its calendar day is sent
    AsyncState<Base64EncodedFile> previewReportState = {};
    bool operator==(const CashControlState &) const = default;
};

class CashControlCubit : public Cubit<CashControlState> {
public:
    // The day starts as today.
    CashControlCubit(ReportsRepository &reports, QString tenantUid, QObject *parent = nullptr);

    void onStoreSelected(const Store &store);
    // No day (an emptied field) keeps the previous one.
    void onDateSelected(const std::optional<QDateTime> &date);
    // Nothing without a store.
    QCoro::Task<> onPreviewReport();

private:
    ReportsRepository &m_reports;
    QString m_tenantUid;
};

struct ZReportState {
    std::optional<Store> selectedStore = std::nullopt;
    std::optional<Till> selectedTill = std::nullopt; // always one of selectedStore's
    QDateTime selectedDate = {};
    AsyncState<Base64EncodedFile> previewReportState = {};
    bool operator==(const ZReportState &) const = default;
};

class ZReportCubit : public Cubit<ZReportState> {
public:
    ZReportCubit(ReportsRepository &reports, QString tenantUid, QObject *parent = nullptr);

    // A till belongs to one store: a new store choice drops the till.
    void onStoreSelected(const Store &store);
    void onTillSelected(const std::optional<Till> &till);
    void onDateSelected(const std::optional<QDateTime> &date);
    // Nothing without a store and a till.
    QCoro::Task<> onPreviewReport();

private:
    ReportsRepository &m_reports;
    QString m_tenantUid;
};
