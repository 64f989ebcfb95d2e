// The device-link control by the number of stored links: with one link the
// press does nothing and a reset happens only after a yes to the question;
// with two or more the button lists the links.

#include "fake_onboarding_link_actions.h"
#include "l10n/localizations.h"
#include "test_registry.h"
#include "ui/display/global_select_or_reset_onboarding_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/widget_lookup.h"

#include <QApplication>
#include <QTest>

namespace {
// Lets a question answered by a signal resume its waiting flow.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}
} // namespace

class TestDeviceLinkControl : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void theControlFollowsTheNumberOfLinks_data()
    {
        QTest::addColumn<int>("links");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<QString>("name");
        QTest::newRow("no link") << 0 << false << "Reset";
        QTest::newRow("one link") << 1 << false << "Reset";
        QTest::newRow("two links") << 2 << true << "Select store/account";
        QTest::newRow("five links") << 5 << true << "Select store/account";
    }
    void theControlFollowsTheNumberOfLinks()
    {
        QFETCH(int, links);
        QFETCH(bool, selection);
        QFETCH(QString, name);
        FakeOnboardingLinkActions fake;
        fake.links = links;
        GlobalSelectOrResetOnboardingWidget control(fake.actions());
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        QCOMPARE(control.offersSelection(), selection);
        auto *button = findByAccessibleName<GlobalButtonBody>(&control, name);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        // A plain press lists the links with two or more, and does nothing with one.
        QCOMPARE(fake.selections, selection ? 1 : 0);
        QCOMPARE(fake.questions, 0);
        QCOMPARE(fake.resets, 0);
    }

    void aResetNeedsAYes_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("resets");
        QTest::newRow("refused: the device stays linked") << false << 0;
        QTest::newRow("confirmed: the device is reset") << true << 1;
    }
    void aResetNeedsAYes()
    {
        QFETCH(bool, answer);
        QFETCH(int, resets);
        FakeOnboardingLinkActions fake;
        fake.answer = std::nullopt; // the question stays open until answered
        GlobalSelectOrResetOnboardingWidget control(fake.actions());
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        control.longPressed();
        QCOMPARE(fake.questions, 1);
        QCOMPARE(fake.resets, 0); // nothing before the answer
        control.longPressed(); // a second long press while asking asks nothing more
        QCOMPARE(fake.questions, 1);
        fake.answerNow(answer);
        settle();
        QCOMPARE(fake.resets, resets);
    }

    void theKeyboardAsksTheSameQuestion()
    {
        FakeOnboardingLinkActions fake;
        fake.answer = true;
        GlobalSelectOrResetOnboardingWidget control(fake.actions());
        control.show();
        QApplication::setActiveWindow(&control);
        QVERIFY(QTest::qWaitForWindowActive(&control));
        control.button()->setFocus();
        QTest::keyClick(control.button(), Qt::Key_Return);
        QCOMPARE(fake.questions, 0);
        QTest::keyClick(control.button(), Qt::Key_X, Qt::ControlModifier);
        settle();
        QCOMPARE(fake.questions, 1);
        QCOMPARE(fake.resets, 1);
    }

    void aDoubleClickListsTheLinks()
    {
        FakeOnboardingLinkActions fake;
        GlobalSelectOrResetOnboardingWidget control(fake.actions());
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        QTest::mouseDClick(control.button(), Qt::LeftButton);
        QCOMPARE(fake.selections, 1);
        QCOMPARE(fake.resets, 0);
    }

    void noResetWhenTheScreenWentAwayWhileAsking()
    {
        FakeOnboardingLinkActions fake;
        fake.answer = std::nullopt;
        GlobalSelectOrResetOnboardingWidget control(fake.actions());
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        control.longPressed();
        control.hide();
        fake.answerNow(true);
        settle();
        QCOMPARE(fake.resets, 0);
        // The same flow with the screen still shown does reset: the check above is not idle.
        control.show();
        control.longPressed();
        fake.answerNow(true);
        settle();
        QCOMPARE(fake.resets, 1);
    }
};

ZADU_TEST(TestDeviceLinkControl)
#include "test_device_link_control.moc"
