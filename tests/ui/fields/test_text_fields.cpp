// The text field and the search box under real keys and clicks: arrows
// leave only at the text's edges, the keypad's Enter submits or travels on,
// formatters shape every edit before anyone hears of it, and the required
// check comes before the caller's validator.

#include "field_harness.h"
#include "test_registry.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/kit_icon_button.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace fields;

namespace {
// A button above the field and one beside it, for the focus moves.
struct Form {
    // Every test builds its own harness, so focus, recorded keys and widgets never carry over from
    // one test to the next. The pointers below are plain handles for the tests to use. The layout
    // makes the row the parent of the left button and the field, so nothing here deletes them.
    Harness harness;
    QPushButton *above = nullptr;
    QPushButton *left = nullptr;
    GlobalTextFieldWidget *field = nullptr;

    // Builds the same surroundings for every case: one button in the row above, then a row holding
    // the second button and the field. The order of the add calls matters, because the tests
    // expect Up to reach the first button, and Left or Backtab to reach the second. The arguments
    // are moved into the field, so a case describes its field completely in the braces it passes.
    explicit Form(GlobalTextFieldWidget::Args args)
    {
        above = harness.add(new QPushButton(QStringLiteral("Above")));
        above->setAccessibleName(QStringLiteral("Above"));
        auto *row = new QWidget;
        auto *layout = new QHBoxLayout(row);
        left = new QPushButton(QStringLiteral("Left"));
        left->setAccessibleName(QStringLiteral("Left"));
        layout->addWidget(left);
        field = new GlobalTextFieldWidget(std::move(args));
        // The stretch of 1 gives the field the spare width of the row, while the button keeps its
        // own size.
        layout->addWidget(field, 1);
        harness.add(row);
    }
};
} // namespace

// Drives the text field with real events. Keys go to whatever holds the focus at that moment, not
// to a stored editor, so a key sent after a focus move lands where a user's would. Error texts are
// compared as English strings, with the catalogue held for the whole class.
class TestTextField : public QObject {
    Q_OBJECT
    EnglishCatalogue english;

private Q_SLOTS:
    void upArrowLeavesOnlyFromTheFirstLine()
    {
        Form form({ .initialValue = QStringLiteral("one\ntwo\nthree"),
            .labelText = QStringLiteral("Note"),
            .maxLines = 4,
            .moveFocusOnArrowUp = true });
        QVERIFY(form.harness.show());
        auto *edit = form.field->textEdit();
        QVERIFY(edit);
        edit->setFocus();
        QTextCursor cursor = edit->textCursor();
        // "one" and its line break take positions 0 to 3, so 4 is the start of "two" and 5 is one
        // letter into it. The caret therefore starts on the second line, with exactly one line
        // above it.
        cursor.setPosition(5); // "t|wo"
        edit->setTextCursor(cursor);

        QTest::keyClick(focused(), Qt::Key_Up);
        QCOMPARE(focused(), edit);
        // Block 0 is "one": the first Up moved the caret inside the text, so it was neither
        // swallowed nor taken as a focus move. Only the next Up starts from the first line and may
        // leave.
        QCOMPARE(edit->textCursor().blockNumber(), 0);
        QTest::keyClick(focused(), Qt::Key_Up);
        QCOMPARE(focused(), form.above);
    }

