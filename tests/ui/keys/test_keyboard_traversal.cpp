// Keyboard traversal of a two-column form and of a keyboard list: the
// geometric moves with their focus-order fallback, and the keys that pass on.

#include "key_presses.h"
#include "test_registry.h"
#include "ui/keys/key_router.h"
#include "ui/keys/keyboard_traversal.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// Name   Email
// Phone  City
// in that focus order, inside a traversal widget, and a recorder on the
// window for the keys that pass.
struct TwoColumnForm {
    // The window has no parent and is owned here. The layouts reparent the form and its fields
    // beneath it, so destroying the window destroys them too, and the raw pointers in the
    // constructor need no delete.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QStringList passed;

    explicit TwoColumnForm(KeyboardTraversalOptions options)
    {
        auto *form = new QWidget;
        auto *grid = new QGridLayout(form);
        const QStringList names { "Name", "Email", "Phone", "City" };
        // Index i fills the grid row by row: i = 2 gives row 1, column 0, which is Phone. Adding
        // the fields in this order also makes the focus order differ from the columns: below Name
        // lies Phone, but next after Name comes Email. The rows of the move test rely on that
        // difference to tell a geometric move from a focus-order one.
        for (int i = 0; i < names.size(); ++i) {
            auto *edit = new QLineEdit;
            // The fields are given their names nowhere else, so this is what byName() and
            // focusedName() have to go by.
            edit->setAccessibleName(names[i]);
            grid->addWidget(edit, i / 2, i % 2);
        }
        (new QVBoxLayout(window.get()))
            ->addWidget(new GlobalKeyboardTraversalWidget(form, std::move(options)));
        // A key that no widget on the way up handles ends here. Releases and the Shift key itself
        // are not noted, and the name is built from the key without its modifiers, so Shift+Up is
        // recorded as "Up". The handler captures this, so the form has to stay at the address
        // where it was constructed.
        addKeyHandler(window.get(), [this](const QKeyEvent &event) {
            if (event.type() == QEvent::KeyPress && event.key() != Qt::Key_Shift)
                passed << QKeySequence(event.key()).toString();
            return KeyResult::handled;
        });
    }

    // To be called before any key is pressed. Qt gives a widget keyboard focus only in an active
    // window, so the window is activated first; the result is false if either the activation or
    // the focus did not come about.
    bool showWithFocusOn(const QString &name)
    {
        if (!keys::showActive(*window))
            return false;
        keys::byName(window.get(), name)->setFocus();
        return keys::focusedName() == name;
    }
};

} // namespace

