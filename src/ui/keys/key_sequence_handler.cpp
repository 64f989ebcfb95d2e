/*
 * Binds each key of the sequence to a shortcut whose action records the press, then compares the
 * recent presses with the whole sequence.
 */
#include "ui/keys/key_sequence_handler.h"

#include "foundation/clock.h"
#include "ui/keys/callback_shortcuts.h"

GlobalKeySequenceHandler::GlobalKeySequenceHandler(QWidget *child, QList<Qt::Key> sequence,
    std::function<void()> onSequence, std::chrono::milliseconds maxInterval, QWidget *parent)
    : SingleChildWidget(child, parent)
    , m_sequence(std::move(sequence))
    , m_onSequence(std::move(onSequence))
    , m_maxInterval(maxInterval)
{
    setFocusPolicy(Qt::NoFocus);
    QList<ShortcutBinding> entries;
    for (const Qt::Key key : m_sequence)
        entries.append(ShortcutsHelper::custom(key, false).bind([this, key] { pressed(key); }));
    addKeyHandler(this, shortcutsHandler(ShortcutsHelper::createBindings(std::move(entries))));
}

void GlobalKeySequenceHandler::pressed(Qt::Key key)
{
    const QDateTime now = Clock::currentDateTime();
    if (m_lastPress.isValid() && m_lastPress.msecsTo(now) > m_maxInterval.count())
        m_kept.clear();
    m_lastPress = now;
    m_kept.append(key);
    // Keeps a window as long as the sequence: F2, F2, F1, F3 against F2, F1, F3 drops the first F2
    // and matches.
    if (m_kept.size() > m_sequence.size())
        m_kept.removeFirst();
    if (m_kept == m_sequence) {
        // No press serves two matches: with F2, F1, F2 the last F2 does not start the next run.
        m_kept.clear();
        if (m_onSequence)
            m_onSequence();
    }
}
