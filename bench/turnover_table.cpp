// A product level of the turnover drill-down with 20,000 rows, read from the
// stand-in's long product group through the real repository: the time to
// the answer's rows, the time to sort them by each column in both
// directions (the state holder's sort, from the backend's order), the time
// from building the report table to its first paint, and the peak memory
// before the level and after the painted table.
//
//   bench_turnover_table [rounds]   default 3 rounds; run inside a D-Bus
//                                   session with an unlocked keychain

#include "data/repository/reports_repository.h"
#include "data/repository/repository_test_support.h"
#include "data/support/dates/date_range.h"
#include "demo_report_orders.h"
#include "features/reports/sortable_turnover_report_table.h"
#include "ui/tables/global_table_view.h"
#include "ui/theme/app_theme.h"

#include "peak_memory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace testing;

namespace {

class FirstPaint : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

double msSince(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zadu-dizeva-bench"));
    ThemeController::instance().apply();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

    DemoTenant demo;
    ReportsRepository reports(demo.api());
    const DateRange today = DateRange::today();
    const long before = peakKiB();

    QElapsedTimer clock;
    QList<double> answered;
    QList<TurnoverReport> rows;
    for (int round = 0; round < rounds; ++round) {
        clock.restart();
        const TurnoverResponse answer = await(reports.getTurnoverReportForProducts(*today.start,
            QString::fromLatin1(standin::tills::kBulkProductGroup), DemoTenant::store(),
            DemoTenant::tenant(), std::nullopt, *today.end));
        rows = reportFromTurnoverResponse(answer);
        answered << msSince(clock);
    }
    std::printf("rows: %lld\n", qlonglong(rows.size()));
    if (rows.size() != standin::tills::kBulkProductGroupRows) {
        std::printf("the level came with %lld rows, not %d\n", qlonglong(rows.size()),
            standin::tills::kBulkProductGroupRows);
        return 1;
    }
    std::printf("request to rows:    median %8.2f ms (%d rounds)\n", median(answered), rounds);

    static const struct {
        TurnoverReportSortField field;
        const char *name;
    } columns[] = {
        { TurnoverReportSortField::name, "name" },
        { TurnoverReportSortField::turnover, "turnover" },
        { TurnoverReportSortField::revenue, "revenue" },
        { TurnoverReportSortField::revenuePercent, "revenuePercent" },
        { TurnoverReportSortField::discount, "discount" },
        { TurnoverReportSortField::cost, "cost" },
        { TurnoverReportSortField::quantity, "quantity" },
    };
    qint64 checksum = 0;
    for (const auto &column : columns) {
        for (const auto direction :
            { TurnoverReportSortDirection::ascending, TurnoverReportSortDirection::descending }) {
            QList<double> times;
            for (int round = 0; round < rounds; ++round) {
                clock.restart();
                const QList<TurnoverReport> sorted
                    = sortTurnoverReports(rows, direction, column.field);
                times << msSince(clock);
                checksum += sorted.first().turnoverAmount;
            }
            std::printf("sort by %-14s %-10s median %8.2f ms\n", column.name,
                direction == TurnoverReportSortDirection::ascending ? "ascending" : "descending",
                median(times));
        }
    }

    clock.restart();
    QWidget window;
    auto *table = new SortableTurnoverReportTable({
        .focusFirstRow = true,
        .nameColumnLabel = QStringLiteral("Product"),
        .reports = rows,
        .footer = TurnoverReportTotals {},
    });
    (new QVBoxLayout(&window))->addWidget(table);
    window.resize(1280, 800);
    FirstPaint first;
    table->table()->viewport()->installEventFilter(&first);
    window.show();
    while (!first.painted)
        QApplication::processEvents();
    const double firstPaintMs = msSince(clock);
    const long after = peakKiB();
    std::printf("first painted table: %.1f ms\n", firstPaintMs);
    std::printf(
        "peak memory: %ld KiB before the level, %ld KiB after the painted table\n", before, after);
    return checksum == -1 ? 1 : 0;
}
