// The editable cell's keep-or-restore rule: Enter with an invalid text keeps
// the editor with its message, leaving restores the value; what reaches
// the owner's callbacks in each case; the edge arrows; and the amount
// cell's texts and hundredths.

#include "l10n/localizations.h"
#include "test_registry.h"
#include "ui/keys/key_presses.h"
#include "ui/overlay/global_floating_box.h"
#include "ui/tables/global_editable_table_cell.h"
#include "ui/tables/global_table.h"
#include "ui/tables/global_table_cells.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace {

// What the owner was told, in order.
struct Calls {
    // One entry per callback, its name followed by the text it was given, so that a comparison
    // also checks the order.
    QStringList log;
    // Builds arguments whose callbacks write into this object. It must therefore outlive the cell,
    // which is why the tests declare Calls before the Fixture.
    GlobalEditableTableCellWidget::Args args(const QString &value)
    {
        GlobalEditableTableCellWidget::Args a;
        a.value = value;
        a.accessibleName = QStringLiteral("Quantity");
        a.onSubmitted = [this](const QString &t) { log << QStringLiteral("submitted ") + t; };
        a.onChanged = [this](const QString &t) { log << QStringLiteral("changed ") + t; };
        a.onEditingComplete = [this] { log << QStringLiteral("complete"); };
        a.onFocusLost = [this](const QString &t) { log << QStringLiteral("focusLost ") + t; };
        // Accepts whole numbers only. An empty text fails here as well, which matters for the test
        // of the required cell. Tests with other texts switch this off.
        a.validator = [](const QString &t) -> std::optional<QString> {
            bool ok = false;
            t.toInt(&ok);
            return ok ? std::nullopt : std::optional(QStringLiteral("Invalid number."));
        };
        a.required = true;
        return a;
    }
    // Hands out the log and empties it, so the next call shows only what happened since.
    QStringList take()
    {
        QStringList taken = log;
        log.clear();
        return taken;
    }
};

// A row with the cell between two focusable neighbours.
struct Fixture {
    // Owns the row and its cells through Qt's parents; the plain pointers below are valid as long
    // as it lives.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    GlobalFocusableTableCellWidget *left = nullptr;
    GlobalFocusableTableCellWidget *right = nullptr;
    GlobalEditableTableCellWidget *cell = nullptr;
    // Counts the Enter presses that no cell used and that reached the row.
    int rowEnters = 0;

    // The row's handler keeps a pointer to this object, so a Fixture must stay where it was built.
    explicit Fixture(GlobalEditableTableCellWidget::Args args)
    {
        auto *column = new QVBoxLayout(window.get());
        left = new GlobalFocusableTableCellWidget(new QLabel(QStringLiteral("L")), {});
        left->setAccessibleName(QStringLiteral("left"));
        right = new GlobalFocusableTableCellWidget(new QLabel(QStringLiteral("R")), {});
        right->setAccessibleName(QStringLiteral("right"));
        cell = new GlobalEditableTableCellWidget(std::move(args));
        column->addWidget(new GlobalTableRowWidget(
            { .cells = { { .width = 80, .child = left }, { .width = 120, .child = cell },
                  { .width = 80, .child = right } },
                .keypressArgs = KeypressArgs { .onEnter = [this] {
                    ++rowEnters;
                    return KeyResult::handled;
                } } }));
        column->addStretch();
        window->resize(400, 300);
    }
    // Must succeed before any key is sent, as keys go to the focused widget of the active window.
    bool show() { return keys::showActive(*window); }
    QLineEdit *editor() const { return cell->editor(); }
    void type(const QString &text) { QTest::keyClicks(editor(), text); }
    // Moves the focus to the right neighbour. The second round of events runs work that was only
    // queued during the first.
    void leave()
    {
        right->setFocus();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

} // namespace

class TestEditableCell : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    // Follows one edit from the refused text to the accepted one, with the error box appearing and
    // going on the way.
    void enterWithAnInvalidTextKeepsTheEditorWithItsMessage()
    {
        Calls calls;
        Fixture f(calls.args(QStringLiteral("2")));
        QVERIFY(f.show());
        f.cell->displayCell()->setFocus();
        keys::click(Qt::Key_Return);
        QVERIFY(f.cell->isEditing());
        // Replaces the selected "2" instead of adding to it, so the text is "x".
        f.type(QStringLiteral("x"));
        keys::click(Qt::Key_Return);
        QVERIFY(f.cell->isEditing());
        QVERIFY(f.editor()->hasFocus());
        QCOMPARE(f.cell->errorMessage(), std::optional(QStringLiteral("Invalid number.")));
        QVERIFY(f.cell->errorBox() && f.cell->errorBox()->isVisible());
        // The log is not empty, since typing is reported as a change, so only the submit is looked
        // for.
        QVERIFY(!calls.log.join(u'|').contains(QStringLiteral("submitted")));
        // The kit's field-error box, the one the fields show, under the cell.
        auto *box = qobject_cast<GlobalOverlayEntry *>(f.cell->errorBox());
        QVERIFY(box);
        QCOMPARE(box->component(), f.cell);
        QVERIFY(box->findChild<QWidget *>(QStringLiteral("fieldErrorBox")));
        auto *message = box->findChild<QLabel *>();
        QVERIFY(message);
        QCOMPARE(message->text(), QStringLiteral("Invalid number."));
        // An offset of the cell's own height puts the box right at its lower edge.
        QCOMPARE(box->offset(), f.cell->height());

        // The box goes as soon as the text is valid again.
        keys::click(Qt::Key_Backspace);
        f.type(QStringLiteral("7"));
        QVERIFY(!f.cell->errorMessage());
        QVERIFY(!f.cell->errorBox());
        // Drops the changes reported while typing, so that the next comparison sees Enter alone.
        calls.take();
        keys::click(Qt::Key_Return);
        // The value is submitted before the completion is reported.
        QCOMPARE(calls.take(),
            QStringList({ QStringLiteral("submitted 7"), QStringLiteral("complete") }));
        QVERIFY(f.cell->isEditing()); // editing goes on until the focus leaves
    }

