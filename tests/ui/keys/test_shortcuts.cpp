// The shared shortcut table, its hint labels and bindings, the key-event
// tests, the held-modifier tracker, and a scanner's code told from typing.

#include "test_registry.h"
#include "ui/keys/held_keys.h"
#include "ui/keys/key_events.h"
#include "ui/keys/scan_burst.h"
#include "ui/keys/shortcuts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace {
// Builds the event for a direct call, with no window or focus involved. The text stays empty, so
// the tests using it depend on key, modifiers and the repeat flag alone.
QKeyEvent press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, bool repeat = false)
{
    return QKeyEvent(QEvent::KeyPress, key, modifiers, QString(), repeat);
}
QKeyEvent release(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, bool repeat = false)
{
    return QKeyEvent(QEvent::KeyRelease, key, modifiers, QString(), repeat);
}
// A modifier key event as the X11 platform delivers it, with its keysym.
void sendNative(QWidget *to, QEvent::Type type, Qt::Key key, quint32 keysym)
{
    // Left and right Control arrive as the same Qt::Key_Control; the keysym, passed in the native
    // virtual key position, is what tells them apart. sendEvent() delivers at once, so the held
    // state can be checked on the next line.
    QKeyEvent event(type, key, Qt::NoModifier, 0, keysym, 0);
    QApplication::sendEvent(to, &event);
}
} // namespace

