// Every way a window ends, for each family of windows the kit opens: the
// awaiting flow resumes exactly once with the answer of the first close,
// and the window is deleted only after that answer was read. Two closes in
// one turn of the event loop, and the parent going away while the window
// shows, are the paths that used to end the program or hang it.

#include "data/support/flows/start_flow.h"
#include "dialog_driver.h"
#include "l10n/localizations.h"
#include "test_registry.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/dialogs/window_await.h"
#include "ui/fields/global_calendar_widget.h"
#include "ui/fields/global_note_widgets.h"
#include "ui/widgets/widget_lookup.h"
#include "wait_until.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWindow>

#include <memory>

using namespace dialogs;

enum class ClosePath { button, escape, windowClose, parentDestroyed, twoClosesInOneTurn };
Q_DECLARE_METATYPE(ClosePath)

namespace {

// How often the awaiting flow resumed, and with what.
template <class T> struct Run {
    int resumed = 0;
    std::optional<T> value;
};

template <class T>
QCoro::Task<> collect(QCoro::Task<std::optional<T>> task, std::shared_ptr<Run<T>> run)
{
    run->value = co_await std::move(task);
    ++run->resumed;
}

void addClosePaths()
{
    QTest::addColumn<ClosePath>("path");
    QTest::newRow("button") << ClosePath::button;
    QTest::newRow("Esc") << ClosePath::escape;
    QTest::newRow("window close") << ClosePath::windowClose;
    QTest::newRow("parent destroyed") << ClosePath::parentDestroyed;
    QTest::newRow("two closes in one turn") << ClosePath::twoClosesInOneTurn;
}

} // namespace

