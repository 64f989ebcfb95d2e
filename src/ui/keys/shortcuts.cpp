#include "ui/keys/shortcuts.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace {
constexpr Qt::KeyboardModifiers kShortcutModifiers
    = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;
const QString kShiftLabel = QStringLiteral("⇧");
} // namespace

bool SingleActivator::accepts(const QKeyEvent &event) const
{
    if (event.type() != QEvent::KeyPress || event.key() != trigger)
        return false;
    Qt::KeyboardModifiers required;
    if (activator)
        required |= Qt::ControlModifier;
    if (shift)
        required |= Qt::ShiftModifier;
    return (event.modifiers() & kShortcutModifiers) == required;
}

bool ShortcutBindings::dispatch(const QKeyEvent &event) const
{
    bool ran = false;
    for (const ShortcutBinding &entry : m_entries) {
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
    static const CommonShortcuts table;
    return table;
}