class TestKeyboardTraversal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void movesOnATwoColumnForm_data()
    {
        // switches: the options set besides the defaults (direction mode,
        // arrows and Tab on).
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("to");
        const int none = 0;
        const int shift = Qt::ShiftModifier;
        const QStringList plain;
        const QStringList traversal { "traversal" };
        // The casts to int are needed because QTest checks the type of every value against its
        // column, and the key and modifier columns are declared as int.
        const auto row = [](const char *name, const QStringList &switches, const char *from,
                             Qt::Key key, int modifiers, const char *to) {
            QTest::newRow(name) << switches << QString::fromLatin1(from) << int(key) << modifiers
                                << QString::fromLatin1(to);
        };
        row("down goes down", plain, "Name", Qt::Key_Down, none, "Phone");
        // From Name at row 0, column 0, one step down is Phone and one step right of that is City.
        row("downThenRight: one row down, one column right", { "downThenRight" }, "Name",
            Qt::Key_Down, none, "City");
        // Same move as the row above with arrowDown set to false: the diagonal option has to be
        // enough to bind the arrow.
        row("downThenRight switches the down arrow on", { "downThenRight", "noArrowDown" }, "Name",
            Qt::Key_Down, none, "City");
        row("downThenLeft", { "downThenLeft" }, "Email", Qt::Key_Down, none, "Phone");
        // Nothing lies below Phone, so the fallback takes over; City follows it in focus order.
        row("down at the bottom edge: next in focus order", plain, "Phone", Qt::Key_Down, none,
            "City");
        row("up goes up", plain, "City", Qt::Key_Up, none, "Email");
        row("up at the top edge: previous in focus order", plain, "Email", Qt::Key_Up, none,
            "Name");
        // Email is at the right edge, where a geometric move would find nothing. Landing on Phone,
        // one row down and on the left, shows that the focus order decides.
        row("right: next in focus order, not geometric", plain, "Email", Qt::Key_Right, none,
            "Phone");
        row("left: geometric", plain, "Email", Qt::Key_Left, none, "Name");
        // Unlike down and up, left has no focus-order fallback; with one, the focus would go to
        // Email.
        row("left at the left edge stays", plain, "Phone", Qt::Key_Left, none, "Phone");
        // Qt's own Tab would go to Email, so reaching Phone proves that the traversal widget took
        // the key.
        row("Tab: the next-or-down move", plain, "Name", Qt::Key_Tab, none, "Phone");
        // The focus order alone would give Phone, which comes just before City; Email is the field
        // above.
        row("Shift+Tab: the previous-or-up move", plain, "City", Qt::Key_Tab, shift, "Email");
        row("Enter moves down", { "enterMovesDown" }, "Email", Qt::Key_Return, none, "City");
        row("Enter at the bottom edge stays", { "enterMovesDown" }, "City", Qt::Key_Return, none,
            "City");
        // The same key from the same field gives Phone in direction mode.
        row("traversal: down in focus order", traversal, "Name", Qt::Key_Down, none, "Email");
        row("traversal: left in focus order", traversal, "Phone", Qt::Key_Left, none, "Email");
        row("traversal: Enter in focus order", { "traversal", "enterMovesDown" }, "Email",
            Qt::Key_Return, none, "Phone");
        row("traversal: the end wraps to the start", traversal, "City", Qt::Key_Down, none, "Name");
    }
    void movesOnATwoColumnForm()
    {
        QFETCH(QStringList, switches);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, to);
        // Designated initializers have to follow the order in which the options are declared.
        // Options not named here keep their defaults, which is why the right and up arrows and Tab
        // work without being listed.
        TwoColumnForm form({
            .enterMovesDown = switches.contains("enterMovesDown"),
            .arrowDown = !switches.contains("noArrowDown"),
            .downThenLeft = switches.contains("downThenLeft"),
            .downThenRight = switches.contains("downThenRight"),
            .mode = switches.contains("traversal") ? KeyboardTraversalModeENUM::traversal
                                                   : KeyboardTraversalModeENUM::direction,
        });
        QVERIFY(form.showWithFocusOn(from));
        keys::click(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(keys::focusedName(), to);
        // Holds for the rows where the focus stays as well: a bound key with nowhere to go is
        // still consumed, not handed to the window.
        QCOMPARE(form.passed, QStringList());
    }

    void keysTheTraversalLeavesPassOn()
    {
        // Email is chosen because each of the keys below would move the focus from it if it were
        // acted on: Down to City, Left to Name, Up to Name and Right to Phone.
        TwoColumnForm form({ .enterMovesDown = false, .arrowDown = false, .arrowLeft = false });
        QVERIFY(form.showWithFocusOn(QStringLiteral("Email")));
        keys::click(Qt::Key_Down); // switched off
        keys::click(Qt::Key_Left); // switched off
        keys::click(Qt::Key_Return); // switched off
        keys::click(Qt::Key_Up, Qt::ShiftModifier); // a modifier held
        keys::sendRepeat(Qt::Key_Right); // an auto-repeat
        QCOMPARE(keys::focusedName(), QStringLiteral("Email"));
        QCOMPARE(form.passed, QStringList({ "Down", "Left", "Return", "Up", "Right" }));
    }

    void givenMovesReplaceTheOwn()
    {
        // Declared before the form because the callbacks hold a reference to it and have to be
        // outlived by it.
        QStringList ran;
        TwoColumnForm form({
            .onNext = [&] { ran << "next"; },
            .onPrevious = [&] { ran << "previous"; },
            .onArrowLeft = [&] { ran << "left"; },
            .onArrowRight = [&] { ran << "right"; },
        });
        QVERIFY(form.showWithFocusOn(QStringLiteral("Name")));
        // Down and Tab share onNext, hence "next" twice in the expected list, while Left and Right
        // each have a callback of their own.
        keys::click(Qt::Key_Down);
        keys::click(Qt::Key_Tab);
        keys::click(Qt::Key_Up);
        keys::click(Qt::Key_Left);
        keys::click(Qt::Key_Right);
        QCOMPARE(ran, QStringList({ "next", "next", "previous", "left", "right" }));
        // The callbacks run instead of the built-in moves, not beside them, so five handled keys
        // leave the focus where it was.
        QCOMPARE(keys::focusedName(), QStringLiteral("Name"));
    }

    void listWalksItsItemsAndWrapsAtTheEnds()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QList<QWidget *> items;
        for (const QString &name : { "Copy", "Print", "Delete" }) {
            auto *button = new QPushButton(name);
            button->setAccessibleName(name);
            // Set explicitly because the default focus policy of a button comes from the platform
            // style and may leave out focus by click.
            button->setFocusPolicy(Qt::StrongFocus);
            items << button;
        }
        layout->addWidget(new GlobalKeyboardTraversalListWidget(items, 8));
        // A focusable neighbour outside the list. Down on the last item has to wrap to Copy and
        // not escape to this button.
        auto *after = new QPushButton(QStringLiteral("After"));
        after->setAccessibleName(QStringLiteral("After"));
        layout->addWidget(after);
        QVERIFY(keys::showActive(window));
        items.first()->setFocus();
        // The distance from the bottom of one item to the top of the next is the spacing passed to
        // the list. It can be measured only after the window is shown, when the layout has placed
        // the buttons.
        QCOMPARE(items[1]->y() - items[0]->y() - items[0]->height(), 8);

        QStringList visited;
        // Starting on Copy, three presses visit Print, Delete and, by wrapping, Copy again; the Up
        // that follows wraps the other way to Delete.
        for (int i = 0; i < 3; ++i) {
            keys::click(Qt::Key_Down);
            visited << keys::focusedName();
        }
        keys::click(Qt::Key_Up);
        visited << keys::focusedName();
        QCOMPARE(visited, QStringList({ "Print", "Delete", "Copy", "Delete" }));
    }
};

ZADU_TEST(TestKeyboardTraversal)
#include "test_keyboard_traversal.moc"