    // The owner has already heard of "abc" through onChanged, so the restored value must be
    // reported too, or it would keep the invalid one.
    void leavingWithAnInvalidTextRestoresTheValue()
    {
        Calls calls;
        Fixture f(calls.args(QStringLiteral("2")));
        QVERIFY(f.show());
        f.cell->enableEditMode();
        f.type(QStringLiteral("abc"));
        calls.take();
        f.leave();
        QVERIFY(!f.cell->isEditing());
        QCOMPARE(f.editor()->text(), QStringLiteral("2"));
        // No focusLost entry: that callback is for a valid text.
        QCOMPARE(calls.take(), QStringList({ QStringLiteral("changed 2") }));
        QVERIFY(!f.cell->errorBox());
        // The next edit starts from the value, without the old message.
        f.cell->enableEditMode();
        QCOMPARE(f.editor()->text(), QStringLiteral("2"));
        QVERIFY(!f.cell->errorMessage());
    }

    // Leaving reports the text through onFocusLost and then once more through onChanged, but never
    // as submitted.
    void leavingWithAValidTextReportsItWithoutSubmitting()
    {
        Calls calls;
        Fixture f(calls.args(QStringLiteral("2")));
        QVERIFY(f.show());
        f.cell->enableEditMode();
        f.type(QStringLiteral("5"));
        QCOMPARE(calls.take(), QStringList({ QStringLiteral("changed 5") }));
        f.leave();
        QCOMPARE(calls.take(),
            QStringList({ QStringLiteral("focusLost 5"), QStringLiteral("changed 5") }));
        QCOMPARE(f.cell->value(), QStringLiteral("2")); // until the owner sets a new one
    }

    // The text equals the value, so there is nothing to submit, yet the owner still learns that
    // editing was completed.
    void enterWithAnUnchangedTextOnlyCompletes()
    {
        Calls calls;
        Fixture f(calls.args(QStringLiteral("2")));
        QVERIFY(f.show());
        f.cell->enableEditMode();
        keys::click(Qt::Key_Return);
        QCOMPARE(calls.take(), QStringList({ QStringLiteral("complete") }));
    }

    void requiredCellRefusesAnEmptyText()
    {
        Calls calls;
        Fixture f(calls.args(QStringLiteral("2")));
        QVERIFY(f.show());
        f.cell->enableEditMode();
        keys::click(Qt::Key_Backspace); // all selected: the text goes
        keys::click(Qt::Key_Return);
        // The empty text fails the validator too, whose message would be "Invalid number.", so
        // this shows that the required check comes first.
        QCOMPARE(f.cell->errorMessage(), std::optional(QStringLiteral("The field is required.")));
    }

