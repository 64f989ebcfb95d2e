/*
 * Types PINs into a real popover on the demo tenant and checks what the fields, the backend and
 * the signed-in user hold afterwards. For every test, init() signs the demo manager in, opens the
 * popover from a button and waits for the focus, so the keys have a field to go to. A submit can
 * stop in the form, which shows up as no account request, or at the backend, which shows up as one
 * request and a banner. Whether the PIN really changed is read from
 * UserManager::validatePassword(), the state the harness sets up and takes down again. The
 * pointers to the popover and its content are usable only between init() and cleanup().
 */
#include "data/support/session/password_window.h"
#include "fixed_clock.h"
#include "settings_test_support.h"
#include "shell/settings/app_settings_form_cubit.h"
#include "shell/settings/change_pin_popover.h"
#include "test_registry.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/widgets/global_popover.h"
#include "ui/widgets/widget_lookup.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace testing;

// The PIN change below the user's name, against the demo tenant: each way
// a submit can end, what the signed-in user keeps, and the keys.
class TestChangePin : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // The harness comes first: its window is the parent of the anchor, and its repository is
        // handed to the popover.
        harness = std::make_unique<SettingsHarness>();
        anchor = new QPushButton(QStringLiteral("Demo Manager"), harness->window.get());
        anchor->move(400, 20);
        anchor->show();
        popover = ChangePinPopover::show(anchor, harness->tenants);
        QVERIFY(popover);
        pin = qobject_cast<ChangePinPopover *>(popover->content());
        QVERIFY(pin);
        // The tests send keys to whichever widget has the focus, so the popover must have put it
        // in the first field before they start.
        QTRY_COMPARE(QApplication::focusWidget(), pin->currentPinField()->editor());
        // Requests made while opening are dropped here, so the tests count only their own.
        harness->backend().clearRequests();
    }
    void cleanup()
    {
        // A test may have closed the popover already; the QPointer is null once the object is
        // deleted. What is left of it goes before the harness destroys the window.
        if (popover)
            popover->dismiss();
        harness.reset();
    }

    void theFieldsAreFoundByTheirLabels()
    {
        for (const QString &label : { t().currentPin(), t().newPin(), t().repeatNewPin() }) {
            auto *field = findByAccessibleName<QLineEdit>(pin, label);
            QVERIFY2(field, qPrintable(label));
            // Password echo keeps the typed digits off the screen in the three fields.
            QCOMPARE(field->echoMode(), QLineEdit::Password);
        }
        QVERIFY(findByAccessibleName(pin, t().confirm()));
    }

    void aRefusedSubmitSaysWhyAndEmptiesTheWrongFields_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("repeated");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("currentKept");
        QTest::addColumn<bool>("newKept");
        // The two flags say what survives the refusal. Here the current PIN "9999" is emptied,
        // while "5678" stays in both new fields, so only the wrong part has to be typed again.
        QTest::newRow("wrong current PIN") << "9999"
                                           << "5678"
                                           << "5678"
                                           << "Could not confirm PIN code" << false << true;
        QTest::newRow("new PINs differ") << "1234"
                                         << "5678"
                                         << "5679"
                                         << "New PINs do not match" << true << false;
        // The new PINs agree with each other here, so the refusal can only come from the
        // comparison with the current one.
        QTest::newRow("new PIN is the current one")
            << "1234"
            << "1234"
            << "1234"
            << "New PIN cannot be the same as the current PIN" << true << false;
    }
    void aRefusedSubmitSaysWhyAndEmptiesTheWrongFields()
    {
        QFETCH(QString, current);
        QFETCH(QString, next);
        QFETCH(QString, repeated);
        QFETCH(bool, currentKept);
        QFETCH(bool, newKept);
        fill(current, next, repeated);
        // Return in the last field submits. The outcome is read straight after it, without
        // waiting, since these refusals are made in the form.
        QTest::keyClick(pin->repeatPinField()->editor(), Qt::Key_Return);
        QTEST(pin->errorText(), "error");
        QCOMPARE(pin->currentPinField()->text(), currentKept ? current : QString());
        QCOMPARE(pin->newPinField()->text(), newKept ? next : QString());
        // The two new fields share one flag: they are kept or emptied together. For "5678" and
        // "5679" both end up empty, though either could have been the mistyped one.
        QCOMPARE(pin->repeatPinField()->text(), newKept ? repeated : QString());
        // The focus goes to the first field to type again.
        QCOMPARE(QApplication::focusWidget(),
            (currentKept ? pin->newPinField() : pin->currentPinField())->editor());
        // A refusal in the form reaches neither the backend nor the signed-in user: the popover
        // stays open and "1234" is still the valid PIN.
        QVERIFY(harness->accountChanges().isEmpty());
        QVERIFY(popover->isVisible());
        QVERIFY(UserManager::instance().validatePassword(QString::fromLatin1(kDemoPin)));
    }

    void emptyFieldsSendNothing()
    {
        pin->currentPinField()->setText(QString::fromLatin1(kDemoPin));
        // Ctrl+Return submits from the first field, where a plain Return would only move on to the
        // next one.
        QTest::keyClick(pin->currentPinField()->editor(), Qt::Key_Return, Qt::ControlModifier);
        // Empty fields are reported at the fields themselves. The filled one shows no error, and
        // the common error text stays empty.
        QVERIFY(pin->newPinField()->shownError().has_value());
        QVERIFY(pin->repeatPinField()->shownError().has_value());
        QVERIFY(!pin->currentPinField()->shownError().has_value());
        QVERIFY(pin->errorText().isEmpty());
        QVERIFY(harness->accountChanges().isEmpty());
    }

    void enterWalksTheFieldsAndTheLastOneChangesThePin()
    {
        // A minute after the sign-in: the PIN no longer counts as just typed.
        ScopedFixedClock clock(QDateTime::currentDateTime().addSecs(60));
        // The window must be closed before the change, or the later check that it is open would
        // prove nothing about the new PIN.
        QVERIFY(!PasswordWindow::isOpen());
        QTest::keyClicks(pin->currentPinField()->editor(), QStringLiteral("1234"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), pin->newPinField()->editor());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5678"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), pin->repeatPinField()->editor());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5678"));
        // The popover may be deleted or merely marked as dismissed when the save ends, so the wait
        // below accepts either.
        const QPointer<GlobalPopover> open(popover);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        QTRY_VERIFY(!open || open->isDismissed());
        QCOMPARE(bannerText(), t().pinCodeChangedSuccessText());
        // The body holds the new PIN alone; neither the current PIN nor the language is sent
        // along.
        const QList<QJsonObject> sent { QJsonObject { { QStringLiteral("password"), "5678" } } };
        QCOMPARE(harness->accountChanges(), sent);
        // The new PIN was just typed: a sale started at once does not ask.
        QVERIFY(PasswordWindow::isOpen());
        // The fixed clock moves ten seconds on from the time of the change, which is enough to
        // close the window again.
        clock.set(Clock::currentDateTime().addSecs(10));
        QVERIFY(!PasswordWindow::isOpen());
        // Confirmations afterwards take only the new PIN.
        QVERIFY(UserManager::instance().validatePassword(QStringLiteral("5678")));
        QVERIFY(!UserManager::instance().validatePassword(QString::fromLatin1(kDemoPin)));
    }

    void theArrowsMoveBetweenTheFields()
    {
        QTest::keyClick(pin->currentPinField()->editor(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), pin->newPinField()->editor());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), pin->repeatPinField()->editor());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), pin->newPinField()->editor());
    }

    void aPinTheBackendRefusesKeepsTheOldOne()
    {
        // Fewer digits than the backend takes.
        fill(QString::fromLatin1(kDemoPin), QStringLiteral("12"), QStringLiteral("12"));
        // The activator with the keypad's Enter, from a field in the middle.
        focusField(pin->newPinField());
        // Qt reports the keypad's Enter as Key_Enter with the keypad modifier, a different key
        // from Return, so the shortcut has to be tried with both.
        QTest::keyClick(
            QApplication::focusWidget(), Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
        // "12" is filled in, repeated correctly and differs from "1234", so the form lets it
        // through and the refusal comes from the backend.
        QTRY_VERIFY(pin->cubit()->state().saveSettingsState.isError());
        QTRY_COMPARE(bannerText(), QStringLiteral("The PIN must be at least 4 digits"));
        QCOMPARE(harness->accountChanges().size(), 1);
        QVERIFY(popover->isVisible());
        // Unlike a refusal in the form, one from the backend leaves the typed PIN in place.
        QCOMPARE(pin->newPinField()->text(), QStringLiteral("12"));
        QVERIFY(UserManager::instance().validatePassword(QString::fromLatin1(kDemoPin)));
        QVERIFY(!UserManager::instance().validatePassword(QStringLiteral("12")));
        // The request was sent, but the account endpoint recorded no change, which agrees with the
        // old PIN still being valid.
        QVERIFY(harness->account->changedPins.isEmpty());
    }

    void escapeClosesWithoutAChange()
    {
        // The fields hold a change that would be accepted, so an Escape that submitted would be
        // caught by the checks below.
        fill(QString::fromLatin1(kDemoPin), QStringLiteral("5678"), QStringLiteral("5678"));
        const QPointer<GlobalPopover> open(popover);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!open || open->isDismissed());
        QVERIFY(harness->accountChanges().isEmpty());
        QVERIFY(UserManager::instance().validatePassword(QString::fromLatin1(kDemoPin)));
    }

private:
    static void focusField(GlobalTextFieldWidget *field)
    {
        // Focus may arrive later than the call, hence the wait before keys are sent to the focus
        // widget.
        field->editor()->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), field->editor());
    }
    void fill(const QString &current, const QString &next, const QString &repeated)
    {
        // Sets the texts without sending keys, so the key that submits, and the field it is
        // pressed in, are left to the test.
        pin->currentPinField()->setText(current);
        pin->newPinField()->setText(next);
        pin->repeatPinField()->setText(repeated);
    }

    std::unique_ptr<SettingsHarness> harness;
    // Owned by the harness window, which deletes it as its child.
    QPushButton *anchor = nullptr;
    QPointer<GlobalPopover> popover;
    // The content of the popover, not owned here; it must not be used once the popover is gone.
    ChangePinPopover *pin = nullptr;
};

ZADU_TEST(TestChangePin)
#include "test_change_pin.moc"
