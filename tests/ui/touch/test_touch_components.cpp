// The touch components on real widgets: initials by the rule, the state
// chips' labels and colour pairs, the number pad typing a PIN with real
// clicks, and the switch flipped by a tap on its label.

#include "contrast.h"
#include "data/models/device/device_link_model.h"
#include "data/models/sales/shared_client_enums.h"
#include "l10n/localizations.h"
#include "test_registry.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/state_colors.h"
#include "ui/theme/app_theme.h"
#include "ui/touch/global_touch_numpad_widget.h"
#include "ui/touch/global_touch_state_chips.h"
#include "ui/touch/global_touch_switch_widget.h"
#include "ui/touch/global_touch_user_initials_widget.h"
#include "ui/widgets/widget_lookup.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using OptionalUser = std::optional<DeviceUser>;
using OptionalName = std::optional<QString>;
// These types are columns in the data tables, so QVariant has to be able to hold them.
Q_DECLARE_METATYPE(OptionalUser)
Q_DECLARE_METATYPE(StateChipLook)

namespace {
// Builds a user from the four texts the initials are made from; all other members keep their
// defaults. The order is display name, first name, last name, code.
DeviceUser user(const QString &displayName, const QString &firstname, const QString &lastname,
    const QString &userCode)
{
    DeviceUser u;
    u.displayName = displayName;
    u.firstname = firstname;
    u.lastname = lastname;
    u.userCode = userCode;
    return u;
}

// Looks the pair up under the look in force at the time of the call. The data functions call it
// while building their rows, alongside the chip looks, so both sides are resolved under the same
// look.
ColorPair pair(StatePair p)
{
    return stateColors(p);
}
// A pair of literal colours, text first and background second, which does not follow the look.
// Both values carry their own alpha in the top byte.
ColorPair fixed(QRgb text, QRgb background)
{
    return { QColor::fromRgba(text), QColor::fromRgba(background) };
}
} // namespace

