// A table of 100,000 rows: time from creating the table to its first
// paint, time to scroll through it page by page, and the peak memory before
// and after, so that a regression that builds per-row state shows up.
//
//   bench_table_rows [rows]     default 100000; prints the figures and
//                               fails when scrolling grew the peak memory by
//                               more than the bound (memory, not time, is
//                               the pass mark)

#include "ui/tables/global_table_view.h"
#include "ui/theme/app_theme.h"

#include "peak_memory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>

namespace {

// Rows made on demand from their number: the model holds nothing per row,
// so what grows is what the table keeps.
class GeneratedRows : public GlobalMarkableTableModel {
public:
    explicit GeneratedRows(int rows)
        : m_rows(rows)
    {
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : m_rows;
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : 4;
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        static const char *names[] = { "Order", "Customer", "Items", "Total" };
        return QString::fromLatin1(names[section]);
    }

protected:
    QVariant cellData(const QModelIndex &index, int role) const override
    {
        if (role == Qt::UserRole)
            return index.row();
        if (role != Qt::DisplayRole)
            return {};
        const int r = index.row();
        switch (index.column()) {
        case 0:
            return QStringLiteral("ORD-%1").arg(r + 100000);
        case 1:
            return QStringLiteral("Customer number %1 with a rather long name").arg(r % 977);
        case 2:
            return QString::number(r % 13 + 1);
        default:
            return QStringLiteral("%1,%2").arg(r % 9000).arg(r % 100, 2, 10, QChar(u'0'));
        }
    }

private:
    int m_rows;
};

// Notes the first paint of the table's viewport.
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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ThemeController::instance().apply();
    const int rows = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    // Scrolling may keep a few pages of cached layout, never state per row.
    const long boundKiB = 32 * 1024;

    const long before = peakKiB();
    QElapsedTimer clock;
    clock.start();
    GeneratedRows model(rows);
    QWidget window;
    auto *table = new GlobalTableView(QStringLiteral("Orders"));
    (new QVBoxLayout(&window))->addWidget(table);
    table->setSourceModel(&model);
    window.resize(1280, 800);
    FirstPaint first;
    table->viewport()->installEventFilter(&first);
    window.show();
    while (!first.painted)
        QApplication::processEvents();
    const double firstPaintMs = double(clock.nsecsElapsed()) / 1e6;
    const long afterOpen = peakKiB();

    clock.restart();
    QScrollBar *bar = table->verticalScrollBar();
    int pages = 0;
    for (int value = 0; value < bar->maximum(); value += bar->pageStep()) {
        bar->setValue(value);
        table->viewport()->repaint();
        ++pages;
    }
    bar->setValue(bar->maximum());
    table->viewport()->repaint();
    const double scrollMs = double(clock.nsecsElapsed()) / 1e6;
    const long afterScroll = peakKiB();

    // Marking every row is one change, not one per row.
    clock.restart();
    model.toggleAllMarked();
    table->viewport()->repaint();
    const double markAllMs = double(clock.nsecsElapsed()) / 1e6;
    const long afterMark = peakKiB();

    std::printf("table of %d rows (offscreen unless QT_QPA_PLATFORM is set)\n", rows);
    std::printf("%-28s %10.1f ms\n", "first paint", firstPaintMs);
    std::printf("%-28s %10.1f ms (%d pages, %.3f ms a page)\n", "scroll to the end", scrollMs,
        pages, pages ? scrollMs / pages : 0.0);
    std::printf("%-28s %10.1f ms\n", "mark all", markAllMs);
    std::printf("%-28s %10.1f MiB\n", "peak memory before", before / 1024.0);
    std::printf("%-28s %10.1f MiB\n", "peak memory, table open", afterOpen / 1024.0);
    std::printf("%-28s %10.1f MiB\n", "peak memory, scrolled", afterScroll / 1024.0);
    std::printf("%-28s %10.1f MiB\n", "peak memory, all marked", afterMark / 1024.0);
    const long growth = afterScroll - afterOpen;
    if (growth > boundKiB) {
        std::fprintf(stderr, "scrolling grew the peak memory by %.1f MiB (bound %.1f MiB)\n",
            growth / 1024.0, boundKiB / 1024.0);
        return 1;
    }
    return 0;
}
