// The key router and the key handlers on it: innermost handler first, then
// each ancestor, then the focused widget itself; modifiers, auto-repeats and
// releases as each handler takes them.

#include "key_presses.h"
#include "test_registry.h"
#include "ui/keys/keyboard_handler.h"
#include "ui/keys/keypress_args.h"

#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

// Sends keys to a focused field inside nested widgets and reads from a log which handlers were
// asked, and in what order. Nest builds the widgets and puts a recording handler on two of them; a
// test sets their answers, adds the handler under test on or around the field, shows the window
// and presses keys. Some tests pass events directly to the callback records and compare the
// KeyResult, with no window involved. KeyResult is declared a metatype so that it can be a column
// of test data.
Q_DECLARE_METATYPE(KeyResult)

namespace {

QLineEdit *routedField(const QString &name, QWidget *parent = nullptr)
{
    auto *edit = new QLineEdit(parent);
    edit->setAccessibleName(name);
    return edit;
}

// window > outer > inner > the "Name" field, with a recording handler on
// outer and inner answering what the test sets.
struct Nest {
    // Owns the whole tree: the raw pointers below are its descendants and go with it. Each
    // initializer uses the member before it, so the order of these members matters.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QWidget *outer = new QWidget(window.get());
    QWidget *inner = new QWidget(outer);
    QLineEdit *name = routedField(QStringLiteral("Name"), inner);
    QStringList log;
    KeyResult innerResult = KeyResult::ignored;
    KeyResult outerResult = KeyResult::ignored;

    Nest()
    {
        (new QVBoxLayout(window.get()))->addWidget(outer);
        (new QVBoxLayout(outer))->addWidget(inner);
        (new QVBoxLayout(inner))->addWidget(name);
        addKeyHandler(outer, recorder(QStringLiteral("outer"), &outerResult));
        addKeyHandler(inner, recorder(QStringLiteral("inner"), &innerResult));
    }

    // Takes a pointer to the answer and reads it at each key, so a test may change innerResult or
    // outerResult after the handlers are in place.
    KeyHandler recorder(const QString &who, const KeyResult *result)
    {
        // Captures this, so a Nest must stay where it was built.
        return [this, who, result](const QKeyEvent &event) {
            // Shift is left out because QTest sends its own press and release of Shift around a
            // shifted key. A press on inner logs "inner", a repeat "inner repeat", a release
            // "inner up".
            if (event.type() == QEvent::KeyPress && event.key() != Qt::Key_Shift)
                log << who + (event.isAutoRepeat() ? QStringLiteral(" repeat") : QString());
            if (event.type() == QEvent::KeyRelease && event.key() != Qt::Key_Shift
                && !event.isAutoRepeat())
                log << who + QStringLiteral(" up");
            return *result;
        };
    }

    // The window has to be active before the field can hold the keyboard focus. Tests check the
    // result, as without focus the keys would go elsewhere.
    bool show()
    {
        if (!keys::showActive(*window))
            return false;
        name->setFocus();
        return name->hasFocus();
    }
};

} // namespace

