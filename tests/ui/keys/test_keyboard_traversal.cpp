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

Q_DECLARE_METATYPE(KeyboardTraversalModeENUM)

namespace {

// Name   Email
// Phone  City
// in that focus order, inside a traversal widget, and a recorder on the
// window for the keys that pass.
struct TwoColumnForm {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QStringList passed;

    explicit TwoColumnForm(KeyboardTraversalOptions options)
    {
        auto *form = new QWidget;
        auto *grid = new QGridLayout(form);
        const QStringList names { "Name", "Email", "Phone", "City" };
        for (int i = 0; i < names.size(); ++i) {
            auto *edit = new QLineEdit;
            edit->setAccessibleName(names[i]);
            grid->addWidget(edit, i / 2, i % 2);
        }
        (new QVBoxLayout(window.get()))
            ->addWidget(new GlobalKeyboardTraversalWidget(form, std::move(options)));
        addKeyHandler(window.get(), [this](const QKeyEvent &event) {
            if (event.type() == QEvent::KeyPress && event.key() != Qt::Key_Shift)
                passed << QKeySequence(event.key()).toString();
            return KeyResult::handled;
        });
    }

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
        using Mode = KeyboardTraversalModeENUM;
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("downThenRight");
        QTest::addColumn<bool>("enterMovesDown");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("to");
        const int none = 0;
        const int shift = Qt::ShiftModifier;
        const Mode direction = Mode::direction;
        const Mode traversal = Mode::traversal;
        QTest::newRow("down goes down")
            << direction << false << false << "Name" << int(Qt::Key_Down) << none << "Phone";
        QTest::newRow("downThenRight: one row down, one column right")
            << direction << true << false << "Name" << int(Qt::Key_Down) << none << "City";
        QTest::newRow("down at the bottom edge: next in focus order")
            << direction << false << false << "Phone" << int(Qt::Key_Down) << none << "City";
        QTest::newRow("up goes up")
            << direction << false << false << "City" << int(Qt::Key_Up) << none << "Email";
        QTest::newRow("up at the top edge: previous in focus order")
            << direction << false << false << "Email" << int(Qt::Key_Up) << none << "Name";
        QTest::newRow("right: next in focus order, not geometric")
            << direction << false << false << "Email" << int(Qt::Key_Right) << none << "Phone";
        QTest::newRow("left: geometric")
            << direction << false << false << "Email" << int(Qt::Key_Left) << none << "Name";
        QTest::newRow("left at the left edge stays")
            << direction << false << false << "Phone" << int(Qt::Key_Left) << none << "Phone";
        QTest::newRow("Tab: the next-or-down move")
            << direction << false << false << "Name" << int(Qt::Key_Tab) << none << "Phone";
        QTest::newRow("Shift+Tab: the previous-or-up move")
            << direction << false << false << "City" << int(Qt::Key_Tab) << shift << "Email";
        QTest::newRow("Enter moves down")
            << direction << false << true << "Email" << int(Qt::Key_Return) << none << "City";
        QTest::newRow("traversal: down in focus order")
            << traversal << false << false << "Name" << int(Qt::Key_Down) << none << "Email";
        QTest::newRow("traversal: left in focus order")
            << traversal << false << false << "Phone" << int(Qt::Key_Left) << none << "Email";
        QTest::newRow("traversal: Enter in focus order")
            << traversal << false << true << "Email" << int(Qt::Key_Return) << none << "Phone";
        QTest::newRow("traversal: the end wraps to the start")
            << traversal << false << false << "City" << int(Qt::Key_Down) << none << "Name";
    }
    void movesOnATwoColumnForm()
    {
        QFETCH(KeyboardTraversalModeENUM, mode);
        QFETCH(bool, downThenRight);
        QFETCH(bool, enterMovesDown);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, to);
        TwoColumnForm form({
            .enterMovesDown = enterMovesDown,
            .downThenRight = downThenRight,
            .mode = mode,
        });
        QVERIFY(form.showWithFocusOn(from));
        keys::click(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(keys::focusedName(), to);
        QCOMPARE(form.passed, QStringList());
    }

    void keysTheTraversalLeavesPassOn()
    {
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
        QStringList ran;
        TwoColumnForm form({
            .onNext = [&] { ran << "next"; },
            .onPrevious = [&] { ran << "previous"; },
            .onArrowLeft = [&] { ran << "left"; },
            .onArrowRight = [&] { ran << "right"; },
        });
        QVERIFY(form.showWithFocusOn(QStringLiteral("Name")));
        keys::click(Qt::Key_Down);
        keys::click(Qt::Key_Tab);
        keys::click(Qt::Key_Up);
        keys::click(Qt::Key_Left);
        keys::click(Qt::Key_Right);
        QCOMPARE(ran, QStringList({ "next", "next", "previous", "left", "right" }));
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
            button->setFocusPolicy(Qt::StrongFocus);
            items << button;
        }
        layout->addWidget(new GlobalKeyboardTraversalListWidget(items, 8));
        auto *after = new QPushButton(QStringLiteral("After"));
        after->setAccessibleName(QStringLiteral("After"));
        layout->addWidget(after);
        QVERIFY(keys::showActive(window));
        items.first()->setFocus();
        QCOMPARE(items[1]->y() - items[0]->y() - items[0]->height(), 8);

        QStringList visited;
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
