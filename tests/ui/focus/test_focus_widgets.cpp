// Components that follow the focus (focus change, focus aware, the focus
// border) and the focus scope with its moves.

#include "test_registry.h"
#include "ui/focus/focus_widgets.h"

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The accessible name is the key the tests find a field by: focusedName() reads it back after a
// move. The field is returned without a parent, so the caller has to put it in a layout that is
// installed on a widget, which then owns it.
QLineEdit *field(const QString &name)
{
    auto *edit = new QLineEdit;
    edit->setAccessibleName(name);
    return edit;
}

// A focusable box holding two fields.
QWidget *boxOf(QLineEdit *a, QLineEdit *b)
{
    auto *box = new QWidget;
    // The box takes the focus itself, apart from its two fields, so a test can tell focus on the
    // node from focus on something inside it.
    box->setFocusPolicy(Qt::StrongFocus);
    auto *column = new QVBoxLayout(box);
    column->addWidget(a);
    column->addWidget(b);
    return box;
}

// Qt gives a widget the keyboard focus only in the active window, so the tests stop here when
// activation times out; every setFocus() after it would otherwise fail for the wrong reason.
bool showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

QString focusedName()
{
    QWidget *focus = QApplication::focusWidget();
    // With nothing focused the name is empty, so a comparison fails with a readable message
    // instead of reading through a null pointer.
    return focus ? focus->accessibleName() : QString();
}

} // namespace

