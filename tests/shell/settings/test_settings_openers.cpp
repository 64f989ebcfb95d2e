/*
 * Opens the settings dialog and the PIN popover on a real window and checks their effects through
 * one AppSession that init() fills before each test. The dialog's opener is a task, so a test
 * starts it, drives the dialog while the task is pending and then waits for a shared flag that
 * track() sets at the end. The popover's opener gives nothing to wait for here, so the popover is
 * looked up among the window's children.
 */
#include "settings_test_support.h"
#include "shell/app_repositories.h"
#include "shell/app_session.h"
#include "shell/auth/app_cubit.h"
#include "shell/settings/app_settings_cubit.h"
#include "shell/settings/app_settings_form_cubit.h"
#include "shell/settings/app_settings_open_dialog.h"
#include "shell/settings/change_pin_popover.h"
#include "shell/settings/settings_openers.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_popover.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

using namespace testing;

namespace {
// Makes the end of a task visible from outside. The flag is shared, so it stays valid for the
// coroutine even when a failed check leaves the test early.
QCoro::Task<> track(QCoro::Task<> task, std::shared_ptr<bool> done)
{
    co_await std::move(task);
    *done = true;
}
} // namespace

// What the signed-in frame calls: the settings dialog and the PIN popover
// opened from the session, with the session's repositories and holders.
class TestSettingsOpeners : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // The repositories are built on the harness's clients, so the harness comes first. The
        // session holds plain pointers and is filled again for each test, since cleanup() destroys
        // the repositories it pointed to.
        harness = std::make_unique<SettingsHarness>();
        repositories = std::make_unique<AppRepositories>(*harness->demo.clients);
        session.repositories = repositories.get();
        session.settings = &settings;
        session.app = &app;
    }
    void cleanup()
    {
        // The reverse of init(): the repositories go while the clients they were built on still
        // exist.
        repositories.reset();
        harness.reset();
    }

    void theSettingsDialogSavesThroughTheSession()
    {
        auto done = std::make_shared<bool>(false);
        auto running = track(openAppSettingsDialog(harness->window.get(), session), done);
        auto *dialog = dialogs::shownDialog<AppSettingsOpenDialog>();
        QVERIFY(dialog);
        dialog->cubit()->onLanguageCodeChanged(QStringLiteral("da"));
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(*done);
        QCOMPARE(settings.state().languageCode, QStringLiteral("da"));
        QCOMPARE(harness->accountChanges().size(), 1);
    }

    void theFocusComesBackWhenTheSettingsClose()
    {
        auto *before = new QLineEdit(harness->window.get());
        before->show();
        // Qt gives the keyboard focus to a widget of the active window, so the window is activated
        // before the field asks for it.
        QApplication::setActiveWindow(harness->window.get());
        before->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), before);
        auto done = std::make_shared<bool>(false);
        auto running = track(openAppSettingsDialog(harness->window.get(), session), done);
        auto *dialog = dialogs::shownDialog<AppSettingsOpenDialog>();
        QVERIFY(dialog);
        QVERIFY(QApplication::focusWidget() != before);
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(*done);
        QTRY_COMPARE(QApplication::focusWidget(), before);
    }

    void thePinPopoverOpensBelowItsAnchor()
    {
        auto *anchor = new QPushButton(QStringLiteral("Demo Manager"), harness->window.get());
        anchor->move(300, 20);
        anchor->show();
        showChangePinPopover(anchor, session);
        auto *popover = harness->window->findChild<GlobalPopover *>();
        QVERIFY(popover);
        QTRY_VERIFY(popover->isVisible());
        QVERIFY(qobject_cast<ChangePinPopover *>(popover->content()));
        QVERIFY(popover->geometry().top() >= anchor->geometry().bottom());
        popover->dismiss();
    }

    void aSessionWithoutRepositoriesOpensNothing()
    {
        AppSession empty;
        auto done = std::make_shared<bool>(false);
        auto running = track(openAppSettingsDialog(harness->window.get(), empty), done);
        // Checked at once, not with QTRY_VERIFY: without repositories the opener has to finish
        // before it returns, with no turn of the event loop.
        QVERIFY(*done);
        QVERIFY(!QApplication::activeModalWidget());
        showChangePinPopover(harness->window.get(), empty);
        QVERIFY(!harness->window->findChild<GlobalPopover *>());
    }

private:
    std::unique_ptr<SettingsHarness> harness;
    std::unique_ptr<AppRepositories> repositories;
    // Made once with the test object, not in init(), so a language saved by one test is still set
    // in the next.
    AppSettingsCubit settings;
    AppCubit app;
    AppSession session;
};

ZADU_TEST(TestSettingsOpeners)
#include "test_settings_openers.moc"
