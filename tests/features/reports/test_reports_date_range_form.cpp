// The report period form with real keys: each valid day typed goes to the
// owner and an emptied one does not, the submit runs only when both days
// check out (required, from 2000 on, the from-date no later than the
// owner's to-date), the owner's later dates do not change what the fields
// show, and focus given to the form lands in the from-date's day box, from
// where Arrow Down hands it on.

#include "test_registry.h"

#include "features/reports/reports_date_range_form_widget.h"
#include "fixed_clock.h"
#include "l10n/localizations.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

struct Form {
    ScopedFixedClock clock { QDateTime(QDate(2026, 3, 10), QTime(9, 0)) };
    QWidget window;
    QLineEdit *table = nullptr; // what Arrow Down moves to
    ReportsDateRangeFormWidget *form = nullptr;
    QList<QDate> fromDays;
    QList<QDate> toDays;
    int submits = 0;

    Form()
    {
        auto *column = new QVBoxLayout(&window);
        form = new ReportsDateRangeFormWidget({
            .fromDate = QDate(2026, 3, 1),
            .toDate = QDate(2026, 3, 10),
            .onFromDateChanged = [this](QDate day) { fromDays << day; },
            .onToDateChanged = [this](QDate day) { toDays << day; },
            .onArrowDown = [this] { table->setFocus(Qt::TabFocusReason); },
            .onSubmitted = [this] { ++submits; },
        });
        column->addWidget(form);
        table = new QLineEdit;
        table->setAccessibleName(QStringLiteral("table"));
        column->addWidget(table);
        window.resize(900, 300);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    static void type(GlobalDateFieldWidget *field, const QString &ddMMyyyy)
    {
        field->dayBox()->editor()->setFocus();
        for (QChar c : ddMMyyyy)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
    static void empty(GlobalDateFieldWidget *field)
    {
        for (auto *box : { field->dayBox(), field->monthBox(), field->yearBox() }) {
            box->editor()->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        }
    }
};

} // namespace

class TestReportsDateRangeForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void theSubmitRunsOnlyWhenBothDaysCheckOut_data()
    {
        QTest::addColumn<QString>("from"); // typed, "" to empty the field, "-" to leave it
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("fromError");
        QTest::addColumn<QString>("toError");
        QTest::newRow("as shown") << u"-"_qs << u"-"_qs << QString() << QString();
        // Emptied boxes are a missing day here, not the kit's invalid date.
        QTest::newRow("from emptied")
            << QString() << u"-"_qs << u"The field is required."_qs << QString();
        QTest::newRow("to emptied")
            << u"-"_qs << QString() << QString() << u"The field is required."_qs;
        QTest::newRow("from not a day")
            << u"31022026"_qs << u"-"_qs << u"Invalid date."_qs << QString();
        QTest::newRow("from after the to-date")
            << u"11032026"_qs << u"-"_qs << u"The date can be 10.03.2026 at the latest"_qs
            << QString();
        QTest::newRow("from on the to-date") << u"10032026"_qs << u"-"_qs << QString() << QString();
        QTest::newRow("from before 2000")
            << u"31121999"_qs << u"-"_qs << u"The earliest the date can be is 01.01.2000"_qs
            << QString();
        // The to-date has no limit above and none from the from-date.
        QTest::newRow("to before the from-date")
            << u"-"_qs << u"01022026"_qs << QString() << QString();
        QTest::newRow("to far ahead") << u"-"_qs << u"31122099"_qs << QString() << QString();
    }
    void theSubmitRunsOnlyWhenBothDaysCheckOut()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, fromError);
        QFETCH(QString, toError);
        Form f;
        if (from.isEmpty())
            Form::empty(f.form->fromDateField());
        else if (from != u"-")
            Form::type(f.form->fromDateField(), from);
        if (to.isEmpty())
            Form::empty(f.form->toDateField());
        else if (to != u"-")
            Form::type(f.form->toDateField(), to);
        f.form->toDateField()->dayBox()->editor()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(f.form->fromDateField()->shownError().value_or(QString()), fromError);
        QCOMPARE(f.form->toDateField()->shownError().value_or(QString()), toError);
        QCOMPARE(f.submits, fromError.isEmpty() && toError.isEmpty() ? 1 : 0);
        // An emptied field tells the owner nothing: it keeps its last day.
        QVERIFY(!f.fromDays.contains(QDate()));
        QVERIFY(!f.toDays.contains(QDate()));
    }

    void everyValidDayReachesTheOwnerAndUpdateSubmits()
    {
        Form f;
        Form::type(f.form->fromDateField(), u"05032026"_qs);
        Form::type(f.form->toDateField(), u"08032026"_qs);
        QCOMPARE(f.fromDays.last(), QDate(2026, 3, 5));
        QCOMPARE(f.toDays.last(), QDate(2026, 3, 8));
        QCOMPARE(f.form->updateButton()->label(), u"Update"_qs);
        QTest::mouseClick(f.form->updateButton(), Qt::LeftButton);
        QCOMPARE(f.submits, 1);
    }

    void laterDatesFromTheOwnerChangeOnlyTheLimit()
    {
        Form f;
        f.form->setToDate(QDate(2026, 3, 20));
        QCOMPARE(f.form->fromDateField()->currentValueText(), u"01.03.2026"_qs);
        QCOMPARE(f.form->toDateField()->currentValueText(), u"10.03.2026"_qs);
        // The from-date may now reach the owner's new to-date.
        Form::type(f.form->fromDateField(), u"15032026"_qs);
        QVERIFY(f.form->submit());
        f.form->setToDate(QDate(2026, 3, 12));
        QVERIFY(!f.form->submit());
        QCOMPARE(f.form->fromDateField()->shownError().value_or(QString()),
            u"The date can be 12.03.2026 at the latest"_qs);
    }

    void focusLandsInTheFromDayAndArrowDownLeaves()
    {
        Form f;
        f.table->setFocus();
        f.form->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), f.form->fromDateField()->dayBox()->editor());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.table));
        // From the to-date as well.
        f.form->toDateField()->yearBox()->editor()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.table));
    }
};

ZADU_TEST(TestReportsDateRangeForm)
#include "test_reports_date_range_form.moc"