class TestKeyRouting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keyGoesInnermostFirstThenToTheWidget_data()
    {
        QTest::addColumn<KeyResult>("inner");
        QTest::addColumn<KeyResult>("outer");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("text");
        const QStringList both { "inner", "outer" };
        QTest::newRow("inner handles")
            << KeyResult::handled << KeyResult::handled << QStringList { "inner" } << "";
        QTest::newRow("ignored bubbles up")
            << KeyResult::ignored << KeyResult::handled << both << "";
        QTest::newRow("ignored by all: the field edits")
            << KeyResult::ignored << KeyResult::ignored << both << "a";
        // Asks the same handlers as "inner handles" does; the difference is that the field still
        // gets the key and types "a".
        QTest::newRow("skip remaining: the field edits, outer not asked")
            << KeyResult::skipRemainingHandlers << KeyResult::handled << QStringList { "inner" }
            << "a";
    }
    void keyGoesInnermostFirstThenToTheWidget()
    {
        QFETCH(KeyResult, inner);
        QFETCH(KeyResult, outer);
        QFETCH(QStringList, asked);
        QFETCH(QString, text);
        Nest nest;
        nest.innerResult = inner;
        nest.outerResult = outer;
        QVERIFY(nest.show());
        // A press without its release, so the log holds no "up" entries.
        QTest::keyPress(keys::focused(), Qt::Key_A);
        QCOMPARE(nest.log, asked);
        QCOMPARE(nest.name->text(), text);
    }

    // All four recorders answer ignored, so the key passes each of them. The order on one widget
    // is the reverse of Qt's event filters, where the one installed last runs first.
    void handlersOnTheFocusWidgetComeFirstInTheOrderAdded()
    {
        Nest nest;
        addKeyHandler(nest.name, nest.recorder(QStringLiteral("field 1"), &nest.innerResult));
        addKeyHandler(nest.name, nest.recorder(QStringLiteral("field 2"), &nest.innerResult));
        QVERIFY(nest.show());
        QTest::keyPress(keys::focused(), Qt::Key_A);
        QCOMPARE(nest.log, QStringList({ "field 1", "field 2", "inner", "outer" }));
    }

    void keysInADialogStayInTheDialog()
    {
        Nest nest;
        QVERIFY(nest.show());
        // Declared after nest so that it is destroyed first. The other way round the window would
        // delete this child, which lives on the stack.
        QDialog dialog(nest.window.get());
        QLineEdit *code = routedField(QStringLiteral("Code"), &dialog);
        (new QVBoxLayout(&dialog))->addWidget(code);
        QVERIFY(keys::showActive(dialog));
        code->setFocus();
        // Focus may arrive only once the window system has activated the dialog, hence the waiting
        // comparison.
        QTRY_COMPARE(keys::focusedName(), QStringLiteral("Code"));
        QTest::keyPress(keys::focused(), Qt::Key_A);
        QVERIFY(nest.log.isEmpty());
        QCOMPARE(code->text(), QStringLiteral("a"));
    }

    void aHandlerThatDestroysTheFocusedWidgetEndsTheRoute()
    {
        Nest nest;
        addKeyHandler(nest.name, [&](const QKeyEvent &) {
            // Runs while the key is still under way. From here on nest.inner and nest.name dangle,
            // so the rest of the test reads just the log.
            delete nest.inner; // the field with it
            return KeyResult::ignored;
        });
        QVERIFY(nest.show());
        QTest::keyPress(keys::focused(), Qt::Key_A);
        // The ignored answer lets the route go on past the deleted widgets: inner's handler went
        // with its widget, while outer is still alive and is asked.
        QCOMPARE(nest.log, QStringList({ "outer" }));
    }

    void heldModifierPassesThroughKeyHandlers()
    {
        Nest nest;
        int ownUp = 0;
        auto *handler = new GlobalKeyboardHandlerWidget(nest.name,
            { .onArrowUp =
                    [&] {
                        ++ownUp;
                        return KeyResult::handled;
                    } },
            { .canRequestFocus = false });
        // The layout makes inner the parent of the handler, which places it below inner's recorder
        // and frees it with the window.
        nest.inner->layout()->addWidget(handler);
        QVERIFY(nest.show());
        keys::click(Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(ownUp, 0);
        // With Shift held the handler's own callback stays out, and both press and release reach
        // the recorders.
        QCOMPARE(nest.log, QStringList({ "inner", "outer", "inner up", "outer up" }));
        nest.log.clear();
        keys::click(Qt::Key_Up);
        QCOMPARE(ownUp, 1);
        // The plain press is handled and leaves no entry above. Its release has no callback here
        // and goes on, which gives the two "up" entries.
        QCOMPARE(nest.log, QStringList({ "inner up", "outer up" }));
    }

    // An auto-repeat neither runs the callback nor stops at the handler: the recorders above see
    // it although onArrowDown answers handled.
    void repeatsPassOnToTheHandlersAbove()
    {
        Nest nest;
        int ownDown = 0;
        addKeyHandler(nest.name, KeyboardHandlerCallbacks { .onArrowDown = [&] {
            ++ownDown;
            return KeyResult::handled;
        } });
        QVERIFY(nest.show());
        keys::sendRepeat(Qt::Key_Down);
        QCOMPARE(ownDown, 0);
        QCOMPARE(nest.log, QStringList({ "inner repeat", "outer repeat" }));
        nest.log.clear();
        QTest::keyPress(keys::focused(), Qt::Key_Down);
        QCOMPARE(ownDown, 1);
        // The real press stopped at the field's handler, and no release was sent.
        QVERIFY(nest.log.isEmpty());
    }

    void eachKeyReachesItsCallback_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("callback");
        QTest::newRow("left") << int(Qt::Key_Left) << 0 << "left";
        QTest::newRow("right") << int(Qt::Key_Right) << 0 << "right";
        QTest::newRow("up") << int(Qt::Key_Up) << 0 << "up";
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << "down";
        QTest::newRow("enter") << int(Qt::Key_Return) << 0 << "enter";
        // Keypad keys arrive with KeypadModifier set, which must not count as a held modifier that
        // blocks the callback.
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "enter";
        QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << "tab";
        QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << "escape";
        QTest::newRow("space") << int(Qt::Key_Space) << 0 << "space";
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << "backspace";
        // Has no callback of its own: nothing may run, and the result has to be ignored so the key
        // can travel on.
        QTest::newRow("other key: none") << int(Qt::Key_Delete) << 0 << "";
    }
    void eachKeyReachesItsCallback()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, callback);
        QStringList ran;
        // Makes a callback that notes its name. The inner lambda copies name, a parameter that is
        // gone once note() returns, and refers to ran, which lives to the end of the test.
        const auto note = [&](const char *name) {
            return [&ran, name] {
                ran << QString::fromLatin1(name);
                return KeyResult::handled;
            };
        };
        const KeyboardHandlerCallbacks callbacks {
            .onArrowLeft = note("left"),
            .onArrowRight = note("right"),
            .onArrowUp = note("up"),
            .onArrowDown = note("down"),
            .onEnter = note("enter"),
            .onTab = note("tab"),
            .onEscape = note("escape"),
            .onSpace = note("space"),
            .onBackspace = note("backspace"),
        };
        // Goes straight into the record's call operator, without router or widget. The modifiers
        // travel as an int in the data and are turned back here.
        const QKeyEvent event(
            QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), false);
        const KeyResult result = callbacks(event);
        // Compares the whole list, so a key that ran two callbacks would fail as well.
        QCOMPARE(ran, callback.isEmpty() ? QStringList() : QStringList { callback });
        QCOMPARE(result, callback.isEmpty() ? KeyResult::ignored : KeyResult::handled);
    }

    void releasesOfUpAndSpace()
    {
        Nest nest;
        int upReleased = 0;
        int spaceReleased = 0;
        // These two callbacks return nothing, so it is the handler that settles whether a release
        // goes on to the widgets above.
        addKeyHandler(nest.name,
            KeyboardHandlerCallbacks {
                .onArrowUpReleased = [&] { ++upReleased; },
                .onSpaceReleased = [&] { ++spaceReleased; },
            });
        QVERIFY(nest.show());
        // The up arrow's release skips the handlers above; Space's travels on.
        QTest::keyRelease(keys::focused(), Qt::Key_Up);
        QTest::keyRelease(keys::focused(), Qt::Key_Space);
        QCOMPARE(upReleased, 1);
        QCOMPARE(spaceReleased, 1);
        // Recorders do not note which key it was. One pair of entries for two releases means that
        // just one, Space's, came through.
        QCOMPARE(nest.log, QStringList({ "inner up", "outer up" }));
        // presses are no releases
        nest.log.clear();
        QTest::keyPress(keys::focused(), Qt::Key_Up);
        QCOMPARE(upReleased, 1);
        // There is no callback for pressing the up arrow, so the press passes to both recorders.
        QCOMPARE(nest.log, QStringList({ "inner", "outer" }));
    }

    void absentCallbackLetsTheKeyReachTheNextHandler()
    {
        Nest nest;
        auto *handler = new GlobalKeyboardHandlerWidget(nest.name,
            { .onEscape = [] { return KeyResult::handled; } }, { .canRequestFocus = false });
        nest.inner->layout()->addWidget(handler);
        QVERIFY(nest.show());
        QTest::keyPress(keys::focused(), Qt::Key_Escape);
        QTest::keyPress(keys::focused(), Qt::Key_Down);
        // One pair for two keys: Escape stopped at the handler, and Down, which has no callback,
        // went on.
        QCOMPARE(nest.log, QStringList({ "inner", "outer" }));
    }

    void keypressArgsResults_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<KeyResult>("expected");
        // Every callback answers ignored: left, right and down are handled
        // all the same, up and Enter pass on the callback's own answer.
        QTest::newRow("left") << int(Qt::Key_Left) << KeyResult::handled;
        QTest::newRow("right") << int(Qt::Key_Right) << KeyResult::handled;
        QTest::newRow("down") << int(Qt::Key_Down) << KeyResult::handled;
        QTest::newRow("up") << int(Qt::Key_Up) << KeyResult::ignored;
        QTest::newRow("enter") << int(Qt::Key_Return) << KeyResult::ignored;
    }
    void keypressArgsResults()
    {
        QFETCH(int, key);
        QFETCH(KeyResult, expected);
        int ran = 0;
        const auto ignoring = [&ran] {
            ++ran;
            return KeyResult::ignored;
        };
        // The same callback stands in all five places, so the counter shows how many ran,
        // whichever key is sent.
        const KeypressArgs args { ignoring, ignoring, ignoring, ignoring, ignoring };
        const QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCOMPARE(args.onKey(press), expected);
        QCOMPARE(ran, 1);
        const QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        // Neither a release nor a shifted press may run a callback; the counter, checked again
        // below, has to stay at 1.
        QCOMPARE(args.onKey(release), KeyResult::ignored);
        const QKeyEvent shifted(QEvent::KeyPress, key, Qt::ShiftModifier);
        QCOMPARE(args.onKey(shifted), KeyResult::ignored);
        QCOMPARE(ran, 1);
        // With no callbacks set even left, right and down are ignored, though a callback's
        // presence alone makes them handled.
        QCOMPARE(KeypressArgs {}.onKey(press), KeyResult::ignored);
    }

    void handlerFromKeypressArgsAnswersWithTheCallbacks()
    {
        Nest nest;
        int left = 0;
        GlobalKeyboardHandlerWidget *handler = GlobalKeyboardHandlerWidget::fromKeypressArgs(
            KeypressArgs { .onArrowLeft =
                               [&] {
                                   ++left;
                                   return KeyResult::ignored;
                               } },
            nest.name);
        nest.inner->layout()->addWidget(handler);
        // The handler must not take the focus from the field it wraps, or keys would start their
        // route at the wrong widget.
        QCOMPARE(handler->focusPolicy(), Qt::NoFocus);
        QVERIFY(nest.show());
        // Unlike KeypressArgs.onKey, the handler keeps the callback's answer.
        QTest::keyPress(keys::focused(), Qt::Key_Left);
        QCOMPARE(left, 1);
        // The callback said ignored, so the press reached both recorders. Had the answer been
        // forced to handled, the log would be empty.
        QCOMPARE(nest.log, QStringList({ "inner", "outer" }));

        // Without a record every key passes.
        Nest bare;
        bare.inner->layout()->addWidget(
            GlobalKeyboardHandlerWidget::fromKeypressArgs(std::nullopt, bare.name));
        // Two windows are now open and keys go to the application's focus widget, so bare has to
        // be active with its field focused before the press.
        QVERIFY(bare.show());
        QTest::keyPress(keys::focused(), Qt::Key_Left);
        QCOMPARE(bare.log, QStringList({ "inner", "outer" }));
    }

    void autofocusAndFocusChanges()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QLineEdit *before = routedField(QStringLiteral("Before"));
        layout->addWidget(before);
        QList<bool> changes;
        // The field starts without a parent; it is the handler's child widget, and the focus
        // callback is meant to cover both together.
        auto *handler = new GlobalKeyboardHandlerWidget(routedField(QStringLiteral("Inside")), {},
            { .autofocus = true, .onFocusChange = [&](bool focused) { changes << focused; } });
        layout->addWidget(handler);
        QVERIFY(keys::showActive(window));
        // Waited for, as the automatic focus may come after the window has become active.
        QTRY_VERIFY(handler->hasFocus());
        // Moves from the handler to the field inside it. The focus stays within the handler, so no
        // change is to be reported.
        keys::byName(&window, QStringLiteral("Inside"))->setFocus();
        before->setFocus();
        // Three focus moves give two entries: true on entering the handler, nothing for the step
        // inside, false on leaving for "Before".
        QCOMPARE(changes, QList<bool>({ true, false }));
    }
};

ZADU_TEST(TestKeyRouting)
#include "test_key_routing.moc"
