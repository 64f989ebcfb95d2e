// Error panels, empty states and the information box: which buttons they
// show and which takes the focus, and the box's Enter, click and hint.

#include "../dialogs/dialog_driver.h"
#include "l10n/localizations.h"
#include "test_registry.h"
#include "ui/keys/key_router.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QLabel>
#include <QVBoxLayout>

#include <memory>

using namespace dialogs;

namespace {
// Writes each button as one word for its kind, plus " autofocus" where it asks for the focus, so a
// single comparison covers number, order, kind and focus.
QStringList buttonKinds(const QList<QWidget *> &buttons)
{
    QStringList out;
    for (QWidget *b : buttons) {
        // Unchecked cast: the list must hold nothing but GlobalButtonBody widgets.
        auto *body = static_cast<GlobalButtonBody *>(b);
        out << QStringLiteral("%1%2").arg(body->kind() == GlobalButtonBody::Kind::primary
                ? QStringLiteral("primary")
                : QStringLiteral("secondary"),
            body->args().autofocus ? QStringLiteral(" autofocus") : QString());
    }
    return out;
}
} // namespace

class TestStatusDisplays : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void onlyTheFirstActionIsAFocusedPrimaryButton()
    {
        // The two flags after the callback are destructive and working, in that order: Retry is
        // given as working and Delete as destructive.
        GlobalErrorWidget error(QStringLiteral("Failed"), std::nullopt,
            { { QStringLiteral("Retry"), [] {}, false, true },
                { QStringLiteral("Delete"), [] {}, true }, { QStringLiteral("Close"), [] {} } },
            true);
        // The list names neither kind nor focus, so both must follow from the position.
        QCOMPARE(buttonKinds(error.buttons()),
            (QStringList { "primary autofocus", "secondary", "secondary" }));
        // Only the first shows its spinner; the destructive flag is kept.
        QVERIFY(static_cast<GlobalButtonBody *>(error.buttons().at(0))->isWorking());
        QVERIFY(static_cast<GlobalButtonBody *>(error.buttons().at(1))->isDestructive());

        // Here an action starts with its optional shortcut label, and nullopt leaves it out.
        GlobalDataEmptyWidget empty(QStringLiteral("None"), std::nullopt,
            { { QStringLiteral("Ctrl N"), QStringLiteral("New"), [] {} },
                { std::nullopt, QStringLiteral("Reset"), [] {} } });
        QCOMPARE(buttonKinds(empty.buttons()), (QStringList { "primary autofocus", "secondary" }));
        QCOMPARE(static_cast<GlobalButtonBody *>(empty.buttons().at(0))->shortcutLabel(),
            QStringLiteral("Ctrl N"));
    }

    void errorPanelShowsOnlyWhatItIsGiven()
    {
        GlobalErrorWidget bare(QStringLiteral("Failed"), std::nullopt, {}, false);
        QVERIFY(!bare.icon());
        QVERIFY(bare.buttons().isEmpty());
        // The single label is the title; no empty one is made for the missing subtitle.
        QCOMPARE(bare.findChildren<QLabel *>().size(), 1);

        int retried = 0;
        // Made without a parent, so the test owns the panel and deletes it through the unique_ptr.
        std::unique_ptr<GlobalErrorWidget> retry(GlobalErrorWidget::retry([&] { ++retried; },
            t().somethingWentWrong(), { .subtitle = QStringLiteral("Timeout") }));
        QVERIFY(retry->icon());
        // Title and subtitle. findChildren() searches the whole tree, so the count also relies on
        // the button not using a QLabel for its text.
        QCOMPARE(retry->findChildren<QLabel *>().size(), 2);
        QCOMPARE(static_cast<GlobalButtonBody *>(retry->buttons().at(0))->label(), t().retry());
        QTest::mouseClick(retry->buttons().at(0), Qt::LeftButton);
        QCOMPARE(retried, 1);
    }

    // The focus moves from the box without an action to the one with it and back, and each stop
    // checks the hint and who gets Enter.
    void infoBoxEnterAndHint()
    {
        QWidget window;
        int tapped = 0, passedOn = 0;
        auto *withTap = new GlobalInfoBoxWidget({ new QLabel(QStringLiteral("A")) },
            { .onTap = [&] { ++tapped; }, .shortcutDescription = QStringLiteral("Edit") });
        auto *withoutTap = new GlobalInfoBoxWidget({ new QLabel(QStringLiteral("B")) });
        auto *column = new QVBoxLayout(&window);
        column->addWidget(withTap);
        column->addWidget(withoutTap);
        // The window sees only the keys the focused box lets through, so passedOn counts the Enter
        // presses a box did not use. Releases are not counted.
        addKeyHandler(&window, [&](const QKeyEvent &event) {
            if (event.type() == QEvent::KeyPress && event.key() == Qt::Key_Return)
                ++passedOn;
            return KeyResult::handled;
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Starts on the other box, so the hint's place is measured while it is hidden and can be
        // compared after it has been shown.
        withoutTap->box()->setFocus();
        QTRY_VERIFY(withoutTap->hasFocusDrawn());
        QVERIFY(!withTap->hint()->isVisible());
        const QRect hintPlace = withTap->hint()->geometry();

        withTap->box()->setFocus();
        QTRY_VERIFY(withTap->hasFocusDrawn());
        QVERIFY(withTap->hint()->isVisible());
        QCOMPARE(withTap->borderColor(), themeColors().primary);
        press(Qt::Key_Return);
        QCOMPARE(tapped, 1);
        // The box with an action keeps Enter for itself; the window must not act on it as well.
        QCOMPARE(passedOn, 0);

        withoutTap->box()->setFocus();
        QTRY_VERIFY(!withTap->hasFocusDrawn());
        QVERIFY(!withTap->hint()->isVisible());
        // Hidden, the hint keeps its room.
        QCOMPARE(withTap->hint()->geometry(), hintPlace);
        press(Qt::Key_Return);
        // A box without an action lets Enter go on to the window.
        QCOMPARE(passedOn, 1);

        // A click runs the action without taking the focus.
        QTest::mouseClick(withTap->box(), Qt::LeftButton);
        // One from Enter and one from the click.
        QCOMPARE(tapped, 2);
        QVERIFY(withoutTap->box()->hasFocus());
    }
};

ZADU_TEST(TestStatusDisplays)
#include "test_status_displays.moc"
