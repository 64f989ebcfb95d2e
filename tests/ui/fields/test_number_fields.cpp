// The time, amount, percentage and number-cell fields under real key
// clicks: what each keeps of a typed key, what it reports, and which text
// its check gives.

#include "catalogues.h"
#include "device_test_support.h"
#include "field_harness.h"
#include "test_registry.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/fields/global_list_item_number_field_widget.h"
#include "ui/fields/global_percentage_text_field_widget.h"
#include "ui/fields/global_time_form_field_widget.h"
#include "ui/overlay/global_floating_box.h"

#include <QLabel>
#include <QLineEdit>

using namespace fields;

// Checks four numeric inputs by comparing the text that remains, the values handed to callbacks
// and the error text. Keys go to the focused widget, so a typing test shows its Harness window and
// focuses the editor before typeKeys. Tests of the rules alone build a widget that is never shown
// and set or read its text directly. Amounts and number cells are compared in hundredths, so 12,5
// is 1250. Every class holds an EnglishCatalogue because labels and errors are compared in
// English.
Q_DECLARE_METATYPE(std::optional<QTime>)

class TestTimeField : public QObject {
    Q_OBJECT
    EnglishCatalogue english;

private Q_SLOTS:
    // The reported column lists every time onChanged must receive, in order; an empty list means
    // that typing stayed silent because no full time was reached.
    void typedKeysBuildTheTime_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QTime>>("reported");
        // The colon comes with the second hour digit, before any minute is typed, and "12:" is not
        // yet a time to report.
        QTest::newRow("hour gets its colon")
            << QStringLiteral("12") << QStringLiteral("12:") << QList<QTime> {};
        QTest::newRow("full time")
            << QStringLiteral("1230") << QStringLiteral("12:30") << QList<QTime> { QTime(12, 30) };
        // The refused digit must not cause a second report of 12:30 either.
        QTest::newRow("a fifth digit changes nothing")
            << QStringLiteral("12305") << QStringLiteral("12:30") << QList<QTime> { QTime(12, 30) };
        // The 3 is dropped because 93 is no hour, and the 9 stays as the start of one.
        QTest::newRow("93 is no hour")
            << QStringLiteral("93") << QStringLiteral("9") << QList<QTime> {};
        QTest::newRow("leading zero")
            << QStringLiteral("0930") << QStringLiteral("09:30") << QList<QTime> { QTime(9, 30) };
        QTest::newRow("25 is no hour")
            << QStringLiteral("25") << QStringLiteral("2") << QList<QTime> {};
        // Traced key by key: 2 stays, 4 is refused because 24 is no hour, the first 0 makes "20:"
        // and the second 0 gives "20:0", which is still incomplete.
        QTest::newRow("24 is no hour either")
            << QStringLiteral("2400") << QStringLiteral("20:0") << QList<QTime> {};
        // The 6 is taken as a first minute digit; the 0 after it would make 60 and is refused.
        QTest::newRow("minute above 59")
            << QStringLiteral("1260") << QStringLiteral("12:6") << QList<QTime> {};
        QTest::newRow("letters refused")
            << QStringLiteral("1a2") << QStringLiteral("12:") << QList<QTime> {};
    }
    void typedKeysBuildTheTime()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QList<QTime>, reported);
        Harness harness;
        QList<QTime> times;
        auto *time = harness.add(new GlobalTimeFormFieldWidget({ .onChanged =
                                                                     [&](std::optional<QTime> t) {
                                                                         // A failed check returns from this lambda alone,
                                                                         // which keeps the next line from reading an empty
                                                                         // optional.
                                                                         QVERIFY(t.has_value());
                                                                         times << *t;
                                                                     },
            .onSubmitted = [] {} }));
        QVERIFY(harness.show());
        time->field()->editor()->setFocus();
        typeKeys(keys);
        QCOMPARE(time->text(), text);
        QCOMPARE(times, reported);
    }

    void incompleteAndImpossibleTimesGetTheInvalidText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("09:") << QStringLiteral("09:") << QStringLiteral("Invalid time (HH:MM)");
        QTest::newRow("25:30") << QStringLiteral("25:30") << QStringLiteral("Invalid time (HH:MM)");
        QTest::newRow("24:00") << QStringLiteral("24:00") << QStringLiteral("Invalid time (HH:MM)");
        QTest::newRow("0930 without colon")
            << QStringLiteral("09300") << QStringLiteral("Invalid time (HH:MM)");
        // A lone space counts as empty, so it gets the required text and not the one for an
        // invalid time.
        QTest::newRow("blank") << QStringLiteral(" ") << QStringLiteral("The field is required.");
        QTest::newRow("23:59") << QStringLiteral("23:59") << QString();
        QTest::newRow("00:00") << QStringLiteral("00:00") << QString();
    }
    void incompleteAndImpossibleTimesGetTheInvalidText()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        // Setting the text directly brings in values that the typing rules would have stopped,
        // such as "25:30", so the check has to catch them by itself. No window or focus is needed
        // for errorText.
        GlobalTimeFormFieldWidget time({ .onSubmitted = [] {} });
        time.field()->setText(text);
        QCOMPARE(time.errorText().value_or(QString()), error);
    }

    void typedIncompleteTimeShowsTheInvalidTextAndReportsNothing()
    {
        Harness harness;
        int reports = 0;
        auto *time = harness.add(new GlobalTimeFormFieldWidget(
            { .onChanged = [&](std::optional<QTime>) { ++reports; }, .onSubmitted = [] {} }));
        QVERIFY(harness.show());
        time->field()->editor()->setFocus();
        typeKeys(QStringLiteral("09"));
        QCOMPARE(time->text(), QStringLiteral("09:"));
        // Reads the error the field has on display, where the table test above asks for the
        // computed one. Two typed digits are enough to bring it up.
        QCOMPARE(time->field()->shownError().value_or(QString()),
            QStringLiteral("Invalid time (HH:MM)"));
        QCOMPARE(reports, 0);
    }

    void enterSubmitsWhetherOrNotTheTimeIsValid()
    {
        Harness harness;
        int submits = 0;
        auto *time
            = harness.add(new GlobalTimeFormFieldWidget({ .onSubmitted = [&] { ++submits; } }));
        QVERIFY(harness.show());
        time->field()->editor()->setFocus();
        // The first submit happens with "0", an incomplete time. The next three digits continue
        // the same text to 09:30, so the second submit happens with a valid one.
        typeKeys(QStringLiteral("0"));
        QTest::keyClick(focused(), Qt::Key_Return);
        typeKeys(QStringLiteral("930"));
        // The keypad's Enter is a different key code from Return, so both need a press of their
        // own.
        QTest::keyClick(focused(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(submits, 2);
        QVERIFY(!harness.passedKeys.contains(Qt::Key_Return));
    }

    // A time set by the owner is not an edit: neither the start value, a later time nor clearing
    // may call onChanged. The text stays HH:MM in each language, with 7:05 padded to "07:05".
    void ownersTimeShowsInEveryLanguageWithoutAReport()
    {
        for (const char *language : allLanguages) {
            Localization::instance().setLanguageCode(QString::fromLatin1(language));
            int reports = 0;
            GlobalTimeFormFieldWidget time({ .initialTime = QTime(7, 5),
                .onChanged = [&](std::optional<QTime>) { ++reports; },
                .onSubmitted = [] {} });
            QCOMPARE(time.text(), QStringLiteral("07:05"));
            time.setInitialTime(QTime(14, 0));
            // Lets pending events run before the text is read, since the new time need not be on
            // screen the moment the setter returns.
            QCoreApplication::processEvents();
            QCOMPARE(time.text(), QStringLiteral("14:00"));
            time.setInitialTime(std::nullopt);
            QCoreApplication::processEvents();
            QCOMPARE(time.text(), QString());
            QCOMPARE(reports, 0);
        }
        // The language belongs to a shared instance, so it is put back to English for the tests
        // that follow.
        Localization::instance().setLanguageCode(QStringLiteral("en"));
    }
};
ZADU_TEST(TestTimeField)

class TestAmountField : public QObject {
    Q_OBJECT
    EnglishCatalogue english;

private Q_SLOTS:
    // Each row pairs the grouped text left in the field with the same amount as an integer, so a
    // slip in display and a slip in value show up separately.
    void typedAmountsKeepTheirHundredths_data()
    {
        QTest::addColumn<bool>("decimals");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("hundredths");
        QTest::newRow("comma") << true << false << QStringLiteral("12,5") << QStringLiteral("12,5")
                               << qint64(1250);
        QTest::newRow("point becomes comma") << true << false << QStringLiteral("1234.5")
                                             << QStringLiteral("1 234,5") << qint64(123450);
        // The third decimal is refused, not rounded: "0,999" ends as 0,99 or 99 hundredths, where
        // rounding would give 100.
        QTest::newRow("two decimals at most")
            << true << false << QStringLiteral("0,999") << QStringLiteral("0,99") << qint64(99);
        // No minus is typed; the field adds it, and the value follows the text to -500.
        QTest::newRow("forced negative")
            << true << true << QStringLiteral("5") << QStringLiteral("-5") << qint64(-500);
        QTest::newRow("large grouped") << true << false << QStringLiteral("1000000,01")
                                       << QStringLiteral("1 000 000,01") << qint64(100000001);
    }
    void typedAmountsKeepTheirHundredths()
    {
        QFETCH(bool, decimals);
        QFETCH(bool, negative);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(qint64, hundredths);
        Harness harness;
        // The negative column sets both allowNegative and forceNegative, so the table has no row
        // where a minus is allowed but not forced.
        auto *amount = harness.add(new GlobalAmountTextFieldWidget(
            { .allowDecimals = decimals, .allowNegative = negative, .forceNegative = negative }));
        QVERIFY(harness.show());
        amount->editor()->setFocus();
        typeKeys(keys);
        QCOMPARE(amount->text(), text);
        // price() may be empty, so this check has to come before the value is read through it.
        QVERIFY(amount->price());
        QCOMPARE(amount->price()->asIntApiValue(), hundredths);
        QCOMPARE(amount->errorText(), ValidationResult());
    }

    // Decimals typed where none are taken stay as typed and are refused,
    // with the caller's reason when it gives one; never read as a larger
    // whole number.
    void decimalsWhereNoneAreTakenAreRefusedAsTyped_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ownReason");
        QTest::newRow("comma") << QStringLiteral("12,5") << QStringLiteral("12,5") << false;
        QTest::newRow("point") << QStringLiteral("12.5") << QStringLiteral("12,5") << false;
        // The typed decimals decide, not the value: "1299,00" equals a whole number and is still
        // refused. Dropping the comma instead would turn it into 129900.
        QTest::newRow("zero decimals")
            << QStringLiteral("1299,00") << QStringLiteral("1 299,00") << false;
        QTest::newRow("the caller's reason")
            << QStringLiteral("1299,5") << QStringLiteral("1 299,5") << true;
    }
    void decimalsWhereNoneAreTakenAreRefusedAsTyped()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(bool, ownReason);
        const QString reason = QStringLiteral("Whole amounts only");
        Harness harness;
        // Without decimalsErrorText the refusal falls back on defaultErrorText, so the two rows
        // types tell the special reason from the general one.
        auto *amount = harness.add(new GlobalAmountTextFieldWidget({
            .defaultErrorText = QStringLiteral("Invalid amount"),
            .decimalsErrorText = ownReason ? std::optional<QString>(reason) : std::nullopt,
            .isRequired = true,
            .allowDecimals = false,
        }));
        QVERIFY(harness.show());
        amount->editor()->setFocus();
        typeKeys(keys);
        QCOMPARE(amount->text(), text);
        QCOMPARE(amount->errorText(),
            ValidationResult(ownReason ? reason : QStringLiteral("Invalid amount")));
    }

    // The caller's validator runs only once the field's own rules have passed. 39999 reaches it
    // and passes, 39999,01 reaches it and fails, and 0 is stopped earlier, so the validator is not
    // called at all.
    void cashLimitIsTheCallersCheckAfterTheAmountRules_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("limitError");
        QTest::addColumn<int>("validatorCalls");
        QTest::newRow("at the limit") << QStringLiteral("39999") << false << 1;
        QTest::newRow("above the limit") << QStringLiteral("39999,01") << true << 1;
        QTest::newRow("zero fails the amount rules first") << QStringLiteral("0") << false << 0;
    }
    void cashLimitIsTheCallersCheckAfterTheAmountRules()
    {
        QFETCH(QString, keys);
        QFETCH(bool, limitError);
        QFETCH(int, validatorCalls);
        // The limit is the Norwegian tenants'.
        testing::loadDeviceInfo({ .tenantName = QStringLiteral("Demo"),
            .countryCode = QStringLiteral("NO"),
            .storeUid = QString() });
        Harness harness;
        int calls = 0;
        QList<ValidationResult> withError;
        auto *amount = harness.add(new GlobalAmountTextFieldWidget({
            .onChangedWithError
            = [&](const QString &, const ValidationResult &e) { withError << e; },
            .isRequired = true,
            .validator =
                [&](const QString &text) {
                    ++calls;
                    return FormValidator::ensureNorwegianCashLimit(text, true);
                },
        }));
        QVERIFY(harness.show());
        amount->editor()->setFocus();
        typeKeys(keys);
        // Typing may already have run the validator, so the count starts again here and covers the
        // single errorText call below.
        calls = 0;
        const ValidationResult result = amount->errorText();
        QCOMPARE(calls, validatorCalls);
        // An amount known to be over the limit supplies the expected error, so the test does not
        // repeat its wording. The check after it makes sure there is an error to compare with.
        const ValidationResult limit
            = FormValidator::ensureNorwegianCashLimit(QStringLiteral("40000"), true);
        QVERIFY(limit);
        QCOMPARE(result == limit, limitError);
        // For zero the comparison above only shows that the error is not the limit's; this shows
        // that there is one.
        if (validatorCalls == 0)
            QVERIFY(result.has_value());
        // The last report made while typing must carry the same result as asking the field
        // afterwards.
        QCOMPARE(withError.last(), result);
        // The device data is shared too, so the Norwegian tenant is cleared before other tests
        // run.
        DeviceManager::reset();
    }

    // The three texts break different rules, with bounds of 10 and 100, and all must give the
    // caller's single text.
    void defaultErrorTextReplacesEveryRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << QStringLiteral("0");
        QTest::newRow("above the maximum") << QStringLiteral("500");
        QTest::newRow("below the minimum") << QStringLiteral("1");
    }
    void defaultErrorTextReplacesEveryRule()
    {
        QFETCH(QString, text);
        // The bounds are whole amounts, unlike the hundredths elsewhere: were 10 and 100
        // hundredths, the text "1" would be 100 of them and lie within the range.
        GlobalAmountTextFieldWidget amount(
            { .defaultErrorText = QStringLiteral("Give a valid amount"),
                .minAmount = 10,
                .maxAmount = 100 });
        amount.setText(text);
        QCOMPARE(amount.errorText().value_or(QString()), QStringLiteral("Give a valid amount"));
    }

    void requiredLabelCarriesTheMarkUnlessHidden()
    {
        GlobalAmountTextFieldWidget marked({ .isRequired = true });
        GlobalAmountTextFieldWidget hidden({ .isRequired = true, .hideRequiredMark = true });
        // Collects the text of every label inside the widget. The list is searched for whole
        // strings, so "Amount *" does not pass for "Amount" in the hidden case.
        const auto labels = [](QWidget &w) {
            QStringList texts;
            for (QLabel *label : w.findChildren<QLabel *>())
                texts << label->text();
            return texts;
        };
        QVERIFY(labels(marked).contains(QStringLiteral("Amount *")));
        QVERIFY(labels(hidden).contains(QStringLiteral("Amount")));
    }
};
ZADU_TEST(TestAmountField)