class TestWindowAwait : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    void init()
    {
        m_owner = std::make_unique<QObject>();
        m_window = std::make_unique<QWidget>();
        m_window->resize(900, 700);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        m_window.reset();
        m_owner.reset();
        QTest::qWait(5);
    }

    void theDialogFrame_data() { addClosePaths(); }
    void theDialogFrame()
    {
        QFETCH(ClosePath, path);
        auto run = start<bool>(GlobalConfirmDialog::open(m_window.get(),
            GlobalConfirmDialogType::confirm, { .bodyText = QStringLiteral("Sure?") }));
        auto *dialog = shownDialog<GlobalConfirmDialog>();
        QVERIFY(dialog);
        const QPointer<GlobalConfirmDialog> alive(dialog);
        std::optional<bool> expected;
        switch (path) {
        case ClosePath::button:
            QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
            expected = true;
            break;
        case ClosePath::escape:
            press(Qt::Key_Escape);
            expected = false; // Esc is the cancel button here
            break;
        case ClosePath::windowClose:
            closeWindow(dialog);
            break;
        case ClosePath::parentDestroyed:
            m_window.reset();
            break;
        case ClosePath::twoClosesInOneTurn:
            // The first close counts; the second, its own answer included, is ignored.
            dialog->closeWithoutResult();
            dialog->closeWith(true);
            break;
        }
        verifyEndedOnce(run, expected, alive);
    }

    void theCalendarDialog_data() { addClosePaths(); }
    void theCalendarDialog()
    {
        QFETCH(ClosePath, path);
        const QDate day(2026, 3, 14);
        auto run = start<QDate>(GlobalCalendarDialog::open(
            m_window.get(), { .initialDate = day, .mode = CalendarMode::select }));
        auto *dialog = shownDialog<GlobalCalendarDialog>();
        QVERIFY(dialog);
        const QPointer<GlobalCalendarDialog> alive(dialog);
        std::optional<QDate> expected;
        switch (path) {
        case ClosePath::button:
            QTest::mouseClick(
                findByAccessibleName<QWidget>(dialog, QStringLiteral("OK")), Qt::LeftButton);
            expected = day;
            break;
        case ClosePath::escape:
            press(Qt::Key_Escape);
            break;
        case ClosePath::windowClose:
            closeWindow(dialog);
            break;
        case ClosePath::parentDestroyed:
            m_window.reset();
            break;
        case ClosePath::twoClosesInOneTurn:
            Q_EMIT dialog->calendar()->closed(std::nullopt);
            Q_EMIT dialog->calendar()->closed(day);
            break;
        }
        verifyEndedOnce(run, expected, alive);
    }

    void theNoteDialog_data() { addClosePaths(); }
    void theNoteDialog()
    {
        QFETCH(ClosePath, path);
        auto run = start<TextareaResult>(
            NoteTextDialog::open(m_window.get(), QStringLiteral("Note"), QStringLiteral("old")));
        auto *dialog = shownDialog<NoteTextDialog>();
        QVERIFY(dialog);
        const QPointer<NoteTextDialog> alive(dialog);
        std::optional<TextareaResult> expected;
        switch (path) {
        case ClosePath::button:
            dialog->editor()->setPlainText(QStringLiteral(" new "));
            QTest::mouseClick(findByAccessibleName<QWidget>(dialog, t().save()), Qt::LeftButton);
            expected = TextareaResult { QStringLiteral("new"), true };
            break;
        case ClosePath::escape:
            press(Qt::Key_Escape);
            break;
        case ClosePath::windowClose:
            closeWindow(dialog);
            break;
        case ClosePath::parentDestroyed:
            m_window.reset();
            break;
        case ClosePath::twoClosesInOneTurn:
            dialog->reject();
            dialog->editor()->setPlainText(QStringLiteral("late"));
            QTest::mouseClick(findByAccessibleName<QWidget>(dialog, t().save()), Qt::LeftButton);
            break;
        }
        verifyEndedOnce(run, expected, alive);
    }

    // Under a window manager a window that asks for its frame gets a title
    // bar, with minimise and maximise, above the heading it draws itself.
    // Each family shows as the kit's frame does: a window-modal window over
    // its caller's window that asks the window system for no frame.
    void everyFamilyAsksForNoFrame_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("the kit's frame") << QStringLiteral("frame");
        QTest::newRow("the calendar") << QStringLiteral("calendar");
        QTest::newRow("the note") << QStringLiteral("note");
    }
    void everyFamilyAsksForNoFrame()
    {
        QFETCH(QString, family);
        std::shared_ptr<Run<bool>> confirm;
        std::shared_ptr<Run<QDate>> calendar;
        std::shared_ptr<Run<TextareaResult>> note;
        QDialog *dialog = nullptr;
        if (family == QLatin1String("frame")) {
            confirm = start<bool>(GlobalConfirmDialog::open(m_window.get(),
                GlobalConfirmDialogType::confirm, { .bodyText = QStringLiteral("Sure?") }));
            dialog = shownDialog<GlobalConfirmDialog>();
        } else if (family == QLatin1String("calendar")) {
            calendar = start<QDate>(GlobalCalendarDialog::open(m_window.get(),
                { .initialDate = QDate(2026, 3, 14), .mode = CalendarMode::select },
                QStringLiteral("Delivery date")));
            dialog = shownDialog<GlobalCalendarDialog>();
        } else {
            note = start<TextareaResult>(NoteTextDialog::open(
                m_window.get(), QStringLiteral("Note"), QStringLiteral("old")));
            dialog = shownDialog<NoteTextDialog>();
        }
        QVERIFY(dialog && dialog->windowHandle());
        const QPointer<QDialog> alive(dialog);
        QVERIFY(dialog->windowHandle()->flags() & Qt::FramelessWindowHint);
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->windowHandle()->transientParent(), m_window->windowHandle());
        dialog->reject();
        QTRY_VERIFY(!alive);
    }

    // A window deleted on close (as host dialogs are made) still answers:
    // its delete waits until the answer was read.
    void aWindowDeletedOnCloseStillAnswers()
    {
        auto *dialog = new QDialog(m_window.get());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        const QPointer<QDialog> alive(dialog);
        auto run = std::make_shared<Run<int>>();
        startFlow(m_owner.get(), readCode(dialog, run));
        QVERIFY(shownDialog<QDialog>());
        dialog->accept();
        QTRY_COMPARE(run->resumed, 1);
        QCOMPARE(run->value, std::optional<int>(QDialog::Accepted));
        QTRY_VERIFY(!alive);
    }

    // A menu opens its entry's window and then closes: the keys go to the
    // new window, not back to the main window under the menu (the hand-back
    // ran before the window system had told the new window it was active).
    void aWindowOpenedAsAnotherClosesKeepsTheKeys_data()
    {
        QTest::addColumn<bool>("waitForTheNewOne");
        QTest::newRow("closed in the same turn") << false;
        QTest::newRow("closed once the new one is active") << true;
    }
    void aWindowOpenedAsAnotherClosesKeepsTheKeys()
    {
        QFETCH(bool, waitForTheNewOne);
        m_window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
        auto *menu = new QDialog(m_window.get());
        auto menuRun = std::make_shared<Run<int>>();
        startFlow(m_owner.get(), readCode(menu, menuRun));
        QTRY_COMPARE(QApplication::activeWindow(), menu);

        auto *entry = new QDialog(m_window.get());
        auto *field = new QLineEdit(entry);
        field->setAccessibleName(QStringLiteral("entry field"));
        field->setFocus();
        auto entryRun = std::make_shared<Run<int>>();
        startFlow(m_owner.get(), readCode(entry, entryRun));
        if (waitForTheNewOne)
            QTRY_COMPARE(QApplication::activeWindow(), entry);
        menu->accept();
        QTRY_COMPARE(menuRun->resumed, 1);
        QVERIFY(testing::waitForQueuedWork());
        QTRY_COMPARE(QApplication::activeWindow(), entry);
        QVERIFY(testing::waitForQueuedWork());
        QCOMPARE(QApplication::activeWindow(), entry);
        QCOMPARE(QApplication::focusWidget(), field);
        entry->reject();
        QTRY_COMPARE(entryRun->resumed, 1);
        QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
    }

private:
    template <class T> std::shared_ptr<Run<T>> start(QCoro::Task<std::optional<T>> task)
    {
        auto run = std::make_shared<Run<T>>();
        startFlow(m_owner.get(), collect<T>(std::move(task), run));
        return run;
    }

    static QCoro::Task<> readCode(QDialog *dialog, std::shared_ptr<Run<int>> run)
    {
        const WindowEnd end = co_await awaitWindow(dialog);
        // Still there to be read, though it is deleted on close.
        if (end.window())
            run->value = end.result();
        ++run->resumed;
    }

    template <class T, class D>
    void verifyEndedOnce(
        const std::shared_ptr<Run<T>> &run, const std::optional<T> &expected, QPointer<D> alive)
    {
        QTRY_COMPARE(run->resumed, 1);
        QCOMPARE(run->value, expected);
        QTRY_VERIFY(!alive);
        // A second resumption would come from the event loop, as the first did.
        QVERIFY(testing::waitForQueuedWork());
        QCOMPARE(run->resumed, 1);
        QVERIFY(!QApplication::activeModalWidget());
    }

    std::unique_ptr<QObject> m_owner;
    std::unique_ptr<QWidget> m_window;
};

ZADU_TEST(TestWindowAwait)
#include "test_window_await.moc"