    void editingSelectsTheWholeStartText()
    {
        Calls calls;
        auto args = calls.args(QStringLiteral("12,-"));
        // The whole-number rule has no part in this test and would not accept a value such as
        // "12,-".
        args.validator = {};
        // Turns the shown value into the text to edit: "12,-" becomes "12".
        args.editableValueFormatter = [](const QString &v) -> std::optional<QString> {
            return QString(v).remove(QStringLiteral(",-"));
        };
        Fixture f(std::move(args));
        QVERIFY(f.show());
        f.cell->enableEditMode();
        QCOMPARE(f.editor()->selectedText(), QStringLiteral("12"));
        f.type(QStringLiteral("9"));
        // The typed digit takes the place of the selection; without it the text would be "129" or
        // "912".
        QCOMPARE(f.editor()->text(), QStringLiteral("9"));
    }

    // The cell leaves Enter alone when it cannot be edited, so the row's handler gets it exactly
    // once.
    void enterOnANonEditableCellIsTheRows()
    {
        Calls calls;
        auto args = calls.args(QStringLiteral("2"));
        args.editable = false;
        Fixture f(std::move(args));
        QVERIFY(f.show());
        f.cell->displayCell()->setFocus();
        keys::click(Qt::Key_Return);
        QVERIFY(!f.cell->isEditing());
        QCOMPARE(f.rowEnters, 1);
    }

    void focusStartsEditingWhenAsked()
    {
        Calls calls;
        auto args = calls.args(QStringLiteral("2"));
        args.editOnFocus = true;
        Fixture f(std::move(args));
        QVERIFY(f.show());
        f.cell->displayCell()->setFocus();
        // Polled, as editing may start only after the focus event has been handled.
        QTRY_VERIFY(f.cell->isEditing());
        QVERIFY(f.editor()->hasFocus());
    }

