// The request log's JSON tree over a body of about 5 MB: time to read the
// text, to the tree's first paint, to search it (a word of every order line,
// and one that matches nothing) and to step to the last match, with the
// peak memory. Prints the figures; fails only when a step does not happen
// (no paint, no match), since time is not a pass mark here.
//
//   bench_json_tree [megabytes]     default 5

#include "api/devtools/ordered_json.h"
#include "shell/devtools/json_view.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/icons/kit_fonts.h"
#include "ui/theme/app_theme.h"

#include "peak_memory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>

namespace {

// An order list answer: objects nested three deep, texts, numbers, nulls.
QByteArray orderListBody(qsizetype bytes)
{
    QByteArray out = R"({"paging":{"page":1,"pageSize":500},"orders":[)";
    for (int order = 0; out.size() < bytes; ++order) {
        if (order > 0)
            out += ',';
        out += R"({"orderUid":"ord-)" + QByteArray::number(order)
            + R"(","state":"OPEN","customer":{"name":"Customer )" + QByteArray::number(order % 97)
            + R"(","email":null},"lines":[)";
        for (int line = 0; line < 8; ++line) {
            if (line > 0)
                out += ',';
            out += R"({"productUid":"prod-)" + QByteArray::number(order * 8 + line)
                + R"(","quantity":100,"price":)" + QByteArray::number(1000 + line)
                + R"(,"note":"gift wrap"})";
        }
        out += "]}";
    }
    out += "]}";
    return out;
}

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    loadKitFonts();
    ThemeController::instance().apply();
    const double megabytes = argc > 1 ? std::atof(argv[1]) : 5.0;
    const QByteArray text = orderListBody(qsizetype(megabytes * 1024 * 1024));
    const long before = peakKiB();

    QElapsedTimer clock;
    clock.start();
    const auto body = devtools::parseJson(text);
    const qint64 readMs = clock.elapsed();
    if (!body) {
        std::fprintf(stderr, "the body did not read\n");
        return 1;
    }

    clock.restart();
    JsonView view(body->toObject());
    FirstPaint paint;
    view.tree()->viewport()->installEventFilter(&paint);
    view.resize(900, 700);
    view.show();
    while (!paint.painted && clock.elapsed() < 60000)
        QApplication::processEvents();
    const qint64 paintMs = clock.elapsed();
    if (!paint.painted) {
        std::fprintf(stderr, "the tree never painted\n");
        return 1;
    }

    QLineEdit *search = view.searchField()->lineEdit();
    clock.restart();
    search->setText(QStringLiteral("prod-"));
    QApplication::processEvents();
    const qint64 searchMs = clock.elapsed();
    const auto matches = view.model().matches().size();

    clock.restart();
    view.previousMatch();
    QApplication::processEvents();
    const qint64 stepMs = clock.elapsed();

    clock.restart();
    search->setText(QStringLiteral("no such text"));
    QApplication::processEvents();
    const qint64 missMs = clock.elapsed();

    std::printf(
        "body %.1f MB, %d nodes\n", double(text.size()) / (1024 * 1024), view.model().nodeCount());
    std::printf("read %lld ms, first paint %lld ms\n", qint64(readMs), qint64(paintMs));
    std::printf("search with %lld matches %lld ms, step to the last %lld ms, no match %lld ms\n",
        qint64(matches), qint64(searchMs), qint64(stepMs), qint64(missMs));
    std::printf("peak memory %ld KiB (%ld KiB before the tree)\n", peakKiB(), before);
    return matches > 0 ? 0 : 1;
}
