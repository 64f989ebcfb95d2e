// The main menu opened over a window the size the program starts at (the
// app bar over a form): time from open to the menu's search painted, the
// resident memory it adds while open, and a tick of the app bar's clock
// beneath it taken into what the menu shows, beside a bare frameless
// QDialog of the menu box's size (a line edit and twelve buttons) opened
// window-modally over a bare window of the same size and widgets, and a bare
// label's repaint for the tick.
//
//   bench_menu_dialog [runs]     default 5; ticks 200 a run
//
// Prints min / median / max of the runs and the ratios of the medians;
// fails only when a step does not happen, since time is no pass mark here.

#include "shell/app_session.h"
#include "shell/frame/app_bar_clock_widget.h"
#include "shell/frame/app_bar_widget.h"
#include "shell/menu/app_main_menu.h"
#include "shell/menu/app_menu_items.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/icons/kit_fonts.h"
#include "ui/theme/app_theme.h"

#include "peak_memory.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kTicks = 200;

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

// Turns the event loop until done() or 5 s have passed.
template <class Done> bool turnUntil(Done done)
{
    QElapsedTimer limit;
    limit.start();
    while (!done()) {
        if (limit.elapsed() > 5000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// A form under the bar: labels and fields, as a page of the program holds.
void addForm(QVBoxLayout *column, QWidget *parent)
{
    for (int i = 0; i < 16; ++i) {
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("Field %1").arg(i + 1), parent));
        auto *field = new QLineEdit(QStringLiteral("Value %1").arg(i + 1), parent);
        row->addWidget(field, 1);
        column->addLayout(row);
    }
    column->addStretch(1);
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

void line(const char *name, const std::vector<double> &values, const char *unit)
{
    const Spread s = spread(values);
    std::printf(
        "    %-40s min %8.2f  median %8.2f  max %8.2f %s\n", name, s.min, s.median, s.max, unit);
}

struct Run {
    double openMs = -1;
    double addedMiB = 0;
    double tickMs = -1;
};

Run menuRun(QWidget &window, AppBarClockWidget *clock, AppSession &session)
{
    Run run;
    const long before = residentKiB();
    QElapsedTimer timer;
    timer.start();
    auto opening = AppMainMenuDialog::open(&window, session);
    PaintSeen seen;
    bool watching = false;
    if (!turnUntil([&] {
            AppMainMenuDialog *dialog = AppMainMenuDialog::current();
            if (dialog && !watching) {
                dialog->menu()->searchField()->lineEdit()->installEventFilter(&seen);
                watching = true;
            }
            return seen.painted;
        }))
        return run;
    run.openMs = timer.nsecsElapsed() / 1e6;
    run.addedMiB = (residentKiB() - before) / 1024.0;
    timer.restart();
    for (int i = 0; i < kTicks; ++i) {
        GlobalDialog::backdropPartChanged(clock);
        QApplication::processEvents();
    }
    run.tickMs = timer.nsecsElapsed() / 1e6 / kTicks;
    AppMainMenuDialog::close();
    turnUntil([] { return !AppMainMenuDialog::current(); });
    QApplication::processEvents();
    return run;
}

Run bareRun(QWidget &window, QLabel *clock)
{
    Run run;
    const long before = residentKiB();
    QElapsedTimer timer;
    timer.start();
    auto *dialog = new QDialog(&window);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint);
    dialog->setFixedSize(400, 640);
    auto *column = new QVBoxLayout(dialog);
    auto *search = new QLineEdit(dialog);
    column->addWidget(search);
    for (int i = 0; i < 12; ++i)
        column->addWidget(new QPushButton(QStringLiteral("Entry %1").arg(i + 1), dialog));
    PaintSeen seen;
    search->installEventFilter(&seen);
    dialog->open();
    if (!turnUntil([&] { return seen.painted; }))
        return run;
    run.openMs = timer.nsecsElapsed() / 1e6;
    run.addedMiB = (residentKiB() - before) / 1024.0;
    timer.restart();
    for (int i = 0; i < kTicks; ++i) {
        clock->setText(QStringLiteral("10:%1").arg(i % 60, 2, 10, QLatin1Char('0')));
        QApplication::processEvents();
    }
    run.tickMs = timer.nsecsElapsed() / 1e6 / kTicks;
    search->removeEventFilter(&seen);
    delete dialog;
    QApplication::processEvents();
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    loadKitFonts();
    ThemeController::instance().apply();
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::printf("load average (1, 5, 15 min) before: %s\n", loadAverage().c_str());

    AppMenuItems::setMenuItems(QList<Handling> {});
    AppSession session;
    QWidget window;
    window.resize(1280, 960);
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    auto *bar = new AppBarWidget(session, &window);
    column->addWidget(bar);
    addForm(column, &window);
    window.show();

    QWidget bare;
    bare.resize(1280, 960);
    auto *bareColumn = new QVBoxLayout(&bare);
    auto *bareClock = new QLabel(QStringLiteral("10:00"), &bare);
    bareColumn->addWidget(bareClock, 0, Qt::AlignRight);
    addForm(bareColumn, &bare);
    bare.show();
    QApplication::processEvents();

    std::vector<double> open, added, tick, bareOpen, bareAdded, bareTick;
    for (int i = 0; i < runs; ++i) {
        const Run menu = menuRun(window, bar->clock(), session);
        const Run plain = bareRun(bare, bareClock);
        if (menu.openMs < 0 || plain.openMs < 0) {
            std::fprintf(stderr, "a dialog never painted\n");
            return 1;
        }
        open.push_back(menu.openMs);
        added.push_back(menu.addedMiB);
        tick.push_back(menu.tickMs);
        bareOpen.push_back(plain.openMs);
        bareAdded.push_back(plain.addedMiB);
        bareTick.push_back(plain.tickMs);
    }
    std::printf("the menu over a 1280 x 960 window, %d runs:\n", runs);
    line("open to the search painted", open, "ms");
    line("resident memory added while open", added, "MiB");
    line("a clock tick beneath", tick, "ms");
    std::printf("bare frameless QDialog of the box's size:\n");
    line("open to the line edit painted", bareOpen, "ms");
    line("resident memory added while open", bareAdded, "MiB");
    line("a label's tick beneath", bareTick, "ms");
    std::printf("ratio of the medians: open %.2fx, tick %.2fx\n",
        spread(open).median / spread(bareOpen).median,
        spread(tick).median / spread(bareTick).median);
    std::printf("load average (1, 5, 15 min) after: %s\n", loadAverage().c_str());
    return 0;
}