class TestPercentageField : public QObject {
    Q_OBJECT
    EnglishCatalogue english;

private Q_SLOTS:
    void typedPercentages_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("point becomes comma")
            << QStringLiteral("12.5") << QStringLiteral("12,5") << QString();
        QTest::newRow("letters refused")
            << QStringLiteral("1x0") << QStringLiteral("10") << QString();
        // A value above 100 can be typed in full and is then refused by the check. The expected
        // text comes from FormValidator itself, so the row tests that the field passes that error
        // on, whatever its wording.
        QTest::newRow("above 100")
            << QStringLiteral("101") << QStringLiteral("101")
            << FormValidator::ensurePercentage(QStringLiteral("101"), true).value();
    }
    void typedPercentages()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, error);
        Harness harness;
        auto *percent = harness.add(new GlobalPercentageTextFieldWidget({ .isRequired = true }));
        QVERIFY(harness.show());
        percent->field()->editor()->setFocus();
        typeKeys(keys);
        QCOMPARE(percent->text(), text);
        QCOMPARE(percent->errorText().value_or(QString()), error);
    }

    void startTextIsSelectedOnce()
    {
        GlobalPercentageTextFieldWidget percent(
            { .initialValue = QStringLiteral("15"), .selectAllOnStart = true });
        // The selection is in place as soon as the field is built, with no window shown and no
        // focus given. The first typed key would therefore replace the 15.
        QCOMPARE(percent.field()->lineEdit()->selectedText(), QStringLiteral("15"));
    }
};
ZADU_TEST(TestPercentageField)

