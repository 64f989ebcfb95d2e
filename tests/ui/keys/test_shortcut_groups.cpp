// Shortcut bindings over a subtree: form shortcuts, callback shortcuts and
// the key sequence, each silent while the loading overlay shows.

#include "fixed_clock.h"
#include "key_presses.h"
#include "test_registry.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_sequence_handler.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/keys/loading_overlay_notifier.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

namespace {

using KeyList = QList<QPair<int, int>>; // key, modifiers

// The field has no parent yet; it gets an owner when a layout installed on a widget takes it in.
QLineEdit *field(const QString &name)
{
    auto *edit = new QLineEdit;
    edit->setAccessibleName(name);
    return edit;
}

// A window whose body is wrapped by what a test builds, and a recorder on
// the window for the keys that get through.
struct Frame {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // Both fields exist before the body so that show() can set the focus on one of them. There is
    // a single pair per frame, so body() is meant to be called once.
    QLineEdit *first = field(QStringLiteral("First"));
    QLineEdit *second = field(QStringLiteral("Second"));
    QStringList passed;

    Frame()
    {
        // Control is left out as well as Shift, since these tests press keys with both.
        // Ctrl+Shift+Return therefore leaves the single entry "Return".
        addKeyHandler(window.get(), [this](const QKeyEvent &event) {
            if (event.type() == QEvent::KeyPress && event.key() != Qt::Key_Shift
                && event.key() != Qt::Key_Control)
                passed << QKeySequence(event.key()).toString();
            return KeyResult::handled;
        });
    }
    QWidget *body()
    {
        auto *body = new QWidget;
        auto *column = new QVBoxLayout(body);
        column->addWidget(first);
        column->addWidget(second);
        return body;
    }
    // The layout hands the wrapped widget to the window, which owns it from then on. The focus
    // starts on the second field so that Shift+Tab has a field to go back to; false means that the
    // window or the field did not get the focus.
    bool show(QWidget *wrapped)
    {
        (new QVBoxLayout(window.get()))->addWidget(wrapped);
        if (!keys::showActive(*window))
            return false;
        second->setFocus();
        return second->hasFocus();
    }
};

// A fixed moment in UTC, so the timed test depends neither on the wall clock nor on the machine's
// time zone.
const QDateTime kStart = QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);

} // namespace

