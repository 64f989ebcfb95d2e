#include "ui/keys/key_router.h"

#include "foundation/error_reporter.h"
#include "ui/focus/caret_rest.h"
#include "ui/focus/press_target_keeper.h"
#include "ui/keys/held_keys.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <exception>
#include <optional>

namespace {

class KeyRouter final : public QObject {
public:
    static KeyRouter &instance()
    {
        static KeyRouter router;
        return router;
    }

    void add(QWidget *widget, KeyHandler handler)
    {
        install();
        auto it = m_handlers.find(widget);
        if (it == m_handlers.end()) {
            it = m_handlers.insert(widget, {});
            connect(
                widget, &QObject::destroyed, this, [this, widget] { m_handlers.remove(widget); });
        }
        it->append(std::move(handler));
    }

    void addApplication(QWidget *root, KeyHandler handler)
    {
        install();
        auto it = m_application.find(root);
        if (it == m_application.end()) {
            it = m_application.insert(root, {});
            connect(root, &QObject::destroyed, this, [this, root] { m_application.remove(root); });
        }
        it->append(std::move(handler));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        HeldKeys::instance().observe(*event);
        if (!watched->isWidgetType() || (m_handlers.isEmpty() && m_application.isEmpty()))
            return false;
        auto *receiver = static_cast<QWidget *>(watched);
        // A key the receiver ignores travels on to its parents through this
        // filter again: only its first receiver starts a walk. In the active
        // window that is the application's focus widget. A window that is
        // not the active one routes a key given to its own focus widget, or
        // to the window itself.
        const QWidget *appFocus = QApplication::focusWidget();
        const bool active = appFocus && appFocus->window() == receiver->window();
        const QWidget *focus = active ? appFocus : receiver->window()->focusWidget();
        const bool first = focus ? receiver == focus : receiver->isWindow();
        if (!first && (active || !receiver->isWindow()))
            return false;
        return route(receiver, *static_cast<QKeyEvent *>(event));
    }

private:
    KeyRouter() = default;

    void install()
    {
        if (m_installed)
            return;
        qApp->installEventFilter(this);
        HeldKeys::instance().install();
        PressTargetKeeper::instance().install();
        CaretRest::instance().install();
        m_installed = true;
    }

    // True when the event is consumed.
    bool route(QWidget *receiver, QKeyEvent &event)
    {
        const QPointer<QWidget> alive(receiver);
        if (const std::optional<bool> done
            = walk(m_handlers, receiver, Within::window, alive, event))
            return *done;
        if (!alive)
            return consumedIfGone(alive, event);
        // Then the application's keys of the roots this window sits above;
        // the window's parent is the one that opened it. Read only now: a
        // handler above may have opened or closed a window.
        if (const std::optional<bool> done
            = walk(m_application, receiver->window()->parentWidget(), Within::all, alive, event))
            return *done;
        return consumedIfGone(alive, event);
    }

    enum class Within { window, all };

    // The handlers of `table` on `from` and its parents (up to its window's
    // edge, or to the top), nearest first; the answer of route() once one
    // ended the walk.
    static std::optional<bool> walk(const QHash<QWidget *, QList<KeyHandler>> &table, QWidget *from,
        Within within, const QPointer<QWidget> &alive, QKeyEvent &event)
    {
        QList<QPointer<QWidget>> owners;
        for (QWidget *w = from; w;
             w = within == Within::window && w->isWindow() ? nullptr : w->parentWidget()) {
            if (table.contains(w))
                owners.append(w);
        }
        for (const QPointer<QWidget> &owner : owners) {
            // A copy: a handler may add handlers, or destroy widgets.
            const QList<KeyHandler> handlers = owner ? table.value(owner) : QList<KeyHandler>();
            if (const std::optional<bool> done = runHandlers(handlers, owner, alive, event))
                return done;
        }
        return std::nullopt;
    }

    // The answer of route() once a handler ended the walk; none to go on.
    static std::optional<bool> runHandlers(const QList<KeyHandler> &handlers,
        const QPointer<QWidget> &owner, const QPointer<QWidget> &alive, QKeyEvent &event)
    {
        for (const KeyHandler &handler : handlers) {
            const KeyResult result = runKeyHandler(handler, event);
            if (result == KeyResult::handled) {
                // Accepted, or Qt would hand it on to the parents.
                event.accept();
                return true;
            }
            if (result == KeyResult::skipRemainingHandlers)
                return consumedIfGone(alive, event);
            // A handler that took its own widget away ends that widget's turn.
            if (!owner)
                break;
        }
        return std::nullopt;
    }

    // An exception must not leave an event filter (Qt ends the program):
    // a handler that throws has handled its key, and the fault is reported.
    static KeyResult runKeyHandler(const KeyHandler &handler, QKeyEvent &event)
    {
        try {
            return handler(event);
        } catch (const std::exception &e) {
            ErrorReporter::instance().captureException(
                QStringLiteral("key handler: ") + QString::fromUtf8(e.what()), currentStackTrace());
        } catch (...) {
            ErrorReporter::instance().captureException(
                QStringLiteral("key handler: unknown exception"), currentStackTrace());
        }
        return KeyResult::handled;
    }

    // A handler that destroyed the receiver leaves no one to deliver to.
    static bool consumedIfGone(const QPointer<QWidget> &receiver, QKeyEvent &event)
    {
        if (receiver)
            return false;
        event.accept();
        return true;
    }

    bool m_installed = false;
    QHash<QWidget *, QList<KeyHandler>> m_handlers;
    QHash<QWidget *, QList<KeyHandler>> m_application;
};

} // namespace

void addKeyHandler(QWidget *widget, KeyHandler handler)
{
    if (widget && handler)
        KeyRouter::instance().add(widget, std::move(handler));
}

void addApplicationKeyHandler(QWidget *root, KeyHandler handler)
{
    if (root && handler)
        KeyRouter::instance().addApplication(root, std::move(handler));
}
