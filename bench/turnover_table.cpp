// A product level of the turnover drill-down with 20,000 rows, read from the
// stand-in's long product group through the real repository: the time to
// the answer's rows, the time to sort them by each column in both
// directions (the state holder's sort, from the backend's order), the time
// from building the report table to its first paint, and the peak memory
// before the level and after the painted table. Then the table over the
// level's first rows (1,000 unless told) beside a bare QTableView of the
// same rows as texts in the same window, each round in both: the first
// paint, a sort by name shown (the state holder's sort and the table's
// model set again, against the bare model's own sort), 500 Down presses
// each handled and painted, and the resident memory the first round's
// table added.
//
//   bench_turnover_table [rounds] [--rows=N]
//                                   default 3 rounds, 1,000 rows for the
//                                   side by side; run inside a D-Bus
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
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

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

// Waits for the first paint of a viewport shown from now on.
void waitForPaint(QWidget *viewport, QWidget *window)
{
    FirstPaint first;
    viewport->installEventFilter(&first);
    window->show();
    while (!first.painted)
        QApplication::processEvents();
    viewport->removeEventFilter(&first);
}

// One round's figures of a table, the report's or the bare one.
struct TableRound {
    double paintMs = 0;
    double sortMs = 0;
    double downMs = 0;
    long grownKiB = 0;
    bool movedRight = false;
};

// What a round needs of a table: it built and shown in `window` (its view
// returned), its rows sorted by name and shown, its current row.
struct TableUnderTest {
    std::function<QTableView *(QWidget &window)> build;
    std::function<void(QTableView *)> sortByName;
};

TableRound runRound(const TableUnderTest &table)
{
    TableRound round;
    malloc_trim(0);
    const long residentBefore = residentKiB();
    QElapsedTimer clock;
    clock.start();
    {
        QWidget window;
        window.resize(1280, 800);
        QTableView *view = table.build(window);
        waitForPaint(view->viewport(), &window);
        round.paintMs = msSince(clock);
        QApplication::setActiveWindow(&window);
        view->setFocus(Qt::OtherFocusReason);
        view->setCurrentIndex(view->model()->index(0, 0));
        QApplication::processEvents();
        round.grownKiB = residentKiB() - residentBefore;

        clock.restart();
        for (int press = 0; press < 500; ++press) {
            QTest::keyClick(view, Qt::Key_Down);
            // The rows the press repainted.
            QApplication::processEvents();
        }
        round.downMs = msSince(clock);
        round.movedRight = view->currentIndex().row() == 500;

        clock.restart();
        table.sortByName(view);
        view->viewport()->repaint();
        QApplication::processEvents();
        round.sortMs = msSince(clock);
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return round;
}

QString bareCell(const TurnoverReport &report, int column)
{
    switch (column) {
    case 0:
        return report.name;
    case 1:
        return QString::number(double(report.turnoverAmount) / 100, 'f', 2);
    case 2:
        return QString::number(double(report.revenueAmount) / 100, 'f', 2);
    case 3:
        return QString::number(double(report.revenuePercent) / 100, 'f', 2) + u'%';
    case 4:
        return QString::number(double(report.discountAmount) / 100, 'f', 2);
    case 5:
        return QString::number(double(report.costAmount) / 100, 'f', 2);
    default:
        return QString::number(report.count);
    }
}

struct Spread {
    double min = 0, median = 0, max = 0;
};

Spread spreadOf(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return { values.first(), values.at(values.size() / 2), values.last() };
}

void printRow(const char *what, const QList<double> &ours, const QList<double> &bare)
{
    const Spread a = spreadOf(ours);
    const Spread b = spreadOf(bare);
    std::printf("  %-22s %7.1f / %7.1f / %7.1f ms; bare QTableView %7.1f / %7.1f / %7.1f ms; "
                "ratio %.1fx (medians)\n",
        what, a.min, a.median, a.max, b.min, b.median, b.max,
        b.median > 0 ? a.median / b.median : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zadu-dizeva-bench"));
    ThemeController::instance().apply();
    int rounds = 3;
    int sideRows = 1000;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--rows="))
            sideRows = std::max(501, arg.sliced(7).toInt());
        else
            rounds = std::max(1, arg.toInt());
    }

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

    // Side by side over the first rows: the report's table, then the bare one.
    const QList<TurnoverReport> side = rows.mid(0, sideRows);
    const QString label = QStringLiteral("Product");
    const TableUnderTest ours {
        .build =
            [&side, &label](QWidget &window) {
                auto *report = new SortableTurnoverReportTable({
                    .focusFirstRow = true,
                    .nameColumnLabel = label,
                    .reports = side,
                    .footer = TurnoverReportTotals {},
                });
                (new QVBoxLayout(&window))->addWidget(report);
                return static_cast<QTableView *>(report->table());
            },
        .sortByName =
            [&side, &label](QTableView *view) {
                auto *report = qobject_cast<SortableTurnoverReportTable *>(view->parentWidget());
                for (QWidget *up = view->parentWidget(); up && !report; up = up->parentWidget())
                    report = qobject_cast<SortableTurnoverReportTable *>(up);
                report->model()->setReports(
                    sortTurnoverReports(side, TurnoverReportSortDirection::ascending,
                        TurnoverReportSortField::name),
                    label);
            },
    };
    const TableUnderTest bare {
        .build =
            [&side](QWidget &window) {
                auto *model = new QStandardItemModel(0, 7, &window);
                for (const TurnoverReport &report : side) {
                    QList<QStandardItem *> cells;
                    for (int c = 0; c < 7; ++c)
                        cells << new QStandardItem(bareCell(report, c));
                    model->appendRow(cells);
                }
                auto *view = new QTableView;
                view->setModel(model);
                (new QVBoxLayout(&window))->addWidget(view);
                return view;
            },
        .sortByName = [](QTableView *view) { view->model()->sort(0); },
    };
    QList<double> paint[2], sort[2], down[2];
    long grown[2] = { 0, 0 };
    bool right = true;
    // A first round of each, not counted: the first window of any kind pays
    // for what every later one finds made.
    runRound(ours);
    runRound(bare);
    for (int round = 0; round < rounds; ++round) {
        for (int which = 0; which < 2; ++which) {
            const TableRound r = runRound(which == 0 ? ours : bare);
            paint[which] << r.paintMs;
            sort[which] << r.sortMs;
            down[which] << r.downMs;
            if (round == 0)
                grown[which] = r.grownKiB;
            right = right && r.movedRight;
        }
    }
    std::printf("the table over %lld rows beside a bare QTableView, min / median / max of %d "
                "rounds:\n",
        qlonglong(side.size()), rounds);
    printRow("first paint", paint[0], paint[1]);
    printRow("sort by name shown", sort[0], sort[1]);
    printRow("500 Down presses", down[0], down[1]);
    std::printf("  memory growth          %ld KiB; bare %ld KiB; ratio %.1fx\n", grown[0], grown[1],
        grown[1] > 0 ? double(grown[0]) / double(grown[1]) : 0.0);
    std::printf("  the focus went right:  %s\n", right ? "yes" : "no");
    return checksum == -1 || !right ? 1 : 0;
}