class TestShortcuts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void labels_data()
    {
        QTest::addColumn<ShortcutConfig>("shortcut");
        QTest::addColumn<QString>("label");
        const CommonShortcuts &common = ShortcutsHelper::defined();
        // The activator's sign depends on the platform, so the expected labels are put together
        // from it and the same rows serve both.
        const QString ctrl = isPlatformApple ? QStringLiteral("⌘") : QStringLiteral("Ctrl");
        QTest::newRow("createNew") << common.createNew << ctrl + " N";
        // The delete action sits on X. The Delete key itself has a label of its own, checked
        // further down.
        QTest::newRow("delete") << common.delete_ << ctrl + " X";
        QTest::newRow("submit") << common.submit << ctrl + " ⏎";
        // Return and the keypad's Enter are different Qt keys and are labelled differently, so
        // that a hint tells which one is meant.
        QTest::newRow("keypad enter") << common.submitNumpad << ctrl + " ENTER";
        QTest::newRow("close") << common.close << "esc";
        QTest::newRow("mark") << common.mark << "space";
        QTest::newRow("activator and shift")
            << ShortcutsHelper::custom(Qt::Key_I, true, true) << ctrl + " ⇧ I";
        // Without the activator, Shift is joined to the key with no space; the row above shows
        // that the parts are spaced when the activator leads.
        QTest::newRow("shift alone") << ShortcutsHelper::custom(Qt::Key_P, false, true) << "⇧P";
        QTest::newRow("delete key") << ShortcutsHelper::custom(Qt::Key_Delete, false) << "del";
        QTest::newRow("arrow") << ShortcutsHelper::custom(Qt::Key_Down, false) << "↓";
        QTest::newRow("function key") << ShortcutsHelper::custom(Qt::Key_F2, false) << "F2";
    }
    void labels()
    {
        QFETCH(ShortcutConfig, shortcut);
        QFETCH(QString, label);
        QCOMPARE(shortcut.label(), label);
    }

    void tableSharesKeysByRole()
    {
        const CommonShortcuts &common = ShortcutsHelper::defined();
        // Compares addresses: every call returns the same table, so a reference to it can be kept.
        QCOMPARE(&common, &ShortcutsHelper::defined());
        QCOMPARE(common.submit, common.confirm);
        QCOMPARE(common.add, common.choose);
        QCOMPARE(common.markAll, common.selectAll);
        // The two serve the same role on different keys and must stay unequal, or one would
        // replace the other in a set of bindings.
        QVERIFY(!(common.submit == common.submitNumpad));
        QCOMPARE(common.close.copyWith(true), ShortcutsHelper::custom(Qt::Key_Escape, true));
        // copyWith(false) changes the activator alone: Shift, which is not passed, keeps its value
        // of true.
        QCOMPARE(ShortcutsHelper::custom(Qt::Key_I, true, true).copyWith(false),
            ShortcutsHelper::custom(Qt::Key_I, false, true));
        // print with the activator and Shift set is reduced to the bare P, so onlyTrigger() drops
        // both modifiers.
        QCOMPARE(common.print.copyWith(true, true).onlyTrigger(),
            ShortcutsHelper::custom(Qt::Key_P, false));
    }

    void activatorEnterFiresOnPressAndRepeatOnly()
    {
        int fired = 0;
        const ShortcutBindings bindings = ShortcutsHelper::createBindings(
            { ShortcutsHelper::defined().submit.bind([&] { ++fired; }) });
        QVERIFY(bindings.dispatch(press(Qt::Key_Return, Qt::ControlModifier)));
        QVERIFY(bindings.dispatch(press(Qt::Key_Return, Qt::ControlModifier, true)));
        // The keypad flag is ignored in matching, so Return counts with or without it.
        QVERIFY(bindings.dispatch(press(Qt::Key_Return, Qt::ControlModifier | Qt::KeypadModifier)));
        QCOMPARE(fired, 3);
        // Modifiers have to match exactly apart from the keypad flag: an extra Shift or Alt, or a
        // missing Control, keeps the binding from firing, and so does a release.
        QVERIFY(!bindings.dispatch(press(Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier)));
        QVERIFY(!bindings.dispatch(press(Qt::Key_Return)));
        QVERIFY(!bindings.dispatch(press(Qt::Key_Return, Qt::ControlModifier | Qt::AltModifier)));
        QVERIFY(!bindings.dispatch(release(Qt::Key_Return, Qt::ControlModifier)));
        // The keypad's Enter is a key of its own, bound through submitNumpad, so submit alone does
        // not answer to it.
        QVERIFY(!bindings.dispatch(press(Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier)));
        QCOMPARE(fired, 3);
    }

    void laterBindingForTheSameKeysReplacesTheEarlier()
    {
        QStringList ran;
        const CommonShortcuts &common = ShortcutsHelper::defined();
        const ShortcutBindings bindings = ShortcutsHelper::createBindings({
            common.submit.bind([&] { ran << "submit"; }),
            common.close.bind([&] { ran << "close"; }),
            common.confirm.bind([&] { ran << "confirm"; }),
        });
        // submit and confirm are equal shortcuts, so three bindings make two entries.
        QCOMPARE(bindings.entries().size(), 2);
        // The entry stays first although its callback came last: replacing a binding keeps the
        // place of the earlier one and swaps only what runs, as "confirm" below shows.
        QCOMPARE(bindings.entries().first().activator, common.submit.activator());
        bindings.dispatch(press(Qt::Key_Return, Qt::ControlModifier));
        bindings.dispatch(press(Qt::Key_Escape));
        QCOMPARE(ran, QStringList({ "confirm", "close" }));
    }

    void shiftTabReachesATabBindingAsBacktab()
    {
        int fired = 0;
        const ShortcutBindings bindings = ShortcutsHelper::createBindings(
            { ShortcutsHelper::custom(Qt::Key_Tab, false, true).bind([&] { ++fired; }) });
        // Qt reports Shift+Tab as Key_Backtab, so a binding written as Tab with Shift has to
        // accept that key as well as a plain Key_Tab with the Shift modifier. Tab without Shift
        // stays unmatched.
        QVERIFY(bindings.dispatch(press(Qt::Key_Backtab, Qt::ShiftModifier)));
        QVERIFY(bindings.dispatch(press(Qt::Key_Tab, Qt::ShiftModifier)));
        QVERIFY(!bindings.dispatch(press(Qt::Key_Tab)));
        QCOMPARE(fired, 2);
    }

    void keyEventKinds()
    {
        QVERIFY(wasArrowRightPressedDown(press(Qt::Key_Right)));
        // A held key sends further presses marked as repeats; the "pressed down" tests count the
        // first one only.
        QVERIFY(!wasArrowRightPressedDown(press(Qt::Key_Right, {}, true)));
        QVERIFY(!wasArrowDownPressedDown(press(Qt::Key_Down, {}, true)));
        QVERIFY(!wasArrowDownPressedDown(release(Qt::Key_Down)));
        // isArrowDown() asks about the key alone, so a release qualifies, while the test above it
        // requires a first press.
        QVERIFY(isArrowDown(release(Qt::Key_Down)));
        // auto-repeat sends release/press pairs: neither half is the final release
        QVERIFY(!wasArrowUpPressedUp(release(Qt::Key_Up, {}, true)));
        QVERIFY(wasArrowUpPressedUp(release(Qt::Key_Up)));

        const QKeyEvent keypadEnter = press(Qt::Key_Enter, Qt::KeypadModifier);
        // Both enter keys satisfy this test; isEnterNumpad() is the one that separates them.
        QVERIFY(wasEnterAnyKeyPressedDown(keypadEnter));
        QVERIFY(isEnterNumpad(keypadEnter));
        QVERIFY(wasEnterAnyKeyPressedDown(press(Qt::Key_Return)));
        QVERIFY(!isEnterNumpad(press(Qt::Key_Return)));

        QVERIFY(!wasBackspacePressedDown(release(Qt::Key_Backspace)));
        QVERIFY(wasBackspacePressedUp(release(Qt::Key_Backspace)));
    }

    void heldModifiersBySide()
    {
        // The tracker is a single shared instance, so keys left over from earlier events are
        // cleared before anything is checked.
        HeldKeys::instance().install();
        HeldKeys::instance().clear();
        QWidget widget;
        widget.show();

        // The right Control counts for the "any" test but not for isShortcutActivatorKeyPressed(),
        // which waits for the left one.
        sendNative(&widget, QEvent::KeyPress, Qt::Key_Control, 0xffe4); // right
        QVERIFY(!isShortcutActivatorKeyPressed());
        QVERIFY(isAnyShortcutActivatorKeysPressed());
        sendNative(&widget, QEvent::KeyPress, Qt::Key_Control, 0xffe3); // left
        QVERIFY(isShortcutActivatorKeyPressed());
        // The sides are tracked separately: letting go of the left key leaves the right one held,
        // and the "any" test turns false only after both releases.
        sendNative(&widget, QEvent::KeyRelease, Qt::Key_Control, 0xffe3);
        QVERIFY(!isShortcutActivatorKeyPressed());
        sendNative(&widget, QEvent::KeyRelease, Qt::Key_Control, 0xffe4);
        QVERIFY(!isAnyShortcutActivatorKeysPressed());

        // Shift+Tab: handlers asking leave the event alone
        QTest::keyPress(&widget, Qt::Key_Shift);
        // Shift counts as a held key here, even though it is not the activator.
        QVERIFY(isAnyShortcutActivatorKeysPressed());
        QTest::keyPress(&widget, Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(isAnyShortcutActivatorKeysPressed());
        // its release went to another window: the next key without Shift mends it
        QTest::keyClick(&widget, Qt::Key_A);
        // The A event carries no Shift modifier, which contradicts the remembered state; the
        // tracker believes the event and drops the key.
        QVERIFY(!isAnyShortcutActivatorKeysPressed());
    }
};

