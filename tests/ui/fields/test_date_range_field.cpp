// The date range field under real keys, with "now" fixed on Wednesday
// 18 March 2026: choosing intervals from the dropdown, the custom row of two
// date fields and the ranges they report, the limits each date puts on the
// other, and the arrows between the dropdown and the date row. The owner
// stores every reported range and hands it back, as a screen does.

#include "field_harness.h"
#include "fixed_clock.h"
#include "test_registry.h"
#include "ui/dropdowns/dropdown_menu.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/fields/global_date_range_field_widget.h"
#include "ui/fields/global_text_field_widget.h"

#include <QLineEdit>
#include <QPushButton>

using namespace fields;

namespace {
const QDateTime kWednesday(QDate(2026, 3, 18), QTime(10, 0));

// Fixes the year to 2026, like the clock, and starts at midnight unless a time is given, which is
// how a range begins.
QDateTime at(int month, int day, QTime time = QTime(0, 0))
{
    return QDateTime(QDate(2026, month, day), time);
}

// Ranges are compared for equality, so the end must match to the millisecond: 23:59:59 with
// nothing after it.
const QTime kEndOfDay(23, 59, 59);

// Plays the owner around the field: each report is kept and handed straight back through
// setValue(), so a test sees the field as it stands after the full round. The callbacks hold this
// form's address, so it must not be moved.
struct RangeForm {
    Harness harness;
    QPushButton *before = nullptr;
    GlobalDateRangeFieldWidget *field = nullptr;
    QPushButton *after = nullptr;
    QList<std::optional<DateRange>> reports;
    int arrowDowns = 0;

    explicit RangeForm(GlobalDateRangeFieldWidget::Args args, bool withArrowDown = false)
    {
        before = harness.add(new QPushButton(QStringLiteral("Before")));
        before->setAccessibleName(QStringLiteral("Before"));
        // An empty form thus offers All, Today, Yesterday, This week, Previous week and Custom; a
        // test that needs other choices passes its own.
        if (args.options.isEmpty())
            args.options = DateRangeIntervalTypes::currentAndPastDates();
        // The field pointer is set only once the widget's constructor has returned, so this relies
        // on no report being made during construction. The report is stored before it is handed
        // back.
        args.onChanged = [this](const std::optional<DateRange> &range) {
            reports << range;
            field->setValue(range); // the owner stores it and rebuilds the field
        };
        // Left unset unless asked for, because its mere presence changes what the Down key does on
        // the date row: with it the focus stays, without it the focus moves on below.
        if (withArrowDown)
            args.onArrowDown = [this] { ++arrowDowns; };
        field = harness.add(new GlobalDateRangeFieldWidget(std::move(args)));
        after = harness.add(new QPushButton(QStringLiteral("After")));
        after->setAccessibleName(QStringLiteral("After"));
    }
    DropdownButtonCore *dropdown() const { return field->dropdown(); }
    // The date fields exist only while the range is custom and are null otherwise, so these
    // helpers may be called only in that state, and again after each change instead of keeping the
    // pointer.
    QWidget *fromDay() const { return field->fromDateField()->dayBox()->editor(); }
    QWidget *fromYear() const { return field->fromDateField()->yearBox()->editor(); }
    QWidget *toDay() const { return field->toDateField()->dayBox()->editor(); }

    // Opens the menu from the keyboard and walks it to the entry.
    bool choose(const QString &entry) const
    {
        dropdown()->face()->setFocus();
        QTest::keyClick(focused(), Qt::Key_Return);
        if (!dropdown()->menu())
            return false;
        // As many steps up as there are entries reach the top from wherever the menu put the
        // focus. The walk down then looks at an entry before each step, so with six entries all
        // six are seen.
        const int entries = int(dropdown()->menu()->items().size());
        for (int step = 0; step < entries; ++step)
            QTest::keyClick(focused(), Qt::Key_Up);
        for (int step = 0; step < entries; ++step) {
            if (focused() && focused()->accessibleName() == entry) {
                QTest::keyClick(focused(), Qt::Key_Return);
                // True only if Enter also closed the menu. If the entry is never met the result is
                // false, and no Escape is sent to close the menu.
                return !dropdown()->isMenuOpen();
            }
            QTest::keyClick(focused(), Qt::Key_Down);
        }
        return false;
    }
};

// Needs a menu that has been opened, as the pointer is used unchecked; the callers press Return on
// the dropdown first.
QStringList menuEntries(DropdownButtonCore *dropdown)
{
    QStringList out;
    for (DropdownMenuItem *item : dropdown->menu()->items())
        out << item->accessibleName();
    return out;
}
} // namespace

