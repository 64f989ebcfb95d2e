// The dropdown button under real keys and clicks: what its menu offers,
// how the keyboard opens, walks, chooses and closes it, the search row's
// Enter rule, the required face and its validation, and where the menu
// stands.

#include "dropdown_test_support.h"
#include "l10n/localizations.h"
#include "layout_faults.h"
#include "test_registry.h"
#include "ui/dropdowns/domain_dropdowns.h"
#include "ui/dropdowns/global_dropdown_button_without_items.h"
#include "ui/icons/kit_fonts.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/global_button.h"

#include <QGraphicsOpacityEffect>
#include <QSignalSpy>

#include <optional>

using namespace dropdowns;

namespace {
using City = QString;

// Keeps every change in the order it was reported. An entry without a value means that the blank
// entry was chosen; an empty list means that nothing was reported at all.
struct Recorded {
    QList<std::optional<City>> changes;
};

// The colour of the face's outline, in the middle of its bottom edge.
QColor outlineOf(DropdownCustomButtonWidget *face)
{
    // grab() paints the face as it is at this moment, so the colour read tells its present state,
    // focus and error included.
    const QImage image = face->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() - 2);
}

// "Oslo" is a city and also the start of another one, so a search for it finds two entries of
// which only one is exact.
const QStringList kCities { QStringLiteral("Oslo"), QStringLiteral("Bergen"),
    QStringLiteral("Oslo Syd") };

// The change callback writes through the pointer it is given, so each test passes a record of its
// own. The dropdown comes without a parent and belongs to the window once it is added.
GlobalDropDownButtonWidget<City> *cities(Recorded *recorded, DropdownOptions options,
    std::optional<City> value = std::nullopt, QStringList items = kCities)
{
    return new GlobalDropDownButtonWidget<City>(
        { .items = items,
            .itemLabel = [](const City &c) { return c; },
            .value = value,
            .onChanged = [recorded](const std::optional<City> &c) { recorded->changes << c; } },
        std::move(options));
}
} // namespace

