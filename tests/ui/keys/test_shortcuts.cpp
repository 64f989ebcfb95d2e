// The shared shortcut table, its hint labels and bindings, the key-event
// tests and the held-modifier tracker.

#include "test_registry.h"
#include "ui/keys/held_keys.h"
#include "ui/keys/key_events.h"
#include "ui/keys/shortcuts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace {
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
        const QString ctrl = isPlatformApple ? QStringLiteral("⌘") : QStringLiteral("Ctrl");
        QTest::newRow("createNew") << common.createNew << ctrl + " N";
        QTest::newRow("delete") << common.delete_ << ctrl + " X";
        QTest::newRow("submit") << common.submit << ctrl + " ⏎";
        QTest::newRow("keypad enter") << common.submitNumpad << ctrl + " ENTER";
        QTest::newRow("close") << common.close << "esc";
        QTest::newRow("mark") << common.mark << "space";
        QTest::newRow("activator and shift")
            << ShortcutsHelper::custom(Qt::Key_I, true, true) << ctrl + " ⇧ I";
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
        QCOMPARE(&common, &ShortcutsHelper::defined());
        QCOMPARE(common.submit, common.confirm);
        QCOMPARE(common.add, common.choose);
        QCOMPARE(common.markAll, common.selectAll);
        QVERIFY(!(common.submit == common.submitNumpad));
        QCOMPARE(common.close.copyWith(true), ShortcutsHelper::custom(Qt::Key_Escape, true));
        QCOMPARE(ShortcutsHelper::custom(Qt::Key_I, true, true).copyWith(false),
            ShortcutsHelper::custom(Qt::Key_I, false, true));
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
        QVERIFY(bindings.dispatch(press(Qt::Key_Return, Qt::ControlModifier | Qt::KeypadModifier)));
        QCOMPARE(fired, 3);
        QVERIFY(!bindings.dispatch(press(Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier)));
        QVERIFY(!bindings.dispatch(press(Qt::Key_Return)));
        QVERIFY(!bindings.dispatch(press(Qt::Key_Return, Qt::ControlModifier | Qt::AltModifier)));
        QVERIFY(!bindings.dispatch(release(Qt::Key_Return, Qt::ControlModifier)));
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
        QCOMPARE(bindings.entries().size(), 2);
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
        QVERIFY(bindings.dispatch(press(Qt::Key_Backtab, Qt::ShiftModifier)));
        QVERIFY(bindings.dispatch(press(Qt::Key_Tab, Qt::ShiftModifier)));
        QVERIFY(!bindings.dispatch(press(Qt::Key_Tab)));
        QCOMPARE(fired, 2);
    }

    void keyEventKinds()
    {
        QVERIFY(wasArrowRightPressedDown(press(Qt::Key_Right)));
        QVERIFY(!wasArrowRightPressedDown(press(Qt::Key_Right, {}, true)));
        QVERIFY(!wasArrowDownPressedDown(press(Qt::Key_Down, {}, true)));
        QVERIFY(!wasArrowDownPressedDown(release(Qt::Key_Down)));
        QVERIFY(isArrowDown(release(Qt::Key_Down)));
        // auto-repeat sends release/press pairs: neither half is the final release
        QVERIFY(!wasArrowUpPressedUp(release(Qt::Key_Up, {}, true)));
        QVERIFY(wasArrowUpPressedUp(release(Qt::Key_Up)));

        const QKeyEvent keypadEnter = press(Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(wasEnterAnyKeyPressedDown(keypadEnter));
        QVERIFY(isEnterNumpad(keypadEnter));
        QVERIFY(wasEnterAnyKeyPressedDown(press(Qt::Key_Return)));
        QVERIFY(!isEnterNumpad(press(Qt::Key_Return)));

        QVERIFY(!wasBackspacePressedDown(release(Qt::Key_Backspace)));
        QVERIFY(wasBackspacePressedUp(release(Qt::Key_Backspace)));
    }

    void heldModifiersBySide()
    {
        HeldKeys::instance().install();
        HeldKeys::instance().clear();
        QWidget widget;
        widget.show();

        sendNative(&widget, QEvent::KeyPress, Qt::Key_Control, 0xffe4); // right
        QVERIFY(!isShortcutActivatorKeyPressed());
        QVERIFY(isAnyShortcutActivatorKeysPressed());
        sendNative(&widget, QEvent::KeyPress, Qt::Key_Control, 0xffe3); // left
        QVERIFY(isShortcutActivatorKeyPressed());
        sendNative(&widget, QEvent::KeyRelease, Qt::Key_Control, 0xffe3);
        QVERIFY(!isShortcutActivatorKeyPressed());
        sendNative(&widget, QEvent::KeyRelease, Qt::Key_Control, 0xffe4);
        QVERIFY(!isAnyShortcutActivatorKeysPressed());

        // Shift+Tab: handlers asking leave the event alone
        QTest::keyPress(&widget, Qt::Key_Shift);
        QVERIFY(isAnyShortcutActivatorKeysPressed());
        QTest::keyPress(&widget, Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(isAnyShortcutActivatorKeysPressed());
        // its release went to another window: the next key without Shift mends it
        QTest::keyClick(&widget, Qt::Key_A);
        QVERIFY(!isAnyShortcutActivatorKeysPressed());
    }
};

ZADU_TEST(TestShortcuts)
#include "test_shortcuts.moc"
