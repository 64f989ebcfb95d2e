/*
 * Tells a scan from typing by the gaps between key presses. observe collects characters in m_keys,
 * m_fast records whether the gaps stayed short, and Enter closes the run and judges it. State
 * carries over from key to key, so presses must arrive in order.
 */
#include "ui/keys/scan_burst.h"

#include "foundation/clock.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

// Shift and the keypad modifier are let through, so capitals and keypad digits count as
// characters.
bool typesOneCharacter(const QKeyEvent &event)
{
    return event.text().size() == 1 && event.text().front().isPrint()
        && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool isModifierKey(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

bool isEnter(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

ScanBurst::Moment ScanBurst::momentOf(const QKeyEvent &event)
{
    if (event.timestamp() != 0)
        return { qint64(event.timestamp()), true };
    return { Clock::currentDateTime().toMSecsSinceEpoch(), false };
}

qint64 ScanBurst::gapBetween(const Moment &earlier, const Moment &later)
{
    // Times from two different clocks cannot be subtracted; 0 keeps the burst going.
    if (earlier.fromWindowSystem != later.fromWindowSystem)
        return 0;
    // The clock may step back between two keys; a negative gap becomes 0.
    return std::max<qint64>(0, later.ms - earlier.ms);
}

std::optional<QString> ScanBurst::observe(const QKeyEvent &event)
{
    // Modifier keys leave before m_lastKey is updated, so a Shift inside a scan neither ends the
    // burst nor splits the gap in two.
    if (event.type() != QEvent::KeyPress || event.isAutoRepeat() || isModifierKey(event))
        return std::nullopt;
    const Moment now = momentOf(event);
    // The first key has no predecessor and counts as following a pause.
    const qint64 gap = m_lastKey ? gapBetween(*m_lastKey, now) : kPauseMs;
    m_lastKey = now;
    if (isEnter(event)) {
        // The gap before Enter counts too. Six characters and Enter, all 10 ms apart, give the
        // code; five characters, or an Enter 51 ms after the last one, give nothing.
        const bool scanned = m_fast && gap <= kKeyGapMs && m_keys.size() >= kLeastCodeLength;
        const QString keys = std::exchange(m_keys, QString());
        m_fast = false;
        m_afterOtherKey = false;
        return scanned ? std::optional<QString>(keys) : std::nullopt;
    }
    if (!typesOneCharacter(event)) {
        // An arrow, a deletion, a shortcut: a person at work.
        m_keys.clear();
        m_fast = false;
        m_afterOtherKey = true;
        return std::nullopt;
    }
    // The first key after an Enter or a pause starts a burst; after another
    // key only a pause does, the text before being a person's edit.
    if (gap >= kPauseMs || (m_keys.isEmpty() && !m_afterOtherKey)) {
        m_keys = event.text();
        m_fast = true;
        m_afterOtherKey = false;
        return std::nullopt;
    }
    m_keys += event.text();
    // A gap of 51 to 249 ms keeps the characters but marks the burst slow, and later quick keys do
    // not undo that: gaps of 10, 120 and 10 ms are typing.
    if (gap > kKeyGapMs)
        m_fast = false;
    return std::nullopt;
}

void ScanBurst::reset()
{
    m_keys.clear();
    m_fast = false;
    m_afterOtherKey = false;
    m_lastKey.reset();
}