// Lets a test data column carry a DateRange. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(DateRange)

class TestDateRangeField : public QObject {
    Q_OBJECT
    EnglishCatalogue english;

private Q_SLOTS:
    // The test bodies call toDateRange() themselves, so the clock must be fixed before they run
    // for "today" to mean 18 March.
    void init() { Clock::setInstance(std::make_unique<FixedClock>(kWednesday)); }
    void cleanup() { Clock::setInstance(nullptr); }

    // All is both the text of a field without a value and the first entry of the menu, the way
    // back to no range.
    void withoutValueTheDropdownReadsAllAndNoDatesShow()
    {
        RangeForm form({});
        QVERIFY(form.harness.show());
        QCOMPARE(form.dropdown()->face()->shownText(), QStringLiteral("All"));
        QVERIFY(!form.field->fromDateField());
        QVERIFY(!form.field->toDateField());
        form.dropdown()->face()->setFocus();
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(menuEntries(form.dropdown()),
            (QStringList { QStringLiteral("All"), QStringLiteral("Today"),
                QStringLiteral("Yesterday"), QStringLiteral("This week"),
                QStringLiteral("Previous week"), QStringLiteral("Custom") }));
        QTest::keyClick(focused(), Qt::Key_Escape);
        QVERIFY(!form.dropdown()->isMenuOpen());
    }

    // The value, today, is not among the options given here, and the menu does not add it: just
    // the two lookahead entries and Custom are offered, without All.
    void aRequiredFieldOffersNoBlankChoice()
    {
        RangeForm form({ .isRequired = true,
            .value = toDateRange(DateRangeIntervalTypeENUM::today),
            .options = DateRangeIntervalTypes::deliveryOptionsLookupDates() });
        QVERIFY(form.harness.show());
        form.dropdown()->face()->setFocus();
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(menuEntries(form.dropdown()),
            (QStringList { QStringLiteral("Next 10 days"), QStringLiteral("Next 20 days"),
                QStringLiteral("Custom") }));
    }

