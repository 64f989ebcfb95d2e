// Decoding a page of 100 orders (five lines each, with settlements,
// discounts and handlings) into wire records and encoding it back, beside
// the time QJsonDocument alone takes to parse the same bytes.
//
//   bench_wire_orders [runs]     (default 50) prints the median of each step
//                                and its ratio to the bare parse or write
//                                measured in the same run

#include "wire/sales/order_list_schemas.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The page is generated from the order fixture of the record tests: every
// order and line gets its own ids and amounts.
QByteArray generatePage(int orders, int linesPerOrder)
{
    // PROJECT_SOURCE_DIR must be a string literal macro, because it is joined to the path at
    // compile time. The fixture is then found from any working directory, as long as the source
    // tree stays in place.
    QFile file(QStringLiteral(PROJECT_SOURCE_DIR "/tests/wire/fixtures/order.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
    const QJsonObject order = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonArray templateLines = order.value(u"items").toArray();
    QJsonArray items;
    for (int o = 0; o < orders; ++o) {
        QJsonObject copy = order;
        copy.insert(QStringLiteral("orderUid"), QStringLiteral("order-%1").arg(o));
        copy.insert(QStringLiteral("orderNumber"), QString::number(100000 + o));
        QJsonArray lines;
        for (int l = 0; l < linesPerOrder; ++l) {
            // The fixture's lines are reused in turn: with two of them, l = 0 to 4 takes 0, 1, 0,
            // 1, 0.
            QJsonObject line = templateLines.at(l % templateLines.size()).toObject();
            line.insert(QStringLiteral("orderItemUid"), QStringLiteral("line-%1-%2").arg(o).arg(l));
            line.insert(QStringLiteral("quantityOrdered"), 100 * (1 + (o + l) % 4));
            line.insert(QStringLiteral("itemPrice"), 1990 + 137 * ((o * 7 + l) % 50));
            line.insert(QStringLiteral("sortOrder"), l);
            lines.append(line);
        }
        copy.insert(QStringLiteral("items"), lines);
        items.append(copy);
    }
    QJsonObject page;
    page.insert(QStringLiteral("items"), items);
    page.insert(QStringLiteral("paging"),
        QJsonObject { { QStringLiteral("pageNumber"), 1 }, { QStringLiteral("pageSize"), orders },
            { QStringLiteral("totalCount"), 4321 } });
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}

// Times each call on its own and takes the middle of the sorted times, so a few slow runs do not
// shift the result as they would a mean. An even count takes the upper middle: 50 runs give index
// 25. `runs` must be at least 1, or the index reads an empty vector.
double medianMs(int runs, const std::function<void()> &step)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // atoi gives 0 for text that is no number, which the lower bound turns into one run.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    const QByteArray bytes = generatePage(100, 5);

    // `parsed` and `decoded` are built once, outside the timers, so the steps that start from them
    // do not pay for making them.
    const QJsonDocument parsed = QJsonDocument::fromJson(bytes);
    const auto decoded = wire::OrderListResponse::fromJson(parsed.object());
    if (decoded.items.size() != 100) {
        std::fprintf(stderr, "decoded %lld orders\n", qlonglong(decoded.items.size()));
        return 1;
    }
    // Writes to a volatile must happen, so each step's result counts as used.
    volatile qsizetype sink = 0;

    const double parse
        = medianMs(runs, [&] { sink = QJsonDocument::fromJson(bytes).object().size(); });
    const double walk = medianMs(
        runs, [&] { sink = wire::OrderListResponse::fromJson(parsed.object()).items.size(); });
    // Parses afresh in every run, so this covers the parse and the walk together: if each took 2
    // ms, the ratio would be 2.0.
    const double decode = medianMs(runs, [&] {
        sink = wire::OrderListResponse::fromJson(QJsonDocument::fromJson(bytes).object())
                   .items.size();
    });
    const double encode = medianMs(runs, [&] { sink = decoded.toJson().toText().size(); });
    const double qtWrite = medianMs(
        runs, [&] { sink = QJsonDocument(parsed).toJson(QJsonDocument::Compact).size(); });
    (void)sink;

    std::printf("page of 100 orders x 5 lines: %lld bytes, median of %d runs\n",
        qlonglong(bytes.size()), runs);
    std::printf("  QJsonDocument parse            %8.2f ms\n", parse);
    std::printf("  records from the parsed object %8.2f ms  (%.2fx the bare parse; goal 1.0)\n",
        walk, walk / parse);
    std::printf("  bytes to records (both)        %8.2f ms  (%.2fx the bare parse; goal 2.0)\n",
        decode, decode / parse);
    std::printf("  records to JSON text           %8.2f ms  (%.2fx Qt's write; goal 1.0)\n", encode,
        encode / qtWrite);
    std::printf("  QJsonDocument write, for scale %8.2f ms\n", qtWrite);
    return 0;
}
