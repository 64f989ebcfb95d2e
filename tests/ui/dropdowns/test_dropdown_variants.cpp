// The multi-select dropdown, the dropdown with a Save button and the
// ready-made dropdowns over given lists: what each offers and reports
// under real keys and clicks.

#include "dropdown_test_support.h"
#include "l10n/localizations.h"
#include "test_registry.h"
#include "ui/dropdowns/domain_dropdowns.h"
#include "ui/dropdowns/dropdown_with_save_button.h"
#include "ui/dropdowns/multi_select_dropdown_widget.h"
#include "ui/icons/kit_fonts.h"
#include "ui/widgets/global_button.h"

#include <QLabel>

using namespace dropdowns;

namespace {
// Puts each dropdown in a test window, drives it with simulated keys and mouse clicks, and checks
// the entries, face texts, focus and callback values that result. The callbacks write into locals
// of the test, so a test can compare the whole history of reports and not just the final state.
// Key presses go to whatever holds the focus, so their order matters: the dropdown is focused
// first, Return opens its menu, and later keys act on the menu. Each class switches the shared
// localization to English for its expected texts and to Norwegian when it ends.
const QStringList kColours { QStringLiteral("Red"), QStringLiteral("Green"),
    QStringLiteral("Blue") };

// Reads the entries through the menu itself, so a blank entry or an excluded item shows up in the
// result just as a user would see it. The list is taken before the menu closes, and the dropdown
// is left closed for the checks that follow.
template <class T> QStringList entriesOf(GlobalDropDownButtonWidget<T> *dropdown)
{
    dropdown->openMenu();
    const QStringList shown = shownEntries(dropdown->menu());
    dropdown->closeMenu();
    return shown;
}
} // namespace

// Covers the selection of several items: the order of the chips, what onChanged receives, and how
// the search and the selection stay independent.
class TestMultiSelectDropdown : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        loadKitFonts();
        // The expected texts are English, and the localization is one shared instance, so the
        // language is set before the first test runs.
        Localization::instance().setLanguageCode(QStringLiteral("en"));
    }
    // Without this, the English setting would carry over to whatever runs next in the same
    // process.
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    // The chips follow the order of ticking, not the order of the list: Green is ticked before Red
    // and stays first, although Red comes first in kColours.
    void tickingAndUntickingKeepsTheOrderAndReportsEachChange()
    {
        Window window;
        QList<QStringList> reported;
        auto *colours = window.add(new MultiSelectDropdownWidget<QString>({ .items = kColours,
            .initialSelection = {},
            .itemLabel = [](const QString &c) { return c; },
            .onChanged = [&](const QList<QString> &chosen) { reported << chosen; },
            .searchHintText = QStringLiteral("Search colours") }));
        QVERIFY(window.show());
        QVERIFY(colours->chipTexts().isEmpty());
        colours->setFocus();
        key(Qt::Key_Return);
        // Opening the menu moves the focus to the search row, so the arrow keys below start from
        // there: the first Down reaches Red, the second Green.
        QCOMPARE(QApplication::focusWidget(), colours->menu()->searchRow());
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        // With an entry highlighted, Space ticks it instead of being typed into the search.
        key(Qt::Key_Space); // Green
        key(Qt::Key_Up);
        key(Qt::Key_Return); // Red; the menu stays open
        QVERIFY(colours->isMenuOpen());
        QCOMPARE(
            colours->chipTexts(), (QStringList { QStringLiteral("Green"), QStringLiteral("Red") }));
        // Each report carries the whole selection and not just the item that changed, so the
        // second one holds both Green and Red.
        QCOMPARE(reported,
            (QList<QStringList> {
                { QStringLiteral("Green") }, { QStringLiteral("Green"), QStringLiteral("Red") } }));

        // A click on a ticked entry unticks it. The menu is still open from the key presses, so
        // both entries can be clicked without reopening it.
        QTest::mouseClick(entry(colours->menu(), QStringLiteral("Green")), Qt::LeftButton);
        QTest::mouseClick(entry(colours->menu(), QStringLiteral("Red")), Qt::LeftButton);
        QVERIFY(colours->chipTexts().isEmpty());
        // Unticking the last item is reported too, as an empty list.
        QCOMPARE(reported.last(), QStringList {});
    }

    // The counter shows that neither the initial selection nor a search counts as a change by the
    // user.
    void theSearchNarrowsTheEntriesButNotTheSelection()
    {
        Window window;
        int changes = 0;
        auto *colours = window.add(new MultiSelectDropdownWidget<QString>({ .items = kColours,
            .initialSelection = { QStringLiteral("Blue") },
            .itemLabel = [](const QString &c) { return c; },
            .onChanged = [&](const QList<QString> &) { ++changes; } }));
        QVERIFY(window.show());
        QCOMPARE(colours->chipTexts(), QStringList { QStringLiteral("Blue") });
        colours->openMenu();
        // The search ignores case and matches inside a word: "re" finds Red at its start and Green
        // in its middle, while Blue drops out.
        typeInto(colours->menu()->searchRow(), QStringLiteral("re"));
        QCOMPARE(shownEntries(colours->menu()),
            (QStringList { QStringLiteral("Red"), QStringLiteral("Green") }));
        QCOMPARE(changes, 0);
        // Escape closes the menu, and reopening starts with an empty search and all three entries.
        key(Qt::Key_Escape);
        colours->openMenu();
        QVERIFY(colours->menu()->searchRow()->text().isEmpty());
        QCOMPARE(shownEntries(colours->menu()).size(), 3);
        // Blue was hidden by the search and must still be ticked once it is shown again.
        QVERIFY(entry(colours->menu(), QStringLiteral("Blue"))->isChecked());
    }
};

