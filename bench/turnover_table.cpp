// A product level of the turnover drill-down with many rows: the time to
// sort it by each column in both directions (the state holder's sort, from
// the backend's order), the time from building the report table to its
// first paint, and the peak memory before and after.
//
//   bench_turnover_table [rows]     default 20000

#include "features/reports/sortable_turnover_report_table.h"
#include "ui/tables/global_table_view.h"
#include "ui/theme/app_theme.h"

#include "peak_memory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>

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

// Rows as a product level brings them: names in mixed case with repeats,
// figures with many ties.
QList<TurnoverReport> productLevel(int rows)
{
    QList<TurnoverReport> out;
    out.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        TurnoverResponseItem item;
        item.id = QStringLiteral("product-%1").arg(i);
        item.text = (i % 3 ? QStringLiteral("Vare %1") : QStringLiteral("vare %1")).arg((i * 7919) % rows);
        item.turnoverAmount = qint64((i * 2654435761u) % 5000000);
        item.revenueAmount = item.turnoverAmount * 46 / 100;
        item.revenuePercent = 4000 + (i % 1200);
        item.discountAmount = (i % 17) * 1000;
        item.costAmount = item.turnoverAmount - item.revenueAmount;
        item.count = i % 40;
        TurnoverResponse answer;
        answer.items << item;
        out << reportFromTurnoverResponse(answer);
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ThemeController::instance().apply();
    const int rows = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    const long before = peakKiB();
    const QList<TurnoverReport> reports = productLevel(rows);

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
    std::printf("rows: %d\n", rows);
    QElapsedTimer clock;
    qint64 checksum = 0;
    for (const auto &column : columns) {
        for (const auto direction :
            { TurnoverReportSortDirection::ascending, TurnoverReportSortDirection::descending }) {
            clock.restart();
            const QList<TurnoverReport> sorted = sortTurnoverReports(reports, direction, column.field);
            const double ms = double(clock.nsecsElapsed()) / 1e6;
            checksum += sorted.first().turnoverAmount;
            std::printf("sort by %-14s %-10s %8.2f ms\n", column.name,
                direction == TurnoverReportSortDirection::ascending ? "ascending" : "descending",
                ms);
        }
    }

    clock.restart();
    QWidget window;
    auto *table = new SortableTurnoverReportTable({
        .focusFirstRow = true,
        .nameColumnLabel = QStringLiteral("Product"),
        .reports = reports,
        .footer = TurnoverReportTotals {},
    });
    (new QVBoxLayout(&window))->addWidget(table);
    window.resize(1280, 800);
    FirstPaint first;
    table->table()->viewport()->installEventFilter(&first);
    window.show();
    while (!first.painted)
        QApplication::processEvents();
    const double firstPaintMs = double(clock.nsecsElapsed()) / 1e6;
    const long after = peakKiB();
    std::printf("first painted table: %.1f ms\n", firstPaintMs);
    std::printf("peak memory: %ld KiB before the rows, %ld KiB after the painted table\n", before,
        after);
    return checksum == -1 ? 1 : 0;
}
