#include "shell/client_main.h"

#include "l10n/localizations.h"
#include "shell/startup/app_startup.h"
#include "shell/startup/client_screens.h"
#include "shell/window_size.h"
#include "shell/zadu_sales_app.h"

#include <QApplication>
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

QCoro::Task<> startClient(ZaduSalesApp *window, AppStartup *startup)
{
    co_await startApplication(*startup);
    window->start(*startup);
}

} // namespace

int runClient(int argc, char **argv, std::function<void(QWidget *)> onFirstExposed,
    std::function<void(QWidget *)> onFirstThemedPaint)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zadu-dizeva"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zadu Dizeva"));
    QApplication::setOrganizationName(QStringLiteral("Zadu"));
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
