/*
 * Matches key presses against shortcuts and builds their hint texts. ShortcutBindings merges equal
 * combinations when built; dispatch then asks each entry's SingleActivator and runs those that
 * accept. ShortcutConfig::label joins the activator, Shift and key labels.
 */
#include "ui/keys/shortcuts.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>

namespace {
// The keypad modifier is left out on purpose of the match: Qt sets it for the numeric Enter, and
// Ctrl with that key must still equal plain Control.
constexpr Qt::KeyboardModifiers kShortcutModifiers
    = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;
const QString kShiftLabel = QStringLiteral("⇧");
} // namespace

namespace {
// Applied to both the event and the trigger, so a binding written with either key matches either
// event.
int logicalKey(int key)
{
    return key == Qt::Key_Backtab ? Qt::Key_Tab : key;
}
} // namespace

bool SingleActivator::accepts(const QKeyEvent &event) const
{
    // Auto-repeats are key presses too and are not filtered here.
    if (event.type() != QEvent::KeyPress || logicalKey(event.key()) != logicalKey(trigger))
        return false;
    Qt::KeyboardModifiers required;
    if (activator)
        required |= Qt::ControlModifier;
    if (shift)
        required |= Qt::ShiftModifier;
    return (event.modifiers() & kShortcutModifiers) == required;
}

ShortcutBindings::ShortcutBindings(QList<ShortcutBinding> entries)
{
    for (ShortcutBinding &entry : entries) {
        // Entries A to f, B to g, A to h become A to h, B to g: the first place is kept, the last
        // callback wins.
        auto same = std::find_if(m_entries.begin(), m_entries.end(),
            [&](const ShortcutBinding &kept) { return kept.activator == entry.activator; });
        if (same != m_entries.end())
            same->callback = std::move(entry.callback);
        else
            m_entries.append(std::move(entry));
    }
}

bool ShortcutBindings::dispatch(const QKeyEvent &event) const
{
    bool ran = false;
    for (const ShortcutBinding &entry : m_entries) {
        // An entry with an empty callback does not count as run, so a press that matches nothing
        // else returns false.
        if (entry.activator.accepts(event) && entry.callback) {
            entry.callback();
            ran = true;
        }
    }
    return ran;
}

QString shortcutActivatorLabel()
{
    return isPlatformApple ? QStringLiteral("⌘") : QStringLiteral("Ctrl");
}

QString shortcutKeyLabel(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Return:
        return QStringLiteral("⏎");
    case Qt::Key_Escape:
        return QStringLiteral("esc");
    case Qt::Key_Space:
        return QStringLiteral("space");
    case Qt::Key_Delete:
        return QStringLiteral("del");
    case Qt::Key_Shift:
        return kShiftLabel;
    case Qt::Key_Left:
        return QStringLiteral("←");
    case Qt::Key_Right:
        return QStringLiteral("→");
    case Qt::Key_Up:
        return QStringLiteral("↑");
    case Qt::Key_Down:
        return QStringLiteral("↓");
    default:
        // Portable text, so the hint reads the same whatever the keyboard layout.
        return QKeySequence(key).toString(QKeySequence::PortableText).toUpper();
    }
}

QString ShortcutConfig::label() const
{
    // With the activator the parts are set apart by spaces; without it Shift is joined directly to
    // the key.
    if (shortcutRequiresActivator) {
        QString text = shortcutActivatorLabel();
        if (shift)
            text += u' ' + kShiftLabel;
        return text + u' ' + shortcutKeyLabel(key);
    }
    if (shift)
        return kShiftLabel + shortcutKeyLabel(key);
    return shortcutKeyLabel(key);
}

const CommonShortcuts &ShortcutsHelper::defined()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // until the program ends.
    static const CommonShortcuts table;
    return table;
}
