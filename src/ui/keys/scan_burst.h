#pragma once
// A scanner types a whole code in one burst, a few milliseconds between
// keys, and ends it with Enter; a person never types a code that fast. A
// field that follows its keys through ScanBurst can tell at Enter whether
// the keys since the last pause were such a burst, and take the code alone
// instead of the code appended to what already stood there (a finished
// search, a digit typed by hand a moment before).
//
//   // every key press of the field, before the field takes it:
//   const auto code = m_burst.observe(event);
//   if (code && line->text().endsWith(*code) && line->text() != *code)
//       line->setText(*code);
//   // and m_burst.reset() wherever the program sets the text itself
//
// The time of a key is the window system's, where it gives one, so a busy
// event loop that hands over the keys late neither splits a scan nor makes
// typing look like one; keys made in the program (a key handed on to the
// field, a test's) carry none and are timed by Clock, which tests replace.
// A burst with keys of both kinds is one burst: the program hands a key on
// only in the middle of typing.

#include <QString>

#include <optional>

class QKeyEvent;

class ScanBurst {
public:
    // Longest gap between two keys of a scan.
    static constexpr qint64 kKeyGapMs = 50;
    // Shortest pause before a scan that sets it apart from earlier keys.
    static constexpr qint64 kPauseMs = 250;
    // Fewer characters are a typed quantity or a search, never a code.
    static constexpr int kLeastCodeLength = 6;

    // Every key press of the field, Enter included. At an Enter that ends a
    // scan: the code, the keys of the burst alone.
    std::optional<QString> observe(const QKeyEvent &event);
    // The field's text was set by the program: the keys before are gone.
    void reset();
    // The keys of the burst under way, none between bursts: one right after
    // the key that began a burst.
    qsizetype keysSoFar() const { return m_keys.size(); }

private:
    struct Moment {
        qint64 ms = 0;
        bool fromWindowSystem = false;
    };
    static Moment momentOf(const QKeyEvent &event);
    // Milliseconds between two moments; 0 when they are timed apart.
    static qint64 gapBetween(const Moment &earlier, const Moment &later);

    // The burst under way: its keys, and whether each came as fast as a
    // scanner's.
    QString m_keys;
    bool m_fast = false;
    // An arrow or a deletion came since the last Enter or pause.
    bool m_afterOtherKey = false;
    std::optional<Moment> m_lastKey;
};
