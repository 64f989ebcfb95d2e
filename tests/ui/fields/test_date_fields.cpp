// The date field's three boxes under real key clicks (with "now" fixed in
// 2026), its check over the whole date, the calendar and the date form field.

#include "field_harness.h"
#include "fixed_clock.h"
#include "test_registry.h"
#include "ui/fields/global_calendar_widget.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/fields/global_date_form_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/widgets/kit_icon_button.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>

using namespace fields;

namespace {
// The days counts expected further down are measured from this day: 31 March reads "+13 days" and
// 16 March "-2 days". Moving it changes those texts, the day the calendar opens on and the century
// filled into short years.
const QDateTime kNow(QDate(2026, 3, 18), QTime(10, 0));

// Puts the date field between two buttons so that focus can enter it from either side, and keeps
// each report in order. The widgets belong to the harness window, so the plain pointers stay good
// as long as the form does. The callback holds this form's address, so a form must stay where it
// was built.
struct DateForm {
    Harness harness;
    QPushButton *before = nullptr;
    GlobalDateFieldWidget *field = nullptr;
    QList<std::optional<QDate>> reports;

    explicit DateForm(GlobalDateFieldWidget::Args args)
    {
        before = harness.add(new QPushButton(QStringLiteral("Before")));
        // Set before the arguments are moved into the field, and in place of any onChanged the
        // test passed in: a test reads reports instead of giving its own callback.
        args.onChanged = [this](std::optional<QDate> d) { reports << d; };
        field = harness.add(new GlobalDateFieldWidget(std::move(args)));
        harness.add(new QPushButton(QStringLiteral("After")));
    }
    // The editor inside the box is what takes the focus and the keys, so focus checks compare
    // against it and not against the box around it.
    QWidget *day() const { return field->dayBox()->editor(); }
    QWidget *month() const { return field->monthBox()->editor(); }
    QWidget *year() const { return field->yearBox()->editor(); }
};
} // namespace

// The slots run one by one on the same object, so the English texts hold for all of them, while
// the clock is set anew around each. A form is a local of its slot and is gone before cleanup
// runs.
class TestDateField : public QObject {
    Q_OBJECT
    EnglishCatalogue english;

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so the clock is
    // in place before a field is built.
    void init() { Clock::setInstance(std::make_unique<FixedClock>(kNow)); }
    void cleanup() { Clock::setInstance(nullptr); }

    // A single 3 could still become 30 or 31, so the focus waits for a second digit. The value
    // text already pads it to 03 and keeps blanks for the empty parts. Two digits move on to the
    // next box, and with the year still empty nothing is reported.
    void oneDigitStaysTwoMoveOn()
    {
        DateForm form({ .labelText = QStringLiteral("Due") });
        QVERIFY(form.harness.show());
        form.day()->setFocus();
        typeKeys(QStringLiteral("3"));
        QCOMPARE(form.field->currentValueText(), QStringLiteral("03.  .    "));
        QCOMPARE(focused(), form.day());
        typeKeys(QStringLiteral("1"));
        QCOMPARE(focused(), form.month());
        typeKeys(QStringLiteral("12"));
        QCOMPARE(focused(), form.year());
        QVERIFY(form.reports.isEmpty());
    }

    // The year 24 is taken as 2024 while typing, but the box keeps the two typed digits until
    // Enter. Enter then writes out the year and submits the date.
    void twoYearDigitsReportTheCenturyAndEnterWritesItOut()
    {
        std::optional<QDate> submitted;
        DateForm form({ .labelText = QStringLiteral("Due"),
            .onDateSubmitted = [&](std::optional<QDate> d) { submitted = d; } });
        QVERIFY(form.harness.show());
        form.day()->setFocus();
        // The keys go to whichever widget has the focus at each character, so 05 fills the day and
        // 03 the month without any setFocus between them.
        typeKeys(QStringLiteral("0503"));
        typeKeys(QStringLiteral("24"));
        QCOMPARE(form.reports.last(), std::optional<QDate>(QDate(2024, 3, 5)));
        // Counted before Enter, so the last check shows that writing out 2024 in the box is not
        // reported as another change.
        const int reports = int(form.reports.size());
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(form.field->yearBox()->text(), QStringLiteral("2024"));
        QCOMPARE(submitted, std::optional<QDate>(QDate(2024, 3, 5)));
        QCOMPARE(form.reports.size(), reports);
    }