class TestListItemNumberField : public QObject {
    Q_OBJECT
    EnglishCatalogue english;

private Q_SLOTS:
    // Values are hundredths. A fraction loses its trailing zero (150 gives "1,5"), a whole number
    // loses the comma (100 gives "1"), and thousands are grouped on either side of zero.
    void startTextFromHundredths_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("150") << qint64(150) << QStringLiteral("1,5");
        QTest::newRow("100") << qint64(100) << QStringLiteral("1");
        QTest::newRow("-250") << qint64(-250) << QStringLiteral("-2,5");
        QTest::newRow("0") << qint64(0) << QStringLiteral("0");
        // A price list's "3999" stood beside the "3 999" typing gives.
        QTest::newRow("thousands") << qint64(399900) << QStringLiteral("3 999");
        QTest::newRow("thousands and a fraction")
            << qint64(12345650) << QStringLiteral("123 456,5");
        QTest::newRow("negative millions") << qint64(-123456700) << QStringLiteral("-1 234 567");
    }
    void startTextFromHundredths()
    {
        QFETCH(qint64, value);
        QFETCH(QString, text);
        QCOMPARE(GlobalListItemNumberFieldWidget::startText(value), text);
    }

    // Follows one cell through a valid value, refused letters, an emptied text, a new value and a
    // submit. The order matters, since each step starts from the text the one before it left.
    void typedValuesReachTheRowAndErrorsTheOverlay()
    {
        Harness harness;
        QList<qint64> changes;
        int submits = 0;
        auto *cell = harness.add(new GlobalListItemNumberFieldWidget({ .value = 100,
            .onChanged = [&](qint64 v) { changes << v; },
            .onSubmitted = [&] { ++submits; },
            .accessibleName = QStringLiteral("Quantity") }));
        QVERIFY(harness.show());
        QCOMPARE(cell->text(), QStringLiteral("1"));
        harness.byName(QStringLiteral("Quantity"))->setFocus();
        auto *edit = qobject_cast<QLineEdit *>(focused());
        QVERIFY(edit);
        // With the old text selected, the first key replaces the "1"; without this the typing
        // would add to it.
        edit->selectAll();
        typeKeys(QStringLiteral("2,5"));
        // Only the last report is compared, because the "2" on the way to "2,5" is a valid value
        // in its own right.
        QCOMPARE(changes.last(), qint64(250));
        typeKeys(QStringLiteral("ab"));
        QCOMPARE(cell->text(), QStringLiteral("2,5"));

        // Emptying the cell must add no report: an empty text has no number to hand to the row, so
        // the count stays and the error shows in the overlay instead.
        const int before = int(changes.size());
        edit->selectAll();
        QTest::keyClick(focused(), Qt::Key_Backspace);
        QCoreApplication::processEvents();
        QCOMPARE(changes.size(), before);
        QVERIFY(cell->errorOverlay() && cell->errorOverlay()->isVisible());
        QCOMPARE(cell->errorOverlay()->findChild<QLabel *>()->text(),
            QStringLiteral("The field is required."));

        // A valid value both removes the overlay, so that errorOverlay() is null again, and
        // reaches the row as 300.
        typeKeys(QStringLiteral("3"));
        QCoreApplication::processEvents();
        QVERIFY(!cell->errorOverlay());
        QCOMPARE(changes.last(), qint64(300));

        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(submits, 1);
    }

    void disposingTheCellRemovesItsOverlay()
    {
        Harness harness;
        auto *cell = harness.add(new GlobalListItemNumberFieldWidget({ .value = 100 }));
        QVERIFY(harness.show());
        cell->editor()->setFocus();
        qobject_cast<QLineEdit *>(focused())->selectAll();
        QTest::keyClick(focused(), Qt::Key_Backspace);
        QCoreApplication::processEvents();
        // Watches the overlay without owning it, so the pointer can be tested after the overlay's
        // destruction.
        QPointer<QWidget> overlay = cell->errorOverlay();
        QVERIFY(overlay);
        delete cell;
        // No events run between the delete and this check, so the overlay has to be destroyed
        // together with the cell. A deferred deletion would still leave it alive here.
        QVERIFY(!overlay);
    }

    void ownersValueReplacesOnlyADifferentText()
    {
        Harness harness;
        auto *cell = harness.add(new GlobalListItemNumberFieldWidget({ .value = 100 }));
        QVERIFY(harness.show());
        cell->editor()->setFocus();
        auto *edit = qobject_cast<QLineEdit *>(focused());
        edit->selectAll();
        // Typed with a trailing zero on purpose: "2,50" and 250 are the same value, but the cell's
        // own text for 250 would be "2,5".
        typeKeys(QStringLiteral("2,50"));
        // Moves the cursor off the end, so a rewrite of the text would show in its position even
        // if the text came out the same.
        edit->setCursorPosition(1);
        cell->setValue(250);
        QCoreApplication::processEvents();
        QCOMPARE(cell->text(), QStringLiteral("2,50"));
        QCOMPARE(edit->cursorPosition(), 1);
        // 400 differs from the typed 250, so this time the owner's value does replace the text.
        cell->setValue(400);
        QCoreApplication::processEvents();
        QCOMPARE(cell->text(), QStringLiteral("4"));
    }
};
ZADU_TEST(TestListItemNumberField)

#include "test_number_fields.moc"
