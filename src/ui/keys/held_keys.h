#pragma once
// Which physical modifier keys are held right now. Qt reports modifiers per
// event but not which side was pressed, so an application-wide filter keeps
// the set from the native key codes. Installed by start-up (and by tests);
// without it both questions answer false.

#include <QObject>
#include <QSet>

#include <optional>

class QEvent;
class QKeyEvent;

enum class PhysicalModifier {
    activatorLeft, // Command on macOS, Control elsewhere
    activatorRight,
    metaLeft, // Control on macOS, the Super/Windows key elsewhere
    metaRight,
    shiftLeft,
    shiftRight,
    altLeft,
    altRight,
};

class HeldKeys : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HeldKeys)
public:
    static HeldKeys &instance();
    // Starts watching the application's key events (idempotent).
    void install();
    void clear() { m_held.clear(); }

    // Updates the set from one event; the filter calls it, and so does the
    // key router before it asks its handlers, whichever filter runs first.
    void observe(const QEvent &event);

    bool isHeld(PhysicalModifier key) const { return m_held.contains(key); }
    bool anyHeld() const { return !m_held.isEmpty(); }

    // The side of a modifier key event; nullopt for other keys. A synthetic
    // event without a native code counts as the left key.
    static std::optional<PhysicalModifier> physicalModifier(const QKeyEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    HeldKeys() = default;
    bool m_installed = false;
    QSet<PhysicalModifier> m_held;
};

// The left activator key alone; the right one does not count.
bool isShortcutActivatorKeyPressed();
// Any of the eight modifier keys (both sides of activator, Meta, Shift, Alt):
// handlers that see it true leave the event to the shortcut system.
bool isAnyShortcutActivatorKeysPressed();
// What key handlers step aside for: a modifier key held, by the tracker or
// by the event's own modifiers (a synthetic event carries no key presses).
bool isAnyModifierHeld(const QKeyEvent &event);
