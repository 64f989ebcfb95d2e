// The confirm, options and text dialogs awaited the way flows await them,
// worked with real key presses: what each key and button answers, what a
// dismissal answers, nested dialogs awaited in turn, and the text dialog's
// trimming, changed flag and required-field refusal.

#include "dialog_driver.h"
#include "l10n/localizations.h"
#include "test_registry.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/dialogs/global_options_dialog.h"
#include "ui/dialogs/global_textarea_dialog.h"
#include "ui/keys/loading_overlay_notifier.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/widget_lookup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>

using namespace dialogs;

// What the test does once the dialog shows.
enum class Act {
    activatorEnter,
    activatorNumpadEnter,
    escape,
    enterOnFocus,
    windowClose,
    headerClose,
    letterX,
    letterN,
};
// The data tables below carry these types as columns. QTest keeps a row's values by meta type, and
// the macro specialises a Qt template, so it stands at global scope and not in the unnamed
// namespace.
Q_DECLARE_METATYPE(Act)
Q_DECLARE_METATYPE(GlobalConfirmDialogType)
Q_DECLARE_METATYPE(GlobalConfirmDialogOptions)
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {
// Keys go through press() to whichever widget has the focus, or else to the active window, and not
// to `dialog`. So the caller must have waited in shownDialog() first. The pointer serves just the
// two acts that need a widget: closing the window and clicking the header's button.
void act(Act what, QDialog *dialog)
{
    switch (what) {
    case Act::activatorEnter:
        press(Qt::Key_Return, Qt::ControlModifier);
        break;
    case Act::activatorNumpadEnter:
        // Qt reports the keypad's Enter as a key of its own, Key_Enter with the keypad modifier. A
        // dialog that listened for Key_Return alone would pass the row before and fail this one.
        press(Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
        break;
    case Act::escape:
        press(Qt::Key_Escape);
        break;
    case Act::enterOnFocus:
        // Without a modifier the key belongs to the focused button, so the row's options decide
        // whether this confirms or cancels.
        press(Qt::Key_Return);
        break;
    case Act::windowClose:
        closeWindow(dialog);
        break;
    case Act::headerClose:
        QTest::mouseClick(findByAccessibleName<QWidget>(dialog, t().close()), Qt::LeftButton);
        break;
    case Act::letterX:
        press(Qt::Key_X);
        break;
    case Act::letterN:
        press(Qt::Key_N);
        break;
    }
}
} // namespace

class TestConfirmDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Some expected labels are English literals, such as "Confirm" and "Back", so the language is
    // fixed before the data tables are built and the dialogs opened.
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    // Localization is one instance for the process, so the English set above would outlast this
    // class if it were not set back.
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(1000, 800);
        m_window->show();
        // Key presses need an active window to land in. If this check fails, QTest does not run
        // the test function for that row.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    void cleanup()
    {
        LoadingOverlayNotifier::instance().setLoading(false);
        // A dialog is the child of the widget open() was given, as the nested test checks, so
        // deleting the window also removes a dialog that a failed row left open.
        m_window.reset();
    }

    // Three answers are told apart: true for confirming, false for cancelling, and no value for a
    // dismissal. Esc counts as cancelling, while closing the window or using the header's button
    // is a dismissal.
    void confirmAnswersByKeyAndDismissal_data()
    {
        QTest::addColumn<GlobalConfirmDialogType>("type");
        QTest::addColumn<GlobalConfirmDialogOptions>("options");
        QTest::addColumn<Act>("what");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<std::optional<bool>>("answer");
        using T = GlobalConfirmDialogType;
        const std::optional<bool> yes = true, no = false, nothing = std::nullopt;
        QTest::newRow("activator Enter confirms")
            << T::confirm << GlobalConfirmDialogOptions {} << Act::activatorEnter << true << yes;
        QTest::newRow("activator keypad Enter confirms")
            << T::delete_ << GlobalConfirmDialogOptions {} << Act::activatorNumpadEnter << true
            << yes;
        QTest::newRow("Enter on the focused confirm button confirms")
            << T::confirm << GlobalConfirmDialogOptions {} << Act::enterOnFocus << true << yes;
        QTest::newRow("Esc cancels")
            << T::confirm << GlobalConfirmDialogOptions {} << Act::escape << true << no;
        QTest::newRow("Esc cancels without a cancel button")
            << T::confirm << GlobalConfirmDialogOptions { .includeCancelButton = false }
            << Act::escape << true << no;
        QTest::newRow("closing the window answers nothing")
            << T::confirm << GlobalConfirmDialogOptions {} << Act::windowClose << true << nothing;
        QTest::newRow("the header's close button answers nothing")
            << T::confirm << GlobalConfirmDialogOptions {} << Act::headerClose << true << nothing;
        // When `closes` is false the test does not read the row's `answer`. It ends the dialog
        // with Esc and expects false, so `nothing` just fills the column here.
        QTest::newRow("closing the window is refused when not barrier-dismissible")
            << T::confirm << GlobalConfirmDialogOptions { .barrierDismissible = false }
            << Act::windowClose << false << nothing;
        // The act is the same plain Enter as in the confirming row above. Only the focus has moved
        // to the cancel button, and that turns the answer from true to false.
        QTest::newRow("Enter on the focused cancel button cancels")
            << T::confirm << GlobalConfirmDialogOptions { .autofocusCancelButton = true }
            << Act::enterOnFocus << true << no;
        // With the modifier, Enter is the dialog's confirm key wherever the focus is, so the
        // focused cancel button must not take it.
        QTest::newRow("activator Enter confirms while cancel has the focus")
            << T::confirm << GlobalConfirmDialogOptions { .autofocusCancelButton = true }
            << Act::activatorEnter << true << yes;
        // This kind has no confirm button, as buttonsNameTheKind() checks, so there is nothing for
        // the key to confirm.
        QTest::newRow("none: activator Enter does nothing")
            << T::none << GlobalConfirmDialogOptions {} << Act::activatorEnter << false << nothing;
        QTest::newRow("X without an extra option does nothing")
            << T::confirm << GlobalConfirmDialogOptions {} << Act::letterX << false << nothing;
        // Here popOnExtraOptionPressed makes the letter close the dialog. The answer stays empty,
        // because the extra option is neither confirming nor cancelling.
        QTest::newRow("the extra option's letter pops without a result")
            << T::confirm
            << GlobalConfirmDialogOptions { .extraOption
                   = GlobalConfirmDialogExtraOption::closeAsOngoingOrNew,
                   .popOnExtraOptionPressed = true }
            << Act::letterN << true << nothing;
    }
    void confirmAnswersByKeyAndDismissal()
    {
        QFETCH(GlobalConfirmDialogType, type);
        QFETCH(GlobalConfirmDialogOptions, options);
        QFETCH(Act, what);
        QFETCH(bool, closes);
        QFETCH(std::optional<bool>, answer);

        // The task runs as far as showing the dialog and then waits. start() returns at once, so
        // the test can go on to press keys while `result` is still open.
        auto result = start<bool>(GlobalConfirmDialog::open(m_window.get(), type, options));
        // A QPointer turns null if the dialog is deleted, so the later check that it is still
        // there can be made without reading a dangling pointer.
        QPointer<GlobalConfirmDialog> dialog = shownDialog<GlobalConfirmDialog>();
        QVERIFY(dialog);
        act(what, dialog);
        // A close may be finished from the event queue. Running the queue here gives a wrongly
        // accepted act the chance to show before the refused rows check that nothing happened.
        QCoreApplication::processEvents();
        if (!closes) {
            QVERIFY(!result->done);
            QVERIFY(dialog);
            // A refused act must leave a dialog that still works, so Esc has to end it with false.
            // It also lets the awaited task complete before the window goes.
            press(Qt::Key_Escape);
            QTRY_VERIFY(result->done);
            QCOMPARE(result->value, std::optional<bool>(false));
            return;
        }
        // The answer arrives when the awaiting task resumes, which may be some turns of the event
        // loop after the key press, so it is waited for and not read once.
        QTRY_VERIFY(result->done);
        QCOMPARE(result->value, answer);
    }

    void buttonsNameTheKind_data()
    {
        QTest::addColumn<GlobalConfirmDialogType>("type");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<bool>("destructive");
        QTest::addColumn<QString>("cancel");
        using T = GlobalConfirmDialogType;
        QTest::newRow("confirm") << T::confirm << "Confirm" << false << "Cancel";
        QTest::newRow("delete") << T::delete_ << "Delete" << true << "Cancel";
        QTest::newRow("cancel: back") << T::cancel << "Cancel" << true << "Back";
        QTest::newRow("yesNo") << T::yesNo << "Yes" << false << "No";
        QTest::newRow("close: back") << T::close << "Close" << false << "Back";
        // The expected text is looked up while the table is built. That happens after
        // initTestCase(), so it is the English one.
        QTest::newRow("confirmOrder") << T::confirmOrder << t().saveAndClose() << false << "Cancel";
        QTest::newRow("updateDestructive") << T::updateDestructive << t().update() << true << "No";
        // An empty confirm label means that no confirm button exists at all, not that there is one
        // without text.
        QTest::newRow("none: only back") << T::none << QString() << false << "Back";
    }
    void buttonsNameTheKind()
    {
        QFETCH(GlobalConfirmDialogType, type);
        QFETCH(QString, confirm);
        QFETCH(bool, destructive);
        QFETCH(QString, cancel);
        // Built directly and never shown: the labels are fixed at construction, so no task or
        // event loop is needed. As a local it is destroyed before cleanup() deletes its parent
        // window.
        GlobalConfirmDialog dialog(type, {}, {}, {}, true, m_window.get());
        // A cast of a null pointer stays null, so the check for a missing button still holds after
        // it.
        auto *confirmButton = static_cast<GlobalButtonBody *>(dialog.confirmButton());
        if (confirm.isEmpty()) {
            QVERIFY(!confirmButton);
        } else {
            QVERIFY(confirmButton);
            QCOMPARE(confirmButton->label(), confirm);
            QCOMPARE(confirmButton->isDestructive(), destructive);
        }
        auto *cancelButton = static_cast<GlobalButtonBody *>(dialog.cancelButton());
        QVERIFY(cancelButton);
        QCOMPARE(cancelButton->label(), cancel);
        QCOMPARE(cancelButton->shortcutLabel(), QStringLiteral("esc"));
    }

    void extraOptionRunsItsActionAndLeavesTheDialogOpen()
    {
        // The callback holds a reference to this local, so the dialog has to be finished before
        // the function returns. The confirming key at the end does that.
        int pressed = 0;
        auto result = start<bool>(
            GlobalConfirmDialog::open(m_window.get(), GlobalConfirmDialogType::saveAndClose,
                { .extraOption = GlobalConfirmDialogExtraOption::closeWithoutSaving,
                    .onExtraOptionPressed = [&pressed] { ++pressed; } }));
        QPointer<GlobalConfirmDialog> dialog = shownDialog<GlobalConfirmDialog>();
        QVERIFY(dialog);
        auto *extra = static_cast<GlobalButtonBody *>(dialog->extraButton());
        QCOMPARE(extra->label(), t().closeWithoutSaving());
        QCOMPARE(extra->shortcutLabel(), QStringLiteral("X"));
        // Key and click must run the same action: `pressed` goes from 0 to 1 with the letter and
        // to 2 with the click. The dialog stays open in between, since popOnExtraOptionPressed is
        // not set.
        press(Qt::Key_X);
        QTest::mouseClick(extra, Qt::LeftButton);
        QCOMPARE(pressed, 2);
        QVERIFY(!result->done);
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(result->done);
        QCOMPARE(result->value, std::optional<bool>(true));
    }

    void letterTypedIntoABodyFieldIsText()
    {
        int pressed = 0;
        auto *field = new QLineEdit;
        field->setAccessibleName(QStringLiteral("Reason"));
        auto result = start<bool>(
            GlobalConfirmDialog::open(m_window.get(), GlobalConfirmDialogType::confirm,
                { .bodyContent = field,
                    .extraOption = GlobalConfirmDialogExtraOption::delete_,
                    .onExtraOptionPressed = [&pressed] { ++pressed; } }));
        QPointer<GlobalConfirmDialog> dialog = shownDialog<GlobalConfirmDialog>();
        QVERIFY(dialog);
        // A confirm dialog opens with the focus on its confirm button, so the field has to be
        // given it before a letter can reach it.
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        // QTest sends the key without Shift as a small letter, hence "x" in the field. The count
        // staying at 0 shows that the extra option did not take the key as well.
        press(Qt::Key_X);
        QCOMPARE(field->text(), QStringLiteral("x"));
        QCOMPARE(pressed, 0);
        press(Qt::Key_Escape);
        QTRY_VERIFY(result->done);
    }

    void nestedDialogsAreEachAwaitedInTurn()
    {
        QStringList events;
        std::shared_ptr<Answer<bool>> inner;
        // The outer dialog's extra option asks a second question over it.
        auto outer = start<bool>(GlobalConfirmDialog::open(m_window.get(),
            GlobalConfirmDialogType::confirm,
            { .title = QStringLiteral("Outer"),
                .extraOption = GlobalConfirmDialogExtraOption::add,
                .onExtraOptionPressed = [&] {
                    events << QStringLiteral("inner opens");
                    // While the callback runs, the active modal widget is the outer dialog, so
                    // that becomes the inner one's parent. Its answer object is kept outside the
                    // callback for the test to read.
                    inner = start<bool>(GlobalConfirmDialog::open(QApplication::activeModalWidget(),
                        GlobalConfirmDialogType::delete_, { .title = QStringLiteral("Inner") }));
                } }));
        QPointer<GlobalConfirmDialog> first = shownDialog<GlobalConfirmDialog>();
        QVERIFY(first);
        press(Qt::Key_N);
        QPointer<GlobalConfirmDialog> second = shownDialog<GlobalConfirmDialog>();
        // shownDialog() takes whichever confirm dialog is the active modal one, so it could also
        // hand back the first. The comparison proves that the second has really opened over it.
        QVERIFY(second && second != first);
        QCOMPARE(second->parentWidget(), first.data());

        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(inner && inner->done);
        QCOMPARE(inner->value, std::optional<bool>(true));
        // The inner answer must complete just the inner task. The outer one keeps waiting, with
        // its dialog still visible.
        QVERIFY(!outer->done);
        QVERIFY(first && first->isVisible());

        // Asking again also gives the outer dialog the activation back after the inner one closed.
        // Without it the Esc below might not reach the dialog.
        QCOMPARE(shownDialog<GlobalConfirmDialog>(), first.data());
        press(Qt::Key_Escape);
        QTRY_VERIFY(outer->done);
        QCOMPARE(outer->value, std::optional<bool>(false));
    }

    void aFlowAwaitsOneDialogAfterTheOther()
    {
        QList<std::optional<bool>> answers;
        bool finished = false;
        // The captures live in the lambda object and not in the coroutine's own frame. So the
        // lambda is a named local that outlives the flow, and is not called as a temporary.
        auto flow = [&]() -> QCoro::Task<> {
            answers << co_await GlobalConfirmDialog::open(
                m_window.get(), GlobalConfirmDialogType::yesNo);
            answers << co_await GlobalConfirmDialog::open(
                m_window.get(), GlobalConfirmDialogType::parkOrder);
            finished = true;
        };
        auto running = flow();
        QVERIFY(shownDialog<GlobalConfirmDialog>());
        press(Qt::Key_Escape);
        // One stored answer means that the first await has returned. The flow goes straight on to
        // the second open() in the same resumption.
        QTRY_COMPARE(answers.size(), 1);
        auto *second = shownDialog<GlobalConfirmDialog>();
        QVERIFY(second);
        // Both dialogs have the same class, so the kind is what shows that this is the second one
        // and not the first still closing.
        QCOMPARE(second->type(), GlobalConfirmDialogType::parkOrder);
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(finished);
        QCOMPARE(answers, (QList<std::optional<bool>> { false, true }));
    }

    void optionsAnswerTheChosenValue_data()
    {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<std::optional<int>>("answer");
        QTest::newRow("first") << 0 << std::optional<int>(10);
        QTest::newRow("second") << 1 << std::optional<int>(20);
        // The third button is the cancel item, which carries no value, so choosing it gives an
        // empty answer and not some number.
        QTest::newRow("cancel answers nothing") << 2 << std::optional<int>();
    }
    void optionsAnswerTheChosenValue()
    {
        QFETCH(int, pressed);
        QFETCH(std::optional<int>, answer);
        const QList<GlobalOptionsDialogItem<int>> items { { 10, QStringLiteral("New") },
            { 20, QStringLiteral("Refund") }, GlobalOptionsDialogItem<int>::cancel() };
        auto result = start<int>(
            GlobalOptionsDialog::open<int>(m_window.get(), items, QStringLiteral("Pre-payment")));
        auto *dialog = shownDialog<GlobalOptionsDialog>();
        QVERIFY(dialog);
        QTRY_COMPARE(QApplication::focusWidget(), dialog->buttons().first());
        QVERIFY(static_cast<GlobalButtonBody *>(dialog->buttons().last())->isDestructive());
        // The row's number is a position among the buttons, in the order of `items`: position 1 is
        // "Refund" and answers 20.
        QTest::mouseClick(dialog->buttons().at(pressed), Qt::LeftButton);
        QTRY_VERIFY(result->done);
        QCOMPARE(result->value, answer);
    }

    void textDialogTrimsAndComparesWithTheValueAsGiven_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<bool>("singleLine");
        QTest::addColumn<QString>("typed"); // appended to the initial text
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("changed");
        // The answer is trimmed but compared with the initial value as it was given: "note"
        // differs from " note ", so it counts as changed although nothing was typed.
        QTest::newRow("blanks at both ends, submitted unchanged") << " note " << false << ""
                                                                  << "note" << true;
        QTest::newRow("unchanged") << "note" << false << ""
                                   << "note" << false;
        QTest::newRow("typed on") << "note" << true << "s"
                                  << "notes" << true;
        // The required check looks at the text before trimming, so three spaces pass where an
        // empty field is refused. Trimmed they are "", equal to the initial value, hence
        // unchanged.
        QTest::newRow("spaces only pass and answer the empty text") << "" << true << "   "
                                                                    << "" << false;
        QTest::newRow("blanks only typed after a text are dropped") << "ref" << true << "  "
                                                                    << "ref" << false;
    }
    void textDialogTrimsAndComparesWithTheValueAsGiven()
    {
        QFETCH(QString, initial);
        QFETCH(bool, singleLine);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(bool, changed);
        auto result = start<TextareaDialogResult>(GlobalTextareaDialog::open(m_window.get(),
            QStringLiteral("Note"), { .initialValue = initial, .singleLine = singleLine }));
        auto *dialog = shownDialog<GlobalTextareaDialog>();
        QVERIFY(dialog);
        QTRY_COMPARE(QApplication::focusWidget(), dialog->field());
        if (!typed.isEmpty()) {
            // The typed text is to be appended, whatever cursor position or selection the field
            // opens with.
            press(Qt::Key_End);
            QTest::keyClicks(dialog->field(), typed);
        }
        // The activator is needed because the rows mix both kinds of field, and plain Enter breaks
        // the line in a multi-line one.
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(result->done);
        // The two checks below read through the optional, which is not allowed while it is empty.
        QVERIFY(result->value);
        QCOMPARE(result->value->text, text);
        QCOMPARE(result->value->isChanged, changed);
    }

    void textDialogRefusesAnEmptyField()
    {
        auto result = start<TextareaDialogResult>(
            GlobalTextareaDialog::open(m_window.get(), QStringLiteral("Reference"),
                { .initialValue = QStringLiteral("abc"), .singleLine = true }));
        auto *dialog = shownDialog<GlobalTextareaDialog>();
        QVERIFY(dialog);
        QTRY_COMPARE(QApplication::focusWidget(), dialog->field());
        // The activator with X clears the text, then submitting is refused.
        press(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(dialog->text(), QString());
        press(Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(!result->done);
        QVERIFY(dialog->errorLabel()->isVisible());
        QCOMPARE(dialog->errorLabel()->text(), t().fieldIsRequired());
        // A refusal must leave the field usable. The new text is accepted on the next Enter, and
        // "x1" against the initial "abc" counts as changed.
        QTest::keyClicks(dialog->field(), QStringLiteral("x1"));
        press(Qt::Key_Return);
        QTRY_VERIFY(result->done);
        QCOMPARE(
            result->value, (std::optional<TextareaDialogResult>({ QStringLiteral("x1"), true })));
    }

    void multiLineTextDialogBreaksLinesOnEnter()
    {
        // Opened without options, so this also fixes multi-line as the default.
        auto result = start<TextareaDialogResult>(
            GlobalTextareaDialog::open(m_window.get(), QStringLiteral("Note")));
        auto *dialog = shownDialog<GlobalTextareaDialog>();
        QVERIFY(dialog);
        QTRY_COMPARE(QApplication::focusWidget(), dialog->field());
        QTest::keyClicks(dialog->field(), QStringLiteral("a"));
        press(Qt::Key_Return);
        QTest::keyClicks(dialog->field(), QStringLiteral("b"));
        // The plain Enter above went into the text as a line break. Had it submitted, the task
        // could have completed with "a" alone.
        QVERIFY(!result->done);
        press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(result->done);
        QCOMPARE(result->value->text, QStringLiteral("a\nb"));
    }

private:
    // The window the dialogs open over, made anew by init() for each test row and deleted by
    // cleanup().
    std::unique_ptr<QWidget> m_window;
};

ZADU_TEST(TestConfirmDialogs)
#include "test_confirm_dialogs.moc"