    // Every key in the year box gives a full date, as the digits still to come are filled from the
    // front of 2026: 2 becomes 2022, 20 becomes 2020, 202 becomes 2202, and 2024 stands as typed.
    // The whole list is compared, so a doubled or dropped report fails too.
    void everyYearKeyReportsOnce()
    {
        DateForm form({ .labelText = QStringLiteral("Due") });
        QVERIFY(form.harness.show());
        form.day()->setFocus();
        typeKeys(QStringLiteral("0503"));
        typeKeys(QStringLiteral("2024"));
        const QList<std::optional<QDate>> expected { QDate(2022, 3, 5), QDate(2020, 3, 5),
            QDate(2202, 3, 5), QDate(2024, 3, 5) };
        QCOMPARE(form.reports, expected);
    }

    // A half-emptied date is neither a date nor blank, so clearing the day and then the month
    // stays silent. Clearing the year leaves all three empty and gives a single report of no date.
    // The value text then reads 00.00.0000, not an empty string.
    void emptyingReportsNoneOnlyOnceAllBoxesAreEmpty()
    {
        DateForm form({ .labelText = QStringLiteral("Due"), .initialDate = QDate(2025, 6, 7) });
        QVERIFY(form.harness.show());
        form.day()->setFocus();
        QTest::keyClick(focused(), Qt::Key_Backspace); // the box's text is selected
        QVERIFY(form.reports.isEmpty());
        form.month()->setFocus();
        QTest::keyClick(focused(), Qt::Key_Backspace);
        QVERIFY(form.reports.isEmpty());
        form.year()->setFocus();
        QTest::keyClick(focused(), Qt::Key_Backspace);
        QCOMPARE(form.field->currentValueText(), QStringLiteral("00.00.0000"));
        QCOMPARE(form.reports, (QList<std::optional<QDate>> { std::nullopt }));
    }

    // The error and the report are separate results: 28.02.2026 is a real date outside the limits,
    // so it has an error and is still reported, while 31.02.2025 is no date at all and reports
    // none. Both limits belong to the range, as the rows for 1 and 31 March show.
    void wholeDateCheck_data()
    {
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("reported");
        QTest::newRow("no such day")
            << false << QStringLiteral("31022025") << QStringLiteral("Invalid date.") << false;
        QTest::newRow("first date itself")
            << false << QStringLiteral("01032026") << QString() << true;
        QTest::newRow("last date itself")
            << false << QStringLiteral("31032026") << QString() << true;
        QTest::newRow("before the first")
            << false << QStringLiteral("28022026")
            << QStringLiteral("The earliest the date can be is 01.03.2026") << true;
        QTest::newRow("after the last")
            << false << QStringLiteral("01042026")
            << QStringLiteral("The date can be 31.03.2026 at the latest") << true;
    }
    void wholeDateCheck()
    {
        QFETCH(bool, required);
        QFETCH(QString, keys);
        QFETCH(QString, error);
        QFETCH(bool, reported);
        // Designated initialisers must follow the order in which Args declares its members, so a
        // new argument has to be put in at its place in that order.
        DateForm form({ .isRequired = required,
            .labelText = QStringLiteral("Due"),
            .firstDate = QDate(2026, 3, 1),
            .lastDate = QDate(2026, 3, 31) });
        QVERIFY(form.harness.show());
        form.day()->setFocus();
        typeKeys(keys);
        QCOMPARE(form.field->shownError().value_or(QString()), error);
        // The emptiness test must come first, since last() may not be called on an empty list.
        // Only the last report counts, because a year typed key by key can report other dates on
        // the way.
        QCOMPARE(!form.reports.isEmpty() && form.reports.last().has_value(), reported);
    }

