#pragma once
// The two drill-down reports: the quick totals, whose top level lists the
// tenant's stores, and the seller report over one chosen store, whose top
// level lists that store's sellers with a search and its own totals.

#include "features/reports/turnover_drilldown_cubit.h"

class QuickTotalsCubit : public TurnoverDrilldownCubit<QuickTotalsState> {
public:
    // Starts the stores level for today.
    QuickTotalsCubit(OrderRepository &orders, ReportsRepository &reports, QString tenantUid,
        QObject *parent = nullptr);

    QCoro::Task<> onGetStoresTurnover();
    QCoro::Task<> getReportForRootProductGroups(
        QString storeName, QString storeUid, bool addBreadcrumb = true);

protected:
    QCoro::Task<> loadTopLevel() override { return onGetStoresTurnover(); }
    bool isTopLevelRow(const TurnoverReportItem &item) const override;
    QCoro::Task<> stepFromTopLevelRow(TurnoverReportItem item) override;
    QCoro::Task<> reloadTopGroups(TurnoverReportBreadcrumb breadcrumb) override;
    std::optional<QString> selectedStoreUid() const override { return m_storeUid; }

private:
    std::optional<QString> m_storeUid;
};

// The totals row of the seller level, over the sellers shown.
struct SellerLevelTotals {
    qint64 orderCount = 0;
    qint64 turnoverAmount = 0;
    qint64 revenueAmount = 0;
    qint64 discountAmount = 0;
    qint64 costAmount = 0;
    qint64 vatAmount = 0;
    // Revenue over turnover less VAT, in hundredths of a percent, halves
    // away from zero; 0 when turnover equals VAT.
    qint64 revenuePercent = 0;
    bool operator==(const SellerLevelTotals &) const = default;
};
SellerLevelTotals sellerLevelTotals(const QList<TurnoverReport> &shown);
bool isAtSellerLevel(const SellerReportState &state);

class SellerReportCubit : public TurnoverDrilldownCubit<SellerReportState> {
public:
    // Starts the sellers level of the store for today.
    SellerReportCubit(OrderRepository &orders, ReportsRepository &reports, QString storeUid,
        QString tenantUid, QObject *parent = nullptr);

    QCoro::Task<> onGetSellersTurnover();
    void onQueryChanged(const QString &text);
    void onSortChanged(TurnoverReportSortField field) override;
    QCoro::Task<> getReportForRootProductGroups(QString sellerName, bool addBreadcrumb = true);

    const QString &storeUid() const { return m_storeUid; }

protected:
    QCoro::Task<> loadTopLevel() override { return onGetSellersTurnover(); }
    bool isTopLevelRow(const TurnoverReportItem &item) const override;
    QCoro::Task<> stepFromTopLevelRow(TurnoverReportItem item) override;
    QCoro::Task<> reloadTopGroups(TurnoverReportBreadcrumb breadcrumb) override;
    std::optional<QString> selectedStoreUid() const override { return m_storeUid; }
    std::optional<QString> sellerFilter() const override { return m_tenantUserUid; }
    void cutTrail(int index) override;
    void forgetRows() override { m_allSellers.reset(); }

private:
    QList<TurnoverReport> filteredAndSortedSellers(const QString &query,
        TurnoverReportSortField field, TurnoverReportSortDirection direction) const;

    QString m_storeUid;
    std::optional<QString> m_tenantUserUid;
    std::optional<QList<TurnoverReport>> m_allSellers;
};
