#pragma once
// Keys with the moments the window system stamps on them, each sent to
// whatever has the keyboard focus at that key: a scanner's a few
// milliseconds apart and ending in Enter, a person's, however fast, a good
// deal further apart. The program tells a scan from typing by these moments
// alone, so a test that means one or the other says which.
//
//   TimedKeys keys;
//   keys.scan(QStringLiteral("7080000011827"));
//   keys.typeByHand(QStringLiteral("250000"));
//   keys.enterByHand();

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace testing {

class TimedKeys {
public:
    // A scanner's keys follow each other this far apart.
    static constexpr quint64 kScanGapMs = 4;
    // The fastest typist's: still slower than any scanner.
    static constexpr quint64 kHandGapMs = 90;
    // Between two scans, or before the first.
    static constexpr quint64 kPauseMs = 1500;

    // The code and its Enter, in one burst after a pause.
    void scan(const QString &code)
    {
        m_ms += kPauseMs;
        for (const QChar c : code)
            send(keyOf(c), QString(c), kScanGapMs);
        send(Qt::Key_Return, QStringLiteral("\r"), kScanGapMs);
    }
    void typeByHand(const QString &text)
    {
        for (const QChar c : text)
            send(keyOf(c), QString(c), kHandGapMs);
    }
    void enterByHand() { send(Qt::Key_Return, QStringLiteral("\r"), kHandGapMs); }

private:
    static Qt::Key keyOf(QChar c)
    {
        if (c.isDigit())
            return Qt::Key(Qt::Key_0 + c.digitValue());
        if (c.isLetter())
            return Qt::Key(Qt::Key_A + (c.toUpper().unicode() - u'A'));
        return Qt::Key(c.unicode());
    }
    void send(Qt::Key key, const QString &text, quint64 gap)
    {
        m_ms += gap;
        QWidget *target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        QVERIFY2(target, "a key reaches a widget");
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        press.setTimestamp(m_ms);
        QApplication::sendEvent(target, &press);
        QWidget *still = QApplication::focusWidget() ? QApplication::focusWidget() : target;
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        release.setTimestamp(m_ms);
        QApplication::sendEvent(still, &release);
    }

    quint64 m_ms = 10'000'000;
};

} // namespace testing
