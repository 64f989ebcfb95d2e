// A search list of 100,000 orders paged in from the stand-in backend, as
// the user pulls it to its end: the time each page takes from the request to
// its rows, and the peak memory before and after, so that a regression that
// keeps per-row widgets or copies the loaded pages per page shows up. Then
// the paint of a screen of 20 rows never drawn before, at places spread
// over the list, in CPU time, beside a bare list view of plain texts of the
// same length in the same window size (goal: under 16 ms a screen); and the
// paint of the screen below one the user stood on.
//
//   bench_paged_list [rows] [--repeat=N]
//                               rows: default 100000; run inside a D-Bus
//                               session with an unlocked keychain (as the
//                               tests do); fails when not every row arrived.
//                               --repeat draws the cold screens N times over,
//                               for a profiler

#include "data/repository/repository_test_support.h"
#include "demo_order_search.h"
#include "demo_paged_orders.h"

#include "peak_memory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {
constexpr int kScreenRows = 20;
constexpr int kPlaces = 40;

// The main thread's CPU time, in ms: on a shared machine the wall clock
// also counts the time other processes had the core.
double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The median CPU time to draw a screen of rows at places spread over the
// list, each drawn for the first time: the scroll, then a paint at once.
double medianScreenMs(QListView *list)
{
    QAbstractItemModel *model = list->model();
    const int count = model->rowCount();
    QList<double> ms;
    for (int place = 0; place < kPlaces; ++place) {
        const int top = int(qint64(count - kScreenRows) * (place + 1) / (kPlaces + 1));
        const double start = threadCpuMs();
        list->scrollTo(model->index(top, 0), QAbstractItemView::PositionAtTop);
        list->viewport()->repaint();
        ms << threadCpuMs() - start;
        QCoreApplication::processEvents();
    }
    std::sort(ms.begin(), ms.end());
    return ms.isEmpty() ? 0.0 : ms[ms.size() / 2];
}

// The median CPU time to draw the screen below the one shown, once the list
// has stood still long enough to make the rows beside the screen ahead (as
// when the user reads a screen, then pages on).
double medianNextScreenMs(QListView *list)
{
    QAbstractItemModel *model = list->model();
    const int count = model->rowCount();
    constexpr int places = 12;
    QList<double> ms;
    for (int place = 0; place < places; ++place) {
        const int top = int(qint64(count - 2 * kScreenRows) * (place + 1) / (places + 1));
        list->scrollTo(model->index(top, 0), QAbstractItemView::PositionAtTop);
        list->viewport()->repaint();
        QTest::qWait(400);
        const double start = threadCpuMs();
        list->scrollTo(model->index(top + kScreenRows, 0), QAbstractItemView::PositionAtTop);
        list->viewport()->repaint();
        ms << threadCpuMs() - start;
        QCoreApplication::processEvents();
    }
    std::sort(ms.begin(), ms.end());
    return ms.isEmpty() ? 0.0 : ms[ms.size() / 2];
}

// Makes the list's viewport exactly kScreenRows rows high.
void fitScreen(QWidget *window, QListView *list)
{
    const int rowHeight = list->sizeHintForRow(0) + list->spacing() * 2;
    const int wanted = rowHeight * kScreenRows;
    window->resize(window->width(), window->height() + wanted - list->viewport()->height());
    QCoreApplication::processEvents();
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zadu-dizeva-bench"));
    int rows = 100000;
    int repeat = 1;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--repeat="))
            repeat = std::max(1, arg.sliced(9).toInt());
        else
            rows = std::max(1, arg.toInt());
    }

    testing::DemoTenant tenant;
    standin::registerPagedOrderDemo(tenant.backend(), rows);
    DemoOrderRows rowBuilder;
    auto owned = std::make_unique<DemoOrderSearchCubit>(tenant.api(), testing::tenant());
    auto *cubit = owned.get();
    const long before = peakKiB();
    QElapsedTimer total;
    total.start();
    std::unique_ptr<InfinitePaginationListView> view(makeInfinitePaginationListView(
        std::move(owned), { .foundText = &AppLocalizations::foundOrders }, rowBuilder.builder()));
    view->resize(1280, 800);
    view->show();
    auto *list = view->body()->rows();
    const auto focusList = [&view, list] {
        if (list->hasFocus())
            return;
        // Offscreen a window never becomes active by itself: make it so.
        QApplication::setActiveWindow(view.get());
        list->setFocus();
        QCoreApplication::processEvents();
    };
    auto *model = list->model();
    for (int waited = 0; model->rowCount() == 0 && waited < 10000; waited += 10)
        QTest::qWait(10);
    focusList();

    QList<qint64> pageMs;
    QElapsedTimer page;
    while (model->rowCount() < rows) {
        QSignalSpy grew(model, &QAbstractItemModel::rowsInserted);
        focusList();
        page.start();
        QTest::keyClick(list, Qt::Key_End);
        if (grew.isEmpty() && !grew.wait(10000))
            break;
        QCoreApplication::processEvents();
        pageMs << page.elapsed();
    }
    const qint64 totalMs = total.elapsed();
    const long after = peakKiB();

    // The paint of a screen of rows: the list, then a bare list beside it.
    fitScreen(view.get(), list);
    focusList();
    const int shown = list->viewport()->height() / std::max(1, list->sizeHintForRow(0));
    const double listMs = medianScreenMs(list);
    for (int round = 1; round < repeat; ++round)
        medianScreenMs(list);
    const double nextMs = medianNextScreenMs(list);
    QStringList texts;
    texts.reserve(model->rowCount());
    for (int i = 0; i < model->rowCount(); ++i)
        texts << QStringLiteral("Order %1, Customer %1").arg(100000 + i);
    QStringListModel bareModel(texts);
    QListView bare;
    bare.setModel(&bareModel);
    bare.setUniformItemSizes(true);
    bare.resize(1280, 800);
    bare.show();
    QCoreApplication::processEvents();
    fitScreen(&bare, &bare);
    const double bareMs = medianScreenMs(&bare);
    std::sort(pageMs.begin(), pageMs.end());
    const auto at = [&pageMs](double share) {
        return pageMs.isEmpty() ? 0 : pageMs[qsizetype(share * double(pageMs.size() - 1))];
    };
    std::printf("rows loaded:        %d of %d (%lld pages after the first)\n", model->rowCount(),
        rows, qlonglong(pageMs.size()));
    std::printf("time per page:      median %lld ms, p95 %lld ms, max %lld ms\n",
        qlonglong(at(0.5)), qlonglong(at(0.95)), qlonglong(at(1.0)));
    std::printf("time in all:        %lld ms\n", qlonglong(totalMs));
    std::printf("screen of %d rows:  median %.2f ms of CPU (%d rows in view), bare list %.2f ms, "
                "ratio %.1f\n",
        kScreenRows, listMs, shown, bareMs, bareMs > 0 ? listMs / bareMs : 0.0);
    std::printf("next screen:        median %.2f ms of CPU, once the list stood still, "
                "ratio %.1f to the bare list\n",
        nextMs, bareMs > 0 ? nextMs / bareMs : 0.0);
    std::printf("peak memory:        %ld KiB before, %ld KiB after (+%ld KiB)\n", before, after,
        after - before);
    std::printf("memory per row:     %.2f KiB (peak growth over the rows loaded)\n",
        model->rowCount() > 0 ? double(after - before) / model->rowCount() : 0.0);
    std::printf(
        "engine state:       %lld items held\n", qlonglong(cubit->state().result.items.size()));
    return model->rowCount() == rows ? 0 : 1;
}
