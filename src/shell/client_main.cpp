#include "shell/client_main.h"

#include "device/build_info.h"
#include "l10n/localizations.h"
#include "shell/startup/app_startup.h"
#include "shell/startup/client_screens.h"
#include "shell/window_size.h"
#include "shell/zadu_sales_app.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLoggingCategory>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>

namespace {

// Reports the first time a window is exposed, then removes itself.
class FirstExposeWatcher : public QObject {
public:
    FirstExposeWatcher(QWidget *widget, std::function<void(QWidget *)> callback)
        : m_widget(widget)
        , m_callback(std::move(callback))
    {
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            m_callback(m_widget);
        }
        return false;
    }

private:
    QWidget *m_widget;
    std::function<void(QWidget *)> m_callback;
};

// Reports the first paint inside the window after the theme's style sheet
// is in place, once that paint is done, then removes itself.
class FirstThemedPaintWatcher : public QObject {
public:
    FirstThemedPaintWatcher(QWidget *window, std::function<void(QWidget *)> callback)
        : m_window(window)
        , m_callback(std::move(callback))
    {
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_window
            && !qApp->styleSheet().isEmpty()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(
                0, m_window, [window = m_window, callback = m_callback] { callback(window); });
        }
        return false;
    }

private:
    QWidget *m_window;
    std::function<void(QWidget *)> m_callback;
};

void nameTheApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("zadu-dizeva"));
    QCoreApplication::setOrganizationName(QStringLiteral("Zadu"));
    const ApplicationVersion version = ApplicationVersion::current();
    QCoreApplication::setApplicationVersion(
        QStringLiteral("%1 (build %2, %3)")
            .arg(version.version, version.buildNumber, BuildStage::capitalised(buildStage())));
}

// What a till's set-up may give the client. Its own settings come from the
// environment and the settings file (docs/DEPLOYING.md); the options
// QApplication reads itself pass through to it.
void describeCommandLine(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "Zadu Dizeva, the point-of-sale and store back-office client.\n"
        "\n"
        "The backend's address: ZADU_PRODUCTION_URL, else the setting backend/productionUrl\n"
        "of ~/.config/Zadu/zadu-dizeva.conf (zadu-dizeva-<stage>.conf for a build of another\n"
        "stage than PRODUCTION); \"Connect to another server\" on the linking page chooses\n"
        "another for one device link.\n"
        "Logging: QT_LOGGING_RULES=\"zadu.*.debug=true\" adds the debug lines.\n"
        "\n"
        "Qt's own options pass through, among them:\n"
        "  -platform <name>     the windowing platform (xcb, wayland, offscreen)\n"
        "  -display <display>   the X display to open\n"
        "  -qwindowgeometry <geometry>   the window's size and place (WxH+X+Y)\n"
        "  -reverse             right-to-left layout\n"
        "Set-up and settings: docs/DEPLOYING.md in the source."));
    parser.addHelpOption();
    parser.addVersionOption();
}

// --help and --version answer without a window, so that they work where no
// display is (a till's set-up over ssh, a package's check).
bool asksForHelpOrVersion(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView arg(argv[i]);
        if (arg == "-h" || arg == "--help" || arg == "-help" || arg == "-?" || arg == "-v"
            || arg == "--version" || arg == "--help-all")
            return true;
    }
    return false;
}

QCoro::Task<> startClient(ZaduSalesApp *window, AppStartup *startup)
{
    co_await startApplication(*startup);
    window->start(*startup);
}

} // namespace

int runClient(int argc, char **argv, std::function<void(QWidget *)> onFirstExposed,
    std::function<void(QWidget *)> onFirstThemedPaint)
{
    // A till's log carries what the staff and IT act on; the developers'
    // lines come only when asked for (QT_LOGGING_RULES="zadu.*.debug=true",
    // which overrides this; the client's own categories start at info).
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    if (asksForHelpOrVersion(argc, argv)) {
        QCoreApplication core(argc, argv);
        nameTheApplication();
        QCommandLineParser parser;
        describeCommandLine(parser);
        parser.process(core); // prints and exits for both
        return 0;
    }
    QApplication app(argc, argv);
    nameTheApplication();
    QApplication::setApplicationDisplayName(QStringLiteral("Zadu Dizeva"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/kit/app-icon/zadu-dizeva.svg")));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // Bokmål until the device or the signed-in user chooses a language.
    Localization::instance().setLanguageCode(QStringLiteral("nb"));
    installClientScreens();

    ZaduSalesApp window;
    applyStartupWindowSize(window);
    std::unique_ptr<FirstExposeWatcher> watcher;
    if (onFirstExposed) {
        window.winId(); // create the native window so its events can be watched
        watcher = std::make_unique<FirstExposeWatcher>(&window, std::move(onFirstExposed));
        window.windowHandle()->installEventFilter(watcher.get());
    }
    std::unique_ptr<FirstThemedPaintWatcher> paintWatcher;
    if (onFirstThemedPaint) {
        paintWatcher
            = std::make_unique<FirstThemedPaintWatcher>(&window, std::move(onFirstThemedPaint));
        app.installEventFilter(paintWatcher.get());
    }
    window.show();
    // A till without a window manager (a kiosk session) activates no window
    // on its own: the first page's fields then took typing but not Tab.
    window.activateWindow();

    // The API objects and the repositories over them live as long as the
    // process; the screens reach the backend only through them.
    AppStartup startup;
    const QCoro::Task<> starting = startClient(&window, &startup);
    const int code = app.exec();
    stopApplication();
    return code;
}