    // These two fields are never shown or focused: errorText() gives the verdict on the current
    // content without any typing. A blank required field gets the same text as an impossible date.
    void blankIsValidOnlyWhenOptional()
    {
        GlobalDateFieldWidget required({ .isRequired = true, .labelText = QStringLiteral("Due") });
        QCOMPARE(required.errorText().value_or(QString()), QStringLiteral("Invalid date."));
        GlobalDateFieldWidget optional({ .labelText = QStringLiteral("Due") });
        QCOMPARE(optional.errorText(), ValidationResult());
    }

    void lettersAreRefused()
    {
        DateForm form({ .labelText = QStringLiteral("Due") });
        QVERIFY(form.harness.show());
        form.day()->setFocus();
        typeKeys(QStringLiteral("1x"));
        // The box gives its raw text, a bare 1, whereas currentValueText() would pad the day to
        // two digits.
        QCOMPARE(form.field->dayBox()->text(), QStringLiteral("1"));
    }

    // Whichever way the focus comes in, it lands on the day: Shift+Tab from below would otherwise
    // reach the year first, and a click on the year is led to the day as well. The redirect must
    // depend on where the focus came from, or the month and year could never be reached from
    // within.
    void enteringFromOutsideStartsAtTheDay()
    {
        DateForm form({ .labelText = QStringLiteral("Due") });
        QVERIFY(form.harness.show());
        // Children are found in the order they were added, so the last button is the one the form
        // adds after the field.
        auto *after = form.harness.window->findChildren<QPushButton *>().last();
        after->setFocus();
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), form.day());
        form.before->setFocus();
        QTest::mouseClick(form.year(), Qt::LeftButton);
        QCOMPARE(focused(), form.day());
        QVERIFY(form.field->hasFieldFocus());
        // Inside the field the boxes are free to take the focus.
        form.month()->setFocus();
        QCOMPARE(focused(), form.month());
    }

    // A box shows its part marked only while it holds the focus: a field
    // drawn without the focus (the rows of a list are pictures of fields)
    // read as three chosen parts. The focused box still has its part marked,
    // so the first key replaces it.
    void onlyTheFocusedBoxMarksItsPart()
    {
        DateForm form({ .labelText = QStringLiteral("Due"), .initialDate = QDate(2026, 6, 1) });
        QVERIFY(form.harness.show());
        form.before->setFocus();
        QCOMPARE(focused(), form.before);
        // Collects the selected text of the boxes from day to year. An editor that is no QLineEdit
        // would be passed over silently, so the later check for 15 also shows that the lookup
        // works and that the empty lists before it mean something.
        const auto marked = [&form] {
            QStringList out;
            for (QWidget *box : { form.day(), form.month(), form.year() }) {
                const auto *line = qobject_cast<QLineEdit *>(box);
                if (line && line->hasSelectedText())
                    out << line->selectedText();
            }
            return out;
        };
        QCOMPARE(marked(), QStringList());
        // Shown anew in place, as a list row shows the next price.
        form.field->showDate(QDate(2026, 7, 15));
        QCOMPARE(marked(), QStringList());
        QTest::keyClick(form.before, Qt::Key_Tab);
        QCOMPARE(focused(), form.day());
        QCOMPARE(marked(), QStringList { QStringLiteral("15") });
        typeKeys(QStringLiteral("2"));
        // The 2 has replaced the marked 15 instead of being added to it, and the month and year
        // set by showDate() are untouched.
        QCOMPARE(form.field->currentValueText(), QStringLiteral("02.07.2026"));
    }

    void calendarOpensOnTodayWhenBlank()
    {
        DateForm form({ .showDatePicker = true, .labelText = QStringLiteral("Due") });
        QVERIFY(form.harness.show());
        QVERIFY(form.field->calendarButton());
        // Without a focus policy the button leaves the focus where it was when clicked, and Tab
        // passes it by.
        QCOMPARE(form.field->calendarButton()->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(form.field->calendarButton(), Qt::LeftButton);
        GlobalCalendarDialog *dialog = nullptr;
        // The search is repeated until the dialog turns up or the wait runs out. It starts from
        // the window, so the dialog must stay a descendant of it to be found.
        QTRY_VERIFY((dialog = form.harness.window->findChild<GlobalCalendarDialog *>()));
        GlobalCalendarWidget *calendar = dialog->calendar();
        QCOMPARE(calendar->selectedDate(), kNow.date());
        QVERIFY(calendar->firstSelectable() <= kNow.date());
        // A later day, confirmed: shown in the boxes and reported.
        calendar->grid()->setSelectedDate(QDate(2026, 3, 20));
        auto *ok = keys_ok(dialog);
        QVERIFY(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        QTRY_COMPARE(form.field->currentValueText(), QStringLiteral("20.03.2026"));
        QCOMPARE(form.reports.last(), std::optional<QDate>(QDate(2026, 3, 20)));
    }

private:
    // Kept out of the slots section, as Qt Test would otherwise try to run it as a test. It goes
    // by the English accessible name and gives null when no widget has it.
    static QWidget *keys_ok(QWidget *dialog)
    {
        for (QWidget *w : dialog->findChildren<QWidget *>()) {
            if (w->accessibleName() == QStringLiteral("OK"))
                return w;
        }
        return nullptr;
    }
};
ZADU_TEST(TestDateField)

class TestCalendar : public QObject {
    Q_OBJECT
    EnglishCatalogue english;

private Q_SLOTS:
    // OK without any selection hands back 4 May, the initial date, and Cancel hands back no date.
    // Two separate loops fix the order of the clicks, and so the order of the expected list.
    void okWithoutATapGivesTheInitialDateAndCancelNothing()
    {
        QList<std::optional<QDate>> closed;
        GlobalCalendarWidget calendar({ .initialDate = QDate(2026, 5, 4) });
        connect(&calendar, &GlobalCalendarWidget::closed, this,
            [&](std::optional<QDate> d) { closed << d; });
        for (QWidget *w : calendar.findChildren<QWidget *>()) {
            if (w->accessibleName() == QStringLiteral("OK"))
                QTest::mouseClick(w, Qt::LeftButton);
        }
        for (QWidget *w : calendar.findChildren<QWidget *>()) {
            if (w->accessibleName() == QStringLiteral("Cancel"))
                QTest::mouseClick(w, Qt::LeftButton);
        }
        QCOMPARE(closed, (QList<std::optional<QDate>> { QDate(2026, 5, 4), std::nullopt }));
    }

    // The view date is the first of the month shown, so 15 December turns to 1 January 2027 with
    // Right, and two Lefts from there give 1 November 2026. The grid's own page must turn along
    // with it.
    void arrowsTurnTheMonthAcrossTheYear()
    {
        Harness harness;
        auto *calendar
            = harness.add(new GlobalCalendarWidget({ .initialDate = QDate(2026, 12, 15) }));
        QVERIFY(harness.show());
        // The keys below go to the focus widget, so the test first waits until the focus is on the
        // grid or on something inside it.
        QTRY_VERIFY(calendar->grid()->isAncestorOf(focused()) || focused() == calendar->grid());
        QTest::keyClick(focused(), Qt::Key_Right);
        QCOMPARE(calendar->viewDate(), QDate(2027, 1, 1));
        QCOMPARE(calendar->grid()->yearShown(), 2027);
        QCOMPARE(calendar->grid()->monthShown(), 1);
        QTest::keyClick(focused(), Qt::Key_Left);
        QTest::keyClick(focused(), Qt::Key_Left);
        QCOMPARE(calendar->viewDate(), QDate(2026, 11, 1));
    }

    // From 2026 the limits lie five years to each side, both on 1 January, so of 2031 only the
    // first day can be chosen.
    void withoutFirstDateFiveYearsBackAreOffered()
    {
        GlobalCalendarWidget calendar({ .initialDate = QDate(2026, 6, 1) });
        QCOMPARE(calendar.grid()->minimumDate(), QDate(2021, 1, 1));
        QCOMPARE(calendar.grid()->maximumDate(), QDate(2031, 1, 1));
    }
};
ZADU_TEST(TestCalendar)

class TestDateFormField : public QObject {
    Q_OBJECT
    EnglishCatalogue english;

private Q_SLOTS:
    void init() { Clock::setInstance(std::make_unique<FixedClock>(kNow)); }
    void cleanup() { Clock::setInstance(nullptr); }

    // The last date itself is submitted on Enter, while 1 April leaves the list at one entry and
    // brings the out-of-range text. The days label follows the text without Enter.
    void submitTakesDatesUpToTheLastOnly()
    {
        Harness harness;
        QList<QDate> submitted;
        auto *field = harness.add(
            new GlobalDateFormFieldWidget({ .invalidFormatText = QStringLiteral("Bad"),
                .outOfRangeText = QStringLiteral("Out"),
                .labelText = QStringLiteral("Due"),
                .firstDate = QDate(2026, 3, 1),
                .lastDate = QDate(2026, 3, 31),
                .onDateSubmitted = [&](QDate d) { submitted << d; } }));
        QVERIFY(harness.show());
        auto *edit = field->field()->lineEdit();
        edit->setFocus();
        // Selecting everything first makes the keys replace the old date. The text is built with
        // the field's own format and the English locale, to match the catalogue in use.
        const auto write = [&](QDate d) {
            edit->selectAll();
            QTest::keyClicks(edit,
                QLocale(QStringLiteral("en")).toString(d, GlobalDateFormFieldWidget::dateFormat()));
        };
        write(QDate(2026, 3, 31));
        QCOMPARE(field->daysLabelText(), QStringLiteral("+13 days"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(submitted, QList<QDate> { QDate(2026, 3, 31) });
        write(QDate(2026, 4, 1));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(submitted.size(), 1);
        QCOMPARE(field->errorText().value_or(QString()), QStringLiteral("Out"));
        write(QDate(2026, 3, 16));
        QCOMPARE(field->daysLabelText(), QStringLiteral("-2 days"));
    }

    // The initial date equals the fixed today, hence +0, and setting it is not reported: the only
    // change listed comes from Backspace. An empty text fails as a bad format, not as out of
    // range, and has no days to count.
    void clearedTextHasNoDaysAndFailsTheFormat()
    {
        Harness harness;
        QList<std::optional<QDate>> changes;
        auto *field = harness.add(
            new GlobalDateFormFieldWidget({ .invalidFormatText = QStringLiteral("Bad"),
                .outOfRangeText = QStringLiteral("Out"),
                .labelText = QStringLiteral("Due"),
                .firstDate = QDate(2026, 1, 1),
                .initialDate = QDate(2026, 3, 18),
                .lastDate = QDate(2026, 12, 31),
                .onChanged = [&](std::optional<QDate> d) { changes << d; } }));
        QVERIFY(harness.show());
        QCOMPARE(field->daysLabelText(), QStringLiteral("+0 days"));
        auto *edit = field->field()->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(changes, (QList<std::optional<QDate>> { std::nullopt }));
        QCOMPARE(field->daysLabelText(), QString());
        QCOMPARE(field->errorText().value_or(QString()), QStringLiteral("Bad"));
    }
};
ZADU_TEST(TestDateFormField)

#include "test_date_fields.moc"