ZADU_TEST(TestShortcuts)

// A scanner's code told from typing by the keys' timing: fast keys after a
// pause, ending in Enter, are a code of their own.
namespace {

// Keys as the window system delivers them, each at its own moment.
class Keys {
public:
    // In the text, '\n' stands for Return and '<' for Backspace. The time advances before each
    // key, so the first key also comes gapMs after whatever went before. The result belongs to the
    // last key alone: a code reported earlier in the same text is overwritten.
    std::optional<QString> type(const QString &text, qint64 gapMs)
    {
        std::optional<QString> scanned;
        for (const QChar c : text) {
            m_ms += gapMs;
            // Qt's codes for Latin letters are those of the capitals, hence toUpper(); digits pass
            // through unchanged.
            const int key = c == u'\n' ? int(Qt::Key_Return)
                : c == u'<'            ? int(Qt::Key_Backspace)
                                       : int(c.toUpper().unicode());
            const QString typed = c == u'\n' ? QStringLiteral("\r")
                : c == u'<'                  ? QString()
                                             : QString(c);
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, typed);
            // An event built by hand has no time of its own, so the simulated one is set here.
            // Gaps are thus exact, and the tests need no real waiting.
            event.setTimestamp(quint64(m_ms));
            scanned = m_burst.observe(event);
        }
        return scanned;
    }
    // Sends nothing; the pause shows up as a longer gap before the next key.
    void wait(qint64 ms) { m_ms += ms; }

private:
    ScanBurst m_burst;
    // Starts far from zero, so that no key carries the 0 of an event whose time was never set.
    qint64 m_ms = 1000000;
};

} // namespace

