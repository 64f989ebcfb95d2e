#pragma once
// The seven columns of every drill-down level on the long-list table: the
// name (leading further down) and six figures, sorted by the state holder
// (a header tap reports its field; the table never sorts by itself), with
// the totals row fixed below. Without rows only "No numbers found" shows.

#include "features/reports/turnover_report.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalTableView;
class QLabel;

// One level's rows as table cells, in the order given.
class TurnoverReportTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TurnoverReportTableModel(QObject *parent = nullptr);

    void setReports(QList<TurnoverReport> reports, QString nameColumnLabel);
    const QList<TurnoverReport> &reports() const { return m_reports; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static TurnoverReportSortField fieldOfColumn(int column);

private:
    QList<TurnoverReport> m_reports;
    QString m_nameColumnLabel;
};

struct TurnoverReportTotals {
    qint64 orderCount = 0;
    qint64 turnoverAmount = 0;
    qint64 revenueAmount = 0;
    qint64 discountAmount = 0;
    qint64 revenuePercent = 0;
    qint64 costAmount = 0;
    bool operator==(const TurnoverReportTotals &) const = default;
};

// The totals under the rows, semi-bold on a band of its own; no keys.
// Each figure stands under its column: the cells follow the table
// header's sections as they are sized.
class TurnoverReportTotalsRow : public QWidget {
    Q_OBJECT
public:
    explicit TurnoverReportTotalsRow(TurnoverReportTotals totals, QWidget *parent = nullptr);
    QList<QLabel *> cells() const { return m_cells; }

    // The header whose sections the cells line up under.
    void followColumns(QHeaderView *header);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeCells();

    QList<QLabel *> m_cells;
    QPointer<QHeaderView> m_header;
};

class SortableTurnoverReportTable : public QWidget {
    Q_OBJECT
public:
    struct Args {
        bool focusFirstRow = false;
        QString nameColumnLabel = {};
        QList<TurnoverReport> reports = {};
        std::function<void(const TurnoverReportItem &)> onItemTapped = {};
        std::function<void()> onLeaveTableUp = {};
        std::optional<TurnoverReportTotals> footer = std::nullopt;
        TurnoverReportSortField sortField = TurnoverReportSortField::turnover;
        TurnoverReportSortDirection sortDirection = TurnoverReportSortDirection::none;
        std::function<void(TurnoverReportSortField)> onSortChanged = {};
    };
    explicit SortableTurnoverReportTable(Args args, QWidget *parent = nullptr);

    // Nullptr while there are no rows.
    GlobalTableView *table() const { return m_table; }
    TurnoverReportTableModel *model() const { return m_model; }
    TurnoverReportTotalsRow *totalsRow() const { return m_totals; }
    QLabel *emptyNote() const { return m_empty; }
    // Gives the first row the focus.
    void focusFirstRow();

private:
    Args m_args;
    GlobalTableView *m_table = nullptr;
    TurnoverReportTableModel *m_model = nullptr;
    TurnoverReportTotalsRow *m_totals = nullptr;
    QLabel *m_empty = nullptr;
};