// Covers the wrapper that adds a Save button to a dropdown made by the caller, including where the
// focus goes and how often onCanSaveChanged is called.
class TestDropdownWithSave : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        loadKitFonts();
        Localization::instance().setLanguageCode(QStringLiteral("en"));
    }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void onlyASavableChoiceShowsTheButtonAndSavingHidesIt()
    {
        Window window;
        QList<bool> told;
        QStringList saved;
        GlobalDropDownButtonWidget<QString> *inner = nullptr;
        // The wrapper hands its own change handler to the builder, and the inner dropdown must
        // take it as onChanged, or the wrapper would never learn of a choice. The builder also
        // keeps a pointer to the inner dropdown so that the test can focus it.
        auto *wrapped = window.add(new DropdownWithSaveButton<QString>(
            { .dropdownBuilder =
                    [&](DropdownWithSaveButton<QString>::ChangeHandler onChanged) {
                        inner = new GlobalDropDownButtonWidget<QString>(
                            { .items = kColours,
                                .itemLabel = [](const QString &c) { return c; },
                                .value = QStringLiteral("Red"),
                                .onChanged = onChanged },
                            { .labelText = QStringLiteral("Colour"), .isRequired = true });
                        return inner;
                    },
                .canSave
                = [](const std::optional<QString> &c) { return c && *c != QStringLiteral("Red"); },
                .onSave = [&](const QString &c) { saved << c; },
                .onCanSaveChanged = [&](bool can) { told << can; } }));
        QVERIFY(window.show());
        QVERIFY(!wrapped->saveButton());

        inner->setFocus();
        // The first Return opens the menu and the second picks the highlighted entry, which is the
        // current value Red. canSave refuses Red, so no button appears and the focus goes back to
        // the face.
        key(Qt::Key_Return);
        key(Qt::Key_Return); // Red again: may not be saved
        QVERIFY(!wrapped->saveButton());
        QCOMPARE(QApplication::focusWidget(), inner->face());

        key(Qt::Key_Return);
        key(Qt::Key_Down);
        key(Qt::Key_Return); // Green
        QVERIFY(wrapped->saveButton());
        QVERIFY(wrapped->saveButton()->isVisible());
        // The focus moves to the new button, so the next key press reaches it without a Tab.
        QCOMPARE(QApplication::focusWidget(), wrapped->saveButton());
        // One false was told before Green was picked, then one true.
        QCOMPARE(told, (QList<bool> { false, true }));

        key(Qt::Key_Return, Qt::ControlModifier); // the form's submit shortcut
        QCOMPARE(saved, QStringList { QStringLiteral("Green") });
        QVERIFY(!wrapped->saveButton());
        // The button is gone after the save, so a repeated shortcut must not save Green twice, and
        // hiding the button adds no further call to onCanSaveChanged.
        key(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(saved.size(), 1);
        QCOMPARE(told.size(), 2);
    }
};