class TestShortcutGroups : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest calls this after each test function and each data row, also when one fails. The
    // loading flag and the clock are shared by the whole process, so a flag left on would silence
    // the shortcuts of every later test.
    void cleanup()
    {
        LoadingOverlayNotifier::instance().setLoading(false);
        Clock::setInstance(nullptr);
    }

    void formSubmitFiresOnRepeatButNotWithShiftNorOnEnterAlone()
    {
        Frame frame;
        int submitted = 0;
        QVERIFY(frame.show(
            new GlobalFormShortcuts(frame.body(), { .onSubmit = [&] { ++submitted; } })));
        // Three presses that count: Return, the keypad's Enter, and an auto-repeat of Return.
        keys::click(Qt::Key_Return, Qt::ControlModifier);
        keys::click(Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
        keys::sendRepeat(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(submitted, 3);
        keys::click(Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
        keys::click(Qt::Key_Return);
        // Escape passes on because no onCancel was given: an action without a callback leaves its
        // key unbound.
        keys::click(Qt::Key_Escape);
        QCOMPARE(submitted, 3);
        QCOMPARE(frame.passed, QStringList({ "Return", "Return", "Esc" }));
    }

    void formShortcutsBindOnlyTheGivenActions()
    {
        QStringList ran;
        const ShortcutBindings all = GlobalFormShortcuts::bindings({
            .onSubmit = [&] { ran << "submit"; },
            .onDelete = [&] { ran << "delete"; },
            .onCancel = [&] { ran << "cancel"; },
            .onMarkAll = [&] { ran << "mark all"; },
        });
        // The table is dispatched directly, without a widget or focus. X, Escape and A each have
        // to run the callback of their own action, in the order pressed.
        for (const auto &[key, modifiers] : KeyList { { Qt::Key_X, Qt::ControlModifier },
                 { Qt::Key_Escape, 0 }, { Qt::Key_A, Qt::ControlModifier } }) {
            all.dispatch(QKeyEvent(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers)));
        }
        QCOMPARE(ran, QStringList({ "delete", "cancel", "mark all" }));
        QCOMPARE(GlobalFormShortcuts::bindings({ .onCancel = [] {} }).entries().size(), 1);
    }

    // A row holds a list of presses, not one press, because the sequence needs three keys before
    // anything runs.
    void everyBindingIsSilentWhileTheLoadingOverlayShows_data()
    {
        QTest::addColumn<KeyList>("presses");
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("form submit") << KeyList { { Qt::Key_Return, ctrl } };
        QTest::newRow("form submit, keypad")
            << KeyList { { Qt::Key_Enter, ctrl | Qt::KeypadModifier } };
        QTest::newRow("form delete") << KeyList { { Qt::Key_X, ctrl } };
        QTest::newRow("form cancel") << KeyList { { Qt::Key_Escape, 0 } };
        QTest::newRow("form mark all") << KeyList { { Qt::Key_A, ctrl } };
        QTest::newRow("callback shortcut") << KeyList { { Qt::Key_P, ctrl } };
        QTest::newRow("traversal Shift+Tab") << KeyList { { Qt::Key_Tab, Qt::ShiftModifier } };
        QTest::newRow("key sequence")
            << KeyList { { Qt::Key_F2, 0 }, { Qt::Key_F1, 0 }, { Qt::Key_F3, 0 } };
    }
    void everyBindingIsSilentWhileTheLoadingOverlayShows()
    {
        QFETCH(KeyList, presses);
        Frame frame;
        int ran = 0;
        const auto count = [&] { ++ran; };
        // The wrappers nest with the traversal innermost and the sequence outermost. A key that
        // one of them leaves alone climbs to the next and finally to the recorder on the window,
        // so every row can use the same stack and still press only its own binding.
        QWidget *wrapped = new GlobalKeyboardTraversalWidget(frame.body());
        wrapped = new GlobalFormShortcuts(wrapped,
            { .onSubmit = count, .onDelete = count, .onCancel = count, .onMarkAll = count });
        wrapped = new GlobalCallbackShortcuts(wrapped,
            ShortcutsHelper::createBindings({ ShortcutsHelper::defined().print.bind(count) }));
        wrapped = new GlobalKeySequenceHandler(
            wrapped, { Qt::Key_F2, Qt::Key_F1, Qt::Key_F3 }, count, std::chrono::seconds(1));
        QVERIFY(frame.show(wrapped));
        const auto pressAll = [&] {
            for (const auto &[key, modifiers] : presses)
                keys::click(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        };

        // While loading, each press has to come out at the window: one entry for a shortcut, three
        // for the sequence. The unmoved focus covers the Tab row, whose effect the counter cannot
        // see.
        LoadingOverlayNotifier::instance().setLoading(true);
        pressAll();
        QCOMPARE(ran, 0);
        QCOMPARE(frame.passed.size(), presses.size());
        QCOMPARE(keys::focusedName(), QStringLiteral("Second"));

        // The same widgets are used again, so this also shows that the flag is read at the time of
        // the press and that the bindings wake up without being rebuilt.
        LoadingOverlayNotifier::instance().setLoading(false);
        frame.passed.clear();
        pressAll();
        // Shift+Tab moves the focus and runs no callback, so its row is judged by the focused
        // field instead of the counter.
        if (presses.first().first == Qt::Key_Tab)
            QCOMPARE(keys::focusedName(), QStringLiteral("First"));
        else
            QCOMPARE(ran, 1);
        // For the sequence row this means that F2 and F1 are consumed too, although nothing runs
        // until F3.
        QCOMPARE(frame.passed, QStringList());
    }

    void keySequenceTimedBetweenPresses_data()
    {
        // Reuses the pair type of the modifier lists, but here the second number is a time.
        QTest::addColumn<KeyList>("presses"); // key, milliseconds after the previous press
        QTest::addColumn<int>("fired");
        // The limit applies to each gap, not to the whole: these presses span 1800 ms and still
        // fire with an interval of one second.
        QTest::newRow("0.9 s apart")
            << KeyList { { Qt::Key_F2, 0 }, { Qt::Key_F1, 900 }, { Qt::Key_F3, 900 } } << 1;
        // The limit is inclusive: a gap of 1000 ms passes, while the 1100 ms in the next row does
        // not.
        QTest::newRow("exactly the interval still counts")
            << KeyList { { Qt::Key_F2, 0 }, { Qt::Key_F1, 1000 }, { Qt::Key_F3, 1000 } } << 1;
        QTest::newRow("1.1 s before F3")
            << KeyList { { Qt::Key_F2, 0 }, { Qt::Key_F1, 900 }, { Qt::Key_F3, 1100 } } << 0;
        // The late F3 cannot complete the first try, and what was pressed before it does not spoil
        // the second, so the count is one.
        QTest::newRow("after the gap the sequence starts over") << KeyList { { Qt::Key_F2, 0 },
            { Qt::Key_F1, 900 }, { Qt::Key_F3, 1100 }, { Qt::Key_F2, 900 }, { Qt::Key_F1, 900 },
            { Qt::Key_F3, 900 } } << 1;
        QTest::newRow("F2, F2, F1, F3: only the last three count") << KeyList { { Qt::Key_F2, 0 },
            { Qt::Key_F2, 100 }, { Qt::Key_F1, 100 }, { Qt::Key_F3, 100 } }
                                                                   << 1;
        // After the first firing, F1 and F3 cannot borrow the F2 that was already used.
        QTest::newRow("the kept keys clear when it fires") << KeyList { { Qt::Key_F2, 0 },
            { Qt::Key_F1, 100 }, { Qt::Key_F3, 100 }, { Qt::Key_F1, 100 }, { Qt::Key_F3, 100 } }
                                                           << 1;
        // F5 is skipped instead of breaking the run, so F2, F1 and F3 still count as consecutive.
        QTest::newRow("a key outside the sequence does not count") << KeyList { { Qt::Key_F2, 0 },
            { Qt::Key_F1, 100 }, { Qt::Key_F5, 100 }, { Qt::Key_F3, 100 } }
                                                                   << 1;
        QTest::newRow("wrong order")
            << KeyList { { Qt::Key_F1, 0 }, { Qt::Key_F2, 100 }, { Qt::Key_F3, 100 } } << 0;
    }
    void keySequenceTimedBetweenPresses()
    {
        QFETCH(KeyList, presses);
        QFETCH(int, fired);
        // The raw pointer has to be taken before the move, which empties the unique_ptr. It is
        // used to advance the time while the clock is installed, that is until cleanup() replaces
        // it.
        auto owned = std::make_unique<FixedClock>(kStart);
        FixedClock *clock = owned.get();
        Clock::setInstance(std::move(owned));
        Frame frame;
        int ran = 0;
        QVERIFY(frame.show(new GlobalKeySequenceHandler(
            frame.body(), { Qt::Key_F2, Qt::Key_F1, Qt::Key_F3 }, [&] { ++ran; },
            std::chrono::seconds(1))));
        QDateTime now = kStart;
        // The offsets add up: 0, 900, 900 puts the presses at 0, 900 and 1800 ms after the start.
        // The clock is set before the click because the handler runs during the click and has to
        // see the time of that press.
        for (const auto &[key, after] : presses) {
            now = now.addMSecs(after);
            clock->set(now);
            keys::click(Qt::Key(key));
        }
        QCOMPARE(ran, fired);
    }
};

ZADU_TEST(TestShortcutGroups)
#include "test_shortcut_groups.moc"
