#pragma once
// The two drill-down report dialogs of the reports folder. The quick
// totals start at the tenant's stores; the seller report starts with the
// choice of a store and keeps it one step back inside the dialog. Esc goes
// up one level (at the top it closes the quick totals, and returns the
// seller report to its store list); F1 closes either at any level.

#include "data/models/parties/store_model.h"
#include "data/models/parties/tenant_user_model.h"
#include "features/reports/report_cubits.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

#include <functional>

class QStackedWidget;
class ReportsSelectStoreWidget;
class StoreRepository;
class TurnoverReportContentWidget;

// What the report dialogs need from the rest of the client.
struct ReportDialogContext {
    OrderRepository &orders;
    ReportsRepository &reports;
    StoreRepository &stores;
    QString tenantUid;
    // The order details of an order of the drill-down, read-only.
    std::function<void(QWidget *context, const Order &order)> openOrder = {};
};

class QuickTotalsDialog : public GlobalDialog {
    Q_OBJECT
public:
    explicit QuickTotalsDialog(ReportDialogContext context, QWidget *parent = nullptr);
    static QCoro::Task<> open(QWidget *parent, ReportDialogContext context);

    QuickTotalsCubit *cubit() const { return m_cubit; }
    TurnoverReportContentWidget *content() const { return m_content; }

private:
    void onStateChanged(const QuickTotalsState &previous, const QuickTotalsState &current);

    ReportDialogContext m_context;
    QuickTotalsCubit *m_cubit = nullptr;
    TurnoverReportContentWidget *m_content = nullptr;
};

class SellerReportDialog : public GlobalDialog {
    Q_OBJECT
public:
    explicit SellerReportDialog(ReportDialogContext context, QWidget *parent = nullptr);
    static QCoro::Task<> open(QWidget *parent, ReportDialogContext context);

    ReportsSelectStoreWidget *storeList() const { return m_storeList; }
    // Both nullptr while the store list shows.
    SellerReportCubit *cubit() const { return m_cubit; }
    TurnoverReportContentWidget *content() const { return m_content; }

    // The report of that store on the page above the store list.
    void showReport(const Store &store);
    // Back to the store list; the report's state holder goes with its page.
    void showStoreList();

private:
    void render();

    ReportDialogContext m_context;
    QStackedWidget *m_pages = nullptr;
    ReportsSelectStoreWidget *m_storeList = nullptr;
    QWidget *m_reportPage = nullptr;
    SellerReportCubit *m_cubit = nullptr;
    TurnoverReportContentWidget *m_content = nullptr;
};