class TestFocusWidgets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void focusChangeReportsEnteringAndLeavingOnly()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QLineEdit *outside = field(QStringLiteral("Outside"));
        QLineEdit *a = field(QStringLiteral("A"));
        QLineEdit *b = field(QStringLiteral("B"));
        QWidget *box = boxOf(a, b);
        QList<bool> changes;
        auto *watcher = new GlobalFocusChangeWidget(
            box, new QWidget, [&](bool focused) { changes << focused; });
        layout->addWidget(outside);
        layout->addWidget(box);
        layout->addWidget(watcher);
        QVERIFY(showActive(window));
        // Starting on a field outside the box gives the entry something to change from. The five
        // moves are outside, A, B, the box, outside, and only the second and the last cross the
        // box's edge, which leaves true and then false in the list.
        outside->setFocus();
        a->setFocus();
        b->setFocus(); // between two children: no change
        QVERIFY(watcher->hasFocus());
        // Focus moving from a child to the box itself still counts as inside, so this adds nothing
        // to the list.
        box->setFocus();
        outside->setFocus();
        QCOMPARE(changes, QList<bool>({ true, false }));
        QVERIFY(!watcher->hasFocus());
    }

    void focusAwareFollowsItsOwnSubtree()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QLineEdit *outside = field(QStringLiteral("Outside"));
        QList<bool> changes;
        auto *aware = new GlobalFocusAwareWidget(
            boxOf(field(QStringLiteral("A")), field(QStringLiteral("B"))),
            [&](bool focused) { changes << focused; });
        layout->addWidget(outside);
        layout->addWidget(aware);
        QVERIFY(showActive(window));
        outside->setFocus();
        // The wrapper only watches its subtree and must not become a tab stop of its own.
        QCOMPARE(aware->focusPolicy(), Qt::NoFocus);
        // findChildren() lists the fields in the order boxOf() added them, so first() is A and
        // last() is B; the step between them must not be reported.
        aware->findChildren<QLineEdit *>().first()->setFocus();
        QVERIFY(aware->hasFocusWithin());
        aware->findChildren<QLineEdit *>().last()->setFocus();
        outside->setFocus();
        QCOMPARE(changes, QList<bool>({ true, false }));
    }

    void borderShowsWhileTheNodeItselfHasTheFocus()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QLineEdit *outside = field(QStringLiteral("Outside"));
        QLineEdit *inner = field(QStringLiteral("Inner"));
        QWidget *node = boxOf(inner, field(QStringLiteral("Other")));
        auto *border = new GlobalBorderWhenFocusedWidget(node, node);
        QPalette palette = border->palette();
        // A distinctive highlight colour is set so that finding it in the grabbed picture shows
        // that the border was drawn, and drawn from the palette.
        palette.setColor(QPalette::Highlight, QColor(0x12, 0x34, 0xd6));
        border->setPalette(palette);
        layout->addWidget(outside);
        layout->addWidget(border);
        QVERIFY(showActive(window));
        outside->setFocus();
        const QRect unfocused = node->geometry();
        // The border's 4 px are reserved while it is not shown, so the node keeps its geometry
        // when the focus arrives; the same rectangle is compared again below.
        QCOMPARE(unfocused.topLeft(), QPoint(4, 4));
        // x = 1 lies in the 4 px strip left of the node, and half the height keeps the point away
        // from the corners.
        const QPoint onBorder(1, border->height() / 2);
        QVERIFY(border->grab().toImage().pixelColor(onBorder) != QColor(0x12, 0x34, 0xd6));

        node->setFocus();
        QVERIFY(border->isBorderShown());
        QCOMPARE(node->geometry(), unfocused);
        QCOMPARE(border->grab().toImage().pixelColor(onBorder), QColor(0x12, 0x34, 0xd6));

        inner->setFocus(); // inside the node: not the node itself
        QVERIFY(!border->isBorderShown());
        QVERIFY(border->grab().toImage().pixelColor(onBorder) != QColor(0x12, 0x34, 0xd6));
    }

    void borderTakesAGivenColour()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QLineEdit *node = field(QStringLiteral("Node"));
        // The palette is left alone here: the colour passed in is what the border must be drawn
        // with.
        auto *border = new GlobalBorderWhenFocusedWidget(node, node, QColor(Qt::red));
        layout->addWidget(border);
        QVERIFY(showActive(window));
        node->setFocus();
        QCOMPARE(border->grab().toImage().pixelColor(1, border->height() / 2), QColor(Qt::red));
    }

    void scopeAreaMovesStayInsideTheScope()
    {
        // Outside, then a scope with a two-column form:  A B / C D
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QLineEdit *outside = field(QStringLiteral("Outside"));
        auto *form = new QWidget;
        auto *grid = new QGridLayout(form);
        const QStringList names { "A", "B", "C", "D" };
        // Row i / 2 and column i % 2 fill the grid line by line: C has i = 2 and lands in row 1,
        // column 0.
        for (int i = 0; i < names.size(); ++i)
            grid->addWidget(field(names[i]), i / 2, i % 2);
        auto *scope = new GlobalFocusScopeArea(form);
        layout->addWidget(outside);
        layout->addWidget(scope);
        auto *after = field(QStringLiteral("After"));
        layout->addWidget(after);
        QVERIFY(showActive(window));
        // Looks through the whole window and gives null for a name it does not find, so ask only
        // for names added above. The cast gives both returns one type, which the lambda's deduced
        // return type needs.
        const auto named = [&](const QString &name) {
            for (QLineEdit *edit : window.findChildren<QLineEdit *>()) {
                if (edit->accessibleName() == name)
                    return edit;
            }
            return static_cast<QLineEdit *>(nullptr);
        };

        outside->setFocus(); // not inside: the scope's first field
        GlobalFocusScopeArea::nextFocus(form);
        QCOMPARE(focusedName(), QStringLiteral("A"));
        GlobalFocusScopeArea::nextFocus(form);
        QCOMPARE(focusedName(), QStringLiteral("B"));
        named(QStringLiteral("D"))->setFocus();
        GlobalFocusScopeArea::nextFocus(form); // wraps inside the scope
        QCOMPARE(focusedName(), QStringLiteral("A"));
        // From A in row 0, column 0, the move goes one row down and one column right, to D.
        GlobalFocusScopeArea::downRightFocus(form);
        QCOMPARE(focusedName(), QStringLiteral("D"));
        named(QStringLiteral("C"))->setFocus();
        named(QStringLiteral("B"))->setEnabled(false);
        GlobalFocusScopeArea::nextFocus(form);
        QCOMPARE(focusedName(), QStringLiteral("D"));
    }
};

ZADU_TEST(TestFocusWidgets)
#include "test_focus_widgets.moc"