class TestScanBurst : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aScanIsFastKeysAfterAPauseEndingInEnter_data()
    {
        QTest::addColumn<QString>("before"); // typed by hand, then a pause
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<int>("enterAfterMs");
        QTest::addColumn<QString>("scanned"); // empty: no scan
        // Thirteen digits; at 5 ms each the whole code takes 65 ms.
        const QString code = QStringLiteral("7080000020010");
        QTest::newRow("a scan alone") << QString() << code << 5 << 5 << code;
        // The pause of 1000 ms plus the first 5 ms gap separates the hand-typed 3 from the code,
        // so the 3 must not appear in the result.
        QTest::newRow("a scan after a digit and a pause")
            << QStringLiteral("3") << code << 5 << 5 << code;
        // The earlier code is as long as the scanned one and ends in Enter; nothing of it may be
        // carried over into the next result.
        QTest::newRow("a scan after a finished code")
            << QStringLiteral("7080000999999\n") << code << 5 << 5 << code;
        QTest::newRow("typed by hand") << QString() << code << 120 << 120 << QString();
        QTest::newRow("too short for a code")
            << QString() << QStringLiteral("12345") << 5 << 5 << QString();
        // Fast keys are not enough: Enter has to follow at a scanner's pace too.
        QTest::newRow("Enter long after the code") << QString() << code << 5 << 600 << QString();
        // All the keys come 5 ms apart, so no pause marks where the code begins after the
        // Backspace.
        QTest::newRow("after a deletion, no pause")
            << QString() << QStringLiteral("12<") + code << 5 << 5 << QString();
    }
    void aScanIsFastKeysAfterAPauseEndingInEnter()
    {
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(int, gapMs);
        QFETCH(int, enterAfterMs);
        QFETCH(QString, scanned);
        Keys typing;
        if (!before.isEmpty()) {
            typing.type(before, 150);
            typing.wait(1000);
        }
        // Without Enter there is no result yet, however fast the keys were.
        QCOMPARE(typing.type(keys, gapMs), std::optional<QString>());
        // Enter is sent as a text of its own, so that its delay can differ from the gap between
        // the digits.
        const auto got = typing.type(QStringLiteral("\n"), enterAfterMs);
        QCOMPARE(
            got, scanned.isEmpty() ? std::optional<QString>() : std::optional<QString>(scanned));
    }

    // A pause in the middle of the keys that is shorter than the pause
    // before a scan, yet longer than a scanner's gap, makes them typing:
    // no half of a code is ever taken for the whole.
    void aSlowKeyInTheMiddleMakesItTyping()
    {
        Keys typing;
        typing.type(QStringLiteral("7080000"), 5);
        // Together with the 5 ms before the next key this makes a gap of 125 ms after seven of the
        // thirteen digits. The six that follow are fast and end in Enter, yet must not be reported
        // as a code.
        typing.wait(120);
        typing.type(QStringLiteral("020010"), 5);
        QCOMPARE(typing.type(QStringLiteral("\n"), 5), std::optional<QString>());
    }
};

// The moc output has to be included in this source file because the Q_OBJECT classes are declared
// in it; the one include at the end covers both test classes.
ZADU_TEST(TestScanBurst)
#include "test_shortcuts.moc"