    // Base is where a selection was begun and extent is where the caret stands. Equal numbers mean
    // a plain caret.
    void leftArrowLeavesOnlyFromACaretAtTheStart_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("extent");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("caret at 0") << 0 << 0 << true;
        QTest::newRow("caret inside") << 2 << 2 << false;
        QTest::newRow("selection from 0") << 0 << 3 << false;
        // The caret is at 0 here too, but three characters are selected. Left must first drop the
        // selection, so testing the caret position alone would be too little.
        QTest::newRow("selection back to 0") << 3 << 0 << false;
    }
    void leftArrowLeavesOnlyFromACaretAtTheStart()
    {
        QFETCH(int, base);
        QFETCH(int, extent);
        QFETCH(bool, leaves);
        QList<int> customLefts;
        Form form({ .initialValue = QStringLiteral("12345"),
            .labelText = QStringLiteral("Amount"),
            .moveFocusOnArrowLeft = true });
        QVERIFY(form.harness.show());
        form.field->editor()->setFocus();
        // Set after the focus is taken, so the key meets exactly this row's selection, whatever
        // taking the focus did to it.
        form.field->setValue({ QStringLiteral("12345"), { base, extent } });
        QTest::keyClick(focused(), Qt::Key_Left);
        QCOMPARE(focused() == form.left, leaves);
    }

    // Both the focus move and the callback are asked for. At the end of the text the callback runs
    // once and the focus stays, so a caller that supplies one has to move the focus itself if it
    // wants that.
    void onArrowRightReplacesTheMoveAtTheEnd()
    {
        int calls = 0;
        Form form({ .initialValue = QStringLiteral("ab"),
            .labelText = QStringLiteral("Code"),
            .moveFocusOnArrowRight = true,
            .onArrowRight = [&] { ++calls; } });
        QVERIFY(form.harness.show());
        form.field->editor()->setFocus();
        form.field->setValue(TextEditingValue::atEnd(QStringLiteral("ab")));
        QTest::keyClick(focused(), Qt::Key_Right);
        QCOMPARE(calls, 1);
        QCOMPARE(focused(), form.field->editor());
    }

    // The two Enter keys differ in a field of several lines. Return adds a line break, turning "a"
    // into "a\n", and the keypad's Enter submits that text without adding a second break.
    void keypadEnterSubmitsEvenInAMultiLineField()
    {
        QStringList submitted;
        Form form({ .initialValue = QStringLiteral("a"),
            .labelText = QStringLiteral("Note"),
            .onSubmitted = [&](const QString &text) { submitted << text; },
            .maxLines = 3 });
        QVERIFY(form.harness.show());
        form.field->editor()->setFocus();
        form.field->setValue(TextEditingValue::atEnd(QStringLiteral("a")));
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(form.field->text(), QStringLiteral("a\n"));
        QTest::keyClick(focused(), Qt::Key_Enter, Qt::KeypadModifier);
        // A single entry also proves that Return submitted nothing: it would have left an earlier
        // entry in the list.
        QCOMPARE(submitted, QStringList { QStringLiteral("a\n") });
        QCOMPARE(form.field->text(), QStringLiteral("a\n"));
        // A key used for submitting stops at the field. If it travelled on, a handler further out
        // could act on the same press.
        QVERIFY(!form.harness.passedKeys.contains(Qt::Key_Enter));
    }

    // With no onSubmitted the field has no use for the key and must let it pass, so that an
    // enclosing handler can still act on it.
    void keypadEnterWithoutSubmitReachesTheEnclosingHandlers()
    {
        Form form({ .labelText = QStringLiteral("Name") });
        QVERIFY(form.harness.show());
        form.field->editor()->setFocus();
        QTest::keyClick(focused(), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(form.harness.passedKeys.contains(Qt::Key_Enter));
    }

    void formattersShapeEveryEditBeforeOnChanged()
    {
        QStringList changes;
        Form form({ .labelText = QStringLiteral("Code"),
            .onChanged = [&](const QString &text) { changes << text; },
            .inputFormatters = { std::make_shared<UppercaseInputFormatter>(),
                std::make_shared<IntegerInputFormatter>() } });
        QVERIFY(form.harness.show());
        form.field->editor()->setFocus();
        typeKeys(QStringLiteral("1a2"));
        // The letter is refused: no change is reported for it.
        QCOMPARE(form.field->text(), QStringLiteral("12"));
        // Three keys give two reports: "1", nothing for the letter, then "12". The callback sees
        // the text after formatting, and an edit that the formatters undo counts as no change.
        QCOMPARE(changes, (QStringList { QStringLiteral("1"), QStringLiteral("12") }));
    }

    // The validator in this test answers "bad" to everything, so a case that wrongly reaches it
    // shows in both the error and the count. Text made only of spaces counts as blank: it fails
    // when required, passes when optional, and the validator is not asked in either case.
    void requiredCheckComesBeforeTheValidator_data()
    {
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("validatorCalls");
        QTest::newRow("required blank")
            << true << QStringLiteral("   ") << QStringLiteral("The field is required.") << 0;
        QTest::newRow("optional blank") << false << QStringLiteral("  ") << QString() << 0;
        QTest::newRow("optional empty") << false << QString() << QString() << 0;
        QTest::newRow("text goes to the validator")
            << true << QStringLiteral("x") << QStringLiteral("bad") << 1;
    }
    void requiredCheckComesBeforeTheValidator()
    {
        QFETCH(bool, required);
        QFETCH(QString, text);
        QFETCH(QString, error);
        QFETCH(int, validatorCalls);
        int calls = 0;
        // The field stands alone, without a window or focus: its error can be asked for before it
        // is ever shown.
        GlobalTextFieldWidget field({ .initialValue = text,
            .labelText = QStringLiteral("Name"),
            .validator = [&](const QString &) -> ValidationResult {
                ++calls;
                return QStringLiteral("bad");
            },
            .isRequired = required });
        const ValidationResult result = field.errorText();
        QCOMPARE(result.value_or(QString()), error);
        QCOMPARE(field.shownError().value_or(QString()), error);
        // The count covers building the field, errorText() and shownError() together. One call for
        // the "x" row means that reading the shown error does not run the validator again.
        QCOMPARE(calls, validatorCalls);
    }

    void aRequiredFieldInErrorShowsTheFocusRingWhileFocused()
    {
        // The colours compared below come from the theme, so it has to be applied before the field
        // is built and painted.
        ThemeController::instance().apply();
        Form form({ .labelText = QStringLiteral("Reason"), .isRequired = true });
        QVERIFY(form.harness.show());
        QVERIFY(form.field->errorText());
        QFrame *box = nullptr;
        // The frame that draws the outline is found by its "role" property, since the field may
        // hold other frames as well.
        for (QFrame *frame : form.field->findChildren<QFrame *>())
            if (frame->property("role") == QStringLiteral("fieldBox"))
                box = frame;
        QVERIFY(box);
        // Samples the middle of the lowest pixel row, which lies on the bottom border and well
        // away from the corners. The size is taken from the image and not from the widget, so the
        // point stays on the border when the screen is scaled.
        const auto outline = [box] {
            const QImage image = box->grab().toImage();
            return image.pixelColor(image.width() / 2, image.height() - 1);
        };
        form.left->setFocus();
        QTRY_COMPARE(outline(), FixedColors::destructiveRed);
        // Tabbed to, the box shows where the keyboard is; the error line
        // under it still says what is wrong.
        QTest::keyClick(focused(), Qt::Key_Tab);
        QTRY_VERIFY(form.field->lineEdit()->hasFocus());
        QTRY_COMPARE(outline(), themeColors().focusedBorder());
        QCOMPARE(form.field->shownError(),
            std::optional<QString>(QStringLiteral("The field is required.")));
        // Going back shows that the ring only covers the error colour while the field is focused:
        // the red returns once it leaves.
        QTest::keyClick(focused(), Qt::Key_Backtab);
        QTRY_VERIFY(form.left->hasFocus());
        QTRY_COMPARE(outline(), FixedColors::destructiveRed);
        // The style sheet belongs to the whole application, so it is emptied again for the tests
        // that follow.
        qApp->setStyleSheet(QString());
    }

    // A double click, which normally selects a word, and a drag across nearly the full width are
    // both tried, because either one alone could still leave a way to select.
    void readOnlyWithoutSelectAllCannotBeSelected()
    {
        Form form({ .readOnly = true,
            .initialValue = QStringLiteral("Receipt 42"),
            .labelText = QStringLiteral("Receipt") });
        QVERIFY(form.harness.show());
        auto *edit = form.field->lineEdit();
        QTest::mouseDClick(edit, Qt::LeftButton);
        QVERIFY(!edit->hasSelectedText());
        QTest::mousePress(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
        QTest::mouseMove(edit, QPoint(edit->width() - 4, edit->height() / 2));
        QTest::mouseRelease(
            edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
        QVERIFY(!edit->hasSelectedText());
    }

    void selectAllOnFocusSelectsEverythingWhenFocused()
    {
        QList<bool> focusChanges;
        Form form({ .readOnly = true,
            .initialValue = QStringLiteral("Receipt 42"),
            .labelText = QStringLiteral("Receipt"),
            .onFocusChange = [&](bool focused) { focusChanges << focused; },
            .selectAllOnFocus = true });
        QVERIFY(form.harness.show());
        QTest::mouseClick(form.field->lineEdit(), Qt::LeftButton);
        // Lets work queued by the click run first, since the selection may be made only after the
        // mouse event has ended.
        QCoreApplication::processEvents();
        QCOMPARE(form.field->lineEdit()->selectedText(), QStringLiteral("Receipt 42"));
        form.left->setFocus();
        // Exactly one gain and one loss: selecting the text must not report the focus a second
        // time.
        QCOMPARE(focusChanges, (QList<bool> { true, false }));
    }
};
ZADU_TEST(TestTextField)

class TestSearchField : public QObject {
    Q_OBJECT
    EnglishCatalogue english;

private Q_SLOTS:
    // Clearing is reported through onCleared alone. The two changes come from typing "a" and "b",
    // and the count is still two after the click, so a caller that must react to an emptied box
    // needs both callbacks. The button is visible only while there is text.
    void clearButtonEmptiesWithoutOnChanged()
    {
        Harness harness;
        QStringList changes;
        int cleared = 0;
        auto *search
            = harness.add(new GlobalTextFieldSearchWidget({ .onCleared = [&] { ++cleared; },
                .onChanged = [&](const QString &text) { changes << text; },
                .hintText = QStringLiteral("Search") }));
        QVERIFY(harness.show());
        QVERIFY(search->hasSearchIcon());
        QVERIFY(!search->clearButton()->isVisible());
        search->lineEdit()->setFocus();
        typeKeys(QStringLiteral("ab"));
        QCOMPARE(changes, (QStringList { QStringLiteral("a"), QStringLiteral("ab") }));
        auto *clear = harness.byName<KitIconButton>(QStringLiteral("Clear"));
        QVERIFY(clear && clear->isVisible());
        QTest::mouseClick(clear, Qt::LeftButton);
        QCOMPARE(search->text(), QString());
        QCOMPARE(cleared, 1);
        QCOMPARE(changes.size(), 2);
        QVERIFY(!clear->isVisible());
    }

    // The clear button comes with the first character: the box keeps its
    // height, or everything below it would move down a step as one types.
    void theBoxKeepsItsHeightWhenTheClearButtonComes_data()
    {
        QTest::addColumn<bool>("labelled");
        QTest::addColumn<bool>("compact");
        QTest::newRow("with the search icon") << false << false;
        QTest::newRow("with a label") << true << false;
        QTest::newRow("compact") << false << true;
    }
    void theBoxKeepsItsHeightWhenTheClearButtonComes()
    {
        QFETCH(bool, labelled);
        QFETCH(bool, compact);
        Harness harness;
        GlobalTextFieldSearchWidget::Args args { .onCleared = [] {},
            .hintText = QStringLiteral("Search") };
        if (labelled)
            args.labelText = QStringLiteral("Customer");
        args.compact = compact;
        auto *search = harness.add(new GlobalTextFieldSearchWidget(std::move(args)));
        QVERIFY(harness.show());
        // Measured while the box is empty and the button hidden, as the height to hold on to.
        const int empty = search->sizeHint().height();
        search->lineEdit()->setFocus();
        typeKeys(QStringLiteral("a"));
        QTRY_VERIFY(search->clearButton()->isVisible());
        // Showing the button posts a layout request. Delivering it now makes the next size hint
        // count the button, instead of comparing an old value with itself.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(search->sizeHint().height(), empty);
        // Still a target of its own, the symbol whole inside it.
        QVERIFY(search->clearButton()->height() >= 20);
    }

    // The caret starts at 2 in "milk", so two presses bring it to 4, the end, and the third moves
    // on to the button. The button is left out of the traversal here, yet the arrow still reaches
    // it.
    void rightArrowAtTheEndReachesTheClearButton()
    {
        Harness harness;
        auto *search = harness.add(new GlobalTextFieldSearchWidget({ .onCleared = [] {},
            .initialValue = QStringLiteral("milk"),
            .moveFocusOnArrowRight = true,
            .hintText = QStringLiteral("Search"),
            .skipClearButtonInTraversal = true }));
        QVERIFY(harness.show());
        search->lineEdit()->setFocus();
        search->lineEdit()->setCursorPosition(2);
        QTest::keyClick(focused(), Qt::Key_Right);
        QCOMPARE(focused(), search->lineEdit());
        QTest::keyClick(focused(), Qt::Key_Right);
        QTest::keyClick(focused(), Qt::Key_Right);
        QCOMPARE(focused(), search->clearButton());
        // Space presses it; the text goes and the focus returns to the text.
        QTest::keyClick(focused(), Qt::Key_Space);
        QCOMPARE(search->text(), QString());
        // The button hides once the text is gone, so the focus has to be handed back or the next
        // key would not reach the box.
        QCOMPARE(focused(), search->lineEdit());
    }

    void labelReplacesTheIconAndCarriesTheRequiredMark()
    {
        Harness harness;
        auto *search = harness.add(new GlobalTextFieldSearchWidget({ .isRequired = true,
            .hintText = QStringLiteral("Name or number"),
            .labelText = QStringLiteral("Customer") }));
        QVERIFY(harness.show());
        QVERIFY(!search->hasSearchIcon());
        // The editor is found under the plain label, while the star appears only in the visible
        // label text checked below.
        QVERIFY(harness.byName<QLineEdit>(QStringLiteral("Customer")));
        QVERIFY(harness.window->findChildren<QLabel *>().size() >= 1);
        bool marked = false;
        for (QLabel *label : harness.window->findChildren<QLabel *>())
            marked = marked || label->text() == QStringLiteral("Customer *");
        QVERIFY(marked);
        // The box is empty and required, so it gives the same message as the plain text field.
        QCOMPARE(search->errorText().value_or(QString()), QStringLiteral("The field is required."));
    }
};
ZADU_TEST(TestSearchField)

#include "test_text_fields.moc"
