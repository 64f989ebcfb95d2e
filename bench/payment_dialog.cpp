// The payment dialog over an open order of 30, 300 and 3,000 lines from the
// stand-in: the time from opening it to its payment methods shown and
// painted, and malloc's live heap while it stands over the figure before
// it opened. Beside it, the bare baseline: a QDialog with a QTableView of
// the same number of rows and a column of buttons, shown and painted.
//
//   bench_payment_dialog [rounds] [sizes...]
//       default 3 rounds, 30 300 3000 lines; run inside a D-Bus session
//       with an unlocked keychain
//
// The stand-in runs in this process: its answer's encoding is freed
// before the figures are read, but its book of orders stands in both.

#include "features/payment/dialog/payment_dialog.h"
#include "demo_order_credit.h"
#include "demo_orders_book.h"
#include "manual_payment_timer.h"
#include "payment_test_support.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/theme/app_theme.h"

#include "peak_memory.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <malloc.h>

#include <algorithm>
#include <cstdio>

using namespace testing;

namespace {

const QString kKopp = QStringLiteral("demo-order-product-kopp");
const QString kKaffe = QStringLiteral("demo-order-product-kaffe");

struct Figures {
    double ms = 0;
    long liveKiB = 0; // malloc's live heap while it stands, over before
};

// What malloc holds in use, mapped chunks with it.
long liveKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
}

void settle()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// From a settled, trimmed heap to the thing shown: its time and the heap
// it holds while it stands.
struct Measure {
    long liveBefore = 0;
    QElapsedTimer timer;
    Measure()
    {
        settle();
        malloc_trim(0);
        liveBefore = liveKiB();
        timer.start();
    }
    void painted(Figures &out) { out.ms = double(timer.nsecsElapsed()) / 1e6; }
    void standing(Figures &out)
    {
        settle();
        out.liveKiB = liveKiB() - liveBefore;
    }
};

Figures openPaymentDialog(
    PaymentHarness &h, ManualPaymentTimers &timers, QWidget &window, const Order &order)
{
    Measure measure;
    auto answer = dialogs::start(PaymentDialog::open(&window,
        { .orders = &h.orders,
            .receipts = &h.receipts,
            .customers = &h.customers,
            .timers = timers.factory() },
        {}, order.orderUid, order.storeUid));
    QPointer<PaymentDialog> dialog = dialogs::shownDialog<PaymentDialog>();
    Figures out;
    if (!dialog
        || !QTest::qWaitFor(
            [&] {
                auto *methods = dialog->findChild<QWidget *>(QStringLiteral("paymentMethodsView"));
                return methods && methods->isVisible();
            },
            60000)) {
        std::printf("%lld lines: the payment methods did not show\n",
            static_cast<long long>(order.items.size()));
        return out;
    }
    dialog->repaint();
    measure.painted(out);
    measure.standing(out);
    dialog->closeWithoutResult();
    if (!QTest::qWaitFor([&] { return answer->done; }, 30000))
        std::printf("the dialog did not close\n");
    settle();
    return out;
}

Figures bareDialog(int lines)
{
    Figures out;
    {
        Measure measure;
        auto model = std::make_unique<QStandardItemModel>(0, 3);
        for (int i = 0; i < lines; ++i) {
            model->appendRow({ new QStandardItem(QStringLiteral("Termokopp %1").arg(i)),
                new QStandardItem(QStringLiteral("1 stk")),
                new QStandardItem(QStringLiteral("149,00")) });
        }
        QDialog dialog;
        auto *row = new QHBoxLayout(&dialog);
        auto *table = new QTableView;
        table->setModel(model.get());
        row->addWidget(table, 1);
        auto *buttons = new QVBoxLayout;
        for (int i = 0; i < 6; ++i)
            buttons->addWidget(new QPushButton(QStringLiteral("Method %1").arg(i)));
        row->addLayout(buttons, 1);
        dialog.resize(1200, 760);
        dialog.show();
        QApplication::processEvents();
        dialog.repaint();
        measure.painted(out);
        measure.standing(out);
    }
    settle();
    return out;
}

QByteArray loadNow()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("?");
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zadu-dizeva-bench"));
    ThemeController::instance().apply();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QList<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes << std::max(1, std::atoi(argv[i]));
    if (sizes.isEmpty())
        sizes = { 30, 300, 3000 };

    PaymentHarness h;
    ManualPaymentTimers timers;
    QWidget window;
    window.resize(1280, 800);
    window.show();
    // The first dialog of any kind pays for fonts and styles once.
    {
        const Order small = h.openOrder({ 100 });
        openPaymentDialog(h, timers, window, small);
        bareDialog(1);
    }
    std::printf("load %s\n", loadNow().constData());
    for (const int lines : sizes) {
        Order order = h.openOrder({ 100 });
        const auto book = standin::demoOrderBook(h.backend());
        auto &held = book->order(order.orderUid, order.storeUid);
        for (int i = 1; i < lines; ++i) {
            book->addItem(held,
                QJsonObject { { QStringLiteral("productUid"), i % 2 ? kKaffe : kKopp },
                    { QStringLiteral("quantityOrdered"), 100 },
                    // Each line its own price, as each bare row is its own
                    // name: a till's order has a line per product, not two
                    // lines repeated.
                    { QStringLiteral("itemPrice"), 14900 + i } });
        }
        QList<double> ms, live, bareMs, bareLive;
        for (int round = 0; round < rounds; ++round) {
            const Figures f = openPaymentDialog(h, timers, window, order);
            if (f.ms <= 0)
                return 1;
            ms << f.ms;
            live << double(f.liveKiB);
            const Figures b = bareDialog(lines);
            bareMs << b.ms;
            bareLive << double(b.liveKiB);
        }
        std::printf("%5d lines: first paint %.1f ms (bare %.1f, %.1fx); live heap while it stands "
                    "%+.0f KiB (bare %+.0f), %.1f KiB a line\n",
            lines, median(ms), median(bareMs), median(ms) / std::max(0.01, median(bareMs)),
            median(live), median(bareLive), median(live) / lines);
        std::fflush(stdout);
    }
    std::printf("load %s\n", loadNow().constData());
    return 0;
}