// Covers the functions that build a dropdown for one kind of record: sorting, labels,
// preselection, blank entries and the limits for a search row.
class TestDomainDropdowns : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        loadKitFonts();
        Localization::instance().setLanguageCode(QStringLiteral("en"));
    }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    // Six stores less two leave four entries and no search; seven less one leave six entries and a
    // search.
    void searchRowsAppearPastTheirCounts_data()
    {
        QTest::addColumn<int>("stores");
        QTest::addColumn<int>("excluded");
        QTest::addColumn<bool>("searchable");
        QTest::addColumn<int>("shown");
        QTest::newRow("six, two excluded") << 6 << 2 << false << 4;
        QTest::newRow("seven, one excluded") << 7 << 1 << true << 6;
    }
    void searchRowsAppearPastTheirCounts()
    {
        QFETCH(int, stores);
        QFETCH(int, excluded);
        QFETCH(bool, searchable);
        QFETCH(int, shown);
        QList<Store> list;
        QList<QString> excludedUids;
        for (int i = 0; i < stores; ++i) {
            Store s;
            s.storeUid = QStringLiteral("s%1").arg(i);
            s.name = QStringLiteral("Store %1").arg(i);
            list << s;
            // Excludes the first stores of the list: with two excluded, s0 and s1 go and s2 to s5
            // remain.
            if (i < excluded)
                excludedUids << s.storeUid;
        }
        Window window;
        auto *dropdown = window.add(storeDropdown({ .stores = list,
            .excludedUids = excludedUids,
            .labelText = QStringLiteral("Store") }));
        QVERIFY(window.show());
        QCOMPARE(dropdown->options().isSearchable, searchable);
        // A blank entry would raise the count by one, giving five instead of four in the first
        // row.
        QCOMPARE(entriesOf(dropdown).size(), shown); // required: no blank entry
        QCOMPARE(dropdown->face()->shownText(), QStringLiteral("Store *"));
    }

    // The two rows sit on either side of the limit: nine accesses have no search row, ten have
    // one.
    void warehouseAccessesSearchPastNine_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("searchable");
        QTest::newRow("nine") << 9 << false;
        QTest::newRow("ten") << 10 << true;
    }
    void warehouseAccessesSearchPastNine()
    {
        QFETCH(int, count);
        QFETCH(bool, searchable);
        // The list is created with count default records, so the loop can assign by index instead
        // of appending.
        QList<WarehouseAccess> accesses(count);
        for (int i = 0; i < count; ++i) {
            accesses[i].warehouseUid = QString::number(i);
            accesses[i].warehouseName = QStringLiteral("W%1").arg(i);
        }
        Window window;
        auto *dropdown = window.add(warehouseAccessDropdown({ .accesses = accesses }));
        QVERIFY(window.show());
        dropdown->openMenu();
        // Without a search the menu has no search row and returns null, which is why the
        // placeholder is read under the condition below.
        QCOMPARE(dropdown->menu()->searchRow() != nullptr, searchable);
        if (searchable)
            QCOMPARE(dropdown->menu()->searchRow()->placeholderText(),
                QStringLiteral("Search for stock"));
    }

    // The given order C, A, B becomes A, B, C, so the labels read Wrong size, Changed mind,
    // Broken. The preselected B moves from third place to second and is still found, because it is
    // looked up by code and not by position.
    void reasonsShowSortedByCodeAndPreselectByCode()
    {
        const QList<Reason> given { { QStringLiteral("C"), QStringLiteral("Broken") },
            { QStringLiteral("A"), QStringLiteral("Wrong size") },
            { QStringLiteral("B"), QStringLiteral("Changed mind") } };
        Window window;
        auto *dropdown
            = window.add(reasonDropdown({ .reasons = given, .selectedCode = QStringLiteral("B") }));
        QVERIFY(window.show());
        QCOMPARE(dropdown->itemLabels(),
            (QStringList { QStringLiteral("Wrong size"), QStringLiteral("Changed mind"),
                QStringLiteral("Broken") }));
        QCOMPARE(dropdown->value()->code, QStringLiteral("B"));
        QCOMPARE(given.first().code, QStringLiteral("C")); // the caller's list is left alone
        QCOMPARE(dropdown->face()->floatingLabel(),
            std::optional<QString>(QStringLiteral("Return reason *")));
    }

    // Two slots with the same name and times differ in uid and delivery count. The blank entry
    // comes first, so the first slot is at index 1.
    void timeslotsOfferTheBlankEntryAndCountTheirDeliveries()
    {
        DeliveryProviderMethodTimeslotResponseSchema one;
        one.deliveryProviderMethodTimeslotUid = QStringLiteral("t1");
        one.name = QStringLiteral("Morning");
        one.startTime = QStringLiteral("08:00");
        one.endTime = QStringLiteral("12:00");
        one.deliveryCount = 1;
        auto none = one;
        none.deliveryProviderMethodTimeslotUid = QStringLiteral("t2");
        none.deliveryCount = 0;
        Window window;
        auto *dropdown = window.add(timeslotDropdown({ .timeslots = { one, none } }));
        QVERIFY(window.show());
        const QStringList entries = entriesOf(dropdown);
        QCOMPARE(entries.first(), QStringLiteral("Select timeslot"));
        QCOMPARE(entries.at(1), QStringLiteral("Morning \n(08:00 - 12:00)"));
        // One takes the singular; zero takes the plural.
        QCOMPARE(deliveryCountText(1), QStringLiteral("1 delivery"));
        QCOMPARE(deliveryCountText(0), QStringLiteral("0 deliveries"));
    }

    // The window is never shown here: items, values and face texts can be read as soon as the
    // dropdown exists.
    void itemsAreShownAsTheirKindIs()
    {
        StoreAddress address;
        address.address = QStringLiteral("Storgata 1");
        address.postalCode = QStringLiteral("0155");
        address.city = QStringLiteral("Oslo");
        QCOMPARE(storeAddressLabel(address), QStringLiteral("Storgata 1, 0155, Oslo"));

        Window window;
        auto *priorities = window.add(servicePriorityDropdown({}));
        QCOMPARE(priorities->items(),
            (QList<PriorityENUM> { PriorityENUM::none, PriorityENUM::low, PriorityENUM::high,
                PriorityENUM::highest }));

        DeliveryProviderWithMethod post;
        post.provider.name = QStringLiteral("Posten");
        post.method.name = QStringLiteral("Pakke");
        post.method.deliveryProviderMethodUid = QStringLiteral("m1");
        // Both entries share one provider, so the selection has to go by the method's uid; the
        // provider alone could not tell them apart.
        auto pickup = post;
        pickup.method.name = QStringLiteral("Hent");
        pickup.method.deliveryProviderMethodUid = QStringLiteral("m2");
        auto *byMethod = window.add(deliveryProviderDropdown(
            { .providers = { post, pickup }, .selectedMethodUid = QStringLiteral("m2") }));
        QCOMPARE(byMethod->face()->shownText(), QStringLiteral("Posten - Hent"));
        auto *unchosen = window.add(deliveryProviderDropdown({ .providers = { post, pickup } }));
        // With two methods and no selected uid nothing is picked for the user, and the face shows
        // the hint with the mark of a required field.
        QVERIFY(!unchosen->value());
        QCOMPARE(unchosen->face()->shownText(), QStringLiteral("Select delivery method *"));
    }
};

// The classes above use Q_OBJECT inside a .cpp file, so the moc output is included at the end,
// after their definitions.
ZADU_TEST(TestMultiSelectDropdown)
ZADU_TEST(TestDropdownWithSave)
ZADU_TEST(TestDomainDropdowns)
#include "test_dropdown_variants.moc"
