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
// The stand-in answers from a process of its own (this one), and the
// dialog and the bare baseline run in a child process, so the time from
// the request to the paint is the client's alone, as at a till: the
// stand-in's writing of the order's JSON and its book of orders are
// counted against neither.

#include "features/payment/dialog/payment_dialog.h"
#include "demo_order_credit.h"
#include "demo_orders_book.h"
#include "manual_payment_timer.h"
#include "payment_test_support.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/theme/app_theme.h"

#include "parent_standin_device.h"
#include "peak_memory.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHBoxLayout>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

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

// The client's repositories, against the parent's stand-in.
struct Client {
    OrderRepository orders;
    ReceiptRepository receipts;
    CustomerRepository customers;
    explicit Client(CoreApi &api)
        : orders(api)
        , receipts(api)
        , customers(api)
    {
    }
};

Figures openPaymentDialog(
    Client &h, ManualPaymentTimers &timers, QWidget &window, const Order &order)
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

// An open order with one cup, which the parent's stand-in then grows.
Order openOrder(Client &h)
{
    Order order = await(h.orders.createOrder(OrderCreate {}, store(), tenant()));
    OrderItemCreate line;
    line.productUid = kKopp;
    line.quantityOrdered = 100;
    return await(h.orders.createOrderItem(std::move(line), order.orderUid, store(), tenant()));
}

// The parent's stand-in gives the order `more` lines: asked on standard
// output, answered on standard input once done.
void growInParent(const Order &order, int more)
{
    std::printf("seed %s %s %d\n", qPrintable(order.orderUid), qPrintable(order.storeUid), more);
    std::fflush(stdout);
    std::string answer;
    std::getline(std::cin, answer);
}

void seedBook(standin::Backend &backend, const QString &orderUid, const QString &storeUid, int more)
{
    const auto book = standin::demoOrderBook(backend);
    auto &held = book->order(orderUid, storeUid);
    for (int i = 1; i <= more; ++i) {
        book->addItem(held,
            QJsonObject { { QStringLiteral("productUid"), i % 2 ? kKaffe : kKopp },
                { QStringLiteral("quantityOrdered"), 100 },
                // Each line its own price, as each bare row is its own
                // name: a till's order has a line per product, not two
                // lines repeated.
                { QStringLiteral("itemPrice"), 14900 + i } });
    }
}

// The child: the client alone, against the parent's stand-in.
int clientProcess(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zadu-dizeva-bench"));
    Localization::instance().setLanguageCode(QStringLiteral("en"));
    ThemeController::instance().apply();
    const QUrl apiRoot(QString::fromLatin1(argv[2]));
    const QString deviceToken = QString::fromLatin1(argv[3]);
    const QString accessToken = QString::fromLatin1(argv[4]);
    const int rounds = std::max(1, std::atoi(argv[5]));
    QList<int> sizes;
    for (int i = 6; i < argc; ++i)
        sizes << std::max(1, std::atoi(argv[i]));

    const ParentStandinDevice device(apiRoot, deviceToken, accessToken);
    await(DeviceManager::instance().setDeviceInfo(
        standin::demoDeviceInfo(standin::DemoDeviceVariant::drawer)));
    VivoDudu user;
    user.tenantUid = tenant();
    user.storeUid = store();
    user.username = QStringLiteral("1001");
    UserManager::instance().setUser(user);
    int result = 0;
    {
        const auto clients = ApiClients::build();
        Client h(*clients->coreApi);
        ManualPaymentTimers timers;
        QWidget window;
        window.resize(1280, 800);
        window.show();
        // The first dialog of any kind pays for fonts and styles once.
        openPaymentDialog(h, timers, window, openOrder(h));
        bareDialog(1);
        for (const int lines : sizes) {
            const Order order = openOrder(h);
            if (lines > 1)
                growInParent(order, lines - 1);
            QList<double> ms, live, bareMs, bareLive;
            for (int round = 0; round < rounds; ++round) {
                const Figures f = openPaymentDialog(h, timers, window, order);
                if (f.ms <= 0) {
                    result = 1;
                    break;
                }
                ms << f.ms;
                live << double(f.liveKiB);
                const Figures b = bareDialog(lines);
                bareMs << b.ms;
                bareLive << double(b.liveKiB);
            }
            if (result != 0)
                break;
            std::printf("%5d lines: first paint %.1f ms (bare %.1f, %.1fx); live heap while it "
                        "stands %+.0f KiB (bare %+.0f), %.1f KiB a line\n",
                lines, median(ms), median(bareMs), median(ms) / std::max(0.01, median(bareMs)),
                median(live), median(bareLive), median(live) / lines);
            std::fflush(stdout);
        }
    }
    UserManager::reset();
    TokenSession::setInstance(nullptr);
    NetworkManager::reset();
    DeviceManager::reset();
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 5 && std::strcmp(argv[1], "--client") == 0)
        return clientProcess(argc, argv);
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QList<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes << std::max(1, std::atoi(argv[i]));
    if (sizes.isEmpty())
        sizes = { 30, 300, 3000 };

    standin::Backend backend;
    backend.start();
    standin::registerDemoTenant(backend);
    standin::useDemoDeviceVariant(backend, standin::DemoDeviceVariant::drawer);
    standin::tills::openTheDeviceTill(backend);
    QStringList arguments { QStringLiteral("--client"), backend.baseUrl().toString(),
        backend.mintDeviceToken(3600), backend.mintAccessToken(QStringLiteral("1001"), 3600),
        QString::number(rounds) };
    for (const int lines : sizes)
        arguments << QString::number(lines);
    QProcess child;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&child, &QProcess::readyReadStandardOutput, &child, [&] {
        while (child.canReadLine()) {
            const QByteArray line = child.readLine();
            const QStringList words
                = QString::fromUtf8(line).trimmed().split(u' ', Qt::SkipEmptyParts);
            if (words.value(0) == QLatin1String("seed") && words.size() == 4) {
                seedBook(backend, words.at(1), words.at(2), words.at(3).toInt());
                child.write("seeded\n");
            } else {
                std::fputs(line.constData(), stdout);
                std::fflush(stdout);
            }
        }
    });
    std::printf("stand-in in a process of its own; load %s\n", loadNow().constData());
    std::fflush(stdout);
    QEventLoop loop;
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    loop.exec();
    std::printf("load %s\n", loadNow().constData());
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 ? 0 : 1;
}