// The rules for initials and chip looks are checked as plain values from tables, then a few
// widgets are painted or clicked to show that they use them. The number pad and the switch hold no
// result themselves: they report through callbacks, and the tests collect those reports in locals
// captured by reference.
class TestTouchComponents : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Several expected labels are written out in English, and the data functions also ask for
    // translated texts, so the language has to be set before any row is built.
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    // Runs after each row, so a test that picks the partner look does not pass it on to the next,
    // even when it fails.
    void cleanup() { ThemeController::instance().setSetting(DizevaThemeSetting::zaduDefault); }

    // The rows go down the order of sources: display name, then first and last name, then the user
    // code, then the separate name when there is no user, and last a question mark.
    void initialsFollowTheRule_data()
    {
        QTest::addColumn<OptionalUser>("user");
        QTest::addColumn<OptionalName>("name");
        QTest::addColumn<QString>("initials");
        QTest::newRow("display name of two words")
            << OptionalUser(user("Zara Lind", "", "", "")) << OptionalName() << "ZL";
        // The result is ZL from the display name; the first and last name would have given AB.
        QTest::newRow("display name wins over the names")
            << OptionalUser(user("Zar Lovelace", "Anna", "Berg", "")) << OptionalName() << "ZL";
        QTest::newRow("first and last name without display name")
            << OptionalUser(user("", "Dag", "Hansen", "")) << OptionalName() << "DH";
        // With a last name present the first name gives only its first letter, so the result is AH
        // and not AM.
        QTest::newRow("a first name of two words and a last name take one letter each")
            << OptionalUser(user("", "Anne Marie", "Hopper", "")) << OptionalName() << "AH";
        QTest::newRow("first name alone keeps its own initials")
            << OptionalUser(user("", "Anne Marie", "", "")) << OptionalName() << "AM";
        // A digit is no initial: "42" gives nothing and D stands alone, not D4.
        QTest::newRow("a last name without letters is left out")
            << OptionalUser(user("", "Dag", "42", "")) << OptionalName() << "D";
        QTest::newRow("a first name without letters gives the last name's")
            << OptionalUser(user("", "7", "Hopper", "")) << OptionalName() << "H";
        QTest::newRow("no names: the user code's letters")
            << OptionalUser(user("", "", "", "kari nord")) << OptionalName() << "KN";
        // The blank first name counts as no name, so the code is tried; "1001" has no letters
        // either, which leaves the question mark.
        QTest::newRow("no names and a code of digits")
            << OptionalUser(user("", " ", "", "1001")) << OptionalName() << "?";
        QTest::newRow("no names and no code")
            << OptionalUser(user("", "", "", "")) << OptionalName() << "?";
        // Of three words only the first two count, so "jr" adds nothing.
        QTest::newRow("no user: the name given")
            << OptionalUser() << OptionalName(QStringLiteral("ola nordmann jr")) << "ON";
        QTest::newRow("no user and a blank name") << OptionalUser() << OptionalName("   ") << "?";
        QTest::newRow("no user and no name") << OptionalUser() << OptionalName() << "?";
        QTest::newRow("lower case becomes upper case")
            << OptionalUser(user("dag hansen", "", "", "")) << OptionalName() << "DH";
    }
    void initialsFollowTheRule()
    {
        QFETCH(OptionalUser, user);
        QFETCH(OptionalName, name);
        QFETCH(QString, initials);
        // The rule is checked as a free function first and then through the widget, whose
        // accessible name has to be the same text so that a screen reader reads what is shown.
        QCOMPARE(userInitials(user, name), initials);
        GlobalTouchUserInitialsWidget widget(user, name);
        QCOMPARE(widget.initials(), initials);
        QCOMPARE(widget.accessibleName(), initials);
    }

    void stateChipsShowTheirLabelInTheirPair_data()
    {
        QTest::addColumn<StateChipLook>("look");
        QTest::addColumn<QString>("label");
        QTest::addColumn<ColorPair>("colors");
        using O = OrderOrderStateENUM;
        using S = OrderSettleStateENUM;
        using D = OrderDeliveryStateENUM;
        using H = HandlingStateENUM;
        // Names the arguments once for the rows below: the state, the order number, and whether
        // the order is sold but not delivered.
        const auto order = [](O s, const QString &number, bool sold) {
            return orderStateChipLook(s, number, sold);
        };
        QTest::newRow("order complete")
            << order(O::complete, "1", false) << "Complete" << pair(StatePair::success);
        QTest::newRow("order canceled")
            << order(O::canceled, "1", false) << "Canceled" << pair(StatePair::error);
        QTest::newRow("order confirmed")
            << order(O::confirmed, "1", false) << "Confirmed" << pair(StatePair::information);
        QTest::newRow("order parked")
            << order(O::parked, "1", false) << "Parked" << pair(StatePair::information);
        // An open order takes its look from its number: with one it is open in the warning pair,
        // with an empty one it is new in fixed colours.
        QTest::newRow("open order with a number")
            << order(O::open, "1001", false) << t().orderStateOpen() << pair(StatePair::warning);
        QTest::newRow("open order without a number is new, white on dark")
            << order(O::open, "", false) << "New" << fixed(0xFFFFFFFF, 0xFF212121);
        QTest::newRow("order unknown")
            << order(O::unknown, "1", false) << "Unknown" << pair(StatePair::neutral);
        // The flag is set together with the complete state, which alone would give "Complete" in
        // the success pair.
        QTest::newRow("sold, not delivered wins over any state")
            << order(O::complete, "1", true) << "Sold, not delivered" << pair(StatePair::notice);
        QTest::newRow("settle complete")
            << orderSettleStateChipLook(S::complete, false) << t().orderSettleStateComplete()
            << pair(StatePair::success);
        QTest::newRow("settle in progress") << orderSettleStateChipLook(S::inProgress, false)
                                            << "Ongoing" << pair(StatePair::warning);
        QTest::newRow("settle not started") << orderSettleStateChipLook(S::notStarted, false)
                                            << "Unpaid" << pair(StatePair::information);
        QTest::newRow("settle unknown")
            << orderSettleStateChipLook(S::unknown, false) << "Unknown" << pair(StatePair::neutral);
        // The second argument outranks the state: complete with false is a success, the same state
        // with true is a warning.
        QTest::newRow("an unpaid invoice wins over a complete settle state")
            << orderSettleStateChipLook(S::complete, true) << "Unpaid invoices"
            << pair(StatePair::warning);
        QTest::newRow("delivery complete")
            << orderDeliveryStateChipLook(D::complete) << t().orderDeliveryStateComplete()
            << pair(StatePair::success);
        QTest::newRow("delivery in progress") << orderDeliveryStateChipLook(D::inProgress)
                                              << "Partially delivered" << pair(StatePair::warning);
        QTest::newRow("delivery not started is information on the touch chip")
            << orderDeliveryStateChipLook(D::notStarted) << "Not delivered"
            << pair(StatePair::information);
        QTest::newRow("delivery unknown")
            << orderDeliveryStateChipLook(D::unknown) << "Unknown" << pair(StatePair::neutral);
        // Handling chips have colours of their own, white on a strong fill, and so are compared
        // with literals and not with a state pair.
        QTest::newRow("handling complete") << orderHandlingStateChipLook(H::complete) << "Complete"
                                           << fixed(0xFFFFFFFF, 0xFF089F3F);
        QTest::newRow("handling in progress") << orderHandlingStateChipLook(H::inProgress)
                                              << "Ongoing" << fixed(0xFFFFFFFF, 0xFF0F00E3);
        QTest::newRow("handling not started")
            << orderHandlingStateChipLook(H::notStarted) << "New" << fixed(0xFFFFFFFF, 0xFFF78707);
    }
    void stateChipsShowTheirLabelInTheirPair()
    {
        QFETCH(StateChipLook, look);
        QFETCH(QString, label);
        QFETCH(ColorPair, colors);
        // Label, text colour and background are compared one by one, so a failure tells which of
        // them is wrong.
        QCOMPARE(look.label, label);
        QCOMPARE(look.colors.text.rgba(), colors.text.rgba());
        QCOMPARE(look.colors.background.rgba(), colors.background.rgba());
    }

    void thePairsHoldTheFixedColours_data()
    {
        // The pair is stored as a number and cast back to StatePair in the test.
        QTest::addColumn<int>("pair");
        QTest::addColumn<bool>("partner");
        QTest::addColumn<ColorPair>("colors");
        QTest::newRow("success") << int(StatePair::success) << false
                                 << fixed(0xFF066F2C, 0xFFDAF1E2);
        // The same green changes place: 0xFF066F2C is the text in the default look and the
        // background under white text in the partner look.
        QTest::newRow("success under the partner look")
            << int(StatePair::success) << true << fixed(0xFFFFFFFF, 0xFF066F2C);
        QTest::newRow("error") << int(StatePair::error) << false << fixed(0xFFC20A0A, 0xFFF8DDD7);
        QTest::newRow("warning") << int(StatePair::warning) << false
                                 << fixed(0xFF9C5302, 0xFFFCD7AE);
        QTest::newRow("information")
            << int(StatePair::information) << false << fixed(0xFF001B9F, 0xFFE5E9FC);
        QTest::newRow("notice") << int(StatePair::notice) << false << fixed(0xFF8F6600, 0xFFF7E8D3);
    }
    void thePairsHoldTheFixedColours()
    {
        QFETCH(int, pair);
        QFETCH(bool, partner);
        QFETCH(ColorPair, colors);
        // The look has to be set before stateColors() is asked, because the pair is worked out
        // from the look in force.
        ThemeController::instance().setSetting(
            partner ? DizevaThemeSetting::vorozorAzovavi : DizevaThemeSetting::zaduDefault);
        const ColorPair got = stateColors(StatePair(pair));
        QCOMPARE(got.text.rgba(), colors.text.rgba());
        QCOMPARE(got.background.rgba(), colors.background.rgba());
    }

    void aChipPaintsItsPair()
    {
        // The function hands out a bare pointer and the chip gets no parent here, so the test owns
        // it and deletes it.
        std::unique_ptr<QWidget> chip(globalTouchOrderStateChip(
            OrderOrderStateENUM::canceled, QStringLiteral("1"), false, false));
        // No layout sizes the chip, so it is given its own size hint; otherwise the picture would
        // be of a widget at an arbitrary default size.
        chip->resize(chip->sizeHint());
        const QImage image = chip->grab().toImage();
        // The fill away from the text and the corners.
        QCOMPARE(image.pixelColor(3, image.height() / 2).rgb(), QColor(0xF8DDD7).rgb());
        QCOMPARE(chip->accessibleName(), QStringLiteral("Canceled"));
    }

    void theNumberPadTypesAPinWithRealClicks()
    {
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *pin = new QLineEdit;
        // Password mode changes only what is displayed; text() still gives the digits as typed,
        // which the check below needs.
        pin->setEchoMode(QLineEdit::Password);
        column->addWidget(pin);
        int backs = 0;
        // The pad knows nothing of the field. It reports a digit or a step back, and the two
        // callbacks do the editing.
        column->addWidget(
            new GlobalTouchNumpadWidget([pin](int digit) { pin->insert(QString::number(digit)); },
                [pin, &backs] {
                    ++backs;
                    pin->backspace();
                }));
        window.show();
        pin->setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Finds a key by its accessible name, so the delete key is looked up by its translated
        // text. A failed QVERIFY2 leaves only this lambda: it marks the test as failed and keeps
        // the click from using a null pointer, but the loop goes on to the next key.
        const auto click = [&window](const QString &name) {
            auto *button = findByAccessibleName<QAbstractButton>(&window, name);
            QVERIFY2(button, qPrintable(name));
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        };
        // The field reads 1, 12, 127, then 12 after the delete key, 123 and 1234.
        for (const QString &key : QStringList { "1", "2", "7", t().delete_(), "3", "4" })
            click(key);
        QCOMPARE(pin->text(), QStringLiteral("1234"));
        QCOMPARE(backs, 1);
        // The host's field keeps the focus: the pad takes none.
        QCOMPARE(QApplication::focusWidget(), pin);
    }

    void aClickOutsideAKeysCircleTypesNothing()
    {
        QString typed;
        GlobalTouchNumpadWidget pad(
            [&typed](int digit) { typed += QString::number(digit); }, [] {});
        pad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pad));
        auto *five = findByAccessibleName<QAbstractButton>(&pad, QStringLiteral("5"));
        QVERIFY(five);
        // One click in the corner and one in the centre must leave a single "5". If the corner
        // counted too the text would be "55"; if neither did, it would be empty.
        QTest::mouseClick(five, Qt::LeftButton, {}, QPoint(2, 2)); // the corner, outside the circle
        QTest::mouseClick(five, Qt::LeftButton, {}, five->rect().center());
        QCOMPARE(typed, QStringLiteral("5"));
    }

    void theSwitchReportsTheNegationWhenItsLabelIsTapped_data()
    {
        QTest::addColumn<bool>("value");
        QTest::addColumn<bool>("switchFirst");
        QTest::newRow("off, label after") << false << true;
        QTest::newRow("on, label before") << true << false;
    }
    // The label and the switch itself are both clicked, since either has to report the change.
    void theSwitchReportsTheNegationWhenItsLabelIsTapped()
    {
        QFETCH(bool, value);
        QFETCH(bool, switchFirst);
        QList<bool> reported;
        auto *label = kitText(QStringLiteral("Only unpaid"));
        GlobalTouchSwitchWidget row(
            [&reported](bool v) { reported << v; }, value, switchFirst, label);
        row.resize(300, 40);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        // The click goes to the row, at the label's place in the row's coordinates; the next one
        // goes to the toggle, in the toggle's own coordinates.
        QTest::mouseClick(&row, Qt::LeftButton, {}, label->geometry().center());
        QTest::mouseClick(row.toggle(), Qt::LeftButton, {}, row.toggle()->rect().center());
        // Both reports are the same: a switch that is off gives true twice, not true and then
        // false, because the first report does not change the value.
        QCOMPARE(reported, QList<bool>({ !value, !value }));
        // It keeps no value of its own until the caller sets one.
        QCOMPARE(row.value(), value);
    }

    // A switch that is on is the lit one in both looks: its track stands out
    // from the page more than an off switch's, whose track on the partner
    // look's deep blue read as the lit one before.
    void anOnSwitchStandsOutMoreThanAnOffOne_data()
    {
        QTest::addColumn<int>("look");
        QTest::newRow("default look") << int(DizevaThemeSetting::zaduDefault);
        QTest::newRow("partner look") << int(DizevaThemeSetting::vorozorAzovavi);
    }
    void anOnSwitchStandsOutMoreThanAnOffOne()
    {
        QFETCH(int, look);
        ThemeController::instance().setSetting(DizevaThemeSetting(look));
        // Restores the look on each way out, including the early return of a failed QVERIFY2.
        const auto restore = qScopeGuard(
            [] { ThemeController::instance().setSetting(DizevaThemeSetting::zaduDefault); });
        // The track's far end from the thumb: x 8 when on, 36 when off.
        const auto track = [](bool on) {
            // The callback is empty because nothing is clicked; the row exists only to be painted
            // in the given state.
            GlobalTouchSwitchWidget row({}, on, true, kitText(QStringLiteral("Touch")));
            row.resize(200, 40);
            row.show();
            const QImage picture = row.toggle()->grab().toImage();
            // The thumb sits at the other end in each state, so the sampled column changes with
            // it; with one fixed column, one of the two samples would land on the thumb's side.
            return QColor(picture.pixel(on ? 8 : 36, picture.height() / 2));
        };
        const QColor on = track(true);
        const QColor off = track(false);
        // Read after the look is set, so both tracks are measured against the page colour of the
        // look they were painted in.
        const QColor page = themeColors().background;
        // The demand is relative: with a contrast of 1.2 for the off track, the on track needs
        // more than 1.8. A failure prints both colours.
        QVERIFY2(testing::contrastRatio(on, page) > 1.5 * testing::contrastRatio(off, page),
            qPrintable(on.name() + u' ' + off.name()));
    }
};

ZADU_TEST(TestTouchComponents)
#include "test_touch_components.moc"
