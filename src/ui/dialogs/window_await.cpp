#include "ui/dialogs/window_await.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <coroutine>
#include <utility>

namespace {

// Hears the first of finished and destroyed, then nothing more, and resumes
// the coroutine that awaits it from the event loop: a queued call to this
// receiver, which is dropped only if the awaiting frame itself is gone.
class WindowEndReceiver : public QObject {
public:
    explicit WindowEndReceiver(QDialog *dialog)
    {
        m_finished = connect(dialog, &QDialog::finished, this, [this](int code) { end(code); });
        m_destroyed = connect(dialog, &QObject::destroyed, this, [this] { end(std::nullopt); });
    }

    bool await_ready() const noexcept { return m_ended; }
    void await_suspend(std::coroutine_handle<> waiting) noexcept { m_waiting = waiting; }
    std::optional<int> await_resume() const noexcept { return m_result; }

private:
    void end(std::optional<int> result)
    {
        if (m_ended)
            return;
        m_ended = true;
        m_result = result;
        disconnect(m_finished);
        disconnect(m_destroyed);
        if (!m_waiting)
            return;
        // Not inside the emit: the code that closed the window runs to its
        // end before the caller goes on.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (auto waiting = std::exchange(m_waiting, {}))
                    waiting.resume();
            },
            Qt::QueuedConnection);
    }

    QMetaObject::Connection m_finished;
    QMetaObject::Connection m_destroyed;
    std::coroutine_handle<> m_waiting;
    std::optional<int> m_result;
    bool m_ended = false;
};

// Whether `window` is one the dialog stands over: its parent, that one's
// parent, and so on.
bool isUnder(const QWindow *window, const QWindow *dialog)
{
    for (const QWindow *up = dialog ? dialog->transientParent() : nullptr; up;
         up = up->transientParent()) {
        if (up == window)
            return true;
    }
    return false;
}

// While the dialog is the window that takes the keys, a window under it that
// the window system activates hands them back. Without a window manager (a
// kiosk session), X gives the activation to the window both dialogs stand
// over when a dialog opens beside another one (a menu's entry over the main
// window, the menu left open): that window is blocked, so every key would
// go nowhere, Esc included.
void keepsTheKeys(QDialog *dialog)
{
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, dialog,
        [dialog = QPointer<QDialog>(dialog)](QWindow *now) {
            if (!dialog || !now || !dialog->isVisible()
                || QApplication::activeModalWidget() != dialog.data()
                || !isUnder(now, dialog->windowHandle()))
                return;
            QTimer::singleShot(0, dialog, [dialog] {
                if (dialog && dialog->isVisible()
                    && QApplication::activeModalWidget() == dialog.data()
                    && QApplication::activeWindow() != dialog.data())
                    dialog->activateWindow();
            });
        });
}

} // namespace

WindowEnd::WindowEnd(QDialog *window)
    : m_window(window)
{
}

WindowEnd::WindowEnd(WindowEnd &&other) noexcept
    : m_window(std::exchange(other.m_window, nullptr))
    , m_result(other.m_result)
{
}

WindowEnd &WindowEnd::operator=(WindowEnd &&other) noexcept
{
    if (this != &other) {
        if (m_window)
            m_window->deleteLater();
        m_window = std::exchange(other.m_window, nullptr);
        m_result = other.m_result;
    }
    return *this;
}

WindowEnd::~WindowEnd()
{
    if (m_window)
        m_window->deleteLater();
}

QCoro::Task<WindowEnd> awaitWindow(QDialog *dialog)
{
    WindowEnd end(dialog);
    if (!dialog)
        co_return end;
    // Deleted by the WindowEnd, after the answer was read.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    WindowEndReceiver receiver(dialog);
    const QPointer<QDialog> alive(dialog);
    dialog->open();
    if (alive && alive->isVisible())
        alive->activateWindow();
    keepsTheKeys(dialog);
    end.setResult(co_await receiver);
    // The window under it takes the keys again. A window manager hands the
    // activation back to the transient parent; without one (a kiosk
    // session) nothing would, and the keyboard would reach no window.
    // A window opened just before this one closed (a menu's entry) is the
    // one to take them: the window system may not have told it yet that it
    // is active, so the active window can still read as this one.
    if (alive && alive->parentWidget()) {
        QWidget *under = alive->parentWidget()->window();
        QWidget *opened = QApplication::activeModalWidget();
        QWidget *next = opened && opened != alive.data() && opened->isVisible() ? opened : under;
        QWidget *active = QApplication::activeWindow();
        if (next && next->isVisible() && (!active || active == alive.data()))
            next->activateWindow();
    }
    co_return end;
}