    // Arrow left leaves at the start, arrow right at the end with nothing
    // selected; anywhere else they move the caret.
    void edgeArrowsLeaveTheCell_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret"); // -1: the whole text selected
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focusAfter");
        QTest::newRow("left at the start of an empty editor")
            << QString() << 0 << int(Qt::Key_Left) << QStringLiteral("left");
        // A selection keeps the arrow inside, in contrast to the same text with the caret at 0 and
        // nothing selected.
        QTest::newRow("left with all selected")
            << QStringLiteral("123") << -1 << int(Qt::Key_Left) << QStringLiteral("Quantity");
        QTest::newRow("left in the middle")
            << QStringLiteral("123") << 2 << int(Qt::Key_Left) << QStringLiteral("Quantity");
        QTest::newRow("left at the start")
            << QStringLiteral("123") << 0 << int(Qt::Key_Left) << QStringLiteral("left");
        QTest::newRow("right before the end")
            << QStringLiteral("123") << 2 << int(Qt::Key_Right) << QStringLiteral("Quantity");
        QTest::newRow("right with all selected")
            << QStringLiteral("123") << -1 << int(Qt::Key_Right) << QStringLiteral("Quantity");
        QTest::newRow("right at the end")
            << QStringLiteral("123") << 3 << int(Qt::Key_Right) << QStringLiteral("right");
    }
    void edgeArrowsLeaveTheCell()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, key);
        QFETCH(QString, focusAfter);
        Calls calls;
        auto args = calls.args(text);
        // Both rules are off, because the row with the empty text would otherwise be an invalid
        // entry.
        args.validator = {};
        args.required = false;
        Fixture f(std::move(args));
        QVERIFY(f.show());
        f.cell->enableEditMode();
        // Setting the caret also clears the selection made at the start of editing. With -1 this
        // is skipped and the whole text stays selected.
        if (caret >= 0)
            f.editor()->setCursorPosition(caret);
        keys::click(Qt::Key(key));
        QCOMPARE(keys::focusedName(), focusAfter);
    }

    // A value set from outside while the cell is not being edited must show at once and must also
    // be what the next edit begins with.
    void newValueFromTheOwnerIsTheNextStartText()
    {
        Calls calls;
        Fixture f(calls.args(QStringLiteral("2")));
        QVERIFY(f.show());
        f.cell->setValue(QStringLiteral("4"));
        QCoreApplication::processEvents();
        QCOMPARE(f.cell->effectiveValue(), QStringLiteral("4"));
        f.cell->enableEditMode();
        QCOMPARE(f.editor()->text(), QStringLiteral("4"));
    }

    // Values are whole hundredths: 12345600 is 123 456,00 and 150 is 1,50. An amount keeps its two
    // decimals, while a quantity drops them when they are zero, so 200 is shown as 2.
    void amountCellShowsHundredths_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("shown");
        const int amount = int(GlobalEditableAmountTableCellWidgetType::amount);
        const int quantity = int(GlobalEditableAmountTableCellWidgetType::quantity);
        QTest::newRow("whole amount") << qint64(12345600) << amount << QStringLiteral("123 456,00");
        QTest::newRow("amount with cents") << qint64(150) << amount << QStringLiteral("1,50");
        QTest::newRow("zero amount") << qint64(0) << amount << QStringLiteral("0,00");
        QTest::newRow("quantity with a fraction")
            << qint64(150) << quantity << QStringLiteral("1,50");
        QTest::newRow("whole quantity") << qint64(200) << quantity << QStringLiteral("2");
        QTest::newRow("zero quantity") << qint64(0) << quantity << QStringLiteral("0");
    }
    void amountCellShowsHundredths()
    {
        QFETCH(qint64, value);
        QFETCH(int, type);
        QFETCH(QString, shown);
        QString text = GlobalEditableAmountTableCellWidget::displayText(
            value, GlobalEditableAmountTableCellWidgetType(type));
        // The groups may be parted by a no-break space; it is replaced so that the rows can be
        // written with a plain one.
        text.replace(QChar(0x00A0), u' ');
        QCOMPARE(text, shown);
    }

    // A text that is not a finished number gives 0 and no error, as this also runs on half-typed
    // input. The result alone therefore cannot tell an empty text from a typed zero.
    void amountTextBecomesHundredths_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<double>>("multiplier");
        QTest::addColumn<qint64>("hundredths");
        const std::optional<double> none;
        QTest::newRow("empty") << QString() << none << qint64(0);
        QTest::newRow("decimal comma") << QStringLiteral("12,5") << none << qint64(1250);
        QTest::newRow("grouped") << QStringLiteral("1 234,56") << none << qint64(123456);
        QTest::newRow("negative") << QStringLiteral("-3") << none << qint64(-300);
        QTest::newRow("minus alone") << QStringLiteral("-") << none << qint64(0);
        // A comma and a point together cannot be read as one number.
        QTest::newRow("half typed") << QStringLiteral("1,2.3") << none << qint64(0);
        // A leading star multiplies the number by the given factor: 3 times 0.5 is 1.5, or 150
        // hundredths.
        QTest::newRow("times multiplier")
            << QStringLiteral("*3") << std::optional<double>(0.5) << qint64(150);
        QTest::newRow("star alone")
            << QStringLiteral("*") << std::optional<double>(0.5) << qint64(0);
        // The comma is read before multiplying: 1.5 times 2 is 3, or 300 hundredths.
        QTest::newRow("star with comma")
            << QStringLiteral("*1,5") << std::optional<double>(2.0) << qint64(300);
    }
    void amountTextBecomesHundredths()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<double>, multiplier);
        QFETCH(qint64, hundredths);
        QCOMPARE(GlobalEditableAmountTableCellWidget::toHundredths(text, multiplier), hundredths);
    }

    // Takes a multiplied entry through the whole cell, and then an empty one that must not be
    // submitted.
    void amountCellSubmitsTheMultipliedValue()
    {
        std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
        QList<qint64> submitted;
        QList<qint64> changed;
        // The start value of 100 hundredths is a quantity of 1, and the layout below hands the
        // cell to the window.
        auto *cell = new GlobalEditableAmountTableCellWidget({ .value = 100,
            .multiplier = 0.5,
            .onSubmitted = [&submitted](qint64 v) { submitted << v; },
            .onChanged = [&changed](qint64 v) { changed << v; },
            .type = GlobalEditableAmountTableCellWidgetType::quantity,
            .accessibleName = QStringLiteral("Quantity") });
        (new QVBoxLayout(window.get()))->addWidget(cell);
        QVERIFY(keys::showActive(*window));
        cell->enableEditMode();
        QTest::keyClicks(cell->cell()->editor(), QStringLiteral("*3"));
        keys::click(Qt::Key_Return);
        // Typing replaced the start text, so "*3" was read alone: 3 times 0.5 gives 150. The owner
        // gets hundredths, not the typed text.
        QCOMPARE(submitted, QList<qint64>({ 150 }));

        // Empty is never a value of an amount cell, though onChanged says 0.
        cell->cell()->editor()->selectAll();
        keys::click(Qt::Key_Backspace);
        QCOMPARE(changed.last(), qint64(0));
        keys::click(Qt::Key_Return);
        // The required check looks at the text and not at the converted number, since the latter
        // is 0 for an empty text and for a real zero.
        QCOMPARE(cell->cell()->errorMessage(), std::optional(t().fieldIsRequired()));
        // Still the one submit from before; the refused Enter added none.
        QCOMPARE(submitted.size(), 1);
    }
};

ZADU_TEST(TestEditableCell)
#include "test_editable_cell.moc"