    // A week runs from Monday to Sunday, so from Wednesday the 18th this week is the 16th to the
    // 22nd and the previous one the 9th to the 15th. The end of this week lies ahead of now and is
    // not cut off at today.
    void eachIntervalReportsItsRangeTakenNow_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<DateRange>("expected");
        using T = DateRangeIntervalTypeENUM;
        QTest::newRow("today") << QStringLiteral("Today")
                               << DateRange { T::today, at(3, 18), at(3, 18, kEndOfDay) };
        QTest::newRow("yesterday") << QStringLiteral("Yesterday")
                                   << DateRange { T::yesterday, at(3, 17), at(3, 17, kEndOfDay) };
        QTest::newRow("this week, Monday to Sunday") << QStringLiteral(
            "This week") << DateRange { T::thisWeek, at(3, 16), at(3, 22, kEndOfDay) };
        QTest::newRow("previous week") << QStringLiteral(
            "Previous week") << DateRange { T::previousWeek, at(3, 9), at(3, 15, kEndOfDay) };
    }
    void eachIntervalReportsItsRangeTakenNow()
    {
        QFETCH(QString, entry);
        QFETCH(DateRange, expected);
        RangeForm form({});
        QVERIFY(form.harness.show());
        QVERIFY(form.choose(entry));
        // A list of exactly one entry also shows that handing the value back is not reported in
        // turn; if it were, the callback and setValue() would keep calling each other.
        QCOMPARE(form.reports, (QList<std::optional<DateRange>> { expected }));
        QCOMPARE(form.dropdown()->face()->shownText(), entry);
        QVERIFY(!form.field->fromDateField()); // no dates but for custom
    }

    // Choosing what is already shown is no change and stays silent, though the menu still closes.
    // All then reports a range of none, which is different from no report.
    void theSameChoiceAgainReportsNothingAndTheBlankOneClears()
    {
        RangeForm form({ .value = toDateRange(DateRangeIntervalTypeENUM::today) });
        QVERIFY(form.harness.show());
        QVERIFY(form.choose(QStringLiteral("Today")));
        QVERIFY(form.reports.isEmpty());
        QVERIFY(form.choose(QStringLiteral("All")));
        QCOMPARE(form.reports, (QList<std::optional<DateRange>> { std::nullopt }));
        QCOMPARE(form.dropdown()->face()->shownText(), QStringLiteral("All"));
    }

    // Only the type changes to custom: both dates of today's range are carried over, from midnight
    // to the end of the 18th, so the user can adjust them instead of starting blank.
    void customKeepsTheDatesOfTheIntervalShownBefore()
    {
        RangeForm form({ .value = toDateRange(DateRangeIntervalTypeENUM::today) });
        QVERIFY(form.harness.show());
        QVERIFY(form.choose(QStringLiteral("Custom")));
        QCOMPARE(form.reports.size(), 1);
        QCOMPARE(*form.reports.first(),
            (DateRange { DateRangeIntervalTypeENUM::custom, at(3, 18), at(3, 18, kEndOfDay) }));
        QVERIFY(form.field->fromDateField() && form.field->toDateField());
        // Polled, to allow the boxes of the newly made date fields to be filled once events have
        // run.
        QTRY_COMPARE(form.field->fromDateField()->dayBox()->text(), QStringLiteral("18"));
        QCOMPARE(form.field->fromDateField()->currentValueText(), QStringLiteral("18.03.2026"));
        QCOMPARE(form.field->toDateField()->currentValueText(), QStringLiteral("18.03.2026"));
        // The choice keeps the focus on the dropdown.
        QCOMPARE(focused(), form.dropdown()->face());
    }

    // With nothing to carry over, the report is still a range, of type custom with neither date
    // set, and not nullopt, which would put the dropdown back to All.
    void customWithoutValueShowsTwoEmptyDates()
    {
        RangeForm form({});
        QVERIFY(form.harness.show());
        QVERIFY(form.choose(QStringLiteral("Custom")));
        QCOMPARE(form.reports,
            (QList<std::optional<DateRange>> { DateRange { DateRangeIntervalTypeENUM::custom } }));
        // The value text of a blank date still holds dots and padding, so a plain isEmpty() would
        // not do here. The day box below can be asked directly.
        QVERIFY(
            GlobalDateFieldWidget::countsAsEmpty(form.field->fromDateField()->currentValueText()));
        QVERIFY(
            GlobalDateFieldWidget::countsAsEmpty(form.field->toDateField()->currentValueText()));
        QVERIFY(form.field->fromDateField()->dayBox()->text().isEmpty());
    }

    // Eight digits fill day, month and year and lead into the to-date. While the year is typed the
    // field reports short years too, such as 2022 after the first 2, and each is handed back at
    // once. The box must keep the half-typed text through that, or the next digits would land on a
    // written-out year.
    void typedDatesReportCustomRangesFromMidnightToTheEndOfDay()
    {
        RangeForm form({ .value = DateRange { DateRangeIntervalTypeENUM::custom } });
        QVERIFY(form.harness.show());
        form.fromDay()->setFocus();
        typeKeys(QStringLiteral("02032026"));
        QCOMPARE(form.reports.last(),
            std::optional(DateRange { DateRangeIntervalTypeENUM::custom, at(3, 2), std::nullopt }));
        QCOMPARE(focused(), form.toDay()); // the full year moves on to the to-date
        typeKeys(QStringLiteral("06032026"));
        QCOMPARE(form.reports.last(),
            std::optional(
                DateRange { DateRangeIntervalTypeENUM::custom, at(3, 2), at(3, 6, kEndOfDay) }));
        QCOMPARE(form.field->value(), form.reports.last());
    }

    // With 9 March as start and 6 March as end, each date is the limit of the other: the from-date
    // may be the 6th at the latest, the to-date the 9th at the earliest. So one edit puts both
    // fields in error, and the owner has to check the order of a reported range.
    void aFromDateAfterTheToDateIsReportedAndRefusedByBothFields()
    {
        RangeForm form({ .value
            = DateRange { DateRangeIntervalTypeENUM::custom, at(3, 2), at(3, 6, kEndOfDay) } });
        QVERIFY(form.harness.show());
        // Waits for the boxes to be filled before selecting, so that 09 replaces the 02.
        QTRY_COMPARE(form.field->fromDateField()->dayBox()->text(), QStringLiteral("02"));
        form.fromDay()->setFocus();
        qobject_cast<QLineEdit *>(form.fromDay())->selectAll();
        typeKeys(QStringLiteral("09"));
        // The range is still reported.
        QCOMPARE(form.reports.last(),
            std::optional(
                DateRange { DateRangeIntervalTypeENUM::custom, at(3, 9), at(3, 6, kEndOfDay) }));
        QCOMPARE(form.field->fromDateField()->shownError(),
            std::optional(QStringLiteral("The date can be 06.03.2026 at the latest")));
        QCOMPARE(form.field->toDateField()->errorText(),
            std::optional(QStringLiteral("The earliest the date can be is 09.03.2026")));
    }

    // Up leaves the date row for the dropdown, here tried from the to-date. Down with a callback
    // is counted once and keeps the focus in place, leaving the next move to the owner.
    void theArrowsMoveBetweenTheDropdownAndTheDateRow()
    {
        RangeForm form({ .value = DateRange { DateRangeIntervalTypeENUM::custom } }, true);
        QVERIFY(form.harness.show());
        form.toDay()->setFocus();
        QTest::keyClick(focused(), Qt::Key_Up);
        QCOMPARE(focused(), form.dropdown()->face());
        form.fromDay()->setFocus();
        QTest::keyClick(focused(), Qt::Key_Down);
        QCOMPARE(form.arrowDowns, 1);
        QCOMPARE(focused(), form.fromDay());
        // Left and right belong to the date boxes: across from the
        // from-date's year box to the to-date's day box.
        form.fromYear()->setFocus();
        QTest::keyClick(focused(), Qt::Key_Right);
        QCOMPARE(focused(), form.toDay());
    }

    // The counterpart of the case above: with no callback set, Down takes the focus to the next
    // widget below the field.
    void withoutArrowDownTheDownArrowMovesOnBelow()
    {
        RangeForm form({ .value = DateRange { DateRangeIntervalTypeENUM::custom } });
        QVERIFY(form.harness.show());
        form.fromDay()->setFocus();
        QTest::keyClick(focused(), Qt::Key_Down);
        QCOMPARE(focused(), form.after);
    }

    // The row flag is turned round in the check: an interval must have the focus on the dropdown,
    // custom must not. The focus is first asked for on the button before the field, so autofocus
    // has to take it over to pass.
    void autofocusGoesToTheDropdownButNeverWhileCustom_data()
    {
        QTest::addColumn<bool>("custom");
        QTest::newRow("an interval") << false;
        QTest::newRow("custom") << true;
    }
    void autofocusGoesToTheDropdownButNeverWhileCustom()
    {
        QFETCH(bool, custom);
        RangeForm form({ .autofocus = true,
            .value = custom ? DateRange { DateRangeIntervalTypeENUM::custom }
                            : toDateRange(DateRangeIntervalTypeENUM::today) });
        form.before->setFocus();
        QVERIFY(form.harness.show());
        // Gives a focus request that was put off to the event loop the chance to run before the
        // check.
        QCoreApplication::processEvents();
        QCOMPARE(form.dropdown()->face()->hasFocus(), !custom);
    }

    // Here the owner sets the value unasked while the focus is in a date box. The date fields go
    // away with custom, and the focus must move to the dropdown instead of being lost with the box
    // that held it.
    void anOwnerLeavingCustomTakesTheDatesAway()
    {
        RangeForm form({ .value = DateRange { DateRangeIntervalTypeENUM::custom } });
        QVERIFY(form.harness.show());
        form.fromDay()->setFocus();
        form.field->setValue(toDateRange(DateRangeIntervalTypeENUM::yesterday));
        QVERIFY(!form.field->fromDateField());
        QCOMPARE(form.dropdown()->face()->shownText(), QStringLiteral("Yesterday"));
        QCOMPARE(focused(), form.dropdown()->face());
    }
};
ZADU_TEST(TestDateRangeField)

#include "test_date_range_field.moc"
