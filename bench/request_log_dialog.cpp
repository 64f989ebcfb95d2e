// The request log's dialog over a full log: time from opening it to the
// first paint of its list, to the whole list laid out, and from a typed
// search to the list painted again, beside a bare QListView of the same
// rows (their one-line texts) in a window of the same size. The log holds
// a till's exchanges: order lines added, orders read, payments, each
// answer with its request and an operation from the API description.
//
//   bench_request_log_dialog [runs]     default 3, each with an empty log,
//                                       at 2,000 rows and at the log's
//                                       entry bound
//
// Prints min / median / max of the runs and the ratios of the medians;
// fails only when a step does not happen, since time is no pass mark here.

#include "api/devtools/http_log_repository.h"
#include "api/http/request_data.h"
#include "shell/devtools/devtools_dialog.h"
#include "shell/devtools/http_log_list.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/icons/kit_fonts.h"
#include "ui/theme/app_theme.h"

#include "peak_memory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

const QString kBenchBase = QStringLiteral("https://api.example.net/v2");

class PaintSeen : public QObject {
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

ApiSpecDetails benchOperations()
{
    ApiSpecDetails details;
    details.baseUrl = kBenchBase;
    const auto add = [&details](const char *path, const char *method, const char *summary) {
        details.operations << ApiSpecOperationDetails { QString::fromLatin1(path),
            QString::fromLatin1(method), QString::fromLatin1(summary) };
    };
    add("/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/items", "POST",
        "Add an order line");
    add("/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}", "GET", "Get an order");
    add("/tenants/{tenantUid}/stores/{storeUid}/orders", "GET", "Search orders");
    add("/tenants/{tenantUid}/stores/{storeUid}/orders/{orderUid}/payments", "POST",
        "Add a payment");
    return details;
}

// A till's day: each sale opens, adds lines, is read and paid.
void fillLog(int answers)
{
    auto &store = HTTPLogRepository::instance();
    store.resetForTesting();
    store.setApiSpecDetails(benchOperations());
    const QString shop = kBenchBase + QStringLiteral("/tenants/t-1042/stores/s-7");
    for (int i = 0; i < answers; ++i) {
        const int sale = i / 12;
        const int step = i % 12;
        const QString order = shop + QStringLiteral("/orders/ord-") + QString::number(sale);
        RequestData request;
        ResponseData response;
        if (step == 0) {
            request.method = Method::GET;
            request.uri = QUrl(shop + QStringLiteral("/orders?state=OPEN&page=1&pageSize=20"));
        } else if (step < 9) {
            request.method = Method::POST;
            request.uri = QUrl(order + QStringLiteral("/items"));
            request.body = QStringLiteral(R"({"productUid":"prod-%1","quantity":100})").arg(i);
        } else if (step < 11) {
            request.method = Method::GET;
            request.uri = QUrl(order);
        } else {
            request.method = Method::POST;
            request.uri = QUrl(order + QStringLiteral("/payments"));
            request.body = QStringLiteral(R"({"amount":12900,"type":"CARD"})");
        }
        response.method = request.method;
        response.url = request.uri.toString();
        response.statusCode = step == 10 && sale % 7 == 3 ? 404 : (step == 0 ? 200 : 201);
        response.body = QStringLiteral(R"({"orderUid":"ord-%1","state":"OPEN","items":[)").arg(sale)
            + QStringLiteral(R"({"orderItemUid":"l","quantityOrdered":100,"itemPrice":12900},)")
                  .repeated(std::max(1, step))
            + QStringLiteral("{}]}");
        store.addRequest(request);
        store.addResponse(response);
    }
}

struct DialogRun {
    double madeMs = -1; // the dialog made, its rows read, before any paint
    double firstPaintMs = -1;
    double laidOutMs = -1;
    double searchMs = -1;
};

DialogRun openDialog(QWidget &window)
{
    DialogRun run;
    QElapsedTimer clock;
    clock.start();
    auto opening = openDevtoolsDialog(&window);
    Q_UNUSED(opening);
    run.madeMs = clock.nsecsElapsed() / 1e6;
    auto *dialog = qobject_cast<GlobalDialog *>(openDevtoolsDialogWidget());
    auto *list = dialog ? dialog->findChild<HTTPLogListView *>() : nullptr;
    if (!list)
        return run;
    PaintSeen paint;
    list->viewport()->installEventFilter(&paint);
    // A paint counts once the newest row is laid out: a paint of the empty
    // list before its rows is no first paint of them.
    const bool empty = list->model()->rowCount() == 0;
    const auto rowsShown
        = [list, empty] { return empty || list->indexAt(QPoint(10, 10)).isValid(); };
    while (!(paint.painted && rowsShown()) && clock.elapsed() < 120000) {
        if (!rowsShown())
            paint.painted = false;
        QApplication::processEvents();
    }
    run.firstPaintMs = clock.nsecsElapsed() / 1e6;
    const QModelIndex last = list->model()->index(list->model()->rowCount() - 1, 0);
    while (last.isValid() && !list->visualRect(last).isValid() && clock.elapsed() < 120000)
        QApplication::processEvents();
    run.laidOutMs = clock.nsecsElapsed() / 1e6;

    // An empty log has nothing to find: its list does not change.
    if (!empty) {
        auto *search = dialog->findChild<GlobalTextFieldWidget *>();
        clock.restart();
        paint.painted = false;
        search->lineEdit()->setText(QStringLiteral("order line"));
        while (!paint.painted && clock.elapsed() < 120000)
            QApplication::processEvents();
        run.searchMs = clock.nsecsElapsed() / 1e6;
    }
    list->viewport()->removeEventFilter(&paint);
    dialog->closeWithoutResult();
    QApplication::processEvents();
    return run;
}

double bareFirstPaint(const QStringList &rows, QSize size)
{
    QElapsedTimer clock;
    clock.start();
    QStringListModel model(rows);
    QListView view;
    view.setModel(&model);
    PaintSeen paint;
    view.viewport()->installEventFilter(&paint);
    view.resize(size);
    view.show();
    while (!paint.painted && clock.elapsed() < 60000)
        QApplication::processEvents();
    return clock.nsecsElapsed() / 1e6;
}

QStringList rowTexts()
{
    QStringList out;
    for (const HTTPResponseLogEntry &entry : HTTPLogRepository::instance().responses())
        out << methodName(entry.method) + u' ' + QString::number(entry.statusCode) + u' '
                + uriDisplayText(QUrl(entry.url));
    std::reverse(out.begin(), out.end());
    return out;
}

std::string loadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

struct Spread {
    double min, median, max;
};

Spread spread(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return { values.front(), values[values.size() / 2], values.back() };
}

void line(const char *name, const std::vector<double> &values)
{
    const Spread s = spread(values);
    std::printf("    %-34s min %8.1f  median %8.1f  max %8.1f ms\n", name, s.min, s.median, s.max);
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    loadKitFonts();
    ThemeController::instance().apply();
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::printf("load average (1, 5, 15 min) before: %s\n", loadAverage().c_str());

    QWidget window;
    window.resize(1400, 900);
    window.show();
    // An empty log first: what the dialog costs without its rows.
    for (const int rows : { 0, 2000, int(HTTPLogRepository::kMaxEntries) }) {
        const long before = residentKiB();
        fillLog(rows);
        const long filled = residentKiB();
        qsizetype held = 0;
        for (const HTTPResponseLogEntry &entry : HTTPLogRepository::instance().responses())
            held += entry.memorySize();
        for (const HTTPRequestLogEntry &entry : HTTPLogRepository::instance().requests())
            held += entry.memorySize();
        const QStringList texts = rowTexts();
        std::vector<double> made, paint, laid, search, bare;
        for (int i = 0; i < runs; ++i) {
            const DialogRun run = openDialog(window);
            if (run.firstPaintMs < 0) {
                std::fprintf(stderr, "the dialog's list never painted\n");
                return 1;
            }
            made.push_back(run.madeMs);
            paint.push_back(run.firstPaintMs);
            laid.push_back(run.laidOutMs);
            search.push_back(run.searchMs);
            bare.push_back(bareFirstPaint(texts, QSize(1328, 700)));
        }
        std::printf("%d answers (log counts %.1f MiB, resident +%.1f MiB):\n", rows,
            held / 1048576.0, (filled - before) / 1024.0);
        line("open to the dialog made", made);
        line("open to the list's first paint", paint);
        line("open to the whole list laid out", laid);
        if (rows > 0)
            line("a typed search to the list painted", search);
        line("bare QListView, first paint", bare);
        std::printf("    ratio of the medians, first paint: %.2fx\n",
            spread(paint).median / spread(bare).median);
    }
    std::printf("load average (1, 5, 15 min) after: %s\n", loadAverage().c_str());
    return 0;
}
