#include "ui/keys/keys_for_a_new_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace {

struct PassedKey {
    Qt::Key key;
    QString text;
};

QList<PassedKey> passedKeys()
{
    QList<PassedKey> keys;
    for (int key = Qt::Key_0; key <= Qt::Key_9; ++key)
        keys << PassedKey { Qt::Key(key), QString(QChar(key)) };
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key)
        keys << PassedKey { Qt::Key(key), QString(QChar(key)).toLower() };
    // The keys of these signs are their own character codes.
    for (const char sign : { ' ', '+', '-', '(', ')', '.', '/' })
        keys << PassedKey { Qt::Key(sign), QString(QChar::fromLatin1(sign)) };
    keys << PassedKey { Qt::Key_Backspace, QString() }
         << PassedKey { Qt::Key_Return, QStringLiteral("\r") }
         << PassedKey { Qt::Key_Enter, QStringLiteral("\r") }
         << PassedKey { Qt::Key_Escape, QString(QChar(0x1b)) };
    return keys;
}

void passOn(QWidget *window, const PassedKey &key)
{
    const QPointer<QWidget> target(window->focusWidget() ? window->focusWidget() : window);
    QKeyEvent press(QEvent::KeyPress, key.key, Qt::NoModifier, key.text);
    QCoreApplication::sendEvent(target, &press);
    if (!target)
        return;
    QKeyEvent release(QEvent::KeyRelease, key.key, Qt::NoModifier, key.text);
    QCoreApplication::sendEvent(target, &release);
}

} // namespace

void passOnKeysWhileItWaitsForTheKeyboard(QWidget *window)
{
    if (!window || !window->isWindow() || !window->isVisible())
        return;
    const QPointer<QWidget> receiver(window);
    const bool focused = QGuiApplication::focusWindow() == window->windowHandle();
    auto shortcuts = std::make_shared<QList<QPointer<QShortcut>>>();
    for (const PassedKey &key : passedKeys()) {
        auto *shortcut = new QShortcut(QKeySequence(key.key), window);
        shortcut->setContext(Qt::ApplicationShortcut);
        shortcut->setEnabled(!focused);
        QObject::connect(shortcut, &QShortcut::activated, window, [receiver, key] {
            if (receiver)
                passOn(receiver, key);
        });
        *shortcuts << shortcut;
    }
    // Without a window manager the window system may also hand the
    // keyboard back to a window under `window` for a moment (X activates
    // the window both a menu and its entry's window stand over): the keys
    // of that moment are caught too, and only while `window` is the focus
    // window do its keys go the usual way.
    QObject::connect(
        qApp, &QGuiApplication::focusWindowChanged, window, [receiver, shortcuts](QWindow *now) {
            if (!receiver)
                return;
            const bool elsewhere = now != receiver->windowHandle();
            for (const QPointer<QShortcut> &shortcut : std::as_const(*shortcuts)) {
                if (shortcut)
                    shortcut->setEnabled(elsewhere);
            }
        });
}
