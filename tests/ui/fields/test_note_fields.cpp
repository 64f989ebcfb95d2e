// The note cell and the note box: one line in the cell, every line in its
// dialog, nothing changed by a cancel, and the edit button's wording.

#include "field_harness.h"
#include "test_registry.h"
#include "ui/fields/global_note_widgets.h"
#include "ui/widgets/global_button.h"

#include <QPlainTextEdit>

using namespace fields;

namespace {
// Drives the note cell and the note box inside a shown Harness window with real clicks and keys.
// The cell's dialog appears as a child of that window only after events have run, so both cell
// tests fetch it through openNoteDialog, which turns the event loop up to 50 times and returns
// null if no dialog came. What the widgets report goes through callbacks into locals, which lets a
// test tell a reported change from one merely seen on screen.
NoteTextDialog *openNoteDialog(QWidget *window)
{
    NoteTextDialog *dialog = nullptr;
    for (int i = 0; i < 50 && !dialog; ++i) {
        QCoreApplication::processEvents();
        dialog = window->findChild<NoteTextDialog *>();
    }
    return dialog;
}
} // namespace

class TestNoteFields : public QObject {
    Q_OBJECT
    EnglishCatalogue english;

private Q_SLOTS:
    void cellShowsOneLineAndTheDialogEveryLine()
    {
        Harness harness;
        QStringList changes;
        auto *cell
            = harness.add(new GlobalListItemTextDialogFieldWidget({ .text = QStringLiteral("a\nb"),
                .onChanged = [&](const QString &t) { changes << t; } }));
        QVERIFY(harness.show());
        QCOMPARE(cell->shownText(), QStringLiteral("a b"));
        cell->field()->editor()->setFocus();
        QTest::keyClick(focused(), Qt::Key_Return);
        NoteTextDialog *dialog = openNoteDialog(harness.window.get());
        QVERIFY(dialog);
        QCOMPARE(dialog->editor()->toPlainText(), QStringLiteral("a\nb"));
        // The outer spaces must go while the inner line break stays: "  c\nd  " is reported as
        // "c\nd", and the cell then shows "c d".
        dialog->editor()->setPlainText(QStringLiteral("  c\nd  "));
        QTest::keyClick(dialog->editor(), Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(changes, QStringList { QStringLiteral("c\nd") });
        QCOMPARE(cell->shownText(), QStringLiteral("c d"));
    }

    void cancelAndUnchangedSaveChangeNothing()
    {
        Harness harness;
        QStringList changes;
        auto *cell
            = harness.add(new GlobalListItemTextDialogFieldWidget({ .text = QStringLiteral("keep"),
                .onChanged = [&](const QString &t) { changes << t; } }));
        QVERIFY(harness.show());
        QTest::mouseClick(cell->field()->editor(), Qt::LeftButton);
        NoteTextDialog *dialog = openNoteDialog(harness.window.get());
        QVERIFY(dialog);
        dialog->editor()->setPlainText(QStringLiteral("other"));
        // QPointer turns null once the dialog is destroyed. Waiting for that keeps the second
        // search from finding the cancelled dialog again.
        QPointer<NoteTextDialog> cancelled = dialog;
        QTest::keyClick(dialog->editor(), Qt::Key_Escape);
        QTRY_VERIFY(!cancelled);
        QTest::mouseClick(cell->field()->editor(), Qt::LeftButton);
        // The search runs anew on each try, and a dialog that exists but is not yet visible does
        // not count.
        QTRY_VERIFY(
            (dialog = harness.window->findChild<NoteTextDialog *>()) && dialog->isVisible());
        QPointer<NoteTextDialog> saved = dialog;
        // Saves without typing. Had the cancelled "other" survived into this dialog, the save
        // would report it and changes would not be empty.
        QTest::keyClick(dialog->editor(), Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(!saved);
        QVERIFY(changes.isEmpty());
        QCOMPARE(cell->shownText(), QStringLiteral("keep"));
    }

    void emptyNoteShowsOnlyItsEditButton_data()
    {
        QTest::addColumn<bool>("internal");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("label");
        // Without a note the button's label names the kind of note; the row with text expects
        // "Edit" although it is internal too.
        QTest::newRow("internal, empty") << true << QString() << QStringLiteral("Internal note");
        QTest::newRow("visible, empty") << false << QString() << QStringLiteral("Visible note");
        QTest::newRow("with a note") << true << QStringLiteral("Fragile") << QStringLiteral("Edit");
    }
    void emptyNoteShowsOnlyItsEditButton()
    {
        QFETCH(bool, internal);
        QFETCH(QString, note);
        QFETCH(QString, label);
        Harness harness;
        int edits = 0;
        harness.add(new GlobalEditableNoteWidget(
            { .note = note, .isInternal = internal, .onEdit = [&] { ++edits; } }));
        QVERIFY(harness.show());
        auto *button = harness.byName<GlobalButtonText>(label);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(edits, 1);
    }

    void emptyNoteWithoutEditShowsNothing()
    {
        Harness harness;
        auto *note = harness.add(new GlobalEditableNoteWidget({ .isInternal = true }));
        QVERIFY(harness.show());
        // Checked after the window is shown, because a child of a hidden window is never visible
        // and the test would then prove nothing.
        QVERIFY(!note->isVisible());
    }
};
ZADU_TEST(TestNoteFields)

#include "test_note_fields.moc"
