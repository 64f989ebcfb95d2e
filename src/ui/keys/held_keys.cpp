#include "ui/keys/held_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <optional>

namespace {
// Native codes of the right-hand modifiers: X11 keysyms (xcb), Windows scan
// codes (extended right keys carry 0xE000 in Qt's scan code) and macOS
// virtual key codes. The left ones are everything else.
bool isRightSide(const QKeyEvent &event)
{
    const quint32 sym = event.nativeVirtualKey();
    const quint32 scan = event.nativeScanCode();
#if defined(Q_OS_MACOS)
    Q_UNUSED(scan);
    return sym == 0x36 /* right Command */ || sym == 0x3E /* right Control */
        || sym == 0x3C /* right Shift */ || sym == 0x3D /* right Option */;
#elif defined(Q_OS_WIN)
    Q_UNUSED(sym);
    return scan == 0x11D || scan == 0x36 || scan == 0x138 || scan == 0x15C;
#else
    Q_UNUSED(scan);
    return sym == 0xffe2 /* Shift_R */ || sym == 0xffe4 /* Control_R */ || sym == 0xffe8 /* Meta_R
                                                                                          */
        || sym == 0xffea /* Alt_R */ || sym == 0xffec /* Super_R */ || sym == 0xfe03 /* AltGr */;
#endif
}

bool stillHeld(PhysicalModifier key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case PhysicalModifier::activatorLeft:
    case PhysicalModifier::activatorRight:
        return modifiers & Qt::ControlModifier;
    case PhysicalModifier::metaLeft:
    case PhysicalModifier::metaRight:
        return modifiers & Qt::MetaModifier;
    case PhysicalModifier::shiftLeft:
    case PhysicalModifier::shiftRight:
        return modifiers & Qt::ShiftModifier;
    case PhysicalModifier::altLeft:
    case PhysicalModifier::altRight:
        return modifiers & Qt::AltModifier;
    }
    return false;
}
} // namespace

HeldKeys &HeldKeys::instance()
{
    static HeldKeys keys;
    return keys;
}

void HeldKeys::install()
{
    if (m_installed || !QCoreApplication::instance())
        return;
    QCoreApplication::instance()->installEventFilter(this);
    m_installed = true;
}

std::optional<PhysicalModifier> HeldKeys::physicalModifier(const QKeyEvent &event)
{
    const bool right = isRightSide(event);
    switch (event.key()) {
    case Qt::Key_Control:
        return right ? PhysicalModifier::activatorRight : PhysicalModifier::activatorLeft;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return right || event.key() == Qt::Key_Super_R ? PhysicalModifier::metaRight
                                                       : PhysicalModifier::metaLeft;
    case Qt::Key_Shift:
        return right ? PhysicalModifier::shiftRight : PhysicalModifier::shiftLeft;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return right || event.key() == Qt::Key_AltGr ? PhysicalModifier::altRight
                                                     : PhysicalModifier::altLeft;
    default:
        return std::nullopt;
    }
}

bool HeldKeys::eventFilter(QObject *watched, QEvent *event)
{
    observe(*event);
    return QObject::eventFilter(watched, event);
}

void HeldKeys::observe(const QEvent &event)
{
    // Every key event reaches the filter once per receiver along the
    // propagation path; the set is idempotent, so repeats do no harm.
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto *key = static_cast<const QKeyEvent *>(&event);
        if (const auto modifier = physicalModifier(*key)) {
            if (key->type() == QEvent::KeyPress)
                m_held.insert(*modifier);
            else if (!key->isAutoRepeat())
                m_held.remove(*modifier);
        } else {
            // A release lost while another window had the keyboard would
            // leave a key held for ever: any later event's modifiers mend it.
            for (auto it = m_held.begin(); it != m_held.end();) {
                if (stillHeld(*it, key->modifiers()))
                    ++it;
                else
                    it = m_held.erase(it);
            }
        }
        break;
    }
    case QEvent::ApplicationDeactivate:
        m_held.clear();
        break;
    default:
        break;
    }
}

bool isShortcutActivatorKeyPressed()
{
    return HeldKeys::instance().isHeld(PhysicalModifier::activatorLeft);
}

bool isAnyShortcutActivatorKeysPressed()
{
    return HeldKeys::instance().anyHeld();
}

bool isAnyModifierHeld(const QKeyEvent &event)
{
    constexpr Qt::KeyboardModifiers modifiers
        = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;
    return isAnyShortcutActivatorKeysPressed() || (event.modifiers() & modifiers);
}