class TestDropdownButton : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Fonts decide the sizes measured here, and the language decides texts the tests compare,
        // such as "Blank" and "The field is required."
        loadKitFonts();
        Localization::instance().setLanguageCode(QStringLiteral("en"));
    }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void anOptionalChoiceOffersTheBlankEntryFirst_data()
    {
        QTest::addColumn<std::optional<QString>>("hint");
        QTest::addColumn<QString>("blankText");
        QTest::newRow("with a hint") << std::optional<QString>(QStringLiteral("Choose a city"))
                                     << QStringLiteral("Choose a city");
        // Without a hint the blank entry still needs a text, and takes the translated word for it.
        QTest::newRow("without a hint") << std::optional<QString>() << QStringLiteral("Blank");
    }
    void anOptionalChoiceOffersTheBlankEntryFirst()
    {
        QFETCH(std::optional<QString>, hint);
        QFETCH(QString, blankText);
        Window window;
        Recorded recorded;
        // The choice is not required, so two cities give three entries. Starting on Bergen keeps
        // the selected entry apart from both the blank one and the first city.
        auto *dropdown = window.add(
            cities(&recorded, { .labelText = QStringLiteral("City"), .hintText = hint },
                QStringLiteral("Bergen"), { QStringLiteral("Oslo"), QStringLiteral("Bergen") }));
        QVERIFY(window.show());
        dropdown->setFocus();
        key(Qt::Key_Return);
        QVERIFY(dropdown->isMenuOpen());
        QCOMPARE(shownEntries(dropdown->menu()),
            (QStringList { blankText, QStringLiteral("Oslo"), QStringLiteral("Bergen") }));
        // The selected item's entry takes the focus, never the blank one.
        QCOMPARE(QApplication::focusWidget(), entry(dropdown->menu(), QStringLiteral("Bergen")));
        QTest::mouseClick(entry(dropdown->menu(), blankText), Qt::LeftButton);
        // Choosing the blank entry is a change like any other: it is reported once, without a
        // value, and the face goes back to the hint's text and colour.
        QCOMPARE(recorded.changes, (QList<std::optional<City>> { std::nullopt }));
        QVERIFY(!dropdown->value());
        QCOMPARE(dropdown->face()->shownText(), blankText);
        QVERIFY(dropdown->face()->showsHintColour());
    }

    void aRequiredChoiceWithoutValueShowsItsLabelAndFailsValidation()
    {
        Window window;
        Recorded recorded;
        auto *dropdown = window.add(
            cities(&recorded, { .labelText = QStringLiteral("City *"), .isRequired = true }));
        QVERIFY(window.show());
        // With nothing chosen the label stands in the face where the value would be, so there is
        // no floating label to repeat it.
        QCOMPARE(dropdown->face()->shownText(), QStringLiteral("City *"));
        QVERIFY(!dropdown->face()->floatingLabel());
        QCOMPARE(dropdown->errorText(),
            std::optional<QString>(QStringLiteral("The field is required.")));
        QCOMPARE(dropdown->shownError(),
            std::optional<QString>(QStringLiteral("The field is required.")));

        dropdown->setFocus();
        key(Qt::Key_Space);
        // A required choice has no blank entry, so the first city opens the list.
        QCOMPARE(shownEntries(dropdown->menu()).first(), QStringLiteral("Oslo"));
        // With no value the first entry has the focus when the menu opens; one step down from Oslo
        // is Bergen, which Return then chooses.
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(dropdown->value(), std::optional<City>(QStringLiteral("Bergen")));
        // The chosen value clears the error and brings the floating label.
        QVERIFY(!dropdown->shownError());
        QCOMPARE(
            dropdown->face()->floatingLabel(), std::optional<QString>(QStringLiteral("City *")));
    }

    void aRequiredChoiceInErrorShowsTheFocusRingWhileFocused()
    {
        Window window;
        Recorded recorded;
        // Another field that can hold the focus, so the dropdown's outline can be read both
        // without the focus and with it.
        auto *before = window.add(new QLineEdit);
        auto *dropdown = window.add(
            cities(&recorded, { .labelText = QStringLiteral("Reason *"), .isRequired = true }));
        QVERIFY(window.show());
        before->setFocus();
        QVERIFY(dropdown->errorText());
        // The missing value colours the outline red before anyone has touched the field.
        QCOMPARE(outlineOf(dropdown->face()), FixedColors::destructiveRed);
        // Tabbed to, the face shows where the keyboard is; the error line
        // under it still says what is wrong.
        key(Qt::Key_Tab);
        QTRY_VERIFY(dropdown->face()->hasFocus());
        // The focus colour takes precedence over the error's, but the error itself remains.
        // Tabbing back brings the red outline again.
        QCOMPARE(outlineOf(dropdown->face()), themeColors().focusedBorder());
        QVERIFY(dropdown->shownError());
        key(Qt::Key_Backtab);
        QTRY_VERIFY(before->hasFocus());
        QCOMPARE(outlineOf(dropdown->face()), FixedColors::destructiveRed);
    }

    // A timeslot's label breaks before its hours and a count of deliveries
    // stands beside it: the face stayed one line high, its two lines ran up
    // under the floating label and out at the bottom.
    void aTimeslotsTwoLinesHaveTheirRoomBesideItsCount_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("a dialog's width") << 400;
        QTest::newRow("a narrow column") << 260;
    }
    void aTimeslotsTwoLinesHaveTheirRoomBesideItsCount()
    {
        QFETCH(int, width);
        DeliveryProviderMethodTimeslotResponseSchema slot;
        slot.deliveryProviderMethodTimeslotUid = QStringLiteral("slot-1");
        slot.name = QStringLiteral("Formiddag");
        slot.startTime = QStringLiteral("08:00");
        slot.endTime = QStringLiteral("12:00");
        slot.deliveryCount = 12;
        Window window;
        // The slot is selected by its own uid, so the face shows its name and hours from the
        // start, with the count as the trailing widget.
        auto *slots = window.add(timeslotDropdown(
            { .timeslots = { slot }, .selectedUid = slot.deliveryProviderMethodTimeslotUid }));
        slots->setFixedWidth(width);
        QVERIFY(window.show());
        DropdownCustomButtonWidget *face = slots->face();
        QTRY_VERIFY(face->trailing() && face->trailing()->isVisible());
        // The picture is thrown away; taking it makes the face paint before its height is read.
        face->grab();
        // The two lines as the painter sets them, between the face's paddings.
        const int lines = QFontMetrics(themeText().titleMedium.font())
                              .boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignLeft,
                                  QStringLiteral("Formiddag\n(08:00 - 12:00)"))
                              .height();
        // 24 pixels of the height are the paddings above and below. Lines of 40 pixels in all
        // would need a face at least 64 high.
        QVERIFY2(face->height() - 24 >= lines,
            qPrintable(QStringLiteral("%1 high for %2 of lines").arg(face->height()).arg(lines)));
        QCOMPARE(layoutFaults(slots), QStringList());
    }

    void aTrailingButtonStaysInsideTheFace()
    {
        Window window;
        auto *button = window.add(new GlobalDropdownButtonWithoutItems<City>({
            .value = QStringLiteral("Letto jakke herre"),
            .labelText = QStringLiteral("Product"),
            .itemLabel = [](const City &c) { return c; },
            .itemTrailingBuilder = [](const std::optional<City> &chosen) -> QWidget * {
                // The builder is also asked when nothing is chosen, and then gives no widget:
                // there is nothing to clear.
                if (!chosen)
                    return nullptr;
                auto *clear = new GlobalButtonIcon(
                    { .label = QStringLiteral("Clear"), .icon = KitIcon::close, .compact = true },
                    [] {});
                // Keeps the inner button out of the tab order, so the keyboard focus stays with
                // the face.
                clear->setFocusPolicy(Qt::NoFocus);
                return clear;
            },
        }));
        button->setFixedWidth(340);
        QVERIFY(window.show());
        QCOMPARE(layoutFaults(button), QStringList());
    }

    void theKeyboardOpensWalksChoosesAndCloses()
    {
        Window window;
        Recorded recorded;
        auto *dropdown
            = window.add(cities(&recorded, { .isRequired = true }, QStringLiteral("Oslo")));
        QVERIFY(window.show());
        dropdown->setFocus();
        // Down opens the menu as Return and Space do. The same press does not also move on: the
        // selected Oslo has the focus afterwards.
        key(Qt::Key_Down);
        QVERIFY(dropdown->isMenuOpen());
        QCOMPARE(QApplication::focusWidget(), entry(dropdown->menu(), QStringLiteral("Oslo")));
        // From Oslo the steps go to Bergen, to Oslo Syd, and then nowhere, so one step up is
        // Bergen. Were the list to run round, the third press would reach Oslo and the step up
        // would end on Oslo Syd.
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Down); // the last entry keeps the focus
        key(Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), entry(dropdown->menu(), QStringLiteral("Bergen")));
        key(Qt::Key_Return);
        QVERIFY(!dropdown->isMenuOpen());
        QCOMPARE(recorded.changes, (QList<std::optional<City>> { QStringLiteral("Bergen") }));
        // After a choice the focus returns to the face, so the next Return opens the menu again.
        QCOMPARE(QApplication::focusWidget(), dropdown->face());
        QCOMPARE(dropdown->face()->shownText(), QStringLiteral("Bergen"));

        key(Qt::Key_Return);
        QVERIFY(dropdown->isMenuOpen());
        key(Qt::Key_Escape);
        QVERIFY(!dropdown->isMenuOpen());
        QCOMPARE(QApplication::focusWidget(), dropdown->face());
        // Still the one change from before: Escape closes the menu without reporting anything.
        QCOMPARE(recorded.changes.size(), 1);
    }

    // A letter typed over the open entries goes to the next entry that
    // starts with it, round past the last; one no entry starts with stays.
    void aTypedLetterMovesToTheNextEntryStartingWithIt_data()
    {
        QTest::addColumn<QList<Qt::Key>>("typed");
        QTest::addColumn<QString>("focused");
        QTest::newRow("the first starting so")
            << QList<Qt::Key> { Qt::Key_B } << QStringLiteral("Bergen");
        QTest::newRow("either case") << QList<Qt::Key> { Qt::Key_T } << QStringLiteral("tromsø");
        // The search starts after the focused entry. From Oslo the letter O therefore leads to
        // Oslo Syd and does not stay where it is.
        QTest::newRow("from the focused entry on")
            << QList<Qt::Key> { Qt::Key_O } << QStringLiteral("Oslo Syd");
        // The first O reaches Oslo Syd. The second finds nothing in "tromsø", goes round to the
        // top and ends on Oslo.
        QTest::newRow("round past the last")
            << QList<Qt::Key> { Qt::Key_O, Qt::Key_O } << QStringLiteral("Oslo");
        // B moves to Bergen; X finds no entry and must neither move the focus nor drop it.
        QTest::newRow("none starting so")
            << QList<Qt::Key> { Qt::Key_B, Qt::Key_X } << QStringLiteral("Bergen");
    }
    void aTypedLetterMovesToTheNextEntryStartingWithIt()
    {
        QFETCH(QList<Qt::Key>, typed);
        QFETCH(QString, focused);
        Window window;
        Recorded recorded;
        auto *dropdown
            = window.add(cities(&recorded, { .isRequired = true }, QStringLiteral("Oslo"),
                { QStringLiteral("Oslo"), QStringLiteral("Bergen"), QStringLiteral("Oslo Syd"),
                    QStringLiteral("tromsø") }));
        QVERIFY(window.show());
        dropdown->setFocus();
        key(Qt::Key_Down);
        QVERIFY(dropdown->isMenuOpen());
        for (const Qt::Key each : typed)
            key(each);
        QCOMPARE(QApplication::focusWidget(), entry(dropdown->menu(), focused));
        key(Qt::Key_Return);
        QVERIFY(!dropdown->isMenuOpen());
        // In the row that comes round to Oslo the chosen entry is the one already selected. It is
        // reported all the same, as otherwise there would be no last change to read.
        QCOMPARE(recorded.changes.constLast(), std::optional<City>(focused));
    }

    void enterInTheSearchRowTakesTheExactOrTheOnlyContainingItem_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<QString>>("chosen");
        QTest::addColumn<QStringList>("shown");
        // Two entries contain "oslo", but one equals it apart from case, and the exact one wins
        // over the rule of the only match.
        QTest::newRow("exact, ignoring case")
            << QStringLiteral("oslo") << std::optional<QString>(QStringLiteral("Oslo"))
            << QStringList { QStringLiteral("Oslo"), QStringLiteral("Oslo Syd") };
        QTest::newRow("the only one containing it")
            << QStringLiteral("syd") << std::optional<QString>(QStringLiteral("Oslo Syd"))
            << QStringList { QStringLiteral("Oslo Syd") };
        // Both Oslo entries contain "o" and neither equals it, so Enter does not guess: nothing is
        // chosen and the menu stays open.
        QTest::newRow("several containing it")
            << QStringLiteral("o") << std::optional<QString>()
            << QStringList { QStringLiteral("Oslo"), QStringLiteral("Oslo Syd") };
        QTest::newRow("none containing it")
            << QStringLiteral("x") << std::optional<QString>() << QStringList {};
    }
    void enterInTheSearchRowTakesTheExactOrTheOnlyContainingItem()
    {
        QFETCH(QString, typed);
        QFETCH(std::optional<QString>, chosen);
        QFETCH(QStringList, shown);
        Window window;
        Recorded recorded;
        auto *dropdown = window.add(cities(
            &recorded, { .searchHintText = QStringLiteral("Search city"), .isSearchable = true }));
        QVERIFY(window.show());
        dropdown->setFocus();
        key(Qt::Key_Return);
        QVERIFY(dropdown->menu()->searchRow());
        // A searchable menu opens with the focus in its search row, so typing can begin at once.
        QCOMPARE(QApplication::focusWidget(), dropdown->menu()->searchRow());
        typeInto(QApplication::focusWidget(), typed);
        // The blank entry has no label and leaves once anything is typed.
        QCOMPARE(shownEntries(dropdown->menu()), shown);
        key(Qt::Key_Return);
        // The menu closes exactly when Enter found an entry to choose. Without one the value stays
        // empty and no change is recorded.
        QCOMPARE(dropdown->isMenuOpen(), !chosen.has_value());
        QCOMPARE(dropdown->value(), chosen);
        QCOMPARE(recorded.changes.size(), chosen ? 1 : 0);
    }

    void closingWithoutAChoiceEmptiesTheSearchRowAndReturnsTheFocus()
    {
        Window window;
        Recorded recorded;
        auto *dropdown = window.add(cities(&recorded, { .isSearchable = true }));
        auto *after = window.add(new QLineEdit);
        after->setAccessibleName(QStringLiteral("after"));
        QVERIFY(window.show());
        dropdown->setFocus();
        key(Qt::Key_Return);
        // "ber" leaves Bergen as the only entry, so the step down from the search row can lead to
        // no other.
        typeInto(dropdown->menu()->searchRow(), QStringLiteral("ber"));
        key(Qt::Key_Down); // from the search row into the entries
        QCOMPARE(QApplication::focusWidget(), entry(dropdown->menu(), QStringLiteral("Bergen")));
        key(Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), dropdown->face());
        key(Qt::Key_Return);
        QVERIFY(dropdown->menu()->searchRow()->text().isEmpty());
        // The blank entry and the three cities: the filter of the last opening is gone together
        // with its text.
        QCOMPARE(shownEntries(dropdown->menu()).size(), 4);

        // A press outside closes it too and chooses nothing.
        QTest::mouseClick(after, Qt::LeftButton);
        QVERIFY(!dropdown->isMenuOpen());
        QVERIFY(recorded.changes.isEmpty());
    }

    void aDisabledDropdownTakesNoFocusAndNeverOpens()
    {
        Window window;
        Recorded recorded;
        auto *dropdown = window.add(cities(&recorded, { .isDisabled = true }));
        QVERIFY(window.show());
        QCOMPARE(dropdown->face()->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(dropdown->face(), Qt::LeftButton);
        QVERIFY(!dropdown->isMenuOpen());
        // Opening it from code is refused as well, not only the click.
        dropdown->openMenu();
        QVERIFY(!dropdown->isMenuOpen());
        // The dimming is a graphics effect on the whole dropdown, not on the face alone.
        auto *dim = qobject_cast<QGraphicsOpacityEffect *>(dropdown->graphicsEffect());
        QVERIFY(dim);
        QCOMPARE(dim->opacity(), 0.8);
    }

    void openOnStartOpensOnlyWithTheFocus_data()
    {
        QTest::addColumn<bool>("autofocus");
        QTest::newRow("with autofocus") << true;
        QTest::newRow("without the focus") << false;
    }
    void openOnStartOpensOnlyWithTheFocus()
    {
        QFETCH(bool, autofocus);
        Window window;
        Recorded recorded;
        auto *first = window.add(new QLineEdit);
        auto *dropdown
            = window.add(cities(&recorded, { .autofocus = autofocus, .openOnStart = true }));
        // Gives the focus to another field before the window is shown. Only the dropdown with
        // autofocus takes it over, and only then may the menu open by itself.
        first->setFocus();
        QVERIFY(window.show());
        // Lets events still waiting run first, so that the row without focus does not pass merely
        // because an opening was still to come.
        QCoreApplication::processEvents();
        QCOMPARE(dropdown->isMenuOpen(), autofocus);
    }

    void theMenuStandsCentredUnderTheButton_data()
    {
        QTest::addColumn<int>("available");
        QTest::addColumn<std::optional<int>>("menuWidth");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("shift");
        // The menu takes the greater width, 300, and moves left by half of what it has over the
        // button: (300 - 200) / 2 = 50.
        QTest::newRow("wider menu") << 200 << std::optional<int>(300) << 300 << 50;
        // A menu is never narrower than its button here: of 400 and 300 it takes 400, and with
        // equal widths there is nothing to shift.
        QTest::newRow("wider button") << 400 << std::optional<int>(300) << 400 << 0;
        QTest::newRow("no menu width") << 200 << std::optional<int>() << 200 << 0;
    }
    void theMenuStandsCentredUnderTheButton()
    {
        QFETCH(int, available);
        QFETCH(std::optional<int>, menuWidth);
        QFETCH(int, width);
        QFETCH(int, shift);
        // The figures are checked on their own first, then on a real menu, which must have the
        // same width and offset.
        QCOMPARE(dropdownMenuSpan(available, menuWidth), (DropdownMenuSpan { width, shift }));

        Window window;
        Recorded recorded;
        auto *dropdown = cities(&recorded, { .menuWidth = menuWidth });
        dropdown->setFixedWidth(available);
        window.column->addWidget(dropdown, 0, Qt::AlignHCenter);
        QVERIFY(window.show());
        dropdown->openMenu();
        // The menu's position is compared in the root's coordinates, so the button's place is
        // mapped there first.
        const QPoint buttonAt = dropdown->face()->mapTo(&window.root, QPoint());
        QCOMPARE(dropdown->menu()->width(), width);
        QCOMPARE(dropdown->menu()->x(), buttonAt.x() - shift);
        QVERIFY(dropdown->menu()->y() > buttonAt.y());
    }

    void theOpenMenuFollowsItsButtonWhenTheWindowResizes()
    {
        Window window;
        Recorded recorded;
        auto *dropdown = cities(&recorded, {});
        dropdown->setFixedWidth(200);
        window.column->addWidget(dropdown, 0, Qt::AlignHCenter);
        QVERIFY(window.show());
        dropdown->openMenu();
        QVERIFY(dropdown->isMenuOpen());
        const int before = dropdown->face()->mapTo(&window.root, QPoint()).x();
        QCOMPARE(dropdown->menu()->x(), before);
        window.root.resize(900, 480);
        // The button is centred, so it moves by half of what the window gains: (900 - 640) / 2 =
        // 130. The menu must make the same move while it stays open.
        QTRY_COMPARE(dropdown->face()->mapTo(&window.root, QPoint()).x(), before + 130);
        QTRY_COMPARE(dropdown->menu()->x(), before + 130);
    }

    void theButtonWithoutItemsRunsItsOwnPicker()
    {
        Window window;
        int taps = 0;
        // No list is given, only onTap, which runs where the other dropdown would open its menu.
        auto *button = window.add(
            new GlobalDropdownButtonWithoutItems<City>({ .value = QStringLiteral("Bergen"),
                .labelText = QStringLiteral("City"),
                .itemLabel = [](const City &c) { return c; },
                .onTap = [&taps] { ++taps; } }));
        QVERIFY(window.show());
        QCOMPARE(button->face()->shownText(), QStringLiteral("Bergen"));
        button->setFocus();
        key(Qt::Key_Return);
        QTest::mouseClick(button->face(), Qt::LeftButton);
        // One tap from Return and one from the click: keyboard and mouse lead to the same
        // callback, each once.
        QCOMPARE(taps, 2);
        QVERIFY(button->face()->isFocused());
    }
};

ZADU_TEST(TestDropdownButton)
#include "test_dropdown_button.moc"
